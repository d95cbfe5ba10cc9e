#pragma once
#include "ctaxdata_form.h"

// T691: alternative minimum tax.
class TaxData_T691New : public CTaxData_Form
{
public:
#define TAXDATA_T691NEW_FIELDS(X, K) \
        X(TaxableIncome, Amount.code(26000)) \
        X(CapitalGains, Amount) \
        X(DividendGross, Amount) \
        X(Donations, Amount) \
        X(T1170Gains, Amount) \
        X(T1212Value, Amount) \
        X(T1206Amount, Amount) \
        X(AdjustedIncome, Amount) \
        X(Exemption, Amount.defaultValue(173205)) \
        X(MinimumAmount, Amount) \
        X(BasicTax, Amount) \
        X(CreditsApplied, Amount) \
        X(MinimumTax, Amount) \
        X(Carryover, Amount.code(40427)) \
        X(Line95, Amount) \
        X(ForeignCredit, Amount) \
        X(Result, Amount) \
        /* foreign income and tax of the T2209, default answer of the capital gains question */ \
        X(ForeignIncome, Amount) \
        X(ForeignTaxPaid, Amount) \
        X(CapitalGainsAnswer, Amount) \
        /* further inputs from Schedule 3, the T1170, the T1206 or the T1, the T2038 and the T1 */ \
        /* (T1170Line24: the T1170's gains on gifts that taxable income leaves out) */ \
        X(OtherGains, Amount) \
        X(T1170Line24, Amount) \
        X(Deductions, Amount) \
        X(ITCAmounts, Amount) \
        X(DividendCredit, Amount) \
        /* the taxable other dividends (line 12010), the credits of lines 33800 and 41000, regular */ \
        /* tax before the carryover, and the carryover applied (line 40427; Carryover is the */ \
        /* amount carried from earlier years) */ \
        X(OtherDividends, Amount) \
        X(Credits33800, Amount) \
        X(PoliticalCredit, Amount) \
        X(RegularBeforeCarryover, Amount) \
        X(CarryoverApplied, Amount) \
        /* the capital gains deductions of the return (lines 25395 and 25400) */ \
        X(GainsDeductions, Amount) \
        /* the deductions of which half is disallowed (T691 (24): dues, child care, disability */ \
        /* supports, moving, CPP/QPP/PPIP deductions, carrying charges, employment expenses other */ \
        /* than a commission employee's, clergy residence, lines 24400, 25000, 25100, 25200, 25500) */ \
        X(HalvedDeductions, Amount) \
        /* field 67820, lines 6783, 6784 and 6786, field 67922 */ \
        K(67820, "Line67820", Amount) \
        K(6783, "Line6783", Amount) \
        K(6784, "Line6784", Amount) \
        K(6786, "Line6786", Amount) \
        K(67922, "Line67922", Amount) \
        /* the security options deductions of the return (line 24900) */ \
        X(SecurityOptions, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T691NEW_FIELDS) F_Count };

    TaxData_T691New();

    void Calculate01() override;
    void CalculateToLine65andMinitaxCarryOverAndLine102();
    void CalculateToLine95();
    void CalculateToEnd();

private:
    void CalculateCredits();
};
