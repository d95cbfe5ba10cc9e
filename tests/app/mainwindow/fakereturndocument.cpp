/*
 * Implements the return window interface and the main window's file actions for tests, doing no
 * work on a return: each call appends a short text to one list that all instances share, so a test
 * reads back which calls the main window made and in what order. State a test may set or read
 * (file, title, modified, sin, collapsed) lives in Qt dynamic properties on the widget.
 * confirmClose asks through gMsgQuestion, as the real window does.
 */
#include "fakereturndocument.h"
#include "actionshowreturn.h"
#include "creturnfile.h"
#include "cstring.h"
#include "returncommand.h"
#include "returnwindowhost.h"
#include "messages.h"
#include <QFileInfo>

// A function-local static, so there is one list for the whole run; nothing here clears it, and
// entries from earlier calls stay until a test clears it.
QStringList &fakeCalls()
{
    static QStringList calls;
    return calls;
}

namespace {
void record(const QString &call)
{
    fakeCalls().append(call);
}
} // namespace

// number gives the window's text name and object name, e.g. 2 gives "Return 2"; mode is only
// recorded, not kept.
FakeReturnDocument::FakeReturnDocument(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile,
                                       ReturnWindowHost *host, QWidget *parent, int number, int mode, int fontSize)
    : ReturnDocument(parent), m_fontSize(fontSize), m_host(host), m_return(std::move(returnFile))
{
    m_name = QStringLiteral("Return %1").arg(number);
    setObjectName(m_name);
    setProperty("hasFile", fileInfo != nullptr);
    if (fileInfo)
        setProperty("title", fileInfo->absoluteFilePath());
    // Without a host the action gets no parent.
    m_action = new ActionShowReturn(this, QString(), host ? host->hostObject() : nullptr);
    m_action->setText(m_name);
    record(QStringLiteral("FakeReturnDocument(%1,%2,%3)").arg(number).arg(mode).arg(fontSize));
}

FakeReturnDocument::~FakeReturnDocument()
{
    // The action was given the host's object, not this widget, as its parent, so it is deleted
    // here when the window goes.
    delete m_action;
}

void FakeReturnDocument::commitCurrentPage() { record(QStringLiteral("commitCurrentPage()")); }
void FakeReturnDocument::showChangedReturn() { record(QStringLiteral("showChangedReturn()")); }
void FakeReturnDocument::setFileInfo(const QFileInfo *fileInfo)
{
    setProperty("hasFile", fileInfo != nullptr);
    // A null fileInfo empties the title, so returnTitle falls back to the untitled text.
    setProperty("title", fileInfo ? fileInfo->absoluteFilePath() : QString());
}
void FakeReturnDocument::updateSummary(QString &summary)
{
    summary = QStringLiteral("summary of %1").arg(m_name);
    if (m_host)
        m_host->setResultText(summary);
}
QString FakeReturnDocument::returnTitle() const
{
    const QString title = property("title").toString();
    return title.isEmpty() ? QStringLiteral("Untitled (unsaved)") : title;
}
bool FakeReturnDocument::hasFile() const { return property("hasFile").toBool(); }
// A return without a file always counts as unsaved; otherwise the "modified" property decides, and
// saveReturn clears it.
bool FakeReturnDocument::hasUnsavedWork() const { return !hasFile() || property("modified").toBool(); }
QString FakeReturnDocument::fullPath() const { return property("title").toString(); }
bool FakeReturnDocument::getTaxpayerText(int kind, CString &text) const
{
    record(QStringLiteral("getTaxpayerText(%1)").arg(kind));
    // The text is the "sin" property whatever the kind, which is only recorded; the call always
    // reports success.
    text = property("sin").toString();
    return true;
}

// The questions of the real window, through the message seam.
bool FakeReturnDocument::confirmClose(QString &path)
{
    record(QStringLiteral("confirmClose(%1)").arg(m_name));
    // Cancel returns false; Yes without a file returns the host's save-under-new-name answer
    // (false with no host); Yes with a file saves with a backup and ignores its result; No keeps
    // the changes unsaved and returns true.
    if (!hasUnsavedWork())
        return true;
    const int answer = gMsgQuestion(QStringLiteral("Do you want to save changed data to return file before closing?\n\n"
                                                   "'Yes' to save it, 'No' to discard changes, or 'Cancel' closing"),
                                    MsgButton::Yes | MsgButton::No | MsgButton::Cancel, MsgButton::Cancel);
    if (answer == MsgButton::Cancel)
        return false;
    if (answer == MsgButton::Yes && !hasFile())
        return m_host && m_host->saveReturnUnderNewName(this);
    if (answer == MsgButton::Yes)
        saveReturn(path, true);
    return true;
}
ReturnFileResult FakeReturnDocument::saveReturn(QString &, bool withBackup)
{
    record(QStringLiteral("saveReturn(%1,%2)").arg(m_name).arg(withBackup));
    setProperty("modified", false);
    return ReturnFileResult(ReturnFileCode::Ok);
}

bool FakeReturnDocument::writeRecoveryCopy(QString &, QString &error, QString *)
{
    record(QStringLiteral("writeRecoveryCopy(%1)").arg(m_name));
    // Always fails with a reason, so a caller's failure path is what runs.
    error = QStringLiteral("no recovery copy of a stand-in");
    return false;
}
void FakeReturnDocument::takeRecoveredChanges(const FileStamp &, const FileStamp &)
{
    record(QStringLiteral("takeRecoveredChanges()"));
}

void FakeReturnDocument::setFontSize(int points)
{
    m_fontSize = points;
    record(QStringLiteral("setFontSize(%1)").arg(points));
}
bool FakeReturnDocument::toggleMaximizeView()
{
    // Unset reads as false: the first call sets "collapsed" and returns false, the second clears
    // it and returns true.
    const bool restored = property("collapsed").toBool();
    setProperty("collapsed", !restored);
    record(QStringLiteral("toggleMaximizeView()"));
    return restored;
}
void FakeReturnDocument::applyBackgroundColor() { record(QStringLiteral("applyBackgroundColor()")); }
void FakeReturnDocument::runCommand(const ReturnCommand &command)
{
    // Only the command's name is recorded; its run function is never called.
    record(QStringLiteral("runCommand(%1)").arg(QLatin1String(command.name)));
}

ReturnDocument *FakeReturnFiles::makeWindow(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile,
                                            ReturnWindowHost *host, QWidget *parent, int number, int mode,
                                            int fontSize)
{
    return new FakeReturnDocument(fileInfo, std::move(returnFile), host, parent, number, mode, fontSize);
}

void FakeReturnFiles::actionNewReturn() { record(QStringLiteral("actionNewReturn()")); }
void FakeReturnFiles::actionOpenReturn() { record(QStringLiteral("actionOpenReturn()")); }
void FakeReturnFiles::on_actionImport_Prior_Year_s_Return_triggered() { record(QStringLiteral("importPriorYear()")); }
void FakeReturnFiles::actionSaveReturn() { record(QStringLiteral("actionSaveReturn()")); }
void FakeReturnFiles::on_actionSave_Return_As_triggered() { record(QStringLiteral("saveAs()")); }
void FakeReturnFiles::on_actionCouple_Returns_2to1_triggered() { record(QStringLiteral("couple()")); }
void FakeReturnFiles::on_actionFind_Return_Files_triggered() { record(QStringLiteral("findFiles()")); }
void FakeReturnFiles::on_actionFind_Returns_Not_Filed_Online_triggered() { record(QStringLiteral("notFiled()")); }
void FakeReturnFiles::openReturnFile(const QString &path) { record(QStringLiteral("openReturnFile(%1)").arg(path)); }
void FakeReturnFiles::importPriorYearReturn(const QString &path)
{
    record(QStringLiteral("importPriorYearReturn(%1)").arg(path));
}
ReturnFileResult FakeReturnFiles::saveReturn(ReturnDocument *page, bool askName)
{
    // A null page is recorded with an empty name; the result is always Ok.
    record(QStringLiteral("saveReturnFile(%1,%2)").arg(page ? page->objectName() : QString()).arg(askName));
    return ReturnFileResult(ReturnFileCode::Ok);
}
