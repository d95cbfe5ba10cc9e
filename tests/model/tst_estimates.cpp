// The T1 summary after a recalculation: the T1's results, next year's RRSP limit,
// the benefit estimates, the year's schedules and the file password it carries.
#include "bqtest.h"
#include "creturnfile.h"
#include "formtypes.h"
#include "ctaxdata_t1dd.h"
#include "messages.h"
#include "returnbuilder.h"
#include "returnfilefixture.h"
#include "taxdata_sch5.h"
#include "taxdata_sch7.h"
#include "taxdata_t1ksnew.h"
#include "taxdata_t1mnew.h"
#include <QFile>
#include <QJsonDocument>
#include <QtEndian>
#include <memory>
#include <QTemporaryDir>

using namespace returnfixture;
using KS = TaxData_T1KSNew;
using T1 = TaxData_T1New;

namespace {

// A single person of the province with a T1 and a summary.
struct Person
{
    explicit Person(int province = Province::Ontario, int maritalStatus = 5)
    {
        deps.AllocData(DependantInfoStruct::kSlots);
        newPerson(p, province, QStringLiteral("Ann"), QStringLiteral("Lee"), maritalStatus, false);
    }
    KS *summary() { return dynamic_cast<KS *>(p.getForm(FormType::T1Summary, 0, false)); }
    T1 *t1() { return p.t1(); }
    void addChild(int slot, const QDate &birth, bool infirm = false)
    {
        deps.at(slot).relation = DependantInfo::Child;
        deps.at(slot).firstName = QStringLiteral("Kid%1").arg(slot);
        deps.at(slot).birthDate = birth;
        deps.at(slot).infirm = infirm;
    }

    DependantInfoStruct deps;
    IndividualTaxData p{0, &deps};
};

QString savedFile(QTemporaryDir &dir, CReturnFile &rf, const QString &name)
{
    const QString path = dir.filePath(name);
    QString error;
    const int code = rf.save(path, 1, &error);
    if (code != 0)
        qWarning() << "save failed" << code << error;
    return code == 0 ? path : QString();
}

} // namespace

class TestEstimates : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_messages.clear();
        setMessageHandler(&m_messages);
    }
    void cleanup() { setMessageHandler(nullptr); }

    void rrspLimit_data()
    {
        QTest::addColumn<double>("employment");
        QTest::addColumn<double>("selfEmployment");
        QTest::addColumn<double>("unionDues");
        QTest::addColumn<double>("pensionAdjustment");
        QTest::addColumn<double>("limit");
        QTest::newRow("income 200000: the cap") << 200000.0 << 0.0 << 0.0 << 0.0 << 32490.0;
        QTest::newRow("the cap less the pension adjustment") << 200000.0 << 0.0 << 0.0 << 4000.0 << 28490.0;
        QTest::newRow("18 % of 10000") << 10000.0 << 0.0 << 0.0 << 0.0 << 1800.0;
        QTest::newRow("18 % less the adjustment") << 10000.0 << 0.0 << 0.0 << 300.0 << 1500.0;
        QTest::newRow("adjustment above the room: 0") << 10000.0 << 0.0 << 0.0 << 2500.0 << 0.0;
        QTest::newRow("business income counts") << 0.0 << 50000.0 << 0.0 << 0.0 << 9000.0;
        QTest::newRow("deductions below nil: 0") << 1000.0 << 0.0 << 3000.0 << 0.0 << 0.0;
    }
    void rrspLimit()
    {
        QFETCH(double, employment);
        QFETCH(double, selfEmployment);
        QFETCH(double, unionDues);
        QFETCH(double, pensionAdjustment);
        QFETCH(double, limit);
        Person x;
        x.t1()->setAmount(T1::F_10100, employment);
        x.t1()->setAmount(T1::F_13500, selfEmployment);
        x.t1()->setAmount(T1::F_21200, unionDues);
        // the adjustment comes from the slips: half on a T4, half on a T4A
        x.p.addSlip(SlipType::T4, 0, 0)->object->setValueByCode(52, pensionAdjustment / 2);
        x.p.addSlip(SlipType::T4A, 0, 0)->object->setValueByCode(34, pensionAdjustment / 2);
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(x.summary()->amount(KS::F_RRSPLimitNext), limit);
    }

    void gstAgeRule_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("maritalStatus");
        QTest::addColumn<bool>("withChild");
        QTest::addColumn<bool>("eligible");
        QTest::newRow("17, born in March") << QDate(2007, 3, 14) << 5 << false << true;
        QTest::newRow("17, born in June") << QDate(2007, 6, 30) << 5 << false << true;
        QTest::newRow("17, born in August") << QDate(2007, 8, 2) << 5 << false << false;
        QTest::newRow("16") << QDate(2008, 1, 1) << 5 << false << false;
        QTest::newRow("18") << QDate(2006, 12, 31) << 5 << false << true;
        QTest::newRow("16 with a spouse") << QDate(2008, 1, 1) << 1 << false << true;
        QTest::newRow("16 with a child") << QDate(2008, 1, 1) << 5 << true << true;
    }
    void gstAgeRule()
    {
        QFETCH(QDate, birth);
        QFETCH(int, maritalStatus);
        QFETCH(bool, withChild);
        QFETCH(bool, eligible);
        Person x(9, maritalStatus);
        x.t1()->setDateOfBirth(birth);
        if (withChild)
            x.addChild(0, QDate(2023, 2, 1));
        QCOMPARE(x.p.isEligibleForGstHstCredit(nullptr), eligible);
        // the estimate follows: 349 + 2 % x (20,000 - 11,337) = 522.26 when single and childless
        x.t1()->setAmount(T1::F_23600, 20000);
        x.p.estimateBenefits(true, nullptr);
        if (!eligible)
            QCOMPARE(x.summary()->amount(KS::F_GSTCreditEstimate), 0.0);
        else if (maritalStatus == 5 && !withChild)
            QCOMPARE(qRound64(x.summary()->amount(KS::F_GSTCreditEstimate) * 100), 52226);
    }

    void gstRefusals()
    {
        Person x;
        x.t1()->setAmount(T1::F_23600, 20000);
        x.summary()->setFlag(KS::F_GSTCreditFlag, true);
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(x.summary()->amount(KS::F_GSTCreditEstimate), 0.0);

        Person gone;
        gone.t1()->setDate(T1::F_DepartureDate, QDate(2024, 7, 1));
        QVERIFY(!gone.p.isEligibleForGstHstCredit(nullptr));
        Person deceased;
        deceased.t1()->setDate(T1::F_DeceasedDate, QDate(2025, 1, 10));
        QVERIFY(!deceased.p.isEligibleForGstHstCredit(nullptr));
    }

    // Of two eligible spouses the lower income applies; the flag turns it round.
    void gstCouple()
    {
        DependantInfoStruct deps;
        deps.AllocData(DependantInfoStruct::kSlots);
        IndividualTaxData a(0, &deps), b(0, &deps);
        newPerson(a, Province::Ontario, QStringLiteral("Ann"), QStringLiteral("Lee"), 0, true);
        newPerson(b, Province::Ontario, QStringLiteral("Bob"), QStringLiteral("Lee"), 0, true);
        a.t1()->setAmount(T1::F_23600, 30000);
        b.t1()->setAmount(T1::F_23600, 10000);
        a.estimateBenefits(true, &b);
        b.estimateBenefits(false, &a);
        auto gst = [](IndividualTaxData &p) {
            return dynamic_cast<KS *>(p.getForm(FormType::T1Summary, 0, false))->amount(KS::F_GSTCreditEstimate);
        };
        QCOMPARE(gst(a), 0.0);
        QCOMPARE(gst(b), 698.0);   // 349 + 349; family income 40000 is under 45,521
        dynamic_cast<KS *>(a.getForm(FormType::T1Summary, 0, false))->setFlag(KS::F_GSTCreditFlag, true);
        a.estimateBenefits(true, &b);
        QCOMPARE(gst(a), 698.0);
    }

    void childBenefit_data()
    {
        QTest::addColumn<bool>("withheld");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("expected");
        // July 2025 to June 2026: 7,997 in full up to 37,487, less 7 % of the excess to 81,222
        QTest::newRow("one child under 6 at 30000") << false << 30000.0 << 7997.0;
        QTest::newRow("at 81222") << false << 81222.0 << 7997.0 - 43735.0 * 0.07;
        QTest::newRow("flag set") << true << 30000.0 << 0.0;
    }
    void childBenefit()
    {
        QFETCH(bool, withheld);
        QFETCH(double, netIncome);
        QFETCH(double, expected);
        Person x;
        x.addChild(0, QDate(2021, 5, 5));
        x.t1()->setAmount(T1::F_23600, netIncome);
        x.summary()->setFlag(KS::F_CCBFlag, withheld);
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(qRound64(x.summary()->amount(KS::F_CCBEstimate) * 100), qRound64(expected * 100));
    }

    // July 2025 to June 2026, month by month: each payment counts the children at the start of
    // its month, under 6 at 7,997 a year, 6 to 17 at 6,748 (3,411 more with the disability
    // amount), nothing from the month after the 18th birthday; a twelfth of the year's amount
    // for those children each month.
    void childBenefitByMonth_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("second");
        QTest::addColumn<bool>("infirm");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("expected");
        const QDate none;
        QTest::newRow("6 in June 2025: 6 to 17 all year") << QDate(2019, 6, 15) << none << false << 29735.0 << 6748.0;
        QTest::newRow("18 in June 2025: nothing") << QDate(2007, 6, 15) << none << false << 29735.0 << 0.0;
        // July to October start before the 6th birthday: (4 x 7,997 + 8 x 6,748) / 12
        QTest::newRow("6 in October 2025") << QDate(2019, 10, 15) << none << false << 29735.0 << 7164.33;
        // a month that starts on the birthday is paid at the lower rate: (2 x 7,997 + 10 x 6,748) / 12
        QTest::newRow("6 on September 1, 2025") << QDate(2019, 9, 1) << none << false << 29735.0 << 6956.17;
        // July to December: 6 x 6,748 / 12
        QTest::newRow("18 in December 2025") << QDate(2007, 12, 10) << none << false << 29735.0 << 3374.0;
        // July to September: 3 x (6,748 + 3,411) / 12
        QTest::newRow("infirm, 18 in September 2025") << QDate(2007, 9, 20) << none << true << 29735.0 << 2539.75;
        // two children from July to September: 13,496 - 13.5 % x 12,513 = 11,806.745; then one:
        // 6,748 - 7 % x 12,513 = 5,872.09; (3 x 11,806.745 + 9 x 5,872.09) / 12
        QTest::newRow("two, then one, at 50,000") << QDate(2015, 3, 3) << QDate(2007, 9, 20) << false << 50000.0
                                                  << 7355.75;
    }
    void childBenefitByMonth()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, second);
        QFETCH(bool, infirm);
        QFETCH(double, netIncome);
        QFETCH(double, expected);
        Person x;
        x.addChild(0, first, infirm);
        if (second.isValid())
            x.addChild(1, second);
        x.t1()->setAmount(T1::F_23600, netIncome);
        if (infirm) // the disability amount the parent claims for the child
            x.t1()->setAmount(T1::F_31800, 15630);
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(qRound64(x.summary()->amount(KS::F_CCBEstimate) * 100), qRound64(expected * 100));
    }

    // The child disability benefit (3,411) counts the children under 18 whose disability amount the
    // family claims on line 31800, on either spouse's return: those marked infirm, or one when no
    // dependant is marked. A Prince Edward Island single parent (a T4 of 52,000: net income 52,000
    // less the enhanced CPP 485 = 51,515) of a child born 2008-09-01, 6 to 17 all year:
    // 6,748 - 7 % x (51,515 - 37,487) = 5,766.04.
    void childDisabilityBenefitFollowsTheClaim_data()
    {
        QTest::addColumn<bool>("infirm");
        QTest::addColumn<int>("claimedBy"); // 0 nobody, 1 the parent, 2 the spouse of a coupled return
        QTest::addColumn<double>("expected");
        QTest::newRow("claimed, no dependant marked") << false << 1 << 9177.04;
        QTest::newRow("claimed, marked infirm") << true << 1 << 9177.04;
        QTest::newRow("claimed on the spouse's return") << false << 2 << 9177.04;
        QTest::newRow("marked infirm, not claimed") << true << 0 << 5766.04;
        QTest::newRow("neither") << false << 0 << 5766.04;
    }
    void childDisabilityBenefitFollowsTheClaim()
    {
        QFETCH(bool, infirm);
        QFETCH(int, claimedBy);
        QFETCH(double, expected);
        const QString claim = QStringLiteral(R"("t1": {"31800": 15630},)");
        const QString spouse = QStringLiteral(R"(, {"firstName": "Lee", "lastName": "Gallant", "sin": "046454294",
            "birthDate": "1985-07-01", "province": 10, "maritalStatus": 0, %1 "slips": []})")
                                   .arg(claimedBy == 2 ? claim : QString());
        const QString family = QStringLiteral(R"({"persons": [{"firstName": "Jo", "lastName": "Gallant",
            "sin": "046454286", "birthDate": "1984-03-15", "province": 10, "maritalStatus": %1, %2
            "slips": [{"type": 1, "fields": {"Province": 10, "Box14": 52000, "Box16": 2885.75,
                "Box18": 863.20, "Box22": 6000, "Box24": 52000, "Box26": 52000}}]}%3],
          "dependants": [{"firstName": "Max", "lastName": "Gallant", "birthDate": "2008-09-01", "infirm": %4}]})")
                                   .arg(claimedBy == 2 ? 0 : 5)
                                   .arg(claimedBy == 1 ? claim : QString())
                                   .arg(claimedBy == 2 ? spouse : QString())
                                   .arg(infirm ? QStringLiteral("true") : QStringLiteral("false"));
        QJsonParseError parsed;
        const QJsonDocument doc = QJsonDocument::fromJson(family.toUtf8(), &parsed);
        QVERIFY2(parsed.error == QJsonParseError::NoError, qPrintable(parsed.errorString()));
        QString error;
        std::unique_ptr<CReturnFile> rf(returnbuilder::build(doc.object(), &error));
        QVERIFY2(rf, qPrintable(error));
        rf->recalculate(-1, nullptr);
        QCOMPARE(rf->self()->t1()->netIncome(), 51515.0);
        const auto *ks = dynamic_cast<KS *>(rf->self()->getForm(FormType::T1Summary, 0, false));
        QCOMPARE(qRound64(ks->amount(KS::F_CCBEstimate) * 100), qRound64(expected * 100));
    }

    // Line 31800 of 31,260 (2 x 15,630) with no dependant marked holds two children: the child
    // disability benefit counts both, as when both are marked (and more than for one).
    void childDisabilityBenefitForTwoChildren()
    {
        auto estimate = [](int marked, double claimed) {
            const QString family = QStringLiteral(R"({"persons": [{"firstName": "Jo", "lastName": "Gallant",
                "sin": "046454286", "birthDate": "1984-03-15", "province": 10, "maritalStatus": 5,
                "t1": {"31800": %1},
                "slips": [{"type": 1, "fields": {"Province": 10, "Box14": 52000, "Box16": 2885.75,
                    "Box18": 863.20, "Box22": 6000, "Box24": 52000, "Box26": 52000}}]}],
              "dependants": [{"firstName": "Max", "lastName": "Gallant", "birthDate": "2010-09-01", "infirm": %2},
                             {"firstName": "Ben", "lastName": "Gallant", "birthDate": "2013-02-01", "infirm": %3}]})")
                                       .arg(claimed)
                                       .arg(marked > 0 ? QStringLiteral("true") : QStringLiteral("false"))
                                       .arg(marked > 1 ? QStringLiteral("true") : QStringLiteral("false"));
            std::unique_ptr<CReturnFile> rf(returnbuilder::build(QJsonDocument::fromJson(family.toUtf8()).object()));
            if (!rf)
                return -1.0;
            rf->recalculate(-1, nullptr);
            const auto *ks = dynamic_cast<KS *>(rf->self()->getForm(FormType::T1Summary, 0, false));
            return ks ? ks->amount(KS::F_CCBEstimate) : -1.0;
        };
        const double bothMarked = estimate(2, 31260);
        const double oneMarked = estimate(1, 15630);
        QVERIFY(bothMarked > oneMarked && oneMarked > 0.0);
        QCOMPARE(estimate(0, 31260), bothMarked);
        QCOMPARE(estimate(0, 15630), oneMarked);
    }

    // Of a couple who both ask for the carbon rebate, the family's one payment (Ontario, 151 +
    // 75.50) shows once, on the return of the spouse with the lower net income.
    void carbonRebateOnceForACouple_data()
    {
        QTest::addColumn<double>("selfIncome");
        QTest::addColumn<double>("spouseIncome");
        QTest::addColumn<bool>("spouseAsks");
        QTest::addColumn<double>("selfRebate");
        QTest::addColumn<double>("spouseRebate");
        QTest::newRow("both ask, the spouse's income lower") << 60000.0 << 30000.0 << true << 0.0 << 226.5;
        QTest::newRow("both ask, self's income lower") << 30000.0 << 60000.0 << true << 226.5 << 0.0;
        QTest::newRow("only self asks") << 60000.0 << 30000.0 << false << 226.5 << 0.0;
    }
    void carbonRebateOnceForACouple()
    {
        QFETCH(double, selfIncome);
        QFETCH(double, spouseIncome);
        QFETCH(bool, spouseAsks);
        QFETCH(double, selfRebate);
        QFETCH(double, spouseRebate);
        const QString person = QStringLiteral(R"({"firstName": "%1", "lastName": "Gallant", "sin": "%2",
            "birthDate": "1984-03-15", "province": 9, "maritalStatus": 0,
            "slips": [{"type": 1, "fields": {"Province": 9, "Box14": %3}}],
            "forms": [{"type": 93, "fields": {"CAIFlag": %4}}]})");
        const QString family = QStringLiteral(R"({"persons": [%1, %2]})")
                                   .arg(person.arg(QStringLiteral("Jo"), QStringLiteral("046454286"))
                                            .arg(selfIncome)
                                            .arg(1))
                                   .arg(person.arg(QStringLiteral("Lee"), QStringLiteral("130692544"))
                                            .arg(spouseIncome)
                                            .arg(spouseAsks ? 1 : 0));
        QString error;
        std::unique_ptr<CReturnFile> rf(returnbuilder::build(QJsonDocument::fromJson(family.toUtf8()).object(), &error));
        QVERIFY2(rf, qPrintable(error));
        rf->recalculate(-1, nullptr);
        QCOMPARE(returnbuilder::benefitEstimates(*rf->self()).value(QStringLiteral("CAIEstimate")).toDouble(), selfRebate);
        QCOMPARE(returnbuilder::benefitEstimates(*rf->spouse()).value(QStringLiteral("CAIEstimate")).toDouble(),
                 spouseRebate);
    }

    // The Ontario single parent of the worked case: a T4 of 30,000 (net income 30,000 less the
    // enhanced CPP 265 = 29,735), a child born June 15, 2019, who is 6 from July 2025.
    void childBenefitOfAReturn()
    {
        const QByteArray family = R"({"persons": [{"firstName": "Dana", "lastName": "Reyes", "sin": "046454286",
            "birthDate": "1988-03-15", "province": 9, "maritalStatus": 5,
            "slips": [{"type": 1, "fields": {"Province": 9, "Box14": 30000, "Box16": 1576.75,
                "Box18": 498.00, "Box22": 2000, "Box24": 30000, "Box26": 30000}}]}],
          "dependants": [{"firstName": "Sofia", "lastName": "Reyes", "birthDate": "2019-06-15"}]})";
        QString error;
        std::unique_ptr<CReturnFile> rf(returnbuilder::build(QJsonDocument::fromJson(family).object(), &error));
        QVERIFY2(rf, qPrintable(error));
        rf->recalculate(-1, nullptr);
        QCOMPARE(rf->self()->t1()->netIncome(), 29735.0);
        const auto *ks = dynamic_cast<KS *>(rf->self()->getForm(FormType::T1Summary, 0, false));
        QCOMPARE(ks->amount(KS::F_CCBEstimate), 6748.0);
    }

    // The GST/HST credit counts children under 19 at the start of July, October, January and
    // April. A single parent at 29,735 whose child is 19 on September 1, 2025: July 349 + 349 +
    // 184 = 882; the other quarters single, 349 + 184 (2 % x 18,398 is more) = 533;
    // (882 + 3 x 533) / 4 = 620.25.
    void gstHstCreditByQuarter()
    {
        Person x;
        x.addChild(0, QDate(2006, 9, 1));
        x.t1()->setAmount(T1::F_23600, 29735);
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(x.summary()->amount(KS::F_GSTCreditEstimate), 620.25);
        // 18 in June 2025, under 19 at the start of every quarter: 882
        x.deps.at(0).birthDate = QDate(2007, 6, 15);
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(x.summary()->amount(KS::F_GSTCreditEstimate), 882.0);
    }

    // The summary's provincial benefit estimate, from the return: Ontario's falls with income and
    // follows the rent (the occupancy cost); a senior is 64 or older on December 31; the sales
    // tax credit counts children under 19. The working of each value is in
    // tst_benefitestimators beside the benefit's own cases.
    void provincialEstimate_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<QDate>("child");
        QTest::addColumn<double>("rent");
        QTest::addColumn<double>("propertyTax");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<double>("expected");
        const QDate none;
        const QDate senior(1950, 9, 9);
        const QDate adult(1980, 5, 17);
        // sales tax 371 + energy and property 285 + 798
        QTest::newRow("ON senior renter, 15,000") << int(Province::Ontario) << senior << 15000.0 << none << 9600.0 << 0.0 << false << 1454.0;
        // sales tax nil; 1,083 less 2 % x (40,000 - 35,632)
        QTest::newRow("ON senior renter, 40,000") << int(Province::Ontario) << senior << 40000.0 << none << 9600.0 << 0.0 << false << 995.64;
        QTest::newRow("ON senior renter, 250,000") << int(Province::Ontario) << senior << 250000.0 << none << 9600.0 << 0.0 << false << 0.0;
        // 64 on December 31, 2024 is a senior
        QTest::newRow("ON renter of 64") << int(Province::Ontario) << QDate(1960, 12, 31) << 15000.0 << none << 9600.0 << 0.0 << false
                                         << 1454.0;
        // 63: 371 + 285 + 71 + 192 = 919
        QTest::newRow("ON renter of 63") << int(Province::Ontario) << QDate(1961, 1, 1) << 15000.0 << none << 9600.0 << 0.0 << false
                                         << 919.0;
        // sales tax 371; energy and property 885 cut to 385 by the grant; the grant 500
        QTest::newRow("ON senior homeowner") << int(Province::Ontario) << senior << 20000.0 << none << 0.0 << 600.0 << false << 1256.0;
        // no ON-BEN: sales tax 2 x 371 (with the GST/HST credit) + child benefit 1,727 - 290.88
        QTest::newRow("ON single parent") << int(Province::Ontario) << adult << 30000.0 << QDate(2015, 3, 3) << 0.0 << 0.0 << false
                                          << 742.0 + 1436.12;
        // a child 19 from March 2025 counts for nothing: sales tax 371 for the parent alone
        QTest::newRow("ON parent of 18") << int(Province::Ontario) << adult << 20000.0 << QDate(2006, 3, 3) << 0.0 << 0.0 << false << 371.0;
        // 18 from June 20, 2025 and 19 on June 20, 2026: the sales tax credit counts the child
        // every month (2 x 371), the child benefit none
        QTest::newRow("ON parent of a child 18 all year") << int(Province::Ontario) << adult << 20000.0 << QDate(2007, 6, 20) << 0.0 << 0.0
                                                          << false << 742.0;
        // 18 on September 20, 2025: the child benefit July to September, (1,727 - 8 % x 3,371)
        // x 3 / 12 = 364.33; the sales tax credit 742 all year
        QTest::newRow("ON parent of a child 18 in September") << int(Province::Ontario) << adult << 29735.0 << QDate(2007, 9, 20) << 0.0
                                                              << 0.0 << false << 364.33 + 742.0;
        // 429 + 429 (the child as eligible dependant)
        QTest::newRow("SK single parent") << int(Province::Saskatchewan) << adult << 30000.0 << QDate(2015, 3, 3) << 0.0 << 0.0 << false << 858.0;
        QTest::newRow("BC single parent") << int(Province::BritishColumbia) << adult << 20000.0 << QDate(2015, 3, 3) << 0.0 << 0.0 << false << 2250.0;
        // disability benefit 4,800 - 2,066.78; income supplement 254 + 266 + 231
        QTest::newRow("NL disability amount") << int(Province::NewfoundlandandLabrador) << adult << 35000.0 << none << 0.0 << 0.0 << true << 2733.22 + 751.0;
        // NL single parent at 15,000 of a child of two (born 2022-03-10, under 5 until March 2027): the
        // child benefit 155.66 x 12 = 1,867.92 and the nutrition supplement 150 every month of July 2025
        // to June 2026 = 1,800; the income supplement 254 + 231 for the child (nothing of the phase-in
        // at 15,000)
        QTest::newRow("NL parent of a child of two")
            << int(Province::NewfoundlandandLabrador) << adult << 15000.0 << QDate(2022, 3, 10) << 0.0 << 0.0 << false << 1867.92 + 1800.0 + 485.0;
        // a child of four who turns 5 on 2025-11-10: the months from July to November start before the
        // birthday, 5 x 150 = 750
        QTest::newRow("NL parent of a child turning 5 in November")
            << int(Province::NewfoundlandandLabrador) << adult << 15000.0 << QDate(2020, 11, 10) << 0.0 << 0.0 << false << 1867.92 + 750.0 + 485.0;
        // above 17,397 neither the child benefit nor the supplement is known: the income supplement
        // 254 + 5.32 % x 3,000 (159.60) + 231
        QTest::newRow("NL parent of a child of two, 18,000")
            << int(Province::NewfoundlandandLabrador) << adult << 18000.0 << QDate(2022, 3, 10) << 0.0 << 0.0 << false << 644.60;
        QTest::newRow("NT child of 9") << int(Province::NorthwestTerritories) << adult << 25000.0 << QDate(2015, 3, 3) << 0.0 << 0.0 << false << 652.0;
        QTest::newRow("PE single") << int(Province::PrinceEdwardIsland) << adult << 40000.0 << none << 0.0 << 0.0 << false << 160.0;
        QTest::newRow("MB: none known") << int(Province::Manitoba) << adult << 10000.0 << QDate(2015, 3, 3) << 0.0 << 0.0 << false << 0.0;
        QTest::newRow("YT: none known") << int(Province::Yukon) << adult << 10000.0 << QDate(2015, 3, 3) << 0.0 << 0.0 << false << 0.0;
    }
    void provincialEstimate()
    {
        QFETCH(int, province);
        QFETCH(QDate, birth);
        QFETCH(double, netIncome);
        QFETCH(QDate, child);
        QFETCH(double, rent);
        QFETCH(double, propertyTax);
        QFETCH(bool, disabled);
        QFETCH(double, expected);
        Person x(province);
        x.t1()->setDateOfBirth(birth);
        x.t1()->setAmount(T1::F_23600, netIncome);
        if (disabled)
            x.t1()->setAmount(T1::F_31600, 9872);
        if (child.isValid())
            x.addChild(0, child);
        if (rent > 0 || propertyTax > 0) {
            CTaxData_Form *app = x.p.getForm(FormType::ON_BEN, 0, true);
            QVERIFY(app);
            QVERIFY(app->setValueByKey(QStringLiteral("ApplyEnergyPropertyTax"), QStringLiteral("1")));
            QVERIFY(app->setValueByKey(QStringLiteral("RentPaid"), QString::number(rent)));
            QVERIFY(app->setValueByKey(QStringLiteral("PropertyTax"), QString::number(propertyTax)));
        }
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(qRound64(x.summary()->amount(KS::F_ProvincialBenefitEstimate) * 100), qRound64(expected * 100));
    }

    // A couple's Trillium Benefit goes to the spouse who applies on the ON-BEN, its sales tax
    // credit with it; without an application the sales tax credit goes with the GST/HST credit.
    void ontarioCouple()
    {
        DependantInfoStruct deps;
        deps.AllocData(DependantInfoStruct::kSlots);
        IndividualTaxData a(0, &deps), b(0, &deps);
        newPerson(a, Province::Ontario, QStringLiteral("Ann"), QStringLiteral("Lee"), 0, true);
        newPerson(b, Province::Ontario, QStringLiteral("Bob"), QStringLiteral("Lee"), 0, true);
        a.t1()->setAmount(T1::F_23600, 10000);
        b.t1()->setAmount(T1::F_23600, 30000);
        auto estimate = [](IndividualTaxData &p) {
            return dynamic_cast<KS *>(p.getForm(FormType::T1Summary, 0, false))->amount(KS::F_ProvincialBenefitEstimate);
        };
        // family 40,000: sales tax 742 - 4 % x 4,368 = 567.28, with the GST/HST credit (Ann)
        a.estimateBenefits(true, &b);
        b.estimateBenefits(false, &a);
        QCOMPARE(estimate(a), 567.28);
        QCOMPARE(estimate(b), 0.0);
        // Bob applies with rent 12,000: 285 + 71 + 240 = 596 less 2 % x 4,368 = 508.64
        CTaxData_Form *app = b.getForm(FormType::ON_BEN, 0, true);
        app->setValueByKey(QStringLiteral("ApplyEnergyPropertyTax"), QStringLiteral("1"));
        app->setValueByKey(QStringLiteral("RentPaid"), QStringLiteral("12000"));
        a.estimateBenefits(true, &b);
        b.estimateBenefits(false, &a);
        QCOMPARE(estimate(a), 0.0);
        QCOMPARE(estimate(b), 567.28 + 508.64);
    }

    void carbonRebate_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("maritalStatus");
        QTest::addColumn<bool>("rural");
        QTest::addColumn<int>("children");
        QTest::addColumn<bool>("eligibleDependant");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<double>("expected");
        // The one payment the 2024 return decides, April 2025 (the last): Ontario 151 for the first
        // adult, 75.50 for a spouse or a single parent's first child, 37.75 for each further child
        // under 19; 20 % more outside a census metropolitan area (in Prince Edward Island's base).
        QTest::newRow("Ontario, single") << int(Province::Ontario) << 5 << false << 0 << false << true << 151.0;
        QTest::newRow("not asked for") << int(Province::Ontario) << 5 << false << 0 << false << false << 0.0;
        QTest::newRow("Ontario, rural") << int(Province::Ontario) << 5 << true << 0 << false << true << 181.2;
        QTest::newRow("Ontario, couple, two children") << int(Province::Ontario) << 0 << false << 2 << false << true << 302.0;
        QTest::newRow("single parent, two children") << int(Province::Ontario) << 5 << false << 2 << true << true << 264.25;
        QTest::newRow("Alberta, single") << int(Province::Alberta) << 5 << false << 0 << false << true << 228.0;
        QTest::newRow("Prince Edward Island, rural") << int(Province::PrinceEdwardIsland) << 5 << true << 0 << false << true << 110.0;
        QTest::newRow("British Columbia") << int(Province::BritishColumbia) << 5 << false << 0 << false << true << 0.0;
        // a child born in March 2006 is 19 before April 2025: a couple of Saskatchewan, 206 + 103
        QTest::newRow("Saskatchewan, couple, a child 19 by April 2025")
            << int(Province::Saskatchewan) << 0 << false << -1 << false << true << 309.0;
    }
    void carbonRebate()
    {
        QFETCH(int, province);
        QFETCH(int, maritalStatus);
        QFETCH(bool, rural);
        QFETCH(int, children);
        QFETCH(bool, eligibleDependant);
        QFETCH(bool, asked);
        QFETCH(double, expected);
        Person x(9, maritalStatus);
        x.t1()->setProvinceOfResidence(province);
        x.t1()->setFlag(T1::F_RuralSupplement, rural);
        for (int i = 0; i < children; ++i)
            x.addChild(i, QDate(2010 + i, 1, 1));
        if (children < 0)
            x.addChild(0, QDate(2006, 3, 20));
        if (eligibleDependant)
            x.p.getForm(FormType::Schedule5, 0, true)->setAmount(TaxData_Sch5::F_EligibleDependant, 15705);
        x.summary()->setFlag(KS::F_CAIFlag, asked);
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(qRound64(x.summary()->amount(KS::F_CAIEstimate) * 100), qRound64(expected * 100));
    }

    void resultsFromT1_data()
    {
        QTest::addColumn<double>("totalIncome");
        QTest::addColumn<double>("netBalance");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("refundOrNil");
        QTest::newRow("owing") << 50000.0 << 100.0 << 15.0 << 0;
        QTest::newRow("refund") << 50000.0 << -100.0 << 15.0 << 1;
        QTest::newRow("owing less than a cent") << 50000.0 << 0.005 << 15.0 << 1;
        QTest::newRow("no income") << 0.0 << 0.0 << 0.0 << 1;
    }
    void resultsFromT1()
    {
        QFETCH(double, totalIncome);
        QFETCH(double, netBalance);
        QFETCH(double, rate);
        QFETCH(int, refundOrNil);
        Person x;
        T1 *t = x.t1();
        t->setAmount(T1::F_15000, totalIncome);
        t->setAmount(T1::F_23600, 48000);
        t->setAmount(T1::F_42000, 5000);
        t->setAmount(T1::F_42800, 2500);
        t->setAmount(T1::F_NetBalance, netBalance);
        t->setConfirmationNumber(QStringLiteral("C123"));
        x.p.estimateBenefits(true, nullptr);
        KS *ks = x.summary();
        QCOMPARE(ks->intValue(KS::F_RefundOrNil), refundOrNil);
        QCOMPARE(ks->amount(KS::F_AverageTaxRate), rate);
        QCOMPARE(ks->text(KS::F_TaxYear), QStringLiteral("2024"));
        QCOMPARE(ks->text(KS::F_FirstName), QStringLiteral("Ann"));
        QCOMPARE(ks->text(KS::F_SIN), t->sin());
        QCOMPARE(ks->text(KS::F_Confirmation), QStringLiteral("C123"));
        QCOMPARE(ks->amount(KS::F_TotalIncome), totalIncome);
        QCOMPARE(ks->amount(KS::F_NetIncome), 48000.0);
        QCOMPARE(ks->amount(KS::F_NetFederalTax), 5000.0);
    }

    // The year's schedules are copied, and cleared again when the form goes.
    void schedulesCopied()
    {
        Person x;
        CTaxData_Form *sch7 = x.p.getForm(FormType::Schedule7, 0, true);
        sch7->setAmount(TaxData_Sch7::F_DeductionLimit, 12345);
        CTaxData_Form *dd = x.p.getForm(FormType::T1DD, 0, true);
        dd->setText(CTaxData_T1DD::F_Branch, QStringLiteral("00011"));
        dd->setText(CTaxData_T1DD::F_Institution, QStringLiteral("004"));
        dd->setText(CTaxData_T1DD::F_Account, QStringLiteral("1234567"));
        x.p.estimateBenefits(true, nullptr);
        KS *ks = x.summary();
        QCOMPARE(ks->amount(KS::F_Sch7Limit), 12345.0);
        QCOMPARE(ks->text(KS::F_T1DDTransit), QStringLiteral("00011-004"));
        QCOMPARE(ks->text(KS::F_T1DDAccount), QStringLiteral("1234567"));
        QVERIFY(!ks->date(KS::F_T1ADate).isValid());

        x.p.removeForm(sch7, true, false);
        x.p.removeForm(dd, true, false);
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(ks->amount(KS::F_Sch7Limit), 0.0);
        QVERIFY(ks->text(KS::F_T1DDAccount).isEmpty());
    }

    void movingExpensesLeft()
    {
        Person x;
        CTaxData_Form *one = x.p.addForm(FormType::T1_M, 0, true, 0, false)->object.get();
        one->setAmount(TaxData_T1MNew::F_Expenses, 5000);
        one->setAmount(TaxData_T1MNew::F_Deduction, 3000);
        CTaxData_Form *two = x.p.addForm(FormType::T1_M, 0, true, 0, false)->object.get();
        two->setAmount(TaxData_T1MNew::F_Expenses, 1000);
        two->setAmount(TaxData_T1MNew::F_Deduction, 1500);
        x.p.estimateBenefits(true, nullptr);
        QCOMPARE(x.summary()->amount(KS::F_MovingCarryForward), 2000.0);
    }

    void withoutT1()
    {
        DependantInfoStruct deps;
        IndividualTaxData p(0, &deps);
        p.storeReadProvince(Province::Ontario);
        auto *ks = dynamic_cast<KS *>(p.addForm(FormType::T1Summary, 0, true, 0, false)->object.get());
        ks->setText(KS::F_FirstName, QStringLiteral("Old"));
        ks->setAmount(KS::F_TotalPayable, 700);
        ks->setAmount(KS::F_BalanceOwing, 700);
        p.estimateBenefits(true, nullptr);
        QVERIFY(ks->text(KS::F_FirstName).isEmpty());
        QCOMPARE(ks->amount(KS::F_BalanceOwing), 0.0);
    }

    // The page's password goes to both persons; a summary just read first takes the file's.
    void passwordFromSummary()
    {
        DependantInfoStruct deps;
        IndividualTaxData a(0, &deps), b(0, &deps);
        newPerson(a, Province::Ontario, QStringLiteral("Ann"), QStringLiteral("Lee"), 0, true);
        newPerson(b, Province::Ontario, QStringLiteral("Bob"), QStringLiteral("Lee"), 0, true);
        a.setPassword(QStringLiteral("kept"));
        a.estimateBenefits(true, &b);
        auto *ksA = dynamic_cast<KS *>(a.getForm(FormType::T1Summary, 0, false));
        auto *ksB = dynamic_cast<KS *>(b.getForm(FormType::T1Summary, 0, false));
        QCOMPARE(ksA->text(KS::F_Password), QStringLiteral("kept"));
        QCOMPARE(b.password(), CString("kept"));
        QCOMPARE(ksB->text(KS::F_Password), QStringLiteral("kept"));

        ksA->setText(KS::F_Password, QStringLiteral("typed"));
        b.estimateBenefits(false, &a);
        QCOMPARE(a.password(), CString("kept"));
        a.estimateBenefits(true, &b);
        QCOMPARE(a.password(), CString("typed"));
        QCOMPARE(b.password(), CString("typed"));

        ksA->setText(KS::F_Password, QString());
        a.estimateBenefits(true, &b);
        QVERIFY(a.password().isEmpty() && b.password().isEmpty());
    }

    // The Provincial Information page of an Ontario single parent (Sofia aged 4, Lucas aged 9
    // and infirm with 3,000 of medical expenses; a T4 of 48,000 with CPP 2,647.75, EI 796.80,
    // RPP 3,600 and tax 6,000: net income 48,000 - 3,600 - enhanced CPP 445 = 43,955): the rent
    // of 18,000 and the request go on the ON-BEN and into the Trillium Benefit, and the page's
    // answers come back after save and open.
    void provincialRecordIntoTrilliumBenefit()
    {
        // Before: Ontario child benefit 2 x 1,727 - 8 % x (43,955 - 26,364) = 3,454 - 1,407.28
        // = 2,046.72; sales tax credit 3 x 371 - 4 % x (43,955 - 35,632) = 1,113 - 332.92 = 780.08.
        // Energy and property tax credit (2025-26 figures): occupancy cost 20 % x 18,000 = 3,600;
        // energy lesser of 285 and 3,600 = 285; property lesser of 3,600 and 71 + lesser of
        // (10 % x 3,600 = 360) and 927 = 431; family threshold 35,632: 716 - 2 % x 8,323 (166.46)
        // = 549.54. After: 2,826.80 + 549.54 = 3,376.34.
        const double before = 2826.80;
        const double after = 3376.34;
        const QByteArray family = R"({"persons": [{"firstName": "Dana", "lastName": "Reyes", "sin": "046454286",
            "birthDate": "1988-03-15", "province": 9, "maritalStatus": 5,
            "t1Rows": [{"Expenses": 3000}],
            "slips": [{"type": 1, "fields": {"Province": 9, "Box14": 48000, "Box16": 2647.75,
                "Box18": 796.80, "Box20": 3600, "Box22": 6000, "Box24": 48000, "Box26": 48000}}]}],
          "dependants": [{"firstName": "Sofia", "lastName": "Reyes", "birthDate": "2020-06-10"},
                         {"firstName": "Lucas", "lastName": "Reyes", "birthDate": "2015-02-20", "infirm": true}]})";
        QString error;
        std::unique_ptr<CReturnFile> rf(returnbuilder::build(QJsonDocument::fromJson(family).object(), &error));
        QVERIFY2(rf, qPrintable(error));
        rf->recalculate(-1, nullptr);
        auto estimate = [](CReturnFile &file) {
            return dynamic_cast<KS *>(file.self()->getForm(FormType::T1Summary, 0, false))
                ->amount(KS::F_ProvincialBenefitEstimate);
        };
        QCOMPARE(rf->self()->t1()->netIncome(), 43955.0);
        QCOMPARE(estimate(*rf), before);

        // typed on the page: the window recalculates with the record as the edited item
        CTaxData_Form *record = rf->self()->findWizardData(WizardRecord::Provincial, false);
        QVERIFY(record);
        record->setValueByKey(QStringLiteral("RentPaid"), QStringLiteral("18000"));
        record->setValueByKey(QStringLiteral("ApplyBenefits"), QStringLiteral("1"));
        rf->recalculate(2, record);
        QCOMPARE(estimate(*rf), after);
        const CTaxData_Form *application = rf->self()->getForm(FormType::ON_BEN, 0, false);
        QVERIFY(application);
        QCOMPARE(application->valueByKey(QStringLiteral("RentPaid")).toDouble(), 18000.0);
        QCOMPARE(application->valueByKey(QStringLiteral("ApplyEnergyPropertyTax")).toDouble(), 1.0);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = savedFile(dir, *rf, QStringLiteral("family.r24"));
        QVERIFY(!path.isEmpty());
        int code = -1;
        std::unique_ptr<CReturnFile> opened(CReturnFile::load(path, code));
        QCOMPARE(code, 0);
        opened->recalculate(-1, nullptr);
        CTaxData_Form *reopened = opened->self()->findWizardData(WizardRecord::Provincial, false);
        QVERIFY(reopened);
        QCOMPARE(reopened->valueByKey(QStringLiteral("RentPaid")).toDouble(), 18000.0);
        QCOMPARE(reopened->valueByKey(QStringLiteral("ApplyBenefits")).toDouble(), 1.0);
        QCOMPARE(estimate(*opened), after);

        // the next edit of the page keeps the figure; clearing the request takes the credit out
        opened->recalculate(2, reopened);
        QCOMPARE(estimate(*opened), after);
        reopened->setValueByKey(QStringLiteral("ApplyBenefits"), QStringLiteral("0"));
        opened->recalculate(2, reopened);
        QCOMPARE(estimate(*opened), before);
        QCOMPARE(reopened->valueByKey(QStringLiteral("RentPaid")).toDouble(), 18000.0);
    }

    // A protected file keeps its password through open, recalculation and save; a file
    // whose summary page does not hold it keeps it too; an old file has none.
    void protectedFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CReturnFile rf;
        newPerson(*rf.self(), Province::Ontario, QStringLiteral("Ann"), QStringLiteral("Lee"), 5, false);
        rf.recalculate(-1, nullptr);
        dynamic_cast<KS *>(rf.self()->getForm(FormType::T1Summary, 0, false))->setText(KS::F_Password, QStringLiteral("Secret1"));
        rf.recalculate(-1, nullptr);
        QVERIFY(rf.hasPassword());
        const QString path = savedFile(dir, rf, QStringLiteral("a.r24"));
        QVERIFY(!path.isEmpty());

        for (int round = 0; round < 2; ++round) {
            m_messages.clear();
            m_messages.scriptInput(QStringLiteral("Secret1"));
            int code = -1;
            QScopedPointer<CReturnFile> opened(CReturnFile::load(path, code));
            QCOMPARE(code, 0);
            QCOMPARE(m_messages.shown().size(), 1);
            opened->recalculate(-1, nullptr);
            QCOMPARE(opened->self()->password(), CString("Secret1"));
            QVERIFY(!savedFile(dir, *opened, QStringLiteral("a.r24")).isEmpty());
        }
        m_messages.clear();
        int code = -1;
        QScopedPointer<CReturnFile> refused(CReturnFile::load(path, code));
        QCOMPARE(code, 112);

        // written by a program whose summary page had no password: the block's password holds
        CReturnFile bare;
        newPerson(*bare.self(), Province::Ontario, QStringLiteral("Cy"), QStringLiteral("Lee"), 5, false);
        bare.self()->setPassword(QStringLiteral("Block"));
        const QString barePath = savedFile(dir, bare, QStringLiteral("b.r24"));
        m_messages.scriptInput(QStringLiteral("Block"));
        QScopedPointer<CReturnFile> reopened(CReturnFile::load(barePath, code));
        QCOMPARE(code, 0);
        reopened->recalculate(-1, nullptr);
        QCOMPARE(reopened->self()->password(), CString("Block"));
        QCOMPARE(dynamic_cast<KS *>(reopened->self()->getForm(FormType::T1Summary, 0, false))->text(KS::F_Password),
                 QStringLiteral("Block"));

        // the same file as a version that kept no password: opened without asking, and
        // the text on its summary page does not bring the password back
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        qToLittleEndian<qint32>(66033, bytes.data());   // self's block version
        file.seek(0);
        file.write(bytes);
        file.close();
        m_messages.clear();
        QScopedPointer<CReturnFile> old(CReturnFile::load(path, code));
        QCOMPARE(code, 0);
        QVERIFY(!old->hasPassword());
        old->recalculate(-1, nullptr);
        QVERIFY(old->self()->password().isEmpty());
        QVERIFY(!old->hasPassword());
        for (const ScriptedMessages::Shown &s : m_messages.shown())
            QVERIFY2(s.kind != QLatin1String("input"), qPrintable(s.text));
    }

private:
    ScriptedMessages m_messages;
};

BQ_TEST_MAIN_CORE(TestEstimates)
#include "tst_estimates.moc"
