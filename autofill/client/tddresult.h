#pragma once
#include "serviceresult.h"

// How a step of an Auto-fill or Express NOA run ended: the code that the
// progress reports with step 1000 (a get-data reply's own code that ends the
// run is reported as it came), with why it failed when that is known (the
// connection's error, an unreadable reply, the service's fault, the
// listener's port).
enum class TddCode {
    Ok = 0,
    NoProgressDialog = -5,
    StageUnbuildable = -10,
    PostFailed = -20,
    PostException = -99,
    StageRefused = 100,
    GetUnbuildable = -11,     // the get-data document could not be built
    GetPostFailed = -21,      // a get-data post failed
    GetUnreadable = -12,      // the get-data reply is not XML
    GetFault = -13,           // the get-data reply is a SOAP fault
    NotAuthorised = 10,       // get-data answered 10
    NotReady = -30,           // three not-ready answers
    BrowserRefused = 99,      // the browser did not start
    ListenerPort = -31,       // the local port could not be bound
};
using TddResult = ServiceResult<TddCode>;

// How the import of a data reply ended; a failure's number stands for the
// saved count in the progress.
enum class TddImportCode {
    Ok = 0,
    NotXml = -2,              // not XML, or larger than any reply may be
    NoData = -5,              // no data element in the reply
    TwoItemsForOneSin = -6,   // ambiguous: nothing was stored
};
using TddImportResult = ServiceResult<TddImportCode>;

// What one import stored: the rows stored and the items skipped, or why
// nothing could be.
struct TddImport
{
    TddImportResult result{TddImportCode::Ok};   // an import starts well; a failure replaces it
    int stored = 0;
    int skipped = 0;

    // The saved count the progress reports: the rows stored, or the failure's number.
    int savedCount() const { return result.ok() ? stored : result.number(); }
};
