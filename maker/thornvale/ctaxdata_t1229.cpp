#include "ctaxdata_t1229.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1229_FIELDS)};
    return table;
}

} // namespace

CTaxData_T1229::CTaxData_T1229() : CTaxData_Form(formFields(), KindForm, 107)
{
}

void CTaxData_T1229::Calculate01()
{
    setAmount(F_Deduction, amount(F_Expenses));
}
