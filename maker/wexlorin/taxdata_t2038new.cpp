#include "taxdata_t2038new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2038NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T2038New::TaxData_T2038New() : CTaxData_Form(formFields(), KindForm, 20)
{
}

void TaxData_T2038New::carryForward(bool)
{
    setAmount(F_CarriedForward, qMax(0.0, amount(F_LineC) - amount(F_Credit) - amount(F_Refund)));
    openWithClosingAmounts({{F_CarriedForward, F_CarriedForward}});
}

void TaxData_T2038New::Calculate01()
{
    CalculateToLineC();
    CalculateToLineD();
    CalculateToEnd(false);
}

// Holds no 2024 rate table yet: the credit base is the expenditures given at 15%.
void TaxData_T2038New::CalculateToLineC()
{
    setAmount(F_LineC, amount(F_Expenditures) * 0.15 + amount(F_CarriedForward));
}

void TaxData_T2038New::CalculateToLineD()
{
    setAmount(F_LineD, qMin(amount(F_LineC), qMax(0.0, amount(F_NetFederalTax))));
}

void TaxData_T2038New::CalculateToEnd(bool minimumTax)
{
    const double limit = minimumTax ? qMax(0.0, amount(F_NetFederalTax) - amount(F_T691Amount)) : amount(F_LineD);
    setAmount(F_Credit, qMin(amount(F_LineD), limit));
    setAmount(F_Refund, 0.0);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2038 = TaxData_T2038New;

// T2038(IND) – Investment tax credit (individuals)
const Caption<T2038::Field> kT2038[] = {
    {T2038::F_Expenditures, "Qualified expenditures", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_CarriedForward, "Unused credits from prior years", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_NetFederalTax, "Net federal tax before the credit", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_Credit, "Investment tax credit", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_Refund, "Refund of investment tax credit", 0, nullptr, FieldCaption::Calculated},
    {T2038::F_LineC, "", 0, nullptr, FieldCaption::Internal},
    {T2038::F_AMTAmount, "", 0, nullptr, FieldCaption::Internal},
    {T2038::F_T691Amount, "", 0, nullptr, FieldCaption::Internal},
    {T2038::F_LineD, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T2038IND, formFields, captionRows(kT2038)},
});
} // namespace
