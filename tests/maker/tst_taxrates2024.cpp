// The 2024 figures against cases worked by hand from the published rates.
// The working of each expected value is in the comment beside its row.
#include "bqtest.h"
#include "taxrates2024.h"

#include <functional>

using namespace tax2024;

// Registers Province with Qt's meta-type system. The data-driven slots below put Province in table
// columns and read it back with QFETCH, and Qt Test only accepts registered types there.
Q_DECLARE_METATYPE(tax2024::Province)

namespace {
bool sameCents(double a, double b)
{
    return qAbs(a - b) < 0.005;
}

// Evaluates actual and expected once each into locals, so a call in either argument runs a single
// time. On failure it prints the actual expression as written, with both values to two decimals.
// The do/while wrapper makes it one statement inside an unbraced if. QVERIFY2 returns from the
// enclosing function, so the macro only works inside void test functions.
#define COMPARE_CENTS(actual, expected) \
    do { \
        const double a_ = (actual); \
        const double e_ = (expected); \
        QVERIFY2(sameCents(a_, e_), qPrintable(QStringLiteral("%1: got %2, expected %3") \
                                                   .arg(QStringLiteral(#actual)) \
                                                   .arg(a_, 0, 'f', 2) \
                                                   .arg(e_, 0, 'f', 2))); \
    } while (false)

using OneArg = std::function<double(double, double)>;
} // namespace

// Each private slot is one Qt Test case. A slot ending in _data fills a table of rows, and Qt Test
// then runs the slot of the same name once per row, where QFETCH reads that row's columns by name
// and type.
class TestTaxRates2024 : public QObject
{
    Q_OBJECT
private slots:
    // Rows sit at each bracket's upper edge and inside the next bracket. Each expected tax is
    // therefore the tax at the edge below plus the part over it at the next rate. The 26 % tier
    // runs from 111,733 to 111,733 + 61,472 = 173,205, where 29 % takes over.
    void federalTax_data()
    {
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("tax");
        // Zero income must give exactly zero, not a negative or a minimum tax.
        QTest::newRow("nil") << 0.0 << 0.0;
        QTest::newRow("50,000") << 50000.0 << 7500.00;          // 50,000 x 15 %
        QTest::newRow("edge 55,867") << 55867.0 << 8380.05;     // 55,867 x 15 %
        QTest::newRow("60,000") << 60000.0 << 9227.32;          // 8,380.05 + 4,133 x 20.5 % (847.265 -> 847.27)
        QTest::newRow("edge 111,733") << 111733.0 << 19832.58;  // 8,380.05 + 55,866 x 20.5 % (11,452.53)
        QTest::newRow("120,000") << 120000.0 << 21982.00;       // 19,832.58 + 8,267 x 26 % (2,149.42)
        QTest::newRow("edge 246,752") << 246752.0 << 57143.93;  // 19,832.58 + 61,472 x 26 % (15,982.72) + 73,547 x 29 % (21,328.63)
        // The 33 % rate starts at 246,752, and 260,000 - 246,752 = 13,248 is the part taxed at it.
        QTest::newRow("260,000") << 260000.0 << 61515.77;       // 57,143.93 + 13,248 x 33 % (4,371.84)
    }
    // Only the income column drives federalTaxOnIncome, and its result is matched against the
    // expected tax to the half cent.
    void federalTax()
    {
        QFETCH(double, income);
        QFETCH(double, tax);
        COMPARE_CENTS(federalTaxOnIncome(income), tax);
    }

    // One table serves unrelated federal amounts. The what column names an entry of the calls map
    // in federalAmounts, and a and b change meaning by entry, as the group comments say. An entry
    // that needs only one value leaves b at 0.0.
    void federalAmounts_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("expected");
        // basic personal amount on net income
        QTest::newRow("bpa at 173,205") << "bpa" << 173205.0 << 0.0 << 15705.0;
        // The basic personal amount falls in a straight line by 1,549 (15,705 - 14,156) across the
        // 73,547 between 173,205 and 246,752. The reduction is 1,549 times the share of that span
        // the income has passed.
        QTest::newRow("bpa at 180,000") << "bpa" << 180000.0 << 0.0 << 15561.89; // 15,705 - 1,549 x 6,795 / 73,547 (143.11)
        QTest::newRow("bpa at 210,000") << "bpa" << 210000.0 << 0.0 << 14930.05; // 15,705 - 1,549 x 36,795 / 73,547 (774.95)
        // From 246,752 on, the amount stays at the 14,156 floor; the 250,000 row checks that it is
        // not reduced any further.
        QTest::newRow("bpa at 246,752") << "bpa" << 246752.0 << 0.0 << 14156.0;
        QTest::newRow("bpa at 250,000") << "bpa" << 250000.0 << 0.0 << 14156.0;
        // age amount on net income
        QTest::newRow("age at 40,000") << "age" << 40000.0 << 0.0 << 8790.0;
        // A reduction of 5,675 at 50,000 places the start of the phase-out at 44,325. At 102,925
        // the excess is 58,600, and 15 % of it is exactly the 8,790 amount, so that row checks for
        // nil at the point where the amount runs out.
        QTest::newRow("age at 50,000") << "age" << 50000.0 << 0.0 << 7938.75;    // 8,790 - 15 % x 5,675 (851.25)
        QTest::newRow("age at 102,925") << "age" << 102925.0 << 0.0 << 0.0;      // 15 % x 58,600 = 8,790
        // spouse amount: claimant's net income, dependant's net income
        QTest::newRow("spouse 5,000") << "spouse" << 60000.0 << 5000.0 << 10705.0;        // 15,705 - 5,000
        // The infirm entry passes true as the third argument, which adds 2,616 to the base before
        // the dependant's income is taken off.
        QTest::newRow("spouse infirm") << "spouseInfirm" << 60000.0 << 5000.0 << 13321.0; // 15,705 + 2,616 - 5,000
        // The base follows the claimant's basic personal amount. At 180,000 it is the reduced
        // 15,561.89 of the bpa row, less the dependant's 1,000.
        QTest::newRow("spouse high earner") << "spouse" << 180000.0 << 1000.0 << 14561.89; // 15,561.89 - 1,000
        // A dependant's income above the base gives nil, never a negative amount.
        QTest::newRow("spouse above bpa") << "spouse" << 60000.0 << 20000.0 << 0.0;
        // The caregiver amount of 8,375 falls dollar for dollar with the dependant's income over
        // 19,666, so 20,000 takes 334 off.
        QTest::newRow("caregiver 18+") << "caregiver" << 20000.0 << 0.0 << 8041.0;        // 8,375 - (20,000 - 19,666)
        // The worked figure takes b (5,705) from 8,375; a of 10,000 plays no part in it.
        QTest::newRow("caregiver top-up") << "topUp" << 10000.0 << 5705.0 << 2670.0;      // 8,375 - 5,705
        // The employment amount is the employment income held at 1,433: 1,000 is taken whole, and
        // 50,000 is held at 1,433.
        QTest::newRow("employment 1,000") << "cea" << 1000.0 << 0.0 << 1000.0;
        QTest::newRow("employment 50,000") << "cea" << 50000.0 << 0.0 << 1433.0;
        // Pension income over 2,000 is held at 2,000.
        QTest::newRow("pension 2,500") << "pension" << 2500.0 << 0.0 << 2000.0;
        // The adult disability amount takes no income, so both input columns are unused.
        QTest::newRow("disability adult") << "disability" << 0.0 << 0.0 << 9872.0;
        // For a child, the 5,758 supplement is added and then reduced by a over 3,373. Here 4,000
        // - 3,373 = 627, so 9,872 + 5,758 - 627 = 15,003.
        QTest::newRow("disability child") << "disabilityChild" << 4000.0 << 0.0 << 15003.0; // 9,872 + 5,758 - (4,000 - 3,373)
        // The threshold is 3 % of net income, held at 2,759. At 50,000 the 1,500 is under the cap;
        // at 100,000 the 3,000 is held at 2,759.
        QTest::newRow("medical 50,000") << "medical" << 50000.0 << 0.0 << 1500.0;  // 3 % x 50,000
        QTest::newRow("medical 100,000") << "medical" << 100000.0 << 0.0 << 2759.0; // 3,000 capped
        // donations: gifts, taxable income
        QTest::newRow("gifts 1,000 at 60,000") << "donation" << 1000.0 << 60000.0 << 262.0;    // 200 x 15 % + 800 x 29 %
        // Only taxable income over 246,752 earns the 33 % rate. At 250,000 that excess is 3,248,
        // enough to cover the 800 of gifts past the first 200. At 60,000 there is no such excess,
        // so the 800 get 29 %.
        QTest::newRow("gifts 1,000 at 250,000") << "donation" << 1000.0 << 250000.0 << 294.0;  // 30 + 800 x 33 %
        QTest::newRow("gifts 5,000 at 250,000") << "donation" << 5000.0 << 250000.0 << 1551.92; // 30 + 3,248 x 33 % (1,071.84) + 1,552 x 29 % (450.08)
        // dividends (actual amounts)
        QTest::newRow("eligible gross-up") << "grossEligible" << 1000.0 << 0.0 << 1380.0;
        // Eligible dividends gross up by 38 % (1,000 to 1,380) and other dividends by 15 % (1,000
        // to 1,150). Each credit is worked on the grossed-up amount, which is why the credit rows
        // take 1,380 and 1,150.
        QTest::newRow("eligible credit") << "creditEligible" << 1380.0 << 0.0 << 207.27;  // 1,380 x 15.0198 % = 207.273
        QTest::newRow("other gross-up") << "grossOther" << 1000.0 << 0.0 << 1150.0;
        QTest::newRow("other credit") << "creditOther" << 1150.0 << 0.0 << 103.85;        // 1,150 x 9.0301 % = 103.846
        // The abatement is 16.5 % of a, here 10,000.
        QTest::newRow("quebec abatement") << "abatement" << 10000.0 << 0.0 << 1650.0;     // 16.5 %
        // OAS recovery: net income, OAS received
        QTest::newRow("oas under threshold") << "oas" << 90000.0 << 8500.0 << 0.0;
        // 15 % x 9,003 places the recovery threshold at 90,997, so 90,000 repays nothing. At
        // 200,000, 15 % of 109,003 exceeds the 8,500 received, and the recovery stops at what was
        // received.
        QTest::newRow("oas 100,000") << "oas" << 100000.0 << 8500.0 << 1350.45;   // 15 % x 9,003
        QTest::newRow("oas all repaid") << "oas" << 200000.0 << 8500.0 << 8500.0;
        // labour-sponsored funds credit on the shares' net cost (line 41300)
        QTest::newRow("labour-sponsored 4,000") << "labour" << 4000.0 << 0.0 << 600.0;   // 15 % x 4,000
        // The credit is 15 % of the net cost, held at 750.
        QTest::newRow("labour-sponsored 8,000") << "labour" << 8000.0 << 0.0 << 750.0;   // 1,200, at most 750
        // most the Canada training credit limit holds in 2024, by year of birth: 250 for each
        // year from 2019 to 2023 the person was 26 to 65 at its end
        QTest::newRow("training born 1980") << "training" << 1980.0 << 0.0 << 1250.0; // 39 to 43: 5 years
        // The limit adds 250 for each year from 2019 to 2023 at whose end the person was 26 to 65.
        // Someone born in 1995 is 24 to 28 over those years, so three years count. Someone born in
        // 1956 is 63 to 67, so only 2019 to 2021 count. The year travels in a double column and is
        // cut to int; a year of 0 gives the full five years.
        QTest::newRow("training born 1995") << "training" << 1995.0 << 0.0 << 750.0;  // 26 in 2021: 2021 to 2023
        // Someone born in 1998 is 21 to 25 over those years, so no year counts and the limit is
        // nil.
        QTest::newRow("training born 1998") << "training" << 1998.0 << 0.0 << 0.0;    // 25 in 2023
        QTest::newRow("training born 1956") << "training" << 1956.0 << 0.0 << 750.0;  // 63 to 65 in 2019 to 2021
        QTest::newRow("training birth unknown") << "training" << 0.0 << 0.0 << 1250.0;
    }
    void federalAmounts()
    {
        // Built on the first run and then shared by every row. Each lambda adapts one function to
        // the (double, double) shape of OneArg and ignores any argument it does not use. A new
        // what in the data table needs a key here. The donation entry keeps only .total;
        // donationTiers checks the parts.
        static const QHash<QString, OneArg> calls{
            {"bpa", [](double a, double) { return federalBasicPersonalAmount(a); }},
            {"age", [](double a, double) { return federalAgeAmount(a); }},
            {"spouse", [](double a, double b) { return federalSpouseOrEligibleDependantAmount(a, b); }},
            {"spouseInfirm", [](double a, double b) { return federalSpouseOrEligibleDependantAmount(a, b, true); }},
            {"caregiver", [](double a, double) { return canadaCaregiverInfirmDependantAmount(a); }},
            {"topUp", [](double a, double b) { return canadaCaregiverTopUp(a, b); }},
            {"cea", [](double a, double) { return canadaEmploymentAmount(a); }},
            {"pension", [](double a, double) { return federalPensionAmount(a); }},
            {"disability", [](double, double) { return federalDisabilityAmount(); }},
            {"disabilityChild", [](double a, double) { return federalDisabilityAmount(true, a); }},
            {"medical", [](double a, double) { return medicalExpenseThreshold(a); }},
            {"donation", [](double a, double b) { return federalDonationCredit(a, b).total; }},
            {"grossEligible", [](double a, double) { return grossUpEligibleDividends(a); }},
            {"creditEligible", [](double a, double) { return federalEligibleDividendCredit(a); }},
            {"grossOther", [](double a, double) { return grossUpOtherDividends(a); }},
            {"creditOther", [](double a, double) { return federalOtherDividendCredit(a); }},
            {"abatement", [](double a, double) { return quebecAbatement(a); }},
            {"oas", [](double a, double b) { return oasRecovery(a, b); }},
            {"labour", [](double a, double) { return labourSponsoredFundsCredit(a); }},
            {"training", [](double a, double) { return trainingCreditLimitMax(int(a)); }},
        };
        QFETCH(QString, what);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, expected);
        // Checked first because QHash::value returns an empty std::function for an unknown key.
        // Calling that would throw std::bad_function_call rather than fail the row under its own
        // name.
        QVERIFY(calls.contains(what));
        COMPARE_CENTS(calls.value(what)(a, b), expected);
    }

    // Checks the three tiers of the donation credit separately. The 33 % tier is filled from the
    // income over 246,752 before any gift falls to 29 %, so the top tier takes 3,248 and the
    // middle tier the remaining 1,552. The parts add up to the 1,551.92 of the matching
    // federalAmounts row.
    void donationTiers()
    {
        // 5,000 at 250,000: 200 at 15 %, 3,248 at 33 %, 1,552 at 29 %
        const DonationCredit c = federalDonationCredit(5000.0, 250000.0);
        COMPARE_CENTS(c.firstTier, 30.0);
        COMPARE_CENTS(c.topTier, 1071.84);
        COMPARE_CENTS(c.middleTier, 450.08);
    }

    void pensionPlans_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("earnings");
        // Read only on the self-employed path, where employment earnings use up the first tier
        // before self-employed earnings do. With 50,000 of employment, 46,500 of the 65,000 is
        // taken, leaving 18,500 at 11.9 % (2,201.50). The whole 4,700 second tier is added at 8 %
        // (376), giving 2,577.50. The credit is 18,500 x 4.95 % = 915.75, and the deduction is the
        // rest, 1,661.75.
        QTest::addColumn<double>("employment"); // other employment earnings of a self-employed person
        // Months prorate the ceilings and the exemption. In the half-year row, 40,000 is capped at
        // 34,250, so 32,500 x 5.95 % = 1,933.75, plus 2,350 x 4 % = 94, gives 2,027.75. The credit
        // is 32,500 x 4.95 % = 1,608.75, and the deduction is 325 + 94 = 419.
        QTest::addColumn<int>("months");
        QTest::addColumn<double>("total");
        // In the odd-cents row, the credit is what the 566.24 deduction leaves of 3,369.10, namely
        // 2,802.86. Credit and deduction therefore add up to exactly the total deducted.
        QTest::addColumn<double>("credit");
        // For the self-employed, the deduction is the total less the credit: at 40,000 that is
        // 4,343.50 - 1,806.75 = 2,536.75.
        QTest::addColumn<double>("deduction");
        // employee: first tier (earnings - 3,500, at most 65,000) x 5.95 %: 4.95 % credit, 1 % deduction;
        // CPP2 4 % of 68,500 to 73,200 deducted
        QTest::newRow("cpp below exemption") << "cpp" << 3000.0 << 0.0 << 12 << 0.0 << 0.0 << 0.0;
        // Here 60,000 - 3,500 = 56,500, which is under the 65,000 cap. The 2,796.75 credit plus
        // the 565 deduction gives the 3,361.75 total, with no second-tier part.
        QTest::newRow("cpp 60,000") << "cpp" << 60000.0 << 0.0 << 12 << 3361.75 << 2796.75 << 565.0; // 56,500 x 4.95 % / 1 %
        // odd cents: 56,623.45 x 5.95 % = 3,369.10 as deducted, split 1 / 5.95 (566.24) and the rest;
        // rounding 4.95 % and 1 % apart would ask 3,369.09 and refund a cent at line 44800
        QTest::newRow("cpp odd cents") << "cpp" << 60123.45 << 0.0 << 12 << 3369.10 << 2802.86 << 566.24;
        // 68,500 is both the top of the first tier (65,000 x 5.95 % = 3,867.50) and the floor of
        // the second, so the second-tier part is nil.
        QTest::newRow("cpp edge 68,500") << "cpp" << 68500.0 << 0.0 << 12 << 3867.50 << 3217.50 << 650.0;
        // Earnings over 73,200 add nothing more, so 80,000 and any higher figure give the same
        // 4,055.50.
        QTest::newRow("cpp 80,000") << "cpp" << 80000.0 << 0.0 << 12 << 4055.50 << 3217.50 << 838.0; // 3,867.50 + 4,700 x 4 % (188)
        // six months: YMPE 34,250, exemption 1,750, YAMPE 36,600 -> 32,500 x 5.95 % + 2,350 x 4 %
        QTest::newRow("cpp half year") << "cpp" << 40000.0 << 0.0 << 6 << 2027.75 << 1608.75 << 419.0;
        // QPP: 5.40 % base + 1 % first additional, QPP2 4 %
        QTest::newRow("qpp 60,000") << "qpp" << 60000.0 << 0.0 << 12 << 3616.0 << 3051.0 << 565.0; // 56,500 x 6.40 %
        // QPP charges 6.40 % on the first tier, split into a 5.40 % credit and a 1 % deduction.
        // 65,000 x 6.40 % = 4,160, and the credit is 65,000 x 5.40 % = 3,510. The deduction is 650
        // + 188, the 188 coming from the same 4,700 second tier as CPP.
        QTest::newRow("qpp 80,000") << "qpp" << 80000.0 << 0.0 << 12 << 4348.0 << 3510.0 << 838.0; // 4,160 + 188
        // self-employed 40,000: 36,500 x 11.9 %; line 31000 = 36,500 x 4.95 %;
        // line 22200 = the other 1,806.75 + 36,500 x 2 % (730)
        QTest::newRow("self-employed 40,000") << "se" << 40000.0 << 0.0 << 12 << 4343.50 << 1806.75 << 2536.75;
        // 30,000 self-employed on top of 50,000 employment: first tier 65,000 - 46,500 = 18,500
        // (915.75 x 2 + 185 x 2), second tier 4,700 (188 x 2)
        QTest::newRow("self-employed with job") << "se" << 30000.0 << 50000.0 << 12 << 2577.50 << 915.75 << 1661.75;
    }
    // Any kind other than cpp or qpp takes the self-employed path, so a mistyped kind would be
    // tested as self-employed. The employment column reaches only that path.
    void pensionPlans()
    {
        QFETCH(QString, kind);
        QFETCH(double, earnings);
        QFETCH(double, employment);
        QFETCH(int, months);
        QFETCH(double, total);
        QFETCH(double, credit);
        QFETCH(double, deduction);
        PensionContributions c;
        if (kind == QLatin1String("cpp"))
            c = cppEmployee(earnings, months);
        else if (kind == QLatin1String("qpp"))
            c = qppEmployee(earnings, months);
        else
            c = cppSelfEmployed(earnings, employment, months);
        COMPARE_CENTS(c.total, total);
        COMPARE_CENTS(c.creditPart, credit);
        COMPARE_CENTS(c.deductionPart, deduction);
        // The three contribution parts must add up to the total on their own. An error that shifts
        // money between parts therefore shows even when the total, the credit and the deduction
        // all pass.
        COMPARE_CENTS(c.base + c.firstAdditional + c.secondAdditional, total);
    }

    void eiPremiums_data()
    {
        QTest::addColumn<double>("earnings");
        QTest::addColumn<bool>("quebec");
        QTest::addColumn<double>("premium");
        // The premium is 1.66 % of earnings up to 63,200 of insurable earnings.
        QTest::newRow("60,000") << 60000.0 << false << 996.0;          // 60,000 x 1.66 %
        QTest::newRow("edge 63,200") << 63200.0 << false << 1049.12;   // 63,200 x 1.66 %
        // Earnings over 63,200 add nothing, so this row matches the edge row.
        QTest::newRow("80,000") << 80000.0 << false << 1049.12;        // capped at 63,200
        // Quebec uses 1.32 % with the same 63,200 ceiling.
        QTest::newRow("quebec 60,000") << 60000.0 << true << 792.0;    // 60,000 x 1.32 %
        QTest::newRow("quebec 80,000") << 80000.0 << true << 834.24;   // 63,200 x 1.32 %
    }
    void eiPremiums()
    {
        QFETCH(double, earnings);
        QFETCH(bool, quebec);
        QFETCH(double, premium);
        // The quebec flag chooses only the rate; the ceiling does not change.
        COMPARE_CENTS(eiPremium(earnings, quebec), premium);
    }

    void benefits_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("expected");
        // CWB: working income, adjusted family net income
        QTest::newRow("cwb phase-in") << "cwbSingle" << 8000.0 << 8000.0 << 1350.0;        // 27 % x 5,000
        // The phase-in earns 27 % of working income over 3,000 (8,000 gives 5,000), up to the
        // 1,590 maximum.
        QTest::newRow("cwb maximum") << "cwbSingle" << 20000.0 << 20000.0 << 1590.0;
        // The phase-out takes 15 % of adjusted family net income over 26,149 (30,000 - 3,851). It
        // reaches nil at 26,149 + 10,600 = 36,749.
        QTest::newRow("cwb phase-out") << "cwbSingle" << 30000.0 << 30000.0 << 1012.35;    // 1,590 - 15 % x 3,851
        QTest::newRow("cwb nil point") << "cwbSingle" << 36749.0 << 36749.0 << 0.0;        // 15 % x 10,600 = 1,590
        // For a family, the phase-out starts at 29,833 (40,000 - 10,167) and reaches nil at 29,833
        // + 18,260 = 48,093.
        QTest::newRow("cwb family") << "cwbFamily" << 40000.0 << 40000.0 << 1213.95;       // 2,739 - 15 % x 10,167
        QTest::newRow("cwb family nil") << "cwbFamily" << 48093.0 << 48093.0 << 0.0;       // 15 % x 18,260 = 2,739
        // The 821 disability supplement is whole at 30,000; the next row places the start of its
        // phase-out at 36,748 (40,000 - 3,252).
        QTest::newRow("cwb disability") << "cwbDisability" << 30000.0 << 30000.0 << 821.0;
        QTest::newRow("cwb disability phase-out") << "cwbDisability" << 40000.0 << 40000.0 << 333.20; // 821 - 15 % x 3,252
        // RRSP: earned income of the year before
        QTest::newRow("rrsp 2024 18 %") << "rrsp2024" << 100000.0 << 0.0 << 18000.0;
        // The 2024 limit is 18 % of earned income, held at 31,560; 200,000 would otherwise give
        // 36,000.
        QTest::newRow("rrsp 2024 limit") << "rrsp2024" << 200000.0 << 0.0 << 31560.0;
        QTest::newRow("rrsp 2025 18 %") << "rrsp2025" << 150000.0 << 0.0 << 27000.0;
        // For 2025 the cap is 32,490; 150,000 x 18 % = 27,000 is under it.
        QTest::newRow("rrsp 2025 limit") << "rrsp2025" << 200000.0 << 0.0 << 32490.0;
    }
    // Uses the same dispatch as federalAmounts with its own map; an unknown what fails the row at
    // the contains check.
    void benefits()
    {
        static const QHash<QString, OneArg> calls{
            {"cwbSingle", [](double a, double b) { return cwbBasicAmount(a, b, false); }},
            {"cwbFamily", [](double a, double b) { return cwbBasicAmount(a, b, true); }},
            {"cwbDisability", [](double a, double b) { return cwbDisabilitySupplement(a, b, false); }},
            {"rrsp2024", [](double a, double) { return rrspEarnedIncomeLimit2024(a); }},
            {"rrsp2025", [](double a, double) { return rrspEarnedIncomeLimit2025(a); }},
        };
        QFETCH(QString, what);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, expected);
        QVERIFY(calls.contains(what));
        COMPARE_CENTS(calls.value(what)(a, b), expected);
    }

    // Each row gives every stage of the ON428 for one income. In all six rows, net = after credits
    // + surtax - reduction - LIFT + premium. For example, 20,000 gives 383.85 - 188.15 = 195.70,
    // and 120,000 gives 8,588.40 + 1,139.82 + 750 = 10,478.22.
    void ontarioForm_data()
    {
        QTest::addColumn<double>("income"); // taxable and net income
        QTest::addColumn<double>("employment");
        QTest::addColumn<int>("dependants");
        // These are the CPP and EI amounts that feed the credits. In the 60,000 row, 3,792.75 is
        // the 2,796.75 credit part of CPP plus the 996 EI premium, not the 3,361.75 CPP total.
        QTest::addColumn<double>("cppEi");
        QTest::addColumn<double>("taxOnIncome");
        QTest::addColumn<double>("credits");
        QTest::addColumn<double>("afterCredits");
        // The surtax at 120,000 is 20 % of (8,588.40 - 5,554) plus 36 % of (8,588.40 - 7,108).
        QTest::addColumn<double>("surtax");
        // The reduction is 2 x (286 plus 529 per dependant) less the tax after credits, and nil
        // once the tax passes it. At 30,000 with no dependant, 572 is under 888.85, so nothing is
        // left.
        QTest::addColumn<double>("reduction");
        // LIFT needs employment income: the two 30,000 rows differ in employment, and the one
        // without it has no LIFT. At 60,000, 875 - 5 % x 27,500 is nil, so the 5 % takes hold
        // above 32,500.
        QTest::addColumn<double>("lift");
        QTest::addColumn<double>("premium");
        QTest::addColumn<double>("net");
        // credits: 12,399 x 5.05 % = 626.15 unless noted
        // 20,000 x 5.05 % = 1,010; reduction 2 x 286 - 383.85 = 188.15
        QTest::newRow("20,000") << 20000.0 << 0.0 << 0 << 0.0
                                << 1010.0 << 626.15 << 383.85 << 0.0 << 188.15 << 0.0 << 0.0 << 195.70;
        // 30,000 x 5.05 % = 1,515; LIFT min(875, 5.05 % x 30,000) = 875 against 888.85; premium 300
        QTest::newRow("30,000 employee") << 30000.0 << 30000.0 << 0 << 0.0
                                         << 1515.0 << 626.15 << 888.85 << 0.0 << 0.0 << 875.0 << 300.0 << 313.85;
        // one dependant: 2 x (286 + 529) - 888.85 = 741.15
        QTest::newRow("30,000 one dependant") << 30000.0 << 0.0 << 1 << 0.0
                                              << 1515.0 << 626.15 << 888.85 << 0.0 << 741.15 << 0.0 << 300.0 << 447.70;
        // 2,598.02 + 8,554 x 9.15 % (782.69); credits (12,399 + 2,796.75 + 996) x 5.05 % = 817.68;
        // LIFT 875 - 5 % x 27,500 = nil; premium 600
        QTest::newRow("60,000 employee") << 60000.0 << 60000.0 << 0 << 3792.75
                                         << 3380.71 << 817.68 << 2563.03 << 0.0 << 0.0 << 0.0 << 600.0 << 3163.03;
        // 7,305.52 (2,598.023 + 4,707.492) + 17,106 x 11.16 % (1,909.03); surtax 20 % x 3,034.40 (606.88)
        // + 36 % x 1,480.40 (532.94); premium 750
        QTest::newRow("120,000") << 120000.0 << 0.0 << 0 << 0.0
                                 << 9214.55 << 626.15 << 8588.40 << 1139.82 << 0.0 << 0.0 << 750.0 << 10478.22;
        // 21,074.54 (7,305.515 + 47,106 x 11.16 % + 70,000 x 12.16 %) + 30,000 x 13.16 % (3,948);
        // surtax 20 % x 18,842.39 (3,768.48) + 36 % x 17,288.39 (6,223.82); premium 900
        QTest::newRow("250,000") << 250000.0 << 0.0 << 0 << 0.0
                                 << 25022.54 << 626.15 << 24396.39 << 9992.30 << 0.0 << 0.0 << 900.0 << 35288.69;
    }
    // Taxable and net income take the same figure. Every other input keeps its default, so these
    // rows have no spouse, age amount, dividends or minimum tax.
    void ontarioForm()
    {
        QFETCH(double, income);
        QFETCH(double, employment);
        QFETCH(int, dependants);
        QFETCH(double, cppEi);
        ProvincialInput in;
        in.province = Province::ON;
        in.taxableIncome = in.netIncome = income;
        in.employmentIncome = employment;
        in.dependants = dependants;
        in.cppEiAmounts = cppEi;
        const ProvincialResult r = provincialTax(in);
        QFETCH(double, taxOnIncome);
        QFETCH(double, credits);
        QFETCH(double, afterCredits);
        QFETCH(double, surtax);
        QFETCH(double, reduction);
        QFETCH(double, lift);
        QFETCH(double, premium);
        QFETCH(double, net);
        COMPARE_CENTS(r.taxOnIncome, taxOnIncome);
        COMPARE_CENTS(r.nonRefundableCredits, credits);
        COMPARE_CENTS(r.taxAfterCredits, afterCredits);
        COMPARE_CENTS(r.surtax, surtax);
        COMPARE_CENTS(r.lowIncomeReduction, reduction);
        COMPARE_CENTS(r.lowIncomeCredit, lift);
        COMPARE_CENTS(r.healthPremium, premium);
        COMPARE_CENTS(r.netTax, net);
    }

    void ontarioLines_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("expected");
        // health premium on taxable income
        QTest::newRow("premium 20,000") << "premium" << 20000.0 << 0.0;
        // The premium tiers implied by the rows: nil to 20,000; 6 % over 20,000 up to 300 at
        // 25,000; 6 % over 36,000 up to 450 at 38,500; 25 % over 48,000 up to 600; 25 % over
        // 72,000 up to 750; and 900 from 200,600.
        QTest::newRow("premium 22,000") << "premium" << 22000.0 << 120.0;  // 6 % x 2,000
        QTest::newRow("premium 25,000") << "premium" << 25000.0 << 300.0;
        QTest::newRow("premium 37,000") << "premium" << 37000.0 << 360.0;  // 300 + 6 % x 1,000
        QTest::newRow("premium 38,500") << "premium" << 38500.0 << 450.0;
        QTest::newRow("premium 48,300") << "premium" << 48300.0 << 525.0;  // 450 + 25 % x 300
        QTest::newRow("premium 72,300") << "premium" << 72300.0 << 675.0;  // 600 + 25 % x 300
        QTest::newRow("premium 100,000") << "premium" << 100000.0 << 750.0;
        QTest::newRow("premium 200,600") << "premium" << 200600.0 << 900.0;
        QTest::newRow("premium 300,000") << "premium" << 300000.0 << 900.0;
        // surtax on Ontario tax after credits: the tiers add
        QTest::newRow("surtax edge 5,554") << "surtax" << 5554.0 << 0.0;
        // The surtax has two tiers that add together: 20 % of tax over 5,554 and 36 % of tax over
        // 7,108. At 7,108 only the first has begun. At 10,000 both count: 889.20 + 1,041.12 =
        // 1,930.32.
        QTest::newRow("surtax edge 7,108") << "surtax" << 7108.0 << 310.80;   // 20 % x 1,554
        QTest::newRow("surtax 10,000") << "surtax" << 10000.0 << 1930.32;     // 20 % x 4,446 + 36 % x 2,892
        // tax on income at the bracket edges
        QTest::newRow("tax edge 51,446") << "tax" << 51446.0 << 2598.02;      // 51,446 x 5.05 % = 2,598.023
        QTest::newRow("tax edge 102,894") << "tax" << 102894.0 << 7305.51;    // 2,598.02 + 51,448 x 9.15 % (4,707.49)
    }
    // Any what other than premium or surtax is read as Ontario tax on income.
    void ontarioLines()
    {
        QFETCH(QString, what);
        QFETCH(double, a);
        QFETCH(double, expected);
        double got = 0.0;
        if (what == QLatin1String("premium"))
            got = ontarioHealthPremium(a);
        else if (what == QLatin1String("surtax"))
            got = ontarioSurtax(a);
        else
            got = provincialTaxOnIncome(Province::ON, a);
        COMPARE_CENTS(got, expected);
    }

    // ontarioLowIncomeIndividualsCredit takes employment income, net income, whether there is a
    // spouse, and the spouse's net income. In the couple case, 30,000 + 40,000 forms the 70,000
    // family income. Its 5 % x 5,000 = 250 beats the negative individual test, so 875 - 250 = 625.
    void ontarioCredits()
    {
        // reduction: 2 x (286 + 2 x 529) = 2,688 - 2,000 = 688; never more than the tax
        COMPARE_CENTS(ontarioTaxReduction(2000.0, 2), 688.0);
        // With only 300 of tax, the 688 available is cut to 300: the reduction never exceeds the
        // tax.
        COMPARE_CENTS(ontarioTaxReduction(300.0, 2), 300.0);
        // LIFT: min(875, 5.05 % x 30,000) - 5 % x (40,000 - 32,500)
        COMPARE_CENTS(ontarioLowIncomeIndividualsCredit(30000.0, 40000.0, false, 0.0), 500.0);
        // couple: greater of 5 % x (30,000 - 32,500) and 5 % x (70,000 - 65,000)
        COMPARE_CENTS(ontarioLowIncomeIndividualsCredit(30000.0, 30000.0, true, 40000.0), 625.0);
    }

    // Each row uses only the basic personal amount, so net = tax on income - credits - reduction.
    // For example, AB gives 6,000 - 2,188.50 = 3,811.50, and BC gives 1,518 - 636.55 - 345.43 =
    // 536.02.
    void eachProvince_data()
    {
        QTest::addColumn<Province>("province");
        QTest::addColumn<double>("income"); // taxable and net income; the only credit is the basic amount
        QTest::addColumn<double>("taxOnIncome");
        QTest::addColumn<double>("credits");
        // BC's reduction falls 3.56 % over 24,338 (30,000 - 5,662). MB's family tax benefit is
        // credited at 10.8 %: (2,065 - 1,800) x 10.8 % = 28.62.
        QTest::addColumn<double>("reduction");
        // QC gives zero in every column, as no provincial tax is worked for it here.
        QTest::addColumn<double>("net");
        // 60,000 x 10 %; 21,885 x 10 %
        QTest::newRow("AB") << Province::AB << 60000.0 << 6000.0 << 2188.50 << 0.0 << 3811.50;
        // 30,000 x 5.06 %; 12,580 x 5.06 % = 636.548; reduction 547 - 3.56 % x 5,662 (201.57)
        QTest::newRow("BC") << Province::BC << 30000.0 << 1518.0 << 636.55 << 345.43 << 536.02;
        // 47,000 x 10.8 % + 3,000 x 12.75 %; 15,780 x 10.8 %; family benefit 2,065 < 9 % x 50,000
        QTest::newRow("MB") << Province::MB << 50000.0 << 5458.50 << 1704.24 << 0.0 << 3754.26;
        // family tax benefit (2,065 - 9 % x 20,000) x 10.8 % = 28.62
        QTest::newRow("MB low income") << Province::MB << 20000.0 << 2160.0 << 1704.24 << 28.62 << 427.14;
        // 25,000 x 9.4 %; 13,044 x 9.4 % = 1,226.136; reduction 781 - 3 % x 3,657 (109.71)
        QTest::newRow("NB") << Province::NB << 25000.0 << 2350.0 << 1226.14 << 671.29 << 452.57;
        // 25,000 x 8.7 %; 10,818 x 8.7 % = 941.166; reduction 974 - 16 % x 1,610 (257.60)
        QTest::newRow("NL") << Province::NL << 25000.0 << 2175.0 << 941.17 << 716.40 << 517.43;
        // 29,590 x 8.79 % (2,600.96) + 10,410 x 14.95 % (1,556.295); basic 8,481 + 3,000 - 6 % x 15,000
        // = 10,581 x 8.79 % = 930.07; reduction 300 - 5 % x 25,000 = nil
        QTest::newRow("NS") << Province::NS << 40000.0 << 4157.26 << 930.07 << 0.0 << 3227.19;
        // 50,597 x 5.9 % (2,985.22) + 9,403 x 8.6 % (808.66); 17,373 x 5.9 % = 1,025.007
        QTest::newRow("NT") << Province::NT << 60000.0 << 3793.88 << 1025.01 << 0.0 << 2768.87;
        // 53,268 x 4 % (2,130.72) + 6,732 x 7 % (471.24); 18,767 x 4 %
        QTest::newRow("NU") << Province::NU << 60000.0 << 2601.96 << 750.68 << 0.0 << 1851.28;
        // 25,000 x 9.65 %; 13,500 x 9.65 %; reduction 350 - 5 % x 3,500
        QTest::newRow("PE") << Province::PE << 25000.0 << 2412.50 << 1302.75 << 175.0 << 934.75;
        // 52,057 x 10.5 % (5,465.985) + 7,943 x 12.5 % (992.875); 18,491 x 10.5 % = 1,941.555
        QTest::newRow("SK") << Province::SK << 60000.0 << 6458.87 << 1941.56 << 0.0 << 4517.31;
        // 55,867 x 6.4 % (3,575.488) + 4,133 x 9 % (371.97); 15,705 x 6.4 %
        QTest::newRow("YT") << Province::YT << 60000.0 << 3947.46 << 1005.12 << 0.0 << 2942.34;
        // no provincial tax on the T1
        QTest::newRow("QC") << Province::QC << 60000.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void eachProvince()
    {
        QFETCH(Province, province);
        QFETCH(double, income);
        ProvincialInput in;
        in.province = province;
        in.taxableIncome = in.netIncome = income;
        const ProvincialResult r = provincialTax(in);
        QFETCH(double, taxOnIncome);
        QFETCH(double, credits);
        QFETCH(double, reduction);
        QFETCH(double, net);
        COMPARE_CENTS(r.taxOnIncome, taxOnIncome);
        COMPARE_CENTS(r.nonRefundableCredits, credits);
        COMPARE_CENTS(r.lowIncomeReduction, reduction);
        COMPARE_CENTS(r.netTax, net);
    }

    // Schedule ON479-A's rate: 75 % up to 20,000, 2 % less for each 2,500 (or part) over 20,000,
    // each 5,000 over 40,000 and each 3,600 over 60,000; nil over 150,000.
    void ontarioChildCareRate_data()
    {
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("percent");
        // Over 20,000, each 2,500 costs 2 %: 8 steps to 40,000 give 75 - 16 = 59. Each 5,000 to
        // 60,000 is 4 more steps, giving 51. After that, each step is 3,600.
        QTest::newRow("20,000") << 20000.0 << 75.0;
        // A single dollar over a boundary counts as a whole step.
        QTest::newRow("20,001") << 20001.0 << 73.0;
        QTest::newRow("40,000") << 40000.0 << 59.0;
        QTest::newRow("40,001") << 40001.0 << 57.0;
        QTest::newRow("50,000") << 50000.0 << 55.0;
        // 11,000 over 40,000 is 2.2 steps of 5,000, counted as 3, so 59 - 6 = 53.
        QTest::newRow("51,000: 2.2 steps, 3") << 51000.0 << 53.0;
        QTest::newRow("60,000") << 60000.0 << 51.0;
        QTest::newRow("60,001") << 60001.0 << 49.0;
        // 77,000 over 60,000 is 21.4 steps of 3,600, counted as 22, so 51 - 44 = 7.
        QTest::newRow("137,000: 22 steps") << 137000.0 << 7.0;
        // 86,400 is exactly 24 steps, giving 3 %. One dollar more makes 25 steps and 1 %, and that
        // holds to 150,000 (90,000 / 3,600 = 25).
        QTest::newRow("146,400") << 146400.0 << 3.0;
        QTest::newRow("146,401") << 146401.0 << 1.0;
        QTest::newRow("150,000") << 150000.0 << 1.0;
        // Above 150,000 the rate is nil, although the steps alone would still leave 1 %.
        QTest::newRow("150,001") << 150001.0 << 0.0;
    }
    void ontarioChildCareRate()
    {
        QFETCH(double, income);
        QFETCH(double, percent);
        // The rate comes back as a fraction. Both sides are scaled to hundredths of a percent and
        // rounded to whole numbers, so 0.73 and 73 both become 7,300 without comparing doubles for
        // equality.
        QCOMPARE(qRound64(tax2024::ontarioChildCareRate(income) * 10000), qRound64(percent * 100));
        // On 9,000 of expenses the credit is 9,000 x percent / 100 = 90 x percent. It passes
        // through cents so both sides are rounded the same way before the exact QCOMPARE.
        QCOMPARE(tax2024::ontarioChildCareCredit(9000.0, income), tax2024::cents(90.0 * percent));
    }

    // The further 428 lines, each worked from its 2024 rule.
    void provincialCreditLines_data()
    {
        // For supplement rows, a is the care expenses, which reduce the supplement dollar for
        // dollar over each threshold: NL 2,920 (3,000 - 80), NS 2,346, PE 2,354 and YT 3,373.
        QTest::addColumn<QString>("what");
        QTest::addColumn<Province>("province");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("expected");
        // under-18 supplements reduced by care expenses over the threshold
        QTest::newRow("NL supplement 3,000 of care") << "supplement" << Province::NL << 3000.0 << 3355.0; // 3,435 - 80
        QTest::newRow("NS supplement 3,000 of care") << "supplement" << Province::NS << 3000.0 << 2795.0; // 3,449 - 654
        QTest::newRow("PE supplement 3,000 of care") << "supplement" << Province::PE << 3000.0 << 3373.0; // 4,019 - 646
        QTest::newRow("YT supplement 4,000 of care") << "supplement" << Province::YT << 4000.0 << 5131.0; // 5,758 - 627
        // AB 12,669 over 3,455 and NT 5,758 over 3,373 (their 2022 worksheets indexed to 2024)
        QTest::newRow("AB supplement 4,000 of care") << "supplement" << Province::AB << 4000.0 << 12124.0; // - 545
        // AB's 545 taken off 12,669 places its threshold at 3,455. With no care expenses, NT keeps
        // the whole 5,758.
        QTest::newRow("NT supplement without care") << "supplement" << Province::NT << 0.0 << 5758.0;
        // SK gives nil: its supplement is typed in, not worked here.
        QTest::newRow("SK supplement typed, not worked") << "supplement" << Province::SK << 0.0 << 0.0;
        // caregiver and infirm-dependant lines on the dependant's net income
        QTest::newRow("AB 58200 at 10,000") << "infirm" << Province::AB << 10000.0 << 11038.0;     // 12,669 - 1,631
        QTest::newRow("AB 58400 at 24,000") << "caregiver" << Province::AB << 24000.0 << 8812.0;   // 12,669 - 3,857
        QTest::newRow("NB 58200 at 10,000") << "infirm" << Province::NB << 10000.0 << 3753.0;      // 5,686 - 1,933
        // BC's caregiver amount falls over 18,629 (24,134 - 5,505), so at 24,134 the whole 5,505
        // is gone.
        QTest::newRow("BC 58175 nil at 24,134") << "caregiver" << Province::BC << 24134.0 << 0.0; // 5,505 - 5,505
        // Ontario's caregiver amount falls over 19,994 (25,000 - 5,006).
        QTest::newRow("ON 58185 at 25,000") << "caregiver" << Province::ON << 25000.0 << 838.0;   // 5,844 - 5,006
        // reduced dollar for dollar above the threshold: the dependant's net income at the threshold
        // (the full amount) and above it
        QTest::newRow("MB 58200 at 5,115") << "infirm" << Province::MB << 5115.0 << 3605.0;
        QTest::newRow("MB 58200 at 7,000") << "infirm" << Province::MB << 7000.0 << 1720.0;        // 3,605 - 1,885
        QTest::newRow("MB 58200 nil at 8,720") << "infirm" << Province::MB << 8720.0 << 0.0;
        QTest::newRow("MB 58400 at 12,312") << "caregiver" << Province::MB << 12312.0 << 3605.0;
        QTest::newRow("MB 58400 at 14,000") << "caregiver" << Province::MB << 14000.0 << 1917.0;   // 3,605 - 1,688
        QTest::newRow("NS 58200 at 5,683") << "infirm" << Province::NS << 5683.0 << 2798.0;
        QTest::newRow("NS 58200 at 7,000") << "infirm" << Province::NS << 7000.0 << 1481.0;        // 2,798 - 1,317
        QTest::newRow("NS 58400 at 13,677") << "caregiver" << Province::NS << 13677.0 << 4898.0;
        QTest::newRow("NS 58400 at 15,000") << "caregiver" << Province::NS << 15000.0 << 3575.0;   // 4,898 - 1,323
        QTest::newRow("SK 58200 at 7,730") << "infirm" << Province::SK << 7730.0 << 10894.0;
        QTest::newRow("SK 58200 at 10,000") << "infirm" << Province::SK << 10000.0 << 8624.0;      // 10,894 - 2,270
        QTest::newRow("SK 58400 at 18,605") << "caregiver" << Province::SK << 18605.0 << 10894.0;
        QTest::newRow("SK 58400 at 20,000") << "caregiver" << Province::SK << 20000.0 << 9499.0;   // 10,894 - 1,395
        QTest::newRow("SK 58400 nil at 29,499") << "caregiver" << Province::SK << 29499.0 << 0.0;
        QTest::newRow("PE 58200 at 4,966") << "infirm" << Province::PE << 4966.0 << 2446.0;
        QTest::newRow("PE 58200 at 6,000") << "infirm" << Province::PE << 6000.0 << 1412.0;        // 2,446 - 1,034
        QTest::newRow("PE 58400 at 11,953") << "caregiver" << Province::PE << 11953.0 << 2446.0;
        QTest::newRow("PE 58400 at 13,000") << "caregiver" << Province::PE << 13000.0 << 1399.0;   // 2,446 - 1,047
        QTest::newRow("NL 58200 at 7,383") << "infirm" << Province::NL << 7383.0 << 3435.0;
        QTest::newRow("NL 58200 at 9,000") << "infirm" << Province::NL << 9000.0 << 1818.0;        // 3,435 - 1,617
        QTest::newRow("NL 58200 nil at 10,818") << "infirm" << Province::NL << 10818.0 << 0.0;
        // Jurisdictions with no figure give nil. This holds whether provincialCaregiverLines
        // returns null (the test then sets 0.0) or returns lines with nothing in them.
        QTest::newRow("NL 58400 not known") << "caregiver" << Province::NL << 0.0 << 0.0;
        QTest::newRow("NT 58400 not known") << "caregiver" << Province::NT << 0.0 << 0.0;
        // adoption up to the province's maximum per child
        QTest::newRow("AB adoption 20,000") << "adoption" << Province::AB << 20000.0 << 18975.0;
        // Adoption expenses are held at each maximum. NL's 13,000 and 8,000 are under its 14,599
        // cap and pass through unchanged.
        QTest::newRow("MB adoption 20,000") << "adoption" << Province::MB << 20000.0 << 10000.0;
        QTest::newRow("ON adoption 20,000") << "adoption" << Province::ON << 20000.0 << 15127.0;
        // NL 14,599 a child
        QTest::newRow("NL adoption 20,000") << "adoption" << Province::NL << 20000.0 << 14599.0;
        QTest::newRow("NL adoption 13,000") << "adoption" << Province::NL << 13000.0 << 13000.0;
        QTest::newRow("NL adoption 8,000") << "adoption" << Province::NL << 8000.0 << 8000.0;
        // The volunteer amount is flat and a is unused: NB gives 5,000, while MB has none.
        QTest::newRow("NB volunteer") << "volunteer" << Province::NB << 0.0 << 5000.0;
        QTest::newRow("MB volunteer not known") << "volunteer" << Province::MB << 0.0 << 0.0;
        // NB428 political contributions: 75 % / 50 % / 33 1/3 %, at most 500
        QTest::newRow("NB political 150") << "political" << Province::NB << 150.0 << 112.50;
        // NB pays 75 % of the first 200 (150), 50 % of the next 350 (175) and 33 1/3 % of the next
        // 525 (175). That reaches the 500 maximum at 1,075.
        QTest::newRow("NB political 550") << "political" << Province::NB << 550.0 << 325.0;   // 150 + 175
        QTest::newRow("NB political 1,075") << "political" << Province::NB << 1075.0 << 500.0; // 325 + 175
        QTest::newRow("NB political 3,000") << "political" << Province::NB << 3000.0 << 500.0;
        // Ontario's political credit is worked by politicalContributionCredit (the ON479 rows
        // further down), so this function gives nil for ON.
        QTest::newRow("ON political not built") << "political" << Province::ON << 550.0 << 0.0;
        // BC credits 25 % of the farm food gifts; AB has no such credit.
        QTest::newRow("BC food gifts") << "food" << Province::BC << 1234.0 << 308.50;
        QTest::newRow("AB food gifts none") << "food" << Province::AB << 1234.0 << 0.0;
        // Split income is taxed at a single rate. Ontario's 13.16 % is the top rate seen in
        // ontarioForm's 250,000 row.
        QTest::newRow("ON split income 10,000") << "split" << Province::ON << 10000.0 << 1316.0; // 13.16 %
        QTest::newRow("NL split income 10,000") << "split" << Province::NL << 10000.0 << 2180.0; // 21.8 %
        // months of 2024 a child was under 6 on the first day (birth date as yyyymmdd)
        QTest::newRow("months sixth birthday on Jan 1") << "months" << Province::NS << 20180101.0 << 0.0;
        // a packs a birth date as yyyymmdd. A child counts for each month of 2024 on whose first
        // day it was born and still under 6. Turning 6 on January 2 leaves January only, and
        // turning 6 on July 15 leaves January to July, 7 months.
        QTest::newRow("months sixth birthday on Jan 2") << "months" << Province::NS << 20180102.0 << 1.0;
        QTest::newRow("months sixth birthday in July") << "months" << Province::NS << 20180715.0 << 7.0;
        // Born on December 1, the child counts for December; born on December 2, it does not.
        QTest::newRow("months born on Dec 1") << "months" << Province::NS << 20241201.0 << 1.0;
        QTest::newRow("months born on Dec 2") << "months" << Province::NS << 20241202.0 << 0.0;
        // A child born on 29 February 2020 turns 4 in 2024 and is under 6 all year.
        QTest::newRow("months under 6 all year") << "months" << Province::NS << 20200229.0 << 12.0;
    }
    void provincialCreditLines()
    {
        QFETCH(QString, what);
        QFETCH(Province, province);
        QFETCH(double, a);
        QFETCH(double, expected);
        double got = 0.0;
        // Looked up before the branch for every row. A null result makes the infirm and caregiver
        // rows nil.
        const CaregiverLines *lines = provincialCaregiverLines(province);
        if (what == QLatin1String("supplement"))
            got = provincialDisabilitySupplement(province, a);
        else if (what == QLatin1String("infirm"))
            got = lines ? dependantAmount(lines->infirm, a) : 0.0;
        else if (what == QLatin1String("caregiver"))
            got = lines ? dependantAmount(lines->caregiver, a) : 0.0;
        else if (what == QLatin1String("adoption"))
            got = provincialAdoptionAmount(province, a);
        else if (what == QLatin1String("volunteer"))
            got = provincialVolunteerAmount(province);
        else if (what == QLatin1String("political"))
            got = provincialPoliticalContributionCredit(province, a);
        else if (what == QLatin1String("food"))
            got = farmersFoodDonationCredit(province, a);
        else if (what == QLatin1String("split"))
            got = provincialTaxOnSplitIncome(province, a);
        else {
            // Decodes yyyymmdd: 20180715 / 10000 = 2018, / 100 % 100 = 7 and % 100 = 15. Any what
            // not matched above lands here, so a mistyped key would run as months.
            const int date = int(a);
            got = youngChildMonths(date / 10000, date / 100 % 100, date % 100);
        }
        COMPARE_CENTS(got, expected);
    }

    // The credits cannot take the tax below the tax on split income (line 61510).
    void splitIncomeTaxStands()
    {
        // In NT, 10,000 at 5.9 % is 590, and the tax on split income is 1,405. Credits of 1,025.01
        // would leave 969.99, so net tax is held at the 1,405.
        ProvincialInput in;
        in.province = Province::NT;
        in.taxableIncome = 10000.0;
        in.netIncome = 10000.0;
        in.splitIncome = 10000.0;
        // 590 + 1,405 less 17,373 x 5.9 % (1,025.01) = 969.99, less than the tax on split income
        const ProvincialResult r = provincialTax(in);
        // splitIncomeTax reports the 1,405 on its own. netTax matches it because that tax is the
        // floor the credits cannot pass.
        COMPARE_CENTS(r.splitIncomeTax, 1405.0);
        COMPARE_CENTS(r.netTax, 1405.0);
    }

    // bpa and age rows pass the same figure as a and b. For spouse rows, a goes in twice and b is
    // the spouse's net income.
    void provincialAmounts_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<Province>("province");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("expected");
        // YT at 180,000 gives the same 15,561.89 as the federal bpa row.
        QTest::newRow("YT bpa follows federal") << "bpa" << Province::YT << 180000.0 << 180000.0 << 15561.89;
        // NS adds 3,000 to 8,481, reduced 6 % over 25,000. That gives 11,481 at 20,000; from
        // 75,000 the addition is gone, leaving 8,481.
        QTest::newRow("NS bpa low income") << "bpa" << Province::NS << 20000.0 << 20000.0 << 11481.0;
        QTest::newRow("NS bpa edge 75,000") << "bpa" << Province::NS << 75000.0 << 75000.0 << 8481.0; // 3,000 - 6 % x 50,000
        // MB gives 15,780 whatever the income.
        QTest::newRow("MB bpa no income test") << "bpa" << Province::MB << 300000.0 << 300000.0 << 15780.0;
        // Ontario's age amount falls 15 % over 45,068 (50,000 - 4,932).
        QTest::newRow("ON age 50,000") << "age" << Province::ON << 50000.0 << 50000.0 << 5314.20; // 6,054 - 15 % x 4,932
        // 4,141 - 15 % x 9,172 (1,375.80) + 1,465 - 2.93 % x 15,000 (439.50)
        QTest::newRow("NS age 40,000") << "age" << Province::NS << 40000.0 << 40000.0 << 3790.70;
        // the senior supplementary amount (1,488) is line 58220, not part of the age amount
        QTest::newRow("SK age without the supplement") << "age" << Province::SK << 30000.0 << 30000.0 << 5633.0;
        // NU's 11,980 falls 15 % over 44,325 (50,000 - 5,675), the same threshold as the federal
        // age row.
        QTest::newRow("NU age 30,000") << "age" << Province::NU << 30000.0 << 30000.0 << 11980.0;
        QTest::newRow("NU age 50,000") << "age" << Province::NU << 50000.0 << 50000.0 << 11128.75; // 11,980 - 15 % x 5,675
        // cost of living credits on adjusted net income
        QTest::newRow("NT living 11,999") << "living" << Province::NT << 11999.0 << 0.0 << 311.97; // 2.6 % (311.974)
        // NT pays 2.6 % of income to 12,000. It then pays 312 plus 1.25 % over 12,000, reaching
        // 762 at 48,000, then 1 % more, reaching 942 at 66,000 and staying flat after.
        QTest::newRow("NT living 12,001") << "living" << Province::NT << 12001.0 << 0.0 << 312.01; // 312 + 0.0125
        QTest::newRow("NT living 47,999") << "living" << Province::NT << 47999.0 << 0.0 << 761.99; // 312 + 449.9875
        QTest::newRow("NT living 65,999") << "living" << Province::NT << 65999.0 << 0.0 << 941.99; // 762 + 179.99
        QTest::newRow("NT living 66,001") << "living" << Province::NT << 66001.0 << 0.0 << 942.0;
        // NU pays 2 % of income, up to 1,500 reached at 75,000.
        QTest::newRow("NU living 74,999") << "living" << Province::NU << 74999.0 << 0.0 << 1499.98;
        QTest::newRow("NU living 75,001") << "living" << Province::NU << 75001.0 << 0.0 << 1500.0;
        // Ontario has no cost of living credit.
        QTest::newRow("ON living none") << "living" << Province::ON << 30000.0 << 0.0 << 0.0;
        QTest::newRow("ON spouse 5,000") << "spouse" << Province::ON << 60000.0 << 5000.0 << 6581.0;  // 11,581 - 5,000
        // Ontario's amount is 11,581 less the spouse's income, held at 10,528: 500 would otherwise
        // give 11,081. SK is held the same way at 18,491.
        QTest::newRow("ON spouse 500") << "spouse" << Province::ON << 60000.0 << 500.0 << 10528.0;
        QTest::newRow("SK spouse 1,000") << "spouse" << Province::SK << 60000.0 << 1000.0 << 18491.0; // 20,340 - 1,000 capped
        // Worksheet NS428: min(8,481, 9,329 - 1,000) + (3,000 - 6 % x 15,000 = 2,100) - 1,000 = 8,329 + 1,100
        QTest::newRow("NS spouse 1,000") << "spouse" << Province::NS << 40000.0 << 1000.0 << 9429.0;
        // the base is not reduced up to 848, the supplement is: 8,481 + (2,100 - 500)
        QTest::newRow("NS spouse 500") << "spouse" << Province::NS << 40000.0 << 500.0 << 10081.0;
        // over the supplement: 9,329 - 5,000 + nil
        QTest::newRow("NS spouse 5,000") << "spouse" << Province::NS << 40000.0 << 5000.0 << 4329.0;
        // over the base too: nil, not less
        QTest::newRow("NS spouse 12,905") << "spouse" << Province::NS << 31715.0 << 12905.0 << 0.0;
        // 3,000 of pension income is held at each province's cap: 1,714 in ON and 1,685 in AB.
        QTest::newRow("ON pension") << "pension" << Province::ON << 3000.0 << 0.0 << 1714.0;
        QTest::newRow("AB pension") << "pension" << Province::AB << 3000.0 << 0.0 << 1685.0;
        // BC gifts 1,000 at 300,000: 200 x 5.06 % + 800 x 20.5 %
        QTest::newRow("BC donations") << "donation" << Province::BC << 1000.0 << 300000.0 << 174.12;
        // 120 on the first 200, plus 21 % x 800 = 168, gives 288.
        QTest::newRow("AB donations") << "donation" << Province::AB << 1000.0 << 60000.0 << 288.0; // 120 + 800 x 21 %
        // ON dividends: 1,380 x 10 % + 1,150 x 2.9863 % (34.342)
        QTest::newRow("ON dividends") << "dividend" << Province::ON << 1380.0 << 1150.0 << 172.34;
        // BC's reduction is 547 less 3.56 % of income over 24,338. At 39,703 one cent is left, and
        // at 39,704 it is nil, not negative.
        QTest::newRow("BC reduction 35,000") << "bcReduction" << Province::BC << 35000.0 << 0.0 << 167.43; // 547 - 3.56 % x 10,662 (379.57)
        QTest::newRow("BC reduction 39,703") << "bcReduction" << Province::BC << 39703.0 << 0.0 << 0.01;  // 547 - 3.56 % x 15,365 (546.99)
        QTest::newRow("BC reduction 39,704") << "bcReduction" << Province::BC << 39704.0 << 0.0 << 0.0;   // 3.56 % x 15,366 = 547.03
        // NL's first bracket ends at 43,198.
        QTest::newRow("NL edge 43,198") << "tax" << Province::NL << 43198.0 << 0.0 << 3758.23; // 43,198 x 8.7 % = 3,758.226
        // 2,425.6122 + 3,691.226 + 1,491.105 + 2,898.9652 + 6,992.496 + 12,015.36 = 29,514.7644
        QTest::newRow("BC edge 252,752") << "tax" << Province::BC << 252752.0 << 0.0 << 29514.76;
        // Ontario has its own 10,017, Yukon follows the federal 9,872, and NU gives nil.
        QTest::newRow("ON disability") << "disability" << Province::ON << 0.0 << 0.0 << 10017.0;
        QTest::newRow("YT disability as federal") << "disability" << Province::YT << 0.0 << 0.0 << 9872.0;
        QTest::newRow("NU disability nil") << "disability" << Province::NU << 0.0 << 0.0 << 0.0;
        // The caps are ON 2,806 and NS 1,637. MB's 1,500 at 50,000 is under its 1,728 cap.
        QTest::newRow("ON medical 100,000") << "medical" << Province::ON << 100000.0 << 0.0 << 2806.0; // 3 % is 3,000
        QTest::newRow("NS medical 100,000") << "medical" << Province::NS << 100000.0 << 0.0 << 1637.0;
        QTest::newRow("MB medical 50,000") << "medical" << Province::MB << 50000.0 << 0.0 << 1500.0;  // 3 % under 1,728
    }
    // Any what not listed below runs as provincialTaxOnIncome.
    void provincialAmounts()
    {
        QFETCH(QString, what);
        QFETCH(Province, province);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, expected);
        double got = 0.0;
        if (what == QLatin1String("bpa"))
            got = provincialBasicPersonalAmount(province, a, b);
        else if (what == QLatin1String("age"))
            got = provincialAgeAmount(province, a, b);
        else if (what == QLatin1String("spouse"))
            got = provincialSpouseAmount(province, a, a, b);
        else if (what == QLatin1String("pension"))
            got = provincialPensionAmount(province, a);
        else if (what == QLatin1String("donation"))
            got = provincialDonationCredit(province, a, b);
        else if (what == QLatin1String("dividend"))
            got = provincialDividendCredit(province, a, b);
        else if (what == QLatin1String("bcReduction"))
            got = bcTaxReduction(a);
        else if (what == QLatin1String("disability"))
            got = provincialDisabilityAmount(province);
        else if (what == QLatin1String("medical"))
            got = provincialMedicalThreshold(province, a);
        else if (what == QLatin1String("living"))
            got = territorialCostOfLivingCredit(province, a);
        else
            got = provincialTaxOnIncome(province, a);
        COMPARE_CENTS(got, expected);
    }

    // Four separate inputs, each setting only what its case needs. In the Ontario case, 40,000 x
    // 5.05 % = 2,020 of tax and 11,581 - 2,000 = 9,581 of spouse amount. That leaves 910.01 after
    // credits, and 1,360.01 with the 450 premium.
    void provincialFormsWithClaims()
    {
        {
            // Ontario, 40,000, spouse with 2,000: (12,399 + 9,581) x 5.05 % = 1,109.99;
            // 2,020 - 1,109.99 = 910.01; premium 450
            ProvincialInput in;
            in.province = Province::ON;
            in.taxableIncome = in.netIncome = 40000.0;
            // The spouse is set both as present and as claimed, and both income fields get 2,000,
            // so the amount is worked whichever income the claim reads.
            in.hasSpouse = in.claimsSpouseOrEligibleDependant = true;
            in.spouseNetIncome = in.dependantNetIncome = 2000.0;
            const ProvincialResult r = provincialTax(in);
            COMPARE_CENTS(r.spouseAmount, 9581.0);
            COMPARE_CENTS(r.nonRefundableCredits, 1109.99);
            COMPARE_CENTS(r.netTax, 1360.01);
        }
        {
            // BC senior, 50,000 with 20,000 of pension and 1,380 of grossed-up eligible dividends:
            // tax 2,425.61 + 2,063 x 7.7 % (158.85) = 2,584.46;
            // age 5,641 - 15 % x 8,007 (1,201.05) = 4,439.95;
            // (12,580 + 4,439.95 + 1,000) x 5.06 % = 911.81; dividends 1,380 x 12 % = 165.60;
            // reduction 547 - 3.56 % x 25,662 < 0
            ProvincialInput in;
            // In BC, the first bracket ends at 47,937 (50,000 - 2,063), and the age amount falls
            // over 41,993 (50,000 - 8,007). The pension amount is 1,000. 2,584.46 - 911.81 -
            // 165.60 = 1,507.05, with no reduction.
            in.province = Province::BC;
            in.taxableIncome = in.netIncome = 50000.0;
            in.age65OrOlder = true;
            in.eligiblePensionIncome = 20000.0;
            in.eligibleDividendsGrossedUp = 1380.0;
            const ProvincialResult r = provincialTax(in);
            COMPARE_CENTS(r.taxOnIncome, 2584.46);
            COMPARE_CENTS(r.ageAmount, 4439.95);
            COMPARE_CENTS(r.nonRefundableCredits, 911.81);
            COMPARE_CENTS(r.dividendCredit, 165.60);
            COMPARE_CENTS(r.netTax, 1507.05);
        }
        {
            // Saskatchewan, 60,000 with two children: (18,491 + 2 x 7,015) x 10.5 % = 3,414.705
            ProvincialInput in;
            // 6,458.87 of tax (as in the SK eachProvince row) less 3,414.71 of credits gives
            // 3,044.16.
            in.province = Province::SK;
            in.taxableIncome = in.netIncome = 60000.0;
            in.dependants = 2;
            const ProvincialResult r = provincialTax(in);
            COMPARE_CENTS(r.nonRefundableCredits, 3414.71);
            COMPARE_CENTS(r.netTax, 3044.16);
        }
        {
            // Nova Scotia, 18,000 with one child: 1,582.20 - 11,481 x 8.79 % (1,009.18) = 573.02;
            // reduction 300 + 165 - 5 % x 3,000 = 315
            ProvincialInput in;
            // NS gives 300 plus 165 per child, less 5 % over 15,000: here 5 % x 3,000 = 150 comes
            // off 465, leaving 315. 573.02 - 315 = 258.02.
            in.province = Province::NS;
            in.taxableIncome = in.netIncome = 18000.0;
            in.dependants = 1;
            const ProvincialResult r = provincialTax(in);
            COMPARE_CENTS(r.taxAfterCredits, 573.02);
            COMPARE_CENTS(r.lowIncomeReduction, 315.0);
            COMPARE_CENTS(r.netTax, 258.02);
            // with a spouse who claims the family's reduction: none here
            in.hasSpouse = true;
            // in keeps its earlier fields, so this run differs only by the spouse and claimant
            // flags. With the spouse claiming, this return gets no reduction and net equals tax
            // after credits.
            in.familyReductionClaimant = false;
            const ProvincialResult s = provincialTax(in);
            COMPARE_CENTS(s.lowIncomeReduction, 0.0);
            COMPARE_CENTS(s.netTax, 573.02);
        }
    }

    // The 428's line order: surtax on the tax after the non-refundable credits,
    // then the dividend credit, then the low-income reduction.
    void surtaxBeforeDividendCredit()
    {
        // ON taxable 140,562 (T4 100,000 and eligible dividends 41,400 grossed up):
        // 7,305.52 + 37,668 x 11.16 % (4,203.75) = 11,509.27; credits 841.61; 10,667.66;
        // surtax 20 % x 5,113.66 (1,022.73) + 36 % x 3,559.66 (1,281.48); dividend credit 4,140
        ProvincialInput in;
        // Credits are (12,399 + 3,217.50 + 1,049.12) x 5.05 % = 841.61. cppEiAmounts carries the
        // CPP credit part and the EI maximum from the earlier rows.
        in.province = Province::ON;
        in.taxableIncome = in.netIncome = 140562.0;
        in.employmentIncome = 100000.0;
        in.cppEiAmounts = 3217.50 + 1049.12;
        in.eligibleDividendsGrossedUp = 41400.0;
        const ProvincialResult r = provincialTax(in);
        COMPARE_CENTS(r.taxAfterCredits, 10667.66);
        // The surtax is worked on the 10,667.66 before the dividend credit. Taken after the
        // credit, its base would be 6,527.66 and the surtax much smaller.
        COMPARE_CENTS(r.surtax, 2304.21);
        COMPARE_CENTS(r.dividendCredit, 4140.0);
        COMPARE_CENTS(r.netTax, 9581.87); // 10,667.66 + 2,304.21 - 4,140 + premium 750
        // a dividend credit larger than the tax and surtax leaves nil, not a negative tax
        in.eligibleDividendsGrossedUp = 200000.0;
        const ProvincialResult big = provincialTax(in);
        // With 200,000 of grossed-up dividends, the 10 % credit of 20,000 wipes out the tax and
        // surtax, leaving only the premium. The premium is never reduced by the dividend credit.
        COMPARE_CENTS(big.netTax, big.healthPremium);
    }

    // PE428 low-income tax reduction: 350 each for the claimant and a spouse,
    // 300 per dependent child, 250 per person 65 or older, less 5 % of family net
    // income over 21,500 (the form has no part for a disability).
    void peiLowIncomeReduction_data()
    {
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<bool>("senior");
        QTest::addColumn<bool>("spouse");
        QTest::addColumn<bool>("spouseSenior");
        QTest::addColumn<int>("children");
        QTest::addColumn<double>("available");
        // 25,000 - 21,500 = 3,500, and 5 % of it is 175.
        QTest::newRow("single 25,000") << 25000.0 << false << false << false << 0 << 175.0;      // 350 - 175
        QTest::newRow("senior 25,000") << 25000.0 << true << false << false << 0 << 425.0;       // 600 - 175
        QTest::newRow("senior couple 25,000") << 25000.0 << true << true << true << 0 << 1025.0; // 1,200 - 175
        QTest::newRow("parent of two 25,000") << 25000.0 << false << false << false << 2 << 775.0; // 950 - 175
        QTest::newRow("senior 28,500") << 28500.0 << true << false << false << 0 << 250.0;       // 600 - 350
        // 13,500 x 5 % = 675 exceeds 600, so the result is nil, not negative.
        QTest::newRow("senior 35,000") << 35000.0 << true << false << false << 0 << 0.0;          // 600 - 675
    }
    void peiLowIncomeReduction()
    {
        QFETCH(double, netIncome);
        QFETCH(bool, senior);
        QFETCH(bool, spouse);
        QFETCH(bool, spouseSenior);
        QFETCH(int, children);
        QFETCH(double, available);
        ProvincialInput in;
        in.province = Province::PE;
        // netIncome drives the reduction, while taxableIncome is set separately so that enough tax
        // exists to absorb it.
        in.netIncome = netIncome;
        in.taxableIncome = 60000.0; // enough tax that the whole reduction is used
        in.age65OrOlder = senior;
        in.hasSpouse = spouse;
        in.spouseAge65OrOlder = spouseSenior;
        in.dependants = children;
        COMPARE_CENTS(provincialTax(in).lowIncomeReduction, available);
    }

    // NL428 low-income tax reduction: 974 for the claimant and 3,130 for a spouse
    // or eligible dependant, less 16 % of adjusted family net income over 23,390;
    // nil from 29,478 (single) and 49,040 (family).
    void newfoundlandLowIncomeReduction_data()
    {
        QTest::addColumn<double>("netIncome");
        // A negative value marks a row with no spouse; the test turns it into hasSpouse false and
        // an income of 0.
        QTest::addColumn<double>("spouseNetIncome"); // negative: no spouse
        QTest::addColumn<bool>("eligibleDependant");
        QTest::addColumn<bool>("claimant");
        QTest::addColumn<double>("available");
        // 25,000 - 23,390 = 1,610, and 16 % of it is 257.60.
        QTest::newRow("single 25,000") << 25000.0 << -1.0 << false << true << 716.40;   // 974 - 257.60
        // 29,478 - 23,390 = 6,088, and 16 % of it is 974.08, just over the 974 amount, so the
        // result is nil.
        QTest::newRow("single 29,478") << 29478.0 << -1.0 << false << true << 0.0;      // 974 - 974.08
        // family 35,000: 974 + 544, under the family threshold 39,551
        QTest::newRow("couple 25,000 + 10,000") << 25000.0 << 10000.0 << false << true << 1518.0;
        // family 45,000: 1,518 - 16 % x 5,449 (871.84)
        QTest::newRow("couple 35,000 + 10,000") << 35000.0 << 10000.0 << false << true << 646.16;
        // family 49,039: 1,518 - 16 % x 9,488 (1,518.08)
        QTest::newRow("couple at 49,039") << 40000.0 << 9039.0 << false << true << 0.0;
        // A family income of exactly 49,040 gives nil, as 49,039 does.
        QTest::newRow("couple at 49,040") << 40000.0 << 9040.0 << false << true << 0.0;
        // With the spouse claiming the family's reduction, this return gets nil although it would
        // qualify.
        QTest::newRow("spouse claims it") << 25000.0 << 10000.0 << false << false << 0.0;
        // eligible dependant, 30,000: 974 + 544, under the family threshold 39,551
        QTest::newRow("single parent 30,000") << 30000.0 << -1.0 << true << true << 1518.0;
        // eligible dependant, 42,000: 1,518 - 16 % x 2,449 (391.84)
        QTest::newRow("single parent 42,000") << 42000.0 << -1.0 << true << true << 1126.16;
    }
    void newfoundlandLowIncomeReduction()
    {
        QFETCH(double, netIncome);
        QFETCH(double, spouseNetIncome);
        QFETCH(bool, eligibleDependant);
        QFETCH(bool, claimant);
        QFETCH(double, available);
        ProvincialInput in;
        in.province = Province::NL;
        in.netIncome = netIncome;
        in.taxableIncome = 90000.0; // enough tax that the whole reduction is used
        in.hasSpouse = spouseNetIncome >= 0.0;
        in.spouseNetIncome = qMax(0.0, spouseNetIncome);
        in.claimsSpouseOrEligibleDependant = eligibleDependant;
        // When false, the reduction goes to the other spouse, so this return's result is nil.
        in.familyReductionClaimant = claimant;
        COMPARE_CENTS(provincialTax(in).lowIncomeReduction, available);
    }

    // The additional tax for minimum tax purposes is the province's share of the federal
    // excess; in Ontario with the surtax it brings (none on a small tax).
    void minimumTaxFactor_data()
    {
        // The province is stored as an int and cast back. Rows are built in a loop named by
        // provinceRates(p)->code, and QC is added by hand because provinceRates returns null for
        // it, as tableCoversTwelve checks.
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("additional");
        // Each share is the province's rate on a federal excess of 1,000: AB 35 %, ON 33.67 % and
        // YT 42.67 %. Ontario's 336.70 carries no surtax because that tax is under the surtax
        // threshold.
        const struct { Province p; double share; } rows[] = {
            {Province::AB, 350.0}, {Province::BC, 337.0}, {Province::MB, 500.0}, {Province::NB, 570.0},
            {Province::NL, 580.0}, {Province::NT, 450.0}, {Province::NS, 575.0}, {Province::NU, 450.0},
            {Province::ON, 336.70}, {Province::PE, 575.0}, {Province::SK, 500.0}, {Province::YT, 426.70}};
        for (const auto &r : rows)
            QTest::newRow(provinceRates(r.p)->code) << int(r.p) << r.share;
        QTest::newRow("QC") << int(Province::QC) << 0.0;
    }
    void minimumTaxFactor()
    {
        QFETCH(int, province);
        QFETCH(double, additional);
        ProvincialInput in;
        in.province = static_cast<Province>(province);
        in.federalMinimumTaxExcess = 1000.0;
        // Taxable income keeps its default, so no regular tax arises. The large net income keeps
        // any low-income reduction at nil, so net tax equals the additional tax alone.
        in.netIncome = 1000000.0; // no low-income reduction
        const ProvincialResult r = provincialTax(in);
        COMPARE_CENTS(r.additionalMinimumTax, additional);
        COMPARE_CENTS(r.netTax, additional);
    }
    void minimumTaxLines()
    {
        // AB, 100,000: 10,000 - 21,885 x 10 % = 7,811.50; 35 % of a carryover of 1,000 comes off
        ProvincialInput ab;
        ab.province = Province::AB;
        ab.taxableIncome = ab.netIncome = 100000.0;
        ab.federalMinimumTaxCarryover = 1000.0;
        // 35 % of 1,000 comes off 7,811.50, leaving 7,461.50. provincialTax is called once for
        // each check on the same input.
        COMPARE_CENTS(provincialTax(ab).minimumTaxCarryover, 350.0);
        COMPARE_CENTS(provincialTax(ab).netTax, 7461.50);
        // ON, 20,000: 1,010.00 - 626.15 = 383.85; the tax reduction 572 - 383.85 = 188.15 ...
        ProvincialInput on;
        on.province = Province::ON;
        on.taxableIncome = on.netIncome = 20000.0;
        COMPARE_CENTS(provincialTax(on).netTax, 195.70);
        // ... is not allowed with an additional tax for minimum tax purposes (33.67 % of 100)
        on.federalMinimumTaxExcess = 100.0;
        // With the reduction disallowed, 383.85 + 33.67 = 417.52.
        COMPARE_CENTS(provincialTax(on).lowIncomeReduction, 0.0);
        COMPARE_CENTS(provincialTax(on).netTax, 417.52);
        // ON surtax on the additional tax: 33.67 % of 20,000 = 6,734 on top of the tax after credits
        // at 150,000 (12,562.55 - 626.15 = 11,936.40), over both thresholds: 56 % x 6,734 = 3,771.04
        on.taxableIncome = on.netIncome = 150000.0;
        on.federalMinimumTaxExcess = 20000.0;
        // 150,000 - 102,894 = 47,106 x 11.16 % = 5,257.03, for 12,562.55 of tax. After credits,
        // 11,936.40 is already over both surtax thresholds, so the whole 6,734 bears 20 % + 36 %.
        COMPARE_CENTS(provincialTax(on).additionalMinimumTax, 6734.0 + 3771.04);
        // ON428 takes the carryover off before the surtax: interest 250,000 and a carryover of 5,000.
        // Tax 2,598.02 + 4,707.49 + 5,257.03 + 8,512.00 + 3,948.00 = 25,022.54 - 12,399 x 5.05 % (626.15)
        // = 24,396.39; carryover 33.67 % x 5,000 = 1,683.50 leaves 22,712.89; surtax 20 % x 17,158.89
        // (3,431.78) + 36 % x 15,604.89 (5,617.76) = 9,049.54; 31,762.43 and the health premium 900
        ProvincialInput carry;
        carry.province = Province::ON;
        carry.taxableIncome = carry.netIncome = 250000.0;
        carry.federalMinimumTaxCarryover = 5000.0;
        const ProvincialResult onCarry = provincialTax(carry);
        COMPARE_CENTS(onCarry.minimumTaxCarryover, 1683.50);
        COMPARE_CENTS(onCarry.surtax, 9049.54);
        // 22,712.89 + 9,049.54 = 31,762.43, plus the 900 premium, gives 32,662.43.
        COMPARE_CENTS(onCarry.netTax, 32662.43);
    }

    void medicalThresholds_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("maximum");
        QTest::newRow("AB") << int(Province::AB) << 2828.0;
        QTest::newRow("NB") << int(Province::NB) << 2724.0;
        QTest::newRow("SK") << int(Province::SK) << 2610.0;
        QTest::newRow("NT as federal") << int(Province::NT) << 2759.0;
        QTest::newRow("NU as federal") << int(Province::NU) << 2759.0;
        QTest::newRow("NL") << int(Province::NL) << 2357.0;
    }
    void medicalThresholds()
    {
        QFETCH(int, province);
        QFETCH(double, maximum);
        // 3 % of 200,000 is 6,000, over every cap listed, so each province's maximum comes back.
        COMPARE_CENTS(provincialMedicalThreshold(static_cast<Province>(province), 200000.0), maximum);
        // 3 % of 50,000 is 1,500, under every cap listed.
        COMPARE_CENTS(provincialMedicalThreshold(static_cast<Province>(province), 50000.0), 1500.0);
    }

    // MB479 personal tax credit: 195 for the claimant and for a spouse or an eligible dependant,
    // 113 for each age (65 or older) and disability part, 62 for each disabled dependant born in
    // 2006 or earlier, 26 for each dependent child born in 2006 or later; less 1 % of the family
    // net income, not below nil.
    void manitobaPersonalTaxCredit_data()
    {
        QTest::addColumn<int>("basic");
        QTest::addColumn<int>("ageOrDisability");
        QTest::addColumn<int>("disabledDependants");
        QTest::addColumn<int>("children");
        QTest::addColumn<double>("familyNetIncome");
        QTest::addColumn<double>("expected");
        // 1 % of 15,000 is 150, taken off the 195.
        QTest::newRow("single, 15,000") << 1 << 0 << 0 << 0 << 15000.0 << 45.0;             // 195 - 150
        QTest::newRow("single 65, 20,000") << 1 << 1 << 0 << 0 << 20000.0 << 108.0;         // 308 - 200
        QTest::newRow("single, 19,500: nil") << 1 << 0 << 0 << 0 << 19500.0 << 0.0;         // 195 - 195
        // a couple with an infirm parent (born 2006 or earlier) and two children: 390 + 62 + 52 = 504
        QTest::newRow("couple, 45,000") << 2 << 0 << 1 << 2 << 45000.0 << 54.0;             // 504 - 450
        // a single parent of three children, one of them disabled (31800): 390 + 113 + 78 = 581
        QTest::newRow("single parent of three, 50,000") << 2 << 1 << 0 << 3 << 50000.0 << 81.0; // 581 - 500
        // 1 % of 58,100 is exactly 581, so the credit is nil.
        QTest::newRow("single parent of three, 58,100: nil") << 2 << 1 << 0 << 3 << 58100.0 << 0.0;
    }
    void manitobaPersonalTaxCredit()
    {
        QFETCH(int, basic);
        QFETCH(int, ageOrDisability);
        QFETCH(int, disabledDependants);
        QFETCH(int, children);
        QFETCH(double, familyNetIncome);
        QFETCH(double, expected);
        // The expected credit is 195 x basic + 113 x ageOrDisability + 62 x disabledDependants +
        // 26 x children, less 1 % of family net income, not below nil. For the couple that is 390
        // + 62 + 52 = 504 less 450.
        ManitobaPersonalParts parts;
        parts.basic = basic;
        parts.ageOrDisability = ageOrDisability;
        parts.disabledDependants = disabledDependants;
        parts.dependentChildren = children;
        COMPARE_CENTS(tax2024::manitobaPersonalTaxCredit(parts, familyNetIncome), expected);
    }

    void newFigures()
    {
        COMPARE_CENTS(provincialDisabilityAmount(Province::NT), 14088.0);
        COMPARE_CENTS(provincialDisabilityAmount(Province::NU), 0.0); // not found
        // T2043: 2.29 per 1,000 from 25,000 of eligible farming expenses (ON 9, BC 2)
        COMPARE_CENTS(forms::fuelChargeFarmCredit(40000.0, 9), 91.60);
        COMPARE_CENTS(forms::fuelChargeFarmCredit(25000.0, 9), 57.25);
        COMPARE_CENTS(forms::fuelChargeFarmCredit(24999.99, 9), 0.0);
        COMPARE_CENTS(forms::fuelChargeFarmCredit(40000.0, 2), 0.0);
        // NT479 supplement: 350 (700 with a spouse) less the basic credits
        COMPARE_CENTS(northwestTerritoriesSupplement(false, 260.0, 0.0), 90.0);
        COMPARE_CENTS(northwestTerritoriesSupplement(true, 260.0, 78.0), 362.0);
        COMPARE_CENTS(northwestTerritoriesSupplement(true, 500.0, 300.0), 0.0);
        // NU479 single parent: 2 % over 60,000, at most 255.12 (reached at 72,756)
        COMPARE_CENTS(nunavutSingleParentSupplement(60000.0), 0.0);
        COMPARE_CENTS(nunavutSingleParentSupplement(65000.0), 100.0);
        COMPARE_CENTS(nunavutSingleParentSupplement(80000.0), 255.12);
    }

    void eiRepayment_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("repayment");
        QTest::newRow("under the threshold") << 10000.0 << 79000.0 << 0.0;
        // 30 % of the lesser of the repayment base and net income over 79,000. At 85,000 the
        // excess is 6,000; at 120,000 the 41,000 excess passes the 10,000 base, so the base is
        // used.
        QTest::newRow("part of the excess") << 10000.0 << 85000.0 << 1800.0; // 30 % x 6,000
        QTest::newRow("all of the benefits") << 10000.0 << 120000.0 << 3000.0; // 30 % x 10,000
        // With no repayment base, even a large income repays nothing.
        QTest::newRow("no repayment base") << 0.0 << 120000.0 << 0.0;
    }
    void eiRepayment()
    {
        QFETCH(double, base);
        QFETCH(double, netIncome);
        QFETCH(double, repayment);
        COMPARE_CENTS(eiBenefitsRepayment(base, netIncome), repayment);
    }

    // ON479: the seniors' public transit credit from 65, the seniors care at home credit
    // from 70, reduced by 5 % of the family net income over 35,000
    void ontarioSeniorsCredits_data()
    {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("familyNetIncome");
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("expected");
        QTest::newRow("transit at 64") << "transit" << 1200.0 << 0.0 << 64 << 0.0;
        // The transit credit is 15 % of the amount up to 3,000, from age 65.
        QTest::newRow("transit at 65") << "transit" << 1200.0 << 0.0 << 65 << 180.0;     // 15 % x 1,200
        QTest::newRow("transit over 3,000") << "transit" << 4000.0 << 0.0 << 80 << 450.0; // 15 % x 3,000
        QTest::newRow("care at 69") << "care" << 4000.0 << 30000.0 << 69 << 0.0;
        // The care credit is 25 % of expenses, up to 1,500, from age 70. 8,000 x 25 % = 2,000 is
        // held at 1,500.
        QTest::newRow("care under the threshold") << "care" << 4000.0 << 35000.0 << 70 << 1000.0; // 25 % x 4,000
        QTest::newRow("care at its maximum") << "care" << 8000.0 << 20000.0 << 75 << 1500.0;
        QTest::newRow("care reduced") << "care" << 4000.0 << 40000.0 << 72 << 750.0; // 1,000 - 5 % x 5,000
        // 5 % of (70,000 - 35,000) is 1,750, more than the 1,500, so the credit is nil.
        QTest::newRow("care reduced to nil") << "care" << 8000.0 << 70000.0 << 72 << 0.0; // 1,500 - 1,750
    }
    void ontarioSeniorsCredits()
    {
        QFETCH(QString, credit);
        QFETCH(double, amount);
        QFETCH(double, familyNetIncome);
        QFETCH(int, age);
        QFETCH(double, expected);
        // Any credit other than transit runs the care-at-home function. The transit credit ignores
        // family income.
        const double got = credit == QLatin1String("transit") ? ontarioSeniorsTransitCredit(amount, age)
                                                              : ontarioSeniorsCareAtHomeCredit(amount, familyNetIncome, age);
        COMPARE_CENTS(got, expected);
    }

    // Political contribution tax credits of 2024 by the tiers of each jurisdiction, up to its maximum.
    void politicalContributionCredits_data()
    {
        QTest::addColumn<Province>("province");
        QTest::addColumn<double>("contributions");
        QTest::addColumn<double>("credit");
        QTest::newRow("AB 150: 75 %") << Province::AB << 150.0 << 112.50;
        // AB pays 75 % of the first 200, then 50 % up to 1,100, then one third. 600 + 900 / 3 =
        // 900 at 2,000, and the credit is held at 1,000.
        QTest::newRow("AB 1,100: 150 + 50 % x 900") << Province::AB << 1100.0 << 600.0;
        QTest::newRow("AB 2,000: 600 + 900 / 3") << Province::AB << 2000.0 << 900.0;
        QTest::newRow("AB 5,000: the maximum") << Province::AB << 5000.0 << 1000.0;
        QTest::newRow("BC 550: 75 + 50 % x 450") << Province::BC << 550.0 << 300.0;
        QTest::newRow("BC 1,000: 300 + 450 / 3") << Province::BC << 1000.0 << 450.0;
        QTest::newRow("BC 2,000: the maximum") << Province::BC << 2000.0 << 500.0;
        QTest::newRow("MB 750: 300 + 50 % x 350") << Province::MB << 750.0 << 475.0;
        QTest::newRow("MB 1,500: 475 + 750 / 3") << Province::MB << 1500.0 << 725.0;
        QTest::newRow("MB 3,000: the maximum") << Province::MB << 3000.0 << 1000.0;
        QTest::newRow("NL 300: 75 + 50 % x 200") << Province::NL << 300.0 << 175.0;
        QTest::newRow("NL 1,150: 75 + 225 + 200") << Province::NL << 1150.0 << 500.0;
        QTest::newRow("NS 400: 75 %") << Province::NS << 400.0 << 300.0;
        QTest::newRow("NS 1,500: the maximum") << Province::NS << 1500.0 << 750.0;
        QTest::newRow("PE 700: 75 + 225 + 150 / 3") << Province::PE << 700.0 << 350.0;
        QTest::newRow("PE 1,500: the maximum") << Province::PE << 1500.0 << 500.0;
        QTest::newRow("SK 1,000: 300 + 175 + 250 / 3") << Province::SK << 1000.0 << 558.33;
        QTest::newRow("SK 2,000: the maximum") << Province::SK << 2000.0 << 650.0;
        QTest::newRow("YT 600: 300 + 50 % x 200") << Province::YT << 600.0 << 400.0;
        QTest::newRow("YT 1,275: 300 + 175 + 175") << Province::YT << 1275.0 << 650.0;
        QTest::newRow("NT 100: 100 %") << Province::NT << 100.0 << 100.0;
        QTest::newRow("NT 500: 100 + 50 % x 400") << Province::NT << 500.0 << 300.0;
        QTest::newRow("NT 1,200: the maximum") << Province::NT << 1200.0 << 500.0;
        QTest::newRow("NU 300: 100 + 50 % x 200") << Province::NU << 300.0 << 200.0;
        QTest::newRow("NU 900: the maximum") << Province::NU << 900.0 << 500.0;
        // Ontario's (on the ON479, line 63110): 75 % of 486.62 (364.965), 50 % of the next 1,135.46,
        // 33 1/3 % of the next 2,068.34, at most 1,622.08
        QTest::newRow("ON 500: 364.965 + 50 % x 13.38") << Province::ON << 500.0 << 371.66;
        QTest::newRow("ON 1,000: 364.965 + 50 % x 513.38") << Province::ON << 1000.0 << 621.66;
        // 364.965 + 567.73 + 125.97 = 1,058.668 falls in the third tier; 4,000 is past every tier
        // and gets the 1,622.08 maximum.
        QTest::newRow("ON 2,000: 364.965 + 567.73 + 377.92 / 3") << Province::ON << 2000.0 << 1058.67;
        QTest::newRow("ON 4,000: the maximum") << Province::ON << 4000.0 << 1622.08;
        // New Brunswick's credit is its own line; Quebec none
        QTest::newRow("NB none here") << Province::NB << 500.0 << 0.0;
        // NB's credit is worked by provincialPoliticalContributionCredit (the NB rows above), so
        // this function gives nil for NB and for QC.
        QTest::newRow("QC none") << Province::QC << 500.0 << 0.0;
    }

    void politicalContributionCredits()
    {
        QFETCH(Province, province);
        QFETCH(double, contributions);
        QFETCH(double, credit);
        COMPARE_CENTS(politicalContributionCredit(province, contributions), credit);
    }

    // NS428 line 94: 1,000 for a resident 65 or older with taxable income under 24,000.
    void novaScotiaAgeTaxCredit_data()
    {
        QTest::addColumn<Province>("province");
        QTest::addColumn<bool>("age65");
        QTest::addColumn<double>("taxableIncome");
        QTest::addColumn<double>("credit");
        QTest::newRow("NS 65, 20,000") << Province::NS << true << 20000.0 << 1000.0;
        QTest::newRow("NS 65, 23,999.99") << Province::NS << true << 23999.99 << 1000.0;
        // The test is strictly under 24,000, so 24,000 itself gets nothing.
        QTest::newRow("NS 65, 24,000: not under") << Province::NS << true << 24000.0 << 0.0;
        QTest::newRow("NS 64, 20,000") << Province::NS << false << 20000.0 << 0.0;
        QTest::newRow("PE 65, 20,000: none") << Province::PE << true << 20000.0 << 0.0;
    }

    void novaScotiaAgeTaxCredit()
    {
        QFETCH(Province, province);
        QFETCH(bool, age65);
        QFETCH(double, taxableIncome);
        QFETCH(double, credit);
        // This is an exact QCOMPARE on doubles, so the function must return exactly 1000.0 or 0.0.
        QCOMPARE(ageTaxCredit(province, age65, taxableIncome), credit);
    }

    void tableCoversTwelve()
    {
        // Codes 1 to 13 cover the jurisdictions. QC must give null, and every other code must give
        // a table whose province field equals the code used to look it up.
        for (int p = 1; p <= 13; ++p) {
            const ProvinceRates *rates = provinceRates(p);
            if (p == static_cast<int>(Province::QC)) {
                QVERIFY(!rates);
                continue;
            }
            QVERIFY2(rates, qPrintable(QString::number(p)));
            QCOMPARE(static_cast<int>(rates->province), p);
            QCOMPARE(rates->brackets[0].lower, 0.0);
            QCOMPARE(rates->brackets[0].rate, rates->lowestRate);
            for (int i = 1; i < rates->bracketCount; ++i) {
                // Bracket floors and rates must both rise strictly, and the first bracket must
                // start at 0 at the lowest rate.
                QVERIFY(rates->brackets[i].lower > rates->brackets[i - 1].lower);
                QVERIFY(rates->brackets[i].rate > rates->brackets[i - 1].rate);
            }
        }
        // Codes outside 1 to 13 must give null rather than some other table.
        QVERIFY(!provinceRates(0));
        QVERIFY(!provinceRates(14));
    }
};

BQ_TEST_MAIN_CORE(TestTaxRates2024)
#include "tst_taxrates2024.moc"
