#include "taxdata_t2048.h"
#include "fieldcaptions.h"
#include "forms2024.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2048_FIELDS)};
    return table;
}

} // namespace

TaxData_T2048::TaxData_T2048() : CTaxData_Form(formFields(), KindForm, 212)
{
}

void TaxData_T2048::Calculate01()
{
    tax2024::forms::BusinessTransferInput in;
    in.qualifyingGain = amount(F_QualifyingGain);
    in.exemptionShare = amount(F_ExemptionShare);
    in.inclusionRate = amount(F_InclusionRate) / 100.0;
    in.netTaxableGains = amount(F_NetTaxableGains);
    const tax2024::forms::BusinessTransferResult r = tax2024::forms::businessTransferDeduction(in);
    setAmount(F_TaxableQualifyingGain, r.taxableQualifyingGain);
    setAmount(F_ExemptionLimit, r.exemptionLimit);
    setAmount(F_Deduction, r.deduction);
    // The labour credit this form was read as is no credit of an individual's return.
    setAmount(F_Credit, 0.0);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2048 = TaxData_T2048;

// T2048 – Canadian journalism labour tax credit
const Caption<T2048::Field> kT2048[] = {
    {T2048::F_LabourCosts, "Qualifying labour expenditures", 0, nullptr, 0},
    {T2048::F_Credit, "Canadian journalism labour tax credit", 0, nullptr, FieldCaption::Calculated, "47555"},
    {T2048::F_QualifyingGain, "Capital gains from qualifying business transfers in 2024", 0, nullptr, 0},
    {T2048::F_ExemptionShare, "Your share of the $10,000,000 exemption (blank: all of it)", 0, nullptr, 0},
    {T2048::F_InclusionRate, "", 0, nullptr, FieldCaption::Internal},
    {T2048::F_NetTaxableGains, "", 0, nullptr, FieldCaption::Internal},
    {T2048::F_TaxableQualifyingGain, "Taxable capital gains from qualifying business transfers",
     0, nullptr, FieldCaption::Calculated},
    {T2048::F_ExemptionLimit, "Exemption available", 0, nullptr, FieldCaption::Calculated},
    {T2048::F_Deduction, "Capital gains deduction for qualifying business transfer",
     0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2048, formFields, captionRows(kT2048)},
});
} // namespace
