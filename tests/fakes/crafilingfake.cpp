/*
 * Answers the fake CRA routes. The constructor mounts one POST handler per service, and each
 * handler calls answer with its service name. answer picks a scenario from the shared override,
 * from the request body or from the service's default, and replyFor turns that scenario into a
 * reply. The reply is either built in code or read from a template file in m_folder. The override
 * is the only state shared between the test's thread and the server thread that runs the handlers,
 * so it is read and written under m_mutex.
 */
#include "crafilingfake.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace bqfakes {

namespace {
// One row of the S.I.N. table: the service, the nine-digit S.I.N. found in the request text, and
// the scenario name that pair selects.
struct SinScenario
{
    const char *service;
    const char *sin;
    const char *scenario;
};

// Valid S.I.N.s picked for the T1013 and PAD scenarios, each service its own:
// a S.I.N. of one service's table is no scenario of the other's, which files
// it with its default reply. The scenarios both services share ("fault",
// "malformed", "http-500") have one S.I.N. in both tables.
const SinScenario kSinScenarios[] = {
    {"t1013", "046454286", "t1013-count-0"},
    {"t1013", "130692544", "t1013-count-1"},
    {"t1013", "193456787", "t1013-count-2"},
    {"t1013", "211111125", "t1013-no-declaration"},
    {"t1013", "707070702", "fault"},
    {"t1013", "800000002", "malformed"},
    {"t1013", "900000001", "http-500"},
    {"pad", "327000006", "pad-confirmed"},
    {"pad", "404040404", "pad-rejected"},
    {"pad", "527000004", "pad-system-error"},
    {"pad", "618181812", "pad-confirmed-rejected"},
    {"pad", "707070702", "fault"},
    {"pad", "800000002", "malformed"},
    {"pad", "900000001", "http-500"},
};

// The head of a 200 reply of the CRA's content type announcing length bytes.
QByteArray replyHead(qint64 length)
{
    // Content-Length comes from length, not from any body, so callers can announce more bytes than
    // they send; the head always asks for Connection: close.
    return "HTTP/1.1 200 OK\r\nContent-Type: " + QByteArray(CraFilingFake::ContentType) + "\r\nContent-Length: "
           + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
}

// Scenario used when nothing else chose one: t1013 gives t1013-count-1, pad gives pad-confirmed,
// and every other service gives accepted.
QString defaultScenario(const QString &service)
{
    return service == QLatin1String("t1013") ? QStringLiteral("t1013-count-1")
         : service == QLatin1String("pad")   ? QStringLiteral("pad-confirmed")
                                             : QStringLiteral("accepted");
}

QString firstElementText(const QByteArray &body, const QByteArray &element)
{
    // Built on each call because the element name varies, and escaped so any regex characters in
    // it match literally. The element may carry attributes but must hold only text:
    // <comm:TestCaseIdentifier id="a"> 12 </comm:TestCaseIdentifier> gives "12" after trimming.
    // The first occurrence holding only text wins, and no match gives an empty string.
    const QRegularExpression re(QStringLiteral("<%1(\\s[^>]*)?>([^<]*)</%1>").arg(QRegularExpression::escape(QString::fromLatin1(element))));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(body));
    return m.hasMatch() ? m.captured(2).trimmed() : QString();
}

QString firstSin(const QByteArray &body)
{
    // Matches the text of any element, not a named one. It takes the first run of exactly nine
    // digits between a > and a </, with blanks around allowed, so <x>123456789</x> yields
    // 123456789 and ten digits give no match.
    static const QRegularExpression re(QStringLiteral(">\\s*(\\d{9})\\s*</"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(body));
    return m.hasMatch() ? m.captured(1) : QString();
}
} // namespace

CraFilingFake::CraFilingFake(FakeHttpsServer &server, const QString &templateFolder)
    : m_folder(templateFolder.isEmpty() ? defaultTemplateFolder() : templateFolder)
{
    // Each service's path, paired with the name used both for its template files and for the
    // scenario rules in answer.
    const QList<QPair<const char *, QString>> routes = {
        {EfilePath, QStringLiteral("efile")},
        {NetfilePath, QStringLiteral("netfile")},
        {T1013Path, QStringLiteral("t1013")},
        {PadPath, QStringLiteral("pad")},
        {T1135Path, QStringLiteral("t1135")},
    };
    for (const auto &r : routes) {
        const QString service = r.second;
        // The handler captures this, so the fake must outlive any use of these routes; service is
        // copied per route, so each lambda keeps its own name.
        server.route("POST", r.first, [this, service](const FakeRequest &request) { return answer(service, request); });
    }
}

QString CraFilingFake::defaultTemplateFolder()
{
    return QStringLiteral(BQ_FAKES_CRA_DIR);
}

void CraFilingFake::setScenario(const QString &scenario)
{
    QMutexLocker lock(&m_mutex);
    // An empty string clears the override, because answer treats an empty scenario as unset.
    m_override = scenario;
}

QString CraFilingFake::scenarioForTestCase(const QString &identifier)
{
    static const char *const byNumber[] = {
        nullptr, "accepted", "rejected", "processing-error", "system-error", "system-processing-error", "fault",
        "fault-no-string", "eol-132", "malformed", "empty", "no-declaration", "http-500", "silence", "drop",
        "accepted-cv2139", "accepted-cv24", "accepted-cv0024", "accepted", "web-page-503", "broken-page-500",
        "fault-not-registered-500", "other-document",
        // a confirmation without a confirmation number; one that is not well-formed XML
        "confirmed-no-number", "undeclared-entities",
    };
    bool ok = false;
    const int n = identifier.toInt(&ok);
    // A numeric identifier only ever maps through the table. 7 gives fault-no-string, while 0, 25
    // or a negative number give an empty string, so answer falls back to the service default
    // instead of taking the number as a name. Index 0 is never read because n must be above 0.
    if (ok)
        return n > 0 && n < int(sizeof byNumber / sizeof *byNumber) ? QString::fromLatin1(byNumber[n]) : QString();
    // Anything that is not a number is used as a scenario name, trimmed; an empty identifier stays
    // empty.
    return identifier.trimmed();
}

QString CraFilingFake::scenarioForSin(const QString &service, const QString &sin)
{
    // Both service and S.I.N. must match, so a S.I.N. listed only for pad gives an empty result
    // when asked for t1013.
    for (const SinScenario &s : kSinScenarios)
        if (service == QLatin1String(s.service) && sin == QLatin1String(s.sin))
            return QString::fromLatin1(s.scenario);
    return {};
}

QString CraFilingFake::sinForScenario(const QString &scenario)
{
    // Returns the first row with that scenario; the shared scenarios hold the same S.I.N. in both
    // rows, so which row matches does not matter.
    for (const SinScenario &s : kSinScenarios)
        if (scenario == QLatin1String(s.scenario))
            return QString::fromLatin1(s.sin);
    return {};
}

FakeResponse CraFilingFake::answer(const QString &service, const FakeRequest &request)
{
    // The header must equal ContentType byte for byte: a different spelling, different spacing or
    // a missing charset gets 415 before any scenario is considered.
    if (request.header("content-type") != ContentType)
        return FakeResponse::text("expected content type " + QByteArray(ContentType), 415);
    QString scenario;
    {
        // Copied under the lock, because setScenario may run on the test's thread while this
        // handler runs on the server's.
        QMutexLocker lock(&m_mutex);
        scenario = m_override;
    }
    // Applies only without an override; with one set, a terms request gets the override scenario
    // like any other request.
    if (scenario.isEmpty() && service == QLatin1String("netfile")
        && request.body.contains("TermsAndConditionsRequest"))
        return replyFor(service, QStringLiteral("terms"));
    // The S.I.N. rule and the test case rule cover disjoint services, so at most one of them runs.
    // An unknown S.I.N. or test case leaves scenario empty for the default below.
    if (scenario.isEmpty() && (service == QLatin1String("t1013") || service == QLatin1String("pad")))
        scenario = scenarioForSin(service, firstSin(request.body));
    if (scenario.isEmpty() && service != QLatin1String("t1013") && service != QLatin1String("pad"))
        scenario = scenarioForTestCase(firstElementText(request.body, "comm:TestCaseIdentifier"));
    if (scenario.isEmpty())
        scenario = defaultScenario(service);
    return replyFor(service, scenario);
}

FakeResponse CraFilingFake::brokenReply(const QString &scenario, const QByteArray &body)
{
    if (scenario == QLatin1String("oversized"))   // the start of a reply announced as 100 MB
        return FakeResponse::raw(replyHead(OversizedReplyBytes) + body.left(body.size() / 2));
    if (scenario == QLatin1String("cut-off"))     // the first half of the body, then the close
        return FakeResponse::raw(replyHead(body.size()) + body.left(body.size() / 2));
    // the whole reply but its last byte, one byte per tick: it never ends
    const QByteArray whole = replyHead(body.size()) + body;
    // Leaving out the last byte keeps the announced Content-Length unmet, so the client keeps
    // waiting even after the timer has stopped.
    return FakeResponse::drip(whole.left(whole.size() - 1), DripMs);
}

FakeResponse CraFilingFake::replyFor(const QString &service, const QString &scenario) const
{
    if (scenario == QLatin1String("silence"))
        return FakeResponse::silent();
    if (scenario == QLatin1String("drop"))
        return FakeResponse::drop();
    // The broken forms reuse the body of the default scenario's reply, for example the accepted
    // template for efile. The recursion goes one level deep, since no default scenario is a broken
    // one. If that template cannot be read, the body is the 400 error text instead.
    if (scenario == QLatin1String("oversized") || scenario == QLatin1String("drip")
        || scenario == QLatin1String("cut-off"))
        return brokenReply(scenario, replyFor(service, defaultScenario(service)).body);
    if (scenario == QLatin1String("redirect")) {
        FakeResponse r = FakeResponse::text("<html><head><title>302 Found</title></head><body>Moved</body></html>", 302);
        r.contentType = "text/html; charset=UTF-8";
        r.headers.append(qMakePair(QByteArray("Location"), QByteArray(RedirectTarget)));
        return r;
    }
    if (scenario == QLatin1String("http-500")) {
        FakeResponse r = FakeResponse::text("Internal Server Error", 500);
        r.contentType = "text/plain; charset=UTF-8";
        return r;
    }
    // a scenario name is a plain word: never a path; a last part of 4xx or 5xx is the status
    static const QRegularExpression word(QStringLiteral("^([a-z0-9-]+?)(?:-([45][0-9][0-9]))?$"));
    const QRegularExpressionMatch m = word.match(scenario);
    if (!m.hasMatch())
        return FakeResponse::text("unknown scenario", 400);
    const QString name = m.captured(1);
    // The lazy first group leaves a trailing 4xx or 5xx part to the second group. web-page-503
    // gives name web-page and status 503, while eol-132 keeps its whole name with status 200.
    // Upper-case letters, dots or slashes fail the match and give 400.
    const int status = m.captured(2).isEmpty() ? 200 : m.captured(2).toInt();
    const QDir dir(m_folder);
    QStringList candidates{service + QLatin1Char('-') + name + QStringLiteral(".xml"),
                           QStringLiteral("common-") + name + QStringLiteral(".xml"),
                           QStringLiteral("common-") + name + QStringLiteral(".html")};
    // A name already prefixed with the service is tried first as a file name of its own. For t1013
    // and t1013-count-0 the order is t1013-count-0.xml, t1013-t1013-count-0.xml,
    // common-t1013-count-0.xml, then common-t1013-count-0.html.
    if (name.startsWith(service + QLatin1Char('-')))
        candidates.prepend(name + QStringLiteral(".xml"));
    for (const QString &candidate : candidates) {
        QFile file(dir.filePath(candidate));
        // A candidate that is missing or cannot be opened is skipped; the first one that opens is
        // sent with the status taken from the name.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        FakeResponse r = FakeResponse::text(file.readAll(), status);
        r.contentType = candidate.endsWith(QLatin1String(".html")) ? QByteArray("text/html; charset=UTF-8")
                                                                   : QByteArray(ContentType);
        return r;
    }
    return FakeResponse::text("unknown scenario " + scenario.toUtf8() + " for " + service.toUtf8(), 400);
}

} // namespace bqfakes
