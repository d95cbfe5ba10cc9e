#include "taxdata_t224.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T224_FIELDS)};
    return table;
}

} // namespace

TaxData_T224::TaxData_T224() : CTaxData_Form(formFields(), KindForm, 173)
{
}

void TaxData_T224::Calculate01()
{
    // 45% of the eligible investment, at most 67500 (a 30375 credit).
    setAmount(F_Credit, qMin(qMax(0.0, amount(F_Investment)), 67500.0) * 0.45);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T224 = TaxData_T224;

// T224 – Manitoba community enterprise development tax credit receipt
const Caption<T224::Field> kT224[] = {
    {T224::F_Investment, "Eligible investment", 0, nullptr, 0},
    {T224::F_Credit, "Community enterprise development tax credit", 0, nullptr, FieldCaption::Calculated},
    {T224::F_Age, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T224, formFields, captionRows(kT224)},
});
} // namespace
