// The child care expenses deduction (T778, line 21400) as the 2024 form counts it: the
// children are the dependants record's at every recalculation (line 2 those whose disability
// amount the family claims); Part A's payments are each for a child, a boarding school or
// overnight camp at most its weekly amount; of a couple, the supporting person with the lower
// net income before the deduction (and before the social benefits repayment) claims, less what
// the higher income claims under Part C for the weeks and months of the other's situation;
// Part D adds a claimant's school. Line 58480 reduces a disabled child's supplement by the care
// the family deducts for that child, and Ontario's CARE credit (ON479 line 63050) is worked on
// the deduction. Expected figures are worked by hand from the 2024 T778 and ON479-A.
#include "bqtest.h"
#include "creturnfile.h"
#include "dependantinfostruct.h"
#include "individualtaxdata.h"
#include "mydatastream.h"
#include "returnbuilder.h"
#include "returnfilefixture.h"
#include "taxdata_t1new.h"
#include "taxdata_t778new.h"
#include "formtypes.h"
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

using T1 = TaxData_T1New;
using S = TaxData_T778New;
constexpr int kMarried = 0;
constexpr int kSingle = 5;
constexpr double kNoT778 = -1.0;

// A T4 of an employee: the base and first additional CPP (5.95 % of the earnings from 3,500
// to 68,500) in box 16, no second additional contributions. Net income loses the first
// additional part (1 % of the same earnings, line 22215): 650 at 68,500 or more.
QJsonObject t4(double income, int province = Province::Ontario)
{
    const double pensionable = qMin(income, 68500.0);
    const double cpp = qRound64((pensionable - 3500.0) * 5.95) / 100.0;
    return QJsonObject{{"type", SlipType::T4},
                       {"fields", QJsonObject{{"Province", province}, {"Box14", income}, {"Box16", cpp},
                                              {"Box24", qMin(income, 63200.0)}, {"Box26", pensionable}}}};
}

QJsonObject child(const char *first, const char *birth, bool infirm = false)
{
    return QJsonObject{{"firstName", first}, {"lastName", "Okafor"}, {"birthDate", birth}, {"infirm", infirm}};
}

// A person with a T4 and, unless expenses is kNoT778, a T778 of that single amount (a payment
// for no named child) and the T778's other fields.
QJsonObject person(const char *first, const char *sin, double income, double expenses,
                   const QJsonObject &t778Fields = QJsonObject(), int marital = kMarried, int province = Province::Ontario)
{
    QJsonObject p{{"firstName", first}, {"lastName", "Okafor"}, {"sin", sin}, {"birthDate", "1986-02-11"},
                  {"province", province}, {"maritalStatus", marital}, {"slips", QJsonArray{t4(income, province)}}};
    if (expenses >= 0.0) {
        QJsonObject fields = t778Fields;
        if (expenses > 0.0)
            fields.insert(QStringLiteral("Expenses"), expenses);
        p.insert(QStringLiteral("forms"), QJsonArray{QJsonObject{{"type", FormType::T778}, {"fields", fields}}});
    }
    return p;
}

QJsonObject withT778Rows(QJsonObject p, const QJsonArray &rows)
{
    QJsonArray forms = p.value(QStringLiteral("forms")).toArray();
    QJsonObject t778 = forms.isEmpty() ? QJsonObject{{"type", FormType::T778}} : forms.first().toObject();
    t778.insert(QStringLiteral("rows"), rows);
    if (forms.isEmpty())
        forms.append(t778);
    else
        forms[0] = t778;
    p.insert(QStringLiteral("forms"), forms);
    return p;
}

QJsonObject withT1(QJsonObject p, const QJsonObject &fields)
{
    p.insert(QStringLiteral("t1"), fields);
    return p;
}

QJsonObject family(const QJsonArray &persons, const QJsonArray &dependants)
{
    return QJsonObject{{"persons", persons}, {"dependants", dependants}};
}

std::unique_ptr<CReturnFile> built(const QJsonObject &description)
{
    QString error;
    std::unique_ptr<CReturnFile> file(returnbuilder::build(description, &error));
    if (!file)
        qWarning("%s", qPrintable(error));
    else
        returnbuilder::recalculate(*file);
    return file;
}

// The Ontario couple: self (Chidi) at T4 selfIncome, the spouse (Ada) at spouseIncome.
QJsonObject coupleOf(double selfIncome, double selfExpenses, double spouseIncome, double spouseExpenses,
                     const QJsonArray &dependants, const QJsonObject &selfT778 = QJsonObject(),
                     const QJsonObject &spouseT778 = QJsonObject())
{
    return family({person("Chidi", "046454286", selfIncome, selfExpenses, selfT778),
                   person("Ada", "130692544", spouseIncome, spouseExpenses, spouseT778)},
                  dependants);
}

std::unique_ptr<CReturnFile> couple(double selfIncome, double selfExpenses, double spouseIncome,
                                    double spouseExpenses, const QJsonObject &selfT778 = QJsonObject())
{
    return built(coupleOf(selfIncome, selfExpenses, spouseIncome, spouseExpenses,
                          {child("Ify", "2020-05-10")}, selfT778));
}

double line(const IndividualTaxData *p, int field)
{
    return p->t1()->amount(field);
}

const S *t778Of(const IndividualTaxData *p)
{
    const auto &entries = p->forms().withKey(FormType::T778);
    return entries.size() == 1 ? dynamic_cast<const S *>(entries.first()->object.get()) : nullptr;
}

double formValue(const IndividualTaxData *p, int type, const char *key)
{
    const CTaxData_Form *form = p->forms().withKey(type).isEmpty() ? nullptr
                                                                   : p->forms().withKey(type).first()->object.get();
    return form ? form->valueByKey(QLatin1String(key)).toDouble() : -1.0;
}

QStringList warningsOf(const IndividualTaxData *p)
{
    QList<CString> warnings;
    if (const S *form = t778Of(p))
        form->collectWarnings(warnings);
    QStringList texts;
    for (const CString &w : warnings)
        texts << w;
    return texts;
}

// One edit of the dependants record, as the Dependants page makes it: "add Name yyyy-MM-dd",
// "redate slot yyyy-MM-dd", "remove slot"; or "reopen" (saved and read back).
void applyStep(std::unique_ptr<CReturnFile> &file, const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    DependantInfoStruct &record = file->dependants();
    if (words.first() == QLatin1String("add")) {
        // "add Name date", or "add First Last date"
        const bool lastGiven = words.size() > 3;
        for (int i = 0; i < record.count(); ++i) {
            if (record.at(i).isUsed())
                continue;
            record.at(i).firstName = words.at(1);
            record.at(i).lastName = lastGiven ? words.at(2) : QStringLiteral("Okafor");
            record.at(i).birthDate = QDate::fromString(words.last(), Qt::ISODate);
            record.at(i).relation = DependantInfo::Child;
            break;
        }
    } else if (words.first() == QLatin1String("redate")) {
        record.at(words.at(1).toInt()).birthDate = QDate::fromString(words.at(2), Qt::ISODate);
    } else if (words.first() == QLatin1String("remove")) {
        for (int i = words.at(1).toInt(); i + 1 < record.count(); ++i)
            record.at(i) = record.at(i + 1);
        record.at(record.count() - 1) = DependantInfo();
    } else if (words.first() == QLatin1String("reopen")) {
        const QByteArray bytes = returnfixture::write(*file);
        file.reset(new CReturnFile);
        QCOMPARE(returnfixture::read(bytes, *file), 0);
    }
    returnbuilder::recalculate(*file);
}

// The T778 of a return saved before the table of payments: its fields as they were, no row list.
QByteArray olderT778(double expenses, int under7, int other)
{
    static const FieldTable older{{"Expenses", FieldKind::Amount},
                                  {"EarnedIncome", FieldKind::Amount},
                                  {"NetIncome", FieldKind::Amount, 23600},
                                  {"ChildrenUnder7", FieldKind::Int},
                                  {"ChildrenOther", FieldKind::Int},
                                  {"Deduction", FieldKind::Amount, 21400},
                                  {"PartnerMark", FieldKind::Flag},
                                  {"PartnerNetIncome", FieldKind::Amount},
                                  {"ChildrenDisabled", FieldKind::Int},
                                  {"Exempt", FieldKind::Flag},
                                  {"HigherIncomeSelected", FieldKind::Flag},
                                  {"SelectionAmount", FieldKind::Amount},
                                  {"OtherExpenses", FieldKind::Amount},
                                  {"OtherClaims", FieldKind::Flag}};
    FieldRecord record(older);
    record.setNumber(0, expenses);
    record.setNumber(3, under7);
    record.setNumber(4, other);
    QByteArray bytes;
    MyDataStream ar(&bytes, true);
    ar << quint32(0) << qint32(0);
    record.serialise(ar);
    return bytes;
}

} // namespace

class TestChildCare : public QObject
{
    Q_OBJECT

private slots:
    void lowerIncomeClaims_data();
    void lowerIncomeClaims();
    void claimFollowsTheIncomes();
    void otherPersonsFactsTypedOnlyWhenSingle();
    void singleReturnComparesBeforeTheDeduction_data();
    void singleReturnComparesBeforeTheDeduction();
    void childrenFollowTheRecord_data();
    void childrenFollowTheRecord();
    void paymentsByChild_data();
    void paymentsByChild();
    void paymentNamesItsChild_data();
    void paymentNamesItsChild();
    void couplingBringsTheSpouseChildren_data();
    void couplingBringsTheSpouseChildren();
    void couplingLeavesOutWhatTheRecordCannotHold();
    void olderSingleAmountIsOnePayment();
    void typedCountStaysTyped();
    void disabilityAmountDecidesTheLimit_data();
    void disabilityAmountDecidesTheLimit();
    void partCWeeksLimitTheHigherIncome_data();
    void partCWeeksLimitTheHigherIncome();
    void partDAddsTheClaimantsSchool();
    void incomesComparedBeforeTheRepayment();
    void supplementReducedByTheChildsCare_data();
    void supplementReducedByTheChildsCare();
    void ontarioCareCredit_data();
    void ontarioCareCredit();
};

// Net income before the deduction: the T4 less the first additional CPP of box 16
// (1/5.95 of it, line 22215): 76,000 - 650 = 75,350; 72,000 - 650 = 71,350;
// 90,000 - 650 = 89,350; 40,000 - 365 = 39,635; 6,000 - 25 = 5,975.
void TestChildCare::lowerIncomeClaims_data()
{
    QTest::addColumn<double>("selfIncome");
    QTest::addColumn<double>("selfExpenses");
    QTest::addColumn<double>("spouseIncome");
    QTest::addColumn<double>("spouseExpenses");
    QTest::addColumn<double>("selfDeduction");
    QTest::addColumn<double>("spouseDeduction");
    QTest::addColumn<double>("selfNet");
    QTest::addColumn<double>("spouseNet");

    // 9,000 of expenses, one child under 7: 8,000, within 2/3 of 72,000 = 48,000
    QTest::newRow("T778 on the higher income, 76,000 and 72,000")
        << 76000.0 << 9000.0 << 72000.0 << kNoT778 << 0.0 << 8000.0 << 75350.0 << 63350.0;
    QTest::newRow("the T778 on the lower income instead")
        << 76000.0 << kNoT778 << 72000.0 << 9000.0 << 0.0 << 8000.0 << 75350.0 << 63350.0;
    QTest::newRow("T778 on the higher income, 90,000 and 40,000")
        << 90000.0 << 9000.0 << 40000.0 << kNoT778 << 0.0 << 8000.0 << 89350.0 << 31635.0;
    QTest::newRow("the T778 on the spouse of 90,000, the taxpayer at 40,000")
        << 40000.0 << kNoT778 << 90000.0 << 9000.0 << 8000.0 << 0.0 << 31635.0 << 89350.0;
    // 5,000 + 4,000 typed on the two forms: 9,000 for the family, 8,000 claimed once
    QTest::newRow("expenses typed on both T778s count once")
        << 76000.0 << 5000.0 << 72000.0 << 4000.0 << 0.0 << 8000.0 << 75350.0 << 63350.0;
    // the claimant's two thirds: 2/3 x 6,000 = 4,000
    QTest::newRow("two thirds of the claimant's earned income")
        << 76000.0 << 9000.0 << 6000.0 << kNoT778 << 0.0 << 4000.0 << 75350.0 << 1975.0;
}

void TestChildCare::lowerIncomeClaims()
{
    QFETCH(double, selfIncome);
    QFETCH(double, selfExpenses);
    QFETCH(double, spouseIncome);
    QFETCH(double, spouseExpenses);
    QFETCH(double, selfDeduction);
    QFETCH(double, spouseDeduction);
    QFETCH(double, selfNet);
    QFETCH(double, spouseNet);
    std::unique_ptr<CReturnFile> file = couple(selfIncome, selfExpenses, spouseIncome, spouseExpenses);
    QVERIFY(file && file->isCoupled());
    const IndividualTaxData *self = file->self();
    const IndividualTaxData *spouse = file->spouse();
    QCOMPARE(line(self, T1::F_21400), selfDeduction);
    QCOMPARE(line(spouse, T1::F_21400), spouseDeduction);
    QCOMPARE(line(self, T1::F_23600), selfNet);
    QCOMPARE(line(spouse, T1::F_23600), spouseNet);
    // the claimant's T778 works the claim and holds both incomes before the deduction
    const IndividualTaxData *claimant = selfDeduction > 0.0 ? self : spouse;
    const IndividualTaxData *other = claimant == self ? spouse : self;
    const S *form = t778Of(claimant);
    QVERIFY(form);
    QCOMPARE(form->amount(S::F_Deduction), qMax(selfDeduction, spouseDeduction));
    QCOMPARE(form->amount(S::F_NetIncome), line(claimant, T1::F_23600) + line(claimant, T1::F_21400));
    QCOMPARE(form->amount(S::F_PartnerNetIncome), line(other, T1::F_23600));
    QVERIFY(!form->flag(S::F_OtherClaims));
    if (const S *otherForm = t778Of(other)) {
        QCOMPARE(otherForm->amount(S::F_Deduction), 0.0);
        QVERIFY(otherForm->flag(S::F_OtherClaims));
        QCOMPARE(otherForm->amount(S::F_PartnerNetIncome), form->amount(S::F_NetIncome));
    }
}

// An income that moves (a raise typed on the lower income's slip) moves the claim at
// the next recalculation: the taxpayer at 76,000 now has the lower income.
void TestChildCare::claimFollowsTheIncomes()
{
    std::unique_ptr<CReturnFile> file = couple(76000, 9000, 72000, kNoT778);
    QVERIFY(file);
    QCOMPARE(line(file->spouse(), T1::F_21400), 8000.0);
    CTaxData_Form *slip = file->spouse()->slips().withKey(SlipType::T4).first()->object.get();
    slip->setValueByCode(14, 80000);
    file->recalculate(1, slip);
    // the spouse: 80,000 - 650 = 79,350 before the deduction, over the taxpayer's 75,350
    QCOMPARE(line(file->self(), T1::F_21400), 8000.0);
    QCOMPARE(line(file->spouse(), T1::F_21400), 0.0);
    QCOMPARE(line(file->self(), T1::F_23600), 67350.0);
    QCOMPARE(line(file->spouse(), T1::F_23600), 79350.0);
}

// What the other return gives a couple's T778 is shown, not typed (the recalculation would
// replace it); a single return types it.
void TestChildCare::otherPersonsFactsTypedOnlyWhenSingle()
{
    using View = CTaxData_Form::FieldView;
    std::unique_ptr<CReturnFile> coupled = couple(76000, 9000, 72000, kNoT778);
    QVERIFY(coupled);
    std::unique_ptr<CReturnFile> single =
        built(family({person("Chidi", "046454286", 76000, 9000, QJsonObject{})}, {child("Ify", "2020-05-10")}));
    QVERIFY(single && !single->isCoupled());
    for (int field : {S::F_PartnerMark, S::F_PartnerNetIncome, S::F_OtherDeduction}) {
        QCOMPARE(t778Of(coupled->self())->fieldView(field), View::ReadOnly);
        QCOMPARE(t778Of(coupled->spouse())->fieldView(field), View::ReadOnly);
        QCOMPARE(t778Of(single->self())->fieldView(field), View::AsCaptioned);
    }
    QCOMPARE(t778Of(coupled->self())->fieldView(S::F_PartCWeeks), View::AsCaptioned);
}

// A single return: the other supporting person's net income typed on the T778 against
// this person's before the deduction (75,350, not the 76,000 of the T4); what that person
// deducts first (Part C) is typed too.
void TestChildCare::singleReturnComparesBeforeTheDeduction_data()
{
    QTest::addColumn<double>("otherNet");
    QTest::addColumn<double>("otherDeducts");
    QTest::addColumn<double>("deduction");
    QTest::newRow("the other person's income lower") << 71350.0 << 0.0 << 0.0;
    QTest::newRow("the other person's income between the two") << 75500.0 << 0.0 << 8000.0;
    QTest::newRow("not typed") << 0.0 << 0.0 << 8000.0;
    // 8,000 less the 3,000 the higher income claims under Part C
    QTest::newRow("the other person deducts 3,000 first") << 80000.0 << 3000.0 << 5000.0;
}

void TestChildCare::singleReturnComparesBeforeTheDeduction()
{
    QFETCH(double, otherNet);
    QFETCH(double, otherDeducts);
    QFETCH(double, deduction);
    std::unique_ptr<CReturnFile> file =
        built(family({person("Chidi", "046454286", 76000, 9000,
                             QJsonObject{{"PartnerNetIncome", otherNet}, {"OtherDeduction", otherDeducts}})},
                     {child("Ify", "2020-05-10")}));
    QVERIFY(file && !file->isCoupled());
    QCOMPARE(line(file->self(), T1::F_21400), deduction);
    QCOMPARE(t778Of(file->self())->amount(S::F_NetIncome), 75350.0);
}

// The children are the dependants record's at every recalculation, whoever made the T778 and
// whenever the children were typed, saved and reopened or not: the lines are those of the
// same facts built at once. The Ontario couple's children born 2020-05-10 (line 1, 8,000)
// and 2014-03-03 (line 3, 5,000): a limit of 13,000; the spouse at 72,000 (71,350 before the
// deduction) claims, within 2/3 x 72,000 = 48,000.
void TestChildCare::childrenFollowTheRecord_data()
{
    QTest::addColumn<QJsonObject>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QJsonArray>("dependants");   // the record at the end
    QTest::addColumn<double>("selfDeduction");
    QTest::addColumn<double>("spouseDeduction");
    const QJsonArray two{child("Ify", "2020-05-10"), child("Obi", "2014-03-03")};
    // 12,000 within 13,000: the spouse's T778 was made by the sharing before any child was typed
    QTest::newRow("couple, children typed after the T778")
        << coupleOf(76000, 12000, 72000, kNoT778, {}) << QStringList{"add Ify 2020-05-10", "add Obi 2014-03-03"}
        << two << 0.0 << 12000.0;
    QTest::newRow("couple, saved and reopened around the children")
        << coupleOf(76000, 12000, 72000, kNoT778, {})
        << QStringList{"reopen", "add Ify 2020-05-10", "add Obi 2014-03-03", "reopen"} << two << 0.0 << 12000.0;
    // a child re-dated from 2020 to 2012: 7 or older, 5,000
    QTest::newRow("single parent, a child re-dated")
        << family({person("Chidi", "046454286", 76000, 9000, {}, kSingle)}, {child("Ify", "2020-05-10")})
        << QStringList{"redate 0 2012-05-10"} << QJsonArray{child("Ify", "2012-05-10")} << 5000.0 << 0.0;
    // 8,000 + 5,000 + 5,000 = 18,000 holds 15,000; without the third child 13,000
    QTest::newRow("couple, one of three children removed")
        << coupleOf(76000, 15000, 72000, kNoT778, {child("Ify", "2020-05-10"), child("Obi", "2014-03-03"),
                                                   child("Uche", "2012-06-01")})
        << QStringList{"remove 2"} << two << 0.0 << 13000.0;
    // Quebec: the same counts reach the other return's T778 (made by the sharing)
    QJsonObject quebec = coupleOf(76000, 12000, 72000, kNoT778, {});
    QJsonArray persons = quebec.value(QStringLiteral("persons")).toArray();
    for (int i = 0; i < persons.size(); ++i) {
        QJsonObject p = persons.at(i).toObject();
        p.insert(QStringLiteral("province"), Province::Quebec);
        p.insert(QStringLiteral("slips"), QJsonArray{t4(i == 0 ? 76000.0 : 72000.0, Province::Quebec)});
        persons[i] = p;
    }
    quebec.insert(QStringLiteral("persons"), persons);
    QTest::newRow("Quebec couple, children typed after the T778")
        << quebec << QStringList{"add Ify 2020-05-10", "add Obi 2014-03-03"} << two << 0.0 << 12000.0;
}

void TestChildCare::childrenFollowTheRecord()
{
    QFETCH(QJsonObject, start);
    QFETCH(QStringList, steps);
    QFETCH(QJsonArray, dependants);
    QFETCH(double, selfDeduction);
    QFETCH(double, spouseDeduction);
    std::unique_ptr<CReturnFile> file = built(start);
    QVERIFY(file);
    for (const QString &step : steps) {
        applyStep(file, step);
        if (QTest::currentTestFailed())
            return;
    }
    QJsonObject atOnce = start;
    atOnce.insert(QStringLiteral("dependants"), dependants);
    std::unique_ptr<CReturnFile> same = built(atOnce);
    QVERIFY(same);
    QCOMPARE(line(file->self(), T1::F_21400), selfDeduction);
    QCOMPARE(line(same->self(), T1::F_21400), selfDeduction);
    if (file->isCoupled())
        QCOMPARE(line(file->spouse(), T1::F_21400), spouseDeduction);
    QCOMPARE(returnbuilder::calculatedLines(*file), returnbuilder::calculatedLines(*same));
}

// Part A: one row a payment, for a child of the record. An Ontario single parent at 60,000
// (2/3: 40,000) of Ify (2020-05-10, 8,000) and Obi (2014-03-03, 5,000): a limit of 13,000
// pooled over both children.
void TestChildCare::paymentsByChild_data()
{
    QTest::addColumn<QJsonArray>("rows");
    QTest::addColumn<double>("counted");
    QTest::addColumn<double>("deduction");
    QTest::addColumn<int>("warnings");
    // 8,500 for Ify is over her 8,000, but the limit is pooled: 9,000 (reference example 1c)
    QTest::newRow("pooled over the children")
        << QJsonArray{QJsonObject{{"Child", "Ify"}, {"Amount", 8500}, {"Payee", "Maple Daycare"}},
                      QJsonObject{{"Child", "Obi"}, {"Amount", 500}, {"Payee", "Jo Lee"}, {"PayeeSIN", "046454294"}}}
        << 9000.0 << 9000.0 << 0;
    // 800 of care and 700 for a 2-week overnight camp of Obi: 800 + min(700, 125 x 2) = 1,050 (example 1d)
    QTest::newRow("overnight camp at 125 a week")
        << QJsonArray{QJsonObject{{"Child", "Obi"}, {"Amount", 800}},
                      QJsonObject{{"Child", "Obi"}, {"Amount", 700}, {"Weeks", 2}}}
        << 1050.0 << 1050.0 << 0;
    // Ify's camp: min(700, 200 x 2) = 400
    QTest::newRow("overnight camp at 200 a week") << QJsonArray{QJsonObject{{"Child", "ify okafor"}, {"Amount", 700},
                                                                            {"Weeks", 2}}}
                                                  << 400.0 << 400.0 << 0;
    QTest::newRow("a payment for no named child")
        << QJsonArray{QJsonObject{{"Amount", 9000}}} << 9000.0 << 9000.0 << 0;
    // Zed is not on the Dependants page: nothing counted, and the preparer is told
    QTest::newRow("a payment for a child not on the Dependants page")
        << QJsonArray{QJsonObject{{"Child", "Zed"}, {"Amount", 3000}}, QJsonObject{{"Child", "Ify"}, {"Amount", 2000}}}
        << 2000.0 << 2000.0 << 1;
}

void TestChildCare::paymentsByChild()
{
    QFETCH(QJsonArray, rows);
    QFETCH(double, counted);
    QFETCH(double, deduction);
    QFETCH(int, warnings);
    std::unique_ptr<CReturnFile> file =
        built(family({withT778Rows(person("Chidi", "046454286", 60000, 0.0, {}, kSingle), rows)},
                     {child("Ify", "2020-05-10"), child("Obi", "2014-03-03")}));
    QVERIFY(file);
    const S *form = t778Of(file->self());
    QVERIFY(form);
    QCOMPARE(form->amount(S::F_Payments), counted);
    QCOMPARE(form->amount(S::F_Limit), 13000.0);
    QCOMPARE(line(file->self(), T1::F_21400), deduction);
    QCOMPARE(warningsOf(file->self()).size(), warnings);
    // the children listed, each at its line, with the payments counted for each
    QCOMPARE(form->rows(S::ChildRows).count(), 2);
    QCOMPARE(form->rows(S::ChildRows).row(0).text(S::D_Name), QStringLiteral("Ify"));
    QCOMPARE(int(form->rows(S::ChildRows).row(0).number(S::D_Line)), 1);
    QCOMPARE(int(form->rows(S::ChildRows).row(1).number(S::D_Line)), 3);
    // saved and read back, the table is whole
    const QByteArray bytes = returnfixture::write(*file);
    CReturnFile reopened;
    QCOMPARE(returnfixture::read(bytes, reopened), 0);
    returnbuilder::recalculate(reopened);
    QCOMPARE(returnbuilder::calculatedLines(reopened), returnbuilder::calculatedLines(*file));
    QVERIFY(!t778Of(reopened.self())->differs(*form));
}

// A payment is for its child, the dependant whose identity the return file keeps: a payment
// naming its child by the name alone (a file written before the identities) takes, when read,
// the one child the name fits. A name that fits two children, or a payment whose child was
// removed, counts nothing, and Validate names it. An Ontario single parent at 34,000 (2/3:
// 22,666.67) paying 6,500 for Zoe Brandt (born 2020, under 7: 8,000).
void TestChildCare::paymentNamesItsChild_data()
{
    QTest::addColumn<QJsonArray>("dependants");
    QTest::addColumn<QString>("paidFor");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<double>("deduction");
    QTest::addColumn<QString>("validation");
    const QJsonObject brandt{{"firstName", "Zoe"}, {"lastName", "Brandt"}, {"birthDate", "2020-03-14"}};
    const QJsonObject kane{{"firstName", "Zoe"}, {"lastName", "Kane"}, {"birthDate", "2013-09-02"}};
    const QString notDeducted = QStringLiteral(", so it is not deducted. Choose the payment's child in its Child "
                                               "cell, or remove the payment.");
    // the least of 6,500, 13,000 (8,000 + Zoe Kane's 5,000) and 22,666.67
    QTest::newRow("one Zoe when read, another added") << QJsonArray{brandt} << "Zoe"
                                                       << QStringList{"add Zoe Kane 2013-09-02", "reopen"} << 6500.0
                                                       << QString();
    QTest::newRow("two Zoes when read")
        << QJsonArray{brandt, kane} << "Zoe" << QStringList() << 0.0
        << "Form T778 lists a payment of 6500.00 for \"Zoe\", a name that fits 2 children on the Dependants page "
           "(Zoe Brandt, Zoe Kane)" + notDeducted;
    QTest::newRow("her sister removed") << QJsonArray{kane, brandt} << "Zoe Brandt"
                                        << QStringList{"remove 0", "reopen"} << 6500.0 << QString();
    QTest::newRow("the child removed")
        << QJsonArray{brandt, kane} << "Zoe Brandt" << QStringList{"remove 0", "reopen"} << 0.0
        << "Form T778 lists a payment of 6500.00 for \"Zoe Brandt\", who is not on the Dependants page"
               + notDeducted;
}

void TestChildCare::paymentNamesItsChild()
{
    QFETCH(QJsonArray, dependants);
    QFETCH(QString, paidFor);
    QFETCH(QStringList, steps);
    QFETCH(double, deduction);
    QFETCH(QString, validation);
    const QJsonObject self = withT778Rows(person("Maya", "046454286", 34000, kNoT778, {}, kSingle),
                                          {QJsonObject{{"Child", paidFor}, {"Amount", 6500}}});
    // the file as one written before the identities holds it: the payment's child by its name
    QString error;
    std::unique_ptr<CReturnFile> written(returnbuilder::build(family({self}, dependants), &error));
    QVERIFY2(written, qPrintable(error));
    auto file = std::make_unique<CReturnFile>();
    QCOMPARE(returnfixture::read(returnfixture::write(*written), *file), 0);
    returnbuilder::recalculate(*file);
    for (const QString &step : steps) {
        applyStep(file, step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(line(file->self(), T1::F_21400), deduction);
    auto *form = const_cast<S *>(t778Of(file->self()));
    QVERIFY(form);
    QList<CString> messages;
    form->validate(1, messages);
    QCOMPARE(messages.isEmpty() ? QString() : QString(messages.first()), validation);
    QCOMPARE(messages.size(), validation.isEmpty() ? 0 : 1);
    // told once: not as a child the Dependants page lacks among the confirmations
    QCOMPARE(warningsOf(file->self()), QStringList());
}

// Coupling brings the children of the spouse's return that the first return lacks (the same
// first name, last name and date of birth are one child), with the spouse's medical expenses
// and child care payments for them: the couple is the same facts built at once, and the
// spouse's return is not changed. Ontario: Chidi at 62,000, Ada at 30,000 paying 6,500 for Ify
// (2020-05-10) and 4,650 for Obi (2022-09-01), 900 of medical expenses for Obi. Ada's net
// income is the lower: two children under 7, a limit of 16,000, within 2/3 of 30,000 (20,000):
// her line 21400 is 11,150.
void TestChildCare::couplingBringsTheSpouseChildren_data()
{
    QTest::addColumn<QJsonArray>("first");    // the first return's dependants
    QTest::addColumn<QJsonArray>("second");   // the spouse's return's
    QTest::addColumn<QJsonArray>("couple");   // the couple's, built at once
    QTest::addColumn<QStringList>("added");
    const QJsonObject ify = child("Ify", "2020-05-10");
    const QJsonObject obi = child("Obi", "2022-09-01");
    QTest::newRow("the first return lists none") << QJsonArray{} << QJsonArray{obi, ify} << QJsonArray{obi, ify}
                                                 << QStringList{"Obi Okafor", "Ify Okafor"};
    QTest::newRow("one child on both") << QJsonArray{ify} << QJsonArray{obi, ify} << QJsonArray{ify, obi}
                                       << QStringList{"Obi Okafor"};
    QTest::newRow("both on both, in another order")
        << QJsonArray{ify, obi} << QJsonArray{obi, ify} << QJsonArray{ify, obi} << QStringList();
}

namespace {
// Ada's return: the payments for Ify and Obi, and 900 of medical expenses for Obi, on the
// row of Obi's slot in the record given.
QJsonObject adaWithChildren(const QJsonArray &dependants)
{
    QJsonObject ada = withT778Rows(person("Ada", "130692544", 30000, kNoT778),
                                   {QJsonObject{{"Child", "Ify"}, {"Amount", 6500}},
                                    QJsonObject{{"Child", "Obi"}, {"Amount", 4650}}});
    QJsonArray medical;
    for (const QJsonValue &d : dependants)
        medical.append(d.toObject().value(QStringLiteral("firstName")).toString() == QLatin1String("Obi")
                           ? QJsonObject{{"Expenses", 900}}
                           : QJsonObject{});
    ada.insert(QStringLiteral("wizard"), QJsonArray{QJsonObject{{"type", int(WizardRecord::MedicalExpenses)}, {"rows", medical}}});
    return ada;
}

// A return as the program opens it: written and read back, then recalculated.
std::unique_ptr<CReturnFile> opened(const QJsonObject &description)
{
    std::unique_ptr<CReturnFile> made = built(description);
    auto file = std::make_unique<CReturnFile>();
    if (made && returnfixture::read(returnfixture::write(*made), *file) == 0) {
        returnbuilder::recalculate(*file);
        return file;
    }
    return nullptr;
}
} // namespace

void TestChildCare::couplingBringsTheSpouseChildren()
{
    QFETCH(QJsonArray, first);
    QFETCH(QJsonArray, second);
    QFETCH(QJsonArray, couple);
    QFETCH(QStringList, added);
    std::unique_ptr<CReturnFile> mine = opened(family({person("Chidi", "046454286", 62000, kNoT778)}, first));
    std::unique_ptr<CReturnFile> theirs = opened(family({adaWithChildren(second)}, second));
    QVERIFY(mine && theirs);
    CReturnFile before;
    before.assign(*theirs);
    CReturnFile::CoupledDependants brought;
    QCOMPARE(mine->coupleWith(*theirs, &brought), 1);
    returnbuilder::recalculate(*mine);
    QCOMPARE(brought.added, added);
    QCOMPARE(brought.notAdded, QStringList());
    QVERIFY(!theirs->differsFrom(before));

    std::unique_ptr<CReturnFile> same = built(
        family({person("Chidi", "046454286", 62000, kNoT778), adaWithChildren(couple)}, couple));
    QVERIFY(same);
    QCOMPARE(line(mine->spouse(), T1::F_21400), 11150.0);
    QCOMPARE(line(same->spouse(), T1::F_21400), 11150.0);
    QCOMPARE(returnbuilder::calculatedLines(*mine), returnbuilder::calculatedLines(*same));
    // and so once saved and read back
    CReturnFile reopened;
    QCOMPARE(returnfixture::read(returnfixture::write(*mine), reopened), 0);
    returnbuilder::recalculate(reopened);
    QCOMPARE(returnbuilder::calculatedLines(reopened), returnbuilder::calculatedLines(*same));
}

// The record holds 12 dependants: a child of the spouse's return beyond them is named as not
// added, and the spouse's payment for that child counts nothing and is named by Validate.
void TestChildCare::couplingLeavesOutWhatTheRecordCannotHold()
{
    QJsonArray eleven;
    for (int i = 1; i <= 11; ++i)
        eleven.append(QJsonObject{{"firstName", QStringLiteral("Kid%1").arg(i)}, {"lastName", "Okafor"},
                                  {"birthDate", "2005-01-01"}, {"relation", "other"}});
    std::unique_ptr<CReturnFile> mine = opened(family({person("Chidi", "046454286", 62000, kNoT778)}, eleven));
    const QJsonArray two{child("Obi", "2022-09-01"), child("Ify", "2020-05-10")};
    std::unique_ptr<CReturnFile> theirs = opened(family({adaWithChildren(two)}, two));
    QVERIFY(mine && theirs);
    CReturnFile::CoupledDependants brought;
    mine->coupleWith(*theirs, &brought);
    returnbuilder::recalculate(*mine);
    QCOMPARE(brought.added, QStringList{"Obi Okafor"});
    QCOMPARE(brought.notAdded, QStringList{"Ify Okafor"});
    // Obi's 4,650 alone counts (one child under 7: 8,000)
    QCOMPARE(line(mine->spouse(), T1::F_21400), 4650.0);
    auto *form = const_cast<S *>(t778Of(mine->spouse()));
    QVERIFY(form);
    QList<CString> messages;
    form->validate(1, messages);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(QString(messages.first()).startsWith(QLatin1String("Form T778 lists a payment of 6500.00 for \"Ify\", "
                                                                "who is not on the Dependants page")),
             qPrintable(QString(messages.first())));
}

// A T778 saved before the table holds one amount: it reads as one payment for no named child
// and gives the same deduction (9,000 within one child under 7's 8,000); the counts it held
// are kept for the note before filing, not used.
void TestChildCare::olderSingleAmountIsOnePayment()
{
    QByteArray bytes = olderT778(9000, 1, 0);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer, false);
    S form;
    QCOMPARE(form.serialise(66098, CString(QStringLiteral("marker")), ar), 0);
    QCOMPARE(form.rows(S::PaymentRows).count(), 1);
    QCOMPARE(form.rows(S::PaymentRows).row(0).number(S::C_Amount), 9000.0);
    QVERIFY(form.rows(S::PaymentRows).row(0).text(S::C_Child).isEmpty());
    QCOMPARE(form.amount(S::F_Expenses), 0.0);
    QCOMPARE(form.intValue(S::F_Layout), int(S::kLayoutTable));
    DependantInfoStruct record;
    record.AllocData(2);
    form.setDependants(&record);
    form.setAmount(S::F_EarnedIncome, 60000);
    form.Calculate01();
    QCOMPARE(form.amount(S::F_Deduction), 0.0);   // no child on the Dependants page
    // the note before filing: no eligible child, and the child the return was saved with
    QList<CString> warnings;
    form.collectWarnings(warnings);
    QCOMPARE(warnings.size(), 2);
    QVERIFY(QString(warnings.at(1)).startsWith(QStringLiteral("Form T778 was saved with 1 children on line 1")));
    record.at(0).firstName = QStringLiteral("Ify");
    record.at(0).relation = DependantInfo::Child;
    record.at(0).birthDate = QDate(2020, 5, 10);
    form.Calculate01();
    QCOMPARE(form.amount(S::F_Deduction), 8000.0);
    QCOMPARE(form.intValue(S::F_SavedUnder7), 1);
    warnings.clear();
    form.collectWarnings(warnings);
    QVERIFY(warnings.isEmpty());
}

// A Part B count typed over the record's stays typed, and the preparer confirms it before
// filing; cleared, it follows the record again. Ify alone (line 1) and 13,000 paid: typed 2
// children on line 1, the limit is 16,000.
void TestChildCare::typedCountStaysTyped()
{
    std::unique_ptr<CReturnFile> file = built(family(
        {person("Chidi", "046454286", 60000, 13000, QJsonObject{{"ChildrenUnder7", 2}}, kSingle)},
        {child("Ify", "2020-05-10")}));
    QVERIFY(file);
    QCOMPARE(line(file->self(), T1::F_21400), 13000.0);
    const QStringList warnings = warningsOf(file->self());
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains(QStringLiteral("is typed (2); the Dependants page gives 1")));
    auto *form = const_cast<S *>(t778Of(file->self()));
    form->setValueByKey(QStringLiteral("ChildrenUnder7"), QString());
    returnbuilder::recalculate(*file);
    QCOMPARE(form->intValue(S::F_ChildrenUnder7), 1);
    QCOMPARE(line(file->self(), T1::F_21400), 8000.0);
    QVERIFY(warningsOf(file->self()).isEmpty());
}

// Line 2 (11,000) is for a child whose disability amount the family claims on line 31800; an
// infirm child of 12 without it is a 5,000 child. An Ontario parent at 60,000 (2/3: 40,000)
// paying 9,000 for Kai (2012-04-04).
void TestChildCare::disabilityAmountDecidesTheLimit_data()
{
    QTest::addColumn<bool>("infirm");
    QTest::addColumn<int>("claimedBy");   // 0 nobody, 1 the parent, 2 the spouse (higher income) of a couple
    QTest::addColumn<double>("deduction");
    QTest::addColumn<int>("partBLine");
    QTest::newRow("marked infirm, no disability amount claimed") << true << 0 << 5000.0 << 3;
    QTest::newRow("marked infirm, claimed on line 31800") << true << 1 << 9000.0 << 2;
    QTest::newRow("marked infirm, claimed on the spouse's return") << true << 2 << 9000.0 << 2;
    // none marked: the claim holds one child under 18
    QTest::newRow("none marked, claimed on line 31800") << false << 1 << 9000.0 << 2;
}

void TestChildCare::disabilityAmountDecidesTheLimit()
{
    QFETCH(bool, infirm);
    QFETCH(int, claimedBy);
    QFETCH(double, deduction);
    QFETCH(int, partBLine);
    const QJsonObject claim{{"31800", 15630}};
    QJsonObject parent = person("Chidi", "046454286", 60000, 9000, {}, claimedBy == 2 ? kMarried : kSingle);
    if (claimedBy == 1)
        parent = withT1(parent, claim);
    QJsonArray persons{parent};
    if (claimedBy == 2)
        persons.append(withT1(person("Ada", "130692544", 90000, kNoT778), claim));
    std::unique_ptr<CReturnFile> file = built(family(persons, {child("Kai", "2012-04-04", infirm)}));
    QVERIFY(file);
    QCOMPARE(t778Of(file->self())->rows(S::ChildRows).count(), 1);
    QCOMPARE(int(t778Of(file->self())->rows(S::ChildRows).row(0).number(S::D_Line)), partBLine);
    QCOMPARE(line(file->self(), T1::F_21400), deduction);
}

// Part C: the higher income claims at most the periodic amounts (1/40 of each child's annual
// amount) for the weeks of the other person's situation and the months of part-time school;
// the lower income claims the rest of its own claim. The couple at 76,000 and 72,000, 9,000 paid.
void TestChildCare::partCWeeksLimitTheHigherIncome_data()
{
    QTest::addColumn<QJsonArray>("dependants");
    QTest::addColumn<QJsonObject>("partC");
    QTest::addColumn<double>("selfDeduction");
    QTest::addColumn<double>("spouseDeduction");
    QTest::addColumn<int>("warnings");
    const QJsonArray one{child("Ify", "2020-05-10")};
    const QJsonArray two{child("Ify", "2020-05-10"), child("Obi", "2014-03-03")};
    // one child under 7: 200 x 32 = 6,400; the spouse min(9,000, 8,000, 48,000) - 6,400 = 1,600
    QTest::newRow("full-time school, 32 weeks")
        << one << QJsonObject{{"Exempt", 1}, {"PartCWeeks", 32}} << 6400.0 << 1600.0 << 0;
    // example 1b: (200 + 125) x (10 + 2) = 3,900; the spouse 9,000 - 3,900 = 5,100
    QTest::newRow("10 weeks and 2 months of part-time school")
        << two << QJsonObject{{"Exempt", 1}, {"PartCWeeks", 10}, {"PartCMonths", 2}} << 3900.0 << 5100.0 << 0;
    // the whole year: 200 x 52 = 10,400 over the 8,000 limit
    QTest::newRow("the whole year") << one << QJsonObject{{"Exempt", 1}, {"PartCWeeks", 52}} << 8000.0 << 0.0 << 0;
    QTest::newRow("the box without weeks")
        << one << QJsonObject{{"Exempt", 1}} << 0.0 << 8000.0 << 1;
}

void TestChildCare::partCWeeksLimitTheHigherIncome()
{
    QFETCH(QJsonArray, dependants);
    QFETCH(QJsonObject, partC);
    QFETCH(double, selfDeduction);
    QFETCH(double, spouseDeduction);
    QFETCH(int, warnings);
    std::unique_ptr<CReturnFile> file = built(coupleOf(76000, 9000, 72000, kNoT778, dependants, partC));
    QVERIFY(file);
    QCOMPARE(line(file->self(), T1::F_21400), selfDeduction);
    QCOMPARE(line(file->spouse(), T1::F_21400), spouseDeduction);
    QCOMPARE(t778Of(file->spouse())->amount(S::F_OtherDeduction), selfDeduction);
    QCOMPARE(warningsOf(file->self()).size(), warnings);
}

// Part D (reference example 2): a single parent at school full time 30 weeks, a child born in
// 2020, 8,000 paid, earned income 6,000 (a T4) and EI of 14,000 (net income 19,975 before the
// deduction). Part B: min(8,000, 8,000, 4,000) = 4,000; Part D: the least of 8,000 - 4,000,
// 2/3 x 19,975 = 13,316.67, 200 x 30 = 6,000 and 8,000 - 4,000: 4,000. Line 21400: 8,000.
void TestChildCare::partDAddsTheClaimantsSchool()
{
    QJsonObject parent = person("Chidi", "046454286", 6000, 8000, QJsonObject{{"PartDWeeks", 30}}, kSingle);
    QJsonArray slips = parent.value(QStringLiteral("slips")).toArray();
    slips.append(QJsonObject{{"type", SlipType::T4E}, {"fields", QJsonObject{{"Box14", 14000}}}});
    parent.insert(QStringLiteral("slips"), slips);
    std::unique_ptr<CReturnFile> file = built(family({parent}, {child("Ify", "2020-05-10")}));
    QVERIFY(file);
    QCOMPARE(t778Of(file->self())->amount(S::F_NetIncome), 19975.0);
    QCOMPARE(t778Of(file->self())->amount(S::F_PartDClaim), 4000.0);
    QCOMPARE(line(file->self(), T1::F_21400), 8000.0);
}

// The incomes are compared before the social benefits repayment (s. 63(2)). Self: T4 70,000
// and EI 12,000 with the repayment rate: 82,000 - 650 = 81,350 before the deduction, over the
// spouse's 81,500 - 650 = 80,850; after a repayment of 30 % x (81,350 - 79,000) = 705 it would
// be 80,645, under. The spouse claims min(9,000, 8,000, 2/3 x 81,500): 8,000.
void TestChildCare::incomesComparedBeforeTheRepayment()
{
    QJsonObject self = person("Chidi", "046454286", 70000, 9000);
    QJsonArray slips = self.value(QStringLiteral("slips")).toArray();
    slips.append(QJsonObject{{"type", SlipType::T4E}, {"fields", QJsonObject{{"Box7", 30}, {"Box14", 12000}, {"Box15", 12000}}}});
    self.insert(QStringLiteral("slips"), slips);
    std::unique_ptr<CReturnFile> file =
        built(family({self, person("Ada", "130692544", 81500, kNoT778)}, {child("Ify", "2020-05-10")}));
    QVERIFY(file);
    QCOMPARE(line(file->self(), T1::F_23500), 705.0);
    QCOMPARE(t778Of(file->self())->amount(S::F_NetIncome), 81350.0);
    QCOMPARE(line(file->self(), T1::F_21400), 0.0);
    QCOMPARE(line(file->spouse(), T1::F_21400), 8000.0);
}

// Line 58480: the supplement of a disabled child is reduced by the care the family deducts for
// that child, whichever spouse deducts it, and not by a sibling's.
void TestChildCare::supplementReducedByTheChildsCare_data()
{
    QTest::addColumn<QJsonObject>("description");
    QTest::addColumn<int>("form428");
    QTest::addColumn<double>("transferred");
    // Nova Scotia couple: Ada (90,000) claims Kai's disability amount, 9,872 + 5,758 - (6,000 -
    // 3,373) = 13,003; Chidi (40,000) deducts the 6,000 of care paid for Kai. NS 7,341 + 3,449 -
    // (6,000 - 2,346) < 0: 7,341 (the 13,003 claimed is the federal amount: the share is whole).
    const QJsonObject claim{{"31800", 13003}};
    QTest::newRow("Nova Scotia, the care deducted on the other return")
        << family({withT778Rows(person("Chidi", "046454286", 40000, 0.0, {}, kMarried, Province::NovaScotia),
                                {QJsonObject{{"Child", "Kai"}, {"Amount", 6000}}}),
                   withT1(person("Ada", "130692544", 90000, kNoT778, {}, kMarried, Province::NovaScotia), claim)},
                  {child("Kai", "2015-04-04", true)})
        << int(FormType::NS428) << 7341.0;
    // British Columbia single parent of Kai (infirm) and Mia (2019): 8,000 of care paid for Mia
    // only; Kai's 15,630 claimed in full: 9,435 + 5,505 = 14,940
    QTest::newRow("British Columbia, care paid for a sibling")
        << family({withT1(withT778Rows(person("Chidi", "046454286", 60000, 0.0, {}, kSingle, Province::BritishColumbia),
                                       {QJsonObject{{"Child", "Mia"}, {"Amount", 8000}}}),
                          QJsonObject{{"31800", 15630}})},
                  {child("Kai", "2015-04-04", true), child("Mia", "2019-02-02")})
        << int(FormType::BC428) << 14940.0;
}

void TestChildCare::supplementReducedByTheChildsCare()
{
    QFETCH(QJsonObject, description);
    QFETCH(int, form428);
    QFETCH(double, transferred);
    std::unique_ptr<CReturnFile> file = built(description);
    QVERIFY(file);
    const IndividualTaxData *claimant = file->isCoupled() ? file->spouse() : file->self();
    QCOMPARE(formValue(claimant, form428, "DisabilityTransferred"), transferred);
}

// Schedule ON479-A: the CARE credit on the return that deducts the care, at the rate of the
// adjusted family income (net income + 21400 + 23500 of both spouses resident in Ontario).
void TestChildCare::ontarioCareCredit_data()
{
    QTest::addColumn<QJsonObject>("description");
    QTest::addColumn<bool>("withForm");
    QTest::addColumn<double>("credit");
    const QJsonArray two{child("Ify", "2020-05-10"), child("Obi", "2014-03-03")};
    // reference example 3: a single parent at 137,650 (137,000 before the deduction), 9,000
    // deducted: 51 % - 2 % x ceil(77,000 / 3,600) = 51 - 44 = 7 %: 630
    QTest::newRow("137,000, 9,000 deducted")
        << family({person("Chidi", "046454286", 137650, 9000, {}, kSingle)}, two) << true << 630.0;
    QTest::newRow("the same, the return given its ON479")
        << family({person("Chidi", "046454286", 137650, 9000, {}, kSingle)}, two) << false << 630.0;
    // the couple: 75,350 + 71,350 = 146,700: 51 - 2 x ceil(86,700 / 3,600) = 51 - 50 = 1 % of 9,000
    QTest::newRow("couple, on the lower income's return")
        << coupleOf(76000, 9000, 72000, kNoT778, two) << true << 90.0;
    // a spouse living outside Ontario is no supporting person here: 71,350 alone,
    // 51 - 2 x ceil(11,350 / 3,600) = 43 %
    QJsonObject away = coupleOf(76000, 9000, 72000, kNoT778, two);
    QJsonArray persons = away.value(QStringLiteral("persons")).toArray();
    QJsonObject self = persons.at(0).toObject();
    self.insert(QStringLiteral("province"), Province::NovaScotia);
    self.insert(QStringLiteral("slips"), QJsonArray{t4(76000, Province::NovaScotia)});
    persons[0] = self;
    away.insert(QStringLiteral("persons"), persons);
    QTest::newRow("couple, the spouse in Nova Scotia") << away << true << 3870.0;
}

void TestChildCare::ontarioCareCredit()
{
    QFETCH(QJsonObject, description);
    QFETCH(bool, withForm);
    QFETCH(double, credit);
    if (withForm) {
        QJsonArray persons = description.value(QStringLiteral("persons")).toArray();
        for (int i = 0; i < persons.size(); ++i) {
            QJsonObject p = persons.at(i).toObject();
            if (p.value(QStringLiteral("province")).toInt() != Province::Ontario)
                continue;
            QJsonArray forms = p.value(QStringLiteral("forms")).toArray();
            forms.append(QJsonObject{{"type", FormType::ON479}});
            p.insert(QStringLiteral("forms"), forms);
            persons[i] = p;
        }
        description.insert(QStringLiteral("persons"), persons);
    }
    std::unique_ptr<CReturnFile> file = built(description);
    QVERIFY(file);
    const IndividualTaxData *claimant = file->isCoupled() ? file->spouse() : file->self();
    QCOMPARE(line(claimant, T1::F_21400), 9000.0);
    QCOMPARE(formValue(claimant, FormType::ON479, "ChildCareCredit"), credit);
    QCOMPARE(line(claimant, T1::F_47900), credit);
}

BQ_TEST_MAIN_CORE(TestChildCare)
#include "tst_childcare.moc"
