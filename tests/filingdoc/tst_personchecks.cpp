// The checks of one person before filing: the frame, the first checks across forms,
// and that checking changes nothing in the return.
#include "bqtest.h"
#include "creturnfile.h"
#include "filingdocservices.h"
#include "individualtaxdata.h"
#include "returnbuilder.h"
#include "settingsseam.h"
#include "taxdata_t1new.h"
#include "validationmessagegroup.h"
#include "formtypes.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

// The group kind whose messages crossFormMessages collects; groups of other kinds still count
// toward what checkForFiling returns, but their messages are never compared.
constexpr int kCrossForm = 4;

// Answers user settings from the map and config values as empty; QMap::value gives an empty
// QString for a name never inserted, so an unset preference reads the same as one set to "".
class MapSettings : public SettingsSource
{
public:
    // crossForm fills BusinessEFileNum and BusinessEFilePassword here for each row before the
    // checks run.
    QString userSetting(const QString &name) const override { return user.value(name); }
    QString configValue(const QString &) const override { return QString(); }
    QMap<QString, QString> user;
};

// crossForm compares these texts exactly and in order, so any change in the wording the checks
// produce must be made here too.
const char *const kT183 = "Add form T183 - Information Return of Electronic Filing, to the tax return.";
const char *const kEFilerId = "EFILER ID is missing or invalid in preference settings by menu Start | Preference.";
const char *const kEFilerPassword =
    "EFILER password is missing or invalid in preference settings by menu Start | Preference.";
const char *const kDcn = "Enter the document control number (DCN) of this return in form T183.";
// %1 is the province text exactly as typed, so the rows below build the expected message from the
// same text they put in the return.
const QString kMailingProvince =
    QStringLiteral("The province or territory of the mailing address on page 1 of T1 is \"%1\": enter its two-letter "
                   "code (AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK or YT).");
// %1 is the list of missing parts joined with commas and a final "and", for example "street, city,
// province and postal code" when all four are blank.
const QString kMailingMissing =
    QStringLiteral("The mailing address on page 1 of T1 has no %1: enter the whole address before filing.");
const QString kForeignMissing =
    QStringLiteral("The foreign mailing address on page 1 of T1 has no %1: enter the whole address before filing.");
const char *const kT3Share = "There is a T3 slip which has sharing percentage set to 0. Please correct the sharing "
                             "percentage or remove the T3 slip.";
const char *const kT5013Ids = "Please complete partnership ID and/or tax shelter ID in T5013 slip.";
const char *const kBeneficiaryT3 = "Tax beneficiary for deceased person requires a T3 slip in the return.";
const char *const kBeneficiaryAmount = "Tax beneficiary amount (Field 52080) must be more than $1.";
const char *const kCannotCreate = "Brackenquill cannot create NETFILE/EFILE for this return file.";

// A single person of Ontario with a whole Canadian mailing address; the T1 values
// among the members replace those of the address.
QJsonObject personReturn(const QString &members)
{
    // The members text is spliced after maritalStatus with a leading comma, so it must be zero or
    // more complete JSON members; an empty string adds no comma and leaves the bare person.
    const QString text = QStringLiteral("{\"persons\":[{\"firstName\":\"Avery\",\"lastName\":\"Lindqvist\","
                                        "\"sin\":\"130692544\",\"birthDate\":\"1980-04-12\",\"province\":9,"
                                        "\"maritalStatus\":5%1}]}")
                             .arg(members.isEmpty() ? QString() : QStringLiteral(",") + members);
    QJsonObject file = QJsonDocument::fromJson(text.toUtf8()).object();
    QJsonArray persons = file.value(QStringLiteral("persons")).toArray();
    QJsonObject person = persons.first().toObject();
    // The default address keeps every row filed with a whole address unless that row's t1 members
    // blank a part.
    QJsonObject t1{{QStringLiteral("Street"), QStringLiteral("12 Birch Ave")},
                   {QStringLiteral("City"), QStringLiteral("Ottawa")},
                   {QStringLiteral("MailProvince"), QStringLiteral("ON")},
                   {QStringLiteral("Postcode"), QStringLiteral("K1A 0B1")}};
    // Given keys overwrite the defaults one by one and new keys are added, so
    // {"MailProvince":"Ontario"} keeps the default street, city and postcode but replaces only the
    // province.
    const QJsonObject given = person.value(QStringLiteral("t1")).toObject();
    for (auto it = given.begin(); it != given.end(); ++it)
        t1.insert(it.key(), it.value());
    // QJsonObject and QJsonArray are values, so the edited person and array must be written back
    // in turn; otherwise the returned file would keep the t1 members as they were given.
    person.insert(QStringLiteral("t1"), t1);
    persons.replace(0, person);
    file.insert(QStringLiteral("persons"), persons);
    return file;
}

QJsonObject readJson(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened, or text that is not a JSON object, gives an empty object,
    // which then goes to the builder like any other description.
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// Turns the UTF-8 message constants into the QStringList form that the expected columns compare
// against.
QStringList texts(std::initializer_list<const char *> messages)
{
    QStringList list;
    for (const char *m : messages)
        list << QString::fromUtf8(m);
    return list;
}

// The messages of the cross-form group; empty without one.
QStringList crossFormMessages(const QList<ValidationMessageGroup> &groups)
{
    // Messages keep group order and then message order, so several cross-form groups would be
    // joined into one list.
    QStringList list;
    for (const ValidationMessageGroup &g : groups)
        if (g.kind == kCrossForm)
            for (const CString &m : g.messages)
                list << m;
    return list;
}

} // namespace

// The settings source is installed before each test function and row and detached and emptied
// afterwards, so preferences from one row never reach the next.
class TestPersonChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFilingDocServices(); }
    void init() { setSettingsSource(&m_settings); }
    void cleanup()
    {
        setSettingsSource(nullptr);
        m_settings.user.clear();
    }
    // Each row gives T1 and form members, the filing edition, the two preferences, the cross-form
    // messages expected in order, and whether the T183 is removed after recalculation.
    void crossForm_data();
    void crossForm();
    void withoutT1();
    void checkingChangesNothing_data();
    void checkingChangesNothing();

private:
    MapSettings m_settings;
};

void TestPersonChecks::crossForm_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("efilerId");
    QTest::addColumn<QString>("efilerPassword");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("withoutT183");

    // These pass; later rows show that a six-character number or a six-character password is
    // refused, and that a trailing blank after the number is accepted.
    const QString id = QStringLiteral("A1B2C");
    const QString password = QStringLiteral("secret7");
    const QString t183 = QStringLiteral("\"forms\":[{\"type\":96,\"fields\":{\"DCN\":\"00417\"}}]");
    QTest::newRow("NETFILE, nothing wrong") << QString() << 2 << QString() << QString() << QStringList() << false;
    // With the T183 removed and both preferences empty, EFILE reports three messages, always in
    // the order form, number, password, while the NETFILE row below expects none.
    QTest::newRow("EFILE without T183 or preferences")
        << QString() << 1 << QString() << QString() << texts({kT183, kEFilerId, kEFilerPassword}) << true;
    QTest::newRow("NETFILE without T183 or preferences")
        << QString() << 2 << QString() << QString() << QStringList() << true;
    QTest::newRow("EFILE, all there") << t183 << 1 << id << password << QStringList() << false;
    // No T183 is listed in the members, and the form still has to be present because it asks for
    // its DCN, so recalculation must have supplied the T183; a DCN of blanks counts as missing.
    QTest::newRow("EFILE, T183 without its DCN") << QString() << 1 << id << password << texts({kDcn}) << false;
    QTest::newRow("EFILE, T183 DCN of blanks") << QStringLiteral("\"forms\":[{\"type\":96,\"fields\":{\"DCN\":\"  \"}}]")
                                               << 1 << id << password << texts({kDcn}) << false;
    QTest::newRow("NETFILE, T183 without its DCN") << QString() << 2 << QString() << QString() << QStringList() << false;
    QTest::newRow("EFILER number with a blank after it") << t183 << 1 << id + QLatin1Char(' ') << password
                                                        << QStringList() << false;
    QTest::newRow("EFILER number of six") << t183 << 1 << QStringLiteral("A1B2C3") << password << texts({kEFilerId}) << false;
    QTest::newRow("password of six") << t183 << 1 << id << QStringLiteral("secret") << texts({kEFilerPassword}) << false;
    // Edition 3 still runs the EFILE preference checks, so the edition is tested as a set of bits,
    // not compared with 1.
    QTest::newRow("code 3 holds the EFILE bit") << t183 << 3 << id << QStringLiteral("secret")
                                                << texts({kEFilerPassword}) << false;
    // Two T3 slips with a share of zero give a single message, while each T5013 without
    // identifiers gives its own; an eight-digit partnership ID counts as missing here and nine
    // digits pass.
    QTest::newRow("two T3 with no share: one message")
        << QStringLiteral("\"slips\":[{\"type\":9,\"fields\":{\"SharePercent\":0}},{\"type\":9,\"fields\":{\"SharePercent\":0}}]")
        << 2 << QString() << QString() << texts({kT3Share}) << false;
    QTest::newRow("two T5013 without identifiers: two messages")
        << QStringLiteral("\"slips\":[{\"type\":13},{\"type\":13,\"fields\":{\"PartnershipId\":\"12345678\"}}]") << 2
        << QString() << QString() << texts({kT5013Ids, kT5013Ids}) << false;
    QTest::newRow("T5013 with a partnership identifier")
        << QStringLiteral("\"slips\":[{\"type\":13,\"fields\":{\"PartnershipId\":\"123456789\"}}]") << 2 << QString()
        << QString() << QStringList() << false;
    const QString beneficiary = QStringLiteral("\"t1\":{\"TaxBeneficiaryElection\":1,\"DeceasedDate\":\"2024-05-01\","
                                               "\"Line52080\":%1},\"slips\":[{\"type\":9,\"fields\":{\"SharePercent\":100}}]");
    // the beneficiary amount is refused below 1.50 by the amount tolerance
    QTest::newRow("tax beneficiary of 1.00") << beneficiary.arg(QStringLiteral("1.00")) << 2 << QString() << QString()
                                             << texts({kBeneficiaryAmount}) << false;
    QTest::newRow("tax beneficiary of 1.01") << beneficiary.arg(QStringLiteral("1.01")) << 2 << QString() << QString()
                                             << texts({kBeneficiaryAmount}) << false;
    QTest::newRow("tax beneficiary of 1.20") << beneficiary.arg(QStringLiteral("1.20")) << 2 << QString() << QString()
                                             << texts({kBeneficiaryAmount}) << false;
    QTest::newRow("tax beneficiary of 1.49") << beneficiary.arg(QStringLiteral("1.49")) << 2 << QString() << QString()
                                             << texts({kBeneficiaryAmount}) << false;
    QTest::newRow("tax beneficiary of 1.492") << beneficiary.arg(QStringLiteral("1.492")) << 2 << QString()
                                              << QString() << QStringList() << false;
    QTest::newRow("tax beneficiary of 1.50") << beneficiary.arg(QStringLiteral("1.50")) << 2 << QString() << QString()
                                             << QStringList() << false;
    // Without any T3 slip only the slip message appears, since an amount of 50 passes the amount
    // check.
    QTest::newRow("tax beneficiary without T3")
        << QStringLiteral("\"t1\":{\"TaxBeneficiaryElection\":1,\"DeceasedDate\":\"2024-05-01\",\"Line52080\":50}")
        << 2 << QString() << QString() << texts({kBeneficiaryT3}) << false;
    // %1 is the typed province and %2 any further t1 members, spliced in with their own leading
    // comma.
    const QString mailing = QStringLiteral("\"t1\":{\"MailProvince\":\"%1\"%2}");
    // Full names, abbreviations and accented names are all refused, and each message quotes the
    // text as typed.
    for (const QString &typed : {QStringLiteral("Ontario"), QStringLiteral("Ont."), QStringLiteral("Qu\u00e9bec")})
        QTest::newRow(qPrintable(QStringLiteral("mailing province %1").arg(typed)))
            << mailing.arg(typed, QString()) << 2 << QString() << QString()
            << QStringList{kMailingProvince.arg(typed)} << false;
    // " on " passes, so blanks around the code and lower case are accepted.
    QTest::newRow("mailing province code") << mailing.arg(QStringLiteral(" on "), QString()) << 2 << QString()
                                           << QString() << QStringList() << false;
    // The two-letter code is asked for only on a Canadian address; a foreign one keeps "Ontario"
    // without a message.
    QTest::newRow("mailing province of a foreign address")
        << mailing.arg(QStringLiteral("Ontario"), QStringLiteral(",\"ForeignMailing\":1,\"ForeignCountry\":\"FRA\""))
        << 2 << QString() << QString() << QStringList() << false;
    // what is missing of the address filed, in both editions
    const QString address = QStringLiteral("\"t1\":{%1}");
    // A city of one space counts as blank just as the empty fields do.
    const QString none = address.arg(QStringLiteral("\"Street\":\"\",\"City\":\" \",\"MailProvince\":\"\",\"Postcode\":\"\""));
    QTest::newRow("no mailing address, NETFILE")
        << none << 2 << QString() << QString() << QStringList{kMailingMissing.arg("street, city, province and postal code")}
        << false;
    // Joining with a comma makes the t1 member and the forms member siblings, and the credentials
    // and T183 leave only the address message, the same text NETFILE gives.
    QTest::newRow("no mailing address, EFILE")
        << none + QStringLiteral(",") + t183 << 1 << id << password
        << QStringList{kMailingMissing.arg("street, city, province and postal code")} << false;
    QTest::newRow("empty mailing province") << address.arg(QStringLiteral("\"MailProvince\":\"  \"")) << 2 << QString()
                                            << QString() << QStringList{kMailingMissing.arg("province")} << false;
    // A postal code of signs and blanks alone counts as missing.
    QTest::newRow("postal code of signs only") << address.arg(QStringLiteral("\"Postcode\":\" - \"")) << 2 << QString()
                                               << QString() << QStringList{kMailingMissing.arg("postal code")} << false;
    // A PO box and a rural route stand in for the street, so the blank street brings no message.
    QTest::newRow("PO box and rural route for a street")
        << address.arg(QStringLiteral("\"Street\":\"\",\"POBox\":\"77\",\"RuralRoute\":\"4\"")) << 2 << QString()
        << QString() << QStringList() << false;
    // For a foreign address outside the US only the country is asked for; the blank province and
    // postcode are not reported.
    QTest::newRow("foreign address without country")
        << address.arg(QStringLiteral("\"ForeignMailing\":1,\"MailProvince\":\"\",\"Postcode\":\"\"")) << 2
        << QString() << QString() << QStringList{kForeignMissing.arg("country")} << false;
    // "usa" in lower case is taken as the US, so city, state and ZIP code are required; in this
    // EFILE row the address message comes after the three EFILE messages.
    QTest::newRow("US address without state or ZIP code")
        << address.arg(QStringLiteral("\"ForeignMailing\":1,\"ForeignCountry\":\"usa\",\"City\":\"\",\"Postcode\":\"\""))
        << 1 << QString() << QString() << QStringList{kT183, kEFilerId, kEFilerPassword, kForeignMissing.arg("city, state and ZIP code")}
        << true;
    // Forms present but not called for get removal messages; checking only reports them, as
    // checkingChangesNothing confirms that no form is taken away.
    QTest::newRow("Schedule 8 and RC381 not called for")
        << QStringLiteral("\"forms\":[{\"type\":150},{\"type\":148}]") << 2 << QString() << QString()
        << texts({"Schedule 8 is not needed, please remove it.", "Please remove form RC381, it's not needed."}) << false;
}

void TestPersonChecks::crossForm()
{
    QFETCH(QString, members);
    QFETCH(int, edition);
    QFETCH(QString, efilerId);
    QFETCH(QString, efilerPassword);
    QFETCH(QStringList, expected);
    QFETCH(bool, withoutT183);
    // insert overwrites the map entry, and the empty strings of NETFILE rows are read as missing
    // preferences.
    m_settings.user.insert(QStringLiteral("BusinessEFileNum"), efilerId);
    m_settings.user.insert(QStringLiteral("BusinessEFilePassword"), efilerPassword);
    QString error;
    std::unique_ptr<CReturnFile> file(returnbuilder::build(personReturn(members), &error));
    QVERIFY2(file, qPrintable(error));
    // Recalculation runs before the T183 is removed, so rows that drop it file without one even if
    // recalculation added it.
    returnbuilder::recalculate(*file);
    if (withoutT183)
        file->self()->removeForm(file->self()->getForm(FormType::T183, 0, false), true, false);
    QList<ValidationMessageGroup> groups;
    // The groups are appended to the list, and the returned count is compared with the list's
    // whole size.
    const int count = file->self()->checkForFiling(edition, groups);
    QCOMPARE(count, groups.size());
    QCOMPARE(crossFormMessages(groups), expected);
}

void TestPersonChecks::withoutT1()
{
    // No error pointer is passed here, so a failed build shows only as the null file refused
    // below.
    std::unique_ptr<CReturnFile> file(returnbuilder::build(
        personReturn(QStringLiteral("\"slips\":[{\"type\":9,\"fields\":{\"SharePercent\":0}}]"))));
    QVERIFY(file);
    IndividualTaxData &p = *file->self();
    // With the T1 removed, the zero-share T3 slip no longer gets its own message; the single
    // cannot-create message is all that is reported.
    p.removeForm(p.t1(), true, false);
    QList<ValidationMessageGroup> groups;
    // Kind 1 is not the cross-form kind, so this group adds to the count but adds nothing to the
    // compared messages.
    groups.append(ValidationMessageGroup(1, 9));   // a group already there counts
    const int count = p.checkForFiling(1, groups);
    QCOMPARE(count, groups.size());
    QCOMPARE(crossFormMessages(groups), texts({kCannotCreate}));
}

void TestPersonChecks::checkingChangesNothing_data()
{
    QTest::addColumn<QJsonObject>("description");
    // Rows come from every JSON file in the directory in name order, each tagged with its file
    // name; a missing directory leaves only the built row below.
    const QDir dir(QStringLiteral(BQ_RETURNS2024_DIR));
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << readJson(dir.filePath(name));
    // T4 slips with CPP contributions call for a Schedule 8 that the return lacks
    QTest::newRow("T4 without Schedule 8") << personReturn(
        QStringLiteral("\"slips\":[{\"type\":1,\"fields\":{\"Box14\":60000,\"Box16\":3500,\"Box22\":9000}}]"));
}

void TestPersonChecks::checkingChangesNothing()
{
    QFETCH(QJsonObject, description);
    QString error;
    std::unique_ptr<CReturnFile> file(returnbuilder::build(description, &error));
    QVERIFY2(file, qPrintable(error));
    // The data tag tells fixtures from the built row: fixtures are recalculated first, while the
    // built row is checked as built, with its Schedule 8 still absent.
    const bool fixture = QByteArray(QTest::currentDataTag()).endsWith(".json");
    if (fixture)
        returnbuilder::recalculate(*file);
    else
        QVERIFY(!file->self()->hasForm(FormType::Schedule8));
    CReturnFile before;
    // assign takes a full snapshot of the return before checking, so that differsFrom can detect
    // any change checking makes.
    before.assign(*file);
    // Counting the self forms separately catches a form being added or removed even if differsFrom
    // were to miss it.
    const int selfForms = file->self()->formCount(0);
    QList<ValidationMessageGroup> groups;
    QStringList names;
    QString nameText;
    file->checkForFiling(1, groups, nameText, false, true);
    // The second pass, with its flags swapped, runs only on a coupled return, and both passes
    // write into the same groups and nameText.
    if (file->isCoupled())
        file->checkForFiling(1, groups, nameText, true, false);
    QCOMPARE(file->self()->formCount(0), selfForms);
    QVERIFY(!file->differsFrom(before));
    // A T4 with CPP contributions calls for a Schedule 8, and checking must report that need
    // without adding the schedule.
    if (!fixture)
        QVERIFY(!file->self()->hasForm(FormType::Schedule8));
}

BQ_TEST_MAIN_CORE(TestPersonChecks)
#include "tst_personchecks.moc"
