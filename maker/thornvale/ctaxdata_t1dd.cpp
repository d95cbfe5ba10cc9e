#include "ctaxdata_t1dd.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1DD_FIELDS)};
    return table;
}

} // namespace

CTaxData_T1DD::CTaxData_T1DD() : CTaxData_Form(formFields(), KindForm, 52)
{
}

void CTaxData_T1DD::Calculate01()
{
}
