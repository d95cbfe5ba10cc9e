#pragma once
#include "ctaxdata_form.h"

// T1206: tax on split income. SplitIncome is the split income of the year (Part 1 line 4,
// deducted on line 23200), 68330 the taxable amount of its dividends and 68340 their part
// other than eligible dividends; TaxOnSplitIncome is line 8 (33 %, line 40424), DividendCredit
// the dividend tax credit on split income (line 21) and MinimumTax line 24, below which the
// federal tax does not fall.
class TaxData_T1206New : public CTaxData_Form
{
public:
#define TAXDATA_T1206NEW_FIELDS(X, K) \
        X(SplitIncome, Amount.code(68130)) \
        X(DividendCredit, Amount) \
        X(FederalTaxable, Amount) \
        X(TaxOnSplitIncome, Amount.code(40424)) \
        X(TOSIIncome, Amount) \
        X(TOSIDeduction, Amount.code(23200)) \
        X(TOSIOther, Amount) \
        X(Flag, Flag) \
        /* fields 68330, 68340 and 68360 */ \
        K(68330, "Line68330", Amount) \
        K(68340, "Line68340", Amount) \
        K(68360, "Line68360", Amount) \
        /* Part 2: the disability amounts (lines 31600 and 31800, filled in), their credit */ \
        /* (line 14) and the minimum federal tax (line 24) */ \
        X(DisabilityAmounts, Amount) \
        X(DisabilityCredit, Amount) \
        X(MinimumTax, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1206NEW_FIELDS) F_Count };

    TaxData_T1206New();

    void Calculate01() override;
    // Part 2: line 8 and the minimum tax of lines 14 to 24.
    void CalculateFederal();
    // Part 1: the split income deducted on line 23200.
    void CalculateTOSI();
    // Dividends in split income that are not typed leave no dividend tax credit on it.
    void collectWarnings(QList<CString> &warnings) const override;
};
