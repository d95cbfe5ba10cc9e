// The developer tools answer --help with their usage and exit 0, and refuse an
// unknown option with the usage on stderr, starting nothing.
#include "bqtest.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
// finished is true only when the tool exited normally within the wait. exitCode stays -1 until it
// is read.
struct Run
{
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the named tool from BQ_BIN_DIR and waits up to 30 seconds. A tool that hangs, crashes or
// never starts is killed and given 2 more seconds, so the test does not leave it running.
Run runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(BQ_BIN_DIR "/") + tool, args);
    Run r;
    // waitForFinished also returns false when the process could not be started, so a missing tool
    // reads as not finished.
    r.finished = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit;
    if (!r.finished) {
        p.kill();
        p.waitForFinished(2000);
    }
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
} // namespace

class TestToolsHelp : public QObject
{
    Q_OBJECT

private slots:
    // mentions is a phrase from further down each usage text, which proves the whole usage was
    // printed and not just its first line.
    void help_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("bqreturntool --help") << "bqreturntool" << "--help" << "bqreturntool build";
        QTest::newRow("bqreturntool -h") << "bqreturntool" << "-h" << "bqreturntool lines";
        QTest::newRow("bqprintprobe --help") << "bqprintprobe" << "--help" << "--kind";
        QTest::newRow("bqfakeservers --help") << "bqfakeservers" << "--help" << "VantrelServer";
    }
    void help()
    {
        QFETCH(QString, tool);
        QFETCH(QString, option);
        QFETCH(QString, mentions);
        const Run r = runTool(tool, {option});
        QVERIFY2(r.finished, "the tool did not end by itself");
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith(QStringLiteral("usage: ") + tool), qPrintable(r.out));
        QVERIFY2(r.out.contains(mentions), qPrintable(r.out));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // nothing started: no load of the print probe, no server's gr_path.ini lines
        const QRegularExpression started(QStringLiteral("^(load |MODEDEBUG=)"), QRegularExpression::MultilineOption);
        QVERIFY2(!r.out.contains(started), qPrintable(r.out));
    }

    // The expected status differs by tool: bqreturntool reports a bad command line with 1, and the
    // other two use 2.
    void unknownOption_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("bqreturntool") << "bqreturntool" << 1;
        QTest::newRow("bqprintprobe") << "bqprintprobe" << 2;
        QTest::newRow("bqfakeservers") << "bqfakeservers" << 2;
    }
    void unknownOption()
    {
        QFETCH(QString, tool);
        QFETCH(int, exitCode);
        const Run r = runTool(tool, {QStringLiteral("--frobnicate")});
        QVERIFY2(r.finished, "the tool did not end by itself");
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(QStringLiteral("usage: ") + tool), qPrintable(r.err));
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
    }
};

// These tests only run processes, so no widget application is needed.
BQ_TEST_MAIN_CORE(TestToolsHelp)
#include "tst_toolshelp.moc"
