#include "taxdata_sch15.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH15_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch15::TaxData_Sch15() : CTaxData_Form(formFields(), KindForm, 205)
{
}

void TaxData_Sch15::Calculate01()
{
    // Holds no 2024 arithmetic yet: totals what its callers read afterwards.
    // 2024 annual limit 8000, lifetime 40000, with up to 8000 carried forward.
    const double room = amount(F_ParticipationRoom) + amount(F_CarryForward);
    setAmount(F_Deduction, qMax(0.0, qMin(amount(F_Contributions), room)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch15 = TaxData_Sch15;

// Schedule 15 – FHSA contributions, transfers and activities
const Caption<Sch15::Field> kSch15[] = {
    {Sch15::F_Age, "Age at the end of 2024", 0, nullptr, FieldCaption::Calculated},
    {Sch15::F_Contributions, "FHSA contributions made in 2024 (T4FHSA box 18)", 0, nullptr, FieldCaption::Calculated},
    {Sch15::F_Transfers, "Transfers from an RRSP to an FHSA in 2024", 0, nullptr, 0},
    {Sch15::F_ParticipationRoom, "FHSA participation room for 2024", 0, nullptr, 0},
    {Sch15::F_CarryForward, "Undeducted FHSA contributions from prior years", 0, nullptr, 0},
    {Sch15::F_Deduction, "FHSA deduction", 0, nullptr, FieldCaption::Calculated},
    {Sch15::F_FirstFhsa68930, "The first FHSA was opened, or you became a successor holder, in 2024 (field 68930)",
     0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule15, formFields, captionRows(kSch15)},
});
} // namespace
