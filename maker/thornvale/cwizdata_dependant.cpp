/*
 * Sets up the shared dependants record as a form with no fields of its own and one row list of
 * dependant columns, kept at a fixed number of slot rows. The constructor fills those rows.
 * carryForward tops them up again after the base carry-forward runs.
 */
#include "cwizdata_dependant.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    // Empty, because every value of this record lives in the rows.
    static const FieldTable table{};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CWIZDATA_DEPENDANT_COLUMNS)};
    return table;
}

} // namespace

CWizData_Dependant::CWizData_Dependant() : CTaxData_Form(formFields(), KindOther, 3)
{
    addRowList(rowFields());
    // The rows are filled now so that slot(i) finds a row for each i below kSlots.
    for (int i = 0; i < kSlots; ++i)
        rows().append();
}

void CWizData_Dependant::carryForward(bool keepData)
{
    CTaxData_Form::carryForward(keepData);
    // This only appends, so rows beyond kSlots are kept.
    while (rows().count() < kSlots)
        rows().append();
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Dependants = CWizData_Dependant;
constexpr unsigned S = FieldCaption::Sin;

const char *const kDependantSections[] = {"Dependants"};
const Caption<Dependants::Column> kDependantRows[] = {
    {Dependants::C_FirstName, "First name", 0, nullptr, 0},
    {Dependants::C_LastName, "Last name", 0, nullptr, 0},
    {Dependants::C_BirthDate, "Date of birth", 0, nullptr, FieldCaption::BirthDate},
    {Dependants::C_Relation, "Relationship", 0, "relation", 0},
    {Dependants::C_SIN, "Social insurance number", 0, nullptr, S},
    {Dependants::C_Infirm, "Infirm (mental or physical impairment)", 0, nullptr, 0},
    {Dependants::C_NetIncome, "Net income in 2024", 0, nullptr, 0},
};

// The empty CaptionRows gives the record no field captions; its one section is Dependants.
const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindOther, WizardRecord::Dependants, formFields, CaptionRows{}, kDependantSections, 1},
    },
    {
        {CTaxData_Form::KindOther, WizardRecord::Dependants, 0, "The family's dependants (shared by both spouses)", 0,
         rowFields, captionRows(kDependantRows), RowListCaptions::SlotRows},
    });
} // namespace
