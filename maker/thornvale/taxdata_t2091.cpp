#include "taxdata_t2091.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2091_FIELDS)};
    return table;
}

} // namespace

TaxData_T2091::TaxData_T2091(int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
}

// Exempt share: (1 + years designated) / years owned.
void TaxData_T2091::Calculate01()
{
    const double gain = qMax(0.0, amount(F_Proceeds) - amount(F_Cost) - amount(F_Outlays));
    setAmount(F_Gain, gain);
    const int owned = intValue(F_YearsOwned);
    const double share = owned > 0 ? qMin(1.0, (1.0 + intValue(F_YearsDesignated)) / owned) : 0.0;
    setAmount(F_ExemptGain, gain * share);
    setAmount(F_Designated, gain - amount(F_ExemptGain));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2091 = TaxData_T2091;

// T2091(IND) – Designation of a property as a principal residence
const Caption<T2091::Field> kT2091[] = {
    {T2091::F_FullName, "Name", 0, nullptr, FieldCaption::Calculated},
    {T2091::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T2091::F_Description, "Address or description of the property", 0, nullptr, 0},
    {T2091::F_Switch, "Type of property", 0, nullptr, 0},
    {T2091::F_AcquiredYear, "Year the property was acquired", 0, nullptr, 0},
    {T2091::F_YearsDesignated, "Years designated as principal residence after 1971", 0, nullptr, 0},
    {T2091::F_YearsOwned, "Years owned after 1971", 0, nullptr, 0},
    {T2091::F_Proceeds, "Proceeds of disposition", 0, nullptr, 0},
    {T2091::F_Cost, "Adjusted cost base", 0, nullptr, 0},
    {T2091::F_Outlays, "Outlays and expenses", 0, nullptr, 0},
    {T2091::F_Gain, "Capital gain before the exemption", 0, nullptr, FieldCaption::Calculated},
    {T2091::F_ExemptGain, "Principal residence exemption", 0, nullptr, FieldCaption::Calculated},
    {T2091::F_Designated, "Capital gain after the exemption", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2091IND, formFields, captionRows(kT2091)},
    {CTaxData_Form::KindForm, FormType::T2091IND_WS, formFields, captionRows(kT2091)},
});
} // namespace
