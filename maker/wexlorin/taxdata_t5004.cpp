#include "taxdata_t5004.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T5004_FIELDS)};
    return table;
}

} // namespace

TaxData_T5004::TaxData_T5004() : CTaxData_Form(formFields(), KindForm, 55)
{
}

void TaxData_T5004::Calculate01()
{
    setAmount(F_Deduction, qMax(0.0, amount(F_Loss)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T5004 = TaxData_T5004;

// T5004 – Claim for tax shelter loss or deduction
const Caption<T5004::Field> kT5004[] = {
    {T5004::F_ShelterId, "Tax shelter identification number", 0, nullptr, 0},
    {T5004::F_Loss, "Loss or deduction claimed", 0, nullptr, 0},
    {T5004::F_Deduction, "Amount deducted on line 23200", 0, nullptr, FieldCaption::Calculated},
    {T5004::F_SIN, "", 0, nullptr, FieldCaption::Internal},
    {T5004::F_FullName, "", 0, nullptr, FieldCaption::Internal},
    {T5004::F_6765, "Full amount of the tax shelter loss or deduction (field 6765)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T5004, formFields, captionRows(kT5004)},
});
} // namespace
