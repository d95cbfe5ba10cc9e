#include "taxdata_t776new.h"
#include "utils.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T776NEW_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T776NEW_COLUMNS)};
    return table;
}

} // namespace

TaxData_T776New::TaxData_T776New() : TaxData_StatementForm(formFields(), 12, rowFields())
{
}

void TaxData_T776New::Calculate01()
{
    // the expense rows less their personal part; capital cost allowance after them
    double expenses = 0.0;
    for (int i = 0; i < rows(0).count(); ++i)
        expenses += rows(0).row(i).number(C_Amount) - rows(0).row(i).number(C_PersonalPart);
    setAmount(F_TotalExpenses, roundToCent(expenses));
    // capital cost allowance may not make or increase a rental loss
    const double income = amount(F_GrossRents) + amount(F_OtherIncome);
    const double cca = qBound(0.0, amount(F_CCA), qMax(0.0, roundToCent(income - amount(F_TotalExpenses))));
    calculateNetIncome(income, amount(F_TotalExpenses), cca);
}
