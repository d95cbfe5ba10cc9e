#include "ctaxdata_t2205.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(CTAXDATA_T2205_FIELDS)};
    return table;
}

} // namespace

CTaxData_T2205::CTaxData_T2205() : CTaxData_Form(formFields(), KindForm, 124)
{
}

void CTaxData_T2205::Calculate01()
{
    setAmount(F_Income, qMin(qMax(0.0, amount(F_Withdrawal)), qMax(0.0, amount(F_SpousalContribs))));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2205 = CTaxData_T2205;

// T2205 – Amounts from a spousal or common-law partner RRSP, RRIF or SPP to include in income
const Caption<T2205::Field> kT2205[] = {
    {T2205::F_SpouseName, "Contributing spouse or common-law partner", 0, nullptr, FieldCaption::Calculated},
    {T2205::F_Withdrawal, "Amounts withdrawn from spousal plans in 2024", 0, nullptr, FieldCaption::Calculated},
    {T2205::F_SpousalContribs, "Spouse's contributions to spousal plans in 2022, 2023 and 2024", 0, nullptr, 0},
    {T2205::F_Income, "Amount the contributor includes in income", 0, nullptr, FieldCaption::Calculated},
    {T2205::F_TaxDeducted, "Income tax deducted on the withdrawal", 0, nullptr, 0},
    {T2205::F_Year, "", 0, nullptr, FieldCaption::Internal},
    {T2205::F_FullName, "", 0, nullptr, FieldCaption::Internal},
    {T2205::F_SIN, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2205, formFields, captionRows(kT2205)},
});
} // namespace
