// One person's downloaded Auto-fill item: reading every part, the kept limits
// and their cut counts, the queries, the report page and saving the row.
#include "bqtest.h"
#include "codedescriptions.h"
#include "cstring.h"
#include "mytixmlhandle.h"
#include "taxslip.h"
#include "tddtaxdataoneperson.h"
#include "autofillstore.h"
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <thread>
#include <tinyxml.h>
#include <optional>
#include <vector>

namespace {

using Amount = std::optional<double>;   // a downloaded amount, or none

// A file that cannot be opened reads as an empty string, so a missing fixture or golden file fails
// any comparison unless the text it is compared with is also empty.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// BQ_AUTOFILL_DIR is joined to "/fixtures/" by string-literal concatenation, so the macro must
// expand to a string literal.
QString fixture(const char *name)
{
    return readFile(QStringLiteral(BQ_AUTOFILL_DIR "/fixtures/") + QLatin1String(name));
}

// The text is handed to TinyXML as UTF-8 bytes and declared UTF-8. The root element then goes to
// parse(), whose result is returned unchanged: 0 for a readable item, and -1 when the item has no
// identifier, as identifierOnlyAndMissing shows.
int parseText(TDDTaxDataOnePerson &person, const QString &xml)
{
    TiXmlDocument doc;
    doc.Parse(xml.toUtf8().constData(), nullptr, TIXML_ENCODING_UTF8);
    return person.parse(doc.RootElement());
}

// The S.I.N. text and the timestamp are fixed, so the same person always renders the same page,
// and the page can be compared byte for byte with a golden file.
QString page(const TDDTaxDataOnePerson &person)
{
    CString out;
    person.toHtml(out, "046 454 286", "2025-03-01T10:00:00-05:00");
    return out;
}

// The wrapper already carries the identifier "abc", so an item built from an empty inner string
// still parses with result 0.
QString item(const QString &inner)
{
    return QStringLiteral("<EFileIndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>abc"
                          "</IndividualTaxpayerIdentifier>%1</EFileIndividualIncomeTaxDataItem>")
        .arg(inner);
}

// The element must contain %1, and copy i receives 2000 + i. For example, n = 3 yields copies for
// 2000, 2001 and 2002, which serve as years or as distinct codes.
QString repeated(const QString &element, int n)
{
    QString xml;
    for (int i = 0; i < n; ++i)
        xml += element.arg(2000 + i);
    return xml;
}

// Compares with the golden file; BQ_REWRITE_GOLDEN rewrites it.
bool matchesGolden(const QString &text, const char *name)
{
    // Golden pages live beside the fixtures under BQ_AUTOFILL_DIR, in "/golden/".
    const QString path = QStringLiteral(BQ_AUTOFILL_DIR "/golden/") + QLatin1String(name);
    // In rewrite mode the text is written first and then read back below, so the check passes
    // unless the write fails. The block scope closes f before readFile runs, so the written bytes
    // are on disk when they are read back.
    if (qEnvironmentVariableIsSet("BQ_REWRITE_GOLDEN")) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(text.toUtf8());
    }
    return text == readFile(path);
}

} // namespace

// Every slot shares one SQLite file inside a temporary directory that lasts as long as the test
// object. QtTest runs private slots in declaration order, so rows saved by saveStoresTheRow are
// still present when failedSaveReportsAndKeepsTheEarlierRow counts rows.
class TstTddPerson : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The connection is added under the name "tdd" rather than as the default connection, and
    // every query here is built on this handle.
    QSqlDatabase m_db;

    // Returns the first column of the first row as an int, or -1 when the query fails or returns
    // no row. Callers therefore check "id > 0" to tell a found taxpayer from a missing one.
    int count(const QString &sql)
    {
        QSqlQuery q(m_db);
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }

    // Like count(), this returns an empty string when the query fails or yields no row.
    QString text(const QString &sql)
    {
        QSqlQuery q(m_db);
        return q.exec(sql) && q.next() ? q.value(0).toString() : QString();
    }

private slots:
    // Builds only the two tables that the store writes to, with autoincrement ids so that a saved
    // taxpayer always gets an id above zero.
    void initTestCase()
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tdd"));
        m_db.setDatabaseName(m_dir.filePath(QStringLiteral("tdd.db")));
        QVERIFY(m_db.open());
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("create table tb_taxpayers (id integer primary key autoincrement, "
                                      "name varchar(200), sin varchar(20), phone varchar(20), email varchar(80))")));
        QVERIFY(q.exec(QStringLiteral("create table tb_taxdata (id integer primary key autoincrement, uid integer, "
                                      "create_time datetime, data1 text, html1 text, taxyear integer)")));
        // The trigger aborts any insert whose taxyear is 1999. This gives
        // failedSaveReportsAndKeepsTheEarlierRow a database write that fails on demand.
        QVERIFY(q.exec(QStringLiteral("create trigger refuse before insert on tb_taxdata when new.taxyear = 1999 "
                                      "begin select raise(abort, 'refused'); end")));
    }

    // Parsed fields keep the downloaded text as strings, such as "1200.00", and hold decoded
    // characters such as "&" and "<". Escaping happens only when the page is built.
    void fullItemReadsEveryPart()
    {
        TDDTaxDataOnePerson p(2024);
        QCOMPARE(parseText(p, fixture("person-full.xml")), 0);
        QCOMPARE(p.taxpayerId, std::string("6f1c0e2a9b"));
        const auto &s = p.summary;
        QCOMPARE(s.disabilityCode, std::string("Y"));
        QCOMPARE(s.postalCodeOnFile, std::string("K1A 0B1"));
        QCOMPARE(s.instalmentAmount, std::string("1200.00"));
        QCOMPARE(s.trainingCreditLimit, std::string("500.00"));
        QCOMPARE(s.eiElection, std::string("N"));
        QCOMPARE(s.unfiledYears, (std::vector<std::string>{"2019", "2021"}));
        QCOMPARE(int(s.rrspHistory.size()), 2);
        QCOMPARE(s.rrspHistory[0].totalUnclaimedContributions, std::string("150.00"));
        QCOMPARE(s.rrspHistory[0].repaymentToHbpOrLlp, std::string("1000.00"));
        QVERIFY(s.hasFhsaPlan);
        QCOMPARE(s.fhsa[1], std::string("2000.00"));
        QCOMPARE(s.fhsa[6], std::string("2000.00"));
        QVERIFY(s.uncashedCheque && !s.gstHstReturn && s.manageOnlineMail && !s.returnedMail
                && s.foreignPropertyDeclared);
        QCOMPARE(s.electronicCorrespondence, std::string("E & mail"));
        QCOMPARE(s.hbp.updateDate, std::string("2025-01-15"));
        QCOMPARE(s.hbp.repayableBalance, std::string("12000.00"));
        QCOMPARE(int(s.hbp.requiredRepayments.size()), 4);
        QCOMPARE(s.llp.requiredRepaymentRemaining, std::string("700.00"));
        QCOMPARE(s.rrspUpdateDate, std::string("2025-02-03"));
        QCOMPARE(s.rrspDeductionLimit, std::string("18000.00"));
        QCOMPARE(s.rrspUnusedContribution, std::string("250.00"));

        const auto &c = p.client;
        QVERIFY(!c.nonResidentSourceDeduction && !c.bankrupt && c.canadaWorkersBenefit && !c.refundExamination
                && c.onlineServiceRegistered && !c.currentYearReturnFiled && c.cebDebtOwing);
        QCOMPARE(c.onlineServiceCode, std::string("F<1>"));
        QCOMPARE(c.emigrationDate, std::string("2018-06-30"));
        QCOMPARE(c.immigrationDate, std::string("2020-09-01"));
        QCOMPARE(c.disabilityCode, std::string("P"));
        QCOMPARE(c.refundSetoffCode, std::string("S"));
        QCOMPARE(int(c.setoffs.size()), 3);
        QCOMPARE(c.setoffs[0].programId, std::string("A&B <Loans>"));
        // These expected phone strings, trailing blanks included, are the same ones
        // codeDescription returns for "CSLP" and "OAS" in programTableFromSeveralThreads. The
        // third set-off gets none.
        QCOMPARE(c.setoffs[0].telephone, std::string("Toll-Free       888-815-4514 Ext      "));
        QCOMPARE(c.setoffs[1].telephone, std::string("Toll-Free       800-277-9914 Ext      "));   // first row wins
        QVERIFY(c.setoffs[2].telephone.empty());
        QCOMPARE(int(c.reassessments.size()), 1);
        QCOMPARE(c.reassessments[0].date, std::string("2024-03-11"));
        QVERIFY(c.reassessmentInProgress);
        QCOMPARE(c.reassessmentYears, (std::vector<std::string>{"2021", "2022", "2023"}));
        QCOMPARE(c.unfiledYears, (std::vector<std::string>{"2019"}));

        const auto &o = p.carryOver;
        QCOMPARE(o.nonCapitalLosses.at(0).subsequentYearLoss, std::string("1000.00"));
        QCOMPARE(o.capitalGainLosses.at(0).unappliedNetLoss, std::string("2300.00"));
        QCOMPARE(o.capitalGainDeductions.at(0).netSmallBusinessShareDisposition, std::string("30000.00"));
        QCOMPARE(int(o.federalTuition.size()), 3);
        QCOMPARE(o.provincialTuition.at(0).carryForwardAvailableAmount, std::string("2200.00"));
        QCOMPARE(int(o.businessInvestmentLosses.size()), 2);
        QCOMPARE(o.businessInvestmentLosses[0].year, std::string("2022"));
        // A business investment loss with no year is still kept, with its amount.
        QVERIFY(o.businessInvestmentLosses[1].year.empty());
        QCOMPARE(o.businessInvestmentLosses[1].amount, std::string("125.00"));

        // Nothing in the full fixture exceeds a limit, so the cut list is empty.
        QCOMPARE(p.slipCount(), 3);
        QCOMPARE(p.slipRemark, std::string("Amended <script>"));
        QVERIFY(p.cuts().empty());
    }

    // The output starts out holding other text on purpose. The second call begins from the
    // finished page, so equality after it shows that toHtml replaces the content of out instead of
    // appending to it.
    void fullItemPageMatchesGolden()
    {
        TDDTaxDataOnePerson p(2024);
        QCOMPARE(parseText(p, fixture("person-full.xml")), 0);
        CString out = QStringLiteral("earlier text");
        p.toHtml(out, "046 454 286", "2025-03-01T10:00:00-05:00");
        const QString html = out;
        QVERIFY(matchesGolden(html, "person-full.html"));
        p.toHtml(out, "046 454 286", "2025-03-01T10:00:00-05:00");
        QCOMPARE(QString(out), html);   // made twice on one text, one page
        // Each check pairs a field holding "&", "<" or ">" with its escaped form on the page:
        // employer, program id, set-off code, access level and slip remark.
        QVERIFY(html.contains(QStringLiteral("Employer: A&amp;B &lt;Co&gt;<br>")));
        QVERIFY(html.contains(QStringLiteral("Refund Setoff Program :(A&amp;B &lt;Loans&gt;)<br>")));
        // The page shows the phone without the word "Ext" that the stored telephone carries, while
        // the surrounding blanks remain.
        QVERIFY(html.contains(QStringLiteral("Code:(CSLP)  Amount:($842.17) Phone:(Toll-Free       888-815-4514      )")));
        QVERIFY(html.contains(QStringLiteral("Code:(&lt;script&gt;)  Amount:($5.00)<br><br>")));
        QVERIFY(html.contains(QStringLiteral("- My Account access level = F&lt;1&gt;<br>")));
        QVERIFY(html.contains(QStringLiteral("remarked as Amended &lt;script&gt;")));
        // Raw markup from the download must not survive anywhere on the page.
        QVERIFY(!html.contains(QStringLiteral("<script>")));
        QVERIFY(!html.contains(QStringLiteral("<Loans>")));
        // the record of 2022 has only zeros: its year is not shown, the heading is
        QVERIFY(html.contains(QStringLiteral("<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>")));
        // The 2022 record is left out because allZero holds for it, yet the section heading above
        // is still printed.
        QVERIFY(!html.contains(QStringLiteral("Tax Year: 2022<br>\nUndeducted")));
        // Reassessment years are printed as a single heading, each year in parentheses followed by
        // one space.
        QVERIFY(html.contains(QStringLiteral("Total records: 3 - Re-Assessment In Progress<br>\n"
                                             "<h4>Tax Year: (2021) (2022) (2023) </h4>")));
    }

    // Every person of a reply, found as the client finds them, gives its golden page.
    void replyPersonsMatchGolden()
    {
        // The reply is walked down the same fixed chain of child elements that the client uses,
        // ending at the first person item.
        TiXmlDocument doc;
        doc.Parse(fixture("tdd-reply.xml").toUtf8().constData(), nullptr, TIXML_ENCODING_UTF8);
        const MyTiXmlHandle first = MyTiXmlHandle(doc.RootElement(), "ns")
                                        .FirstChildElement("soapenv:Body")
                                        .FirstChildElement("GetTDDEFileResponse")
                                        .FirstChildElement("EFileTaxDataDelivery")
                                        .FirstChildElement("EFileTaxData")
                                        .FirstChildElement("EFileIndividualIncomeTaxDataItem");
        // If any link in the chain is absent, this check fails here with a clear message instead
        // of letting the loop silently run zero times.
        QVERIFY(first.exists());
        int n = 0;
        // NextSiblingElement() with no name visits every following element sibling, so the final
        // count of 2 means the data element holds exactly two child elements.
        for (const TiXmlElement *e = first.ToElement(); e; e = e->NextSiblingElement()) {
            ++n;
            TDDTaxDataOnePerson p(2024);
            QCOMPARE(p.parse(e), 0);
            const QString html = page(p);
            // The first person matches the first golden page, and every later person matches the
            // second one.
            QVERIFY(matchesGolden(html, n == 1 ? "tdd-reply-person1.html" : "tdd-reply-person2.html"));
            QVERIFY(!html.contains(QStringLiteral("<script>")));
            if (n == 2)
                QCOMPARE(p.slipCount(), 20);
        }
        QCOMPARE(n, 2);
    }

    // Each query returns an optional double read from the kept string. A year with no entry gives
    // an empty optional rather than zero.
    void queries()
    {
        TDDTaxDataOnePerson p(2024);
        QCOMPARE(parseText(p, fixture("person-full.xml")), 0);
        QCOMPARE(p.hbpRepaymentForYear("2024"), Amount(1000.0));   // the first of two 2024 entries
        QCOMPARE(p.hbpRepaymentForYear("2025"), Amount(1000.0));
        QCOMPARE(p.hbpRepaymentForYear(""), Amount(50.0));         // only the entry without a year
        QCOMPARE(p.hbpRepaymentForYear("2026"), Amount());
        QCOMPARE(p.llpRepaymentForYear("2024"), Amount(700.0));
        QCOMPARE(p.federalTuitionCarryForwardForYear("2023"), Amount(3300.0));
        QCOMPARE(p.federalTuitionCarryForwardForYear("2022"), Amount(2000.0));
        QCOMPARE(p.provincialTuitionCarryForwardForYear("2023"), Amount(2200.0));
        QCOMPARE(p.provincialTuitionCarryForwardForYear("2022"), Amount());
    }

    // An item that carries only its identifier still parses, leaves every list empty and makes
    // every query return nothing. Its page still matches a golden file.
    void identifierOnlyAndMissing()
    {
        TDDTaxDataOnePerson only(2024);
        QCOMPARE(parseText(only, item(QString())), 0);
        QCOMPARE(only.taxpayerId, std::string("abc"));
        QVERIFY(only.summary.unfiledYears.empty() && only.summary.rrspHistory.empty());
        QVERIFY(only.client.setoffs.empty() && only.carryOver.federalTuition.empty());
        QCOMPARE(only.slipCount(), 0);
        QCOMPARE(only.hbpRepaymentForYear("2024"), Amount());
        QCOMPARE(only.llpRepaymentForYear("2024"), Amount());
        QCOMPARE(only.federalTuitionCarryForwardForYear("2023"), Amount());
        QCOMPARE(only.provincialTuitionCarryForwardForYear("2023"), Amount());
        QVERIFY(matchesGolden(page(only), "person-identifier-only.html"));

        TDDTaxDataOnePerson none(2024);
        QCOMPARE(parseText(none, QStringLiteral("<EFileIndividualIncomeTaxDataItem><Summary><InstalmentAmount>5"
                                                "</InstalmentAmount></Summary></EFileIndividualIncomeTaxDataItem>")),
                 -1);
        // When parse returns -1 for an item with no identifier, the Summary is left unread, so the
        // instalment amount stays empty.
        QVERIFY(none.summary.instalmentAmount.empty());
    }

    // Each row gives the six amount fields of one record. Together the rows pin down how a field's
    // leading number is read: "0.00", " 0" and "-0" count as zero, "12abc" reads as twelve, and
    // "abc" has no number and so counts as zero.
    void allZero_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<bool>("zero");
        QTest::newRow("zeros in any form") << QStringList{"0", "0.00", "", "0.0", " 0", "-0"} << true;
        QTest::newRow("year only") << QStringList{"", "", "", "", "", ""} << true;
        QTest::newRow("one cent") << QStringList{"0", "0", "0", "0", "0", "0.01"} << false;
        QTest::newRow("leading number") << QStringList{"12abc", "", "", "", "", ""} << false;
        QTest::newRow("no number") << QStringList{"abc", "", "", "", "", ""} << true;
    }

    void allZero()
    {
        QFETCH(QStringList, amounts);
        QFETCH(bool, zero);
        // Aggregate initialisation follows field order, with the year first and then the six
        // amounts. The year plays no part in the result, as the "year only" row shows.
        TDDTaxDataOnePerson::RrspHistoryRecord r{"2023",
                                                 amounts[0].toStdString(),
                                                 amounts[1].toStdString(),
                                                 amounts[2].toStdString(),
                                                 amounts[3].toStdString(),
                                                 amounts[4].toStdString(),
                                                 amounts[5].toStdString()};
        QCOMPARE(TDDTaxDataOnePerson::allZero(r), zero);
    }

    // Full lists keep their limits; the page and the log say what was cut.
    void limitsAreKeptAndCutsCounted()
    {
        // There are eleven repayments, for the years 2000 to 2010. With ten kept, the checks below
        // find 2009 and treat 2010 as cut.
        const QString repayments = repeated(QStringLiteral("<RequiredRepayment year=\"%1\">100</RequiredRepayment>"), 11);
        const QString xml = item(
            QStringLiteral("<Summary><HomeBuyerPlan><updateDate>2025-01-01</updateDate>"
                           "<HomeBuyerPlanRequiredRepaymentAmount>%1</HomeBuyerPlanRequiredRepaymentAmount>"
                           "</HomeBuyerPlan></Summary>"
                           "<Client><RefundSetOffs>%2</RefundSetOffs></Client>"
                           "<CarryOver><FederalTuitionEducationTextBookAmounts>%3"
                           "</FederalTuitionEducationTextBookAmounts></CarryOver>"
                           "<Slips>%4</Slips>")
                .arg(repayments,
                     repeated(QStringLiteral("<RefundSetoff><RefundSetoffProgramCode>X%1</RefundSetoffProgramCode>"
                                             "</RefundSetoff>"), 41),
                     repeated(QStringLiteral("<E><TaxYear>%1</TaxYear><CarryForwardAvailableAmount>1"
                                             "</CarryForwardAvailableAmount></E>"), 25),
                     QStringLiteral("<T4Slip><EmploymentIncomeAmount boxNumber=\"14\">1</EmploymentIncomeAmount>"
                                    "</T4Slip>").repeated(2050)));
        TDDTaxDataOnePerson p(2024);
        // Each ignoreMessage call absorbs exactly one matching warning, and the test fails if any
        // expected warning never arrives. Four calls means parse must warn once for each of the
        // four overflowing lists.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not kept")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not kept")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not kept")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not kept")));
        QCOMPARE(parseText(p, xml), 0);
        // Worked limits from the inputs: 11 repayments keep 10, 41 set-offs keep 40, 25 tuition
        // entries keep 20, and 2050 slips keep 2048.
        QCOMPARE(int(p.summary.hbp.requiredRepayments.size()), 10);
        QCOMPARE(p.hbpRepaymentForYear("2009"), Amount(100.0));
        QCOMPARE(p.hbpRepaymentForYear("2010"), Amount());   // the eleventh
        QCOMPARE(int(p.client.setoffs.size()), 40);
        QCOMPARE(int(p.carryOver.federalTuition.size()), 20);
        QCOMPARE(p.slipCount(), 2048);
        QCOMPARE(p.slipsNotKept, 2);
        // Four lists overflow, yet cuts() holds three entries. The slip overflow is also counted
        // separately in slipsNotKept.
        QCOMPARE(int(p.cuts().size()), 3);

        const QString html = page(p);
        QVERIFY(html.contains(QStringLiteral("<b>HBP required repayments: 1 entries not kept</b><br>\n")));
        QVERIFY(html.contains(QStringLiteral("<b>Refund set-offs: 1 entries not kept</b><br>\n")));
        QVERIFY(html.contains(QStringLiteral("<b>Federal tuition amounts: 5 entries not kept</b><br>\n")));
        QVERIFY(html.contains(QStringLiteral("<b>Tax slips: 2 entries not kept</b><br>\n")));

        const QString logPath = m_dir.filePath(QStringLiteral("cut.log"));
        // The log is a plain C stream. It is closed before readFile so that its buffered lines are
        // on disk when they are read.
        FILE *log = std::fopen(logPath.toLocal8Bit().constData(), "w");
        QVERIFY(log);
        QCOMPARE(AutoFillStore(m_db).saveTaxData(p, log, "193 456 787", "<item/>").code, StoreCode::Ok);
        std::fclose(log);
        const QString logged = readFile(logPath);
        QVERIFY(logged.contains(QStringLiteral("not kept: 1 entries of HBP required repayments\n")));
        QVERIFY(logged.contains(QStringLiteral("not kept: 5 entries of Federal tuition amounts\n")));
        QVERIFY(logged.contains(QStringLiteral("not kept: 2 entries of Tax slips\n")));
        // The S.I.N. passed to saveTaxData must never be written to the log, not even in part.
        QVERIFY(!logged.contains(QStringLiteral("193")));   // no S.I.N. in the log
    }

    // The S.I.N. is given with blanks but looked up as nine bare digits. data1 holds the exact XML
    // passed in. html1 starts with the S.I.N. as given, and only that prefix is checked because
    // the update time is not fixed.
    void saveStoresTheRow()
    {
        TDDTaxDataOnePerson p(2024);
        QCOMPARE(parseText(p, fixture("person-full.xml")), 0);
        QCOMPARE(AutoFillStore(m_db).saveTaxData(p, nullptr, "046 454 286", "<item>one</item>").code, StoreCode::Ok);
        const int id = count(QStringLiteral("select id from tb_taxpayers where sin='046454286'"));
        QVERIFY(id > 0);
        QCOMPARE(text(QStringLiteral("select data1 from tb_taxdata where uid=%1").arg(id)),
                 QStringLiteral("<item>one</item>"));
        const QString html = text(QStringLiteral("select html1 from tb_taxdata where uid=%1").arg(id));
        QVERIFY(html.startsWith(QStringLiteral("<body>\n<h3>SIN: 046 454 286, update time: ")));
        QCOMPARE(count(QStringLiteral("select taxyear from tb_taxdata where uid=%1").arg(id)), 2024);

        // the same S.I.N. written without blanks finds the same taxpayer
        QCOMPARE(AutoFillStore(m_db).saveTaxData(p, nullptr, "046454286", "<item>two</item>").code, StoreCode::Ok);
        QCOMPARE(count(QStringLiteral("select count(*) from tb_taxpayers where sin='046454286'")), 1);
        QCOMPARE(count(QStringLiteral("select count(*) from tb_taxdata where uid=%1").arg(id)), 1);
        QCOMPARE(text(QStringLiteral("select data1 from tb_taxdata where uid=%1").arg(id)),
                 QStringLiteral("<item>two</item>"));
    }

    // The first save creates the taxpayer and a 2024 row. The refused save then targets the same
    // taxpayer with a year that the trigger rejects.
    void failedSaveReportsAndKeepsTheEarlierRow()
    {
        TDDTaxDataOnePerson first(2024);
        QCOMPARE(parseText(first, item(QString())), 0);
        QCOMPARE(AutoFillStore(m_db).saveTaxData(first, nullptr, "130692544", "<earlier/>").code, StoreCode::Ok);
        const int id = count(QStringLiteral("select id from tb_taxpayers where sin='130692544'"));

        TDDTaxDataOnePerson refused(1999);   // the trigger refuses this year
        QCOMPARE(parseText(refused, item(QString())), 0);
        const QString logPath = m_dir.filePath(QStringLiteral("refused.log"));
        FILE *log = std::fopen(logPath.toLocal8Bit().constData(), "w");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not stored")));
        // A failed insert is reported three ways: as NotWritten, as a "not stored" warning and as
        // a "save into db=0" line in the log.
        QCOMPARE(AutoFillStore(m_db).saveTaxData(refused, log, "130692544", "<later/>").code, StoreCode::NotWritten);
        std::fclose(log);
        QVERIFY(readFile(logPath).contains(QStringLiteral("save into db=0\n")));
        // The refused insert leaves the earlier row's data untouched.
        QCOMPARE(text(QStringLiteral("select data1 from tb_taxdata where uid=%1").arg(id)),
                 QStringLiteral("<earlier/>"));

        // a S.I.N. that is not nine digits gives no taxpayer and no row
        const int rows = count(QStringLiteral("select count(*) from tb_taxdata"));
        QCOMPARE(AutoFillStore(m_db).saveTaxData(first, nullptr, "12345", "<x/>").code, StoreCode::NoTaxpayer);
        QCOMPARE(count(QStringLiteral("select count(*) from tb_taxdata")), rows);
        // A failed taxpayer lookup must not leave a row filed under uid 0.
        QCOMPARE(count(QStringLiteral("select count(*) from tb_taxdata where uid=0")), 0);
    }

    // Eight threads call codeDescription at once, alternating between two codes. Each thread
    // writes only its own slot in found, and every thread is joined before any slot is read.
    void programTableFromSeveralThreads()
    {
        std::vector<std::string> found(8);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < found.size(); ++i)
            threads.emplace_back([&found, i] { found[i] = codeDescription(i % 2 ? "CSLP" : "ONMOF"); });
        for (std::thread &t : threads)
            t.join();
        for (size_t i = 0; i < found.size(); ++i)
            QCOMPARE(found[i], std::string(i % 2 ? "Toll-Free       888-815-4514 Ext      "
                                                 : "Toll-Free       866-668-8297 Ext      "));
        QCOMPARE(codeDescription("OAS"), std::string("Toll-Free       800-277-9914 Ext      "));
        // Unknown and empty codes both return an empty string rather than failing.
        QVERIFY(codeDescription("NOSUCH").empty());
        QVERIFY(codeDescription("").empty());
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output included below supplies
// the meta-object that lists its slots.
BQ_TEST_MAIN_CORE(TstTddPerson)
#include "tst_tddperson.moc"
