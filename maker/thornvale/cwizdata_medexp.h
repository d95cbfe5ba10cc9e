/*
 * Declares the medical-expenses record. It has a field list for the person, a column list for each
 * dependant row, and a fixed count of twelve rows reached by dependant index.
 */
#pragma once
#include "ctaxdata_form.h"

// Tax-wizard record 4: medical expenses of the person and of each dependant.
class CWizData_MedExp : public CTaxData_Form
{
public:
    static constexpr int kDependants = 12;
#define CWIZDATA_MEDEXP_FIELDS(X, K) \
        X(FirstName, Text) \
        X(LastName, Text) \
        X(SIN, Text) \
        X(DateOfBirth, Date) \
        X(SelfExpenses, Amount.code(33099)) \
        X(SelfReimbursed, Amount) \
        X(DisabilitySupports, Amount)
    // The field and column lists expand through the same macros into both these enums and the
    // field tables.
    enum Field { BQ_FIELD_ENUMS(CWIZDATA_MEDEXP_FIELDS) F_Count };
    // Five amounts per dependant, then the dependant's name.
#define CWIZDATA_MEDEXP_COLUMNS(X, K) \
        X(Expenses, Amount) \
        X(Reimbursed, Amount) \
        X(Other1, Amount) \
        X(Other2, Amount) \
        X(Allowable, Amount) \
        X(Name, Text)
    enum Column { BQ_COLUMN_ENUMS(CWIZDATA_MEDEXP_COLUMNS) C_ColumnCount };

    CWizData_MedExp();

    void carryForward(bool keepData) override;

    // Nothing is checked here: dependant must be below the row count, and column must be a Column
    // value.
    double dependantAmount(int dependant, int column) const { return rows().row(dependant).number(column); }
    void setDependantAmount(int dependant, int column, double v) { rows().row(dependant).setNumber(column, v); }
};
