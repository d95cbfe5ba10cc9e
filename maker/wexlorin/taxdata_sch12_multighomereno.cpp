#include "taxdata_sch12_multighomereno.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH12_MULTIGHOMERENO_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno() : CTaxData_Form(formFields(), KindForm, 133)
{
}

void TaxData_Sch12_MultigHomeReno::Calculate01()
{
    // 15% of at most 50000 of eligible expenses.
    setAmount(F_Credit, qMin(qMax(0.0, amount(F_Expenses)), 50000.0) * 0.15);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch12 = TaxData_Sch12_MultigHomeReno;

// Schedule 12 – Multigenerational home renovation tax credit
const Caption<Sch12::Field> kSch12[] = {
    {Sch12::F_Expenses, "Eligible renovation expenses (maximum $50,000)", 0, nullptr, 0},
    {Sch12::F_Credit, "Multigenerational home renovation tax credit", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule12, formFields, captionRows(kSch12)},
});
} // namespace
