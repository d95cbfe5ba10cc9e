#pragma once
// The notice of assessment's page from the NOA transformation service, and the
// store of one downloaded notice with its page.
#include "autofillstorage.h"
#include "serviceresult.h"
#include <QString>
#include <cstdio>
#include <string>

class NOATaxDataOnePerson;

// How the request of a notice page ended (the numbers the logs show).
enum class NoticePageCode {
    Ok = 0,           // the page was written
    PostFailed = 1,   // the post failed
    EmptyReply = 2,   // the service answered nothing
    NotWritten = 3,   // the page could not be written
    NoService = 4,    // no service address is configured
};
using NoticePageResult = ServiceResult<NoticePageCode>;

// Posts the (masked) notice XML to the NOA transformation service and writes
// the HTML page it answers to path, whole and owner-only; no page unless it is
// Ok. Runs on a worker thread; the wait cursor is shown meanwhile (see below).
NoticePageResult requestNoaHtml(const QString &path, const std::string &xml, const std::string &time);

// The transformation service's address: the one set here, else the root of
// the configuration key NOATRANSFORMSERVER and "/expnoaserv/ExpNOAServ".
QString noaTransformUrl();
void setNoaTransformUrl(const QString &url);

// What shows the wait cursor (true) and restores it (false); the program's
// widget layer installs it. requestNoaHtml calls it on the application's
// thread (queued when it runs on a worker). Null: no cursor.
using NoaWaitCursorHook = void (*)(bool busy);
void setNoaWaitCursorHook(NoaWaitCursorHook hook);

// Masks the S.I.N. in itemXml (changed in place), has the notice page made
// when there is a notice and stores the tb_taxnoa row. Without a page the row
// holds a message. Nothing is stored unless it is Ok.
StoreResult storeNotice(AutoFillStorage &store, NOATaxDataOnePerson &person, FILE *log, const char *sin,
                        std::string &itemXml);
