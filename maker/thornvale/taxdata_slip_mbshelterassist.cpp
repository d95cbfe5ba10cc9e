#include "taxdata_slip_mbshelterassist.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_MBSHELTERASSIST_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist() : TaxData_SlipBase(formFields(), 21)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using MBShelterAssist = TaxData_Slip_MBShelterAssist;

// Manitoba Rent Assist Statement
const Caption<MBShelterAssist::Field, MBShelterAssist::CommonField> kMBShelterAssist[] = {
    {MBShelterAssist::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {MBShelterAssist::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {MBShelterAssist::F_Box10, "Rent Assist benefits received", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::MBRentAssist, formFields, captionRows(kMBShelterAssist)},
});
} // namespace
