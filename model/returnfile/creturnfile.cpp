/*
 * Implements the return file that holds two persons, self and spouse, in a two-slot array, plus a
 * dependants record both persons point to. The constructor and keepSpouseAsSelf create each person
 * with the file's mode and the address of m_dependants, so that record must outlive both persons.
 * Copying between files, coupling, province changes, prior-year import and the new-return wizard
 * all work through self() and spouse(), while m_current chooses which person the current-person
 * calls act on.
 */
#include "creturnfile.h"
#include "ctaxdata_form.h"
#include "datanewreturnbasic.h"
#include "formtables.h"
#include "importprioryearoptions.h"
#include "individualtaxdata.h"
#include "taxdata_t1new.h"

CReturnFile::PersonCombo::~PersonCombo() = default;

CReturnFile::CReturnFile(int mode) : m_mode(mode)
{
    // Both persons exist from construction on, each holding the address of this file's
    // m_dependants; that address never changes, because the record is only ever filled or copied
    // in place.
    m_persons[0] = std::make_unique<IndividualTaxData>(mode, &m_dependants);
    m_persons[1] = std::make_unique<IndividualTaxData>(mode, &m_dependants);
}

CReturnFile::~CReturnFile()
{
    // The explicit resets fix the order (self, then spouse). Otherwise the array would destroy its
    // elements in reverse, and they also ensure both persons are gone before m_dependants,
    // declared after m_persons and so destroyed before it.
    clear();
    // self goes first, then the spouse
    m_persons[0].reset();
    m_persons[1].reset();
}

void CReturnFile::clear()
{
    m_dependants.FreeData();
    self()->clear();
    spouse()->clear();
    // Resetting to kSelf makes currentPerson() return self after a clear.
    m_current = kSelf;
}

void CReturnFile::assign(const CReturnFile &other)
{
    // Guards against copying a person onto itself.
    if (&other == this)
        return;
    self()->copyFrom(*other.self());
    spouse()->copyFrom(*other.spouse());
    // a copy of a couple (the optimiser's scratch copy) is calculated as the couple
    self()->setCoupled(other.self()->isCoupled());
    spouse()->setCoupled(other.spouse()->isCoupled());
    m_current = other.m_current;
    // The dependants record is overwritten in place, so this file's persons keep pointing at their
    // own file's record, not at other's.
    m_dependants.copyFrom(other.m_dependants);
}

bool CReturnFile::matches(const CReturnFile &other)
{
    // Both comparisons are made before combining them: written as one && expression, a mismatch on
    // self would skip copying the spouse's header.
    const bool selfMatched = self()->copyHeaderAndCompare(*other.self());
    const bool spouseMatched = spouse()->copyHeaderAndCompare(*other.spouse());
    // The current index is taken from other whatever the comparison results are.
    m_current = other.m_current;
    return selfMatched && spouseMatched;
}

bool CReturnFile::differsFrom(const CReturnFile &other) const
{
    // the dependants count too: an edited dependant must be offered for saving
    return self()->differs(*other.self()) || spouse()->differs(*other.spouse())
        || m_dependants != other.m_dependants;
}

// ---- persons

int CReturnFile::setCurrentPerson(int index)
{
    // Accepts -2 through 11 (kPersonSlots - 3); any other index leaves the current person
    // unchanged and returns it, e.g. setCurrentPerson(12) returns the previous index. An index
    // from 0 to 11 is stored, but currentPerson() then returns null.
    if (index >= kSelf && index <= kPersonSlots - 3)
        m_current = index;
    return m_current;
}

IndividualTaxData *CReturnFile::person(int index) const
{
    // the further slots are never filled
    const int slot = index + 2;
    // The slot is index + 2: kSelf gives 0, kSpouse gives 1, and index 0 gives 2, which fails this
    // test against the array's size of 2.
    if (slot < 0 || slot >= int(m_persons.size()))
        return nullptr;
    return m_persons[size_t(slot)].get();
}

IndividualTaxData *CReturnFile::otherPerson() const
{
    if (m_current == kSelf)
        return spouse();
    if (m_current == kSpouse)
        return self();
    // Reached when a further slot is current, which has no partner.
    return nullptr;
}

bool CReturnFile::isCoupled() const
{
    if (!spouse())
        return false;
    // With a T1 on self, the file is coupled only if the spouse has a T1 too; without one, the
    // spouse's ProvincialCredits form decides.
    if (self()->hasForm(FormType::T1))
        return spouse()->hasForm(FormType::T1);
    return spouse()->hasForm(FormType::ProvincialCredits);
}

int CReturnFile::coupleWith(const CReturnFile &other, CoupledDependants *brought)
{
    // The spouse is emptied before the copy so nothing of the previous spouse survives; other is
    // only read.
    spouse()->clear();
    spouse()->copyFrom(*other.self());
    bringDependants(other.dependants(), brought);
    self()->setCoupled(true);
    spouse()->setCoupled(true);

    const int mine = self()->maritalStatus();
    const int theirs = spouse()->maritalStatus();
    // Self's status wins when both qualify. For example, mine 1 and theirs 3 sets the spouse to 1;
    // mine 4 and theirs 0 sets self to 0; mine 2 and theirs 3 sets both to 0.
    auto withSpouse = [](int status) { return status == 0 || status == 1; };
    if (withSpouse(mine)) {
        spouse()->setMaritalStatus(mine);
    } else if (withSpouse(theirs)) {
        self()->setMaritalStatus(theirs);
    } else {
        self()->setMaritalStatus(0);
        spouse()->setMaritalStatus(0);
    }
    return 1;
}

QList<IndividualTaxData *> CReturnFile::movers(bool both) const
{
    QList<IndividualTaxData *> persons;
    // A single return moves only the current person even when both is true; when a further slot is
    // current the list is empty.
    if (both && isCoupled())
        persons << self() << spouse();
    else if (IndividualTaxData *p = currentPerson())
        persons << p;
    return persons;
}

QList<CReturnFile::LeftBehind> CReturnFile::formsLeftBehind(int newProvince, bool both) const
{
    QList<LeftBehind> left;
    for (const IndividualTaxData *p : movers(both)) {
        const QStringList forms = p->formsLeftBehind(newProvince);
        // Persons who would leave no forms behind are left out of the result.
        if (forms.isEmpty())
            continue;
        QString name;
        p->getTaxpayerText(17, name);
        // The province recorded is the person's present one, the one it would leave, since nothing
        // has moved yet.
        left.append({name.trimmed(), p->province(), forms});
    }
    return left;
}

int CReturnFile::setProvince(int newProvince, bool both)
{
    // The loadability check comes first, so a -1 result means no person was touched.
    if (!CMultiProvsTaxMgr::canLoadProvince(newProvince))
        return -1;
    const QList<IndividualTaxData *> persons = movers(both);
    int moved = 0;
    for (IndividualTaxData *p : persons) {
        // A person already in the new province is skipped and not counted: for a couple where only
        // self lives elsewhere, the result is 1.
        if (p->province() == newProvince)
            continue;
        p->setProvince(p->province(), newProvince);
        ++moved;
    }
    return moved;
}

void CReturnFile::keepSpouseAsSelf()
{
    // The old self is moved out before the spouse takes slot 0, and the new empty spouse gets the
    // same mode and dependants address; the old self is cleared and then destroyed.
    std::unique_ptr<IndividualTaxData> previous = std::move(m_persons[0]);
    m_persons[0] = std::move(m_persons[1]);
    m_persons[1] = std::make_unique<IndividualTaxData>(m_mode, &m_dependants);
    previous->clear();
    previous.reset();
    self()->setCoupled(false);
    m_current = kSelf;
}

void CReturnFile::keepSelfOnly()
{
    spouse()->clear();
    self()->setCoupled(false);
    m_current = kSelf;
}

void CReturnFile::listLoadedProvinces(QList<int> &list) const
{
    // Any index other than kSpouse, including a further slot, reads self's provinces.
    const IndividualTaxData *p = m_current == kSpouse ? spouse() : self();
    p->provinceManager().listLoadedProvinces(list);
}

void listAvailableForms(const QList<int> &provinces, QList<int> &types)
{
    // a form of several tables (the T2125 is federal and self-employment) is listed once
    const auto add = [&types](int type) {
        if (!types.contains(type))
            types.append(type);
    };
    for (int province : provinces) {
        // Provinces outside [Province::None, kProvinceCount) are skipped, which also keeps the
        // Province_Forms_Info index in range.
        if (province < Province::None || province >= kProvinceCount)
            continue;
        const ProvinceForms &rows = Province_Forms_Info[province];
        for (int i = 0; i < rows.count; ++i)
            if (rows.rows[i].mustHave == 0)
                add(rows.rows[i].type);
    }
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const FederalFormRow &row = Federal_Forms_Info[i];
        // A federal row is listed only when its flag1 low bit is set, its flag2 is zero and the
        // form is not expired; T1Summary, T1 and Schedule10 are then excluded outright.
        if (!(row.flag1 & 1) || row.flag2 != 0 || IsFormExpired(row.type, 0))
            continue;
        if (row.type == FormType::T1Summary || row.type == FormType::T1 || row.type == FormType::Schedule10)
            continue;
        add(row.type);
    }
    // SFD forms are appended after the provincial and federal ones with no filter other than the
    // duplicate check, so the list keeps that order of first appearance.
    for (int i = 0; i < SFD_Forms_Num; ++i)
        add(SFD_Forms_Info[i]);
}

void CReturnFile::importPriorYear(const ImportPriorYearOptions &options, int edition)
{
    // Whether the file is coupled is taken before self's carry-forward, so the choice rests on the
    // file as read.
    const bool coupled = isCoupled();
    self()->carryForwardPriorYear(options, edition);
    if (coupled) {
        spouse()->carryForwardPriorYear(options, edition);
        return;
    }
    if (!options.makeCoupled)
        return;
    IndividualTaxData *me = self();
    // The status is set to 0 before initNewReturn reads it, so the new spouse record also receives
    // 0; self's own names, SIN and birth date become the spouse's partner fields.
    me->setMaritalStatus(0);
    me->setCoupled(true);
    spouse()->initNewReturn(me->province(), me->spouseFirstName(), me->spouseLastName(), me->spouseSin(),
                            me->spouseDateOfBirth(), me->maritalStatus(), me->firstName(), me->lastName(),
                            me->sin(), me->dateOfBirth(), true);
}

int CReturnFile::applyNewReturnData(const DataNewReturnBasic &data)
{
    const int status = data.fld_MaritalStatus.value();
    const bool withSpouse = data.hasSpouse();
    // With a spouse but no coupled box, self gets the spouse transfer forms, but the spouse record
    // is not initialised.
    const bool spouseReturn = withSpouse && data.fld_Coupled.value();

    IndividualTaxData *me = self();
    me->initNewReturn(data.fld_TaxPronv.value(), data.fld_FirstName.value(), data.fld_LastName.value(),
                      data.fld_sin.value(), data.fld_dob.value(), status, data.fld_FirstNameSpouse.value(),
                      data.fld_LastNameSpouse.value(), data.fld_sinSpouse.value(), data.fld_dobSpouse.value(),
                      spouseReturn);
    auto add = [](IndividualTaxData *p, bool wanted, int type) {
        // getForm is called with create true, so a ticked box makes the form exist; an unticked
        // box adds nothing.
        if (wanted)
            p->getForm(type, 0, true);
    };
    add(me, data.fld_bSch3.value(), FormType::Schedule3);
    add(me, data.fld_bSch4.value(), FormType::Worksheet5000D1);
    add(me, data.fld_bSch6.value(), FormType::Schedule6);
    add(me, data.fld_bSch7.value(), FormType::Schedule7);
    add(me, data.fld_bSch9.value(), FormType::Schedule9);
    // The Schedule 11 box adds tuition forms through addTuitionForms rather than a single type,
    // and the Sch4 box above adds Worksheet5000D1.
    if (data.fld_bSch11.value())
        me->addTuitionForms();
    add(me, data.fld_bSch15.value(), FormType::Schedule15);
    add(me, data.fld_bT776.value(), FormType::T776);
    add(me, data.fld_bT2125.value(), FormType::T2125);
    add(me, data.fld_bT1DD.value(), FormType::T1DD);
    if (withSpouse)
        me->addSpouseTransferForms();

    if (spouseReturn) {
        IndividualTaxData *sp = spouse();
        sp->initNewReturn(data.fld_TaxPronvSpouse.value(), data.fld_FirstNameSpouse.value(),
                          data.fld_LastNameSpouse.value(), data.fld_sinSpouse.value(), data.fld_dobSpouse.value(),
                          status, data.fld_FirstName.value(), data.fld_LastName.value(), data.fld_sin.value(),
                          data.fld_dob.value(), true);
        // The spouse gets only the Schedule 7, T776, tuition, transfer and Schedule 6 forms;
        // Schedule 3, 9 and 15, the T2125, the T1DD and the worksheet go to self alone.
        add(sp, data.fld_bSch7.value(), FormType::Schedule7);
        add(sp, data.fld_bT776.value(), FormType::T776);
        if (data.fld_bSch11.value())
            sp->addTuitionForms();
        sp->addSpouseTransferForms();
        add(sp, data.fld_bSch6.value(), FormType::Schedule6);
    }
    // The dependants record is sized after both persons are set up, and the recalculation's result
    // is what the wizard receives.
    m_dependants.AllocData(DependantInfoStruct::kSlots);
    return recalculate(-1, nullptr);
}

void CReturnFile::addAllForms()
{
    // Only self gets every form, while the spouse is left as it is.
    self()->addAllForms();
}
