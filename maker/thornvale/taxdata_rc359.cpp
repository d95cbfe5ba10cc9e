#include "taxdata_rc359.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <algorithm>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC359_FIELDS)};
    return table;
}

} // namespace

TaxData_RC359::TaxData_RC359() : CTaxData_Form(formFields(), KindForm, 145)
{
}

bool TaxData_RC359::worksExcess() const
{
    return isAmountEntered(amount(F_AllocatedContributions));
}

// Line 7, the excess: the contributions allocated less 20 % of the employment income (or the
// excess typed); line 10, the tax: the excess times 33 % and the province's top rate.
void TaxData_RC359::Calculate01()
{
    using namespace tax2024;
    if (worksExcess())
        setAmount(F_ExcessAmount,
                  std::max(0.0, cents(amount(F_AllocatedContributions)
                                      - cents(std::max(0.0, amount(F_EmploymentIncome)) * forms::kEpspEmploymentShare))));
    const double provincial = forms::epspProvincialRate(getMainTaxProvince());
    setAmount(F_ProvincialRate, provincial * 100.0);
    setAmount(F_TaxRate, (forms::kEpspFederalRate + provincial) * 100.0);
    setAmount(F_Tax, cents(std::max(0.0, amount(F_ExcessAmount)) * (forms::kEpspFederalRate + provincial)));
}

CTaxData_Form::FieldView TaxData_RC359::fieldView(int field) const
{
    return field == F_ExcessAmount && worksExcess() ? FieldView::ReadOnly : FieldView::AsCaptioned;
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC359 = TaxData_RC359;

// RC359 – Tax on excess employees profit sharing plan amounts
const Caption<RC359::Field> kRC359[] = {
    {RC359::F_AllocatedContributions, "Employer contributions allocated to you as a specified employee (T4PS box 41)",
     0, nullptr, 0},
    {RC359::F_EmploymentIncome, "Employment income from that employer (T4 slips)", 0, nullptr, 0},
    {RC359::F_ExcessAmount, "Excess EPSP amount (line 7: box 41 less 20 % of the employment income; typed when box 41 "
                            "is not given), deducted on line 22900", 0, nullptr, 0},
    {RC359::F_ProvincialRate, "Provincial or territorial rate (%) of the province of residence on December 31 "
                              "(Quebec 0)", 0, nullptr, FieldCaption::Calculated},
    {RC359::F_TaxRate, "Rate of the tax (%): 33 % and the provincial rate", 0, nullptr, FieldCaption::Calculated},
    {RC359::F_Tax, "Tax on excess EPSP amounts (line 41800)", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC359, formFields, captionRows(kRC359)},
});
} // namespace
