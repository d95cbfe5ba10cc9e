#include "taxdata_slip_prpp.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_PRPP_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_PRPP::TaxData_Slip_PRPP() : TaxData_SlipBase(formFields(), 22)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using PRPP = TaxData_Slip_PRPP;

// PRPP Contribution Receipt
const Caption<PRPP::Field, PRPP::CommonField> kPRPP[] = {
    {PRPP::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {PRPP::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {PRPP::F_Box10, "Box 10", 0, nullptr, 0},
    {PRPP::F_Box11, "Box 11", 0, nullptr, 0},
    {PRPP::F_Box12, "Box 12", 0, nullptr, 0},
    {PRPP::F_Box13, "Box 13", 0, nullptr, 0},
    {PRPP::F_Box14, "Box 14", 0, nullptr, 0},
    {PRPP::F_Version, "Slip version", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::PRPP, formFields, captionRows(kPRPP)},
});
} // namespace
