#pragma once
#include "ctaxdata_form.h"

// Schedule 15: FHSA contributions, transfers and activities.
class TaxData_Sch15 : public CTaxData_Form
{
public:
#define TAXDATA_SCH15_FIELDS(X, K) \
        X(Age, Int) \
        X(Contributions, Amount) \
        X(Transfers, Amount) \
        X(ParticipationRoom, Amount.defaultValue(8000)) \
        X(CarryForward, Amount) \
        X(Deduction, Amount.code(20805)) \
        /* field 68930: the first FHSA was opened, or a successor holder became one, in 2024 */ \
        X(FirstFhsa68930, Flag)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH15_FIELDS) F_Count };

    TaxData_Sch15();

    void Calculate01() override;
    // Next year opens with the contributions left undeducted; its own amounts start empty.
    void carryForward(bool keepData) override;
};
