// The recalculation of a return file: stages 0 to 6 for self and, in a coupled
// return, for the spouse, the exchange of shared amounts after each stage, the
// whole run twice, and the summary and benefit estimates closing each round.
#include "calctrace.h"
#include "creturnfile.h"
#include "ctaxdata_form.h"
#include "ctaxdata_t2205.h"
#include "ctaxdata_t2222.h"
#include "dependantinfostruct.h"
#include "individualtaxdata.h"
#include "stageamounts.h"
#include "taxdata_sch11.h"
#include "taxdata_sch2.h"
#include "taxdata_sch5.h"
#include "taxdata_sch6.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t1new.h"
#include "taxdata_t778new.h"
#include "utils.h"

namespace {

using T1 = TaxData_T1New;
constexpr int kStages = 7;
constexpr unsigned int kChildCareStage = 2; // the stage that works the T778

// The entry of the type whose id is id in a list; null for none (no fallback to
// the only entry of the type: a shared copy is matched by its id alone).
FormEntry *entryWithId(const EntryList<FormEntry> &list, int type, int id)
{
    for (FormEntry *e : list.withKey(type))
        if (e->id == id)
            return e;
    return nullptr;
}

// The object of the only form of the type; null for none or several.
template <class Form>
Form *singleForm(const IndividualTaxData &p, int type)
{
    const QVector<FormEntry *> &v = p.forms().withKey(type);
    return v.size() == 1 ? formAs<Form>(v.first()->object.get(), type) : nullptr;
}

// ---- stage 0: identity into the partner's T1 as the spouse's, and the T1032 election

void copyIdentity(const T1 &from, T1 &to)
{
    to.setSpouseFirstName(from.firstName());
    to.setSpouseLastName(from.lastName());
    to.setSpouseSin(from.sin());
    to.setSpouseDateOfBirth(from.dateOfBirth());
}

void copyElection(const TaxData_T1032_New &from, TaxData_T1032_New &to)
{
    using S = TaxData_T1032_New;
    to.setText(S::F_Address, from.text(S::F_Address));
    for (int f : {S::F_EligiblePension, S::F_SplitAmount, S::F_Elected, S::F_MaxSplit,
                  S::F_TaxDeductedTransferred, S::F_F5344})
        to.setAmount(f, from.amount(f));
    to.setIntValue(S::F_Months, from.intValue(S::F_Months));
    to.setFlag(S::F_SplitFromPensionPlan, from.flag(S::F_SplitFromPensionPlan));
}

void exchangeStage0(IndividualTaxData &cur, IndividualTaxData &other, T1 *ct, T1 *ot)
{
    if (ct && ot) {
        copyIdentity(*ct, *ot);
        copyIdentity(*ot, *ct);
    }
    using S = TaxData_T1032_New;
    auto *c = singleForm<S>(cur, FormType::T1032);
    auto *o = singleForm<S>(other, FormType::T1032);
    if (!c || !o)
        return;
    const int role = c->intValue(S::F_Role);
    if (role == 0) {
        o->setIntValue(S::F_Role, 1);
        copyElection(*c, *o);
    } else if (role == 1) {
        o->setIntValue(S::F_Role, 0);
        copyElection(*o, *c);
    }
    o->setFlag(S::F_Switch, c->flag(S::F_Switch));
    o->setAmount(S::F_IncomeTax, c->amount(S::F_IncomeTax));
}

// ---- stage 1: the CWB adjustments, self-employment, the spousal RRSP/RRIF attribution, the
// northern residency of the dwelling, the split pension the transferee reports

void copyCwbAdjustments(const T1 &from, T1 &to)
{
    to.setAmount(T1::F_SpouseUCCB, from.amount(T1::F_11700));
    to.setAmount(T1::F_SpouseRDSPIncome, from.amount(T1::F_12500));
    to.setAmount(T1::F_SpouseUCCBRepayment, from.amount(T1::F_21300));
    to.setAmount(T1::F_SpouseOtherDeductions, from.amount(T1::F_RdspRepayment));
}

// Each T2205 of owner moves its attributed income to the partner (the contributor): the
// RRSP and SPP part to line 12900, the RRIF part to line 11500 from 65 on, else 13000.
void attributeT2205(IndividualTaxData &owner, T1 &ownerT1, T1 &partnerT1)
{
    using S = CTaxData_T2205;
    const QString partnerName = partnerT1.firstName() + QLatin1Char(' ') + partnerT1.lastName();
    const auto add = [](T1 &t, int line, double amount) { t.setAmount(line, t.amount(line) + amount); };
    for (FormEntry *e : owner.forms().withKey(FormType::T2205)) {
        if (!e->object)
            continue;
        e->object->setText(S::F_SpouseName, partnerName);
        const double moved = e->object->amount(S::F_Income);
        add(partnerT1, T1::F_SpousalTransfer, moved);
        add(ownerT1, T1::F_SpousalTransfer, -moved);
        add(partnerT1, T1::F_12900, e->object->amount(S::F_RRSPIncome));
        add(partnerT1, partnerT1.GetAge() < 65 ? T1::F_13000 : T1::F_11500, e->object->amount(S::F_RRIFIncome));
    }
}

// Spouses live in one dwelling: a spouse who claims the basic residency amount leaves the
// other no additional residency amount.
void shareNorthernResidency(IndividualTaxData &cur, IndividualTaxData &other)
{
    auto *c = singleForm<CTaxData_T2222>(cur, FormType::T2222);
    auto *o = singleForm<CTaxData_T2222>(other, FormType::T2222);
    if (c)
        c->setFlag(CTaxData_T2222::F_SpouseClaimsBasic, o && o->claimsBasicAmount());
    if (o)
        o->setFlag(CTaxData_T2222::F_SpouseClaimsBasic, c && c->claimsBasicAmount());
}

// The pension transferee reports on line 11600 the split the pensioner deducts, as the
// pensioner's copy works it from the pension of this round.
void reportSplitPension(IndividualTaxData &cur, IndividualTaxData &other, T1 &ct, T1 &ot)
{
    using S = TaxData_T1032_New;
    auto *c = singleForm<S>(cur, FormType::T1032);
    auto *o = singleForm<S>(other, FormType::T1032);
    if (!c || !o || c->intValue(S::F_Role) == o->intValue(S::F_Role))
        return;
    const bool curIsPensioner = c->intValue(S::F_Role) == S::Pensioner;
    const S &pensioner = curIsPensioner ? *c : *o;
    S &transferee = curIsPensioner ? *o : *c;
    T1 &transfereeT1 = curIsPensioner ? ot : ct;
    transferee.setAmount(S::F_SplitReceived, pensioner.amount(S::F_SplitDeducted));
    transfereeT1.setAmount(T1::F_11600, pensioner.amount(S::F_SplitDeducted));
}

void exchangeStage1(IndividualTaxData &cur, IndividualTaxData &other, T1 *ct, T1 *ot)
{
    shareNorthernResidency(cur, other);
    if (!ct || !ot)
        return;
    reportSplitPension(cur, other, *ct, *ot);
    copyCwbAdjustments(*ct, *ot);
    copyCwbAdjustments(*ot, *ct);
    ct->setFlag(T1::F_SpouseSelfEmployed, other.hasSelfEmploymentForms());
    ot->setFlag(T1::F_SpouseSelfEmployed, cur.hasSelfEmploymentForms());
    ct->setAmount(T1::F_SpousalTransfer, 0.0);
    ot->setAmount(T1::F_SpousalTransfer, 0.0);
    attributeT2205(cur, *ct, *ot);
    attributeT2205(other, *ot, *ct);
}

// ---- stage 2: net and taxable income, the provincial exchange, the spouse amount and child care (T778)

void copyIncomes(const T1 &from, T1 &to)
{
    to.setAmount(T1::F_SpouseNetIncome, from.netIncome());
    to.setFlag(T1::F_SpouseNetIncomeTyped, true);
    to.setAmount(T1::F_SpouseTaxableIncome, from.taxableIncome());
}

void exchangeStage2(IndividualTaxData &cur, IndividualTaxData &other, T1 *ct, T1 *ot)
{
    if (ct && ot) {
        copyIncomes(*ct, *ot);
        copyIncomes(*ot, *ct);
    }
    other.provinceManager().exchangeStage2(cur.provinceManager());
}

// One spouse's part in the family's child care claim.
struct ChildCareSide
{
    IndividualTaxData &person;
    TaxData_T778New *t778;
    double income; // net income before the deduction (and before the social benefits repayment)
    double expenses() const { return t778 ? t778->ownPayments() : 0.0; }
    bool partC() const { return t778 && t778->flag(TaxData_T778New::F_Exempt); }
    int value(int field) const { return t778 ? t778->intValue(field) : 0; }
};

// What each T778 takes of the other supporting person: the net income, the payments counted,
// who has the lower income, and the facts of a Part C or D claim of the higher income (its
// earned income, the box, the weeks and months), so that each form works the family's claim
// from the facts of this round.
void tellChildCareSide(ChildCareSide &side, const ChildCareSide &partner, bool lower, bool claims)
{
    using S = TaxData_T778New;
    if (!side.t778)
        return;
    side.t778->setCoupledReturn(true);
    side.t778->setAmount(S::F_PartnerNetIncome, partner.income);
    side.t778->setAmount(S::F_OtherExpenses, partner.expenses());
    side.t778->setFlag(S::F_PartnerMark, lower);
    side.t778->setFlag(S::F_OtherClaims, claims);
    side.t778->setAmount(S::F_OtherEarnedIncome, partner.person.workingIncome());
    side.t778->setFlag(S::F_OtherPartC, partner.partC());
    side.t778->setIntValue(S::F_OtherPartCWeeks, partner.value(S::F_PartCWeeks));
    side.t778->setIntValue(S::F_OtherPartCMonths, partner.value(S::F_PartCMonths));
    side.t778->setIntValue(S::F_OtherPartDWeeks, partner.value(S::F_PartDWeeks));
    side.t778->setIntValue(S::F_OtherPartDMonths, partner.value(S::F_PartDMonths));
    side.t778->setIntValue(S::F_OtherProvince, partner.person.province());
}

// Of a couple, the supporting person with the lower net income before the deduction
// (the first person on equal incomes) claims the child care expenses typed on either
// T778, less what the higher-income person claims where that person's T778 says that a
// Part C situation lets that person claim (for its weeks and months). The lower income's
// T778 is made when the family's expenses need one.
void shareChildCare(IndividualTaxData &first, IndividualTaxData &second)
{
    using S = TaxData_T778New;
    const T1 *ft = first.t1();
    const T1 *st = second.t1();
    ChildCareSide a{first, singleForm<S>(first, FormType::T778), ft ? ft->netIncomeBeforeChildCare() : 0.0};
    ChildCareSide b{second, singleForm<S>(second, FormType::T778), st ? st->netIncomeBeforeChildCare() : 0.0};
    if (!ft || !st || (!a.t778 && !b.t778))
        return;
    const bool firstLower = a.income - b.income < 0.005;
    ChildCareSide &lower = firstLower ? a : b;
    const ChildCareSide &higher = firstLower ? b : a;
    if (!lower.t778 && isAmountEntered(a.expenses() + b.expenses())
        && lower.person.forms().withKey(FormType::T778).isEmpty())
        lower.t778 = formAs<S>(lower.person.getForm(FormType::T778, 0, true), FormType::T778);
    // the higher income claims only with the Part C box; the lower claims what is left
    tellChildCareSide(a, b, firstLower, firstLower ? higher.partC() : true);
    tellChildCareSide(b, a, !firstLower, firstLower ? true : higher.partC());
}

// The family's line 31800 claims (both spouses' in a coupled return): line 2 of the T778, the
// child disability benefit and Ontario's tax reduction count the children they hold.
void noteFamilyDisabilityClaim(DependantInfoStruct &record, const IndividualTaxData *self,
                               const IndividualTaxData *spouse)
{
    double claimed = 0.0;
    for (const IndividualTaxData *p : {self, spouse})
        if (p && p->t1())
            claimed += std::max(0.0, p->t1()->amount(T1::F_31800));
    record.setFamilyDisabilityClaim(claimed);
}

// Each child's part of the child care the family deducts (both spouses' line 21400): the
// deduction shared in proportion to the payments counted for each child, a payment for no
// named child shared evenly by the children the T778 lists. Line 58480 reduces a disabled
// child's supplement by it, whichever return deducts the care.
void noteCareByChild(DependantInfoStruct &record, const IndividualTaxData *self, const IndividualTaxData *spouse)
{
    using S = TaxData_T778New;
    QVector<double> paid(record.count(), 0.0);
    double unnamed = 0.0;
    double deducted = 0.0;
    QVector<int> children;
    for (const IndividualTaxData *p : {self, spouse}) {
        const S *t778 = p ? singleForm<S>(*p, FormType::T778) : nullptr;
        if (!t778)
            continue;
        deducted += t778->amount(S::F_Deduction);
        unnamed += t778->countedForNoChild();
        const FieldRowList &listed = t778->rows(S::ChildRows);
        for (int r = 0; r < listed.count(); ++r) {
            const int slot = int(listed.row(r).number(S::D_Slot));
            if (slot >= 0 && slot < paid.size())
                paid[slot] += listed.row(r).number(S::D_Paid);
            if (!children.contains(slot))
                children.append(slot);
        }
    }
    for (int slot : children)
        if (slot >= 0 && slot < paid.size())
            paid[slot] += unnamed / children.size();
    double total = 0.0;
    for (double v : paid)
        total += v;
    QVector<double> share(record.count(), 0.0);
    for (int slot = 0; slot < record.count() && total >= 0.009; ++slot)
        share[slot] = roundToCent(deducted * paid[slot] / total);
    record.setCareDeducted(share);
}

// Of a couple, one return claims the spouse amount by default: that of the spouse with the
// higher net income, whose claim the other's income reduces least and who has the tax to
// use it (the first person on equal incomes). A box the preparer set stays as set.
void shareSpouseAmount(IndividualTaxData &first, IndividualTaxData &second)
{
    using S = TaxData_Sch5;
    auto *a = singleForm<S>(first, FormType::Schedule5);
    auto *b = singleForm<S>(second, FormType::Schedule5);
    const bool aDefault = a && a->keepsDefaultClaim();
    const bool bDefault = b && b->keepsDefaultClaim();
    const T1 *at = first.t1();
    const T1 *bt = second.t1();
    if (aDefault && bDefault && at && bt) {
        const bool firstClaims = at->netIncome() - bt->netIncome() > -0.005;
        a->setDefaultClaim(firstClaims);
        b->setDefaultClaim(!firstClaims);
    } else if (aDefault && !bDefault) {
        a->setDefaultClaim(!(b && b->flag(S::F_SpouseFlag)));
    } else if (bDefault && !aDefault) {
        b->setDefaultClaim(!(a && a->flag(S::F_SpouseFlag)));
    }
}

// ---- stage 3: the amounts Schedule 2 takes from the partner

// A partner's amount as the receiving person counts it: prorated by the receiver's
// residence days when only the receiver is an immigrant or emigrant.
double prorated(double amount, const T1 &from, const T1 &to)
{
    if (from.shouldProrateAsImmigrant() || !to.shouldProrateAsImmigrant())
        return amount;
    return amount * div(to.amount(T1::F_ResidenceDays), to.amount(T1::F_DaysInYear), 0);
}

// The partner's own credits, claimed before any amount is transferred: the basic
// personal amount, the spouse and dependant amounts, CPP, QPP, EI and PPIP, the Canada
// employment amount, the other credits that cannot be transferred and the partner's
// own tuition claim (line 32300).
double ownCreditsBeforeTransfer(const T1 &t)
{
    return sumOf(t, {T1::F_30000, T1::F_30300, T1::F_30400, T1::F_30425, T1::F_30450, T1::F_30800, T1::F_31000,
                     T1::F_31200, T1::F_31205, T1::F_31210, T1::F_31215, T1::F_31217, T1::F_31220, T1::F_31240,
                     T1::F_31260, T1::F_31270, T1::F_31285, T1::F_31300, T1::F_31350, T1::F_32300});
}

void fillSch2FromPartner(IndividualTaxData &me, const T1 &mine, const IndividualTaxData &partner, const T1 &theirs)
{
    using S = TaxData_Sch2;
    auto *sch2 = singleForm<S>(me, FormType::Schedule2);
    if (!sch2)
        return;
    // what the partner's own tax needs of the transferable amounts: the partner's taxable
    // income as a credit base, less the partner's own credits
    sch2->setAmount(S::F_SpouseAmountInput,
                    T1::m_taxStairs.CalcAlgoForSpouseF260S2(theirs.amount(T1::F_26000), ownCreditsBeforeTransfer(theirs)));
    sch2->setAmount(S::F_Pension, prorated(theirs.amount(T1::F_31400), theirs, mine));
    sch2->setAmount(S::F_Disability, prorated(theirs.amount(T1::F_31600), theirs, mine));
    sch2->setAmount(S::F_CaregiverChildren, prorated(theirs.amount(T1::F_30500), theirs, mine));
    sch2->setAmount(S::F_SpouseNetIncome, theirs.netIncome());
    const auto *sch11 = singleForm<const TaxData_Sch11>(partner, FormType::Schedule11);
    sch2->setAmount(S::F_Tuition, sch11 ? sch11->amount(TaxData_Sch11::F_TransferClaimed) : 0.0);
}

void exchangeStage3(IndividualTaxData &cur, IndividualTaxData &other, T1 *ct, T1 *ot)
{
    if (!ct || !ot)
        return;
    fillSch2FromPartner(cur, *ct, other, *ot);
    fillSch2FromPartner(other, *ot, cur, *ct);
}

// ---- stage 4: the provincial exchange, Schedule 6 and the T1032 pension amounts

void crossSch6(TaxData_Sch6 &a, TaxData_Sch6 &b)
{
    using S = TaxData_Sch6;
    const int pairs[][2] = {{S::F_WorkingIncome, S::F_SpouseWorkingIncome},
                            {S::F_AdjustedNetIncome, S::F_SpouseNetIncome},
                            {S::F_IncomePairA, S::F_IncomePairB}};
    for (const auto &p : pairs) {
        const double aFirst = a.amount(p[0]);
        const double bFirst = b.amount(p[0]);
        a.setAmount(p[1], bFirst);
        b.setAmount(p[1], aFirst);
    }
}

void fillSch6FromPartner(TaxData_Sch6 &sch6, bool partnerHasSch6, const IndividualTaxData &partner, const T1 &theirs)
{
    using S = TaxData_Sch6;
    const double employment = theirs.amount(T1::F_10100) + theirs.amount(T1::F_10400);
    const double selfEmployed = partner.totalSelfEmploymentIncome();
    sch6.setAmount(S::F_IncomePairA, employment);
    sch6.setAmount(S::F_IncomePairB, selfEmployed);
    if (!partnerHasSch6) {
        sch6.setAmount(S::F_SpouseWorkingIncome, employment + selfEmployed);
        sch6.setAmount(S::F_SpouseNetIncome, theirs.cwbAdjustedNetIncome());
    }
}

double pensionIncome(const T1 &t)
{
    return t.amount(T1::F_11500) + t.amount(T1::F_11600) + t.amount(T1::F_12900);
}

// One spouse takes the family's basic workers benefit: the one who claims it, and when
// both claim, the return's first person (the couple checks warn of it).
void shareSch6(TaxData_Sch6 *first, TaxData_Sch6 *second, const T1 *firstT1, const T1 *secondT1)
{
    using S = TaxData_Sch6;
    const bool firstClaims = first && first->flag(S::F_ClaimBenefit) && !first->flag(S::F_Excluded)
                             && !first->flag(S::F_Student);
    const bool firstDisabled = first ? first->flag(S::F_Disabled) : firstT1 && firstT1->isDisabled();
    const bool secondDisabled = second ? second->flag(S::F_Disabled) : secondT1 && secondT1->isDisabled();
    if (first)
        first->setPartnerFacts(false, secondDisabled);
    if (second)
        second->setPartnerFacts(firstClaims, firstDisabled);
}

void exchangeStage4(IndividualTaxData &cur, IndividualTaxData &other, T1 *ct, T1 *ot, bool curIsFirst)
{
    other.provinceManager().exchangeStage4(cur.provinceManager());
    cur.provinceManager().exchangeStage4(other.provinceManager());

    using S = TaxData_Sch6;
    auto *c = singleForm<S>(cur, FormType::Schedule6);
    auto *o = singleForm<S>(other, FormType::Schedule6);
    if (curIsFirst)
        shareSch6(c, o, ct, ot);
    else
        shareSch6(o, c, ot, ct);
    if (c && o)
        crossSch6(*c, *o);
    else if (c)
        c->setFlag(S::F_SpouseFlag, true);
    else if (o)
        o->setFlag(S::F_SpouseFlag, true);
    if (ct && ot) {
        if (c)
            fillSch6FromPartner(*c, o != nullptr, other, *ot);
        if (o)
            fillSch6FromPartner(*o, c != nullptr, cur, *ct);
        using P = TaxData_T1032_New;
        for (auto side : {std::make_pair(singleForm<P>(cur, FormType::T1032), ot),
                          std::make_pair(singleForm<P>(other, FormType::T1032), ct)}) {
            if (P *t1032 = side.first)
                t1032->setAmount(t1032->intValue(P::F_Role) == 0 ? P::F_IncomeAdjustmentA : P::F_IncomeAdjustmentB,
                                 pensionIncome(*side.second));
        }
    }
}

void exchangeStage5(IndividualTaxData &cur, IndividualTaxData &other)
{
    other.provinceManager().exchangeStage5(cur.provinceManager());
    cur.provinceManager().exchangeStage5(other.provinceManager());
}

const char *const kExchangeTrace[kStages] = {"exchange 0", "exchange 1", "exchange 2", "exchange 3",
                                             "exchange 4", "exchange 5", "exchange 6"};

} // namespace

int CReturnFile::recalculate(int kind, void *editedItem)
{
    Q_UNUSED(kind)
    // a dependant put into the record whole (a tool, an import) gets its identity
    m_dependants.assignIds();
    const bool coupled = isCoupled();
    const bool spouseCurrent = m_current == kSpouse;
    IndividualTaxData *current = spouseCurrent ? spouse() : self();
    IndividualTaxData *other = spouseCurrent ? self() : spouse();

    int type = 0;
    bool editedIsOther = false;
    if (const auto *item = static_cast<const CTaxData_Form *>(editedItem)) {
        type = item->formType();
        editedIsOther = item->kind() == CTaxData_Form::KindOther;
        if (coupled && (item->kind() == CTaxData_Form::KindForm || item->kind() == CTaxData_Form::KindSlip)) {
            // A shared form or slip hands its shared part to the partner's copy first.
            const bool isForm = item->kind() == CTaxData_Form::KindForm;
            FormEntry *mine = isForm ? current->formEntryOf(item) : current->slipEntryOf(item);
            if (mine && mine->linkedId > 0) {
                const EntryList<FormEntry> &theirs = isForm ? other->forms() : other->slips();
                if (FormEntry *partner = entryWithId(theirs, type, mine->linkedId)) {
                    if (partner->object)
                        partner->object->copySharedPart(*item);
                } else if (isForm) {
                    current->setFormLinkedId(mine->object.get(), 0);
                } else {
                    current->setSlipLinkedId(mine->object.get(), 0);
                }
            }
            editedIsOther = false;
        }
    }

    const IndividualTaxData *couple = coupled ? spouse() : nullptr;
    int sum = 0;
    for (int round = 0; round < 2; ++round) {
        noteFamilyDisabilityClaim(m_dependants, self(), couple);
        if (coupled) {
            for (unsigned int stage = 0; stage < kStages; ++stage) {
                const int a = current->calculateStage(editedIsOther, type, stage, spouseCurrent);
                const int b = other->calculateStage(false, 0, stage, !spouseCurrent);
                exchangeBetweenSpouses(int(stage));
                if (stage == kChildCareStage)
                    noteCareByChild(m_dependants, self(), couple);
                sum += a + b;
            }
            BQ_TRACE(spouseCurrent ? "estimateBenefits spouse" : "estimateBenefits self");
            current->estimateBenefits(true, other);
            BQ_TRACE(spouseCurrent ? "estimateBenefits self" : "estimateBenefits spouse");
            other->estimateBenefits(false, current);
        } else {
            // a single return is calculated on self, whoever is current
            for (unsigned int stage = 0; stage < kStages; ++stage) {
                sum += self()->calculateStage(editedIsOther, type, stage, false);
                if (stage == kChildCareStage)
                    noteCareByChild(m_dependants, self(), nullptr);
            }
            BQ_TRACE("estimateBenefits self");
            self()->estimateBenefits(true, nullptr);
        }
    }
    return sum;
}

void CReturnFile::exchangeBetweenSpouses(int stage)
{
    if (!isCoupled() || stage < 0 || stage >= kStages)
        return;
    IndividualTaxData &cur = m_current == kSpouse ? *spouse() : *self();
    IndividualTaxData &other = m_current == kSpouse ? *self() : *spouse();
    T1 *ct = cur.t1();
    T1 *ot = other.t1();
    BQ_TRACE(kExchangeTrace[stage]);
    switch (stage) {
    case 0: exchangeStage0(cur, other, ct, ot); break;
    case 1: exchangeStage1(cur, other, ct, ot); break;
    case 2:
        exchangeStage2(cur, other, ct, ot);
        shareSpouseAmount(*self(), *spouse());
        shareChildCare(*self(), *spouse());
        break;
    case 3: exchangeStage3(cur, other, ct, ot); break;
    case 4: exchangeStage4(cur, other, ct, ot, &cur == self()); break;
    case 5: exchangeStage5(cur, other); break;
    default: break;
    }
}
