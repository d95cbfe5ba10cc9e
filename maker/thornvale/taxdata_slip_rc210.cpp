#include "taxdata_slip_rc210.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_RC210_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_RC210::TaxData_Slip_RC210() : TaxData_SlipBase(formFields(), 18)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC210 = TaxData_Slip_RC210;

// RC210 – Advanced Canada Workers Benefit Statement
const Caption<RC210::Field, RC210::CommonField> kRC210[] = {
    {RC210::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {RC210::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {RC210::F_Box10, "Advanced Canada workers benefit payments", 0, nullptr, 0},
    {RC210::F_Box11, "Box 11", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::RC210, formFields, captionRows(kRC210)},
});
} // namespace
