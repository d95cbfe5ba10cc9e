/*
 * Declares the T3 slip. SharePercent defaults to 100 and is followed by the entered boxes and
 * lettered amounts. Each has a calculated twin at 1000 plus its code; AmountA, for example, is
 * stored at 22 and its twin at 1022. The five Switch flags close the list. calculated() reads
 * those twins, and shareField tells the base which field holds the share.
 */
#pragma once
#include "taxdata_slipbase.h"

// T3: statement of trust income allocations and designations.
// Each entered box has a calculated counterpart (code 1000 + box) for the recipient's share.
class TaxData_Slip_T3 : public TaxData_SlipBase
{
public:
// The enum values follow the order of this list, starting at F_CommonCount. The lettered amounts
// carry the codes of the boxes they print in, not letters. The Switch flags have no code, so they
// can be reached only by enum value.
#define TAXDATA_SLIP_T3_FIELDS(X, K) \
        X(SharePercent, Amount.defaultValue(100)) \
        X(Box21, Amount.code(21)) \
        X(Box23, Amount.code(23)) \
        X(Box25, Amount.code(25)) \
        X(Box26, Amount.code(26)) \
        X(Box30, Amount.code(30)) \
        X(Box32, Amount.code(32)) \
        X(Box34, Amount.code(34)) \
        X(Box39, Amount.code(39)) \
        X(Box49, Amount.code(49)) \
        X(Box50, Amount.code(50)) \
        X(Box51, Amount.code(51)) \
        X(Box52, Amount.code(52)) \
        X(Box53, Amount.code(53)) \
        X(Box54, Amount.code(54)) \
        X(Box55, Amount.code(55)) \
        X(Box56, Amount.code(56)) \
        X(Box57, Amount.code(57)) \
        X(Box58, Amount.code(58)) \
        X(Box59, Amount.code(59)) \
        X(AmountA, Amount.code(22)) \
        X(AmountB, Amount.code(24)) \
        X(AmountC, Amount.code(31)) \
        X(AmountD, Amount.code(33)) \
        X(AmountE, Amount.code(35)) \
        X(AmountF, Amount.code(37)) \
        X(AmountG, Amount.code(38)) \
        X(Calc21, Amount.code(1021)) \
        X(Calc23, Amount.code(1023)) \
        X(Calc25, Amount.code(1025)) \
        X(Calc26, Amount.code(1026)) \
        X(Calc30, Amount.code(1030)) \
        X(Calc32, Amount.code(1032)) \
        X(Calc34, Amount.code(1034)) \
        X(Calc39, Amount.code(1039)) \
        X(Calc49, Amount.code(1049)) \
        X(Calc50, Amount.code(1050)) \
        X(Calc51, Amount.code(1051)) \
        X(Calc52, Amount.code(1052)) \
        X(Calc53, Amount.code(1053)) \
        X(Calc54, Amount.code(1054)) \
        X(Calc55, Amount.code(1055)) \
        X(Calc56, Amount.code(1056)) \
        X(Calc57, Amount.code(1057)) \
        X(Calc58, Amount.code(1058)) \
        X(Calc59, Amount.code(1059)) \
        X(CalcAmountA, Amount.code(1022)) \
        X(CalcAmountB, Amount.code(1024)) \
        X(CalcAmountC, Amount.code(1031)) \
        X(CalcAmountD, Amount.code(1033)) \
        X(CalcAmountE, Amount.code(1035)) \
        X(CalcAmountF, Amount.code(1037)) \
        X(CalcAmountG, Amount.code(1038)) \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        X(Switch3, Flag) \
        X(Switch4, Flag) \
        X(Switch5, Flag)
    // F_Count ends up one past the last Switch flag, so it counts the common fields plus all of
    // this list.
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T3_FIELDS) F_Count };

    TaxData_Slip_T3();

    // Overrides the base calculation so that the share is applied to the boxes found in the table.
    void calculateData() override;
    // Names F_SharePercent as the field that holds the recipient's share.
    int shareField() const override { return F_SharePercent; }
    // The calculated amount of a box: the entered amount times the recipient's share.
    double calculated(int box) const { return valueByCode(kCalculatedCode + box); }
};
