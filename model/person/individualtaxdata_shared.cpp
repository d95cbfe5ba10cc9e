/*
 * Holds the 2024 calculations of one person's return that work across several forms: CPP and other
 * plan month counts and earnings from T4 slips, the EI repayment base, the foreign tax credit
 * spread over the T2209 forms and the T691, pension splitting through the T1032, default yes
 * answers, and the Canada workers benefit tests. Most methods read the T1 and the slips, then
 * write results back into T1 lines or form fields. The foreign tax credit runs in order:
 * calculateForeignTaxCredits fills and calculates each T2209 and totals them, then
 * copyForeignTaxCreditResults copies the results into the reported fields. Pension splitting
 * likewise fills the T1032 in calculatePensionSplit before calculatePensionSplitTax moves amounts
 * between T1 lines.
 */
#include "ctaxdata_form.h"
#include "dependantinfostruct.h"
#include "individualtaxdata.h"
#include "taxdata_cpt20_new.h"
#include "taxdata_slip_t4.h"
#include "taxdata_slip_t4e.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t1163new.h"
#include "taxdata_t1206new.h"
#include "taxdata_t1new.h"
#include "taxdata_t2042new.h"
#include "taxdata_t2121new.h"
#include "taxdata_t2125_new.h"
#include "taxdata_t2209_2036.h"
#include "taxdata_t691new.h"
#include "taxdata_t778new.h"
#include "taxdata_ws_d1.h"
#include "taxrates2024.h"
#include <QtGlobal>
#include <cmath>

namespace {

using T1 = TaxData_T1New;
using T2209 = TaxData_T2209_2036;

// This is the year against which the death date and the ages at year end are measured.
constexpr int kTaxYear = 2024;

// Canada workers benefit thresholds of one province: working-income thresholds
// and net-income limits (where the benefit reaches nil), with and without the
// disability supplement, single and family.
struct CwbThresholds
{
    // Index 0 of each pair is the single figure and index 1 the family figure; the benefit tests
    // choose the column.
    double disabledThreshold[2];  // single, family
    double disabledLimit[2];
    double threshold[2];
    double limit[2];
};

namespace cwb = tax2024::cwb;

// Net-income limit of the disability supplement above a basic limit.
constexpr double withSupplement(double basicLimit) { return basicLimit + cwb::kDisabilityMax / cwb::kPhaseOutRate; }

// This is the net income at which the basic benefit runs out: the threshold plus the maximum
// benefit divided by the phase-out rate.
constexpr double kLimitSingle = cwb::kThresholdSingle + cwb::kBasicMaxSingle / cwb::kPhaseOutRate;
constexpr double kLimitFamily = cwb::kThresholdFamily + cwb::kBasicMaxFamily / cwb::kPhaseOutRate;

// Federal figures, used by every province without a regime of its own.
constexpr CwbThresholds kFederal = {
    {cwb::kDisabilityWorkingIncomeFloor, cwb::kDisabilityWorkingIncomeFloor},
    {cwb::kDisabilityThresholdSingle + cwb::kDisabilityMax / cwb::kPhaseOutRate,
     cwb::kDisabilityThresholdFamily + cwb::kDisabilityMax / cwb::kPhaseOutRate},
    {cwb::kWorkingIncomeFloor, cwb::kWorkingIncomeFloor},
    {kLimitSingle, kLimitFamily},
};

// Alberta's and Nunavut's reconfigured benefit: their own working-income
// thresholds and the 2024 nil points published by the CRA.
constexpr CwbThresholds kAlberta = {
    {910.0, 910.0}, {withSupplement(36832.0), withSupplement(48918.0)}, {2760.0, 2760.0}, {36832.0, 48918.0}};
// These three rows are chosen by province in cwbThresholds; every other province, Quebec included,
// gets kFederal there.
constexpr CwbThresholds kNunavut = {
    {4800.0, 4800.0}, {withSupplement(65577.0), withSupplement(65595.0)}, {6000.0, 6000.0}, {65577.0, 65595.0}};
// For a code outside Alberta to Yukon, every threshold and limit is zero.
constexpr CwbThresholds kNone = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};

const CwbThresholds &cwbThresholds(int province)
{
    if (province < Province::Alberta || province > Province::Yukon)
        return kNone;
    if (province == Province::Alberta)
        return kAlberta;
    if (province == Province::Nunavut)
        return kNunavut;
    return kFederal;
}

// Quebec's own thresholds of the suggestion (working income a, net-income limit E).
struct QuebecCwbCase
{
    // This is the working income the person must exceed in mayQualifyForCwb.
    double threshold;
    // This is the adjusted net income that must stay below this figure.
    double limit;
};
// Four cases, chosen by whether there is a spouse and whether there are dependent children; only
// the spouse-without-children case has a higher working-income threshold.
QuebecCwbCase quebecCwbCase(bool spouse, bool children)
{
    if (spouse)
        return children ? QuebecCwbCase{2400.0, 23718.79} : QuebecCwbCase{3600.0, 31434.05};
    return children ? QuebecCwbCase{2400.0, 16974.03} : QuebecCwbCase{2400.0, 20332.99};
}

// Without a valid death date in the tax year, all 12 months count; for example, a death on 10 May
// 2024 gives 5.
int deathMonthInYear(const T1 &t)
{
    const QDate d = t.date(T1::F_DeceasedDate);
    return d.isValid() && d.year() == kTaxYear ? d.month() : 12;
}

// Whole dollars: half away from zero; amounts below 0.009 in magnitude count as positive.
double roundToDollar(double v)
{
    // For example, 12.5 gives 13 and -12.5 gives -13, while -0.005 falls to the positive branch:
    // trunc(0.495) is 0.
    if (v <= -0.009)
        return std::trunc(v - 0.5);
    return std::trunc(v + 0.5);
}

// Negative amounts and amounts under 0.009 both count as 0, so losses never reduce a sum built
// with this.
double enteredOrZero(double v) { return v >= 0.009 ? v : 0.0; }

// Net income of a farming, fishing or business statement.
// The net income of a farming, fishing or business statement, found by its form type.
double statementNetIncome(const FormEntry &e)
{
    // A missing object or a failed cast gives 0, the same as a type that isn't a statement.
    switch (e.type) {
    case FormType::T1163:
        if (auto *f = formAs<TaxData_T1163New>(e.object.get(), FormType::T1163))
            return f->amount(TaxData_T1163New::F_NetIncome);
        break;
    case FormType::T2042:
        if (auto *f = formAs<TaxData_T2042New>(e.object.get(), FormType::T2042))
            return f->amount(TaxData_T2042New::F_NetIncome);
        break;
    case FormType::T2121:
        if (auto *f = formAs<TaxData_T2121New>(e.object.get(), FormType::T2121))
            return f->amount(TaxData_T2121New::F_NetIncome);
        break;
    case FormType::T2125:
    case FormType::T2125Partnership:
        // Both T2125 kinds are cast with the entry's own type, so the partnership form is read
        // through the same class.
        if (auto *f = formAs<TaxData_T2125_New>(e.object.get(), FormType::Type(e.type)))
            return f->netIncome();
        break;
    default:
        break;
    }
    return 0.0;
}

// The age is the year difference only, so the birth month plays no part; an invalid date gives 0.
int ageAtYearEnd(const QDate &birth) { return birth.isValid() ? kTaxYear - birth.year() : 0; }

} // namespace

bool IndividualTaxData::isNonRefundableCreditAllUsed()
{
    const T1 *t = t1();
    // Both the federal T1 and the provincial manager must report their credits all used.
    return t && t->IsNonRefTaxCreditAllUsed() && m_provinceManager.isNonRefundableCreditAllUsed();
}

int IndividualTaxData::cppMonthCount(int monthsBefore) const
{
    const T1 *t = t1();
    if (!t)
        return 0;
    const int age = t->GetAge();
    // Months are counted only from ages 18 to 70; outside that range the count is 0.
    if (age < 18 || age > 70)
        return 0;
    // monthsBefore takes months off the start of the year; the death month then caps the count.
    int months = qMin(12, 12 - monthsBefore);
    months = qMin(months, deathMonthInYear(*t));
    const int birthMonth = t->dateOfBirth().month();
    // At 18, the months after the birth month count; at 70, the months up to and including it. For
    // example, a birth in March gives 9 at age 18 and 3 at age 70.
    if (age == 18)
        months = qMin(months, 12 - birthMonth);
    else if (age == 70)
        months = qMin(months, birthMonth);
    // A monthsBefore above 12 would make the count negative; it is floored at 0 here.
    return qMax(0, months);
}

int IndividualTaxData::otherPlanMonthCount(int monthsBefore) const
{
    const T1 *t = t1();
    if (!t || t->GetAge() <= 17)
        return 0;
    // Unlike cppMonthCount, this has no upper age limit and no birth-month rule at 70.
    int months = qMin(12 - monthsBefore, deathMonthInYear(*t));
    if (t->GetAge() == 18)
        months = qMin(months, 12 - t->dateOfBirth().month());
    return months;
}

double IndividualTaxData::cppExemptEarnings(double cap) const
{
    // The election of the CPT20 decides whether an exempt slip's box 14 still counts.
    auto *cpt20 = formAs<TaxData_CPT20_New>(singleForm(FormType::CPT20), FormType::CPT20);
    const bool elected = cpt20 && cpt20->hadElectedIncomeToPayCPP();
    double total = 0.0;
    // Only T4 slips of Quebec employment that paid no QPP are taken.
    for (const FormEntry *e : m_slips.withKey(SlipType::T4)) {
        auto *t4 = slipAs<TaxData_Slip_T4>(e->object.get(), SlipType::T4);
        if (!t4 || t4->intValue(TaxData_Slip_T4::F_Province) != Province::Quebec)
            continue;
        if (t4->qppContributions() >= 0.009)
            continue;
        double part = 0.0;
        if (!t4->isCppQppExempt())
            part = t4->pensionableEarnings();
        else if (elected)
            part = t4->amount(TaxData_Slip_T4::F_Box14);
        // Each slip is capped on its own; for example, slips of 40000 and 70000 with a cap of
        // 68500 give 108500.
        total += qMin(part, cap);
    }
    return total;
}

double IndividualTaxData::cppPensionableEarnings() const
{
    double total = 0.0;
    for (const FormEntry *e : m_slips.withKey(SlipType::T4)) {
        auto *t4 = slipAs<TaxData_Slip_T4>(e->object.get(), SlipType::T4);
        if (!t4)
            continue;
        // Outside Quebec, every non-exempt slip's pensionable earnings count. Within Quebec, a
        // slip counts only when it shows QPP but no CPP in box 16.
        if (t4->intValue(TaxData_Slip_T4::F_Province) != Province::Quebec) {
            if (!t4->isCppQppExempt())
                total += t4->pensionableEarnings();
        } else if (t4->qppContributions() >= 0.009 && t4->amount(TaxData_Slip_T4::F_Box16) < 0.009) {
            // Quebec employment that paid QPP and no CPP
            total += t4->pensionableEarnings();
        }
    }
    return total;
}

double IndividualTaxData::eiRepaymentBase() const
{
    double total = 0.0;
    for (const FormEntry *e : m_slips.withKey(SlipType::T4E)) {
        auto *t4e = slipAs<TaxData_Slip_T4E>(e->object.get(), SlipType::T4E);
        // Only slips with box 7 entered count; a negative box 15 adds 0, and the total is rounded
        // to cents.
        if (t4e && isAmountEntered(t4e->amount(TaxData_Slip_T4E::F_Box7)))
            total += qMax(0.0, t4e->amount(TaxData_Slip_T4E::F_Box15));
    }
    return tax2024::cents(total);
}

int IndividualTaxData::adjustForeignTaxCredits()
{
    T1 *t = t1();
    // The T1 total is zeroed before the loop, so a pass with no T2209 forms leaves 0 there.
    if (t)
        t->setAmount(T1::F_ForeignTaxAdjusted, 0.0);
    double total = 0.0;
    for (const FormEntry *e : m_forms.withKey(FormType::T2209)) {
        if (auto *f = formAs<T2209>(e->object.get(), FormType::T2209)) {
            f->Adjust15Percent();
            total += f->adjustedCredit();
        }
    }
    if (t)
        t->setAmount(T1::F_ForeignTaxAdjusted, total);
    // The result is 0 on every path; the work is done through the fields that were set.
    return 0;
}

void IndividualTaxData::calculateForeignTaxCredits()
{
    T1 *t = t1();
    if (!t)
        return;
    auto *t691 = formAs<TaxData_T691New>(singleForm(FormType::T691), FormType::T691);
    auto *t1206 = formAs<TaxData_T1206New>(singleForm(FormType::T1206), FormType::T1206);
    // the basic federal tax of the T2209: line 42900 with the dividend tax credit and the
    // minimum tax carryover added back (line 40600 has this credit already taken off)
    const double basicTax = qMax(0.0, t->amount(T1::F_42900) + t->amount(T1::F_40425) + t->amount(T1::F_40427));
    const double taxBasis = qMax(0.0, basicTax + t->amount(T1::F_40425) - t->amount(T1::F_41200) - t->amount(T1::F_41400));
    QList<T2209 *> list;
    for (const FormEntry *e : m_forms.withKey(FormType::T2209))
        if (auto *f = formAs<T2209>(e->object.get(), FormType::T2209))
            list.append(f);

    for (T2209 *f : qAsConst(list)) {
        if (!f->flag(T2209::F_OverrideIncome)) {
            double basis = t->amount(T1::F_23600) + (t1206 ? t1206->amount(TaxData_T1206New::F_SplitIncome) : 0.0);
            for (int d : {T1::F_24400, T1::F_24900, T1::F_25000, T1::F_25100, T1::F_25200, T1::F_25300,
                          T1::F_25395, T1::F_25400, T1::F_25500, T1::F_25600})
                basis -= t->amount(d);
            f->setAmount(T2209::F_NetIncome, basis);
        }
        f->setAmount(T2209::F_BasicFederalTax, basicTax);
        f->setAmount(T2209::F_TaxBasis, taxBasis);
        f->setAmount(T2209::F_BasicTaxFloor, qMax(0.0, basicTax));
        // Every T2209 is filled and calculated before any totals are taken, since the totals read
        // the calculated fields.
        f->Calculate01();
    }

    double income = 0.0, tax = 0.0, businessIncome = 0.0, businessTax = 0.0, credit = 0.0;
    for (const T2209 *f : qAsConst(list)) {
        income += f->nonBusinessIncome();
        // Tax paid is rounded to whole dollars form by form before it is added, while the incomes
        // are summed unrounded.
        tax += roundToDollar(f->nonBusinessTaxPaid());
        businessIncome += f->businessIncome();
        businessTax += roundToDollar(f->businessTaxPaid());
        credit += f->amount(T2209::F_Credit);
    }
    t->setAmount(T1::F_FtcNonBusIncome, income);
    t->setAmount(T1::F_FtcNonBusTax, tax);
    t->setAmount(T1::F_FtcBusIncome, businessIncome);
    t->setAmount(T1::F_FtcBusTax, businessTax);
    t->setAmount(T1::F_FtcCreditTotal, credit);
    // The T691 gets the non-business figures of the last T2209 only.
    if (t691 && !list.isEmpty()) {
        t691->setAmount(TaxData_T691New::F_ForeignIncome, list.last()->nonBusinessIncome());
        t691->setAmount(TaxData_T691New::F_ForeignTaxPaid, list.last()->nonBusinessTaxPaid());
    }
    // The credit never exceeds the basic federal tax; for example, a credit of 1500 against a
    // basic tax of 1200 gives 1200.
    const double foreignCredit = qMin(credit, basicTax);
    t->setAmount(T1::F_40500, foreignCredit);
    if (t691)
        t691->setAmount(TaxData_T691New::F_ForeignCredit, foreignCredit);
}

void IndividualTaxData::copyForeignTaxCreditResults()
{
    auto *t691 = formAs<TaxData_T691New>(singleForm(FormType::T691), FormType::T691);
    // This must run after calculateForeignTaxCredits, since it copies that pass's net income, tax
    // paid and credit into the reported fields of each T2209.
    for (const FormEntry *e : m_forms.withKey(FormType::T2209)) {
        auto *f = formAs<T2209>(e->object.get(), FormType::T2209);
        if (!f)
            continue;
        f->setAmount(T2209::F_ReportedIncome, f->amount(T2209::F_NetIncome));
        f->setAmount(T2209::F_ReportedTaxPaid, f->nonBusinessTaxPaid());
        f->setAmount(T2209::F_ReportedCredit, f->amount(T2209::F_Credit));
        // under minimum tax the credit of the T691 applies
        if (t691 && isAmountEntered(t691->amount(TaxData_T691New::F_MinimumTax)))
            f->setAmount(T2209::F_MinTaxCredit, t691->amount(TaxData_T691New::F_ForeignCredit));
        else
            f->setAmount(T2209::F_MinTaxCredit, f->amount(T2209::F_Credit));
    }
}

double IndividualTaxData::selfEmploymentIncomeRemainder(double amount) const
{
    const T1 *t = t1();
    if (t)
        for (int f : {T1::F_13500, T1::F_13700, T1::F_13900, T1::F_14100, T1::F_14300})
            amount -= enteredOrZero(t->amount(f));
    return qMax(0.0, amount);
}

double IndividualTaxData::workingIncome() const
{
    const T1 *t = t1();
    double total = 0.0;
    if (t)
        total = enteredOrZero(t->amount(T1::F_10105)) + t->amount(T1::F_10100) + t->amount(T1::F_10400)
            + t->amount(T1::F_13010);
    // Each farming, fishing or business statement adds only a positive net income, so a loss on
    // one statement never offsets another.
    for (const FormEntry *e : m_forms) {
        if (e->type != FormType::T1163 && e->type != FormType::T2042 && e->type != FormType::T2121
            && e->type != FormType::T2125 && e->type != FormType::T2125Partnership)
            continue;
        total += enteredOrZero(statementNetIncome(*e));
    }
    return total;
}

double IndividualTaxData::getT778IncomeAdjustment() const
{
    auto *t778 = formAs<TaxData_T778New>(singleForm(FormType::T778), FormType::T778);
    const T1 *t = t1();
    if (!t778 || !t)
        return 0.0;
    // The result is workingIncome less the same T1 lines plus totalSelfEmploymentIncome, plus the
    // T778 earned income. It therefore carries the gap between the positive-only statement sum and
    // the self-employment total.
    const double earned = t->amount(T1::F_10100) + t->amount(T1::F_10400) + enteredOrZero(t->amount(T1::F_10105))
        + t->amount(T1::F_13010) + totalSelfEmploymentIncome();
    return workingIncome() - earned + t778->amount(TaxData_T778New::F_EarnedIncome);
}

void IndividualTaxData::calculatePensionSplit(CTaxData_Form *form)
{
    T1 *t = t1();
    if (!t)
        return;
    auto *t1032 = dynamic_cast<TaxData_T1032_New *>(form);
    // Without a T1032, the split lines of the T1 are cleared so that no earlier split remains.
    if (!t1032) {
        for (int f : {T1::F_11600, T1::F_21000, T1::F_SplitPensionTax, T1::F_SplitPensionAdjust})
            t->setAmount(f, 0.0);
        return;
    }
    using S = TaxData_T1032_New;
    // Spouse details are used when there is a spouse, or when marital status 2 comes with a
    // marital change; otherwise they are empty and the age is 0.
    const bool withSpouse = t->HasSpouse() || (t->maritalStatus() == 2 && t->HasMaritalChange());
    const QString spouseFirst = withSpouse ? t->spouseFirstName() : QString();
    const QString spouseLast = withSpouse ? t->spouseLastName() : QString();
    const QString spouseSin = withSpouse ? t->spouseSin() : QString();
    const int spouseAge = withSpouse ? ageAtYearEnd(t->spouseDateOfBirth()) : 0;
    // the pensioner's side is the one who transfers (role 0)
    const bool transfers = t1032->intValue(S::F_Role) == 0;
    if (transfers) {
        t1032->setText(S::F_LastName, t->lastName());
        t1032->setText(S::F_FirstName, t->firstName());
        t1032->setText(S::F_SIN, t->sin());
        t1032->setIntValue(S::F_Age, t->GetAge());
        t1032->setText(S::F_SpouseFirstName, spouseFirst);
        t1032->setText(S::F_SpouseLastName, spouseLast);
        t1032->setText(S::F_SpouseSIN, spouseSin);
        t1032->setIntValue(S::F_SpouseAge, spouseAge);
    } else {
        t1032->setText(S::F_LastName, spouseLast);
        t1032->setText(S::F_FirstName, spouseFirst);
        t1032->setText(S::F_SIN, spouseSin);
        t1032->setIntValue(S::F_Age, spouseAge);
        t1032->setText(S::F_SpouseFirstName, t->firstName());
        t1032->setText(S::F_SpouseLastName, t->lastName());
        t1032->setText(S::F_SpouseSIN, t->sin());
        t1032->setIntValue(S::F_SpouseAge, t->GetAge());
    }
    CString address;
    t->GetFullAddressWithoutPostcode(0, address);
    t1032->setText(S::F_Address, address);
    t1032->setText(S::F_Email, t->emailAddress());
    if (transfers) {
        t1032->setAmount(S::F_EligiblePension, t->amount(T1::F_11500));
        t1032->setAmount(S::F_TaxDeductedTransferred, t->amount(T1::F_43700));
    } else {
        t1032->setAmount(S::F_OtherPension, t->amount(T1::F_11500));
    }
    t1032->CalculateMaxSplitInc();
    // the election stays as typed; the split is at most the maximum of the pensioner's
    // pension, which the transferee's copy takes from the pensioner's in a coupled return
    // (alone in its file, the transferee's copy has only the election)
    const double split = transfers || isCoupled() ? t1032->splitUsed() : qMax(0.0, t1032->amount(S::F_SplitAmount));
    t1032->setAmount(S::F_SplitDeducted, transfers ? split : 0.0);
    t1032->setAmount(S::F_SplitReceived, transfers ? 0.0 : split);
    if (transfers) {
        t->setAmount(T1::F_11600, 0.0);
        t->setAmount(T1::F_SplitPensionTax, 0.0);
        t->setAmount(T1::F_21000, split);
    } else {
        t->setAmount(T1::F_21000, 0.0);
        t->setAmount(T1::F_11600, split);
        // fields 68040 and 68050 are the pensioner's, filed with the pensioner's lines
        t1032->setAmount(S::F_68040, 0.0);
        t1032->setAmount(S::F_68050, 0.0);
    }
}

void IndividualTaxData::calculatePensionSplitTax()
{
    T1 *t = t1();
    if (!t)
        return;
    using S = TaxData_T1032_New;
    auto *t1032 = formAs<S>(singleForm(FormType::T1032), FormType::T1032);
    if (!t1032) {
        for (int f : {T1::F_SplitPensionAmount, T1::F_SplitPensionAdjust, T1::F_SplitPensionTax, T1::F_11600})
            t->setAmount(f, 0.0);
        return;
    }
    const double cap = tax2024::fed::kPensionAmountMax;
    // line 43700 holds the slips' tax deducted again on every pass (stage 1)
    if (t1032->intValue(S::F_Role) == 0) {
        t1032->CalculatePensionInc();
        t1032->CalculateIncomeTax();
        // the pensioner keeps the pension amount on what was not split
        t->setAmount(T1::F_SplitPensionAmount, qMin(t1032->amount(S::F_PensionAmount), cap));
        t->setAmount(T1::F_SplitPensionAdjust, -t1032->amount(S::F_SplitDeducted));
        t->setAmount(T1::F_31400, t->amount(T1::F_SplitPensionAmount));
        // The pensioner's tax deducted loses the amount transferred, floored at 0 and rounded to
        // cents. For example, 3000 less 500 gives 2500, while the transferee's side gives 3500.
        t->setAmount(T1::F_43700, qMax(0.0, tax2024::cents(t->amount(T1::F_43700) - t1032->getF5344())));
    } else {
        // the split keeps the kind it had in the pensioner's hands, whatever the receiving
        // spouse's age: eligible pension income of a pensioner of 65 or older, or a pension
        // plan's life annuity (the only pension a pensioner under 65 may split); either
        // counts for the receiving spouse's pension amount
        const double own = t1032->amount(S::F_OtherPension);
        t->setAmount(T1::F_SplitPensionTax, t1032->getF5344());
        // For example, 1000 of own pension plus 8000 received, with a cap of 2000, gives 2000.
        t->setAmount(T1::F_SplitPensionAmount, qMin(tax2024::cents(own + t->amount(T1::F_11600)), cap));
        t->setAmount(T1::F_SplitPensionAdjust, t1032->amount(S::F_SplitReceived));
        t->setAmount(T1::F_31400, t->amount(T1::F_SplitPensionAmount));
        t->setAmount(T1::F_43700, tax2024::cents(t->amount(T1::F_43700) + t1032->getF5344()));
    }
}

// The dividend question of the T1 and the capital gains question of the T691
// answer themselves with yes when the return holds such amounts.
void IndividualTaxData::setDefaultAnswers()
{
    T1 *t = t1();
    if (!t)
        return;
    auto *t691 = formAs<TaxData_T691New>(singleForm(FormType::T691), FormType::T691);
    auto *ws = formAs<TaxData_WS_D1>(singleForm(FormType::Worksheet5000D1), FormType::Worksheet5000D1);
    // An answer already entered is left alone, and the answer is only ever set to yes, never to
    // no.
    if (!isAmountEntered(t->amount(T1::F_DividendAnswer))) {
        bool dividends = isAmountEntered(t->amount(T1::F_12000)) || isAmountEntered(t->amount(T1::F_12010));
        // Actual dividends on the worksheet also count when the worksheet exists.
        if (ws)
            dividends = dividends || isAmountEntered(ws->amount(TaxData_WS_D1::F_EligibleActual))
                || isAmountEntered(ws->amount(TaxData_WS_D1::F_NonEligibleActual));
        if (dividends)
            t->setAmount(T1::F_DividendAnswer, 1.0);
    }
    if (t691 && !isAmountEntered(t691->amount(TaxData_T691New::F_CapitalGainsAnswer))) {
        if (isAmountEntered(t->amount(T1::F_12700)) || isAmountEntered(t691->amount(TaxData_T691New::F_CapitalGains)))
            t691->setAmount(TaxData_T691New::F_CapitalGainsAnswer, 1.0);
    }
}

double IndividualTaxData::adjustedNetIncome(const TaxData_T1New &t) const
{
    // With a spouse, the spouse's net income is added, so the benefit tests compare family income.
    double net = t.cwbAdjustedNetIncome();
    if (t.HasSpouse())
        net += t.getSpouseNetIncForSpouseCredit(false);
    return net;
}

bool IndividualTaxData::hasDependentChildren() const
{
    // Without dependant data, there are no dependent children.
    return m_dependants && m_dependants->GetDepChildrenNumberForLine305() > 0;
}

void IndividualTaxData::cwbFamilyDisabilityRow(int province, double &threshold, double &limit)
{
    const CwbThresholds &row = cwbThresholds(province);
    threshold = row.disabledThreshold[1];
    limit = row.disabledLimit[1];
}

bool IndividualTaxData::passesCwbIncomeTest() const
{
    const T1 *t = t1();
    // The person must be older than 18 and not an immigrant.
    if (!t || t->GetAge() <= 18 || t->IsImmigrant())
        return false;
    const double net = adjustedNetIncome(*t);
    const CwbThresholds &row = cwbThresholds(m_province);
    const bool disabled = t->isDisabled();
    // For marital status 2 or below, only the net-income test applies, against the family column,
    // and working income is not checked.
    if (t->maritalStatus() <= 2)
        return net <= (disabled ? row.disabledLimit[1] : row.limit[1]);
    const double working = t->amount(T1::F_SelfEmploymentTotal) + t->amount(T1::F_10100) + t->amount(T1::F_10400);
    // Otherwise the column is family only when there are dependent children, and working income
    // must reach the threshold before the net limit is tested.
    const int column = hasDependentChildren() ? 1 : 0;
    const double threshold = disabled ? row.disabledThreshold[column] : row.threshold[column];
    if (working < threshold)
        return false;
    return net <= (disabled ? row.disabledLimit[column] : row.limit[column]);
}

bool IndividualTaxData::mayQualifyForCwb() const
{
    const T1 *t = t1();
    if (!t || t->GetAge() <= 18 || t->IsImmigrant())
        return false;
    const bool spouse = t->HasSpouse();
    const bool children = hasDependentChildren();
    // With a spouse, the spouse's net income is added to working income.
    double working = totalSelfEmploymentIncome() + t->amount(T1::F_10100) + t->amount(T1::F_10400)
        + t->amount(T1::F_13010);
    if (spouse)
        working += t->amount(T1::F_SpouseNetIncome);
    const double net = adjustedNetIncome(*t);
    double a, limit;
    // Quebec uses its own thresholds here, while passesCwbIncomeTest uses the federal row for
    // Quebec.
    if (m_province == Province::Quebec) {
        const QuebecCwbCase c = quebecCwbCase(spouse, children);
        a = c.threshold;
        limit = c.limit;
    } else {
        const CwbThresholds &row = cwbThresholds(m_province);
        // The family column applies when there is a spouse or dependent children.
        const int column = spouse || children ? 1 : 0;
        const bool disabled = t->isDisabled();
        a = disabled ? row.disabledThreshold[column] : row.threshold[column];
        limit = disabled ? row.disabledLimit[column] : row.limit[column];
    }
    // Both margins must be at least 0.009. For example, working income of 3000 against a threshold
    // of 2760 passes, but net income exactly at the limit fails.
    return working - a >= 0.009 && limit - net >= 0.009;
}
