#include "taxdata_slip_t4ps.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4PS_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4PS::TaxData_Slip_T4PS() : TaxData_SlipBase(formFields(), 14)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4PS = TaxData_Slip_T4PS;

// T4PS – Statement of Employee Profit-Sharing Plan Allocations and Payments
const Caption<T4PS::Field, T4PS::CommonField> kT4PS[] = {
    {T4PS::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4PS::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4PS::F_Box24, "Eligible dividends: actual amount", 0, nullptr, 0},
    {T4PS::F_Box25, "Eligible dividends: taxable amount", 0, nullptr, 0},
    {T4PS::F_Box26, "Eligible dividends: dividend tax credit", 0, nullptr, 0},
    {T4PS::F_Box30, "Dividends other than eligible: actual amount", 0, nullptr, 0},
    {T4PS::F_Box31, "Dividends other than eligible: taxable amount", 0, nullptr, 0},
    {T4PS::F_Box32, "Dividends other than eligible: dividend tax credit", 0, nullptr, 0},
    {T4PS::F_Box34, "Capital gains or losses", 0, nullptr, 0},
    {T4PS::F_Box35, "Other employment income", 0, nullptr, 0},
    {T4PS::F_Box36, "Total amount forfeited due to withdrawal from plan", 0, nullptr, 0},
    {T4PS::F_Box37, "Foreign non-business income", 0, nullptr, 0},
    {T4PS::F_Box38, "Foreign capital gains or losses", 0, nullptr, 0},
    {T4PS::F_Box39, "Foreign non-business income tax", 0, nullptr, 0},
    {T4PS::F_Box41, "Employer contributions allocated to a specified employee", 0, nullptr, 0},
    {T4PS::F_Switch1, "Option 1", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4PS, formFields, captionRows(kT4PS)},
});
} // namespace
