#include "taxdata_t225.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T225_FIELDS)};
    return table;
}

} // namespace

TaxData_T225::TaxData_T225() : CTaxData_Form(formFields(), KindForm, 174)
{
}

void TaxData_T225::Calculate01()
{
    setAmount(F_Credit, qMin(qMax(0.0, amount(F_Investment)), 27000.0) * 0.45);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T225 = TaxData_T225;

// T225 – Manitoba employee share purchase tax credit receipt
const Caption<T225::Field> kT225[] = {
    {T225::F_Investment, "Eligible investment", 0, nullptr, 0},
    {T225::F_Credit, "Employee share purchase tax credit", 0, nullptr, FieldCaption::Calculated},
    {T225::F_Age, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T225, formFields, captionRows(kT225)},
});
} // namespace
