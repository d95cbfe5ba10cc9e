#include "taxdata_slip_nr4.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_NR4_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_NR4::TaxData_Slip_NR4() : TaxData_SlipBase(formFields(), 24)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using NR4 = TaxData_Slip_NR4;

// NR4 – Statement of Amounts Paid or Credited to Non-Residents of Canada
const Caption<NR4::Field, NR4::CommonField> kNR4[] = {
    {NR4::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {NR4::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {NR4::F_ExchangeRate, "Exchange rate to Canadian dollars", 0, nullptr, 0},
    {NR4::F_Box16, "Gross income", 0, nullptr, 0},
    {NR4::F_Box17, "Non-resident tax withheld", 0, nullptr, 0},
    {NR4::F_Box26, "Gross income (second income code)", 0, nullptr, 0},
    {NR4::F_Box27, "Non-resident tax withheld (second income code)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::NR4, formFields, captionRows(kNR4)},
});
} // namespace
