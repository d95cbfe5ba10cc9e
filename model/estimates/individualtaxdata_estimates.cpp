// The T1 summary filled at the end of every recalculation round: the T1's results,
// the benefit estimates, next year's RRSP limit and the year's schedules.
#include "individualtaxdata.h"
#include "taxrates2024.h"
#include "benefitestimators.h"
#include "ctaxdata_t1dd.h"
#include "dependantinfostruct.h"
#include "taxdata_benefit_cai.h"
#include "taxdata_sch11.h"
#include "taxdata_sch2.h"
#include "taxdata_sch3.h"
#include "taxdata_sch5.h"
#include "taxdata_sch7.h"
#include "taxdata_t1anew.h"
#include "taxdata_t1ksnew.h"
#include "taxdata_t1mnew.h"
#include "taxdata_t1new.h"
#include "utils.h"
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using KS = TaxData_T1KSNew;
using T1 = TaxData_T1New;

constexpr double kRrspLimitNextYear = tax2024::rrsp::kDollarLimit2025;
constexpr double kRrspRate = 0.18;

// The T1 amounts that make the earned income for next year's RRSP limit, and what is taken off it.
constexpr int kEarnedIncome[] = {T1::F_10100, T1::F_10400, T1::F_11410, T1::F_12600, T1::F_12800,
                                 T1::F_13500, T1::F_13700, T1::F_13900, T1::F_14100, T1::F_14300};
constexpr int kEarnedIncomeDeductions[] = {T1::F_21200, T1::F_22900};

// A summary field and the field of a schedule it shows.
struct Copied
{
    int summaryField;
    int sourceField;
};

constexpr Copied kSch2[] = {
    {KS::F_Sch2SpouseAgeAmount, TaxData_Sch2::F_SpouseAgeAmount}, {KS::F_Sch2Pension, TaxData_Sch2::F_Pension},
    {KS::F_Sch2Disability, TaxData_Sch2::F_Disability},           {KS::F_Sch2Tuition, TaxData_Sch2::F_Tuition},
    {KS::F_Sch2SpouseNetIncome, TaxData_Sch2::F_SpouseNetIncome}, {KS::F_Sch2Result, TaxData_Sch2::F_Result},
};

constexpr Copied kSch3[] = {
    {KS::F_Sch3SmallBusiness, TaxData_Sch3::F_QualifiedSmallBusiness},
    {KS::F_Sch3FarmFish, TaxData_Sch3::F_FarmFishProperty},
    {KS::F_Sch3MutualFunds, TaxData_Sch3::F_MutualFunds},
    {KS::F_Sch3RealEstate, TaxData_Sch3::F_RealEstate},
    {KS::F_Sch3Bonds, TaxData_Sch3::F_Bonds},
    {KS::F_Sch3OtherMortgage, TaxData_Sch3::F_OtherMortgage},
    {KS::F_Sch3PersonalUse, TaxData_Sch3::F_PersonalUse},
    {KS::F_Sch3ListedPersonal, TaxData_Sch3::F_ListedPersonal},
    {KS::F_Sch3T3T5Gains, TaxData_Sch3::F_T3T5Gains},
    {KS::F_Sch3T5013Gains, TaxData_Sch3::F_T5013Gains},
    {KS::F_Sch3T2017Reserves, TaxData_Sch3::F_T2017Reserves},
    {KS::F_Sch3T1170Gains, TaxData_Sch3::F_T1170Gains},
    {KS::F_Sch3Total, TaxData_Sch3::F_Total},
    {KS::F_Sch3GainsReduction, TaxData_Sch3::F_CapitalGainsReduction},
    {KS::F_Sch3TaxableGain, TaxData_Sch3::F_TaxableGain},
    {KS::F_Sch3MortgageForeclosure, TaxData_Sch3::F_MortgageForeclosure},
    {KS::F_Sch3CapitalLoss, TaxData_Sch3::F_CapitalLoss},
    {KS::F_Sch3GiftGains, TaxData_Sch3::F_GiftCapitalGains},
};
// Column totals of the dispositions.
constexpr Copied kSch3Rows[] = {
    {KS::F_Sch3Proceeds, TaxData_Sch3::C_Proceeds},
    {KS::F_Sch3Cost, TaxData_Sch3::C_Cost},
    {KS::F_Sch3Outlays, TaxData_Sch3::C_Outlays},
    {KS::F_Sch3GainOrLoss, TaxData_Sch3::C_GainOrLoss},
};

constexpr Copied kSch7[] = {
    {KS::F_Sch7Unused, TaxData_Sch7::F_UnusedContributions},
    {KS::F_Sch7Limit, TaxData_Sch7::F_DeductionLimit},
    {KS::F_Sch7First60, TaxData_Sch7::F_ContribFirst60Days},
    {KS::F_Sch7RestOfYear, TaxData_Sch7::F_ContribRestOfYear},
    {KS::F_Sch7Total, TaxData_Sch7::F_TotalContributions},
    {KS::F_Sch7HBP, TaxData_Sch7::F_HBPRepayment},
    {KS::F_Sch7LLP, TaxData_Sch7::F_LLPRepayment},
    {KS::F_Sch7Deduction, TaxData_Sch7::F_Deduction},
    {KS::F_Sch7CarryForward, TaxData_Sch7::F_CarryForward},
};

constexpr Copied kSch11[] = {
    {KS::F_Sch11Available, TaxData_Sch11::F_Available},
    {KS::F_Sch11Claimed, TaxData_Sch11::F_ClaimedAmount},
    {KS::F_Sch11CarryForward, TaxData_Sch11::F_CarryForwardNext},
};

constexpr Copied kT1A[] = {
    {KS::F_T1AFullName, TaxData_T1ANew::F_FullName},
    {KS::F_T1AAddress, TaxData_T1ANew::F_Address},
    {KS::F_T1ASIN, TaxData_T1ANew::F_SIN},
    {KS::F_T1AFirstName, TaxData_T1ANew::F_FirstName},
    {KS::F_T1ALastName, TaxData_T1ANew::F_LastName},
    {KS::F_T1ANonCapitalLoss, TaxData_T1ANew::F_NonCapitalLoss},
    {KS::F_T1ANetCapitalLoss, TaxData_T1ANew::F_NetCapitalLoss},
    {KS::F_T1ACarryBack2021, TaxData_T1ANew::F_CarryBack2021},
    {KS::F_T1ACarryBack2022, TaxData_T1ANew::F_CarryBack2022},
    {KS::F_T1ACarryBack2023, TaxData_T1ANew::F_CarryBack2023},
    {KS::F_T1ACarryForward, TaxData_T1ANew::F_CarryForward},
};
constexpr Copied kT1ARows[] = {
    {KS::F_T1AIncome, TaxData_T1ANew::C_Income},
    {KS::F_T1ALoss, TaxData_T1ANew::C_Loss},
};

template <size_t N>
void copyFields(KS &ks, const CTaxData_Form *source, const Copied (&list)[N])
{
    if (!source)
        return;
    for (const Copied &c : list) {
        if (FieldTable::isNumeric(source->fieldTable().spec(c.sourceField).kind))
            ks.setAmount(c.summaryField, source->amount(c.sourceField));
        else
            ks.setText(c.summaryField, source->text(c.sourceField));
    }
}

template <size_t N>
void copyRowSums(KS &ks, const CTaxData_Form *source, const Copied (&list)[N])
{
    if (!source || source->rowListCount() < 1)
        return;
    for (const Copied &c : list)
        ks.setAmount(c.summaryField, source->rows(0).sum(c.sourceField));
}

// Net income with the two adjustments of the family income of the benefits.
double adjustedNetIncome(const T1 &t)
{
    return t.netIncome() - t.amount(T1::F_11700) + t.amount(T1::F_21300);
}

// The spouse's adjusted net income: from the partner's own T1 when there is one.
double spouseAdjustedNetIncome(const T1 &t, IndividualTaxData *partner)
{
    if (partner)
        if (const T1 *other = partner->t1())
            return adjustedNetIncome(*other);
    return t.amount(T1::F_SpouseNetIncome) - t.amount(T1::F_SpouseUCCB) + t.amount(T1::F_SpouseUCCBRepayment);
}

// The adjusted family net income of the benefits.
double familyNetIncome(const T1 &t, IndividualTaxData *partner)
{
    return adjustedNetIncome(t) + (t.HasSpouse() ? spouseAdjustedNetIncome(t, partner) : 0.0);
}

double spouseNetIncome(const T1 &t, IndividualTaxData *partner)
{
    if (partner)
        if (const T1 *other = partner->t1())
            return other->netIncome();
    return t.amount(T1::F_SpouseNetIncome);
}

// The pension adjustment of the year: T4 box 52 and T4A box 34.
double pensionAdjustment(const IndividualTaxData &p)
{
    double total = 0.0;
    for (const FormEntry *e : p.slips()) {
        if (!e->object)
            continue;
        if (e->type == SlipType::T4)
            total += e->object->valueByCode(52);
        else if (e->type == SlipType::T4A)
            total += e->object->valueByCode(34);
    }
    return total;
}

// Dependants under 19 at the start of the carbon rebate's month, April 2025.
int youngDependants(const DependantInfoStruct *deps)
{
    const QDate paid(2025, 4, 1);
    int n = 0;
    if (deps)
        for (int i = 0; i < deps->count(); ++i) {
            const DependantInfo &d = deps->at(i);
            if (d.isUsed() && d.birthDate.isValid() && d.birthDate < paid && paid < d.birthDate.addYears(19))
                ++n;
        }
    return n;
}

// Dependants other than children.
int otherDependants(const DependantInfoStruct *deps)
{
    int n = 0;
    if (deps)
        for (int i = 0; i < deps->count(); ++i)
            n += deps->at(i).relation == DependantInfo::Other ? 1 : 0;
    return n;
}

KS *summaryOf(IndividualTaxData *p)
{
    return p ? dynamic_cast<KS *>(p->getForm(FormType::T1Summary, 0, false)) : nullptr;
}

// Next year's RRSP deduction limit from the T1's earned income and the year's pension adjustment.
double rrspLimitNextYear(const T1 &t, double pensionAdjustment)
{
    double earned = 0.0;
    for (int f : kEarnedIncome)
        earned += t.amount(f);
    for (int f : kEarnedIncomeDeductions)
        earned -= t.amount(f);
    if (earned < 0.0)
        return 0.0;
    const double limit = std::min(earned * kRrspRate, kRrspLimitNextYear);
    return std::max(limit - pensionAdjustment, 0.0);
}

// The page holds the file's password. A summary just made or read is first given the
// password the file held, so that a recalculation never drops it.
void sharePassword(KS &ks, IndividualTaxData &p, IndividualTaxData *partner)
{
    if (!ks.isPasswordSeeded()) {
        QString seed = p.password();
        if (seed.isEmpty() && partner)
            seed = partner->password();
        ks.setText(KS::F_Password, seed);
        ks.setPasswordSeeded(true);
    }
    const QString password = ks.text(KS::F_Password);
    p.setPassword(password);
    if (partner) {
        partner->setPassword(password);
        if (KS *other = summaryOf(partner)) {
            other->setText(KS::F_Password, password);
            other->setPasswordSeeded(true);
        }
    }
}

void clearEstimates(KS &ks)
{
    ks.resetT1Part();
    ks.setAmount(KS::F_GSTCreditEstimate, 0.0);
    ks.setAmount(KS::F_CCBEstimate, 0.0);
    ks.setAmount(KS::F_CAIEstimate, 0.0);
}

// Identity and the main amounts of the T1.
void copyT1(KS &ks, const T1 &t)
{
    ks.setIntValue(KS::F_Province, t.provinceOfResidence());
    ks.setText(KS::F_FirstName, t.firstName());
    ks.setText(KS::F_LastName, t.lastName());
    ks.setText(KS::F_FullName, t.ConstructFullName());
    CString address;
    t.GetFullAddressWithoutPostcode(0, address);
    ks.setText(KS::F_Address, address);
    ks.setText(KS::F_SIN, t.sin());
    ks.setDate(KS::F_DateOfBirth, t.dateOfBirth());
    ks.setIntValue(KS::F_MaritalStatus, t.maritalStatus());
    ks.setText(KS::F_SpouseSIN, t.spouseSin());
    ks.setText(KS::F_SpouseFirstName, t.spouseFirstName());
    ks.setText(KS::F_SpouseLastName, t.spouseLastName());
    ks.setDate(KS::F_SpouseDateOfBirth, t.spouseDateOfBirth());
    ks.setText(KS::F_EFileNumber, t.text(T1::F_EFileNumber));
    ks.setText(KS::F_Confirmation, t.confirmationNumber());
    for (int f = KS::F_TotalIncome; f <= KS::F_BalanceOwing; ++f)
        ks.setAmount(f, t.valueByCode(ks.fieldTable().spec(f).code));
    ks.setText(KS::F_TaxYear, QStringLiteral("2024"));
    ks.setAmount(KS::F_Line11600, t.amount(T1::F_11600));
    ks.setAmount(KS::F_Line21000, t.amount(T1::F_21000));
    ks.setAmount(KS::F_Line25200, t.amount(T1::F_25200));
    ks.setAmount(KS::F_Line25300, t.amount(T1::F_25300));
}

// Refund-or-nil and the average tax rate.
void results(KS &ks, const T1 &t)
{
    const double net = t.netBalance();
    ks.setIntValue(KS::F_RefundOrNil, net > 0 && isAmountEntered(net) ? 0 : 1);
    const double income = t.totalIncome();
    const double tax = t.amount(T1::F_42000) + t.amount(T1::F_42800);
    ks.setAmount(KS::F_AverageTaxRate, isAmountEntered(income) ? tax / income * 100.0 : 0.0);
}

// The loss carried back or forward: the T1A's, else a capital loss of Schedule 3.
double carriedLoss(IndividualTaxData &p)
{
    const CTaxData_Form *sch3 = p.getForm(FormType::Schedule3, 0, false);
    if (!sch3)
        return 0.0;
    if (const CTaxData_Form *t1a = p.getForm(FormType::T1A, 0, false))
        return t1a->amount(TaxData_T1ANew::F_NonCapitalLoss);
    const double gain = sch3->amount(TaxData_Sch3::F_Total);
    return gain < 0.009 ? -gain : 0.0;
}

namespace by = tax2024::benefityear;

// The GST/HST credit of the quarters: the children under 19 at the start of each quarter's
// month; without a spouse (or leaving the spouse out) the first of them, or a dependant of
// another relation, takes an eligible dependant's place.
double gstHstCreditOfYear(double ownNet, bool withSpouse, double spouseNet, int others, const DependantInfoStruct *deps)
{
    return by::overPayments(by::gstHstQuarters(), deps, [&](const by::ChildrenAt &c) {
        if (withSpouse)
            return estimateGstHstCredit(ownNet, true, spouseNet, false, c.under19());
        const int count = c.under19() + (others > 0 ? 1 : 0);
        return estimateGstHstCredit(ownNet, false, spouseNet, count >= 1, count - 1);
    });
}

// The GST/HST credit estimate; gstComputed tells whether it was made for this person.
double gstHstCredit(IndividualTaxData &p, const KS &ks, const T1 &t, IndividualTaxData *partner, bool &computed)
{
    computed = false;
    if (!p.isEligibleForGstHstCredit(partner))
        return 0.0;
    const bool withheld = ks.flag(KS::F_GSTCreditFlag);
    const double ownNet = t.netIncome();
    const DependantInfoStruct *deps = p.dependants();
    if (!t.HasSpouse()) {
        if (withheld)
            return 0.0;
        computed = true;
        return gstHstCreditOfYear(ownNet, false, 0.0, otherDependants(deps), deps);
    }
    const bool leaveSpouseOut = t.flag(T1::F_LeaveSpouseOut);
    const bool partnerEligible = partner && partner->t1() ? partner->isEligibleForGstHstCredit(&p) : !leaveSpouseOut;
    const double spouseNet = spouseNetIncome(t, partner);
    // of two eligible spouses the one with the lower income applies, unless the flag says otherwise
    const bool make = partnerEligible && ownNet > spouseNet ? withheld : !withheld;
    if (!make)
        return 0.0;
    computed = true;
    return gstHstCreditOfYear(ownNet, !leaveSpouseOut, spouseNet, 0, deps);
}

// The family claims a child's disability amount on line 31800 of either spouse's return.
bool claimsChildDisability(const T1 &t, IndividualTaxData *partner)
{
    const T1 *other = partner ? partner->t1() : nullptr;
    return isAmountEntered(t.amount(T1::F_31800)) || (other && isAmountEntered(other->amount(T1::F_31800)));
}

// The Canada child benefit with the child disability benefit, month by month. The disability
// benefit counts the children under 18 whose disability amount the family claims: those marked
// infirm, or with no dependant marked the fewest children the family's line 31800 claims can
// hold (at least one).
double childBenefit(const IndividualTaxData &p, const KS &ks, const T1 &t, IndividualTaxData *partner,
                    double familyIncome)
{
    const DependantInfoStruct *deps = p.dependants();
    if (ks.flag(KS::F_CCBFlag) || !deps)
        return 0.0;
    const bool claimed = claimsChildDisability(t, partner);
    const bool unmarked = !deps->HasInfirmDependant();
    const T1 *other = partner ? partner->t1() : nullptr;
    const double family = std::max(0.0, t.amount(T1::F_31800)) + (other ? std::max(0.0, other->amount(T1::F_31800)) : 0.0);
    const int held = std::max(1, int(deps->disabilityClaimedChildren(
                                        family, tax2024::fed::kDisabilityAmount + tax2024::fed::kDisabilitySupplement)
                                        .size()));
    return by::overPayments(by::monthlyPayments(), deps, [&](const by::ChildrenAt &c) {
        const int disabled = !claimed ? 0 : unmarked ? std::min(held, c.under18()) : c.infirmUnder18;
        return estimateChildBenefit(p.province(), c.under6, c.from6To17, disabled, familyIncome);
    });
}

// Of a couple who both ask for the carbon rebate, the family's one payment goes to one return:
// that of the spouse with the lower net income (the lower S.I.N. on equal incomes).
bool partnerReceivesRebate(const T1 &t, IndividualTaxData *partner)
{
    const T1 *other = partner ? partner->t1() : nullptr;
    const KS *theirs = summaryOf(partner);
    if (!other || !theirs || !other->isEligibleForCAI() || !theirs->flag(KS::F_CAIFlag))
        return false;
    const double own = t.netIncome();
    const double partnerNet = other->netIncome();
    if (std::abs(own - partnerNet) >= 0.005)
        return partnerNet < own;
    return other->sin().trimmed() < t.sin().trimmed();
}

// The carbon rebate the 2024 return decides (the April 2025 payment), when the person asked for
// it, is eligible and, of a couple, receives the family's payment.
double climateActionIncentive(IndividualTaxData &p, const KS &ks, const T1 &t, IndividualTaxData *partner)
{
    if (!t.isEligibleForCAI() || !ks.flag(KS::F_CAIFlag) || partnerReceivesRebate(t, partner))
        return 0.0;
    TaxData_Benefit_CAI rebate;
    rebate.province = t.getMainTaxProvince() > 0 ? t.getMainTaxProvince() : t.provinceOfResidence();
    rebate.withSpouse = t.HasSpouse() && !t.flag(T1::F_LeaveSpouseOut);
    const auto *sch5 = formAs<TaxData_Sch5>(p.getForm(FormType::Schedule5, 0, false), FormType::Schedule5);
    rebate.eligibleDependant = sch5 && isAmountEntered(sch5->amount(TaxData_Sch5::F_EligibleDependant));
    rebate.children = youngDependants(p.dependants()) - (rebate.eligibleDependant ? 1 : 0);
    rebate.rural = rebate.province != Province::PrinceEdwardIsland && t.flag(T1::F_RuralSupplement);
    rebate.age = t.GetAge();
    return rebate.Calculate01();
}

// Moving expenses left for next year.
double movingExpensesLeft(const IndividualTaxData &p)
{
    double moving = 0.0;
    for (const FormEntry *e : p.forms().withKey(FormType::T1_M))
        if (e->object)
            moving += std::max(e->object->amount(TaxData_T1MNew::F_Expenses) -
                                   e->object->amount(TaxData_T1MNew::F_Deduction),
                               0.0);
    return moving;
}

// The year's schedules: cleared, then filled from the forms the person holds.
void copySchedules(KS &ks, IndividualTaxData &p)
{
    for (int f = KS::F_Sch2SpouseAgeAmount; f <= KS::F_T1DDAccount; ++f)
        ks.fields().clearValue(f);
    copyFields(ks, p.getForm(FormType::Schedule2, 0, false), kSch2);
    const CTaxData_Form *sch3 = p.getForm(FormType::Schedule3, 0, false);
    copyFields(ks, sch3, kSch3);
    copyRowSums(ks, sch3, kSch3Rows);
    copyFields(ks, p.getForm(FormType::Schedule7, 0, false), kSch7);
    copyFields(ks, p.getForm(FormType::Schedule11, 0, false), kSch11);
    if (const CTaxData_Form *t1a = p.getForm(FormType::T1A, 0, false)) {
        copyFields(ks, t1a, kT1A);
        copyRowSums(ks, t1a, kT1ARows);
        ks.setDate(KS::F_T1ADate, GetCurTime().date());
    }
    if (const CTaxData_Form *dd = p.getForm(FormType::T1DD, 0, false)) {
        const QString branch = dd->text(CTaxData_T1DD::F_Branch).trimmed();
        const QString institution = dd->text(CTaxData_T1DD::F_Institution).trimmed();
        ks.setText(KS::F_T1DDTransit, institution.isEmpty() ? branch : branch + QLatin1Char('-') + institution);
        ks.setText(KS::F_T1DDAccount, dd->text(CTaxData_T1DD::F_Account));
    }
}

} // namespace

void IndividualTaxData::estimateBenefits(bool isFirst, IndividualTaxData *partner)
{
    KS *ks = summaryOf(this);
    if (!ks)
        return;
    if (isFirst)
        sharePassword(*ks, *this, partner);

    T1 *t = t1();
    if (!t) {
        clearEstimates(*ks);
    } else {
        copyT1(*ks, *t);
        results(*ks, *t);
        ks->setAmount(KS::F_RRSPLimitNext, rrspLimitNextYear(*t, pensionAdjustment(*this)));
        ks->setAmount(KS::F_LossCarried, carriedLoss(*this));
        bool gstComputed = false;
        ks->setAmount(KS::F_GSTCreditEstimate, gstHstCredit(*this, *ks, *t, partner, gstComputed));
        ks->setAmount(KS::F_CCBEstimate, childBenefit(*this, *ks, *t, partner, familyNetIncome(*t, partner)));
        ks->setAmount(KS::F_CAIEstimate, climateActionIncentive(*this, *ks, *t, partner));
        provincialBenefitEstimates(gstComputed, partner);
    }
    ks->setAmount(KS::F_MovingCarryForward, movingExpensesLeft(*this));
    copySchedules(*ks, *this);

    if (t)
        m_provinceManager.fillResultForm(isFirst, t, ks);
    ks->Calculate01();
}

bool IndividualTaxData::isEligibleForGstHstCredit(IndividualTaxData *partner)
{
    Q_UNUSED(partner)
    const T1 *t = t1();
    if (!t || t->IsDeceasedForEfileReporting() || t->IsEmmigrant())
        return false;
    const int age = t->GetAge();
    bool ageTest = age >= 18;
    if (age == 17)
        ageTest = t->dateOfBirth().month() <= 6;

    const bool hasSpouse = t->HasSpouse();
    int count = m_dependants ? m_dependants->GetDepChildrenNumberForLine305() : 0;
    if (!hasSpouse && m_dependants && m_dependants->GetDepOtherThanChildrenNumberForLine305() > 0)
        ++count;
    return count > 0 || hasSpouse || ageTest;
}

// The T1 and the summary go to the provincial plug-ins, each of which adds its province's
// benefits to the summary's provincial estimate, with what only the return knows.
void IndividualTaxData::provincialBenefitEstimates(bool gstCreditComputed, IndividualTaxData *partner)
{
    T1 *t = t1();
    KS *ks = summaryOf(this);
    if (!t || !ks)
        return;
    ProvBenefitFacts facts;
    facts.adjustedFamilyNetIncome = familyNetIncome(*t, partner);
    facts.gstCreditComputed = gstCreditComputed;
    facts.eligibleForGstHstCredit = isEligibleForGstHstCredit(partner);
    facts.workingIncome = workingIncome();
    facts.partnerWorkingIncome = partner ? partner->workingIncome() : 0.0;
    facts.partnerT1 = partner ? partner->t1() : nullptr;
    ks->setAmount(KS::F_ProvincialBenefitEstimate, 0.0);
    m_provinceManager.estimateProvincialBenefits(t, ks, facts, partner ? &partner->provinceManager() : nullptr);
}
