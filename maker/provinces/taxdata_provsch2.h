#pragma once
#include "ctaxdata_form.h"

// Provincial amounts transferred from the spouse or common-law partner (S2) of any province.
class TaxData_ProvSch2 final : public CTaxData_Form
{
public:
#define TAXDATA_PROVSCH2_FIELDS(X, K) \
        X(SpouseTaxableIncome, Amount) \
        X(Age, Amount.code(5802)) \
        X(Pension, Amount.code(5804)) \
        X(Disability, Amount.code(5806)) \
        X(Tuition, Amount.code(5808)) \
        X(SpouseCredits, Amount) \
        X(Result, Amount.code(58640)) \
        /* Saskatchewan: the spouse's senior supplementary amount (58220) and amount for */ \
        /* dependent children (58210) */ \
        X(SeniorSupplement, Amount) \
        X(ChildAmount, Amount) \
        /* the spouse's own amounts beside the basic personal amount (CPP or QPP, EI and the */ \
        /* other amounts of the spouse's 428 before tuition: typed, or the other return's), the */ \
        /* province's basic personal amount at the spouse's taxable income, and what the spouse's */ \
        /* taxable income leaves over them (the part of the transferable amounts the spouse needs) */ \
        X(SpouseOwnAmounts, Amount) \
        X(SpouseBasicAmount, Amount) \
        X(SpouseIncomeOver, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_PROVSCH2_FIELDS) F_Count };

    // One class serves every province: province is the maker, formType its form.
    TaxData_ProvSch2(int province, int formType);

    // The spouse's transferable amounts less the part the spouse needs: the amount typed for
    // the spouse's credits used, or else what the spouse's taxable income leaves over the
    // spouse's basic personal amount and own amounts (the form's arithmetic).
    void Calculate01() override;
};
