// Shared calculations of one person: CPP months and earnings, foreign tax
// credits, working income, the pension split, default answers and the Canada
// workers benefit tests.
#include "bqtest.h"
#include "personfixture.h"
#include "taxdata_cpt20_new.h"
#include "taxdata_slip_t4.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t1163new.h"
#include "taxdata_t1206new.h"
#include "taxdata_t1new.h"
#include "taxdata_t2125_new.h"
#include "taxdata_t2209_2036.h"
#include "taxdata_t691new.h"
#include "taxdata_t778new.h"
#include "taxdata_ws_d1.h"
#include "formtypes.h"

using T1 = TaxData_T1New;
using T2209 = TaxData_T2209_2036;
using T1032 = TaxData_T1032_New;
using T4 = TaxData_Slip_T4;

// Each test builds its own IndividualTaxData on the fixture's dependants (cwb uses a local set
// instead) and checks one shared calculation against the figures traced in the comments below.
class TestSharedCalcs : public QObject
{
    Q_OBJECT
    PersonFixture m_fx;

    // A person of a province (the plug-in loaded for Ontario only) with a T1.
    static T1 *addT1(IndividualTaxData &p, int province = 0)
    {
        // A province of 0 leaves the person's stored province untouched, so the default rows get
        // the fixture's own.
        if (province)
            p.storeReadProvince(province);
        // The new T1's data object comes back already cast, so tests can set its lines directly.
        return static_cast<T1 *>(p.addForm(FormType::T1, 0, true, 0, false)->object.get());
    }
    static T4 *addT4(IndividualTaxData &p, int province, double box14, double box16, double box17, double box26,
                     bool exempt)
    {
        // One T4 per call: box 14 is employment income, box 16 and box 17 the CPP and QPP
        // contributions, box 26 the pensionable earnings, and Switch1 marks the slip exempt from
        // CPP, as the cppEarnings rows use it.
        auto *t4 = static_cast<T4 *>(p.addSlip(SlipType::T4, 0, 0)->object.get());
        t4->setIntValue(T4::F_Province, province);
        t4->setAmount(T4::F_Box14, box14);
        t4->setAmount(T4::F_Box16, box16);
        t4->setAmount(T4::F_Box17, box17);
        t4->setAmount(T4::F_Box26, box26);
        t4->setFlag(T4::F_Switch1, exempt);
        return t4;
    }

private slots:
    // Every test needs the fixture's dependants and plug-in, so a failed setup stops the whole
    // case.
    void initTestCase() { QVERIFY(m_fx.setUp()); }
    void cleanupTestCase() { m_fx.tearDown(); }
    // Resetting the plug-in counter before each test undoes any answer a previous test scripted,
    // such as the "tstNotAllUsed" one in nonRefundableCreditsUsed.
    void init() { m_fx.pluginCounter("tstReset"); }

    // The rows read as a tax year running through the death year of the "died in March" row. CPP
    // months start the month after the 18th birthday and end at the 70th, while the other plan
    // keeps counting past 70 but stops at 71.
    void monthCounts_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("death");
        QTest::addColumn<int>("monthsBefore");
        QTest::addColumn<int>("cpp");
        QTest::addColumn<int>("other");
        const QDate alive;
        // Born in May and turning 70 that year gives January to May (5) for CPP, while the other
        // plan keeps all 12.
        QTest::newRow("70 born in May") << QDate(1954, 5, 10) << alive << 0 << 5 << 12;
        // Turning 18 in May leaves June to December, 7 months, on both counts.
        QTest::newRow("18 born in May") << QDate(2006, 5, 10) << alive << 0 << 7 << 7;
        // Turning 18 in December leaves no month after the birthday month, hence 0.
        QTest::newRow("18 born in December") << QDate(2006, 12, 1) << alive << 0 << 0 << 0;
        QTest::newRow("17") << QDate(2007, 1, 1) << alive << 0 << 0 << 0;
        QTest::newRow("71") << QDate(1953, 1, 1) << alive << 0 << 0 << 12;
        QTest::newRow("no date of birth") << QDate() << alive << 0 << 0 << 0;
        // A death in March cuts both counts to January through March; a death in an earlier year
        // does not cut anything.
        QTest::newRow("died in March 2024") << QDate(1980, 7, 1) << QDate(2024, 3, 9) << 0 << 3 << 3;
        QTest::newRow("died in 2023 counts no cut") << QDate(1980, 7, 1) << QDate(2023, 3, 9) << 0 << 12 << 12;
        QTest::newRow("70 born in May, died in March") << QDate(1954, 5, 10) << QDate(2024, 3, 9) << 0 << 3 << 3;
        // Months before reduce the year: 12 - 4 = 8. A negative figure reduces nothing, and more
        // months than the year gives CPP 0.
        QTest::newRow("four months before") << QDate(1980, 7, 1) << alive << 4 << 8 << 8;
        QTest::newRow("negative months before") << QDate(1980, 7, 1) << alive << -3 << 12 << 12;
        QTest::newRow("more months before than the year") << QDate(1980, 7, 1) << alive << 14 << 0 << -2;
    }
    void monthCounts()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, death);
        QFETCH(int, monthsBefore);
        QFETCH(int, cpp);
        QFETCH(int, other);
        IndividualTaxData p(0, &m_fx.deps);
        // Without a T1 there is no birth date to count from, so the count is 0 whatever months
        // before are given.
        QCOMPARE(p.cppMonthCount(monthsBefore), 0);
        T1 *t1 = addT1(p);
        t1->setDateOfBirth(birth);
        t1->setDate(T1::F_DeceasedDate, death);
        QCOMPARE(p.cppMonthCount(monthsBefore), cpp);
        QCOMPARE(p.otherPlanMonthCount(monthsBefore), other);
    }

    void cppEarnings()
    {
        IndividualTaxData p(0, &m_fx.deps);
        addT1(p);
        // Only the first slip (QPP paid, box 26 45000) and the fourth (Ontario, box 26 58000) make
        // the pensionable earnings checked at the end; the capped, exempt and mixed slips add none
        // of their box 26.
        addT4(p, Province::Quebec, 50000, 0, 900, 45000, false);   // QPP paid: adds nothing / adds its earnings
        addT4(p, Province::Quebec, 40000, 0, 0, 30000, false);     // Quebec, no QPP: capped 20000
        addT4(p, Province::Quebec, 12000, 0, 0, 11000, true);      // exempt: employment income only with an election
        addT4(p, Province::Ontario, 60000, 2000, 0, 58000, false);   // Ontario
        addT4(p, Province::Ontario, 5000, 0, 0, 5000, true);         // Ontario, exempt
        addT4(p, Province::Quebec, 8000, 300, 400, 8000, false);   // Quebec with CPP too
        // With no CPT20 yet, the exempt earnings are 20000 for an argument of 20000.
        QCOMPARE(p.cppExemptEarnings(20000.0), 20000.0);
        auto *cpt20 = static_cast<TaxData_CPT20_New *>(p.getForm(FormType::CPT20, 0, true));
        QVERIFY(cpt20);
        QCOMPARE(p.cppExemptEarnings(20000.0), 20000.0);
        cpt20->setAmount(TaxData_CPT20_New::F_Line16, 0.01);
        QCOMPARE(p.cppExemptEarnings(20000.0), 32000.0);
        QCOMPARE(p.cppExemptEarnings(10000.0), 20000.0);
        QCOMPARE(p.cppPensionableEarnings(), 58000.0 + 45000.0);
    }

    // Each form's foreign tax is rounded to whole dollars, halves away from zero, before the forms
    // are added. So 10.5 and -10.5 give 11 - 11 = 0, and 10.5 twice gives 22, not 21.
    void roundedForeignTaxTotals_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("total");
        QTest::newRow("10.5 and -10.5") << 10.5 << -10.5 << 0.0;
        QTest::newRow("10.5 twice") << 10.5 << 10.5 << 22.0;
        QTest::newRow("-10.5 twice") << -10.5 << -10.5 << -22.0;
        QTest::newRow("10.49") << 10.49 << 0.0 << 10.0;
        // -0.005 rounds to zero, so the total shows no negative amount.
        QTest::newRow("-0.005 is no negative") << -0.005 << 0.0 << 0.0;
    }
    void roundedForeignTaxTotals()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, total);
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = addT1(p);
        for (double paid : {first, second}) {
            auto *f = static_cast<T2209 *>(p.addForm(FormType::T2209, 0, true, 0, false)->object.get());
            f->setAmount(T2209::F_ForeignTaxPaid, paid);
            // The same amount goes in as non-business tax paid and as a business-tax row, so both
            // T1 totals are checked against one expected figure.
            f->rows(0).append().setNumber(T2209::C_BusinessTaxPaid, paid);
        }
        p.calculateForeignTaxCredits();
        QCOMPARE(t1->amount(T1::F_FtcNonBusTax), total);
        QCOMPARE(t1->amount(T1::F_FtcBusTax), total);
    }

    void foreignTaxCredits()
    {
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = addT1(p);
        // basic federal tax of the T2209: line 42900 with the dividend credit added back
        t1->setAmount(T1::F_42900, 800.0);
        // Basic federal tax works out to 800 + 200 = 1000. Each form's credit is that tax times
        // its foreign income over its net income, capped by the tax paid.
        t1->setAmount(T1::F_40425, 200.0);
        t1->setAmount(T1::F_40600, 600.0);
        t1->setAmount(T1::F_23600, 50000.0);
        t1->setAmount(T1::F_25300, 1000.0);
        static_cast<TaxData_T1206New *>(p.getForm(FormType::T1206, 0, true))->setAmount(TaxData_T1206New::F_SplitIncome, 1000.0);
        auto *t691 = static_cast<TaxData_T691New *>(p.getForm(FormType::T691, 0, true));
        auto *a = static_cast<T2209 *>(p.addForm(FormType::T2209, 0, true, 0, false)->object.get());
        a->setAmount(T2209::F_ForeignNonBusinessIncome, 10000.0);
        a->setAmount(T2209::F_ForeignTaxPaid, 1500.0);
        auto *b = static_cast<T2209 *>(p.addForm(FormType::T2209, 0, true, 0, false)->object.get());
        // With the override set, the second form keeps the net income of 20000 typed on it instead
        // of the computed 50000.
        b->setFlag(T2209::F_OverrideIncome, true);
        b->setAmount(T2209::F_NetIncome, 20000.0);
        b->setAmount(T2209::F_ForeignNonBusinessIncome, 40000.0);
        b->setAmount(T2209::F_ForeignTaxPaid, 5000.0);

        p.calculateForeignTaxCredits();
        QCOMPARE(a->amount(T2209::F_NetIncome), 50000.0);   // net + split income - deductions
        QCOMPARE(b->amount(T2209::F_NetIncome), 20000.0);   // the user's own basis
        // 1000 × 10000 / 50000 = 200, below the 1500 paid.
        QCOMPARE(a->amount(T2209::F_Credit), 200.0);
        // 1000 × 40000 / 20000 would be 2000; the credit stops at 1000, the basic federal tax.
        QCOMPARE(b->amount(T2209::F_Credit), 1000.0);
        QCOMPARE(t1->amount(T1::F_FtcCreditTotal), 1200.0);
        // This is the sum of both forms' foreign non-business income, 10000 + 40000, which only
        // happens to equal the first form's net income.
        QCOMPARE(t1->amount(T1::F_FtcNonBusIncome), 50000.0);
        QCOMPARE(t1->amount(T1::F_40500), 1000.0);            // no more than the basic federal tax
        QCOMPARE(t691->amount(TaxData_T691New::F_ForeignCredit), 1000.0);
        // The T691 income and tax paid are the second form's figures, not totals over both forms.
        QCOMPARE(t691->amount(TaxData_T691New::F_ForeignIncome), 40000.0);
        QCOMPARE(t691->amount(TaxData_T691New::F_ForeignTaxPaid), 5000.0);

        QCOMPARE(p.adjustForeignTaxCredits(), 0);
        QCOMPARE(t1->amount(T1::F_ForeignTaxAdjusted), 1200.0);
        QList<CTaxData_Form *> list;
        p.collectForeignTaxCreditForms(list);
        QCOMPARE(list.size(), 2);

        // With the T691 minimum tax still zero, the minimum-tax credit copies the form's own 200.
        // Once minimum tax is set, it takes the 1000 credit instead.
        p.copyForeignTaxCreditResults();
        QCOMPARE(a->amount(T2209::F_ReportedCredit), 200.0);
        QCOMPARE(a->amount(T2209::F_MinTaxCredit), 200.0);
        t691->setAmount(TaxData_T691New::F_MinimumTax, 50.0);
        p.copyForeignTaxCreditResults();
        QCOMPARE(a->amount(T2209::F_MinTaxCredit), 1000.0);
    }

    void incomeHelpers()
    {
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = addT1(p);
        t1->setAmount(T1::F_13500, 3000.0);
        t1->setAmount(T1::F_13700, -500.0);
        t1->setAmount(T1::F_14300, 0.005);
        QCOMPARE(p.selfEmploymentIncomeRemainder(10000.0), 7000.0);
        // A remainder that would be negative, 1000 - 3000, comes back as 0.
        QCOMPARE(p.selfEmploymentIncomeRemainder(1000.0), 0.0);

        t1->setAmount(T1::F_10100, 20000.0);
        t1->setAmount(T1::F_10400, 500.0);
        t1->setAmount(T1::F_10105, 1000.0);
        t1->setAmount(T1::F_13010, 300.0);
        p.getForm(FormType::T2125, 0, true)->setAmount(TaxData_T2125_New::F_NetIncome, 4000.0);
        p.getForm(FormType::T1163, 0, true)->setAmount(TaxData_T1163New::F_NetIncome, -200.0);
        // 20000 + 500 + 1000 + 300 + 4000 from the T2125 = 25800; the T1163 loss of -200 is left
        // out.
        QCOMPARE(p.workingIncome(), 25800.0);
        // Without an earned-income amount on a T778, the adjustment is 0.
        QCOMPARE(p.getT778IncomeAdjustment(), 0.0);
        p.getForm(FormType::T778, 0, true)->setAmount(TaxData_T778New::F_EarnedIncome, 1500.0);
        QCOMPARE(p.getT778IncomeAdjustment(), 1500.0);
    }

    void pensionSplit_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("maritalStatus");
        QTest::addColumn<bool>("spouseShown");
        // Marital status 0 and 1 show the spouse on the form; 5 leaves the spouse's name and age
        // blank even though the T1 holds them.
        QTest::newRow("transfers, married") << 0 << 0 << true;
        QTest::newRow("transfers, single") << 0 << 5 << false;
        QTest::newRow("receives, common-law") << 1 << 1 << true;
    }
    void pensionSplit()
    {
        QFETCH(int, role);
        QFETCH(int, maritalStatus);
        QFETCH(bool, spouseShown);
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = addT1(p);
        t1->setFirstName(QStringLiteral("Anne"));
        t1->setLastName(QStringLiteral("Roy"));
        t1->setSin(QStringLiteral("046454286"));
        t1->setDateOfBirth(QDate(1955, 2, 1));
        t1->setMaritalStatus(maritalStatus);
        t1->setSpouseFirstName(QStringLiteral("Paul"));
        t1->setSpouseLastName(QStringLiteral("Roy"));
        t1->setSpouseDateOfBirth(QDate(1950, 1, 1));
        t1->setAmount(T1::F_11500, 6000.0);
        // The 77s show that the split overwrites these lines rather than adding to them.
        for (int f : {T1::F_11600, T1::F_21000, T1::F_SplitPensionTax, T1::F_SplitPensionAdjust})
            t1->setAmount(f, 77.0);
        auto *form = static_cast<T1032 *>(p.getForm(FormType::T1032, 0, true));
        form->setIntValue(T1032::F_Role, role);
        form->setAmount(T1032::F_SplitAmount, 3000.0);
        p.calculatePensionSplit(form);

        const int selfFirst = role == 0 ? T1032::F_FirstName : T1032::F_SpouseFirstName;
        const int otherFirst = role == 0 ? T1032::F_SpouseFirstName : T1032::F_FirstName;
        QCOMPARE(form->text(selfFirst), QStringLiteral("Anne"));
        QCOMPARE(form->text(otherFirst), spouseShown ? QStringLiteral("Paul") : QString());
        // The ages are taken at the end of the tax year: born in February 1955 gives 69, and the
        // spouse born in January 1950 gives 74.
        QCOMPARE(form->intValue(role == 0 ? T1032::F_Age : T1032::F_SpouseAge), 69);
        QCOMPARE(form->intValue(role == 0 ? T1032::F_SpouseAge : T1032::F_Age), spouseShown ? 74 : 0);
        QCOMPARE(form->amount(T1032::F_MaxSplit), role == 0 ? 3000.0 : 0.0);
        QCOMPARE(t1->amount(T1::F_21000), role == 0 ? 3000.0 : 0.0);
        QCOMPARE(t1->amount(T1::F_11600), role == 0 ? 0.0 : 3000.0);

        // the tax side: the pension amount is capped at 2000 on either side
        form->setAmount(T1032::F_OtherPension, 3000.0);
        form->setAmount(T1032::F_EligiblePension, 6000.0);
        form->setAmount(T1032::F_TaxDeductedTransferred, 600.0);
        form->setAmount(T1032::F_F5344, 250.0);
        p.calculatePensionSplitTax();
        QCOMPARE(t1->amount(T1::F_SplitPensionAmount), 2000.0);
        // The adjustment is the split amount with a sign: removed from the transferor and added to
        // the receiver.
        QCOMPARE(t1->amount(T1::F_SplitPensionAdjust), role == 0 ? -3000.0 : 3000.0);
        if (role == 0)
            QCOMPARE(form->amount(T1032::F_PensionAmount), 3000.0);
        else
            QCOMPARE(t1->amount(T1::F_SplitPensionTax), 250.0);
    }

    void pensionSplitWithoutElection()
    {
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = addT1(p);
        const QList<int> fields{T1::F_11600, T1::F_21000, T1::F_SplitPensionTax, T1::F_SplitPensionAdjust,
                                T1::F_SplitPensionAmount};
        for (int f : fields)
            t1->setAmount(f, 77.0);
        p.calculatePensionSplit(nullptr);
        p.calculatePensionSplitTax();
        for (int f : fields)
            QCOMPARE(t1->amount(f), 0.0);
    }

    void defaultAnswers_data()
    {
        QTest::addColumn<double>("dividends");
        QTest::addColumn<double>("worksheetDividends");
        QTest::addColumn<double>("gains");
        QTest::addColumn<double>("preset");
        QTest::addColumn<double>("t1Answer");
        QTest::addColumn<double>("t691Answer");
        QTest::newRow("nothing calls") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("dividends and gains") << 120.0 << 0.0 << 50.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("worksheet dividends") << 0.0 << 80.0 << 0.0 << 0.0 << 1.0 << 0.0;
        // 0.008 is below a cent, so it does not count as dividends or gains.
        QTest::newRow("below the threshold") << 0.008 << 0.0 << 0.008 << 0.0 << 0.0 << 0.0;
        // An existing answer of 2 is never overwritten.
        QTest::newRow("answered stays") << 120.0 << 0.0 << 50.0 << 2.0 << 2.0 << 2.0;
    }
    void defaultAnswers()
    {
        QFETCH(double, dividends);
        QFETCH(double, worksheetDividends);
        QFETCH(double, gains);
        QFETCH(double, preset);
        QFETCH(double, t1Answer);
        QFETCH(double, t691Answer);
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = addT1(p);
        t1->setAmount(T1::F_12000, dividends);
        t1->setAmount(T1::F_12700, gains);
        t1->setAmount(T1::F_DividendAnswer, preset);
        p.getForm(FormType::Worksheet5000D1, 0, true)->setAmount(TaxData_WS_D1::F_EligibleActual, worksheetDividends);
        auto *t691 = p.getForm(FormType::T691, 0, true);
        t691->setAmount(TaxData_T691New::F_CapitalGainsAnswer, preset);
        p.setDefaultAnswers();
        QCOMPARE(t1->amount(T1::F_DividendAnswer), t1Answer);
        QCOMPARE(t691->amount(TaxData_T691New::F_CapitalGainsAnswer), t691Answer);
    }

    void nonRefundableCreditsUsed()
    {
        IndividualTaxData p(0, &m_fx.deps);
        m_fx.inOntario(p);
        // Without a T1 the credits do not count as all used.
        QVERIFY(!p.isNonRefundableCreditAllUsed());
        T1 *t1 = addT1(p);
        t1->setAmount(T1::F_35000, 500.0);
        t1->setAmount(T1::F_40400, 400.0);
        QVERIFY(p.isNonRefundableCreditAllUsed());
        // The province plug-in has a say as well: its "not all used" reply makes the result false
        // even though the federal lines still show the credits as all used.
        m_fx.pluginCounter("tstNotAllUsed");
        QVERIFY(!p.isNonRefundableCreditAllUsed());
        m_fx.pluginCounter("tstReset");
        t1->setAmount(T1::F_40400, 600.0);
        // 600 is more than the 500 of credits, so they are no longer all used.
        QVERIFY(!p.isNonRefundableCreditAllUsed());
    }

    void cwb_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("maritalStatus");
        QTest::addColumn<bool>("children");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<double>("working");
        QTest::addColumn<double>("net");
        QTest::addColumn<bool>("mayQualify");
        QTest::addColumn<bool>("passes");
        // Quebec's own thresholds for the suggestion; the federal figures for the income test
        QTest::newRow("QC single 2400.01 / 20332.97") << int(Province::Quebec) << 5 << false << false << 2400.01 << 20332.97 << true << false;
        QTest::newRow("QC single 2400 / 20332.97") << int(Province::Quebec) << 5 << false << false << 2400.0 << 20332.97 << false << false;
        QTest::newRow("QC single at the limit") << int(Province::Quebec) << 5 << false << false << 3000.0 << 20332.99 << false << true;
        QTest::newRow("QC single with children") << int(Province::Quebec) << 5 << true << false << 3000.0 << 16974.0 << true << true;
        // 2024 federal figures: 3000 working income, nil at 36749 single and 48093 family
        QTest::newRow("ON single just inside") << int(Province::Ontario) << 5 << false << false << 3000.01 << 36748.99 << true << true;
        // At exactly the nil point the suggestion fails but the income test passes: the suggestion
        // needs net income below it, while the test only needs it not above.
        QTest::newRow("ON single at the nil point") << int(Province::Ontario) << 5 << false << false << 3000.01 << 36749.0 << false << true;
        QTest::newRow("ON single over the nil point") << int(Province::Ontario) << 5 << false << false << 3000.01 << 36749.01 << false << false;
        QTest::newRow("ON single below the threshold") << int(Province::Ontario) << 5 << false << false << 2999.99 << 20000.0 << false << false;
        // A child among the dependants gives the family nil point of 48093 even for a single
        // status.
        QTest::newRow("ON single with children") << int(Province::Ontario) << 4 << true << false << 5000.0 << 48000.0 << true << true;
        // the supplement's nil point: 36,748 + 821 / 15 % = 42,221.33
        QTest::newRow("ON single disabled") << int(Province::Ontario) << 5 << false << true << 1150.01 << 42221.0 << true << true;
        QTest::newRow("ON single disabled over") << int(Province::Ontario) << 5 << false << true << 1150.01 << 42221.34 << false << false;
        // Status 2, with no working income at all, is still judged against the family limit of
        // 48093.
        QTest::newRow("ON widowed, family limit") << int(Province::Ontario) << 2 << false << false << 0.0 << 48093.0 << false << true;
        QTest::newRow("ON married over the family limit") << int(Province::Ontario) << 0 << false << false << 9000.0 << 48093.01 << false << false;
        // Alberta and Nunavut have their own 2024 figures
        QTest::newRow("AB single") << int(Province::Alberta) << 5 << false << false << 2760.01 << 36831.0 << true << true;
        QTest::newRow("AB single below its threshold") << int(Province::Alberta) << 5 << false << false << 2759.0 << 30000.0 << false << false;
        QTest::newRow("NU single") << int(Province::Nunavut) << 5 << false << false << 6000.01 << 65000.0 << true << true;
        QTest::newRow("NU single below its threshold") << int(Province::Nunavut) << 5 << false << false << 5999.0 << 30000.0 << false << false;
    }
    void cwb()
    {
        QFETCH(int, province);
        QFETCH(int, maritalStatus);
        QFETCH(bool, children);
        QFETCH(bool, disabled);
        QFETCH(double, working);
        QFETCH(double, net);
        QFETCH(bool, mayQualify);
        QFETCH(bool, passes);
        DependantInfoStruct deps;
        // A local dependant list is used so the child appears only in the rows that ask for one.
        if (children) {
            deps.AllocData(1);
            deps.at(0).relation = DependantInfo::Child;
            deps.at(0).birthDate = QDate(2015, 4, 1);
        }
        IndividualTaxData p(0, &deps);
        T1 *t1 = addT1(p, province);
        t1->setDateOfBirth(QDate(1980, 1, 1));
        t1->setMaritalStatus(maritalStatus);
        t1->setFlag(T1::F_Disabled, disabled);
        t1->setAmount(T1::F_10100, working);
        t1->setAmount(T1::F_23600, net);
        // The suggestion and the income test are separate calls, so each row sets both
        // expectations.
        QCOMPARE(p.mayQualifyForCwb(), mayQualify);
        QCOMPARE(p.passesCwbIncomeTest(), passes);
    }

    void cwbAgeAndImmigration()
    {
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = addT1(p, 9);
        t1->setMaritalStatus(5);
        t1->setAmount(T1::F_10100, 10000.0);
        t1->setAmount(T1::F_23600, 10000.0);
        // At 18 the person fails both checks; at 19, with the same incomes, both pass.
        t1->setDateOfBirth(QDate(2006, 1, 1));   // 18
        QVERIFY(!p.mayQualifyForCwb());
        QVERIFY(!p.passesCwbIncomeTest());
        t1->setDateOfBirth(QDate(2005, 1, 1));   // 19
        QVERIFY(p.mayQualifyForCwb());
        QVERIFY(p.passesCwbIncomeTest());
        // An entry date within the year makes both checks fail again.
        t1->setDate(T1::F_EntryDate, QDate(2024, 5, 1));
        QVERIFY(!p.mayQualifyForCwb());
        QVERIFY(!p.passesCwbIncomeTest());
    }

    void cwbSpouse()
    {
        // the spouse's net income adds to both the working income and the adjusted net income
        IndividualTaxData p(0, &m_fx.deps);
        T1 *t1 = addT1(p, 11);
        t1->setDateOfBirth(QDate(1980, 1, 1));
        t1->setMaritalStatus(0);
        t1->setAmount(T1::F_10100, 3000.0);
        t1->setAmount(T1::F_23600, 20000.0);
        t1->setAmount(T1::F_SpouseNetIncome, 700.0);
        // 3000 of working income plus the spouse's 700 gives 3700, which clears the threshold the
        // next comment gives.
        QVERIFY(p.mayQualifyForCwb());
        t1->setAmount(T1::F_SpouseNetIncome, 500.0);
        QVERIFY(!p.mayQualifyForCwb());    // 3500 does not pass 3600
        t1->setAmount(T1::F_SpouseNetIncome, 11500.0);
        QVERIFY(!p.mayQualifyForCwb());    // 31500 adjusted net income passes 31434.05
    }
};

BQ_TEST_MAIN_CORE(TestSharedCalcs)
#include "tst_sharedcalcs.moc"
