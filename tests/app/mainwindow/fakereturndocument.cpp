#include "fakereturndocument.h"
#include "actionshowreturn.h"
#include "cstring.h"
#include "returnwindowhost.h"
#include "messages.h"
#include <QFileInfo>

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

FakeReturnDocument::FakeReturnDocument(const QFileInfo *fileInfo, CReturnFile *returnFile, ReturnWindowHost *host,
                                       QWidget *parent, int number, int mode, int fontSize)
    : ReturnDocument(parent), m_fontSize(fontSize), m_host(host), m_return(returnFile)
{
    m_name = QStringLiteral("Return %1").arg(number);
    setObjectName(m_name);
    setProperty("hasFile", fileInfo != nullptr);
    if (fileInfo)
        setProperty("title", fileInfo->absoluteFilePath());
    m_action = new ActionShowReturn(this, QString(), host ? host->hostObject() : nullptr);
    m_action->setText(m_name);
    record(QStringLiteral("FakeReturnDocument(%1,%2,%3)").arg(number).arg(mode).arg(fontSize));
}

FakeReturnDocument::~FakeReturnDocument()
{
    delete m_action;
}

ReturnDocument *FakeReturnDocument::make(const QFileInfo *fileInfo, CReturnFile *returnFile, ReturnWindowHost *host,
                                         QWidget *parent, int number, int mode, int fontSize)
{
    return new FakeReturnDocument(fileInfo, returnFile, host, parent, number, mode, fontSize);
}

void FakeReturnDocument::commitCurrentPage() { record(QStringLiteral("commitCurrentPage()")); }
void FakeReturnDocument::showChangedReturn() { record(QStringLiteral("showChangedReturn()")); }
void FakeReturnDocument::setFileInfo(const QFileInfo *fileInfo)
{
    setProperty("hasFile", fileInfo != nullptr);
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
bool FakeReturnDocument::hasUnsavedWork() const { return !hasFile() || property("modified").toBool(); }
QString FakeReturnDocument::fullPath() const { return property("title").toString(); }
bool FakeReturnDocument::getTaxpayerText(int kind, CString &text) const
{
    record(QStringLiteral("getTaxpayerText(%1)").arg(kind));
    text = property("sin").toString();
    return true;
}

// The questions of the real window, through the message seam.
bool FakeReturnDocument::confirmClose(QString &path)
{
    record(QStringLiteral("confirmClose(%1)").arg(m_name));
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
int FakeReturnDocument::saveReturn(QString &, bool withBackup)
{
    record(QStringLiteral("saveReturn(%1,%2)").arg(m_name).arg(withBackup));
    setProperty("modified", false);
    return 0;
}

bool FakeReturnDocument::writeRecoveryCopy(QString &, QString &error, QString *)
{
    record(QStringLiteral("writeRecoveryCopy(%1)").arg(m_name));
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
    const bool restored = property("collapsed").toBool();
    setProperty("collapsed", !restored);
    record(QStringLiteral("toggleMaximizeView()"));
    return restored;
}
void FakeReturnDocument::applyBackgroundColor() { record(QStringLiteral("applyBackgroundColor()")); }
void FakeReturnDocument::addSlip(int slipType) { record(QStringLiteral("addSlip(%1)").arg(slipType)); }
void FakeReturnDocument::addTaxNote() { record(QStringLiteral("addTaxNote()")); }
void FakeReturnDocument::addForm() { record(QStringLiteral("addForm()")); }
int FakeReturnDocument::changeFormOrder() { record(QStringLiteral("changeFormOrder()")); return 0; }
void FakeReturnDocument::removeSelected() { record(QStringLiteral("removeSelected()")); }
int FakeReturnDocument::shareForm() { record(QStringLiteral("shareForm()")); return 0; }
int FakeReturnDocument::unshareForm() { record(QStringLiteral("unshareForm()")); return 0; }
int FakeReturnDocument::shareSlip() { record(QStringLiteral("shareSlip()")); return 0; }
int FakeReturnDocument::unshareSlip() { record(QStringLiteral("unshareSlip()")); return 0; }
int FakeReturnDocument::validateReturn(int edition, bool askWarnings, bool askErrors)
{
    record(QStringLiteral("validateReturn(%1,%2,%3)").arg(edition).arg(askWarnings).arg(askErrors));
    return 0;
}
void FakeReturnDocument::reFileReturn() { record(QStringLiteral("reFileReturn()")); }
void FakeReturnDocument::unsetReFile() { record(QStringLiteral("unsetReFile()")); }
void FakeReturnDocument::netfileReturn() { record(QStringLiteral("netfileReturn()")); }
void FakeReturnDocument::printWithOptions() { record(QStringLiteral("printWithOptions()")); }
int FakeReturnDocument::showSlipSummary() { record(QStringLiteral("showSlipSummary()")); return 0; }
void FakeReturnDocument::fileT183Pad() { record(QStringLiteral("fileT183Pad()")); }
void FakeReturnDocument::fileT1135Online() { record(QStringLiteral("fileT1135Online()")); }
void FakeReturnDocument::fileT1013Online() { record(QStringLiteral("fileT1013Online()")); }
void FakeReturnDocument::sendFormForESignature(int formType)
{
    record(QStringLiteral("sendFormForESignature(%1)").arg(formType));
}
void FakeReturnDocument::changeProvince() { record(QStringLiteral("changeProvince()")); }
void FakeReturnDocument::deCoupleReturn() { record(QStringLiteral("deCoupleReturn()")); }
void FakeReturnDocument::optimizeReturn() { record(QStringLiteral("optimizeReturn()")); }
void FakeReturnDocument::taxPlanning() { record(QStringLiteral("taxPlanning()")); }
