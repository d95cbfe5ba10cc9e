/*
 * Works the T1172 additional tax from the payments less the deducted contributions, with rates
 * chosen by the province code, and registers the captions the pages show for its fields.
 * Calculate01 writes FederalTax, QuebecTax and Result from the entered amounts and switches. The
 * caption table and its registration tie the field enums to the form type.
 */
#include "taxdata_t1172new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// One field table, built on the first call and shared by every instance; the constructor and the
// caption registration both take it from here.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1172NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T1172New::TaxData_T1172New() : CTaxData_Form(formFields(), KindForm, 17)
{
}

void TaxData_T1172New::Calculate01()
{
    // Negative differences are clamped, so contributions above the payments give a base of 0 and
    // no tax. Example: payments of 10,000 less contributions of 4,000 give 6,000. With province
    // code 11 that is 720 federal and 480 Quebec; otherwise it is 1,200 federal and 0 Quebec.
    const double base = qMax(0.0, amount(F_AIPIncome) - amount(F_RRSPDeduction));
    setAmount(F_FederalTax, base * (intValue(F_Province) == 11 ? 0.12 : 0.20));
    setAmount(F_QuebecTax, intValue(F_Province) == 11 ? base * 0.08 : 0.0);
    // Result takes the Quebec amount only when both switches are set; otherwise it takes the
    // federal amount.
    setAmount(F_Result, flag(F_SwitchA) && flag(F_SwitchB) ? amount(F_QuebecTax) : amount(F_FederalTax));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1172 = TaxData_T1172New;

// T1172 – Additional tax on accumulated income payments from RESPs
const Caption<T1172::Field> kT1172[] = {
    {T1172::F_AIPIncome, "Accumulated income payments received (T4A box 040)", 0, nullptr, FieldCaption::Calculated},
    {T1172::F_RRSPDeduction, "Contributions to an RRSP or SPP deducted against the payments", 0, nullptr, 0},
    {T1172::F_SwitchA, "The payments were made to you as the subscriber", 0, nullptr, 0},
    {T1172::F_SwitchB, "Resident of Quebec at the end of 2024", 0, nullptr, 0},
    {T1172::F_FederalTax, "Federal additional tax", 0, nullptr, FieldCaption::Calculated},
    {T1172::F_QuebecTax, "Additional tax for Quebec residents", 0, nullptr, FieldCaption::Calculated},
    {T1172::F_Result, "Tax on accumulated income payments", 0, nullptr, FieldCaption::Calculated},
    {T1172::F_Province, "", 0, nullptr, FieldCaption::Internal},
    {T1172::F_FirstName, "", 0, nullptr, FieldCaption::Internal},
    {T1172::F_LastName, "", 0, nullptr, FieldCaption::Internal},
    {T1172::F_Address, "", 0, nullptr, FieldCaption::Internal},
    {T1172::F_SIN, "", 0, nullptr, FieldCaption::Internal},
    {T1172::F_68270, "Accumulated income payments transferred to an RDSP (field 68270)", 0, nullptr, 0},
    {T1172::F_68280, "Accumulated income payments transferred to an RRSP, PRPP or SPP (field 68280)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1172, formFields, captionRows(kT1172)},
});
} // namespace
