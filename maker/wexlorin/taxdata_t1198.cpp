#include "taxdata_t1198.h"
#include "fieldcaptions.h"
#include "forms2024.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1198_FIELDS)};
    return table;
}

} // namespace

TaxData_T1198::TaxData_T1198() : CTaxData_Form(formFields(), KindForm, 213)
{
}

void TaxData_T1198::Calculate01()
{
    double years = 0.0;
    for (int f = F_Year2014; f <= F_Year2023; ++f)
        years += qMax(0.0, amount(f));
    const double total = years >= 0.01 ? tax2024::cents(years) : qMax(0.0, amount(F_Payment));
    setAmount(F_PrincipalTotal, total);
    setFlag(F_Qualifies, tax2024::forms::retroactivePaymentQualifies(total));
    // the notional tax of the earlier years is the CRA's to work
    setAmount(F_Notional, 0.0);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1198 = TaxData_T1198;

// T1198 – Statement of qualifying retroactive lump-sum payment
const Caption<T1198::Field> kT1198[] = {
    {T1198::F_Payment, "Qualifying retroactive lump-sum payment", 0, nullptr, 0},
    {T1198::F_Notional, "Notional tax on the payment", 0, nullptr, FieldCaption::Calculated},
    {T1198::F_Name, "", 0, nullptr, FieldCaption::Internal},
    {T1198::F_SIN, "", 0, nullptr, FieldCaption::Internal},
    {T1198::F_Year2014, "Principal relating to 2014", 0, nullptr, 0},
    {T1198::F_Year2015, "Principal relating to 2015", 0, nullptr, 0},
    {T1198::F_Year2016, "Principal relating to 2016", 0, nullptr, 0},
    {T1198::F_Year2017, "Principal relating to 2017", 0, nullptr, 0},
    {T1198::F_Year2018, "Principal relating to 2018", 0, nullptr, 0},
    {T1198::F_Year2019, "Principal relating to 2019", 0, nullptr, 0},
    {T1198::F_Year2020, "Principal relating to 2020", 0, nullptr, 0},
    {T1198::F_Year2021, "Principal relating to 2021", 0, nullptr, 0},
    {T1198::F_Year2022, "Principal relating to 2022", 0, nullptr, 0},
    {T1198::F_Year2023, "Principal relating to 2023", 0, nullptr, 0},
    {T1198::F_PrincipalTotal, "Total principal", 0, nullptr, FieldCaption::Calculated},
    {T1198::F_Qualifies, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1198, formFields, captionRows(kT1198)},
});
} // namespace
