#pragma once
#include "ctaxdata_form.h"

// T2204: employee overpayment of 2024 CPP contributions and EI premiums.
class TaxData_T2204_New : public CTaxData_Form
{
public:
#define TAXDATA_T2204_NEW_FIELDS(X, K) \
        X(SelfEmploymentIncome, Amount) \
        X(CPPContributions, Amount) \
        X(EIPremiums, Amount) \
        X(InsurableEarnings, Amount) \
        X(CPPOverpayment, Amount.code(44800)) \
        X(EIOverpayment, Amount.code(45000)) \
        /* contributions required on every T4; Quebec parental insurance or QPP on the slips; */ \
        /* EI premiums on self-employment (Schedule 13) */ \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        X(Sch13Result, Amount) \
        /* premiums deducted up to what the insurable earnings require (line 31200) */ \
        X(AllowedPremiums, Amount.code(31200))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2204_NEW_FIELDS) F_Count };

    TaxData_T2204_New();

    void Calculate01() override;
};
