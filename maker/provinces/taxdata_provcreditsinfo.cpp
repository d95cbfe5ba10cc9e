/*
 * Holds a province's credits and benefits details as typed fields only, with no calculation; the
 * constructor binds the shared field table and sets the province.
 */
#include "taxdata_provcreditsinfo.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_PROVCREDITSINFO_FIELDS)};
    return table;
}

} // namespace

TaxData_ProvCreditsInfo::TaxData_ProvCreditsInfo(int province, int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    setMainTaxProvince(province);
}
