// The child care expenses deduction (T778, line 21400) of a couple: the supporting
// person with the lower net income before the deduction claims it, on that person's
// return, whichever T778 holds the expenses; a Part C situation the preparer marks
// leaves it with the higher income. A single return compares with the other
// person's net income typed on the T778.
#include "bqtest.h"
#include "creturnfile.h"
#include "individualtaxdata.h"
#include "returnbuilder.h"
#include "taxdata_t1new.h"
#include "taxdata_t778new.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

using T1 = TaxData_T1New;
using S = TaxData_T778New;
constexpr int kT4 = 1;
constexpr int kT778 = 13;
constexpr int kOntario = 9;
constexpr int kMarried = 0;
constexpr double kNoT778 = -1.0;

// A T4 of an Ontario employee: the base and first additional CPP (5.95 % of the
// earnings from 3,500 to 68,500) in box 16, no second additional contributions.
QJsonObject t4(double income)
{
    const double pensionable = qMin(income, 68500.0);
    const double cpp = qRound64((pensionable - 3500.0) * 5.95) / 100.0;
    return QJsonObject{{"type", kT4},
                       {"fields", QJsonObject{{"Province", kOntario}, {"Box14", income}, {"Box16", cpp},
                                              {"Box24", qMin(income, 63200.0)}, {"Box26", pensionable}}}};
}

QJsonObject person(const char *first, const char *sin, const char *birth, double income, double expenses,
                   const QJsonObject &t778Fields = QJsonObject())
{
    QJsonObject p{{"firstName", first}, {"lastName", "Okafor"}, {"sin", sin}, {"birthDate", birth},
                  {"province", kOntario}, {"maritalStatus", kMarried}, {"slips", QJsonArray{t4(income)}}};
    if (expenses >= 0.0) {
        QJsonObject fields = t778Fields;
        fields.insert(QStringLiteral("Expenses"), expenses);
        p.insert(QStringLiteral("forms"), QJsonArray{QJsonObject{{"type", kT778}, {"fields", fields}}});
    }
    return p;
}

// The Ontario couple with one child born 2020-05-10 (under 7: a limit of 8,000).
std::unique_ptr<CReturnFile> couple(double selfIncome, double selfExpenses, double spouseIncome,
                                    double spouseExpenses, const QJsonObject &selfT778 = QJsonObject())
{
    const QJsonObject description{
        {"persons", QJsonArray{person("Chidi", "046454286", "1986-02-11", selfIncome, selfExpenses, selfT778),
                               person("Ada", "130692544", "1988-07-23", spouseIncome, spouseExpenses)}},
        {"dependants", QJsonArray{QJsonObject{{"firstName", "Ify"}, {"birthDate", "2020-05-10"}}}}};
    QString error;
    std::unique_ptr<CReturnFile> file(returnbuilder::build(description, &error));
    if (!file)
        qWarning("%s", qPrintable(error));
    else
        returnbuilder::recalculate(*file);
    return file;
}

double line(const IndividualTaxData *p, int field)
{
    return p->t1()->amount(field);
}

const S *t778Of(const IndividualTaxData *p)
{
    const auto &entries = p->forms().withKey(kT778);
    return entries.size() == 1 ? dynamic_cast<const S *>(entries.first()->object.get()) : nullptr;
}

} // namespace

class TestChildCare : public QObject
{
    Q_OBJECT

private slots:
    void lowerIncomeClaims_data();
    void lowerIncomeClaims();
    void partCLeavesTheClaim();
    void claimFollowsTheIncomes();
    void singleReturnComparesBeforeTheDeduction_data();
    void singleReturnComparesBeforeTheDeduction();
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

// Part C marked on the higher income's T778 (the lower-income spouse could not care for
// the child): the higher income claims, the other return makes no claim.
void TestChildCare::partCLeavesTheClaim()
{
    std::unique_ptr<CReturnFile> file = couple(76000, 9000, 72000, kNoT778, QJsonObject{{"Exempt", 1}});
    QVERIFY(file);
    QCOMPARE(line(file->self(), T1::F_21400), 8000.0);
    QCOMPARE(line(file->spouse(), T1::F_21400), 0.0);
    QCOMPARE(line(file->self(), T1::F_23600), 67350.0);
}

// An income that moves (a raise typed on the lower income's slip) moves the claim at
// the next recalculation: the taxpayer at 76,000 now has the lower income.
void TestChildCare::claimFollowsTheIncomes()
{
    std::unique_ptr<CReturnFile> file = couple(76000, 9000, 72000, kNoT778);
    QVERIFY(file);
    QCOMPARE(line(file->spouse(), T1::F_21400), 8000.0);
    CTaxData_Form *slip = file->spouse()->slips().withKey(kT4).first()->object.get();
    slip->setValueByCode(14, 80000);
    file->recalculate(1, slip);
    // the spouse: 80,000 - 650 = 79,350 before the deduction, over the taxpayer's 75,350
    QCOMPARE(line(file->self(), T1::F_21400), 8000.0);
    QCOMPARE(line(file->spouse(), T1::F_21400), 0.0);
    QCOMPARE(line(file->self(), T1::F_23600), 67350.0);
    QCOMPARE(line(file->spouse(), T1::F_23600), 79350.0);
}

// A single return: the other supporting person's net income typed on the T778 against
// this person's before the deduction (75,350, not the 76,000 of the T4).
void TestChildCare::singleReturnComparesBeforeTheDeduction_data()
{
    QTest::addColumn<double>("otherNet");
    QTest::addColumn<double>("deduction");
    QTest::newRow("the other person's income lower") << 71350.0 << 0.0;
    QTest::newRow("the other person's income between the two") << 75500.0 << 8000.0;
    QTest::newRow("not typed") << 0.0 << 8000.0;
}

void TestChildCare::singleReturnComparesBeforeTheDeduction()
{
    QFETCH(double, otherNet);
    QFETCH(double, deduction);
    const QJsonObject description{
        {"persons", QJsonArray{person("Chidi", "046454286", "1986-02-11", 76000, 9000,
                                      QJsonObject{{"PartnerNetIncome", otherNet}})}},
        {"dependants", QJsonArray{QJsonObject{{"firstName", "Ify"}, {"birthDate", "2020-05-10"}}}}};
    std::unique_ptr<CReturnFile> file(returnbuilder::build(description));
    QVERIFY(file && !file->isCoupled());
    returnbuilder::recalculate(*file);
    QCOMPARE(line(file->self(), T1::F_21400), deduction);
    QCOMPARE(t778Of(file->self())->amount(S::F_NetIncome), 75350.0);
}

BQ_TEST_MAIN_CORE(TestChildCare)
#include "tst_childcare.moc"
