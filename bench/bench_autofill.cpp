// Reading the downloaded slips of a reply and making their report lines; a
// whole reply parsed, paged and saved; notices masked and saved.
#include "autofillstore.h"
#include "cstring.h"
#include "mytixmlhandle.h"
#include "noataxdataoneperson.h"
#include "noticepage.h"
#include "tddtaxdataoneperson.h"
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <tinyxml.h>

namespace {

// The twenty kinds of the fixture reply, repeated to 100 slips.
std::string hundredSlips()
{
    // If the fixture cannot be opened, the result is empty and the benchmarks run on no slips.
    QFile f(QStringLiteral(BQ_AUTOFILL_FIXTURES "/slips-all-kinds.xml"));
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    const QString text = QString::fromUtf8(f.readAll());
    // The text is cut from just after the '>' that closes the <Slips start tag up to the first
    // <NR4Slip>, so no NR4 slip is copied. Five copies of the twenty kinds make 100 slips.
    const int open = text.indexOf(QStringLiteral(">"), text.indexOf(QStringLiteral("<Slips"))) + 1;
    const int close = text.indexOf(QStringLiteral("<NR4Slip>"));
    const QString kinds = text.mid(open, close - open);
    QString xml = QStringLiteral("<Slips remark=\"r\">");
    for (int i = 0; i < 5; ++i)
        xml += kinds;
    xml += QStringLiteral("</Slips>");
    return xml.toStdString();
}

void BM_ParseHundredSlips(benchmark::State &state)
{
    // The XML is built and parsed once, outside the timed loop, so only parseSlips is measured.
    const std::string xml = hundredSlips();
    TiXmlDocument doc;
    doc.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    int slips = 0;
    for (auto _ : state) {
        // A fresh person in each iteration keeps slips from piling up across runs.
        TDDTaxDataOnePerson person(2024);
        slips = person.parseSlips(doc.RootElement());
        benchmark::DoNotOptimize(slips);
    }
    // The counter reports the slip count from the last iteration.
    state.counters["slips"] = slips;
}
BENCHMARK(BM_ParseHundredSlips)->Unit(benchmark::kMicrosecond);

void BM_PageOfHundredSlips(benchmark::State &state)
{
    const std::string xml = hundredSlips();
    TiXmlDocument doc;
    doc.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    // Parsing happens once; only building the slips page is timed.
    TDDTaxDataOnePerson person(2024);
    person.parseSlips(doc.RootElement());
    for (auto _ : state) {
        CString out;
        person.htmlSlips(out);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_PageOfHundredSlips)->Unit(benchmark::kMicrosecond);

QString readFixture(const char *name)
{
    QFile f(QStringLiteral(BQ_AUTOFILL_FIXTURES "/") + QLatin1String(name));
    // A missing fixture yields an empty string rather than an error.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The inside of the first element named tag (its text between the tags).
QString inner(const QString &text, const QString &tag)
{
    // The text runs from after the first opening tag to the last closing tag of that name. For
    // "<a><b>x</b></a>" and tag "b", the result is "x".
    const int open = text.indexOf(QStringLiteral(">"), text.indexOf(QLatin1Char('<') + tag)) + 1;
    const int close = text.lastIndexOf(QStringLiteral("</") + tag);
    return text.mid(open, close - open);
}

// One person: the fixture's full Summary, Client and CarryOver filled up to
// 100 RRSP history years and 100 entries of three loss lists, and 100 slips of
// mixed kinds.
QString benchPerson(int n)
{
    const QString full = readFixture("person-full.xml");
    QString summary = inner(full, QStringLiteral("ns2:Summary"));
    QString history;
    // The 98 generated years, 1900 to 1997, are inserted before the closing history tag, so they
    // follow the fixture's own entries.
    for (int y = 0; y < 98; ++y)
        history += QStringLiteral("<ns2:RRSPContribution><ns2:TaxYear>%1</ns2:TaxYear>"
                                  "<ns2:UndeductedContributionsAmount>150.00</ns2:UndeductedContributionsAmount>"
                                  "<ns2:CurrentYearContributionsAmount>4000.00</ns2:CurrentYearContributionsAmount>"
                                  "<ns2:TotalAvailableContributionsAmount>4150.00</ns2:TotalAvailableContributionsAmount>"
                                  "<ns2:RepaymentToHBPorLLPAmount>0.00</ns2:RepaymentToHBPorLLPAmount>"
                                  "<ns2:ContributionsDeductedAmount>3000.00</ns2:ContributionsDeductedAmount>"
                                  "<ns2:TotalUnclaimedRRSPContributionsAmount>1150.00"
                                  "</ns2:TotalUnclaimedRRSPContributionsAmount></ns2:RRSPContribution>\n")
                       .arg(1900 + y);
    summary.replace(QStringLiteral("</ns2:RRSPContributionHistory>"), history + QStringLiteral("</ns2:RRSPContributionHistory>"));
    QString carryOver = inner(full, QStringLiteral("ns2:CarryOver"));
    QString losses;
    // Each of the three loss lists gains 99 entries, years 1900 to 1998, each inserted before its
    // list's closing tag.
    for (int y = 0; y < 99; ++y)
        losses += QStringLiteral("<ns2:NonCapitalLoss><ns2:TaxYear>%1</ns2:TaxYear>"
                                 "<ns2:CurrentYearNonCapitalLossAmount>4100.00</ns2:CurrentYearNonCapitalLossAmount>"
                                 "<ns2:PriorYearNonCapitalLossAmount>0.00</ns2:PriorYearNonCapitalLossAmount>"
                                 "<ns2:SubsequentYearNonCapitalLossAmount>1000.00"
                                 "</ns2:SubsequentYearNonCapitalLossAmount></ns2:NonCapitalLoss>\n")
                      .arg(1900 + y);
    carryOver.replace(QStringLiteral("</ns2:NonCapitalLosses>"), losses + QStringLiteral("</ns2:NonCapitalLosses>"));
    QString gains;
    for (int y = 0; y < 99; ++y)
        gains += QStringLiteral("<ns2:CapitalGainLoss><ns2:TaxYear>%1</ns2:TaxYear><ns2:InclusionRate>50</ns2:InclusionRate>"
                                "<ns2:TaxableCapitalGainAmount>0.00</ns2:TaxableCapitalGainAmount>"
                                "<ns2:UnappliedNetLossAmount>2300.00</ns2:UnappliedNetLossAmount>"
                                "<ns2:PriorYearNetLossAmount>0.00</ns2:PriorYearNetLossAmount>"
                                "<ns2:SubsequentYearNetLossAmount>0.00</ns2:SubsequentYearNetLossAmount>"
                                "</ns2:CapitalGainLoss>\n")
                     .arg(1900 + y);
    carryOver.replace(QStringLiteral("</ns2:CapitalGainLosses>"), gains + QStringLiteral("</ns2:CapitalGainLosses>"));
    QString deductions;
    for (int y = 0; y < 99; ++y)
        deductions += QStringLiteral("<ns2:CapitalGainDeduction><ns2:TaxYear>%1</ns2:TaxYear>"
                                     "<ns2:CapitalGainDeductionAmount>15000.00</ns2:CapitalGainDeductionAmount>"
                                     "<ns2:NetCapitalGainLossAmount>30000.00</ns2:NetCapitalGainLossAmount>"
                                     "<ns2:NetFarmPropertyDispositionAmount>0.00</ns2:NetFarmPropertyDispositionAmount>"
                                     "<ns2:NetSmallBusinessShareDispositionAmount>30000.00"
                                     "</ns2:NetSmallBusinessShareDispositionAmount></ns2:CapitalGainDeduction>\n")
                          .arg(1900 + y);
    carryOver.replace(QStringLiteral("</ns2:CapitalGainDeductions>"),
                      deductions + QStringLiteral("</ns2:CapitalGainDeductions>"));
    // After %1 is filled, the four-argument arg replaces %2 to %5 in a single pass, so a '%'
    // sequence inside the inserted XML is never substituted again.
    return QStringLiteral("<ns2:EFileIndividualIncomeTaxDataItem><ns2:IndividualTaxpayerIdentifier>id%1"
                          "</ns2:IndividualTaxpayerIdentifier><ns2:Summary>%2</ns2:Summary><ns2:Client>%3</ns2:Client>"
                          "<ns2:CarryOver>%4</ns2:CarryOver>%5</ns2:EFileIndividualIncomeTaxDataItem>\n")
        .arg(n)
        .arg(summary, inner(full, QStringLiteral("ns2:Client")), carryOver,
             QString::fromStdString(hundredSlips()));
}

std::string benchReply()
{
    // The envelope holds ten persons, each built by benchPerson, nested along the path that
    // BM_ReplyParsedPagedSaved walks.
    QString xml = QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"s\"><soapenv:Body><ns2:GetTDDEFileResponse "
                                 "xmlns:ns2=\"t\"><ns2:EFileTaxDataDelivery><ns2:EFileTaxData>\n");
    for (int n = 0; n < 10; ++n)
        xml += benchPerson(n);
    xml += QStringLiteral("</ns2:EFileTaxData></ns2:EFileTaxDataDelivery></ns2:GetTDDEFileResponse>"
                          "</soapenv:Body></soapenv:Envelope>\n");
    return xml.toStdString();
}

// The tables the store writes to: taxpayers looked up by sin, and the downloads and notices keyed
// by uid.
const char *const kSchema[] = {
    "create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), sin varchar(20), "
    "phone varchar(20), email varchar(80))",
    "create index idx_tb_taxpayer_sin on tb_taxpayers (sin)",
    "create table tb_taxdata (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, html1 text, taxyear integer)",
    "create index idx_tb_taxdata_uid on tb_taxdata (uid)",
    "create table tb_taxnoa (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, htmlfile varchar(256), taxyear integer)",
    "create index idx_tb_taxnoa_uid on tb_taxnoa (uid)",
};

QSqlDatabase freshDatabase(const QString &path, const QString &name)
{
    // Deleting the old file makes each call start on an empty database; the results of open and of
    // each statement are not checked.
    QFile::remove(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.open();
    QSqlQuery q(db);
    for (const char *sql : kSchema)
        q.exec(QLatin1String(sql));
    return db;
}

// The whole reply: parsed, each person read, paged and saved into a fresh file.
void BM_ReplyParsedPagedSaved(benchmark::State &state)
{
    // The reply is assembled once, so reading the fixtures and building the strings are not timed.
    const std::string reply = benchReply();
    QTemporaryDir dir;
    int saved = 0;
    for (auto _ : state) {
        TiXmlDocument doc;
        doc.Parse(reply.c_str(), nullptr, TIXML_ENCODING_UTF8);
        {
            // The handle lives in this block so that no copy of the connection is still alive when
            // removeDatabase runs below, as Qt's connection removal expects.
            QSqlDatabase db = freshDatabase(dir.filePath(QStringLiteral("bench.db")), QStringLiteral("bench"));
            const MyTiXmlHandle first = MyTiXmlHandle(doc.RootElement(), "ns")
                                            .FirstChildElement("soapenv:Body")
                                            .FirstChildElement("GetTDDEFileResponse")
                                            .FirstChildElement("EFileTaxDataDelivery")
                                            .FirstChildElement("EFileTaxData")
                                            .FirstChildElement("EFileIndividualIncomeTaxDataItem");
            // n numbers the persons so that each one gets a distinct S.I.N.
            int n = 0;
            saved = 0;
            for (const TiXmlElement *e = first.ToElement(); e; e = e->NextSiblingElement(), ++n) {
                TDDTaxDataOnePerson person(2024);
                person.parse(e);
                // For n = 0 this gives "046454210"; n runs up to 9, giving "046454219".
                const std::string sin = "0464542" + std::to_string(10 + n);
                // Each save stores the element printed back to XML as the raw data; only saves
                // that report ok are counted.
                if (AutoFillStore(db).saveTaxData(person, nullptr, sin.c_str(), printElementToString(e).c_str())
                        .ok())
                    ++saved;
            }
            db.close();
        }
        // Removing the named connection lets the next iteration add it again under the same name.
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    }
    // Persons is the count saved in the last iteration; MB is the reply's size divided by
    // 1,048,576.
    state.counters["persons"] = saved;
    state.counters["MB"] = double(reply.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReplyParsedPagedSaved)->Unit(benchmark::kMillisecond);

// One person's whole page with 100 slips.
void BM_PersonPageHundredSlips(benchmark::State &state)
{
    // The person is parsed once; only toHtml is timed, always with the same S.I.N. and time text.
    const std::string xml = benchPerson(1).toStdString();
    TiXmlDocument doc;
    doc.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    TDDTaxDataOnePerson person(2024);
    person.parse(doc.RootElement());
    for (auto _ : state) {
        CString out;
        person.toHtml(out, "046454286", "2025-03-01T10:00:00-05:00");
        benchmark::DoNotOptimize(out.size());
    }
    // Reports how many slips the page covered.
    state.counters["slips"] = person.slipCount();
}
BENCHMARK(BM_PersonPageHundredSlips)->Unit(benchmark::kMillisecond);

// Ten notice items (no page to request) masked and saved.
void BM_TenNoticesMaskedSaved(benchmark::State &state)
{
    QTemporaryDir dir;
    // The counter gives each call a new connection name, noa1, noa2 and so on, so that addDatabase
    // never reuses a name still in use.
    static int run = 0;
    QSqlDatabase db = freshDatabase(dir.filePath(QStringLiteral("noa.db")), QStringLiteral("noa%1").arg(++run));
    std::vector<std::string> items;
    for (int n = 0; n < 10; ++n)
        items.push_back("<soapenv:Envelope><soapenv:Body><GetNOAResponse><NoticeOfAssessment>"
                        "<NoticeOfAssessmentData><ns2:NoticeOfAssessmentItem><ns2:IndividualTaxpayerIdentifier>id"
                        + std::to_string(n) + "</ns2:IndividualTaxpayerIdentifier>"
                        "<ns2:AssessmentSummaryText xml:lang=\"en\">Assessed as filed</ns2:AssessmentSummaryText>"
                        "<ns2:Detail><ns2:MaskedAccountNumber>0464542" + std::to_string(10 + n)
                        + "</ns2:MaskedAccountNumber>" + std::string(3000, ' ') + "<ns2:Amount>412.36</ns2:Amount>"
                        "</ns2:Detail></ns2:NoticeOfAssessmentItem></NoticeOfAssessmentData></NoticeOfAssessment>"
                        "</GetNOAResponse></soapenv:Body></soapenv:Envelope>");
    int saved = 0;
    for (auto _ : state) {
        // The count restarts in each iteration, so it ends as the result of the last ten saves, at
        // most 10.
        saved = 0;
        for (int n = 0; n < 10; ++n) {
            std::string xml = items[size_t(n)];
            TiXmlDocument doc;
            doc.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
            // A new notice is built for every item and parsed from the NoticeOfAssessmentItem
            // element reached through the reply's fixed path.
            NOATaxDataOnePerson notice(dir.path(), 2024);
            notice.parseNotice(MyTiXmlHandle(doc.RootElement(), "ns")
                                   .FirstChildElement("soapenv:Body")
                                   .FirstChildElement("GetNOAResponse")
                                   .FirstChildElement("NoticeOfAssessment")
                                   .FirstChildElement("NoticeOfAssessmentData")
                                   .FirstChildElement("NoticeOfAssessmentItem")
                                   .ToElement());
            const std::string sin = "0464542" + std::to_string(10 + n);
            // A new store over the same connection for each save, so every store call sees the
            // rows saved before it.
            AutoFillStore store(db);
            saved += store.saveNotice(notice, nullptr, sin.c_str(), xml).ok() ? 1 : 0;
        }
    }
    state.counters["saved"] = saved;
}
BENCHMARK(BM_TenNoticesMaskedSaved)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The application object is created first, because the Qt SQL driver the benchmarks open needs
    // a QCoreApplication instance.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
