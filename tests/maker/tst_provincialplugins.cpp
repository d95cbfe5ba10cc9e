// The provincial and territorial plug-ins work the 2024 provincial tax of a
// person from the T1, called as the calculation stages call them. Every
// expected line is worked by hand from the published 2024 figures; the working
// is in the comment beside the row (amounts rounded to the cent at each line).
#include "bqtest.h"
#include "cmultiprovstaxmgr.h"
#include "cprovincialtaxmanager.h"
#include "dependantinfostruct.h"
#include "formtables.h"
#include "formtypes.h"
#include "taxdata_sch9.h"
#include "taxdata_t1ksnew.h"
#include "taxdata_t1new.h"

#include <cstring>

namespace {

using Lines = QVariantMap;

int formOfProvince(int province, const char *suffix)
{
    const ProvinceForms &p = Province_Forms_Info[province];
    for (int i = 0; i < p.count; ++i) {
        const char *name = Global_Forms_Info[p.rows[i].type].name;
        const size_t n = std::strlen(name), m = std::strlen(suffix);
        if (n >= m && std::strcmp(name + n - m, suffix) == 0)
            return p.rows[i].type;
    }
    return 0;
}

// An employee's T1: pay on line 10100, base CPP (30800), EI (31200), net and taxable income.
Lines employee(double pay, double cpp, double ei, double net)
{
    return {{"10100", pay}, {"30800", cpp}, {"31200", ei}, {"23600", net}, {"26000", net}, {"MaritalStatus", 5}};
}

Lines with(Lines lines, const Lines &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        lines.insert(it.key(), it.value());
    return lines;
}

// Loads the province's plug-in as the current one and types the T1's lines; answers what was
// refused (the plug-in or a line's key), empty when all was taken.
QString loadProvinceAndT1(CMultiProvsTaxMgr &mgr, int province, TaxData_T1New &t1, const Lines &lines)
{
    if (!mgr.getManager(province, true))
        return QStringLiteral("the plug-in");
    mgr.setCurrentProvince(province);
    t1.setMainTaxProvince(province);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        if (!t1.setValueByKey(it.key(), it.value().toString()))
            return it.key();
    return QString();
}

bool sameCents(double a, double b)
{
    return qAbs(a - b) < 0.005;
}

// Types the lines into the form by key; answers the key refused, empty when all was taken.
QString typeInto(CTaxData_Form &form, const Lines &typed)
{
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        if (!form.setValueByKey(it.key(), it.value().toString()))
            return it.key();
    return QString();
}

// Each expected line against the one got by its key: the first that differs by a cent or
// more, said; empty when all agree. "42800" and "47900" are the T1's, the rest the 428's
// (or, written "479:<key>", the 479's).
QString differingLine(const Lines &expected, const TaxData_T1New &t1, CTaxData_Form *form428,
                      CTaxData_Form *form479 = nullptr)
{
    const QString of479 = QStringLiteral("479:");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        double got = -1.0;
        if (it.key() == QLatin1String("42800"))
            got = t1.amount(TaxData_T1New::F_42800);
        else if (it.key() == QLatin1String("47900"))
            got = t1.amount(TaxData_T1New::F_47900);
        else if (it.key().startsWith(of479))
            got = form479 ? form479->valueByKey(it.key().mid(of479.size())).toDouble() : -1.0;
        else if (form428)
            got = form428->valueByKey(it.key()).toDouble();
        const double want = it.value().toDouble();
        if (!sameCents(got, want))
            return QStringLiteral("%1: got %2, expected %3").arg(it.key()).arg(got, 0, 'f', 2).arg(want, 0, 'f', 2);
    }
    return QString();
}

// The stages' calls on the plug-ins of one person (stage 0, 4, 5), with the
// lines each stage clears before it hands the T1 over.
void runStages(CMultiProvsTaxMgr &mgr, TaxData_T1New &t1, CTaxData_Form *sch9)
{
    mgr.setTaxFormInfo(&t1, nullptr);
    mgr.calculateStagePart3(false, 0, &t1);
    mgr.calculateStagePart1(&t1);
    ProvStageForms forms;
    forms.t1 = &t1;
    forms.sch9 = sch9;
    mgr.calculateStagePart4(forms);
    for (int line : {TaxData_T1New::F_42800, TaxData_T1New::F_47900})
        t1.setAmount(line, 0.0);
    mgr.calculateStagePart5(&t1, forms);
    for (int line : {TaxData_T1New::F_42800, TaxData_T1New::F_47900})
        t1.setAmount(line, 0.0);
    mgr.calculateStagePart2(&t1, 0, nullptr, nullptr);
}

} // namespace

class TestProvincialPlugins : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(BQ_BIN_DIR));
    }

    void provincialTax_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<Lines>("t1");
        QTest::addColumn<int>("children");      // born 2016 and later
        QTest::addColumn<double>("donations");  // entered on Schedule 9
        QTest::addColumn<double>("tuition");    // carried forward on the provincial S11
        QTest::addColumn<Lines>("expected");    // lines of the 428 by key; "42800" the T1's line

        // Employee of 60,000: CPP 4.95 % x 56,500 = 2,796.75; EI 1.66 % x 60,000 = 996.00;
        // net 60,000 - enhanced CPP 565.00 = 59,435.
        const Lines pay60 = employee(60000, 2796.75, 996.00, 59435);
        // Employee of 100,000 (250,000): CPP 3,217.50, EI 1,049.12 (maxima); net less 650 + 188 = 838.
        // Employee of 30,000: CPP 4.95 % x 26,500 = 1,311.75; EI 498.00; net 30,000 - 265 = 29,735.
        const Lines pay30 = employee(30000, 1311.75, 498.00, 29735);

        // AB: pay 60,000, interest 500, eligible dividends 2,000 (x 1.38 = 2,760), other 1,000
        // (x 1.15 = 1,150), gifts 1,000. Net 59,435 + 3,910 + 500 = 63,845 x 10 % = 6,384.50;
        // (21,885 + 2,796.75 + 996) = 25,677.75 x 10 % = 2,567.78; gifts 200 x 60 % + 800 x 21 % = 288;
        // dividends 2,760 x 8.12 % (224.11) + 1,150 x 2.18 % (25.07) = 249.18; 6,384.50 - 2,855.78 - 249.18
        QTest::newRow("AB dividends and gifts")
            << int(Province::Alberta) << with(pay60, {{"12000", 3910}, {"12010", 1150}, {"12100", 500}, {"23600", 63845}, {"26000", 63845}})
            << 0 << 1000.0 << 0.0
            << Lines{{"TaxOnIncome", 6384.50}, {"NonRefundableCredits", 2567.78}, {"Donations", 288.0},
                     {"DividendCredit", 249.18}, {"42800", 3279.54}};
        // BC senior (born 1954): OAS 8,500, CPP 8,000, pension 20,000; net 36,500; federal pension 2,000.
        // 36,500 x 5.06 % = 1,846.90; (12,580 + age 5,641 + pension 1,000) x 5.06 % = 972.58;
        // BC reduction 547 - 3.56 % x (36,500 - 24,338) (432.97) = 114.03; 1,846.90 - 972.58 - 114.03
        QTest::newRow("BC senior with pension")
            << int(Province::BritishColumbia) << Lines{{"DateOfBirth", "1954-05-01"}, {"MaritalStatus", 2}, {"11300", 8500}, {"11400", 8000},
                          {"11500", 20000}, {"31400", 2000}, {"23600", 36500}, {"26000", 36500}}
            << 0 << 0.0 << 0.0
            << Lines{{"Age", 5641.0}, {"Pension", 1000.0}, {"NonRefundableCredits", 972.58},
                     {"LowIncomeReduction", 114.03}, {"42800", 760.29}};
        // MB: pay 40,000 and taxable capital gains; net 44,635; CPP 1,806.75, EI 664.00; gifts 500.
        // 44,635 x 10.8 % = 4,820.58; (15,780 + 1,806.75 + 664) x 10.8 % = 1,971.08;
        // gifts 200 x 10.8 % + 300 x 17.4 % = 73.80; family benefit 2,065 - 9 % x 44,635 < 0
        QTest::newRow("MB capital gains and gifts")
            << int(Province::Manitoba) << with(employee(40000, 1806.75, 664.00, 44635), {{"12700", 5000}})
            << 0 << 500.0 << 0.0
            << Lines{{"TaxOnIncome", 4820.58}, {"Donations", 73.80}, {"LowIncomeReduction", 0.0}, {"42800", 2775.70}};
        // NB married, spouse's net income 5,000: pay 40,000, net 39,635. 39,635 x 9.4 % = 3,725.69;
        // spouse 11,246 - 5,000 = 6,246; (13,044 + 6,246 + 1,806.75 + 664) x 9.4 % = 2,045.51;
        // reduction 781 x 2 - 3 % x (44,635 - 21,343) (698.76) = 863.24; 3,725.69 - 2,045.51 - 863.24
        QTest::newRow("NB spouse and low-income reduction")
            << int(Province::NewBrunswick) << with(employee(40000, 1806.75, 664.00, 39635),
                         {{"MaritalStatus", 0}, {"SpouseNetIncome", 5000}, {"30300", 10705}})
            << 0 << 0.0 << 0.0
            << Lines{{"Spouse", 6246.0}, {"NonRefundableCredits", 2045.51}, {"LowIncomeReduction", 863.24},
                     {"42800", 816.94}};
        // NL: pay 26,100, CPP 1,118.70, EI 433.26, net 25,874. 25,874 x 8.7 % = 2,251.04;
        // (10,818 + 1,118.70 + 433.26) x 8.7 % = 1,076.19; reduction 974 - 16 % x 2,484 = 576.56
        QTest::newRow("NL low-income reduction")
            << int(Province::NewfoundlandandLabrador) << employee(26100, 1118.70, 433.26, 25874) << 0 << 0.0 << 0.0
            << Lines{{"TaxOnIncome", 2251.04}, {"LowIncomeReduction", 576.56}, {"42800", 598.29}};
        // NT: pay 80,000, net 79,162. 50,597 x 5.9 % (2,985.22) + 28,565 x 8.6 % (2,456.59) = 5,441.81;
        // (17,373 + 3,217.50 + 1,049.12) x 5.9 % = 1,276.74
        QTest::newRow("NT employee")
            << int(Province::NorthwestTerritories) << employee(80000, 3217.50, 1049.12, 79162) << 0 << 0.0 << 0.0
            << Lines{{"TaxOnIncome", 5441.81}, {"NonRefundableCredits", 1276.74}, {"42800", 4165.07},
                     {"47900", 942.0}}; // cost of living credit: 762 + 1 % x 31,162 over the 942 maximum
        // NS self-employed, business income 45,100: CPP credit 4.95 % x 41,600 = 2,059.20; deductions
        // 5.95 % x 41,600 + 1 % x 41,600 = 2,891.20; net 42,208.80. Tax 29,590 x 8.79 % (2,600.96)
        // + 12,618.80 x 14.95 % (1,886.51) = 4,487.47; basic 8,481 + 3,000 - 6 % x 17,208.80 (1,032.53)
        // = 10,448.47; (10,448.47 + 2,059.20) x 8.79 % = 1,099.42; reduction 300 - 5 % x 27,208.80 < 0
        QTest::newRow("NS self-employed")
            << int(Province::NovaScotia) << Lines{{"MaritalStatus", 5}, {"13500", 45100}, {"31000", 2059.20}, {"23600", 42208.80},
                          {"26000", 42208.80}}
            << 0 << 0.0 << 0.0
            << Lines{{"TaxOnIncome", 4487.47}, {"BasicPersonal", 10448.47}, {"CPPSelf", 2059.20},
                     {"NonRefundableCredits", 1099.42}, {"42800", 3388.05}};
        // NU: pay 100,000, net 99,162. 53,268 x 4 % (2,130.72) + 45,894 x 7 % (3,212.58) = 5,343.30;
        // (18,767 + 3,217.50 + 1,049.12) x 4 % = 921.34
        QTest::newRow("NU employee")
            << int(Province::Nunavut) << employee(100000, 3217.50, 1049.12, 99162) << 0 << 0.0 << 0.0
            << Lines{{"TaxOnIncome", 5343.30}, {"NonRefundableCredits", 921.34}, {"42800", 4421.96},
                     {"47900", 1500.0}}; // cost of living credit: 2 % x 99,162 over the 1,500 maximum
        // ON 60,000: 51,446 x 5.05 % (2,598.02) + 7,989 x 9.15 % (730.99) = 3,329.01;
        // (12,399 + 2,796.75 + 996) x 5.05 % = 817.68; 2,511.33 under the surtax threshold;
        // no reduction (572 < tax); LIFT 875 - 5 % x 26,935 < 0; premium 600 (48,600 to 72,000)
        QTest::newRow("ON 60,000")
            << int(Province::Ontario) << pay60 << 0 << 0.0 << 0.0
            << Lines{{"TaxOnIncome", 3329.01}, {"NonRefundableCredits", 817.68}, {"Surtax", 0.0},
                     {"LowIncomeReduction", 0.0}, {"HealthPremium", 600.0}, {"42800", 3111.33}};
        // ON single parent of two, 30,000: eligible dependant 10,528 (the child has no income).
        // 29,735 x 5.05 % = 1,501.62; (12,399 + 10,528 + 1,311.75 + 498) x 5.05 % = 1,249.21; 252.41
        // left; reduction 2 x (286 + 2 x 529) = 2,688 - 252.41 covers it; premium 300 (25,000 to 36,000)
        QTest::newRow("ON 30,000 reduction with children")
            << int(Province::Ontario) << with(pay30, {{"30400", 15705}}) << 2 << 0.0 << 0.0
            << Lines{{"EligibleDependant", 10528.0}, {"NonRefundableCredits", 1249.21},
                     {"LowIncomeReduction", 252.41}, {"HealthPremium", 300.0}, {"42800", 300.0}};
        // ON 30,000, spouse earns 50,000 and claims the children; (12,399 + 1,311.75 + 498) x 5.05 %
        // = 717.54; 1,501.62 - 717.54 = 784.08; no reduction (572 < tax); LIFT 875 - 5 % x
        // (79,735 - 65,000) (736.75) = 138.25; 784.08 - 138.25 + premium 300
        QTest::newRow("ON 30,000 lower-earning spouse")
            << int(Province::Ontario) << with(pay30, {{"MaritalStatus", 0}, {"SpouseNetIncome", 50000}}) << 2 << 0.0 << 0.0
            << Lines{{"Spouse", 0.0}, {"LowIncomeReduction", 0.0}, {"LowIncomeCredit", 138.25}, {"42800", 945.83}};
        // ON 100,000, net 99,162: 2,598.02 + 47,716 x 9.15 % (4,366.01) = 6,964.03;
        // (12,399 + 3,217.50 + 1,049.12) x 5.05 % = 841.61; 6,122.42; surtax 20 % x 568.42 = 113.68
        // (under 7,108 no second tier); premium 750
        QTest::newRow("ON 100,000 first surtax tier")
            << int(Province::Ontario) << employee(100000, 3217.50, 1049.12, 99162) << 0 << 0.0 << 0.0
            << Lines{{"TaxAfterCredits", 6122.42}, {"Surtax", 113.68}, {"HealthPremium", 750.0}, {"42800", 6986.10}};
        // ON 250,000, net 249,162, medical expenses 4,000 (line 33099, before any threshold), gifts 5,000.
        // Tax: 21,074.54 to 220,000 + 29,162 x 13.16 % (3,837.72) = 24,912.26; medical 4,000 - 2,806
        // = 1,194; (12,399 + 3,217.50 + 1,049.12 + 1,194) x 5.05 % = 901.91; gifts 200 x 5.05 % +
        // 4,800 x 11.16 % = 545.78; 23,464.57; surtax 20 % x 17,910.57 (3,582.11) + 36 % x 16,356.57
        // (5,888.37) = 9,470.48; premium 900
        QTest::newRow("ON 250,000 both surtax tiers")
            << int(Province::Ontario) << with(employee(250000, 3217.50, 1049.12, 249162), {{"33099", 4000}}) << 0 << 5000.0 << 0.0
            << Lines{{"TaxOnIncome", 24912.26}, {"Medical", 1194.0}, {"Donations", 545.78},
                     {"TaxAfterCredits", 23464.57}, {"Surtax", 9470.48}, {"HealthPremium", 900.0},
                     {"42800", 33835.05}};
        // ON senior (born 1954), pension 30,000, OAS 8,500, CPP 9,000, net 47,500: age 6,054 - 15 %
        // x 2,432 = 5,689.20; pension 1,714; (12,399 + 5,689.20 + 1,714) x 5.05 % = 1,000.01;
        // 47,500 x 5.05 % = 2,398.75; premium 450 (38,500 to 48,000)
        QTest::newRow("ON senior")
            << int(Province::Ontario) << Lines{{"DateOfBirth", "1954-03-01"}, {"MaritalStatus", 5}, {"11300", 8500}, {"11400", 9000},
                          {"11500", 30000}, {"31400", 2000}, {"23600", 47500}, {"26000", 47500}}
            << 0 << 0.0 << 0.0
            << Lines{{"Age", 5689.20}, {"Pension", 1714.0}, {"NonRefundableCredits", 1000.01},
                     {"HealthPremium", 450.0}, {"42800", 1848.74}};
        // ON 60,000 with 50,000 of tuition carried forward: claimed up to 3,329.01 / 5.05 %
        // (65,920.99) - 16,191.75 = 49,729.24, which leaves no tax; premium 600
        QTest::newRow("ON tuition up to the tax")
            << int(Province::Ontario) << pay60 << 0 << 0.0 << 50000.0
            << Lines{{"Tuition", 49729.24}, {"TaxAfterCredits", 0.0}, {"42800", 600.0}};
        // PE: pay 30,000 and eligible dividends 1,000 (x 1.38 = 1,380); net 31,115.
        // 31,115 x 9.65 % = 3,002.60; (13,500 + 1,311.75 + 498) x 9.65 % = 1,477.39;
        // dividends 1,380 x 10.5 % = 144.90; reduction 350 - 5 % x 9,615 < 0
        QTest::newRow("PE dividends")
            << int(Province::PrinceEdwardIsland) << with(pay30, {{"12000", 1380}, {"23600", 31115}, {"26000", 31115}}) << 0 << 0.0 << 0.0
            << Lines{{"TaxOnIncome", 3002.60}, {"DividendCredit", 144.90}, {"42800", 1380.31}};
        // SK married with two children, spouse's net income 10,000: pay 70,000, net 70,000 - 650 - 60
        // = 69,290. Tax 52,057 x 10.5 % (5,465.99) + 17,233 x 12.5 % (2,154.13) = 7,620.12;
        // spouse 20,340 - 10,000 = 10,340; the children's amount (58210) is the lower-income
        // spouse's to claim first (it reaches this return only through SK(S2)); (18,491 + 10,340
        // + 3,217.50 + 1,049.12) x 10.5 % = 3,475.25
        QTest::newRow("SK family")
            << int(Province::Saskatchewan) << with(employee(70000, 3217.50, 1049.12, 69290),
                          {{"MaritalStatus", 1}, {"SpouseNetIncome", 10000}, {"30300", 5705}})
            << 2 << 0.0 << 0.0
            << Lines{{"Spouse", 10340.0}, {"ChildAmount", 0.0}, {"NonRefundableCredits", 3475.25},
                     {"42800", 4144.87}};
        // YT 60,000: 55,867 x 6.4 % (3,575.49) + 3,568 x 9 % (321.12) = 3,896.61; (15,705 + 2,796.75
        // + 996 + employment 1,433) x 6.4 % = 1,339.57
        QTest::newRow("YT 60,000")
            << int(Province::Yukon) << pay60 << 0 << 0.0 << 0.0
            << Lines{{"EmploymentAmount", 1433.0}, {"NonRefundableCredits", 1339.57}, {"42800", 2557.04}};
        // Quebec: no provincial tax on the T1 (a stale amount is cleared)
        QTest::newRow("QC none")
            << int(Province::Quebec) << with(pay60, {{"42800", 500}, {"47900", 20}}) << 0 << 0.0 << 0.0 << Lines{{"42800", 0.0}};
    }

    void provincialTax()
    {
        QFETCH(int, province);
        QFETCH(Lines, t1);
        QFETCH(int, children);
        QFETCH(double, donations);
        QFETCH(double, tuition);
        QFETCH(Lines, expected);

        DependantInfoStruct dependants;
        dependants.AllocData(children);
        for (int i = 0; i < children; ++i) {
            dependants.at(i).relation = DependantInfo::Child;
            dependants.at(i).birthDate = QDate(2016 + i, 6, 1);
        }
        CMultiProvsTaxMgr mgr(0, &dependants);
        TaxData_T1New return1;
        const QString refused = loadProvinceAndT1(mgr, province, return1, t1);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        TaxData_Sch9 sch9;
        sch9.setAmount(TaxData_Sch9::F_Donations, donations);

        // the person's own 428 and, with tuition, the provincial S11
        const int taxForm = formOfProvince(province, "428");
        FormObjectPtr form428 = taxForm ? mgr.createProvincialForm(taxForm, true) : nullptr;
        QCOMPARE(form428 != nullptr, province != Province::Quebec);
        FormObjectPtr s11;
        if (tuition > 0) {
            s11 = mgr.createProvincialForm(formOfProvince(province, "(S11)"), true);
            QVERIFY(s11);
            s11->setValueByCode(11001, tuition);
        }

        runStages(mgr, return1, &sch9);

        const QString apart = differingLine(expected, return1, form428.get());
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
        if (form428) // the 428 and the T1 agree
            QCOMPARE(form428->valueByCode(42800), return1.amount(TaxData_T1New::F_42800));
        double instalmentTax = -1.0;
        QVERIFY(mgr.getProvincialValue(63855, instalmentTax));
        QCOMPARE(instalmentTax, return1.amount(TaxData_T1New::F_42800));
        if (!expected.contains(QStringLiteral("47900")))
            QCOMPARE(return1.amount(TaxData_T1New::F_47900), 0.0);
    }

    // The lines found later: political contribution credits (up to the tax they reduce; Nunavut's
    // on the NU479, up to its tax less the cost of living credit), Nova Scotia's age tax credit,
    // PEI's refundable volunteer credit (63510, to line 47900), and the lines typed as worked on
    // the form, held to their maximum for each person.
    void laterLines_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<Lines>("t1");
        QTest::addColumn<Lines>("typed428");
        QTest::addColumn<Lines>("typed479");     // the 479 is made when not empty
        QTest::addColumn<int>("infirmAdults");   // infirm dependants aged 50
        QTest::addColumn<int>("infirmChildren"); // infirm children aged 10
        QTest::addColumn<Lines>("expected");     // 428 lines by key, "479:" lines of the 479, "42800", "47900"

        // interest only: net and taxable income the same
        auto interest = [](double amount) {
            return Lines{{"12100", amount}, {"23600", amount}, {"26000", amount}, {"MaritalStatus", 5}};
        };
        // AB 60,000: 6,000 - 21,885 x 10 % (2,188.50) = 3,811.50; contributions 2,000:
        // 75 % x 200 + 50 % x 900 + 900 / 3 = 900
        QTest::newRow("AB political, third tier")
            << int(Province::Alberta) << interest(60000) << Lines{{"PoliticalContributionsAB", 2000}} << Lines() << 0 << 0
            << Lines{{"ContributionCredit", 900.0}, {"42800", 2911.50}};
        // AB 25,000: 2,500 - 2,188.50 = 311.50; contributions 2,300 give the maximum 1,000, held to the tax
        QTest::newRow("AB political, up to the tax")
            << int(Province::Alberta) << interest(25000) << Lines{{"PoliticalContributionsAB", 2300}} << Lines() << 0 << 0
            << Lines{{"ContributionCredit", 311.50}, {"42800", 0.0}};
        // NS 65, 20,000: 20,000 x 8.79 % = 1,758.00; (basic 8,481 + 3,000 + age 4,141 + 1,465) = 17,087 x
        // 8.79 % = 1,501.95; 256.05 less the low-income reduction 300 - 5 % x 5,000 = 50: 206.05; the age
        // tax credit 1,000 is held to it
        QTest::newRow("NS age tax credit, up to the tax")
            << int(Province::NovaScotia) << with(interest(20000), {{"DateOfBirth", "1955-03-01"}}) << Lines() << Lines() << 0 << 0
            << Lines{{"AgeTaxCredit", 206.05}, {"42800", 0.0}};
        // NS 65, 24,000 (not under 24,000): 2,109.60 - 1,501.95 = 607.65; reduction 300 - 450 < 0
        QTest::newRow("NS 65 at 24,000: no age tax credit")
            << int(Province::NovaScotia) << with(interest(24000), {{"DateOfBirth", "1955-03-01"}}) << Lines() << Lines() << 0 << 0
            << Lines{{"AgeTaxCredit", 0.0}, {"42800", 607.65}};
        // NS 64, 20,000: 1,758.00 - 11,481 x 8.79 % (1,009.18) - 50 = 698.82; contributions 400 x 75 % = 300
        QTest::newRow("NS 64: political, no age tax credit")
            << int(Province::NovaScotia) << with(interest(20000), {{"DateOfBirth", "1960-03-01"}}) << Lines{{"PoliticalContributionsNS", 400}}
            << Lines() << 0 << 0 << Lines{{"AgeTaxCredit", 0.0}, {"ContributionCredit", 300.0}, {"42800", 398.82}};
        // PE 40,000 and a volunteer firefighter (line 31220): 32,656 x 9.65 % (3,151.30) + 7,344 x 13.63 %
        // (1,000.99) = 4,152.29 - 13,500 x 9.65 % (1,302.75) = 2,849.54; contributions 1,150: 75 + 225 + 200
        // = 500; the refundable credit 1,000 (63510) goes to line 47900
        QTest::newRow("PE political and volunteer firefighter")
            << int(Province::PrinceEdwardIsland) << with(interest(40000), {{"31220", 6000}}) << Lines{{"PoliticalContributionsPE", 1150}} << Lines()
            << 0 << 0
            << Lines{{"ContributionCredit", 500.0}, {"VolunteerRefundCredit", 1000.0}, {"42800", 2349.54},
                     {"47900", 1000.0}};
        // NT 30,000: 1,770.00 - 17,373 x 5.9 % (1,025.01) = 744.99; contributions 900: 100 + 400 = 500;
        // cost of living credit 312 + 1.25 % x 18,000 = 537
        QTest::newRow("NT political")
            << int(Province::NorthwestTerritories) << interest(30000) << Lines{{"PoliticalContributionsNT", 900}} << Lines() << 0 << 0
            << Lines{{"ContributionCredit", 500.0}, {"42800", 244.99}, {"47900", 537.0}};
        // NU 60,000: 53,268 x 4 % (2,130.72) + 6,732 x 7 % (471.24) - 18,767 x 4 % (750.68) = 1,851.28;
        // NU479: cost of living 2 % x 60,000 = 1,200; contributions 900 give 500, within 1,851.28 - 1,200
        QTest::newRow("NU479 political")
            << int(Province::Nunavut) << interest(60000) << Lines() << Lines{{"PoliticalContributions", 900}} << 0 << 0
            << Lines{{"479:PoliticalCredit", 500.0}, {"42800", 1851.28}, {"47900", 1700.0}};
        // NU 40,000: 1,600 - 750.68 = 849.32; cost of living 800; the credit is held to 849.32 - 800 = 49.32
        QTest::newRow("NU479 political, up to the tax less the cost of living credit")
            << int(Province::Nunavut) << interest(40000) << Lines() << Lines{{"PoliticalContributions", 900}} << 0 << 0
            << Lines{{"479:PoliticalCredit", 49.32}, {"42800", 849.32}, {"47900", 849.32}};
        // NT 40,000: 2,360.00; 58200 typed 7,000 for one infirm dependant, held to 5,757:
        // (17,373 + 5,757) x 5.9 % = 1,364.67; cost of living credit 312 + 1.25 % x 28,000 = 662
        QTest::newRow("NT 58200 held to 5,757")
            << int(Province::NorthwestTerritories) << interest(40000) << Lines{{"InfirmDependantsClaimed", 7000}} << Lines() << 1 << 0
            << Lines{{"InfirmDependants", 5757.0}, {"42800", 995.33}, {"47900", 662.0}};
        // two infirm dependants: up to 11,514, so 7,000 stands: 24,373 x 5.9 % = 1,438.01
        QTest::newRow("NT 58200 within two maxima")
            << int(Province::NorthwestTerritories) << interest(40000) << Lines{{"InfirmDependantsClaimed", 7000}} << Lines() << 2 << 0
            << Lines{{"InfirmDependants", 7000.0}, {"42800", 921.99}, {"47900", 662.0}};
        // where the line is worked from the dependants' net incomes, a typed amount (a file of before)
        // is not counted; without a federal line 30450 nothing is claimed. NL 40,000: 3,480.00 - 10,818
        // x 8.7 % (941.17); reduction 974 - 16 % x 16,610 < 0
        QTest::newRow("NL 58200 typed: not counted")
            << int(Province::NewfoundlandandLabrador) << interest(40000) << Lines{{"InfirmDependantsClaimed", 4000}} << Lines() << 1 << 0
            << Lines{{"InfirmDependants", 0.0}, {"42800", 2538.83}};
        // SK 60,000: 52,057 x 10.5 % (5,465.99) + 7,943 x 12.5 % (992.88) = 6,458.87 - 18,491 x 10.5 %
        // (1,941.56)
        QTest::newRow("SK 58400 typed: not counted")
            << int(Province::Saskatchewan) << interest(60000) << Lines{{"CaregiverClaimed", 12000}} << Lines() << 1 << 0
            << Lines{{"CaregiverAmount", 0.0}, {"42800", 4517.31}};
        // SK parent of an infirm child (10) whose disability amount is transferred (31800 9,872): 58480 the
        // SK 10,894 plus the supplement typed 12,000, held to 10,894; the child on 58210 (7,015):
        // (18,491 + 7,015 + 21,788) = 47,294 x 10.5 % = 4,965.87
        // Part C credits typed as their slips and certificates give them, each up to the tax left.
        // MB 60,000: 47,000 x 10.8 % (5,076.00) + 13,000 x 12.75 % (1,657.50) - 15,780 x 10.8 % (1,704.24)
        // = 5,029.26; the family tax benefit 2,065 - 9 % x 60,000 < 0; labour-sponsored credit 1,000
        QTest::newRow("MB labour-sponsored funds credit")
            << int(Province::Manitoba) << interest(60000) << Lines{{"LabourSponsoredCreditMB", 1000}} << Lines() << 0 << 0
            << Lines{{"InvestmentCredits", 1000.0}, {"42800", 4029.26}};
        // PE 100,000: 32,656 x 9.65 % (3,151.30) + 31,657 x 13.63 % (4,314.85) + 35,687 x 16.65 % (5,941.89)
        // = 13,408.04 - 1,302.75 = 12,105.29; the equity tax credit typed 9,000 is held to 7,000
        QTest::newRow("PE equity credit held to 7,000")
            << int(Province::PrinceEdwardIsland) << interest(100000) << Lines{{"EquityCreditPE", 9000}} << Lines() << 0 << 0
            << Lines{{"InvestmentCredits", 7000.0}, {"42800", 5105.29}};
        // YT 20,000: 1,280.00 - 1,005.12 = 274.88; a First Nations income tax credit of 500 is held to it
        QTest::newRow("YT First Nations credit up to the tax")
            << int(Province::Yukon) << interest(20000) << Lines{{"FirstNationsCreditYT", 500}} << Lines() << 0 << 0
            << Lines{{"InvestmentCredits", 274.88}, {"42800", 0.0}};
        // refundable ones go to line 47900, the tax unchanged: AB 60,000 as above (3,811.50); NB's
        // seniors' home renovation credit of NB(S12)
        QTest::newRow("AB stock savings plan credit, refundable")
            << int(Province::Alberta) << interest(60000) << Lines{{"StockSavingsCreditAB", 300}} << Lines() << 0 << 0
            << Lines{{"InvestmentCredits", 0.0}, {"42800", 3811.50}, {"47900", 300.0}};
        QTest::newRow("NB seniors' home renovation credit, refundable")
            << int(Province::NewBrunswick) << interest(60000) << Lines{{"SeniorsHomeRenovationCreditNB", 1000}} << Lines() << 0 << 0
            << Lines{{"InvestmentCredits", 0.0}, {"47900", 1000.0}};
        // a credit typed for another province on the form counts nowhere
        QTest::newRow("MB line on an AB428 not counted")
            << int(Province::Alberta) << interest(60000) << Lines{{"LabourSponsoredCreditMB", 1000}} << Lines() << 0 << 0
            << Lines{{"InvestmentCredits", 0.0}, {"42800", 3811.50}};
        QTest::newRow("SK under-18 supplement held to 10,894")
            << int(Province::Saskatchewan) << with(interest(60000), {{"31800", 9872}}) << Lines{{"DisabilitySupplementClaimed", 12000}}
            << Lines() << 0 << 1 << Lines{{"DisabilityTransferred", 21788.0}, {"42800", 1493.00}};
    }

    void laterLines()
    {
        QFETCH(int, province);
        QFETCH(Lines, t1);
        QFETCH(Lines, typed428);
        QFETCH(Lines, typed479);
        QFETCH(int, infirmAdults);
        QFETCH(int, infirmChildren);
        QFETCH(Lines, expected);

        DependantInfoStruct dependants;
        dependants.AllocData(infirmAdults + infirmChildren);
        for (int i = 0; i < infirmAdults + infirmChildren; ++i) {
            DependantInfo &d = dependants.at(i);
            const bool adult = i < infirmAdults;
            d.relation = adult ? DependantInfo::Other : DependantInfo::Child;
            d.birthDate = adult ? QDate(1974, 5, 1) : QDate(2014, 5, 1);
            d.infirm = true;
        }
        CMultiProvsTaxMgr mgr(0, &dependants);
        TaxData_T1New return1;
        const QString refused = loadProvinceAndT1(mgr, province, return1, t1);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        FormObjectPtr form428 = mgr.createProvincialForm(formOfProvince(province, "428"), true);
        QVERIFY(form428);
        const QString untyped = typeInto(*form428, typed428);
        QVERIFY2(untyped.isEmpty(), qPrintable(untyped));
        FormObjectPtr form479;
        if (!typed479.isEmpty()) {
            form479 = mgr.createProvincialForm(formOfProvince(province, "479"), true);
            QVERIFY(form479);
            const QString untyped479 = typeInto(*form479, typed479);
            QVERIFY2(untyped479.isEmpty(), qPrintable(untyped479));
        }

        runStages(mgr, return1, nullptr);

        const QString apart = differingLine(expected, return1, form428.get(), form479.get());
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
        if (!expected.contains(QStringLiteral("47900")))
            QCOMPARE(return1.amount(TaxData_T1New::F_47900), 0.0);
    }

    // Line 58480 for a disabled child under 18: the province's amount and its supplement, the
    // supplement less the care expenses the family deducts for the child (as the recalculation
    // notes them in the dependants record) over the province's threshold, in the share the
    // federal line 31800 is of the federal amounts. A single parent of one child
    // (born 2008-09-01, 16 at the end of 2024, or 2015-09-01, 9) with a T4 of 52,000: CPP 4.95 %
    // x 48,500 = 2,400.75, EI 1.66 % x 52,000 = 863.20, net 52,000 - enhanced CPP 485 = 51,515.
    void disabilityTransferredForAChild_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("relation");
        QTest::addColumn<bool>("infirm");
        QTest::addColumn<double>("care");
        QTest::addColumn<Lines>("t1");
        QTest::addColumn<Lines>("typed428");
        QTest::addColumn<Lines>("expected");
        const Lines parent = with(employee(52000, 2400.75, 863.20, 51515), {{"30400", 15705}});
        const QDate sixteen(2008, 9, 1);
        const QDate nine(2015, 9, 1);
        const int child = DependantInfo::Child;
        // PE: 9,872 + 5,758 federal. PE428: 32,656 x 9.65 % (3,151.30) + 18,859 x 13.63 % (2,570.48)
        // = 5,721.78; (13,500 + eligible dependant 11,466 + 2,400.75 + 863.20 + 6,890 + 4,019)
        // = 39,138.95 x 9.65 % = 3,776.91; low-income reduction 1,000 - 5 % x 30,015 < 0
        QTest::newRow("PE, 16, marked infirm")
            << int(Province::PrinceEdwardIsland) << sixteen << child << true << 0.0 << with(parent, {{"31800", 15630}}) << Lines()
            << Lines{{"DisabilityTransferred", 10909.0}, {"42800", 1944.87}};
        QTest::newRow("PE, 16, the claim with no dependant marked")
            << int(Province::PrinceEdwardIsland) << sixteen << child << false << 0.0 << with(parent, {{"31800", 15630}}) << Lines()
            << Lines{{"DisabilityTransferred", 10909.0}, {"42800", 1944.87}};
        // 4,000 of child care deducted for the child: federal 9,872 + 5,758 - (4,000 - 3,373) = 15,003;
        // PE 6,890 + 4,019 - (4,000 - 2,354) = 9,263
        QTest::newRow("PE, 16, child care 4,000")
            << int(Province::PrinceEdwardIsland) << sixteen << child << true << 4000.0 << with(parent, {{"31800", 15003}, {"21400", 4000}})
            << Lines() << Lines{{"DisabilityTransferred", 9263.0}};
        // the return's own 21400 does not count: the family deducts nothing for this child
        QTest::newRow("PE, 16, 21400 of another child's care")
            << int(Province::PrinceEdwardIsland) << sixteen << child << true << 0.0 << with(parent, {{"31800", 15630}, {"21400", 4000}})
            << Lines() << Lines{{"DisabilityTransferred", 10909.0}};
        // NB: 9,747 + 5,686
        QTest::newRow("NB, 9, marked infirm")
            << int(Province::NewBrunswick) << nine << child << true << 0.0 << with(parent, {{"31800", 15630}}) << Lines()
            << Lines{{"DisabilityTransferred", 15433.0}};
        // no dependant marked and a transfer of the federal amount alone: no supplement was claimed
        QTest::newRow("PE, 16, 9,872 with no dependant marked")
            << int(Province::PrinceEdwardIsland) << sixteen << child << false << 0.0 << with(parent, {{"31800", 9872}}) << Lines()
            << Lines{{"DisabilityTransferred", 6890.0}};
        // the federal amount without the supplement, for an infirm mother: the province's amount alone
        QTest::newRow("PE, an infirm adult")
            << int(Province::PrinceEdwardIsland) << QDate(1950, 2, 1) << int(DependantInfo::Other) << true << 0.0 << with(parent, {{"31800", 9872}})
            << Lines() << Lines{{"DisabilityTransferred", 6890.0}};
        // Alberta works its supplement: 16,882 + 12,669 = 29,551 (the 58440 cap for a person under 18)
        QTest::newRow("AB, 9, supplement worked")
            << int(Province::Alberta) << nine << child << true << 0.0 << with(parent, {{"31800", 15630}}) << Lines()
            << Lines{{"DisabilityTransferred", 29551.0}};
        // 4,000 of care: 12,669 - (4,000 - 3,455) = 12,124; the federal 15,003 claimed in full
        QTest::newRow("AB, 9, child care 4,000")
            << int(Province::Alberta) << nine << child << true << 4000.0 << with(parent, {{"31800", 15003}}) << Lines()
            << Lines{{"DisabilityTransferred", 29006.0}};
        // a supplement typed over the worked one stands: 16,882 + 10,000
        QTest::newRow("AB, 9, supplement typed")
            << int(Province::Alberta) << nine << child << true << 0.0 << with(parent, {{"31800", 15630}})
            << Lines{{"DisabilitySupplementClaimed", 10000}}
            << Lines{{"DisabilityTransferred", 26882.0}};
        // NT: 14,088 + 5,758
        QTest::newRow("NT, 9, supplement worked")
            << int(Province::NorthwestTerritories) << nine << child << true << 0.0 << with(parent, {{"31800", 15630}}) << Lines()
            << Lines{{"DisabilityTransferred", 19846.0}};
        // MB: its 6,180 and the supplement typed, held to 3,605 a child
        QTest::newRow("MB, 9, supplement typed over 3,605")
            << int(Province::Manitoba) << nine << child << true << 0.0 << with(parent, {{"31800", 15630}})
            << Lines{{"DisabilitySupplementClaimed", 4000}} << Lines{{"DisabilityTransferred", 9785.0}};
        QTest::newRow("MB, 9, supplement typed")
            << int(Province::Manitoba) << nine << child << true << 0.0 << with(parent, {{"31800", 15630}})
            << Lines{{"DisabilitySupplementClaimed", 2500}} << Lines{{"DisabilityTransferred", 8680.0}};
    }
    void disabilityTransferredForAChild()
    {
        QFETCH(int, province);
        QFETCH(QDate, birth);
        QFETCH(int, relation);
        QFETCH(bool, infirm);
        QFETCH(double, care);
        QFETCH(Lines, t1);
        QFETCH(Lines, typed428);
        QFETCH(Lines, expected);
        DependantInfoStruct dependants;
        dependants.AllocData(1);
        dependants.at(0).relation = relation;
        dependants.at(0).birthDate = birth;
        dependants.at(0).infirm = infirm;
        dependants.setCareDeducted({care});
        CMultiProvsTaxMgr mgr(0, &dependants);
        TaxData_T1New return1;
        const QString refused = loadProvinceAndT1(mgr, province, return1, t1);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        FormObjectPtr form428 = mgr.createProvincialForm(formOfProvince(province, "428"), true);
        QVERIFY(form428);
        const QString untyped = typeInto(*form428, typed428);
        QVERIFY2(untyped.isEmpty(), qPrintable(untyped));
        runStages(mgr, return1, nullptr);
        const QString apart = differingLine(expected, return1, form428.get());
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
    }

    // Line 31800 claimed for two children under 18 (2 x 15,630 = 31,260) with no dependant marked:
    // the claim holds two children. The single parent of the case above (taxable income 51,515).
    void disabilityForTwoChildrenUnmarked_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<Lines>("typed428");
        QTest::addColumn<Lines>("expected");
        // Ontario: 2 x (10,017 + 5,843) = 31,720, both on the tax reduction's line 60970; the
        // credits (over 12,399 + 31,720 at 5.05 %) leave no Ontario tax on 2,604.34: the health
        // premium alone, 450 + 25 % x (51,515 - 48,000) held to 600
        QTest::newRow("Ontario")
            << int(Province::Ontario) << Lines() << Lines{{"DisabilityTransferred", 31720.0}, {"ImpairedDependants", 2}, {"42800", 600.0}};
        // Manitoba: 2 x 6,180 and the supplement typed 8,000, held to 2 x 3,605 = 7,210
        QTest::newRow("Manitoba, the supplement typed")
            << int(Province::Manitoba) << Lines{{"DisabilitySupplementClaimed", 8000}} << Lines{{"DisabilityTransferred", 19570.0}};
        // Manitoba, nothing typed: 58480 2 x 6,180 (its supplement stays typed); the MB479 personal
        // tax credit: 195 basic + 195 eligible dependant (30400) + 113 for each of
        // the two children whose disability amount line 31800 claims + 26 for each dependent child
        // born in 2006 or later = 668, less 1 % x 51,515 (515.15) = 152.85
        QTest::newRow("Manitoba, the personal tax credit")
            << int(Province::Manitoba) << Lines() << Lines{{"DisabilityTransferred", 12360.0}, {"47900", 152.85}};
    }
    void disabilityForTwoChildrenUnmarked()
    {
        QFETCH(int, province);
        QFETCH(Lines, typed428);
        QFETCH(Lines, expected);
        DependantInfoStruct dependants;
        dependants.AllocData(2);
        for (int i = 0; i < 2; ++i) {
            dependants.at(i).relation = DependantInfo::Child;
            dependants.at(i).birthDate = QDate(2012 + 3 * i, 9, 1);
        }
        CMultiProvsTaxMgr mgr(0, &dependants);
        TaxData_T1New return1;
        const Lines t1 = with(employee(52000, 2400.75, 863.20, 51515), {{"30400", 15705}, {"31800", 31260}});
        const QString refused = loadProvinceAndT1(mgr, province, return1, t1);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        FormObjectPtr form428 = mgr.createProvincialForm(formOfProvince(province, "428"), true);
        QVERIFY(form428);
        const QString untyped = typeInto(*form428, typed428);
        QVERIFY2(untyped.isEmpty(), qPrintable(untyped));
        runStages(mgr, return1, nullptr);
        const QString apart = differingLine(expected, return1, form428.get());
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
    }

    // The optimiser's thresholds: each province's own, from its rate table. Ontario's brackets,
    // where its surtax starts for a person with the basic amount alone (Ontario tax after the
    // 12,399 x 5.05 % = 626.15 credit over 5,554: 51,446 + (6,180.15 - 2,598.023) / 9.15 %; over
    // 7,108: 102,894 + (7,734.15 - 7,305.515) / 11.16 %) and its health premium's steps (where
    // each starts and reaches its cap: 300 at 6 % over 20,000 at 25,000, ...).
    void incomeThresholds_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("Ontario") << int(Province::Ontario)
                                 << QList<double>{51446, 102894, 150000, 220000, 90594.93, 106734.82,
                                                  20000, 25000, 36000, 38500, 48000, 48600, 72000, 72600,
                                                  200000, 200600};
        QTest::newRow("Saskatchewan") << int(Province::Saskatchewan) << QList<double>{52057, 148734};
        QTest::newRow("Quebec") << int(Province::Quebec) << QList<double>{};
    }
    void incomeThresholds()
    {
        QFETCH(int, province);
        QFETCH(QList<double>, expected);
        CMultiProvsTaxMgr mgr(0, nullptr);
        QVERIFY(mgr.getManager(province, true));
        QList<double> amounts{1.0};
        mgr.getIncomeThresholds(amounts);
        QCOMPARE(amounts, QList<double>{1.0} + expected);
    }

    // The territories' cost of living credit reaches line 47900 from the
    // adjusted net income, with or without the 479 form made.
    void costOfLivingCredit_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("rdspIncome");
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<double>("credit");
        QTest::newRow("NT 10,000: 2.6 %") << int(Province::NorthwestTerritories) << 10000.0 << 0.0 << true << 260.0;
        QTest::newRow("NT 12,000: end of the first band") << int(Province::NorthwestTerritories) << 12000.0 << 0.0 << true << 312.0;
        // 312 + 1.25 % x 18,000
        QTest::newRow("NT 30,000") << int(Province::NorthwestTerritories) << 30000.0 << 0.0 << true << 537.0;
        // adjusted net income 30,000 - 2,000 of RDSP income: 312 + 1.25 % x 16,000
        QTest::newRow("NT 30,000 with RDSP income") << int(Province::NorthwestTerritories) << 30000.0 << 2000.0 << true << 512.0;
        QTest::newRow("NT 48,000: end of the second band") << int(Province::NorthwestTerritories) << 48000.0 << 0.0 << true << 762.0;
        // 762 + 1 % x 12,000
        QTest::newRow("NT 60,000") << int(Province::NorthwestTerritories) << 60000.0 << 0.0 << true << 882.0;
        QTest::newRow("NT 70,000: the maximum") << int(Province::NorthwestTerritories) << 70000.0 << 0.0 << true << 942.0;
        QTest::newRow("NT 30,000 without the form") << int(Province::NorthwestTerritories) << 30000.0 << 0.0 << false << 537.0;
        QTest::newRow("NU 30,000: 2 %") << int(Province::Nunavut) << 30000.0 << 0.0 << true << 600.0;
        QTest::newRow("NU 80,000: the maximum") << int(Province::Nunavut) << 80000.0 << 0.0 << true << 1500.0;
        QTest::newRow("NU 30,000 without the form") << int(Province::Nunavut) << 30000.0 << 0.0 << false << 600.0;
        QTest::newRow("YT none") << int(Province::Yukon) << 30000.0 << 0.0 << true << 0.0;
    }

    void costOfLivingCredit()
    {
        QFETCH(int, province);
        QFETCH(double, netIncome);
        QFETCH(double, rdspIncome);
        QFETCH(bool, withForm);
        QFETCH(double, credit);
        CMultiProvsTaxMgr mgr(0, nullptr);
        QVERIFY(mgr.getManager(province, true));
        mgr.setCurrentProvince(province);
        TaxData_T1New t1;
        t1.setMainTaxProvince(province);
        t1.setAmount(TaxData_T1New::F_23600, netIncome);
        t1.setAmount(TaxData_T1New::F_26000, netIncome);
        t1.setAmount(TaxData_T1New::F_12500, rdspIncome);
        FormObjectPtr form479;
        if (withForm)
            QVERIFY(form479 = mgr.createProvincialForm(formOfProvince(province, "479"), true));
        runStages(mgr, t1, nullptr);
        QCOMPARE(t1.amount(TaxData_T1New::F_47900), credit);
        double instalment = -1.0;
        QVERIFY(mgr.getProvincialValue(63856, instalment));
        QCOMPARE(instalment, credit);
    }

    // The Provincial Information record of each province: the fields its page shows are
    // those its forms take (the unused tuition wherever a provincial tuition schedule exists;
    // Ontario's ON-BEN the rent, the property tax and the request for the energy and property
    // tax credit; the 479 of British Columbia the rent, of Manitoba the rent and the school
    // taxes), the form they go on is asked for when missing, and the record's answers go on it
    // and come back from it.
    void provincialRecordByProvince_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("formSuffix");  // of the form that holds the rent, "" for none
        QTest::addColumn<QStringList>("shown");
        const QStringList tuition{"ProvUnusedTuition"};
        const QStringList all{"ProvUnusedTuition", "RentPaid", "PropertyTax", "ApplyBenefits"};
        for (int province = Province::Alberta; province < kProvinceCount; ++province) {
            const QByteArray name = Global_Provs_Info[province].word[1];
            if (province == Province::Ontario)
                QTest::newRow(name) << province << "-BEN" << all;
            else if (province == Province::BritishColumbia)
                QTest::newRow(name) << province << "479" << QStringList{"ProvUnusedTuition", "RentPaid", "RentMonths"};
            else if (province == Province::Manitoba)
                QTest::newRow(name) << province << "479" << QStringList{"ProvUnusedTuition", "RentPaid", "SchoolTaxes"};
            else if (province == Province::Quebec)
                QTest::newRow(name) << province << "" << QStringList();   // Quebec: no provincial forms
            else
                QTest::newRow(name) << province << "" << tuition;
        }
    }
    void provincialRecordByProvince()
    {
        QFETCH(int, province);
        QFETCH(QString, formSuffix);
        QFETCH(QStringList, shown);
        CMultiProvsTaxMgr mgr(0, nullptr);
        QVERIFY(mgr.getManager(province, true));
        mgr.setCurrentProvince(province);
        CTaxData_Form *record = mgr.createWizardData();
        QVERIFY(record);
        const FieldTable &table = record->fieldTable();
        const std::vector<FieldSpec> &specs = table.describedSpecs(record->kind(), record->formType());
        QStringList onPage;
        for (int i : table.shownOrder(record->kind(), record->formType()))
            if (!specs[size_t(i)].internal)
                onPage << QString::fromLatin1(specs[size_t(i)].key);
        QCOMPARE(onPage, shown);

        record->setValueByKey(QStringLiteral("ProvUnusedTuition"), QStringLiteral("750"));
        record->setValueByKey(QStringLiteral("RentPaid"), QStringLiteral("18000"));
        record->setValueByKey(QStringLiteral("PropertyTax"), QStringLiteral("2500"));
        record->setValueByKey(QStringLiteral("ApplyBenefits"), QStringLiteral("1"));
        record->setValueByKey(QStringLiteral("RentMonths"), QStringLiteral("12"));
        record->setValueByKey(QStringLiteral("SchoolTaxes"), QStringLiteral("1400"));
        const int formType = formSuffix.isEmpty() ? 0 : formOfProvince(province, formSuffix.toLatin1().constData());
        double asked = -1.0;
        QVERIFY(mgr.getProvincialValue(CProvincialTaxManager::kWizardRecordFormCode, asked));
        QCOMPARE(int(asked), formType);
        FormObjectPtr form = formType ? mgr.createProvincialForm(formType, true) : nullptr;
        mgr.applyWizardData();
        QVERIFY(mgr.getProvincialValue(CProvincialTaxManager::kWizardRecordFormCode, asked));
        QCOMPARE(asked, 0.0);   // made: nothing more to ask for

        // apply: the record onto the form; the unused tuition to the plug-in
        double tuition = 0.0;
        QCOMPARE(mgr.getProvincialValue(CProvincialTaxManager::kUnusedTuitionCode, tuition), shown.contains("ProvUnusedTuition"));
        if (shown.contains("ProvUnusedTuition"))
            QCOMPARE(tuition, 750.0);
        if (form) {
            QCOMPARE(form->valueByKey(QStringLiteral("RentPaid")).toDouble(), 18000.0);
            QCOMPARE(form->valueByKey(QStringLiteral("PropertyTax")).toDouble(), shown.contains("PropertyTax") ? 2500.0 : 0.0);
            QCOMPARE(form->valueByKey(QStringLiteral("RentMonths")).toDouble(), shown.contains("RentMonths") ? 12.0 : 0.0);
            QCOMPARE(form->valueByKey(QStringLiteral("SchoolTaxes")).toDouble(), shown.contains("SchoolTaxes") ? 1400.0 : 0.0);
            if (shown.contains("ApplyBenefits"))
                QCOMPARE(form->valueByKey(QStringLiteral("ApplyEnergyPropertyTax")).toDouble(), 1.0);
            // fill: the form back into the record
            form->setValueByKey(QStringLiteral("RentPaid"), QStringLiteral("12000"));
            form->setValueByKey(QStringLiteral("PropertyTax"), QStringLiteral("0"));
            form->setValueByKey(QStringLiteral("RentMonths"), QStringLiteral("8"));
            form->setValueByKey(QStringLiteral("SchoolTaxes"), QStringLiteral("900"));
            if (shown.contains("ApplyBenefits"))
                form->setValueByKey(QStringLiteral("ApplyEnergyPropertyTax"), QStringLiteral("0"));
        }
        if (shown.contains("ProvUnusedTuition"))
            mgr.setProvincialAmount(CProvincialTaxManager::kUnusedTuitionCode, 300.0);
        mgr.fillWizardData();
        if (shown.contains("ProvUnusedTuition"))
            QCOMPARE(record->valueByKey(QStringLiteral("ProvUnusedTuition")).toDouble(), 300.0);
        if (shown.contains("RentPaid"))
            QCOMPARE(record->valueByKey(QStringLiteral("RentPaid")).toDouble(), 12000.0);
        if (shown.contains("PropertyTax"))
            QCOMPARE(record->valueByKey(QStringLiteral("PropertyTax")).toDouble(), 0.0);
        if (shown.contains("RentMonths"))
            QCOMPARE(record->valueByKey(QStringLiteral("RentMonths")).toDouble(), 8.0);
        if (shown.contains("SchoolTaxes"))
            QCOMPARE(record->valueByKey(QStringLiteral("SchoolTaxes")).toDouble(), 900.0);
        if (shown.contains("ApplyBenefits"))
            QCOMPARE(record->valueByKey(QStringLiteral("ApplyBenefits")).toDouble(), 0.0);
    }

    // The credits of the 479 worked from what the 2024 forms take: Manitoba's renters tax credit
    // (525, 300 more at 65, by the months rented: its formula was not found), education property
    // tax credit (50 % of the school taxes up to 350, less the advance) and school tax credit for
    // homeowners 55 or older; the activity credits of NL, SK and YT; Ontario's seniors care at home
    // credit on the ON428's medical expenses (58769), political contribution credit (63110) and
    // focused flow-through share credit (63220); British Columbia's venture capital credit. A row
    // the form has no credit for counts nothing.
    void credits479_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<Lines>("t1");
        QTest::addColumn<Lines>("typed479");
        QTest::addColumn<int>("children");    // aged 10
        QTest::addColumn<Lines>("expected");  // "479:" lines of the 479, "42800", "47900"
        auto interest = [](double amount, const char *born) {
            return Lines{{"12100", amount}, {"23600", amount}, {"26000", amount}, {"MaritalStatus", 5},
                         {"DateOfBirth", born}};
        };
        const int mb = Province::Manitoba, nl = Province::NewfoundlandandLabrador, ns = Province::NovaScotia,
                  on = Province::Ontario, sk = Province::Saskatchewan, yt = Province::Yukon,
                  bc = Province::BritishColumbia;
        // MB, 40, 40,000, rent for the year: 525; the personal tax credit 195 - 1 % x 40,000 is nil
        QTest::newRow("MB renter, months blank: the year")
            << mb << interest(40000, "1984-06-01") << Lines{{"RentPaid", 12000}} << 0
            << Lines{{"479:RentersCreditMB", 525.0}, {"47900", 525.0}};
        // MB, 70, 30,000, 8 months: (525 + 300) x 8 / 12 = 550; personal 195 + 113 - 300 = 8
        QTest::newRow("MB senior renter, 8 months")
            << mb << interest(30000, "1954-03-01") << Lines{{"RentPaid", 9000}, {"RentMonthsMB", 8}} << 0
            << Lines{{"479:RentersCreditMB", 550.0}, {"47900", 558.0}};
        // MB, 40, 50,000, school taxes 800, no advance: total 800, 50 % = 400, up to 350
        QTest::newRow("MB homeowner, no advance")
            << mb << interest(50000, "1984-06-01") << Lines{{"SchoolTaxes", 800}} << 0
            << Lines{{"479:SchoolTaxTotal", 800.0}, {"479:SchoolTaxShare", 400.0},
                     {"479:EducationPropertyCredit", 350.0}, {"479:SchoolTaxCredit", 0.0}, {"47900", 350.0}};
        // school taxes 1,500 after an advance of 350: total 1,850, 50 % = 925, 350 less the 350 received
        QTest::newRow("MB homeowner with the advance")
            << mb << interest(50000, "1984-06-01") << Lines{{"SchoolTaxes", 1500}, {"SchoolTaxAdvance", 350}} << 0
            << Lines{{"479:SchoolTaxTotal", 1850.0}, {"479:SchoolTaxShare", 925.0},
                     {"479:EducationPropertyCredit", 0.0}, {"47900", 0.0}};
        // MB, 60, 18,000, school taxes 1,000: 50 % = 500, credit 350; 55 or older: 87.50 - 1 % x 3,000 =
        // 57.50, within the 500 - 350 = 150 left; personal 195 - 180 = 15: 350 + 57.50 + 15
        QTest::newRow("MB homeowner 60: school tax credit")
            << mb << interest(18000, "1964-03-01") << Lines{{"SchoolTaxes", 1000}} << 0
            << Lines{{"479:EducationPropertyCredit", 350.0}, {"479:SchoolTaxCreditBase", 57.50},
                     {"479:SchoolTaxCredit", 57.50}, {"47900", 422.50}};
        // a seniors' school tax rebate of 120 leaves 150 - 120 = 30 of the school taxes
        QTest::newRow("MB homeowner 60 with the seniors' rebate")
            << mb << interest(18000, "1964-03-01") << Lines{{"SchoolTaxes", 1000}, {"SeniorsSchoolTaxRebate", 120}}
            << 0 << Lines{{"479:SchoolTaxCredit", 30.0}, {"47900", 395.0}};
        // NL physical activity credit: 17.4 % of at most 2,000 of fees
        QTest::newRow("NL activity fees 2,000")
            << nl << interest(40000, "1984-06-01") << Lines{{"FitnessAmount", 2000}} << 1
            << Lines{{"479:ActivityCredit", 348.0}, {"47900", 348.0}};
        QTest::newRow("NL activity fees 3,000: 2,000 count")
            << nl << interest(40000, "1984-06-01") << Lines{{"FitnessAmount", 3000}} << 1
            << Lines{{"479:ActivityCredit", 348.0}, {"47900", 348.0}};
        QTest::newRow("NL arts amount: no credit")
            << nl << interest(40000, "1984-06-01") << Lines{{"ChildrenArts", 500}} << 1 << Lines{{"47900", 0.0}};
        // YT children's fitness credit: 6.4 % of 1,000
        QTest::newRow("YT fitness fees 1,000")
            << yt << interest(40000, "1984-06-01") << Lines{{"FitnessAmount", 1000}} << 1
            << Lines{{"479:ActivityCredit", 64.0}, {"47900", 64.0}};
        // SK active families benefit: at most 150 a child, family net income up to 60,000
        QTest::newRow("SK fees 500, one child")
            << sk << interest(40000, "1984-06-01") << Lines{{"FitnessAmount", 500}} << 1
            << Lines{{"479:ActivityCredit", 150.0}, {"47900", 150.0}};
        QTest::newRow("SK fees 300 and arts 200, two children")
            << sk << interest(40000, "1984-06-01") << Lines{{"FitnessAmount", 300}, {"ChildrenArts", 200}} << 2
            << Lines{{"479:ActivityCredit", 300.0}, {"47900", 300.0}};
        QTest::newRow("SK family income 70,000: none")
            << sk << interest(70000, "1984-06-01") << Lines{{"FitnessAmount", 500}} << 1 << Lines{{"47900", 0.0}};
        // no 2024 credit: BC's and ON's ended; no province has one for the spouse
        QTest::newRow("BC fitness: no credit")
            << bc << interest(100000, "1984-06-01") << Lines{{"FitnessAmount", 1000}} << 1 << Lines{{"47900", 0.0}};
        QTest::newRow("ON arts: no credit")
            << on << interest(60000, "1984-06-01") << Lines{{"ChildrenArts", 500}} << 1 << Lines{{"47900", 0.0}};
        QTest::newRow("NS spouse credit: none")
            << ns << interest(60000, "1984-06-01") << Lines{{"SpouseCredit", 700}} << 0 << Lines{{"47900", 0.0}};
        // ON political contributions 1,000: 75 % x 486.62 (364.965) + 50 % x 513.38 (256.69) = 621.655,
        // 621.66 to the cent
        QTest::newRow("ON political 1,000")
            << on << interest(60000, "1984-06-01") << Lines{{"PoliticalContributionsON", 1000}} << 0
            << Lines{{"479:PoliticalCreditON", 621.66}, {"47900", 621.66}};
        QTest::newRow("ON political 5,000: the maximum")
            << on << interest(60000, "1984-06-01") << Lines{{"PoliticalContributionsON", 5000}} << 0
            << Lines{{"479:PoliticalCreditON", 1622.08}, {"47900", 1622.08}};
        // ON 14,000: 707.00 - 626.15 = 80.85, taken away by the tax reduction; no health premium: no tax left
        QTest::newRow("ON political up to the Ontario tax")
            << on << interest(14000, "1984-06-01") << Lines{{"PoliticalContributionsON", 1000}} << 0
            << Lines{{"479:PoliticalCreditON", 0.0}, {"42800", 0.0}, {"47900", 0.0}};
        // ON, 74, 30,000, medical expenses 10,000: 58769 = 10,000 - 3 % x 30,000 = 9,100; 25 % = 2,275,
        // at most 1,500; family net income under 35,000
        QTest::newRow("ON seniors care at home on 58769")
            << on << with(interest(30000, "1950-03-01"), {{"33099", 10000}}) << Lines() << 0
            << Lines{{"479:CareMedicalExpenses", 9100.0}, {"479:CareCredit", 1500.0}, {"47900", 1500.0}};
        // the expenses typed on the ON479 in a file of before count nothing
        QTest::newRow("ON seniors care at home, typed expenses")
            << on << interest(30000, "1950-03-01") << Lines{{"CareExpenses", 20000}} << 0
            << Lines{{"479:CareCredit", 0.0}, {"47900", 0.0}};
        // ON focused flow-through share credit: 5 % of 10,000
        QTest::newRow("ON flow-through 10,000")
            << on << interest(60000, "1984-06-01") << Lines{{"FlowThroughExpenses", 10000}} << 0
            << Lines{{"479:FlowThroughCredit", 500.0}, {"47900", 500.0}};
        // BC 100,000: 47,937 x 5.06 % + 47,938 x 7.7 % + 4,125 x 10.5 % = 6,549.97 - 12,580 x 5.06 % (636.55)
        // = 5,913.42; the venture capital credits 100,000 + 30,000, at most 120,000, are held to that tax
        QTest::newRow("BC venture capital 5,000")
            << bc << interest(100000, "1984-06-01") << Lines{{"VentureCapitalCredit", 5000}} << 0
            << Lines{{"479:VentureCapitalClaimed", 5000.0}, {"42800", 5913.42}, {"47900", 5000.0}};
        QTest::newRow("BC venture capital up to the tax")
            << bc << interest(100000, "1984-06-01")
            << Lines{{"VentureCapitalCredit", 100000}, {"VentureCapitalCredit2025", 30000}} << 0
            << Lines{{"479:VentureCapitalClaimed", 5913.42}, {"47900", 5913.42}};
    }
    void credits479()
    {
        QFETCH(int, province);
        QFETCH(Lines, t1);
        QFETCH(Lines, typed479);
        QFETCH(int, children);
        QFETCH(Lines, expected);
        DependantInfoStruct dependants;
        dependants.AllocData(children);
        for (int i = 0; i < children; ++i) {
            dependants.at(i).relation = DependantInfo::Child;
            dependants.at(i).birthDate = QDate(2014, 5, 1);
        }
        CMultiProvsTaxMgr mgr(0, &dependants);
        TaxData_T1New return1;
        const QString refused = loadProvinceAndT1(mgr, province, return1, t1);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        FormObjectPtr form479 = mgr.createProvincialForm(formOfProvince(province, "479"), true);
        QVERIFY(form479);
        const QString untyped = typeInto(*form479, typed479);
        QVERIFY2(untyped.isEmpty(), qPrintable(untyped));
        runStages(mgr, return1, nullptr);
        const QString apart = differingLine(expected, return1, nullptr, form479.get());
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
    }

    // The provincial Schedule 2 of a return not coupled works the part of the spouse's amounts the
    // spouse needs from the spouse's taxable income typed, as the form does: that income less the
    // basic personal amount and the spouse's own amounts. ON, 40,000 of interest, married: 2,020.00
    // less 12,399 x 5.05 % (626.15) = 1,393.85, and the health premium 450.
    void spouseTransferNotCoupled_data()
    {
        QTest::addColumn<Lines>("typedS2");
        QTest::addColumn<double>("transferred");
        QTest::addColumn<double>("tax");
        const Lines amounts{{"Age", 6054}, {"Pension", 1714}};
        // 60,000 leaves far more than the 7,768 of amounts: nothing transfers
        QTest::newRow("spouse's taxable income 60,000")
            << with(amounts, {{"SpouseTaxableIncome", 60000}}) << 0.0 << 1843.85;
        // 15,000 - 12,399 = 2,601 needed: 5,167 transfers, (12,399 + 5,167) x 5.05 % = 887.08
        QTest::newRow("spouse's taxable income 15,000")
            << with(amounts, {{"SpouseTaxableIncome", 15000}}) << 5167.0 << 1582.92;
        // and 300 of the spouse's own CPP and EI amounts: 2,301 needed, 5,467 transfers (902.23)
        QTest::newRow("with the spouse's own amounts")
            << with(amounts, {{"SpouseTaxableIncome", 15000}, {"SpouseOwnAmounts", 300}}) << 5467.0 << 1567.77;
        // the credits used, typed as the spouse's return works them, stand: 7,000, 768 transfers (664.93)
        QTest::newRow("credits used typed")
            << with(amounts, {{"SpouseTaxableIncome", 15000}, {"SpouseCredits", 7000}}) << 768.0 << 1805.07;
        // no income: everything transfers, 20,167 x 5.05 % = 1,018.43
        QTest::newRow("spouse without income") << amounts << 7768.0 << 1451.57;
    }
    void spouseTransferNotCoupled()
    {
        QFETCH(Lines, typedS2);
        QFETCH(double, transferred);
        QFETCH(double, tax);
        const int on = Province::Ontario;
        CMultiProvsTaxMgr mgr(0, nullptr);
        TaxData_T1New return1;
        const Lines t1{{"12100", 40000}, {"23600", 40000}, {"26000", 40000}, {"MaritalStatus", 1},
                       {"SpouseNetIncome", 60000}, {"DateOfBirth", "1960-03-01"}};
        const QString refused = loadProvinceAndT1(mgr, on, return1, t1);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        FormObjectPtr s2 = mgr.createProvincialForm(formOfProvince(on, "(S2)"), true);
        QVERIFY(s2);
        const QString untyped = typeInto(*s2, typedS2);
        QVERIFY2(untyped.isEmpty(), qPrintable(untyped));
        runStages(mgr, return1, nullptr);
        QCOMPARE(s2->valueByCode(58640), transferred);
        QCOMPARE(return1.amount(TaxData_T1New::F_42800), tax);
    }

    // British Columbia's renter's tax credit (BC479 line 60576, to line 47900): 400 less 2 % of
    // the adjusted family net income over 63,000, for rent paid at least six months of the year.
    // At these incomes the sales tax credit is nil, so line 47900 holds the renter's credit alone.
    void bcRentersCredit_data()
    {
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("rent");
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("birthDate");
        QTest::addColumn<double>("credit");
        const QDate adult(1990, 5, 1);
        QTest::newRow("60,000, 12 months: the whole credit") << 60000.0 << 12000.0 << 12 << adult << 400.0;
        // 400 - 2 % x (75,000 - 63,000) = 400 - 240
        QTest::newRow("75,000: reduced") << 75000.0 << 12000.0 << 12 << adult << 160.0;
        QTest::newRow("83,000: nil") << 83000.0 << 12000.0 << 12 << adult << 0.0;
        QTest::newRow("90,000: nil") << 90000.0 << 12000.0 << 12 << adult << 0.0;
        QTest::newRow("63,000: the threshold") << 63000.0 << 12000.0 << 12 << adult << 400.0;
        QTest::newRow("six months: enough") << 60000.0 << 6000.0 << 6 << adult << 400.0;
        QTest::newRow("five months: too few") << 60000.0 << 5000.0 << 5 << adult << 0.0;
        QTest::newRow("months without rent") << 60000.0 << 0.0 << 12 << adult << 0.0;
        QTest::newRow("18 at the year end, no spouse or child") << 20000.0 << 9000.0 << 12 << QDate(2006, 3, 1) << 0.0;
    }
    void bcRentersCredit()
    {
        QFETCH(double, netIncome);
        QFETCH(double, rent);
        QFETCH(int, months);
        QFETCH(QDate, birthDate);
        QFETCH(double, credit);
        const int bc = Province::BritishColumbia;
        CMultiProvsTaxMgr mgr(0, nullptr);
        QVERIFY(mgr.getManager(bc, true));
        mgr.setCurrentProvince(bc);
        TaxData_T1New t1;
        t1.setMainTaxProvince(bc);
        t1.setDateOfBirth(birthDate);
        t1.setIntValue(TaxData_T1New::F_MaritalStatus, 5);   // single
        t1.setAmount(TaxData_T1New::F_23600, netIncome);
        t1.setAmount(TaxData_T1New::F_26000, netIncome);
        FormObjectPtr credits = mgr.createProvincialForm(formOfProvince(bc, "479"), true);
        QVERIFY(credits);
        credits->setValueByKey(QStringLiteral("RentPaid"), QString::number(rent));
        credits->setValueByKey(QStringLiteral("RentMonths"), QString::number(months));
        runStages(mgr, t1, nullptr);
        QCOMPARE(credits->valueByKey(QStringLiteral("RentersCredit")).toDouble(), credit);
        QCOMPARE(t1.amount(TaxData_T1New::F_47900), credit);
        QStringList messages;
        mgr.checkForFiling(messages, &t1, ProvStageForms());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        // thirteen months is no month count of one year
        credits->setValueByKey(QStringLiteral("RentMonths"), QStringLiteral("13"));
        mgr.checkForFiling(messages, &t1, ProvStageForms());
        QCOMPARE(messages, QStringList{"The number of months of rent on the BC479 (line 60575) must be from 0 to 12."});
    }

    // The estimate fans out to every loaded plug-in; one still loaded for a province the
    // return has left (the manager loads without unloading the others) adds nothing.
    void provincialEstimateOfTheReturnsProvinceOnly()
    {
        const int ontario = Province::Ontario;
        auto estimate = [ontario](bool saskatchewanLoaded) {
            CMultiProvsTaxMgr mgr(0, nullptr);
            if (saskatchewanLoaded && !mgr.getManager(Province::Saskatchewan, true))
                return -1.0;
            if (!mgr.getManager(ontario, false))
                return -1.0;
            mgr.setCurrentProvince(ontario);
            TaxData_T1New t1;
            t1.setMainTaxProvince(ontario);
            t1.setIntValue(TaxData_T1New::F_MaritalStatus, 5);
            t1.setDateOfBirth(QDate(1990, 5, 1));
            t1.setAmount(TaxData_T1New::F_23600, 20000.0);
            TaxData_T1KSNew summary;
            ProvBenefitFacts facts;
            facts.adjustedFamilyNetIncome = 20000.0;
            facts.gstCreditComputed = facts.eligibleForGstHstCredit = true;
            mgr.estimateProvincialBenefits(&t1, &summary, facts, nullptr);
            return summary.amount(TaxData_T1KSNew::F_ProvincialBenefitEstimate);
        };
        const double ontarioOnly = estimate(false);
        QVERIFY(ontarioOnly > 0.0);   // the Ontario sales tax credit of a single person at 20,000
        // Saskatchewan's low-income credit would be added without the check
        QCOMPARE(estimate(true), ontarioOnly);
    }

    // Without a 428 of its own the person still gets the tax; the credits of the
    // 479, the instalment values and the summary follow the last calculation.
    void creditsInstalmentsAndSummary()
    {
        CMultiProvsTaxMgr mgr(0, nullptr);
        QVERIFY(mgr.getManager(Province::Ontario, true));
        mgr.setCurrentProvince(Province::Ontario);
        TaxData_T1New t1;
        t1.setMainTaxProvince(Province::Ontario);
        const Lines pay60 = employee(60000, 2796.75, 996.00, 59435);
        for (auto it = pay60.cbegin(); it != pay60.cend(); ++it)
            t1.setValueByKey(it.key(), it.value().toString());
        FormObjectPtr credits = mgr.createProvincialForm(formOfProvince(Province::Ontario, "479"), true);
        QVERIFY(credits);
        credits->setValueByKey(QStringLiteral("OtherCredits"), QStringLiteral("150"));

        runStages(mgr, t1, nullptr);
        QCOMPARE(t1.amount(TaxData_T1New::F_42800), 3111.33);  // as the "ON 60,000" row
        QCOMPARE(t1.amount(TaxData_T1New::F_47900), 150.0);
        double v = 0.0;
        QVERIFY(mgr.getProvincialValue(63856, v));
        QCOMPARE(v, 150.0);

        TaxData_T1KSNew summary;
        mgr.fillResultForm(true, &t1, &summary);
        QCOMPARE(summary.amount(TaxData_T1KSNew::F_ProvincialTax), 3111.33);

        // a return of another province is left alone
        TaxData_T1New other;
        other.setMainTaxProvince(Province::BritishColumbia);
        other.setValueByKey(QStringLiteral("26000"), QStringLiteral("60000"));
        runStages(mgr, other, nullptr);
        QCOMPARE(other.amount(TaxData_T1New::F_42800), 0.0);
    }
};

BQ_TEST_MAIN_CORE(TestProvincialPlugins)
#include "tst_provincialplugins.moc"
