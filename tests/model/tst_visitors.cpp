/*
 * Tests how IndividualTaxData walks its forms, slips, notes and wizard records with visitor
 * objects. The stock visitors only count, and their counts keep growing across walks. A false
 * return from an item ends a form or note walk early but not a wizard walk. The coupled-flag and
 * netfile visitors change or write each form they visit. The test visitors below subclass the
 * enumerator bases and override the begin, item and end hooks to log the calls or refuse items.
 * Every test builds its own person on the PersonFixture, which is set up once for the whole class.
 */
#include "bqtest.h"
#include "cenumtaxformobj.h"
#include "cenumtaxnoteobj.h"
#include "cenumtaxslipobj.h"
#include "cenumtaxwizardobj.h"
#include "cnetfilegenobj.h"
#include "csetcoupledflagobj.h"
#include "netfilegenobjparamstru.h"
#include "personfixture.h"
#include "formtypes.h"

namespace {
// Records the protocol; stops at the entry numbered stopAt (1-based), 0 never.
class FormRecorder : public CEnumTaxFormObj
{
public:
    // A stopAt of 0 never matches, because count starts at 0 and is incremented before the
    // compare, so it is already at least 1.
    explicit FormRecorder(int stopAt) : m_stopAt(stopAt) {}
    bool OnEnumBegin(void *) override { calls << QStringLiteral("begin"); return true; }
    bool OnEnumItem(FormEntry *e, void *) override
    {
        ++count;
        calls << QString::number(e->type);
        return count != m_stopAt;
    }
    // "end" is logged even after an item has stopped the walk. Its false return does not make
    // forEachForm fail: with stopAt 0 the walk still returns true.
    bool OnEnumEnd(void *) override { calls << QStringLiteral("end"); return false; }
    QStringList calls;

private:
    int m_stopAt;
};

class NoteStopper : public CEnumTaxNoteObj
{
public:
    // Returns true for the first note and false for the second, so a walk over three notes stops
    // there with count 2.
    bool OnEnumItem(NoteEntry *, void *) override { return ++count < 2; }
};

class WizardRefuser : public CEnumTaxWizardObj
{
public:
    // Refuses every record, yet the wizard walk still visits all three, giving count 3; only the
    // walk's result turns false.
    bool OnEnumItem(WizardEntry *, void *) override
    {
        ++count;
        return false;
    }
};
} // namespace

class TestVisitors : public QObject
{
    Q_OBJECT
    PersonFixture m_fx;

private slots:
    void initTestCase() { QVERIFY(m_fx.setUp()); }
    void cleanupTestCase() { m_fx.tearDown(); }

    void defaultsOnlyCount()
    {
        IndividualTaxData p(0, &m_fx.deps);
        for (int type : {3, 4, 12})
            p.addForm(type, 0, true, 0, false);
        p.addSlip(SlipType::T4, 0, 0);
        p.addSlip(SlipType::T5, 0, 0);
        p.addNote(1);
        p.addWizardData(WizardRecord::General);
        p.addWizardData(WizardRecord::LastYearAmounts);
        CEnumTaxFormObj forms;
        CEnumTaxSlipObj slips;
        CEnumTaxNoteObj notes;
        CEnumTaxWizardObj wizard;
        QVERIFY(p.forEachForm(&forms, nullptr));
        QVERIFY(p.forEachSlip(&slips, nullptr));
        QVERIFY(p.forEachNote(&notes, nullptr));
        QVERIFY(p.forEachWizardData(&wizard, nullptr));
        QCOMPARE(forms.count, 3);
        QCOMPARE(slips.count, 2);
        QCOMPARE(notes.count, 1);
        QCOMPARE(wizard.count, 2);
        QVERIFY(p.forEachForm(&forms, nullptr));   // counts add up over walks
        QCOMPARE(forms.count, 6);
    }

    void earlyStop_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("never") << 0 << QStringList{"begin", "3", "4", "12", "35", "end"};
        QTest::newRow("third") << 3 << QStringList{"begin", "3", "4", "12", "end"};
        QTest::newRow("first") << 1 << QStringList{"begin", "3", "end"};
    }
    // The "third" row stops on form 12, so 35 is never logged, and forEachForm returns true only
    // for the row that never stops.
    void earlyStop()
    {
        QFETCH(int, stopAt);
        QFETCH(QStringList, calls);
        IndividualTaxData p(0, &m_fx.deps);
        for (int type : {3, 4, 12, 35})
            p.addForm(type, 0, true, 0, false);
        FormRecorder v(stopAt);
        QCOMPARE(p.forEachForm(&v, nullptr), stopAt == 0);
        QCOMPARE(v.calls, calls);
    }

    // With no forms at all, begin and end are still called and the walk counts as completed.
    void emptyListsStillBeginAndEnd()
    {
        IndividualTaxData p(0, &m_fx.deps);
        FormRecorder v(0);
        QVERIFY(p.forEachForm(&v, nullptr));
        QCOMPARE(v.calls, (QStringList{"begin", "end"}));
    }

    void notesStopWizardsDoNot()
    {
        IndividualTaxData p(0, &m_fx.deps);
        for (int id : {1, 2, 3})
            p.addNote(id);
        for (int type : {1, 2, 3})
            p.addWizardData(type);
        NoteStopper notes;
        QVERIFY(!p.forEachNote(&notes, nullptr));
        QCOMPARE(notes.count, 2);
        WizardRefuser wizard;
        QVERIFY(!p.forEachWizardData(&wizard, nullptr));
        QCOMPARE(wizard.count, 3);
    }

    void setCoupledFlag()
    {
        IndividualTaxData p(0, &m_fx.deps);
        p.setCoupled(true);
        for (int type : {3, 4, 12})
            p.addForm(type, 0, true, 0, false);
        CSetCoupledFlagObj v;
        bool coupled = false;
        // The flag comes from the param and not from the person: passing false clears it on every
        // form even though setCoupled(true) was called.
        p.forEachForm(&v, &coupled);
        QCOMPARE(v.count, 3);
        for (const FormEntry *e : p.forms())
            QVERIFY(!e->object->isCoupledReturn());
        coupled = true;
        p.forEachForm(&v, &coupled);
        for (const FormEntry *e : p.forms())
            QVERIFY(e->object->isCoupledReturn());
    }

    void netfileRecords()
    {
        IndividualTaxData p(0, &m_fx.deps);
        m_fx.inOntario(p);
        // made by the test plug-in, which counts the forms asked to write records
        for (int type : {19, 22, 33, 109, 24, 25})
            QVERIFY(p.addForm(type, 0, true, 0, false));
        // Type 35 is added twice and both copies are walked, so the 6 forms above plus these 5
        // give the 11 visits.
        for (int type : {12, 125, 35, 3, 35})
            QVERIFY(p.addForm(type, 0, true, 0, false));
        CString text;
        int counter = 0;
        NetfileGenObjParamStru param;
        param.recordText = &text;
        param.counter = &counter;
        CNetfileGenObj v;
        const int before = m_fx.pluginCounter("tstNetfileCalls");
        QVERIFY(p.forEachForm(&v, &param));
        QCOMPARE(v.count, 11);
        QCOMPARE(m_fx.pluginCounter("tstNetfileCalls") - before, 2);   // 24 and 25 only
        // The counter reached through the param ends at 2, the same as the number of plug-in
        // calls.
        QCOMPARE(counter, 2);
    }
};

BQ_TEST_MAIN_CORE(TestVisitors)
#include "tst_visitors.moc"
