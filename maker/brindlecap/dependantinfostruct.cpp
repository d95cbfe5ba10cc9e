/*
 * Implements the shared dependants record. Its slots are stored as a count followed by each slot's
 * fields, and compared slot by slot. They are counted by relation, age at year end and infirmity
 * for the return's lines, matched to children by name, and given ids that stay with the person.
 * The queries only read the slots. serilize and assignIds rewrite them.
 */
#include "dependantinfostruct.h"
#include "mydatastream.h"
#include <algorithm>
#include <cmath>

bool DependantInfo::operator==(const DependantInfo &o) const
{
    return firstName == o.firstName && lastName == o.lastName && sin == o.sin && birthDate == o.birthDate
        && relation == o.relation && infirm == o.infirm && netIncome == o.netIncome && id == o.id;
}

// A negative count gives an empty record. resize keeps the first slots up to count and adds
// default slots (relation None, not used).
void DependantInfoStruct::AllocData(int count)
{
    if (count < 0)
        count = 0;
    m_slots.resize(size_t(count));
}

bool DependantInfoStruct::serilize(int, MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << qint32(m_slots.size());
        for (const DependantInfo &d : m_slots)
            ar << d.firstName << d.lastName << d.sin << d.birthDate << qint32(d.relation) << quint8(d.infirm)
               << d.netIncome;
        return ar.ok();
    }
    qint32 n = 0;
    // a slot holds at least three empty strings, a date, two ints and a double
    if (!ar.readCount(n, 12 + 8 + 4 + 1 + 8))
        return false;
    // Slots are read into a separate vector and swapped in only after every slot has read, so a
    // stream that fails partway leaves the record as it was.
    std::vector<DependantInfo> readSlots(static_cast<size_t>(n));
    for (DependantInfo &d : readSlots) {
        qint32 rel = 0;
        quint8 infirm = 0;
        ar >> d.firstName >> d.lastName >> d.sin >> d.birthDate >> rel >> infirm >> d.netIncome;
        if (!ar.ok())
            return false;
        d.relation = rel;
        d.infirm = infirm != 0;
    }
    m_slots.swap(readSlots);
    return true;
}

bool DependantInfoStruct::operator==(const DependantInfoStruct &other) const
{
    // readSlots never used compare equal to missing ones
    const size_t n = std::max(m_slots.size(), other.m_slots.size());
    // Missing slots compare as default ones, so a record with trailing default slots equals a
    // shorter one. A slot holding a name, a date or an id still differs.
    const DependantInfo empty;
    for (size_t i = 0; i < n; ++i) {
        const DependantInfo &a = i < m_slots.size() ? m_slots[i] : empty;
        const DependantInfo &b = i < other.m_slots.size() ? other.m_slots[i] : empty;
        if (a != b)
            return false;
    }
    return true;
}

int DependantInfoStruct::GetDepChildrenNumberForLine305() const
{
    // A child with no valid birth date has age -1, so it never counts here.
    return GetDepChildrenNumberBetweenAges(0, 17);
}

int DependantInfoStruct::GetDepOtherThanChildrenNumberForLine305() const
{
    int n = 0;
    for (const DependantInfo &d : m_slots)
        if (d.relation == DependantInfo::Other)
            ++n;
    return n;
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges(int fromAge, int toAge) const
{
    int n = 0;
    for (const DependantInfo &d : m_slots) {
        // The age is the difference of years only: a child born on the last day of 2010 is 14 for
        // 2024.
        const int age = d.ageAtYearEnd();
        if (d.relation == DependantInfo::Child && age >= fromAge && age <= toAge)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges_Infirm(int fromAge, int toAge, bool infirm) const
{
    int n = 0;
    for (const DependantInfo &d : m_slots) {
        const int age = d.ageAtYearEnd();
        if (d.relation == DependantInfo::Child && d.infirm == infirm && age >= fromAge && age <= toAge)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetDepNumberBetweenAges(int fromAge, int toAge) const
{
    int n = 0;
    for (const DependantInfo &d : m_slots) {
        const int age = d.ageAtYearEnd();
        // Every relation but None counts, children and other dependants alike.
        if (d.relation != DependantInfo::None && age >= fromAge && age <= toAge)
            ++n;
    }
    return n;
}

int DependantInfoStruct::GetInfirmDependantsNumberNotUnderAge(int minAge) const
{
    int n = 0;
    for (const DependantInfo &d : m_slots)
        if (d.relation != DependantInfo::None && d.infirm && (minAge < 0 || d.ageAtYearEnd() >= minAge))
            ++n;
    return n;
}

int DependantInfoStruct::GetInfirmDependentNumberUnderAge18() const
{
    int n = 0;
    for (const DependantInfo &d : m_slots) {
        const int age = d.ageAtYearEnd();
        if (d.relation != DependantInfo::None && d.infirm && age >= 0 && age < 18)
            ++n;
    }
    return n;
}

bool DependantInfoStruct::HasInfirmDependant() const
{
    for (const DependantInfo &d : m_slots)
        if (d.relation != DependantInfo::None && d.infirm)
            return true;
    return false;
}

QVector<int> DependantInfoStruct::disabilityClaimedChildren(double claimed, double perChild) const
{
    QVector<int> children;
    // A claim under a cent gives no children.
    if (claimed < 0.009)
        return children;
    // When any dependant, child or other, is marked infirm, only the infirm children count, at any
    // known age. Otherwise the children under 18 count.
    const bool marked = HasInfirmDependant();
    for (int i = 0; i < count(); ++i) {
        const DependantInfo &d = m_slots[size_t(i)];
        const int age = d.ageAtYearEnd();
        if (d.relation == DependantInfo::Child && age >= 0 && (marked ? d.infirm : age < 18))
            children.append(i);
    }
    if (marked)
        return children;
    // the youngest first; a claim counts at least one child
    std::stable_sort(children.begin(), children.end(),
                     [this](int a, int b) { return m_slots[size_t(a)].birthDate > m_slots[size_t(b)].birthDate; });
    // For example, claimed 20000 and perChild 9428 give 2.12, which rounds up to 3 children. The
    // small epsilon keeps an exact multiple, such as 18856, at 2. A perChild of 0 or less holds
    // one child.
    const int held = perChild > 0.0 ? int(std::ceil(claimed / perChild - 1e-9)) : 1;
    children.resize(std::min(children.size(), std::max(1, held)));
    return children;
}

namespace {
QString nameKey(const QString &text)
{
    // The key trims the name, collapses inner spaces and folds case, so " Zoe  ROY" and "zoe roy"
    // match.
    return text.simplified().toCaseFolded();
}
} // namespace

QVector<int> DependantInfoStruct::childrenNamed(const QString &name) const
{
    QVector<int> found;
    const QString key = nameKey(name);
    if (key.isEmpty())
        return found;
    // The first-name pass runs only when the whole-name pass found no child.
    for (int pass = 0; pass < 2 && found.isEmpty(); ++pass) {
        // the whole name first, then the first name alone
        for (int i = 0; i < count(); ++i) {
            const DependantInfo &d = m_slots[size_t(i)];
            if (d.relation != DependantInfo::Child)
                continue;
            const QString candidate = pass == 0 ? d.firstName + QLatin1Char(' ') + d.lastName : d.firstName;
            if (nameKey(candidate) == key)
                found.append(i);
        }
    }
    return found;
}

int DependantInfoStruct::childNamed(const QString &name) const
{
    const QVector<int> found = childrenNamed(name);
    // An absent name gives -1, and so does one that several children share.
    return found.size() == 1 ? found.first() : -1;
}

void DependantInfoStruct::assignIds()
{
    // m_lastId is first raised to every id held, so newId never repeats an id already in a slot.
    for (const DependantInfo &d : m_slots)
        noteIdInUse(d.id);
    for (size_t i = 0; i < m_slots.size(); ++i) {
        DependantInfo &d = m_slots[i];
        if (!d.isUsed()) {
            d.id = 0;
            continue;
        }
        // An id of 0 or less, or one an earlier slot already holds, is replaced. The earliest
        // holder keeps it. For example, ids 4 and 4 with m_lastId 4 become 4 and 5.
        bool taken = d.id <= 0;
        for (size_t j = 0; j < i && !taken; ++j)
            taken = m_slots[j].id == d.id;
        if (taken)
            d.id = newId();
    }
}

int DependantInfoStruct::slotOfId(int id) const
{
    if (id <= 0)
        return -1;
    for (int i = 0; i < count(); ++i)
        if (m_slots[size_t(i)].id == id && m_slots[size_t(i)].isUsed())
            return i;
    return -1;
}

bool DependantInfoStruct::samePerson(const DependantInfo &a, const DependantInfo &b)
{
    return nameKey(a.firstName) == nameKey(b.firstName) && nameKey(a.lastName) == nameKey(b.lastName)
        && a.birthDate == b.birthDate;
}

QString DependantInfoStruct::childName(int slot) const
{
    if (slot < 0 || slot >= count())
        return QString();
    const DependantInfo &d = m_slots[size_t(slot)];
    // Only another child with the same first name (compared by the folded key) brings in the last
    // name.
    for (int i = 0; i < count(); ++i)
        if (i != slot && m_slots[size_t(i)].relation == DependantInfo::Child
            && nameKey(m_slots[size_t(i)].firstName) == nameKey(d.firstName))
            return (d.firstName + QLatin1Char(' ') + d.lastName).simplified();
    return d.firstName.simplified();
}
