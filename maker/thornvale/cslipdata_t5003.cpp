#include "cslipdata_t5003.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(CSLIPDATA_T5003_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

CSlipData_T5003::CSlipData_T5003() : TaxData_SlipBase(formFields(), 10)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T5003 = CSlipData_T5003;

// T5003 – Statement of Tax Shelter Information
const Caption<T5003::Field, T5003::CommonField> kT5003[] = {
    {T5003::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T5003::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T5003::F_ShelterId, "Tax shelter identification number", 0, nullptr, 0},
    {T5003::F_Box121, "Box 121", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T5003, formFields, captionRows(kT5003)},
});
} // namespace
