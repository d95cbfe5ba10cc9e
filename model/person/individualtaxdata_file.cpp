/*
 * Reads and writes a person's block of a return file. prepareForWrite sets the header fields
 * before a write. Each read method turns a form, slip or note record into an entry. Form records
 * are still read but not kept when the form is obsolete, is a second T1Summary, or arrives before
 * the province is ready. After reading, settleEntryIdCounter raises the id counter above every id
 * read. Barcode and filing operations go through one static FilingServices pointer shared by all
 * persons; with none installed, a person writes an empty barcode block and each check returns its
 * neutral result.
 */
#include "creturnfile_format.h"
#include "ctaxdata_form.h"
#include "individualtaxdata.h"
#include "formtables.h"
#include "mydatastream.h"
#include "taxdata_t1mnew.h"
#include "taxdata_taxnote.h"
#include <QIODevice>

// ---- rules of writing and reading a person block

void IndividualTaxData::prepareForWrite()
{
    // The summary becomes the first form record written, so on reading it back it is the first
    // T1Summary seen, which is the one kept.
    moveT1KSFirst();
    m_fileVersion = kCurrentFileVersion;
    m_taxYear = kTaxYear;
    m_reservedStrings.set(1, m_password);
    m_reservedStrings.set(2, QString::fromLatin1(kMarkerText));
}

void IndividualTaxData::storeReadProvince(int province)
{
    // The stored province and the manager's current province change together; loadProvincePlugin
    // later asks the manager for the plug-in of m_province.
    m_province = province;
    m_provinceManager.setCurrentProvince(province);
}

bool IndividualTaxData::loadProvincePlugin()
{
    return m_provinceManager.getManager(m_province, true) != nullptr;
}

int IndividualTaxData::readFormRecord(ReadContext &ctx, int type, int id, int linkedId, MyDataStream &ar)
{
    if (ctx.version <= 65855) {
        // old blocks carry no ids: number the forms in file order
        id = nextEntryId();
        // The linked id is cleared along with the file's id, so no link survives from such a
        // block.
        linkedId = 0;
    }
    bool retained = !isObsoleteForm(type);
    // Only the first T1Summary is kept: with two summaries, the second finds summarySeen already
    // true and is read into a dropped entry.
    if (type == FormType::T1Summary) {
        retained = retained && !ctx.summarySeen;
        ctx.summarySeen = true;
    }
    // While ctx.provinceReady is false, every form record is consumed but discarded.
    retained = retained && ctx.provinceReady;

    FormEntry *entry = nullptr;
    // a dropped form: its data is consumed, then the object goes at once with its entry
    std::unique_ptr<FormEntry> dropped;
    // A single-instance form that is already present takes the record's data instead of getting a
    // second entry; multiple forms always get a new entry.
    if (retained && !IsMultipleForm(type))
        entry = m_forms.firstWithKey(type);
    if (!entry) {
        if (retained) {
            entry = addForm(type, id, true, linkedId, false);
        } else {
            dropped = makeFormEntry(type, id, false, linkedId);
            entry = dropped.get();
        }
        // 253 also covers the two retired types and any type that neither the factory nor the
        // province manager can create.
        if (!entry)
            return 253;
    }
    // An entry without an object reads nothing, and read stays 0.
    const int read = entry->object ? entry->object->serialise(ctx.version, ctx.marker, ar) : 0;
    // The T1-M carry-forward amount is kept in m_movingAmountCarried, which carryForwardPriorYear
    // later copies to the T1 when it lies inside the limit.
    if (type == FormType::T1_M)
        if (auto *t1m = dynamic_cast<TaxData_T1MNew *>(entry->object.get()))
            m_movingAmountCarried = t1m->amount(TaxData_T1MNew::F_CarryForward);
    // The result is -1 when serialise fails or the stream has gone bad, otherwise 0; a dropped
    // entry is deleted when this function returns.
    return read < 0 || !ar.ok() ? -1 : 0;
}

int IndividualTaxData::readSlipRecord(const ReadContext &ctx, int type, int id, int linkedId, MyDataStream &ar)
{
    // The slip threshold is one version higher than the form threshold, and slips keep the id from
    // the file.
    if (ctx.version <= 65856)
        linkedId = 0;
    FormEntry *entry = addSlip(type, id, linkedId);
    // Slips fail with 252 and notes with 251, so the caller can tell which kind of record failed.
    if (!entry)
        return 252;
    const int read = entry->object->serialise(ctx.version, ctx.marker, ar);
    return read < 0 || !ar.ok() ? -1 : 0;
}

int IndividualTaxData::readNoteRecord(const ReadContext &ctx, int id, MyDataStream &ar)
{
    NoteEntry *entry = addNote(id);
    if (!entry)
        return 251;
    const int read = entry->note->serialise(ctx.version, ctx.marker, ar);
    return read < 0 || !ar.ok() ? -1 : 0;
}

bool IndividualTaxData::isUsableEntryIdCounter(qint64 counter)
{
    // Usable counters run from 1 to kMaxEntryIdCounter inclusive.
    return counter >= 1 && counter <= returnfile::kMaxEntryIdCounter;
}

bool IndividualTaxData::settleEntryIdCounter()
{
    qint64 highest = 0;
    for (const FormEntry *e : m_forms)
        highest = qMax<qint64>(highest, e->id);
    for (const FormEntry *e : m_slips)
        highest = qMax<qint64>(highest, e->id);
    for (const NoteEntry *e : m_notes)
        highest = qMax<qint64>(highest, e->id);
    // The counter never goes down: with a counter of 5 and ids up to 9, next is 10. When next
    // passes the limit, the result is false and the counter is left unchanged.
    const qint64 next = qMax<qint64>(m_nextEntryId, highest + 1);
    if (!isUsableEntryIdCounter(next))
        return false;
    m_nextEntryId = int(next);
    return true;
}

// ---- barcode block and filing checks

namespace {
IndividualTaxData::FilingServices *&installedServices()
{
    // A function-local static starts null before any install; setFilingServices(nullptr) brings
    // back the defaults.
    static IndividualTaxData::FilingServices *services = nullptr;
    return services;
}
} // namespace

IndividualTaxData::FilingServices::~FilingServices() = default;

void IndividualTaxData::setFilingServices(FilingServices *services)
{
    installedServices() = services;
}

IndividualTaxData::FilingServices *IndividualTaxData::filingServices()
{
    return installedServices();
}

void IndividualTaxData::writeBarcodeData(int flag, MyDataStream &ar)
{
    if (FilingServices *s = installedServices()) {
        s->writeBarcodeData(*this, flag, ar);
        return;
    }
    // skipBarcodeData reads this zero length as an empty block and skips nothing more.
    ar << qint32(0);   // the block of a person without barcode data
}

void IndividualTaxData::skipBarcodeData(MyDataStream &ar)
{
    // The layout is a length n and n bytes, then a count m of blocks, each with its own length.
    // Any short or bad read ends the skip quietly.
    const SyncedReading synced{ar};
    qint32 n = 0;
    ar >> n;
    if (!ar.ok() || n < 1)
        return;
    if (ar.skipRawData(n) != n)
        return;
    qint32 m = 0;
    const qint64 left = ar.bytesLeft();
    // m is read only when at least 4 bytes remain; a negative bytesLeft means the length is
    // unknown, so the device's available bytes are checked instead.
    if (left >= 4 || (left < 0 && ar.device() && ar.device()->bytesAvailable() >= 4))
        ar >> m;
    if (!ar.ok() || m <= 0)
        return;
    if (m_fileVersion < 66064) {
        // older files may hold SFD blocks whose lengths do not match: find the
        // closing marker instead
        if (ar.bytesLeft() < 0)
            return;
        // The search looks at most 3100 bytes ahead and leaves the stream at the start of the
        // eight-byte marker run; when no run is found, nothing more is skipped.
        const QByteArray ahead = ar.peekRaw(3100);
        const int at = ahead.indexOf(QByteArray(8, char(0x62)));
        if (at >= 0)
            ar.skipRawData(at);
        return;
    }
    // Each of the m blocks is a length k followed by k bytes; a zero or negative k skips nothing.
    for (qint32 i = 0; i < m; ++i) {
        qint32 k = 0;
        ar >> k;
        if (!ar.ok())
            return;
        if (k > 0 && ar.skipRawData(k) != k)
            return;
    }
}

bool IndividualTaxData::confirmPersonBeforeFiling(int edition, bool dcnConfirmed)
{
    FilingServices *s = installedServices();
    // Without services a person is always confirmed.
    return s ? s->confirmPersonBeforeFiling(*this, edition, dcnConfirmed) : true;
}

int IndividualTaxData::checkForFiling(int edition, QList<ValidationMessageGroup> &messages)
{
    FilingServices *s = installedServices();
    // Without services no messages are added, and the result is the number of messages the list
    // already held.
    return s ? s->checkForFiling(*this, edition, messages) : messages.size();
}

int IndividualTaxData::checkCoupledReturns(int edition, QList<CString> &messages, IndividualTaxData &partner)
{
    FilingServices *s = installedServices();
    return s ? s->checkCoupledReturns(*this, edition, messages, partner) : messages.size();
}

void IndividualTaxData::fillEfileHeaderVars(QMap<QString, QString> &vars, int requestKind)
{
    if (FilingServices *s = installedServices())
        s->fillEfileHeaderVars(*this, vars, requestKind);
}

void IndividualTaxData::fillNetfileRequestVars(QMap<QString, QString> &vars, int edition, QString *text,
                                               double *amount, int flag)
{
    if (FilingServices *s = installedServices())
        s->fillNetfileRequestVars(*this, vars, edition, text, amount, flag);
}
