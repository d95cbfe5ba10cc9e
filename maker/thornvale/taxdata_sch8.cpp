#include "taxdata_sch8.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH8_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch8::TaxData_Sch8() : CTaxData_Form(formFields(), KindForm, 8)
{
}

void TaxData_Sch8::Calculate01()
{
    // Holds no 2024 arithmetic yet: totals what its callers read afterwards.
    setAmount(F_Result, 0.0);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch8Old = TaxData_Sch8;

// Schedule 8 (former layout) – CPP contributions and overpayment
const Caption<Sch8Old::Field> kSch8Old[] = {
    {Sch8Old::F_PensionableEarnings, "Total CPP pensionable earnings (box 26 of all T4 slips)", 0, nullptr, 0},
    {Sch8Old::F_Contributions, "Total CPP contributions deducted (box 16 of all T4 slips)", 0, nullptr, 0},
    {Sch8Old::F_SelfEmployedEarnings, "Net self-employment earnings", 0, nullptr, FieldCaption::NoLine},
    {Sch8Old::F_Months, "Months in 2024 for which CPP contributions are required", 0, nullptr, 0},
    {Sch8Old::F_Result, "Deduction for CPP contributions on self-employment income", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule8Old, formFields, captionRows(kSch8Old)},
});
} // namespace
