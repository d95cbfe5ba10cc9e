/*
 * Runs one Auto-fill or Express NOA download behind a progress dialog and keeps its outcome for
 * the caller to read. The first show starts the run: it sets up the listener's client, then either
 * imports a stored reply file or starts the listener and a sign-in worker thread. Worker threads
 * report through the TddProgressSink calls, which write step, message and results under m_lock. A
 * one-second timer polls that state on the GUI thread, moves the bar, and closes the dialog once
 * the step reaches 100 or more. Every way out goes through finishRun, whose flag lets it do its
 * work only once.
 */
#include "dlgtddprogresswait.h"
#include "autofillstore.h"
#include "replylimits.h"
#include "ui_dlgtddprogresswait.h"
#include "tddconfig.h"
#include "tddhttpserver.h"
#include "tddlogfile.h"
#include "textandtime.h"
#include "threadtddgetwebauth.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

DlgTDDProgressWait::DlgTDDProgressWait(int mode, const std::vector<std::string> *sinList, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgTDDProgressWait), m_mode(short(mode))
{
    ui->setupUi(this);
    setWindowTitle(mode == 1 ? tr("Auto-Fill Return Progress") : tr("View NOA Progress"));
    if (sinList)
        m_sins = *sinList;
    m_timer = new QTimer(this);
    // The timer runs from construction, so polling begins even before the first show starts the
    // run.
    m_timer->setInterval(TddWebService::scaledMs(1000));
    connect(m_timer, &QTimer::timeout, this, &DlgTDDProgressWait::timerTimeout);
    m_timer->start();
}

DlgTDDProgressWait::~DlgTDDProgressWait()
{
    finishRun();
    delete ui;
}

int DlgTDDProgressWait::savedCount() const
{
    // Worker threads write the counts, reasons and messages, so every getter takes the same lock.
    std::lock_guard<std::mutex> lock(m_lock);
    return m_imported.savedCount();
}

int DlgTDDProgressWait::skippedCount() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_imported.skipped;
}

QString DlgTDDProgressWait::failureReason() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // A reported run failure wins; otherwise the import's own reason is returned, which may be
    // empty.
    return m_failure.ok() ? m_imported.result.reason : m_failure.reason;
}

std::map<std::string, CString> DlgTDDProgressWait::noaMessages() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_noaMessages;
}

int DlgTDDProgressWait::step() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_step;
}

void DlgTDDProgressWait::setImportResult(TddImport import)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_imported = std::move(import);
}

void DlgTDDProgressWait::setFailure(TddResult failure)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_failure = std::move(failure);
}

void DlgTDDProgressWait::addNoaMessage(const std::string &sin, const CString &message)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_noaMessages[sin] = message;
}

bool DlgTDDProgressWait::openSignInPage(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void DlgTDDProgressWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Guarded so that showing the dialog again never starts a second run.
    if (m_started)
        return;
    m_started = true;
    startRun();
}

void DlgTDDProgressWait::startRun()
{
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(step());
    ui->progressBar->setTextVisible(true);
    ui->progressBar->setFormat(tr("Loading..."));
    ui->progressBar->setAlignment(Qt::AlignCenter);

    m_listener = createTddHttpServer(this);
    m_listener->client().setRequest(CString("2024"), m_mode);
    // each import stores through a connection of its own, on its worker's thread
    const char *stem = m_mode == 1 ? "TDD_DB_Connection" : "NOA_DB_Connection";
    m_listener->client().setStorageOpener([stem]() -> std::unique_ptr<AutoFillStorage> {
        return AutoFillStore::openOwnConnection(currentTddConfig().databasePath, stem);
    });
    const TddConfig config = currentTddConfig();
    // With a stored reply configured, no listener or sign-in worker is started; the step stays 0
    // and the dialog stays open until the preparer closes it.
    if (!config.tddDataFile.isEmpty()) {
        importStoredReply(config.tddDataFile);
        return;
    }
    // the listener is up before the browser can be sent to it
    if (!m_listener->isRunning()) {
        // A failed start ends the run through the poll: step 1000 makes the next timer tick show
        // the error and close the dialog.
        const TddResult started = m_listener->start(config.effectiveListenerPort());
        if (!started.ok()) {
            setFailure(started);
            setProgress(1000, started.number());
            return;
        }
    }
    // The worker's parent is this dialog, so the findChildren wait in finishRun covers it.
    m_signInWorker = new ThreadTDDGetWebAuth(&m_listener->client(), this);
    m_signInWorker->start(QThread::InheritPriority);
}

void DlgTDDProgressWait::importStoredReply(const QString &path)
{
    TddLogFile log(currentTddConfig().dataLogPath());
    TddWebService &client = m_listener->client();
    // a stored reply is held to the limit of every service reply
    if (QFileInfo(path).size() > MaxServiceReplyBytes) {
        TddImport tooLarge;
        tooLarge.result = {TddImportCode::NotXml,
                           QStringLiteral("The reply is larger than %1 bytes").arg(MaxServiceReplyBytes)};
        setImportResult(tooLarge);
        m_runEnded = true;
        return;
    }
    // The byte limit is passed in whole mebibytes, rounded down by integer division.
    const std::string reply = loadFileToString(path, 64, int(MaxServiceReplyBytes / (1024 * 1024)));
    setImportResult(m_mode == 1 ? client.parseTaxDataResponse(log.stream(), reply)
                                : client.parseNoaResponse(log.stream(), reply));
    m_runEnded = true;
}

int DlgTDDProgressWait::setProgress(int step, int code)
{
    QString message;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // This only records the step and message; widgets change later on the GUI thread, through
        // the queued call or the timer.
        m_step = step;
        // At step 99, code is 1000 plus the rows saved: code 1003 shows 3 records, and any code
        // under 1000 shows 0.
        if (step == 10)
            m_message = tr("Start to token request ...");
        else if (step == 20)
            m_message = tr("You are about to be redirected to CRA secure server to authorize Auto-Fill/Express-NOA ...");
        else if (step == 50)
            m_message = tr("Start to receive data ...");
        else if (step == 99)
            m_message = tr("%1 record(s) saved into tax data locally (%2).").arg(qMax(0, code - 1000)).arg(code);
        else if (step == 1000 && code == 100)
            m_message = tr("initial web service handshake failed, code = %1").arg(code);
        else if (step == 1000)
            m_message = tr("some error occured, code = %1").arg(code);
        else if (step > 100)
            m_message = tr("some unpected error occured, code = %1 - %2.").arg(step).arg(code);
        message = m_message;
    }
    // widgets only on the GUI thread; dropped when the dialog is gone. The
    // latest message is shown, so a late call never brings back an older one.
    Q_UNUSED(message)
    QMetaObject::invokeMethod(this, [this] {
        QString latest;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            latest = m_message;
        }
        showStatus(latest);
    }, Qt::QueuedConnection);
    return 0;
}

void DlgTDDProgressWait::showStatus(const QString &text)
{
    ui->lblStatus->setText(text);
    // Consecutive repeats are not recorded, so several polls of one message leave a single history
    // entry.
    if (m_statusHistory.isEmpty() || m_statusHistory.last() != text)
        m_statusHistory << text;
}

void DlgTDDProgressWait::timerTimeout()
{
    int step;
    QString message;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Nothing has changed since the last tick, so nothing is redrawn.
        if (m_step == m_shownStep)
            return;
        m_shownStep = m_step;
        step = m_step;
        // Step 99 is shown for one tick and then moved to 100 with no new report. The next tick
        // sees 100 and takes the closing path, so the saved count stays visible for a second.
        if (step == 99)
            m_step = 100;
        message = m_message;
    }
    if (step <= 98) {
        ui->progressBar->setValue(step);
        showStatus(message);
        // If the listener is not running when the redirect is announced, it is started again; that
        // start's result is not checked.
        if (step == 20 && m_listener && !m_listener->isRunning())
            m_listener->start(currentTddConfig().effectiveListenerPort());
        return;
    }
    if (step == 99) {
        showStatus(message);
        return;
    }
    // Any step from 100 up ends the run. The listener is stopped only while it still names this
    // dialog as its progress dialog.
    m_timer->stop();
    m_runEnded = true;
    if (m_listener && m_listener->progressDialog() == this)
        m_listener->stop();
    showStatus(message);   // the failure's own message first
    // Only step 100 counts as success; 1000 and every other code add the generic error line after
    // their own message.
    if (step != 100) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_message = tr("Error happened in auto-fill, please try again later.");
        }
        showStatus(tr("Error happened in auto-fill, please try again later."));
    }
    QTimer::singleShot(TddWebService::scaledMs(3000), this, [this] { close(); });
}

void DlgTDDProgressWait::changeEvent(QEvent *event)
{
    // Mirrored into an atomic so worker threads can call acceptsProgress without touching the
    // widget.
    if (event->type() == QEvent::EnabledChange)
        m_accepts = isEnabled();
    QDialog::changeEvent(event);
}

void DlgTDDProgressWait::closeEvent(QCloseEvent *event)
{
    finishRun();
    QDialog::closeEvent(event);
}

void DlgTDDProgressWait::done(int result)
{
    finishRun();
    QDialog::done(result);
}

void DlgTDDProgressWait::finishRun()
{
    // closeEvent, done and the destructor all call this; the flag turns every call after the first
    // into a no-op.
    if (m_finished)
        return;
    m_finished = true;
    m_timer->stop();
    if (!m_listener)
        return;
    TddWebService &client = m_listener->client();
    // Another dialog may own the listener by now; only the owner detaches the client, cancels it
    // and stops the listener.
    if (m_listener->progressDialog() == this) {
        m_listener->setProgressDialog(nullptr);   // detaches the client under its lock
        client.cancel();
        client.setSignInPending(false);
        m_listener->stop();
    }
    // Blocks until every QThread child of this dialog, the sign-in worker included, has finished,
    // so none runs on after the dialog.
    for (QThread *worker : findChildren<QThread *>())
        worker->wait();
}
