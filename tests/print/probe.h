/*
 * Starts the bqprintprobe program that sits beside the test binary, with the given arguments,
 * extra environment variables and working folder, and waits for it to finish. Its merged output is
 * then parsed into a Result. Two-word lines "load N" and "vms N", and lines starting "job N", fill
 * loads, vms, jobs and pdfNames; every line is also kept whole in output.
 */
#pragma once
// Runs the print probe in its own process and reads back what it printed.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace probe {

struct Result
{
    // One value for each "load" line, in output order.
    QList<int> loads;
    // Stays -1 when no "vms" line appears; a later line overwrites an earlier one.
    int vms = -1;
    // jobs and pdfNames are filled from the same line, so index i of each belongs to the same job.
    QList<int> jobs;
    QStringList pdfNames;
    QString output;   // standard output and error together
    // False on a timeout, a failed start or a crash. exitCode then stays -1, but output still
    // holds whatever was read.
    bool finished = false;   // ended by itself in time
    int exitCode = -1;
};

inline Result run(const QStringList &args, const QHash<QString, QString> &env = {}, int timeoutMs = 120000,
                  const QString &workingDirectory = QString())
{
    QProcess p;
    // The child inherits the whole system environment, and env overrides or adds single variables
    // on top of it.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (auto it = env.cbegin(); it != env.cend(); ++it)
        e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bqprintprobe"), args);
    Result r;
    // waitForFinished returns false both on a timeout and when the program could not be started.
    r.finished = p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit;
    if (r.finished)
        r.exitCode = p.exitCode();
    r.output = QString::fromUtf8(p.readAll());
    for (const QString &line : r.output.split(QLatin1Char('\n'))) {
        const QStringList w = line.split(QLatin1Char(' '));
        if (w.size() == 2 && w[0] == QLatin1String("load"))
            r.loads << w[1].toInt();
        else if (w.size() == 2 && w[0] == QLatin1String("vms"))
            r.vms = w[1].toInt();
        else if (w.size() >= 2 && w[0] == QLatin1String("job")) {
            r.jobs << w[1].toInt();
            // The name is everything after the second space, spaces included. For example, "job 0
            // /tmp/a b.pdf" gives "/tmp/a b.pdf".
            r.pdfNames << line.section(QLatin1Char(' '), 2);
        }
    }
    return r;
}

} // namespace probe
