// The main window's return files: its return-file service (new, open, save,
// save as, import, couple, the not-filed report and the file search), and the
// recovery copies its open returns are kept in when the program is ended from outside.
#include "mainwindow_returnfiles.h"
#include "mainwindow.h"
#include "fieldcaptions.h"
#include "waitcursor.h"
#include "ui_mainwindow.h"
#include "creturnfile.h"
#include "datanewreturnbasic.h"
#include "dlgcouplereturn_tab1.h"
#include "dlgfindfiles.h"
#include "dlgimportoption_info.h"
#include "formtables.h"
#include "importprioryearoptions.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "newreturnbasic_formoption.h"
#include "newreturnbasic_spouse.h"
#include "newreturnbasic_tab1.h"
#include "privatefile.h"
#include "recoverycopy.h"
#include "returndocument.h"
#include "tabwndapp.h"
#include "wizardbase.h"
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <QTextStream>
#include <QUrl>
#include <memory>

namespace {
// Answers every question with its refusing button and every input with
// Cancel while it lives, so that reading files for a report never asks.
class SilentMessages
{
public:
    // The handler in place is remembered before this one is installed, so the destructor can put
    // it back. Objects of this kind therefore nest like a stack: each must end in the reverse
    // order of its making, or a stale handler is left installed.
    SilentMessages() : m_previous(messageHandler())
    {
        // Configured before it is installed, so no message reaches the scripted handler before it
        // refuses by default.
        m_scripted.setRefuseByDefault(true);
        setMessageHandler(&m_scripted);
    }
    // Restoring the remembered handler ends the silence exactly when the object goes out of scope,
    // including when a load throws through it.
    ~SilentMessages() { setMessageHandler(m_previous); }

private:
    // The installed handler is this member, so it is in place exactly as long as the object that
    // holds it.
    ScriptedMessages m_scripted;
    MessageHandler *m_previous;
};

// The reading result of a file not meant for this version of the program.
constexpr int kNotForThisVersion = 119;

// Answers the password input with a password already given while it lives;
// everything else is asked as usual.
class GivenPassword : public MessageHandler
{
public:
    // Installs itself and keeps the handler it replaced; every message except a password input is
    // passed through to that handler unchanged.
    explicit GivenPassword(const QString &password) : m_password(password), m_previous(messageHandler())
    {
        setMessageHandler(this);
    }
    ~GivenPassword() override { setMessageHandler(m_previous); }

    void information(void *parent, const QString &title, const QString &text) override
    {
        m_previous->information(parent, title, text);
    }
    int question(void *parent, const QString &title, const QString &text, int buttons, int defaultButton) override
    {
        return m_previous->question(parent, title, text, buttons, defaultButton);
    }
    bool inputText(void *parent, const QString &title, const QString &label, QString &value, bool password) override
    {
        // Plain text inputs are not this object's business and are asked as usual.
        if (!password)
            return m_previous->inputText(parent, title, label, value, password);
        // A password input is answered with the password given at construction and reported as
        // confirmed, as if the user had typed it and pressed OK; the user sees nothing.
        value = m_password;
        return true;
    }
    int questionWithCheckbox(void *parent, const QString &title, const QString &text, const QString &checkText,
                             bool &checked, int buttons, int defaultButton) override
    {
        return m_previous->questionWithCheckbox(parent, title, text, checkText, checked, buttons, defaultButton);
    }
    int composed(void *parent, const ComposedMessage &message) override { return m_previous->composed(parent, message); }

private:
    QString m_password;
    MessageHandler *m_previous;
};

// Turns a reading result's number into the words shown to the user and written in the report. Only
// 112, 119 and 111 have their own words; every other number, 0 included, reads as damage with the
// number shown, so 113 gives "file damaged, error = 113".
QString readErrorText(int code)
{
    switch (code) {
    case 112: return QStringLiteral("protected by a password, not read");
    case 119: return QStringLiteral("not meant for this version of software");
    case 111: return QStringLiteral("file version not supported");
    default: return QStringLiteral("file damaged, error = %1").arg(code);
    }
}
} // namespace

// Keeps the window it serves and the app whose paths, settings and lists of return files its
// commands use.
MainWindowReturnFiles::MainWindowReturnFiles(MainWindow *window, TabWndApp *app) : m_window(window), m_app(app) {}

ReturnDocument *MainWindowReturnFiles::makeWindow(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile,
                                                  ReturnWindowHost *host, QWidget *parent, int number, int mode,
                                                  int fontSize)
{
    // Passes every argument through unchanged; ownership of the return file moves on with the
    // call.
    return makeReturnWindow(fileInfo, std::move(returnFile), host, parent, number, mode, fontSize);
}

// ---- new

void MainWindowReturnFiles::actionNewReturn()
{
    // canOpenAnotherReturn has already told the user why when it refuses, so nothing more is said
    // here.
    if (!m_window->canOpenAnotherReturn())
        return;
    // The wizard's pages edit this data through a pointer, so it must outlive the wizard; both
    // dates of birth start on 1 January 1980 until the user changes them.
    DataNewReturnBasic data;
    data.fld_dob = QDate(1980, 1, 1);
    data.fld_dobSpouse = QDate(1980, 1, 1);
    int result;
    {
        // The wizard lives in its own block so that it, and the pages that point into data, are
        // gone before the return is made; only the result is carried out.
        WizardBase wizard(m_window, tr("Create a new tax return"));
        wizard.addPage(new NewReturnBasic_tab1(&data, nullptr, &wizard));
        wizard.addPage(new NewReturnBasic_Spouse(&data, nullptr, &wizard));
        wizard.addPage(new NewReturnBasic_FormOption(&data, nullptr, &wizard));
        wizard.initUI(700, 470);
        result = wizard.exec();
    }
    if (result != QDialog::Accepted)
        return;
    // The province is checked after the wizard closes: an unsupported one makes no return and
    // opens no page.
    if (!IsProvinceSupported(data.fld_TaxPronv.value())) {
        gMsgInformation(tr("Tax Province is not supported!"), m_window);
        return;
    }
    WaitCursor wait;
    auto returnFile = std::make_unique<CReturnFile>(0);
    returnFile->applyNewReturnData(data);
    // The return is recalculated before its page is made, so the page shows computed values from
    // the start.
    returnFile->recalculate(-1, nullptr);
    // No file information: the page has no file yet, so its first save asks for a name (saveReturn
    // asks whenever the page has no file).
    m_window->openReturnPage(-1, nullptr, std::move(returnFile));
}

// ---- open

void MainWindowReturnFiles::actionOpenReturn()
{
    if (!m_window->canOpenAnotherReturn())
        return;
    // The dialog starts in the folder a return was last opened from, or in the configured returns
    // folder before anything has been opened.
    const QString start = !m_app->LastOpenPath.isEmpty() ? QString(m_app->LastOpenPath) : QString(m_app->config().RetPath);
    const QString path = QFileDialog::getOpenFileName(m_window, tr("Open Return File"), start,
                                                      QStringLiteral("*.r24 Return files (*.r24);;All files (*.*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    openReturnFile(path);
}

// What opening a return reads: the return as last saved, or its recovery copy.
struct MainWindowReturnFiles::ReturnToOpen
{
    // Null when nothing was read; otherwise the saved return or, when recovered is set, the
    // recovery copy read in its place.
    std::unique_ptr<CReturnFile> file;
    ReturnFileResult read{ReturnFileCode::NotDone};  // of the return as saved: the reason when it was not read
    bool recovered = false; // file holds the recovery copy's changes
    FileStamp copyStamp;    // the copy as it was examined and read
};

// Opening runs in three steps: readReturnOrCopy decides between the saved return and its recovery
// copy, the year is confirmed, then the page is made and, for a recovered return, told which
// stamps the recovered changes came from.
void MainWindowReturnFiles::openReturnFile(const QString &requested)
{
    // a recovery copy opens as the return it belongs to, and is offered there
    const QString path = returnOfRecoveryCopy(requested);
    // Missing is judged on the return's own path, so choosing a recovery copy whose return is gone
    // still counts as a missing return.
    const bool missing = !QFileInfo::exists(path);
    // the file as it stands before anything of it is read
    const FileStamp original = FileStamp::ofPath(path);
    ReturnToOpen chosen;
    try {
        // False means the user cancelled or nothing can be opened; every message has been shown by
        // then.
        if (!readReturnOrCopy(path, original, missing, chosen))
            return;
    } catch (...) {
        // When reading throws, whatever was read before the throw is still opened as the most that
        // could be recovered, and without file information, so saving it asks for a name and
        // cannot overwrite the damaged file.
        if (chosen.file)
            m_window->openReturnPage(-1, nullptr, std::move(chosen.file));
        m_window->statusBar()->showMessage(tr("File open failed"));
        gMsgInformation(tr("There are some problem in reading return file, some info may be lost.\n"
                           "This is the most recovered!"),
                        m_window);
        return;
    }
    std::unique_ptr<CReturnFile> returnFile = std::move(chosen.file);
    // A null file or a failed read shows the reason the read recorded; a recovered copy reaches
    // here marked as read without fault.
    if (!returnFile || !chosen.read.ok()) {
        m_window->statusBar()->showMessage(tr("File open failed"));
        showOpenFailure(chosen.read.number(), path, chosen.read.reason);
        return;
    }
    // The year starts as the return's tax year and is handed to getIntValue for box 995 to read
    // into.
    int year = returnFile->self()->taxYear();
    returnFile->self()->getIntValue(995, year);
    // Any year other than 2024 must be confirmed; answering No opens nothing and drops the loaded
    // return.
    if (year != 2024
        && !gMsgYesNo(tr("This tax return file is for tax year %1. Do you still want to continue?").arg(year),
                      m_window))
        return;
    {
        WaitCursor wait;
        const QFileInfo info(path);
        // The canonical folder is remembered so the next Open Return dialog starts there.
        m_app->LastOpenPath = QFileInfo(info.absolutePath()).canonicalFilePath();
        returnFile->recalculate(-1, nullptr);
        m_window->openReturnPage(-1, &info, std::move(returnFile));
        // the page recorded the file and its S.I.N.s in the list of return files
        if (ReturnDocument *page = m_window->currentDocument()) {
            // Both stamps are passed: the saved file as it stood before any reading, and the copy
            // as it was examined and read.
            if (chosen.recovered)
                page->takeRecoveredChanges(original, chosen.copyStamp);
        }
    }
    m_window->statusBar()->showMessage(tr("File read successfully"));
}

// A requested path whose file name ends in the recovery-copy suffix is mapped back to its return
// by cutting the suffix off. The name must be longer than the suffix, so a file whose whole name
// is the suffix is opened as it is; any other path is returned unchanged.
QString MainWindowReturnFiles::returnOfRecoveryCopy(const QString &path)
{
    const QString suffix = ReturnDocument::recoveryCopyPath(QString());
    const QString name = QFileInfo(path).fileName();
    return name.endsWith(suffix) && name.size() > suffix.size() ? path.left(path.size() - suffix.size()) : path;
}

// One box: what failed, then the file and the reason it was not opened.
void MainWindowReturnFiles::showOpenFailure(int code, const QString &path, const QString &reason)
{
    // Only code 119 gets its own headline; every other code, including the 0 given for a missing
    // file, gets the general one.
    const QString headline = code == kNotForThisVersion ? tr("The return file is not meant for this version of software!")
                                         : tr("Open return file failed!");
    gMsgInformation(headline + QLatin1Char('\n')
                        + tr("The return file %1 was not opened: %2.").arg(QDir::toNativeSeparators(path), reason),
                    m_window);
}

bool MainWindowReturnFiles::readReturnOrCopy(const QString &path, const FileStamp &original, bool missing,
                                             ReturnToOpen &chosen)
{
    // The copy is examined against the stamp of the saved return before either is read, so a copy
    // found untrustworthy is moved aside and never offered.
    const QString copy = ReturnDocument::recoveryCopyPath(path);
    const recoverycopy::Examined found = recoverycopy::examine(copy, original);
    if (found.present && !found.distrust.isEmpty())
        setRecoveryCopyAside(path, copy, found.distrust);
    const bool offered = found.present && found.distrust.isEmpty();
    // A missing return with no usable copy opens nothing: the user is told and offered to take the
    // file off the list.
    if (missing && !offered) {
        offerToForgetMissingFile(path);
        return false;
    }
    // the return as saved says whose the copy must be
    if (!missing) {
        // The saved return is read first even when a copy is offered, because its persons and its
        // password decide whether the copy can be used.
        chosen.file = CReturnFile::load(path, chosen.read, appEdition, CReturnFile::ReadBoxes::Held);
        // A refused password opens nothing from the copy either, so the copy cannot be used to get
        // round the return's password; with no copy offered the saved return is all there is.
        if (chosen.read.is(ReturnFileCode::PasswordRefused) || !offered)
            return true;
    }
    // The saved return is passed so its password can be reused for the copy; it is null when the
    // return is missing.
    std::unique_ptr<CReturnFile> recovered = readRecoveryCopy(copy, found.stamp, chosen.file.get());
    if (!recovered) {
        // When the return is missing the load is still attempted, so chosen.read carries the
        // reason the saved return could not be read for the failure box.
        if (missing)
            chosen.file = CReturnFile::load(path, chosen.read, appEdition, CReturnFile::ReadBoxes::Held);
        return true;
    }
    // The persons are compared only when the saved return was read without fault; a copy holding
    // other persons is moved aside and the saved return opens alone.
    if (chosen.file && chosen.read.ok()) {
        const QString others = recoverycopy::otherPersons(*chosen.file, *recovered);
        if (!others.isEmpty()) {
            setRecoveryCopyAside(path, copy, others);
            return true;
        }
    }
    // a return that cannot be read is no choice: its copy is not deleted for it
    const QString unreadable =
        missing || chosen.read.ok() ? QString()
        : chosen.read.reason.isEmpty() ? readErrorText(chosen.read.number())
                                       : chosen.read.reason;
    // The unreadable reason is empty when the return is missing or was read; otherwise the
    // reader's own reason, or, when it gave none, the words for its number, such as "protected by
    // a password, not read" for 112.
    const int answer = askAboutRecoveryCopy(path, missing, unreadable, found.stamp, *recovered);
    // Cancel returns false, so the saved return already loaded into chosen is dropped with it.
    if (answer == MsgButton::Cancel)
        return false;
    // Yes puts the copy in place of the saved return; No keeps the saved return, whose copy
    // askAboutRecoveryCopy has already deleted.
    if (answer == MsgButton::Yes) {
        chosen.file = std::move(recovered);
        // The read is marked Ok so that openReturnFile accepts the recovered return even when the
        // saved one could not be read.
        chosen.read = ReturnFileResult(ReturnFileCode::Ok);
        chosen.recovered = true;
        chosen.copyStamp = found.stamp;
    }
    return true;
}

// The copy is first read with the saved return's password answered for it; if that gives nothing
// or the password is refused, it is read again with every question asked as usual.
std::unique_ptr<CReturnFile> MainWindowReturnFiles::readRecoveryCopy(const QString &copy, const FileStamp &examined,
                                                                     const CReturnFile *saved)
{
    ReturnFileResult read{ReturnFileCode::NotDone};
    std::unique_ptr<CReturnFile> file;
    if (saved && saved->hasPassword()) {
        // the user gave the return's password already: the copy is asked for its own only
        GivenPassword given(saved->self()->password());
        file = CReturnFile::load(copy, read, appEdition, CReturnFile::ReadBoxes::Held);
    }
    if (!file || read.is(ReturnFileCode::PasswordRefused))
        file = CReturnFile::load(copy, read, appEdition, CReturnFile::ReadBoxes::Held);
    // the file read is the one that was examined, not one put in its place since
    if (file && read.ok() && file->readStamp() == examined)
        return file;
    // The reason is replaced only when the read itself succeeded; a failed read keeps the loader's
    // own reason for the box.
    if (file && read.ok())
        read.reason = QStringLiteral("it was changed or replaced after it was examined");
    // Every failure here ends in the same box and a null result, after which the saved return is
    // opened as last saved.
    gMsgInformation(tr("The recovery copy %1 was not opened: %2. The return is opened as it was last saved.")
                        .arg(QDir::toNativeSeparators(copy), read.reason),
                    m_window);
    return nullptr;
}

// Three cases, three questions: a missing return or an unreadable one leaves nothing to fall back
// on, so they offer only Yes and Cancel; a readable return also offers No, which deletes the copy.
int MainWindowReturnFiles::askAboutRecoveryCopy(const QString &path, bool missing, const QString &unreadable,
                                     const FileStamp &copyStamp, const CReturnFile &recovered)
{
    const QString copy = ReturnDocument::recoveryCopyPath(path);
    // The copy's modification time is shown in local time, for example "2024-04-30 17:05".
    const QString written =
        QDateTime::fromSecsSinceEpoch(copyStamp.modifiedSecs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString names = recoverycopy::personNames(recovered);
    const QString shownPath = QDir::toNativeSeparators(path);
    const QString shownCopy = QDir::toNativeSeparators(copy);
    // The arguments fill %1 to %4 in number order, so the copy's path lands in %3 and its time in
    // %4 wherever they stand in the text.
    if (missing)
        return gMsgQuestion(
            tr("The return file %1 is missing (it was moved, renamed or deleted), but its recovery copy %3, written "
               "on %4 when the program was ended, holds the return of %2 with the changes that were not saved.\n\n"
               "'Yes' to open the return with the recovered changes (save it to keep them), or 'Cancel' to open "
               "nothing.")
                .arg(shownPath, names, shownCopy, written),
            MsgButton::Yes | MsgButton::Cancel, MsgButton::Yes, m_window);
    if (!unreadable.isEmpty())
        return gMsgQuestion(
            tr("The return file %1 cannot be read (%5), but its recovery copy %3, written on %4 when the program was "
               "ended, holds the return of %2 with the changes that were not saved.\n\n'Yes' to open the return "
               "with the recovered changes (save it to keep them), or 'Cancel' to open nothing and keep the recovery "
               "copy.")
                .arg(shownPath, names, shownCopy, written, unreadable),
            MsgButton::Yes | MsgButton::Cancel, MsgButton::Yes, m_window);
    const int answer = gMsgQuestion(
        tr("The return file %1 of %2 had changes that were not saved when the program was ended. They were kept in "
           "the recovery copy %3, written on %4.\n\n'Yes' to open the return with the recovered changes (save it to "
           "keep them), 'No' to open the return as it was last saved and delete the recovery copy, or 'Cancel' to "
           "open nothing.")
            .arg(shownPath, names, shownCopy, written),
        MsgButton::Yes | MsgButton::No | MsgButton::Cancel, MsgButton::Yes, m_window);
    // A copy that cannot be deleted is reported, but No is still returned and the saved return
    // still opens.
    if (answer == MsgButton::No && !QFile::remove(copy))
        gMsgInformation(tr("The recovery copy %1 could not be deleted.").arg(shownCopy), m_window);
    return answer;
}

// A copy that cannot be trusted is never loaded as unsaved changes: it is moved
// out of the way (never deleted), and the log and the user are told why.
void MainWindowReturnFiles::setRecoveryCopyAside(const QString &path, const QString &copy, const QString &reason)
{
    // setAside gives the new path, or an empty one with the error filled in when the copy could
    // not be moved.
    QString error;
    const QString aside = recoverycopy::setAside(copy, error);
    const QString shownCopy = QDir::toNativeSeparators(copy);
    const QString where = aside.isEmpty() ? tr("It could not be set aside (%1) and was not opened.").arg(error)
                                          : tr("It was set aside as %1 and was not opened.")
                                                .arg(QDir::toNativeSeparators(aside));
    // The log records the same facts as the box, so they are kept even if the user dismisses the
    // box unread.
    m_app->log(qPrintable(QStringLiteral("The recovery copy %1 of the return %2 was not offered: %3. %4")
                              .arg(shownCopy, QDir::toNativeSeparators(path), reason, where)));
    gMsgInformation(tr("The recovery copy %1 was not offered as unsaved changes of the return %2: %3.\n\n%4")
                        .arg(shownCopy, QDir::toNativeSeparators(path), reason, where),
                    m_window);
}

// ---- a termination from outside

int MainWindow::keepUnsavedWork()
{
    // Messages are silenced for the whole loop: any question raised while committing or writing is
    // answered with its refusing button, because nobody may be there to answer.
    SilentMessages nobodyToAsk;
    int written = 0;
    QStringList keptApart;
    // Every page of the stack is visited; the cast yields null for the start page, which is
    // skipped.
    for (int i = 0; i < ui->stackedWidget->count(); ++i) {
        auto *page = qobject_cast<ReturnDocument *>(ui->stackedWidget->widget(i));
        if (!page)
            continue;
        // The edit in progress is committed first so that it counts when deciding whether there is
        // unsaved work.
        page->commitCurrentPage();
        if (!page->hasUnsavedWork())
            continue;
        QString copy;
        QString error;
        QString apart;
        const QString title = page->returnTitle();
        // A copy that cannot be written is logged and not counted; the loop goes on to the
        // remaining returns.
        if (!page->writeRecoveryCopy(copy, error, &apart)) {
            m_app->log(qPrintable(QStringLiteral("Unsaved changes of the return %1 could not be kept: %2")
                                      .arg(title, error)));
            continue;
        }
        ++written;
        if (apart.isEmpty()) {
            m_app->log(qPrintable(QStringLiteral("Unsaved changes of the return %1 kept in the recovery copy %2")
                                      .arg(title, copy)));
        } else {
            m_app->log(qPrintable(QStringLiteral("Unsaved changes of the return %1 kept in the recovery copy %2 "
                                                 "in the returns folder, not beside the return: %3")
                                      .arg(title, copy, apart)));
        }
        // A return never saved has no folder of its own, so its copy is noted even when apart is
        // empty; the empty third field is what later reads as "never been saved".
        if (!page->hasFile() || !apart.isEmpty())
            keptApart << QStringLiteral("%1\t%2\t%3").arg(title, copy, apart);
    }
    // The note is written once after the loop, so one file write covers all the returns kept
    // apart.
    noteWorkKeptApart(keptApart);
    return written;
}

QString MainWindow::keptWorkNotePath() const
{
    // The note lives in the run folder under a fixed name, shared by every ending and the next
    // start.
    return QString(m_app->runFolder()) + QStringLiteral("/keptwork.txt");
}

// Added to what an earlier ending noted and no start has told yet.
void MainWindow::noteWorkKeptApart(const QStringList &lines)
{
    // With nothing to note, a note left by an earlier ending stays untouched for the next start to
    // tell.
    if (lines.isEmpty())
        return;
    QFile old(keptWorkNotePath());
    // A note that does not exist or cannot be read starts empty, so the new lines are then all it
    // holds.
    QByteArray note = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    old.close();
    // Each line ends in a newline, so appending at the next ending never joins two lines.
    note += lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    QString error;
    // A failed write is only logged: the copies themselves are already on disk.
    if (!writeFileWhole(keptWorkNotePath(), note, &error))
        m_app->log(qPrintable(error));
}

void MainWindow::tellWhereWorkWasKept()
{
    QFile file(keptWorkNotePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Empty lines are skipped; a line with fewer than three tab-separated fields is ignored below.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    file.close();
    QStringList told;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3)
            continue;
        const QString why = fields.at(2).isEmpty() ? tr("the return had never been saved") : fields.at(2);
        told << tr("%1: in %2 (%3)").arg(fields.at(0), QDir::toNativeSeparators(fields.at(1)), why);
    }
    // told once: the copies stay where they are
    QFile::remove(keptWorkNotePath());
    if (told.isEmpty())
        return;
    gMsgInformation(tr("When the program was last ended, unsaved changes were kept in the returns folder, not "
                       "beside their return files:\n\n%1\n\nOpen a copy with 'Open Return' to go on with its "
                       "changes, and save it under the return's own name to keep them.")
                        .arg(told.join(QLatin1Char('\n'))),
                    this);
}

void MainWindow::endOnTermination(int signalNumber)
{
    // The flag is set before any work, so a second signal, including one arriving during
    // keepUnsavedWork, does nothing.
    if (m_terminating)
        return;
    m_terminating = true;
    m_app->log(qPrintable(QStringLiteral("Ending on signal %1").arg(signalNumber)));
    keepUnsavedWork();
    // The exit code follows the shell convention: signal 15 gives 143.
    QCoreApplication::exit(128 + signalNumber);
}

// A recent file that is gone: say so, and offer to take it off the list.
void MainWindowReturnFiles::offerToForgetMissingFile(const QString &path)
{
    // A file not on the list of return files gets the plain failure box with code 0; a listed one
    // also offers to remove it from the list.
    const QString shown = QDir::toNativeSeparators(path);
    if (!m_app->isListedReturnFile(path)) {
        showOpenFailure(0, path, QStringLiteral("the file is missing (it was moved, renamed or deleted)"));
        return;
    }
    if (gMsgYesNo(tr("The return file %1 is missing: it was moved, renamed or deleted.\n\n"
                     "Remove it from the list of return files?").arg(shown),
                  m_window))
        m_app->forgetReturnFile(path);
}

// ---- save

void MainWindowReturnFiles::actionSaveReturn()
{
    // committedReturn is null when no return is current, and then nothing is saved.
    if (ReturnDocument *page = m_window->committedReturn())
        saveReturn(page, false);
}

void MainWindowReturnFiles::on_actionSave_Return_As_triggered()
{
    if (ReturnDocument *page = m_window->committedReturn())
        saveReturn(page, true);
}

ReturnFileResult MainWindowReturnFiles::saveReturn(ReturnDocument *page, bool askName)
{
    // the window keeps its file (and its recovery copy) until the new one is written whole
    const bool hadFile = page->hasFile();
    // The old file information is kept so that a failed save under a new name can put it back.
    const QFileInfo previous(hadFile ? page->fullPath() : QString());
    bool named = false;
    if (askName || !hadFile) {
        QString path;
        // Cancelling the name dialog returns Ok, so callers treat it as no failure.
        if (!askSaveFileName(page->returnFile(), path))
            return ReturnFileResult(ReturnFileCode::Ok); // a name not chosen is no failure
        const QFileInfo info(path);
        // The new name is set on the page before saving, because the page's save writes to its own
        // file information.
        page->setFileInfo(&info);
        named = true;
    }
    QString path;
    // The lambda bounds the wait cursor to the recalculation and the write, so it is gone before
    // any message box.
    const ReturnFileResult status = [&] {
        WaitCursor wait;
        page->returnFile()->recalculate(-1, nullptr);
        // path receives the path written to, which the failure box shows.
        return page->saveReturn(path, true);
    }();
    // Only a failed save under a newly chosen name is undone: the page gets back its old file
    // information, or none if it never had a file.
    if (!status.ok() && named)
        page->setFileInfo(hadFile ? &previous : nullptr);
    if (status.ok()) {
        m_window->statusBar()->showMessage(tr("File saved"));
    } else if (status.is(ReturnFileCode::SaveDeclined)) {
        // the user chose to leave a file another program changed: nothing more to say
        m_window->statusBar()->showMessage(tr("File not saved"));
    } else {
        m_window->statusBar()->showMessage(tr("File not saved"));
        gMsgInformation(tr("Saving return file %1 failed: %2")
                            .arg(QDir::toNativeSeparators(path), page->lastSaveError()),
                        m_window);
    }
    // The title is updated on every outcome, since the name may have changed and then been put
    // back.
    m_window->updateWindowTitle();
    return status;
}

// The proposal never names an existing file: with a base name X in the returns folder it tries
// X.r24, then X_2.r24, X_3.r24 and so on, stopping at the first name that does not exist.
QString MainWindowReturnFiles::proposedSaveFileName(const CReturnFile *returnFile) const
{
    const QString base = QString(m_app->config().RetPath) + QStringLiteral("/") + returnFile->fileBaseName();
    QString proposed = base + QStringLiteral(".r24");
    for (int n = 2; QFileInfo::exists(proposed); ++n)
        proposed = base + QStringLiteral("_%1.r24").arg(n);
    return proposed;
}

bool MainWindowReturnFiles::askSaveFileName(CReturnFile *returnFile, QString &path)
{
    const QString proposed = proposedSaveFileName(returnFile);
    QString chosen = QFileDialog::getSaveFileName(m_window, tr("Save Return File"), proposed,
                                                  QStringLiteral("Return file (*.r24)"));
    if (chosen.isEmpty())
        return false;
    // Only a name without any suffix gets .r24; a name such as "a.txt" is kept as chosen.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".r24");
    path = chosen;
    return true;
}

// ---- import, couple, search

void MainWindowReturnFiles::on_actionImport_Prior_Year_s_Return_triggered()
{
    if (!m_window->canOpenAnotherReturn())
        return;
    // Every "2024" in the configured returns path is replaced by "2023", so a folder ending in
    // Returns2024 suggests Returns2023, used only when that folder exists.
    QString start = m_app->LastImportPath;
    if (start.isEmpty()) {
        start = m_app->config().RetPath;
        const QString prior = QString(start).replace(QStringLiteral("2024"), QStringLiteral("2023"));
        if (QDir(prior).exists())
            start = prior;
    }
    const QString path = QFileDialog::getOpenFileName(m_window, tr("Import Return File"), start,
                                                      QStringLiteral("*.r23 Return files (*.r23);;All files (*.*)"));
    if (!path.isEmpty())
        importPriorYearReturn(path);
}

void MainWindowReturnFiles::importPriorYearReturn(const QString &path)
{
    ReturnFileResult read{ReturnFileCode::NotDone};
    // A failed import shows both the number and the reason the read recorded.
    std::unique_ptr<CReturnFile> returnFile = CReturnFile::load(path, read, appEdition, CReturnFile::ReadBoxes::Held);
    if (!returnFile || !read.ok()) {
        gMsgInformation(tr("Import prior year's return file failed, error = %1.").arg(read.number()) + QStringLiteral("\n")
                            + tr("The return file %1 was not opened: %2.").arg(QDir::toNativeSeparators(path), read.reason),
                        m_window);
        return;
    }
    // The folder is remembered only after a successful read, as the start of the next import
    // dialog.
    m_app->LastImportPath = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();

    ImportPriorYearOptions options;
    // Notes are kept unless the user clears the option in the dialog.
    options.keepNotes = true;
    DlgImportOption_Info dialog(&options, m_window);
    dialog.setPriorYearReturn(returnFile.get());
    // A dialog that is not accepted opens nothing, and the loaded prior-year return is dropped.
    if (!dialog.exec())
        return;
    // The imported return has no file yet: the next save asks for a name.
    WaitCursor wait;
    returnFile->importPriorYear(options, appEdition);
    returnFile->recalculate(-1, nullptr);
    m_window->openReturnPage(-1, nullptr, std::move(returnFile));
}

void MainWindowReturnFiles::on_actionCouple_Returns_2to1_triggered()
{
    if (!m_window->canOpenAnotherReturn())
        return;
    QString firstPath;
    QString secondPath;
    {
        // The wizard lives in its own block; the chosen paths are copied out before it is
        // destroyed with its page.
        WizardBase wizard(m_window, tr("Couple Two Returns Together"));
        wizard.setWizardStyle(QWizard::ModernStyle);
        wizard.setOption(QWizard::NoBackButtonOnStartPage, true);
        auto *page = new DlgCoupleReturn_tab1(m_app, &wizard);
        wizard.addPage(page);
        wizard.initUI(700, 370);
        if (wizard.exec() != QDialog::Accepted)
            return;
        firstPath = page->firstPath();
        secondPath = page->secondPath();
    }
    WaitCursor wait;
    ReturnFileResult read{ReturnFileCode::NotDone};
    // Both returns are loaded after the wizard closes; the same result object is reused for the
    // second load.
    std::unique_ptr<CReturnFile> first = CReturnFile::load(firstPath, read, appEdition);
    if (!first || !read.ok()) {
        gMsgInformation(tr("First return file cannot be read properly, Couple return failed."), m_window);
        return;
    }
    std::unique_ptr<CReturnFile> second = CReturnFile::load(secondPath, read, appEdition);
    if (!second || !read.ok()) {
        gMsgInformation(tr("Second return file cannot be read properly, Couple return failed."), m_window);
        // first is cleared before it is dropped when the second return cannot be read.
        first->clear();
        return;
    }
    // The source files stay as they are: the coupled return opens without a file.
    const int selfBefore = first->self()->maritalStatus();
    const int spouseBefore = second->self()->maritalStatus();
    CReturnFile::CoupledDependants brought;
    first->coupleWith(*second, &brought);
    first->recalculate(-1, nullptr);
    // Parts with nothing to say are removed, so the box is shown only when something changed.
    QStringList said{maritalStatusChanges(*first, selfBefore, spouseBefore), dependantsBrought(*first, brought)};
    said.removeAll(QString());
    const QString changes = said.join(QStringLiteral("\n\n"));
    m_window->openReturnPage(-1, nullptr, std::move(first));
    if (!changes.isEmpty()) {
        // The page is opened first and the wait cursor released before the box, so the user
        // answers with a normal cursor.
        wait.release();
        gMsgInformation(changes, m_window);
    }
}

// The dependants the spouse's return brought into the coupled return, and those the
// record had no room for; empty when it brought none.
QString MainWindowReturnFiles::dependantsBrought(const CReturnFile &coupled,
                                                 const CReturnFile::CoupledDependants &brought)
{
    QString spouse;
    coupled.spouse()->getTaxpayerText(17, spouse);
    // A blank spouse name falls back to "the spouse's return", so the text never shows an empty
    // name.
    spouse = spouse.trimmed().isEmpty() ? tr("the spouse's return") : tr("%1's return").arg(spouse.trimmed());
    QStringList parts;
    if (!brought.added.isEmpty())
        parts << tr("Dependants added from %1, with their medical expenses and child care payments:\n%2")
                     .arg(spouse, brought.added.join(QLatin1Char('\n')));
    if (!brought.notAdded.isEmpty())
        parts << tr("Dependants of %1 that could not be added (the Dependants page holds %2): their medical "
                    "expenses were left out, and their child care payments count nothing (Validate names them):\n%3")
                     .arg(spouse)
                     .arg(DependantInfoStruct::kSlots)
                     .arg(brought.notAdded.join(QLatin1Char('\n')));
    // With no dependants added and none left out, parts is empty and the result is an empty
    // string.
    return parts.join(QStringLiteral("\n\n"));
}

// Coupling makes both persons married or common-law: the persons whose status
// it changed, in words; empty when it changed none.
QString MainWindowReturnFiles::maritalStatusChanges(const CReturnFile &coupled, int selfBefore, int spouseBefore)
{
    // A status missing from the marital choice list is named "not chosen", both before and after
    // coupling.
    const QList<QPair<int, QString>> names = choiceList(QStringLiteral("marital"));
    auto nameOf = [&names](int status) {
        for (const auto &n : names)
            if (n.first == status)
                return n.second;
        return tr("not chosen");
    };
    QStringList lines;
    const IndividualTaxData *persons[] = {coupled.self(), coupled.spouse()};
    const int before[] = {selfBefore, spouseBefore};
    // Each person is compared with their own status before coupling; only the ones that changed
    // get a line.
    for (int i = 0; i < 2; ++i) {
        const int after = persons[i]->maritalStatus();
        if (after == before[i])
            continue;
        QString name;
        persons[i]->getTaxpayerText(17, name);
        lines << tr("%1: %2 (was %3)").arg(name, nameOf(after), nameOf(before[i]));
    }
    if (lines.isEmpty())
        return QString();
    return tr("A coupled return is for spouses or common-law partners, so the marital status was changed:\n\n%1\n\n"
              "Check it on each person's T1 before saving the coupled return.")
        .arg(lines.join(QLatin1Char('\n')));
}

void MainWindowReturnFiles::on_actionFind_Return_Files_triggered()
{
    // The same limit of two open returns is checked here, with its own message instead of
    // canOpenAnotherReturn.
    if (m_window->openReturnCount() >= 2) {
        gMsgInformation(tr("Please close a return file to proceed!"), m_window);
        return;
    }
    CString listFile;
    m_app->runFilePath(listFile, 2);
    DlgFindFiles dialog(tr("Find Return Files"), listFile, m_window);
    dialog.exec();
}

// ---- the not-filed report

int MainWindowReturnFiles::writeNotFiledReport(const QStringList &paths, const QString &reportPath, int &unreadable)
{
    // The counter is reset so it counts only this run; the result is the number of not-filed
    // returns, or -1 when the report could not be written.
    unreadable = 0;
    QByteArray report;
    QTextStream out(&report, QIODevice::WriteOnly);
    out.setCodec("UTF-8");
    int notFiled = 0;
    // Messages stay silent for the whole scan, so a password-protected file is refused rather than
    // asked for and is reported as unreadable.
    const SilentMessages silent;
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        // Each entry starts with its zero-padded index and path; index 7 gives "0007 " before the
        // path.
        const QString head = QStringLiteral("%1 %2\n").arg(i, 4, 10, QLatin1Char('0')).arg(path);
        ReturnFileResult read{ReturnFileCode::NotDone};
        std::unique_ptr<CReturnFile> returnFile;
        try {
            // A load that throws is reported as damaged, so one bad file does not end the scan.
            returnFile = CReturnFile::load(path, read, appEdition);
        } catch (...) {
            returnFile.reset();
            read = ReturnFileResult(ReturnFileCode::Damaged);
        }
        // A file that could not be opened at all gets its own line; other failures get the words
        // for their code.
        if (!returnFile && read.is(ReturnFileCode::NotOpened)) {
            out << head << "===> file open failed\n\n";
            ++unreadable;
            continue;
        }
        if (!returnFile || !read.ok()) {
            // A file that cannot be read is never counted as filed.
            out << head << "===> file cannot be read: " << readErrorText(read.number()) << "\n\n";
            ++unreadable;
            continue;
        }
        QString text;
        returnFile->titleText(text);
        // Only returns with a non-empty title text count as not filed and appear in the report;
        // the rest are left out.
        if (!text.isEmpty()) {
            out << head << "===> " << text << "\n\n";
            ++notFiled;
        }
    }
    // The total counts every path scanned, the unreadable ones included.
    out << QStringLiteral("Summary: Total files scaned: %1;  Not-filed files: %2\n\n").arg(paths.size()).arg(notFiled);
    out << QStringLiteral("Files that cannot be read: %1\n\n").arg(unreadable);
    out.flush();
    // the report names clients: owner-only, and written whole or not at all
    if (!writeFileWhole(reportPath, report))
        return -1;
    return notFiled;
}

void MainWindowReturnFiles::on_actionFind_Returns_Not_Filed_Online_triggered()
{
    // The file name carries the time to the second, so each run writes a new report in the run
    // folder.
    const QString reportPath = QStringLiteral("%1/filing%2.txt")
                                   .arg(QString(m_app->runFolder()),
                                        QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmss")));
    QStringList paths;
    ReturnFileEntriesModel &list = m_app->returnList();
    // Every row of the app's list of return files is scanned, in the list's order.
    for (int row = 0; row < list.rowCount(); ++row)
        paths << list.pathAt(row);
    int unreadable = 0;
    int notFiled;
    {
        WaitCursor wait;
        notFiled = writeNotFiledReport(paths, reportPath, unreadable);
    }
    // A negative count means the report was not written; otherwise it is opened with the desktop's
    // default viewer.
    if (notFiled < 0) {
        gMsgInformation(tr("cannot create report file ") + reportPath, m_window);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(reportPath));
}
