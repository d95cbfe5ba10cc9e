#pragma once
#include "filingresult.h"
#include "templatefiller.h"
#include <QByteArray>
#include <QString>

// Every exchange ends at once when the program is being ended (the stop
// descriptor of TLSW3Client, the event loops of the fallback client): the
// sender fails as when no reply came, and the program log says whether a
// filing went out, its outcome then unknown.

// EFILE and ReFILE: RequestNotBuilt, NoReply, SentNoReply, Exception, or
// parseEfileResponse's result (NoFilingResult also for a redirect, which is
// never followed).
// The reply: the filing result read (kind 1).
EfileSent sendEfileRequest(TemplateVars &vars, const QByteArray &document);
// NETFILE: RequestNotBuilt, NoReply, Exception, or parseNetfileResponse's
// result (Ok understood, Unreadable not XML); Unreadable for a redirect.
// The reply: the filing result read (kind 1).
NetfileSent sendNetfileRequest(TemplateVars &vars, const QByteArray &document);
// NETFILE or ReFILE terms: Ok, RequestNotBuilt, NoReply, Unreadable, Exception.
// The reply: the terms read (kind 0).
TermsFetched requestNetfileTerms(bool refile);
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
// Fetches the terms and asks them: Ok accepted (agreement 1), Refused
// (agreement 2), else requestNetfileTerms' result after its message.
TermsResult askNetfileTerms(int &agreement, bool refile, NetfileTermsAsker &asker);
// T1013 (isT1013) or T183 PAD: RequestNotBuilt, NoReply, Exception,
// Unreadable, or the reply reader's Ok.
FormFilingSent sendTrisOrPadRequest(bool isT1013, TemplateVars &vars, const QString &body);
// T1135: RequestNotBuilt, NoReply, Exception, or parseEfileResponse's result
// (NoFilingResult also for a redirect).
T1135Sent sendT1135Request(TemplateVars &vars, const QByteArray &document);

// The CRA's page of the ReFILE terms and privacy notice.
extern const char RefileTermsPage[];
