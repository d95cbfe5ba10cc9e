#include "taxdata_t1163new.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1163NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T1163New::TaxData_T1163New() : TaxData_StatementForm(formFields(), FormType::T1163, incomeExpenseRows())
{
}

void TaxData_T1163New::Calculate01()
{
    calculateNetIncome(amount(F_GrossIncome), amount(F_Expenses));
}
