#include "taxdata_sch6.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH6_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch6::TaxData_Sch6() : CTaxData_Form(formFields(), KindForm, 119)
{
}

// The 2024 basic amount and, for a person eligible for the disability tax
// credit, the disability supplement (Schedule 6, Parts B and C); line 45300 is
// their sum. Family amounts with a spouse or an eligible dependant; the basic
// amount only when claimed. Alberta, Quebec and Nunavut residents have their own
// parameters; a couple's lower earner's working income is partly left out of the
// adjusted family net income.
void TaxData_Sch6::Calculate01()
{
    using tax2024::CwbFamilyType;
    const bool spouse = flag(F_SpouseFlag);
    const bool family = spouse || flag(F_EligibleDependant);
    if (flag(F_Excluded) || flag(F_Student)) {
        setAmount(F_DisabilitySupplement, 0.0);
        setAmount(F_Benefit, 0.0);
        return;
    }
    const CwbFamilyType type = spouse ? (intValue(F_Dependants) > 0 ? CwbFamilyType::CoupleWithDependants
                                                                    : CwbFamilyType::Couple)
                                      : (family ? CwbFamilyType::SingleParent : CwbFamilyType::Single);
    const double working = amount(F_WorkingIncome) + (family ? amount(F_SpouseWorkingIncome) : 0.0);
    double net = amount(F_AdjustedNetIncome) + (family ? amount(F_SpouseNetIncome) : 0.0);
    if (spouse)
        net -= tax2024::cwbSecondaryEarnerExemption(amount(F_WorkingIncome), amount(F_SpouseWorkingIncome));
    const int province = getMainTaxProvince();
    // the basic amount only for the person who claims it: of a couple, one spouse
    const bool claims = flag(F_ClaimBenefit) && !m_partnerClaimsBasic;
    const double basic = claims ? tax2024::cwbAmount(tax2024::cwbBasicRule(province, type), working, net) : 0.0;
    // the supplement is worked on the person's own working income
    const double supplement =
        flag(F_Disabled) ? tax2024::cwbAmount(tax2024::cwbDisabilityRule(province, type), amount(F_WorkingIncome),
                                              net, spouse && m_partnerDisabled)
                         : 0.0;
    setAmount(F_DisabilitySupplement, supplement);
    setAmount(F_Benefit, tax2024::cents(basic + supplement));
}

void TaxData_Sch6::setACWBAmounts(double received, double other)
{
    setAmount(F_ACWBReceived, received);
    setAmount(F_ACWBOther, other);
}

bool TaxData_Sch6::isFirstPartInNetfile() const
{
    return !flag(F_Excluded) && isAmountEntered(amount(F_WorkingIncome));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch6 = TaxData_Sch6;

// Schedule 6 – Canada workers benefit
const Caption<Sch6::Field> kSch6[] = {
    {Sch6::F_ClaimBenefit, "Claim the Canada workers benefit", 0, nullptr, FieldCaption::NoPrint},
    {Sch6::F_Excluded,
     "Not eligible: enrolled full-time student for more than 13 weeks, confined to a prison, or exempt from tax",
     0, nullptr, 0},
    {Sch6::F_Student, "Full-time student for more than 13 weeks in 2024", 0, nullptr, 0},
    {Sch6::F_WorkingIncome, "Working income", 0, nullptr, FieldCaption::Calculated},
    {Sch6::F_AdjustedNetIncome, "Adjusted family net income", 0, nullptr, FieldCaption::Calculated},
    {Sch6::F_SpouseWorkingIncome, "Spouse's working income", 0, nullptr, FieldCaption::Calculated},
    {Sch6::F_ACWBReceived, "Advanced Canada workers benefit received (RC210 box 10)",
     0, nullptr, FieldCaption::Calculated},
    {Sch6::F_Benefit, "Canada workers benefit", 0, nullptr, FieldCaption::Calculated},
    {Sch6::F_DisabilitySupplement, "Canada workers benefit disability supplement",
     0, nullptr, FieldCaption::Calculated},
    {Sch6::F_SpouseFlag, "", 0, nullptr, FieldCaption::Internal},
    {Sch6::F_EligibleDependant, "", 0, nullptr, FieldCaption::Internal},
    {Sch6::F_SpouseNetIncome, "", 0, nullptr, FieldCaption::Internal},
    {Sch6::F_IncomePairA, "", 0, nullptr, FieldCaption::Internal},
    {Sch6::F_IncomePairB, "", 0, nullptr, FieldCaption::Internal},
    {Sch6::F_ACWBOther, "", 0, nullptr, FieldCaption::Internal},
    {Sch6::F_Disabled, "", 0, nullptr, FieldCaption::Internal},
    {Sch6::F_Dependants, "", 0, nullptr, FieldCaption::Internal},
    {Sch6::F_38105, "Include tax-exempt income from the Indian Act in working income (field 38105)", 0, "yesno", 0},
    {Sch6::F_38107, "Tax-exempt working income earned on a reserve (field 38107)", 0, nullptr, 0},
    {Sch6::F_38109, "Tax-exempt income included in adjusted family net income (field 38109)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule6, formFields, captionRows(kSch6)},
});
} // namespace
