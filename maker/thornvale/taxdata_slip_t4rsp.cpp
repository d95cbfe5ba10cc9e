#include "taxdata_slip_t4rsp.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4RSP_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4RSP::TaxData_Slip_T4RSP() : TaxData_SlipBase(formFields(), 4)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4RSP = TaxData_Slip_T4RSP;

// T4RSP – Statement of RRSP Income
const Caption<T4RSP::Field, T4RSP::CommonField> kT4RSP[] = {
    {T4RSP::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4RSP::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4RSP::F_Box16, "Annuity payments", 0, nullptr, 0},
    {T4RSP::F_Box18, "Refund of premiums", 0, nullptr, 0},
    {T4RSP::F_Box20, "Refund of excess contributions", 0, nullptr, 0},
    {T4RSP::F_Box22, "Withdrawal and commutation payments", 0, nullptr, 0},
    {T4RSP::F_Box25, "LLP withdrawal", 0, nullptr, 0},
    {T4RSP::F_Box26, "Amounts deemed received on deregistration", 0, nullptr, 0},
    {T4RSP::F_Box27, "HBP withdrawal", 0, nullptr, 0},
    {T4RSP::F_Box28, "Other income or deductions", 0, nullptr, 0},
    {T4RSP::F_Box30, "Income tax deducted", 0, nullptr, 0},
    {T4RSP::F_Box34, "Amounts deemed received on death", 0, nullptr, 0},
    {T4RSP::F_Box35, "Transfers on breakdown of marriage or common-law partnership", 0, nullptr, 0},
    {T4RSP::F_Box40, "Box 40", 0, nullptr, 0},
    {T4RSP::F_Switch1, "Option 1", 0, nullptr, 0},
    {T4RSP::F_Switch2, "Option 2", 0, nullptr, 0},
    {T4RSP::F_Box37, "Box 37", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4RSP, formFields, captionRows(kT4RSP)},
});
} // namespace
