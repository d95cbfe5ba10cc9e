/*
 * Declares the T5 slip's fields: a share percentage defaulting to 100, the entered boxes keyed by
 * their box numbers, a calculated counterpart for each box keyed 1000 above it, and two flags.
 * shareField hands F_SharePercent to the base class, which turns on its share handling
 * (sharePercent, isShared, setSharePercent, copySharedPart) for this slip.
 */
#pragma once
#include "taxdata_slipbase.h"

// T5: statement of investment income.
// Each entered box has a calculated counterpart (code 1000 + box) for the recipient's share.
class TaxData_Slip_T5 : public TaxData_SlipBase
{
public:
// The X-macro list yields both the Field enum and the field specs. Each Calc code is exactly
// kCalculatedCode plus its box's code (AmountD 35 pairs with 1035), which is how sharedBoxes pairs
// them, so a box added without a matching Calc row gets no calculated amount.
#define TAXDATA_SLIP_T5_FIELDS(X, K) \
        X(SharePercent, Amount.defaultValue(100)) \
        X(Box10, Amount.code(10)) \
        X(Box11, Amount.code(11)) \
        X(Box12, Amount.code(12)) \
        X(Box13, Amount.code(13)) \
        X(Box14, Amount.code(14)) \
        X(Box15, Amount.code(15)) \
        X(Box16, Amount.code(16)) \
        X(Box17, Amount.code(17)) \
        X(Box18, Amount.code(18)) \
        X(Box24, Amount.code(24)) \
        X(Box25, Amount.code(25)) \
        X(Box26, Amount.code(26)) \
        X(Box34, Amount.code(34)) \
        X(AmountA, Amount.code(19)) \
        X(AmountB, Amount.code(20)) \
        X(AmountC, Amount.code(21)) \
        X(AmountD, Amount.code(35)) \
        X(AmountE, Amount.code(36)) \
        X(Calc10, Amount.code(1010)) \
        X(Calc11, Amount.code(1011)) \
        X(Calc12, Amount.code(1012)) \
        X(Calc13, Amount.code(1013)) \
        X(Calc14, Amount.code(1014)) \
        X(Calc15, Amount.code(1015)) \
        X(Calc16, Amount.code(1016)) \
        X(Calc17, Amount.code(1017)) \
        X(Calc18, Amount.code(1018)) \
        X(Calc24, Amount.code(1024)) \
        X(Calc25, Amount.code(1025)) \
        X(Calc26, Amount.code(1026)) \
        X(Calc34, Amount.code(1034)) \
        X(CalcAmountA, Amount.code(1019)) \
        X(CalcAmountB, Amount.code(1020)) \
        X(CalcAmountC, Amount.code(1021)) \
        X(CalcAmountD, Amount.code(1035)) \
        X(CalcAmountE, Amount.code(1036)) \
        X(Switch1, Flag) \
        X(Switch2, Flag)
    // Values continue after the common Payer and AccountNumber fields, so every F_ index here is
    // an index into the extended table.
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T5_FIELDS) F_Count };

    TaxData_Slip_T5();

    void calculateData() override;
    // Returning a real field index enables the base's share methods; the base default of -1 means
    // the slip has no share and sharePercent reads as 100.
    int shareField() const override { return F_SharePercent; }
    // The calculated amount of a box: the entered amount times the recipient's share.
    double calculated(int box) const { return valueByCode(kCalculatedCode + box); }
};
