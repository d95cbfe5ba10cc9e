/*
 * Builds the note's field table once, as a function-local static, and describes a note by its
 * title.
 */
#include "taxdata_taxnote.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_TAXNOTE_FIELDS)};
    return table;
}

} // namespace

TaxData_TaxNote::TaxData_TaxNote() : CTaxData_Form(formFields(), KindOther, 0)
{
}

void TaxData_TaxNote::getDescription(CString &out) const
{
    // The description is only the title text, converted to a CString.
    out = CString(title());
}
