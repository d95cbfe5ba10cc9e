// The T1 lines the preparer types that the 2024 form holds to a maximum or a rule: the
// amount typed stays in its claim field, the line holds what the form allows, the page
// says so at the claim and the confirmations before filing name it.
#include "taxdata_t1new.h"
#include "taxrates2024.h"

namespace {

using T1 = TaxData_T1New;

struct TypedLine
{
    int claim;
    int line;
    const char *code;
    const char *name;
};
const TypedLine kTypedLines[] = {
    {T1::F_Claim31220, T1::F_31220, "31220", "volunteer firefighters' amount"},
    {T1::F_Claim31240, T1::F_31240, "31240", "search and rescue volunteers' amount"},
    {T1::F_Claim31270, T1::F_31270, "31270", "home buyers' amount"},
    {T1::F_Claim31350, T1::F_31350, "31350", "digital news subscription expenses"},
    {T1::F_Claim31600, T1::F_31600, "31600", "disability amount for self"},
    {T1::F_Claim46800, T1::F_46800, "46800", "eligible educator school supply expenses"},
};

const TypedLine *typedLineOfClaim(int claim)
{
    for (const TypedLine &t : kTypedLines)
        if (t.claim == claim)
            return &t;
    return nullptr;
}

QString money(double v)
{
    return QString::number(v, 'f', 2);
}

double typed(const T1 &t, int claim)
{
    return qMax(0.0, tax2024::cents(t.amount(claim)));
}

} // namespace

// A T1 saved before the claims had fields held the typed amounts on the lines themselves
// (line 31600 only without the disability mark; line 41400 as the credit, which the net
// cost of line 41300 now gives: the cost that gives the credit typed).
void TaxData_T1New::takeOldTypedLines()
{
    if (flag(F_ClaimsTaken))
        return;
    for (const TypedLine &t : kTypedLines)
        if (!isAmountEntered(amount(t.claim)) && (t.claim != F_Claim31600 || !isDisabled()))
            setAmount(t.claim, amount(t.line));
    if (!isAmountEntered(amount(F_41300)) && isAmountEntered(amount(F_41400)))
        setAmount(F_41300, tax2024::cents(amount(F_41400) / tax2024::fed::kLabourSponsoredRate));
    setFlag(F_ClaimsTaken, true);
}

void TaxData_T1New::holdTypedLines()
{
    namespace fed = tax2024::fed;
    takeOldTypedLines();
    // one volunteer amount, and none beside the exemption of honoraria of line 10105
    const bool exemption = isAmountEntered(amount(F_10105));
    const double firefighter = exemption ? 0.0 : qMin(typed(*this, F_Claim31220), fed::kVolunteerAmount);
    setAmount(F_31220, firefighter);
    setAmount(F_31240, exemption || isAmountEntered(firefighter)
                           ? 0.0
                           : qMin(typed(*this, F_Claim31240), fed::kVolunteerAmount));
    setAmount(F_31270, qMin(typed(*this, F_Claim31270), fed::kHomeBuyersAmount));
    setAmount(F_31350, qMin(typed(*this, F_Claim31350), fed::kDigitalNewsMax));
    setAmount(F_46800, qMin(typed(*this, F_Claim46800), fed::kEducatorSuppliesMax));
    setAmount(F_41400, tax2024::labourSponsoredFundsCredit(amount(F_41300)));
}

void TaxData_T1New::holdDisabilityAmount()
{
    takeOldTypedLines();
    // under 18: the supplement is reduced by the disability supports claimed (line 21500);
    // a newcomer or emigrant claims it for the days resident
    const double worked =
        tax2024::cents(tax2024::federalDisabilityAmount(IsAgeUnder18(), amount(F_21500)) * residenceShare());
    setAmount(F_31600, isDisabled() ? worked : qMin(typed(*this, F_Claim31600), worked));
}

QString TaxData_T1New::heldLineRule(int claim) const
{
    const TypedLine *t = typedLineOfClaim(claim);
    if (!t || typed(*this, claim) - amount(t->line) < 0.005)
        return QString();
    const bool exemption = isAmountEntered(amount(F_10105));
    switch (claim) {
    case F_Claim31220:
    case F_Claim31240:
        if (exemption)
            return QStringLiteral("not claimed beside the exemption of honoraria of line 10105");
        if (claim == F_Claim31240 && isAmountEntered(amount(F_31220)))
            return QStringLiteral("only one of lines 31220 and 31240 is claimed");
        return QStringLiteral("at most 6,000 on the 2024 form");
    case F_Claim31270:
        return QStringLiteral("at most 10,000 on the 2024 form");
    case F_Claim31350:
        return QStringLiteral("at most 500 on the 2024 form");
    case F_Claim31600:
        return isDisabled() ? QStringLiteral("worked out from the disability mark")
                            : QStringLiteral("at most the amount the disability mark gives");
    case F_Claim46800:
        return QStringLiteral("at most 1,000 on the 2024 form");
    default:
        return QString();
    }
}

QString TaxData_T1New::fieldNote(int field) const
{
    const QString rule = heldLineRule(field);
    if (rule.isEmpty())
        return QString();
    return QStringLiteral("Line %1 holds %2 of the %3 typed: %4.")
        .arg(QLatin1String(typedLineOfClaim(field)->code), money(amount(typedLineOfClaim(field)->line)),
             money(typed(*this, field)), rule);
}

void TaxData_T1New::collectWarnings(QList<CString> &warnings) const
{
    for (const TypedLine &t : kTypedLines) {
        const QString rule = heldLineRule(t.claim);
        if (!rule.isEmpty())
            warnings.append(CString(QStringLiteral("Line %1 of T1 (%2): %3 is typed, the line claims %4 (%5). Please "
                                                   "confirm the amount.")
                                        .arg(QLatin1String(t.code), QLatin1String(t.name), money(typed(*this, t.claim)),
                                             money(amount(t.line)), rule)));
    }
}

int TaxData_T1New::validate(int edition, QList<CString> &messages)
{
    const int own = CTaxData_Form::validate(edition, messages);
    if (!isAmountEntered(typedOtherDeductions()) || !text(F_OtherDeductionsText).trimmed().isEmpty())
        return own;
    messages.append(CString("Line 23200 of T1: please specify the other deductions typed (their description)."));
    return own + 1;
}

double TaxData_T1New::typedOtherDeductions() const
{
    return tax2024::cents(qMax(0.0, amount(F_OtherDeductions)) + qMax(0.0, amount(F_RdspRepayment)));
}

double TaxData_T1New::cwbAdjustedNetIncome() const
{
    return tax2024::cents(amount(F_23600) + amount(F_21300) + qMax(0.0, amount(F_RdspRepayment)) - amount(F_11700)
                          - amount(F_12500));
}
