/*
 * Keeps one provincial tax manager per province slot, each made by the GetTaxManager entry point
 * of that province's plug-in library, and passes the return's calculation stages on to the
 * managers that are loaded. Libraries are found by full path in a library folder through a
 * process-wide registry that keeps them loaded, while the managers live in shared_ptr slots and
 * forms they create are wrapped with a deleter built from that slot. getManager fills a slot, and
 * most forwarders then visit every filled slot in ascending order. A few use only the first loaded
 * slot or the manager of m_currentProvince. Coupled operations run only in mode 0 and pair the
 * first loaded managers of the two persons.
 */
#include "cmultiprovstaxmgr.h"
#include <memory>
#include "ctaxdata_form.h"
#include "fieldcaptions.h"
#include "formtables.h"
#include "formtypes.h"
#include "messages.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <atomic>
#include <mutex>

namespace {
// A function-local static, built on first use; an empty value means no override, and libraryFolder
// then falls back to the application's folder.
QString &folderOverride()
{
    static QString folder;
    return folder;
}
// Counts every load call made through tryLoad, from both the registry and canLoadProvince; it is
// atomic because canLoadProvince loads without holding the registry lock.
std::atomic<int> g_loadAttempts{0};

bool tryLoad(QLibrary *lib)
{
    // The count is raised before loading, so failed tries are counted as well.
    ++g_loadAttempts;
    return lib->load();
}

// The plug-ins loaded by every manager of the process. A plug-in stays loaded from
// its first load to the end of the process: managers of several persons, and of
// files calculated in parallel, share it, and no library is ever closed under a
// manager running its code. Failed loads are not kept: the next request tries again.
class PluginRegistry
{
public:
    static PluginRegistry &instance()
    {
        static PluginRegistry registry;
        return registry;
    }

    // The entry point of the plug-in fileName of the library folder, loading it on
    // first use; null when it cannot be loaded (libraryMissing) or has no entry point.
    GetTaxManagerFn entry(const QString &fileName, QString &path, bool &libraryMissing)
    {
        // The lookup, the load and the insert all run under one lock, so two threads asking for
        // the same path load the library only once.
        std::lock_guard<std::mutex> lock(m_mutex);
        // the folder is read under the lock: its first reading fills a cache of Qt's
        path = QStringLiteral("%1/%2").arg(CMultiProvsTaxMgr::libraryFolder(), fileName);
        libraryMissing = false;
        // The cache key is the full path, so a plug-in reached through a different folder is
        // loaded again; value() gives null for an unknown path, which falls through to loading.
        if (GetTaxManagerFn known = m_entries.value(path))
            return known;
        std::unique_ptr<QLibrary> lib = loadLibrary(path);
        if (!lib) {
            libraryMissing = true;
            return nullptr;
        }
        auto found = reinterpret_cast<GetTaxManagerFn>(lib->resolve("GetTaxManager"));
        // A library without the entry point is unloaded and not cached, so every request for it
        // reloads it and returns null while libraryMissing stays false.
        if (!found) {
            lib->unload();
            return nullptr;
        }
        m_entries.insert(path, found);
        lib.release();   // never unloaded: its handle stays open to the end of the process
        return found;
    }

private:
    // Two tries, as a file being copied in may fail the first one.
    static std::unique_ptr<QLibrary> loadLibrary(const QString &path)
    {
        // Each try uses a fresh QLibrary object, so nothing from the failed try is reused.
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto lib = std::make_unique<QLibrary>(path);
            if (tryLoad(lib.get()))
                return lib;
        }
        return nullptr;
    }

    std::mutex m_mutex;   // a standard mutex: a ThreadSanitizer build follows it
    QHash<QString, GetTaxManagerFn> m_entries;
};

// The captions of the provincial forms are registered by the plug-ins, each of which
// holds the provincial classes: the captions of a province's form asked for before
// any plug-in is loaded load that province's plug-in (a missing one gives none).
void loadCaptionsOf(int kind, int type)
{
    // Only form kinds with a type inside the form table are handled; a type of 0 or one past the
    // table is skipped.
    if (kind != CTaxData_Form::KindForm || type <= 0 || type >= kFormTableSize)
        return;
    const int province = Global_Forms_Info[type].province;
    QString fileName;
    // A temporary manager in mode 0 with no dependants is made only to look up the library's file
    // name.
    if (!IsProvinceSupported(province) || !CMultiProvsTaxMgr(0, nullptr).getProvinceLibraryName(province, fileName))
        return;
    QString path;
    bool libraryMissing = false;
    // The result is discarded on purpose: the load itself is what registers the province's
    // captions, so path and libraryMissing go unused.
    PluginRegistry::instance().entry(fileName, path, libraryMissing);
}

// Installs that loader while the model is loaded.
struct CaptionLoader
{
    // Built during static initialization of this file and removed during static destruction, so
    // the loader is installed for the life of the model.
    CaptionLoader() { setCaptionLoader(&loadCaptionsOf); }
    ~CaptionLoader() { setCaptionLoader(nullptr); }
} g_captionLoader;
} // namespace

CMultiProvsTaxMgr::CMultiProvsTaxMgr(int mode, DependantInfoStruct *dependants)
    : m_mode(mode), m_dependants(dependants)
{
}

CMultiProvsTaxMgr::~CMultiProvsTaxMgr()
{
    unloadAll();
}

QString CMultiProvsTaxMgr::libraryFolder()
{
    // The folder is chosen in this order: the override, then the application's folder, then the
    // folder of the running executable read from /proc/self/exe. section(0, -2) drops the file
    // name, so "/opt/app/bin/prog" gives "/opt/app/bin".
    if (!folderOverride().isEmpty())
        return folderOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

void CMultiProvsTaxMgr::setLibraryFolder(const QString &folder)
{
    // Takes effect the next time a path is built; entries the registry already cached under the
    // old folder stay in it.
    folderOverride() = folder;
}

int CMultiProvsTaxMgr::loadAttempts()
{
    return g_loadAttempts.load();
}

void CMultiProvsTaxMgr::setDependants(DependantInfoStruct *dependants)
{
    m_dependants = dependants;
    // Passes the new dependants to each manager already loaded; managers loaded later receive them
    // in getManager.
    for (const std::shared_ptr<CProvincialTaxManager> &m : m_managers)
        if (m)
            m->setDepInfo(dependants);
}

void CMultiProvsTaxMgr::releaseSlot(int p)
{
    // the plug-in itself stays loaded in the registry; the manager goes with the
    // last object it made
    m_managers[size_t(p)].reset();
}

void CMultiProvsTaxMgr::unloadAll()
{
    for (int p = 0; p < kSlots; ++p)
        releaseSlot(p);
}

bool CMultiProvsTaxMgr::getProvinceLibraryName(int province, QString &name) const
{
    // Only indexes inside the province table are used; a null or empty base name in word[3] means
    // the province has no library.
    if (province < Province::None || province >= kProvinceCount)
        return false;
    const char *base = Global_Provs_Info[province].word[3];
    if (!base || !*base)
        return false;
    name = getOSLibFilename(QString::fromUtf8(base));
    return true;
}

CProvincialTaxManager *CMultiProvsTaxMgr::loadedManager(int province) const
{
    // Province::None is accepted as a slot index, the same as any other index below kSlots.
    if (province < Province::None || province >= kSlots)
        return nullptr;
    return m_managers[size_t(province)].get();
}

bool CMultiProvsTaxMgr::canLoadProvince(int province)
{
    // Provinces that are unsupported or outside the slot range are refused before any file is
    // touched.
    if (!IsProvinceSupported(province) || province >= kSlots)
        return false;
    CMultiProvsTaxMgr probe(0, nullptr);
    QString fileName;
    if (!probe.getProvinceLibraryName(province, fileName))
        return false;
    QLibrary lib(QStringLiteral("%1/%2").arg(libraryFolder(), fileName));
    if (!tryLoad(&lib))
        return false;
    const bool ok = lib.resolve("GetTaxManager") != nullptr;
    // QLibrary counts references, so this unload drops only this handle; a library the registry
    // holds stays loaded.
    lib.unload();
    return ok;
}

CProvincialTaxManager *CMultiProvsTaxMgr::getManager(int province, bool unloadOthers)
{
    if (!IsProvinceSupported(province) || province >= kSlots)
        return nullptr;
    if (unloadOthers) {
        // The other slots are released before the lookup, so with unloadOthers the returned
        // manager is the only one left loaded.
        for (int p = 0; p < kSlots; ++p)
            if (p != province)
                releaseSlot(p);
    }
    // A filled slot is returned at once without going through the registry.
    if (CProvincialTaxManager *m = m_managers[size_t(province)].get())
        return m;
    QString fileName;
    if (!getProvinceLibraryName(province, fileName))
        return nullptr;
    // Load by full path in the application's folder only: a library of the same
    // name elsewhere on the search path must never run inside the program.
    QString path;
    bool libraryMissing = false;
    GetTaxManagerFn entry = PluginRegistry::instance().entry(fileName, path, libraryMissing);
    // The user is told the path only when the library cannot be loaded; a missing entry point or a
    // null manager returns null without any message.
    if (libraryMissing)
        gMsgInformation(QStringLiteral("file path"), path, nullptr);
    std::unique_ptr<CProvincialTaxManager> manager(entry ? entry() : nullptr);
    if (!manager)
        return nullptr;
    // Dependants are set before the slot is filled, so a stored manager always has the current
    // ones.
    manager->setDepInfo(m_dependants);
    m_managers[size_t(province)] = std::move(manager);
    return m_managers[size_t(province)].get();
}

void CMultiProvsTaxMgr::listLoadedProvinces(QList<int> &list) const
{
    // The list is appended to, not cleared, and the slots are added in ascending order.
    for (int p = 0; p < kSlots; ++p)
        if (m_managers[size_t(p)])
            list.append(p);
}

const std::shared_ptr<CProvincialTaxManager> &CMultiProvsTaxMgr::firstLoadedSlot() const
{
    for (const std::shared_ptr<CProvincialTaxManager> &m : m_managers)
        if (m)
            return m;
    // No slot was found filled, so slot 0 is empty here; returning a member keeps the reference
    // valid.
    return m_managers[0];   // empty
}

CProvincialTaxManager *CMultiProvsTaxMgr::firstLoaded() const
{
    return firstLoadedSlot().get();
}

CProvincialTaxManager *CMultiProvsTaxMgr::currentManager() const
{
    // Matched by the manager's own provinceId, not by slot index; returns null when no loaded
    // manager reports m_currentProvince.
    for (const std::shared_ptr<CProvincialTaxManager> &m : m_managers)
        if (m && m->provinceId() == m_currentProvince)
            return m.get();
    return nullptr;
}

bool CMultiProvsTaxMgr::couplePair(CMultiProvsTaxMgr &partner, CProvincialTaxManager *&mine,
                                   CProvincialTaxManager *&theirs) const
{
    // mine and theirs are assigned only in mode 0, so callers may read them only after a true
    // result.
    if (m_mode != 0)
        return false;
    mine = firstLoaded();
    theirs = partner.firstLoaded();
    return mine && theirs;
}

// The statement after the macro runs once for each filled slot, under an unbraced if, so an else
// written after it would bind to that if.
#define BQ_FOR_EACH_LOADED(m) \
    for (const std::shared_ptr<CProvincialTaxManager> &m : m_managers) \
        if (m)

void CMultiProvsTaxMgr::setTaxFormInfo(TaxData_T1New *t1, CTaxData_Form *sch5)
{
    BQ_FOR_EACH_LOADED(m) m->setTaxFormInfo(t1, sch5);
}

void CMultiProvsTaxMgr::setUpNewReturn(TaxData_T1New *t1, CTaxData_Form *sch5)
{
    BQ_FOR_EACH_LOADED(m) m->setUpNewReturn(t1, sch5);
}

FormObjectPtr CMultiProvsTaxMgr::createProvincialForm(int formType, bool insert)
{
    // In a nonzero mode the form's province is loaded on demand; in mode 0 only the first loaded
    // slot creates the form and nothing is loaded.
    if (m_mode != 0) {
        const int province = getFormProv(formType);
        return getManager(province, false) ? createProvincialFormOf(province, formType, insert) : nullptr;
    }
    for (int p = 0; p < kSlots; ++p)
        if (m_managers[size_t(p)])
            return createProvincialFormOf(p, formType, insert);
    return nullptr;
}

FormObjectPtr CMultiProvsTaxMgr::createProvincialFormOf(int province, int formType, bool insert)
{
    if (province < Province::None || province >= kSlots || !m_managers[size_t(province)])
        return nullptr;
    const std::shared_ptr<CProvincialTaxManager> &m = m_managers[size_t(province)];
    // The deleter is built from this slot's shared_ptr, so the form is freed through the manager
    // that made it.
    return FormObjectPtr(m->createProvincialForm(formType, insert), FormObjectDeleter(m));
}

bool CMultiProvsTaxMgr::releaseForm(CTaxData_Form *form, bool flag)
{
    // The search stops at the first manager that takes the form.
    BQ_FOR_EACH_LOADED(m) if (m->releaseForm(form, flag)) return true;
    return false;
}

int CMultiProvsTaxMgr::prerequisiteForm(int formType)
{
    CProvincialTaxManager *m = firstLoaded();
    return m ? m->prerequisiteForm(formType) : 0;
}

CTaxData_Form *CMultiProvsTaxMgr::createWizardData()
{
    CProvincialTaxManager *m = firstLoaded();
    return m ? m->createWizardData() : nullptr;
}

FormObjectPtr CMultiProvsTaxMgr::adoptWizardData(CTaxData_Form *record) const
{
    // With no slot loaded, the deleter is built from the empty slot 0.
    return FormObjectPtr(record, FormObjectDeleter(firstLoadedSlot()));
}

void CMultiProvsTaxMgr::applyWizardData() { BQ_FOR_EACH_LOADED(m) m->applyWizardData(); }
void CMultiProvsTaxMgr::fillWizardData() { BQ_FOR_EACH_LOADED(m) m->fillWizardData(); }
void CMultiProvsTaxMgr::calculateStagePart1(TaxData_T1New *t1) { BQ_FOR_EACH_LOADED(m) m->calculateStagePart1(t1); }

void CMultiProvsTaxMgr::calculateStagePart2(TaxData_T1New *t1, int value, CTaxData_Form *sch5, QStringList *messages)
{
    BQ_FOR_EACH_LOADED(m) m->calculateStagePart2(t1, value, sch5, messages);
}

void CMultiProvsTaxMgr::calculateStagePart3(bool flag, int value, TaxData_T1New *t1)
{
    BQ_FOR_EACH_LOADED(m) m->calculateStagePart3(flag, value, t1);
}

int CMultiProvsTaxMgr::calculateStagePart4(const ProvStageForms &forms)
{
    int answer = 0;
    // Every loaded manager runs, but only the last one's answer is kept: with slots 2 and 5
    // loaded, slot 5's value is returned.
    BQ_FOR_EACH_LOADED(m) answer = m->calculateStagePart4(forms);
    return answer;
}

void CMultiProvsTaxMgr::calculateStagePart5(TaxData_T1New *t1, const ProvStageForms &forms)
{
    BQ_FOR_EACH_LOADED(m) m->calculateStagePart5(t1, forms);
}

void CMultiProvsTaxMgr::calculateStagePart6(int code, CTaxData_Form *form)
{
    BQ_FOR_EACH_LOADED(m) m->calculateStagePart6(code, form);
}

void CMultiProvsTaxMgr::calculateStagePart7(int code, CTaxData_Form *form)
{
    BQ_FOR_EACH_LOADED(m) m->calculateStagePart7(code, form);
}

void CMultiProvsTaxMgr::fillResultForm(bool flag, TaxData_T1New *t1, CTaxData_Form *t1ks)
{
    BQ_FOR_EACH_LOADED(m) m->fillResultForm(flag, t1, t1ks);
}

void CMultiProvsTaxMgr::exchangeStage2(CMultiProvsTaxMgr &partner)
{
    CProvincialTaxManager *mine, *theirs;
    // Only this person's manager drives the exchange and receives the partner's as its argument.
    if (couplePair(partner, mine, theirs))
        mine->exchangeStage2(theirs);
}

void CMultiProvsTaxMgr::exchangeStage4(CMultiProvsTaxMgr &partner)
{
    CProvincialTaxManager *mine, *theirs;
    if (couplePair(partner, mine, theirs))
        mine->exchangeStage4(theirs);
}

void CMultiProvsTaxMgr::exchangeStage5(CMultiProvsTaxMgr &partner)
{
    CProvincialTaxManager *mine, *theirs;
    if (couplePair(partner, mine, theirs))
        mine->exchangeStage5(theirs);
}

int CMultiProvsTaxMgr::checkNetfileEligibility()
{
    // The first nonzero code wins; 0 is returned when every loaded manager returns 0 or none is
    // loaded.
    BQ_FOR_EACH_LOADED(m) if (int code = m->checkNetfileEligibility()) return code;
    return 0;
}

bool CMultiProvsTaxMgr::getProvincialValue(int code, double &amount)
{
    CProvincialTaxManager *m = currentManager();
    // Returns false, leaving amount untouched here, when no manager matches the current province.
    return m && m->getProvincialValue(code, amount);
}

void CMultiProvsTaxMgr::setProvincialAmount(int code, double amount)
{
    if (CProvincialTaxManager *m = currentManager())
        m->setProvincialAmount(code, amount);
}

void CMultiProvsTaxMgr::checkForFiling(QStringList &messages, CTaxData_Form *form, const ProvStageForms &forms)
{
    BQ_FOR_EACH_LOADED(m) m->checkForFiling(messages, form, forms);
}

void CMultiProvsTaxMgr::checkCoupledReturns(QStringList &messages, CMultiProvsTaxMgr &partner)
{
    CProvincialTaxManager *mine, *theirs;
    if (couplePair(partner, mine, theirs))
        mine->checkCoupledReturns(messages, theirs);
}

void CMultiProvsTaxMgr::collectWarnings(TaxData_T1New *t1, CTaxData_Form *sch11, QStringList &texts)
{
    BQ_FOR_EACH_LOADED(m) m->collectWarnings(t1, sch11, texts);
}

void CMultiProvsTaxMgr::estimateProvincialBenefits(TaxData_T1New *t1, CTaxData_Form *t1ks,
                                                   const ProvBenefitFacts &facts, CMultiProvsTaxMgr *partner)
{
    // The partner is reduced to its first loaded manager, or null when there is no partner or it
    // has none loaded.
    CProvincialTaxManager *theirs = partner ? partner->firstLoaded() : nullptr;
    BQ_FOR_EACH_LOADED(m) m->estimateProvincialBenefits(t1, t1ks, facts, theirs);
}

void CMultiProvsTaxMgr::getIncomeThresholds(QList<double> &amounts)
{
    if (CProvincialTaxManager *m = firstLoaded())
        m->getIncomeThresholds(amounts);
}

bool CMultiProvsTaxMgr::isNonRefundableCreditAllUsed()
{
    CProvincialTaxManager *m = firstLoaded();
    return m ? m->isNonRefundableCreditAllUsed() : false;
}

bool CMultiProvsTaxMgr::confirmWarnings(TaxData_T1New *t1, CTaxData_Form *sch11)
{
    // Each manager's warnings are shown one at a time as yes/no dialogs; the first refusal returns
    // false and skips the remaining texts and managers, and with nothing loaded the result is
    // true.
    BQ_FOR_EACH_LOADED(m)
    {
        QStringList texts;
        m->collectWarnings(t1, sch11, texts);
        for (const QString &text : texts)
            if (!CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Brackenquill Warning Message"), text))
                return false;
    }
    return true;
}
