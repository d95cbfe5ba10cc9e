#include "taxdata_slip_t5006.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T5006_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T5006::TaxData_Slip_T5006() : TaxData_SlipBase(formFields(), 16)
{
}
