#include "taxdata_t225.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "investmentcredits2024.h"

#include <algorithm>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T225_FIELDS)};
    return table;
}

QString money(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

TaxData_T225::TaxData_T225() : CTaxData_Form(formFields(), KindForm, 174)
{
}

// Line 2: the credits on the receipts for succession or buy-out investments (at most
// 202,500); line 3: 45 % of the worker co-operative or participation investment, at most
// 27,000; line 4 the year's credits; line 5 with the unused credits of earlier years; line 6
// the refundable part, at most 27,000.
void TaxData_T225::calculateCredits()
{
    using namespace tax2024::credits;
    const double succession = std::clamp(amount(F_SuccessionCredits), 0.0, kManitobaEspSuccessionMax);
    const double cooperative = std::min(
        tax2024::cents(std::max(0.0, amount(F_Investment)) * kManitobaShareCreditRate), kManitobaEspCooperativeMax);
    setAmount(F_Credit, cooperative);
    const double year = tax2024::cents(succession + cooperative);
    setAmount(F_YearCredits, year);
    const double available = tax2024::cents(std::max(0.0, amount(F_UnusedPrior)) + year);
    setAmount(F_Available, available);
    const double refundable = std::min(year, kManitobaEspRefundableMax);
    setAmount(F_Refundable, refundable);
    setAmount(F_NonRefundableAvailable, std::max(0.0, tax2024::cents(available - refundable)));
}

// Line 14: the credits left after the refundable part, up to the Manitoba tax of line 7 (the
// yearly maximum of lines 8 to 13 is not applied: its 2024 figure was not found).
void TaxData_T225::Calculate01()
{
    calculateCredits();
    if (getMainTaxProvince() != Province::Manitoba)
        setAmount(F_ManitobaTax, 0.0);
    setAmount(F_NonRefundable,
              std::min(amount(F_NonRefundableAvailable), std::max(0.0, amount(F_ManitobaTax))));
}

void TaxData_T225::collectWarnings(QList<CString> &warnings) const
{
    using namespace tax2024::credits;
    if (getMainTaxProvince() != Province::Manitoba && isAmountEntered(amount(F_Available)))
        warnings.append(CString(QStringLiteral("Form T225 holds Manitoba credits, but this return is not of a resident "
                                               "of Manitoba: they reach no line of it. Please confirm the province "
                                               "or remove the form.")));
    if (amount(F_SuccessionCredits) - kManitobaEspSuccessionMax >= 0.005)
        warnings.append(CString(QStringLiteral("The credits of %1 typed on line 2 of form T225 (T1256-2) are more than "
                                               "their maximum of %2: %2 is claimed. Please confirm the receipts.")
                                    .arg(money(amount(F_SuccessionCredits)), money(kManitobaEspSuccessionMax))));
    if (std::max(0.0, amount(F_Investment)) * kManitobaShareCreditRate - kManitobaEspCooperativeMax >= 0.005)
        warnings.append(CString(QStringLiteral("45 % of the investment of %1 typed on form T225 (T1256-2) is more "
                                               "than the %2 of credit a year for worker co-operative or participation "
                                               "investments: %2 is claimed. Please confirm the investment.")
                                    .arg(money(amount(F_Investment)), money(kManitobaEspCooperativeMax))));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T225 = TaxData_T225;

// T225 (form T1256-2) – Manitoba employee share purchase tax credit
const Caption<T225::Field> kT225[] = {
    {T225::F_UnusedPrior, "Line 1: unused credit from your 2023 notice of assessment or reassessment", 0, nullptr, 0},
    {T225::F_SuccessionCredits, "Line 2: credits on your receipts for succession or buy-out investments "
                                "(at most $202,500)", 0, nullptr, 0},
    {T225::F_Investment, "Worker co-operative or participation investment of the year (45 % is credited)", 0, nullptr,
     0},
    {T225::F_Credit, "Line 3: credit for worker co-operative or participation investments (at most $27,000)", 0,
     nullptr, FieldCaption::Calculated},
    {T225::F_YearCredits, "Line 4: credits of the year", 0, nullptr, FieldCaption::Calculated},
    {T225::F_Available, "Line 5: credits available", 0, nullptr, FieldCaption::Calculated},
    {T225::F_Refundable, "Line 6: refundable credit, at most $27,000 (MB479 line 61490)", 0, nullptr,
     FieldCaption::Calculated},
    {T225::F_NonRefundableAvailable, "Credits left for the MB428 (line 5 less line 6)", 0, nullptr,
     FieldCaption::Calculated},
    {T225::F_ManitobaTax, "Line 7: Manitoba tax (form MB428)", 0, nullptr, FieldCaption::Calculated},
    {T225::F_NonRefundable, "Line 14: non-refundable credit (MB428 line 60860)", 0, nullptr, FieldCaption::Calculated},
    {T225::F_Age, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T225, formFields, captionRows(kT225)},
});
} // namespace
