// A page field whose blank is not a typed 0: the spouse's net income on the T1's
// Identification page of a person's own return shows empty until typed, a 0
// typed there is news to the return, and emptying the field makes it blank again.
#include "basetaxpage.h"
#include "bqtest.h"
#include "taxdata_t1new.h"
#include <QApplication>
#include <QLineEdit>
#include <memory>

namespace {

using T1 = TaxData_T1New;
constexpr int kIdentification = 0;

} // namespace

class TestBlankAmount : public QObject
{
    Q_OBJECT

private slots:
    void spouseNetIncome();
    void coupledReturnShowsTheFigure();
};

void TestBlankAmount::spouseNetIncome()
{
    T1 t1;
    t1.setMaritalStatus(0);
    QVERIFY(!t1.spouseNetIncomeGiven());
    BaseTaxPage page(&t1, QStringLiteral("Identification"), kIdentification);
    auto *edit = qobject_cast<QLineEdit *>(page.editorFor(QStringLiteral("SpouseNetIncome")));
    QVERIFY(edit);
    page.syncData();
    QCOMPARE(edit->text(), QString());

    int calcs = 0;
    connect(&page, &BaseTaxPage::signalCalc, this, [&calcs] { ++calcs; });
    edit->setText(QStringLiteral("0"));
    emit edit->editingFinished();
    QCOMPARE(calcs, 1);
    QVERIFY(t1.spouseNetIncomeGiven());
    QCOMPARE(t1.amount(T1::F_SpouseNetIncome), 0.0);
    page.syncData();
    QCOMPARE(edit->text(), QStringLiteral("0.00"));

    edit->setText(QString());
    emit edit->editingFinished();
    QCOMPARE(calcs, 2);
    QVERIFY(!t1.spouseNetIncomeGiven());
    page.syncData();
    QCOMPARE(edit->text(), QString());
}

// The coupled return fills the figure from the other return: a 0 there is shown.
void TestBlankAmount::coupledReturnShowsTheFigure()
{
    T1 t1;
    t1.setMaritalStatus(0);
    t1.setCoupledReturn(true);
    BaseTaxPage page(&t1, QStringLiteral("Identification"), kIdentification);
    auto *edit = qobject_cast<QLineEdit *>(page.editorFor(QStringLiteral("SpouseNetIncome")));
    QVERIFY(edit);
    page.syncData();
    QCOMPARE(edit->text(), QStringLiteral("0.00"));
}

BQ_TEST_MAIN_IMPL(TestBlankAmount, QApplication)
#include "tst_blankamount.moc"
