// The report engine bridge, run in a probe process per engine variant (one
// virtual machine per process).
#include "bqtest.h"
#include "probe.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class TestJavaBridge : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole test object; each test makes its own subfolder through
    // folder().
    QTemporaryDir m_dir;

    // The program's own default prints the header; these runs call "new" unless they say otherwise.
    QStringList engineArgs(const QString &jar, const QString &out) const
    {
        // The class path is the iText jar followed by the given engine jar. The folders /pdf and
        // /xml are passed as they are and are expected back in the engine's call log. Tests that
        // take mid(0, 6) keep only the class path and the two folders, and drop --out and
        // PrintHeader. longClassPath replaces element 1, the class path value.
        return {QStringLiteral("--set"), QStringLiteral("JAVACLASSPATH=") + QStringLiteral(BQ_ITEXT_JAR ":") + jar,
                QStringLiteral("--set"), QStringLiteral("PDFPATH=/pdf"), QStringLiteral("--set"),
                QStringLiteral("XMLPATH=/xml"), QStringLiteral("--out"), out,
                QStringLiteral("--set"), QStringLiteral("PrintHeader=0")};
    }
    // mkpath also creates any missing parents, and asking for the same name twice gives the same
    // folder.
    QString folder(const QString &name) const
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // The test engines write their call log to the path the job reports as its PDF, so the file is
    // read back as text. It is empty when the file cannot be opened.
    static QString calls(const QString &pdf)
    {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    // Two loads and two jobs in one process: both loads must return 0 and the probe must report
    // one virtual machine.
    void secondLoadMakesNoSecondVm()
    {
        const QString out = folder(QStringLiteral("second"));
        const probe::Result r = probe::run(engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), out)
                                           << QStringLiteral("--loads") << QStringLiteral("2")
                                           << QStringLiteral("--jobs") << QStringLiteral("2")
                                           << QStringLiteral("return.r24"));
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.loads, QList<int>({0, 0}));
        QCOMPARE(r.vms, 1);
        QCOMPARE(r.jobs, QList<int>({0, 0}));
        QCOMPARE(r.exitCode, 0);
        // The PDF lands as probe.pdf in the folder given with --out. In the expected log, "new"
        // appears because engineArgs sets PrintHeader=0, and the first field of "write" is the
        // kind, here 0.
        QCOMPARE(r.pdfNames.at(0), out + QStringLiteral("/probe.pdf"));
        // the engine gets the configured folders and the job's settings in order
        QCOMPARE(calls(r.pdfNames.at(0)),
                 QStringLiteral("init\ndo /pdf\nif /xml\nfolder %1\nmask 0\nprepare\nint\nnew\nfor\nread return.r24\n"
                                "write 0 0 0\n").arg(out));
    }

    void noJvmLibrary()
    {
        // JVMPATH, given after engineArgs, names a library that does not exist. The load must fail
        // with its own code and start no machine.
        const probe::Result r = probe::run(engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), folder(QStringLiteral("nojvm")))
                                           << QStringLiteral("--set") << QStringLiteral("JVMPATH=/nonexistent/libjvm.so")
                                           << QStringLiteral("return.r24"));
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.loads, QList<int>({-21}));
        QCOMPARE(r.vms, 0);
        QCOMPARE(r.jobs, QList<int>({-99}));   // refused, not run on a null environment
        QCOMPARE(r.exitCode, 1);   // no PDF made
    }

    void missingEngineClassTwiceWithOneVm()
    {
        // The class path holds only the iText jar, so the engine class cannot be found and no
        // return file is named. Each of the two loads fails with -101 while a single machine is
        // reported.
        const probe::Result r = probe::run({QStringLiteral("--set"), QStringLiteral("JAVACLASSPATH=" BQ_ITEXT_JAR),
                                            QStringLiteral("--loads"), QStringLiteral("2"), QStringLiteral("--jobs"),
                                            QStringLiteral("1")});
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.loads, QList<int>({-101, -101}));
        QCOMPARE(r.vms, 1);
        QCOMPARE(r.jobs, QList<int>({-99}));
        // The JVM must print no warnings while the class lookup fails twice.
        QVERIFY2(!r.output.contains(QLatin1String("WARNING")), qPrintable(r.output));
    }

    void engineWithoutPdfNameKeepsTheGivenName()
    {
        const QString out = folder(QStringLiteral("nostring"));
        // The nostring engine jar is used. The job reports the name passed with --pdf unchanged,
        // while the file itself is still written as probe.pdf in the output folder.
        const probe::Result r = probe::run(engineArgs(QStringLiteral(BQ_ENGINE_NOSTRING_JAR), out)
                                           << QStringLiteral("--pdf") << QStringLiteral("given.pdf")
                                           << QStringLiteral("return.r24"));
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        QCOMPARE(r.pdfNames, QStringList({QStringLiteral("given.pdf")}));
        QVERIFY(QFile::exists(out + QStringLiteral("/probe.pdf")));
    }

    void exceptionInAStep_data()
    {
        // Each step is named as it appears in the call log and paired with the job code expected
        // when BQ_TEST_THROW names that step. The codes run from -141 to -152 in log order.
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("code");
        QTest::newRow("constructor") << "init" << -141;
        QTest::newRow("pdf folder") << "do" << -142;
        QTest::newRow("xml folder") << "if" << -143;
        QTest::newRow("output folder") << "folder" << -144;
        QTest::newRow("mask") << "mask" << -145;
        QTest::newRow("prepare") << "prepare" << -146;
        QTest::newRow("int") << "int" << -147;
        QTest::newRow("new") << "new" << -148;
        QTest::newRow("for") << "for" << -149;
        QTest::newRow("kind") << "kind" << -150;
        QTest::newRow("read") << "read" << -151;
        QTest::newRow("write") << "write" << -152;
    }
    void exceptionInAStep()
    {
        QFETCH(QString, step);
        QFETCH(int, code);
        // "--kind 1" makes the "kind" step run, and PrintHeader=0 from engineArgs makes "new" run,
        // so all twelve steps are reached. The second of the two jobs must give 0, which shows
        // that a failed step still lets the next job run.
        const probe::Result r = probe::run(engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), folder(step))
                                               << QStringLiteral("--kind") << QStringLiteral("1")
                                               << QStringLiteral("--jobs") << QStringLiteral("2")
                                               << QStringLiteral("return.r24"),
                                           {{QStringLiteral("BQ_TEST_THROW"), step}});
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({code, 0}));
        // The output must name the step the failure came from.
        QVERIFY2(r.output.contains(QStringLiteral("test failure in ") + step), qPrintable(r.output));
    }

    void readAndWriteResults_data()
    {
        // BQ_TEST_READ is echoed as "read data:" and decides the job's result. The row names show
        // 5166 as a file without barcode data and 5167 as an older file; both still give 0, while
        // 1 is refused with -116.
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("code");
        QTest::newRow("read") << "0" << 0;
        QTest::newRow("no barcode data") << "5166" << 0;
        QTest::newRow("older file") << "5167" << 0;
        QTest::newRow("refused") << "1" << -116;
    }
    void readAndWriteResults()
    {
        QFETCH(QString, read);
        QFETCH(int, code);
        const probe::Result r = probe::run(engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), folder(QStringLiteral("read") + read))
                                               << QStringLiteral("return.r24"),
                                           {{QStringLiteral("BQ_TEST_READ"), read}});
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({code}));
        QVERIFY(r.output.contains(QStringLiteral("read data:  ") + read));
    }

    void unwritableFolderFailsTheWrite()
    {
        // folder() is not called, so neither the leaf nor "missing" exists. This engine jar is
        // expected to fail the write with -117 and the probe to exit with 1.
        const probe::Result r = probe::run(engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), m_dir.filePath(QStringLiteral("missing/folder")))
                                           << QStringLiteral("return.r24"));
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({-117}));
        QCOMPARE(r.exitCode, 1);
    }

    void headerKindAndDefaultFolder()
    {
        // PrintHeader on skips "new" only; a non-zero kind is handed over; no folder means RetPdfPath
        const QString pref = folder(QStringLiteral("pref"));
        // mid(0, 6) drops --out, so the folder comes from the user setting RetPdfPath.
        QStringList args = engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), QString()).mid(0, 6);
        args << QStringLiteral("--set") << QStringLiteral("PrintHeader=1") << QStringLiteral("--user")
             << QStringLiteral("RetPdfPath=") + pref << QStringLiteral("--kind") << QStringLiteral("1")
             << QStringLiteral("--spouse") << QStringLiteral("return.r24");
        const probe::Result r = probe::run(args);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        QCOMPARE(r.pdfNames.at(0), pref + QStringLiteral("/probe.pdf"));
        // With PrintHeader=1 there is no "new" line, "kind 1" comes between "for" and "read", and
        // "write" starts with 1.
        QCOMPARE(calls(r.pdfNames.at(0)),
                 QStringLiteral("init\ndo /pdf\nif /xml\nfolder %1\nmask 0\nprepare\nint\nfor\nkind 1\nread return.r24\n"
                                "write 1 0 0\n").arg(pref));
    }

    // Without --out nor a RetPdfPath the probe prints into the current folder:
    // the engine is never handed an empty folder (which would put the PDF in /).
    void noFolderMeansTheCurrentOne()
    {
        // The canonical path, links resolved, so that it compares equal to the folder the probe
        // reports as its current one.
        const QString here = QFileInfo(folder(QStringLiteral("current"))).canonicalFilePath();
        QStringList args = engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), QString()).mid(0, 6);
        args << QStringLiteral("--set") << QStringLiteral("PrintHeader=0") << QStringLiteral("return.r24");
        // The fourth argument is the working folder; no --out is given, so the probe falls back to
        // it.
        const probe::Result r = probe::run(args, {}, 120000, here);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        QCOMPARE(r.pdfNames.at(0), here + QStringLiteral("/probe.pdf"));
        QVERIFY(calls(r.pdfNames.at(0)).contains(QStringLiteral("\nfolder %1\n").arg(here)));
    }

    void longClassPath()
    {
        QString padding;
        // Each segment embeds the padding's current length, so no two are alike, for example
        // ".../number0.jar:". The loop stops once the padding reaches 10 KiB.
        while (padding.size() < 10 * 1024)
            padding += QStringLiteral("/nonexistent/folder/of/jars/number%1.jar:").arg(padding.size());
        QStringList args = engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), folder(QStringLiteral("long")));
        // The real jars come after the padding, so the load only succeeds if the whole long value
        // reaches the machine.
        args[1] = QStringLiteral("JAVACLASSPATH=") + padding + QStringLiteral(BQ_ITEXT_JAR ":" BQ_ENGINE_BASIC_JAR);
        const probe::Result r = probe::run(args << QStringLiteral("return.r24"));
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.loads, QList<int>({0}));
        QCOMPARE(r.jobs, QList<int>({0}));
    }

    // A machine that gives up its start would end the process (and lose unsaved
    // edits): the load fails with a code instead, and no second start is tried.
    void machineThatCannotStart()
    {
        // -Xmx1m gives the machine too small a heap to start. Both loads must return -10 and the
        // job is refused with -99.
        const probe::Result r = probe::run(engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), folder(QStringLiteral("nostart")))
                                               << QStringLiteral("--loads") << QStringLiteral("2")
                                               << QStringLiteral("return.r24"),
                                           {{QStringLiteral("JAVA_TOOL_OPTIONS"), QStringLiteral("-Xmx1m")}});
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.loads, QList<int>({-10, -10}));
        QCOMPARE(r.jobs, QList<int>({-99}));
        // The machine's own message about the heap must reach the merged output.
        QVERIFY2(r.output.contains(QLatin1String("Too small maximum heap")), qPrintable(r.output));
    }

    void checkedJniStaysQuiet()
    {
        // -Xcheck:jni runs the JNI checks over 50 jobs. The read step fails in the first job
        // (-151) and the last job must succeed, so the exception path is checked as well.
        const probe::Result r = probe::run(engineArgs(QStringLiteral(BQ_ENGINE_BASIC_JAR), folder(QStringLiteral("xcheck")))
                                               << QStringLiteral("--jobs") << QStringLiteral("50")
                                               << QStringLiteral("--kind") << QStringLiteral("1")
                                               << QStringLiteral("return.r24"),
                                           {{QStringLiteral("JAVA_TOOL_OPTIONS"), QStringLiteral("-Xcheck:jni")},
                                            {QStringLiteral("BQ_TEST_THROW"), QStringLiteral("read")}});
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs.size(), 50);
        QCOMPARE(r.jobs.first(), -151);
        QCOMPARE(r.jobs.last(), 0);
        QVERIFY(r.output.contains(QLatin1String("Picked up JAVA_TOOL_OPTIONS: -Xcheck:jni")));   // the checks ran
        // The checks must print no "WARNING" over any of the 50 jobs.
        QVERIFY2(!r.output.contains(QLatin1String("WARNING")), qPrintable(r.output));
    }
};

BQ_TEST_MAIN_CORE(TestJavaBridge)
#include "tst_javabridge.moc"
