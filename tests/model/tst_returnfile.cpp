// The return file of a person or a couple: persons, coupling, sharing, texts,
// the forwarders and the checks before filing.
#include "bqtest.h"
#include "creturnfile.h"
#include "datanewreturnbasic.h"
#include "importprioryearoptions.h"
#include "messages.h"
#include "returnfilefixture.h"
#include "taxdata_t1032_new.h"
#include "taxdata_slip_t5.h"
#include "formtypes.h"

using namespace returnfixture;

namespace {

// A person list that records what it is given instead of showing it, so tests can read the items
// and the selected index. clear resets the selection to -1.
class Combo : public CReturnFile::PersonCombo
{
public:
    void clear() override { items.clear(); current = -1; }
    void addItem(const QString &text, int data) override { items.append({text, data}); }
    void setCurrentIndex(int index) override { current = index; }
    QList<QPair<QString, int>> items;
    int current = -1;
};

void setBalance(IndividualTaxData *p, double balance)
{
    p->t1()->setAmount(TaxData_T1New::F_NetBalance, balance);
    p->t1()->setAmount(balance > 0 ? TaxData_T1New::F_48500 : TaxData_T1New::F_48400, balance > 0 ? balance : -balance);
}

// A couple living in Ontario, both with a T1.
void makeCouple(CReturnFile &rf)
{
    newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 0, true);
    newPerson(*rf.spouse(), Province::Ontario, QStringLiteral("Ben"), QStringLiteral("Roy"), 0, true);
}

} // namespace

class TestReturnFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Cleared before each test so the counts that shown and texts give start from nothing.
        m_messages.clear();
        setMessageHandler(&m_messages);
    }
    void cleanup() { setMessageHandler(nullptr); }

    void currentPerson_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("result");
        // Indexes 0 to 11 are accepted, while 12 and -3 are not; -2 selects self.
        QTest::newRow("12 refused") << 12 << -1;
        QTest::newRow("-3 refused") << -3 << -1;
        QTest::newRow("11 accepted") << 11 << 11;
        QTest::newRow("self") << -2 << -2;
    }
    void currentPerson()
    {
        QFETCH(int, index);
        QFETCH(int, result);
        CReturnFile rf;
        // A new file starts with self current, index -2, and -1 makes the spouse current with self
        // as the other person.
        QCOMPARE(rf.currentPersonIndex(), -2);
        QCOMPARE(rf.setCurrentPerson(-1), -1);
        QCOMPARE(rf.currentPerson(), rf.spouse());
        QCOMPARE(rf.otherPerson(), rf.self());
        QCOMPARE(rf.setCurrentPerson(index), result);
        QCOMPARE(rf.currentPersonIndex(), result);
        // An accepted index from 0 to 11 leaves no current or other person, and no forms are
        // counted for type 0.
        if (result >= 0) {
            QVERIFY(!rf.currentPerson());
            QVERIFY(!rf.otherPerson());
            QCOMPARE(rf.formCount(0), 0);
        }
        // clear must reset the current person to self, -2.
        rf.clear();
        QCOMPARE(rf.currentPersonIndex(), -2);
    }

    void isCoupled_data()
    {
        QTest::addColumn<QList<int>>("selfForms");
        QTest::addColumn<QList<int>>("spouseForms");
        QTest::addColumn<bool>("coupled");
        QTest::newRow("both T1") << QList<int>{FormType::T1} << QList<int>{FormType::T1} << true;
        QTest::newRow("spouse without T1") << QList<int>{FormType::T1} << QList<int>{} << false;
        // Form 161 in the rows is the provincial credits form. The file is coupled when both
        // persons hold a T1, or when self holds none and the spouse holds form 161; a spouse with
        // form 161 but no T1 alongside self's T1 is not coupled.
        QTest::newRow("self without T1, spouse 161") << QList<int>{} << QList<int>{FormType::ProvincialCredits} << true;
        QTest::newRow("self without T1, spouse T1 only") << QList<int>{} << QList<int>{FormType::T1} << false;
        QTest::newRow("self T1, spouse 161 only") << QList<int>{FormType::T1} << QList<int>{FormType::ProvincialCredits} << false;
    }
    void isCoupled()
    {
        QFETCH(QList<int>, selfForms);
        QFETCH(QList<int>, spouseForms);
        QFETCH(bool, coupled);
        CReturnFile rf;
        // form 161 comes from the province's plug-in
        for (IndividualTaxData *p : {rf.self(), rf.spouse()}) {
            // Each person gets the province's plug-in loaded first, because form 161 can only be
            // made through it.
            p->storeReadProvince(Province::Ontario);
            QVERIFY(p->loadProvincePlugin());
        }
        for (int t : selfForms)
            QVERIFY(rf.self()->addForm(t, 0, true, 0, false));
        for (int t : spouseForms)
            QVERIFY(rf.spouse()->addForm(t, 0, true, 0, false));
        QCOMPARE(rf.isCoupled(), coupled);
    }

    void coupleWith_data()
    {
        QTest::addColumn<int>("selfStatus");
        QTest::addColumn<int>("otherStatus");
        QTest::addColumn<int>("selfAfter");
        QTest::addColumn<int>("spouseAfter");
        // Traced rows: statuses 3 and 1 give 1 to both persons, 3 and 4 give 0 to both, and 1 and
        // 5 give 1 to both.
        QTest::newRow("3 and 1") << 3 << 1 << 1 << 1;
        QTest::newRow("3 and 4") << 3 << 4 << 0 << 0;
        QTest::newRow("1 and 5") << 1 << 5 << 1 << 1;
    }
    void coupleWith()
    {
        QFETCH(int, selfStatus);
        QFETCH(int, otherStatus);
        QFETCH(int, selfAfter);
        QFETCH(int, spouseAfter);
        CReturnFile rf, other;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), selfStatus, false);
        newPerson(*other.self(), Province::Ontario, QStringLiteral("Ben"), QStringLiteral("Roy"), otherStatus, false);
        // coupleWith takes the other file's self as the spouse and returns 1. Both persons are
        // then marked coupled, and the base name joins the four names with underscores.
        QCOMPARE(rf.coupleWith(other), 1);
        QVERIFY(rf.isCoupled());
        QVERIFY(rf.self()->isCoupled() && rf.spouse()->isCoupled());
        QCOMPARE(rf.self()->maritalStatus(), selfAfter);
        QCOMPARE(rf.spouse()->maritalStatus(), spouseAfter);
        QCOMPARE(rf.spouse()->firstName(), QStringLiteral("Ben"));
        QCOMPARE(rf.fileBaseName(), QStringLiteral("Anne_Roy_Ben_Roy"));
    }

    void balances_data()
    {
        QTest::addColumn<bool>("coupled");
        QTest::addColumn<double>("selfBalance");
        QTest::addColumn<double>("spouseBalance");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("single refund of 0") << false << 0.0 << 0.0
                                            << QStringList{"Anne [Refund: 0.00]", "", ""};
        QTest::newRow("single balance due") << false << 12.5 << 0.0
                                            << QStringList{"Anne [Bal. Due: 12.50]", "", ""};
        // The family total is 100 - 250.25 = -150.25, which is shown as a refund of 150.25.
        QTest::newRow("couple") << true << 100.0 << -250.25
                                << QStringList{"Anne [Bal. Due: 100.00]", "Ben [Refund: 250.25]",
                                               "Family [Refund: 150.25]"};
    }
    void balances()
    {
        QFETCH(bool, coupled);
        QFETCH(double, selfBalance);
        QFETCH(double, spouseBalance);
        QFETCH(QStringList, texts);
        CReturnFile rf;
        if (coupled)
            makeCouple(rf);
        else
            newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 5, false);
        setBalance(rf.self(), selfBalance);
        if (coupled)
            setBalance(rf.spouse(), spouseBalance);
        QString a, b, c;
        rf.balanceSummaries(a, b, c);
        QCOMPARE(QStringList({a, b, c}), texts);
        double x = -1, y = -1, z = -1;
        // A single file reports 0 for the spouse's balance and its own balance as the total.
        rf.getBalances(x, y, z);
        QCOMPARE(x, selfBalance);
        QCOMPARE(y, coupled ? spouseBalance : 0.0);
        QCOMPARE(z, coupled ? selfBalance + spouseBalance : selfBalance);
        // The title lists each person as name, status and two blanks; neither person has a filing
        // status set here.
        rf.titleText(a = QString());
        QCOMPARE(a, coupled ? QStringLiteral("Anne Roy: (not filed/unknown)  Ben Roy: (not filed/unknown)  ")
                            : QStringLiteral("Anne Roy: (not filed/unknown)  "));
    }

    void texts()
    {
        CReturnFile rf;
        QCOMPARE(rf.statusText(), QStringLiteral("No tax return is opened."));
        makeCouple(rf);
        // The total income adds both persons: 1,000 + 500.5 = 1,500.50. The refund adds 10 + 5 =
        // 15; net and taxable income stay 0.00 because they are not set.
        rf.self()->t1()->setAmount(TaxData_T1New::F_15000, 1000);
        rf.spouse()->t1()->setAmount(TaxData_T1New::F_15000, 500.5);
        setBalance(rf.self(), -10);
        setBalance(rf.spouse(), -5);
        QCOMPARE(rf.statusText(),
                 QStringLiteral("[Total Income]=1500.50 [Net Income]=0.00 [Taxable Income]=0.00 [Refund]=15.00"));
        // With these filing statuses, the title lists only self, as amended, and leaves the spouse
        // out.
        rf.spouse()->t1()->setFilingStatus(1);
        rf.self()->t1()->setFilingStatus(2);
        QString title;
        rf.titleText(title);
        QCOMPARE(title, QStringLiteral("Anne Roy: (amended)  "));
        QString selfName, spouseName;
        rf.getFullNames(selfName, spouseName);
        QCOMPARE(selfName + '|' + spouseName, QStringLiteral("Anne Roy|Ben Roy"));
        QVERIFY(!rf.hasPassword());
        // A password on either person is enough for hasPassword; here it is set on self.
        rf.self()->setPassword(QStringLiteral("x"));
        QVERIFY(rf.hasPassword());
    }

    void personCombo()
    {
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QString(), QString(), 5, false);
        Combo combo;
        // A self without a name is listed as "(self)" with data -2, and the count of entries is
        // returned.
        QCOMPARE(rf.fillPersonCombo(combo, true), 1);
        QCOMPARE(combo.items.value(0), qMakePair(QStringLiteral("(self)"), -2));
        QCOMPARE(rf.currentPersonIndex(), -2);
        // After a coupled spouse is added, refilling lists the spouse by name with data -1. The
        // selection moves to that entry, and the file's current person follows it.
        newPerson(*rf.spouse(), Province::Ontario, QStringLiteral("Ben"), QStringLiteral("Roy"), 0, true);
        QCOMPARE(rf.fillPersonCombo(combo, true), 2);
        QCOMPARE(combo.items.value(1), qMakePair(QStringLiteral("Ben Roy"), -1));
        QCOMPARE(combo.current, 1);
        QCOMPARE(rf.currentPersonIndex(), -1);
    }

    void shareForms()
    {
        CReturnFile rf;
        // nothing is shared in a single return
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 0, false);
        // In a single file, sharing changes nothing; the link stays 0.
        FormEntry *rental = rf.self()->addForm(FormType::T776, 0, true, 0, false);
        rf.shareFormWithSpouse(rental->object.get());
        QCOMPARE(rental->linkedId, 0);

        newPerson(*rf.spouse(), Province::Ontario, QStringLiteral("Ben"), QStringLiteral("Roy"), 0, true);
        // a form that is not sharable, and an entry without an id, change nothing
        FormEntry *sch3 = rf.self()->findFormEntry(FormType::Schedule3, 0, true);
        // Schedule 3 cannot be shared, so no link is made and the spouse gets no copy.
        rf.shareFormWithSpouse(sch3->object.get());
        QCOMPARE(sch3->linkedId, 0);
        QVERIFY(!rf.spouse()->hasForm(FormType::Schedule3));
        const int id = rental->id;
        // An entry with id 0 cannot be shared either; the id is put back afterwards for the next
        // step.
        rental->id = 0;
        rf.shareFormWithSpouse(rental->object.get());
        QCOMPARE(rf.spouse()->countForms(FormType::T776), 0);
        rental->id = id;

        // a statement of its own: the partner gets a copy linked both ways
        rf.shareFormWithSpouse(rental->object.get());
        QCOMPARE(rf.spouse()->countForms(FormType::T776), 1);
        FormEntry *copy = rf.spouse()->forms().firstWithKey(12);
        QCOMPARE(copy->linkedId, rental->id);
        QCOMPARE(rental->linkedId, copy->id);
        QVERIFY(rf.isFormShared(rental->object.get()));

        // un-sharing finds the partner's copy by the link, never another of the type
        FormEntry *second = rf.spouse()->addForm(FormType::T776, 0, true, 777, false);
        rf.unshareForm(rental->object.get());
        QCOMPARE(rental->linkedId, 0);
        QCOMPARE(copy->linkedId, 0);
        QCOMPARE(second->linkedId, 777);
        QVERIFY(!rf.isFormShared(rental->object.get()));

        // with a linked id: the partner's form of that id
        rf.shareFormWithSpouse(rental->object.get(), second->id);
        QCOMPARE(rental->linkedId, second->id);
        QCOMPARE(second->linkedId, rental->id);

        // a partner without the linked copy gets no form made
        rf.spouse()->removeForm(second->object.get(), true, false);
        rf.spouse()->removeForm(copy->object.get(), true, false);
        rf.unshareForm(rental->object.get());
        QCOMPARE(rental->linkedId, 0);
        QCOMPARE(rf.spouse()->countForms(FormType::T776), 0);
    }

    void shareSlips()
    {
        CReturnFile rf;
        makeCouple(rf);
        FormEntry *t5 = rf.self()->addSlip(SlipType::T5, 0, 0);
        FormEntry *t4 = rf.self()->addSlip(SlipType::T4, 0, 0);
        // A T4 is not shared, so the spouse gets no slip; a T5 is.
        rf.shareSlipWithSpouse(t4->object.get());
        QCOMPARE(rf.spouse()->slips().count(), 0);
        rf.shareSlipWithSpouse(t5->object.get());
        QCOMPARE(rf.spouse()->slips().count(), 1);
        FormEntry *copy = rf.spouse()->slips().at(0);
        QCOMPARE(copy->linkedId, t5->id);
        QCOMPARE(t5->linkedId, copy->id);
        QVERIFY(rf.isSlipShared(t5->object.get()));
        FormEntry *other = rf.spouse()->addSlip(SlipType::T5, 0, 55);
        // the copy nobody filled in goes with the sharing: no empty T5 is left behind
        rf.unshareSlip(t5->object.get());
        QCOMPARE(t5->linkedId, 0);
        QCOMPARE(rf.spouse()->slips().count(), 1);
        QCOMPARE(rf.spouse()->slips().at(0), other);
        QCOMPARE(other->linkedId, 55);
        rf.shareSlipWithSpouse(t5->object.get(), other->id);
        QCOMPARE(t5->linkedId, other->id);
        QCOMPARE(other->linkedId, t5->id);
        // a partner's slip with values of its own stays, unlinked
        other->object->setAmount(TaxData_Slip_T5::F_Box13, 412.5);
        rf.unshareSlip(t5->object.get());
        QCOMPARE(t5->linkedId, 0);
        QCOMPARE(rf.spouse()->slips().count(), 1);
        QCOMPARE(other->linkedId, 0);
        QCOMPARE(other->object->amount(TaxData_Slip_T5::F_Box13), 412.5);
        // from the copy's side: the copy is that person's own and stays; the original keeps its values
        t5->object->setAmount(TaxData_Slip_T5::F_Box13, 100.0);
        // A new copy is made, because the earlier slip is no longer linked. Unsharing from the
        // copy's side, with the spouse current, clears both links and removes neither slip; self
        // still holds its T5 and T4.
        rf.shareSlipWithSpouse(t5->object.get());
        QCOMPARE(rf.spouse()->slips().count(), 2);
        QCOMPARE(rf.setCurrentPerson(-1), -1);
        FormEntry *fresh = rf.spouse()->slips().at(1);
        rf.unshareSlip(fresh->object.get());
        QCOMPARE(fresh->linkedId, 0);
        QCOMPARE(t5->linkedId, 0);
        QCOMPARE(rf.spouse()->slips().count(), 2);
        QCOMPARE(rf.self()->slips().count(), 2);
    }

    // Sharing a filled-in T5 gives the partner its boxes and the rest of the
    // share; an edit of the original reaches the copy and leaves its share.
    void sharedSlipCopiesBoxes_data()
    {
        QTest::addColumn<double>("ownShare");
        QTest::addColumn<double>("partnerShare");
        QTest::newRow("whole slip") << 100.0 << 0.0;
        QTest::newRow("joint account") << 60.0 << 40.0;
    }
    void sharedSlipCopiesBoxes()
    {
        QFETCH(double, ownShare);
        QFETCH(double, partnerShare);
        CReturnFile rf;
        makeCouple(rf);
        // The spouse owns the slip, so the copy goes to self.
        rf.setCurrentPerson(CReturnFile::kSpouse);
        FormEntry *t5 = rf.spouse()->addSlip(SlipType::T5, 0, 0);
        t5->object->setText(TaxData_Slip_T5::F_Payer, QStringLiteral("Bank"));
        t5->object->setAmount(TaxData_Slip_T5::F_Box13, 5000);
        t5->object->setAmount(TaxData_Slip_T5::F_SharePercent, ownShare);
        rf.shareSlipWithSpouse(t5->object.get());
        QCOMPARE(rf.self()->slips().count(), 1);
        CTaxData_Form *copy = rf.self()->slips().at(0)->object.get();
        QCOMPARE(copy->text(TaxData_Slip_T5::F_Payer), QStringLiteral("Bank"));
        QCOMPARE(copy->amount(TaxData_Slip_T5::F_Box13), 5000.0);
        // The copy's share is 100 minus the owner's: 0 or 40. The copy is marked shared when that
        // share is below 100.
        QCOMPARE(copy->amount(TaxData_Slip_T5::F_SharePercent), partnerShare);
        QCOMPARE(copy->isShared(), partnerShare < 100);

        t5->object->setAmount(TaxData_Slip_T5::F_Box13, 6000);
        // Recalculating with the original as the edited slip copies the new box 13 to the copy but
        // keeps both shares. The copy's computed part is 6,000 × 40 / 100 = 2,400 in the joint
        // row, and 0 in the whole row.
        rf.recalculate(1, t5->object.get());
        QCOMPARE(copy->amount(TaxData_Slip_T5::F_Box13), 6000.0);
        QCOMPARE(copy->amount(TaxData_Slip_T5::F_SharePercent), partnerShare);
        QCOMPARE(t5->object->amount(TaxData_Slip_T5::F_SharePercent), ownShare);
        QCOMPARE(copy->amount(TaxData_Slip_T5::F_Calc13), 6000.0 * partnerShare / 100);
    }

    // The two parts of a shared slip always make the whole: a share changed on either
    // copy after sharing changes the other's. Un-sharing leaves a copy that claims a part
    // as the partner's own slip (one that claims nothing goes), and sharing again links
    // that copy instead of making a second.
    void sharedSlipPartsMakeTheWhole_data()
    {
        QTest::addColumn<double>("finalShare");
        QTest::addColumn<bool>("copyStays");
        QTest::newRow("joint account, 60 and 40") << 60.0 << true;
        QTest::newRow("whole slip, the copy claims nothing") << 100.0 << false;
    }
    void sharedSlipPartsMakeTheWhole()
    {
        QFETCH(double, finalShare);
        QFETCH(bool, copyStays);
        using T5 = TaxData_Slip_T5;
        CReturnFile rf;
        makeCouple(rf);
        FormEntry *t5 = rf.self()->addSlip(SlipType::T5, 0, 0);
        t5->object->setText(T5::F_Payer, QStringLiteral("Bank"));
        t5->object->setAmount(T5::F_Box13, 3000);
        t5->object->setAmount(T5::F_SharePercent, 100);
        rf.shareSlipWithSpouse(t5->object.get());
        // Starting from a whole slip, the copy's share is 100 - 100 = 0.
        rf.recalculate(1, t5->object.get());
        FormEntry *copy = rf.spouse()->slips().at(0);
        QCOMPARE(copy->object->amount(T5::F_SharePercent), 0.0);
        // the owner's share set after sharing: the partner's part follows (100 - 60 = 40)
        t5->object->setAmount(T5::F_SharePercent, 60);
        rf.recalculate(1, t5->object.get());
        QCOMPARE(copy->object->amount(T5::F_SharePercent), 40.0);
        // and from the partner's copy: 30 there leaves 70 here
        rf.setCurrentPerson(CReturnFile::kSpouse);
        // An edit on the copy, with the spouse current, sets the original to 100 - 30 = 70.
        copy->object->setAmount(T5::F_SharePercent, 30);
        rf.recalculate(1, copy->object.get());
        QCOMPARE(t5->object->amount(T5::F_SharePercent), 70.0);
        rf.setCurrentPerson(CReturnFile::kSelf);
        t5->object->setAmount(T5::F_SharePercent, finalShare);
        rf.recalculate(1, t5->object.get());

        // unshareSlip returns the copy it keeps, or null when the copy claimed nothing and was
        // removed.
        const CTaxData_Form *kept = rf.unshareSlip(t5->object.get());
        QCOMPARE(t5->linkedId, 0);
        QCOMPARE(rf.spouse()->slips().count(), copyStays ? 1 : 0);
        QCOMPARE(kept != nullptr, copyStays);
        if (copyStays) {
            QCOMPARE(kept, copy->object.get());
            QCOMPARE(copy->linkedId, 0);
            QCOMPARE(kept->amount(T5::F_SharePercent), 100.0 - finalShare);
        }
        // Sharing again links the kept copy instead of making a second, and the share still makes
        // up the whole.
        rf.shareSlipWithSpouse(t5->object.get());
        QCOMPARE(rf.spouse()->slips().count(), 1);
        FormEntry *again = rf.spouse()->slips().at(0);
        if (copyStays)
            QCOMPARE(again, copy);
        QCOMPARE(again->linkedId, t5->id);
        QCOMPARE(t5->linkedId, again->id);
        QCOMPARE(again->object->amount(T5::F_SharePercent), 100.0 - finalShare);
    }

    void pensionSplitOnBothSides_data()
    {
        QTest::addColumn<bool>("coupled");
        QTest::newRow("couple") << true;
        QTest::newRow("single") << false;
    }
    void pensionSplitOnBothSides()
    {
        QFETCH(bool, coupled);
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 0, coupled);
        if (coupled)
            newPerson(*rf.spouse(), Province::Ontario, QStringLiteral("Ben"), QStringLiteral("Roy"), 0, true);
        // Adding the T1032 through the file with the last argument true also gives the spouse one,
        // but only when coupled.
        QVERIFY(rf.addForm(FormType::T1032, 0, true, 0, true));
        QCOMPARE(rf.spouse()->hasForm(FormType::T1032), coupled);
        // The value set through the file must appear as the split amount on self's T1032, and on
        // the spouse's when there is one. The lambda gives -1 when the person holds no T1032.
        QVERIFY(rf.setValue(10321, false, 321.5));
        auto amount = [](IndividualTaxData *p) {
            CTaxData_Form *f = p->getForm(FormType::T1032, 0, false);
            return f ? f->amount(TaxData_T1032_New::F_SplitAmount) : -1.0;
        };
        QCOMPARE(amount(rf.self()), 321.5);
        QCOMPARE(amount(rf.spouse()), coupled ? 321.5 : -1.0);
    }

    void copiesAndChanges()
    {
        CReturnFile rf;
        makeCouple(rf);
        fillPerson(*rf.self(), 10, 3, 1, 7);
        rf.dependants().AllocData(12);
        rf.setCurrentPerson(-1);
        CReturnFile saved;
        // assign carries the current person index as well, and right after it the copy does not
        // differ from the return.
        saved.assign(rf);
        QCOMPARE(saved.currentPersonIndex(), -1);
        QVERIFY(!saved.differsFrom(rf));
        // an edited dependant is a change worth saving
        rf.dependants().at(4).firstName = QStringLiteral("Mia");
        QVERIFY(rf.differsFrom(saved));
        saved.assign(rf);
        QVERIFY(!saved.differsFrom(rf));
        // After the slip is filled, the return differs from the saved copy, while the copy still
        // matches the return and does not differ from it in that direction.
        fillObject(rf.self()->slips().at(0)->object.get(), 999);
        QVERIFY(rf.differsFrom(saved));
        QVERIFY(saved.matches(rf));
        QVERIFY(!saved.differsFrom(rf));
        // An added note makes the copy stop matching.
        rf.self()->addNote(900);
        QVERIFY(!saved.matches(rf));
    }

    void newReturnData()
    {
        DataNewReturnBasic data;
        data.fld_FirstName.setValue(CString(QStringLiteral("Anne")));
        data.fld_LastName.setValue(CString(QStringLiteral("Roy")));
        data.fld_TaxPronv.setValue(9);
        data.fld_TaxPronvSpouse.setValue(9);
        data.fld_MaritalStatus.setValue(1);
        data.fld_FirstNameSpouse.setValue(CString(QStringLiteral("Ben")));
        data.fld_LastNameSpouse.setValue(CString(QStringLiteral("Roy")));
        data.fld_Coupled.setValue(true);
        data.fld_bSch7.setValue(true);
        data.fld_bT776.setValue(true);
        data.fld_bT1DD.setValue(true);
        CReturnFile rf;
        // applyNewReturnData returns 0 here. Both persons get the Schedule 7 and T776 that were
        // asked for, the T1DD goes to self only, and each gets a Schedule 2 that was not asked
        // for.
        QCOMPARE(rf.applyNewReturnData(data), 0);
        QVERIFY(rf.isCoupled());
        QVERIFY(rf.self()->hasForm(FormType::Schedule7) && rf.self()->hasForm(FormType::T776) && rf.self()->hasForm(FormType::T1DD) && rf.self()->hasForm(FormType::Schedule2));
        QVERIFY(rf.spouse()->hasForm(FormType::Schedule7) && rf.spouse()->hasForm(FormType::T776) && !rf.spouse()->hasForm(FormType::T1DD));
        QVERIFY(rf.spouse()->hasForm(FormType::Schedule2));
        QCOMPARE(rf.spouse()->firstName(), QStringLiteral("Ben"));
        // Each person learns the other's name, and the dependants get 12 entries.
        QCOMPARE(rf.spouse()->spouseFirstName(), QStringLiteral("Anne"));
        QCOMPARE(rf.self()->province(), int(Province::Ontario));
        QCOMPARE(rf.dependants().count(), 12);
    }

    void importMakesCouple()
    {
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 3, false);
        rf.self()->t1()->setSpouseFirstName(QStringLiteral("Partner"));
        rf.self()->t1()->setSpouseSin(QStringLiteral("193456787"));
        ImportPriorYearOptions options;
        options.keepNotes = true;
        options.makeCoupled = true;
        // With makeCoupled, the spouse is made from self's spouse fields. The spouse gets self's
        // province, the first name and SIN, and no last name, while self's marital status becomes
        // 0.
        rf.importPriorYear(options);
        QVERIFY(rf.isCoupled());
        QCOMPARE(rf.self()->maritalStatus(), 0);
        QVERIFY(rf.self()->isCoupled() && rf.spouse()->isCoupled());
        QCOMPARE(rf.spouse()->province(), int(Province::Ontario));
        QCOMPARE(rf.spouse()->firstName(), QStringLiteral("Partner"));
        QCOMPARE(rf.spouse()->sin(), QStringLiteral("193456787"));
        QCOMPARE(rf.spouse()->lastName(), QString());
        QCOMPARE(rf.spouse()->spouseFirstName(), QStringLiteral("Anne"));
        QCOMPARE(rf.spouse()->spouseDateOfBirth(), QDate(1980, 5, 17));
    }

    void availableForms()
    {
        QList<int> types;
        // For the list given, the form types checked here must be left out, and every standard
        // form must be included, as must each Ontario form whose mustHave is 0.
        listAvailableForms({9}, types);
        QVERIFY(!types.contains(1) && !types.contains(93) && !types.contains(10));
        for (int i = 0; i < SFD_Forms_Num; ++i)
            QVERIFY(types.contains(SFD_Forms_Info[i]));
        const ProvinceForms &on = Province_Forms_Info[Province::Ontario];
        for (int i = 0; i < on.count; ++i)
            if (on.rows[i].mustHave == 0)
                QVERIFY(types.contains(on.rows[i].type));
    }

    void confirmations()
    {
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Anne"), QStringLiteral("Roy"), 5, false);
        // Holding a Schedule 6 means no Schedule 6 suggestion is made.
        rf.getForm(FormType::Schedule6, 0, true);   // Schedule 6 held: no suggestion
        // The scripted No answers the single message, so filing is not confirmed. With true as the
        // second argument, no message is shown and filing is confirmed.
        m_messages.scriptAnswer(MsgButton::No);
        QVERIFY(!rf.confirmBeforeFiling(1, false));
        QCOMPARE(m_messages.shown().size(), 1);
        m_messages.clear();
        QVERIFY(rf.confirmBeforeFiling(1, true));
        QVERIFY(m_messages.shown().isEmpty());
        // an infirm child of a single parent who claims nothing at 30500
        rf.dependants().AllocData(12);
        rf.dependants().at(0).relation = DependantInfo::Child;
        rf.dependants().at(0).birthDate = QDate(2015, 1, 1);
        rf.dependants().at(0).infirm = true;
        m_messages.scriptAnswer(MsgButton::No);
        QVERIFY(!rf.confirmBeforeFiling(1, true));
        QVERIFY(m_messages.texts().value(0).contains(QStringLiteral("infirm children under age 18")));
    }

private:
    ScriptedMessages m_messages;
};

BQ_TEST_MAIN_CORE(TestReturnFile)
#include "tst_returnfile.moc"
