#include "taxdata_rc59x_e.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC59X_E_FIELDS)};
    return table;
}

} // namespace

TaxData_RC59X_e::TaxData_RC59X_e() : CTaxData_Form(formFields(), KindForm, 185)
{
}

void TaxData_RC59X_e::Calculate01()
{
}
