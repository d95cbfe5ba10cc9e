// Paired and exclusive forms of a person: provincial partners, the two CPP
// forms, the Schedule 5 date and the income thresholds. The test plug-in pairs
// 3 -> 24, 11 -> 25, 13 -> 26, 148 -> 27 and 150 -> 28.
#include "bqtest.h"
#include "personfixture.h"
#include "taxdata_sch5.h"
#include "taxdata_t1new.h"
#include "formtypes.h"

// Each test builds its own IndividualTaxData on the fixture's shared dependants and checks both
// the count a pairing method returns and the forms left afterwards, so a change in either shows
// up.
class TestPairedForms : public QObject
{
    Q_OBJECT
    PersonFixture m_fx;

    // Every person here is placed in Ontario before its T1 is added. The T1 adds one to
    // formCount(0), which the T778 test counts on. The static_cast assumes the entry added for
    // FormType::T1 holds a TaxData_T1New.
    TaxData_T1New *setUpPerson(IndividualTaxData &p)
    {
        m_fx.inOntario(p);
        return static_cast<TaxData_T1New *>(p.addForm(FormType::T1, 0, true, 0, false)->object.get());
    }

private slots:
    // The fixture must be set up before any person is built, because every person borrows
    // m_fx.deps. It is torn down only once all tests have run.
    void initTestCase() { QVERIFY(m_fx.setUp()); }
    void cleanupTestCase() { m_fx.tearDown(); }

    // `result` is the number of forms the call creates. It is 1 when exactly one form of a pair is
    // there, and 0 when both or neither are there or the type has no partner. A partner of 0 marks
    // a type without one.
    void resolveProvincialForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("partner");
        QTest::addColumn<bool>("haveType");
        QTest::addColumn<bool>("havePartner");
        QTest::addColumn<int>("result");
        QTest::newRow("Schedule 2 alone gains its partner") << int(FormType::Schedule2) << int(FormType::ON428)
            << true << false << 1;
        QTest::newRow("partner alone gains Schedule 2") << int(FormType::Schedule2) << int(FormType::ON428)
            << false << true << 1;
        QTest::newRow("Schedule 11 with its partner") << int(FormType::Schedule11) << int(FormType::ON479) << true
            << true << 0;
        QTest::newRow("neither Schedule 11 nor partner") << int(FormType::Schedule11) << int(FormType::ON479)
            << false << false << 0;
        QTest::newRow("type without partner") << int(FormType::T776) << 0 << true << false << 0;
    }
    void resolveProvincialForm()
    {
        QFETCH(int, type);
        QFETCH(int, partner);
        QFETCH(bool, haveType);
        QFETCH(bool, havePartner);
        QFETCH(int, result);
        IndividualTaxData p(0, &m_fx.deps);
        setUpPerson(p);
        if (haveType)
            QVERIFY(p.getForm(type, 0, true));
        // A partner of 0 is not a form type, so nothing is added for it.
        if (havePartner && partner)
            QVERIFY(p.getForm(partner, 0, true));
        const int before = p.formCount(0);
        QCOMPARE(p.resolveProvincialForm(type), result);
        // The returned count must match the forms really added, so the method cannot report a form
        // it did not make.
        QCOMPARE(p.formCount(0), before + result);
        if (partner) {
            // After resolving, a pair is either complete with one of each form or absent.
            // Resolving never duplicates a form that already exists.
            QCOMPARE(p.countForms(type), haveType || havePartner ? 1 : 0);
            QCOMPARE(p.countForms(partner), haveType || havePartner ? 1 : 0);
        } else {
            QCOMPARE(p.countForms(type), haveType ? 1 : 0);
        }
    }

    // Pairing from the T778 works one way only. A T778 gains its partner, but the partner alone
    // never brings a T778. In the first row, each of the three forms gains its partner, so 3 are
    // made.
    void resolveProvincialFormsT778OneWay_data()
    {
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<int>("made");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("schedules 2 and 11 and a T778") << QList<int>{FormType::Schedule2, FormType::Schedule11,
                                                                     FormType::T778} << 3
                                                                     << QList<int>{FormType::ON428, FormType::ON479,
                                                                     FormType::ON_S2};
        QTest::newRow("T778 with its partner") << QList<int>{FormType::T778,
                                                             FormType::ON_S2} << 0 << QList<int>{FormType::T778,
                                                             FormType::ON_S2};
        QTest::newRow("T778's partner alone makes no T778") << QList<int>{FormType::ON_S2} << 0
                                                                          << QList<int>{FormType::ON_S2};
        QTest::newRow("nothing to pair") << QList<int>{} << 0 << QList<int>{};
    }
    void resolveProvincialFormsT778OneWay()
    {
        QFETCH(QList<int>, present);
        QFETCH(int, made);
        QFETCH(QList<int>, expected);
        IndividualTaxData p(0, &m_fx.deps);
        setUpPerson(p);
        for (int type : present)
            QVERIFY(p.getForm(type, 0, true));
        QCOMPARE(p.resolveProvincialForms(), made);
        for (int type : expected)
            QVERIFY2(p.hasForm(type), qPrintable(QString::number(type)));
        QCOMPARE(p.hasForm(FormType::T778), present.contains(13));
        // The forms are the T1 from setUpPerson, the ones added here and the ones made. For the
        // first row that is 1 + 3 + 3 = 7.
        QCOMPARE(p.formCount(0), 1 + present.size() + made);
    }

    // The selector on the T1 decides which CPP form stays. With 1, RC381 is dropped and Schedule8
    // is kept or made; with 2 it is the reverse; with 0 or 3 nothing is made or dropped. `ensured`
    // and `removed` are the counts the two calls return. In the second row Schedule8 already
    // exists, so ensure makes nothing and removal still drops RC381.
    void cppForms_data()
    {
        QTest::addColumn<int>("selector");
        QTest::addColumn<bool>("have148");
        QTest::addColumn<bool>("have150");
        QTest::addColumn<int>("ensured");
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("end148");
        QTest::addColumn<bool>("end150");
        QTest::newRow("1: makes 150, drops 148") << 1 << true << false << 1 << 1 << false << true;
        QTest::newRow("1: both kept by ensure, 148 dropped") << 1 << true << true << 0 << 1 << false << true;
        QTest::newRow("2: makes 148, drops 150") << 2 << false << true << 1 << 1 << true << false;
        QTest::newRow("2: 148 present, nothing to drop") << 2 << true << false << 0 << 0 << true << false;
        QTest::newRow("0: neither made") << 0 << false << false << 0 << 0 << false << false;
        QTest::newRow("0: both kept") << 0 << true << true << 0 << 0 << true << true;
        QTest::newRow("3: both kept") << 3 << true << true << 0 << 0 << true << true;
    }
    void cppForms()
    {
        QFETCH(int, selector);
        QFETCH(bool, have148);
        QFETCH(bool, have150);
        QFETCH(int, ensured);
        QFETCH(int, removed);
        QFETCH(bool, end148);
        QFETCH(bool, end150);
        IndividualTaxData p(0, &m_fx.deps);
        TaxData_T1New *t1 = setUpPerson(p);
        // The selector is stored on the T1 and read back at the ensure call, so the value goes
        // through the T1's own getter.
        t1->setCppFormSelector(selector);
        if (have148) {
            QVERIFY(p.getForm(FormType::RC381, 0, true));
            QVERIFY(p.getForm(FormType::ON_S11, 0, true));
        }
        if (have150) {
            QVERIFY(p.getForm(FormType::Schedule8, 0, true));
            QVERIFY(p.getForm(FormType::GST370, 0, true));
        }
        // Ensure runs before removal. Ensure returns the forms it added, and removal returns the
        // forms it dropped, including those the ensure left in place.
        QCOMPARE(p.ensureForm148or150(t1->cppFormSelector()), ensured);
        QCOMPARE(p.removeForm148or150(), removed);
        QCOMPARE(p.hasForm(FormType::RC381), end148);
        QCOMPARE(p.hasForm(FormType::Schedule8), end150);
        // the dropped form's provincial partner goes with it
        if (removed)
            QVERIFY(!p.hasForm(selector == 1 ? 27 : 28));
        // Ensure never adds a second copy of a form that is already present.
        QCOMPARE(p.countForms(FormType::RC381), end148 ? 1 : 0);
        QCOMPARE(p.countForms(FormType::Schedule8), end150 ? 1 : 0);
    }

    // This person has no T1, only a province. Removal then returns 0 and keeps RC381 even though a
    // form of that kind is present.
    void removeWithoutT1()
    {
        IndividualTaxData p(0, &m_fx.deps);
        m_fx.inOntario(p);
        QVERIFY(p.getForm(FormType::RC381, 0, true));
        QCOMPARE(p.removeForm148or150(), 0);
        QVERIFY(p.hasForm(FormType::RC381));
    }

    // The Schedule 5 date is copied to the T1 only when the edited form is reported as a Schedule
    // 5 and not as another record. Another form type, type 0 or a type-6 record marked as other
    // all leave the T1's date as it was.
    void sch5Date_data()
    {
        QTest::addColumn<bool>("editedIsOther");
        QTest::addColumn<int>("editedType");
        QTest::addColumn<bool>("copied");
        QTest::newRow("Schedule 5 edited") << false << int(FormType::Schedule5) << true;
        QTest::newRow("another form edited") << false << int(FormType::Schedule7) << false;
        QTest::newRow("second spouse") << false << 0 << false;
        QTest::newRow("a slip or wizard record of type 6") << true << 6 << false;
    }
    void sch5Date()
    {
        QFETCH(bool, editedIsOther);
        QFETCH(int, editedType);
        QFETCH(bool, copied);
        IndividualTaxData p(0, &m_fx.deps);
        TaxData_T1New *t1 = setUpPerson(p);
        const QDate old(2024, 1, 15);
        const QDate edited(2024, 6, 30);
        // The T1 and Schedule 5 start with different dates so the comparison shows which one won.
        t1->setSch5Date(old);
        p.getForm(FormType::Schedule5, 0, true)->setDate(TaxData_Sch5::F_Date, edited);
        p.syncSch5DateToT1(editedIsOther, editedType);
        QCOMPARE(t1->sch5Date(), copied ? edited : old);
    }

    // With no Schedule 5 there is no date to copy. Even a call that names a form edit leaves the
    // T1's date as it was.
    void sch5DateWithoutSchedule5()
    {
        IndividualTaxData p(0, &m_fx.deps);
        TaxData_T1New *t1 = setUpPerson(p);
        t1->setSch5Date(QDate(2024, 2, 2));
        p.syncSch5DateToT1(false, 6);
        QCOMPARE(t1->sch5Date(), QDate(2024, 2, 2));
    }

    // Thresholds are appended to the caller's list and never replace it. Without a T1 no federal
    // starts are added, only the plug-in's value.
    void incomeThresholds()
    {
        IndividualTaxData p(0, &m_fx.deps);
        setUpPerson(p);
        QList<double> list{1.0};
        p.getIncomeThresholds(list);
        // the caller's entries stay; the federal bracket starts, then the plug-in's own
        QCOMPARE(list, (QList<double>{1.0, 55867.0, 111733.0, 173205.0, 246752.0, 99999.0}));

        IndividualTaxData none(0, &m_fx.deps);
        m_fx.inOntario(none);
        QList<double> onlyProvince;
        none.getIncomeThresholds(onlyProvince);
        QCOMPARE(onlyProvince, QList<double>{99999.0});
    }
};

BQ_TEST_MAIN_CORE(TestPairedForms)
#include "tst_pairedforms.moc"
