#pragma once
#include "ctaxdata_form.h"

// Schedule 13: employment insurance premiums on self-employment and other eligible earnings.
class TaxData_Sch13 : public CTaxData_Form
{
public:
#define TAXDATA_SCH13_FIELDS(X, K) \
        /* line 1, the net self-employment income of the return */ \
        X(Input, Amount) \
        /* kept from files of an earlier program: no line of the 2024 schedule */ \
        X(EIBenefits, Amount) \
        X(Result, Amount) \
        X(Switch, Flag) \
        /* fields 54493, 54494 and 53550 */ \
        K(54493, "Line54493", Amount) \
        K(54494, "Line54494", Amount) \
        K(53550, "Line53550", Amount) \
        /* the part of line 1 reported on T4 slips with EI premiums (box 18), left out */ \
        X(IncomeWithPremiums, Amount) \
        /* line 4; the T4 slips' insurable earnings (54780) and premiums; lines 7 and 8 */ \
        X(EligibleEarnings, Amount) \
        K(54780, "Line54780", Amount) \
        X(PremiumsDeducted, Amount) \
        X(InsurableLeft, Amount) \
        X(PremiumEarnings, Amount) \
        X(Quebec, Flag)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH13_FIELDS) F_Count };

    TaxData_Sch13();

    double getResult() const { return amount(F_Result); }
    void Calculate01() override;
};
