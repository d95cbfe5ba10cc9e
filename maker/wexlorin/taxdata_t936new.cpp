#include "taxdata_t936new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T936NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T936New::TaxData_T936New() : CTaxData_Form(formFields(), KindForm, 32)
{
}

void TaxData_T936New::carryForward(bool)
{
    openWithClosingAmounts({{F_PriorCNIL, F_CNIL}});
}

void TaxData_T936New::Calculate01()
{
    setAmount(F_CNIL, amount(F_PriorCNIL) + qMax(0.0, amount(F_InvestmentExpenses) - amount(F_InvestmentIncome)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T936 = TaxData_T936New;

// T936 – Calculation of cumulative net investment loss (CNIL)
const Caption<T936::Field> kT936[] = {
    {T936::F_InvestmentExpenses, "Investment expenses claimed in 2024", 0, nullptr, FieldCaption::Calculated},
    {T936::F_InvestmentIncome, "Investment income reported in 2024", 0, nullptr, FieldCaption::Calculated},
    {T936::F_PriorCNIL, "Cumulative net investment loss at the end of 2023", 0, nullptr, 0},
    {T936::F_CNIL, "Cumulative net investment loss at the end of 2024", 0, nullptr, FieldCaption::Calculated},
    {T936::F_68080, "Chart A: carrying charges and interest (field 68080)", 0, nullptr, 0},
    {T936::F_68100, "Chart A: other investment expenses (field 68100)", 0, nullptr, 0},
    {T936::F_68110, "Chart A: losses from limited or non-active partnerships (field 68110)", 0, nullptr, 0},
    {T936::F_68140, "Chart A: net capital losses of other years from T3 slips (field 68140)", 0, nullptr, 0},
    {T936::F_68150, "Chart A: other investment income (field 68150)", 0, nullptr, 0},
    {T936::F_AccumulatedCapitalLoss, "Capital losses of prior years carried forward", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T936, formFields, captionRows(kT936)},
});
} // namespace
