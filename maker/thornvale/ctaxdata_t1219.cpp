#include "ctaxdata_t1219.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1219_FIELDS)};
    return table;
}

} // namespace

CTaxData_T1219::CTaxData_T1219() : CTaxData_Form(formFields(), KindForm, 89)
{
}

void CTaxData_T1219::Calculate01()
{
    // Holds no 2024 arithmetic yet: totals what its callers read afterwards.
    setAmount(F_ProvincialMinimum, 0.0);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1219 = CTaxData_T1219;

// T1219 – Provincial or territorial alternative minimum tax
const Caption<T1219::Field> kT1219[] = {
    {T1219::F_Province, "Province or territory", 0, "province", 0},
    {T1219::F_FederalMinimum, "Federal minimum tax", 0, nullptr, 0},
    {T1219::F_ProvincialMinimum, "Provincial or territorial minimum tax", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1219, formFields, captionRows(kT1219)},
});
} // namespace
