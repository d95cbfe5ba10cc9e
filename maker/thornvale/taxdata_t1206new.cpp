#include "taxdata_t1206new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1206NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T1206New::TaxData_T1206New() : CTaxData_Form(formFields(), KindForm, 29)
{
}

void TaxData_T1206New::Calculate01()
{
    CalculateTOSI();
    CalculateFederal();
}

// Split income is taxed at the top federal rate of 2024 (33%), less the dividend credit.
void TaxData_T1206New::CalculateFederal()
{
    setAmount(F_TaxOnSplitIncome, qMax(0.0, amount(F_SplitIncome) * 0.33 - amount(F_DividendCredit)));
}

void TaxData_T1206New::CalculateTOSI()
{
    setAmount(F_TOSIDeduction, amount(F_SplitIncome));
    setAmount(F_TOSIIncome, amount(F_SplitIncome));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1206 = TaxData_T1206New;

// T1206 – Tax on split income
const Caption<T1206::Field> kT1206[] = {
    {T1206::F_Flag, "Split income is from an excluded business or an excluded amount", 0, nullptr, 0},
    {T1206::F_SplitIncome, "Split income", 0, nullptr, 0},
    {T1206::F_TOSIDeduction, "Split income deducted on line 23200", 0, nullptr, FieldCaption::Calculated},
    {T1206::F_DividendCredit, "Dividend tax credit on split income", 0, nullptr, FieldCaption::Calculated},
    {T1206::F_TaxOnSplitIncome, "Federal tax on split income", 0, nullptr, FieldCaption::Calculated},
    {T1206::F_FederalTaxable, "", 0, nullptr, FieldCaption::Internal},
    {T1206::F_TOSIIncome, "", 0, nullptr, FieldCaption::Internal},
    {T1206::F_TOSIOther, "", 0, nullptr, FieldCaption::Internal},
    {T1206::F_68330, "Split income: taxable dividends (field 68330)", 0, nullptr, 0},
    {T1206::F_68340, "Split income: dividends other than eligible dividends (field 68340)", 0, nullptr, 0},
    {T1206::F_68360, "Split income: carrying charges claimed (field 68360)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1206, formFields, captionRows(kT1206)},
});
} // namespace
