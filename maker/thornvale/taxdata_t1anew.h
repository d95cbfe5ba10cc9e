#pragma once
#include "ctaxdata_form.h"

// T1A: request for loss carryback.
class TaxData_T1ANew : public CTaxData_Form
{
public:
#define TAXDATA_T1ANEW_FIELDS(X, K) \
        X(FullName, Text) \
        X(Address, Text) \
        X(SIN, Text) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(NonCapitalLoss, Amount) \
        X(NetCapitalLoss, Amount) \
        X(CarryBack2021, Amount) \
        X(CarryBack2022, Amount) \
        X(CarryBack2023, Amount) \
        X(CarryForward, Amount) \
        /* the address from the T1; set: the deductions are typed, not summed from the T1 */ \
        X(City, Text) \
        X(MailProvince, Text) \
        X(Postcode, Text) \
        X(Province, Int) \
        X(Switch, Flag) \
        X(DeductionsTotal, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1ANEW_FIELDS) F_Count };
    // Columns of a income source row.
#define TAXDATA_T1ANEW_COLUMNS(X, K) \
        X(Source, Text) \
        X(Income, Amount) \
        X(Loss, Amount)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_T1ANEW_COLUMNS) C_ColumnCount };

    TaxData_T1ANew();

    void Calculate01() override;
};
