#include "taxdata_t2039.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2039_FIELDS)};
    return table;
}

} // namespace

TaxData_T2039::TaxData_T2039() : CTaxData_Form(formFields(), KindForm, 199)
{
}

void TaxData_T2039::Calculate01()
{
    setAmount(F_Credit, 0.0);
}

void TaxData_T2039::collectWarnings(QList<CString> &warnings) const
{
    if (isAmountEntered(amount(F_Expenses)))
        warnings.append(CString("Form T2039: the air quality improvement tax credit is nil for 2024 (it was for "
                                "expenditures from September 1, 2021, to December 31, 2022, claimed on the 2022 "
                                "return): the expenditures typed give no credit. Please remove the form."));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2039 = TaxData_T2039;

// T2039 – Air quality improvement tax credit
const Caption<T2039::Field> kT2039[] = {
    {T2039::F_Expenses, "Qualifying ventilation and air filtration expenditures (only those made from September 1, "
                        "2021, to December 31, 2022 qualified, claimed on the 2022 return)", 0, nullptr, 0},
    {T2039::F_Credit, "Air quality improvement tax credit: nil for 2024", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2039, formFields, captionRows(kT2039)},
});
} // namespace
