#include "taxdata_t746new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T746NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T746New::TaxData_T746New() : CTaxData_Form(formFields(), KindForm, 105)
{
}

void TaxData_T746New::Calculate01()
{
    setAmount(F_Deduction, qMin(qMax(0.0, amount(F_Refund)), qMax(0.0, amount(F_UnusedContributions))));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T746 = TaxData_T746New;

// T746 – Deduction for refund of unused RRSP, PRPP and SPP contributions
const Caption<T746::Field> kT746[] = {
    {T746::F_Refund, "Refund of unused contributions received (T4RSP box 20)", 0, nullptr, 0},
    {T746::F_UnusedContributions, "Unused contributions included in the refund", 0, nullptr, 0},
    {T746::F_Deduction, "Deduction on line 23200", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T746, formFields, captionRows(kT746)},
});
} // namespace
