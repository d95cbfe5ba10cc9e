#include "taxdata_t2017new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <QDate>
#include <algorithm>
#include <vector>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2017NEW_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2017NEW_COLUMNS)};
    return table;
}

using T2017 = TaxData_T2017New;
constexpr int kTaxYear = 2024;
// Period 2 of 2024 starts on June 25.
const QDate kPeriod2Start(2024, 6, 25);

// The year of disposition; a row without a date is taken as a disposition of the year.
int dispositionYear(const FieldRecord &r)
{
    const QDate d = r.date(T2017::C_DispositionDate);
    return d.isValid() ? d.year() : kTaxYear;
}

bool inPeriod1(const FieldRecord &r)
{
    const QDate d = r.date(T2017::C_DispositionDate);
    return dispositionYear(r) < kTaxYear || (d.isValid() && d < kPeriod2Start);
}

bool qualified(const FieldRecord &r)
{
    const int kind = int(r.number(T2017::C_Kind));
    return kind == T2017::SmallBusinessShares || kind == T2017::FarmFishProperty;
}

QString money(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

TaxData_T2017New::TaxData_T2017New() : CTaxData_Form(formFields(), KindForm, 37)
{
    addRowList(rowFields());
}

// A property's reserve carries on into next year's form as its reserve claimed the year before.
void TaxData_T2017New::carryForward(bool)
{
    std::vector<FieldRecord> kept;
    for (int i = 0; i < properties().count(); ++i) {
        FieldRecord r = properties().row(i);
        if (!isAmountEntered(r.number(C_AllowedReserve)))
            continue;
        r.setNumber(C_LastYearReserve, r.number(C_AllowedReserve));
        for (int c : {C_AmountDue, C_Reserve, C_Limit, C_AllowedReserve})
            r.setNumber(c, 0.0);
        kept.push_back(r);
    }
    openWithClosingAmounts({{F_ReserveLastYear, F_Deduction}});
    for (const FieldRecord &r : kept)
        properties().append() = r;
}

// Each property's reserve is held to its limit: the lesser of the gain's share for the year
// (4/5 in the year of disposition, then 3/5, 2/5, 1/5; tenths over ten years for a transfer
// to a child) and the gain in the proportion of the proceeds not yet due, and after the year
// of disposition no more than last year's reserve. Without rows, the reserve typed for 2024
// is held to the reserves of 2023 (a property sold in 2024 is listed with its gain).
void TaxData_T2017New::Calculate01()
{
    if (hasProperties()) {
        calculateProperties();
    } else {
        setAmount(F_Deduction,
                  std::max(0.0, std::min(amount(F_ReserveThisYear), std::max(0.0, amount(F_ReserveLastYear)))));
    }
    setAmount(F_GainFromReserve, amount(F_ReserveLastYear));
}

void TaxData_T2017New::calculateProperties()
{
    namespace cg = tax2024::capitalgains;
    double lastYear = 0.0, claimed = 0.0, allowed = 0.0;
    for (int i = 0; i < properties().count(); ++i) {
        FieldRecord &r = properties().row(i);
        cg::ReserveInput in;
        in.gain = r.number(C_Gain);
        in.proceeds = r.number(C_Proceeds);
        in.amountDue = r.number(C_AmountDue);
        in.lastYearReserve = r.number(C_LastYearReserve);
        in.yearsAfterDisposition = std::max(0, kTaxYear - dispositionYear(r));
        in.tenYearReserve = r.number(C_ToChild) != 0.0;
        r.setNumber(C_Limit, cg::maximumReserve(in));
        r.setNumber(C_AllowedReserve, std::max(0.0, std::min(r.number(C_Reserve), r.number(C_Limit))));
        lastYear += std::max(0.0, r.number(C_LastYearReserve));
        claimed += r.number(C_Reserve);
        allowed += r.number(C_AllowedReserve);
    }
    setAmount(F_ReserveLastYear, tax2024::cents(lastYear));
    setAmount(F_ReserveThisYear, tax2024::cents(claimed));
    setAmount(F_Deduction, tax2024::cents(allowed));
}

void TaxData_T2017New::qualifiedReserves(double &period1Net, double &period2Claimed) const
{
    period1Net = 0.0;
    period2Claimed = 0.0;
    if (!hasProperties()) {
        // the fields of qualified farm or fishing property: the reserves of 2023 and 2024
        period1Net = amount(F_66843) - amount(F_66844);
        return;
    }
    for (int i = 0; i < properties().count(); ++i) {
        const FieldRecord &r = properties().row(i);
        if (!qualified(r))
            continue;
        if (inPeriod1(r))
            period1Net += std::max(0.0, r.number(C_LastYearReserve)) - r.number(C_AllowedReserve);
        else
            period2Claimed += r.number(C_AllowedReserve);
    }
    period1Net = tax2024::cents(period1Net);
    period2Claimed = tax2024::cents(period2Claimed);
}

CTaxData_Form::FieldView TaxData_T2017New::fieldView(int field) const
{
    const bool total = field == F_ReserveLastYear || field == F_ReserveThisYear;
    return total && hasProperties() ? FieldView::ReadOnly : FieldView::AsCaptioned;
}

void TaxData_T2017New::collectWarnings(QList<CString> &warnings) const
{
    if (!hasProperties()) {
        if (amount(F_ReserveThisYear) - amount(F_Deduction) >= 0.005)
            warnings.append(CString(QStringLiteral(
                "The reserve for 2024 of %1 typed on form T2017 is more than the reserves claimed in 2023 (%2): %3 is "
                "deducted. A reserve on a property disposed of in 2024 is claimed on a row of the form with the "
                "property's gain, proceeds and amount not yet due. Please confirm the reserves.")
                                    .arg(money(amount(F_ReserveThisYear)), money(amount(F_ReserveLastYear)),
                                         money(amount(F_Deduction)))));
        return;
    }
    for (int i = 0; i < properties().count(); ++i) {
        const FieldRecord &r = properties().row(i);
        const QString name = r.text(C_Description).trimmed().isEmpty() ? QStringLiteral("a property")
                                                                        : r.text(C_Description).trimmed();
        if (r.number(C_Reserve) - r.number(C_AllowedReserve) >= 0.005)
            warnings.append(CString(QStringLiteral(
                "The reserve of %1 claimed on form T2017 for %2 is more than its 2024 limit of %3 (at most 4/5 of the "
                "gain in the year of disposition, one fifth less each year after, and no more than the part of the "
                "gain not yet due): %4 is deducted. Please confirm the reserve.")
                                    .arg(money(r.number(C_Reserve)), name, money(r.number(C_Limit)),
                                         money(r.number(C_AllowedReserve)))));
        if (isAmountEntered(r.number(C_Reserve)) && !isAmountEntered(r.number(C_Proceeds)))
            warnings.append(CString(QStringLiteral(
                "Form T2017 claims a reserve for %1 without its proceeds of disposition, so the part of the gain not "
                "yet due is not worked. Please enter the proceeds and the amount payable after 2024.")
                                    .arg(name)));
    }
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {

// T2017 – Summary of reserves on dispositions of capital property
const Caption<T2017::Field> kT2017[] = {
    {T2017::F_ReserveLastYear, "Reserves claimed in 2023 (with properties listed: their total)", 0, nullptr, 0},
    {T2017::F_ReserveThisYear, "Reserves claimed for 2024 (with properties listed: their total; without: held to the "
                               "reserves of 2023)", 0, nullptr, 0},
    {T2017::F_GainFromReserve, "Reserves included in income", 0, nullptr, FieldCaption::Calculated},
    {T2017::F_Deduction, "Reserves deducted for 2024 (each held to its limit)", 0, nullptr, FieldCaption::Calculated},
    {T2017::F_66843, "Qualified farm or fishing property: reserve claimed in 2023 (field 66843)", 0, nullptr, 0},
    {T2017::F_66844, "Qualified farm or fishing property: reserve for 2024 (field 66844)", 0, nullptr, 0},
    {T2017::F_66850, "Qualified small business corporation shares (field 66850)", 0, nullptr, 0},
    {T2017::F_66883, "Qualified small business corporation shares (field 66883)", 0, nullptr, 0},
    {T2017::F_66905, "Other capital property (field 66905)", 0, nullptr, 0},
};
// T2017: one row per property with a reserve
const Caption<T2017::Column> kT2017Properties[] = {
    {T2017::C_Description, "Description of the property", 0, nullptr, 0},
    {T2017::C_Kind, "Kind of property", 0, "reserveproperty", 0},
    {T2017::C_ToChild, "Transferred to your child (10-year reserve)", 0, nullptr, 0},
    {T2017::C_DispositionDate, "Date of disposition", 0, nullptr, 0},
    {T2017::C_Proceeds, "Proceeds of disposition", 0, nullptr, 0},
    {T2017::C_Gain, "Capital gain", 0, nullptr, 0},
    {T2017::C_AmountDue, "Amount payable to you after 2024", 0, nullptr, 0},
    {T2017::C_LastYearReserve, "Reserve claimed in 2023", 0, nullptr, 0},
    {T2017::C_Reserve, "Reserve claimed for 2024 (held to the limit)", 0, nullptr, 0},
    {T2017::C_Limit, "Limit for 2024", 0, nullptr, FieldCaption::Calculated},
    {T2017::C_AllowedReserve, "Reserve deducted", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T2017, formFields, captionRows(kT2017)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T2017, 0, "Properties with a reserve", 0, rowFields,
         captionRows(kT2017Properties)},
    });
} // namespace
