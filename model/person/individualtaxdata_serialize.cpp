// The person block of the return file: one routine writes and reads it, in the
// order of the file, with the per-record rules of individualtaxdata_file.cpp.
#include "creturnfile_format.h"
#include "ctaxdata_form.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "mydatastream.h"
#include "settingsseam.h"
#include "taxdata_taxnote.h"
#include <QDebug>
#include <exception>

using namespace returnfile;

namespace {

bool inTestMode()
{
    // Test mode is on when MODEDEBUG, trimmed and lower-cased, is "1", "true", "yes" or "on".
    const QString v = settingsSource()->configValue(QStringLiteral("MODEDEBUG")).trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes")
        || v == QLatin1String("on");
}

void writeBarcodeMark(MyDataStream &ar)
{
    // The mark is kBarcodeMarkLength copies of kBarcodeMarkByte.
    const QByteArray mark(kBarcodeMarkLength, kBarcodeMarkByte);
    ar.writeRawData(mark.constData(), mark.size());
}

// The marker bytes are read past; their values do not matter.
bool readBarcodeMark(MyDataStream &ar)
{
    char mark[kBarcodeMarkLength];
    // A short read makes the mark count as missing.
    return ar.readRawData(mark, kBarcodeMarkLength) == kBarcodeMarkLength;
}

} // namespace

int IndividualTaxData::serialize(int edition, MyDataStream &ar)
{
    // synced lives for the whole call, including when an exception is caught.
    const SyncedReading synced{ar};
    try {
        // The stream's direction chooses writing or reading. Any exception is logged and reported
        // as kDamaged instead of propagating.
        return ar.IsStoring() ? writePersonBlock(ar) : readPersonBlock(edition, ar);
    } catch (const std::exception &e) {
        qInfo().noquote() << "person block:" << e.what();
    } catch (...) {
        qInfo() << "person block: exception";
    }
    return kDamaged;
}

QByteArray IndividualTaxData::writtenBlockStart()
{
    QByteArray bytes;
    MyDataStream ar(&bytes, true);
    // The same three-word order the reader expects: version, year, then the word readReservedPart
    // reads and discards for newer versions.
    ar << qint32(kCurrentFileVersion) << qint32(kTaxYear) << qint32(1);
    return bytes;
}

int IndividualTaxData::writePersonBlock(MyDataStream &ar)
{
    // The write order below must match the read chain in readPersonBlock record for record.
    prepareForWrite();
    const QByteArray start = writtenBlockStart();
    ar.writeRawData(start.constData(), start.size());
    ar << qint32(m_reservedWord);
    m_reservedStrings.serialise(ar);
    ar << qint32(m_nextEntryId) << qint32(m_province);
    // Reserved string 2 is handed to every object's serialise, and the reader takes the same slot
    // into ctx.marker.
    const CString marker = m_reservedStrings.get(2);

    // entries always hold an object; a record without one could not be read back
    auto withObject = [](const QList<FormEntry *> &list) {
        int n = 0;
        for (const FormEntry *e : list)
            n += e->object != nullptr;
        return n;
    };
    // The count includes only entries with an object, so it equals the number of records that
    // follow.
    ar << qint32(withObject(m_forms.items()));
    for (FormEntry *e : m_forms)
        if (e->object) {
            ar << qint32(e->type) << qint32(e->id) << qint32(e->linkedId);
            e->object->serialise(m_fileVersion, marker, ar);
        }
    ar << qint32(withObject(m_slips.items()));
    for (FormEntry *e : m_slips)
        if (e->object) {
            ar << qint32(e->type) << qint32(e->id) << qint32(e->linkedId);
            e->object->serialise(m_fileVersion, marker, ar);
        }
    int notes = 0;
    for (const NoteEntry *e : m_notes)
        notes += e->note != nullptr;
    ar << qint32(notes);
    for (NoteEntry *e : m_notes)
        if (e->note) {
            // The leading 1 is the word readNoteRecords reads and ignores.
            ar << qint32(1) << qint32(e->id);
            e->note->serialise(m_fileVersion, marker, ar);
        }

    // The barcode data is framed by two marks so that readBarcodePart can check both ends around
    // skipBarcodeData.
    writeBarcodeMark(ar);
    writeBarcodeData(1, ar);
    writeBarcodeMark(ar);
    // Success returns the file version; a stream error returns kDamaged.
    return ar.ok() ? m_fileVersion : kDamaged;
}

int IndividualTaxData::readPersonBlock(int edition, MyDataStream &ar)
{
    ReadContext ctx;
    // Each step runs only while the previous ones returned 0, and the first non-zero code is
    // returned as is.
    int r = readBlockVersion(ctx, ar);
    if (r == 0)
        r = readReservedPart(ctx, ar);
    if (r == 0)
        r = readCounterAndProvince(ctx, ar);
    if (r == 0)
        r = readFormRecords(ctx, ar);
    if (r == 0)
        r = readSlipRecords(ctx, ar);
    if (r == 0)
        r = readNoteRecords(ctx, ar);
    if (r == 0)
        r = readBarcodePart(ctx, ar);
    if (r != 0)
        return r;

    // ids read must not be handed out again
    if (!settleEntryIdCounter())
        return kDamaged;
    // completeAfterRead runs only after every part has been read and the id counter settled.
    completeAfterRead(edition);
    return ctx.version;
}

// The file version and tax year; a version out of range is refused.
int IndividualTaxData::readBlockVersion(ReadContext &ctx, MyDataStream &ar)
{
    qint32 version = 0;
    qint32 year = 0;
    ar >> version >> year;
    if (!ar.ok())
        return kDamaged;
    // Version and year are stored before the range checks, so a refused file still leaves them
    // set.
    m_fileVersion = version;
    m_taxYear = year;
    ctx.version = version;
    // A version outside the known range is treated as damaged, and one above the current version
    // as written by a later release. Both return kVersionRefused with their own message.
    if (version < kLowestVersion || version > kHighestVersion) {
        gMsgInformation(messageTitle(), damagedFileText(), nullptr);
        return kVersionRefused;
    }
    if (version > kCurrentVersion) {
        gMsgInformation(messageTitle(),
                        QStringLiteral("The tax return file is prepared by a much later version of Brackenquill. "
                                       "Please use the right version of Brackenquill to open the tax return file."),
                        nullptr);
        return kVersionRefused;
    }
    return 0;
}

// The constant and the person's word of newer versions, the reserved strings and the password.
int IndividualTaxData::readReservedPart(ReadContext &ctx, MyDataStream &ar)
{
    const int version = ctx.version;
    if (version > kConstantFieldAfter) {
        qint32 constant = 0;
        // Read only to move past it; the value is discarded.
        ar >> constant;
    }
    // Files without the person's word get -100.
    m_reservedWord = -100;
    if (version > kPersonWordAfter) {
        qint32 word = 0;
        ar >> word;
        m_reservedWord = word;
    }
    if (!ar.ok() || !m_reservedStrings.serialise(ar))
        return kDamaged;
    // the password itself never goes to a log, whatever the mode
    m_password = version > kPasswordAfter ? m_reservedStrings.get(1) : CString();
    if (!m_password.isEmpty() && inTestMode())
        qInfo() << "return file: the block is protected by a password";
    ctx.marker = m_reservedStrings.get(2);
    return 0;
}

// The next-entry id and the province, whose plug-in is loaded.
int IndividualTaxData::readCounterAndProvince(ReadContext &ctx, MyDataStream &ar)
{
    qint32 nextId = 0;
    qint32 province = 0;
    ar >> nextId >> province;
    // The counter is validated before the province is read, so a bad counter stops here with
    // kDamaged.
    if (!ar.ok() || !isUsableEntryIdCounter(nextId))
        return kDamaged;
    m_nextEntryId = nextId;
    // Provinces outside None..Yukon return kProvinceRefused. A failed plug-in load does not fail
    // here; it matters only when form records follow.
    if (province < Province::None || province > Province::Yukon)
        return kProvinceRefused;
    storeReadProvince(province);
    ctx.provinceReady = loadProvincePlugin();
    return 0;
}

int IndividualTaxData::readFormRecords(ReadContext &ctx, MyDataStream &ar)
{
    const bool withIds = ctx.version > kFormIdsAfter;
    qint32 count = 0;
    // The minimum size passed for each record is 4 for the type, 8 more when ids are present, plus
    // kMinObjectBytes.
    if (!ar.readCount(count, 4 + (withIds ? 8 : 0) + kMinObjectBytes))
        return kDamaged;
    if (count > 0 && !ctx.provinceReady) {
        // Without the province's calculators every form would be dropped (the T1
        // with them) and a later save would write the empty return over the file.
        if (m_province == Province::None)
            return kDamaged;
        gMsgInformation(messageTitle(),
                        QStringLiteral("The calculation library of %1 could not be loaded, so this return file "
                                       "cannot be opened without losing its forms. The file has not been changed.")
                            .arg(provinceName(m_province)),
                        nullptr);
        return kFormNotMade;
    }
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0;
        qint32 id = 0;
        qint32 linkedId = 0;
        ar >> type;
        if (withIds)
            ar >> id >> linkedId;
        if (!ar.ok())
            return kDamaged;
        const int r = readFormRecord(ctx, type, id, linkedId, ar);
        // kFormNotMade is passed through unchanged; any other failure becomes kDamaged.
        if (r == kFormNotMade)
            return r;
        if (r != 0)
            return kDamaged;
    }
    return 0;
}

int IndividualTaxData::readSlipRecords(const ReadContext &ctx, MyDataStream &ar)
{
    // Slips always carry an id, and only newer files add a linked id, which gives a minimum size
    // of 4 + 8 or 4 + 4 plus kMinObjectBytes.
    const bool withLinkedId = ctx.version > kSlipLinkedIdAfter;
    qint32 count = 0;
    if (!ar.readCount(count, 4 + (withLinkedId ? 8 : 4) + kMinObjectBytes))
        return kDamaged;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0;
        qint32 id = 0;
        qint32 linkedId = 0;
        ar >> type >> id;
        if (withLinkedId)
            ar >> linkedId;
        if (!ar.ok())
            return kDamaged;
        const int r = readSlipRecord(ctx, type, id, linkedId, ar);
        if (r == kSlipNotMade)
            return r;
        if (r != 0)
            return kDamaged;
    }
    return 0;
}

int IndividualTaxData::readNoteRecords(const ReadContext &ctx, MyDataStream &ar)
{
    // Files at or below kNotesAfter have no notes section.
    if (ctx.version <= kNotesAfter)
        return 0;
    qint32 count = 0;
    if (!ar.readCount(count, 8 + kMinObjectBytes))
        return kDamaged;
    for (qint32 i = 0; i < count; ++i) {
        qint32 one = 0;
        qint32 id = 0;
        // The leading word matches the 1 the writer puts before each note and is not checked.
        ar >> one >> id;
        if (!ar.ok())
            return kDamaged;
        const int r = readNoteRecord(ctx, id, ar);
        if (r == kNoteNotMade)
            return r;
        if (r != 0)
            return kDamaged;
    }
    return 0;
}

// The barcode data between its two marks is read past: every save writes it anew.
int IndividualTaxData::readBarcodePart(const ReadContext &ctx, MyDataStream &ar)
{
    // Files at or below kBarcodeAfter have no barcode part.
    if (ctx.version <= kBarcodeAfter)
        return 0;
    if (!readBarcodeMark(ar))
        return kDamaged;
    skipBarcodeData(ar);
    if (!ar.ok() || !readBarcodeMark(ar))
        return kDamaged;
    return 0;
}
