#pragma once
#include "ctaxdata_form.h"

// CPT20: election to pay Canada Pension Plan contributions.
class TaxData_CPT20_New : public CTaxData_Form
{
public:
#define TAXDATA_CPT20_NEW_FIELDS(X, K) \
        X(ElectF399, Flag) \
        X(ElectDate, Date) \
        X(Line16, Amount) \
        X(Line17, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_CPT20_NEW_FIELDS) F_Count };
    // Columns of a T4 entry row.
#define TAXDATA_CPT20_NEW_COLUMNS(X, K) \
        X(Pensionable, Amount) \
        X(Contributions, Amount) \
        X(Province, Int) \
        X(Exempt, Flag)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_CPT20_NEW_COLUMNS) C_ColumnCount };

    TaxData_CPT20_New();

    void clearEntry();
    // Entry n (1 to 6) from one T4 slip.
    void setEntryN(int n, double pensionable, double contributions, int province, bool exempt);
    bool hadElectedIncomeToPayCPP() const;
    bool hadElectedF399IncomeToPayCPP() const;
};
