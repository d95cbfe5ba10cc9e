#pragma once
// The notice of assessment's page from the NOA transformation service.
#include "serviceresult.h"
#include <QString>
#include <cstdio>
#include <string>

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
