#include "cslipdata_t4aoas.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(CSLIPDATA_T4AOAS_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

CSlipData_T4AOAS::CSlipData_T4AOAS() : TaxData_SlipBase(formFields(), 6)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4AOAS = CSlipData_T4AOAS;

// T4A(OAS) – Statement of Old Age Security
const Caption<T4AOAS::Field, T4AOAS::CommonField> kT4AOAS[] = {
    {T4AOAS::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4AOAS::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4AOAS::F_Box18, "Taxable pension paid", 0, nullptr, 0},
    {T4AOAS::F_Box19, "Gross pension paid", 0, nullptr, 0},
    {T4AOAS::F_Box20, "Overpayment recovered", 0, nullptr, 0},
    {T4AOAS::F_Box21, "Net supplements paid", 0, nullptr, 0},
    {T4AOAS::F_Box22, "Income tax deducted", 0, nullptr, 0},
    {T4AOAS::F_Box23, "Quebec income tax deducted", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4AOAS, formFields, captionRows(kT4AOAS)},
});
} // namespace
