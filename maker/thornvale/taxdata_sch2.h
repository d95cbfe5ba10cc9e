#pragma once
#include "ctaxdata_form.h"

// Schedule 2: federal amounts transferred from the spouse or common-law partner.
class TaxData_Sch2 : public CTaxData_Form
{
public:
#define TAXDATA_SCH2_FIELDS(X, K) \
        X(SpouseAmountInput, Amount) \
        X(SpouseAge65, Flag) \
        X(SpouseAge18, Flag) \
        X(CanClaim, Flag) \
        X(AgeAnswer, Flag) \
        X(DaysInYear, Int) \
        X(ResidenceDays, Int) \
        X(SpouseAgeAmount, Amount.code(35200)) \
        X(AllowOverwrite, Flag.defaultValue(1)) \
        X(Pension, Amount.code(35500)) \
        X(Disability, Amount.code(35700)) \
        X(Tuition, Amount.code(36000)) \
        X(SpouseNetIncome, Amount) \
        X(Result, Amount.code(32600)) \
        /* amount of field 36100 */ \
        K(36100, "Line36100", Amount) \
        /* the spouse's Canada caregiver amount for infirm children under 18 (their line 30500) */ \
        X(CaregiverChildren, Amount.code(35300))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH2_FIELDS) F_Count };

    TaxData_Sch2();

    void Calculate01() override;
};
