#include "taxdata_slip_t4fhsa.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4FHSA_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA() : TaxData_SlipBase(formFields(), 26)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4FHSA = TaxData_Slip_T4FHSA;

// T4FHSA – First Home Savings Account Statement
const Caption<T4FHSA::Field, T4FHSA::CommonField> kT4FHSA[] = {
    {T4FHSA::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4FHSA::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4FHSA::F_Box18, "Contribution", 0, nullptr, 0},
    {T4FHSA::F_Box20, "Qualifying withdrawals", 0, nullptr, 0},
    {T4FHSA::F_Box22, "Taxable withdrawals", 0, nullptr, 0},
    {T4FHSA::F_Box24, "FHSA beneficiary distribution received", 0, nullptr, 0},
    {T4FHSA::F_Box26, "Amount deemed received on FHSA cessation", 0, nullptr, 0},
    {T4FHSA::F_Box28, "Security for a loan", 0, nullptr, 0},
    {T4FHSA::F_Box30, "Income tax deducted", 0, nullptr, 0},
    {T4FHSA::F_Box32, "RRSP transfers in", 0, nullptr, 0},
    {T4FHSA::F_Box34, "Spousal RRSP transfer in", 0, nullptr, 0},
    {T4FHSA::F_Box36, "Designated RRSP or RRIF transfer out", 0, nullptr, 0},
    {T4FHSA::F_Box38, "Designated withdrawals", 0, nullptr, 0},
    {T4FHSA::F_Switch1, "Option 1", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4FHSA, formFields, captionRows(kT4FHSA)},
});
} // namespace
