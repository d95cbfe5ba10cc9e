#include "taxdata_slip_t4ap.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4AP_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4AP::TaxData_Slip_T4AP() : TaxData_SlipBase(formFields(), 3)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4AP = TaxData_Slip_T4AP;

// T4A(P) – Statement of Canada Pension Plan Benefits
const Caption<T4AP::Field, T4AP::CommonField> kT4AP[] = {
    {T4AP::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4AP::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4AP::F_Age, "Age", 0, nullptr, 0},
    {T4AP::F_AmountA, "Taxable CPP benefits", 0, nullptr, 0},
    {T4AP::F_AmountB, "Disability benefit", 0, nullptr, 0},
    {T4AP::F_AmountC, "Death benefit", 0, nullptr, 0},
    {T4AP::F_AmountD, "Child benefit", 0, nullptr, 0},
    {T4AP::F_AmountE, "Income tax deducted", 0, nullptr, 0},
    {T4AP::F_AmountF, "Survivor benefit", 0, nullptr, 0},
    {T4AP::F_AmountG, "Box 24", 0, nullptr, 0},
    {T4AP::F_AmountH, "Number of months - disability", 0, nullptr, 0},
    {T4AP::F_AmountI, "Box 25", 0, nullptr, 0},
    {T4AP::F_AmountJ, "Box 23", 0, nullptr, 0},
    {T4AP::F_AmountK, "Post-retirement benefit", 0, nullptr, 0},
    {T4AP::F_Switch1, "Option 1", 0, nullptr, 0},
    {T4AP::F_Switch2, "Option 2", 0, nullptr, 0},
    {T4AP::F_Switch3, "Option 3", 0, nullptr, 0},
    {T4AP::F_Box14, "Retirement benefit", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4AP, formFields, captionRows(kT4AP)},
});
} // namespace
