#include "taxdata_tl2_new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_TL2_NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_TL2_New::TaxData_TL2_New() : CTaxData_Form(formFields(), KindForm, 92)
{
}

// Meals at 50 % (80 % for a long-haul truck driver's eligible travel periods), lodging in
// full, less what the employer reimbursed and did not include in income.
void TaxData_TL2_New::Calculate01()
{
    setAmount(F_Deduction, tax2024::forms::mealsAndLodgingClaim(amount(F_Meals), flag(F_LongHaulDriver),
                                                                amount(F_Lodging), amount(F_Reimbursed)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using TL2 = TaxData_TL2_New;

// TL2 – Claim for meals and lodging expenses
const Caption<TL2::Field> kTL2[] = {
    {TL2::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {TL2::F_EmployerName, "Employer's name", 0, nullptr, 0},
    {TL2::F_Trips, "Number of trips", 0, nullptr, 0},
    {TL2::F_Meals, "Meal expenses (counted at 50 %)", 0, nullptr, 0},
    {TL2::F_LongHaulDriver, "Long-haul truck driver: the meals are those of eligible travel periods (counted at 80 %)",
     0, nullptr, 0},
    {TL2::F_Lodging, "Lodging and shower expenses (counted in full)", 0, nullptr, 0},
    {TL2::F_Reimbursed, "Reimbursements and allowances not included in income", 0, nullptr, 0},
    {TL2::F_Deduction, "Other employment expenses (line 22900)", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::TL2, formFields, captionRows(kTL2)},
});
} // namespace
