/*
 * Works out the child care expenses deduction from a table of payments and a list of eligible
 * children drawn from the dependants record. Calculate01 runs four steps in a fixed order:
 * listChildren rebuilds the children rows, countChildren sets the Part B counts from them unless
 * typed, countPayments caps each payment and totals them, and claim turns the counts and payments
 * into the limit and the deduction for the supporting person's case. Flags set by noteTyped keep
 * typed counts, and serialise converts files that lack the layout field by moving the single
 * expense amount into a payment row. validate and collectWarnings report payments whose child
 * cannot be matched and counts that differ from the record.
 */
#include "taxdata_t778new.h"
#include "dependantinfostruct.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "mydatastream.h"
#include "taxrates2024.h"
#include "utils.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

// Built once on first call and shared by the constructor and the caption registration below, so
// both see the same field order.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T778NEW_FIELDS)};
    return table;
}

// The payment and children column tables; the constructor adds them as row lists in this order,
// and the caption registration uses the same order (0 for payments, 1 for children).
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
// The Part B line numbers double as the D_Line value of a child row; 0 stands for a child on no
// line.
constexpr int kUnder7Line = 1;
constexpr int kDisabledLine = 2;
constexpr int kOtherLine = 3;
constexpr int kMaxUnder7Age = 6;     // under 7 at the end of 2024: born in 2018 or later
constexpr int kMaxOtherAge = 16;     // under 16 at some time in 2024: born in 2008 or later
// Caps on the weeks and months a payment or a Part C or D period may count; larger values are
// clamped, negative ones count as 0.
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
    // Inverse of countField; 0 for any other field, which lets noteTyped use the result as its
    // test.
    return field == S::F_ChildrenUnder7 ? kUnder7Line
         : field == S::F_ChildrenDisabled ? kDisabledLine
         : field == S::F_ChildrenOther ? kOtherLine : 0;
}

double twoThirds(double v)
{
    // Negative input counts as 0; e.g. 30000 of earned income gives 20000, and 100 gives 66.666…
    // before tax2024::cents.
    return tax2024::cents(std::max(0.0, v) * 2.0 / 3.0);
}

QString money(double v)
{
    // Fixed two decimals for the messages, e.g. 1200 shows as "1200.00".
    return QString::number(v, 'f', 2);
}

// The payment is for a named child (its identity, or a name alone).
bool namesChild(const FieldRecord &p)
{
    // Whitespace-only names count as blank, so a row with neither a positive id nor a name is a
    // payment for no named child.
    return int(p.number(S::C_ChildId)) > 0 || !p.text(S::C_Child).simplified().isEmpty();
}

// Why a payment's child cannot be told: gone from the record, or a name alone that fits
// several children ("" when its child is known or it names none).
QString unknownChild(const FieldRecord &p, const DependantInfoStruct &record)
{
    // An id wins over the name: a positive id is only reported when the record has no slot for it.
    const int id = int(p.number(S::C_ChildId));
    const QString name = p.text(S::C_Child).simplified();
    if (id > 0)
        return record.slotOfId(id) < 0 ? QStringLiteral("who is not on the Dependants page") : QString();
    // Zero or one match gives "" here: a name that fits no child is reported by collectWarnings
    // instead, which tests C_Slot.
    const QVector<int> fits = record.childrenNamed(name);
    if (fits.size() < 2)
        return QString();
    QStringList names;
    // Lists each match by first and last name, so the message shows which children the name is
    // ambiguous between.
    for (int slot : fits)
        names << (record.at(slot).firstName + QLatin1Char(' ') + record.at(slot).lastName).simplified();
    return QStringLiteral("a name that fits %1 children on the Dependants page (%2)")
        .arg(fits.size())
        .arg(names.join(QStringLiteral(", ")));
}

} // namespace

TaxData_T778New::TaxData_T778New() : CTaxData_Form(formFields(), KindForm, 13)
{
    // Payments first, children second: the order gives row lists 0 and 1, the indices the caption
    // registration uses for payments and children.
    addRowList(paymentFields());
    addRowList(childFields());
    // A new form starts in the table layout, so serialise's conversion only runs for files that
    // carry no layout value.
    setIntValue(F_Layout, kLayoutTable);
}

int TaxData_T778New::serialise(int version, const CString &marker, MyDataStream &ar)
{
    // Saving writes the fields as they are; only loading needs the conversion below.
    if (ar.IsStoring())
        return CTaxData_Form::serialise(version, marker, ar);
    constexpr int kNotRead = -1; // stays when the file lacks the field: a return saved before the table
    // Reading overwrites this value when the file holds the field, so -1 surviving the read marks
    // an old file.
    setIntValue(F_Layout, kNotRead);
    const int result = CTaxData_Form::serialise(version, marker, ar);
    if (intValue(F_Layout) == kNotRead) {
        // An old file's single expense amount becomes the first payment row and F_Expenses is
        // cleared, since countPayments and ownPayments add F_Expenses on top of the rows and would
        // count it twice. Only done when no payment rows were read.
        if (isAmountEntered(amount(F_Expenses)) && rows(PaymentRows).count() == 0) {
            rows(PaymentRows).append().setNumber(C_Amount, amount(F_Expenses));
            setAmount(F_Expenses, 0.0);
        }
        // Records the counts read so collectWarnings can warn when the dependants record now lists
        // fewer children; negative counts are kept as 0.
        for (int line : {kUnder7Line, kDisabledLine, kOtherLine})
            setIntValue(savedField(line), std::max(0, intValue(countField(line))));
        // Marks the form converted, so the value is saved and a later load skips this block.
        setIntValue(F_Layout, kLayoutTable);
    }
    return result;
}

bool TaxData_T778New::noteTyped(int field, bool cleared)
{
    // For a Part B count, typing sets its typed flag and clearing drops it, so countChildren stops
    // or resumes following the record. The return is true only when the flag changed: cleared with
    // the flag set, or typed with it clear.
    if (const int line = lineOfCount(field)) {
        const bool was = flag(typedField(line));
        setFlag(typedField(line), !cleared);
        return was == cleared;
    }
    // A legacy expense amount typed while the table is empty moves into a new payment row, as
    // serialise does for old files; true is returned since the table changed.
    if (field == F_Expenses && !cleared && isAmountEntered(amount(F_Expenses)) && rows(PaymentRows).count() == 0) {
        rows(PaymentRows).append().setNumber(C_Amount, amount(F_Expenses));
        setAmount(F_Expenses, 0.0);
        return true;
    }
    return false;
}

CTaxData_Form::FieldView TaxData_T778New::fieldView(int field) const
{
    // On a coupled return these three are filled from the other return (claim writes
    // F_OtherDeduction, isLowerIncome reads F_PartnerMark), so the page shows them read-only.
    switch (field) {
    case F_PartnerMark:
    case F_PartnerNetIncome:
    case F_OtherDeduction:
        return isCoupledReturn() ? FieldView::ReadOnly : FieldView::AsCaptioned;
    default:
        return FieldView::AsCaptioned;
    }
}

void TaxData_T778New::Calculate01()
{
    // Each step reads what the one before stored: the counts come from the children rows, payments
    // need the rows' slots, lines and limits, and claim needs the counts and F_Payments.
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
    // Without a dependants record the children rows of the last run are left as they are.
    if (!record)
        return;
    const QVector<int> disabled = record->disabilityClaimedChildren(amount(F_DisabilityClaim), disabilityPerChild());
    FieldRowList &list = rows(ChildRows);
    // Rebuilt from scratch each run, so a child removed from the record drops from the list.
    list.clear();
    for (int slot = 0; slot < record->count(); ++slot) {
        const DependantInfo &d = record->at(slot);
        const int age = d.ageAtYearEnd();
        // Only Child relations with an age of 0 or more are considered.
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
        // The dependant's slot ties the row back to its payments in countPayments and countedFor.
        row.setNumber(D_Slot, slot);
    }
}

// Part B's counts follow the children listed, unless the preparer typed them.
void TaxData_T778New::countChildren()
{
    // Without a record the counts are left as loaded or typed.
    if (!dependants())
        return;
    for (int line : {kUnder7Line, kDisabledLine, kOtherLine}) {
        // A typed count stays even when the record lists a different number; collectWarnings
        // points out the difference.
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
    // Line of an eligible child by its dependant slot; 0 when the slot has no child row, i.e. the
    // child is not eligible.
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
    // The legacy single amount counts in full before the rows, with no weekly cap.
    double total = std::max(0.0, amount(F_Expenses));
    FieldRowList &payments = rows(PaymentRows);
    for (int r = 0; r < payments.count(); ++r) {
        FieldRecord &p = payments.row(r);
        // May also fill the row's id and name from the record (see childSlotOf).
        const int slot = childSlotOf(p);
        const int line = slot >= 0 ? lineOf(slot) : 0;
        // C_Slot keeps the slot only for an eligible child, so countedFor and collectWarnings see
        // -1 for a child who is unmatched or on no line.
        p.setNumber(C_Slot, line > 0 ? slot : -1);
        const double paid = std::max(0.0, tax2024::cents(p.number(C_Amount)));
        double counted = paid;
        // With a record, a payment naming a child who is not eligible counts nothing; without one
        // no child can be matched (slot -1) and the whole payment counts.
        if (record && namesChild(p) && line == 0)
            counted = 0.0;
        // Weeks outside 0 to 53 are clamped; 0 weeks means no weekly cap.
        const int weeks = std::clamp(int(p.number(C_Weeks)), 0, kMaxWeeks);
        if (weeks > 0 && counted > 0.0) {
            const double weekly = line > 0 ? annualLimit(line) / kWeeksOfAnnual : leastWeekly;
            counted = std::min(counted, tax2024::cents(weekly * weeks));
        }
        p.setNumber(C_Counted, counted);
        total += counted;
    }
    setAmount(F_Payments, tax2024::cents(total));
    // Fills each child's D_Paid from the C_Slot values just stored.
    for (int r = 0; r < children.count(); ++r)
        rows(ChildRows).row(r).setNumber(D_Paid, countedFor(int(children.row(r).number(D_Slot))));
}

// The slot of the payment's child (-1: none on the Dependants page). A row named by its name
// alone takes the identity of the one child the name fits; the name shown follows the child.
int TaxData_T778New::childSlotOf(FieldRecord &p) const
{
    const DependantInfoStruct *record = dependants();
    // -1 without a record, so countPayments matches no payment to a child.
    if (!record)
        return -1;
    const int id = int(p.number(C_ChildId));
    // A row with no id is matched by name; when the name gives a child with an id, the row takes
    // that id and the record's form of the name, so later renames in the record follow it.
    if (id <= 0) {
        const int slot = record->childNamed(p.text(C_Child));
        if (slot >= 0 && record->at(slot).id > 0) {
            p.setNumber(C_ChildId, record->at(slot).id);
            p.setText(C_Child, record->childName(slot));
        }
        // The slot is returned even when the matched child has no positive id, in which case the
        // row is left unchanged.
        return slot;
    }
    const int slot = record->slotOfId(id);
    // A known id refreshes the shown name; an id the record no longer has leaves the typed name
    // and returns the negative slot.
    if (slot >= 0)
        p.setText(C_Child, record->childName(slot));
    return slot;
}

QVector<int> TaxData_T778New::childIds() const
{
    // One entry per payment row with a positive id, in row order; a child paid for twice appears
    // twice.
    QVector<int> ids;
    const FieldRowList &payments = rows(PaymentRows);
    for (int r = 0; r < payments.count(); ++r)
        if (const int id = int(payments.row(r).number(C_ChildId)); id > 0)
            ids.append(id);
    return ids;
}

void TaxData_T778New::renameChildIds(const QMap<int, int> &ids, const std::function<int()> &unknown)
{
    // Works on a copy, so the caller's map is not changed; an id missing from it is given
    // unknown()'s value once, and that value is reused for every later row with the same id.
    QMap<int, int> renamed = ids;
    FieldRowList &payments = rows(PaymentRows);
    for (int r = 0; r < payments.count(); ++r) {
        FieldRecord &p = payments.row(r);
        const int id = int(p.number(C_ChildId));
        if (id <= 0)
            continue;
        if (!renamed.contains(id))
            renamed.insert(id, unknown());
        p.setNumber(C_ChildId, renamed.value(id));
    }
}

double TaxData_T778New::ownPayments() const
{
    // Same sum as F_Payments, read from the C_Counted values countPayments last stored, so it is
    // current only after countPayments has run.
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
    // Unnamed payments are picked by a blank Child text, not by C_Slot, so a named but unmatched
    // payment is left out; the legacy amount is included.
    double total = std::max(0.0, amount(F_Expenses));
    const FieldRowList &payments = rows(PaymentRows);
    for (int r = 0; r < payments.count(); ++r)
        if (payments.row(r).text(C_Child).simplified().isEmpty())
            total += payments.row(r).number(C_Counted);
    return tax2024::cents(total);
}

bool TaxData_T778New::isLowerIncome() const
{
    // On a coupled return the partner mark decides. Otherwise this person is the lower income
    // unless the partner's income is entered and strictly less: equal incomes of 50000 each, or no
    // partner income at all, count as lower.
    if (isCoupledReturn())
        return flag(F_PartnerMark);
    return !(isAmountEntered(amount(F_PartnerNetIncome)) && amount(F_NetIncome) > amount(F_PartnerNetIncome));
}

bool TaxData_T778New::claimsDeduction() const
{
    // The lower income claims, and so does the higher one with the Part C box ticked.
    return isLowerIncome() || flag(F_Exempt);
}

double TaxData_T778New::familyExpenses() const
{
    // On a coupled return the other supporting person's counted payments join this return's.
    return amount(F_Payments) + (isCoupledReturn() ? amount(F_OtherExpenses) : 0.0);
}

// The periodic amounts (1/40 of the limit) for the weeks and months given.
double TaxData_T778New::periodicFor(int weeks, int months) const
{
    // E.g. a periodic amount of 200 with 10 weeks and 2 months gives 200 × 12 = 2400; weeks above
    // 53 or months above 12 are clamped, negatives count as 0.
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
    // With no weeks or months of school there is no Part D claim.
    if (periods < 0.005)
        return 0.0;
    // E.g. paid 6000, 4000 already claimed, net income 9000, 5 weeks at 200 and a limit of 8000:
    // min(2000, 6000, 1000, 4000) = 1000.
    double extra = std::min({paid - claimed, twoThirds(c.income), periods, amount(F_Limit) - claimed});
    // With a supporting person it is also held to the Part C periodic limit less two thirds of
    // earned income; a negative result falls to 0 below.
    if (supported)
        extra = std::min(extra, partCLimit - twoThirds(c.earned));
    return std::max(0.0, tax2024::cents(extra));
}

// The claim of the supporting person with the higher income: under Part C at most the
// periodic amounts for the weeks and months of the other person's situation, and Part D with
// it; nothing without the Part C box. partD gets the Part D part.
double TaxData_T778New::higherIncomeClaim(double paid, const Claimant &c, double &partD) const
{
    // Reset first, so the caller sees 0 for Part D when Part C gives nothing.
    partD = 0.0;
    if (!c.partC)
        return 0.0;
    const double partCLimit = periodicFor(c.partCWeeks, c.partCMonths);
    // E.g. paid 8000, limit 8000, earned 30000 and 6 weeks at 200: min(8000, 8000, 20000, 1200) =
    // 1200.
    const double partC = std::max(0.0, std::min({paid, amount(F_Limit), twoThirds(c.earned), partCLimit}));
    // Part D runs on top of the Part C amount, bounded by the same Part C limit.
    partD = partDClaim(paid, partC, c, partCLimit, true);
    return partC;
}

TaxData_T778New::Claimant TaxData_T778New::thisClaimant() const
{
    // The braces fill Claimant's members in their declared order, so this list and otherClaimant's
    // must keep it; this person's Part C box is F_Exempt.
    return {amount(F_EarnedIncome), amount(F_NetIncome), flag(F_Exempt), intValue(F_PartCWeeks),
            intValue(F_PartCMonths), intValue(F_PartDWeeks), intValue(F_PartDMonths)};
}

TaxData_T778New::Claimant TaxData_T778New::otherClaimant() const
{
    // The other supporting person's facts, with the partner's net income as income.
    return {amount(F_OtherEarnedIncome), amount(F_PartnerNetIncome), flag(F_OtherPartC), intValue(F_OtherPartCWeeks),
            intValue(F_OtherPartCMonths), intValue(F_OtherPartDWeeks), intValue(F_OtherPartDMonths)};
}

// Part B, then the claim of this supporting person: alone, the least of the payments, the limit
// and two thirds of earned income (with Part D); of the higher income, the Part C claim (with
// Part D); of the lower income, its own claim less what the higher income deducts first.
void TaxData_T778New::claim()
{
    // Negative counts add nothing; e.g. one child under 7 and two others give 8000 + 2 × 5000 =
    // 18000, and a periodic amount of 450.
    const double limit = std::max(0, intValue(F_ChildrenUnder7)) * kUnder7Limit
        + std::max(0, intValue(F_ChildrenOther)) * kOtherLimit
        + std::max(0, intValue(F_ChildrenDisabled)) * kDisabledLimit;
    setAmount(F_Limit, limit);
    setAmount(F_PeriodicAmount, tax2024::cents(limit / kWeeksOfAnnual));
    // Shown for this person only; the Part C claims work the limit again from each claimant's own
    // weeks and months.
    setAmount(F_PartCLimit, periodicFor(intValue(F_PartCWeeks), intValue(F_PartCMonths)));

    const Claimant me = thisClaimant();
    const double paid = familyExpenses();
    // What this person could deduct alone: the least of payments, limit and two thirds of earned
    // income.
    const double own = std::max(0.0, std::min({paid, limit, twoThirds(me.earned)}));
    // A supporting person is present on a coupled return or when the partner's income is entered;
    // otherwise there is no Part C split.
    const bool supported = isCoupledReturn() || isAmountEntered(amount(F_PartnerNetIncome));
    double deduction = 0.0;
    double partD = 0.0;
    if (!supported) {
        partD = partDClaim(paid, own, me, 0.0, false);
        deduction = own + partD;
    } else if (!isLowerIncome()) {
        deduction = higherIncomeClaim(paid, me, partD) + partD;
        // On a coupled return the higher income deducts first, so nothing is taken off before it.
        if (isCoupledReturn())
            setAmount(F_OtherDeduction, 0.0);
    } else {
        // what the higher income deducts: worked from the other return's facts in a couple
        double first = amount(F_OtherDeduction);
        double beforeMe = first;
        if (isCoupledReturn()) {
            double otherPartD = 0.0;
            // In a couple the other person's claim is worked here from their facts and stored for
            // display.
            first = higherIncomeClaim(paid, otherClaimant(), otherPartD);
            beforeMe = tax2024::cents(first + otherPartD);
            setAmount(F_OtherDeduction, beforeMe);
        }
        // E.g. paid 9000, own 8000, other Part C 1200 and Part D 500: min(6800, 7300) = 6800.
        deduction = std::max(0.0, std::min(own - first, paid - beforeMe));
    }
    setAmount(F_PartDClaim, partD);
    setAmount(F_Deduction, tax2024::cents(std::max(0.0, deduction)));
}

int TaxData_T778New::validate(int edition, QList<CString> &messages)
{
    // Returns the number of messages added by this call, the base class's included.
    const int before = messages.size();
    CTaxData_Form::validate(edition, messages);
    const FieldRowList &payments = rows(PaymentRows);
    // The loop tests dependants() again on each pass; without a record no payment is reported.
    for (int r = 0; r < payments.count() && dependants(); ++r) {
        const FieldRecord &p = payments.row(r);
        const QString why = unknownChild(p, *dependants());
        // Only payments with an amount entered and a child that cannot be resolved are reported.
        if (why.isEmpty() || !isAmountEntered(p.number(C_Amount)))
            continue;
        messages.append(CString(QStringLiteral("Form T778 lists a payment of %1 for \"%2\", %3, so it is not "
                                               "deducted. Choose the payment's child in its Child cell, or remove "
                                               "the payment.")
                                    .arg(money(p.number(C_Amount)), p.text(C_Child).simplified(), why)));
    }
    return messages.size() - before;
}

void TaxData_T778New::collectWarnings(QList<CString> &warnings) const
{
    const int children = std::max(0, intValue(F_ChildrenUnder7)) + std::max(0, intValue(F_ChildrenOther))
        + std::max(0, intValue(F_ChildrenDisabled));
    // Expenses count as typed when the legacy amount or any payment row has an amount.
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
        // The test below picks payments naming a child that countPayments left unmatched or not
        // eligible; ambiguous names and ids gone from the record are left to validate, so each
        // case gets one message.
        const QString name = p.text(C_Child).simplified();
        // a child gone or a name that fits several is named by the validation
        if (namesChild(p) && int(p.number(C_Slot)) < 0 && isAmountEntered(p.number(C_Amount))
            && unknownChild(p, *dependants()).isEmpty())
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
        // A typed count that differs from the listed children is used but flagged; an untyped
        // count below what the file was saved with is flagged too, since claim works from the
        // lower number.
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
    // With the box ticked and no weeks or months, higherIncomeClaim's Part C limit is 0, so the
    // higher income deducts nothing.
    if (flag(F_Exempt) && !isLowerIncome() && intValue(F_PartCWeeks) <= 0 && intValue(F_PartCMonths) <= 0)
        warnings.append(CString("The Part C box of form T778 is ticked, but no weeks or months of the other supporting "
                                "person's situation are entered, so the higher income claims nothing. Please enter "
                                "them in Part C."));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T778 = TaxData_T778New;

// T778 – Child care expenses deduction
const Caption<T778::Field> kT778[] = {
    {T778::F_Payments,
     "Total child care expenses counted (the payments below; a boarding school or overnight camp counts at most "
     "$200, $275 or $125 a week for the child, as on line 1, 2 or 3)",
     0, nullptr, FieldCaption::Calculated, "67950"},
    {T778::F_Expenses, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_DisabilityClaim,
     "Disability amounts transferred from dependants (line 31800 of your return and your spouse's): the children "
     "they are for count on line 2",
     1, nullptr, FieldCaption::Calculated},
    {T778::F_ChildrenUnder7,
     "Line 1: number of eligible children born in 2018 or later whom the disability amount cannot be claimed for "
     "(the Dependants page's; a number typed stays, cleared it follows the page) x $8,000",
     1, nullptr, 0},
    {T778::F_ChildrenDisabled,
     "Line 2: number of eligible children born in 2024 or earlier whom the disability amount can be claimed for "
     "(the Dependants page's; a number typed stays, cleared it follows the page) x $11,000",
     1, nullptr, 0},
    {T778::F_ChildrenOther,
     "Line 3: number of eligible children born in 2008 to 2017, or born in 2007 or earlier and infirm, whom the "
     "disability amount cannot be claimed for (the Dependants page's; a number typed stays, cleared it follows "
     "the page) x $5,000",
     1, nullptr, 0},
    {T778::F_Limit, "Line 4: basic limit for child care expenses (lines 1 to 3)", 1, nullptr, FieldCaption::Calculated},
    {T778::F_EarnedIncome, "Earned income", 1, nullptr, FieldCaption::Calculated},
    {T778::F_NetIncome,
     "Your net income compared (line 23400 without a child care expenses deduction: before the social benefits "
     "repayment)",
     1, nullptr, FieldCaption::Calculated | FieldCaption::NoLine},
    {T778::F_PartnerMark, "The other supporting person had a higher net income (a coupled return sets it)", 1, nullptr,
     0},
    {T778::F_PartnerNetIncome,
     "Net income of the other supporting person (line 23400 of their return without a child care expenses "
     "deduction; a coupled return takes it from the other return)",
     1, nullptr, 0},
    {T778::F_OtherExpenses, "Child care expenses counted on the other supporting person's T778 (coupled return)", 1,
     nullptr, FieldCaption::Calculated},
    {T778::F_OtherClaims, "The other supporting person claims on their return (coupled return)", 1, nullptr,
     FieldCaption::Calculated},
    {T778::F_OtherDeduction,
     "Child care expenses the other supporting person (the higher net income) deducts for these children under "
     "Parts C and D (a coupled return works it from the other return)",
     1, nullptr, 0},
    {T778::F_Exempt,
     "Part C: you have the higher net income, and the other supporting person was a student, could not care for "
     "the children, was in prison or lived apart from you (enter the weeks and months below)",
     2, nullptr, 0},
    {T778::F_PartCWeeks,
     "Part C: weeks in 2024 the other supporting person was a full-time student, was certified unable to care for "
     "the children (infirm and confined at least 2 weeks, or for a long period), was in prison (at least 2 weeks), "
     "or lived apart from you because of a breakdown of your relationship (90 days or more)",
     2, nullptr, 0},
    {T778::F_PartCMonths,
     "Part C: months in 2024 the other supporting person was a part-time student (not a month with one of those "
     "weeks)",
     2, nullptr, 0},
    {T778::F_PeriodicAmount,
     "Periodic child care expense amount: line 4 x 2.5 % ($200, $275 or $125 a week or month for each child)", 2,
     nullptr, FieldCaption::Calculated},
    {T778::F_PartCLimit, "Part C: periodic amount x (weeks + months): the most you can claim", 2, nullptr,
     FieldCaption::Calculated},
    {T778::F_PartDWeeks,
     "Part D: weeks in 2024 you were a full-time student (with a supporting person: weeks you both were)", 2,
     nullptr, 0},
    {T778::F_PartDMonths,
     "Part D: months in 2024 you were a part-time student (with a supporting person: months you both were "
     "students), not a month with one of those weeks",
     2, nullptr, 0},
    {T778::F_PartDClaim, "Part D: further deduction for your school attendance", 2, nullptr,
     FieldCaption::Calculated},
    {T778::F_Deduction, "Child care expenses deduction", 1, nullptr, FieldCaption::Calculated},
    {T778::F_HigherIncomeSelected, "Your spouse or common-law partner has the higher net income", 1, nullptr, 0},
    {T778::F_SelectionAmount, "Amount added to your net income when comparing net incomes", 1, nullptr, 0},
    {T778::F_Layout, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_Under7Typed, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_OtherTyped, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_DisabledTyped, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_SavedUnder7, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_SavedOther, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_SavedDisabled, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_OtherEarnedIncome, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_OtherPartC, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_OtherPartCWeeks, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_OtherPartCMonths, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_OtherPartDWeeks, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_OtherPartDMonths, "", 0, nullptr, FieldCaption::Internal},
    {T778::F_OtherProvince, "", 0, nullptr, FieldCaption::Internal},
};
// The three sections match the section numbers 0 to 2 used by the captions above and the count 3
// given to the registration.
const char *const kT778Sections[] = {"Part A - Children and payments", "Part B - Basic limit and claim",
                                     "Parts C and D - Higher income and school"};
// T778 Part A: the payments, and the family's eligible children.
const Caption<T778::Column> kT778Payments[] = {
    {T778::C_Child, "Child (chosen from the Dependants page; blank: no named child)", 0, nullptr,
     FieldCaption::ChildName},
    {T778::C_Amount, "Amount paid", 0, nullptr, 0},
    {T778::C_Payee, "Paid to (an organisation, or the individual's name)", 0, nullptr, 0},
    {T778::C_PayeeSIN, "The individual's S.I.N.", 0, nullptr, FieldCaption::Sin},
    {T778::C_Weeks, "Weeks at a boarding school or overnight camp", 0, nullptr, 0},
    {T778::C_Counted, "Amount counted", 0, nullptr, FieldCaption::Calculated},
    {T778::C_Slot, "", 0, nullptr, FieldCaption::Internal},
    {T778::C_ChildId, "", 0, nullptr, FieldCaption::Internal},
};
// Each child row is written by listChildren and countPayments, so every column is calculated.
const Caption<T778::ChildColumn> kT778Children[] = {
    {T778::D_Name, "Eligible child", 0, nullptr, FieldCaption::Calculated},
    {T778::D_BirthDate, "Date of birth", 0, nullptr, FieldCaption::Calculated},
    {T778::D_Line, "Line of Part B", 0, nullptr, FieldCaption::Calculated},
    {T778::D_Limit, "Annual limit", 0, nullptr, FieldCaption::Calculated},
    {T778::D_Paid, "Payments counted on this form", 0, nullptr, FieldCaption::Calculated},
    {T778::D_Slot, "", 0, nullptr, FieldCaption::Internal},
};

// Row list 0 is the payments and 1 the children, the order the constructor adds them in.
const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T778, formFields, captionRows(kT778), kT778Sections, 3},
    },
    {
        {CTaxData_Form::KindForm, FormType::T778, 0,
         "Payments (one row for each payment; a payment for a boarding school or overnight camp with its weeks)", 0,
         paymentFields, captionRows(kT778Payments)},
        {CTaxData_Form::KindForm, FormType::T778, 1,
         "Eligible children (from the Dependants page; list every one, paid for or not)", 0, childFields,
         captionRows(kT778Children), RowListCaptions::FixedRows | RowListCaptions::NamedRows},
    });
} // namespace
