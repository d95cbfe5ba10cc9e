#include "taxdata_t657new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T657NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T657New::TaxData_T657New() : CTaxData_Form(formFields(), KindForm, 40)
{
}

void TaxData_T657New::carryForward(bool)
{
    setAmount(F_PriorDeductions, amount(F_PriorDeductions) + amount(F_Deduction));
    openWithClosingAmounts({{F_PriorDeductions, F_PriorDeductions}});
}

void TaxData_T657New::Calculate01()
{
    // 2024 lifetime limit 1250000 (625000 of taxable gains).
    const double room = qMax(0.0, 625000.0 - amount(F_PriorDeductions));
    setAmount(F_Deduction, qMin(room, qMax(0.0, amount(F_TaxableGains) - amount(F_CNIL))));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T657 = TaxData_T657New;

// T657 – Calculation of capital gains deduction
const Caption<T657::Field> kT657[] = {
    {T657::F_TaxableGains, "Taxable capital gains eligible for the deduction", 0, nullptr, FieldCaption::Calculated},
    {T657::F_PriorDeductions, "Capital gains deductions claimed in prior years", 0, nullptr, 0},
    {T657::F_CNIL, "Cumulative net investment loss at the end of 2024", 0, nullptr, FieldCaption::Calculated},
    {T657::F_Deduction, "Capital gains deduction", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T657, formFields, captionRows(kT657)},
});
} // namespace
