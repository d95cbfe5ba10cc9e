// The EFILE envelope of a 300 KB return, a 20 KB rejection reply with texts and
// links, and a T1013 reply cut and parsed; the form filings' envelopes (a 50 KB
// T1135 statement, a T1013 batch, a PAD body) and their replies.
#include "replyparsers.h"
#include "soapenvelopes.h"
#include <benchmark/benchmark.h>
#include <tinyxml.h>

namespace {

// Appends line records until the document reaches 300 * 1024 bytes. The size is tested before each
// record, so the last record can overshoot and the result is never under 300 KB.
QByteArray returnDocument()
{
    QByteArray doc("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<t1:T1Return xmlns:t1=\"urn:t1\">");
    // i counts records. Each code is 10000 + i and each amount is i * 17.25 with two decimals; for
    // example, i = 4 gives code 10004 and amount 69.00. Every text holds an escaped ampersand and
    // multi-byte UTF-8, so the envelope input carries both.
    for (int i = 0; doc.size() < 300 * 1024; ++i)
        doc += "<t1:Line><t1:Code>" + QByteArray::number(10000 + i) + "</t1:Code><t1:Amount>"
               + QByteArray::number(i * 17.25, 'f', 2) + "</t1:Amount><t1:Text>Montr\xc3\xa9" "al &amp; co</t1:Text></t1:Line>";
    // The closing tag is added after the loop, so it does not count toward the 300 KB test.
    return doc + "</t1:T1Return>\n";
}

// Every key gets the same value, which holds an ampersand and angle brackets. Any substitution
// into the envelope therefore meets characters that are special in XML.
TemplateVars efileVars()
{
    TemplateVars v;
    for (const char *key : {"efilerID", "efpasd", "repID", "dcn", "testcaseID", "firsttime", "givenname", "secondname",
                            "familyname", "ENOAFlag", "precntctcode", "postcntctcode", "origip"})
        v.insert(key, "Value & <1>");
    return v;
}

QByteArray rejectionReply()
{
    QByteArray texts, links;
    // Each round adds one message text and one hyperlink. The loop stops once their combined size
    // reaches 20 KB, and the wrapper adds a few hundred bytes more.
    for (int i = 0; texts.size() + links.size() < 20 * 1024; ++i) {
        texts += "<t1rsp:MessageText>La d\xc3\xa9" "claration est rejet\xc3\xa9" "e \xe2\x80\x99 ligne "
                 + QByteArray::number(i) + " &amp; &lt;code&gt;</t1rsp:MessageText>";
        links += "<t1rsp:Hyperlink><t1rsp:HyperlinkText>Codes d\xe2\x80\x99" "erreur " + QByteArray::number(i)
                 + "</t1rsp:HyperlinkText><t1rsp:HyperlinkTarget>https://www.canada.ca/fr/codes-" + QByteArray::number(i)
                 + ".html</t1rsp:HyperlinkTarget></t1rsp:Hyperlink>";
    }
    // All texts come before all links inside a single EnglishMessage under Rejection. The
    // benchmark then requires the parser to have filled r.message.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"s\"><soapenv:Body>"
           "<t1ersp:EfileReturnResponse><ResultCode>2001</ResultCode><t1rsp:FileReturnResponse><t1rsp:Rejection>"
           "<t1rsp:EnglishMessage>"
           + texts + links + "</t1rsp:EnglishMessage></t1rsp:Rejection></t1rsp:FileReturnResponse>"
                             "</t1ersp:EfileReturnResponse></soapenv:Body></soapenv:Envelope>";
}

// The document and variables are built once, outside the timed loop, so only
// buildEfileSoapFromReturnXml is measured. Its first argument is 1 here and 0 in the T1135
// benchmark.
void BM_EfileEnvelope300KB(benchmark::State &state)
{
    const QByteArray doc = returnDocument();
    const TemplateVars vars = efileVars();
    for (auto _ : state) {
        QByteArray out;
        // A nonzero return marks the run as an error. DoNotOptimize on the data pointer keeps the
        // built envelope from being discarded.
        if (buildEfileSoapFromReturnXml(1, vars, doc, out) != 0)
            state.SkipWithError("envelope not built");
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_EfileEnvelope300KB)->Unit(benchmark::kMillisecond);

void BM_Rejection20KB(benchmark::State &state)
{
    const QByteArray reply = rejectionReply();
    for (auto _ : state) {
        // A fresh FilingResult each iteration means a message left over from an earlier parse
        // cannot pass the isEmpty check.
        FilingResult r(1);
        // No first argument is given (nullptr). Success needs both an ok status and a non-empty
        // message.
        if (!parseEfileResponse(nullptr, reply, 1, r).ok() || r.message.isEmpty())
            state.SkipWithError("reply not parsed");
        benchmark::DoNotOptimize(r.message.data());
    }
}
BENCHMARK(BM_Rejection20KB)->Unit(benchmark::kMillisecond);

void BM_T1013ReplyCutAndParsed(benchmark::State &state)
{
    // The raw reply starts with an HTTP status line and a blank line before the XML. It carries
    // two ResponseCode values, which is why the check below expects exactly two.
    const QByteArray raw =
        "HTTP/1.1 200 OK\r\n\r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"s\"><soapenv:Body>"
        "<trisr:Response><trisr:BatchResponse><trisr:BatchResponseDetail><trisr:ReceivedFormsCount>2</trisr:ReceivedFormsCount>"
        "<trisr:ConfirmationNumber>RC24T10130002</trisr:ConfirmationNumber></trisr:BatchResponseDetail><trisr:ResponseCodes>"
        "<trisr:BatchLevelResponse><trisr:BatchResponseCode><trisr:ResponseCode>0</trisr:ResponseCode><trisr:ResponseCode>1"
        "</trisr:ResponseCode></trisr:BatchResponseCode></trisr:BatchLevelResponse></trisr:ResponseCodes></trisr:BatchResponse>"
        "</trisr:Response></soapenv:Body></soapenv:Envelope>";
    for (auto _ : state) {
        // Cutting, TinyXML parsing and reading the codes all happen inside the timed loop, so the
        // three steps are measured together.
        const QByteArray xml = cutFormReply(raw);
        TiXmlDocument doc;
        doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
        FormFilingReply reply;
        // The document's first child element is the soapenv:Envelope root, and that element is
        // what parseTrisResponse receives.
        parseTrisResponse(doc.FirstChildElement(), reply);
        if (reply.responseCodes.size() != 2)
            state.SkipWithError("reply not parsed");
    }
}
BENCHMARK(BM_T1013ReplyCutAndParsed)->Unit(benchmark::kMicrosecond);

// Follows the same pattern as returnDocument but stops at 50 KB. Record i holds name number i and
// maximum cost 100000 + i, so the first record has 100000.
QByteArray t1135Statement()
{
    QByteArray doc("<?xml version=\"1.0\"?><t1135:ForeignIncomeVerificationStatement xmlns:t1135=\"urn:t1135\">");
    for (int i = 0; doc.size() < 50 * 1024; ++i)
        doc += "<t1135:FundsHeldOutsideCanada><t1135:Name>Banque &amp; Cie " + QByteArray::number(i)
               + "</t1135:Name><t1135:Country>FRA</t1135:Country><t1135:MaximumCost>"
               + QByteArray::number(100000 + i) + "</t1135:MaximumCost></t1135:FundsHeldOutsideCanada>";
    return doc + "</t1135:ForeignIncomeVerificationStatement>";
}

void BM_T1135Envelope50KB(benchmark::State &state)
{
    const QByteArray doc = t1135Statement();
    const TemplateVars vars = efileVars();
    for (auto _ : state) {
        QByteArray out;
        // Same builder and variables as the 300 KB return, with 0 as the first argument instead of
        // 1.
        if (buildEfileSoapFromReturnXml(0, vars, doc, out) != 0)
            state.SkipWithError("envelope not built");
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_T1135Envelope50KB)->Unit(benchmark::kMillisecond);

// state.range(0) picks the body: 1 gives the T1013 batch and any other value gives the PAD
// agreement. The two registrations below run both cases.
void BM_FormEnvelope(benchmark::State &state)
{
    const bool isT1013 = state.range(0) == 1;
    TemplateVars vars;
    // Form envelopes take their own lower-case key set instead of efileVars. Each value again
    // holds XML-special characters.
    for (const char *key : {"efilerid", "password", "taxyear", "softwarecode", "revdate", "sin"})
        vars.insert(key, "Value & <1>");
    const QString body = isT1013
        ? QStringLiteral("<T1013Batch><Authorization><SIN>046454286</SIN><RepId>RP1234567</RepId>"
                         "<Level>2</Level></Authorization></T1013Batch>")
        : QStringLiteral("<pad:PadAgreement><pad:PaymentAmount>1250.00</pad:PaymentAmount><pad:AccountNumber>9876543"
                         "</pad:AccountNumber></pad:PadAgreement>");
    for (auto _ : state) {
        CString out;
        if (buildTrisSoap(isT1013, vars, body, out) != 0)
            state.SkipWithError("envelope not built");
        benchmark::DoNotOptimize(out.data());
    }
}
// ArgName labels the argument in the report, so the two runs show as T1013:1 and PAD:0.
BENCHMARK(BM_FormEnvelope)->Arg(1)->ArgName("T1013")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormEnvelope)->Arg(0)->ArgName("PAD")->Unit(benchmark::kMicrosecond);

void BM_T1135ReplyParsed(benchmark::State &state)
{
    // This reply is a Confirmation rather than a Rejection, so success is read from r.confirmed
    // instead of from the message.
    const QByteArray reply =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"s\"><soapenv:Body>"
        "<FrrmsEfileReturnResponse><ResultCode>0</ResultCode><TransmissionNumber>FR240000456</TransmissionNumber>"
        "<t1rsp:FileReturnResponse><t1rsp:Confirmation><t1rsp:EnglishMessage><t1rsp:MessageText>Your T1135 was "
        "received.</t1rsp:MessageText><t1rsp:Hyperlink><t1rsp:HyperlinkText>T1135</t1rsp:HyperlinkText>"
        "<t1rsp:HyperlinkTarget>https://www.canada.ca/t1135.html</t1rsp:HyperlinkTarget></t1rsp:Hyperlink>"
        "</t1rsp:EnglishMessage></t1rsp:Confirmation></t1rsp:FileReturnResponse></FrrmsEfileReturnResponse>"
        "</soapenv:Body></soapenv:Envelope>";
    for (auto _ : state) {
        // 101 is passed both to the constructor and to parseEfileResponse, where the rejection
        // benchmark passes 1 to both.
        FilingResult r(101);
        if (!parseEfileResponse(nullptr, reply, 101, r).ok() || !r.confirmed)
            state.SkipWithError("reply not parsed");
        benchmark::DoNotOptimize(r.message.data());
    }
}
BENCHMARK(BM_T1135ReplyParsed)->Unit(benchmark::kMicrosecond);

void BM_PadReplyCutAndParsed(benchmark::State &state)
{
    // Unlike the T1013 raw reply, this one begins directly with the XML declaration and has no
    // HTTP header in front.
    const QByteArray raw =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"s\"><soapenv:Body>"
        "<PadCreateResponse><Confirmation><ConfirmationNumber>PAD2400790</ConfirmationNumber><ResponseCodeDescription>"
        "<ResponseCode>0</ResponseCode><EnglishMessage><MessageText>Accepted.</MessageText></EnglishMessage>"
        "</ResponseCodeDescription><ResponseCodeDescription><ResponseCode>1</ResponseCode><EnglishMessage><MessageText>"
        "First payment due.</MessageText></EnglishMessage></ResponseCodeDescription></Confirmation></PadCreateResponse>"
        "</soapenv:Body></soapenv:Envelope>";
    for (auto _ : state) {
        const QByteArray xml = cutFormReply(raw);
        TiXmlDocument doc;
        doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
        FormFilingReply reply;
        parsePadResponse(doc.FirstChildElement(), reply);
        // The two ResponseCodeDescription blocks give the expected count of two. A confirmation
        // number must also have been read.
        if (reply.responseCodes.size() != 2 || reply.confirmationNumber.isEmpty())
            state.SkipWithError("reply not parsed");
    }
}
BENCHMARK(BM_PadReplyCutAndParsed)->Unit(benchmark::kMicrosecond);

} // namespace

// BENCHMARK_MAIN supplies a main that only initializes and runs the benchmarks; no Qt application
// object is created.
BENCHMARK_MAIN();
