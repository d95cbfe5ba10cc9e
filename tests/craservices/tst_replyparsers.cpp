// Every reply of the CRA filing fake through its parser.
#include "bqtest.h"
#include "crafilingfake.h"
#include "filinglog.h"
#include "mytixmlhandle.h"
#include "replyparsers.h"
#include "tddwebservice.h"
#include <sys/mman.h>
#include <unistd.h>
#include <tinyxml.h>

namespace {

// Reads one fake reply by file name from the CRA filing fake's template folder, joined with a
// slash. A missing or unreadable file stops the whole run through qFatal instead of failing one
// row, because every row depends on its reply being there.
QByteArray reply(const QString &file)
{
    QFile f(bqfakes::CraFilingFake::defaultTemplateFolder() + QLatin1Char('/') + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fake reply %s", qPrintable(file));
    return f.readAll();
}

// The HTML the parsers append for one hyperlink: a break, an anchor whose href is in single
// quotes, then another break. The expected messages below are built from it.
const QString kAccountLink = QStringLiteral(
    "<br/><a href='https://www.canada.ca/en/revenue-agency/services/e-services/digital-services-individuals/"
    "account-individuals.html'>My Account</a><br/>");
// An accepted efile message is the reply's text with the account link HTML directly after it.
const QString kAccepted = QStringLiteral("Your return has been accepted for processing.") + kAccountLink;
// A rejection message joins the reply's lines with <br/> and puts a blank break before the
// error-codes link. Both the efile and the netfile rejected rows expect this text.
const QString kRejected = QStringLiteral(
    "The return was rejected: the date of birth does not match our records.<br/>"
    "Correct the return and file again; you can't file it on paper before that.<br/>"
    "<br/><a href='https://www.canada.ca/en/revenue-agency/services/e-services/represent-a-client/"
    "efile-electronic-filers/error-codes.html'>Error codes</a><br/>");
const QString kSystemError = QStringLiteral("The service is not available; try again later.<br/>");
// The message of a code-184 processing error gives the code in parentheses and the message after
// labels. The row that uses it also expects detail "12345", the same code without the parentheses.
const QString kProcessingError = QStringLiteral(
    "The return could not be processed.<br/><br/>Error code: (12345)<br/>"
    "<br/>Error Message:<br/>Line 30000 does not agree with the date of birth.");

// Bytes that end right before a page the process may not read: a parser that
// reads past the end of its input crashes instead of reading stray memory.
class GuardedBytes
{
public:
    // Maps two pages, makes the second unreadable and copies the bytes so their last byte is the
    // one right before it. With 4096-byte pages and a 5-byte reply, the data sits at offsets 4091
    // to 4095, and reading offset 4096 faults. The bytes must fit in one page; the rows here are a
    // few dozen bytes.
    explicit GuardedBytes(const QByteArray &bytes)
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        // The first page holds the reply and the second is the guard.
        m_size = 2 * page;
        // An anonymous private mapping is zero-filled and not backed by a file, so the descriptor
        // is -1 and the offset 0.
        void *map = mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED)
            qFatal("no memory for a guard page");
        m_map = static_cast<char *>(map);
        // With PROT_NONE, any read at or past m_data + m_length raises a segmentation fault.
        mprotect(m_map + page, page, PROT_NONE);
        // The start is counted back from the guard, so no terminating zero follows the data. A row
        // that wants a zero must include it in its own bytes.
        m_data = m_map + page - bytes.size();
        memcpy(m_data, bytes.constData(), size_t(bytes.size()));
        m_length = bytes.size();
    }
    // Unmaps both pages. A QByteArray from reply() refers to this mapping, so it must not outlive
    // the object.
    ~GuardedBytes() { munmap(m_map, m_size); }
    // Not a copy: the reply as it sits before the guard, without a terminating zero.
    QByteArray reply() const { return QByteArray::fromRawData(m_data, m_length); }

private:
    // Start of the mapping, needed by mprotect and munmap.
    char *m_map = nullptr;
    // Length of the whole mapping, two pages.
    size_t m_size = 0;
    // Where the reply begins inside the first page.
    char *m_data = nullptr;
    // Reply length as a QByteArray size.
    int m_length = 0;
};

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data supplies rows to the slot of the
// same name without that suffix.
class TestReplyParsers : public QObject
{
    Q_OBJECT
private slots:
    void filingReplies_data();
    void filingReplies();
    void formReplies_data();
    void formReplies();
    void linksAreEscapedAndOnlyWebTargetsFollowed();
    void efileLogGetsTheMessage();
    void codeFamily184();
    void formReplyCut_data();
    void formReplyCut();
    void replyEndingInsideACharacter_data();
    void replyEndingInsideACharacter();
    void termsHeldToASize_data();
    void termsHeldToASize();
};

// Each row names a fake reply, the parser that reads it, the number of the code it returns and the
// FilingResult fields expected afterwards.
void TestReplyParsers::filingReplies_data()
{
    QTest::addColumn<QString>("file");
    // Picks the call in filingReplies. "t1135" also selects form type 101.
    QTest::addColumn<QString>("parser");   // efile, t1135, netfile, terms
    // Parsers differ for the same failure: an empty reply gives 113 from efile, 1 from netfile and
    // -1 from terms.
    QTest::addColumn<int>("rc");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("cvIndicator");
    QTest::addColumn<QString>("message");

    // A null QString for each field the parser is expected to leave empty.
    const QString none;
    // Accepted replies set confirmed, result code "0" and the confirmation number. The cv rows
    // show the indicator is kept as the reply gives it, leading zero included.
    QTest::newRow("efile accepted") << "efile-accepted.xml" << "efile" << 0 << true << "0" << "TX240000123" << none
                                    << none << kAccepted;
    QTest::newRow("efile accepted cv 2139") << "efile-accepted-cv2139.xml" << "efile" << 0 << true << "0"
                                            << "TX240000123" << none << "2139" << kAccepted;
    QTest::newRow("efile accepted cv 0024") << "efile-accepted-cv0024.xml" << "efile" << 0 << true << "0"
                                            << "TX240000123" << none << "0024" << kAccepted;
    QTest::newRow("efile without declaration") << "efile-no-declaration.xml" << "efile" << 0 << true << "0"
                                               << "TX240000123" << none << none << kAccepted;
    QTest::newRow("efile rejected") << "efile-rejected.xml" << "efile" << 0 << false << "2001" << none << none << none
                                    << kRejected;
    // A result code in the 184 family (here 1845) also puts the error code from the message into
    // detail.
    QTest::newRow("efile 184 processing error") << "efile-processing-error.xml" << "efile" << 0 << false << "1845"
                                                << none << "12345" << none << kProcessingError;
    QTest::newRow("efile system error") << "efile-system-error.xml" << "efile" << 0 << false << "2000" << none << none
                                        << none << kSystemError;
    // When a reply carries both a system error and a processing error, the system error wins: its
    // message is used and detail stays empty.
    QTest::newRow("efile system error before processing error")
        << "efile-system-processing-error.xml" << "efile" << 0 << false << "2000" << none << none << none
        << kSystemError;
    // A SOAP fault returns 190 with result code -100, and its fault string becomes the message.
    // The next row shows the fixed text used when the fault has no string.
    QTest::newRow("efile fault") << "common-fault.xml" << "efile" << 190 << false << "-100" << none << none << none
                                 << "The request could not be processed.";
    QTest::newRow("efile fault without string") << "common-fault-no-string.xml" << "efile" << 190 << false << "-100"
                                                << none << none << none << "XML fault error, no details.";
    // End-of-line notice 132 maps to EfileCode::ServiceUnavailable, with a message that names the
    // code.
    QTest::newRow("efile end-of-line notice") << "common-eol-132.xml" << "efile" << int(EfileCode::ServiceUnavailable)
                                              << false << "132" << none << none << none
                                              << "132 means EFile system is not operational at this time.";
    // Malformed and empty replies both return 113 with result code -1. The invalid-response text
    // goes into detail, not message.
    QTest::newRow("efile malformed") << "common-malformed.xml" << "efile" << 113 << false << "-1" << none
                                     << "CRA system returns invalid response." << none << none;
    QTest::newRow("efile empty") << "common-empty.xml" << "efile" << 113 << false << "-1" << none
                                 << "CRA system returns invalid response." << none << none;
    // Text is HTML-escaped (<, > and & become entities), and & and ' are escaped inside the href.
    // Accented and typographic characters stay UTF-8. A javascript: target is written as text in
    // parentheses, not as a link.
    QTest::newRow("efile french links")
        << "efile-rejected-links.xml" << "efile" << 0 << false << "2001" << none << none << none
        << QString::fromUtf8("Déclaration rejetée : l'année &lt;b&gt;2024&lt;/b&gt; &amp; la date<br/><br/>"
                             "<a href='https://www.canada.ca/fr/agence-revenu/codes.html?a=1&amp;b=&#39;2&#39;'>"
                             "Codes d’erreur – Révision</a><br/><br/>Cliquez ici (javascript:alert(1))<br/>");
    QTest::newRow("t1135 accepted") << "t1135-accepted.xml" << "t1135" << 0 << true << "0" << "FR240000456" << none
                                    << none << "Your T1135 has been received.";
    QTest::newRow("t1135 rejected") << "t1135-rejected.xml" << "t1135" << 0 << false << "2101" << none << none << none
                                    << "The T1135 was rejected: the reporting period is not valid.<br/>";
    // The same T1135 rejection read with form type 1 gives the same code. Its message, though,
    // lacks the trailing <br/> the previous row expects, so the form type changes how the message
    // ends.
    QTest::newRow("t1135 reply to the efile parser") << "t1135-rejected.xml" << "efile" << 0 << false << "2101" << none
                                                     << none << none
                                                     << "The T1135 was rejected: the reporting period is not valid.";

    // NETFILE leaves the result code at its -100 default and puts the reply's code ("0") in
    // detail. Message lines each end with \r\n, the last one included.
    QTest::newRow("netfile accepted") << "netfile-accepted.xml" << "netfile" << 0 << true << "-100" << "NF7C2Q9" << "0"
                                      << none << "Your return has been received.\r\nKeep your confirmation number.\r\n";
    QTest::newRow("netfile rejected") << "netfile-rejected.xml" << "netfile" << 0 << false << "-100" << none << "2001"
                                      << none << kRejected;
    // A fault read by the netfile parser returns 0, where the efile parser returns 190.
    QTest::newRow("netfile fault") << "common-fault.xml" << "netfile" << 0 << false << "-100" << none << none << none
                                   << "The request could not be processed.";
    // An EFILE reply is neither a T1 response nor a fault to this parser, so it returns 0, is not
    // confirmed and says so in the message.
    QTest::newRow("netfile efile reply") << "efile-accepted.xml" << "netfile" << 0 << false << "-100" << none << none
                                         << none << "Error: no T1 return response and Fault";
    QTest::newRow("netfile malformed") << "common-malformed.xml" << "netfile" << 1 << false << "-100" << none
                                       << "response error" << none << none;
    QTest::newRow("netfile empty") << "common-empty.xml" << "netfile" << 1 << false << "-100" << none
                                   << "response error" << none << none;

    // For the terms, confirmation holds the link text, detail the link target and message the
    // agreement lines, each ended by \r\n.
    QTest::newRow("terms") << "netfile-terms.xml" << "terms" << 0 << true << "-100" << "NETFILE terms and conditions"
                           << "https://www.canada.ca/en/revenue-agency/services/e-services/e-services-individuals/"
                              "netfile-overview/netfile-terms-conditions.html"
                           << none
                           << "By filing you agree that the information you give is complete and correct.\r\n"
                              "The CRA protects your information under the Privacy Act.\r\n";
    QTest::newRow("terms empty") << "common-empty.xml" << "terms" << -1 << false << "-100" << none
                                 << "CRA system returns invalid response." << none << none;
    QTest::newRow("terms fault") << "common-fault.xml" << "terms" << -1 << false << "-100" << none
                                 << "CRA system returns invalid response." << none << none;
}

// Runs the row's parser on its reply into a fresh FilingResult, then checks the returned number
// and every field against the row.
void TestReplyParsers::filingReplies()
{
    QFETCH(QString, file);
    QFETCH(QString, parser);
    QFETCH(int, rc);
    const QByteArray text = reply(file);
    // The constructor takes the same form type the parser is given: 101 for t1135, 1 for efile and
    // netfile, 0 for terms.
    FilingResult r(parser == QLatin1String("t1135") ? 101 : parser == QLatin1String("terms") ? 0 : 1);
    int got = 0;
    // nullptr means no FilingLog; efileLogGetsTheMessage covers writing to a log.
    if (parser == QLatin1String("efile"))
        got = parseEfileResponse(nullptr, text, 1, r).number();
    else if (parser == QLatin1String("t1135"))
        got = parseEfileResponse(nullptr, text, 101, r).number();
    else if (parser == QLatin1String("netfile"))
        got = parseNetfileResponse(nullptr, 1, text, r).number();
    else
        got = parseNetfileTermsResponse(text, r).number();
    QCOMPARE(got, rc);
    QTEST(r.confirmed, "confirmed");
    // Fields are turned into QString so QTest can compare them with the QString columns.
    QTEST(QString(r.resultCode), "resultCode");
    QTEST(QString(r.confirmation), "confirmation");
    QTEST(QString(r.detail), "detail");
    QTEST(QString(r.cvIndicator), "cvIndicator");
    QTEST(QString(r.message), "message");
}

// Rows for the form replies: t1013 true reads with parseTrisResponse, false with parsePadResponse.
void TestReplyParsers::formReplies_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("t1013");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("confirmationNumber");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("responseText");
    QTest::addColumn<bool>("rejected");

    // The T1013 response text is "response codes: " followed by each code and a space.
    QTest::newRow("t1013 one form") << "t1013-count-1.xml" << true << 1 << "RC24T10130001" << QStringList{"0"}
                                    << "response codes: 0 " << false;
    QTest::newRow("t1013 codes 0 and 1") << "t1013-count-2.xml" << true << 2 << "RC24T10130002"
                                         << QStringList{"0", "1"} << "response codes: 0 1 " << false;
    // A rejected batch has a count of 0 and no confirmation number, and keeps the rejection code.
    QTest::newRow("t1013 rejected batch") << "t1013-count-0.xml" << true << 0 << "" << QStringList{"T1013-301"}
                                          << "response codes: T1013-301 " << true;
    QTest::newRow("t1013 without declaration") << "t1013-no-declaration.xml" << true << 1 << "RC24T10130001"
                                               << QStringList{"0"} << "response codes: 0 " << false;
    // When the envelope end tag is written with spaces, cutFormReply keeps the reply to its end,
    // and it still parses.
    QTest::newRow("t1013 envelope end not found") << "t1013-envelope-end-spaced.xml" << true << 1 << "RC24T10130003"
                                                  << QStringList{"0"} << "response codes: 0 " << false;
    // A T1013 fault has no codes. Its fault code and details are appended after "response codes:
    // ", hence the double space.
    QTest::newRow("t1013 fault") << "common-fault.xml" << true << 0 << "" << QStringList()
                                 << "response codes:  Fault code: soapenv:Server details:The request could not be "
                                    "processed."
                                 << false;
    // PAD replies leave the count at 0, and each text line ends with \n.
    QTest::newRow("pad confirmed") << "pad-confirmed.xml" << false << 0 << "PAD2400789" << QStringList{"0"}
                                   << "The pre-authorized debit agreement was accepted.\n" << false;
    // A confirmation followed by rejections keeps the confirmation number but is still marked
    // rejected, with both codes.
    QTest::newRow("pad confirmed then rejected")
        << "pad-confirmed-rejected.xml" << false << 0 << "PAD2400789" << QStringList{"PAD-102", "PAD-105"}
        << "The bank account number is not valid.\nThe payment date is after the due date.\n" << true;
    QTest::newRow("pad rejected") << "pad-rejected.xml" << false << 0 << "" << QStringList{"PAD-102", "PAD-105"}
                                  << "The bank account number is not valid.\nThe payment date is after the due date.\n"
                                  << true;
    QTest::newRow("pad system error") << "pad-system-error.xml" << false << 0 << "" << QStringList{"PAD-900"}
                                      << "The service is not available; try again later.\n" << true;
    // When a rejection and a system error come together, only the system error's code and text
    // remain.
    QTest::newRow("pad rejection and system error")
        << "pad-rejected-system-error.xml" << false << 0 << "" << QStringList{"PAD-900"}
        << "The service is not available; try again later.\n" << true;
    QTest::newRow("pad fault") << "common-fault.xml" << false << 0 << "" << QStringList()
                               << "The request could not be processed." << false;
}

// Cuts the raw reply to its XML, parses it with TinyXML as UTF-8 and hands the document's first
// element to the form parser.
void TestReplyParsers::formReplies()
{
    QFETCH(QString, file);
    QFETCH(bool, t1013);
    const QByteArray xml = cutFormReply(reply(file));
    TiXmlDocument doc;
    doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
    // A parse failure reports TinyXML's description, so a bad cut shows up here rather than as a
    // wrong field.
    QVERIFY2(!doc.Error(), doc.ErrorDesc());
    FormFilingReply r;
    const FormFilingResult read =
        t1013 ? parseTrisResponse(doc.FirstChildElement(), r) : parsePadResponse(doc.FirstChildElement(), r);
    // Every row, faults included, is read with code 0.
    QCOMPARE(read.number(), 0);
    QTEST(r.receivedFormsCount, "count");
    QTEST(QString(r.confirmationNumber), "confirmationNumber");
    QTEST(r.responseCodes, "codes");
    QTEST(QString(r.responseText), "responseText");
    QTEST(r.rejected, "rejected");
}

// appendHyperlinksHtml handles the element it is given and the siblings after it. Link text is
// escaped, an http target becomes an anchor with its quotes escaped, and a file: target is shown
// as text in parentheses. A null element leaves the string as it was, for both append functions.
void TestReplyParsers::linksAreEscapedAndOnlyWebTargetsFollowed()
{
    TiXmlDocument doc;
    doc.Parse("<r><l><t1rsp:HyperlinkText>a&lt;b</t1rsp:HyperlinkText><t1rsp:HyperlinkTarget>http://x.ca/?q='1'"
              "</t1rsp:HyperlinkTarget></l><l><t1rsp:HyperlinkText>f</t1rsp:HyperlinkText>"
              "<t1rsp:HyperlinkTarget>file:///etc/passwd</t1rsp:HyperlinkTarget></l></r>",
              nullptr, TIXML_ENCODING_UTF8);
    // Starting from "x" shows the links are appended after text already there.
    CString html("x");
    appendHyperlinksHtml(html, doc.RootElement()->FirstChildElement());
    QCOMPARE(QString(html), QStringLiteral("x<br/><a href='http://x.ca/?q=&#39;1&#39;'>a&lt;b</a><br/>"
                                           "<br/>f (file:///etc/passwd)<br/>"));
    CString none("kept");
    appendHyperlinksHtml(none, nullptr);
    appendMessageTextsHtml(none, nullptr);
    QCOMPARE(QString(none), QStringLiteral("kept"));
}

// The message of a fault is written to the log, while a reply that is not XML adds nothing to it.
void TestReplyParsers::efileLogGetsTheMessage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("efileresult.txt"));
    {
        FilingLog log;
        QVERIFY(log.open(path, false));
        FilingResult r(1);
        QCOMPARE(parseEfileResponse(&log, reply(QStringLiteral("common-fault.xml")), 1, r).number(), 190);
        FilingResult bad(1);
        QCOMPARE(parseEfileResponse(&log, "not xml", 1, bad).number(), 113);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file holds only the fault message and its line end, so the 113 result for "not xml"
    // wrote no line.
    QCOMPARE(f.readAll(), QByteArray("The request could not be processed.\n"));
}

// A new FilingResult has result code "-100" and a time already set. isCode184 is true for "1840"
// but false for "18", which is too short to hold the prefix.
void TestReplyParsers::codeFamily184()
{
    FilingResult r(1);
    QVERIFY(!r.isCode184());
    QCOMPARE(QString(r.resultCode), QStringLiteral("-100"));
    QVERIFY(!r.time.isEmpty());
    r.resultCode = "1840";
    QVERIFY(r.isCode184());
    r.resultCode = "18";
    QVERIFY(!r.isCode184());
}

// cutFormReply keeps from the XML declaration, or from the first '<' when there is none, through
// the closing Envelope tag. Without that tag it keeps everything to the end, and with no markup it
// returns nothing.
void TestReplyParsers::formReplyCut_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("cut");
    QTest::newRow("declaration and end") << QByteArray("HTTP junk <?xml v?><soapenv:Envelope/></soapenv:Envelope> tail")
                                         << QByteArray("<?xml v?><soapenv:Envelope/></soapenv:Envelope>");
    QTest::newRow("no declaration") << QByteArray("  <a>x</a></soapenv:Envelope>zz")
                                    << QByteArray("<a>x</a></soapenv:Envelope>");
    QTest::newRow("no end") << QByteArray("<?xml v?><a/>\n") << QByteArray("<?xml v?><a/>\n");
    QTest::newRow("no markup") << QByteArray("Service Unavailable") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestReplyParsers::formReplyCut()
{
    QFETCH(QByteArray, raw);
    QTEST(cutFormReply(raw), "cut");
}

// A reply that ends inside a UTF-8 sequence (its lead byte last, with or
// without the zero after it) is read without a byte past its end, by every
// parser of the filing and Auto-fill replies.
void TestReplyParsers::replyEndingInsideACharacter_data()
{
    // Each row ends with a UTF-8 lead byte that has no continuation bytes. An explicit size takes
    // in the literal's terminating zero as the last byte: "<a>\xF0" with size 5 is '<', 'a', '>',
    // 0xF0, 0.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text, three-byte lead") << QByteArray("<a>\xEA");
    QTest::newRow("text, four-byte lead, zero") << QByteArray("<a>\xF0", 5);
    QTest::newRow("name, lead") << QByteArray("<soapenv:Envelope><\xE2");
    QTest::newRow("attribute, lead, zero") << QByteArray("<a b='\xEF", 8);
    QTest::newRow("after the declaration") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\xEF");
    // A lone first byte of the UTF-8 byte-order mark.
    QTest::newRow("byte-order mark cut") << QByteArray("\xEF");
}

// Each parser must report the reply as unreadable, and a read past its end would crash on the
// guard page.
void TestReplyParsers::replyEndingInsideACharacter()
{
    QFETCH(QByteArray, bytes);
    // Declared before raw and outliving it, since raw refers to the guarded mapping.
    const GuardedBytes guarded(bytes);
    const QByteArray raw = guarded.reply();
    FilingResult efile(1);
    QCOMPARE(parseEfileResponse(nullptr, raw, 1, efile).number(), 113);
    FilingResult t1135(101);
    QCOMPARE(parseEfileResponse(nullptr, raw, 101, t1135).number(), 113);
    FilingResult netfile(1);
    // The netfile parser is checked through is(NetfileCode::Unreadable) rather than a number.
    QVERIFY(parseNetfileResponse(nullptr, 1, raw, netfile).is(NetfileCode::Unreadable));
    FilingResult terms(0);
    QCOMPARE(parseNetfileTermsResponse(raw, terms).number(), -1);
    TddServiceReply autoFill;
    // The Auto-fill parser is given the response element and field it looks for. Any code other
    // than Ok passes.
    QVERIFY(!parseSoapResponse(raw, "GetTDDEFileResponse", "TokenIdentifier", autoFill).is(TddReplyCode::Ok));
    TiXmlDocument doc;
    // The length is passed explicitly because, unless the row includes one, no terminating zero
    // follows the bytes.
    parseXmlText(doc, raw.constData(), size_t(raw.size()));   // a declaration alone may pass
}

// The agreement is held to a size as every reply is: a longer one (the
// messages joined, each with its line end) or a longer link is refused whole,
// naming the limit, and nothing of it is kept for the terms dialog.
void TestReplyParsers::termsHeldToASize_data()
{
    // In each row, from is replaced by to in the terms reply, and failure is the reason expected,
    // or empty for success.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("failure");
    const QByteArray first = "By filing you agree that the information you give is complete and correct.";
    const QByteArray second = "The CRA protects your information under the Privacy Act.";
    // The refusal reasons must match word for word, limit included.
    const QByteArray text = "the terms' text is longer than 65536 characters, which is refused";
    const QByteArray link = "the terms' link is longer than 2048 characters, which is refused";
    // the two messages and their two line ends make 65,536 characters
    const int fill = MaxTermsTextChars - second.size() - 4;
    // With the 65,536 limit the reason names and a second message of 56 characters, fill is 65,536
    // − 56 − 4 = 65,476, so this row lands exactly on the limit.
    QTest::newRow("at the limit") << first << QByteArray(fill, 'a') << QString();
    QTest::newRow("one over") << first << QByteArray(fill + 1, 'a') << QString(text);
    QByteArray lines;
    // 200,000 lines of five bytes make 1,000,000 bytes, far over the limit, and must be refused
    // whole.
    for (int i = 0; i < 200000; ++i)
        lines += "line\n";
    QTest::newRow("200,000 lines") << first << lines << QString(text);
    QTest::newRow("link text") << QByteArray("NETFILE terms and conditions") << QByteArray(MaxTermsLinkChars + 1, 't')
                               << QString(link);
    QTest::newRow("link target") << QByteArray("https://www.canada.ca/")
                                 << "https://www.canada.ca/" + QByteArray(MaxTermsLinkChars, 'p') << QString(link);
}

// Edits the terms reply and parses it. Success must be confirmed with a message exactly
// MaxTermsTextChars long. Failure must return -1, not be confirmed, keep no message and give the
// expected reason.
void TestReplyParsers::termsHeldToASize()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, failure);
    QByteArray text = reply(QStringLiteral("netfile-terms.xml"));
    // Without this check, a change to the fake's text would make the replace a no-op and the row
    // would pass without testing anything.
    QVERIFY(text.contains(from));
    text.replace(from, to);
    FilingResult r(0);
    const TermsResult read = parseNetfileTermsResponse(text, r);
    QCOMPARE(read.number(), failure.isEmpty() ? 0 : -1);
    QCOMPARE(r.confirmed, failure.isEmpty());
    QCOMPARE(read.reason, failure);
    if (failure.isEmpty())
        QCOMPARE(QString(r.message).size(), MaxTermsTextChars);
    else
        QVERIFY(QString(r.message).isEmpty());
}

BQ_TEST_MAIN_CORE(TestReplyParsers)
#include "tst_replyparsers.moc"
