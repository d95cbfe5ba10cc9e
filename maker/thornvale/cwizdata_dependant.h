#pragma once
#include "ctaxdata_form.h"

// Tax-wizard record 3: the household's dependants, one row per slot; a row
// holds what the shared dependants record keeps of a dependant.
class CWizData_Dependant : public CTaxData_Form
{
public:
    static constexpr int kSlots = 12;
    // Columns of a dependant row.
#define CWIZDATA_DEPENDANT_COLUMNS(X, K) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(BirthDate, Date) \
        X(Relation, Int) \
        X(SIN, Text) \
        X(Infirm, Flag) \
        X(NetIncome, Amount)
    enum Column { BQ_COLUMN_ENUMS(CWIZDATA_DEPENDANT_COLUMNS) C_ColumnCount };

    CWizData_Dependant();

    void carryForward(bool keepData) override;

    FieldRecord &slot(int i) { return rows().row(i); }
    const FieldRecord &slot(int i) const { return rows().row(i); }
};
