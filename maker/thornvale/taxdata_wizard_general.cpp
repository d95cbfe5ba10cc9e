#include "taxdata_wizard_general.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_WIZARD_GENERAL_FIELDS)};
    return table;
}

} // namespace

TaxData_Wizard_General::TaxData_Wizard_General() : CTaxData_Form(formFields(), KindOther, 1)
{
}
