/*
 * Gives the filing-document services to the tax-data class through one object. The class receives
 * it once from installFilingDocServices and calls it afterwards. Each override passes its
 * arguments to a free function declared in one of the included headers and returns that function's
 * result unchanged. The object keeps no state of its own. Everything it reads or changes lives in
 * the IndividualTaxData passed to each call.
 */
#include "filingdocservices.h"
#include "barcodedata.h"
#include "envelopevars.h"
#include "filingeligibility.h"
#include "formdocuments.h"
#include "linecoderecords.h"
#include "paddocument.h"
#include "t1returndocument.h"
#include "mydatastream.h"
#include "confirmations.h"
#include "couplechecks.h"
#include "personchecks.h"

// The int argument is not handed on. The free barcode writer takes only the person and the stream.
void FilingDocServices::writeBarcodeData(IndividualTaxData &person, int, MyDataStream &ar)
{
    ::writeBarcodeData(person, ar);
}

// The trailing bool is not handed on. The free confirmation takes only the person and the edition.
bool FilingDocServices::confirmPersonBeforeFiling(IndividualTaxData &person, int edition, bool)
{
    // The leading :: selects the free function of the same name. Without it the name would resolve
    // to this member and the call would recurse without end. The same holds for every forwarder
    // below that shares its free function's name.
    return ::confirmPersonBeforeFiling(person, edition);
}

int FilingDocServices::checkForFiling(IndividualTaxData &person, int edition, QList<ValidationMessageGroup> &messages)
{
    // No :: is needed here, because the free function's name, checkPersonForFiling, differs from
    // the member's.
    return checkPersonForFiling(person, edition, messages);
}

// The partner's return is passed along with the person's. That lets the free check compare the two
// returns of a couple, writing into the same message list.
int FilingDocServices::checkCoupledReturns(IndividualTaxData &person, int edition, QList<CString> &messages,
                                           IndividualTaxData &partner)
{
    return ::checkCoupledReturns(person, edition, messages, partner);
}

void FilingDocServices::fillEfileHeaderVars(IndividualTaxData &person, QMap<QString, QString> &vars, int requestKind)
{
    ::fillEfileHeaderVars(person, vars, requestKind);
}

void FilingDocServices::fillNetfileRequestVars(IndividualTaxData &person, QMap<QString, QString> &vars, int edition,
                                               QString *text, double *amount, int flag)
{
    ::fillNetfileRequestVars(person, vars, edition, text, amount, flag);
}

// The mode byte reaches the document builder unchanged, and its result is returned as is.
int FilingDocServices::buildNetfileDocument(IndividualTaxData &person, QString &text, quint8 mode)
{
    return ::buildNetfileDocument(person, text, mode);
}

int FilingDocServices::validatePad(IndividualTaxData &person, quint8 edition, QList<ValidationMessageGroup> &groups)
{
    return ::validatePad(person, edition, groups);
}

int FilingDocServices::getT185PadXml(IndividualTaxData &person, CString &document, CString &summary)
{
    return ::getT185PadXml(person, document, summary);
}

int FilingDocServices::confirmPadWithdrawal(IndividualTaxData &person, CString &text)
{
    return ::confirmPadWithdrawal(person, text);
}

int FilingDocServices::collectT1013Messages(IndividualTaxData &person, quint8 edition,
                                            QList<ValidationMessageGroup> &groups)
{
    return ::collectT1013Messages(person, edition, groups);
}

int FilingDocServices::collectT1135Messages(IndividualTaxData &person, quint8 edition,
                                            QList<ValidationMessageGroup> &groups)
{
    return ::collectT1135Messages(person, edition, groups);
}

int FilingDocServices::buildT1013Xml(IndividualTaxData &person, CString &document)
{
    return ::buildT1013Xml(person, document);
}

int FilingDocServices::buildT1135Xml(IndividualTaxData &person, QString &document)
{
    return ::buildT1135Xml(person, document);
}

void FilingDocServices::addNetfileFieldRecords(IndividualTaxData &person, int mode, NetfileGenObjParamStru &context)
{
    ::addNetfileFieldRecords(person, mode, context);
}

int FilingDocServices::writeSelectedFinancialData(IndividualTaxData &person, int mode,
                                                  NetfileGenObjParamStru &context)
{
    return ::writeSelectedFinancialData(person, mode, context);
}

int FilingDocServices::writeT2091FinancialData(IndividualTaxData &person, int mode, NetfileGenObjParamStru &context)
{
    return ::writeT2091FinancialData(person, mode, context);
}

int FilingDocServices::checkNetfileEligibility(IndividualTaxData &person, quint8 edition, QList<CString> &messages)
{
    return ::checkNetfileEligibility(person, edition, messages);
}

int FilingDocServices::checkRefileBankruptcy(IndividualTaxData &person, quint8 edition, QList<CString> &messages)
{
    return ::checkRefileBankruptcy(person, edition, messages);
}

int FilingDocServices::checkRefileChanges(IndividualTaxData &person, QList<CString> &messages)
{
    return ::checkRefileChanges(person, messages);
}

int FilingDocServices::takeReFileSnapshot(IndividualTaxData &person)
{
    return ::takeReFileSnapshot(person);
}

int FilingDocServices::clearReFileMark(IndividualTaxData &person)
{
    return ::clearReFileMark(person);
}

// Call this before any person needs filing services. Until then, IndividualTaxData holds whatever
// services pointer it had before.
void installFilingDocServices()
{
    // A function-local static is built once, on the first call, and lives until the program ends.
    // The pointer passed on therefore never dangles, and later calls hand over the same object
    // again.
    static FilingDocServices services;
    IndividualTaxData::setFilingServices(&services);
}
