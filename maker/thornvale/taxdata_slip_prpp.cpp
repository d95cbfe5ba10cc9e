#include "taxdata_slip_prpp.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_PRPP_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_PRPP::TaxData_Slip_PRPP() : TaxData_SlipBase(formFields(), 22)
{
}
