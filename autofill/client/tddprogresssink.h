#pragma once
#include "cstring.h"
#include "tddresult.h"

class QObject;
class QUrl;
#include <string>
#include <vector>

// Where the Auto-fill client hands its progress and results: the progress
// dialog. Every call may come from a worker thread and returns at once (the
// receiver stores under its own lock and updates widgets by queued calls).
class TddProgressSink
{
public:
    virtual ~TddProgressSink();
    // Records a step; 0.
    virtual int setProgress(int step, int code) = 0;
    // The run's failure, its code and why, before its step 1000 is recorded.
    virtual void setFailure(TddResult failure) = 0;
    // False while the receiver is disabled: progress is then not handed over.
    virtual bool acceptsProgress() const = 0;
    // The S.I.N.s of the request, as entered.
    virtual std::vector<std::string> requestSins() const = 0;
    // What the import stored, or why it could not.
    virtual void setImportResult(TddImport import) = 0;
    // A notice's message for a S.I.N. (NOA items without a notice).
    virtual void addNoaMessage(const std::string &sin, const CString &message) = 0;
    // Opens the sign-in address in the desktop's browser (on the GUI thread);
    // false when the browser did not start.
    virtual bool openSignInPage(const QUrl &url) = 0;
    // The parent of the run's worker threads, which it waits for when the run ends.
    virtual QObject *workerOwner() = 0;
};
