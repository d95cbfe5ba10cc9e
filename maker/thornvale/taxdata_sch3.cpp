#include "taxdata_sch3.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH3_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH3_COLUMNS)};
    return table;
}

// Capital gains inclusion rate of 2024.
constexpr double kInclusionRate = 0.5;
// Personal-use and listed personal property: the least proceeds and cost counted.
constexpr double kPersonalPropertyFloor = 1000.0;

} // namespace

TaxData_Sch3::TaxData_Sch3() : CTaxData_Form(formFields(), KindForm, 4)
{
    addRowList(rowFields());
}

void TaxData_Sch3::Calculate01()
{
    CalculateBeforeLine193();
    CalculateTaxableCapGain();
}

// Each disposition's gain or loss, the section lines by kind of property, and the
// total with the gains carried from the slips, reserves and other forms.
void TaxData_Sch3::CalculateBeforeLine193()
{
    // line 17900 files the designation box ticked: 1, 2 or 3
    const int answer = intValue(F_DesignationAnswer);
    setIntValue(F_17900, answer >= 0 && answer <= 2 ? answer + 1 : 0);
    const double uncategorised = sumDispositionsByKind();
    double total = uncategorised;
    for (int f : {F_QualifiedSmallBusiness, F_FarmFishProperty, F_MutualFunds, F_RealEstate, F_Bonds, F_OtherMortgage,
                  F_PersonalUse, F_ListedPersonal, F_T3T5Gains, F_T5013Gains, F_T2017Reserves, F_T1170Gains,
                  F_GiftCapitalGains})
        total += amount(f);
    setAmount(F_Total, tax2024::cents(total));
}

// Works each row's gain (proceeds less cost and outlays; for personal-use and listed
// personal property each of proceeds and cost at least 1,000, and a personal-use loss
// nil) and fills the section line of its kind; a net loss on listed personal property
// offsets only such gains, so that line is never below nil. The gain of the T2091
// forms (a principal residence is personal-use property) goes on line 15800.
// Returns the gains and losses of rows without a kind, which count in the total.
double TaxData_Sch3::sumDispositionsByKind()
{
    static constexpr int sectionOf[] = {-1, F_QualifiedSmallBusiness, F_FarmFishProperty, F_MutualFunds, F_RealEstate,
                                        F_Bonds, F_OtherMortgage, F_PersonalUse, F_ListedPersonal};
    static_assert(sizeof(sectionOf) / sizeof(sectionOf[0]) == K_KindCount, "one section per kind");
    double sections[K_KindCount] = {};
    sections[K_PersonalUse] = amount(F_PrincipalResidenceGain);
    FieldRowList &list = rows(0);
    for (int i = 0; i < list.count(); ++i) {
        FieldRecord &r = list.row(i);
        const int kind = int(r.number(C_Category));
        double proceeds = r.number(C_Proceeds);
        double cost = r.number(C_Cost);
        if (kind == K_PersonalUse || kind == K_ListedPersonal) {
            // the $1,000 rule: proceeds and cost are each at least 1,000
            proceeds = qMax(proceeds, kPersonalPropertyFloor);
            cost = qMax(cost, kPersonalPropertyFloor);
        }
        double gain = tax2024::cents(proceeds - cost - r.number(C_Outlays));
        if (kind == K_PersonalUse && gain < 0)
            gain = 0.0;
        r.setNumber(C_GainOrLoss, gain);
        sections[kind > K_None && kind < K_KindCount ? kind : K_None] += gain;
    }
    sections[K_ListedPersonal] = qMax(0.0, sections[K_ListedPersonal]);
    for (int kind = K_None + 1; kind < K_KindCount; ++kind)
        setAmount(sectionOf[kind], tax2024::cents(sections[kind]));
    return sections[K_None];
}

// Line 19900: the net gain after the reduction, at the 2024 inclusion rate of
// one half (the proposed two-thirds rate never came into force); a net loss is
// carried (line 19000) instead.
void TaxData_Sch3::CalculateTaxableCapGain()
{
    const double net = tax2024::cents(amount(F_Total) - amount(F_CapitalGainsReduction));
    setAmount(F_TaxableGain, net > 0 ? tax2024::cents(net * kInclusionRate) : 0.0);
    setAmount(F_CapitalLoss, net < 0 ? -net : 0.0);
}

double TaxData_Sch3::getMortgageForClosureAndConditionSale() const
{
    return amount(F_MortgageForeclosure);
}

bool TaxData_Sch3::getF17906LifeEvents(CString &out) const
{
    out = CString(text(F_LifeEvent));
    return !text(F_LifeEvent).trimmed().isEmpty();
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch3 = TaxData_Sch3;

// Schedule 3 – Capital gains (or losses) in 2024
const Caption<Sch3::Field> kSch3[] = {
    {Sch3::F_PrincipalResidence, "Disposed of a principal residence in 2024 (Form T2091(IND))",
     2, nullptr, FieldCaption::Calculated},
    {Sch3::F_PrincipalResidenceGain, "Capital gain on the principal residence (Form T2091(IND)), in line 15800",
     2, nullptr, FieldCaption::Calculated},
    {Sch3::F_LifeEvent, "Principal residence: designation details", 2, nullptr, 0},
    {Sch3::F_QualifiedSmallBusiness, "Qualified small business corporation shares – gain",
     0, nullptr, FieldCaption::Calculated},
    {Sch3::F_FarmFishProperty, "Qualified farm or fishing property – gain", 0, nullptr, FieldCaption::Calculated},
    {Sch3::F_MutualFunds, "Publicly traded shares, mutual fund units and other shares – gain",
     0, nullptr, FieldCaption::Calculated},
    {Sch3::F_RealEstate, "Real estate, depreciable property and other properties – gain",
     0, nullptr, FieldCaption::Calculated},
    {Sch3::F_Bonds, "Bonds, debentures, promissory notes, crypto-assets and similar properties – gain",
     0, nullptr, FieldCaption::Calculated},
    {Sch3::F_OtherMortgage, "Other mortgage foreclosures and conditional sales repossessions – gain",
     0, nullptr, FieldCaption::Calculated},
    {Sch3::F_PersonalUse, "Personal-use property – gain", 0, nullptr, FieldCaption::Calculated},
    {Sch3::F_ListedPersonal, "Listed personal property – net gain", 0, nullptr, FieldCaption::Calculated},
    {Sch3::F_T3T5Gains, "Capital gains or losses from T3 slips",
     1, nullptr, FieldCaption::Calculated},
    {Sch3::F_T5013Gains, "Capital gains or losses from T5, T5013 and T4PS slips", 1, nullptr, FieldCaption::Calculated},
    {Sch3::F_T2017Reserves, "Reserves included in income (Form T2017)", 1, nullptr, FieldCaption::Calculated},
    {Sch3::F_T1170Gains, "Capital gains on gifts of certain capital property (Form T1170)",
     1, nullptr, FieldCaption::Calculated},
    {Sch3::F_GiftCapitalGains, "Gifts of capital property: taxable capital gains",
     1, nullptr, FieldCaption::Calculated},
    {Sch3::F_MortgageForeclosure, "Mortgage foreclosures and conditional sales repossessions – loss", 0, nullptr, 0},
    {Sch3::F_CapitalLoss, "Capital loss from a reduction in business investment loss",
     1, nullptr, FieldCaption::Calculated},
    {Sch3::F_Total, "Total capital gains or losses", 3, nullptr, FieldCaption::Calculated},
    {Sch3::F_CapitalGainsReduction, "Capital gains reduction", 3, nullptr, FieldCaption::Calculated},
    {Sch3::F_TaxableGain, "Total taxable capital gain (or net capital loss) for 2024",
     3, nullptr, FieldCaption::Calculated},
    {Sch3::F_Deceased, "", 0, nullptr, FieldCaption::Internal},
    {Sch3::F_FromT3, "", 0, nullptr, FieldCaption::Internal},
    {Sch3::F_FromT5, "", 0, nullptr, FieldCaption::Internal},
    {Sch3::F_17599, "Capital gains or losses from T3 slips – Period 1", 1, nullptr, 0, "17599"},
    {Sch3::F_13200, "Publicly traded shares, mutual fund units and other shares – gain, Period 2",
     0, nullptr, 0, "13200"},
    {Sch3::F_10684, "Qualified small business corporation shares – gain, Period 1", 0, nullptr, 0, "10684"},
    {Sch3::F_10686, "Qualified farm or fishing property – gain, Period 1", 0, nullptr, 0, "10686"},
    {Sch3::F_DesignationAnswer, "Principal residence designation (line 17900)", 2, nullptr, 0},
    {Sch3::F_17900, "", 0, nullptr, FieldCaption::Internal},
    {Sch3::F_FlippingAnswer, "Disposed of a housing unit that is considered flipped property (line 17905)",
     2, "yesno", 0},
};
const char *const kSch3Sections[] = {"Properties disposed of", "Slips and reserves", "Principal residence",
                                     "Taxable capital gain"};
// Schedule 3: one row per property disposed of
const Caption<Sch3::Column> kSch3Dispositions[] = {
    {Sch3::C_Description, "Description of the property", 0, nullptr, 0},
    {Sch3::C_Category, "Kind of property", 0, "capitalproperty", 0},
    {Sch3::C_Year, "Year of acquisition", 0, nullptr, 0},
    {Sch3::C_Proceeds, "Proceeds of disposition", 0, nullptr, 0},
    {Sch3::C_Cost, "Adjusted cost base", 0, nullptr, 0},
    {Sch3::C_Outlays, "Outlays and expenses", 0, nullptr, 0},
    {Sch3::C_GainOrLoss, "Gain (or loss)", 0, nullptr, FieldCaption::Calculated},
    {Sch3::C_AutoFill, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::Schedule3, formFields, captionRows(kSch3), kSch3Sections, 4},
    },
    {
        {CTaxData_Form::KindForm, FormType::Schedule3, 0, "Properties disposed of", 0, rowFields,
         captionRows(kSch3Dispositions)},
    });
} // namespace
