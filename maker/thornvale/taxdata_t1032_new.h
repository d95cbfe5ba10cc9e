#pragma once
#include "ctaxdata_form.h"

// T1032: joint election to split pension income.
class TaxData_T1032_New : public CTaxData_Form
{
public:
#define TAXDATA_T1032_NEW_FIELDS(X, K) \
        X(Role, Int) \
        X(LastName, Text) \
        X(FirstName, Text) \
        X(SIN, Text) \
        X(Age, Int) \
        X(SpouseFirstName, Text) \
        X(SpouseLastName, Text) \
        X(SpouseSIN, Text) \
        X(SpouseAge, Int) \
        X(Address, Text) \
        X(Email, Text) \
        /* the pensioner's eligible pension income (its line 11500) and the split the */ \
        /* preparer elects, as typed: the T1's lines are filed from the T1 alone */ \
        X(EligiblePension, Amount) \
        X(SplitAmount, Amount) \
        X(Elected, Flag) \
        X(MaxSplit, Amount) \
        X(PensionAmount, Amount) \
        X(OtherPension, Amount) \
        X(TaxDeductedTransferred, Amount) \
        X(IncomeTax, Amount) \
        X(IncomeAdjustmentA, Amount) \
        X(IncomeAdjustmentB, Amount) \
        X(F5344, Amount.code(5344)) \
        X(Switch, Flag) \
        /* months of the year together (Step 3); the split pension is a life annuity from a */ \
        /* pension plan (it then counts for a receiving spouse under 65) */ \
        X(Months, Int.defaultValue(12)) \
        X(SplitFromPensionPlan, Flag) \
        /* fields 68026, 68040 and 68050 */ \
        K(68026, "Line68026", Amount) \
        K(68040, "Line68040", Amount) \
        K(68050, "Line68050", Amount) \
        /* the split the election gives: the pensioner's deduction (line 21000) or the */ \
        /* pension transferee's income (line 11600), 0 on the other side */ \
        X(SplitDeducted, Amount) \
        X(SplitReceived, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1032_NEW_FIELDS) F_Count };

    // F_Role: the pensioner who splits the pension, or the spouse who receives it.
    enum Role { Pensioner = 0, Receiver = 1 };

    TaxData_T1032_New();

    void Calculate01() override;
    // Each spouse's copy shows its own side's lines: the pensioner's the election and
    // what it gives (line 21000, fields 68026 to 68050), the pension transferee's line
    // 11600 and its own pension; in a couple the election is typed on the pensioner's copy.
    FieldView fieldView(int field) const override;
    void CalculateMaxSplitInc();
    void CalculatePensionInc();
    void CalculateIncomeTax();
    void CalculateIncomeTaxAfterAdjustment();
    double getF5344() const { return amount(F_F5344); }
    // The split the election gives: the amount elected, at most the maximum that can be split.
    double splitUsed() const;
};
