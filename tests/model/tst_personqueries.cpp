/*
 * Checks IndividualTaxData's queries and updates: the result summary line, look-ups of amounts,
 * flags and texts by numeric code, filing-status marking, the return file name, name splitting,
 * preparer details and form prefill from settings, spouse and age checks, and self-employment
 * totals. Settings come from MapSettings, which initTestCase installs as the settings source, and
 * the clock is pinned there so time-stamped texts can be compared exactly. init empties the
 * settings before every test, so each test supplies only the keys it needs. Each test makes its
 * own person on the fixture's shared dependants, and most first give it a T1 through addT1.
 */
#include "bqtest.h"
#include "ctaxdata_rc71.h"
#include "ctaxdata_t1153.h"
#include "ctaxdata_t5013.h"
#include "personfixture.h"
#include "settingsseam.h"
#include "taxdata_lastyearamounts.h"
#include "taxdata_sch11.h"
#include "taxdata_sch5.h"
#include "taxdata_sch6.h"
#include "taxdata_t1013new.h"
#include "taxdata_t1135new.h"
#include "taxdata_t183new.h"
#include "taxdata_t185.h"
#include "taxdata_t1163new.h"
#include "taxdata_t1new.h"
#include "taxdata_t2042new.h"
#include "taxdata_t2121new.h"
#include "taxdata_t2125_new.h"
#include "utils.h"
#include "formtypes.h"

namespace {
// A settings source backed by a map. A missing key comes back as an empty QString, and configValue
// is always empty.
class MapSettings : public SettingsSource
{
public:
    QString userSetting(const QString &name) const override { return values.value(name); }
    QString configValue(const QString &) const override { return QString(); }
    // Filled by each test that needs settings and emptied by init, so no values leak from one test
    // to the next.
    QMap<QString, QString> values;
};
} // namespace

class TestPersonQueries : public QObject
{
    Q_OBJECT
    PersonFixture m_fx;
    // Installed as the global settings source for the whole test case. cleanupTestCase clears that
    // pointer before the member goes away.
    MapSettings m_settings;

    // The SIN set here is the value that the taxpayer-text, filing-identity and prefill checks
    // expect back. The name defaults give "Anne Roy", which several prefill rows compare against.
    static TaxData_T1New *addT1(IndividualTaxData &p, const QString &first = QStringLiteral("Anne"),
                                const QString &last = QStringLiteral("Roy"))
    {
        auto *t1 = static_cast<TaxData_T1New *>(p.addForm(FormType::T1, 0, true, 0, false)->object.get());
        t1->setFirstName(first);
        t1->setLastName(last);
        t1->setSin(QStringLiteral("046454286"));
        return t1;
    }

private slots:
    // The fixed clock feeds every expected text that carries the current time: the T185 PAD
    // message and the T1ADJ and T1013 prefill rows. It must be set before those forms are created.
    void initTestCase()
    {
        QVERIFY(m_fx.setUp());
        setSettingsSource(&m_settings);
        setCurTimeSource([] { return QDateTime(QDate(2025, 3, 4), QTime(10, 20, 30)); });
    }
    void cleanupTestCase()
    {
        // Both global sources are reset before the fixture is torn down, so nothing keeps pointing
        // at this test object's settings.
        setSettingsSource(nullptr);
        setCurTimeSource(nullptr);
        m_fx.tearDown();
    }
    void init() { m_settings.values.clear(); }

    // The tail shows the refund only when one is really owed. A refund below a cent counts as
    // none, so the balance due is shown instead. Zero, and negative zero, print as "[Balance
    // Due]=0.00" with no minus sign.
    void summaryLine_data()
    {
        QTest::addColumn<double>("refund");
        QTest::addColumn<double>("balanceDue");
        QTest::addColumn<QString>("tail");
        QTest::newRow("refund") << 1234.5 << 0.0 << QStringLiteral("[Refund]=1234.50");
        QTest::newRow("balance due") << 0.0 << 310.25 << QStringLiteral("[Balance Due]=310.25");
        QTest::newRow("zero") << 0.0 << 0.0 << QStringLiteral("[Balance Due]=0.00");
        QTest::newRow("negative zero") << 0.0 << -0.0 << QStringLiteral("[Balance Due]=0.00");
        QTest::newRow("refund below a cent") << 0.005 << 12.0 << QStringLiteral("[Balance Due]=12.00");
    }
    void summaryLine()
    {
        QFETCH(double, refund);
        QFETCH(double, balanceDue);
        QFETCH(QString, tail);
        IndividualTaxData p(0, &m_fx.deps);
        TaxData_T1New *t1 = addT1(p);
        t1->setAmount(TaxData_T1New::F_15000, 50000);
        // The net income of 45000.456 shows the two-decimal rounding in the summary, which prints
        // it as 45000.46.
        t1->setAmount(TaxData_T1New::F_23600, 45000.456);
        t1->setAmount(TaxData_T1New::F_26000, 44000);
        t1->setAmount(TaxData_T1New::F_48400, refund);
        t1->setAmount(TaxData_T1New::F_48500, balanceDue);
        QCOMPARE(QString(p.resultSummaryLine()),
                 QStringLiteral("[Total Income]=50000.00 [Net Income]=45000.46 [Taxable Income]=44000.00 ") + tail);
    }

    // Without a T1 the summary is a fixed message and no amounts are read.
    void summaryWithoutT1()
    {
        IndividualTaxData p(0, &m_fx.deps);
        QCOMPARE(QString(p.resultSummaryLine()), QStringLiteral("No tax return is opened."));
    }

    // getAmount returns false without a T1 or for an unknown code, and then leaves the output as
    // it was (x stays 7). Code 483 passes a negative balance through with its sign. Code 367
    // treats an amount under 0.009 as absent: 0.008 fails and 0.009 succeeds. Code 995 succeeds
    // but yields 0 here.
    void amountsByCode()
    {
        IndividualTaxData p(0, &m_fx.deps);
        double x = 7;
        QVERIFY(!p.getAmount(150, x));   // no T1
        TaxData_T1New *t1 = addT1(p);
        t1->setAmount(TaxData_T1New::F_NetBalance, -55);
        QVERIFY(!p.getAmount(999, x));
        QCOMPARE(x, 7.0);
        QVERIFY(p.getAmount(483, x));
        QCOMPARE(x, -55.0);
        t1->setAmount(TaxData_T1New::F_30500, 0.008);
        QVERIFY(!p.getAmount(367, x));
        t1->setAmount(TaxData_T1New::F_30500, 0.009);
        QVERIFY(p.getAmount(367, x));
        int year = 0;
        QVERIFY(p.getIntValue(995, year));
        QCOMPARE(year, 0);
    }

    // An unhandled code returns false and keeps the caller's text. Code 17 joins the first and
    // last names with a space, and code 1 gives the SIN.
    void taxpayerTexts()
    {
        IndividualTaxData p(0, &m_fx.deps);
        addT1(p);
        QString text = QStringLiteral("unchanged");
        QVERIFY(!p.getTaxpayerText(2, text));
        QCOMPARE(text, QStringLiteral("unchanged"));
        QVERIFY(p.getTaxpayerText(17, text));
        QCOMPARE(text, QStringLiteral("Anne Roy"));
        QVERIFY(p.getTaxpayerText(1, text));
        QCOMPARE(text, QStringLiteral("046454286"));
    }

    // Code 303 returns true even when there is no Schedule 5, but then leaves the value alone.
    // Code 10003 returns false until a T183 carries a sign date. On the write side, code 3 sets
    // multiple-year filing, while setValue 10321 and setText 10005 are refused.
    void flagsAndValues()
    {
        IndividualTaxData p(0, &m_fx.deps);
        TaxData_T1New *t1 = addT1(p);
        int v = -5;
        QVERIFY(p.getFlagValue(303, v));   // no Schedule 5: left unchanged
        QCOMPARE(v, -5);
        p.addForm(FormType::Schedule5, 0, true, 0, false)->object->setFlag(TaxData_Sch5::F_SpouseFlag, true);
        QVERIFY(p.getFlagValue(303, v));
        QCOMPARE(v, 1);
        t1->setReFile(true);
        QVERIFY(p.getFlagValue(2, v));
        QCOMPARE(v, 1);
        QVERIFY(p.getFlagValue(10, v));
        QCOMPARE(v, 0);
        QVERIFY(!p.getFlagValue(10003, v));
        p.addForm(FormType::T183, 0, true, 0, false)->object->setDate(TaxData_T183New::F_SignDate, QDate(2025, 2, 1));
        QVERIFY(p.getFlagValue(10003, v));
        QCOMPARE(v, 1);
        QVERIFY(!p.getFlagValue(11, v));

        QVERIFY(p.setValue(3, true, 0));
        QVERIFY(t1->isMultipleYearFiling());
        QVERIFY(!p.setValue(10321, false, 5));
        QVERIFY(p.setText(10002, QStringLiteral("dcn text")));
        QVERIFY(!p.setText(10005, QStringLiteral("x")));
    }

    // `stored` is the status the T1 keeps. An accepted re-file becomes 3 and a refused re-file
    // (status 0) becomes 2; other statuses, such as 5, are kept as given. Status -1 keeps the old
    // status 9 but still takes the new confirmation. A refusal keeps the old confirmation.
    void markT1Filing_data()
    {
        QTest::addColumn<bool>("reFile");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("confirmation");
        QTest::newRow("accepted") << false << 1 << 1 << QStringLiteral("CONF");
        QTest::newRow("accepted re-file") << true << 1 << 3 << QStringLiteral("CONF");
        QTest::newRow("refused re-file") << true << 0 << 2 << QStringLiteral("old");
        QTest::newRow("refused") << false << 5 << 5 << QStringLiteral("old");
        QTest::newRow("text only") << false << -1 << 9 << QStringLiteral("CONF");
    }
    void markT1Filing()
    {
        QFETCH(bool, reFile);
        QFETCH(int, status);
        QFETCH(int, stored);
        QFETCH(QString, confirmation);
        IndividualTaxData p(0, &m_fx.deps);
        TaxData_T1New *t1 = addT1(p);
        t1->setReFile(reFile);
        // The T1 is seeded with a status and a confirmation that no row sends, so each row shows
        // which of the two the call replaced.
        t1->setFilingStatus(9);
        t1->setConfirmationNumber(QStringLiteral("old"));
        p.markFilingStatus(FormType::T1, status, QStringLiteral("CONF"));
        QCOMPARE(t1->filingStatus(), stored);
        QCOMPARE(t1->confirmationNumber(), confirmation);
    }

    // For the T1013, an error status stores the text as the error. Acceptance stores the
    // confirmation and clears the error, and after that a later error status changes nothing. An
    // amended T1135 that is accepted is stored as 3. A T185 gains a confirmation only on
    // acceptance, and its message embeds the pinned time. Other form types, such as RC71, are left
    // alone.
    void markOtherFilings()
    {
        IndividualTaxData p(0, &m_fx.deps);
        addT1(p);
        CTaxData_Form *t1013 = p.addForm(FormType::T1013, 0, true, 0, false)->object.get();
        p.markFilingStatus(FormType::T1013, 4, QStringLiteral("error"));
        QCOMPARE(t1013->text(TaxData_T1013New::F_Error), QStringLiteral("error"));
        p.markFilingStatus(FormType::T1013, 1, QStringLiteral("OK1"));
        p.markFilingStatus(FormType::T1013, 4, QStringLiteral("ignored"));   // accepted stays accepted
        QCOMPARE(t1013->intValue(TaxData_T1013New::F_FilingStatus), 1);
        QCOMPARE(t1013->text(TaxData_T1013New::F_Confirmation), QStringLiteral("OK1"));
        QCOMPARE(t1013->text(TaxData_T1013New::F_Error), QString());

        CTaxData_Form *t1135 = p.addForm(FormType::T1135, 0, true, 0, false)->object.get();
        t1135->setFlag(TaxData_T1135New::F_Amended, true);
        p.markFilingStatus(FormType::T1135, 1, QStringLiteral("T1135OK"));
        QCOMPARE(t1135->intValue(TaxData_T1135New::F_FilingStatus), 3);

        CTaxData_Form *t185 = p.addForm(FormType::T185, 0, true, 0, false)->object.get();
        p.markFilingStatus(FormType::T185, 0, QStringLiteral("no"));
        QCOMPARE(t185->text(TaxData_T185::F_Confirmation), QString());
        p.markFilingStatus(FormType::T185, 1, QStringLiteral("PAD9"));
        QCOMPARE(t185->text(TaxData_T185::F_Message),
                 QStringLiteral("You sent a PAD at 2025-03-04 10:20:30, confirmation number [PAD9]."));
        p.markFilingStatus(FormType::RC71, 1, QStringLiteral("nothing"));   // other forms: nothing
    }

    // An empty last name becomes "unknown" in the file name, and '/' is replaced by '_'.
    // splitFullName trims the T1 first name and splits it at the first space: the rest goes to
    // last, and a single word leaves last empty. The filing identity trims the initial " J " to
    // "J".
    void fileNameAndNames()
    {
        IndividualTaxData p(0, &m_fx.deps);
        TaxData_T1New *t1 = addT1(p, QStringLiteral("Anne"), QString());
        QCOMPARE(QString(p.returnFileName()), QStringLiteral("Anne_unknown"));
        t1->setLastName(QStringLiteral("O/Brien"));
        QCOMPARE(QString(p.returnFileName()), QStringLiteral("Anne_O_Brien"));

        QString first;
        CString last;
        t1->setFirstName(QStringLiteral("  Mary Ann  "));
        p.splitFullName(first, last);
        QCOMPARE(first, QStringLiteral("Mary"));
        QCOMPARE(QString(last), QStringLiteral("Ann"));
        t1->setFirstName(QStringLiteral("Mary"));
        p.splitFullName(first, last);
        QCOMPARE(first, QStringLiteral("Mary"));
        QVERIFY(last.isEmpty());

        QString sin, f, m, l, further;
        QDate dob;
        double balance = 0;
        t1->setText(TaxData_T1New::F_Initial, QStringLiteral(" J "));
        t1->setAmount(TaxData_T1New::F_NetBalance, 12.5);
        p.getFilingIdentity(sin, f, m, l, further, dob, balance);
        QCOMPARE(sin, QStringLiteral("046454286"));
        QCOMPARE(m, QStringLiteral("J"));
        QCOMPARE(balance, 12.5);
    }

    // The city line is the city, then ", " and the province only when one is set, then a space and
    // the postcode only when one is set.
    void preparerCityLine_data()
    {
        QTest::addColumn<QString>("prov");
        QTest::addColumn<QString>("postcode");
        QTest::addColumn<QString>("line");
        QTest::newRow("all") << "ON" << "K1A 0B1" << "Ottawa, ON K1A 0B1";
        QTest::newRow("no province") << "" << "K1A 0B1" << "Ottawa K1A 0B1";
        QTest::newRow("no postcode") << "ON" << "" << "Ottawa, ON";
    }
    void preparerCityLine()
    {
        QFETCH(QString, prov);
        QFETCH(QString, postcode);
        QFETCH(QString, line);
        m_settings.values = {{"BusinessCity", "Ottawa"}, {"BusinessProv", prov}, {"BusinessPostcode", postcode},
                             {"BusinessName", "Tax Co"}, {"BusinessEFileNum", "X1234"}};
        IndividualTaxData p(0, &m_fx.deps);
        TaxData_T1New *t1 = addT1(p);
        t1->setText(TaxData_T1New::F_PreparerPhone, QStringLiteral("kept"));
        // The phone setting is missing, so it reads as empty, and an empty setting does not
        // overwrite the phone already on the T1.
        p.fillPreparerInfo();
        QCOMPARE(t1->text(TaxData_T1New::F_PreparerCityLine), line);
        QCOMPARE(t1->text(TaxData_T1New::F_PreparerName), QStringLiteral("Tax Co"));
        QCOMPARE(t1->text(TaxData_T1New::F_PreparerPhone), QStringLiteral("kept"));   // empty setting
        QCOMPARE(t1->text(TaxData_T1New::F_EFileNumber), QStringLiteral("X1234"));
    }

    // Each row names a form type, one key on it and the value expected after prefill. The RC71
    // address joins BusinessAddr, city, province and postcode with ", ". The two T1135 first-name
    // keys are filled from one T1 first name of two words.
    void prefill_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("T1 preparer") << int(FormType::T1) << "PreparerName" << "Tax Co";
        QTest::newRow("T776 owner") << int(FormType::T776) << "OwnerName" << "Anne Roy";
        QTest::newRow("T2042 SIN") << int(FormType::T2042) << "OwnerSIN" << "046454286";
        QTest::newRow("T2121 owner") << int(FormType::T2121) << "OwnerName" << "Anne Roy";
        QTest::newRow("T2125 owner") << int(FormType::T2125) << "OwnerName" << "Anne Roy";
        QTest::newRow("T2125 partnership kind") << int(FormType::T2125Partnership) << "IncomeKind" << "0";
        QTest::newRow("T1163 last name") << int(FormType::T1163) << "LastName" << "Roy";
        QTest::newRow("RC71 address") << int(FormType::RC71) << "DiscounterAddress" << "1 Main St, Ottawa, ON, K1A 0B1";
        QTest::newRow("RC71 code") << int(FormType::RC71) << "DiscounterCode" << "D77";
        QTest::newRow("TL2 SIN") << int(FormType::TL2) << "SIN" << "046454286";
        QTest::newRow("T183 preparer") << int(FormType::T183) << "PreparerName" << "Tax Co";
        QTest::newRow("T183 efile") << int(FormType::T183) << "EFileNumber" << "X1234";
        QTest::newRow("T183 pre-assessment") << int(FormType::T183) << "PreAssessment" << "1";
        QTest::newRow("T1153 city") << int(FormType::T1153) << "City" << "Ottawa";
        QTest::newRow("T1135 first") << int(FormType::T1135) << "FirstName" << "Anne";
        QTest::newRow("T1135 second") << int(FormType::T1135) << "FirstName2" << "Marie";
        QTest::newRow("T1135 country") << int(FormType::T1135) << "Country" << "CAN";
        QTest::newRow("T1135 year") << int(FormType::T1135) << "YearStart" << "2024-01-01";
        QTest::newRow("T1ADJ date") << int(FormType::T1_ADJ) << "Date" << "2025-03-04 10:20:30";
        QTest::newRow("T1013 date") << int(FormType::T1013) << "Date" << "2025-03-04";
        QTest::newRow("Schedule 6 spouse") << int(FormType::Schedule6) << "SpouseFlag" << "1";
    }
    // findFormEntry is called with creation on, so a missing form is made and prefilled as it is
    // created. The T1 already exists from addT1, so it is looked up, not created, and the test
    // prefills it explicitly.
    void prefill()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, value);
        m_settings.values = {{"BusinessName", "Tax Co"}, {"BusinessAddr", "1 Main St"}, {"BusinessCity", "Ottawa"},
                             {"BusinessProv", "ON"}, {"BusinessPostcode", "K1A 0B1"}, {"DiscounterCode", "D77"},
                             {"BusinessEFileNum", "X1234"}, {"PreAssessment", "1"}};
        IndividualTaxData p(0, &m_fx.deps);
        // The padded two-word name is used only for the T1135 rows, so they can show the split
        // into FirstName and FirstName2.
        TaxData_T1New *t1 = addT1(p, type == FormType::T1135 ? QStringLiteral(" Anne Marie ") : QStringLiteral("Anne"));
        t1->setMaritalStatus(5);   // single: no spouse amount
        FormEntry *e = p.findFormEntry(type, 0, true);
        QVERIFY(e);
        if (type == FormType::T1)
            p.prefillForm(e->object.get());   // the T1 of the person itself
        QCOMPARE(e->object->valueByKey(key), value);
    }

    // With no T1, a T183 created here keeps an empty preparer name even though BusinessName is
    // set.
    void prefillWithoutT1DoesNothing()
    {
        m_settings.values = {{"BusinessName", "Tax Co"}};
        IndividualTaxData p(0, &m_fx.deps);
        FormEntry *e = p.findFormEntry(FormType::T183, 0, true);
        QCOMPARE(e->object->valueByKey(QStringLiteral("PreparerName")), QString());
    }

    // The amount from a last-year wizard record is carried into a Schedule 11 created after it, so
    // the record must be added first.
    void prefillAppliesLastYearAmounts()
    {
        IndividualTaxData p(0, &m_fx.deps);
        addT1(p);
        p.addWizardData(WizardRecord::LastYearAmounts)->object->setAmount(TaxData_LastYearAmounts::F_FedUnusedTuition, 800);
        CTaxData_Form *sch11 = p.getForm(FormType::Schedule11, 0, true);
        QCOMPARE(sch11->amount(TaxData_Sch11::F_CarriedForward), 800.0);
    }

    // With marital status 5, spouse information is reported only once a T1032 exists; status 0
    // reports it too. A birth date one year earlier than the first one turns the RRSP contribution
    // age check false, so age 71 at year end is the last age that qualifies.
    void spouseQueries()
    {
        IndividualTaxData p(0, &m_fx.deps);
        TaxData_T1New *t1 = addT1(p);
        t1->setMaritalStatus(5);
        QVERIFY(!p.hasSpouseInformation());
        p.addForm(FormType::T1032, 0, true, 0, false);
        QVERIFY(p.hasSpouseInformation());
        t1->setMaritalStatus(0);
        QVERIFY(p.hasSpouseInformation());
        t1->setDateOfBirth(QDate(1953, 6, 1));   // 71 at the end of 2024
        QVERIFY(p.isRrspContributionAge());
        t1->setDateOfBirth(QDate(1952, 6, 1));
        QVERIFY(!p.isRrspContributionAge());
    }

    // The second T2125, with income kind 1 and a loss, still makes the person report professional
    // income, and the T776 makes them report rental income. All three statements count as
    // self-employment forms, but the total is only the 1000 of the first: the -400 loss adds
    // nothing.
    void selfEmployment()
    {
        IndividualTaxData p(0, &m_fx.deps);
        QVERIFY(!p.hasSelfEmploymentForms());
        CTaxData_Form *business = p.addForm(FormType::T2125, 0, true, 0, false)->object.get();
        business->setAmount(TaxData_T2125_New::F_NetIncome, 1000);
        CTaxData_Form *loss = p.addForm(FormType::T2125, 0, true, 0, false)->object.get();
        loss->setIntValue(TaxData_T2125_New::F_IncomeKind, 1);
        loss->setAmount(TaxData_T2125_New::F_NetIncome, -400);
        p.addForm(FormType::T776, 0, true, 0, false);
        QVERIFY(p.hasBusinessIncome());
        QVERIFY(p.hasProfessionalIncome());
        QVERIFY(p.hasRentalIncome());
        QVERIFY(!p.hasFishingIncome());
        QVERIFY(!p.hasCommissionIncome());
        QVERIFY(p.hasSelfEmploymentForms());
        QCOMPARE(p.countSelfEmploymentForms(), 3);
        QCOMPARE(p.totalSelfEmploymentIncome(), 1000.0);   // a loss is not added
    }

    // Each statement adds its own net income, found by its form type; the T5013
    // adds its partnerships' incomes above zero.
    void selfEmploymentIncomeOfEachStatement_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("total");
        QTest::newRow("T1163 fishing") << int(FormType::T1163) << int(TaxData_T1163New::F_NetIncome) << 1500.0 << 1500.0;
        QTest::newRow("T2042 farming") << int(FormType::T2042) << int(TaxData_T2042New::F_NetIncome) << 2100.0 << 2100.0;
        QTest::newRow("T2121 fishing") << int(FormType::T2121) << int(TaxData_T2121New::F_NetIncome) << 5100.0 << 5100.0;
        QTest::newRow("T2125 business") << int(FormType::T2125) << int(TaxData_T2125_New::F_NetIncome) << 1250.0 << 1250.0;
        QTest::newRow("T2125 commission") << int(FormType::T2125Partnership) << int(TaxData_T2125_New::F_NetIncome) << 1310.0 << 1310.0;
        QTest::newRow("T2042 loss") << int(FormType::T2042) << int(TaxData_T2042New::F_NetIncome) << -300.0 << 0.0;
        QTest::newRow("T776 rental, not counted") << int(FormType::T776) << 0 << 0.0 << 0.0;
        QTest::newRow("T5013 partnerships") << int(FormType::T5013Schedule) << -1 << 0.0 << 700.0;
    }
    // Each row adds one statement. A field of -1 marks the T5013, whose partnership rows 500, -250
    // and 200 add 500 + 200 = 700, with the negative row skipped. A T2042 loss of -300 gives a
    // total of 0, and a T776 adds nothing to the total.
    void selfEmploymentIncomeOfEachStatement()
    {
        QFETCH(int, type);
        QFETCH(int, field);
        QFETCH(double, income);
        QFETCH(double, total);
        IndividualTaxData p(0, &m_fx.deps);
        CTaxData_Form *form = p.addForm(type, 0, true, 0, false)->object.get();
        QVERIFY(form);
        if (field >= 0) {
            form->setAmount(field, income);
        } else {
            for (double partnership : {500.0, -250.0, 200.0})
                form->rows(0).append().setNumber(CTaxData_T5013::C_NetIncome, partnership);
        }
        QCOMPARE(p.totalSelfEmploymentIncome(), total);
    }
};

BQ_TEST_MAIN_CORE(TestPersonQueries)
#include "tst_personqueries.moc"
