#pragma once
#include "ctaxdata_form.h"

// Provincial benefit application (ON-BEN) of the provinces that have one.
class TaxData_ProvBenefitApp final : public CTaxData_Form
{
public:
#define TAXDATA_PROVBENEFITAPP_FIELDS(X, K) \
        X(ApplyEnergyPropertyTax, Flag) \
        X(ApplyNorthernEnergy, Flag) \
        X(RentPaid, Amount) \
        X(PropertyTax, Amount) \
        X(EnergyCosts, Amount) \
        X(LongTermCare, Amount) \
        X(Reserve, Flag) \
        X(Student, Flag)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_PROVBENEFITAPP_FIELDS) F_Count };

    // One class serves every province: province is the maker, formType its form.
    TaxData_ProvBenefitApp(int province, int formType);

    void Calculate01() override;
};
