#include "taxdata_slip_t5006.h"
#include "fieldcaptions.h"
#include "formtypes.h"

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

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T5006 = TaxData_Slip_T5006;

// T5006 – Statement of Registered Labour-Sponsored Venture Capital Corporation Class A Shares
const Caption<T5006::Field, T5006::CommonField> kT5006[] = {
    {T5006::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T5006::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T5006::F_Box10, "Box 10", 0, nullptr, 0},
    {T5006::F_Box11, "Box 11", 0, nullptr, 0},
    {T5006::F_Box12, "Box 12", 0, nullptr, 0},
    {T5006::F_Box13, "Box 13", 0, nullptr, 0},
    {T5006::F_Box14, "Box 14", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T5006, formFields, captionRows(kT5006)},
});
} // namespace
