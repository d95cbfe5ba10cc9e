#include "taxdata_slip_t4arca.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4ARCA_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA() : TaxData_SlipBase(formFields(), 15)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4ARCA = TaxData_Slip_T4ARCA;

// T4A-RCA – Statement of Distributions from a Retirement Compensation Arrangement
const Caption<T4ARCA::Field, T4ARCA::CommonField> kT4ARCA[] = {
    {T4ARCA::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4ARCA::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4ARCA::F_Box14, "Box 14", 0, nullptr, 0},
    {T4ARCA::F_Box15, "Box 15", 0, nullptr, 0},
    {T4ARCA::F_Box16, "Box 16", 0, nullptr, 0},
    {T4ARCA::F_Box17, "Box 17", 0, nullptr, 0},
    {T4ARCA::F_Box18, "Box 18", 0, nullptr, 0},
    {T4ARCA::F_Box20, "Box 20", 0, nullptr, 0},
    {T4ARCA::F_Box22, "Income tax deducted", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4A_RCA, formFields, captionRows(kT4ARCA)},
});
} // namespace
