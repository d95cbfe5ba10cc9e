#pragma once
#include "formentry.h"
#include <QHash>
#include <QList>
#include <QVector>
#include <algorithm>
#include <memory>
#include <unordered_map>

// Key and object of each entry record, for the list's indexes.
inline int entryKey(const FormEntry &e) { return e.type; }
inline const void *entryObject(const FormEntry &e) { return e.object.get(); }
inline int entryKey(const NoteEntry &e) { return e.id; }
inline const void *entryObject(const NoteEntry &e) { return e.note.get(); }
inline int entryKey(const WizardEntry &e) { return e.type; }
inline const void *entryObject(const WizardEntry &e) { return e.object.get(); }

// An ordered list of entry records, indexed by key (type, or id for notes) and
// by object, so that the calculation finds a form in constant time. Records are
// allocated one by one, so their addresses never move. The list owns the records
// appended to it as unique pointers and deletes them, in list order, when they
// are removed or the list is cleared; a record appended by address stays its
// caller's (linked only).
template <class Entry>
class EntryList
{
public:
    using const_iterator = typename QList<Entry *>::const_iterator;

    EntryList() = default;
    EntryList(const EntryList &) = delete;
    EntryList &operator=(const EntryList &) = delete;
    ~EntryList() { clear(); }

    int count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    Entry *at(int i) const { return m_items.at(i); }
    int indexOf(const Entry *e) const { return m_items.indexOf(const_cast<Entry *>(e)); }
    const QList<Entry *> &items() const { return m_items; }
    const_iterator begin() const { return m_items.cbegin(); }
    const_iterator end() const { return m_items.cend(); }

    // Entries with the key, in list order.
    const QVector<Entry *> &withKey(int key) const
    {
        static const QVector<Entry *> none;
        auto it = m_byKey.constFind(key);
        return it == m_byKey.cend() ? none : it.value();
    }
    int countKey(int key) const { return withKey(key).size(); }
    Entry *firstWithKey(int key) const
    {
        const QVector<Entry *> &v = withKey(key);
        return v.isEmpty() ? nullptr : v.first();
    }
    // The first entry in list order that holds the object; null for none.
    Entry *holding(const void *object) const { return object ? m_byObject.value(object, nullptr) : nullptr; }

    // Appends a record the list owns from now on; returns it.
    Entry *append(std::unique_ptr<Entry> owned)
    {
        Entry *e = owned.get();
        m_owned.emplace(e, std::move(owned));
        append(e);
        return e;
    }

    // Links a record its caller keeps (and takes back with take).
    void append(Entry *e)
    {
        m_items.append(e);
        m_byKey[entryKey(*e)].append(e);
        if (const void *o = entryObject(*e))
            if (!m_byObject.contains(o))
                m_byObject.insert(o, e);
    }

    void moveToFront(Entry *e)
    {
        const int i = indexOf(e);
        if (i <= 0)
            return;
        m_items.move(i, 0);
        QVector<Entry *> &v = m_byKey[entryKey(*e)];
        v.removeOne(e);
        v.prepend(e);
        if (const void *o = entryObject(*e))
            m_byObject.insert(o, e);
    }

    // Unlinks the record and deletes it when the list owns it; false when it is not in the list.
    bool take(Entry *e) { return unlink(e) && (m_owned.erase(e), true); }
    bool remove(Entry *e) { return take(e); }

    // Unlinks an owned record and hands it to the caller; null when the list does not own it.
    std::unique_ptr<Entry> release(Entry *e)
    {
        auto it = m_owned.find(e);
        if (it == m_owned.end() || !unlink(e))
            return nullptr;
        std::unique_ptr<Entry> owned = std::move(it->second);
        m_owned.erase(it);
        return owned;
    }

    // Puts the same records in a new order; false, and nothing changed, unless
    // order holds each record of the list once.
    bool reorder(const QList<Entry *> &order)
    {
        QList<Entry *> sorted = order;
        QList<Entry *> current = m_items;
        std::sort(sorted.begin(), sorted.end());
        std::sort(current.begin(), current.end());
        if (sorted != current)
            return false;
        m_items.clear();
        m_byKey.clear();
        m_byObject.clear();
        for (Entry *e : order)
            append(e);
        return true;
    }

    // Drops the index of an object its record no longer holds (deleted in place).
    void forgetObject(const void *object) { m_byObject.remove(object); }

    // Unlinks every record, then deletes the owned ones in list order.
    void clear()
    {
        const QList<Entry *> all = m_items;
        std::unordered_map<const Entry *, std::unique_ptr<Entry>> owned;
        owned.swap(m_owned);
        m_items.clear();
        m_byKey.clear();
        m_byObject.clear();
        for (Entry *e : all)
            owned.erase(e);
    }

private:
    bool unlink(Entry *e)
    {
        const int i = indexOf(e);
        if (i < 0)
            return false;
        m_items.removeAt(i);
        auto k = m_byKey.find(entryKey(*e));
        k.value().removeOne(e);
        if (k.value().isEmpty())
            m_byKey.erase(k);
        const void *o = entryObject(*e);
        if (o && m_byObject.value(o) == e) {
            m_byObject.remove(o);
            for (Entry *other : qAsConst(m_items))
                if (entryObject(*other) == o) {
                    m_byObject.insert(o, other);
                    break;
                }
        }
        return true;
    }

    QList<Entry *> m_items;
    QHash<int, QVector<Entry *>> m_byKey;
    QHash<const void *, Entry *> m_byObject;
    std::unordered_map<const Entry *, std::unique_ptr<Entry>> m_owned;
};
