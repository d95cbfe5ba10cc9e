#include "taxdata_sch13.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH13_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch13::TaxData_Sch13() : CTaxData_Form(formFields(), KindForm, 139)
{
}

void TaxData_Sch13::Calculate01()
{
    setAmount(F_Result, qMax(0.0, amount(F_Input)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch13 = TaxData_Sch13;

// Schedule 13 – Employment insurance maternity and parental benefits
const Caption<Sch13::Field> kSch13[] = {
    {Sch13::F_Switch, "Elect to have the EI maternity and parental benefits repaid through this return", 0, nullptr, 0},
    {Sch13::F_Input, "Net income used for the repayment", 0, nullptr, FieldCaption::Calculated},
    {Sch13::F_EIBenefits, "EI maternity and parental benefits received (T4E)", 0, nullptr, FieldCaption::Calculated},
    {Sch13::F_Result, "EI maternity and parental benefits repayment", 0, nullptr, FieldCaption::Calculated},
    {Sch13::F_54493, "Employment income for enhanced EI premiums (field 54493)", 0, nullptr, 0},
    {Sch13::F_54494, "Tax-exempt employment income for enhanced EI premiums (field 54494)", 0, nullptr, 0},
    {Sch13::F_53550, "Self-employment earnings for EI special benefits (field 53550)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule13, formFields, captionRows(kSch13)},
});
} // namespace
