/*
 * Works out the federal foreign tax credit from the form's own amounts plus one row list of
 * per-country amounts. The constructor adds that list as list 0, which the calculations read
 * through rows(0). Calculate01 sets F_Credit. Adjust15Percent reads F_Credit, so it must run after
 * Calculate01 to cap the credit into F_AdjustedCredit. The caption tables are registered by a
 * namespace-scope object.
 */
#include "taxdata_t2209_2036.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

// Function-local static: the table is built on the first call and shared by every instance
// afterwards.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2209_2036_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2209_2036_COLUMNS)};
    return table;
}

} // namespace

TaxData_T2209_2036::TaxData_T2209_2036() : CTaxData_Form(formFields(), KindForm, 35)
{
    // The country rows become list 0, the only list the methods below read.
    addRowList(rowFields());
}

// The tax paid on the slips' foreign property income counts up to 15 % of that income;
// the rest is deducted at line 23200 instead.
double TaxData_T2209_2036::slipTaxOver15Percent() const
{
    // Example: 300 paid on 1,000 of income gives 300 − 150 = 150; 100 paid gives 0, because of the
    // floor.
    return qMax(0.0, tax2024::cents(amount(F_ForeignTaxPaid) - amount(F_ForeignNonBusinessIncome) * 0.15));
}

void TaxData_T2209_2036::Calculate01()
{
    const double income = amount(F_ForeignNonBusinessIncome) + rows(0).sum(C_NonBusinessIncome);
    const double paid = amount(F_ForeignTaxPaid) - slipTaxOver15Percent() + rows(0).sum(C_TaxPaid);
    // The share is capped at 1, and net income of zero or less gives a share of 0, so no division
    // by zero happens. Example: 2,000 of income on 40,000 of net income gives 0.05.
    const double share = amount(F_NetIncome) > 0 ? qMin(1.0, income / amount(F_NetIncome)) : 0.0;
    // Continuing the example: 6,000 of basic tax × 0.05 = 300; with 250 paid the credit is 250,
    // and it never goes below 0.
    setAmount(F_Credit, qMax(0.0, qMin(paid, amount(F_BasicFederalTax) * share)));
}

// Uses the F_Credit left by Calculate01. Example: a credit of 250 on 1,000 of income becomes 150.
void TaxData_T2209_2036::Adjust15Percent()
{
    const double income = amount(F_ForeignNonBusinessIncome) + rows(0).sum(C_NonBusinessIncome);
    setAmount(F_AdjustedCredit, qMin(amount(F_Credit), income * 0.15));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2209 = TaxData_T2209_2036;

// T2209 – Federal foreign tax credits
const Caption<T2209::Field> kT2209[] = {
    {T2209::F_OverrideIncome, "Enter the foreign income and tax myself", 0, nullptr, FieldCaption::NoPrint},
    {T2209::F_NetIncome, "Net income", 0, nullptr, FieldCaption::Calculated},
    {T2209::F_BasicFederalTax, "Basic federal tax", 0, nullptr, FieldCaption::Calculated, "42900"},
    {T2209::F_ForeignNonBusinessIncome, "Net foreign non-business income", 0, nullptr, FieldCaption::Calculated},
    {T2209::F_ForeignTaxPaid, "Non-business income tax paid to a foreign country",
     0, nullptr, FieldCaption::Calculated},
    {T2209::F_Credit, "Federal foreign tax credit", 0, nullptr, FieldCaption::Calculated},
    {T2209::F_AdjustedCredit, "", 0, nullptr, FieldCaption::Internal},
    {T2209::F_TaxBasis, "", 0, nullptr, FieldCaption::Internal},
    {T2209::F_BasicTaxFloor, "", 0, nullptr, FieldCaption::Internal},
    {T2209::F_ReportedIncome, "", 0, nullptr, FieldCaption::Internal},
    {T2209::F_ReportedTaxPaid, "", 0, nullptr, FieldCaption::Internal},
    {T2209::F_ReportedCredit, "", 0, nullptr, FieldCaption::Internal},
    {T2209::F_MinTaxCredit, "", 0, nullptr, FieldCaption::Internal},
};
// T2209: one row per country
const Caption<T2209::Column> kT2209Countries[] = {
    {T2209::C_Country, "Country", 0, nullptr, 0},
    {T2209::C_NonBusinessIncome, "Net foreign non-business income", 0, nullptr, 0},
    {T2209::C_TaxPaid, "Non-business income tax paid", 0, nullptr, 0},
    {T2209::C_BusinessIncome, "Net foreign business income", 0, nullptr, 0},
    {T2209::C_BusinessTaxPaid, "Business income tax paid", 0, nullptr, 0},
};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T2209, formFields, captionRows(kT2209)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T2209, 0, "Foreign income and tax by country", 0, rowFields,
         captionRows(kT2209Countries)},
    });
} // namespace
