// The return window's saving, closing and file-level commands.
#include "dlgmsgwithlink.h"
#include "form_return.h"
#include "waitcursor.h"
#include "privatefile.h"
#include "recoverycopy.h"
#include "returnwindowhost.h"
#include "creturnfile.h"
#include "folderview.h"
#include "messages.h"
#include "settingsseam.h"
#include "tabwndapp.h"
#include "ui_form_return.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>
#include <sys/stat.h>

namespace {
bool settingOn(const char *name)
{
    const QString v = settingsSource()->userSetting(QString::fromLatin1(name));
    return !v.isEmpty() && v != QLatin1String("0");
}
} // namespace

// "<canonical folder>/<name up to the first dot>_backup.<everything after it>"
QString Form_Return::backupPath(const QString &path) const
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // a name without a suffix gets no trailing dot ("Smith" backs up to "Smith_backup")
    const QString suffix = info.completeSuffix();
    return QStringLiteral("%1%2%3_backup%4")
        .arg(folder.isEmpty() ? info.absolutePath() : folder, QStringLiteral("/"), info.baseName(),
             suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

void Form_Return::saveSelection()
{
    int category = -1, type = 0, id = 0;
    ui->treeFolderView->getSelection(category, type, id);
    m_return->settings().setSelection(m_return->currentPersonIndex() == CReturnFile::kSpouse, category, id);
}

ReturnFileResult Form_Return::writeReturn(const QString &path)
{
    FileStamp written;
    const ReturnFileResult result = m_return->write(path, appEdition, CReturnFile::WriteMode::Replace, &written);
    if (!result.ok()) {
        m_lastSaveError = result.reason.isEmpty() ? QStringLiteral("error %1").arg(result.number()) : result.reason;
        return result;
    }
    m_fileStamp = written;
    m_stampedPath = path;
    m_absentWhenOpened = false;
    return result;
}

void Form_Return::setFileStamp(const FileStamp &stamp)
{
    m_fileStamp = stamp;
    m_stampedPath = hasFile() ? fullPath() : QString();
}

int Form_Return::askBeforeReplacing(const QString &path)
{
    // a name the user has just chosen was confirmed in the save dialog
    if (path != m_stampedPath || (!m_fileStamp.known && !m_absentWhenOpened))
        return MsgButton::Yes;
    const FileStamp now = FileStamp::ofPath(path);
    // a file that is gone holds nothing to lose
    if (!now.known || now == m_fileStamp)
        return MsgButton::Yes;
    // the question is answered with the arrow, whatever the save's busy cursor
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    const int answer = gMsgQuestion(tr("The return file %1 was changed by another program after this return was opened or last "
                           "saved. Saving now would replace what that program wrote.\n\n"
                           "'Yes' to replace the file with this return, 'No' to save this return under another "
                           "name, or 'Cancel' to leave the file as it is and not save.")
                            .arg(QDir::toNativeSeparators(path)),
                                    MsgButton::Yes | MsgButton::No | MsgButton::Cancel, MsgButton::Cancel, this);
    QGuiApplication::restoreOverrideCursor();
    return answer;
}

ReturnFileResult Form_Return::saveUnderAnotherName(QString &path)
{
    // the name is chosen with the arrow, whatever the save's busy cursor
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    const bool saved = m_host && m_host->saveReturnUnderNewName(this);
    QGuiApplication::restoreOverrideCursor();
    path = fullPath();
    if (saved)
        return ReturnFileResult(ReturnFileCode::Ok);
    m_lastSaveError = tr("the file was changed by another program and was left as it is; the return was not saved");
    return ReturnFileResult(ReturnFileCode::SaveDeclined, m_lastSaveError);
}

ReturnFileResult Form_Return::saveReturn(QString &path, bool withBackup)
{
    WaitCursor wait;
    path = fullPath();
    m_lastSaveError.clear();
    if (!m_return || !hasFile()) {
        m_lastSaveError = QStringLiteral("the return has no file name");
        return ReturnFileResult(ReturnFileCode::NotOpened, m_lastSaveError);
    }
    const int replace = askBeforeReplacing(path);
    if (replace == MsgButton::No)
        return saveUnderAnotherName(path);
    if (replace != MsgButton::Yes) {
        m_lastSaveError = tr("the file was changed by another program and was left as it is; "
                             "the return was not saved");
        return ReturnFileResult(ReturnFileCode::SaveDeclined, m_lastSaveError);
    }
    saveSelection();
    saveSplitterSizes();
    // The backup is the same in-memory return, written just before the file.
    // A backup that cannot be written does not stop the save.
    if (withBackup && settingOn("SaveBackup") && QFileInfo::exists(path))
        m_return->write(backupPath(path), appEdition, CReturnFile::WriteMode::Replace);
    const ReturnFileResult written = writeReturn(path);
    if (written.ok()) {
        // the file holds the changes now: a recovery copy of them is stale
        removeRecoveryCopy(path);
        if (!m_recoveredFrom.isEmpty())
            removeRecoveryCopy(m_recoveredFrom);
        m_recoveredFrom.clear();
        logKeptChangesSaved(path);
        // Replace the snapshot whole, so that a save after entries were added
        // or removed leaves the return unmodified.
        m_savedCopy->assign(*m_return);
        if (recordInReturnList() == kNotRecorded)
            tellNotRecorded(path);
        modifiedChanged();
        return written;
    }
    return ReturnFileResult(written.code, m_lastSaveError);
}

// The return is saved; the program's own list of it is not.
void Form_Return::tellNotRecorded(const QString &path)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    gMsgInformation(tr("The return file %1 was saved.\n\nIt was not recorded in the list of return files of the start "
                       "page (its entry, its time and the S.I.N.s the list is searched by): %2. The list is brought "
                       "up to date the next time the return is opened or saved.")
                        .arg(QDir::toNativeSeparators(path), m_lastRecordFailure),
                    this);
    QGuiApplication::restoreOverrideCursor();
}

ReturnFileResult Form_Return::save(bool withBackup)
{
    QString path;
    return saveReturn(path, withBackup);
}

// A return never saved and a saved return with changes get the same question,
// whose Yes always saves (a new return under a name the user chooses).
bool Form_Return::confirmClose(QString &path)
{
    path = fullPath();
    if (!hasUnsavedWork()) {
        clearFormTabs();
        return true;
    }
    const int answer = gMsgQuestion(tr("Do you want to save changed data to return file before closing?\n\n"
                                       "'Yes' to save it, 'No' to discard changes, or 'Cancel' closing"),
                                    MsgButton::Yes | MsgButton::No | MsgButton::Cancel, MsgButton::Cancel, this);
    if (answer == MsgButton::Cancel)
        return false;
    if (answer == MsgButton::Yes && !saveBeforeClose(path))
        return false;
    // discarded: so are the changes a recovery copy kept
    if (answer == MsgButton::No && hasFile())
        removeRecoveryCopy(fullPath());
    clearFormTabs();
    return true;
}

// False (the window stays open, with the user's work) when the save did not happen.
bool Form_Return::saveBeforeClose(QString &path)
{
    if (!hasFile()) {
        const bool saved = m_host && m_host->saveReturnUnderNewName(this);
        path = fullPath();
        return saved;
    }
    if (saveReturn(path, true).ok())
        return true;
    gMsgInformation(tr("Saving return file %1 failed: %2").arg(QDir::toNativeSeparators(path), m_lastSaveError), this);
    return false;
}

bool Form_Return::writeRecoveryCopy(QString &copy, QString &error, QString *keptApartBecause)
{
    if (!m_return)
        return false;
    saveSelection();
    QString apart;
    if (hasFile()) {
        const QString beside = recoveryCopyPath(fullPath());
        apart = returnChangedOnDisk();
        if (apart.isEmpty() && writeCopyBeside(beside, apart)) {
            copy = m_keptCopy = beside;
            return true;
        }
    }
    // never saved, or the return's folder cannot take it: a file of its own in the returns folder
    QString failure;
    if (!writeCopyInReturnsFolder(copy, failure)) {
        error = apart.isEmpty() ? failure : apart + QStringLiteral("; ") + failure;
        return false;
    }
    m_keptCopy = copy;
    if (keptApartBecause)
        *keptApartBecause = apart;
    return true;
}

// The log named a recovery copy as holding the unsaved changes (the program was being
// ended, and a filing or a close saved the return after that): it names the return file
// that holds them now.
void Form_Return::logKeptChangesSaved(const QString &path)
{
    if (m_keptCopy.isEmpty())
        return;
    TabWndApp *app = TabWndApp::instance();
    if (app) {
        const QString copyState = QFileInfo::exists(m_keptCopy) ? QStringLiteral("the copy stays")
                                                                : QStringLiteral("the copy was removed");
        app->log(qPrintable(QStringLiteral("Unsaved changes of the return %1 kept in the recovery copy %2 were then "
                                           "saved in the return file %3 (%4)")
                                .arg(returnTitle(), m_keptCopy, path, copyState)));
    }
    m_keptCopy.clear();
}

// Why the copy may not stand beside the return as its unsaved changes: a file
// another program wrote since this window read or wrote it would be offered
// the copy over its own changes. Empty when it may.
QString Form_Return::returnChangedOnDisk() const
{
    if (!m_fileStamp.known || m_stampedPath != fullPath())
        return QString();
    const FileStamp now = FileStamp::ofPath(fullPath());
    if (!now.known || now == m_fileStamp)
        return QString();
    return tr("the return file %1 was changed by another program after it was opened")
        .arg(QDir::toNativeSeparators(fullPath()));
}

// The copy this window loaded (or wrote) is replaced; any other file of that
// name stays, and so does a copy that could not be written whole.
bool Form_Return::writeCopyBeside(const QString &beside, QString &failure)
{
    const recoverycopy::Examined there = recoverycopy::examine(beside, FileStamp());
    FileStamp written;
    const bool ownCopy =
        there.present && there.distrust.isEmpty() && m_ownCopyStamp.known && there.stamp == m_ownCopyStamp;
    const ReturnFileResult result = m_return->write(
        beside, appEdition, ownCopy ? CReturnFile::WriteMode::Replace : CReturnFile::WriteMode::NewFileOnly, &written);
    if (!result.ok()) {
        failure = result.reason;
        return false;
    }
    m_ownCopyStamp = written;
    return true;
}

// "<name>_recovered_<yyyyMMdd-HHmmss>.r24", or with "-2", "-3" ... added when
// another copy took the name: each copy is a new file of its own.
bool Form_Return::writeCopyInReturnsFolder(QString &copy, QString &failure)
{
    const TabWndApp *app = TabWndApp::instance();
    const QString folder = app && !QString(app->config().RetPath).isEmpty() ? QString(app->config().RetPath)
                                                                            : QDir::homePath();
    if (!makePrivateFolder(folder)) {
        failure = tr("the returns folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString name = hasFile() ? QFileInfo(m_fileName).completeBaseName() : QString(m_return->fileBaseName());
    const QString stem = QStringLiteral("%1/%2_recovered_%3")
                             .arg(folder, name, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    constexpr int kNames = 100;
    for (int n = 1; n <= kNames; ++n) {
        copy = stem + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".r24");
        struct stat taken{};
        if (::lstat(QFile::encodeName(copy).constData(), &taken) == 0)
            continue;
        const ReturnFileResult result = m_return->write(copy, appEdition, CReturnFile::WriteMode::NewFileOnly);
        if (result.ok())
            return true;
        failure = result.reason;
        // taken meanwhile: the next name
        if (::lstat(QFile::encodeName(copy).constData(), &taken) != 0)
            return false;
    }
    failure = tr("every name for it in %1 is taken").arg(QDir::toNativeSeparators(folder));
    return false;
}

void Form_Return::takeRecoveredChanges(const FileStamp &original, const FileStamp &copy)
{
    setFileStamp(original);
    // a file another program makes under the missing return's name is not replaced unasked
    m_absentWhenOpened = !original.known;
    m_ownCopyStamp = copy;
    m_recoveredFrom = fullPath();
    modifiedChanged();
}

// Only the copy this window loaded or wrote: a file that took its name since stays.
void Form_Return::removeRecoveryCopy(const QString &returnPath)
{
    const QString copy = recoveryCopyPath(returnPath);
    const recoverycopy::Examined there = recoverycopy::examine(copy, FileStamp());
    if (there.present && m_ownCopyStamp.known && there.stamp == m_ownCopyStamp && QFile::remove(copy))
        m_ownCopyStamp = FileStamp();
}

int Form_Return::showSlipSummary()
{
    if (!m_return)
        return 0;
    QString path;
    {
        WaitCursor wait;
        path = settingsSource()->userSetting(QStringLiteral("RetPath")) + QStringLiteral("/")
            + m_return->returnFileName() + QStringLiteral("_SlipSummary.html");
        QString html;
        QTextStream out(&html);
        out << "<html><head><title>Slip Summary</title></head><body>";
        m_return->writeSlipSummaryHtml(out);
        out << "</body></html>";
        out.flush();
        QString error;
        if (!writeFileWhole(path, html.toUtf8(), &error)) {
            // the page holds the slips' amounts: a short or failed write is reported, never linked
            gMsgInformation(tr("Tax Slips Summary"), error, this);
            return -1;
        }
    }
    QString name;
    m_return->getTaxpayerText(17, name);
    DlgMsgWithLink dlg(tr("Tax Slips Summary"), this);
    dlg.setMsg1(tr("click this link to view the tax slips summary for"));
    dlg.setMsg2(name);
    dlg.setLink(QUrl::fromLocalFile(path).toString());
    dlg.exec();
    return 0;
}

// ---- functions of later parts of the program

void Form_Return::notAvailable()
{
    gMsgInformation(tr("This function is not available yet."), this);
}

