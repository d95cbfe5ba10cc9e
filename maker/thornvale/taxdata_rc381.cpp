#include "taxdata_rc381.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_RC381_FIELDS)}, &TaxData_CppContributionForm::commonFields());
    return table;
}

} // namespace

TaxData_RC381::TaxData_RC381() : TaxData_CppContributionForm(formFields(), FormType::RC381, true)
{
}
