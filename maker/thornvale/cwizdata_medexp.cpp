/*
 * Sets up the medical-expenses wizard record: seven fields for the person and one row list of
 * per-dependant columns, holding kDependants rows from the constructor on. carryForward restores
 * that row count after the base carry-forward. The static registration gives the pages captions
 * for both the fields and the rows, with C marking entries the code fills in.
 */
#include "cwizdata_medexp.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CWIZDATA_MEDEXP_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CWIZDATA_MEDEXP_COLUMNS)};
    return table;
}

} // namespace

CWizData_MedExp::CWizData_MedExp() : CTaxData_Form(formFields(), KindOther, 4)
{
    addRowList(rowFields());
    // One row per dependant, so the row index is the dependant number that dependantAmount takes.
    for (int i = 0; i < kDependants; ++i)
        rows().append();
}

void CWizData_MedExp::carryForward(bool keepData)
{
    CTaxData_Form::carryForward(keepData);
    // This only appends, so any extra rows survive.
    while (rows().count() < kDependants)
        rows().append();
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Medical = CWizData_MedExp;
// Short names keep each caption row on one line.
constexpr unsigned C = FieldCaption::Calculated;
constexpr unsigned I = FieldCaption::Internal;
constexpr unsigned S = FieldCaption::Sin;

// Only the disability supports row names a line of its own, 21500. SelfExpenses takes 33099 from
// the field list.
const Caption<Medical::Field> kMedical[] = {
    {Medical::F_FirstName, "Your first name", 0, nullptr, C},
    {Medical::F_LastName, "Your last name", 0, nullptr, C},
    {Medical::F_SIN, "Your social insurance number", 0, nullptr, C | S},
    {Medical::F_DateOfBirth, "Your date of birth", 0, nullptr, C},
    {Medical::F_SelfExpenses,
     "Medical expenses for yourself, your spouse or common-law partner and your children under 18", 0, nullptr, 0},
    {Medical::F_SelfReimbursed, "Of these expenses, the part reimbursed to you", 0, nullptr, 0},
    {Medical::F_DisabilitySupports, "Disability supports deduction", 0, nullptr, 0, "21500"},
};
const char *const kMedicalSections[] = {"Medical Expenses"};
const Caption<Medical::Column> kMedicalRows[] = {
    {Medical::C_Name, "Dependant", 0, nullptr, C},
    {Medical::C_Expenses, "Medical expenses paid", 0, nullptr, 0},
    {Medical::C_Reimbursed, "Part reimbursed", 0, nullptr, 0},
    {Medical::C_Other1, "Dependant's net income (Dependants page)", 0, nullptr, C},
    {Medical::C_Other2, "", 0, nullptr, I},
    {Medical::C_Allowable, "Allowable amount", 0, nullptr, C},
};

// The row list is registered under the same record as the fields, and rowFields supplies its
// columns.
const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindOther, WizardRecord::MedicalExpenses, formFields, captionRows(kMedical), kMedicalSections,
         1},
    },
    {
        {CTaxData_Form::KindOther, WizardRecord::MedicalExpenses, 0,
         "Medical expenses of each dependant (a child under 18 is claimed with yours on line 33099; each other "
         "dependant on line 33199, over 3 % of the dependant's net income)", 0, rowFields, captionRows(kMedicalRows),
         RowListCaptions::FixedRows | RowListCaptions::NamedRows},
    });
} // namespace
