/*
 * Builds one shared field table for every province's worksheet and tags each instance with its
 * province.
 */
#include "taxdata_provworksheet.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_PROVWORKSHEET_FIELDS)};
    return table;
}

} // namespace

TaxData_ProvWorksheet::TaxData_ProvWorksheet(int province, int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    setMainTaxProvince(province);
}
