#include "taxdata_provsch2.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <algorithm>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_PROVSCH2_FIELDS)};
    return table;
}

} // namespace

TaxData_ProvSch2::TaxData_ProvSch2(int province, int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    setMainTaxProvince(province);
}

void TaxData_ProvSch2::Calculate01()
{
    using namespace tax2024;
    using tax2024::Province;
    const double taxable = std::max(0.0, amount(F_SpouseTaxableIncome));
    const auto province = static_cast<Province>(getMainTaxProvince());
    const double basic = provincialBasicPersonalAmount(province, taxable, taxable);
    setAmount(F_SpouseBasicAmount, basic);
    setAmount(F_SpouseIncomeOver,
              std::max(0.0, cents(taxable - basic - std::max(0.0, amount(F_SpouseOwnAmounts)))));
    const double used =
        isAmountEntered(amount(F_SpouseCredits)) ? amount(F_SpouseCredits) : amount(F_SpouseIncomeOver);
    const double claimed = amount(F_Age) + amount(F_SeniorSupplement) + amount(F_Pension) + amount(F_Disability) +
                           amount(F_ChildAmount) + amount(F_Tuition);
    setAmount(F_Result, std::max(0.0, cents(claimed - used)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using S2 = TaxData_ProvSch2;

// The part of the spouse's amounts the spouse needs: the spouse's taxable income over the basic
// personal amount and the spouse's own amounts, or the credits used as the spouse's return works them
#define BQ_S2_NEED_ROWS \
    {S2::F_SpouseBasicAmount, "Spouse's basic personal amount", 0, nullptr, FieldCaption::Calculated}, \
    {S2::F_SpouseOwnAmounts, \
     "Spouse's other amounts for the spouse's own tax (CPP or QPP, EI and the other amounts of the spouse's " \
     "428 before tuition)", \
     0, nullptr, 0}, \
    {S2::F_SpouseIncomeOver, "Spouse's taxable income less those amounts (if negative, 0)", 0, nullptr, \
     FieldCaption::Calculated}, \
    {S2::F_SpouseCredits, \
     "Spouse's credits used to reduce the spouse's tax, as the spouse's return works them (blank: the line above)", \
     0, nullptr, 0}

// Provincial Schedule 2 – amounts transferred from your spouse or common-law partner
const Caption<S2::Field> kS2[] = {
    {S2::F_SpouseTaxableIncome, "Spouse's taxable income", 0, nullptr, 0},
    {S2::F_Age, "Spouse's age amount", 0, nullptr, 0},
    {S2::F_Pension, "Spouse's pension income amount", 0, nullptr, 0},
    {S2::F_Disability, "Spouse's disability amount", 0, nullptr, 0},
    {S2::F_Tuition, "Tuition amount designated to you", 0, nullptr, 0},
    BQ_S2_NEED_ROWS,
    {S2::F_Result, "Amounts transferred from spouse or common-law partner", 0, nullptr, FieldCaption::Calculated},
    {S2::F_SeniorSupplement, "", 0, nullptr, FieldCaption::Internal},
    {S2::F_ChildAmount, "", 0, nullptr, FieldCaption::Internal},
};
// SK(S2) – the common rows and the spouse's senior supplementary and dependent children amounts
const Caption<S2::Field> kSKS2[] = {
    {S2::F_SpouseTaxableIncome, "Spouse's taxable income", 0, nullptr, 0},
    {S2::F_Age, "Spouse's age amount", 0, nullptr, 0},
    {S2::F_SeniorSupplement, "Spouse's senior supplementary amount", 0, nullptr, 0},
    {S2::F_Pension, "Spouse's pension income amount", 0, nullptr, 0},
    {S2::F_Disability, "Spouse's disability amount", 0, nullptr, 0},
    {S2::F_ChildAmount, "Spouse's amount for dependent children born in 2006 or later", 0, nullptr, 0},
    {S2::F_Tuition, "Tuition amount designated to you", 0, nullptr, 0},
    BQ_S2_NEED_ROWS,
    {S2::F_Result, "Amounts transferred from spouse or common-law partner", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::ON_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::BC_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::AB_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::NL_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::NS_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::NT_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::NU_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::PE_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::MB_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::NB_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::YT_S2, formFields, captionRows(kS2)},
    {CTaxData_Form::KindForm, FormType::SK_S2, formFields, captionRows(kSKS2)},
});
} // namespace
