#include "taxdata_slip_t4e.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4E_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4E::TaxData_Slip_T4E() : TaxData_SlipBase(formFields(), 5)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4E = TaxData_Slip_T4E;

// T4E – Statement of Employment Insurance and Other Benefits
const Caption<T4E::Field, T4E::CommonField> kT4E[] = {
    {T4E::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4E::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4E::F_Box7, "Repayment rate", 0, nullptr, 0},
    {T4E::F_Box14, "Total benefits paid", 0, nullptr, 0},
    {T4E::F_Box15, "Regular and other benefits paid", 0, nullptr, 0},
    {T4E::F_Box17, "Employment benefits and support measures paid", 0, nullptr, 0},
    {T4E::F_Box18, "Tax-exempt benefits", 0, nullptr, 0},
    {T4E::F_Box20, "Taxable tuition assistance", 0, nullptr, 0},
    {T4E::F_Box21, "Non-taxable tuition assistance", 0, nullptr, 0},
    {T4E::F_Box22, "Income tax deducted", 0, nullptr, 0},
    {T4E::F_Box23, "Quebec income tax deducted", 0, nullptr, 0},
    {T4E::F_Box24, "Non-resident tax deducted", 0, nullptr, 0},
    {T4E::F_Box26, "Overpayment recovered or repaid", 0, nullptr, 0},
    {T4E::F_Box27, "Box 27", 0, nullptr, 0},
    {T4E::F_Box30, "Total repayment", 0, nullptr, 0},
    {T4E::F_AmountA, "Other information: amount A", 0, nullptr, 0},
    {T4E::F_AmountB, "Other information: amount B", 0, nullptr, 0},
    {T4E::F_Box33, "Box 33", 0, nullptr, 0},
    {T4E::F_Box37, "EI maternity and parental benefits", 0, nullptr, 0},
    {T4E::F_AmountC, "Other information: amount C", 0, nullptr, 0},
    {T4E::F_Switch1, "Option 1", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4E, formFields, captionRows(kT4E)},
});
} // namespace
