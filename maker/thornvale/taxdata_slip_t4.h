#pragma once
#include "taxdata_slipbase.h"

// T4: statement of remuneration paid.
class TaxData_Slip_T4 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4_FIELDS(X, K) \
        X(Province, Int, 10) \
        X(Box14, Amount, 14) \
        X(Box16, Amount, 16) \
        X(Box16A, Amount, 1601) \
        X(Box17, Amount, 17) \
        X(Box17A, Amount, 1701) \
        X(Box18, Amount, 18) \
        X(Box20, Amount, 20) \
        X(Box22, Amount, 22) \
        X(Box24, Amount, 24) \
        X(Box26, Amount, 26) \
        X(EmploymentCode, Int, 29) \
        X(Box30, Amount, 30) \
        X(Box31, Amount, 31) \
        X(Box32, Amount, 32) \
        X(Box33, Amount, 33) \
        X(Box34, Amount, 34) \
        X(Box36, Amount, 36) \
        X(Box38, Amount, 38) \
        X(Box39, Amount, 39) \
        X(Box40, Amount, 40) \
        X(Box41, Amount, 41) \
        X(Box42, Amount, 42) \
        X(Box43, Amount, 43) \
        X(Box44, Amount, 44) \
        /* a code of the CRA's list, 1 to 5; 0 not given. An older file's amount is read */ \
        /* only when it is one of the codes */ \
        X(Box45, Int, 45, 0.0, false, nullptr, nullptr, 0, "dentalbenefit") \
        X(Box46, Amount, 46) \
        X(Box50, Text, 50) /* a registration number */ \
        X(Box52, Amount, 52) \
        X(Box53, Amount, 53) \
        X(Box55, Amount, 55) \
        X(Box56, Amount, 56) \
        X(Box57, Amount, 57) \
        X(Box58, Amount, 58) \
        X(Box59, Amount, 59) \
        X(Box60, Amount, 60) \
        X(Box61, Amount, 61) \
        X(Box62, Amount, 62) \
        X(Box66, Amount, 66) \
        X(Box67, Amount, 67) \
        X(Box69, Amount, 69) \
        X(Box71, Amount, 71) \
        X(Box74, Amount, 74) \
        X(Box75, Amount, 75) \
        X(Box76, Amount, 76) \
        X(Box77, Amount, 77) \
        X(Box78, Amount, 78) \
        X(Box79, Amount, 79) \
        X(Box80, Amount, 80) \
        X(Box81, Amount, 81) \
        X(Box82, Amount, 82) \
        X(Box83, Amount, 83) \
        X(Box84, Amount, 84) \
        X(Box85, Amount, 85) \
        X(Box86, Amount, 86) \
        X(Box87, Amount, 87) \
        X(Box88, Amount, 88) \
        X(Box90, Amount, 90) \
        X(Box91, Amount, 91) \
        X(Box92, Amount, 92) \
        X(Box94, Amount, 94) \
        X(Box95, Amount, 95) \
        X(Box96, Amount, 96) \
        X(Box97, Amount, 97) \
        X(Selector1, Int) \
        X(Selector2, Int) \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        X(Switch3, Flag) \
        X(Switch4, Flag) \
        X(AmountA, Amount) \
        X(AmountB, Amount) \
        X(AmountC, Amount) \
        X(AmountD, Amount) \
        X(AmountE, Amount) \
        X(AmountF, Amount) \
        X(AmountG, Amount) \
        X(AmountH, Amount) \
        X(AmountI, Amount) \
        X(AmountJ, Amount) \
        X(AmountK, Amount) \
        X(AmountL, Amount) \
        /* appended fields */ \
        X(Box24Given, Flag) \
        X(Box26Given, Flag) \
        X(EiExempt, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4_FIELDS) F_Count };

    TaxData_Slip_T4();

    // True when the slip holds income exempt under the Indian Act.
    bool containIndianItem() const;
    // Box 28: the employment is exempt from CPP/QPP contributions.
    bool isCppQppExempt() const { return flag(F_Switch1); }
    // Box 26, or box 14 when box 26 is left blank on a slip that shows CPP or QPP
    // contributions and no exemption (the CRA's rule for a blank box 26).
    double pensionableEarnings() const;
    // Box 24, or box 14 up to the maximum insurable earnings when box 24 is left
    // blank on a slip that shows EI premiums and no exemption.
    double insurableEarnings() const;
    double qppContributions() const { return amount(F_Box17); }
    // Contributions or premiums shown with their earnings box left blank.
    void collectWarnings(QList<CString> &warnings) const override;
};
