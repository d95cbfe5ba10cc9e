#include "taxdata_t1248schd.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1248SCHD_FIELDS)};
    return table;
}

} // namespace

TaxData_T1248SchD::TaxData_T1248SchD() : CTaxData_Form(formFields(), KindForm, 207)
{
}

bool TaxData_T1248SchD::isEligibleForNetFile() const
{
    const int t = intValue(F_ResidencyType);
    return t >= 1 && t <= 5;
}

int TaxData_T1248SchD::ValidateWithT1(int, CString &text, bool foreignMailing, bool, bool immigrant, bool emigrant) const
{
    if (flag(F_ForeignMailing) != foreignMailing) {
        text = CString(QStringLiteral("The mailing address on the T1 does not match form T1248 Schedule D."));
        return 1;
    }
    if ((intValue(F_ResidencyType) == 4) != immigrant || (intValue(F_ResidencyType) == 5) != emigrant) {
        text = CString(QStringLiteral("The residency status on the T1 does not match form T1248 Schedule D."));
        return 2;
    }
    return 0;
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1248SchD = TaxData_T1248SchD;

// T1248 Schedule D – Information about your residency status
const Caption<T1248SchD::Field> kT1248D[] = {
    {T1248SchD::F_ResidencyType, "Residency status in 2024", 0, nullptr, 0},
    {T1248SchD::F_ForeignMailing, "Mailing address outside Canada", 0, nullptr, 0},
    {T1248SchD::F_Country, "Country of residence", 0, nullptr, 0},
    {T1248SchD::F_EntryDate, "Date of entry into Canada (YYYY-MM-DD)", 0, nullptr, 0},
    {T1248SchD::F_DepartureDate, "Date of departure from Canada (YYYY-MM-DD)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1248SchD, formFields, captionRows(kT1248D)},
});
} // namespace
