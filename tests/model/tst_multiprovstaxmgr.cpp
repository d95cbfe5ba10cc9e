/*
 * Exercises CMultiProvsTaxMgr against a temporary plug-in folder in which each province's library
 * name is a symbolic link to a real plug-in, a test plug-in that misbehaves in a known way, or a
 * plain file. initTestCase builds that folder, points the manager class at it and installs
 * ScriptedMessages as the message handler; init empties the recorded messages before every test,
 * so each test can assert exactly which messages its own calls produced. The load counter is
 * static and grows across tests, so every test compares it before and after its own calls. The
 * tests cover one cached manager per province, one library load per process, concurrent use from
 * threads, load failures, the rules that combine answers of several loaded managers, couple checks
 * and warning confirmation.
 */
#include "bqtest.h"
#include "cmultiprovstaxmgr.h"
#include "dependantinfostruct.h"
#include "messages.h"
#include "taxdata_t1ksnew.h"
#include "taxdata_t1new.h"
#include "formtypes.h"
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>

// Province numbers of the table: 1 AB, 2 BC, 3 MB, 4 NB, 9 ON.
class TestMultiProvsTaxMgr : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Records every message shown and hands out scripted button answers. It is installed
    // process-wide, so shown() reflects only the current test because init clears it.
    ScriptedMessages m_msgs;

    // Creates libProv<code>.so in the temporary folder as a link to target. A failed QVERIFY
    // returns only from this helper, so initTestCase goes on after a failed link.
    void link(const QString &target, const QString &province)
    {
        QVERIFY(QFile::link(target, m_dir.filePath(QStringLiteral("libProv%1.so").arg(province))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // real plug-ins for ON and QC, misbehaving ones in other slots, NB missing
        link(QStringLiteral(BQ_BIN_DIR "/libProvON.so"), QStringLiteral("ON"));
        link(QStringLiteral(BQ_BIN_DIR "/libProvQC.so"), QStringLiteral("QC"));
        link(QStringLiteral(BQ_TEST_PLUGIN_DIR "/libtstplugin_warnings.so"), QStringLiteral("BC"));
        link(QStringLiteral(BQ_TEST_PLUGIN_DIR "/libtstplugin_nosymbol.so"), QStringLiteral("AB"));
        // Manitoba's slot holds a text file, so loading it fails because the file is not a
        // library.
        QFile junk(m_dir.filePath(QStringLiteral("libProvMB.so")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a library");
        junk.close();
        // Must come before any getManager call, so that every load in every test looks in the
        // temporary folder.
        CMultiProvsTaxMgr::setLibraryFolder(m_dir.path());
        setMessageHandler(&m_msgs);
    }
    void init() { m_msgs.clear(); }
    void cleanupTestCase() { setMessageHandler(nullptr); }

    void oneManagerPerProvinceAndOneLoad()
    {
        DependantInfoStruct deps;
        CMultiProvsTaxMgr mgr(0, &deps);
        // The counter is process-wide, so only the difference from this value is checked.
        const int before = CMultiProvsTaxMgr::loadAttempts();
        CProvincialTaxManager *on = mgr.getManager(Province::Ontario, false);
        QVERIFY(on);
        QCOMPARE(on->provinceId(), int(Province::Ontario));
        QCOMPARE(on->depInfo(), &deps);
        // A second request for a loaded province returns the cached manager, and the next check
        // shows it caused no second load.
        QCOMPARE(mgr.getManager(Province::Ontario, false), on);
        QCOMPARE(CMultiProvsTaxMgr::loadAttempts(), before + 1);

        QVERIFY(mgr.getManager(Province::Quebec, false));
        QList<int> loaded;
        mgr.listLoadedProvinces(loaded);
        QCOMPARE(loaded, (QList<int>{Province::Ontario, Province::Quebec}));

        // q already loaded: the others go, q stays without a second load
        const int attempts = CMultiProvsTaxMgr::loadAttempts();
        QCOMPARE(mgr.getManager(Province::Ontario, true), on);
        QCOMPARE(CMultiProvsTaxMgr::loadAttempts(), attempts);
        loaded.clear();
        mgr.listLoadedProvinces(loaded);
        QCOMPARE(loaded, QList<int>{Province::Ontario});
        // Successful loads and unloads show no message.
        QVERIFY(m_msgs.shown().isEmpty());

        // unloadAll drops every manager, so the list of loaded provinces becomes empty.
        mgr.unloadAll();
        loaded.clear();
        mgr.listLoadedProvinces(loaded);
        QVERIFY(loaded.isEmpty());
    }

    // A plug-in is loaded once for the process: each person still gets its own
    // manager, and releasing managers leaves the library loaded.
    void pluginLoadedOnceForAllManagers()
    {
        const int before = CMultiProvsTaxMgr::loadAttempts();
        CProvincialTaxManager *first = nullptr;
        {
            // A null dependant pointer is accepted; the managers are created without dependant
            // data.
            CMultiProvsTaxMgr self(0, nullptr);
            first = self.getManager(Province::Quebec, false);
            QVERIFY(first);
            CMultiProvsTaxMgr spouse(0, nullptr);
            CProvincialTaxManager *second = spouse.getManager(Province::Quebec, false);
            // Two managers of the same province get separate objects.
            QVERIFY(second && second != first);
            QCOMPARE(second->provinceId(), int(Province::Quebec));
        }
        CMultiProvsTaxMgr later(0, nullptr);
        QVERIFY(later.getManager(Province::Quebec, true));
        later.unloadAll();
        QVERIFY(later.getManager(Province::Quebec, false));
        // At most one attempt, because an earlier test may already have loaded the Quebec library,
        // which leaves the difference at zero.
        QVERIFY(CMultiProvsTaxMgr::loadAttempts() - before <= 1);
    }

    // Persons of several threads load, use and release their managers at once.
    void managersOnSeveralThreads()
    {
        // Atomic, because all eight threads increment it at once.
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&failures, t] {
                for (int round = 0; round < 50; ++round) {
                    DependantInfoStruct deps;
                    CMultiProvsTaxMgr mgr(0, &deps);
                    // The parity of t + round alternates between 9 (Ontario) and 11 (Quebec), so
                    // both plug-ins are loaded and released from several threads at the same time.
                    const int province = (t + round) % 2 ? 9 : 11;
                    // Passing true drops this person's other managers; each thread's mgr is its
                    // own, so other threads' managers are unaffected.
                    CProvincialTaxManager *m = mgr.getManager(province, true);
                    if (!m || m->provinceId() != province || m->depInfo() != &deps)
                        ++failures;
                    mgr.setCurrentProvince(province);
                    double amount = 0;
                    // The result is ignored: the call only exercises the current-province plug-in
                    // while other threads load and release theirs.
                    mgr.getProvincialValue(11001, amount);
                }
            });
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(failures.load(), 0);
        QVERIFY(m_msgs.shown().isEmpty());
    }

    void failuresGiveNoManager_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<bool>("message");
        // Province numbers outside the table make no load attempt and show no message.
        QTest::newRow("unsupported 0") << 0 << 0 << false;
        QTest::newRow("unsupported 14") << 14 << 0 << false;
        QTest::newRow("unsupported -1") << -1 << 0 << false;
        // A missing file and a file that is not a library each count two load attempts and show
        // one message.
        QTest::newRow("missing library") << int(Province::NewBrunswick) << 2 << true;
        QTest::newRow("not a library") << int(Province::Manitoba) << 2 << true;
        // The library loads but has no GetTaxManager entry: one attempt, no message, and still no
        // manager.
        QTest::newRow("no GetTaxManager") << int(Province::Alberta) << 1 << false;
    }
    void failuresGiveNoManager()
    {
        QFETCH(int, province);
        QFETCH(int, attempts);
        QFETCH(bool, message);
        CMultiProvsTaxMgr mgr(0, nullptr);
        const int before = CMultiProvsTaxMgr::loadAttempts();
        QVERIFY(!mgr.getManager(province, false));
        QCOMPARE(CMultiProvsTaxMgr::loadAttempts() - before, attempts);
        QCOMPARE(m_msgs.shown().size(), message ? 1 : 0);
        if (message) {
            QString lib;
            // The library name can be derived even though loading failed. The message then carries
            // the title "file path" and, as its text, the full path in the temporary folder.
            QVERIFY(mgr.getProvinceLibraryName(province, lib));
            QCOMPARE(m_msgs.shown().first().title, QStringLiteral("file path"));
            QCOMPARE(m_msgs.shown().first().text, m_dir.path() + QLatin1Char('/') + lib);
        }
        QList<int> loaded;
        mgr.listLoadedProvinces(loaded);
        QVERIFY(loaded.isEmpty());
    }

    void libraryFileNames()
    {
        CMultiProvsTaxMgr mgr(0, nullptr);
        QString name;
        QVERIFY(mgr.getProvinceLibraryName(9, name));
        QCOMPARE(name, QStringLiteral("libProvON.so"));
        // Province 0 has no library name, so the call returns false.
        QVERIFY(!mgr.getProvinceLibraryName(0, name));
    }

    void fanOutRules()
    {
        CMultiProvsTaxMgr none(0, nullptr);
        // nothing loaded: every fan-out answers 0 / false
        QCOMPARE(none.checkNetfileEligibility(), 0);
        QVERIFY(!none.isNonRefundableCreditAllUsed());
        QCOMPARE(none.prerequisiteForm(24), 0);
        double v = -1;
        QVERIFY(!none.getProvincialValue(63855, v));

        CMultiProvsTaxMgr mgr(0, nullptr);
        QVERIFY(mgr.getManager(Province::Ontario, false));   // keeps every default
        QVERIFY(mgr.isNonRefundableCreditAllUsed());   // the default answers true
        QVERIFY(mgr.getManager(Province::BritishColumbia, false));   // the warnings plug-in (province 2)

        // every, first answer: the default 0 of ON, then 42
        QCOMPARE(mgr.checkNetfileEligibility(), 42);
        // first: the lowest province number answers (BC, 2)
        QCOMPARE(mgr.prerequisiteForm(24), 25);
        QList<double> thresholds;
        mgr.getIncomeThresholds(thresholds);
        // Only one threshold comes back, so the answers of the two loaded managers are not merged.
        QCOMPARE(thresholds, QList<double>{1000.0});
        // every, the last manager's answer: ON keeps the default 0
        QCOMPARE(mgr.calculateStagePart4(ProvStageForms()), 0);
        // current: only the manager of the current province
        mgr.setCurrentProvince(Province::Ontario);
        // Ontario answers false for value 11001, while the warnings plug-in of BC answers true
        // with 22002.
        QVERIFY(!mgr.getProvincialValue(11001, v));
        mgr.setCurrentProvince(Province::BritishColumbia);
        QVERIFY(mgr.getProvincialValue(11001, v));
        QCOMPARE(v, 22002.0);
    }

    // Every loaded plug-in adds its estimate to the summary, given the partner's first manager:
    // Ontario's real plug-in adds nothing for a return without income, children or ON-BEN.
    void provincialBenefitsFromEveryPlugin()
    {
        TaxData_T1New t1;
        TaxData_T1KSNew ks;
        const int field = TaxData_T1KSNew::F_ProvincialBenefitEstimate;
        CMultiProvsTaxMgr none(0, nullptr), mgr(0, nullptr), spouse(0, nullptr);
        // With no manager loaded, the benefit field stays at 0.
        none.estimateProvincialBenefits(&t1, &ks, ProvBenefitFacts(), nullptr);
        QCOMPARE(ks.amount(field), 0.0);
        QVERIFY(mgr.getManager(Province::Ontario, false));
        QVERIFY(mgr.getManager(Province::BritishColumbia, false));   // the warnings plug-in
        mgr.estimateProvincialBenefits(&t1, &ks, ProvBenefitFacts(), nullptr);
        QCOMPARE(ks.amount(field), 100.0);
        // The field is reset between calls so that each comparison sees the sum of one call only.
        ks.setAmount(field, 0.0);
        mgr.estimateProvincialBenefits(&t1, &ks, ProvBenefitFacts(), &spouse);   // spouse without a manager
        QCOMPARE(ks.amount(field), 100.0);
        QVERIFY(spouse.getManager(Province::Ontario, false));
        ks.setAmount(field, 0.0);
        mgr.estimateProvincialBenefits(&t1, &ks, ProvBenefitFacts(), &spouse);
        // Once the spouse has an Ontario manager, the total rises from 100 to 110.
        QCOMPARE(ks.amount(field), 110.0);
    }

    void coupleOperationsNeedModeZero_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("messages");
        QTest::newRow("mode 0") << 0 << 1;
        QTest::newRow("mode 1") << 1 << 0;
    }
    void coupleOperationsNeedModeZero()
    {
        QFETCH(int, mode);
        QFETCH(int, messages);
        CMultiProvsTaxMgr self(mode, nullptr), spouse(mode, nullptr);
        QStringList out;
        // Without managers on both sides, the couple check writes nothing.
        self.checkCoupledReturns(out, spouse);   // spouse has no manager yet
        QVERIFY(out.isEmpty());
        QVERIFY(self.getManager(Province::BritishColumbia, false));
        QVERIFY(spouse.getManager(Province::BritishColumbia, false));
        self.checkCoupledReturns(out, spouse);
        // Mode 0 yields the plug-in's one coupled-return message; mode 1 yields none.
        QCOMPARE(out.size(), messages);
    }

    void confirmWarningsStopsAtFirstDecline_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("shown");
        QTest::newRow("all accepted") << QList<int>{MsgButton::Yes, MsgButton::Yes, MsgButton::Yes} << true << 3;
        QTest::newRow("first declined") << QList<int>{MsgButton::No} << false << 1;
        QTest::newRow("second declined") << QList<int>{MsgButton::Yes, MsgButton::No} << false << 2;
    }
    void confirmWarningsStopsAtFirstDecline()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, result);
        QFETCH(int, shown);
        // Answers are consumed in order, one for each warning shown.
        for (int a : answers)
            m_msgs.scriptAnswer(a);
        CMultiProvsTaxMgr mgr(0, nullptr);
        QVERIFY(mgr.getManager(Province::BritishColumbia, false));
        // Confirmation stops at the first No and returns false. The number of messages shown
        // equals the number of answers used, so any unused answers show up as a count mismatch.
        QCOMPARE(mgr.confirmWarnings(nullptr, nullptr), result);
        QCOMPARE(m_msgs.shown().size(), shown);
        // Every row shows at least the first warning, with its fixed title and text.
        QCOMPARE(m_msgs.shown().first().title, QStringLiteral("Brackenquill Warning Message"));
        QCOMPARE(m_msgs.shown().first().text, QStringLiteral("First warning"));
    }
};

BQ_TEST_MAIN_CORE(TestMultiProvsTaxMgr)
#include "tst_multiprovstaxmgr.moc"
