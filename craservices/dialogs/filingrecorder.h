#pragma once
#include "serviceresult.h"
#include <QString>

// How a filing record's post to the e-signature service ended (the numbers the
// filing dialogs show).
enum class FilingRecordCode {
    Ok = 0,               // sent, or filing records are off
    NoCredentials = -1,   // no service credentials
    NotAccepted = -99,    // the service did not accept the record
    NotSent = -100,       // the post failed
};

// Reports the outcome of an online filing to the e-signature service's filing
// records. The return window implements it; the filing dialogs reach it on
// their parent window without linking the return window.
class FilingRecorder
{
public:
    // Ok (sent), or what went wrong in a sentence for the preparer.
    using Result = ServiceResult<FilingRecordCode>;

    // A result's line with why the record was not sent, when it was not, below it.
    static QString belowLine(const Result &result, const QString &line)
    {
        if (result.reason.isEmpty() || line.isEmpty())
            return line + result.reason;
        return line + QLatin1Char('\n') + result.reason;
    }
    virtual ~FilingRecorder() = default;
    virtual Result recordFiling(int formType, bool accepted, const QString &confirmation, const QString &message) = 0;
};
