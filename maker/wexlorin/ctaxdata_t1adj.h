#pragma once
#include "ctaxdata_form.h"

// T1-ADJ: T1 adjustment request.
class CTaxData_T1ADJ : public CTaxData_Form
{
public:
#define CTAXDATA_T1ADJ_FIELDS(X, K) \
        X(Date, Text) \
        X(Year, Int) \
        X(Reason, Text) \
        /* the representative, the EFILE number and the taxpayer */ \
        X(RepID, Text) \
        X(EFileNumber, Text) \
        X(Name, Text) \
        X(SIN, Text)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T1ADJ_FIELDS) F_Count };
    // Columns of a adjustment row.
#define CTAXDATA_T1ADJ_COLUMNS(X, K) \
        X(Line, Int) \
        X(PreviousAmount, Amount) \
        X(Change, Amount) \
        X(RevisedAmount, Amount)
    enum Column { BQ_COLUMN_ENUMS(CTAXDATA_T1ADJ_COLUMNS) C_ColumnCount };

    CTaxData_T1ADJ();

    void Calculate01() override;
};
