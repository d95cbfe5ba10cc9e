/*
 * Works out the Schedule 10 PPIP premiums. Calculate01 passes the insurable Quebec employment
 * earnings, the employment income from employers outside Quebec and the net self-employment
 * earnings to tax2024::forms::ppipPremiums. It then copies that call's five results into the
 * form's calculated fields. The caption table gives the internal inputs an empty caption, so only
 * the agreement flag is typed without being marked calculated.
 */
#include "taxdata_sch10.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH10_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch10::TaxData_Sch10() : CTaxData_Form(formFields(), KindForm, 10)
{
}

void TaxData_Sch10::Calculate01()
{
    // The three amounts go to ppipPremiums as stored and are not clamped at zero here.
    const tax2024::forms::PpipResult r = tax2024::forms::ppipPremiums(
        amount(F_InsurableEmployment), amount(F_OtherEmployment), amount(F_SelfEmployedEarnings));
    setAmount(F_EmploymentPayable, r.employmentPayable);
    setAmount(F_SelfEmployedInsurable, r.selfEmployedInsurable);
    setAmount(F_Premiums, r.selfEmployedPremiums);
    setAmount(F_Credit, r.credit);
    setAmount(F_Deduction, r.deduction);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch10 = TaxData_Sch10;

// Schedule 10 – PPIP premiums on employment and self-employment income (Quebec)
const Caption<Sch10::Field> kSch10[] = {
    {Sch10::F_Opted, "Entered into an agreement with the Canada Employment Insurance Commission", 0, nullptr, 0},
    {Sch10::F_SelfEmployedEarnings, "Net self-employment earnings",
     0, nullptr, FieldCaption::Calculated | FieldCaption::NoLine},
    {Sch10::F_Premiums, "EI premiums on self-employment and other eligible earnings",
     0, nullptr, FieldCaption::Calculated, "31217"},
    {Sch10::F_EmploymentPayable, "PPIP premiums payable on employment income", 0, nullptr, FieldCaption::Calculated},
    {Sch10::F_Credit, "PPIP premiums payable on self-employment income", 0, nullptr, FieldCaption::Calculated},
    {Sch10::F_Deduction, "Deduction for PPIP premiums on self-employment income",
     0, nullptr, FieldCaption::Calculated},
    {Sch10::F_Province, "", 0, nullptr, FieldCaption::Internal},
    {Sch10::F_InsurableEmployment, "", 0, nullptr, FieldCaption::Internal},
    {Sch10::F_OtherEmployment, "", 0, nullptr, FieldCaption::Internal},
    {Sch10::F_SelfEmployedInsurable, "", 0, nullptr, FieldCaption::Internal},
};

// Registering formFields itself gives the pages the same function-local static table that the
// constructor uses.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule10, formFields, captionRows(kSch10)},
});
} // namespace
