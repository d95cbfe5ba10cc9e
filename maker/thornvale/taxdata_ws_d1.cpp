#include "taxdata_ws_d1.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_WS_D1_FIELDS)};
    return table;
}

} // namespace

TaxData_WS_D1::TaxData_WS_D1() : CTaxData_Form(formFields(), KindForm, 210)
{
}

// The taxable amounts of the dividends received, with the 2024 gross-ups.
void TaxData_WS_D1::Calculate01()
{
    setAmount(F_EligibleTaxable, tax2024::grossUpEligibleDividends(amount(F_EligibleActual)));
    setAmount(F_NonEligibleTaxable, tax2024::grossUpOtherDividends(amount(F_NonEligibleActual)));
    setAmount(F_F12010, amount(F_NonEligibleTaxable));
    setAmount(F_F12000, amount(F_EligibleTaxable) + amount(F_NonEligibleTaxable));
}

void TaxData_WS_D1::resetDivDetailsAmounts()
{
    for (int f : {F_EligibleActual, F_NonEligibleActual, F_NonEligibleTaxable, F_EligibleTaxable, F_F12000, F_F12010})
        setAmount(f, 0.0);
}

// The OAS recovery on the net income before adjustments.
void TaxData_WS_D1::CalculateF23500()
{
    setAmount(F_F23500, tax2024::oasRecovery(amount(F_NetIncomeBefore), amount(F_OASBenefits)));
}

void TaxData_WS_D1::CalculateF24901()
{
    setAmount(F_F24901, tax2024::cents(qMax(0.0, amount(F_SecurityOptions)) * 0.5));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using D1 = TaxData_WS_D1;

// Federal worksheet (5000-D1)
const Caption<D1::Field> kD1[] = {
    {D1::F_EligibleActual, "Actual amount of eligible dividends", 0, nullptr, FieldCaption::Calculated},
    {D1::F_EligibleTaxable, "Taxable amount of eligible dividends", 0, nullptr, FieldCaption::Calculated},
    {D1::F_NonEligibleActual, "Actual amount of dividends other than eligible", 0, nullptr, FieldCaption::Calculated},
    {D1::F_NonEligibleTaxable, "", 0, nullptr, FieldCaption::Internal},   // shown as line 12010
    {D1::F_F12000, "Taxable amount of dividends", 0, nullptr, FieldCaption::Calculated},
    {D1::F_F12010, "Taxable amount of dividends other than eligible", 0, nullptr, FieldCaption::Calculated},
    {D1::F_NetIncomeBefore, "Net income before adjustments", 0, nullptr, FieldCaption::Calculated},
    {D1::F_OASBenefits, "Old age security pension", 0, nullptr, FieldCaption::Calculated},
    {D1::F_EIBenefits, "Employment insurance benefits", 0, nullptr, FieldCaption::Calculated},
    {D1::F_F23500, "Social benefits repayment", 0, nullptr, FieldCaption::Calculated},
    {D1::F_SecurityOptions, "Security options deductions", 0, nullptr, FieldCaption::Calculated},
    {D1::F_F24901, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Worksheet5000D1, formFields, captionRows(kD1)},
});
} // namespace
