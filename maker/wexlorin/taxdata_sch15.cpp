#include "taxdata_sch15.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "money2024.h"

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

// Line 20805: the contributions of 2024 and those carried forward undeducted from earlier
// years, up to the FHSA participation room of 2024 (at most the annual 8,000 and up to 8,000
// carried forward) less the transfers from RRSPs, which use the room and are not deducted.
void TaxData_Sch15::Calculate01()
{
    const double deductible = qMax(0.0, amount(F_Contributions)) + qMax(0.0, amount(F_CarryForward));
    const double room = qMax(0.0, amount(F_ParticipationRoom) - qMax(0.0, amount(F_Transfers)));
    setAmount(F_Deduction, tax2024::cents(qMin(deductible, room)));
}

void TaxData_Sch15::carryForward(bool)
{
    setAmount(F_CarryForward, qMax(0.0, tax2024::cents(qMax(0.0, amount(F_Contributions))
                                                       + qMax(0.0, amount(F_CarryForward)) - amount(F_Deduction))));
    openWithClosingAmounts({{F_CarryForward, F_CarryForward}});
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
    {Sch15::F_ParticipationRoom, "FHSA participation room for 2024 (notice of assessment)", 0, nullptr, 0},
    {Sch15::F_CarryForward, "Unused FHSA contributions from prior years, not yet deducted (notice of assessment)", 0,
     nullptr, 0},
    {Sch15::F_Deduction, "FHSA deduction: the contributions and the unused ones, up to the participation room less "
                         "the transfers from RRSPs", 0, nullptr, FieldCaption::Calculated},
    {Sch15::F_FirstFhsa68930, "The first FHSA was opened, or you became a successor holder, in 2024 (field 68930)",
     0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule15, formFields, captionRows(kSch15)},
});
} // namespace
