#include "ctaxdata_gst370.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_GST370_FIELDS)};
    return table;
}

} // namespace

CTaxData_GST370::CTaxData_GST370() : CTaxData_Form(formFields(), KindForm, 28)
{
}

void CTaxData_GST370::Calculate01()
{
    const double r = amount(F_GSTRate);
    setAmount(F_Rebate, amount(F_EligibleExpenses) * r / (100.0 + r));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using GST370 = CTaxData_GST370;

// GST370 – Employee and partner GST/HST rebate application
const Caption<GST370::Field> kGST370[] = {
    {GST370::F_EligibleExpenses, "Eligible expenses on which GST/HST was paid", 0, nullptr, 0},
    {GST370::F_GSTRate, "GST/HST rate (%)", 0, nullptr, 0},
    {GST370::F_Rebate, "Employee and partner GST/HST rebate", 0, nullptr, FieldCaption::Calculated},
    {GST370::F_FirstName, "", 0, nullptr, FieldCaption::Internal},
    {GST370::F_LastName, "", 0, nullptr, FieldCaption::Internal},
    {GST370::F_SIN, "", 0, nullptr, FieldCaption::Internal},
    {GST370::F_Year, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::GST370, formFields, captionRows(kGST370)},
});
} // namespace
