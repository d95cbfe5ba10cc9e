#include "taxdata_sch2.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH2_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch2::TaxData_Sch2() : CTaxData_Form(formFields(), KindForm, 3)
{
}

void TaxData_Sch2::Calculate01()
{
    // The spouse's unused age, caregiver (children under 18), pension, disability and
    // tuition amounts, less the part of the spouse's income that the spouse's own
    // credits did not absorb.
    const double claimed = amount(F_Pension) + amount(F_Disability) + amount(F_Tuition) + amount(F_SpouseAgeAmount)
                           + amount(F_CaregiverChildren);
    setAmount(F_Result, qMax(0.0, claimed - amount(F_SpouseAmountInput)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch2 = TaxData_Sch2;

// Schedule 2 – Federal amounts transferred from your spouse or common-law partner
const Caption<Sch2::Field> kSch2[] = {
    {Sch2::F_AgeAnswer, "Spouse or common-law partner was 65 or older on December 31, 2024", 0, nullptr, 0},
    {Sch2::F_AllowOverwrite, "Enter the spouse's amounts myself", 0, nullptr, FieldCaption::NoPrint},
    {Sch2::F_SpouseAgeAmount, "Spouse's age amount", 0, nullptr, FieldCaption::Calculated},
    {Sch2::F_CaregiverChildren, "Spouse's Canada caregiver amount for infirm children under 18 years of age",
     0, nullptr, FieldCaption::Calculated},
    {Sch2::F_Pension, "Spouse's pension income amount", 0, nullptr, FieldCaption::Calculated},
    {Sch2::F_Disability, "Spouse's disability amount", 0, nullptr, FieldCaption::Calculated},
    {Sch2::F_Tuition, "Tuition amount designated to you (spouse's Schedule 11)",
     0, nullptr, FieldCaption::Calculated},
    {Sch2::F_SpouseNetIncome, "Spouse's net income", 0, nullptr, FieldCaption::Calculated},
    {Sch2::F_Result, "Amounts transferred from your spouse or common-law partner",
     0, nullptr, FieldCaption::Calculated},
    {Sch2::F_SpouseAmountInput, "", 0, nullptr, FieldCaption::Internal},
    {Sch2::F_SpouseAge65, "", 0, nullptr, FieldCaption::Internal},
    {Sch2::F_SpouseAge18, "", 0, nullptr, FieldCaption::Internal},
    {Sch2::F_CanClaim, "", 0, nullptr, FieldCaption::Internal},
    {Sch2::F_DaysInYear, "", 0, nullptr, FieldCaption::Internal},
    {Sch2::F_ResidenceDays, "", 0, nullptr, FieldCaption::Internal},
    {Sch2::F_36100, "Amounts transferred from your spouse or common-law partner: supporting amount (field 36100)",
     0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule2, formFields, captionRows(kSch2)},
});
} // namespace
