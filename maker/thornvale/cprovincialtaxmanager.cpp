/*
 * Gives every virtual hook of the provincial manager a neutral default, so a province's plug-in
 * subclass overrides only the stages and forms it works. The defaults make no objects (creators
 * return null) and claim no ownership (release calls return false). Lookups find no value (they
 * return false). The calculation, exchange, warning and benefit stages do nothing. The constructor
 * stores only the province id; the dependant, T1 and Schedule 5 pointers stay null until their
 * setters run.
 */
#include "cprovincialtaxmanager.h"

// The header defaults provinceId to 0, so a plug-in that passes nothing reports province 0.
CProvincialTaxManager::CProvincialTaxManager(int provinceId) : m_provinceId(provinceId) {}
CProvincialTaxManager::~CProvincialTaxManager() = default;

int CProvincialTaxManager::provinceId() const { return m_provinceId; }
void CProvincialTaxManager::setUpNewReturn(TaxData_T1New *, CTaxData_Form *) {}
void CProvincialTaxManager::reservedSlot1() {}
CTaxData_Form *CProvincialTaxManager::createProvincialForm(int, bool) { return nullptr; }
// The base makes no forms, so it never owns one and the caller always deletes.
bool CProvincialTaxManager::releaseForm(CTaxData_Form *, bool) { return false; }
int CProvincialTaxManager::reservedSlot2(int, int, int) { return 0; }
int CProvincialTaxManager::prerequisiteForm(int) { return 0; }
CTaxData_Form *CProvincialTaxManager::createWizardData() { return nullptr; }
bool CProvincialTaxManager::releaseWizardData() { return false; }
void CProvincialTaxManager::applyWizardData() {}
void CProvincialTaxManager::fillWizardData() {}
void CProvincialTaxManager::reservedSlot3() {}
void CProvincialTaxManager::reservedSlot4() {}
void CProvincialTaxManager::reservedSlot5() {}
void CProvincialTaxManager::calculateStagePart1(TaxData_T1New *) {}
void CProvincialTaxManager::calculateStagePart2(TaxData_T1New *, int, CTaxData_Form *, QStringList *) {}
void CProvincialTaxManager::calculateStagePart3(bool, int, TaxData_T1New *) {}
int CProvincialTaxManager::calculateStagePart4(const ProvStageForms &) { return 0; }
void CProvincialTaxManager::calculateStagePart5(TaxData_T1New *, const ProvStageForms &) {}
void CProvincialTaxManager::calculateStagePart6(int, CTaxData_Form *) {}
void CProvincialTaxManager::calculateStagePart7(int, CTaxData_Form *) {}
void CProvincialTaxManager::fillResultForm(bool, TaxData_T1New *, CTaxData_Form *) {}
void CProvincialTaxManager::exchangeStage2(CProvincialTaxManager *) {}
void CProvincialTaxManager::exchangeStage4(CProvincialTaxManager *) {}
void CProvincialTaxManager::exchangeStage5(CProvincialTaxManager *) {}
// Returning 0 lets electronic filing go ahead when a province adds no checks.
int CProvincialTaxManager::checkNetfileEligibility() { return 0; }
// Leaves amount untouched and answers false, so a caller must not treat amount as found.
bool CProvincialTaxManager::getProvincialValue(int, double &) { return false; }
bool CProvincialTaxManager::reservedSlot6(int, double &) { return false; }
bool CProvincialTaxManager::reservedSlot7(int, double &) { return false; }
void CProvincialTaxManager::setProvincialAmount(int, double) {}
void CProvincialTaxManager::checkForFiling(QStringList &, CTaxData_Form *, const ProvStageForms &) {}
void CProvincialTaxManager::checkCoupledReturns(QStringList &, CProvincialTaxManager *) {}
void CProvincialTaxManager::collectWarnings(TaxData_T1New *, CTaxData_Form *, QStringList &) {}
// Adds nothing to the summary's provincial estimate unless a subclass overrides it.
void CProvincialTaxManager::estimateProvincialBenefits(TaxData_T1New *, CTaxData_Form *, const ProvBenefitFacts &,
                                                       CProvincialTaxManager *)
{
}
void CProvincialTaxManager::getIncomeThresholds(QList<double> &) {}
// The base answers true; a province that works its own non-refundable credits overrides this.
bool CProvincialTaxManager::isNonRefundableCreditAllUsed() { return true; }
