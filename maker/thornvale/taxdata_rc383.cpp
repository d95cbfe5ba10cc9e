#include "taxdata_rc383.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC383_FIELDS)};
    return table;
}

} // namespace

TaxData_RC383::TaxData_RC383() : CTaxData_Form(formFields(), KindForm, 149)
{
}

// The PRPP contributions count up to the tax-exempt earned income (line 3: 58750 and
// 58810, or the slips' exempt earnings when neither is entered). Nothing of the CPP.
void TaxData_RC383::Calculate01()
{
    double earned = qMax(0.0, amount(F_58750)) + qMax(0.0, amount(F_58810));
    if (!isAmountEntered(earned))
        earned = qMax(0.0, amount(F_ExemptIncome));
    const double contributions = qMax(0.0, amount(F_Contribution)) + qMax(0.0, amount(F_Deduction));
    setAmount(F_58820, tax2024::cents(qMin(contributions, earned)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC383 = TaxData_RC383;

// RC383 – Tax-exempt earned income and contributions for a pooled registered pension plan
const Caption<RC383::Field> kRC383[] = {
    {RC383::F_ExemptIncome, "Tax-exempt employment earnings on the slips (T4 box 71)", 0, nullptr, 0},
    {RC383::F_Contribution, "PRPP contributions on the slips (amount e)", 0, nullptr, FieldCaption::Calculated},
    {RC383::F_Deduction, "PRPP contributions on the slips (amount d)", 0, nullptr, FieldCaption::Calculated},
    {RC383::F_58750, "Tax-exempt employment earnings", 0, nullptr, 0, "58750"},
    {RC383::F_58810, "Tax-exempt self-employment and other earned income", 0, nullptr, 0, "58810"},
    {RC383::F_58820, "Total eligible PRPP contributions from tax-exempt income", 0, nullptr,
     FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC383, formFields, captionRows(kRC383)},
});
} // namespace
