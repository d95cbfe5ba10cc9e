#include "taxdata_t224.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "investmentcredits2024.h"

#include <algorithm>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T224_FIELDS)};
    return table;
}

QString money(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

TaxData_T224::TaxData_T224() : CTaxData_Form(formFields(), KindForm, 173)
{
}

// Line 2: 45 % of the investment of the year (at most 60,000: a credit of at most 27,000);
// line 3 the credits available, at most 27,000; line 4 the year's credit, refundable; line 5
// the rest, for the MB428.
void TaxData_T224::calculateCredits()
{
    using namespace tax2024::credits;
    const double invested = std::clamp(amount(F_Investment), 0.0, kManitobaCedInvestmentMax);
    const double year = std::min(tax2024::cents(invested * kManitobaShareCreditRate), kManitobaCedCreditMax);
    setAmount(F_Credit, year);
    const double available = std::min(tax2024::cents(std::max(0.0, amount(F_UnusedPrior)) + year), kManitobaCedCreditMax);
    setAmount(F_Available, available);
    setAmount(F_Refundable, year);
    setAmount(F_NonRefundableAvailable, std::max(0.0, tax2024::cents(available - year)));
}

// Line 7: the credits of line 5 up to the Manitoba tax of line 6.
void TaxData_T224::Calculate01()
{
    calculateCredits();
    if (getMainTaxProvince() != Province::Manitoba)
        setAmount(F_ManitobaTax, 0.0);
    setAmount(F_NonRefundable,
              std::min(amount(F_NonRefundableAvailable), std::max(0.0, amount(F_ManitobaTax))));
}

void TaxData_T224::collectWarnings(QList<CString> &warnings) const
{
    using namespace tax2024::credits;
    if (getMainTaxProvince() != Province::Manitoba && isAmountEntered(amount(F_Available)))
        warnings.append(CString(QStringLiteral("Form T224 holds Manitoba credits, but this return is not of a resident "
                                               "of Manitoba: they reach no line of it. Please confirm the province "
                                               "or remove the form.")));
    if (amount(F_Investment) - kManitobaCedInvestmentMax >= 0.005)
        warnings.append(CString(QStringLiteral("The investment of %1 typed on form T224 (T1256) is more than the %2 a "
                                               "year that earns the Manitoba community enterprise development tax "
                                               "credit: the credit is worked on %2 (%3). Please confirm the "
                                               "investment.")
                                    .arg(money(amount(F_Investment)), money(kManitobaCedInvestmentMax),
                                         money(kManitobaCedCreditMax))));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T224 = TaxData_T224;

// T224 (form T1256) – Manitoba community enterprise development tax credit
const Caption<T224::Field> kT224[] = {
    {T224::F_UnusedPrior, "Line 1: unused credit from your 2023 notice of assessment or reassessment", 0, nullptr, 0},
    {T224::F_Investment, "Eligible investment of the year (slip T2CEDTC; 45 % of at most $60,000 is credited)", 0,
     nullptr, 0},
    {T224::F_Credit, "Line 2: community enterprise development tax credit of the year (at most $27,000)", 0, nullptr,
     FieldCaption::Calculated},
    {T224::F_Available, "Line 3: credits available (at most $27,000)", 0, nullptr, FieldCaption::Calculated},
    {T224::F_Refundable, "Line 4: refundable credit (MB479 line 61484)", 0, nullptr, FieldCaption::Calculated},
    {T224::F_NonRefundableAvailable, "Line 5: non-refundable credits available", 0, nullptr, FieldCaption::Calculated},
    {T224::F_ManitobaTax, "Line 6: Manitoba tax (form MB428)", 0, nullptr, FieldCaption::Calculated},
    {T224::F_NonRefundable, "Line 7: non-refundable credit (MB428 line 60830)", 0, nullptr, FieldCaption::Calculated},
    {T224::F_Age, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T224, formFields, captionRows(kT224)},
});
} // namespace
