#include "taxdata_rc268new.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC268NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_RC268New::TaxData_RC268New() : CTaxData_Form(formFields(), KindForm, 137)
{
}

void TaxData_RC268New::Calculate01()
{
    setAmount(F_Deduction, qMin(amount(F_Contributions), amount(F_RRSPRoom)));
}
