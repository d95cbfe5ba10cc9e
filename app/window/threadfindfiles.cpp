/*
 * Walks the chosen folders on a worker thread and lists the files that have a wanted suffix in the
 * dialog's result model. setSearch and setListedFiles are called before the thread starts. run
 * then iterates each folder recursively without following symbolic links, and hands each new
 * canonical path and each status line to the dialog's thread through queued calls, while emitting
 * progressChanged with the seconds elapsed. The set of listed paths keeps any file from being
 * added twice.
 */
#include "threadfindfiles.h"
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardItemModel>

namespace {
// How often, in milliseconds, a long walk reports the current path and the elapsed seconds.
constexpr qint64 kReportEveryMs = 5000;
}

ThreadFindFiles::ThreadFindFiles(QObject *dialog, QStandardItemModel *model, QString *statusText)
    : MyWorkerThread(dialog), m_model(model), m_statusText(statusText)
{
}

void ThreadFindFiles::setSearch(const QStringList &folders, const QStringList &suffixes)
{
    m_folders = folders;
    m_suffixes = suffixes;
}

// Both run in the GUI thread, queued on the dialog, so they keep their order
// with each other and with the progress reports.
void ThreadFindFiles::postStatus(const QString &text)
{
    QString *status = m_statusText;
    // The status string is written only in the GUI thread; the lambda captures the pointer, so the
    // dialog's string must outlive each queued call.
    QMetaObject::invokeMethod(parent(), [status, text] { *status = text; }, Qt::QueuedConnection);
}

void ThreadFindFiles::postRow(const QString &path)
{
    QStandardItemModel *model = m_model;
    QMetaObject::invokeMethod(parent(), [model, path] { model->appendRow(new QStandardItem(path)); },
                              Qt::QueuedConnection);
}

void ThreadFindFiles::run()
{
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    qint64 lastReport = t0;
    int seconds = 0;
    // Each folder starts with a status line and a progress report of the seconds counted so far.
    for (const QString &folder : qAsConst(m_folders)) {
        postStatus(QStringLiteral("search ") + m_suffixes.join(QLatin1Char(',')) + QStringLiteral(" from ")
                   + m_folders.join(QLatin1Char(',')));
        emit progressChanged(seconds);
        QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Cancellation is checked before each entry, so a stop takes effect within one file.
            if (isCancelled())
                return;
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            if (checkStrInStrList(info.suffix(), m_suffixes, false)) {
                // Canonical paths give one entry for a file that is reached through several
                // folders or spellings.
                const QString canonical = info.canonicalFilePath();
                if (!m_listed.contains(canonical)) {
                    m_listed.insert(canonical);
                    postRow(canonical);
                }
            }
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (now - lastReport >= kReportEveryMs) {
                postStatus(QStringLiteral("looking ") + path);
                // Whole seconds since the start; for example, 12345 ms elapsed gives 12.
                seconds = int((now - t0) / 1000);
                emit progressChanged(seconds);
                lastReport = now;
            }
        }
    }
}
