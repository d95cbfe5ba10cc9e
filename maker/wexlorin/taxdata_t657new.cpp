#include "taxdata_t657new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <algorithm>

namespace {

// One field table, built from the field list on the first call, serves every instance of the form.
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
    const double limits = std::max(amount(F_PriorAnnualGainsLimits), amount(F_PriorDeductions))
        + amount(F_AnnualGainsLimit);
    // This year's deduction joins the earlier ones: 12,000 plus a 2,000 deduction makes 14,000.
    setAmount(F_PriorDeductions, amount(F_PriorDeductions) + amount(F_Deduction));
    setAmount(F_PriorAnnualGainsLimits, limits);
    // Each pair names the field next year opens with and the field whose closing value fills it;
    // here both totals carry over as just updated.
    openWithClosingAmounts({{F_PriorDeductions, F_PriorDeductions}, {F_PriorAnnualGainsLimits, F_PriorAnnualGainsLimits}});
}

// Only the gains on qualified property (small business corporation shares, farm or fishing
// property) count; the deduction is the least of the annual gains limit, the cumulative
// gains limit (after the CNIL) and what the lifetime limits of the two periods leave.
void TaxData_T657New::Calculate01()
{
    namespace cg = tax2024::capitalgains;
    cg::GainsDeductionInput in;
    in.period1Gains = amount(F_Period1Gains);
    in.period1Reserves = amount(F_Period1Reserves);
    in.period2Gains = amount(F_Period2Gains);
    in.period2Reserves = amount(F_Period2Reserves);
    in.taxableGains = amount(F_NetTaxableGains);
    in.t3Gains = amount(F_T3Gains);
    in.netCapitalLosses = amount(F_NetCapitalLosses);
    in.abil = amount(F_ABIL);
    in.businessTransferDeduction = amount(F_BusinessTransferDeduction);
    in.priorAnnualGainsLimits = amount(F_PriorAnnualGainsLimits);
    in.priorDeductions = amount(F_PriorDeductions);
    in.cnil = amount(F_CNIL);
    // The form only maps fields; the limits, the CNIL reduction and the lifetime room are all
    // worked inside this call.
    const cg::GainsDeductionResult r = cg::capitalGainsDeduction(in);
    setAmount(F_QualifiedTaxableGains, r.qualifiedTaxableGains);
    setAmount(F_TaxableGains, r.eligibleGains);
    setAmount(F_NonEligibleGains, r.nonEligibleGains);
    setAmount(F_AnnualGainsLimit, r.annualGainsLimit);
    setAmount(F_CumulativeGainsLimit, r.cumulativeGainsLimit);
    setAmount(F_LifetimeRoom, r.lifetimeRoom);
    setAmount(F_Deduction, r.deduction);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T657 = TaxData_T657New;
// Shorthand for the Calculated flag that most rows carry.
constexpr unsigned C = FieldCaption::Calculated;

// T657 – Calculation of capital gains deduction
const Caption<T657::Field> kT657[] = {
    {T657::F_Period1Gains, "Line 1: Period 1 gains on qualified small business corporation shares and qualified farm "
                           "or fishing property (Schedule 3 lines 10684 and 10686)", 0, nullptr, C},
    {T657::F_Period1Reserves, "Line 2: Period 1 reserves on that property (form T2017)", 0, nullptr, C},
    {T657::F_Period2Gains, "Line 3: Period 2 gains on that property (Schedule 3 lines 10700 and 11000)", 0, nullptr,
     C},
    {T657::F_Period2Reserves, "Line 5: Period 2 reserves claimed on that property (form T2017)", 0, nullptr, C},
    {T657::F_QualifiedTaxableGains, "Line 8: taxable capital gains on qualified property", 0, nullptr, C},
    {T657::F_NetTaxableGains, "Line 9: taxable capital gains (Schedule 3 line 19900)", 0, nullptr, C},
    {T657::F_T3Gains, "Capital gains from T3 slips (Schedule 3 lines 17599 and 17600; line 10 is half)", 0,
     nullptr, C},
    {T657::F_BusinessTransferDeduction, "Capital gains deduction for a qualifying business transfer (line 25395)",
     0, nullptr, C},
    {T657::F_TaxableGains, "Line 12: taxable capital gains eligible for the deduction", 0, nullptr, C},
    {T657::F_NetCapitalLosses, "Line 13: net capital losses of other years deducted (line 25300)", 0, nullptr, C},
    {T657::F_NonEligibleGains, "Line 14: net taxable capital gains not eligible for the deduction", 0, nullptr, C},
    {T657::F_ABIL, "Line 16: allowable business investment losses (line 21700)", 0, nullptr, C},
    {T657::F_AnnualGainsLimit, "Line 18: annual gains limit", 0, nullptr, C},
    {T657::F_PriorAnnualGainsLimits, "Step 2: annual gains limits of 1985 to 2023", 0, nullptr, 0},
    {T657::F_PriorDeductions, "Step 2: capital gains deductions claimed in 1985 to 2023", 0, nullptr, 0},
    {T657::F_CNIL, "Step 2: cumulative net investment loss at the end of 2024 (form T936)", 0, nullptr, C},
    {T657::F_CumulativeGainsLimit, "Step 2: cumulative gains limit", 0, nullptr, C},
    {T657::F_LifetimeRoom, "Step 3: deduction left by the lifetime limits (Period 1 508,418; Period 2 625,000)", 0,
     nullptr, C},
    {T657::F_Deduction, "Capital gains deduction", 0, nullptr, C},
};

// Built at static initialization, this entry ties the T657 form type to its field table and
// caption rows.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T657, formFields, captionRows(kT657)},
});
} // namespace
