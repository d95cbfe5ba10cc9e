/*
 * Works form T2038(IND) in three stages that must run in order, since each reads the fields the
 * one before wrote. Line C sums the 2024 credits and the earlier unused credits. Line D caps that
 * sum by net federal tax. The end stage splits it into the credit taken, the refund and the amount
 * left over. carryForward reuses those results to seed the next year, and the captions registered
 * last describe the fields.
 */
#include "taxdata_t2038new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "investmentcredits2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2038NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T2038New::TaxData_T2038New() : CTaxData_Form(formFields(), KindForm, 20)
{
}

void TaxData_T2038New::carryForward(bool)
{
    // Reads LineC, Credit and Refund as last calculated, so Calculate01 must have run first.
    // Unlike Unused, this left-over is not rounded to cents. Example: 5,000 available, 2,000 taken
    // and 300 refunded leave 2,700.
    setAmount(F_CarriedForward, qMax(0.0, amount(F_LineC) - amount(F_Credit) - amount(F_Refund)));
    openWithClosingAmounts({{F_CarriedForward, F_CarriedForward}});
}

void TaxData_T2038New::Calculate01()
{
    CalculateToLineC();
    CalculateToLineD();
    // Calculate01 always takes the regular path; passing true instead limits the credit by net
    // federal tax less the T691 amount.
    CalculateToEnd(false);
}

// The year's credits at their 2024 rates, with the unused credits of earlier years.
void TaxData_T2038New::CalculateToLineC()
{
    tax2024::credits::InvestmentCreditInput in;
    in.sredExpenditures = amount(F_SREDExpenditures);
    in.agriContributions = amount(F_AgriContributions);
    in.partnershipSred = amount(F_PartnershipSRED);
    in.qualifiedProperty = amount(F_QualifiedProperty);
    in.miningExpenditures = amount(F_Expenditures);
    in.criticalMineralExpenditures = amount(F_CriticalMineral);
    in.apprenticeSalaries = amount(F_ApprenticeSalaries);
    in.apprentices = intValue(F_Apprentices);
    const tax2024::credits::InvestmentCredits year = tax2024::credits::investmentCredits(in);
    setAmount(F_RefundableCredits, year.refundable);
    setAmount(F_NonRefundableCredits, year.nonRefundable);
    // A negative carry-forward is treated as 0, so it cannot lower the year's credits.
    setAmount(F_LineC, tax2024::cents(year.refundable + year.nonRefundable + qMax(0.0, amount(F_CarriedForward))));
}

void TaxData_T2038New::CalculateToLineD()
{
    // Example: line C of 5,000 against net federal tax of 3,000 gives 3,000; a negative tax gives
    // 0.
    setAmount(F_LineD, qMin(amount(F_LineC), qMax(0.0, amount(F_NetFederalTax))));
}

// Line 41200, the refund of the year's Part A credits left unused (line 45400) and what
// is left for later years.
void TaxData_T2038New::CalculateToEnd(bool minimumTax)
{
    // Without minimum tax the limit is line D itself, so the credit equals line D. With it, net
    // tax of 3,000 and a T691 amount of 1,000 give a limit of 2,000, which is the credit when line
    // D is 3,000.
    const double limit = minimumTax ? qMax(0.0, amount(F_NetFederalTax) - amount(F_T691Amount)) : amount(F_LineD);
    setAmount(F_Credit, qMin(amount(F_LineD), limit));
    setAmount(F_Refund,
              tax2024::credits::refundableInvestmentCredit(amount(F_RefundableCredits), amount(F_LineC), amount(F_Credit)));
    // Clamped at 0, so a refund larger than what is left cannot carry a negative balance forward.
    setAmount(F_Unused, qMax(0.0, tax2024::cents(amount(F_LineC) - amount(F_Credit) - amount(F_Refund))));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2038 = TaxData_T2038New;

// T2038(IND) – Investment tax credit (individuals)
const Caption<T2038::Field> kT2038[] = {
    {T2038::F_SREDExpenditures, "Part A: qualified scientific research and experimental development expenditures "
                                "(15 %)", 0, nullptr, 0},
    {T2038::F_AgriContributions, "Part A: contributions to agricultural organizations for SR&ED (15 % of 80 %)", 0,
     nullptr, 0},
    {T2038::F_PartnershipSRED, "Part A: SR&ED credit allocated by a partnership (T5013 slip)", 0, nullptr, 0},
    {T2038::F_QualifiedProperty, "Part A: capital cost of qualified property (10 %)", 0, nullptr, 0},
    {T2038::F_RefundableCredits, "Part A: credits of 2024", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_Expenditures, "Part B: flow-through mining expenditures (15 %; form T1229 Part IV)", 0, nullptr,
     FieldCaption::Calculated},
    {T2038::F_CriticalMineral, "Part B: flow-through critical mineral mining expenditures (30 %; form T1229 Part IV)",
     0, nullptr, FieldCaption::Calculated},
    {T2038::F_ApprenticeSalaries, "Part B: eligible salaries and wages of apprentices (10 %)", 0, nullptr, 0},
    {T2038::F_Apprentices, "Part B: number of eligible apprentices (at most $2,000 of credit each)", 0, nullptr, 0},
    {T2038::F_NonRefundableCredits, "Part B: credits of 2024", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_CarriedForward, "Unused investment tax credits from years before 2024 (notice of assessment)", 0,
     nullptr, 0},
    {T2038::F_LineC, "Investment tax credits available", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_NetFederalTax, "Federal tax (line 40600 less line 41000)", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_Credit, "Investment tax credit", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_Refund, "Refund of investment tax credit (40 % of the 2024 Part A credits left unused)", 0, nullptr,
     FieldCaption::Calculated},
    {T2038::F_Unused, "Unused credit to carry forward", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_AMTAmount, "", 0, nullptr, FieldCaption::Internal},
    {T2038::F_T691Amount, "", 0, nullptr, FieldCaption::Internal},
    {T2038::F_LineD, "", 0, nullptr, FieldCaption::Internal},
};

// Registers the rows above under the T2038IND form type; AMTAmount, T691Amount and LineD are
// Internal rows with empty captions.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2038IND, formFields, captionRows(kT2038)},
});
} // namespace
