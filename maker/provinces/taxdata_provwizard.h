#pragma once
#include "ctaxdata_form.h"

// Tax-wizard record 6: the province's own answers.
class TaxData_ProvWizard final : public CTaxData_Form
{
public:
#define TAXDATA_PROVWIZARD_FIELDS(X, K) \
        X(ProvUnusedTuition, Amount.code(CProvincialTaxManager::kUnusedTuitionCode)) \
        X(RentPaid, Amount) \
        X(PropertyTax, Amount) \
        X(ApplyBenefits, Flag) \
        X(RentMonths, Int) \
        X(SchoolTaxes, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_PROVWIZARD_FIELDS) F_Count };

    // The record's table for the province: a field the province does not use is kept
    // by the program and shown on no page.
    explicit TaxData_ProvWizard(int province);

    // True when the province's forms take the field: the unused tuition where the
    // province has a tuition schedule; Ontario's benefit application (ON-BEN) takes the
    // rent, the property tax and the request; British Columbia's 479 the rent and its
    // months (the renter's tax credit); Manitoba's 479 the rent and the school taxes.
    static bool usesField(int province, int field);
};
