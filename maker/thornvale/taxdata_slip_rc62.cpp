#include "taxdata_slip_rc62.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_RC62_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_RC62::TaxData_Slip_RC62() : TaxData_SlipBase(formFields(), 17)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC62 = TaxData_Slip_RC62;

// RC62 – Universal Child Care Benefit Statement
const Caption<RC62::Field, RC62::CommonField> kRC62[] = {
    {RC62::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {RC62::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {RC62::F_Box10, "Total benefit paid", 0, nullptr, 0},
    {RC62::F_Box12, "Repayment of previous-year benefits", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::RC62, formFields, captionRows(kRC62)},
});
} // namespace
