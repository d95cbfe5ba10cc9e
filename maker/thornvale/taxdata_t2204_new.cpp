#include "taxdata_t2204_new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2204_NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T2204_New::TaxData_T2204_New() : CTaxData_Form(formFields(), KindForm, 23)
{
}

// EI premiums deducted against the 2024 premium on the insurable earnings (the
// Quebec rate with Quebec employment); what was deducted beyond it is the
// overpayment (line 45000). Without insurable earnings there is nothing to compare.
void TaxData_T2204_New::Calculate01()
{
    const double paid = qMax(0.0, tax2024::cents(amount(F_EIPremiums)));
    if (!isAmountEntered(amount(F_InsurableEarnings))) {
        setAmount(F_AllowedPremiums, paid);
        setAmount(F_EIOverpayment, 0.0);
        return;
    }
    const bool quebec = flag(F_Switch2) || getMainTaxProvince() == 11;
    // on insurable earnings of 2,000 or less no premium is payable: all is refunded
    const double insurable = amount(F_InsurableEarnings);
    const double required =
        insurable <= tax2024::payroll::kEiRefundAllEarnings ? 0.0 : tax2024::eiPremium(insurable, quebec);
    setAmount(F_AllowedPremiums, qMin(paid, required));
    setAmount(F_EIOverpayment, tax2024::cents(paid - amount(F_AllowedPremiums)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2204 = TaxData_T2204_New;

// T2204 – Employee overpayment of 2024 CPP contributions and EI premiums
const Caption<T2204::Field> kT2204[] = {
    {T2204::F_SelfEmploymentIncome, "Net self-employment income (Quebec: QPP)", 0, nullptr, 0},
    {T2204::F_CPPContributions, "CPP contributions deducted (T4 boxes 16 and 16A)",
     0, nullptr, FieldCaption::Calculated},
    {T2204::F_EIPremiums, "EI premiums deducted (T4 box 18)", 0, nullptr, FieldCaption::Calculated},
    {T2204::F_InsurableEarnings, "EI insurable earnings (T4 box 24)", 0, nullptr, FieldCaption::Calculated},
    {T2204::F_CPPOverpayment, "CPP overpayment", 0, nullptr, 0},
    {T2204::F_EIOverpayment, "EI overpayment", 0, nullptr, FieldCaption::Calculated},
    {T2204::F_AllowedPremiums, "EI premiums through employment", 0, nullptr, FieldCaption::Calculated},
    {T2204::F_Switch1, "", 0, nullptr, FieldCaption::Internal},
    {T2204::F_Switch2, "", 0, nullptr, FieldCaption::Internal},
    {T2204::F_Sch13Result, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2204, formFields, captionRows(kT2204)},
});
} // namespace
