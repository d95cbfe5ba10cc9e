#pragma once
#include "taxdata_slipbase.h"

// T4: statement of remuneration paid.
class TaxData_Slip_T4 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4_FIELDS(X, K) \
        X(Province, Int.code(10)) \
        X(Box14, Amount.code(14)) \
        X(Box16, Amount.code(16)) \
        X(Box16A, Amount.code(1601)) \
        X(Box17, Amount.code(17)) \
        X(Box17A, Amount.code(1701)) \
        X(Box18, Amount.code(18)) \
        X(Box20, Amount.code(20)) \
        X(Box22, Amount.code(22)) \
        X(Box24, Amount.code(24)) \
        X(Box26, Amount.code(26)) \
        X(EmploymentCode, Int.code(29)) \
        X(Box30, Amount.code(30)) \
        X(Box31, Amount.code(31)) \
        X(Box32, Amount.code(32)) \
        X(Box33, Amount.code(33)) \
        X(Box34, Amount.code(34)) \
        X(Box36, Amount.code(36)) \
        X(Box38, Amount.code(38)) \
        X(Box39, Amount.code(39)) \
        X(Box40, Amount.code(40)) \
        X(Box41, Amount.code(41)) \
        X(Box42, Amount.code(42)) \
        X(Box43, Amount.code(43)) \
        X(Box44, Amount.code(44)) \
        /* a code of the CRA's list, 1 to 5; 0 not given. An older file's amount is read */ \
        /* only when it is one of the codes */ \
        X(Box45, Int.code(45).choices("dentalbenefit")) \
        X(Box46, Amount.code(46)) \
        X(Box50, Text.code(50)) /* a registration number */ \
        X(Box52, Amount.code(52)) \
        X(Box53, Amount.code(53)) \
        X(Box55, Amount.code(55)) \
        X(Box56, Amount.code(56)) \
        X(Box57, Amount.code(57)) \
        X(Box58, Amount.code(58)) \
        X(Box59, Amount.code(59)) \
        X(Box60, Amount.code(60)) \
        X(Box61, Amount.code(61)) \
        X(Box62, Amount.code(62)) \
        X(Box66, Amount.code(66)) \
        X(Box67, Amount.code(67)) \
        X(Box69, Amount.code(69)) \
        X(Box71, Amount.code(71)) \
        X(Box74, Amount.code(74)) \
        X(Box75, Amount.code(75)) \
        X(Box76, Amount.code(76)) \
        X(Box77, Amount.code(77)) \
        X(Box78, Amount.code(78)) \
        X(Box79, Amount.code(79)) \
        X(Box80, Amount.code(80)) \
        X(Box81, Amount.code(81)) \
        X(Box82, Amount.code(82)) \
        X(Box83, Amount.code(83)) \
        X(Box84, Amount.code(84)) \
        X(Box85, Amount.code(85)) \
        X(Box86, Amount.code(86)) \
        X(Box87, Amount.code(87)) \
        X(Box88, Amount.code(88)) \
        X(Box90, Amount.code(90)) \
        X(Box91, Amount.code(91)) \
        X(Box92, Amount.code(92)) \
        X(Box94, Amount.code(94)) \
        X(Box95, Amount.code(95)) \
        X(Box96, Amount.code(96)) \
        X(Box97, Amount.code(97)) \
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
