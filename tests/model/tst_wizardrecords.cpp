// The tax-wizard records and the return kept in step both ways: applying one
// record into the forms, refreshing all records from the return.
#include "bqtest.h"
#include "cwizdata_dependant.h"
#include "cwizdata_medexp.h"
#include "personfixture.h"
#include "taxdata_lastyearamounts.h"
#include "taxdata_rrspcontrib.h"
#include "taxdata_sch11.h"
#include "taxdata_sch7.h"
#include "taxdata_sch9.h"
#include "taxdata_t1212new.h"
#include "taxdata_t1new.h"
#include "taxdata_t929new.h"
#include "formtypes.h"
#include "taxdata_wizard_general.h"

using T1 = TaxData_T1New;
using G = TaxData_Wizard_General;
using L = TaxData_LastYearAmounts;
using D = CWizData_Dependant;
using M = CWizData_MedExp;
using R = TaxData_RRSPContrib;

class TestWizardRecords : public QObject
{
    Q_OBJECT
    PersonFixture m_fx;

    // Sets up a person with an Ontario residence and a T1 carrying the name, SIN and birth date.
    // Every test that uses it checks these same values, and the medical refresh expects Anne, the
    // SIN and 1970-03-04 back.
    T1 *setUpPerson(IndividualTaxData &p)
    {
        m_fx.inOntario(p);
        // The cast is needed because addForm hands back a generic form holder. Callers rely on the
        // pointer staying valid for the whole life of p.
        auto *t1 = static_cast<T1 *>(p.addForm(FormType::T1, 0, true, 0, false)->object.get());
        t1->setFirstName(QStringLiteral("Anne"));
        t1->setLastName(QStringLiteral("Roy"));
        t1->setSin(QStringLiteral("046454286"));
        t1->setDateOfBirth(QDate(1970, 3, 4));
        return t1;
    }

    // Mia, a child born 2010, and Rose, an other dependant born 1950, in p's Dependants record, applied.
    D *miaAndRose(IndividualTaxData &p)
    {
        // Passing true makes the record exist. Slots 0 and 1 are then filled directly, and the
        // record is pushed to the return only once, at the end.
        auto *record = static_cast<D *>(p.findWizardData(WizardRecord::Dependants, true));
        const char *names[] = {"Mia", "Rose"};
        for (int i = 0; i < 2; ++i) {
            record->slot(i).setText(D::C_FirstName, QLatin1String(names[i]));
            // The birth year comes from the index. For i = 0, 1950 + 60 × 1 gives 2010 (Mia). For
            // i = 1, 1950 + 60 × 0 gives 1950 (Rose).
            record->slot(i).setDate(D::C_BirthDate, QDate(1950 + 60 * (1 - i), 1, 1));
            record->slot(i).setNumber(D::C_Relation, i == 0 ? DependantInfo::Child : DependantInfo::Other);
        }
        // The record must be applied before the medical tests use it, because the medical rows are
        // keyed to the dependants it creates in the shared list.
        p.applyWizardRecord(WizardRecord::Dependants);
        return record;
    }

private slots:
    void initTestCase() { QVERIFY(m_fx.setUp()); }
    void cleanupTestCase() { m_fx.tearDown(); }
    // Resets the fixture's plug-in counters before each test function. This lets the tuition
    // counter be compared exactly, and the -1 check further down depends on it.
    void init() { m_fx.pluginCounter("tstReset"); }

    // Each row gives the page's donation and ecological-gift amounts, whether Schedule 9 exists
    // beforehand, and whether it should exist after the record is applied.
    void generalRecordAndForm9_data()
    {
        QTest::addColumn<double>("donations");
        QTest::addColumn<double>("ecological");
        QTest::addColumn<bool>("haveForm9");
        QTest::addColumn<bool>("form9After");
        // One cent of donations is enough to create Schedule 9. The rows with 0.008 and -0.008
        // show that smaller amounts of either sign create none.
        QTest::newRow("0.01 makes form 9") << 0.01 << 0.0 << false << true;
        QTest::newRow("ecological gift alone makes form 9") << 0.0 << 250.0 << false << true;
        QTest::newRow("0.008 makes none") << 0.008 << 0.0 << false << false;
        QTest::newRow("-0.008 makes none") << -0.008 << 0.0 << false << false;
        // A Schedule 9 that already holds 99 still receives zeros from the page. The stale 99 is
        // therefore overwritten, not left in place.
        QTest::newRow("existing form 9 takes zeros") << 0.0 << 0.0 << true << true;
    }
    void generalRecordAndForm9()
    {
        QFETCH(double, donations);
        QFETCH(double, ecological);
        QFETCH(bool, haveForm9);
        QFETCH(bool, form9After);
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = setUpPerson(p);
        // Creating the form before the record is applied tests the overwrite case. In the other
        // rows no form exists yet, so sch9 stays null and the setAmount is skipped.
        CTaxData_Form *sch9 = haveForm9 ? p.getForm(FormType::Schedule9, 0, true) : nullptr;
        if (sch9)
            sch9->setAmount(TaxData_Sch9::F_WizardDonations, 99.0);
        CTaxData_Form *record = p.findWizardData(WizardRecord::General, true);
        record->setFlag(G::F_ElectionsCanada, true);
        record->setFlag(G::F_OrganDonor, true);
        record->setAmount(G::F_Instalments, 1200.0);
        record->setAmount(G::F_Donations, donations);
        record->setAmount(G::F_EcologicalGifts, ecological);

        // The return value is the form that applying touched last. It is Schedule 9 when donations
        // went there, and the T1 otherwise.
        CTaxData_Form *touched = p.applyWizardRecord(WizardRecord::General);
        QVERIFY(t1->flag(T1::F_ElectionsCanada));
        QVERIFY(t1->flag(T1::F_OrganDonor));
        // Rural supplement was never set on the record, so applying must not raise it on the T1.
        QVERIFY(!t1->flag(T1::F_RuralSupplement));
        // not a first-time filer: filed a return before
        QVERIFY(t1->flag(T1::F_PriorFiler));
        QCOMPARE(t1->amount(T1::F_47600), 1200.0);
        QCOMPARE(p.hasForm(FormType::Schedule9), form9After);
        if (form9After) {
            sch9 = p.getForm(FormType::Schedule9, 0, false);
            QCOMPARE(touched, sch9);
            // the page's amounts, which the calculation adds to the slips'
            QCOMPARE(sch9->amount(TaxData_Sch9::F_WizardDonations), donations);
            QCOMPARE(sch9->amount(TaxData_Sch9::F_WizardEcologicalGifts), ecological);
        } else {
            // When no Schedule 9 is made, the T1 is the last form touched.
            QCOMPARE(touched, static_cast<CTaxData_Form *>(t1));
        }

        // refreshing fills the record back from the return
        t1->setFlag(T1::F_OrganDonor, false);
        // These changes are made on the return after applying, so the refresh below must copy them
        // back into the record.
        t1->setAmount(T1::F_OtherIncome, 40.0);
        // This 5.0 is a stale page value. The refresh must replace it with what Schedule 9 holds,
        // or with 0 when there is no Schedule 9.
        record->setAmount(G::F_Donations, 5.0);
        p.refreshWizardRecords(false);
        QVERIFY(!record->flag(G::F_OrganDonor));
        QCOMPARE(record->amount(G::F_OtherIncome), 40.0);
        // Donations and ecological gifts are read back only from Schedule 9. Without that form
        // both become 0.0, even though the page held 5.0 before the refresh.
        QCOMPARE(record->amount(G::F_Donations), form9After ? donations : 0.0);
        QCOMPARE(record->amount(G::F_EcologicalGifts), form9After ? ecological : 0.0);
    }

    // Each row gives the RRSP page amounts and whether Schedule 7 exists before and after
    // applying.
    void rrspRecord_data()
    {
        QTest::addColumn<double>("first60");
        QTest::addColumn<double>("rest");
        QTest::addColumn<double>("spousal");
        QTest::addColumn<double>("repayment");
        QTest::addColumn<bool>("haveForm7");
        QTest::addColumn<bool>("form7After");
        // Amounts below a cent in rest, spousal and repayment still leave Schedule 7 uncreated.
        QTest::newRow("nothing entered, no form 7") << 0.0 << 0.005 << 0.008 << 0.008 << false << false;
        // A spousal contribution of one cent is enough to create Schedule 7.
        QTest::newRow("spousal contribution makes form 7") << 0.0 << 0.0 << 0.01 << 600.0 << false << true;
        QTest::newRow("contributions make form 7") << 1000.0 << 2500.0 << 0.0 << 600.0 << false << true;
        // a repayment designated is kept on Schedule 7, where it counts
        QTest::newRow("HBP repayment alone makes form 7") << 0.0 << 0.0 << 0.0 << 600.0 << false << true;
        // An existing Schedule 7 holding 77 in the first-60-days field gets the page's 0.0 written
        // over it.
        QTest::newRow("existing form 7 takes zeros") << 0.0 << 0.0 << 0.0 << 600.0 << true << true;
    }
    void rrspRecord()
    {
        QFETCH(double, first60);
        QFETCH(double, rest);
        QFETCH(double, spousal);
        QFETCH(double, repayment);
        QFETCH(bool, haveForm7);
        QFETCH(bool, form7After);
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = setUpPerson(p);
        if (haveForm7)
            p.getForm(FormType::Schedule7, 0, true)->setAmount(TaxData_Sch7::F_ContribFirst60Days, 77.0);
        // This 33.0 is set on the T1 before applying, to show whether the first-60-days line is
        // written. It survives only when no Schedule 7 results.
        t1->setAmount(T1::F_RRSPContribFirst60, 33.0);
        CTaxData_Form *record = p.findWizardData(WizardRecord::RrspContributions, true);
        record->setAmount(R::F_ContribFirst60Days, first60);
        record->setAmount(R::F_ContribRestOfYear, rest);
        record->setAmount(R::F_SpousalContrib, spousal);
        record->setAmount(R::F_HBPRepayment, repayment);
        p.applyWizardRecord(WizardRecord::RrspContributions);
        QCOMPARE(p.hasForm(FormType::Schedule7), form7After);
        // The rest-of-year amount is copied to the T1 in every row. In the first row that means
        // 0.005, whether or not Schedule 7 is made.
        QCOMPARE(t1->amount(T1::F_RRSPContribRest), rest);
        if (!form7After) {
            // Without Schedule 7 the first-60-days line keeps its earlier 33.0, so the early
            // return skips the Schedule 7 checks.
            QCOMPARE(t1->amount(T1::F_RRSPContribFirst60), 33.0);
            return;
        }
        CTaxData_Form *sch7 = p.getForm(FormType::Schedule7, 0, false);
        // With Schedule 7 present, the page's first-60-days amount goes to both the T1 and the
        // schedule.
        QCOMPARE(t1->amount(T1::F_RRSPContribFirst60), first60);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_ContribFirst60Days), first60);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_ContribRestOfYear), rest);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_SpousalCurrent), spousal);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_HBPRepayment), repayment);

        // Changing the schedule after applying lets the refresh prove that the record reads
        // Schedule 7 rather than the T1.
        sch7->setAmount(TaxData_Sch7::F_ContribRestOfYear, 444.0);
        p.refreshWizardRecords(false);
        QCOMPARE(record->amount(R::F_ContribRestOfYear), 444.0);
    }

    // With no Schedule 7, the refresh must take the RRSP page from the T1 lines. The repayment,
    // which has no T1 source set here, must be left as typed.
    void rrspRefreshWithoutForm7()
    {
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = setUpPerson(p);
        CTaxData_Form *record = p.findWizardData(WizardRecord::RrspContributions, true);
        record->setAmount(R::F_HBPRepayment, 600.0);
        t1->setAmount(T1::F_RRSPContribFirst60, 10.0);
        t1->setAmount(T1::F_RRSPContribRest, 20.0);
        t1->setAmount(T1::F_LYRRSPLimit, 7000.0);
        p.refreshWizardRecords(false);
        // the limit shown is last year's as the T1 keeps it
        QCOMPARE(record->amount(R::F_DeductionLimit), 7000.0);
        QCOMPARE(record->amount(R::F_ContribFirst60Days), 10.0);
        QCOMPARE(record->amount(R::F_ContribRestOfYear), 20.0);
        // The repayment of 600.0 survives the refresh untouched.
        QCOMPARE(record->amount(R::F_HBPRepayment), 600.0);
    }

    // Each row gives a first name and the UTF-8 byte length expected once stored in the shared
    // dependant list. That length is capped at 79 bytes and never splits a character.
    void dependantNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytes");
        // É takes two bytes in UTF-8 and the other four letters one each, so the stored size is 6.
        QTest::newRow("short") << QStringLiteral("Émile") << 6;
        QTest::newRow("79 bytes") << QString(79, QLatin1Char('a')) << 79;
        // 100 one-byte letters are cut to exactly 79 bytes.
        QTest::newRow("100 ASCII") << QString(100, QLatin1Char('b')) << 79;
        // 40 two-byte letters: the 40th would straddle byte 79, so it goes whole
        QTest::newRow("two-byte letters") << QString(40, QChar(0x00E9)) << 78;
        // 20 four-byte letters (80 bytes): 19 fit
        QTest::newRow("four-byte letters") << QString::fromUcs4(std::vector<char32_t>(20, 0x1F600).data(), 20) << 76;
    }
    void dependantNames()
    {
        QFETCH(QString, name);
        QFETCH(int, bytes);
        // Uses a fresh local dependant list, not the fixture's. This makes deps.count() depend
        // only on this test's apply.
        DependantInfoStruct deps;
        IndividualTaxData p(0, &deps);
        T1 *t1 = setUpPerson(p);
        auto *record = static_cast<D *>(p.findWizardData(WizardRecord::Dependants, true));
        // Slot 11 is the last of the 12 slots. Filling it alone still makes the shared list hold
        // 12 entries.
        FieldRecord &slot = record->slot(11);
        slot.setText(D::C_FirstName, name);
        slot.setText(D::C_LastName, QStringLiteral("Roy"));
        slot.setNumber(D::C_Relation, DependantInfo::Child);
        // The infirm column is a number in the record and becomes a boolean on the dependant, so 1
        // must read back as true.
        slot.setNumber(D::C_Infirm, 1);
        // A leap-day birth date has to come through unchanged.
        slot.setDate(D::C_BirthDate, QDate(2012, 2, 29));
        slot.setNumber(D::C_NetIncome, 1234.5);
        slot.setText(D::C_SIN, QStringLiteral("123456789"));

        // Applying dependants touches the T1 last and returns it.
        QCOMPARE(p.applyWizardRecord(WizardRecord::Dependants), static_cast<CTaxData_Form *>(t1));
        QCOMPARE(deps.count(), 12);
        const DependantInfo &d = deps.at(11);
        const QByteArray stored = d.firstName.toUtf8();
        QCOMPARE(stored.size(), bytes);
        // The stored name must be a byte prefix of the original. Together with the next check,
        // this shows the cut never leaves a partial character or a replacement mark.
        QVERIFY(name.toUtf8().startsWith(stored));
        QVERIFY(!d.firstName.contains(QChar::ReplacementCharacter));
        QCOMPARE(d.lastName, QStringLiteral("Roy"));
        QCOMPARE(d.relation, int(DependantInfo::Child));
        QVERIFY(d.infirm);
        QCOMPARE(d.birthDate, QDate(2012, 2, 29));
        QCOMPARE(d.netIncome, 1234.5);
        QCOMPARE(d.sin, QStringLiteral("123456789"));
        QCOMPARE(deps.GetDepChildrenNumberForLine305(), 1);
    }

    // The refresh fills the Dependants record from a shared list that already holds one entry. A
    // slot with no entry keeps an invalid birth date.
    void dependantRefresh()
    {
        DependantInfoStruct deps;
        // Twelve entries are allocated, but only the first is filled.
        deps.AllocData(12);
        deps.at(0).firstName = QStringLiteral("Léa");
        deps.at(0).birthDate = QDate(2010, 7, 8);
        deps.at(0).relation = DependantInfo::Other;
        deps.at(0).netIncome = 55.0;
        IndividualTaxData p(0, &deps);
        setUpPerson(p);
        auto *record = static_cast<D *>(p.findWizardData(WizardRecord::Dependants, true));
        p.refreshWizardRecords(false);
        const FieldRecord &slot = record->slot(0);
        QCOMPARE(slot.text(D::C_FirstName), QStringLiteral("Léa"));
        QCOMPARE(slot.date(D::C_BirthDate), QDate(2010, 7, 8));
        QCOMPARE(int(slot.number(D::C_Relation)), int(DependantInfo::Other));
        QCOMPARE(slot.number(D::C_NetIncome), 55.0);
        // Slot 1 has no entry in the list, so its birth date stays invalid rather than being set
        // to some default.
        QVERIFY(!record->slot(1).date(D::C_BirthDate).isValid());
    }

    void withoutSharedDependants()
    {
        // With no shared dependant list, applying the Dependants record still returns the T1 but
        // has nowhere to put names.
        IndividualTaxData p(0, nullptr);
        T1 *t1 = setUpPerson(p);
        auto *deps = static_cast<D *>(p.findWizardData(WizardRecord::Dependants, true));
        deps->slot(0).setText(D::C_FirstName, QStringLiteral("X"));
        QCOMPARE(p.applyWizardRecord(WizardRecord::Dependants), static_cast<CTaxData_Form *>(t1));
        auto *med = static_cast<M *>(p.findWizardData(WizardRecord::MedicalExpenses, true));
        med->setAmount(M::F_SelfExpenses, 900.0);
        // This amount is for dependant 2, which does not exist here. The T1 row for it must
        // therefore stay at 0.0.
        med->setDependantAmount(2, M::C_Expenses, 300.0);
        p.applyWizardRecord(WizardRecord::MedicalExpenses);
        QCOMPARE(t1->amount(T1::F_33099), 900.0);
        QCOMPARE(t1->medicalAmount(2, T1::M_Expenses), 0.0);
        p.refreshWizardRecords(false);
        // Without the shared list, the refresh writes no name into the medical record and leaves
        // the typed dependant slot "X" as it was.
        QCOMPARE(med->text(M::F_FirstName), QString());
        QCOMPARE(deps->slot(0).text(D::C_FirstName), QStringLiteral("X"));
    }

    // The medical record on the T1's table: a child under 18 with the person
    // (line 33099), each other dependant on a row of its own with its net income.
    void medicalRecord()
    {
        DependantInfoStruct deps;
        deps.AllocData(12);
        // Fills one slot of the shared list directly. Every dependant gets the last name Roy,
        // which the refresh later joins with the first name.
        auto dependant = [&deps](int slot, const char *name, QDate born, int relation, double netIncome) {
            DependantInfo &d = deps.at(slot);
            d.firstName = QString::fromLatin1(name);
            d.lastName = QStringLiteral("Roy");
            d.birthDate = born;
            d.relation = relation;
            d.netIncome = netIncome;
        };
        dependant(0, "Mia", QDate(2014, 5, 5), DependantInfo::Child, 0.0);     // 10: with the person
        dependant(1, "Rose", QDate(1950, 1, 1), DependantInfo::Other, 12000.0);
        dependant(2, "Liam", QDate(2004, 2, 2), DependantInfo::Child, 0.0);    // 20: a row of his own
        IndividualTaxData p(0, &deps);
        T1 *t1 = setUpPerson(p);
        auto *med = static_cast<M *>(p.findWizardData(WizardRecord::MedicalExpenses, true));
        med->setAmount(M::F_SelfExpenses, 1000.0);
        med->setAmount(M::F_SelfReimbursed, 100.0);
        med->setAmount(M::F_DisabilitySupports, 120.0);
        med->setDependantAmount(0, M::C_Expenses, 500.0);
        med->setDependantAmount(1, M::C_Expenses, 2000.0);
        med->setDependantAmount(1, M::C_Reimbursed, 200.0);
        med->setDependantAmount(2, M::C_Expenses, 800.0);
        // Slot 5 has no dependant, so its 999 must not appear on any T1 row. Row 3 below checks
        // that nothing spilled past Liam.
        med->setDependantAmount(5, M::C_Expenses, 999.0);   // an empty slot goes nowhere
        // The medical page's main work ends on the T1, which is returned as the last form touched.
        // T929 is still made along the way.
        QCOMPARE(p.applyWizardRecord(WizardRecord::MedicalExpenses), static_cast<CTaxData_Form *>(t1));
        // the disability supports go on form T929, whose deduction is line 21500
        QVERIFY(p.hasForm(FormType::T929));
        QCOMPARE(p.getForm(FormType::T929, 0, false)->amount(TaxData_T929New::F_Expenses), 120.0);
        // Row 0 is the person's group: the person's 1000 plus Mia's 500 gives 1500, with only the
        // person's 100 reimbursed.
        QCOMPARE(t1->medicalAmount(0, T1::M_Expenses), 1500.0);
        QCOMPARE(t1->medicalAmount(0, T1::M_Reimbursed), 100.0);
        QCOMPARE(t1->medicalAmount(1, T1::M_Expenses), 2000.0);
        QCOMPARE(t1->medicalAmount(1, T1::M_Reimbursed), 200.0);
        // Rose's net income of 12000 goes into row 1's Other1 column. The calculation uses it for
        // her 3 % threshold.
        QCOMPARE(t1->medicalAmount(1, T1::M_Other1), 12000.0);
        // Liam, a child but not under 18, gets his own row, 2, with his 800.
        QCOMPARE(t1->medicalAmount(2, T1::M_Expenses), 800.0);
        QCOMPARE(t1->medicalAmount(3, T1::M_Expenses), 0.0);

        // no income, so no threshold on the person's group: 33099 = 1,500 - 100 = 1,400;
        // Rose 2,000 - 200 - 3 % x 12,000 (360) = 1,440; Liam 800; 33199 = 2,240
        t1->Calculate01();
        QCOMPARE(t1->amount(T1::F_33099), 1400.0);
        QCOMPARE(t1->amount(T1::F_33199), 2240.0);

        p.refreshWizardRecords(false);
        // The refresh copies the person's name, SIN and birth date from the T1 into the medical
        // record.
        QCOMPARE(med->text(M::F_FirstName), QStringLiteral("Anne"));
        QCOMPARE(med->text(M::F_SIN), QStringLiteral("046454286"));
        QCOMPARE(med->date(M::F_DateOfBirth), QDate(1970, 3, 4));
        // The dependant row's name column joins the first and last names with a space.
        QCOMPARE(med->rows().row(1).text(M::C_Name), QStringLiteral("Rose Roy"));
        QCOMPARE(med->dependantAmount(1, M::C_Other1), 12000.0);
        // Rose's allowable amount, 2000 - 200 - 360 = 1440, is read back from the calculated T1
        // row.
        QCOMPARE(med->dependantAmount(1, M::C_Allowable), 1440.0);
        QCOMPARE(med->dependantAmount(2, M::C_Allowable), 800.0);
        // Mia's own 500 is kept apart from the person's expenses, even though the T1 merges them
        // on row 0. The next checks show the split: the person 1000, Mia 500, and Mia's allowable
        // equal to her expenses.
        QCOMPARE(med->dependantAmount(0, M::C_Expenses), 500.0);
        QCOMPARE(med->dependantAmount(0, M::C_Allowable), 500.0);
        QCOMPARE(med->amount(M::F_SelfExpenses), 1000.0);
    }

    // A T1 read from a file written before it kept the typed medical rows: the
    // record is refilled from its line rows, the person's row (with the children's)
    // as the person's own, each other dependant's row as its own.
    void medicalRecordFromOlderT1()
    {
        DependantInfoStruct deps;
        IndividualTaxData p(0, &deps);
        T1 *t1 = setUpPerson(p);
        miaAndRose(p);
        // Clearing the typed medical list leaves only the per-line medical amounts. The refresh
        // must rebuild the record from those.
        t1->rows(T1::kDependantMedicalList).clear();
        t1->setMedicalAmount(0, T1::M_Expenses, 1500.0);
        t1->setMedicalAmount(0, T1::M_Reimbursed, 100.0);
        t1->setMedicalAmount(1, T1::M_Expenses, 2000.0);
        auto *med = static_cast<M *>(p.findWizardData(WizardRecord::MedicalExpenses, true));
        p.refreshWizardRecords(false);
        // Row 0's whole 1500 becomes the person's own expenses. The refresh cannot split out Mia's
        // share, so she reads 0.0.
        QCOMPARE(med->amount(M::F_SelfExpenses), 1500.0);
        QCOMPARE(med->amount(M::F_SelfReimbursed), 100.0);
        QCOMPARE(med->dependantAmount(0, M::C_Expenses), 0.0);
        QCOMPARE(med->dependantAmount(1, M::C_Expenses), 2000.0);
        // applied again, the lines are what they were
        p.applyWizardRecord(WizardRecord::MedicalExpenses);
        QCOMPARE(t1->medicalAmount(0, T1::M_Expenses), 1500.0);
        QCOMPARE(t1->medicalAmount(0, T1::M_Reimbursed), 100.0);
        QCOMPARE(t1->medicalAmount(1, T1::M_Expenses), 2000.0);
    }

    // A dependant taken out of the Dependants record takes its medical expenses
    // with it: the later dependants move up with theirs.
    void removedDependantTakesMedicalRow()
    {
        DependantInfoStruct deps;
        IndividualTaxData p(0, &deps);
        T1 *t1 = setUpPerson(p);
        D *record = miaAndRose(p);
        auto *med = static_cast<M *>(p.findWizardData(WizardRecord::MedicalExpenses, true));
        med->setDependantAmount(0, M::C_Expenses, 500.0);
        med->setDependantAmount(1, M::C_Expenses, 2000.0);
        p.applyWizardRecord(WizardRecord::MedicalExpenses);
        QCOMPARE(t1->medicalAmount(1, T1::M_Expenses), 2000.0);

        // Removing slot 0 and appending an empty one keeps the record's slot count the same while
        // Mia drops out and Rose moves up.
        record->rows().removeAt(0);
        record->rows().append();
        p.applyWizardRecord(WizardRecord::Dependants);
        QCOMPARE(deps.at(0).firstName, QStringLiteral("Rose"));
        // The second shared entry is now unused, because only Rose remains.
        QVERIFY(!deps.at(1).isUsed());
        // Rose's 2000 moves with her to medical slot 0, and slot 1 empties.
        QCOMPARE(med->dependantAmount(0, M::C_Expenses), 2000.0);
        QCOMPARE(med->dependantAmount(1, M::C_Expenses), 0.0);
        // Mia's 500 is gone from the person's row; Rose keeps her own row
        QCOMPARE(t1->medicalAmount(0, T1::M_Expenses), 0.0);
        QCOMPARE(t1->medicalAmount(1, T1::M_Expenses), 2000.0);
    }

    // The family is both spouses': a dependant one of them removes takes the
    // other's medical expenses for it along too, and the dependant after it keeps
    // the other's amounts (Mia, a child, with the person's 33099 row; Rose, an
    // other dependant, on a T1 row of her own).
    void spouseFollowsRemovedDependant()
    {
        DependantInfoStruct deps;
        IndividualTaxData p(0, &deps);
        // Both people share one dependant list. Each has its own medical record, and the spouse's
        // must follow removals that p makes.
        IndividualTaxData q(0, &deps);
        setUpPerson(p);
        T1 *spouseT1 = setUpPerson(q);
        D *record = miaAndRose(p);
        auto *spouseMed = static_cast<M *>(q.findWizardData(WizardRecord::MedicalExpenses, true));
        spouseMed->setDependantAmount(0, M::C_Expenses, 300.0);
        spouseMed->setDependantAmount(1, M::C_Expenses, 1800.0);
        // Mia's 300 goes to the spouse's row 0 because she is a child, and Rose's 1800 goes to row
        // 1.
        q.applyWizardRecord(WizardRecord::MedicalExpenses);
        QCOMPARE(spouseT1->medicalAmount(1, T1::M_Expenses), 1800.0);

        record->rows().removeAt(0);
        record->rows().append();
        p.applyWizardRecord(WizardRecord::Dependants);
        // The spouse's medical record is brought into line only by this call. Applying p's record
        // alone does not move q's amounts.
        q.followDependantRemovals();
        QCOMPARE(spouseMed->dependantAmount(0, M::C_Expenses), 1800.0);
        QCOMPARE(spouseMed->dependantAmount(1, M::C_Expenses), 0.0);
        // Mia's 300 is gone from the spouse's person row, while Rose's 1800 stays on row 1.
        QCOMPARE(spouseT1->medicalAmount(0, T1::M_Expenses), 0.0);
        QCOMPARE(spouseT1->medicalAmount(1, T1::M_Expenses), 1800.0);
        // followed once: a second call moves nothing
        q.followDependantRemovals();
        QCOMPARE(spouseMed->dependantAmount(0, M::C_Expenses), 1800.0);
    }

    void lastYearApply()
    {
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = setUpPerson(p);
        CTaxData_Form *record = p.findWizardData(WizardRecord::LastYearAmounts, true);
        record->setAmount(L::F_FedUnusedTuition, 1100.0);
        record->setAmount(L::F_ProvUnusedTuition, 900.0);
        record->setAmount(L::F_RRSPDeductionLimit, 15000.0);
        record->setAmount(L::F_UnusedRRSPContrib, 250.0);
        record->setAmount(L::F_T1212Balance, 70.0);
        QCOMPARE(p.applyWizardRecord(WizardRecord::LastYearAmounts), static_cast<CTaxData_Form *>(t1));
        QCOMPARE(t1->amount(T1::F_LYFedTuition), 1100.0);
        // The fixture's plug-in counter reports the provincial unused tuition in cents: 900.0
        // becomes 90000.
        QCOMPARE(m_fx.pluginCounter("tstTuitionCents"), 90000);

        // forms made later are prefilled from the record; the last one made is touched
        CTaxData_Form *sch7 = p.getForm(FormType::Schedule7, 0, true);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_DeductionLimit), 15000.0);
        QCOMPARE(sch7->amount(TaxData_Sch7::F_UnusedContributions), 250.0);
        // Schedule 11's carried-forward amount is prefilled from the federal unused tuition,
        // 1100.0.
        QCOMPARE(p.getForm(FormType::Schedule11, 0, true)->amount(TaxData_Sch11::F_CarriedForward), 1100.0);
        CTaxData_Form *t1212 = p.getForm(FormType::T1212, 0, true);
        QCOMPARE(t1212->amount(TaxData_T1212New::F_BalanceLastYear), 70.0);
        // Applying again returns T1212, which was made last. The form returned is the last one the
        // apply touched, and that can be a form other than the T1.
        QCOMPARE(p.applyWizardRecord(WizardRecord::LastYearAmounts), t1212);
    }

    void lastYearRefresh()
    {
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = setUpPerson(p);
        CTaxData_Form *record = p.findWizardData(WizardRecord::LastYearAmounts, true);
        // Each T1 last-year field gets a distinct value, 1 to 6. This way the refresh shows which
        // field fed which record amount.
        t1->setAmount(T1::F_LYFedTuition, 1.0);
        t1->setAmount(T1::F_LYProvTuition, 2.0);
        t1->setAmount(T1::F_LYRRSPLimit, 3.0);
        t1->setAmount(T1::F_LYUnusedRRSP, 4.0);
        t1->setAmount(T1::F_LYT1212Balance, 5.0);
        t1->setAmount(T1::F_HBPRepayment, 6.0);
        // no forms 7, 11, 18 and no provincial answer: the values the T1 stores
        p.refreshWizardRecords(false);
        QCOMPARE(record->amount(L::F_FedUnusedTuition), 1.0);
        QCOMPARE(record->amount(L::F_ProvUnusedTuition), 2.0);
        QCOMPARE(record->amount(L::F_RRSPDeductionLimit), 3.0);
        QCOMPARE(record->amount(L::F_UnusedRRSPContrib), 4.0);
        QCOMPARE(record->amount(L::F_T1212Balance), 5.0);
        QCOMPARE(record->amount(L::F_HBPRepayment), 6.0);

        // the forms and the plug-in answer; their values are kept on the T1
        // (each new form is prefilled from the record, so all are made first)
        for (int type : {7, 11, 18})
            QVERIFY(p.getForm(type, 0, true));
        p.getForm(FormType::Schedule7, 0, false)->setAmount(TaxData_Sch7::F_DeductionLimit, 30.0);
        p.getForm(FormType::Schedule7, 0, false)->setAmount(TaxData_Sch7::F_UnusedContributions, 40.0);
        p.getForm(FormType::Schedule11, 0, false)->setAmount(TaxData_Sch11::F_CarriedForward, 10.0);
        p.getForm(FormType::T1212, 0, false)->setAmount(TaxData_T1212New::F_BalanceLastYear, 50.0);
        // The provincial unused tuition is set through the province manager. The refresh reads it
        // from there rather than from the T1 once that answer exists.
        p.provinceManager().setProvincialAmount(11001, 20.0);
        p.refreshWizardRecords(false);
        // Once the forms exist, their values win over the T1's: 10 from Schedule 11, 20 from the
        // province manager, 30 and 40 from Schedule 7, 50 from T1212.
        QCOMPARE(record->amount(L::F_FedUnusedTuition), 10.0);
        QCOMPARE(record->amount(L::F_ProvUnusedTuition), 20.0);
        QCOMPARE(record->amount(L::F_RRSPDeductionLimit), 30.0);
        QCOMPARE(record->amount(L::F_UnusedRRSPContrib), 40.0);
        QCOMPARE(record->amount(L::F_T1212Balance), 50.0);
        // The refresh also writes the values back onto the T1, so both sides agree afterwards.
        QCOMPARE(t1->amount(T1::F_LYFedTuition), 10.0);
        QCOMPARE(t1->amount(T1::F_LYProvTuition), 20.0);
        QCOMPARE(t1->amount(T1::F_LYRRSPLimit), 30.0);
        QCOMPARE(t1->amount(T1::F_LYUnusedRRSP), 40.0);
        QCOMPARE(t1->amount(T1::F_LYT1212Balance), 50.0);
    }

    void provincialRecord()
    {
        IndividualTaxData p(0, &m_fx.deps);
        setUpPerson(p);
        // The counters are read before each step, so only the change counts, whatever earlier
        // steps left behind.
        const int applied = m_fx.pluginCounter("tstApplied");
        const int filled = m_fx.pluginCounter("tstFilled");
        // With no provincial record yet, applying returns null and the plug-in is not called.
        QVERIFY(!p.applyWizardRecord(WizardRecord::Provincial));
        QCOMPARE(m_fx.pluginCounter("tstApplied"), applied);
        QVERIFY(p.findWizardData(WizardRecord::Provincial, true));
        QVERIFY(p.applyWizardRecord(WizardRecord::Provincial));
        QCOMPARE(m_fx.pluginCounter("tstApplied"), applied + 1);
        // Passing true to the refresh asks for the plug-in record to be filled as well. The fill
        // counter rises by exactly one.
        p.refreshWizardRecords(true);
        QCOMPARE(m_fx.pluginCounter("tstFilled"), filled + 1);
    }

    void missingRecordChangesNothing_data()
    {
        QTest::addColumn<int>("type");
        // One row for each record type from General through Provincial. The value 7 is added as a
        // further row below.
        for (int type = WizardRecord::General; type <= WizardRecord::Provincial; ++type)
            QTest::addRow("type %d", type) << type;
        QTest::newRow("type 7") << 7;
    }
    void missingRecordChangesNothing()
    {
        QFETCH(int, type);
        DependantInfoStruct deps;
        IndividualTaxData p(0, &deps);
        T1 *t1 = setUpPerson(p);
        t1->setAmount(T1::F_47600, 5.0);
        t1->setAmount(T1::F_LYFedTuition, 6.0);
        const int applied = m_fx.pluginCounter("tstApplied");
        // With no record of that type, applying must return null.
        QVERIFY(!p.applyWizardRecord(type));
        // Only the T1 exists afterwards, so no form was created and the shared list stays empty.
        QCOMPARE(p.formCount(0), 1);
        QCOMPARE(deps.count(), 0);
        QCOMPARE(t1->amount(T1::F_47600), 5.0);
        QCOMPARE(t1->amount(T1::F_LYFedTuition), 6.0);
        // The tuition counter still reads -1 because nothing was reported to the plug-in after
        // init's reset.
        QCOMPARE(m_fx.pluginCounter("tstTuitionCents"), -1);
        QCOMPARE(m_fx.pluginCounter("tstApplied"), applied);
    }
};

// The test main starts the core application and runs every private slot of this class in
// declaration order.
BQ_TEST_MAIN_CORE(TestWizardRecords)
#include "tst_wizardrecords.moc"
