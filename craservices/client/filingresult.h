#pragma once
#include "cstring.h"
#include "serviceresult.h"
#include <QStringList>

// How each CRA filing exchange ended: the sender's number (or its reply
// parser's), returned with why it failed when that is known (the connection's
// own error, an untrusted or expired certificate, a time-out, or why the reply
// could not be read), as the filing dialogs show it and the log keeps it.
// Ok: the reply was read; whether the CRA accepted the filing, the record says.

// EFILE and ReFILE (sendEfileRequest), and the EFILE reply parser.
enum class EfileCode {
    Ok = 0,
    RequestNotBuilt = 104,
    NoReply = 106,              // neither road brought a reply
    SentNoReply = 107,          // the request went out but no complete reply came (also when the program was
                                // ended while it waited): the CRA may have the return, so it is not posted again
    NoFilingResult = 111,       // a reply without a filing result; a redirect, which is never followed
    NotXml = 113,               // a reply that is not well-formed XML
    ServiceUnavailable = 132,   // the CRA's end-of-line notice (the notice's code stays in resultCode)
    Fault = 190,                // a SOAP fault
    Exception = 200,            // a network client raised an exception
};
using EfileResult = ServiceResult<EfileCode>;

// NETFILE (sendNetfileRequest) and its reply parser.
enum class NetfileCode {
    Ok = 0,
    Unreadable = 1,             // a reply that is not well-formed XML; a redirect
    RequestNotBuilt = -10,
    NoReply = -20,              // the TLS connection or call failed
    Exception = -99,
};
using NetfileResult = ServiceResult<NetfileCode>;

// The NETFILE or ReFILE terms (requestNetfileTerms, askNetfileTerms) and their reply parser.
enum class TermsCode {
    Ok = 0,                     // the terms were read; askNetfileTerms: and accepted
    NotTerms = -1,              // the parser: not XML, no terms in it, or terms too long
    RequestNotBuilt = -9,
    Refused = 10,               // askNetfileTerms: the filer did not accept the terms
    NoReply = -50,              // the TLS connection or call failed
    Unreadable = 51,            // the parser refused the reply; a redirect
    Exception = -99,
};
using TermsResult = ServiceResult<TermsCode>;

// T1013 and T183 PAD (sendTrisOrPadRequest) and their reply readers.
enum class FormFilingCode {
    Ok = 0,
    RequestNotBuilt = -1,
    NoReply = -10,              // the TLS connection or call failed
    Exception = -99,
    Unreadable = -100,          // the reply is not the CRA's XML (a web page, not XML, no response)
};
using FormFilingResult = ServiceResult<FormFilingCode>;

// T1135 (sendT1135Request): its own failures, else the EFILE reply parser's numbers.
enum class T1135Code {
    Ok = 0,
    RequestNotBuilt = -1,
    NoReply = -10,              // the TLS connection or call failed
    Exception = -99,
    NoFilingResult = int(EfileCode::NoFilingResult),
    NotXml = int(EfileCode::NotXml),
    ServiceUnavailable = int(EfileCode::ServiceUnavailable),
    Fault = int(EfileCode::Fault),
};
using T1135Result = ServiceResult<T1135Code>;

// Result of one EFILE, ReFILE, NETFILE, NETFILE-terms or T1135 reply.
class FilingResult
{
public:
    // kind: 0 NETFILE terms request, 1 T1 return, 101 T1135.
    explicit FilingResult(int kind);
    ~FilingResult();

    // True when resultCode starts with "184" (the CRA's processing errors).
    bool isCode184() const;

    int kind;
    bool confirmed = false;
    CString resultCode = "-100";
    CString confirmation;
    CString time;
    CString detail;
    CString cvIndicator;
    CString message;
    // A reply that was read but is not what it seems: a confirmation without
    // one confirmation number or beside a result code other than 0; a NETFILE
    // reply that holds a fault or no filing result. Why, after the HTTP status
    // it came with; shown beside the CRA's messages and written to the log.
    CString note;
};

// Result of one T1013 or T183 PAD reply.
struct FormFilingReply
{
    int receivedFormsCount = 0;
    CString confirmationNumber;
    CString responseText;
    QStringList responseCodes;
    // PAD: the reply carried a Rejection, ProcessingError or SystemError;
    // T1013: a batch-level error.
    bool rejected = false;
    CString note;   // as FilingResult::note: a confirmation number that is none
};

// What the T1135 sender hands to the form filing dialog.
struct T1135FilingReply
{
    int confirmed = 0;
    CString confirmation;
    CString resultCode;
    CString message;
    CString note;   // as FilingResult::note
};

// What each sender hands back: its result with the reply it read in it.
using EfileSent = ServiceReply<EfileCode, FilingResult>;
using NetfileSent = ServiceReply<NetfileCode, FilingResult>;
using TermsFetched = ServiceReply<TermsCode, FilingResult>;
using FormFilingSent = ServiceReply<FormFilingCode, FormFilingReply>;
using T1135Sent = ServiceReply<T1135Code, T1135FilingReply>;
