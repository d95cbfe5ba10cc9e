#pragma once
#include "filingresult.h"
#include <QByteArray>

class FilingLog;
class TiXmlDocument;
class TiXmlElement;

// A confirmation number of the CRA's form: one token of letters and digits
// (at most 64). Only such a number marks a filing as accepted.
bool isConfirmationNumber(const QString &number);

// Appends each text of first and its following siblings, escaped, with U+2019
// as "'", each followed by "<br/>"; text is emptied first. Nothing when first is null.
void appendMessageTextsHtml(CString &text, const TiXmlElement *first);
// Appends "<br/>" then one link per element of first and its following
// siblings; only http and https targets become links, others are shown as text.
void appendHyperlinksHtml(CString &text, const TiXmlElement *first);

// Parses xml, the XML cut from a T1013 (or PAD) reply, into doc: Ok when it is
// the CRA's answer (a SOAP envelope whose body holds the service's response or
// a fault), else Unreadable with what the reply is instead (a web page, not XML, ...).
FormFilingResult parseFormReply(const QByteArray &reply, const QByteArray &xml, TiXmlDocument &doc, bool isT1013);

// kind 1 EFILE and ReFILE, 101 T1135. Ok (accepted or not, the record says),
// NotXml, Fault, NoFilingResult with what the reply held (the fault's text),
// or ServiceUnavailable (the CRA's end-of-line notice).
EfileResult parseEfileResponse(FilingLog *log, const QByteArray &reply, int kind, FilingResult &result);
// The longest agreement text of a terms reply (its messages joined) and the
// longest link text or target; a reply with a longer one is refused whole,
// and the reason names the limit.
constexpr int MaxTermsTextChars = 64 * 1024;
constexpr int MaxTermsLinkChars = 2048;
// Ok, or NotTerms with why.
TermsResult parseNetfileTermsResponse(const QByteArray &reply, FilingResult &result);
// Unreadable when the reply is not well-formed XML; else Ok (a fault or a
// reply without a filing result is told in the message and the note).
NetfileResult parseNetfileResponse(FilingLog *log, int kind, const QByteArray &reply, FilingResult &result);
// root: the envelope element of the reply. Always Ok.
FormFilingResult parseTrisResponse(const TiXmlElement *root, FormFilingReply &reply);
FormFilingResult parsePadResponse(const TiXmlElement *root, FormFilingReply &reply);

// The XML of a T1013 or PAD reply: from the first "<?xml" (or the first "<"
// when there is none) through the first "</soapenv:Envelope>" (or to the end).
// Empty when the reply holds no "<".
QByteArray cutFormReply(const QByteArray &reply);
