#include "ctaxdata_t1153.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1153_FIELDS)};
    return table;
}

} // namespace

CTaxData_T1153::CTaxData_T1153() : CTaxData_Form(formFields(), KindForm, 97)
{
}

void CTaxData_T1153::Calculate01()
{
}
