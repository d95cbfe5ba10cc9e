// Every T1 question that is filed, in each of its states: what the EFILE document
// sends and what the 2D barcode of the same return says, both against the meaning
// of the answer typed ("1" yes and "2" no unless the row says otherwise).
#include "barcodedata.h"
#include "barcodedecoder.h"
#include "bqtest.h"
#include "cmemoryblock.h"
#include "creturnfile.h"
#include "filingdocservices.h"
#include "returnbuilder.h"
#include "settingsseam.h"
#include "xmlchecks.h"
#include "formtypes.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

// Values written into the person's maritalStatus. The "married" and "single" rows expect the
// document and barcode item 36 to carry "1" and "6", one above each value.
enum Marital { Married = 0, Single = 5 };

// Settings source handed to setSettingsSource for the whole run. User settings are always empty,
// and config values come from the map, so a key not in it yields an empty QString.
class MapSettings : public SettingsSource
{
public:
    QString userSetting(const QString &) const override { return QString(); }
    QString configValue(const QString &key) const override { return config.value(key); }
    // Filled by initTestCase before the source is installed.
    QMap<QString, QString> config;
};

// A single person with a valid SIN, the T1 members given.
std::unique_ptr<CReturnFile> person(int province, int marital, const QString &t1)
{
    // The t1 argument is spliced raw between the braces of the t1 object, so each row supplies
    // comma-separated JSON members without outer braces. An empty string gives an empty t1 object,
    // which the "unanswered" rows rely on. Province and marital are inserted as bare numbers.
    const QString text = QStringLiteral("{\"persons\":[{\"firstName\":\"Avery\",\"lastName\":\"Lindqvist\","
                                        "\"sin\":\"130692544\",\"birthDate\":\"1980-04-12\",\"province\":%1,"
                                        "\"maritalStatus\":%2,\"t1\":{%3}}]}")
                             .arg(province)
                             .arg(marital)
                             .arg(t1);
    QString error;
    // If the text is not valid JSON, fromJson gives a null document whose object() is empty, and
    // build decides what that means. On a null result the warning prints the error with the JSON,
    // so a failing QVERIFY(file) can be traced to its row.
    std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(text.toUtf8()).object(), &error));
    if (!file)
        qWarning() << error << text;
    else
        returnbuilder::recalculate(*file);
    return file;
}

// Writes the T1 barcode block of one person into a memory block and decodes the bytes back. The
// tests therefore compare the decoded record and line entries, not raw bytes.
barcodedecoder::Block t1Barcode(IndividualTaxData &p)
{
    CMemoryBlock block;
    writeT1BarcodeBlock(p, block);
    return barcodedecoder::decode(block.bytes());
}

// The line entry of a code ("26600" and its value), or "<none>".
QByteArray lineEntry(const barcodedecoder::Block &b, const QByteArray &code)
{
    // Returns the first entry whose text begins with the code, so the code "26600" finds the entry
    // "266001".
    for (const QByteArray &e : b.entries)
        if (e.startsWith(code) || e.startsWith(code + '&'))
            return e;
    // This marker never equals an expected entry, so a missing line makes the comparison fail and
    // shows the marker.
    return QByteArrayLiteral("<none>");
}

} // namespace

// Two data-driven checks share one pattern. Each row builds a return from typed answers, then
// compares one EFILE document element and the matching barcode position. Both use the filing
// services and settings installed once in initTestCase.
class TestFiledAnswers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void documentAndBarcodeAgree_data();
    void documentAndBarcodeAgree();
    void textsCutAsTheDocument_data();
    void textsCutAsTheDocument();

private:
    // Its address is passed to setSettingsSource, so it must stay alive until cleanupTestCase
    // clears the pointer.
    MapSettings m_settings;
};

void TestFiledAnswers::initTestCase()
{
    // The services are installed once, before any row builds a return.
    installFilingDocServices();
    m_settings.config.insert(QStringLiteral("EfileSoftwareCode"), QStringLiteral("BQ2"));
    m_settings.config.insert(QStringLiteral("EfileSoftwareDate"), QStringLiteral("2026-05-25"));
    // The config keys are inserted before the source is installed, so the first lookup already
    // sees them.
    setSettingsSource(&m_settings);
}

void TestFiledAnswers::cleanupTestCase()
{
    // Clears the pointer so nothing keeps the address of m_settings after the test object is gone.
    setSettingsSource(nullptr);
}

void TestFiledAnswers::documentAndBarcodeAgree_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("marital");
    QTest::addColumn<QString>("t1");          // the answers typed
    QTest::addColumn<QString>("element");     // of the EFILE document
    // A null QString expects the element to be missing and is compared with "<absent>". An empty
    // but non-null "" expects the element to be present with no text, as in the unrecognised
    // mailing province rows.
    QTest::addColumn<QString>("filed");       // null: the element is absent
    // A positive item is a 1-based position: 457 compares bytes from record index 456 onward, as
    // many as the expected text has.
    QTest::addColumn<int>("item");            // barcode record position (1-based); 0 a line entry
    QTest::addColumn<QByteArray>("barcode");  // the item's text, or the line entry

    // Default-constructed, so isNull() is true and the row expects the element to be missing.
    const QString absent;
    // Arguments are streamed in column order, so the lambda's parameter order must match the
    // addColumn calls above.
    auto row = [](const char *name, int province, int marital, const char *t1, const char *element,
                  const QString &filed, int item, const char *barcode) {
        QTest::newRow(name) << province << marital << QString::fromLatin1(t1) << QString::fromLatin1(element)
                            << filed << item << QByteArray(barcode);
    };
    const char *elections = "t1:ElectionsCanadaAuthorizationIndicator";
    // The Elections Canada answer is filed only when citizenship is answered yes (0 here). A
    // non-citizen or an unanswered citizenship leaves the element out and puts "00" in the
    // barcode.
    row("Elections Canada ticked", Province::Ontario, Single, "\"Citizenship\":0,\"ElectionsCanada\":1", elections, "01", 457, "01");
    row("Elections Canada not ticked", Province::Ontario, Single, "\"Citizenship\":0,\"ElectionsCanada\":0", elections, "02", 457,
        "02");
    row("Elections Canada, not a citizen", Province::Ontario, Single, "\"Citizenship\":1,\"ElectionsCanada\":1", elections, absent,
        457, "00");
    row("Elections Canada, citizenship unanswered", Province::Ontario, Single, "\"ElectionsCanada\":1", elections, absent, 457, "00");

    const char *citizen = "t1:CanadianCitizenshipIndicator";
    // Unlike Elections Canada, an unanswered citizenship is still filed, with "0" in both places.
    row("citizen", Province::Ontario, Single, "\"Citizenship\":0", citizen, "1", 456, "1");
    row("not a citizen", Province::Ontario, Single, "\"Citizenship\":1", citizen, "2", 456, "2");
    row("citizenship unanswered", Province::Ontario, Single, "", citizen, "0", 456, "0");

    const char *donor = "t1:DonorConsentIndicator";
    row("organ donor ticked", Province::Ontario, Single, "\"OrganDonor\":1", donor, "1", 484, "1");
    row("organ donor not ticked", Province::Ontario, Single, "\"OrganDonor\":0", donor, "2", 484, "2");
    // The organ donor answer counts only in Ontario: the Alberta row expects no element and "0".
    row("organ donor outside Ontario", Province::Alberta, Single, "\"OrganDonor\":1", donor, absent, 484, "0");

    const char *rural = "tp:CCRRuralSupplementIndicator";
    row("carbon rebate rural ticked", Province::Ontario, Single, "\"RuralSupplement\":1", rural, "1", 479, "1");
    row("carbon rebate rural not ticked", Province::Ontario, Single, "\"RuralSupplement\":0", rural, "2", 479, "2");
    row("carbon rebate outside its provinces", Province::BritishColumbia, Single, "\"RuralSupplement\":1", rural, absent, 479, "0");

    row("foreign property over $100,000", Province::Ontario, Single, "\"ForeignPropertyOver100K\":1", "t1:Line26600", "1", 0,
        "266001");
    row("no foreign property over $100,000", Province::Ontario, Single, "\"ForeignPropertyOver100K\":0", "t1:Line26600", "2", 0,
        "266002");

    const char *home = "tp:HomeAddressSameAsMailingAddressIndicator";
    // The answer is inverted here: HomeAddressSame 0 files "1", and 1 files "2".
    row("home address same", Province::Ontario, Single, "\"HomeAddressSame\":0", home, "1", 337, "1");
    row("home address different", Province::Ontario, Single, "\"HomeAddressSame\":1", home, "2", 337, "2");
    row("home address unanswered", Province::Ontario, Single, "", home, absent, 337, "0");

    const char *spouseSelf = "tp:SelfEmployedSpouseDeadlineIndicator";
    row("spouse self-employed", Province::Ontario, Married, "\"SpouseSelfEmployed\":1", spouseSelf, "1", 455, "1");
    // A "no" is filed as "0", not "2". A single person who answers yes also gets "0", because the
    // question is only asked of a married person.
    row("spouse not self-employed", Province::Ontario, Married, "\"SpouseSelfEmployed\":0", spouseSelf, "0", 455, "0");
    row("self-employed spouse of a single person", Province::Ontario, Single, "\"SpouseSelfEmployed\":1", spouseSelf, "0", 455, "0");

    const char *language = "tp:CorrespondenceLanguageCode";
    row("English", Province::Ontario, Single, "\"Language\":0", language, "1", 348, "1");
    row("French", Province::Ontario, Single, "\"Language\":1", language, "2", 348, "2");
    row("married", Province::Ontario, Married, "", "tp:TaxpayerMaritalStatusCode", "1", 36, "1");
    row("single", Province::Ontario, Single, "", "tp:TaxpayerMaritalStatusCode", "6", 36, "6");

    // the mailing province is filed as its two-letter code; anything else is not a province
    const char *mailing = "comm:AddressProvinceCode";
    // A code is trimmed and upper-cased, so " qc " files "QC". A name or abbreviation leaves the
    // element empty and the item two blanks. A foreign mailing address drops the element.
    row("mailing province code", Province::Ontario, Single, "\"MailProvince\":\"ON\"", mailing, "ON", 246, "ON");
    row("mailing province code in lower case", Province::Ontario, Single, "\"MailProvince\":\" qc \"", mailing, "QC", 246, "QC");
    row("mailing province name", Province::Ontario, Single, "\"MailProvince\":\"Ontario\"", mailing, "", 246, "  ");
    row("mailing province abbreviation", Province::Ontario, Single, "\"MailProvince\":\"Ont.\"", mailing, "", 246, "  ");
    row("mailing province name with an accent", Province::Ontario, Single, "\"MailProvince\":\"Qu\\u00e9bec\"", mailing, "",
        246, "  ");
    row("foreign mailing address", Province::Ontario, Single, "\"MailProvince\":\"ON\",\"ForeignMailing\":1", mailing, absent,
        246, "  ");

    const char *moved = "tp:ProvinceOfResidenceEffectiveDate";
    // Only the more recent move is filed. The earlier move date leaves the element out and fills
    // the eight-byte item with zeros.
    row("moved in 2024", Province::Ontario, Single, "\"DateOfMove\":\"2024-06-01\"", moved, "2024-06-01", 329, "20240601");
    row("moved in 2023", Province::Ontario, Single, "\"DateOfMove\":\"2023-06-01\"", moved, absent, 329, "00000000");

    // Yukon: settlement land, the First Nation's code and its citizenship
    const char *land = "tp:AboriginalLandResidenceIndicator";
    const char *nation = "tp:YukonFirstNationsSettlementNumber";
    const char *nationId = "tp:FirstNationIdentificationIndicator";
    // Shared by the first three Yukon rows, each of which checks a different element of the same
    // answers.
    const char *citizenOf3 = "\"YukonFirstNation\":3,\"SettlementLand\":0,\"FirstNationIdentification\":0";
    row("Yukon settlement land", Province::Yukon, Single, citizenOf3, land, "1", 459, "1");
    // The barcode zero-pads the First Nation code to five digits, so 3 becomes "00003" while the
    // document files "3".
    row("Yukon First Nation code", Province::Yukon, Single, citizenOf3, nation, "3", 462, "00003");
    row("Yukon First Nation citizen", Province::Yukon, Single, citizenOf3, nationId, "1", 467, "1");
    row("Yukon First Nation, not a citizen", Province::Yukon, Single, "\"YukonFirstNation\":3,\"FirstNationIdentification\":1",
        nationId, "2", 467, "2");
    row("Yukon off settlement land", Province::Yukon, Single, "\"SettlementLand\":1", land, "2", 459, "2");
    row("Yukon, no First Nation named", Province::Yukon, Single, "\"SettlementLand\":1,\"FirstNationIdentification\":0", nationId,
        absent, 467, "0");
    row("Yukon, no First Nation code", Province::Yukon, Single, "\"SettlementLand\":1", nation, absent, 462, "00000");
    // A typed settlement number is trimmed of blanks. Text that is not a number is dropped,
    // leaving the element out and "00000" in the barcode.
    row("Yukon settlement number typed", Province::Yukon, Single, "\"YukonSettlementNumber\":\" 11001 \"", nation, "11001", 462,
        "11001");
    row("Yukon settlement number not a number", Province::Yukon, Single, "\"YukonSettlementNumber\":\"KDFN\"", nation, absent, 462,
        "00000");
    row("Yukon unanswered", Province::Yukon, Single, "", land, absent, 459, "0");

    // Northwest Territories: Tlicho lands, Deline and the Deline First Nation
    const char *tlicho = "tp:TlichoLandResidenceIndicator";
    const char *deline = "tp:DelineLandResidenceIndicator";
    row("Tlicho lands", Province::NorthwestTerritories, Single, "\"Tlicho\":0", tlicho, "1", 460, "1");
    row("not on Tlicho lands", Province::NorthwestTerritories, Single, "\"Tlicho\":1", tlicho, "2", 460, "2");
    row("Tlicho unanswered", Province::NorthwestTerritories, Single, "", tlicho, absent, 460, "0");
    row("Deline", Province::NorthwestTerritories, Single, "\"Deline\":0", deline, "1", 461, "1");
    row("not in Deline", Province::NorthwestTerritories, Single, "\"Deline\":1", deline, "2", 461, "2");
    row("Deline First Nation citizen", Province::NorthwestTerritories, Single,
        "\"Deline\":0,\"DelineFirstNation\":0,\"FirstNationIdentification\":1", nationId, "1", 467, "1");
    row("Deline, not a First Nation citizen", Province::NorthwestTerritories, Single,
        "\"Deline\":0,\"DelineFirstNation\":1,\"FirstNationIdentification\":0", nationId, "2", 467, "2");
    row("Deline, First Nation unanswered", Province::NorthwestTerritories, Single, "\"Deline\":0,\"FirstNationIdentification\":0",
        nationId, absent, 467, "0");
    row("Deline First Nation outside Deline", Province::NorthwestTerritories, Single, "\"Deline\":1,\"DelineFirstNation\":0",
        nationId, absent, 467, "0");
    // Answers belonging to another territory are ignored: Yukon settlement answers given in the
    // Northwest Territories leave item 459 at "0".
    row("Yukon answers in the territories", Province::NorthwestTerritories, Single, "\"SettlementLand\":0,\"YukonFirstNation\":3",
        land, absent, 459, "0");

    // Newfoundland and Labrador: the Labrador Inuit Settlement Area
    row("Labrador Inuit area", Province::NewfoundlandandLabrador, Single, "\"LabradorInuit\":0", land, "1", 459, "1");
    // Labrador shares the AboriginalLandResidenceIndicator element and item 459 with Yukon
    // settlement land, but only the LabradorInuit answer fills it there.
    row("outside the Labrador Inuit area", Province::NewfoundlandandLabrador, Single, "\"LabradorInuit\":1", land, "2", 459, "2");
    row("Yukon settlement answer in Labrador", Province::NewfoundlandandLabrador, Single, "\"SettlementLand\":0", land, absent, 459,
        "0");
}

// Builds the return for one row, requires 0 from buildNetfileDocument, then checks the element and
// the barcode.
void TestFiledAnswers::documentAndBarcodeAgree()
{
    QFETCH(int, province);
    QFETCH(int, marital);
    QFETCH(QString, t1);
    QFETCH(QString, element);
    QFETCH(QString, filed);
    QFETCH(int, item);
    QFETCH(QByteArray, barcode);
    std::unique_ptr<CReturnFile> file = person(province, marital, t1);
    QVERIFY(file);
    QString doc;
    QCOMPARE(file->buildNetfileDocument(doc, 1), 0);
    // A null expected value is turned into the "<absent>" text that elementText is compared with
    // for a missing element.
    QCOMPARE(elementText(doc, element), filed.isNull() ? QStringLiteral("<absent>") : filed);

    // The barcode is written from the individual that self() returns, the one person of the
    // return.
    const barcodedecoder::Block b = t1Barcode(*file->self());
    // Validity and termination are checked first, so a badly decoded block fails here rather than
    // in a misleading byte comparison.
    QVERIFY(b.valid && b.terminated);
    // A positive item slices the record at item - 1 for the expected length. Zero searches the
    // line entries by the first five bytes of the expected entry.
    if (item > 0)
        QCOMPARE(b.record.mid(item - 1, barcode.size()), barcode);
    else
        QCOMPARE(lineEntry(b, barcode.left(5)), barcode);
}

// A text longer than its barcode item keeps the characters the document takes,
// its first ones, one byte each (ISO 8859-1), whatever their accents.
void TestFiledAnswers::textsCutAsTheDocument_data()
{
    // No province column: every row is built for Ontario.
    QTest::addColumn<int>("marital");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("filed");
    QTest::addColumn<int>("item");
    // Compared in full, padding included. The street item is padded with blanks to 60 bytes, and
    // characters outside ISO 8859-1 are replaced: the curly apostrophe by "'", the ligature by
    // "OE", and the dash by "-".
    QTest::addColumn<QByteArray>("barcode");   // the whole item

    // the spouse's given name: its first four characters in both
    const QString spouse = QStringLiteral("\"SpouseSIN\":\"527000145\",\"SpouseFirstName\":\"%1\"");
    // The accented capital is one byte, 0xC9, so four characters are also four bytes.
    QTest::newRow("spouse \u00c9lodie") << int(Married) << spouse.arg(QStringLiteral("\u00c9lodie"))
                                    << "tp:SpouseGivenName" << QStringLiteral("\u00c9lod") << 46 << QByteArray("\xc9lod");
    QTest::newRow("spouse Bartholomew") << int(Married) << spouse.arg(QStringLiteral("Bartholomew"))
                                        << "tp:SpouseGivenName" << QStringLiteral("Bart") << 46 << QByteArray("Bart");
    // Leading blanks are dropped before the cut, so the name with two blanks in front still yields
    // its first four letters.
    QTest::newRow("spouse name after blanks") << int(Married) << spouse.arg(QStringLiteral("  \u00c9lo\u00efse"))
                                              << "tp:SpouseGivenName" << QStringLiteral("\u00c9lo\u00ef") << 46
                                              << QByteArray("\xc9lo\xef");
    // a surname of 40 characters, 7 of them accented: the document files it whole,
    // the 30 characters of the item are its first 30
    const QString surname = QStringLiteral("B\u00e9langer-Desroch\u00e9s-L\u00e9v\u00eaque-C\u00f4t\u00e9-Aub\u00e9-Roy");
    // All 40 characters go to the document. Item 80 takes the first 30, which end with "C\xf4t".
    QTest::newRow("40-character accented surname")
        << int(Single) << QStringLiteral("\"PriorFiler\":1,\"LastName\":\"%1\"").arg(surname) << "comm:FamilyName"
        << surname << 80 << QByteArray("B\xe9langer-Desroch\xe9s-L\xe9v\xeaque-C\xf4t");
    QTest::newRow("40-character ASCII surname")
        << int(Single) << QStringLiteral("\"PriorFiler\":1,\"LastName\":\"Belanger-Desroches-Leveque-Cote-Aube-Roy\"")
        << "comm:FamilyName" << QStringLiteral("Belanger-Desroches-Leveque-Cote-Aube-Roy") << 80
        << QByteArray("Belanger-Desroches-Leveque-Cot");
    // a city of 51 characters: the document's first 50, the item's 50
    const QString city = QStringLiteral("Saint-\u00c9lz\u00e9ar-de-Temiscouata-et-Saint-Andr\u00e9-du-Lac-\u00c9");
    // The 51-character city is cut to 50 in both places, which loses its last accented letter. The
    // byte literal is split after "\xe9" because an adjacent "a" would otherwise be read as part
    // of the hex escape.
    QTest::newRow("long accented city") << int(Single) << QStringLiteral("\"City\":\"%1\"").arg(city)
                                        << "comm:AddressMunicipalityName"
                                        << QStringLiteral("Saint-\u00c9lz\u00e9ar-de-Temiscouata-et-Saint-Andr\u00e9-du-Lac-")
                                        << 196 << QByteArray("Saint-\xc9lz\xe9" "ar-de-Temiscouata-et-Saint-Andr\xe9-du-Lac-");
    // what ISO 8859-1 lacks: the document sends it, the item its nearest letters
    QTest::newRow("street with \u0152, \u2019 and \u2014")
        << int(Single) << QStringLiteral("\"Street\":\"8, rue de l\u2019\u0152uvre \u2014 app. 3\"") << "comm:AddressStreetText"
        << QStringLiteral("8, rue de l\u2019\u0152uvre \u2014 app. 3") << 136
        << QByteArray("8, rue de l'OEuvre - app. 3").leftJustified(60, ' ');
}

// Same steps as documentAndBarcodeAgree, except that the element is always expected to be present
// and the item is always a record position.
void TestFiledAnswers::textsCutAsTheDocument()
{
    QFETCH(int, marital);
    QFETCH(QString, t1);
    QFETCH(QString, element);
    QFETCH(QString, filed);
    QFETCH(int, item);
    QFETCH(QByteArray, barcode);
    std::unique_ptr<CReturnFile> file = person(Province::Ontario, marital, t1);
    QVERIFY(file);
    QString doc;
    QCOMPARE(file->buildNetfileDocument(doc, 1), 0);
    QCOMPARE(elementText(doc, element), filed);
    const barcodedecoder::Block b = t1Barcode(*file->self());
    QVERIFY(b.valid && b.terminated);
    // Compares the whole item, so both the cut and any blank padding must match.
    QCOMPARE(b.record.mid(item - 1, barcode.size()), barcode);
}

BQ_TEST_MAIN_CORE(TestFiledAnswers)
#include "tst_filedanswers.moc"
