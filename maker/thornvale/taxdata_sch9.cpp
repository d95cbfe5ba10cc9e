#include "taxdata_sch9.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH9_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH9_COLUMNS)};
    return table;
}

} // namespace

TaxData_Sch9::TaxData_Sch9() : CTaxData_Form(formFields(), KindForm, 9)
{
    addRowList(rowFields());
}

// Gifts of the year, claimed up to the form's ceiling: 75 % of net income plus 25 % of the
// amounts of the chart on page 2 for gifts of property (the recaptured capital cost allowance
// of line 33700, the taxable capital gains of line 33900 and of form T1170), at most the net
// income (the whole net income in the year of death); ecological and cultural gifts have no
// limit. The credit: 15 % on the first 200, 33 % on the part covered by taxable income in the
// top bracket, 29 % on the rest.
void TaxData_Sch9::Calculate01()
{
    setAmount(F_CharityDonations, tax2024::cents(amount(F_Donations) + rows(0).sum(C_Amount)));
    const double total = qMax(0.0, tax2024::cents(amount(F_CharityDonations) + amount(F_DonationAdjustment)));
    setAmount(F_Total, total);
    const double net = qMax(0.0, amount(F_NetIncome));
    const double giftsOfProperty = qMax(0.0, amount(F_DepreciableGifts)) + qMax(0.0, amount(F_33900))
                                   + qMax(0.0, amount(F_CapitalGains));
    const double limit = flag(F_Deceased) ? net : qMin(net, tax2024::cents(net * 0.75 + giftsOfProperty * 0.25));
    const double unlimited = amount(F_EcologicalGifts) + amount(F_CulturalGifts);
    double allowable = tax2024::cents(qMin(total, limit) + unlimited);
    if (!flag(F_PlanCleared))
        allowable = tax2024::cents(qMin(amount(F_PlannedDonations), qMax(0.0, limit) + unlimited));
    setAmount(F_Allowable, qMax(0.0, allowable));
    setAmount(F_Credit, tax2024::federalDonationCredit(amount(F_Allowable), amount(F_TaxableIncome)).total);
}

void TaxData_Sch9::setPlan(double planned, bool cleared)
{
    setAmount(F_PlannedDonations, planned);
    setFlag(F_PlanCleared, cleared);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch9 = TaxData_Sch9;

// Schedule 9 – Donations and gifts
const Caption<Sch9::Field> kSch9[] = {
    {Sch9::F_NetIncome, "Net income", 0, nullptr, FieldCaption::Calculated},
    {Sch9::F_CharityDonations, "Donations to registered charities and other qualified donees",
     0, nullptr, FieldCaption::Calculated},
    {Sch9::F_Donations, "Of which carried in from slips (T4 box 46, T4A box 046) or the Express Wizard",
     0, nullptr, FieldCaption::Calculated},
    {Sch9::F_EcologicalGifts, "Eligible amount of ecological gifts and cultural gifts",
     0, nullptr, FieldCaption::Calculated},
    {Sch9::F_CulturalGifts, "Ecological gifts made after February 10, 2014, and before 2016, included on line 34200",
     0, nullptr, 0},
    {Sch9::F_DepreciableGifts,
     "Gifts of depreciable capital property: the recaptured capital cost allowance on them (chart on page 2; 25 % "
     "of it raises the limit)", 0, nullptr, 0},
    {Sch9::F_CapitalGains, "Gifts of capital property of form T1170: their taxable capital gains (25 % of them "
                           "raises the limit)", 0, nullptr, FieldCaption::Calculated, "T1170"},
    {Sch9::F_Allowable, "Allowable charitable donations", 0, nullptr, FieldCaption::Calculated},
    {Sch9::F_Total, "Total eligible amount of gifts", 0, nullptr, FieldCaption::Calculated},
    {Sch9::F_Credit, "Donations and gifts credit", 0, nullptr, FieldCaption::Calculated},
    {Sch9::F_Deceased, "", 0, nullptr, FieldCaption::Internal},
    {Sch9::F_TaxableIncome, "", 0, nullptr, FieldCaption::Internal},
    {Sch9::F_DonationAdjustment, "", 0, nullptr, FieldCaption::Internal},
    {Sch9::F_PlannedDonations, "", 0, nullptr, FieldCaption::Internal},
    {Sch9::F_PlanCleared, "", 0, nullptr, FieldCaption::Internal},
    {Sch9::F_33900, "Gifts of capital property not on form T1170: their taxable capital gains (chart on page 2; "
                    "25 % of them raises the limit)", 0, nullptr, 0, "33900"},
    {Sch9::F_WizardDonations, "Donations typed on the General Information page", 0, nullptr, FieldCaption::Calculated},
    {Sch9::F_WizardEcologicalGifts, "Ecological gifts typed on the General Information page",
     0, nullptr, FieldCaption::Calculated},
};
// Schedule 9: one row per official receipt
const Caption<Sch9::Column> kSch9Donations[] = {
    {Sch9::C_Charity, "Charity or other qualified donee", 0, nullptr, 0},
    {Sch9::C_ReceiptNumber, "Receipt number", 0, nullptr, 0},
    {Sch9::C_Amount, "Eligible amount of the gift", 0, nullptr, 0},
    {Sch9::C_Kind, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::Schedule9, formFields, captionRows(kSch9)},
    },
    {
        {CTaxData_Form::KindForm, FormType::Schedule9, 0, "Donations and gifts (one row per receipt)", 0, rowFields,
         captionRows(kSch9Donations)},
    });
} // namespace
