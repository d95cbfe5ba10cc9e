#include "taxdata_t936new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

// One field table, built from the field list on the first call, serves every instance of the form.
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
    openWithClosingAmounts({{F_PriorCNIL, F_CNIL}, {F_PriorExpenses, F_ExpensesToDate}, {F_PriorIncome, F_IncomeToDate}});
}

bool TaxData_T936New::hasPriorTotals() const
{
    // Either prior total being entered is enough; then both typed totals, not the prior CNIL, go
    // into Calculate01.
    return isAmountEntered(amount(F_PriorExpenses)) || isAmountEntered(amount(F_PriorIncome));
}

void TaxData_T936New::Calculate01()
{
    namespace cg = tax2024::capitalgains;
    cg::CnilInput in;
    in.returnExpenses = amount(F_ReturnExpenses);
    // Field 68080 is typed on the form and joins the expenses taken from the return.
    in.otherExpenses = amount(F_68080);
    in.netCapitalLosses = amount(F_NetCapitalLosses);
    in.returnIncome = amount(F_ReturnIncome);
    in.otherIncome = amount(F_OtherIncome);
    // without last year's totals, the CNIL at the end of 2023 is what its expenses exceeded its income by
    in.priorExpenses = hasPriorTotals() ? amount(F_PriorExpenses) : amount(F_PriorCNIL);
    // With no prior totals, the prior CNIL goes in as expenses against nil income: a CNIL of 4,000
    // at the end of 2023 gives 4,000 less 0, the same net loss.
    in.priorIncome = hasPriorTotals() ? amount(F_PriorIncome) : 0.0;
    in.taxableGains = amount(F_TaxableGains);
    in.qualifiedTaxableGains = amount(F_QualifiedTaxableGains);
    in.t3NonEligibleGains = isAmountEntered(amount(F_68150)) ? amount(F_68150) : amount(F_68140);
    // All of the Part 1 to 3 and Chart A arithmetic happens in this call; the form only stores its
    // results, and F_CNIL is what carryForward passes on.
    const cg::CnilResult r = cg::cumulativeNetInvestmentLoss(in);
    setAmount(F_ChartA14, r.chartA14);
    setAmount(F_ChartA20, r.chartA20);
    setAmount(F_AdditionalExpenses, r.additionalExpenses);
    setAmount(F_InvestmentExpenses, r.expenses);
    setAmount(F_InvestmentIncome, r.income);
    setAmount(F_ExpensesToDate, r.expensesToDate);
    setAmount(F_IncomeToDate, r.incomeToDate);
    setAmount(F_CNIL, r.cnil);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T936 = TaxData_T936New;

// T936 – Calculation of cumulative net investment loss (CNIL)
const Caption<T936::Field> kT936[] = {
    {T936::F_ReturnExpenses, "Part 1: carrying charges (22100), rental and limited partnership losses, limited "
                             "partnership losses of other years (25100) and half the exploration and development "
                             "expenses (22400)", 0, nullptr, FieldCaption::Calculated},
    {T936::F_68080, "Part 1: other investment expenses to earn property income (field 68080)", 0, nullptr, 0},
    {T936::F_AdditionalExpenses, "Part 1 line 7: the lesser of Chart A line 20 and line 25300", 0, nullptr,
     FieldCaption::Calculated},
    {T936::F_InvestmentExpenses, "Investment expenses claimed in 2024 (A)", 0, nullptr, FieldCaption::Calculated},
    {T936::F_ReturnIncome, "Part 2: dividends and interest (12000, 12100), net rental and limited partnership "
                           "income", 0, nullptr, FieldCaption::Calculated},
    {T936::F_OtherIncome, "Part 2: other property income (half of recovered exploration and development expenses, "
                          "insurance proceeds for recapture, grants, trust income and the like)", 0, nullptr, 0},
    {T936::F_InvestmentIncome, "Investment income reported in 2024 (B)", 0, nullptr, FieldCaption::Calculated},
    {T936::F_PriorExpenses, "Part 3 line 15: investment expenses of 1988 to 2023 (line 16 of the 2023 form)", 0,
     nullptr, 0},
    {T936::F_PriorIncome, "Part 3 line 18: investment income of 1988 to 2023 (line 19 of the 2023 form)", 0,
     nullptr, 0},
    {T936::F_PriorCNIL, "Cumulative net investment loss at the end of 2023 (used when lines 15 and 18 are blank)",
     0, nullptr, 0},
    {T936::F_ExpensesToDate, "Part 3 line 16: investment expenses to the end of 2024", 0, nullptr,
     FieldCaption::Calculated},
    {T936::F_IncomeToDate, "Part 3 line 19: investment income to the end of 2024", 0, nullptr,
     FieldCaption::Calculated},
    {T936::F_CNIL, "Cumulative net investment loss at the end of 2024 (line 16 less line 19)", 0, nullptr,
     FieldCaption::Calculated},
    {T936::F_TaxableGains, "Chart A line 1: taxable capital gains (Schedule 3 line 19900)", 1, nullptr,
     FieldCaption::Calculated},
    {T936::F_QualifiedTaxableGains, "Chart A line 13: taxable capital gains on qualified property", 1, nullptr,
     FieldCaption::Calculated},
    {T936::F_ChartA14, "Chart A line 14: net taxable capital gains not eligible for the deduction", 1, nullptr,
     FieldCaption::Calculated},
    {T936::F_68140, "Chart A line 15: capital gains from T3 slips, box 21 (field 68140)", 1, nullptr, 0},
    {T936::F_68150, "Chart A line 17: box 21 less box 30 of the T3 slips (field 68150; blank: line 15)", 1, nullptr,
     0},
    {T936::F_ChartA20, "Chart A line 20: additional investment income", 1, nullptr, FieldCaption::Calculated},
    {T936::F_NetCapitalLosses, "Net capital losses of other years deducted (line 25300)", 1, nullptr,
     FieldCaption::Calculated},
    {T936::F_68100, "Field 68100 (kept as typed)", 0, nullptr, 0},
    {T936::F_68110, "Field 68110 (kept as typed)", 0, nullptr, 0},
    {T936::F_AccumulatedCapitalLoss, "Capital losses of prior years carried forward", 0, nullptr, 0},
};
// Section names, indexed by each caption row's third value: 0 for Parts 1 to 3, 1 for Chart A.
const char *const kT936Sections[] = {"Parts 1 to 3", "Chart A"};

// Registers the T936 captions with the two sections above; the count given must match the array.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T936, formFields, captionRows(kT936), kT936Sections, 2},
});
} // namespace
