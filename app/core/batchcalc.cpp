#include "batchcalc.h"
#include "batchlist.h"
#include "filingdocservices.h"
#include "creturnfile.h"
#include "individualtaxdata.h"
#include "tabwndapp.h"
#include <QDate>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// One line at a time: the files of a batch are read on several threads.
void logLine(const QString &line)
{
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    TabWndApp *app = TabWndApp::instance();
    if (app && !app->logPath().isEmpty())
        app->log(line.toUtf8().constData());
    else
        qInfo().noquote() << line;
}

int refusingButton(int buttons)
{
    for (int b : {MsgButton::Cancel, MsgButton::No, MsgButton::Abort, MsgButton::Close, MsgButton::Ignore})
        if (buttons & b)
            return b;
    return MsgButton::NoButton;
}

// Restores the handler that was in force before the run.
class BatchMessageScope
{
public:
    BatchMessageScope() : m_previous(messageHandler()) { setMessageHandler(&BatchMessages::instance()); }
    ~BatchMessageScope() { setMessageHandler(m_previous); }

private:
    MessageHandler *m_previous;
};

// "./taxresult.txt", written straight to the file (nothing is held back in a
// buffer) one record at a time: a record that cannot be written whole (a full
// disk) is taken back, so that the file holds whole records only.
class ResultFile : public QIODevice
{
public:
    ~ResultFile() override { closeFile(); }
    // Takes the open file.
    void take(int fd)
    {
        m_fd = fd;
        QIODevice::open(WriteOnly | Unbuffered);
    }
    bool isSequential() const override { return true; }

    void beginRecord() { m_recordStart = m_written; }
    // False when the record was not written whole; it is then taken back.
    bool endRecord()
    {
        if (m_failure.isEmpty()) {
            ++m_records;
            return true;
        }
        if (m_fd >= 0 && ::ftruncate(m_fd, off_t(m_recordStart)) == 0)
            ::lseek(m_fd, off_t(m_recordStart), SEEK_SET);
        m_written = m_recordStart;
        return false;
    }
    // Why a write failed; empty while none did.
    const QString &failure() const { return m_failure; }
    bool failed() const { return !m_failure.isEmpty(); }
    // Whole records in the file.
    qint64 records() const { return m_records; }
    // False when the file could not be closed (what was written may not be on the disk).
    bool closeFile()
    {
        if (m_fd < 0)
            return m_failure.isEmpty();
        const int fd = m_fd;
        m_fd = -1;
        QIODevice::close();
        if (::close(fd) != 0 && m_failure.isEmpty())
            m_failure = QString::fromLocal8Bit(std::strerror(errno));
        return m_failure.isEmpty();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_fd < 0 || !m_failure.isEmpty())
            return -1;
        for (qint64 done = 0; done < len;) {
            const ssize_t n = ::write(m_fd, data + done, size_t(len - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_failure = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO));
                return -1;
            }
            done += n;
            m_written += n;
        }
        return len;
    }

private:
    int m_fd = -1;
    qint64 m_written = 0;
    qint64 m_recordStart = 0;
    qint64 m_records = 0;
    QString m_failure;
};

// One record: the list line, the result, an empty line. False when it could
// not be written whole (nothing of it stays in the file).
bool writeEntry(ResultFile &out, const BatchListReader &list, const BatchEntry &entry, const QString &result)
{
    out.beginRecord();
    if (entry.lineHeld)
        out.write(entry.line);
    else if (!list.copyLine(entry, out) && !out.failed())
        logLine(QStringLiteral("batch: a list line of %1 bytes was not read again for taxresult.txt")
                    .arg(entry.lineLength));
    out.write(QByteArray("\n") + result.toUtf8() + "\n\n");
    return out.endRecord();
}

// Qt 5.15 crashes when several threads use the calendar for the first time at
// once: the main thread uses it before any worker starts.
void useCalendarOnce()
{
    const QDate day(IndividualTaxData::kTaxYear, 1, 1);
    const QString text = day.toString(QStringLiteral("yyyy-MM-dd"));
    (void)QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    (void)QDate::fromString(text, Qt::ISODate);
    (void)QLocale().toString(day, QLocale::ShortFormat);
}

// Number of files calculated at once: the environment's BQ_BATCH_THREADS when it
// is a positive number, else one per core.
int batchThreads(int requested)
{
    if (requested > 0)
        return requested;
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("BQ_BATCH_THREADS", &ok);
    if (ok && fromEnvironment > 0)
        return fromEnvironment;
    return qMax(1, QThread::idealThreadCount());
}

// The files of a batch recalculated on worker threads while the list is read:
// the calling thread reads the list and alone writes, in list order, each result
// as soon as it and those before it are ready. At most 256 entries (8 a thread
// beyond 32 threads) are held at once, whatever the list. The workers are standard threads: with
// Qt's thread pool, whose hand-over happens inside the system's Qt (not built for
// it), a ThreadSanitizer build of the batch could not tell a real race from the
// pool's own bookkeeping.
class BatchPipeline
{
public:
    explicit BatchPipeline(int threads)
        : m_threads(threads), m_slots(size_t(qMax(kLeastEntries, kEntriesPerThread * threads)))
    {
    }
    ~BatchPipeline() { endWorkers(); }

    // Stops at the first result that cannot be written.
    void run(BatchListReader &list, ResultFile &out)
    {
        useCalendarOnce();
        BatchEntry entry;
        while (!out.failed() && list.next(entry)) {
            if (m_pushed - m_written == qint64(m_slots.size()))
                writeReady(list, out);
            if (!out.failed())
                push(std::move(entry));
        }
        while (!out.failed() && m_written < m_pushed)
            writeReady(list, out);
        endWorkers();
    }

private:
    static constexpr int kLeastEntries = 256;
    static constexpr int kEntriesPerThread = 8;
    static constexpr int kWakeBacklog = 16;

    struct Slot
    {
        BatchEntry entry;
        QString result;
        bool ready = false;
    };
    Slot &slot(qint64 i) { return m_slots[size_t(i % qint64(m_slots.size()))]; }

    void push(BatchEntry &&entry)
    {
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            Slot &s = slot(m_pushed);
            s.entry = std::move(entry);
            s.result.clear();
            s.ready = false;
            ++m_pushed;
            // idle workers are woken for a few files at once, not for each
            wake = m_idle > 0 && m_pushed - m_taken >= kWakeBacklog;
        }
        if (wake)
            m_work.notify_one();
        else if (int(m_workers.size()) < m_threads)
            m_workers.emplace_back([this] { work(); });
    }

    // A worker: recalculates the next file not taken until the list is done.
    void work()
    {
        for (;;) {
            qint64 i = 0;
            QString path;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                ++m_idle;
                m_work.wait(lock, [this] { return m_taken < m_pushed || m_listDone; });
                --m_idle;
                if (m_taken == m_pushed)
                    return;
                i = m_taken++;
                path = slot(i).entry.path;
            }
            QString result = loadReturnForBatch(path);
            bool awaited = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                slot(i).result = std::move(result);
                slot(i).ready = true;
                awaited = i == m_awaited;
            }
            if (awaited)
                m_done.notify_one();
        }
    }

    // Waits for the first result not written, then writes it and every ready
    // one after it. A ready slot is no worker's until this thread fills it again.
    void writeReady(const BatchListReader &list, ResultFile &out)
    {
        qint64 end = m_written;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_taken < m_pushed && m_idle > 0)
                m_work.notify_all();
            m_awaited = m_written;
            m_done.wait(lock, [this] { return slot(m_written).ready; });
            m_awaited = -1;
            while (end < m_pushed && slot(end).ready)
                ++end;
        }
        for (; m_written < end; ++m_written)
            if (!writeEntry(out, list, slot(m_written).entry, slot(m_written).result))
                return;
    }

    // The files not yet taken are left: their results would have nowhere to go.
    void endWorkers()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_listDone = true;
            m_taken = m_pushed;
        }
        m_work.notify_all();
        for (std::thread &worker : m_workers)
            worker.join();
        m_workers.clear();
    }

    const int m_threads;
    std::vector<Slot> m_slots;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_work; // an entry to take, or the end of the list
    std::condition_variable m_done; // the awaited result
    qint64 m_pushed = 0;            // written by this thread only, under the lock
    qint64 m_taken = 0;
    qint64 m_written = 0; // this thread's only
    qint64 m_awaited = -1;
    int m_idle = 0;
    bool m_listDone = false;
};

void writeResults(BatchListReader &list, ResultFile &out, int threads)
{
    if (threads > 1) {
        BatchPipeline(threads).run(list, out);
        return;
    }
    BatchEntry entry;
    while (list.next(entry))
        if (!writeEntry(out, list, entry, loadReturnForBatch(entry.path)))
            return;
}

const char kResultFile[] = "./taxresult.txt";

// The list is read only when it is a regular file: a FIFO is not waited on and a
// device (/dev/zero) is not read without end. Empty reason: opened.
QString openListFile(QFile &list, const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat st{};
    QString reason;
    if (::fstat(fd, &st) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (S_ISDIR(st.st_mode))
        reason = QStringLiteral("it is a folder");
    else if (!S_ISREG(st.st_mode))
        reason = QStringLiteral("it is not a regular file (a FIFO or a device)");
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (list.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QString();
    else
        reason = list.errorString();
    ::close(fd);
    return reason;
}

// Why the result file was refused, from the error of its open.
QString openFailureReason(int error)
{
    switch (error) {
    case ELOOP: return QStringLiteral("it is a symbolic link, which is not followed");
    case ENXIO: return QStringLiteral("it is not a regular file (a FIFO or a device)");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

// "./taxresult.txt" is written only when it is a regular file of the working
// folder, or a new one: a link is not followed and a FIFO or a device is never
// waited on. The file is owner-only and emptied only once it is known to be one.
bool openResultFile(ResultFile &out, QString &reason)
{
    const int fd = ::open(kResultFile, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = openFailureReason(errno);
        return false;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = QStringLiteral("it is not a regular file (a FIFO or a device)");
    } else if (st.st_nlink > 1) {
        reason = QStringLiteral("it has other names (hard links), which may lie outside the working folder");
    } else if (::fchmod(fd, st.st_mode & 07777 & ~mode_t(S_IRWXG | S_IRWXO)) != 0 || ::ftruncate(fd, 0) != 0
               || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        out.take(fd);
        return true;
    }
    ::close(fd);
    return false;
}

// Says on stderr (and in the log) why the result file was not written, or not to its end.
void tellNotWritten(const QString &text)
{
    logLine(QStringLiteral("batch: ") + text);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

// ---- the non-interactive handler

BatchMessages &BatchMessages::instance()
{
    static BatchMessages handler;
    return handler;
}

void BatchMessages::information(void *, const QString &title, const QString &text)
{
    logLine(QStringLiteral("batch message: %1 - %2").arg(title, text));
}

int BatchMessages::question(void *, const QString &title, const QString &text, int buttons, int)
{
    const int answer = refusingButton(buttons);
    logLine(QStringLiteral("batch question refused: %1 - %2").arg(title, text));
    return answer;
}

bool BatchMessages::inputText(void *, const QString &title, const QString &label, QString &, bool)
{
    logLine(QStringLiteral("batch input cancelled: %1 - %2").arg(title, label));
    return false;
}

int BatchMessages::questionWithCheckbox(void *parent, const QString &title, const QString &text, const QString &,
                                        bool &checked, int buttons, int defaultButton)
{
    checked = false;
    return question(parent, title, text, buttons, defaultButton);
}

// ---- the batch run

bool isBatchCommandLine(const QStringList &arguments)
{
    return arguments.size() >= 3 && arguments.at(1).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}

bool isBatchCommandLine(int argc, char **argv)
{
    return argc >= 3 && qstricmp(argv[1], "printresult") == 0;
}

int endBatchNotStarted(const QString &reason)
{
    std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
    ResultFile out;
    QString refused;
    if (!openResultFile(out, refused))
        tellNotWritten(QStringLiteral("%1 not written: %2").arg(QLatin1String(kResultFile), refused));
    return -1;
}

QString loadReturnForBatch(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("cannot find return file");
    ReturnFileResult read{ReturnFileCode::NotDone};
    std::unique_ptr<CReturnFile> file = CReturnFile::load(path, read, appEdition ? appEdition : 1);
    if (!read.ok() || !file)
        return QStringLiteral("return file read error, read error %1").arg(read.number());
    file->recalculate(-1, nullptr);
    return file->resultSummaryLine(0);
}

int runBatchCalculation(const QString &prefix, const QString &listPath, int threads)
{
    BatchMessageScope noBoxes;
    installFilingDocServices();

    ResultFile out;
    QString reason;
    if (!openResultFile(out, reason)) {
        tellNotWritten(QStringLiteral("%1 not written: %2").arg(QLatin1String(kResultFile), reason));
        return BatchResultNotWritten;
    }
    const auto finish = [&out](int status) {
        if (out.closeFile())
            return status;
        tellNotWritten(QStringLiteral("%1 not written to its end: %2. It holds the results of the first %3 files "
                                      "of the list, each whole; the run stopped there.")
                           .arg(QLatin1String(kResultFile), out.failure())
                           .arg(out.records()));
        return int(BatchResultNotWritten);
    };
    const auto writeMessage = [&out](const char *text) {
        out.beginRecord();
        out.write(text);
        out.endRecord();
    };

    if (listPath.isEmpty()) {
        writeMessage("====> no input file\n");
        return finish(BatchListNotRead);
    }
    QFile list;
    const QString listRefused = openListFile(list, listPath);
    if (!listRefused.isEmpty()) {
        const QString text = QStringLiteral("%1 not read: %2").arg(listPath, listRefused);
        logLine(QStringLiteral("batch: ") + text);
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        writeMessage("====> cannot open input file\n");
        return finish(BatchListNotRead);
    }

    BatchListReader reader(list, prefix);
    writeResults(reader, out, batchThreads(threads));
    if (reader.failed())
        logLine(QStringLiteral("batch: list file not read to its end: %1").arg(list.errorString()));
    list.close();
    return finish(reader.failed() ? BatchListNotRead : BatchDone);
}
