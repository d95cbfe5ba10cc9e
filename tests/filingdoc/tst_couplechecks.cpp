// The checks between the spouses of a coupled return, and the spouse-return group
// that the return file adds to the checks of one person.
#include "bqtest.h"
#include "creturnfile.h"
#include "filingdocservices.h"
#include "individualtaxdata.h"
#include "formentry.h"
#include "returnbuilder.h"
#include "taxdata_slip_t5.h"
#include "taxdata_t1new.h"
#include "validationmessagegroup.h"
#include "formtypes.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

// Drives the checks that compare the two returns of a couple, on files built from JSON. couple()
// writes both spouses' descriptions, and buildFile() turns them into a CReturnFile through
// returnbuilder. Each test then calls checkCoupledReturns in one of two ways: on the self person
// against the spouse person, or on the whole file from a chosen side. The file-level
// checkForFiling is also run; when coupled checks are asked on a coupled file, it ends its group
// list with a group of kind kSpouseReturn holding the coupled messages. Messages are compared as
// exact text in exact order.
constexpr int kSpouseReturn = 5;
constexpr int kNetfile = 2;   // no EFILE prerequisites on these bare returns

// The checks' output is compared word for word with these strings, so a change of wording in a
// check must be copied here, or every case that expects it fails.
const char *const kWidowed = "If you are widowed in the tax year, please check the box under marital status to "
                             "indicate marital status changed in the tax year, so spouse related amount can be filed.";
const char *const kUccbToSpouse = "UCCB must be claimed by your spouse because your spouse has lower net income.";
const char *const kUccbToYou = "UCCB must be claimed by you because you have lower net income.";
const char *const kSpouseAmount = "Both spouses claimed spouse amount in schedule 5, only one should claim it.";
const char *const kCaregiver = "You and your spouse can NOT claim the amount at field 30500 at the same time.";
const char *const kAdoptionChild2 = "The total of field 31300 (adoption) for child 2 in both returns is more than "
                                    "$19066.00.";
const char *const kAdoptionChild6 = "The total of field 31300 (adoption) for child 6 in both returns is more than "
                                    "$19066.00.";
const char *const kHomeBuyers = "The total of Home Buyer's Amount in field 31270 in both returns is more than $10,000.";
const char *const kTuition = "To claim an amount in field 36000 of Schedule 2, there has to be an even larger amount "
                             "in field 32700 of spouse Schedule 11.";
const char *const kBasicCwb = "Only one person between Married or Common-law couple can claim basic CWB benefit in "
                              "schedule 6.";
const char *const kChildCare = "One tax return should claim it has higher net income in form T778 for child care "
                               "expenses.";
const char *const kOnBenTwice = "Only one of you and your spouse can apply for the energy and property tax credit on "
                                "form ON-BEN.";
const char *const kT1032 = "Please make sure form T1032 (Election to Split Pension) is presented in both coupled "
                           "returns.";

// A married couple in Ontario; each side's extra members ("t1", "forms", "maritalStatus").
QJsonObject couple(const QString &self, const QString &spouse)
{
    // `extra` is the side's own members, already prefixed with the default marital status when
    // needed. It is appended after a comma inside the person object. When extra is empty, the
    // province closes the object directly.
    auto person = [](const char *first, const char *sin, const char *birth, const QString &extra) {
        return QStringLiteral("{\"firstName\":\"%1\",\"lastName\":\"Lindqvist\",\"sin\":\"%2\",\"birthDate\":\"%3\","
                              "\"province\":9%4}")
            .arg(QLatin1String(first), QLatin1String(sin), QLatin1String(birth),
                 extra.isEmpty() ? QString() : QStringLiteral(",") + extra);
    };
    // Each side gets "maritalStatus":0 unless its own members give a status, so that a case such
    // as "\"maritalStatus\":2" replaces the default instead of producing a duplicate key.
    const QString maritalSelf = self.contains(QLatin1String("maritalStatus")) ? QString() : QStringLiteral("\"maritalStatus\":0,");
    const QString maritalSpouse =
        spouse.contains(QLatin1String("maritalStatus")) ? QString() : QStringLiteral("\"maritalStatus\":0,");
    // The self person is written first and the spouse second; the tests rely on the builder taking
    // that order for file->self() and file->spouse().
    QString text = QStringLiteral("{\"persons\":[%1,%2]}")
                             .arg(person("Avery", "130692544", "1980-04-12", maritalSelf + self),
                                  person("Jordan", "046454286", "1982-09-30", maritalSpouse + spouse));
    // With empty members a side's extra is just "\"maritalStatus\":0,", which leaves ",}" at the
    // end of the person object. Replacing it with "}" turns that into valid JSON before parsing. A
    // parse failure would yield an empty object, so buildFile would get a description with no
    // persons.
    const QJsonDocument doc = QJsonDocument::fromJson(text.replace(QLatin1String(",}"), QLatin1String("}")).toUtf8());
    return doc.object();
}

// Converts each CString message to a QString in order, so that whole message lists can be compared
// with QCOMPARE against QStringList expectations.
QStringList texts(const QList<CString> &messages)
{
    QStringList list;
    for (const CString &m : messages)
        list << m;
    return list;
}

// Returns null when the builder fails and prints its error text as a warning, so the QVERIFY(file)
// in each test points at the builder's reason in the log.
std::unique_ptr<CReturnFile> buildFile(const QJsonObject &description)
{
    QString error;
    std::unique_ptr<CReturnFile> file(returnbuilder::build(description, &error));
    if (!file)
        qWarning("%s", qPrintable(error));
    return file;
}

} // namespace

// Each slot builds its own file, so no state is carried between cases; initTestCase installs the
// services once for the whole run.
class TestCoupleChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFilingDocServices(); }

    void rows_data();
    void rows();
    void eitherSide_data();
    void eitherSide();
    void singleReturn();
    void coupledGroup_data();
    void coupledGroup();
    void spouseWithoutT1();
    void sharedSlipParts_data();
    void sharedSlipParts();
};

// "self" and "spouse" are the extra JSON members of each side, given to couple(). "messages" are
// the coupled messages expected after the "kept" entry that rows() puts first.
void TestCoupleChecks::rows_data()
{
    QTest::addColumn<QString>("self");
    QTest::addColumn<QString>("spouse");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("nothing to compare") << "" << "" << QStringList();
    // Both spouses are widowed without a change date, yet the message appears only once: the
    // couple check reports it for the pair, not once per side.
    QTest::newRow("1: both widowed without the box, said once")
        << "\"maritalStatus\":2" << "\"maritalStatus\":2" << QStringList{kWidowed};
    QTest::newRow("1: widowed with the box ticked")
        << "\"maritalStatus\":2,\"t1\":{\"MaritalChangeDate\":\"2024-05-01\"}"
        << "\"maritalStatus\":2,\"t1\":{\"MaritalChangeDate\":\"2024-05-01\"}" << QStringList();
    // Net incomes of 30,000 with a UCCB of 1,000 against 28,000 give no message, while 27,999.99
    // gives one. The expected lists put the boundary exactly at a 2,000 gap when the UCCB is
    // 1,000.
    QTest::newRow("2: lower-income spouse, excess equal to the UCCB")
        << "\"t1\":{\"23600\":30000,\"11700\":1000}" << "\"t1\":{\"23600\":28000}" << QStringList();
    QTest::newRow("2: lower-income spouse, excess a cent over")
        << "\"t1\":{\"23600\":30000,\"11700\":1000}" << "\"t1\":{\"23600\":27999.99}" << QStringList{kUccbToSpouse};
    // The same incomes that pass above (30,000 with 1,000 UCCB against 28,000) now expect the
    // message once the 500 child care deduction is added on the self side.
    QTest::newRow("2: the child care deduction counts")
        << "\"t1\":{\"23600\":30000,\"11700\":1000},\"forms\":[{\"type\":13,\"fields\":{\"Deduction\":500}}]"
        << "\"t1\":{\"23600\":28000}" << QStringList{kUccbToSpouse};
    // Only the self side carries a UCCB figure here, as "SpouseUCCB", with the lower income of
    // 20,000 against 40,000. The expected message then tells this person to claim it.
    QTest::newRow("3: the spouse's UCCB and a higher-income spouse")
        << "\"t1\":{\"23600\":20000,\"SpouseUCCB\":1000}" << "\"t1\":{\"23600\":40000}" << QStringList{kUccbToYou};
    // Both sides fill 30300 and 30500, so two rows fire, in the order of spouse amount first and
    // then caregiver.
    QTest::newRow("4 and 5: both claim") << "\"t1\":{\"30300\":2000,\"30500\":2616}"
                                         << "\"t1\":{\"30300\":1500,\"30500\":2616}"
                                         << QStringList{kSpouseAmount, kCaregiver};
    QTest::newRow("4 and 5: one claims") << "\"t1\":{\"30300\":2000,\"30500\":2616}" << "" << QStringList();
    // 10,000 + 9,066 = 19,066 sits exactly on the couple limit and passes; 10,000 + 9,066.01 goes
    // a cent over and draws the child-2 message.
    QTest::newRow("7: adoption of child 2 at the limit")
        << "\"t1\":{\"31300Child2\":10000}" << "\"t1\":{\"31300Child2\":9066}" << QStringList();
    QTest::newRow("7: adoption of child 2 a cent over")
        << "\"t1\":{\"31300Child2\":10000}" << "\"t1\":{\"31300Child2\":9066.01}" << QStringList{kAdoptionChild2};
    // Child 5's 19,066 on one side alone stays at the limit, but child 6 totals 19,066 + 1 =
    // 19,067 across both returns. So only child 6 is named, showing that each child is summed
    // separately.
    QTest::newRow("11: adoption of child 6, children apart")
        << "\"t1\":{\"31300Child5\":19066,\"31300Child6\":19066}" << "\"t1\":{\"31300Child6\":1}"
        << QStringList{kAdoptionChild6};
    // 6,000 + 4,000 = 10,000 is accepted at the limit; the next case's 4,000.01 makes 10,000.01
    // and is reported.
    QTest::newRow("12: home buyers at the couple limit")
        << "\"t1\":{\"31270\":6000}" << "\"t1\":{\"31270\":4000}" << QStringList();
    QTest::newRow("12: home buyers a cent over")
        << "\"t1\":{\"31270\":6000}" << "\"t1\":{\"31270\":4000.01}" << QStringList{kHomeBuyers};
    // Transferred tuition on the self side with no Schedule 11 on the spouse side is reported, as
    // if the spouse transferred nothing.
    QTest::newRow("13: tuition transferred, spouse without Schedule 11")
        << "\"forms\":[{\"type\":3,\"fields\":{\"36000\":3000}}]" << "" << QStringList{kTuition};
    QTest::newRow("13: tuition over what the spouse transfers")
        << "\"forms\":[{\"type\":3,\"fields\":{\"36000\":3000}}]"
        << "\"forms\":[{\"type\":11,\"fields\":{\"TransferClaimed\":2000}}]" << QStringList{kTuition};
    // A spouse transfer equal to the amount claimed (3,000 against 3,000) passes; only a smaller
    // transfer, 2,000 in the case above, is reported.
    QTest::newRow("13: tuition within what the spouse transfers")
        << "\"forms\":[{\"type\":3,\"fields\":{\"36000\":3000}}]"
        << "\"forms\":[{\"type\":11,\"fields\":{\"TransferClaimed\":3000}}]" << QStringList();
    QTest::newRow("14: both claim the basic CWB")
        << "\"forms\":[{\"type\":119,\"fields\":{\"ClaimBenefit\":1}}]"
        << "\"forms\":[{\"type\":119,\"fields\":{\"ClaimBenefit\":1}}]" << QStringList{kBasicCwb};
    // Forms with no ClaimBenefit field at all still count as claims on both sides, so an unset
    // field behaves as a claim.
    QTest::newRow("14: both claim by default") << "\"forms\":[{\"type\":119}]" << "\"forms\":[{\"type\":119}]"
                                               << QStringList{kBasicCwb};
    QTest::newRow("14: neither claims the basic CWB")
        << "\"forms\":[{\"type\":119,\"fields\":{\"ClaimBenefit\":0}}]"
        << "\"forms\":[{\"type\":119,\"fields\":{\"ClaimBenefit\":0}}]" << QStringList();
    QTest::newRow("14: one claims the basic CWB")
        << "\"forms\":[{\"type\":119,\"fields\":{\"ClaimBenefit\":1}}]"
        << "\"forms\":[{\"type\":119,\"fields\":{\"ClaimBenefit\":0}}]" << QStringList();
    // The message comes when both T778 carry the same mark. A mark on one side and an unset field
    // on the other pass.
    QTest::newRow("15: both T778 say the same")
        << "\"forms\":[{\"type\":13,\"fields\":{\"PartnerMark\":1}}]"
        << "\"forms\":[{\"type\":13,\"fields\":{\"PartnerMark\":1}}]" << QStringList{kChildCare};
    QTest::newRow("15: the T778 differ") << "\"forms\":[{\"type\":13,\"fields\":{\"PartnerMark\":1}}]"
                                         << "\"forms\":[{\"type\":13}]" << QStringList();
    // The form on one side only is reported; the next case shows that having it on both sides is
    // silent.
    QTest::newRow("16: a T1032 on one side") << "\"forms\":[{\"type\":118}]" << "" << QStringList{kT1032};
    QTest::newRow("16: a T1032 on both sides") << "\"forms\":[{\"type\":118}]" << "\"forms\":[{\"type\":118}]"
                                               << QStringList();
    QTest::newRow("ON-BEN: both apply for the energy and property tax credit")
        << "\"forms\":[{\"type\":34,\"fields\":{\"ApplyEnergyPropertyTax\":1}}]"
        << "\"forms\":[{\"type\":34,\"fields\":{\"ApplyEnergyPropertyTax\":1}}]" << QStringList{kOnBenTwice};
    // Only ApplyEnergyPropertyTax matters to the double-application check: the northern energy
    // fields differ between sides and still draw nothing.
    QTest::newRow("ON-BEN: one applies")
        << "\"forms\":[{\"type\":34,\"fields\":{\"ApplyEnergyPropertyTax\":1,\"ApplyNorthernEnergy\":1}}]"
        << "\"forms\":[{\"type\":34,\"fields\":{\"ApplyNorthernEnergy\":0}}]" << QStringList();
    // Several rows fire at once and must come in row order. The spouse's widowed status gives the
    // first message, 30300 on both sides the second, and 10,000 + 1 of home buyers the third. The
    // form on the self side alone gives the last.
    QTest::newRow("rows in order")
        << "\"t1\":{\"30300\":2000,\"31270\":10000},\"forms\":[{\"type\":118}]"
        << "\"maritalStatus\":2,\"t1\":{\"30300\":2000,\"31270\":1}"
        << QStringList{kWidowed, kSpouseAmount, kHomeBuyers, kT1032};
}

// Checks one person against the other directly, through the IndividualTaxData overload that takes
// the spouse by reference.
void TestCoupleChecks::rows()
{
    QFETCH(QString, self);
    QFETCH(QString, spouse);
    QFETCH(QStringList, messages);
    std::unique_ptr<CReturnFile> file = buildFile(couple(self, spouse));
    QVERIFY(file);
    QList<CString> found;
    // Pre-filling the list proves that the check appends to what it is given rather than clearing
    // it.
    found << CString("kept");
    const int count = file->self()->checkCoupledReturns(kNetfile, found, *file->spouse());
    // The returned count equals the list's full size with "kept" included, so the call reports the
    // size of the list after appending, not only the number of new messages.
    QCOMPARE(count, found.size());
    QCOMPARE(texts(found), QStringList{"kept"} + messages);
}

// The file checks from the side asked for: the UCCB rows change with the viewpoint.
void TestCoupleChecks::eitherSide_data()
{
    // The bool picks which spouse the file treats as the one being checked.
    QTest::addColumn<bool>("spouseSide");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("self") << false << QStringList{kUccbToSpouse};
    QTest::newRow("spouse") << true << QStringList();
}

// Self earns 50,000 with a 1,000 UCCB and the spouse 20,000. From self's side the UCCB must move
// to the spouse; from the spouse's side the same pair gives no message.
void TestCoupleChecks::eitherSide()
{
    QFETCH(bool, spouseSide);
    QFETCH(QStringList, messages);
    std::unique_ptr<CReturnFile> file =
        buildFile(couple("\"t1\":{\"23600\":50000,\"11700\":1000}", "\"t1\":{\"23600\":20000}"));
    QVERIFY(file);
    QList<CString> found;
    // This is the file-level overload; its count equals the number of messages when the list
    // starts empty.
    QCOMPARE(file->checkCoupledReturns(kNetfile, found, spouseSide), messages.size());
    QCOMPARE(texts(found), messages);
}

// A lone person with a full address and a typed spouse's net income, so that the person-level
// checks find nothing and any group would have to come from the coupled step.
void TestCoupleChecks::singleReturn()
{
    const QJsonObject description = QJsonDocument::fromJson(
        "{\"persons\":[{\"firstName\":\"Avery\",\"lastName\":\"Lindqvist\",\"sin\":\"130692544\","
        "\"birthDate\":\"1980-04-12\",\"province\":9,\"maritalStatus\":0,\"t1\":{\"30300\":2000,\"SpouseNetIncome\":0,"
        "\"Street\":\"12 Birch Ave\",\"City\":\"Ottawa\",\"MailProvince\":\"ON\",\"Postcode\":\"K1A 0B1\"}}]}").object();
    std::unique_ptr<CReturnFile> file = buildFile(description);
    QVERIFY(file);
    QList<ValidationMessageGroup> groups;
    QString name;
    // The last two arguments are the side and whether coupled checks are wanted. Even with coupled
    // checks asked, a single return adds no spouse-return group and counts 0.
    QCOMPARE(file->checkForFiling(kNetfile, groups, name, false, true), 0);
    QVERIFY(groups.isEmpty());
    QList<CString> messages;
    QCOMPARE(file->checkCoupledReturns(kNetfile, messages, false), 0);
    QVERIFY(messages.isEmpty());
    const int before = groups.size();
    // Asking from the spouse side of a file that has no spouse still adds no group and returns 0.
    QCOMPARE(file->checkForFiling(kNetfile, groups, name, true, true), 0);
    QCOMPARE(groups.size(), before);
}

// The spouse-return group closes the list, empty or not; the count adds its messages
// to the person's groups. Checking changes neither return.
void TestCoupleChecks::coupledGroup_data()
{
    QTest::addColumn<QString>("self");
    QTest::addColumn<bool>("withCouple");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("no couple message") << "" << true << QStringList();
    QTest::newRow("couple messages") << "\"t1\":{\"30300\":2000,\"30500\":2616}" << true
                                     << QStringList{kSpouseAmount, kCaregiver};
    QTest::newRow("couple checks not asked") << "\"t1\":{\"30300\":2000}" << false << QStringList();
}

// The spouse side always claims 30300 and 30500, so only the self members decide whether coupled
// messages appear.
void TestCoupleChecks::coupledGroup()
{
    QFETCH(QString, self);
    QFETCH(bool, withCouple);
    QFETCH(QStringList, messages);
    std::unique_ptr<CReturnFile> file = buildFile(couple(self, "\"t1\":{\"30300\":1000,\"30500\":2616}"));
    QVERIFY(file);
    // The copy taken before checking is compared at the end with differsFrom, to prove that
    // checkForFiling leaves both returns unchanged.
    CReturnFile before;
    before.assign(*file);
    QList<ValidationMessageGroup> personOnly;
    // The person-only group count is the baseline: the file-level list must hold exactly these
    // groups, plus one spouse-return group when coupled checks are asked.
    file->self()->checkForFiling(kNetfile, personOnly);
    const int personGroups = personOnly.size();

    QList<ValidationMessageGroup> groups;
    // The name starts with a stale value, so the comparison below shows that the call overwrites
    // it with the checked person's first and last name.
    QString name = QStringLiteral("stale");
    const int count = file->checkForFiling(kNetfile, groups, name, false, withCouple);
    QCOMPARE(name, QStringLiteral("Avery Lindqvist"));
    // The count adds the coupled messages themselves, not one for their group. With both claims on
    // each side, personGroups + 2 is expected.
    QCOMPARE(count, personGroups + messages.size());
    if (withCouple) {
        // The spouse-return group is appended even when it holds no message, and it has type 0.
        QCOMPARE(groups.size(), personGroups + 1);
        QCOMPARE(groups.last().kind, kSpouseReturn);
        QCOMPARE(groups.last().type, 0);
        QCOMPARE(texts(groups.last().messages), messages);
    } else {
        QCOMPARE(groups.size(), personGroups);
    }
    QVERIFY(!file->differsFrom(before));
}

// A coupled file whose self holds no T1 (only form 161 on both sides) runs the rows
// of forms only, from either side.
void TestCoupleChecks::spouseWithoutT1()
{
    // The self side has a spouse amount, a 20,000 home buyers amount and one more form, and the
    // spouse side has a spouse amount. With both T1s present this would fire several T1-reading
    // rows.
    std::unique_ptr<CReturnFile> file =
        buildFile(couple("\"t1\":{\"30300\":2000,\"31270\":20000},\"forms\":[{\"type\":118}]",
                         "\"t1\":{\"30300\":2000}"));
    QVERIFY(file);
    for (IndividualTaxData *p : {file->self(), file->spouse()})
        QVERIFY(p->findFormEntry(FormType::ProvincialCredits, 0, true));
    // Removing the self's T1 must leave the file coupled. The loop below then shows that rows
    // reading a T1 are skipped, leaving only the form-based T1032 row from both sides.
    file->self()->removeForm(file->self()->t1(), true, false);
    QVERIFY(!file->self()->t1());
    QVERIFY(file->isCoupled());
    for (bool spouseSide : {false, true}) {
        QList<ValidationMessageGroup> groups;
        QString name;
        file->checkForFiling(kNetfile, groups, name, spouseSide, true);
        QVERIFY(!groups.isEmpty());
        QCOMPARE(groups.last().kind, kSpouseReturn);
        // Only the T1032 message survives. The spouse amount and home buyers rows, which need both
        // T1s, are gone even from the spouse side where the spouse's T1 still exists.
        QCOMPARE(texts(groups.last().messages), QStringList{kT1032});
    }
}

// A slip shared between the spouses whose two parts do not make the whole slip (a file
// written before the parts followed each other) is named, from either side's slip list.
void TestCoupleChecks::sharedSlipParts_data()
{
    // The two percentages set on the self slip and on the spouse's copy; the check expects them to
    // add up to 100.
    QTest::addColumn<double>("ownShare");
    QTest::addColumn<double>("partnerShare");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("60 and 40 make the whole") << 60.0 << 40.0 << QStringList();
    QTest::newRow("100 and 0 make the whole") << 100.0 << 0.0 << QStringList();
    // 60 + 0 = 60 falls short of 100. The message shows whole percentages without decimals, and
    // the next case shows 40.5 written as 40.50, so a fraction prints two decimals.
    QTest::newRow("60 and 0: 40 % reported by no one")
        << 60.0 << 0.0
        << QStringList{"The T5 slip from Bluenose Credit Union is shared with your spouse, but its two parts (60% in "
                       "your return, 0% in your spouse's) do not add up to 100%."};
    QTest::newRow("60 and 40.5: more than the whole")
        << 60.0 << 40.5
        << QStringList{"The T5 slip from Bluenose Credit Union is shared with your spouse, but its two parts (60% in "
                       "your return, 40.50% in your spouse's) do not add up to 100%."};
}

// Builds a T5 slip on the self side only. sharedSlipParts then shares it so that the spouse gets a
// matching slip, and gives each part its own share.
void TestCoupleChecks::sharedSlipParts()
{
    QFETCH(double, ownShare);
    QFETCH(double, partnerShare);
    QFETCH(QStringList, messages);
    std::unique_ptr<CReturnFile> file = buildFile(couple(
        QStringLiteral("\"slips\":[{\"type\":8,\"fields\":{\"Payer\":\"Bluenose Credit Union\",\"Box13\":3000}}]"),
        QString()));
    QVERIFY(file);
    CTaxData_Form *slip = file->self()->slips().at(0)->object.get();
    // The own share is set before sharing; the spouse's part is set separately afterwards, so the
    // two values are independent.
    slip->setAmount(TaxData_Slip_T5::F_SharePercent, ownShare);
    // Sharing puts exactly one slip into the spouse's list, as the next comparison checks; the
    // test then edits that slip's share.
    file->shareSlipWithSpouse(slip);
    QCOMPARE(file->spouse()->slips().count(), 1);
    file->spouse()->slips().at(0)->object->setAmount(TaxData_Slip_T5::F_SharePercent, partnerShare);
    QList<CString> found;
    // The sum is checked on the self person against the spouse. 60 + 40 and 100 + 0 pass; any
    // other total names the payer and both parts.
    QCOMPARE(file->self()->checkCoupledReturns(kNetfile, found, *file->spouse()), messages.size());
    QCOMPARE(texts(found), messages);
}

BQ_TEST_MAIN_CORE(TestCoupleChecks)
#include "tst_couplechecks.moc"
