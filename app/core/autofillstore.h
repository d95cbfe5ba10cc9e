#pragma once
#include "cstring.h"
#include <QSqlDatabase>
#include <QString>
#include <cstdio>
#include <string>

class NOATaxDataOnePerson;
class TDDTaxDataOnePerson;

// The downloaded Auto-fill and notice-of-assessment data in the application
// database (tb_taxpayers, tb_taxdata, tb_taxnoa) and the notice pages beside
// it. S.I.N.s are kept as their nine digits, as the return's T1 stores them.
// Log lines go to log when it is given.
class AutoFillStore
{
public:
    explicit AutoFillStore(QSqlDatabase db) : m_db(db) {}

    // Stores the taxpayer and the tb_taxdata row (item XML and report page).
    // 0 when the row was stored; non-zero, with nothing stored, when the
    // S.I.N. gives no taxpayer or the row could not be written.
    int saveTaxData(const TDDTaxDataOnePerson &person, FILE *log, const char *sin, const char *itemXml);
    // Masks the S.I.N. in itemXml (changed in place), makes the notice page
    // when there is a notice and stores the tb_taxnoa row. 1 when the row was
    // stored; 0 when nothing was stored (the S.I.N. still in the XML, no
    // taxpayer, the row not written); -1 when an exception ended it. Without
    // a page the row holds a message.
    int saveNotice(NOATaxDataOnePerson &person, FILE *log, const char *sin, std::string &itemXml);

    // The taxpayer's id (name filled); 0 when none has the S.I.N.'s digits.
    int findTaxpayerBySin(const std::string &sin, CString &name);
    // A new taxpayer with an empty name; its id, or 0 when the S.I.N. is not nine
    // digits or the insert fails.
    int insertTaxpayer(const std::string &sin);
    // The delete and the insert of saveTaxDataRow inside the caller's transaction:
    // true when both succeeded (the caller rolls back otherwise).
    bool replaceTaxDataRows(int id, const std::string &time, const std::string &xml, const std::string &html,
                            int year);
    // Replaces the taxpayer's tb_taxdata rows in one transaction: 2 when stored,
    // 0 when nothing changed (no real id, or a statement failed and was rolled back).
    int saveTaxDataRow(int id, const std::string &time, const std::string &xml, const std::string &html, int year);
    // Replaces the taxpayer's tb_taxnoa row of the tax year in one transaction:
    // 1 when stored, else 0 with the earlier row kept (also without a real id).
    int saveNoaRow(int id, const std::string &time, const std::string &xml, const std::string &pathOrMessage,
                   int taxYear);

private:
    QSqlDatabase m_db;
};

// Posts the (masked) notice XML to the NOA transformation service and writes
// the HTML page it answers to path, whole and owner-only. 0 when the page was
// written; 1 when the post failed, 2 when the reply was empty, 3 when the page
// could not be written, 4 when no service address is configured: no page then.
// Runs on a worker thread; the wait cursor is shown meanwhile (see below).
int requestNoaHtml(const QString &path, const std::string &xml, const std::string &time);

// The transformation service's address: the one set here, else the root of
// the configuration key NOATRANSFORMSERVER and "/expnoaserv/ExpNOAServ".
QString noaTransformUrl();
void setNoaTransformUrl(const QString &url);

// What shows the wait cursor (true) and restores it (false); the program's
// widget layer installs it. requestNoaHtml calls it on the application's
// thread (queued when it runs on a worker). Null: no cursor.
using NoaWaitCursorHook = void (*)(bool busy);
void setNoaWaitCursorHook(NoaWaitCursorHook hook);
