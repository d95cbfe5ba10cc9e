#include "taxdata_t1170.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1170_FIELDS)};
    return table;
}

} // namespace

TaxData_T1170::TaxData_T1170() : CTaxData_Form(formFields(), KindForm, 113)
{
}

void TaxData_T1170::Calculate01()
{
    const double gain = qMax(0.0, amount(F_Proceeds) - amount(F_AdjustedCost) - amount(F_Outlays));
    setAmount(F_Gain, gain);
    setAmount(F_Taxable, qMax(0.0, gain - amount(F_Exempt)));
    // the part of the gain left out of income (at most the gain), for the T691
    setAmount(F_Line24, qMin(gain, qMax(0.0, amount(F_Exempt))));
    setAmount(F_Result, amount(F_Taxable));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1170 = TaxData_T1170;

// T1170 – Capital gains on gifts of certain capital property
const Caption<T1170::Field> kT1170[] = {
    {T1170::F_Proceeds, "Proceeds of disposition", 0, nullptr, 0},
    {T1170::F_AdjustedCost, "Adjusted cost base", 0, nullptr, 0},
    {T1170::F_Outlays, "Outlays and expenses", 0, nullptr, 0},
    {T1170::F_Gain, "Capital gain", 0, nullptr, FieldCaption::Calculated},
    {T1170::F_Exempt, "Exempt portion of the gain", 0, nullptr, 0},
    {T1170::F_Taxable, "Capital gain to report", 0, nullptr, FieldCaption::Calculated},
    {T1170::F_Result, "Capital gains on gifts of certain capital property", 0, nullptr, FieldCaption::Calculated},
    {T1170::F_Line24, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1170, formFields, captionRows(kT1170)},
});
} // namespace
