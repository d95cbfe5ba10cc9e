#include "taxdata_lastyearamounts.h"
#include "cprovincialtaxmanager.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_LASTYEARAMOUNTS_FIELDS)};
    return table;
}

} // namespace

TaxData_LastYearAmounts::TaxData_LastYearAmounts() : CTaxData_Form(formFields(), KindOther, 2)
{
}
