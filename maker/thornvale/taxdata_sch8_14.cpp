#include "taxdata_sch8_14.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SCH8_14_FIELDS)}, &TaxData_CppContributionForm::commonFields());
    return table;
}

} // namespace

TaxData_Sch8_14::TaxData_Sch8_14() : TaxData_CppContributionForm(formFields(), FormType::Schedule8, false)
{
}
