#include "taxdata_provsch2.h"
#include "fieldcaptions.h"
#include "formtypes.h"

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
    const double claimed = amount(F_Age) + amount(F_SeniorSupplement) + amount(F_Pension) + amount(F_Disability) +
                           amount(F_ChildAmount) + amount(F_Tuition);
    setAmount(F_Result, qMax(0.0, claimed - amount(F_SpouseCredits)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using S2 = TaxData_ProvSch2;

// Provincial Schedule 2 – amounts transferred from your spouse or common-law partner
const Caption<S2::Field> kS2[] = {
    {S2::F_SpouseTaxableIncome, "Spouse's taxable income", 0, nullptr, 0},
    {S2::F_Age, "Spouse's age amount", 0, nullptr, 0},
    {S2::F_Pension, "Spouse's pension income amount", 0, nullptr, 0},
    {S2::F_Disability, "Spouse's disability amount", 0, nullptr, 0},
    {S2::F_Tuition, "Tuition amount designated to you", 0, nullptr, 0},
    {S2::F_SpouseCredits, "Spouse's credits used to reduce the spouse's tax", 0, nullptr, 0},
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
    {S2::F_SpouseCredits, "Spouse's credits used to reduce the spouse's tax", 0, nullptr, 0},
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
