#include "taxdata_t691new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T691NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T691New::TaxData_T691New() : CTaxData_Form(formFields(), KindForm, 31)
{
}

void TaxData_T691New::Calculate01()
{
    CalculateToLine65andMinitaxCarryOverAndLine102();
    CalculateToLine95();
    CalculateToEnd();
}

// Adjusted taxable income: taxable income with the whole of the capital gains and the
// dividends as received (without their gross-up), the gains that a capital gains deduction
// covers and the gains on gifts of listed securities at 30 % only, the security options
// benefit whole, and half of certain deductions added back; less the basic exemption at
// 20.5 %. The carryover of earlier years applies only up to the regular tax over the
// minimum amount.
void TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102()
{
    namespace F = tax2024::forms;
    const double other = qMax(0.0, amount(F_OtherDividends));
    const double grossUp = F::dividendGrossUp(amount(F_DividendGross) - other, other);
    // T1170Gains (the gifts' gains as Schedule 3 holds them) is not counted: the gifts' gains
    // that taxable income leaves out come from the T1170 (T1170Line24)
    const double adjusted = tax2024::cents(amount(F_TaxableIncome) + amount(F_CapitalGains)
                                           + F::donatedSecuritiesGains(amount(F_T1170Line24)) - grossUp
                                           - F::exemptGainsAdjustment(amount(F_GainsDeductions))
                                           + F::disallowedDeductions(amount(F_HalvedDeductions))
                                           + F::securityOptionsAddBack(amount(F_SecurityOptions)));
    setAmount(F_AdjustedIncome, adjusted);
    setAmount(F_MinimumAmount, tax2024::cents(qMax(0.0, adjusted - amount(F_Exemption)) * F::kAmtRate));
    CalculateCredits();
    const double minimum =
        qMax(0.0, tax2024::cents(amount(F_MinimumAmount) - amount(F_CreditsApplied) - amount(F_ForeignCredit)));
    const double room = qMax(0.0, tax2024::cents(amount(F_RegularBeforeCarryover) - minimum));
    setAmount(F_CarryoverApplied, qMin(qMax(0.0, amount(F_Carryover)), room));
}

void TaxData_T691New::CalculateCredits()
{
    setAmount(F_CreditsApplied, tax2024::forms::minimumTaxCredits(amount(F_Credits33800), amount(F_Donations),
                                                                  amount(F_PoliticalCredit)));
}

void TaxData_T691New::CalculateToLine95()
{
    CalculateCredits();
    setAmount(F_Line95, qMax(0.0, tax2024::cents(amount(F_MinimumAmount) - amount(F_CreditsApplied)
                                                 - amount(F_ForeignCredit))));
}

void TaxData_T691New::CalculateToEnd()
{
    setAmount(F_MinimumTax, qMax(0.0, tax2024::cents(amount(F_Line95) - amount(F_BasicTax))));
    setAmount(F_Result, amount(F_MinimumTax));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T691 = TaxData_T691New;

// T691 – Alternative minimum tax
const Caption<T691::Field> kT691[] = {
    {T691::F_CapitalGainsAnswer, "Reported capital gains or losses in 2024", 0, nullptr, 0},
    {T691::F_TaxableIncome, "Taxable income", 0, nullptr, FieldCaption::Calculated},
    {T691::F_AdjustedIncome, "Adjusted taxable income for minimum tax purposes", 0, nullptr, FieldCaption::Calculated},
    {T691::F_Exemption, "Basic exemption", 0, nullptr, FieldCaption::Calculated},
    {T691::F_MinimumAmount, "Minimum amount", 0, nullptr, FieldCaption::Calculated},
    {T691::F_BasicTax, "Gross minimum tax", 0, nullptr, FieldCaption::Calculated},
    {T691::F_CreditsApplied, "Minimum tax credits", 0, nullptr, FieldCaption::Calculated},
    {T691::F_MinimumTax, "Minimum tax", 0, nullptr, FieldCaption::Calculated},
    {T691::F_Carryover, "Minimum tax carryover from prior years", 0, nullptr, 0},
    {T691::F_Result, "Additional taxes on minimum tax", 0, nullptr, FieldCaption::Calculated},
    {T691::F_CapitalGains, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_DividendGross, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_Donations, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_T1170Gains, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_T1212Value, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_T1206Amount, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_Line95, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_ForeignCredit, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_ForeignIncome, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_ForeignTaxPaid, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_OtherGains, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_T1170Line24, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_Deductions, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_ITCAmounts, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_DividendCredit, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_OtherDividends, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_Credits33800, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_PoliticalCredit, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_RegularBeforeCarryover, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_CarryoverApplied, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_GainsDeductions, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_HalvedDeductions, "", 0, nullptr, FieldCaption::Internal},
    {T691::F_67820, "Carrying charges on tax shelters and resource properties (field 67820)", 0, nullptr, 0},
    {T691::F_6783, "Losses from rental or leasing property (line 6783)", 0, nullptr, 0},
    {T691::F_6784, "Losses from limited partnerships and tax shelters (line 6784)", 0, nullptr, 0},
    {T691::F_6786, "Carrying charges on flow-through shares and resource expenses (line 6786)", 0, nullptr, 0},
    {T691::F_67922, "Capital gains deduction claimed for minimum tax (field 67922)", 0, nullptr, 0},
    {T691::F_SecurityOptions, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T691, formFields, captionRows(kT691)},
});
} // namespace
