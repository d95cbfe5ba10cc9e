#pragma once
#include "ctaxdata_form.h"

// Schedule 10 (residents of Quebec): Quebec parental insurance plan premiums on
// employment income (Part A) and on self-employment income (Part B).
class TaxData_Sch10 : public CTaxData_Form
{
public:
#define TAXDATA_SCH10_FIELDS(X, K) \
        X(Opted, Flag) \
        X(SelfEmployedEarnings, Amount.code(10200)) \
        X(Province, Int) \
        X(Premiums, Amount) \
        /* Part A: insurable earnings of Quebec employment, employment income without PPIP deducted */ \
        /* (employers outside Quebec), its premiums payable (line 31210); */ \
        /* Part B: insurable self-employment earnings, the employee share (line 31215) and the */ \
        /* deduction (line 22300) */ \
        X(InsurableEmployment, Amount) \
        X(OtherEmployment, Amount) \
        X(EmploymentPayable, Amount.code(31210)) \
        X(SelfEmployedInsurable, Amount) \
        X(Credit, Amount.code(31215)) \
        X(Deduction, Amount.code(22300))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH10_FIELDS) F_Count };

    TaxData_Sch10();

    void Calculate01() override;
};
