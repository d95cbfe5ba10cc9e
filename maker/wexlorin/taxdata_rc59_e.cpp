#include "taxdata_rc59_e.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC59_E_FIELDS)};
    return table;
}

} // namespace

TaxData_RC59_e::TaxData_RC59_e() : CTaxData_Form(formFields(), KindForm, 184)
{
}

void TaxData_RC59_e::Calculate01()
{
}
