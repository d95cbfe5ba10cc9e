// The questions asked before a person's return is filed, answered from a script.
#include "bqtest.h"
#include "creturnfile.h"
#include "dependantinfostruct.h"
#include "filingdocservices.h"
#include "formtypes.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "returnbuilder.h"
#include "taxdata_slip_t4.h"
#include "taxdata_t1new.h"
#include "taxdata_t778new.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <memory>

namespace {

// Edition numbers passed to confirmPersonBeforeFiling through confirm(). The editions rows show
// what they select: the EFILE or NETFILE line of the residency and identity questions, and only
// the NETFILE edition asks about a missing access code.
constexpr int kEFile = 1;
constexpr int kNetfile = 2;
// Compared against each recorded message's title in shown(). A message with this title is listed
// as its bare text; any other title is kept as a "title: " prefix. This is how the emigrant
// question appears as "Emigrant Return Note: ..." in stepsInOrder.
const QString kTitle = QStringLiteral("Brackenquill Warning Message");

// The steps' texts; a composed question shows its lines joined by newlines.
const char *const kT4Cpp = "A T4 slip shows CPP contributions in box 16 but no pensionable earnings in box 26: the "
                           "employment income of box 14 is used as the pensionable earnings. Please confirm box 26 of "
                           "the T4 slip.";
const char *const kT4Ei = "A T4 slip shows EI premiums in box 18 but no insurable earnings in box 24: the employment "
                          "income of box 14, up to the maximum insurable earnings, is used. Please confirm box 24 of "
                          "the T4 slip.";
// The first line of a composed question; joined() appends kResidencyEFile or kResidencyNetfile. In
// the tests that call shown().mid(1), this question is the first text shown, which is why they
// drop it before comparing.
const char *const kResidency = "Please confirm tax residency of the tax payer. You can use this online filing if you "
                               "were, in the tax year, a resident, immigrant, or some type of emigrant of Canada. If "
                               "you were a factual resident, please specify it in form T1248 Schedule D and do the "
                               "online filing.";
const char *const kResidencyEFile = "For EFile purpose, emigrant of Canda in the tax year would be allowed for online "
                                    "filing.";
const char *const kResidencyNetfile = "Non-resident, deemed resident return should be prepared by another software, "
                                      "Brackenquill Special Version.";
// The only text expected under a title of its own. In stepsInOrder the handler records it at index
// 3 with the kind "question", not "composed".
const char *const kEmigrant = "Does the tax payer's tax situation require submission of any of the following forms: "
                              "T1243, T1244, and/or T1161? Please select Yes or No. \n\nIf 'Yes' is selected, a paper "
                              "return must be filed.";
// The first line of the identity question, which the "InfoChanged" member of the T1 brings in
// stepsInOrder and editions; the edition decides whether kIdentityEFile or kIdentityNetfile
// follows.
const char *const kIdentity = "According to the answer to question 4 on page 1 of T1, tax payer's name, address, phone "
                              "number or direct deposit information have changed.";
const char *const kIdentityEFile = "Please make sure that tax payer's new address, and/or direct deposit information "
                                   "are updated in form T183 and T1DD.";
const char *const kIdentityNetfile =
    "You cannot change your name or direct deposit information using NETFILE. Your name or direct deposit information "
    "will not be transmitted with your return. Please visit the CRA Web site or contact CRA by phone at 1-800-959-8281 "
    "prior to using NETFILE.\n\nYou cannot change your address or phone number using NETFILE. Your address will not be "
    "transmitted with your return. To change your address and phone number, please visit the CRA Web site or contact "
    "CRA by phone at 1-800-714-7257 prior to using NETFILE.";
// Shown only for the NETFILE edition when the access code is empty or holds only spaces. The
// editions row that carries a code gets no such question.
const char *const kAccessCode =
    "NetFile Access Code\nYour unique Access code can be found on your Notice of Assessment (NOA) for a previous tax "
    "year. This eight-character Access code is made up of numbers and letters.\nAre you sure you want to file your tax "
    "return without entering your Access code? If you do not enter your Access code, you will not be able to use "
    "information from your 2024 tax return when confirming your identity with the CRA.\nYou can enter NetFile Access "
    "Code on page 1 of T1, under tax payer's name.";
// This text and kEmail start with the same line as kTitle inside the text itself. That line
// therefore stays in the compared string, even though shown() drops the title.
const char *const kForeignProperty =
    "Brackenquill Warning Message\nYou answered 'Yes' to the question 'Did you own or hold specified foreign property "
    "where the total cost amount of all such property, at any time in the year, was more than CAN$100,000?' Therefore, "
    "you are required to file form T1135, Foreign Income Verification Statement, if you have not already done so.\n"
    "There are substantial penalties for not completing and filing Form T1135 by the due date. If you have provided "
    "incomplete information, omitted information, or have not filed form T1135 in prior years, the Canada Revenue "
    "Agency (CRA) encourages you to come forward and correct your tax affairs through the Voluntary Disclosures Program "
    "(VDP).\nFor more information, see Form T1135.";
// Filled into the %1 of kEmail with arg(). stepsInOrder also checks that the handler recorded it
// as the link of the composed message at index 7.
const char *const kMyAccount =
    "https://www.canada.ca/en/revenue-agency/services/e-services/digital-services-individuals/account-individuals.html";
// The %1 placeholder must be filled before comparing. Left unfilled, the expected text would keep
// a literal "%1" and never match.
const char *const kEmail =
    "Brackenquill Warning Message\nBy providing your email address, you will stop receiving paper mail from the CRA and "
    "will instead receive an email notification when mail is available in My Account. You will need to register for "
    "My Account to access your Notice of Assessment or Reassessment, and any other CRA mail that is available online. "
    "To register for My Account, go to: \nMy Account for Individuals <%1>";
const char *const kScheduleD = "Please make sure to select the correct Residency Type for the tax payer in form T1248 "
                               "Schedule D.";
const char *const kUccbNone = "Press 'OK' button to confirm you and your spouse (if applicable), didn't receive "
                              "Universal Child Care Benefit (UCCB) in the tax year.";
const char *const kUccbRepayment = "Press 'OK' button to confirm you and your spouse(if applicable), didn't have any "
                                   "repayment for Universal Child Care Benefit (UCCB) in the tax year.";
const char *const kPartnershipLoss = "You reported an amount at field 12200/12600 in T1. If you have any limited "
                                     "partnership loss carry forward amount as supporting field 5354, please enter it "
                                     "in box 31 of T5013 slip; or supporting fields in form T776 or form T5013.";
// The farmingLoss rows place the boundary at a farming loss of exactly 2500.00 left unclaimed. At
// that amount nothing is asked; one cent more brings this question.
const char *const kFarmLoss = "Please confirm you don't want to claim restricted farm loss (section 31) on page 2 of "
                              "form T1.";
const char *const kFarmLossNoDifference = "You made a claim of restricted farm loss (section 31) on page 2 of form T1. "
                                          "However it doesn't make difference if you don't claim it.";
const char *const kNoIncome = "Please confirm that you reported no income in tax return.";
// Asked only when a married or common-law person's spouse net income was never entered. A typed 0
// brings kSpouseNoIncome instead, and never both, per spouseNetIncomeLeftBlank.
const char *const kSpouseNetIncomeNeeded =
    "The net income of your spouse or common-law partner is needed (the CRA asks for it) and was never entered: enter "
    "it on the Identification page of the T1, at \"Spouse or common-law partner: net income\" (0 when the spouse had "
    "no income).";
const char *const kSpouseNoIncome = "Please confirm that there is no income reported from your spouse or common-law "
                                    "partner. Spouse net-income should be entered on page 1 of form T1.";
const char *const kSpouseTaxable = "Please confirm spouse's taxable income is zero. Click spouse's income field on page "
                                   "1 of T1, there are both spouse's net income and taxable income fields.";
const char *const kSpouseAmount = "You have a spouse, however not claiming spouse amount at field 30300, maybe you "
                                  "choose to claim the \nequivalent-to-spouse amount at field 30400, or your spouse "
                                  "already claimed this amount for you.";
const char *const kRpp = "Please confirm you have claimed RPP deduction at field 20700 of T1, however there is no "
                         "pension adjustment amount at field 206. It comes from box 52 of T4 slip.";
const char *const kPensionSplit = "Please confirm Old Age Security Pension from T4A(OAS) slip and CPP/QPP benefits from "
                                  "T4A(P) slip are not included for pension split purpose, e.g. in field 11500, 12900 "
                                  "of T1 and Field 68020 of T1032.";
const char *const kCapitalLoss = "You might be able to claim capital loss at line 25300 on page 3 of T1, since you have "
                                 "accumulated capital loss in form T936, and you have capital gain in this year.";
const char *const kRc210 = "If you or your spouse receive an RC210 slip with an amount in Box 10, the person, who is "
                           "claiming the basic CWB, must report the spouse's Box 10 amount in Schedule 6. if neither "
                           "spouse is claiming the basic CWB, they can choose who reports the amounts of Box 10 of "
                           "RC210 slip.";
const char *const kSchedule2 = "You don't have Schedule 2 Amounts Transferred From Your Spouse in tax return. You might "
                               "want to include it to optimize your tax return result.";
// Asked in schedule12 only for the row of a person aged 17 with a spouse aged 64. Turning 18, or a
// spouse of 65, removes it.
const char *const kSchedule12 = "Please confirm that spouse is eligible for disability amount, so that Schedule 12 "
                                "multigenerational home renovation tax credit can be claimed.";
// Together with kRc210, this is the last text most single-person tests expect. schedule12 sets
// FirstFhsa68930 on form type 205, and with that set this question is absent.
const char *const kFhsa = "If the taxpayer opened first FHSA in 2024, or became a successor holder in 2024 and did not "
                          "open another own FHSA in 2023 or 2024, please tick the box at field 68930 of Schedule 15.";
const char *const kT778 = "Child care expenses are entered in form T778, but no eligible child is listed in the "
                          "dependants, so no deduction is allowed. Please confirm the children's dates of birth.";
const char *const kCwb = "According to your work income, you may qualify CWB (Canada Workers Benefit) by adding "
                         "schedule 6 into return; otherwise confirm schedule 6 is not needed.";
// Asked when ON-BEN applies for the energy and property tax credit with no costs typed. The
// provincialWarnings row with a RentPaid of 12000 shows that any rent silences it.
const char *const kOnBenWithoutCosts = "The energy and property tax credit is applied for on form ON-BEN without rent, "
                                       "property tax or long-term care costs for 2024. Please confirm the costs of the "
                                       "principal residence.";
const char *const kHbp = "Please confirm that there is no requirement for HBP or LLP repayment. If you withdrew RRSP "
                         "for HBP or LLP in prior year, you need to check and verify.";
// kMostSteps sets Line67820, one of the supporting fields this text names, so the question joins
// the stepsInOrder list.
const char *const kMinimumTax = "Alternative minimum tax may apply since supporting field 67820, 67830, 67840 and 67860 "
                                "are being claimed in the tax return. Please add form T691 to calculate minimum tax.";
const char *const kCpt20 = "Please remove form CPT20 if you don't elect any income to make CPP contribution at line 16 "
                           "or 17 of the form.";
const char *const kBox85 = "Please confirm that medical expense is claimed for box 85 of T4 slip.";
const char *const kBox135 = "Please confirm that medical expense is claimed for box 135 of T4A slip.";
const char *const kT1204 = "Can you confirm that T2125 is completed properly to report government contract income from "
                           "T1204 tax slip?";

// Builds the expected text of a composed question, with the common line first and the edition's
// line after one newline. Swapping the arguments gives a text the handler never records.
QString joined(const char *a, const char *b)
{
    return QString::fromUtf8(a) + QLatin1Char('\n') + QString::fromUtf8(b);
}

// One person in Ontario; members are added to the person's object.
QJsonObject person(const QString &members, const char *birth = "1980-04-12", int marital = 0, int province = 9)
{
    // Each chained arg() replaces the lowest-numbered placeholder still left, so the calls fill %1
    // birth, %2 marital, %3 members and %4 province in that order, even though %4 appears earlier
    // in the text. The comma is added only for non-empty members, so person(QString()) still
    // parses; for example province 9 and members "\"t1\":{}" yield
    // ...\"province\":9,...\"maritalStatus\":0,\"t1\":{}}.
    const QString text = QStringLiteral("{\"persons\":[{\"firstName\":\"Avery\",\"lastName\":\"Lindqvist\",\"sin\":"
                                        "\"130692544\",\"birthDate\":\"%1\",\"province\":%4,\"maritalStatus\":%2%3}]}")
                             .arg(QLatin1String(birth))
                             .arg(marital)
                             .arg(members.isEmpty() ? QString() : QStringLiteral(",") + members)
                             .arg(province);
    // A parse failure is only logged. doc.object() on a null document is an empty object, so the
    // test goes on with an empty description instead of stopping here.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (doc.isNull())
        qWarning("%s", qPrintable(error.errorString()));
    return doc.object();
}

// A return that brings most of the questions.
const char *const kMostSteps =
    "\"t1\":{\"InfoChanged\":1,\"ForeignPropertyOver100K\":1,\"Email\":\"avery@example.ca\","
    "\"DepartureDate\":\"2024-06-01\",\"12200\":-500,\"FarmingLoss\":-3000,\"SpouseNetIncome\":20000,"
    "\"20700\":1000,\"21000\":500,\"Line67820\":100},"
    "\"slips\":[{\"type\":1,\"fields\":{\"14\":50000,\"16\":1000,\"18\":500,\"85\":300}},"
    "{\"type\":2,\"fields\":{\"135\":200}},{\"type\":23}],"
    "\"forms\":[{\"type\":6,\"fields\":{\"SpouseFlag\":0}},{\"type\":207},"
    "{\"type\":32,\"fields\":{\"AccumulatedCapitalLoss\":100}},"
    "{\"type\":13,\"fields\":{\"Expenses\":1000}},{\"type\":7},{\"type\":57}]";

} // namespace

// Builds returns from JSON descriptions, runs the pre-filing confirmation and compares what the
// scripted handler recorded. A few tests instead check warnings collected straight from a slip or
// form object.
class TestConfirmations : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The handler is given the address of m_msgs, which lives as
    // long as the test object, so it stays valid for every test.
    void initTestCase()
    {
        installFilingDocServices();
        setMessageHandler(&m_msgs);
    }
    // Runs before each test function and each of its data rows. It empties the records and stops
    // refusing unscripted questions, so the answers declinedSlipWarning scripts and the texts of
    // one row do not carry over to the next.
    void init() { m_msgs.clear(); m_msgs.setRefuseByDefault(false); }

    // Each name_data slot fills the table that QtTest feeds, row by row, to the slot of the same
    // name through QFETCH.
    void stepsInOrder();
    void editions_data();
    void editions();
    void youngChildUccb_data();
    void youngChildUccb();
    void farmingLoss_data();
    void farmingLoss();
    void schedule12_data();
    void schedule12();
    void slipAndFormWarnings_data();
    void slipAndFormWarnings();
    void provincialWarnings_data();
    void provincialWarnings();
    void typedProvincialAmounts_data();
    void typedProvincialAmounts();
    void nlAdoptionMaximum_data();
    void nlAdoptionMaximum();
    void heldProvincialLines_data();
    void heldProvincialLines();
    void typedLinesNowWorked_data();
    void typedLinesNowWorked();
    void heldFederalLines_data();
    void heldFederalLines();
    void declinedSlipWarning();
    void slipAmountsNoLineTakes_data();
    void slipAmountsNoLineTakes();
    void withoutT1();
    void spouseNetIncomeLeftBlank_data();
    void spouseNetIncomeLeftBlank();

private:
    // Returns an empty pointer when the builder fails, after logging its error text. Every caller
    // checks the result with QVERIFY before using it.
    std::unique_ptr<CReturnFile> build(const QJsonObject &description)
    {
        QString error;
        std::unique_ptr<CReturnFile> file(returnbuilder::build(description, &error));
        if (!file)
            qWarning("%s", qPrintable(error));
        return file;
    }
    // Returns the result of confirmPersonBeforeFiling for the person of the file, with the second
    // argument fixed to true. The tests expect false when the preparer answers No or when there is
    // no T1.
    bool confirm(CReturnFile &file, int edition) { return file.self()->confirmPersonBeforeFiling(edition, true); }
    // An EFILE confirmation of a person of the province with the forms given (calculated first or not).
    bool confirmProvincial(int province, const QString &forms, bool calculated)
    {
        std::unique_ptr<CReturnFile> file = build(
            person(QStringLiteral("\"t1\":{\"15000\":100},\"forms\":[%1]").arg(forms), "1980-04-12", 5, province));
        if (!file)
            return false;
        // provincialWarnings passes false and checks the warnings of an uncalculated return. The
        // typed-amount tables pass true, because their held and not-counted amounts are expected
        // only after a recalculation.
        if (calculated)
            returnbuilder::recalculate(*file);
        return confirm(*file, kEFile);
    }
    // Texts shown, with the kind for composed and Yes/No questions of their own title.
    QStringList shown() const
    {
        QStringList list;
        // For example, a message titled as kTitle with text T becomes just T. The emigrant
        // question becomes "Emigrant Return Note: " followed by its text.
        for (const ScriptedMessages::Shown &s : m_msgs.shown())
            list << (s.title == kTitle ? QString() : s.title + QStringLiteral(": ")) + s.text;
        return list;
    }

    // Records each message shown, with its title, text, kind and link, and answers questions from
    // answers scripted in advance. It is shared by all tests and emptied in init().
    ScriptedMessages m_msgs;
};

// Every question answered with going on: each asked once, in order, and the return unchanged.
void TestConfirmations::stepsInOrder()
{
    // kMostSteps fills the T1, three slips and six forms so that most confirmation steps have a
    // reason to ask.
    std::unique_ptr<CReturnFile> file = build(person(QString::fromLatin1(kMostSteps)));
    QVERIFY(file);
    // The copy taken before confirming is what differsFrom() compares against. Without it, a step
    // that edits the return while asking would go unnoticed.
    CReturnFile before;
    before.assign(*file);
    QVERIFY(confirm(*file, kNetfile));
    // The list is in the exact order the steps must ask, and QCOMPARE fails on any extra, missing
    // or reordered text. Adding a step therefore means inserting its text at its place here.
    const QStringList expected{
        kT4Cpp, kT4Ei, joined(kResidency, kResidencyNetfile), QStringLiteral("Emigrant Return Note: ") + kEmigrant,
        joined(kIdentity, kIdentityNetfile), kAccessCode, kForeignProperty, QString::fromUtf8(kEmail).arg(kMyAccount),
        kScheduleD, kPartnershipLoss, kFarmLoss, kNoIncome, kSpouseTaxable, kSpouseAmount, kRpp, kPensionSplit,
        kCapitalLoss, kRc210, kSchedule2, kFhsa, kT778, kCwb, kHbp, kMinimumTax, kCpt20, kBox85, kBox135, kT1204};
    QCOMPARE(shown(), expected);
    // Index 7 is the email text: 0 and 1 are the two T4 warnings, then come residency, emigrant,
    // identity, access code, foreign property and email.
    QCOMPARE(m_msgs.shown().at(7).kind, QStringLiteral("composed"));
    QCOMPARE(m_msgs.shown().at(7).link, QString::fromLatin1(kMyAccount));
    QCOMPARE(m_msgs.shown().at(3).kind, QStringLiteral("question"));
    QVERIFY(!file->differsFrom(before));
}

// EFILE shows the EFILE texts and never the access code; NETFILE asks for a missing code.
void TestConfirmations::editions_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("accessCode");
    QTest::addColumn<QStringList>("expected");
    // Only the EFILE row gets the EFILE lines. None of the NETFILE rows gets an EFILE line, and
    // the EFILE row never gets the access code.
    QTest::newRow("EFILE") << kEFile << QString()
                           << QStringList{joined(kResidency, kResidencyEFile), joined(kIdentity, kIdentityEFile),
                                          kNoIncome, kRc210, kFhsa};
    QTest::newRow("NETFILE without a code")
        << kNetfile << QString()
        << QStringList{joined(kResidency, kResidencyNetfile), joined(kIdentity, kIdentityNetfile), kAccessCode,
                       kNoIncome, kRc210, kFhsa};
    // A code of three spaces counts as no code, so the access code question is still asked.
    QTest::newRow("NETFILE with a blank code")
        << kNetfile << QStringLiteral("   ")
        << QStringList{joined(kResidency, kResidencyNetfile), joined(kIdentity, kIdentityNetfile), kAccessCode,
                       kNoIncome, kRc210, kFhsa};
    QTest::newRow("NETFILE with a code")
        << kNetfile << QStringLiteral("AB12CD34")
        << QStringList{joined(kResidency, kResidencyNetfile), joined(kIdentity, kIdentityNetfile), kNoIncome, kRc210,
                       kFhsa};
}

void TestConfirmations::editions()
{
    QFETCH(int, edition);
    QFETCH(QString, accessCode);
    QFETCH(QStringList, expected);
    // "InfoChanged" brings the identity question in every row. The row's access code, possibly
    // empty, is written as the NetfileAccessCode string.
    std::unique_ptr<CReturnFile> file =
        build(person(QStringLiteral("\"t1\":{\"InfoChanged\":1,\"NetfileAccessCode\":\"%1\"}").arg(accessCode),
                     "1980-04-12", 5));
    QVERIFY(file);
    QVERIFY(confirm(*file, edition));
    QCOMPARE(shown(), expected);
}

// A child of 6 or younger brings the UCCB questions when no UCCB amount is entered.
void TestConfirmations::youngChildUccb_data()
{
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("childBirth");
    QTest::addColumn<QStringList>("expected");
    // With nothing entered, both UCCB questions are asked, kUccbNone first. Each of the next three
    // rows removes exactly one of them.
    QTest::newRow("nothing entered") << "" << "2018-03-01" << QStringList{kUccbNone, kUccbRepayment};
    QTest::newRow("UCCB received") << "\"11700\":100" << "2020-03-01" << QStringList{kUccbRepayment};
    QTest::newRow("UCCB designated to the child") << "\"UCCBDesignated\":100" << "2020-03-01"
                                                  << QStringList{kUccbRepayment};
    QTest::newRow("spouse's UCCB repaid") << "\"SpouseUCCBRepayment\":50" << "2020-03-01"
                                          << QStringList{kUccbNone};
    // The boundary row: a child of 7 brings neither question, while the younger children of the
    // other rows do.
    QTest::newRow("child of 7") << "" << "2017-03-01" << QStringList();
}

void TestConfirmations::youngChildUccb()
{
    QFETCH(QString, t1);
    QFETCH(QString, childBirth);
    QFETCH(QStringList, expected);
    const QString members = QStringLiteral("\"t1\":{\"15000\":100%1}").arg(t1.isEmpty() ? t1 : QStringLiteral(",") + t1);
    std::unique_ptr<CReturnFile> file = build(person(members, "1980-04-12", 5));
    QVERIFY(file);
    DependantInfoStruct *deps = file->self()->dependants();
    QVERIFY(deps);
    // The child is added to the built file's dependants, not to the JSON description. AllocData(1)
    // must come first, so that at(0) exists when relation and birth date are set.
    deps->AllocData(1);
    deps->at(0).relation = DependantInfo::Child;
    deps->at(0).birthDate = QDate::fromString(childBirth, Qt::ISODate);
    QVERIFY(confirm(*file, kEFile));
    // mid(1) drops the residency question. kRc210 and kFhsa always follow the UCCB texts, so they
    // are appended to each row's list.
    QCOMPARE(shown().mid(1), expected + QStringList({kRc210, kFhsa}));
}

void TestConfirmations::farmingLoss_data()
{
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QStringList>("expected");
    // A loss of 2500.00 left unclaimed asks nothing. The next row, one cent more, asks kFarmLoss.
    QTest::newRow("-2500.00 not claimed") << "\"FarmingLoss\":-2500" << QStringList{kNoIncome, kRc210, kFhsa};
    QTest::newRow("-2500.01 not claimed") << "\"FarmingLoss\":-2500.01"
                                          << QStringList{kFarmLoss, kNoIncome, kRc210, kFhsa};
    QTest::newRow("claimed, no difference")
        << "\"FarmingLoss\":-2000,\"14100\":-2000,\"15000\":-2000,\"RestrictedFarmLoss\":1"
        << QStringList{kFarmLossNoDifference, kRc210, kFhsa};
    QTest::newRow("claimed and limited")
        << "\"FarmingLoss\":-20000,\"14100\":-11250,\"15000\":-11250,\"RestrictedFarmLoss\":1"
        << QStringList{kRc210, kFhsa};
}

void TestConfirmations::farmingLoss()
{
    QFETCH(QString, t1);
    QFETCH(QStringList, expected);
    std::unique_ptr<CReturnFile> file = build(person(QStringLiteral("\"t1\":{%1}").arg(t1), "1980-04-12", 5));
    QVERIFY(file);
    QVERIFY(confirm(*file, kEFile));
    QCOMPARE(shown().mid(1), expected);   // after the residency question
}

// A Schedule 12 claimed by a person under 18 with a spouse under 65.
void TestConfirmations::schedule12_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("spouseBirth");
    QTest::addColumn<bool>("asked");
    // Each row moves one age over its boundary. Only a person under 18 with a spouse under 65 is
    // asked kSchedule12.
    QTest::newRow("17, spouse 64") << "2007-06-01" << "1960-06-01" << true;
    QTest::newRow("18, spouse 64") << "2006-06-01" << "1960-06-01" << false;
    QTest::newRow("17, spouse 65") << "2007-06-01" << "1959-06-01" << false;
}

void TestConfirmations::schedule12()
{
    QFETCH(QString, birth);
    QFETCH(QString, spouseBirth);
    QFETCH(bool, asked);
    // The QByteArray made by toLatin1() lives until the end of this full expression, so the
    // pointer handed to person() stays valid while person() reads it. The spouse's net and taxable
    // incomes of 100 and the FirstFhsa68930 mark keep the spouse and FHSA questions out of the
    // expected list.
    std::unique_ptr<CReturnFile> file = build(person(
        QStringLiteral("\"t1\":{\"15000\":100,\"SpouseNetIncome\":100,\"SpouseTaxableIncome\":100,"
                       "\"SpouseDateOfBirth\":\"%1\"},\"forms\":[{\"type\":3},{\"type\":6,\"fields\":{\"SpouseFlag\":1}},"
                       "{\"type\":133},{\"type\":205,\"fields\":{\"FirstFhsa68930\":1}}]")
            .arg(spouseBirth),
        birth.toLatin1().constData(), 0));
    QVERIFY(file);
    QVERIFY(confirm(*file, kEFile));
    QStringList expected{kRc210};
    if (asked)
        expected << kSchedule12;
    QCOMPARE(shown().mid(1), expected);   // after the residency question
}

// The warnings of a T4 slip and of the T778.
void TestConfirmations::slipAndFormWarnings_data()
{
    QTest::addColumn<bool>("t4");
    // The list alternates a field number and its value, as the pairs loop in slipAndFormWarnings
    // reads it.
    QTest::addColumn<QList<int>>("fields");   // field, value, field, value...
    QTest::addColumn<QStringList>("expected");
    using S = TaxData_Slip_T4;
    using C = TaxData_T778New;
    QTest::newRow("T4 CPP without box 26") << true << QList<int>{S::F_Box14, 50000, S::F_Box16, 1000}
                                           << QStringList{kT4Cpp};
    QTest::newRow("T4 CPP with box 26") << true << QList<int>{S::F_Box16, 1000, S::F_Box26, 50000} << QStringList();
    // Setting F_Switch1 to 1 removes the CPP warning even without box 26.
    QTest::newRow("T4 CPP exempt by box 28") << true << QList<int>{S::F_Box16, 1000, S::F_Switch1, 1} << QStringList();
    QTest::newRow("T4 EI without box 24") << true << QList<int>{S::F_Box18, 500} << QStringList{kT4Ei};
    QTest::newRow("T4 EI exempt") << true << QList<int>{S::F_Box18, 500, S::F_EiExempt, 1} << QStringList();
    QTest::newRow("T778 without a child") << false << QList<int>{C::F_Expenses, 1000} << QStringList{kT778};
    QTest::newRow("T778 with a child under 7") << false << QList<int>{C::F_Expenses, 1000, C::F_ChildrenUnder7, 1}
                                               << QStringList();
}

void TestConfirmations::slipAndFormWarnings()
{
    QFETCH(bool, t4);
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, expected);
    // The object is made alone, with no return around it. Only its own collectWarnings() is
    // exercised, with no message handler involved.
    std::unique_ptr<CTaxData_Form> object;
    if (t4)
        object = std::make_unique<TaxData_Slip_T4>();
    else
        object = std::make_unique<TaxData_T778New>();
    // The loop reads pairs and stops before a lone trailing entry, so a list of odd length ignores
    // its last number.
    for (int i = 0; i + 1 < fields.size(); i += 2)
        object->setAmount(fields.at(i), fields.at(i + 1));
    QList<CString> warnings;
    // The warnings are appended to the list passed in. An empty list after the call means the slip
    // or form has nothing to warn about.
    object->collectWarnings(warnings);
    QStringList texts;
    // Each CString is appended as text, so QCOMPARE checks exact wording and order.
    for (const CString &w : warnings)
        texts << w;
    QCOMPARE(texts, expected);
}

// The plug-ins' warnings come after the minimum-tax question.
void TestConfirmations::provincialWarnings_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<QString>("forms");
    QTest::addColumn<QStringList>("expected");
    // The same Schedule 11 tuition form is given to Ontario and British Columbia. Both rows expect
    // no warning from the provincial plug-ins.
    const QString tuition = QStringLiteral("{\"type\":%1,\"fields\":{\"EligibleTuition\":5000}}").arg(FormType::Schedule11);
    QTest::newRow("Ontario, 2024 federal tuition") << int(Province::Ontario) << tuition << QStringList();
    QTest::newRow("British Columbia, 2024 tuition") << int(Province::BritishColumbia) << tuition << QStringList();
    QTest::newRow("ON-BEN without costs")
        << int(Province::Ontario)
        << QStringLiteral("{\"type\":%1,\"fields\":{\"ApplyEnergyPropertyTax\":1}}").arg(FormType::ON_BEN)
        << QStringList{kOnBenWithoutCosts};
    QTest::newRow("ON-BEN with rent")
        << int(Province::Ontario)
        << QStringLiteral("{\"type\":%1,\"fields\":{\"ApplyEnergyPropertyTax\":1,\"RentPaid\":12000}}").arg(FormType::ON_BEN)
        << QStringList();
}

// A typed 428 amount over its limit for the persons of the dependants list is confirmed
// (on a calculated return, as the program asks before filing).
void TestConfirmations::typedProvincialAmounts_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<QString>("forms");
    QTest::addColumn<QString>("expected");
    // no child in the dependants list: the limit, and the claim, is nil
    QTest::newRow("MB428 fitness fees without a child")
        << int(Province::Manitoba)
        << QStringLiteral("{\"type\":%1,\"fields\":{\"FitnessFees\":300}}").arg(FormType::MB428)
        << "The fitness amount entered on form MB428 (300.00) is more than its limit for the persons in the "
           "dependants list: 0.00 is claimed. Please confirm the dependants' birth dates and disabilities.";
    QTest::newRow("PE428 teacher supplies over 500")
        << int(Province::PrinceEdwardIsland)
        << QStringLiteral("{\"type\":%1,\"fields\":{\"TeacherSupplyExpenses\":650}}").arg(FormType::PE428)
        << "The teacher school supply amount entered on form PE428 (650.00) is more than its limit: 500.00 is "
           "claimed.";
    QTest::newRow("PE428 teacher supplies within the limit")
        << int(Province::PrinceEdwardIsland)
        << QStringLiteral("{\"type\":%1,\"fields\":{\"TeacherSupplyExpenses\":400}}").arg(FormType::PE428) << QString();
    // an amount typed on the 479 of a file of before, where the 428 now claims it
    const QString on479 = QStringLiteral("{\"type\":%1,\"fields\":{\"%2\":%3}}");
    QTest::newRow("MB479 fitness amount")
        << int(Province::Manitoba) << on479.arg(FormType::MB479).arg(QStringLiteral("FitnessAmount")).arg(250)
        << "The fitness amount entered on form MB479 (250.00) is not counted there: enter it on line 58325 of "
           "form MB428.";
    QTest::newRow("YT479 arts amount")
        << int(Province::Yukon) << on479.arg(FormType::YT479).arg(QStringLiteral("ChildrenArts")).arg(400)
        << "The children's arts amount entered on form YT479 (400.00) is not counted there: enter it on line 58326 "
           "of form YT428.";
    // The same Yukon form with FitnessAmount instead of ChildrenArts asks nothing, so the warning
    // depends on the field as well as the form.
    QTest::newRow("YT479 fitness amount stays a credit there")
        << int(Province::Yukon) << on479.arg(FormType::YT479).arg(QStringLiteral("FitnessAmount")).arg(150)
        << QString();
    // a row of a file of before that the 2024 form has no credit for: kept, not counted, named
    QTest::newRow("NS479 credit for the spouse")
        << int(Province::NovaScotia) << on479.arg(FormType::NS479).arg(QStringLiteral("SpouseCredit")).arg(700)
        << "The credit for the spouse or common-law partner entered on form NS479 (700.00) is not counted: the 2024 "
           "form has no such credit.";
    QTest::newRow("BC479 fitness amount")
        << int(Province::BritishColumbia) << on479.arg(FormType::BC479).arg(QStringLiteral("FitnessAmount")).arg(1000)
        << "The fitness amount entered on form BC479 (1000.00) is not counted: the 2024 form has no such credit.";
    QTest::newRow("ON479 children's arts amount")
        << int(Province::Ontario) << on479.arg(FormType::ON479).arg(QStringLiteral("ChildrenArts")).arg(500)
        << "The children's arts amount entered on form ON479 (500.00) is not counted: the 2024 form has no such "
           "credit.";
    // the amounts the form now works from other lines
    QTest::newRow("ON479 care at home expenses typed")
        << int(Province::Ontario) << on479.arg(FormType::ON479).arg(QStringLiteral("CareExpenses")).arg(5000)
        << "The medical expenses typed on form ON479 for the Ontario seniors care at home tax credit (5000.00) are "
           "not counted: the credit is worked from the allowable medical expenses of form ON428 (line 58769: 0.00). "
           "Please confirm the medical expenses on the return.";
    QTest::newRow("MB479 property tax")
        << int(Province::Manitoba) << on479.arg(FormType::MB479).arg(QStringLiteral("PropertyTax")).arg(2500)
        << "The property tax entered on form MB479 (2500.00) is not counted: its 2024 credits are worked from the "
           "school taxes of the property tax statement (line 61120).";
    QTest::newRow("SK479 activity fees without a child")
        << int(Province::Saskatchewan) << on479.arg(FormType::SK479).arg(QStringLiteral("FitnessAmount")).arg(300)
        << "The active families benefit fees entered on form SK479 (300.00) give no benefit: the dependants list has "
           "no child under 18.";
    // a credit typed as its certificate gives it, over the form's maximum
    QTest::newRow("PE428 equity tax credit over 7,000")
        << int(Province::PrinceEdwardIsland)
        << QStringLiteral("{\"type\":%1,\"fields\":{\"EquityCreditPE\":9000}}").arg(FormType::PE428)
        << "The equity tax credit typed on form PE428 (9000.00) is more than its 2024 maximum of 7000.00: 7000.00 is "
           "claimed.";
    // The two typed amounts add up to 100000 + 30000 = 130000, which is over the maximum of
    // 120000, so the text names the sum, not either field.
    QTest::newRow("BC479 venture capital over 120,000")
        << int(Province::BritishColumbia)
        << QStringLiteral("{\"type\":%1,\"fields\":{\"VentureCapitalCredit\":100000,\"VentureCapitalCredit2025\":30000}}")
               .arg(FormType::BC479)
        << "The venture capital tax credit typed on form BC479 (130000.00) is more than its 2024 maximum of "
           "120000.00: at most 120000.00 is claimed.";
}

void TestConfirmations::typedProvincialAmounts()
{
    QFETCH(int, province);
    QFETCH(QString, forms);
    QFETCH(QString, expected);
    QVERIFY(confirmProvincial(province, forms, true));
    // The exact text must be shown when a row expects one, and must not be shown when the expected
    // text is empty.
    QCOMPARE(shown().contains(expected), !expected.isEmpty());
    // Counting every text that matches these phrases catches a second or stray warning that the
    // exact comparison above would not notice.
    const QRegularExpression warning(QStringLiteral("is more than its|not counted|give no benefit"));
    QCOMPARE(shown().filter(warning).size(), expected.isEmpty() ? 0 : 1);
}

// NL428 line 58330: up to 14,599 a child, with nothing to confirm; the line typed on the NL428 in a
// file of before is not counted, and the preparer confirms the line as worked.
void TestConfirmations::nlAdoptionMaximum_data()
{
    QTest::addColumn<double>("expenses");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("8,000: within") << 8000.0 << 0.0 << QString();
    // 20000 of expenses are held at the per-child maximum with no question; only a line typed in
    // an earlier file brings one.
    QTest::newRow("20,000: held at 14,599") << 20000.0 << 0.0 << QString();
    // The typed 16000 is not counted, and the line is worked from the 12000 of expenses, which the
    // text quotes as the amount claimed.
    QTest::newRow("12,000, the line typed before")
        << 12000.0 << 16000.0
        << "The amount for adoption expenses typed on form NL428 for line 58330 (16000.00) is not counted: the "
           "program works the line from each child's adoption expenses on line 31300, up to the province's maximum "
           "per child (it claims 12000.00). Please confirm the amount claimed.";
}

void TestConfirmations::nlAdoptionMaximum()
{
    QFETCH(double, expenses);
    QFETCH(double, typed);
    QFETCH(QString, expected);
    // arg(double) with its default 'g' format writes 8000.0 as "8000" and 0.0 as "0", so the
    // spliced values stay valid JSON numbers. The chained calls fill %1 expenses, %2 form type and
    // %3 typed.
    const QString members = QStringLiteral("\"t1\":{\"15000\":30000,\"31300Child1\":%1},"
                                           "\"forms\":[{\"type\":%2,\"fields\":{\"AdoptionClaimed\":%3}}]")
                                .arg(expenses)
                                .arg(int(FormType::NL428))
                                .arg(typed);
    std::unique_ptr<CReturnFile> file = build(person(members, "1980-04-12", 5, int(Province::NewfoundlandandLabrador)));
    QVERIFY(file);
    returnbuilder::recalculate(*file);
    QVERIFY(confirm(*file, kEFile));
    // Only texts about adoption expenses are compared, so the other questions of the return do not
    // matter here.
    const QStringList adoption = shown().filter(QStringLiteral("adoption expenses"));
    QCOMPARE(adoption, expected.isEmpty() ? QStringList() : QStringList{expected});
}

// A 428 line of which only the 2024 maximum for each person is known, typed over it, is held there
// and confirmed before filing (no dependant listed: one person; the SK supplement needs a disability
// amount of a person under 18 claimed, so without one nothing is claimed).
void TestConfirmations::heldProvincialLines_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<QString>("forms");
    QTest::addColumn<QString>("expected");
    const QString typed = QStringLiteral("{\"type\":%1,\"fields\":{\"%2\":%3}}");
    // 6000 typed over the 5757 maximum, with no dependant listed, counts as one person, so 5757 is
    // claimed.
    QTest::newRow("NT428 58200 over 5,757")
        << int(Province::NorthwestTerritories) << typed.arg(FormType::NT428).arg(QStringLiteral("InfirmDependantsClaimed")).arg(6000)
        << "The amount for infirm dependants age 18 or older typed on form NT428 for line 58200 (6000.00) is more "
           "than its 2024 maximum of 5757.00 for each dependant (1 claimed for): 5757.00 is claimed. Please confirm "
           "the amount worked on the form and the persons in the dependants list.";
    QTest::newRow("NT428 58200 within 5,757")
        << int(Province::NorthwestTerritories) << typed.arg(FormType::NT428).arg(QStringLiteral("InfirmDependantsClaimed")).arg(4000) << QString();
    // With no person under 18 claimed for, the maximum of 10894 for each person gives 0, even
    // though 2000 is typed.
    QTest::newRow("SK428 supplement without a person under 18")
        << int(Province::Saskatchewan) << typed.arg(FormType::SK428).arg(QStringLiteral("DisabilitySupplementClaimed")).arg(2000)
        << "The supplement to the disability amount for a person under 18 typed on form SK428 for lines 58440 and "
           "58480 (2000.00) is more than its 2024 maximum of 10894.00 for each person under 18 (0 claimed for): "
           "0.00 is claimed. Please confirm the amount worked on the form and the persons in the dependants list.";
    // where 58200 and 58400 are worked from the dependants' net incomes, nothing is held
    QTest::newRow("PE428 58200 worked")
        << int(Province::PrinceEdwardIsland) << typed.arg(FormType::PE428).arg(QStringLiteral("InfirmDependantsClaimed")).arg(3000) << QString();
    QTest::newRow("NS428 58400 worked")
        << int(Province::NovaScotia) << typed.arg(FormType::NS428).arg(QStringLiteral("CaregiverClaimed")).arg(6000) << QString();
    QTest::newRow("MB428 58200 worked")
        << int(Province::Manitoba) << typed.arg(FormType::MB428).arg(QStringLiteral("InfirmDependantsClaimed")).arg(3000) << QString();
}

void TestConfirmations::heldProvincialLines()
{
    QFETCH(int, province);
    QFETCH(QString, forms);
    QFETCH(QString, expected);
    QVERIFY(confirmProvincial(province, forms, true));
    // Within this table, only the held-line texts contain this phrase, so it selects exactly them.
    const QStringList held = shown().filter(QStringLiteral("2024 maximum of"));
    QCOMPARE(held, expected.isEmpty() ? QStringList() : QStringList{expected});
}

// A federal line typed over what the 2024 form allows (the T1's lines, Schedule 5's for the
// Dependants page, Schedule 11's training credit limit) is held there and confirmed before filing.
void TestConfirmations::heldFederalLines_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("dependants");
    QTest::addColumn<QStringList>("expected");
    // Filled with a single five-argument arg() call, which replaces %1 to %5 in one pass. Percent
    // signs inside the substituted values are not replaced again.
    const QString t1Line = QStringLiteral("Line %1 of T1 (%2): %3 is typed, the line claims %4 (%5). Please confirm "
                                          "the amount.");
    // Both lines are typed at 6000, but only the message for 31240 is expected, with 0.00 claimed,
    // since only one of the two lines is claimed.
    QTest::newRow("31220 and 31240 of 6,000 each")
        << "\"t1\":{\"31220\":6000,\"31240\":6000}" << QString()
        << QStringList{t1Line.arg(QStringLiteral("31240"), QStringLiteral("search and rescue volunteers' amount"),
                                  QStringLiteral("6000.00"), QStringLiteral("0.00"),
                                  QStringLiteral("only one of lines 31220 and 31240 is claimed"))};
    QTest::newRow("31270 over 10,000")
        << "\"t1\":{\"Claim31270\":12000}" << QString()
        << QStringList{t1Line.arg(QStringLiteral("31270"), QStringLiteral("home buyers' amount"),
                                  QStringLiteral("12000.00"), QStringLiteral("10000.00"),
                                  QStringLiteral("at most 10,000 on the 2024 form"))};
    QTest::newRow("31600 without the disability mark")
        << "\"t1\":{\"31600\":20000}" << QString()
        << QStringList{t1Line.arg(QStringLiteral("31600"), QStringLiteral("disability amount for self"),
                                  QStringLiteral("20000.00"), QStringLiteral("9872.00"),
                                  QStringLiteral("at most the amount the disability mark gives"))};
    // Amounts typed at exactly their limits bring no held message.
    QTest::newRow("at the maximums") << "\"t1\":{\"31350\":500,\"46800\":1000,\"31220\":6000}" << QString()
                                     << QStringList();
    const QString lee = QStringLiteral("[{\"firstName\":\"Lee\",\"birthDate\":\"2015-05-05\",\"infirm\":true}]");
    QTest::newRow("30500 over one infirm child")
        << "\"forms\":[{\"type\":6,\"fields\":{\"CaregiverChild\":10000}}]" << lee
        << QStringList{QStringLiteral(
               "Schedule 5, line 30500 (Canada caregiver amount for infirm children under 18): 10000.00 is typed, the "
               "form gives at most 2616.00 for the dependants on the Dependants page, and the line claims 2616.00. "
               "Please confirm the amount and the Dependants page.")};
    QTest::newRow("30400 with no dependant listed")
        << "\"forms\":[{\"type\":6,\"fields\":{\"EligibleDependant\":15705}}]" << QString()
        << QStringList{QStringLiteral(
               "Schedule 5, line 30400 (amount for an eligible dependant) is claimed, but no dependant is on the "
               "Dependants page: the line is held to the most the form gives for one dependant. Please enter the "
               "dependant on the Dependants page.")};
    QTest::newRow("training credit limit over 1,250")
        << "\"forms\":[{\"type\":11,\"fields\":{\"EligibleTuition\":20000,\"TrainingCreditLimit\":9000}}]"
        << QString()
        << QStringList{QStringLiteral(
               "Schedule 11: the Canada training credit limit typed, 9000.00, is more than the 250 for each year from "
               "2019 to 2023 the person was 26 to 65 (1250.00), which the credit is worked on. Please confirm the "
               "limit on the 2023 notice of assessment.")};
}

void TestConfirmations::heldFederalLines()
{
    QFETCH(QString, members);
    QFETCH(QString, dependants);
    QFETCH(QStringList, expected);
    QJsonObject description = person(members, "1980-04-12", 5);
    // The dependants array is added at the top level of the description, beside "persons". If the
    // row's text did not parse, the array would be empty.
    if (!dependants.isEmpty())
        description.insert(QStringLiteral("dependants"), QJsonDocument::fromJson(dependants.toUtf8()).array());
    std::unique_ptr<CReturnFile> file = build(description);
    QVERIFY(file);
    returnbuilder::recalculate(*file);
    QVERIFY(confirm(*file, kEFile));
    QStringList held;
    // Held texts are picked by three markers: T1 lines contain "the line claims", Schedule 5 texts
    // mention the Dependants page, and the training credit text starts with "Schedule 11:".
    for (const QString &text : shown())
        if (text.contains(QLatin1String("the line claims")) || text.contains(QLatin1String("Dependants page"))
            || text.startsWith(QLatin1String("Schedule 11:")))
            held << text;
    QCOMPARE(held, expected);
}

// 58200 and 58400 typed in a file of before, where the program now works them from the net income
// of each infirm dependant: not counted, and the preparer confirms the lines as worked (no
// dependant listed and no federal line 30450: nothing is claimed).
void TestConfirmations::typedLinesNowWorked_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<QString>("forms");
    QTest::addColumn<QString>("expected");
    const QString typed = QStringLiteral("{\"type\":%1,\"fields\":{\"%2\":%3}}");
    // A row's text is this template filled with its line's name, form, line number and typed
    // amount. Because no dependant is listed, the worked claim is always 0.00.
    const QString notCounted = QStringLiteral(
        "The %1 typed on form %2 for line %3 (%4) is not counted: the program works the line from the net income of "
        "each infirm dependant 18 or older in the dependants list (it claims 0.00). Please confirm the amount "
        "claimed.");
    QTest::newRow("NS428 58400")
        << int(Province::NovaScotia) << typed.arg(FormType::NS428).arg(QStringLiteral("CaregiverClaimed")).arg(4000)
        << notCounted.arg(QStringLiteral("caregiver amount"), QStringLiteral("NS428"), QStringLiteral("58400"),
                          QStringLiteral("4000.00"));
    QTest::newRow("SK428 58200")
        << int(Province::Saskatchewan) << typed.arg(FormType::SK428).arg(QStringLiteral("InfirmDependantsClaimed")).arg(9000)
        << notCounted.arg(QStringLiteral("amount for infirm dependants age 18 or older"), QStringLiteral("SK428"),
                          QStringLiteral("58200"), QStringLiteral("9000.00"));
    QTest::newRow("NL428 58200")
        << int(Province::NewfoundlandandLabrador) << typed.arg(FormType::NL428).arg(QStringLiteral("InfirmDependantsClaimed")).arg(3000)
        << notCounted.arg(QStringLiteral("amount for infirm dependants age 18 or older"), QStringLiteral("NL428"),
                          QStringLiteral("58200"), QStringLiteral("3000.00"));
    // NT's 58200 stays typed (its threshold is not known): held, not this warning
    QTest::newRow("NT428 58200 typed as before")
        << int(Province::NorthwestTerritories) << typed.arg(FormType::NT428).arg(QStringLiteral("InfirmDependantsClaimed")).arg(3000) << QString();
}

void TestConfirmations::typedLinesNowWorked()
{
    QFETCH(int, province);
    QFETCH(QString, forms);
    QFETCH(QString, expected);
    QVERIFY(confirmProvincial(province, forms, true));
    // Filters on the opening words the not-counted template shares, so other questions do not
    // affect the comparison.
    const QStringList notCounted = shown().filter(QStringLiteral("is not counted: the program works the line"));
    QCOMPARE(notCounted, expected.isEmpty() ? QStringList() : QStringList{expected});
}

void TestConfirmations::provincialWarnings()
{
    QFETCH(int, province);
    QFETCH(QString, forms);
    QFETCH(QStringList, expected);
    QVERIFY(confirmProvincial(province, forms, false));
    // Without calculation, the plug-in warnings come after kRc210 and kFhsa. A row's empty list
    // means the plug-ins add nothing.
    QCOMPARE(shown().mid(1), QStringList({kRc210, kFhsa}) + expected);
}

// No after the first slip's second warning: nothing further is asked.
void TestConfirmations::declinedSlipWarning()
{
    std::unique_ptr<CReturnFile> file = build(person(QString::fromLatin1(kMostSteps)));
    QVERIFY(file);
    // Scripted answers are used in order: Yes goes on after kT4Cpp, and No to kT4Ei ends the
    // confirmation, so confirm() returns false.
    m_msgs.scriptAnswer(MsgButton::Yes);
    m_msgs.scriptAnswer(MsgButton::No);
    QVERIFY(!confirm(*file, kNetfile));
    // Only the two slip warnings are recorded; no later step runs after the No.
    QCOMPARE(shown(), (QStringList{kT4Cpp, kT4Ei}));
}

void TestConfirmations::withoutT1()
{
    std::unique_ptr<CReturnFile> file = build(person(QStringLiteral("\"slips\":[{\"type\":1,\"fields\":{\"16\":1000}}]")));
    QVERIFY(file);
    // With the T1 removed, confirmation fails before any message, and even the T4 slip's warning
    // is never shown.
    file->self()->removeForm(file->self()->t1(), true, false);
    QVERIFY(!file->self()->t1());
    QVERIFY(!confirm(*file, kEFile));
    QVERIFY(m_msgs.shown().isEmpty());
}

// A married person's own return: a spouse's net income never typed is asked for; a typed
// 0 is only confirmed.
void TestConfirmations::spouseNetIncomeLeftBlank_data()
{
    QTest::addColumn<QString>("t1");
    QTest::addColumn<int>("marital");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("notAsked");
    QTest::newRow("married, never typed") << "" << 0 << kSpouseNetIncomeNeeded << kSpouseNoIncome;
    QTest::newRow("common-law, never typed") << "" << 1 << kSpouseNetIncomeNeeded << kSpouseNoIncome;
    // The leading comma is part of the row's value, because the template below appends %1 right
    // after "15000":100 with no comma of its own.
    QTest::newRow("married, 0 typed") << ",\"SpouseNetIncome\":0" << 0 << kSpouseNoIncome << kSpouseNetIncomeNeeded;
}

void TestConfirmations::spouseNetIncomeLeftBlank()
{
    QFETCH(QString, t1);
    QFETCH(int, marital);
    QFETCH(QString, asked);
    QFETCH(QString, notAsked);
    std::unique_ptr<CReturnFile> file =
        build(person(QStringLiteral("\"t1\":{\"15000\":100%1}").arg(t1), "1980-04-12", marital));
    QVERIFY(file);
    QVERIFY(confirm(*file, kEFile));
    QVERIFY(shown().contains(asked));
    // Checking that the other text is absent proves the two spouse questions exclude each other.
    QVERIFY(!shown().contains(notAsked));
}


// Fees for services (T4A box 048) are on no line without a T2125; past service contributions for
// 1989 and earlier (T4 boxes 74, 75) beyond $3,500 less box 20 are not deducted this year.
void TestConfirmations::slipAmountsNoLineTakes_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("expected");
    // Expected when the T4A box 048 amount is on no line. Adding a T2125 with gross income removes
    // it, per the next row.
    const QString fees = QStringLiteral("Boxes 020 and 048 of the T4A slips hold 5000.00 of self-employment income, "
                                        "which is not on line 13000: please report it on a form T2125 (lines 13499 "
                                        "to 14300).");
    QTest::newRow("T4A 048 without a T2125") << "\"slips\":[{\"type\":2,\"fields\":{\"48\":5000}}]" << fees;
    QTest::newRow("T4A 048 with a T2125")
        << "\"slips\":[{\"type\":2,\"fields\":{\"48\":5000}}],\"forms\":[{\"type\":125,\"fields\":"
           "{\"GrossIncome\":5000}}]"
        << QString();
    // 3,500 less box 20 of 1,000 leaves 2,500 for box 74: 1,500 of it is not deducted
    QTest::newRow("T4 74 over its limit")
        << "\"slips\":[{\"type\":1,\"fields\":{\"14\":40000,\"20\":1000,\"74\":4000}}]"
        << "Boxes 74 and 75 of the T4 slips hold 1500.00 of past service contributions for 1989 or earlier years "
           "beyond what line 20700 takes this year ($3,500 less box 20): please confirm.";
    // 2500 in box 74 equals the 3500 less box 20 of 1000, so nothing is left over and nothing is
    // asked.
    QTest::newRow("T4 74 within its limit")
        << "\"slips\":[{\"type\":1,\"fields\":{\"14\":40000,\"20\":1000,\"74\":2500}}]" << QString();
}

void TestConfirmations::slipAmountsNoLineTakes()
{
    QFETCH(QString, members);
    QFETCH(QString, expected);
    std::unique_ptr<CReturnFile> file = build(person(members));
    QVERIFY(file);
    returnbuilder::recalculate(*file);
    QVERIFY(confirm(*file, kEFile));
    // Only texts naming T2125 or past service are compared, so the return's other questions are
    // ignored.
    const QStringList asked = shown().filter(QRegularExpression(QStringLiteral("T2125|past service")));
    QCOMPARE(asked, expected.isEmpty() ? QStringList() : QStringList{expected});
}

// The Q_OBJECT class is declared in this .cpp, so its meta-object code comes from the
// tst_confirmations.moc include placed after this line.
BQ_TEST_MAIN_CORE(TestConfirmations)
#include "tst_confirmations.moc"
