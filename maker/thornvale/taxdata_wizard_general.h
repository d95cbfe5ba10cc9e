#pragma once
#include "ctaxdata_form.h"

// Tax-wizard record 1: general answers for the T1 and the two donation amounts of Schedule 9.
class TaxData_Wizard_General : public CTaxData_Form
{
public:
#define TAXDATA_WIZARD_GENERAL_FIELDS(X, K) \
        X(ElectionsCanada, Flag) \
        X(ForeignPropertyOver100K, Flag) \
        X(OrganDonor, Flag) \
        X(RuralSupplement, Flag) \
        X(SelfEmployedJune15, Flag) \
        X(FirstTimeFiler, Flag) \
        X(Instalments, Amount.code(47600)) \
        X(OtherIncome, Amount.code(13000)) \
        X(Donations, Amount.code(34000)) \
        X(EcologicalGifts, Amount.code(34200))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_WIZARD_GENERAL_FIELDS) F_Count };

    TaxData_Wizard_General();
};
