#pragma once
#include "ctaxdata_form.h"

// T1206: tax on split income.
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
        K(68360, "Line68360", Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1206NEW_FIELDS) F_Count };

    TaxData_T1206New();

    void Calculate01() override;
    void CalculateFederal();
    void CalculateTOSI();
};
