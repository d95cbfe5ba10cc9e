#pragma once
#include <QDate>
#include <QString>
#include <QVector>
#include <algorithm>
#include <vector>

class MyDataStream;

// One dependant of the household.
struct DependantInfo
{
    enum Relation { None = 0, Child = 1, Other = 2 };
    QString firstName;
    QString lastName;
    QString sin;
    QDate birthDate;
    int relation = None;
    bool infirm = false;
    double netIncome = 0.0;
    // Who the dependant is, whatever its name or date of birth becomes: unique in the
    // return file (0: none yet). Rows of forms that belong to a dependant name it so.
    int id = 0;

    bool isUsed() const { return relation != None || !firstName.isEmpty() || !lastName.isEmpty() || birthDate.isValid(); }
    // Age at the end of the tax year.
    int ageAtYearEnd(int taxYear = 2024) const { return birthDate.isValid() ? taxYear - birthDate.year() : -1; }
    bool operator==(const DependantInfo &o) const;
    bool operator!=(const DependantInfo &o) const { return !(*this == o); }
};

// The dependants record shared by both spouses of a return file.
class DependantInfoStruct
{
public:
    static constexpr int kSlots = 12;

    void AllocData(int count);
    void FreeData() { m_slots.clear(); }
    // Slots taken out of the record, in order, while the return is open: the other
    // spouse's records follow them (neither copied nor stored).
    void noteRemoved(int slot) { m_removed.push_back(slot); }
    int removalCount() const { return int(m_removed.size()); }
    int removedSlotAt(int n) const { return m_removed[size_t(n)]; }
    int count() const { return int(m_slots.size()); }
    DependantInfo &at(int i) { return m_slots[size_t(i)]; }
    const DependantInfo &at(int i) const { return m_slots[size_t(i)]; }

    // Reads or writes the record; false on a damaged stream.
    bool serilize(int version, MyDataStream &ar);
    void copyFrom(const DependantInfoStruct &other)
    {
        m_slots = other.m_slots;
        m_lastId = other.m_lastId;
    }
    bool operator==(const DependantInfoStruct &other) const;
    bool operator!=(const DependantInfoStruct &other) const { return !(*this == other); }

    // Queries; ages are those at the end of the tax year, ranges inclusive.
    int GetDepChildrenNumberForLine305() const;          // children under 18
    int GetDepOtherThanChildrenNumberForLine305() const; // other dependants
    int GetDepChildrenNumberBetweenAges(int fromAge, int toAge) const;
    int GetDepChildrenNumberBetweenAges_Infirm(int fromAge, int toAge, bool infirm) const;
    int GetDepNumberBetweenAges(int fromAge, int toAge) const;
    // Infirm dependants aged at least minAge; a negative minAge counts every infirm dependant.
    int GetInfirmDependantsNumberNotUnderAge(int minAge) const;
    int GetInfirmDependentNumberUnderAge18() const;
    // True when some dependant of the record is marked infirm.
    bool HasInfirmDependant() const;

    // The slots of the children whose disability amount the family claims on line 31800
    // (claimed: what the line holds): the children marked infirm, of any age; with no dependant
    // marked, the fewest children under 18 the claim can hold (claimed over perChild, the
    // largest federal amount one child gives), the youngest first. None without a claim.
    QVector<int> disabilityClaimedChildren(double claimed, double perChild) const;
    // The slot of the child a name gives ("Zoe", or "Zoe Roy"; letter case and spaces aside):
    // -1 when no child of the record has it, or several do.
    int childNamed(const QString &name) const;
    // The name a form shows for the dependant of a slot: the first name, with the last name
    // when another child of the record has the same first name.
    QString childName(int slot) const;
    // The slots of the children a name fits ("Zoe", or "Zoe Roy"; letter case and spaces
    // aside): those of the whole name, else those of the first name.
    QVector<int> childrenNamed(const QString &name) const;

    // Identities: every used slot holds one of its own, kept in the return file; an id is
    // never handed out twice in a file (nor one a form still names, once noted).
    // Gives each used slot without one (or sharing one) a new id, and clears the id of an
    // empty slot.
    void assignIds();
    // The slot of the dependant of an id; -1 when none holds it (removed, or 0).
    int slotOfId(int id) const;
    // An id named elsewhere (a form's row) is never handed out again.
    void noteIdInUse(int id) { m_lastId = std::max(m_lastId, id); }
    int newId() { return ++m_lastId; }
    // The same person: first name, last name and date of birth (letter case and spaces aside).
    static bool samePerson(const DependantInfo &a, const DependantInfo &b);

    // What the recalculation works out for the family's dependants, kept in memory only
    // (neither stored, copied nor compared): the family's line 31800 claims (both spouses'),
    // and each slot's part of the child care expenses the family deducts (line 21400).
    void setFamilyDisabilityClaim(double claimed) { m_familyDisabilityClaim = claimed; }
    double familyDisabilityClaim() const { return m_familyDisabilityClaim; }
    void setCareDeducted(const QVector<double> &bySlot) { m_careDeducted = bySlot; }
    double careDeducted(int slot) const { return slot >= 0 && slot < m_careDeducted.size() ? m_careDeducted[slot] : 0.0; }

private:
    std::vector<DependantInfo> m_slots;
    std::vector<int> m_removed;
    int m_lastId = 0;
    double m_familyDisabilityClaim = 0.0;
    QVector<double> m_careDeducted;
};
