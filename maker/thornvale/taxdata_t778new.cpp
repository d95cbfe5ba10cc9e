#include "taxdata_t778new.h"
#include "dependantinfostruct.h"
#include "mydatastream.h"
#include "taxrates2024.h"
#include "utils.h"

#include <algorithm>
#include <limits>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T778NEW_FIELDS)};
    return table;
}

const FieldTable &paymentFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T778NEW_COLUMNS)};
    return table;
}

const FieldTable &childFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T778NEW_CHILDREN)};
    return table;
}

using S = TaxData_T778New;

// 2024 annual child care expense amounts (Part B lines 1 to 3), and the periodic amount of
// Parts C and D: 1/40 of them (200, 275, 125 a week or month).
constexpr double kUnder7Limit = 8000.0;
constexpr double kDisabledLimit = 11000.0;
constexpr double kOtherLimit = 5000.0;
constexpr double kWeeksOfAnnual = 40.0;
constexpr int kUnder7Line = 1;
constexpr int kDisabledLine = 2;
constexpr int kOtherLine = 3;
constexpr int kMaxUnder7Age = 6;     // under 7 at the end of 2024: born in 2018 or later
constexpr int kMaxOtherAge = 16;     // under 16 at some time in 2024: born in 2008 or later
constexpr int kMaxWeeks = 53;
constexpr int kMaxMonths = 12;

double annualLimit(int line)
{
    return line == kUnder7Line ? kUnder7Limit : line == kDisabledLine ? kDisabledLimit : kOtherLimit;
}

// The largest federal disability amount a child gives (the amount and the supplement under 18).
double disabilityPerChild()
{
    return tax2024::fed::kDisabilityAmount + tax2024::fed::kDisabilitySupplement;
}

int countField(int line)
{
    return line == kUnder7Line ? S::F_ChildrenUnder7 : line == kDisabledLine ? S::F_ChildrenDisabled : S::F_ChildrenOther;
}

int typedField(int line)
{
    return line == kUnder7Line ? S::F_Under7Typed : line == kDisabledLine ? S::F_DisabledTyped : S::F_OtherTyped;
}

int savedField(int line)
{
    return line == kUnder7Line ? S::F_SavedUnder7 : line == kDisabledLine ? S::F_SavedDisabled : S::F_SavedOther;
}

int lineOfCount(int field)
{
    return field == S::F_ChildrenUnder7 ? kUnder7Line
         : field == S::F_ChildrenDisabled ? kDisabledLine
         : field == S::F_ChildrenOther ? kOtherLine : 0;
}

double twoThirds(double v)
{
    return tax2024::cents(std::max(0.0, v) * 2.0 / 3.0);
}

QString money(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

TaxData_T778New::TaxData_T778New() : CTaxData_Form(formFields(), KindForm, 13)
{
    addRowList(paymentFields());
    addRowList(childFields());
    setIntValue(F_Layout, kLayoutTable);
}

int TaxData_T778New::serialise(int version, const CString &marker, MyDataStream &ar)
{
    if (ar.IsStoring())
        return CTaxData_Form::serialise(version, marker, ar);
    constexpr int kNotRead = -1; // stays when the file lacks the field: a return saved before the table
    setIntValue(F_Layout, kNotRead);
    const int result = CTaxData_Form::serialise(version, marker, ar);
    if (intValue(F_Layout) == kNotRead) {
        if (isAmountEntered(amount(F_Expenses)) && rows(PaymentRows).count() == 0) {
            rows(PaymentRows).append().setNumber(C_Amount, amount(F_Expenses));
            setAmount(F_Expenses, 0.0);
        }
        for (int line : {kUnder7Line, kDisabledLine, kOtherLine})
            setIntValue(savedField(line), std::max(0, intValue(countField(line))));
        setIntValue(F_Layout, kLayoutTable);
    }
    return result;
}

bool TaxData_T778New::noteTyped(int field, bool cleared)
{
    if (const int line = lineOfCount(field)) {
        const bool was = flag(typedField(line));
        setFlag(typedField(line), !cleared);
        return was == cleared;
    }
    if (field == F_Expenses && !cleared && isAmountEntered(amount(F_Expenses)) && rows(PaymentRows).count() == 0) {
        rows(PaymentRows).append().setNumber(C_Amount, amount(F_Expenses));
        setAmount(F_Expenses, 0.0);
        return true;
    }
    return false;
}

void TaxData_T778New::Calculate01()
{
    listChildren();
    countChildren();
    countPayments();
    claim();
}

// The family's eligible children, from the dependants record: the disability amount claimed
// for the child (line 2), else under 7 (line 1), else under 16 in the year or infirm (line 3).
void TaxData_T778New::listChildren()
{
    const DependantInfoStruct *record = dependants();
    if (!record)
        return;
    const QVector<int> disabled = record->disabilityClaimedChildren(amount(F_DisabilityClaim), disabilityPerChild());
    FieldRowList &list = rows(ChildRows);
    list.clear();
    for (int slot = 0; slot < record->count(); ++slot) {
        const DependantInfo &d = record->at(slot);
        const int age = d.ageAtYearEnd();
        if (d.relation != DependantInfo::Child || age < 0)
            continue;
        const int line = disabled.contains(slot)                 ? kDisabledLine
                       : age <= kMaxUnder7Age                    ? kUnder7Line
                       : age <= kMaxOtherAge || d.infirm         ? kOtherLine
                                                                 : 0;
        if (line == 0)
            continue;
        FieldRecord &row = list.append();
        row.setText(D_Name, record->childName(slot));
        row.setDate(D_BirthDate, d.birthDate);
        row.setNumber(D_Line, line);
        row.setNumber(D_Limit, annualLimit(line));
        row.setNumber(D_Slot, slot);
    }
}

// Part B's counts follow the children listed, unless the preparer typed them.
void TaxData_T778New::countChildren()
{
    if (!dependants())
        return;
    for (int line : {kUnder7Line, kDisabledLine, kOtherLine}) {
        if (flag(typedField(line)))
            continue;
        int n = 0;
        for (int r = 0; r < rows(ChildRows).count(); ++r)
            if (int(rows(ChildRows).row(r).number(D_Line)) == line)
                ++n;
        setIntValue(countField(line), n);
    }
}

// Part A: each payment for its child; a boarding school or overnight camp counts at most the
// child's periodic amount for each week (a payment for no named child: the least of the
// family's). A payment naming no eligible child of the record counts nothing.
void TaxData_T778New::countPayments()
{
    const DependantInfoStruct *record = dependants();
    const FieldRowList &children = rows(ChildRows);
    auto lineOf = [&children](int slot) {
        for (int r = 0; r < children.count(); ++r)
            if (int(children.row(r).number(D_Slot)) == slot)
                return int(children.row(r).number(D_Line));
        return 0;
    };
    double leastWeekly = kOtherLimit / kWeeksOfAnnual;
    if (children.count() > 0) {
        leastWeekly = std::numeric_limits<double>::max();
        for (int r = 0; r < children.count(); ++r)
            leastWeekly = std::min(leastWeekly, children.row(r).number(D_Limit) / kWeeksOfAnnual);
    }
    double total = std::max(0.0, amount(F_Expenses));
    FieldRowList &payments = rows(PaymentRows);
    for (int r = 0; r < payments.count(); ++r) {
        FieldRecord &p = payments.row(r);
        const QString name = p.text(C_Child).simplified();
        const int slot = record && !name.isEmpty() ? record->childNamed(name) : -1;
        const int line = slot >= 0 ? lineOf(slot) : 0;
        p.setNumber(C_Slot, line > 0 ? slot : -1);
        const double paid = std::max(0.0, tax2024::cents(p.number(C_Amount)));
        double counted = paid;
        if (record && !name.isEmpty() && line == 0)
            counted = 0.0;
        const int weeks = std::clamp(int(p.number(C_Weeks)), 0, kMaxWeeks);
        if (weeks > 0 && counted > 0.0) {
            const double weekly = line > 0 ? annualLimit(line) / kWeeksOfAnnual : leastWeekly;
            counted = std::min(counted, tax2024::cents(weekly * weeks));
        }
        p.setNumber(C_Counted, counted);
        total += counted;
    }
    setAmount(F_Payments, tax2024::cents(total));
    for (int r = 0; r < children.count(); ++r)
        rows(ChildRows).row(r).setNumber(D_Paid, countedFor(int(children.row(r).number(D_Slot))));
}

double TaxData_T778New::ownPayments() const
{
    double total = std::max(0.0, amount(F_Expenses));
    const FieldRowList &payments = rows(PaymentRows);
    for (int r = 0; r < payments.count(); ++r)
        total += payments.row(r).number(C_Counted);
    return tax2024::cents(total);
}

double TaxData_T778New::countedFor(int slot) const
{
    double total = 0.0;
    const FieldRowList &payments = rows(PaymentRows);
    for (int r = 0; r < payments.count(); ++r)
        if (int(payments.row(r).number(C_Slot)) == slot && slot >= 0)
            total += payments.row(r).number(C_Counted);
    return tax2024::cents(total);
}

double TaxData_T778New::countedForNoChild() const
{
    double total = std::max(0.0, amount(F_Expenses));
    const FieldRowList &payments = rows(PaymentRows);
    for (int r = 0; r < payments.count(); ++r)
        if (payments.row(r).text(C_Child).simplified().isEmpty())
            total += payments.row(r).number(C_Counted);
    return tax2024::cents(total);
}

bool TaxData_T778New::isLowerIncome() const
{
    if (isCoupledReturn())
        return flag(F_PartnerMark);
    return !(isAmountEntered(amount(F_PartnerNetIncome)) && amount(F_NetIncome) > amount(F_PartnerNetIncome));
}

bool TaxData_T778New::claimsDeduction() const
{
    return isLowerIncome() || flag(F_Exempt);
}

double TaxData_T778New::familyExpenses() const
{
    return amount(F_Payments) + (isCoupledReturn() ? amount(F_OtherExpenses) : 0.0);
}

// The periodic amounts (1/40 of the limit) for the weeks and months given.
double TaxData_T778New::periodicFor(int weeks, int months) const
{
    return tax2024::cents(amount(F_PeriodicAmount) *
                          (std::clamp(weeks, 0, kMaxWeeks) + std::clamp(months, 0, kMaxMonths)));
}

// Part D: the claimant at school claims further the least of the payments left, two thirds of
// the net income, the periodic amounts of the weeks and months of school, the limit left and,
// with a supporting person, what Part C allows over two thirds of the earned income.
double TaxData_T778New::partDClaim(double paid, double claimed, const Claimant &c, double partCLimit,
                                   bool supported) const
{
    const double periods = periodicFor(c.partDWeeks, c.partDMonths);
    if (periods < 0.005)
        return 0.0;
    double extra = std::min({paid - claimed, twoThirds(c.income), periods, amount(F_Limit) - claimed});
    if (supported)
        extra = std::min(extra, partCLimit - twoThirds(c.earned));
    return std::max(0.0, tax2024::cents(extra));
}

// The claim of the supporting person with the higher income: under Part C at most the
// periodic amounts for the weeks and months of the other person's situation, and Part D with
// it; nothing without the Part C box. partD gets the Part D part.
double TaxData_T778New::higherIncomeClaim(double paid, const Claimant &c, double &partD) const
{
    partD = 0.0;
    if (!c.partC)
        return 0.0;
    const double partCLimit = periodicFor(c.partCWeeks, c.partCMonths);
    const double partC = std::max(0.0, std::min({paid, amount(F_Limit), twoThirds(c.earned), partCLimit}));
    partD = partDClaim(paid, partC, c, partCLimit, true);
    return partC;
}

TaxData_T778New::Claimant TaxData_T778New::thisClaimant() const
{
    return {amount(F_EarnedIncome), amount(F_NetIncome), flag(F_Exempt), intValue(F_PartCWeeks),
            intValue(F_PartCMonths), intValue(F_PartDWeeks), intValue(F_PartDMonths)};
}

TaxData_T778New::Claimant TaxData_T778New::otherClaimant() const
{
    return {amount(F_OtherEarnedIncome), amount(F_PartnerNetIncome), flag(F_OtherPartC), intValue(F_OtherPartCWeeks),
            intValue(F_OtherPartCMonths), intValue(F_OtherPartDWeeks), intValue(F_OtherPartDMonths)};
}

// Part B, then the claim of this supporting person: alone, the least of the payments, the limit
// and two thirds of earned income (with Part D); of the higher income, the Part C claim (with
// Part D); of the lower income, its own claim less what the higher income deducts first.
void TaxData_T778New::claim()
{
    const double limit = std::max(0, intValue(F_ChildrenUnder7)) * kUnder7Limit
        + std::max(0, intValue(F_ChildrenOther)) * kOtherLimit
        + std::max(0, intValue(F_ChildrenDisabled)) * kDisabledLimit;
    setAmount(F_Limit, limit);
    setAmount(F_PeriodicAmount, tax2024::cents(limit / kWeeksOfAnnual));
    setAmount(F_PartCLimit, periodicFor(intValue(F_PartCWeeks), intValue(F_PartCMonths)));

    const Claimant me = thisClaimant();
    const double paid = familyExpenses();
    const double own = std::max(0.0, std::min({paid, limit, twoThirds(me.earned)}));
    const bool supported = isCoupledReturn() || isAmountEntered(amount(F_PartnerNetIncome));
    double deduction = 0.0;
    double partD = 0.0;
    if (!supported) {
        partD = partDClaim(paid, own, me, 0.0, false);
        deduction = own + partD;
    } else if (!isLowerIncome()) {
        deduction = higherIncomeClaim(paid, me, partD) + partD;
        if (isCoupledReturn())
            setAmount(F_OtherDeduction, 0.0);
    } else {
        // what the higher income deducts: worked from the other return's facts in a couple
        double first = amount(F_OtherDeduction);
        double beforeMe = first;
        if (isCoupledReturn()) {
            double otherPartD = 0.0;
            first = higherIncomeClaim(paid, otherClaimant(), otherPartD);
            beforeMe = tax2024::cents(first + otherPartD);
            setAmount(F_OtherDeduction, beforeMe);
        }
        deduction = std::max(0.0, std::min(own - first, paid - beforeMe));
    }
    setAmount(F_PartDClaim, partD);
    setAmount(F_Deduction, tax2024::cents(std::max(0.0, deduction)));
}

void TaxData_T778New::collectWarnings(QList<CString> &warnings) const
{
    const int children = std::max(0, intValue(F_ChildrenUnder7)) + std::max(0, intValue(F_ChildrenOther))
        + std::max(0, intValue(F_ChildrenDisabled));
    bool typed = isAmountEntered(amount(F_Expenses));
    for (int r = 0; r < rows(PaymentRows).count(); ++r)
        typed = typed || isAmountEntered(rows(PaymentRows).row(r).number(C_Amount));
    if (typed && children == 0)
        warnings.append(CString("Child care expenses are entered in form T778, but no eligible child is listed in the "
                                "dependants, so no deduction is allowed. Please confirm the children's dates of "
                                "birth."));
    const FieldRowList &payments = rows(PaymentRows);
    for (int r = 0; r < payments.count() && dependants(); ++r) {
        const FieldRecord &p = payments.row(r);
        const QString name = p.text(C_Child).simplified();
        if (!name.isEmpty() && int(p.number(C_Slot)) < 0 && isAmountEntered(p.number(C_Amount)))
            warnings.append(CString(QStringLiteral("Form T778 lists a payment of %1 for \"%2\", who is not an eligible "
                                                   "child on the Dependants page (a child born in 2008 or later, or "
                                                   "an infirm child), so it is not deducted. Please correct the "
                                                   "child's name or the Dependants page.")
                                        .arg(money(p.number(C_Amount)), name)));
    }
    for (int line : {kUnder7Line, kDisabledLine, kOtherLine}) {
        if (!dependants())
            break;
        int listed = 0;
        for (int r = 0; r < rows(ChildRows).count(); ++r)
            if (int(rows(ChildRows).row(r).number(D_Line)) == line)
                ++listed;
        const int count = intValue(countField(line));
        const int saved = intValue(savedField(line));
        if (flag(typedField(line)) && count != listed)
            warnings.append(CString(QStringLiteral("The number of children on line %1 of Part B of form T778 is typed "
                                                   "(%2); the Dependants page gives %3. The typed number is used: "
                                                   "please confirm it.")
                                        .arg(line)
                                        .arg(count)
                                        .arg(listed)));
        else if (!flag(typedField(line)) && saved > listed)
            warnings.append(CString(QStringLiteral("Form T778 was saved with %1 children on line %2 of Part B; the "
                                                   "Dependants page now gives %3, and the deduction counts those. "
                                                   "Please add the missing children to the Dependants page, or type "
                                                   "the number on the T778.")
                                        .arg(saved)
                                        .arg(line)
                                        .arg(listed)));
    }
    if (flag(F_Exempt) && !isLowerIncome() && intValue(F_PartCWeeks) <= 0 && intValue(F_PartCMonths) <= 0)
        warnings.append(CString("The Part C box of form T778 is ticked, but no weeks or months of the other supporting "
                                "person's situation are entered, so the higher income claims nothing. Please enter "
                                "them in Part C."));
}
