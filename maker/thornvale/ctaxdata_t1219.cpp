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
    setAmount(F_ProvincialMinimum, 0.0);
}

void CTaxData_T1219::collectWarnings(QList<CString> &warnings) const
{
    if (isAmountEntered(amount(F_FederalMinimum)))
        warnings.append(CString("Form T1219 (minimum tax of several jurisdictions) is not worked by this program for "
                                "2024: the amounts typed on it reach no line. The additional tax for minimum tax "
                                "purposes of one province is worked on its 428. Please work the T1219 apart."));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1219 = CTaxData_T1219;

// T1219 – Provincial or territorial alternative minimum tax
const Caption<T1219::Field> kT1219[] = {
    {T1219::F_Province, "Province or territory", 0, "province", 0},
    {T1219::F_FederalMinimum, "Federal minimum tax (not worked for 2024: reaches no line)", 0, nullptr, 0},
    {T1219::F_ProvincialMinimum, "Provincial or territorial minimum tax of several jurisdictions: not worked for "
                                 "2024 (the one-province additional tax is worked on the 428)", 0, nullptr,
     FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1219, formFields, captionRows(kT1219)},
});
} // namespace
