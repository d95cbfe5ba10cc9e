#pragma once
#include "ctaxdata_form.h"

// Schedule 6: Canada workers benefit.
class TaxData_Sch6 : public CTaxData_Form
{
public:
#define TAXDATA_SCH6_FIELDS(X, K) \
        X(SpouseFlag, Flag) \
        X(EligibleDependant, Flag) \
        X(Excluded, Flag) \
        X(Student, Flag) \
        X(WorkingIncome, Amount) \
        X(AdjustedNetIncome, Amount) \
        X(SpouseWorkingIncome, Amount) \
        X(SpouseNetIncome, Amount) \
        X(IncomePairA, Amount) \
        X(IncomePairB, Amount) \
        X(ACWBReceived, Amount) \
        X(ACWBOther, Amount) \
        X(Benefit, Amount.code(45300)) \
        X(DisabilitySupplement, Amount) \
        /* the T1's disability flag; cleared for a full-time student of more than three months */ \
        X(Disabled, Flag) \
        X(ClaimBenefit, Flag.defaultValue(1)) \
        /* answer at field 38105 (0 include tax-exempt income, 1 do not, -1 none); fields 38107 and 38109 */ \
        K(38105, "Line38105", Int.defaultValue(-1)) \
        K(38107, "Line38107", Amount) \
        K(38109, "Line38109", Amount) \
        /* the household's children under 19 (tells Quebec's couples with dependants apart); not saved */ \
        X(Dependants, Int.transient())
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH6_FIELDS) F_Count };

    TaxData_Sch6();

    void Calculate01() override;
    // The advanced payments of the RC210 slips.
    void setACWBAmounts(double received, double other);
    // True when part A (the benefit) is in use.
    bool isFirstPartInNetfile() const;

    // Set for each calculation by the couple's exchange: the partner takes the family's
    // basic amount (one spouse only), and the partner is eligible for the disability
    // supplement too (each then reduces it at half the rate).
    void setPartnerFacts(bool partnerClaimsBasic, bool partnerDisabled)
    {
        m_partnerClaimsBasic = partnerClaimsBasic;
        m_partnerDisabled = partnerDisabled;
    }
    bool partnerClaimsBasic() const { return m_partnerClaimsBasic; }

private:
    bool m_partnerClaimsBasic = false;
    bool m_partnerDisabled = false;
};
