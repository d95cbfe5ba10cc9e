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
        X(EligiblePension, Amount, 11500) \
        X(SplitAmount, Amount, 21000) \
        X(Elected, Flag) \
        X(MaxSplit, Amount) \
        X(PensionAmount, Amount) \
        X(OtherPension, Amount) \
        X(TaxDeductedTransferred, Amount) \
        X(IncomeTax, Amount) \
        X(IncomeAdjustmentA, Amount) \
        X(IncomeAdjustmentB, Amount) \
        X(F5344, Amount, 5344) \
        X(Switch, Flag) \
        /* months of the year together (Step 3); the split pension is a life annuity from a */ \
        /* pension plan (it then counts for a receiving spouse under 65) */ \
        X(Months, Int, 0, 12) \
        X(SplitFromPensionPlan, Flag) \
        /* fields 68026, 68040 and 68050 */ \
        K(68026, "Line68026", Amount) \
        K(68040, "Line68040", Amount) \
        K(68050, "Line68050", Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1032_NEW_FIELDS) F_Count };

    // F_Role: the pensioner who splits the pension, or the spouse who receives it.
    enum Role { Pensioner = 0, Receiver = 1 };

    TaxData_T1032_New();

    void Calculate01() override;
    void CalculateMaxSplitInc();
    void CalculatePensionInc();
    void CalculateIncomeTax();
    void CalculateIncomeTaxAfterAdjustment();
    double getF5344() const { return amount(F_F5344); }
};
