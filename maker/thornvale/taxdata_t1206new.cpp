#include "taxdata_t1206new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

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

// Line 8: split income at the top federal rate (line 40424). Lines 14 to 24: line 8 less the
// disability amounts at the lowest rate and the dividend tax credit on the split dividends
// (9.0301 % of the dividends other than eligible, 15.0198 % of the eligible ones); the foreign
// tax credit on split income (line 23) is not worked.
void TaxData_T1206New::CalculateFederal()
{
    namespace fed = tax2024::fed;
    const double split = qMax(0.0, amount(F_SplitIncome));
    setAmount(F_TaxOnSplitIncome, tax2024::cents(split * tax2024::forms::kSplitIncomeRate));
    setAmount(F_DisabilityCredit, tax2024::cents(qMax(0.0, amount(F_DisabilityAmounts)) * fed::kLowestRate));
    const double dividends = qBound(0.0, amount(F_68330), split);
    const double other = qBound(0.0, amount(F_68340), dividends);
    setAmount(F_DividendCredit, tax2024::cents(tax2024::federalOtherDividendCredit(other)
                                               + tax2024::federalEligibleDividendCredit(dividends - other)));
    setAmount(F_MinimumTax, qMax(0.0, tax2024::cents(amount(F_TaxOnSplitIncome) - amount(F_DisabilityCredit)
                                                     - amount(F_DividendCredit))));
}

void TaxData_T1206New::CalculateTOSI()
{
    setAmount(F_TOSIDeduction, qMax(0.0, amount(F_SplitIncome)));
    setAmount(F_TOSIIncome, amount(F_TOSIDeduction));
}

void TaxData_T1206New::collectWarnings(QList<CString> &warnings) const
{
    if (isAmountEntered(amount(F_SplitIncome)) && !isAmountEntered(amount(F_68330)))
        warnings.append(CString("Form T1206: no taxable dividends are typed in the split income (field 68330), so no "
                                "dividend tax credit lowers the minimum tax on split income. Please confirm that the "
                                "split income holds no dividends."));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1206 = TaxData_T1206New;

// T1206 – Tax on split income
const Caption<T1206::Field> kT1206[] = {
    {T1206::F_Flag, "Split income is from an excluded business or an excluded amount", 0, nullptr, 0},
    {T1206::F_SplitIncome, "Part 1: split income (line 4, deducted on line 23200)", 0, nullptr, 0},
    {T1206::F_68330, "Part 1: taxable amount of the dividends in the split income (line 1)", 0, nullptr, 0},
    {T1206::F_68340, "Part 1: the part of line 1 that is dividends other than eligible dividends (line 2)", 0, nullptr,
     0},
    {T1206::F_68360, "Split income: carrying charges claimed (field 68360)", 0, nullptr, 0},
    {T1206::F_TOSIDeduction, "Split income deducted on line 23200", 0, nullptr, FieldCaption::Calculated},
    {T1206::F_TaxOnSplitIncome, "Part 2, line 8: federal tax on split income (33 %, line 40424)", 0, nullptr,
     FieldCaption::Calculated},
    {T1206::F_DisabilityAmounts, "Part 2: disability amounts (lines 31600 and 31800)", 0, nullptr,
     FieldCaption::Calculated},
    {T1206::F_DisabilityCredit, "Part 2, line 14: their credit (15 %)", 0, nullptr, FieldCaption::Calculated},
    {T1206::F_DividendCredit, "Part 2, line 21: dividend tax credit on split income (it is part of line 40425)", 0,
     nullptr, FieldCaption::Calculated},
    {T1206::F_MinimumTax, "Part 2, line 24: the federal tax (line 40600) is at least this amount", 0, nullptr,
     FieldCaption::Calculated},
    {T1206::F_FederalTaxable, "", 0, nullptr, FieldCaption::Internal},
    {T1206::F_TOSIIncome, "", 0, nullptr, FieldCaption::Internal},
    {T1206::F_TOSIOther, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1206, formFields, captionRows(kT1206)},
});
} // namespace
