#include "ctaxdata_t2205.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T2205_FIELDS)};
    return table;
}

} // namespace

CTaxData_T2205::CTaxData_T2205() : CTaxData_Form(formFields(), KindForm, 124)
{
}

void CTaxData_T2205::Calculate01()
{
    setAmount(F_Income, qMin(qMax(0.0, amount(F_Withdrawal)), qMax(0.0, amount(F_SpousalContribs))));
}
