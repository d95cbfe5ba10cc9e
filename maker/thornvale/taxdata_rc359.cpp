#include "taxdata_rc359.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC359_FIELDS)};
    return table;
}

} // namespace

TaxData_RC359::TaxData_RC359() : CTaxData_Form(formFields(), KindForm, 145)
{
}

void TaxData_RC359::Calculate01()
{
    setAmount(F_Tax, qMax(0.0, amount(F_ExcessAmount)) * 0.33);
}
