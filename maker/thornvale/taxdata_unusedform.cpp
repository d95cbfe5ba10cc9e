/*
 * Builds the one-text-field table once, as a static, and hands it to the base form.
 */
#include "taxdata_unusedform.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_UNUSEDFORM_FIELDS)};
    return table;
}

} // namespace

TaxData_UnusedForm::TaxData_UnusedForm() : CTaxData_Form(formFields(), KindForm, 2)
{
}
