#include "taxdata_sch13.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH13_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch13::TaxData_Sch13() : CTaxData_Form(formFields(), KindForm, 139)
{
}

void TaxData_Sch13::Calculate01()
{
    setAmount(F_Result, qMax(0.0, amount(F_Input)));
}
