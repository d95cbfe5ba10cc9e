// The .r24 file: self's person block, the spouse's, the dependants record, then
// the settings. One routine reads and writes it.
#include "creturnfile.h"
#include "creturnfile_format.h"
#include "csetcoupledflagobj.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "mydatastream.h"
#include "privatefile.h"
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <memory>

using namespace returnfile;

namespace {

// These three codes mean a block could not build a note, slip or form. serialize passes them up as
// they are instead of through refuseDamaged, so no damaged-file box is shown for them.
bool isBlockFailure(int result)
{
    return result == kNoteNotMade || result == kSlipNotMade || result == kFormNotMade;
}

QString noProvinceText()
{
    // The same text is returned as the reason by write and shown in a box by serialize.
    return QStringLiteral("This return has no province of residence, so it cannot be saved. "
                          "Choose the province of residence, then save the return again.");
}

// Passes questions and inputs (the password) on, and holds the information
// boxes of a read back: a file that is not opened gets one message from its
// caller; one that opens shows them afterwards (a plug-in that failed to load).
class QuietReading : public MessageHandler
{
public:
    // The constructor installs this object and the destructor restores the previous handler, so
    // information boxes are captured only while an instance lives. Questions and text input are
    // forwarded, which lets the password prompt still reach the user.
    QuietReading() : m_previous(messageHandler()) { setMessageHandler(this); }
    ~QuietReading() override { setMessageHandler(m_previous); }

    // Moving the list out leaves it empty, so held boxes are handed over once.
    QList<QPair<QString, QString>> takeHeld() { return std::move(m_held); }

    void information(void *, const QString &title, const QString &text) override { m_held.append({title, text}); }
    int question(void *parent, const QString &title, const QString &text, int buttons, int defaultButton) override
    {
        return m_previous->question(parent, title, text, buttons, defaultButton);
    }
    bool inputText(void *parent, const QString &title, const QString &label, QString &value, bool password) override
    {
        return m_previous->inputText(parent, title, label, value, password);
    }
    int questionWithCheckbox(void *parent, const QString &title, const QString &text, const QString &checkText,
                             bool &checked, int buttons, int defaultButton) override
    {
        return m_previous->questionWithCheckbox(parent, title, text, checkText, checked, buttons, defaultButton);
    }

private:
    MessageHandler *m_previous;
    QList<QPair<QString, QString>> m_held;
};

QString notOpenedReason(const QString &path)
{
    // The checks run in order: missing, then not a regular file. Otherwise the open itself failed,
    // which is reported as unreadable.
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("the file is missing (it was moved, renamed or deleted)");
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
    return QStringLiteral("the file is not readable");
}

QString readFailureReason(int code, const CReturnFile &returnFile, const QList<QPair<QString, QString>> &held)
{
    const int version = returnFile.self()->fileVersion();
    // For a block failure, the last held box gives the detail, with its trailing period removed.
    // For example, "Library could not be loaded." is appended as " (Library could not be loaded)".
    if (isBlockFailure(code)) {
        // the reader's own box says why (a provincial library that could not be loaded)
        QString why = QStringLiteral("a form, slip or note in it could not be made");
        if (!held.isEmpty()) {
            QString detail = held.last().second;
            if (detail.endsWith(QLatin1Char('.')))
                detail.chop(1);
            why += QStringLiteral(" (") + detail + QLatin1Char(')');
        }
        return why;
    }
    switch (code) {
    case kPasswordRefused: return QStringLiteral("the password was refused");
    case kProvinceRefused: return QStringLiteral("it is not meant for this version of the program");
    default: break;
    }
    // The version is the one self's block read. Outside the lowest-to-highest range the file is
    // not a return; within that range but above the current version it comes from a later program.
    // Anything else falls back to damaged.
    if (version < kLowestVersion || version > kHighestVersion)
        return QStringLiteral("it is not a return file");
    if (version > kCurrentVersion)
        return QStringLiteral("it was prepared by a later version of Brackenquill");
    return QStringLiteral("the file is damaged");
}

} // namespace

// A null pointer is returned only when the open fails. An oversized file returns an empty
// CReturnFile with Damaged, and a failed read returns the partly read object, so callers must
// check result rather than the pointer. Held mode puts the reasons into result.reason, while shown
// mode leaves messages to boxes.
std::unique_ptr<CReturnFile> CReturnFile::load(const QString &path, ReturnFileResult &result, int edition,
                                               ReadBoxes boxes)
{
    const bool held = boxes == ReadBoxes::Held;
    result = ReturnFileResult(ReturnFileCode::NotOpened);
    // a FIFO or a device would block the open or the reads: only regular files are read
    QFile file(path);
    // The regular-file check runs before open, so a FIFO or device is never opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (held)
            result.reason = notOpenedReason(path);
        return nullptr;
    }
    // the reader takes a file whole into memory: a huge one is refused unread
    if (file.size() > kMaxFileBytes) {
        result = ReturnFileResult(ReturnFileCode::Damaged);
        if (held)
            result.reason = QStringLiteral("it is not a return file (it is far larger than any return)");
        else
            gMsgInformation(messageTitle(), damagedFileText(), nullptr);
        return std::make_unique<CReturnFile>(0);
    }
    MyDataStream ar(&file, false);
    auto returnFile = std::make_unique<CReturnFile>(0);
    // The stamp is taken from the descriptor that is about to be read, so it describes the same
    // file the data comes from.
    returnFile->m_readStamp = FileStamp::ofDescriptor(file.handle());
    // The capture is installed before serialize runs, so boxes raised during the read are held
    // instead of shown.
    std::unique_ptr<QuietReading> quiet(held ? new QuietReading : nullptr);
    const int code = returnFile->serialize(edition, ar);
    result = returnFileResult(code);
    file.close();
    // In shown mode the object is returned even when code is a failure, and result carries the
    // code.
    if (!quiet)
        return returnFile;
    const QList<QPair<QString, QString>> boxesHeld = quiet->takeHeld();
    // Restoring the caller's handler before the held boxes are replayed sends them to the user
    // instead of capturing them again.
    quiet.reset(); // the caller's handler again
    // After a good read, held boxes such as a plug-in failure are shown. After a failed read, only
    // the last one can enter the reason, and only for a block failure.
    if (code == kOk) {
        for (const auto &box : boxesHeld)
            gMsgInformation(box.first, box.second, nullptr);
    } else {
        result.reason = readFailureReason(code, *returnFile, boxesHeld);
    }
    return returnFile;
}

CReturnFile *CReturnFile::load(const QString &path, int &code, int edition, QString *failure)
{
    ReturnFileResult result{ReturnFileCode::NotDone};
    // Passing a failure pointer chooses held mode; ownership passes to the caller, and the pointer
    // may be null.
    std::unique_ptr<CReturnFile> read = load(path, result, edition, failure ? ReadBoxes::Held : ReadBoxes::Shown);
    code = returnFileNumber(result);
    if (failure)
        *failure = result.reason;
    return read.release();
}

int CReturnFile::save(const QString &path, int edition, QString *error, FileStamp *written)
{
    // save and saveAsNewFile differ only in the write mode; error is set only when the write
    // fails.
    const ReturnFileResult result = write(path, edition, WriteMode::Replace, written);
    if (error && !result.ok())
        *error = result.reason;
    return returnFileNumber(result);
}

int CReturnFile::saveAsNewFile(const QString &path, int edition, QString *error, FileStamp *written)
{
    const ReturnFileResult result = write(path, edition, WriteMode::NewFileOnly, written);
    if (error && !result.ok())
        *error = result.reason;
    return returnFileNumber(result);
}

ReturnFileResult CReturnFile::write(const QString &path, int edition, WriteMode mode, FileStamp *written)
{
    // refuse before the file is touched
    const int province = self()->province();
    // Refusing here, before removeStaleSaveFiles or any temporary file, leaves the disk untouched
    // for a return without a province.
    if (province < Province::Alberta || province > Province::Yukon)
        return ReturnFileResult(ReturnFileCode::Damaged, noProvinceText());
    // a return file begins with self's person block
    removeStaleSaveFiles(path, IndividualTaxData::writtenBlockStart());
    ReplacingFile file(path, mode == WriteMode::Replace ? ReplacingFile::ReplaceTarget : ReplacingFile::NewFileOnly);
    if (!file.open())
        return ReturnFileResult(ReturnFileCode::NotOpened, cannotWriteText(path, file.errorString()));
    MyDataStream ar(&file, true);
    const int result = serialize(edition, ar);
    // A stream write failure is an I/O problem and is reported as NotOpened with the file's error.
    // A serialize refusal, or a stream that is not ok without a write failure, cancels the
    // replacement and reports the code instead.
    const bool writeFailed = ar.status() == QDataStream::WriteFailed;
    if (!writeFailed && (result != kOk || !ar.ok())) {
        file.cancel();
        // When serialize answered kOk but the stream is not ok, kDamaged is reported.
        const int code = result != kOk ? result : kDamaged;
        return ReturnFileResult(ReturnFileCode(code),
                                QStringLiteral("The return could not be written (code %1); the file %2 was not changed.")
                                    .arg(code)
                                    .arg(path));
    }
    // only a return written whole replaces the file
    if (writeFailed || !file.commit())
        return ReturnFileResult(ReturnFileCode::NotOpened, cannotWriteText(path, file.errorString()));
    // The stamp is filled only after a successful commit.
    if (written)
        *written = file.written();
    return ReturnFileResult(ReturnFileCode::Ok);
}

int CReturnFile::refuseDamaged(MyDataStream &ar) const
{
    // The box is shown only when reading. When storing, kDamaged is returned quietly and write
    // supplies the reason.
    if (ar.IsLoading())
        gMsgInformation(messageTitle(), damagedFileText(), nullptr);
    return kDamaged;
}

bool CReturnFile::askPassword() const
{
    QString input;
    const QString label = QStringLiteral("Please enter the password for this return file\n"
                                         "This return file is proetected by a password\n"
                                         "\n"
                                         "Press 'Cancel' button to cancel");
    // Cancelling the input counts as a refusal. The comparison ignores case and uses the password
    // read into self's block.
    if (!gMsgInputText(QStringLiteral("Enter password to open file"), label, input, true, nullptr))
        return false;
    return CString(input).CompareNoCase(self()->password()) == 0;
}

// Reading and writing share one order: self's block, the spouse's block, the dependants record,
// the coupled flags, then the settings. On load, the password is asked only after both blocks are
// read, because it comes from self's data, and dependant identities are settled before the
// settings.
int CReturnFile::serialize(int edition, MyDataStream &ar)
{
    const SyncedReading synced{ar};
    IndividualTaxData *me = self();
    IndividualTaxData *partner = spouse();
    if (ar.IsStoring()) {
        // a return without a province would be written as a damaged file: write nothing
        const int province = me->province();
        if (province < Province::Alberta || province > Province::Yukon) {
            gMsgInformation(messageTitle(), noProvinceText(), nullptr);
            return kDamaged;
        }
    }
    // Identities are kept into each T1 before the blocks that write them.
    if (ar.IsStoring())
        keepDependantIds();
    try {
        // A block answers its file version on success, so any other value means failure. The
        // province refusal is checked first, then a missing province, then block failures, then a
        // version mismatch or stream error.
        const int selfResult = me->serialize(edition, ar);
        if (selfResult == kProvinceRefused) {
            qInfo() << "data file not for this version";
            return kProvinceRefused;
        }
        if (me->province() == 0)
            return refuseDamaged(ar);
        if (isBlockFailure(selfResult))
            return selfResult;
        if (selfResult != me->fileVersion() || !ar.ok())
            return refuseDamaged(ar);

        const int spouseResult = partner->serialize(edition, ar);
        if (spouseResult == kProvinceRefused) {
            qInfo() << "data file not for this version";
            return kProvinceRefused;
        }
        if (isBlockFailure(spouseResult))
            return spouseResult;
        if (spouseResult != partner->fileVersion() || !ar.ok())
            return refuseDamaged(ar);
        // The dependants record is read and written with self's file version.
        if (!m_dependants.serilize(me->fileVersion(), ar))
            return refuseDamaged(ar);
    } catch (const std::exception &e) {
        qInfo().noquote() << "serize exception happens:" << e.what();
        return refuseDamaged(ar);
    } catch (...) {
        qInfo() << "serize exception happens";
        return refuseDamaged(ar);
    }

    if (ar.IsLoading()) {
        // On a refused password the data already read stays in the object, and kPasswordRefused is
        // returned.
        if (hasPassword() && !askPassword())
            return kPasswordRefused;
        // each block has completed its person for this year as it was read
        if (m_dependants.count() < DependantInfoStruct::kSlots)
            m_dependants.AllocData(DependantInfoStruct::kSlots);
        takeDependantIds();
    }

    // Both persons' forms are walked with the same bool, and each person is set from its value
    // after its own walk.
    bool coupled = isCoupled();
    CSetCoupledFlagObj flagger;
    me->forEachForm(&flagger, &coupled);
    me->setCoupled(coupled);
    partner->forEachForm(&flagger, &coupled);
    partner->setCoupled(coupled);

    if (serializeSettings(edition, ar) != kOk || !ar.ok())
        return refuseDamaged(ar);
    // bytes after the settings mean the blocks were not read where they were written
    if (ar.IsLoading() && ar.bytesLeft() > 0)
        return refuseDamaged(ar);
    return kOk;
}

int CReturnFile::serializeSettings(int edition, MyDataStream &ar)
{
    Q_UNUSED(edition)
    if (ar.IsStoring()) {
        // The header is written as 1 then 0. On reading, any other pair means the stream is
        // misaligned and the file is damaged.
        ar << qint32(1) << qint32(0);
        m_settings.serialize(ar);
        return kOk;
    }
    // the header carries nothing, but anything else there means a misplaced read
    qint32 one = 0;
    qint32 zero = 0;
    ar >> one >> zero;
    if (!ar.ok() || one != 1 || zero != 0 || !m_settings.serialize(ar))
        return kDamaged;
    return kOk;
}
