#pragma once
#include "ctaxdata_form.h"

// T777: statement of employment expenses, one row per expense line.
class TaxData_T777New : public CTaxData_Form
{
public:
#define TAXDATA_T777NEW_FIELDS(X, K) \
        X(Commission, Flag) \
        X(TotalExpenses, Amount.code(9368)) \
        X(VehicleExpenses, Amount) \
        X(WorkSpace, Amount) \
        X(Deduction, Amount.code(22900))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T777NEW_FIELDS) F_Count };
    // Columns of a expense row.
#define TAXDATA_T777NEW_COLUMNS(X, K) \
        X(Description, Text) \
        X(Code, Int) \
        X(Amount, Amount)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_T777NEW_COLUMNS) C_ColumnCount };

    TaxData_T777New();

    void Calculate01() override;
    // A commission employee's expenses are deducted up to the commissions received.
    void limitToCommissions(double commissions);
};
