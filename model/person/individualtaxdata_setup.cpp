/*
 * Sets up the forms of one person's return. A new return gets its identity fields written to the
 * T1, a return read from a file is completed, and later calls add the tuition or spouse-transfer
 * schedules, or every form at once for a test print. addMandatoryForms is the shared step: it
 * creates the summary and the T1, copies the summary for a re-filed return, then walks the federal
 * and provincial form tables and creates each form that isFormNeeded accepts. Within one walk, the
 * slips are totalled at most once, through a slip set and flag passed by reference.
 */
#include "ctaxdata_form.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "sliptotals.h"
#include "taxdata_t1ksnew.h"
#include "taxdata_t1new.h"
#include "taxfactory.h"

namespace {

// Provincial tuition schedule by province, in the order of the province codes; 0 where the province has none.
constexpr int kTuitionForms[kProvinceCount] = {
    0, FormType::AB_S11, FormType::BC_S11, FormType::MB_S11, FormType::NB_S11, FormType::NL_S11, FormType::NT_S11,
    FormType::NS_S11, FormType::NU_S11, FormType::ON_S11, FormType::PE_S11, 0, FormType::SK_S11, FormType::YT_S11};
// Provincial schedule of amounts transferred from the spouse.
constexpr int kSpouseTransferForms[kProvinceCount] = {
    0, FormType::AB_S2, FormType::BC_S2, FormType::MB_S2, FormType::NB_S2, FormType::NL_S2, FormType::NT_S2,
    FormType::NS_S2, FormType::NU_S2, FormType::ON_S2, FormType::PE_S2, 0, FormType::SK_S2, FormType::YT_S2};
// Alberta sits at index 1 and Yukon at 13, so these checks catch a table whose entries have
// shifted against the province codes.
static_assert(kTuitionForms[Province::Alberta] == FormType::AB_S11 && kTuitionForms[Province::Quebec] == 0
                  && kTuitionForms[Province::Yukon] == FormType::YT_S11,
              "kTuitionForms follows the province codes");
static_assert(kSpouseTransferForms[Province::Alberta] == FormType::AB_S2 && kSpouseTransferForms[Province::Quebec] == 0
                  && kSpouseTransferForms[Province::Yukon] == FormType::YT_S2,
              "kSpouseTransferForms follows the province codes");

// Any code outside the table's range gives 0, so callers add only the federal schedule for such a
// province.
int provincialForm(const int (&table)[kProvinceCount], int province)
{
    return province >= Province::None && province < kProvinceCount ? table[province] : 0;
}

} // namespace

void IndividualTaxData::initNewReturn(int province, const QString &firstName, const QString &lastName,
                                      const QString &sin, const QDate &dateOfBirth, int maritalStatus,
                                      const QString &spouseFirstName, const QString &spouseLastName,
                                      const QString &spouseSin, const QDate &spouseDateOfBirth, bool coupled)
{
    // The province is stored before addMandatoryForms runs, because isFormNeeded reads m_province
    // when it asks which forms are mandatory.
    m_fileVersion = kCurrentFileVersion;
    m_coupled = coupled;
    m_province = province;
    m_provinceManager.setCurrentProvince(province);
    m_provinceManager.getManager(province, true);

    // A flags value of 1 also creates the T183.
    addMandatoryForms(1, province);

    if (TaxData_T1New *t = t1()) {
        t->setDateOfBirth(dateOfBirth);
        t->setLastName(lastName);
        t->setFirstName(firstName);
        t->setProvinceName(provinceName(province));
        t->setSin(sin);
        t->setMaritalStatus(maritalStatus);
        // The spouse fields are copied only for marital status 0 or 1; for any other status they
        // are left as they were.
        if (maritalStatus == 0 || maritalStatus == 1) {
            t->setSpouseSin(spouseSin);
            t->setSpouseFirstName(spouseFirstName);
            t->setSpouseLastName(spouseLastName);
            t->setSpouseDateOfBirth(spouseDateOfBirth);
        }
    }

    // Rows 1 to 6 of the wizard table are used; row 0 is skipped here and in completeAfterRead.
    for (int row = 1; row <= 6; ++row)
        findWizardData(Global_TaxWizard_Info[row].type, Global_TaxWizard_Info[row].makeAtOnce);

    setSpouseAmountFlags();
    // Schedule 5 is looked up without being created, so the provincial setup may receive a null
    // form.
    m_provinceManager.setUpNewReturn(t1(), getForm(FormType::Schedule5, 0, false));
}

void IndividualTaxData::addMandatoryForms(int flags, int province)
{
    // The summary and the T1 are created first, so the re-file copy below and the isFormNeeded
    // checks can find the T1.
    CTaxData_Form *summary = getForm(FormType::T1Summary, 0, true);
    getForm(FormType::T1, 0, true);

    TaxData_T1New *t = t1();
    if (t && t->isReFile()) {
        bool haveCopy = false;
        // The copy is made only when no re-file summary entry holds an object yet, so an existing
        // copy is never overwritten by the current summary.
        for (const FormEntry *e : m_forms.withKey(FormType::T1SummaryReFile))
            haveCopy = haveCopy || e->object;
        if (!haveCopy) {
            auto *target = dynamic_cast<TaxData_T1KSNew *>(getForm(FormType::T1SummaryReFile, 0, true));
            auto *source = dynamic_cast<TaxData_T1KSNew *>(summary);
            if (target && source)
                *target = *source;
        }
    }

    if (flags & 1)
        getForm(FormType::T183, 0, true);

    // The slip set starts empty and unknown; the first isFormNeeded call that reaches the slip
    // test fills it, and every later call in both loops reuses it.
    RequiredFormSet slipForms;
    bool slipFormsKnown = false;
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const int type = Federal_Forms_Info[i].type;
        if (isFormNeeded(type, slipForms, slipFormsKnown))
            findFormEntry(type, 0, true);
    }
    // Province::None itself passes this check, so its row of the provincial table is still walked.
    if (province < Province::None || province > Province::Yukon)
        return;
    const ProvinceForms &rows = Province_Forms_Info[province];
    for (int i = 0; i < rows.count; ++i) {
        const int type = rows.rows[i].type;
        if (isFormNeeded(type, slipForms, slipFormsKnown))
            findFormEntry(type, 0, true);
    }
}

bool IndividualTaxData::isFormNeeded(int type)
{
    RequiredFormSet slipForms;
    bool slipFormsKnown = false;
    return isFormNeeded(type, slipForms, slipFormsKnown);
}

// A form is needed when it is mandatory, when it is the re-file summary of a re-filed return, when
// a slip calls for it, or when it is the dividend worksheet and the T1 holds dividends.
bool IndividualTaxData::isFormNeeded(int type, RequiredFormSet &slipForms, bool &slipFormsKnown)
{
    const TaxData_T1New *t = t1();
    if (IsFormMandatory(1, m_province, type) || (type == FormType::T1SummaryReFile && t && t->isReFile()))
        return true;

    if (!slipFormsKnown) {
        SlipTotals totals;
        accumulateSlipTotals(totals, slipForms);
        slipFormsKnown = true;
    }
    // A slip-driven T2209 stays needed only while fewer than two exist; for example, with two
    // T2209 forms already present, no third one is created.
    if (slipForms.contains(type))
        return type != FormType::T2209 || countForms(FormType::T2209) < 2;

    // the dividend worksheet, while the T1 holds taxable dividends
    if (type == FormType::Worksheet5000D1 && t)
        return isAmountEntered(t->amount(TaxData_T1New::F_12000)) || isAmountEntered(t->amount(TaxData_T1New::F_12010));
    return false;
}

void IndividualTaxData::completeAfterRead(int flags)
{
    // A read file without a T1 object is left untouched: no mandatory or wizard forms are added.
    const FormEntry *t1Entry = m_forms.firstWithKey(FormType::T1);
    if (!t1Entry || !t1Entry->object)
        return;
    addMandatoryForms(flags, m_province);
    for (int row = 1; row <= 6; ++row)
        findWizardData(Global_TaxWizard_Info[row].type, Global_TaxWizard_Info[row].makeAtOnce);
}

// Schedule 11 is always created; the provincial schedule is added only when the province's table
// entry is nonzero.
void IndividualTaxData::addTuitionForms()
{
    findFormEntry(FormType::Schedule11, 0, true);
    if (const int type = provincialForm(kTuitionForms, m_province))
        findFormEntry(type, 0, true);
}

void IndividualTaxData::addSpouseTransferForms()
{
    findFormEntry(FormType::Schedule2, 0, true);
    if (const int type = provincialForm(kSpouseTransferForms, m_province))
        findFormEntry(type, 0, true);
}

void IndividualTaxData::addAllForms()
{
    // The plug-ins go into the person's own manager, one slot per province, without
    // unloading the others: each provincial form is then released through the plug-in
    // that made it when the person is cleared or destroyed, and the plug-ins unloaded.
    QList<int> provinces;
    // Only supported provinces whose manager already exists are tried; the false flag means no new
    // manager is made here.
    for (int province = Province::Alberta; province <= Province::Yukon; ++province)
        if (IsProvinceSupported(province) && m_provinceManager.getManager(province, false))
            provinces.append(province);

    for (int type = 1; type < kFormTableSize; ++type) {
        if (IsFormExpired(type, 0))
            continue;
        FormObjectPtr object;
        // Provinces are tried in code order, and the first plug-in that makes the type wins; types
        // that no plug-in makes fall back to the federal factory.
        for (int province : qAsConst(provinces))
            if ((object = m_provinceManager.createProvincialFormOf(province, type, true)))
                break;
        if (!object)
            object = createForm(unsigned(type));
        if (!object)
            continue;
        if (FormUsesDependants(type))
            object->setDependants(m_dependants);
        object->fillForTestPrint();
        // Each form goes in as a new entry with id 0, appended directly rather than through
        // findFormEntry.
        auto entry = std::make_unique<FormEntry>();
        entry->type = type;
        entry->id = 0;
        entry->object = std::move(object);
        m_forms.append(std::move(entry));
    }
}
