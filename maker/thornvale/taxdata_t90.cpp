#include "taxdata_t90.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T90_FIELDS)};
    return table;
}

} // namespace

TaxData_T90::TaxData_T90() : CTaxData_Form(formFields(), KindForm, 171)
{
}

void TaxData_T90::Calculate01()
{
    setAmount(F_WorkingIncome, amount(F_EmploymentIncome));
    setAmount(F_NetIncomeAdd, amount(F_EmploymentIncome) + amount(F_OtherIncome));
}
