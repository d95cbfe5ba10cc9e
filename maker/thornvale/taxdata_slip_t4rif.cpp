#include "taxdata_slip_t4rif.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4RIF_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF() : TaxData_SlipBase(formFields(), 7)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4RIF = TaxData_Slip_T4RIF;

// T4RIF – Statement of Income from a Registered Retirement Income Fund
const Caption<T4RIF::Field, T4RIF::CommonField> kT4RIF[] = {
    {T4RIF::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4RIF::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4RIF::F_Box16, "Taxable amounts", 0, nullptr, 0},
    {T4RIF::F_Box18, "Amounts deemed received by the annuitant - deceased", 0, nullptr, 0},
    {T4RIF::F_Box20, "Amounts deemed received by the annuitant - deregistration", 0, nullptr, 0},
    {T4RIF::F_Box22, "Other income or deductions", 0, nullptr, 0},
    {T4RIF::F_Box24, "Excess amount", 0, nullptr, 0},
    {T4RIF::F_Box26, "Spousal or common-law partner contributor", 0, nullptr, 0},
    {T4RIF::F_Box28, "Income tax deducted", 0, nullptr, 0},
    {T4RIF::F_AmountA, "Other information: amount A", 0, nullptr, 0},
    {T4RIF::F_Switch1, "Option 1", 0, nullptr, 0},
    {T4RIF::F_Switch2, "Option 2", 0, nullptr, 0},
    {T4RIF::F_Box37, "Box 37", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4RIF, formFields, captionRows(kT4RIF)},
});
} // namespace
