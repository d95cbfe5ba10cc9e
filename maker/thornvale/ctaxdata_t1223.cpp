/*
 * Defines the clergy residence form. A field table is built once from the header's field list and
 * passed to the base constructor. Calculate01 copies four entered values into a tax2024 input and
 * stores the computed deduction. isEmployer matches a payer name against the employer typed on the
 * form. A static caption registration at the end describes the fields for the pages and refers
 * back to the same table.
 */
#include "ctaxdata_t1223.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    // Built on the first call, then shared by every instance and by the caption registration
    // below, which is given this function rather than a copy of the table.
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1223_FIELDS)};
    return table;
}

} // namespace

CTaxData_T1223::CTaxData_T1223() : CTaxData_Form(formFields(), KindForm, 103)
{
}

void CTaxData_T1223::Calculate01()
{
    tax2024::forms::ClergyResidenceInput in;
    in.remuneration = amount(F_Remuneration);
    in.providedResidence = amount(F_ProvidedResidence);
    // The rent paid field becomes the input's housing cost, and the months field starts at 12 by
    // its default in the field list.
    in.housingCost = amount(F_RentPaid);
    in.months = intValue(F_Months);
    setAmount(F_Deduction, tax2024::forms::clergyResidenceDeduction(in));
}

bool CTaxData_T1223::isEmployer(const QString &payer) const
{
    // simplified() trims and collapses inner whitespace, and this is done on both sides, so "St
    // Anne" matches " st anne ". A blank employer matches no payer.
    const QString employer = text(F_Employer).simplified();
    return !employer.isEmpty() && employer.compare(payer.simplified(), Qt::CaseInsensitive) == 0;
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1223 = CTaxData_T1223;

// T1223 – Clergy residence deduction
const Caption<T1223::Field> kT1223[] = {
    {T1223::F_Employer, "Name of the employer of the clergy office (Part A), as on its T4 slip", 0, nullptr, 0},
    {T1223::F_Remuneration, "Remuneration from the office or employment (box 14 of that employer's T4 slips)",
     0, nullptr, FieldCaption::Calculated},
    {T1223::F_ProvidedResidence, "Fair rental value of a residence provided", 0, nullptr, 0},
    {T1223::F_RentPaid, "Rent paid or fair rental value of the residence", 0, nullptr, 0},
    {T1223::F_Months, "Months of the year as a member of the clergy", 0, nullptr, 0},
    {T1223::F_Deduction, "Clergy residence deduction", 0, nullptr, FieldCaption::Calculated},
    {T1223::F_FirstName, "", 0, nullptr, FieldCaption::Internal},
    {T1223::F_LastName, "", 0, nullptr, FieldCaption::Internal},
    {T1223::F_Year, "", 0, nullptr, FieldCaption::Internal},
    {T1223::F_SIN, "", 0, nullptr, FieldCaption::Internal},
    {T1223::F_Address, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1223, formFields, captionRows(kT1223)},
});
} // namespace
