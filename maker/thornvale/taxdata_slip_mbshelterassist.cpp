#include "taxdata_slip_mbshelterassist.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_MBSHELTERASSIST_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist() : TaxData_SlipBase(formFields(), 21)
{
}
