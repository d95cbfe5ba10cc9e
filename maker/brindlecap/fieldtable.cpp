/*
 * Lays out the declared fields of a calculator class and stores one object's values by that
 * layout. FieldTable's constructor copies a base's specs first, then build gives each field a slot
 * in either a numeric store (amounts, integers, flags) or a text store (texts and dates), and
 * records numeric defaults, file read kinds and key and code lookups. FieldRecord keeps the values
 * in those two stores and caches each parsed date as a day number beside its text. FieldRowList
 * holds records that all share one table. Comparing and copying first check sameLayout, so a
 * record can meet a matching table held by another library.
 */
#include "fieldtable.h"
#include "fieldcaptions.h"
#include "mydatastream.h"
#include <QMutex>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

// The base's fields come first, so a derived class's own fields take indexes from the base's count
// on; build runs once, on the joined list.
FieldTable::FieldTable(std::initializer_list<FieldSpec> specs, const FieldTable *base)
{
    if (base)
        m_specs = base->m_specs;
    m_specs.insert(m_specs.end(), specs.begin(), specs.end());
    build();
}

// Same as the initializer-list form, for a list assembled at run time.
FieldTable::FieldTable(const std::vector<FieldSpec> &specs, const FieldTable *base)
{
    if (base)
        m_specs = base->m_specs;
    m_specs.insert(m_specs.end(), specs.begin(), specs.end());
    build();
}

// Only position, key, kind and transient decide the layout; codes, defaults and captions may
// differ between two matching tables.
bool FieldTable::sameLayout(const FieldTable &other) const
{
    if (this == &other)
        return true;
    if (m_specs.size() != other.m_specs.size())
        return false;
    for (size_t i = 0; i < m_specs.size(); ++i) {
        const FieldSpec &a = m_specs[i], &b = other.m_specs[i];
        if (a.kind != b.kind || a.transient != b.transient || std::strcmp(a.key, b.key) != 0)
            return false;
    }
    return true;
}

// Numeric and text fields are counted apart. For example, the kinds Amount, Text, Int, Date give
// slots 0, 0, 1, 1: two numeric values and two texts. A date uses a text slot.
void FieldTable::build()
{
    m_slot.resize(m_specs.size());
    for (size_t i = 0; i < m_specs.size(); ++i) {
        const FieldSpec &s = m_specs[i];
        m_slot[i] = isNumeric(s.kind) ? m_numeric++ : m_text++;
        if (isNumeric(s.kind))
            m_numDefaults.push_back(s.defaultValue);
        // A transient field's read kind is 0, which tells serialise to skip its stored value.
        m_readKind.push_back(s.transient ? 0 : quint8(s.kind));
        m_hasTransient = m_hasTransient || s.transient;
        const QString key = QString::fromLatin1(s.key);
        // The assert only stops a duplicate key in debug builds; otherwise the insert replaces the
        // entry, and the later field is the one found by key.
        Q_ASSERT_X(!m_byKey.contains(key), "FieldTable", s.key);
        m_byKey.insert(key, int(i));
        // When several fields share a code, indexOfCode finds only the first.
        if (s.code != 0 && !m_byCode.contains(s.code))
            m_byCode.insert(s.code, int(i));
    }
}

const std::vector<FieldSpec> &FieldTable::describedSpecs(int kind, int type) const
{
    return described(kind, type).specs;
}

const std::vector<int> &FieldTable::shownOrder(int kind, int type) const
{
    return described(kind, type).shownOrder;
}

// One static mutex serves every table and guards the lazily built cache. The cache key packs kind
// and type and stays distinct for types 0 to 65535.
const FieldTable::Described &FieldTable::described(int kind, int type) const
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const int key = kind * 65536 + type;
    auto it = m_described.find(key);
    if (it != m_described.end())
        return *it;
    Described d;
    d.specs = withCaptions(kind, type);
    d.shownOrder.resize(d.specs.size());
    // Stable sort by caption row, starting from stored order. Fields without a caption row keep
    // order -1, so they sort first. For example, orders -1, 2, 0 give the shown order 0, 2, 1.
    std::iota(d.shownOrder.begin(), d.shownOrder.end(), 0);
    const std::vector<FieldSpec> &specs = d.specs;
    std::stable_sort(d.shownOrder.begin(), d.shownOrder.end(),
                     [&specs](int a, int b) { return specs[size_t(a)].order < specs[size_t(b)].order; });
    return *m_described.insert(key, std::move(d));
}

// Works on a copy, so m_specs keeps no captions. When the form type has no caption table, the
// specs come back as declared, with order -1.
std::vector<FieldSpec> FieldTable::withCaptions(int kind, int type) const
{
    std::vector<FieldSpec> specs = m_specs;
    if (const FormCaptions *captions = findFormCaptions(kind, type)) {
        QHash<QString, int> byKey;
        for (int i = 0; i < captions->count; ++i)
            byKey.insert(QString::fromLatin1(captions->rows[i].key), i);
        for (FieldSpec &spec : specs) {
            const int order = byKey.value(QString::fromLatin1(spec.key), -1);
            // A field the caption table does not list is kept off the pages. A table with no rows,
            // such as one for a page made only of a row list, hides every field.
            if (order < 0) {
                spec.internal = true;
                continue;
            }
            const FieldCaption *row = &captions->rows[order];
            spec.order = order;
            spec.caption = row->caption;
            // An empty line string in a caption row means no line.
            spec.line = *row->line ? row->line : nullptr;
            spec.section = row->section;
            spec.choices = row->choices;
            spec.calculated = row->flags & FieldCaption::Calculated;
            // a field its class keeps internal (one a province does not use) stays off the pages
            spec.internal = spec.internal || (row->flags & FieldCaption::Internal);
            spec.sin = row->flags & FieldCaption::Sin;
            spec.birthDate = row->flags & FieldCaption::BirthDate;
            spec.noPrint = row->flags & FieldCaption::NoPrint;
        }
    }
    return specs;
}

// Static, because section names belong to the form type, not to a table. The list is in the
// caption table's order, and empty when the type has none.
QStringList FieldTable::sectionNames(int kind, int type)
{
    QStringList names;
    if (const FormCaptions *captions = findFormCaptions(kind, type))
        for (int i = 0; i < captions->sectionCount; ++i)
            names << QString::fromUtf8(captions->sections[i]);
    return names;
}

// A new record starts with the numeric defaults, empty texts and every date unparsed.
FieldRecord::FieldRecord(const FieldTable &table)
    : m_table(&table), m_num(table.numericDefaults()), m_str(size_t(table.textCount())),
      m_days(size_t(table.textCount()), kUnparsed)
{
}

void FieldRecord::reset()
{
    m_num = m_table->numericDefaults();
    for (QString &t : m_str)
        t = QString();
    std::fill(m_days.begin(), m_days.end(), kUnparsed);
}

// The day cache is mutable, so this const read can fill it. An empty or unparsable text caches the
// invalid date's day, so later calls do not parse it again.
QDate FieldRecord::date(int i) const
{
    const size_t s = size_t(m_table->slot(i));
    qint64 &day = m_days[s];
    if (day == kUnparsed)
        day = QDate::fromString(m_str[s], Qt::ISODate).toJulianDay();
    return QDate::fromJulianDay(day);
}

// "yyyy-MM-dd" as QDate::toString(Qt::ISODate) writes it, without its formatter.
static QString isoDateText(const QDate &d)
{
    // Years 1 to 9999 are written digit by digit. For example, 2024-03-05 gives the digits
    // 2,0,2,4, then 0,3, then 0,5. Any other year goes to QDate's own formatter.
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    if (y < 1 || y > 9999)
        return d.toString(Qt::ISODate);
    const char text[10] = {char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10),
                           '-', char('0' + m / 10), char('0' + m % 10), '-', char('0' + day / 10), char('0' + day % 10)};
    return QString::fromLatin1(text, 10);
}

// Text of the form "dddd-dd-dd" with ASCII digits.
static bool isIsoDateText(const QString &t)
{
    // Only the shape is checked: "2024-13-99" passes.
    if (t.size() != 10)
        return false;
    for (int k = 0; k < 10; ++k) {
        const QChar c = t.at(k);
        const bool ok = k == 4 || k == 7 ? c == QLatin1Char('-') : c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!ok)
            return false;
    }
    return true;
}

void FieldRecord::setDate(int i, const QDate &d)
{
    const size_t s = size_t(m_table->slot(i));
    // An invalid date clears the text, and setText leaves the cache unparsed.
    if (!d.isValid()) {
        setText(i, QString());
        return;
    }
    // the same date written again keeps its text (already as written here), and allocates nothing
    if (m_days[s] == d.toJulianDay() && isIsoDateText(m_str[s]))
        return;
    setText(i, isoDateText(d));
    // The day is stored after setText, because setText resets the cache to unparsed.
    m_days[s] = d.toJulianDay();
}

QString FieldRecord::valueText(int i) const
{
    const FieldSpec &s = m_table->spec(i);
    switch (s.kind) {
    case FieldKind::Amount:
        // For example, 12.5 gives "12.50". Integers and flags drop any fraction, and dates and
        // texts return their stored text.
        return QString::number(number(i), 'f', 2);
    case FieldKind::Int:
    case FieldKind::Flag:
        return QString::number(qint64(number(i)));
    default:
        return text(i);
    }
}

bool FieldRecord::setValueText(int i, const QString &v)
{
    const FieldSpec &s = m_table->spec(i);
    if (!FieldTable::isNumeric(s.kind)) {
        if (s.kind == FieldKind::Date) {
            const QDate d = QDate::fromString(v.trimmed(), Qt::ISODate);
            // Blank input clears the date. Text that is not ISO leaves the value unchanged and
            // returns false.
            if (!v.trimmed().isEmpty() && !d.isValid())
                return false;
            setDate(i, d);
        } else {
            setText(i, v);
        }
        return true;
    }
    bool ok = false;
    // Blank input stores 0. Text that is not a number returns false and changes nothing.
    const double d = v.trimmed().isEmpty() ? 0.0 : v.trimmed().toDouble(&ok);
    if (!v.trimmed().isEmpty() && !ok)
        return false;
    // An integer or flag drops its fraction toward zero: "3.7" stores 3, "-3.7" stores -3.
    setNumber(i, s.kind == FieldKind::Amount ? d : double(qint64(d)));
    return true;
}

namespace {
// Two amounts are the same when they differ only by the rounding of a
// recalculation that added the same figures in another order.
bool sameNumber(double a, double b)
{
    // The tolerance is 1e-9 times the larger magnitude, and at least 1e-9. For example, 1000000
    // and 1000000.0005 differ by 5e-4, under the 1e-3 allowed, so they are the same.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}
} // namespace

bool FieldRecord::sameValues(const FieldRecord &other) const
{
    if (!m_table->sameLayout(*other.m_table))
        return false;
    // transient fields are never saved, so they never make a record differ
    for (int i = 0; i < m_table->count(); ++i) {
        if (m_table->isTransient(i))
            continue;
        const bool numeric = FieldTable::isNumeric(m_table->spec(i).kind);
        // Numbers are compared with a tolerance and texts exactly, so a date compares by its text.
        if (numeric ? !sameNumber(number(i), other.number(i)) : text(i) != other.text(i))
            return false;
    }
    return true;
}

void FieldRecord::copyFrom(const FieldRecord &other)
{
    // When the layouts differ, nothing is copied.
    if (!m_table->sameLayout(*other.m_table))
        return;
    m_num = other.m_num;
    m_str = other.m_str;
    // The day cache is copied with the texts, so dates parsed in the other record are not parsed
    // again.
    m_days = other.m_days;
}

static void skipValue(MyDataStream &ar, quint8 kind)
{
    switch (FieldKind(kind)) {
    case FieldKind::Amount: { double d; ar >> d; break; }
    case FieldKind::Int: { qint32 v; ar >> v; break; }
    case FieldKind::Flag: { quint8 v; ar >> v; break; }
    case FieldKind::Date:
    case FieldKind::Text: { QString s; ar >> s; break; }
    default: ar.setStatus(QDataStream::ReadCorruptData); break;
    }
}

namespace {
// A whole number stored as an amount ("1234567.00"), as an integer; none for a
// fraction or a number no integer field can hold.
bool wholeNumber(double v, qint64 &out)
{
    // Accepts values up to the qint32 range that are within 0.005 of an integer. For example,
    // 12.004 gives 12, while 12.01 and 3e9 are refused.
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0 || std::fabs(v - std::round(v)) > 0.005)
        return false;
    out = qint64(std::round(v));
    return true;
}

// A field whose calculator row names a choice list takes only its codes.
bool isListedCode(const FieldSpec &spec, qint64 code)
{
    if (!spec.choices)
        return true;
    // With no choice list, any code is accepted.
    for (const auto &choice : choiceList(QString::fromLatin1(spec.choices)))
        if (choice.first == code)
            return true;
    return false;
}
} // namespace

// A value written under an older kind of the field: an amount, integer or flag
// becomes the field's new kind where it has a sensible reading (a whole amount a
// code or a number's text, a non-zero amount a set flag); anything else leaves
// the default. Texts and dates are not read as numbers.
static void readConverted(MyDataStream &ar, FieldRecord &record, int i, quint8 storedKind)
{
    double v = 0.0;
    switch (FieldKind(storedKind)) {
    case FieldKind::Amount: ar >> v; break;
    case FieldKind::Int: { qint32 n = 0; ar >> n; v = n; break; }
    case FieldKind::Flag: { quint8 f = 0; ar >> f; v = f ? 1 : 0; break; }
    default: skipValue(ar, storedKind); return;
    }
    // A failed read, or a value that is infinite or NaN, leaves the field as it was.
    if (!ar.ok() || !std::isfinite(v))
        return;
    qint64 whole = 0;
    switch (record.table().spec(i).kind) {
    case FieldKind::Amount: record.setNumber(i, v); break;
    case FieldKind::Int:
        // For example, an older amount 3.00 read into a coded integer field becomes 3 only when 3
        // is one of the list's codes.
        if (wholeNumber(v, whole) && isListedCode(record.table().spec(i), whole))
            record.setNumber(i, double(whole));
        break;
    case FieldKind::Flag: record.setNumber(i, v != 0.0 ? 1 : 0); break;
    case FieldKind::Text:
        // A zero leaves the text as it was. For example, 12.00 becomes "12" and 12.5 becomes
        // "12.50".
        if (v != 0.0)
            record.setText(i, wholeNumber(v, whole) ? QString::number(whole) : QString::number(v, 'f', 2));
        break;
    case FieldKind::Date: break;
    }
}

bool FieldRecord::serialise(MyDataStream &ar)
{
    const int n = m_table->count();
    if (ar.IsStoring()) {
        ar << quint16(n);
        for (int i = 0; i < n; ++i) {
            const FieldSpec &s = m_table->spec(i);
            ar << quint8(s.kind);
            // A transient numeric field writes its default. v is unused for texts and dates, which
            // write their own text.
            const double v = s.transient || !FieldTable::isNumeric(s.kind) ? s.defaultValue : number(i);
            switch (s.kind) {
            case FieldKind::Amount: ar << v; break;
            case FieldKind::Int: ar << qint32(v); break;
            case FieldKind::Flag: ar << quint8(v != 0.0); break;
            // A transient text or date writes an empty text.
            default: ar << (s.transient ? QString() : text(i)); break;
            }
        }
        return ar.ok();
    }
    quint16 stored = 0;
    ar >> stored;
    // Fields the stream lacks keep their current values, so a fresh record keeps its defaults.
    for (int i = 0; i < int(stored) && ar.ok(); ++i) {
        quint8 kind = 0;
        ar >> kind;
        if (!ar.ok())
            break;
        // Stored kinds must lie from 1 (Amount) to 5 (Text).
        if (kind < quint8(FieldKind::Amount) || kind > quint8(FieldKind::Text)) {
            ar.setStatus(QDataStream::ReadCorruptData);   // no such kind: the file is damaged
            break;
        }
        // a transient field (read kind 0) is skipped; one whose kind changed takes its value converted
        if (i >= n || m_table->readKind(i) == 0) {
            skipValue(ar, kind);
            continue;
        }
        if (m_table->readKind(i) != kind) {
            readConverted(ar, *this, i, kind);
            continue;
        }
        const size_t s = size_t(m_table->slot(i));
        switch (FieldKind(kind)) {
        case FieldKind::Amount: ar >> m_num[s]; break;
        case FieldKind::Int: { qint32 v = 0; ar >> v; m_num[s] = v; break; }
        case FieldKind::Flag: { quint8 v = 0; ar >> v; m_num[s] = v ? 1 : 0; break; }
        // New text invalidates the date parsed from the old one.
        default: ar >> m_str[s]; m_days[s] = kUnparsed; break;
        }
    }
    return ar.ok();
}

FieldRecord &FieldRowList::append()
{
    // The row gets the list's table and its defaults. Like any reference into a std::vector, the
    // reference returned is invalidated by the next append.
    m_rows.emplace_back(*m_table);
    return m_rows.back();
}

void FieldRowList::removeAt(int i)
{
    // An index out of range is ignored.
    if (i >= 0 && i < count())
        m_rows.erase(m_rows.begin() + i);
}

bool FieldRowList::sameValues(const FieldRowList &other) const
{
    if (!m_table->sameLayout(*other.m_table) || m_rows.size() != other.m_rows.size())
        return false;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].sameValues(other.m_rows[i]))
            return false;
    return true;
}

void FieldRowList::copyFrom(const FieldRowList &other)
{
    // Same table: the rows are copied whole.
    if (m_table == other.m_table) {
        m_rows = other.m_rows;
        return;
    }
    if (!m_table->sameLayout(*other.m_table))
        return;
    // rows of another library's copy of the table: values only, laid out by this one
    m_rows.clear();
    for (const FieldRecord &row : other.m_rows)
        append().copyFrom(row);
}

bool FieldRowList::serialise(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << qint32(m_rows.size());
        for (FieldRecord &r : m_rows)
            r.serialise(ar);
        return ar.ok();
    }
    qint32 n = 0;
    // every stored row holds at least its two-byte field count
    if (!ar.readCount(n, 2))
        return false;
    // Rows are cleared only after the count is accepted. A read that fails midway keeps the rows
    // read so far.
    m_rows.clear();
    m_rows.reserve(size_t(n));
    for (qint32 i = 0; i < n && ar.ok(); ++i)
        append().serialise(ar);
    return ar.ok();
}

double FieldRowList::sum(int column) const
{
    // Adds the values in one field's numeric slot across all rows. An empty list gives 0.
    double total = 0;
    for (const FieldRecord &r : m_rows)
        total += r.number(column);
    return total;
}
