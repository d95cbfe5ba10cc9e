#pragma once
#include "filingresult.h"
#include "templatefiller.h"
#include <QByteArray>
#include <QString>

// Result of sendEfileRequest when the request went out but no complete reply
// came (also when the program was ended while it waited): the CRA may have the
// return, so it is not posted again.
constexpr int EfileSentNoReply = 107;

// Every exchange ends at once when the program is being ended (the stop
// descriptor of TLSW3Client, the event loops of the fallback client): the
// sender fails as when no reply came, and the program log says whether a
// filing went out, its outcome then unknown.

// EFILE and ReFILE: 104, 106, 107, 200, or parseEfileResponse's result (111
// also for a redirect, which is never followed).
int sendEfileRequest(TemplateVars &vars, const QByteArray &document, FilingResult &result);
// NETFILE: -10, -20, -99, or parseNetfileResponse's result (0 understood, 1 not XML);
// 1 for a redirect.
int sendNetfileRequest(TemplateVars &vars, const QByteArray &document, FilingResult &result);
// NETFILE or ReFILE terms: 0, -9, -50, 51, -99.
int requestNetfileTerms(FilingResult &result, bool refile);
// How the NETFILE or ReFILE terms reach the filer (the terms dialog in the program).
class NetfileTermsAsker
{
public:
    virtual ~NetfileTermsAsker() = default;
    // The terms are being fetched (true) or the fetch has ended (false).
    virtual void fetching(bool busy) = 0;
    // The CRA's terms (agreement text, the page of the terms, the title): true when accepted.
    virtual bool accepts(bool refile, const QString &agreement, const QString &page, const QString &title) = 0;
};
// Fetches the terms and asks them: 0 accepted (agreement 1), 10 refused
// (agreement 2), else requestNetfileTerms' result after its message.
int askNetfileTerms(int &agreement, bool refile, NetfileTermsAsker &asker);
// T1013 (isT1013) or T183 PAD: -1, -10, -99, -100 or the parser's 0.
int sendTrisOrPadRequest(bool isT1013, TemplateVars &vars, const QString &body, FormFilingReply &reply);
// T1135: -1, -10, -99 or parseEfileResponse's result (111 also for a redirect).
int sendT1135Request(TemplateVars &vars, const QByteArray &document, T1135FilingReply &reply);

// The CRA's page of the ReFILE terms and privacy notice.
extern const char RefileTermsPage[];
