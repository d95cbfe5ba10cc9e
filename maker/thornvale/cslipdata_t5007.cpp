#include "cslipdata_t5007.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(CSLIPDATA_T5007_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

CSlipData_T5007::CSlipData_T5007() : TaxData_SlipBase(formFields(), 11)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T5007 = CSlipData_T5007;

// T5007 – Statement of Benefits
const Caption<T5007::Field, T5007::CommonField> kT5007[] = {
    {T5007::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T5007::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T5007::F_Code, "Type of benefit (code)", 0, nullptr, 0},
    {T5007::F_Box10, "Workers' compensation benefits", 0, nullptr, 0},
    {T5007::F_Box11, "Social assistance payments or provincial or territorial supplements", 0, nullptr, 0},
    {T5007::F_Box12, "Box 12", 0, nullptr, 0},
    {T5007::F_Switch1, "Option 1", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T5007, formFields, captionRows(kT5007)},
});
} // namespace
