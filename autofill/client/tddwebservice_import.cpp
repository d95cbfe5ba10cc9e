// The imports of a get-data reply into the per-person records.
#include "tddwebservice.h"
#include "autofillstorage.h"
#include "cryptocoding.h"
#include "mytixmlhandle.h"
#include "noataxdataoneperson.h"
#include "qwebclient.h"
#include "rawxmllayout.h"
#include "tddconfig.h"
#include "tddlogfile.h"
#include "tddprogresssink.h"
#include "sindigits.h"
#include "tddtaxdataoneperson.h"

#include <QDir>
#include <algorithm>
#include <cstdarg>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {
void logLine(FILE *log, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

void logLine(FILE *log, const char *format, ...)
{
    if (!log)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(log, format, args);
    va_end(args);
    std::fflush(log);
}

const char kNoStore[] = "no store of the downloaded data";

// The store of one import, opened on first use (on the import's thread).
class ImportStore
{
public:
    explicit ImportStore(const TddWebService::StorageOpener &opener) : m_opener(opener) {}
    // Null when there is no store to open.
    AutoFillStorage *get()
    {
        if (!m_opened) {
            m_opened = true;
            if (m_opener)
                m_store = m_opener();
        }
        return m_store.get();
    }
    // What the store answers to save, or NotWritten when there is none.
    template <typename Save>
    StoreResult save(Save save)
    {
        AutoFillStorage *storage = get();
        return storage ? save(*storage) : StoreResult(StoreCode::NotWritten, QLatin1String(kNoStore));
    }

private:
    TddWebService::StorageOpener m_opener;
    std::unique_ptr<AutoFillStorage> m_store;
    bool m_opened = false;
};

// The items: the first element of that name and every element after it.
std::vector<TiXmlElement *> itemsFrom(TiXmlElement *first)
{
    std::vector<TiXmlElement *> items;
    for (TiXmlElement *e = first; e; e = e->NextSiblingElement())
        items.push_back(e);
    return items;
}

std::string lowerCase(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The element's index among its parent's child elements.
int childIndex(const TiXmlElement *element)
{
    int index = 0;
    for (const TiXmlElement *e = element->Parent()->FirstChildElement(); e && e != element;
         e = e->NextSiblingElement())
        ++index;
    return index;
}

TiXmlElement *childAt(TiXmlNode *parent, int index)
{
    TiXmlElement *e = parent->FirstChildElement();
    for (int i = 0; e && i < index; ++i)
        e = e->NextSiblingElement();
    return e;
}

// Removes every child node of parent but keep (and, at the document, its
// declaration).
void keepOnly(TiXmlNode *parent, const TiXmlNode *keep)
{
    std::vector<TiXmlNode *> drop;
    for (TiXmlNode *n = parent->FirstChild(); n; n = n->NextSibling())
        if (n != keep && !n->ToDeclaration())
            drop.push_back(n);
    for (TiXmlNode *d : drop)
        parent->RemoveChild(d);
}

// The item in the elements that hold it, nothing else: a copy of the document
// with every other node beside the item and beside its holders removed, printed.
std::string printedItemDocument(const TiXmlDocument &doc, const TiXmlElement *item)
{
    // the item's path of child indices from the root element
    std::vector<int> path;
    for (const TiXmlNode *n = item; n && n != doc.RootElement(); n = n->Parent())
        path.push_back(n->ToElement() ? childIndex(n->ToElement()) : 0);
    TiXmlDocument copy(doc);
    TiXmlNode *node = copy.RootElement();
    keepOnly(&copy, node);
    for (auto it = path.rbegin(); node && it != path.rend(); ++it) {
        TiXmlNode *next = childAt(node, *it);
        keepOnly(node, next);
        node = next;
    }
    return node ? printDocumentToString(copy) : std::string();
}

// The element's place in document order among all the elements; -1 when it is not there.
int documentIndex(const TiXmlNode *node, const TiXmlElement *target, int &counted)
{
    for (const TiXmlElement *e = node->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e == target)
            return counted;
        ++counted;
        const int found = documentIndex(e, target, counted);
        if (found >= 0)
            return found;
    }
    return -1;
}

// The items' places in the reply's text: the first item's element and the
// elements after it beside it, as many as the parsed items and of the same
// names. Empty when they do not match.
std::vector<const RawXmlLayout::Element *> itemPlaces(const RawXmlLayout &layout, int first,
                                                      const std::vector<TiXmlElement *> &items)
{
    std::vector<const RawXmlLayout::Element *> places;
    if (first < 0 || size_t(first) >= layout.elements.size())
        return places;
    const int parent = layout.elements[size_t(first)].parent;
    for (size_t n = size_t(first); n < layout.elements.size() && places.size() < items.size(); ++n) {
        const RawXmlLayout::Element &e = layout.elements[n];
        if (e.parent != parent)
            continue;
        if (e.name != items[places.size()]->ValueStr())
            return {};
        places.push_back(&e);
    }
    if (places.size() != items.size())
        places.clear();
    return places;
}

// The blanks that stand directly before pos.
std::string blanksBefore(const std::string &text, size_t pos)
{
    size_t from = pos;
    while (from > 0 && std::strchr(" \t\r\n", text[from - 1]))
        --from;
    return text.substr(from, pos - from);
}

// The XML declaration that opens the text (after a byte order mark); "" when none.
std::string declarationOf(const std::string &text)
{
    const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (text.compare(start, 5, "<?xml") != 0)
        return std::string();
    const size_t end = text.find("?>", start);
    return end == std::string::npos ? std::string() : text.substr(0, end + 2);
}

// The item in the elements that hold it, with the bytes of the reply as they
// came: the declaration, each holder's start tag, the item, each holder's end
// tag, each with the blanks that stood before it. Nothing else of the reply
// (its header, the other items, what stands beside them) is kept.
std::string itemInItsHolders(const std::string &reply, const RawXmlLayout &layout, size_t kept)
{
    std::vector<const RawXmlLayout::Element *> holders;
    for (int p = layout.elements[kept].parent; p >= 0; p = layout.elements[size_t(p)].parent)
        holders.insert(holders.begin(), &layout.elements[size_t(p)]);
    std::string out = declarationOf(reply);
    for (const RawXmlLayout::Element *h : holders)
        out += blanksBefore(reply, h->start) + reply.substr(h->start, h->contentStart - h->start);
    const RawXmlLayout::Element &item = layout.elements[kept];
    out += blanksBefore(reply, item.start) + reply.substr(item.start, item.end - item.start);
    for (auto it = holders.rbegin(); it != holders.rend(); ++it)
        out += blanksBefore(reply, (*it)->contentEnd) + reply.substr((*it)->contentEnd, (*it)->end - (*it)->contentEnd);
    if (!holders.empty()) {
        const size_t end = holders.front()->end;
        const size_t last = reply.find_first_not_of(" \t\r\n", end);
        out += reply.substr(end, (last == std::string::npos ? reply.size() : last) - end);
    }
    return out;
}

// The document stored for one item: the item in its holders, as the reply
// had them; the printed copy when the items cannot be found in the reply's text.
std::string noaItemDocument(const std::string &reply, const TiXmlDocument &doc,
                            const std::vector<TiXmlElement *> &items, size_t keep)
{
    RawXmlLayout layout;
    int counted = 0;
    const int first = documentIndex(&doc, items.front(), counted);
    const std::vector<const RawXmlLayout::Element *> places =
        layout.scan(reply) ? itemPlaces(layout, first, items) : std::vector<const RawXmlLayout::Element *>();
    if (places.empty())
        return printedItemDocument(doc, items[keep]);
    return itemInItsHolders(reply, layout, size_t(places[keep] - layout.elements.data()));
}

// One Auto-fill item as read: the person's record and the asked S.I.N. it is
// for (none: an item of no one asked).
struct TaxDataItem
{
    TiXmlElement *item;
    std::unique_ptr<TDDTaxDataOnePerson> record;
    const std::string *sin;
};

// One notice as read: its place among the items, the person's record (none: the
// item could not be read) and the asked S.I.N. it is for (none: no one asked).
struct NoticeItem
{
    size_t index;
    std::unique_ptr<NOATaxDataOnePerson> record;
    const std::string *sin;
};

// Why the items cannot be stored: two (or more) of them for one asked S.I.N.,
// which the reply leaves ambiguous; "" when each S.I.N. has one item at most.
template <class Item>
QString ambiguousItems(const std::vector<Item> &items)
{
    std::map<std::string, int> count;
    for (const Item &one : items)
        if (one.sin)
            ++count[*one.sin];
    for (const auto &c : count) {
        if (c.second < 2)
            continue;
        const std::string digits = sinDigits(c.first);
        const std::string &shown = digits.empty() ? c.first : digits;
        return QStringLiteral("the reply holds %1 items for the S.I.N. ending in %2, which is ambiguous: nothing "
                              "was stored")
            .arg(c.second)
            .arg(QString::fromStdString(shown.size() > 4 ? shown.substr(shown.size() - 4) : shown));
    }
    return QString();
}

// Why a reply is no document to import ("" when it is one).
QString unreadableReply(const std::string &reply, TiXmlDocument &doc)
{
    const QByteArray bytes = QByteArray::fromRawData(reply.data(), int(reply.size()));
    QString why = replyWithoutXml(bytes);
    if (why.isEmpty())
        why = replyNotWellFormed(bytes);
    if (why.isEmpty() && !parseXmlText(doc, reply))
        why = QStringLiteral("the reply is not well-formed XML");
    return why;
}
// The asked S.I.N. whose digest is the item's taxpayer identifier; null when
// the item is of no one asked.
const std::string *askedSin(const std::vector<std::pair<std::string, std::string>> &digests,
                            const std::string &taxpayerId)
{
    const std::string id = lowerCase(taxpayerId);
    const auto match = std::find_if(digests.begin(), digests.end(), [&id](const auto &d) { return d.first == id; });
    return match == digests.end() ? nullptr : &match->second;
}

// An item of no one asked.
void countSkipped(TddImport &imported, int number, FILE *log)
{
    ++imported.skipped;
    logLine(log, "skipping %d\n", number);
}

// An item's save, counted and logged (its S.I.N. masked).
void countSaved(TddImport &imported, const StoreResult &saved, int number, const std::string &sin, FILE *log)
{
    const std::string masked = maskSinForLog(sin);
    if (saved.ok()) {
        ++imported.stored;
        logLine(log, "save %d (%s)\n", number, masked.c_str());
    } else {
        ++imported.skipped;
        logLine(log, "not saved %d (%s)\n", number, masked.c_str());
    }
}

void logTotals(FILE *log, int items, const TddImport &imported)
{
    logLine(log, "items %d, saved %d, skipped %d\n", items, imported.stored, imported.skipped);
}
} // namespace

// Where a reply keeps its items: the names' namespace prefix (null: exact
// names), the path from the body to the element that holds the data, the path
// from it to the first item, and why a reply without it is malformed.
struct TddWebService::ReplyShape
{
    const char *prefix;
    const char *response;
    const char *holder;
    const char *list;
    const char *item;
    const char *missing;
};

const TddWebService::ReplyShape TddWebService::TaxDataReply = {
    "ns", "GetTDDEFileResponse", "EFileTaxDataDelivery", "EFileTaxData", "EFileIndividualIncomeTaxDataItem",
    "the service's reply is malformed: it holds no tax data (no EFileTaxDataDelivery element in "
    "GetTDDEFileResponse)"};
const TddWebService::ReplyShape TddWebService::NoticeReply = {
    nullptr, "GetNOAResponse", "NoticeOfAssessment", "NoticeOfAssessmentData", "NoticeOfAssessmentItem",
    "the service's reply is malformed: it holds no notice (no NoticeOfAssessment element in GetNOAResponse)"};

// A reply read for its import: the document, its items and the digests of the asked S.I.N.s.
struct TddWebService::OpenedReply
{
    TiXmlDocument doc;
    std::vector<TiXmlElement *> items;
    std::vector<std::pair<std::string, std::string>> digests;
};

bool TddWebService::openReply(FILE *log, const std::string &reply, const ReplyShape &shape, OpenedReply &opened,
                              TddImport &imported)
{
    logLine(log, "enter parse data\n");
    logLine(log, "db alive\n");
    reportProgress(80, 0);
    if (!waitFor(1000))
        return false;
    const QString unreadable = unreadableReply(reply, opened.doc);
    if (!unreadable.isEmpty()) {
        imported.result = {TddImportCode::NotXml, unreadable};
        return false;
    }
    reportProgress(81, 0);
    const MyTiXmlHandle holder = MyTiXmlHandle(opened.doc.RootElement(), shape.prefix)
                                     .FirstChildElement("soapenv:Body")
                                     .FirstChildElement(shape.response)
                                     .FirstChildElement(shape.holder);
    if (!holder.exists()) {
        imported.result = {TddImportCode::NoData, QString::fromLatin1(shape.missing)};
        return false;
    }
    storeDigestMap(opened.digests);
    opened.items = itemsFrom(holder.FirstChildElement(shape.list).FirstChildElement(shape.item).ToElement());
    return true;
}

void TddWebService::storeDigestMap(std::vector<std::pair<std::string, std::string>> &map) const
{
    std::vector<std::string> sins;
    {
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        if (m_sink)
            sins = m_sink->requestSins();
    }
    for (const std::string &sin : sins) {
        const std::string digits = sinDigits(sin);
        const QByteArray hashed = QByteArray::fromStdString(digits.size() == 9 ? digits : sin);
        map.emplace_back(SHA256(hashed, true).toStdString(), sin);
    }
}

TddImport TddWebService::parseTaxDataResponse(FILE *log, const std::string &reply)
{
    TddImport imported;
    OpenedReply opened;
    if (!openReply(log, reply, TaxDataReply, opened, imported))
        return imported;
    // every item is read and matched before any is stored
    std::vector<TaxDataItem> read;
    int number = 0;
    for (TiXmlElement *item : opened.items) {
        ++number;
        reportProgress(85, 0);
        TaxDataItem one{item, std::make_unique<TDDTaxDataOnePerson>(m_taxYearNumber), nullptr};
        const int parsed = one.record->parse(item);
        logLine(log, "parse %d (%d)\n", number, parsed);
        if (parsed >= 0)
            one.sin = askedSin(opened.digests, one.record->taxpayerId);
        read.push_back(std::move(one));
    }
    const QString ambiguous = ambiguousItems(read);
    if (!ambiguous.isEmpty()) {
        logLine(log, "two items for one S.I.N., nothing stored\n");
        imported.result = {TddImportCode::TwoItemsForOneSin, ambiguous};
        return imported;
    }

    ImportStore store(storageOpener());
    number = 0;
    for (const TaxDataItem &one : read) {
        ++number;
        if (!one.sin) {
            countSkipped(imported, number, log);
            continue;
        }
        reportProgress(90, 0);
        const std::string itemXml = printElementToString(one.item);
        const StoreResult saved = store.save([&](AutoFillStorage &storage) {
            return storage.saveTaxData(*one.record, log, one.sin->c_str(), itemXml.c_str());
        });
        countSaved(imported, saved, number, *one.sin, log);
    }
    logTotals(log, number, imported);
    return imported;
}

TddImport TddWebService::parseNoaResponse(FILE *log, const std::string &reply)
{
    TddImport imported;
    OpenedReply opened;
    if (!openReply(log, reply, NoticeReply, opened, imported))
        return imported;
    const std::vector<TiXmlElement *> &items = opened.items;
    const QString noticeFolder = currentTddConfig().noaFolder;
    QDir().mkpath(noticeFolder);

    // every notice is read and matched before any is stored
    std::vector<NoticeItem> read;
    for (size_t i = 0; i < items.size(); ++i) {
        reportProgress(85, 0);
        NoticeItem one{i, std::make_unique<NOATaxDataOnePerson>(noticeFolder, m_taxYearNumber), nullptr};
        if (one.record->parseNotice(items[i]) >= 0)
            one.sin = askedSin(opened.digests, one.record->taxpayerId);
        else
            one.record.reset();
        read.push_back(std::move(one));
    }
    const QString ambiguous = ambiguousItems(read);
    if (!ambiguous.isEmpty()) {
        logLine(log, "two notices for one S.I.N., nothing stored\n");
        imported.result = {TddImportCode::TwoItemsForOneSin, ambiguous};
        return imported;
    }

    ImportStore store(storageOpener());
    for (const NoticeItem &one : read) {
        const int number = int(one.index) + 1;
        if (!one.record) {
            ++imported.skipped;
            logLine(log, "item %d has no identifier, skipped\n", number);
            continue;
        }
        if (!one.sin) {
            countSkipped(imported, number, log);
            continue;
        }
        reportProgress(90, 0);
        if (!one.record->hasNotice)
            tellNoNotice(*one.sin, *one.record);
        std::string itemDocument = noaItemDocument(reply, opened.doc, items, one.index);
        const StoreResult saved = store.save([&](AutoFillStorage &storage) {
            return storage.saveNotice(*one.record, log, one.sin->c_str(), itemDocument);
        });
        countSaved(imported, saved, number, *one.sin, log);
    }
    logTotals(log, int(items.size()), imported);
    return imported;
}

void TddWebService::tellNoNotice(const std::string &sin, const NOATaxDataOnePerson &record)
{
    const QString summary = QString::fromUtf8(record.summaryText.c_str());
    const QString text = summary.isEmpty()
                             ? QStringLiteral("For tax payer (S.I.N. %1), no message presents.")
                                   .arg(QString::fromStdString(sin))
                             : QStringLiteral("For tax payer (S.I.N. %1), %2.").arg(QString::fromStdString(sin), summary);
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    if (m_sink)
        m_sink->addNoaMessage(sin, CString(text));
}
