/*
 * Compares the returns of two spouses and appends one message for each conflict to a shared list.
 * checkCoupledReturns wraps each person and their T1 (which may be null) in a Side. The rows that
 * read T1 lines run only when both sides have a T1; the form, slip and provincial rows always run.
 * Each row appends only and never clears, so the count returned also includes any messages already
 * in the list.
 */
#include "couplechecks.h"
#include "cmultiprovstaxmgr.h"
#include "filingeligibility.h"
#include "formcast.h"
#include "formentry.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "taxdata_sch11.h"
#include "taxdata_sch2.h"
#include "taxdata_sch6.h"
#include "taxdata_slipbase.h"
#include "taxdata_t1new.h"
#include "taxdata_t778new.h"
#include "taxrates2024.h"
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {

using T1 = TaxData_T1New;

enum FormType { Schedule2 = 3, Schedule11 = 11, T778 = 13, T1032 = 118, Schedule6 = 119 };
constexpr int kWidowed = 2;
constexpr int kAdoptionChildren = 6;
// Amounts within this of each other are treated as equal.
constexpr double kTolerance = 0.009;

// positive needs at least kTolerance, and exceeds needs a to be greater than b by at least
// kTolerance. For example, exceeds(100.005, 100) is false.
bool positive(double v) { return v >= kTolerance; }
bool exceeds(double a, double b) { return a - b >= kTolerance; }

// The form of the type when the person holds exactly one.
CTaxData_Form *singleForm(const IndividualTaxData &person, int type)
{
    const auto &entries = person.forms().withKey(type);
    return entries.size() == 1 ? entries.first()->object.get() : nullptr;
}

// One side of the couple: the person and its T1 (null without one).
struct Side
{
    IndividualTaxData &person;
    const T1 *t1;

    CTaxData_Form *form(int type) const { return singleForm(person, type); }
    double line(int field) const { return t1->amount(field); }

    // Line 23600 less the UCCB of line 11700, plus the child care deduction of the T778.
    double netIncomeBeforeUccb() const
    {
        const auto *t778 = formAs<TaxData_T778New>(form(T778), T778);
        const double childCare = t778 ? t778->amount(TaxData_T778New::F_Deduction) : 0.0;
        return line(T1::F_23600) - line(T1::F_11700) + childCare;
    }
};

QString dollars(double amount)
{
    // English Canadian grouping with no decimals, so 5000 reads "$5,000".
    return QStringLiteral("$") + QLocale(QLocale::English, QLocale::Canada).toString(amount, 'f', 0);
}

// ---- rows that read both T1s

void checkWidowed(const Side &me, const Side &partner, QList<CString> &messages)
{
    // Both sides are looked at, but the return after the first match keeps this to a single
    // message.
    for (const Side *s : {&me, &partner}) {
        if (s->t1->maritalStatus() == kWidowed && !s->t1->IsWidowedInTaxYear()) {
            appendMessage(messages, "If you are widowed in the tax year, please check the box under marital status to "
                                    "indicate marital status changed in the tax year, so spouse related amount can be "
                                    "filed.");
            return;
        }
    }
}

// The UCCB goes to the spouse of lower net income.
void checkUccb(const Side &me, const Side &partner, QList<CString> &messages)
{
    // Only the person's HasSpouse is read. When the person reports UCCB, the gap between the two
    // incomes is compared with that amount. For example, 40000 against 30000 with 1200 of UCCB
    // gives 10000 - 1200, so the message is added. Otherwise the spouse's UCCB entered on the
    // person's T1 is tested the other way.
    if (!me.t1->HasSpouse())
        return;
    const double mine = me.line(T1::F_11700);
    if (positive(mine)) {
        if (exceeds(me.netIncomeBeforeUccb() - partner.netIncomeBeforeUccb(), mine))
            appendMessage(messages, "UCCB must be claimed by your spouse because your spouse has lower net income.");
        return;
    }
    const double spouses = me.line(T1::F_SpouseUCCB);
    if (positive(spouses) && exceeds(partner.netIncomeBeforeUccb() - me.netIncomeBeforeUccb(), spouses))
        appendMessage(messages, "UCCB must be claimed by you because you have lower net income.");
}

void checkOneClaimant(const Side &me, const Side &partner, QList<CString> &messages)
{
    if (positive(me.line(T1::F_30300)) && positive(partner.line(T1::F_30300)))
        appendMessage(messages, "Both spouses claimed spouse amount in schedule 5, only one should claim it.");
    if (positive(me.line(T1::F_30500)) && positive(partner.line(T1::F_30500)))
        appendMessage(messages, "You and your spouse can NOT claim the amount at field 30500 at the same time.");
}

void checkCoupleLimits(const Side &me, const Side &partner, QList<CString> &messages)
{
    const double adoptionMax = tax2024::fed::kAdoptionExpensesMax;
    for (int child = 1; child <= kAdoptionChildren; ++child) {
        // The six adoption fields must be numbered one after another from F_31300Child1, so child
        // 3 reads F_31300Child1 + 2. Each child over the maximum adds its own message.
        const int field = T1::F_31300Child1 + child - 1;
        if (exceeds(me.line(field) + partner.line(field), adoptionMax))
            messages.append(CString(QStringLiteral("The total of field 31300 (adoption) for child %1 in both returns "
                                                   "is more than $%2.")
                                        .arg(child)
                                        .arg(adoptionMax, 0, 'f', 2)));
    }
    const double homeBuyersMax = tax2024::fed::kHomeBuyersAmount;
    if (exceeds(me.line(T1::F_31270) + partner.line(T1::F_31270), homeBuyersMax))
        messages.append(CString(QStringLiteral("The total of Home Buyer's Amount in field 31270 in both returns is "
                                               "more than %1.")
                                    .arg(dollars(homeBuyersMax))));
}

// ---- rows that read forms only

void checkTransferredTuition(const Side &me, const Side &partner, QList<CString> &messages)
{
    const auto *sch2 = formAs<TaxData_Sch2>(me.form(Schedule2), Schedule2);
    // Runs only when the person's single Schedule 2 has tuition entered. The message is added when
    // the partner has no single Schedule 11, or when the tuition is above the partner's transfer.
    if (!sch2 || !isAmountEntered(sch2->amount(TaxData_Sch2::F_Tuition)))
        return;
    const auto *sch11 = formAs<TaxData_Sch11>(partner.form(Schedule11), Schedule11);
    if (!sch11 || exceeds(sch2->amount(TaxData_Sch2::F_Tuition), sch11->amount(TaxData_Sch11::F_TransferClaimed)))
        appendMessage(messages, "To claim an amount in field 36000 of Schedule 2, there has to be an even larger amount "
                                "in field 32700 of spouse Schedule 11.");
}

void checkSharedClaims(const Side &me, const Side &partner, QList<CString> &messages)
{
    const auto *mySch6 = formAs<TaxData_Sch6>(me.form(Schedule6), Schedule6);
    const auto *theirSch6 = formAs<TaxData_Sch6>(partner.form(Schedule6), Schedule6);
    // the basic CWB goes to one spouse only: both claiming it is the fault
    if (mySch6 && theirSch6 && mySch6->flag(TaxData_Sch6::F_ClaimBenefit)
        && theirSch6->flag(TaxData_Sch6::F_ClaimBenefit))
        appendMessage(messages, "Only one person between Married or Common-law couple can claim basic CWB benefit in "
                                "schedule 6.");
    const auto *myT778 = formAs<TaxData_T778New>(me.form(T778), T778);
    const auto *theirT778 = formAs<TaxData_T778New>(partner.form(T778), T778);
    // A message is added when the partner mark is the same on both T778 forms, whether both are
    // set or both are clear.
    if (myT778 && theirT778
        && myT778->flag(TaxData_T778New::F_PartnerMark) == theirT778->flag(TaxData_T778New::F_PartnerMark))
        appendMessage(messages, "One tax return should claim it has higher net income in form T778 for child care "
                                "expenses.");
    // The message is added when exactly one side holds a single T1032. A side with two T1032 forms
    // counts as having none.
    if ((me.form(T1032) != nullptr) != (partner.form(T1032) != nullptr))
        appendMessage(messages, "Please make sure form T1032 (Election to Split Pension) is presented in both coupled "
                                "returns.");
}

QString percent(double share)
{
    // Whole shares show no decimals, so 50 reads "50%", and 33.5 reads "33.50%".
    return QLocale(QLocale::English).toString(share, 'f', share == std::floor(share) ? 0 : 2) + QLatin1Char('%');
}

// The two parts of a slip shared between the spouses make the whole slip.
void checkSharedSlips(const Side &me, const Side &partner, QList<CString> &messages)
{
    // Only slips that have a share field and a positive link id are looked at. Each is matched to
    // the partner's slip of the same type whose id equals the link. Shares of 60 and 40 pass,
    // while 60 and 50 add a message naming the payer when there is a description.
    for (const FormEntry *mine : me.person.slips()) {
        const auto *slip = dynamic_cast<const TaxData_SlipBase *>(mine->object.get());
        if (!slip || slip->shareField() < 0 || mine->linkedId <= 0)
            continue;
        for (const FormEntry *theirs : partner.person.slips().withKey(mine->type)) {
            const auto *copy = dynamic_cast<const TaxData_SlipBase *>(theirs->object.get());
            if (!copy || theirs->id != mine->linkedId)
                continue;
            if (std::fabs(slip->sharePercent() + copy->sharePercent() - 100.0) < kTolerance)
                continue;
            CString payer;
            slip->getDescription(payer);
            messages.append(CString(QStringLiteral("The %1 slip%2 is shared with your spouse, but its two parts "
                                                   "(%3 in your return, %4 in your spouse's) do not add up to 100%.")
                                        .arg(slipName(mine->type),
                                             payer.isEmpty() ? QString() : QStringLiteral(" from ") + QString(payer),
                                             percent(slip->sharePercent()), percent(copy->sharePercent()))));
        }
    }
}

void checkProvinces(IndividualTaxData &person, IndividualTaxData &partner, QList<CString> &messages)
{
    QStringList texts;
    // The provincial checks write plain strings, and each is converted to a CString message.
    person.provinceManager().checkCoupledReturns(texts, partner.provinceManager());
    for (const QString &text : qAsConst(texts))
        messages.append(CString(text));
}

} // namespace

// A side without a T1 (a spouse slot holding only form 161, a file read without its
// plug-in) runs no row that reads a T1; the person checks report the missing T1.
int checkCoupledReturns(IndividualTaxData &person, int, QList<CString> &messages, IndividualTaxData &partner)
{
    const Side me{person, person.t1()};
    const Side them{partner, partner.t1()};
    if (me.t1 && them.t1) {
        checkWidowed(me, them, messages);
        checkUccb(me, them, messages);
        checkOneClaimant(me, them, messages);
        checkCoupleLimits(me, them, messages);
    }
    checkTransferredTuition(me, them, messages);
    checkSharedClaims(me, them, messages);
    checkSharedSlips(me, them, messages);
    checkProvinces(person, partner, messages);
    // The size of the whole list, including any messages it held before the call.
    return messages.size();
}
