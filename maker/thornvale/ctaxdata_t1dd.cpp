#include "ctaxdata_t1dd.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T1DD_FIELDS)};
    return table;
}

} // namespace

CTaxData_T1DD::CTaxData_T1DD() : CTaxData_Form(formFields(), KindForm, 52)
{
}

void CTaxData_T1DD::Calculate01()
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1DD = CTaxData_T1DD;

// T1-DD – Direct deposit request
const Caption<T1DD::Field> kT1DD[] = {
    {T1DD::F_Change, "Change the account on file", 0, nullptr, 0},
    {T1DD::F_Branch, "Branch number", 0, nullptr, 0},
    {T1DD::F_Institution, "Institution number", 0, nullptr, 0},
    {T1DD::F_Account, "Account number", 0, nullptr, 0},
    {T1DD::F_FirstName, "First name", 0, nullptr, FieldCaption::Calculated},
    {T1DD::F_LastName, "Last name", 0, nullptr, FieldCaption::Calculated},
    {T1DD::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T1DD::F_Street, "", 0, nullptr, FieldCaption::Internal},
    {T1DD::F_City, "", 0, nullptr, FieldCaption::Internal},
    {T1DD::F_Postcode, "", 0, nullptr, FieldCaption::Internal},
    {T1DD::F_Province, "", 0, nullptr, FieldCaption::Internal},
    {T1DD::F_Phone, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1DD, formFields, captionRows(kT1DD)},
});
} // namespace
