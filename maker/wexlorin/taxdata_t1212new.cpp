#include "taxdata_t1212new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1212NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T1212New::TaxData_T1212New() : CTaxData_Form(formFields(), KindForm, 18)
{
}

void TaxData_T1212New::carryForward(bool)
{
    openWithClosingAmounts({{F_BalanceLastYear, F_F67910}});
}

void TaxData_T1212New::Calculate01()
{
    setAmount(F_F67910, qMax(0.0, amount(F_BalanceLastYear) + amount(F_Deferred) - amount(F_Included)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1212 = TaxData_T1212New;

// T1212 – Statement of deferred security options benefits
const Caption<T1212::Field> kT1212[] = {
    {T1212::F_BalanceLastYear, "Deferred security option benefits at the end of 2023", 0, nullptr, 0},
    {T1212::F_Deferred, "Security option benefits deferred in 2024", 0, nullptr, 0},
    {T1212::F_Included, "Deferred benefits included in income in 2024", 0, nullptr, 0},
    {T1212::F_F67910, "Balance of deferred security option benefits", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1212, formFields, captionRows(kT1212)},
});
} // namespace
