#include "taxdata_t1mnew.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1MNEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T1MNew::TaxData_T1MNew() : CTaxData_Form(formFields(), KindForm, 102)
{
}

void TaxData_T1MNew::carryForward(bool)
{
    CTaxData_Form::carryForward(false);
}

void TaxData_T1MNew::Calculate01()
{
    // Eligible only when the new home is at least 40 km closer to the new work place.
    const bool eligible = amount(F_DistanceOld) - amount(F_DistanceNew) >= 40.0;
    const double claim = eligible ? qMin(amount(F_Expenses), amount(F_IncomeAtNewLocation)) : 0.0;
    setAmount(F_Deduction, qMax(0.0, claim));
    setAmount(F_CarryForward, eligible ? amount(F_Expenses) - amount(F_Deduction) : 0.0);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1M = TaxData_T1MNew;

// T1-M – Moving expenses deduction
const Caption<T1M::Field> kT1M[] = {
    {T1M::F_OldAddress, "Address of the old residence", 0, nullptr, 0},
    {T1M::F_NewAddress, "Address of the new residence", 0, nullptr, 0},
    {T1M::F_MoveDate, "Date of the move (YYYY-MM-DD)", 0, nullptr, 0},
    {T1M::F_DistanceOld, "Distance from the old residence to the new work or school location (km)", 0, nullptr, 0},
    {T1M::F_DistanceNew, "Distance from the new residence to the new work or school location (km)", 0, nullptr, 0},
    {T1M::F_Expenses, "Total moving expenses", 0, nullptr, 0},
    {T1M::F_IncomeAtNewLocation, "Net eligible income earned at the new work or school location", 0, nullptr, 0},
    {T1M::F_Deduction, "Moving expenses", 0, nullptr, FieldCaption::Calculated},
    {T1M::F_CarryForward, "Moving expenses to carry forward to next year", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1_M, formFields, captionRows(kT1M)},
});
} // namespace
