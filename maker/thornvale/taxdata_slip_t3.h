#pragma once
#include "taxdata_slipbase.h"

// T3: statement of trust income allocations and designations.
// Each entered box has a calculated counterpart (code 1000 + box) for the recipient's share.
class TaxData_Slip_T3 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T3_FIELDS(X, K) \
        X(SharePercent, Amount, 0, 100) \
        X(Box21, Amount, 21) \
        X(Box23, Amount, 23) \
        X(Box25, Amount, 25) \
        X(Box26, Amount, 26) \
        X(Box30, Amount, 30) \
        X(Box32, Amount, 32) \
        X(Box34, Amount, 34) \
        X(Box39, Amount, 39) \
        X(Box49, Amount, 49) \
        X(Box50, Amount, 50) \
        X(Box51, Amount, 51) \
        X(Box52, Amount, 52) \
        X(Box53, Amount, 53) \
        X(Box54, Amount, 54) \
        X(Box55, Amount, 55) \
        X(Box56, Amount, 56) \
        X(Box57, Amount, 57) \
        X(Box58, Amount, 58) \
        X(Box59, Amount, 59) \
        X(AmountA, Amount, 60) \
        X(AmountB, Amount, 61) \
        X(AmountC, Amount, 62) \
        X(AmountD, Amount, 63) \
        X(AmountE, Amount, 64) \
        X(AmountF, Amount, 65) \
        X(AmountG, Amount, 66) \
        X(Calc21, Amount, 1021) \
        X(Calc23, Amount, 1023) \
        X(Calc25, Amount, 1025) \
        X(Calc26, Amount, 1026) \
        X(Calc30, Amount, 1030) \
        X(Calc32, Amount, 1032) \
        X(Calc34, Amount, 1034) \
        X(Calc39, Amount, 1039) \
        X(Calc49, Amount, 1049) \
        X(Calc50, Amount, 1050) \
        X(Calc51, Amount, 1051) \
        X(Calc52, Amount, 1052) \
        X(Calc53, Amount, 1053) \
        X(Calc54, Amount, 1054) \
        X(Calc55, Amount, 1055) \
        X(Calc56, Amount, 1056) \
        X(Calc57, Amount, 1057) \
        X(Calc58, Amount, 1058) \
        X(Calc59, Amount, 1059) \
        X(CalcAmountA, Amount, 1060) \
        X(CalcAmountB, Amount, 1061) \
        X(CalcAmountC, Amount, 1062) \
        X(CalcAmountD, Amount, 1063) \
        X(CalcAmountE, Amount, 1064) \
        X(CalcAmountF, Amount, 1065) \
        X(CalcAmountG, Amount, 1066) \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        X(Switch3, Flag) \
        X(Switch4, Flag) \
        X(Switch5, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T3_FIELDS) F_Count };

    TaxData_Slip_T3();

    void calculateData() override;
    int shareField() const override { return F_SharePercent; }
    // The calculated amount of a box: the entered amount times the recipient's share.
    double calculated(int box) const { return valueByCode(kCalculatedCode + box); }
};
