#include "taxdata_t1273.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1273_FIELDS)};
    return table;
}

} // namespace

TaxData_T1273::TaxData_T1273(int province, int formType)
    : TaxData_StatementForm(formFields(), formType, incomeExpenseRows())
{
    setMainTaxProvince(province);
}

void TaxData_T1273::Calculate01()
{
    calculateNetIncome(amount(F_GrossIncome), amount(F_Expenses));
}
