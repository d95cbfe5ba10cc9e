/*
 * Exercises IndividualTaxData, the per-person holder of forms, slips, notes and tax-wizard
 * records. The tests cover entry ids, lookup and creation, equality, copying, removal with partner
 * forms and through the provincial plug-in, province changes, reading file records and skipping
 * the barcode block. Every slot builds fresh persons that share the dependants of one
 * PersonFixture, which is set up once before the slots and torn down after them; inOntario gives a
 * person the Ontario plug-in where provincial types are needed. The record-reading tests serialise
 * a form from a scratch person with objectData and feed the bytes to readFormRecord,
 * readSlipRecord or readNoteRecord with a ReadContext filled in by hand.
 */
#include "bqtest.h"
#include "filingdocservices.h"
#include "mydatastream.h"
#include "personfixture.h"
#include "taxdata_t1mnew.h"
#include "taxdata_t1new.h"
#include "taxdata_taxnote.h"
#include "validationmessagegroup.h"
#include "formtypes.h"
#include <QBuffer>

// The fixture is a member so every slot's persons can point at the same m_fx.deps; only the
// scratch and source persons are built with nullptr.
class TestIndividualTaxData : public QObject
{
    Q_OBJECT
    PersonFixture m_fx;

    // One form record as the file holds it after its header: the object's data.
    static QByteArray objectData(CTaxData_Form &object)
    {
        QByteArray bytes;
        // The true flag opens the stream for writing; the readers below open the same bytes with
        // false.
        MyDataStream out(&bytes, true);
        // Written at the current file version with the standard marker text, which is what the
        // ReadContext of the current-version reading tests carries.
        object.serialise(IndividualTaxData::kCurrentFileVersion, CString(IndividualTaxData::kMarkerText), out);
        return bytes;
    }

    // Reads one form record of the type into the person.
    int readForm(IndividualTaxData &p, IndividualTaxData::ReadContext &ctx, int type, int id, double amount = 0)
    {
        // A throwaway person without dependants makes the source object, so the person under test
        // gets nothing from the making; only the bytes pass across.
        IndividualTaxData scratch(0, nullptr);
        // Ontario's plug-in is loaded so that provincial types such as ON428 can be made; if it
        // fails to load the helper returns -3, apart from the reader's own codes.
        scratch.storeReadProvince(Province::Ontario);
        if (!scratch.loadProvincePlugin())
            return -3;
        // With the third argument false the entry is made but not put in scratch's list, as
        // countsAndCollections shows, so the helper has to delete the entry itself; null gives -2.
        FormEntry *source = scratch.addForm(type, 1, false, 0, false);
        if (!source)
            return -2;
        // The Amount value lets a test tell which record landed where: the two ON428 records below
        // carry 55 and 66, and the kept form ends holding 66.
        source->object->setValueByKey(QStringLiteral("Amount"), QString::number(amount));
        QByteArray bytes = objectData(*source->object);
        // Releasing the object to removeForm and then deleting the bare entry is the same pairing
        // that countsAndCollections uses for an entry that was never inserted.
        scratch.removeForm(source->object.release(), false, false);
        delete source;
        MyDataStream in(&bytes, false);
        // Returns 0 when the record is taken or dropped, and a non-zero code when the type can't
        // be made (253 with no plug-in).
        return p.readFormRecord(ctx, type, id, 0, in);
    }

    // The person's form types in list order, which most tests compare against a literal list.
    static QList<int> types(const IndividualTaxData &p)
    {
        QList<int> t;
        for (const FormEntry *e : p.forms())
            t << e->type;
        return t;
    }

private slots:
    // setUp must succeed before any slot runs; each slot then makes its own persons.
    void initTestCase() { QVERIFY(m_fx.setUp()); }
    void cleanupTestCase() { m_fx.tearDown(); }

    void newPersonFields()
    {
        IndividualTaxData p(0, &m_fx.deps);
        QCOMPARE(p.province(), int(Province::None));
        // 66098 is the version a new person starts with, and the same value prepareForWrite leaves
        // in summaryFirstBeforeWriting.
        QCOMPARE(p.fileVersion(), 66098);
        QCOMPARE(p.taxYear(), 0);
        QCOMPARE(p.reservedWord(), -100);
        // Ids are drawn from 100 upward; entryIdsFromTheCounter traces the drawing.
        QCOMPARE(p.entryIdCounter(), 100);
        QCOMPARE(p.movingAmountCarried(), 0.0);
        QVERIFY(!p.isCoupled());
        QCOMPARE(p.dependants(), &m_fx.deps);
    }

    void entryIdsFromTheCounter()
    {
        IndividualTaxData p(0, &m_fx.deps);
        // Id 0 draws from the counter and gets 100; the slip's -1 draws too and gets 101.
        QCOMPARE(p.addForm(FormType::Schedule2, 0, true, 0, false)->id, 100);
        QCOMPARE(p.addSlip(SlipType::T4, -1, 0)->id, 101);
        QCOMPARE(p.addForm(FormType::T776, 250, true, 0, false)->id, 250);   // kept, counter not moved
        // The kept 250 left the counter at 102, so this draws 102 and leaves 103, which the note's
        // own id 7 doesn't change.
        QCOMPARE(p.addForm(FormType::T776, 0, true, 0, false)->id, 102);
        QCOMPARE(p.addNote(7)->id, 7);                           // notes take the caller's id
        QCOMPARE(p.entryIdCounter(), 103);
    }

    void findFormEntryById_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("found");   // id of the entry found, 0 for none
        // With only one T776 the entry is returned even though its id 3 differs from the 7 asked
        // for.
        QTest::newRow("one entry, other id") << QList<int>{3} << 3;
        // Once there are two entries the id decides, and no match gives null rather than the first
        // entry.
        QTest::newRow("two entries, neither") << QList<int>{3, 5} << 0;
        QTest::newRow("two entries, one matches") << QList<int>{3, 7} << 7;
    }
    void findFormEntryById()
    {
        QFETCH(QList<int>, ids);
        QFETCH(int, found);
        IndividualTaxData p(0, &m_fx.deps);
        for (int id : ids)
            QVERIFY(p.addForm(FormType::T776, id, true, 0, false));
        FormEntry *e = p.findFormEntry(FormType::T776, 7, false);
        QCOMPARE(e ? e->id : 0, found);
        QCOMPARE(p.forms().count(), ids.size());
        // getForm agrees with findFormEntry, giving the entry's object or null.
        QCOMPARE(p.getForm(FormType::T776, 7, false), e ? e->object.get() : nullptr);
    }

    void findWithCreateAppendsPrefilledForm()
    {
        IndividualTaxData p(0, &m_fx.deps);
        auto *t1 = static_cast<TaxData_T1New *>(p.addForm(FormType::T1, 0, true, 0, false)->object.get());
        // The T1 names feed the prefill of new forms: the T776 that findFormEntry creates gets
        // OwnerName "Anne Roy".
        t1->setFirstName(QStringLiteral("Anne"));
        t1->setLastName(QStringLiteral("Roy"));
        p.addForm(FormType::Schedule2, 0, true, 0, false);
        // With create true the new entry is appended after the T1 and the Schedule2.
        FormEntry *e = p.findFormEntry(FormType::T776, 0, true);
        QVERIFY(e);
        QCOMPARE(p.forms().items().last(), e);
        QCOMPARE(e->object->valueByKey(QStringLiteral("OwnerName")), QStringLiteral("Anne Roy"));
        QCOMPARE(p.findFormEntry(FormType::T776, 0, false), e);
        // With create false nothing is made, so the count stays at 3.
        QVERIFY(!p.findFormEntry(FormType::Schedule3, 0, false));
        QCOMPARE(p.forms().count(), 3);
    }

    void refusedAndUnknownTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("177") << int(FormType::Retired177);
        QTest::newRow("178") << int(FormType::Retired178);
    }
    void refusedAndUnknownTypes()
    {
        QFETCH(int, type);
        IndividualTaxData p(0, &m_fx.deps);
        m_fx.inOntario(p);   // the plug-in would make any type
        // The counter ends at 101 although two calls asked for this type, so a refusing addForm
        // with id 0 doesn't draw an id.
        QVERIFY(!p.addForm(type, 0, true, 0, false));
        QVERIFY(!p.findFormEntry(type, 0, true));
        QCOMPARE(p.forms().count(), 0);
        QCOMPARE(p.entryIdCounter(), 101);   // findFormEntry drew an id before addForm refused
    }

    void provincialFormsAndWithoutPlugin()
    {
        IndividualTaxData none(0, &m_fx.deps);
        QVERIFY(!none.addForm(FormType::ON428, 0, true, 0, false));   // no plug-in loaded
        IndividualTaxData p(0, &m_fx.deps);
        m_fx.inOntario(p);
        FormEntry *e = p.addForm(FormType::ON428, 0, true, 0, false);
        QVERIFY(e && e->object);
        QVERIFY(p.hasForm(FormType::ON428));
    }

    void countsAndCollections()
    {
        IndividualTaxData p(0, &m_fx.deps);
        p.addForm(FormType::T2209, 0, true, 0, false);
        p.addForm(FormType::Schedule2, 0, true, 0, false);
        p.addForm(FormType::T2209, 0, true, 0, false);
        // The third argument false returns an entry that isn't in the list, so the counts below
        // see two T2209 forms and three forms in all.
        FormEntry *notInserted = p.addForm(FormType::T2209, 0, false, 0, false);
        QCOMPARE(p.countForms(FormType::T2209), 2);
        QCOMPARE(p.formCount(FormType::T2209), 2);
        // Type 0 counts every form.
        QCOMPARE(p.formCount(0), 3);
        QList<FormEntry *> list;
        p.collectForms(35, list);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.first()->id, 100);
        QList<CTaxData_Form *> credits;
        // Here the call returns 0 while filling two forms, so its result isn't the number
        // collected.
        QCOMPARE(p.collectForeignTaxCreditForms(credits), 0);
        QCOMPARE(credits.size(), 2);
        p.removeForm(notInserted->object.release(), false, false);   // only the object goes
        delete notInserted;
        // The uninserted entry never counted, so removing its object leaves three.
        QCOMPARE(p.formCount(0), 3);
    }

    void linkedIdsOfFormsAndSlips()
    {
        IndividualTaxData p(0, &m_fx.deps);
        FormEntry *f = p.addForm(FormType::T776, 0, true, 0, false);
        FormEntry *s = p.addSlip(SlipType::T5, 0, 0);
        // Linked ids are set and read through the object, which the person maps back to its entry.
        QVERIFY(p.setFormLinkedId(f->object.get(), 12));
        QVERIFY(p.setSlipLinkedId(s->object.get(), 44));
        QCOMPARE(p.formLinkedId(f->object.get()), 12);
        QCOMPARE(p.formEntryId(f->object.get()), f->id);
        QCOMPARE(p.slipLinkedId(s->object.get()), 44);
        QCOMPARE(p.slipEntryId(s->object.get()), s->id);
        QVERIFY(!p.setFormLinkedId(s->object.get(), 1));   // a slip is not a form
        QCOMPARE(p.formEntryId(s->object.get()), 0);
        // A null object reads as 0, as does a slip's object asked for as a form above.
        QCOMPARE(p.slipLinkedId(nullptr), 0);
    }

    void equalsIgnoresOrderNotCount()
    {
        IndividualTaxData a(0, &m_fx.deps), b(0, &m_fx.deps);
        a.addForm(FormType::Schedule2, 0, true, 0, false);
        a.addForm(FormType::T776, 104, true, 0, false);
        b.addForm(FormType::T776, 104, true, 0, false);
        b.addForm(FormType::Schedule2, 0, true, 0, false);
        // Insertion order doesn't matter: each form of one person is matched with a form of the
        // other.
        QVERIFY(a.equals(b));
        QVERIFY(b.equals(a));

        // b now has two T776 and one Schedule2, while a will have one T776 and two Schedule2:
        // three forms each, yet not equal, so per-type quantities count.
        b.addForm(FormType::T776, 105, true, 0, false);
        a.addForm(FormType::Schedule2, 0, true, 0, false);   // same count, other quantities
        QVERIFY(!a.equals(b));
        // differs agrees with the negation of equals.
        QVERIFY(a.differs(b));
    }

    void equalsComparesDataAndIds()
    {
        IndividualTaxData a(0, &m_fx.deps), b(0, &m_fx.deps);
        FormEntry *fa = a.addForm(FormType::T776, 104, true, 0, false);
        FormEntry *fb = b.addForm(FormType::T776, 104, true, 0, false);
        a.addSlip(SlipType::T4, 110, 0);
        b.addSlip(SlipType::T4, 110, 0);
        a.addNote(5);
        b.addNote(5);
        QVERIFY(a.equals(b));
        // A changed field value breaks equality until copyAll makes the data the same again.
        fb->object->setValueByKey(QStringLiteral("GrossRents"), QStringLiteral("12"));
        QVERIFY(!a.equals(b));
        fa->object->copyAll(*fb->object);
        QVERIFY(a.equals(b));
        fb->id = 106;   // a multiple-instance form is matched by id
        QVERIFY(!a.equals(b));
        fb->id = 104;
        // A note's title takes part; clearing it again restores equality before the wizard check.
        b.findNote(5, false)->setTitle(QStringLiteral("x"));
        QVERIFY(!a.equals(b));
        b.findNote(5, false)->setTitle(QString());
        b.addWizardData(WizardRecord::General);   // wizard data takes no part
        QVERIFY(a.equals(b));
    }

    void displayName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("linkedId");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<QString>("name");
        // With a linked id and the prefix wanted, the name replaces the caller's text and starts
        // with S-; otherwise it is appended to "old:".
        QTest::newRow("shared single") << int(FormType::Schedule2) << 12 << QString() << true << QStringLiteral("S-Schedule 2");
        // A multiple-instance form adds its description and the entry id 104 in brackets; with no
        // description both are left out.
        QTest::newRow("shared multiple") << int(FormType::T1273) << 12 << QStringLiteral("Farm é") << true
                                         << QStringLiteral("S-T1273 - Farm é (104)");
        QTest::newRow("shared multiple, no description") << int(FormType::T1273) << 12 << QString() << true
                                                         << QStringLiteral("S-T1273");
        QTest::newRow("not shared") << int(FormType::T1273) << 0 << QStringLiteral("Farm") << true
                                    << QStringLiteral("old:T1273 - Farm (104)");
        QTest::newRow("prefix not wanted") << int(FormType::Schedule2) << 12 << QString() << false << QStringLiteral("old:Schedule 2");
    }
    void displayName()
    {
        QFETCH(int, type);
        QFETCH(int, linkedId);
        QFETCH(QString, description);
        QFETCH(bool, prefix);
        QFETCH(QString, name);
        IndividualTaxData p(0, &m_fx.deps);
        m_fx.inOntario(p);
        FormEntry *e = p.addForm(type, 104, true, linkedId, false);
        QVERIFY(e);
        e->object->setValueByKey(QStringLiteral("Description"), description);
        CString text("old:");
        // formDisplayName writes into text, and the "old:" start shows whether it replaced or
        // appended.
        p.formDisplayName(prefix, e, text);
        QCOMPARE(QString(text), name);
    }

    void removeFormWithPartner()
    {
        IndividualTaxData p(0, &m_fx.deps), spouse(0, &m_fx.deps);
        m_fx.inOntario(p);
        FormEntry *on428 = p.addForm(FormType::ON428, 0, true, 0, false);
        FormEntry *on479 = p.addForm(FormType::ON479, 0, true, 0, false);
        FormEntry *t776 = p.addForm(FormType::T776, 0, true, 0, false);
        FormEntry *copy = spouse.addForm(FormType::T776, 0, true, t776->id, false);   // the partner's linked copy
        p.setFormLinkedId(t776->object.get(), copy->id);
        // ON428's partner is ON479, but ON479 has none.
        QCOMPARE(p.partnerForm(on428->object.get()), on479->object.get());
        QVERIFY(!p.partnerForm(on479->object.get()));
        QCOMPARE(p.prerequisiteForm(24), 25);

        const int released = m_fx.pluginCounter("tstReleasedCount");
        // Removing ON428 with both flags true takes its partner ON479 too, and the plug-in
        // releases both, so only the T776 is left.
        p.removeForm(on428->object.get(), true, true);
        QCOMPARE(types(p), QList<int>{FormType::T776});
        QCOMPARE(m_fx.pluginCounter("tstReleasedCount"), released + 2);   // the plug-in deleted both

        // p's T776 had id 102 (100 went to ON428 and 101 to ON479); the spouse's copy survives and
        // still holds that 102 as its linked id.
        p.removeForm(t776->object.get(), true, true);
        QCOMPARE(p.forms().count(), 0);
        QCOMPARE(spouse.forms().count(), 1);   // the other person's copy stays
        QCOMPARE(spouse.forms().at(0)->linkedId, 100 + 2);

        IndividualTaxData other(0, &m_fx.deps);
        FormEntry *foreign = other.addForm(FormType::Schedule2, 0, true, 0, false);
        p.removeForm(foreign->object.get(), true, false);   // held by no entry of p: nothing happens
        QCOMPARE(other.forms().count(), 1);
    }

    void slipsAndNotes()
    {
        IndividualTaxData p(0, &m_fx.deps);
        // Neither slip type 12 nor T5008 can be added.
        QVERIFY(!p.addSlip(12, 0, 0));
        QVERIFY(!p.addSlip(SlipType::T5008, 0, 0));
        QVERIFY(!p.findSlip(SlipType::T5, 300, false));
        // With create true the slip is made with the asked id 300 rather than one from the
        // counter.
        CTaxData_Form *t5 = p.findSlip(SlipType::T5, 300, true);
        QVERIFY(t5);
        QCOMPARE(p.findSlip(SlipType::T5, 300, false), t5);
        QCOMPARE(p.slipEntryId(t5), 300);
        // An unlinked slip doesn't count as shared.
        QVERIFY(!p.hasSharedSlip());
        p.removeSlip(t5);
        QCOMPARE(p.slips().count(), 0);

        // Notes follow the same pattern: create true makes note 9, and false only finds it.
        TaxData_TaxNote *n = p.findNote(9, true);
        QVERIFY(n);
        QCOMPARE(p.findNote(9, false), n);
        p.removeNote(n);
        QVERIFY(!p.findNote(9, false));
    }

    void wizardData()
    {
        IndividualTaxData p(0, &m_fx.deps);
        p.setCoupled(true);
        // Records made after setCoupled(true) start coupled; types 1 to 5 need no plug-in, the
        // provincial one does, and type 7 is refused.
        for (int type = 1; type <= 5; ++type) {
            WizardEntry *e = p.addWizardData(type);
            QVERIFY(e && e->object);
            QVERIFY(e->object->isCoupledReturn());
        }
        QVERIFY(!p.addWizardData(WizardRecord::Provincial));   // no plug-in
        QVERIFY(!p.addWizardData(7));
        m_fx.inOntario(p);
        QVERIFY(p.findWizardData(WizardRecord::Provincial, true));
        // findWizardData returns the existing Dependants record instead of adding one, so the
        // count is the five plus the provincial record.
        QCOMPARE(p.findWizardData(WizardRecord::Dependants, true), p.wizardData().at(2)->object.get());
        QCOMPARE(p.wizardData().count(), 6);
        p.clear();   // the plug-in releases its record
        QCOMPARE(p.wizardData().count(), 0);
    }

    void clearReleasesProvincialFormsThroughThePlugin()
    {
        IndividualTaxData p(0, &m_fx.deps);
        m_fx.inOntario(p);
        p.addForm(FormType::ON428, 0, true, 0, false);
        p.addForm(FormType::Schedule2, 0, true, 0, false);
        p.addSlip(SlipType::T4, 0, 0);
        p.addNote(1);
        const int released = m_fx.pluginCounter("tstReleasedCount");
        p.clear();
        // Only ON428 is provincial, so the plug-in releases one object; clear also unloads every
        // province.
        QCOMPARE(m_fx.pluginCounter("tstReleasedCount"), released + 1);
        QCOMPARE(p.forms().count() + p.slips().count() + p.notes().count(), 0);
        QList<int> loaded;
        p.provinceManager().listLoadedProvinces(loaded);
        QVERIFY(loaded.isEmpty());
    }

    void deepCopy()
    {
        IndividualTaxData a(0, &m_fx.deps), b(0, &m_fx.deps);
        m_fx.inOntario(a);
        a.addForm(FormType::ON428, 0, true, 0, false);
        FormEntry *t776 = a.addForm(FormType::T776, 0, true, 33, false);
        t776->object->setValueByKey(QStringLiteral("GrossRents"), QStringLiteral("1500"));
        a.addSlip(SlipType::T5, 0, 7);
        a.addNote(4)->note->setTitle(QStringLiteral("n"));
        a.addWizardData(WizardRecord::LastYearAmounts);
        b.addForm(FormType::Schedule2, 0, true, 0, false);   // replaced by the copy

        // copyFrom replaces b's contents with a copy of a: province, counter, forms with their
        // linked ids, slips and wizard data.
        b.copyFrom(a);
        QCOMPARE(b.province(), int(Province::Ontario));
        QCOMPARE(b.entryIdCounter(), a.entryIdCounter());
        QCOMPARE(types(b), types(a));
        QVERIFY(b.equals(a));
        QCOMPARE(b.forms().at(1)->linkedId, 33);
        QCOMPARE(b.slips().at(0)->linkedId, 7);
        // The copy holds objects of its own, not a's.
        QVERIFY(b.forms().at(1)->object != t776->object);
        QCOMPARE(b.wizardData().count(), 1);
    }

    void copyHeaderAndCompare()
    {
        IndividualTaxData a(0, &m_fx.deps), b(0, &m_fx.deps);
        a.addForm(FormType::Schedule2, 0, true, 0, false);
        FormEntry *src = a.addForm(FormType::T776, 0, true, 0, false);
        src->object->setValueByKey(QStringLiteral("GrossRents"), QStringLiteral("99"));
        b.addForm(FormType::Schedule2, 0, true, 0, false);
        b.addForm(FormType::T776, 0, true, 0, false);
        a.nextEntryId();
        a.setFileVersion(66000);
        // b's T776 lacks a's GrossRents of 99 yet equals a afterwards, so when the types match at
        // each position the call copies form data as well as the header.
        QVERIFY(b.copyHeaderAndCompare(a));
        QVERIFY(b.equals(a));
        QCOMPARE(b.fileVersion(), 66000);

        // another province: only the version and the counter are copied
        IndividualTaxData c(0, &m_fx.deps);
        c.storeReadProvince(Province::Ontario);
        c.setEntryIdCounter(500);
        QVERIFY(!b.copyHeaderAndCompare(c));
        QCOMPARE(b.entryIdCounter(), 500);
        // c carries the default version 66098, which overwrites b's 66000, while b's two forms
        // stay.
        QCOMPARE(b.fileVersion(), 66098);
        QCOMPARE(b.forms().count(), 2);

        // a different type at a position ends it
        IndividualTaxData d(0, &m_fx.deps);
        d.addForm(FormType::Schedule2, 0, true, 0, false);
        d.addForm(FormType::Schedule3, 0, true, 0, false);
        // Schedule3 in place of T776 at the second position makes the call report false.
        QVERIFY(!b.copyHeaderAndCompare(d));
    }

    void setProvinceMovesProvincialForms()
    {
        IndividualTaxData p(0, &m_fx.deps);
        p.addForm(FormType::T1, 0, true, 0, false);
        p.setProvince(Province::None, Province::Ontario);   // leaving no province keeps the federal forms
        QCOMPARE(types(p), (QList<int>{FormType::T1, FormType::ON428}));   // ON428 is a must-have form of Ontario
        p.addForm(FormType::ON_S2, 0, true, 0, false);
        // Adding an Ontario form leaves the province as set; setting it back to none removes both
        // provincial forms and keeps the T1.
        QCOMPARE(p.province(), int(Province::Ontario));
        p.setProvince(Province::Ontario, Province::None);
        QCOMPARE(types(p), QList<int>{FormType::T1});
    }

    void setCoupledReachesEveryForm()
    {
        IndividualTaxData p(0, &m_fx.deps);
        FormEntry *a = p.addForm(FormType::Schedule2, 0, true, 0, false);
        // setCoupled reaches the forms already present, and forms added afterwards take the
        // current state too.
        p.setCoupled(true);
        FormEntry *b = p.addForm(FormType::T776, 0, true, 0, false);
        QVERIFY(a->object->isCoupledReturn() && b->object->isCoupledReturn());
        p.setCoupled(false);
        QVERIFY(!a->object->isCoupledReturn() && !b->object->isCoupledReturn());
    }

    void summaryFirstBeforeWriting()
    {
        IndividualTaxData p(0, &m_fx.deps);
        p.addForm(FormType::T1, 0, true, 0, false);
        p.addForm(FormType::Schedule2, 0, true, 0, false);
        FormEntry *ks = p.addForm(FormType::T1Summary, 0, true, 0, false);
        p.setPassword(QStringLiteral("pw"));
        // prepareForWrite moves the T1Summary to the front, stamps the version and tax year 2024,
        // and puts the password in reserved string 1 next to a 15-character string 2; the year
        // also reads back through getIntValue.
        p.prepareForWrite();
        QCOMPARE(p.forms().at(0), ks);
        QCOMPARE(types(p), (QList<int>{FormType::T1Summary, FormType::T1, FormType::Schedule2}));
        QCOMPARE(p.findFormEntry(FormType::T1Summary, 0, false), ks);
        QCOMPARE(p.fileVersion(), 66098);
        QCOMPARE(p.taxYear(), 2024);
        QCOMPARE(QString(p.reservedStrings().get(1)), QStringLiteral("pw"));
        QCOMPARE(p.reservedStrings().get(2).size(), 15);
        int year = 0;
        QVERIFY(p.getIntValue(995, year));
        QCOMPARE(year, 2024);
    }

    void obsoleteForms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("taxYear");
        QTest::addColumn<bool>("obsolete");
        // T2032Old becomes obsolete from 2008 on; the retired and unused types are obsolete in
        // every year shown, and T776 isn't in 2024.
        QTest::newRow("19 in 2007") << int(FormType::T2032Old) << 2007 << false;
        QTest::newRow("19 in 2008") << int(FormType::T2032Old) << 2008 << true;
        QTest::newRow("33 in 2024") << int(FormType::T2032Old2) << 2024 << true;
        QTest::newRow("100") << int(FormType::Obsolete100) << 2000 << true;
        QTest::newRow("141") << int(FormType::Obsolete141) << 2000 << true;
        QTest::newRow("expired 2") << int(FormType::Unused2) << 2024 << true;
        QTest::newRow("T776") << int(FormType::T776) << 2024 << false;
    }
    void obsoleteForms()
    {
        QFETCH(int, type);
        QFETCH(int, taxYear);
        QFETCH(bool, obsolete);
        IndividualTaxData p(0, &m_fx.deps);
        p.setTaxYear(taxYear);
        QCOMPARE(p.isObsoleteForm(type), obsolete);
    }

    void readingKeepsTheFirstSummaryAndDropsObsoleteForms()
    {
        IndividualTaxData p(0, &m_fx.deps);
        p.setTaxYear(2024);
        m_fx.inOntario(p);
        // The context describes a current-version file whose province is already loaded.
        IndividualTaxData::ReadContext ctx;
        ctx.version = 66098;
        ctx.marker = CString(IndividualTaxData::kMarkerText);
        ctx.provinceReady = true;
        // The first T1Summary (120) is kept and the second (122) dropped, as are obsolete types
        // 100 and 19 in 2024.
        QCOMPARE(readForm(p, ctx, 93, 120), 0);
        QCOMPARE(readForm(p, ctx, 100, 121), 0);
        QCOMPARE(readForm(p, ctx, 93, 122), 0);
        QCOMPARE(readForm(p, ctx, 19, 123), 0);
        QCOMPARE(readForm(p, ctx, 24, 124, 55), 0);
        QCOMPARE(readForm(p, ctx, 24, 125, 66), 0);   // single form: read into the first
        QCOMPARE(readForm(p, ctx, 109, 126), 0);
        QCOMPARE(readForm(p, ctx, 109, 127), 0);      // multiple: a second entry
        QCOMPARE(types(p), (QList<int>{FormType::T1Summary, FormType::ON428, FormType::T1273, FormType::T1273}));
        QCOMPARE(p.forms().at(0)->id, 120);
        QCOMPARE(p.forms().at(1)->id, 124);
        QCOMPARE(p.forms().at(1)->object->valueByCode(100), 66.0);
        // The ids come from the file, so the counter stays at 100.
        QCOMPARE(p.entryIdCounter(), 100);
    }

    void readingOldBlocks()
    {
        IndividualTaxData p(0, &m_fx.deps);
        p.setTaxYear(2006);
        p.setEntryIdCounter(140);
        m_fx.inOntario(p);
        IndividualTaxData::ReadContext ctx;
        ctx.version = 65855;   // no ids in the file
        ctx.provinceReady = true;
        QCOMPARE(readForm(p, ctx, 19, 999), 0);   // survives in a 2006 return
        QCOMPARE(readForm(p, ctx, 109, 999), 0);
        // With no ids in the file each form draws from the counter instead of taking the 999
        // passed: 140, then 141, leaving 142.
        QCOMPARE(p.forms().at(0)->id, 140);
        QCOMPARE(p.forms().at(1)->id, 141);
        QCOMPARE(p.forms().at(1)->linkedId, 0);
        QCOMPARE(p.entryIdCounter(), 142);
    }

    void readingWithoutProvinceDropsEveryForm()
    {
        IndividualTaxData p(0, &m_fx.deps);
        p.setTaxYear(2024);
        IndividualTaxData::ReadContext ctx;
        ctx.version = 66098;
        ctx.provinceReady = false;
        // Without a ready province the reader consumes the record and keeps no form.
        QCOMPARE(readForm(p, ctx, 3, 101), 0);
        QCOMPARE(p.forms().count(), 0);
        QCOMPARE(readForm(p, ctx, 24, 102), 253);   // no plug-in makes it: not made
    }

    void readingMovingExpenses()
    {
        IndividualTaxData p(0, &m_fx.deps);
        p.setTaxYear(2024);
        TaxData_T1MNew t1m;
        t1m.setAmount(TaxData_T1MNew::F_CarryForward, 812.5);
        QByteArray bytes = objectData(t1m);
        MyDataStream in(&bytes, false);
        IndividualTaxData::ReadContext ctx;
        ctx.version = 66098;
        ctx.provinceReady = true;
        // Reading type 102 puts the T1M's carry-forward of 812.5 into movingAmountCarried.
        QCOMPARE(p.readFormRecord(ctx, 102, 101, 0, in), 0);
        QCOMPARE(p.movingAmountCarried(), 812.5);
    }

    void readingSlipsAndNotes()
    {
        IndividualTaxData source(0, nullptr);
        CTaxData_Form *t4 = source.addSlip(SlipType::T4, 0, 0)->object.get();
        TaxData_TaxNote *note = source.addNote(3)->note.get();
        note->setTitle(QStringLiteral("title"));
        // A slip and a note back to back in one stream, read in that order.
        QByteArray bytes = objectData(*t4) + objectData(*note);

        IndividualTaxData p(0, &m_fx.deps);
        IndividualTaxData::ReadContext ctx;
        ctx.version = 65856;   // slips without a linked id
        MyDataStream in(&bytes, false);
        // At version 65856 the 77 passed isn't stored, so the slip's linked id reads 0.
        QCOMPARE(p.readSlipRecord(ctx, 1, 150, 77, in), 0);
        QCOMPARE(p.readNoteRecord(ctx, 3, in), 0);
        QCOMPARE(p.slips().at(0)->linkedId, 0);
        QCOMPARE(p.findNote(3, false)->title(), QStringLiteral("title"));
        QByteArray none;
        MyDataStream empty(&none, false);
        // Type 19 as a slip, with nothing to read, gives 252.
        QCOMPARE(p.readSlipRecord(ctx, 19, 151, 0, empty), 252);
    }
    void skipBarcodeBlock_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("gap");   // bytes between the block and the closing marker
        // Writes a 32-bit value through MyDataStream so the counts and lengths are in the byte
        // order the reader expects.
        auto i32 = [](qint32 v) {
            QByteArray b;
            MyDataStream s(&b, true);
            s << v;
            return b;
        };
        QTest::newRow("not eligible") << 66098 << i32(0) << 0;
        QTest::newRow("T1 only") << 66098 << i32(5) + "T1EOD" + i32(0) << 0;
        QTest::newRow("two SFD blocks") << 66098 << i32(3) + "abc" + i32(2) + i32(4) + "sfd1" + i32(0) << 0;
        // Old files below 66063 carry lengths that don't fit the data, so the reader has to find
        // the closing marker by searching.
        QTest::newRow("old file, lengths off") << 66063 << i32(3) + "abc" + i32(1) + i32(900) + "sfd" << 0;
        // 3092 filler bytes put the marker at the last byte the search looks at; the next row's
        // gap of 3093 puts it just out of reach.
        QTest::newRow("old file, marker at the last peeked byte")
            << 66063 << i32(3) + "abc" + i32(1) + QByteArray(3092, 'x') << 0;
        QTest::newRow("old file, marker out of reach")
            << 66063 << i32(3) + "abc" + i32(1) << 3093;
    }
    void skipBarcodeBlock()
    {
        QFETCH(int, version);
        QFETCH(QByteArray, block);
        QFETCH(int, gap);
        // The eight-byte marker follows every block, so after the skip the next eight bytes read
        // must be the marker.
        const QByteArray marker(8, 'b');
        QByteArray file = block + QByteArray(gap, 'x') + marker + "rest";
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        MyDataStream in(&device, false);
        IndividualTaxData p(0, &m_fx.deps);
        p.setFileVersion(version);
        p.skipBarcodeData(in);
        QVERIFY(in.ok());
        if (gap > 0) {   // not found: the reader goes on after the SFD count
            QCOMPARE(device.pos(), qint64(block.size()));
            return;
        }
        QCOMPARE(device.read(8), marker);
    }

    void writtenBarcodeBlockIsSkippedExactly()
    {
        // Runs twice, without and then with the filing-document services; either way the value
        // written after the block must read back as 4242.
        for (bool withServices : {false, true}) {
            if (withServices)
                installFilingDocServices();
            IndividualTaxData p(0, &m_fx.deps);
            p.addForm(FormType::T1, 0, true, 0, false);
            // the mailing address the checks before filing ask for
            p.t1()->setText(TaxData_T1New::F_Street, QStringLiteral("12 Birch Ave"));
            p.t1()->setText(TaxData_T1New::F_City, QStringLiteral("Ottawa"));
            p.t1()->setText(TaxData_T1New::F_MailProvince, QStringLiteral("ON"));
            p.t1()->setText(TaxData_T1New::F_Postcode, QStringLiteral("K1A 0B1"));
            QByteArray file;
            {
                MyDataStream out(&file, true);
                p.writeBarcodeData(1, out);
                out << qint32(4242);
            }
            MyDataStream in(&file, false);
            p.skipBarcodeData(in);
            qint32 after = 0;
            in >> after;
            QCOMPARE(after, 4242);
            QList<ValidationMessageGroup> groups;
            // NETFILE: the EFILE prerequisites do not apply to this bare T1
            QCOMPARE(p.checkForFiling(2, groups), 0);
            QList<CString> coupleMessages;
            QCOMPARE(p.checkCoupledReturns(1, coupleMessages, p), 0);
            QVERIFY(p.confirmPersonBeforeFiling(1, true));
        }
        // The services installed in the second pass are removed so that later tests run without
        // them.
        IndividualTaxData::setFilingServices(nullptr);
    }
};

BQ_TEST_MAIN_CORE(TestIndividualTaxData)
#include "tst_individualtaxdata.moc"
