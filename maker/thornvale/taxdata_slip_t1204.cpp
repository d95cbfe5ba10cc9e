#include "taxdata_slip_t1204.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T1204_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T1204::TaxData_Slip_T1204() : TaxData_SlipBase(formFields(), 23)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1204 = TaxData_Slip_T1204;

// T1204 – Government Service Contract Payments
const Caption<T1204::Field, T1204::CommonField> kT1204[] = {
    {T1204::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T1204::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T1204::F_Box82, "Service-only payments", 0, nullptr, 0},
    {T1204::F_Box84, "Mixed service and goods payments", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T1204, formFields, captionRows(kT1204)},
});
} // namespace
