#include "taxdata_t183new.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T183NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T183New::TaxData_T183New() : CTaxData_Form(formFields(), KindForm, 96)
{
}

void TaxData_T183New::Calculate01()
{
    setText(F_EFileNumber, text(F_EFileNumber).trimmed());
}
