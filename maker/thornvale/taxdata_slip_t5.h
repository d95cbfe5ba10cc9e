#pragma once
#include "taxdata_slipbase.h"

// T5: statement of investment income.
// Each entered box has a calculated counterpart (code 1000 + box) for the recipient's share.
class TaxData_Slip_T5 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T5_FIELDS(X, K) \
        X(SharePercent, Amount, 0, 100) \
        X(Box10, Amount, 10) \
        X(Box11, Amount, 11) \
        X(Box12, Amount, 12) \
        X(Box13, Amount, 13) \
        X(Box14, Amount, 14) \
        X(Box15, Amount, 15) \
        X(Box16, Amount, 16) \
        X(Box17, Amount, 17) \
        X(Box18, Amount, 18) \
        X(Box24, Amount, 24) \
        X(Box25, Amount, 25) \
        X(Box26, Amount, 26) \
        X(Box34, Amount, 34) \
        X(AmountA, Amount, 19) \
        X(AmountB, Amount, 20) \
        X(AmountC, Amount, 21) \
        X(AmountD, Amount, 35) \
        X(AmountE, Amount, 36) \
        X(Calc10, Amount, 1010) \
        X(Calc11, Amount, 1011) \
        X(Calc12, Amount, 1012) \
        X(Calc13, Amount, 1013) \
        X(Calc14, Amount, 1014) \
        X(Calc15, Amount, 1015) \
        X(Calc16, Amount, 1016) \
        X(Calc17, Amount, 1017) \
        X(Calc18, Amount, 1018) \
        X(Calc24, Amount, 1024) \
        X(Calc25, Amount, 1025) \
        X(Calc26, Amount, 1026) \
        X(Calc34, Amount, 1034) \
        X(CalcAmountA, Amount, 1019) \
        X(CalcAmountB, Amount, 1020) \
        X(CalcAmountC, Amount, 1021) \
        X(CalcAmountD, Amount, 1035) \
        X(CalcAmountE, Amount, 1036) \
        X(Switch1, Flag) \
        X(Switch2, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T5_FIELDS) F_Count };

    TaxData_Slip_T5();

    void calculateData() override;
    int shareField() const override { return F_SharePercent; }
    // The calculated amount of a box: the entered amount times the recipient's share.
    double calculated(int box) const { return valueByCode(kCalculatedCode + box); }
};
