// The barcode data of each person of a saved return: the T1 record, the SFD
// records, their line entries, and files that reload whatever the return holds.
#include "barcodedata.h"
#include "barcodedecoder.h"
#include "barcodereader.h"
#include "barcodereason.h"
#include "barcodetext.h"
#include "bqtest.h"
#include "cmemoryblock.h"
#include "creturnfile.h"
#include "filingdocservices.h"
#include "fixedbarcodeitem.h"
#include "individualtaxdata.h"
#include "linecoderecords.h"
#include "list_fixedbarcodeitem.h"
#include "mydatastream.h"
#include "returnbuilder.h"
#include "sfdbarcodefixeddata.h"
#include "t1returnbarcodefixeddata.h"
#include "validationmessagegroup.h"
#include "taxdata_t1new.h"
#include "ctaxdata_t5013.h"
#include "taxdata_t2042new.h"
#include "taxdata_t2121new.h"
#include "taxdata_t2125_new.h"
#include "taxdata_t776new.h"
#include "formtypes.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <limits>
#include <memory>

namespace {

// The SIN every built person gets unless a test replaces it. ineligiblePersons keeps it for the
// immigrant and emigrant rows, so only the date makes those persons ineligible.
const QString kValidSin = QStringLiteral("130692544");

// A single person with a valid SIN; members are JSON members of the person.
QJsonObject personReturn(const QString &members, int province = Province::Ontario)
{
    // members is spliced in as raw JSON text after the fixed members, with a leading comma only
    // when it is non-empty. An empty string gives a person with just the name, SIN, birth date and
    // province.
    const QString text = QStringLiteral("{\"persons\":[{\"firstName\":\"Avery\",\"lastName\":\"Lindqvist\","
                                        "\"sin\":\"%1\",\"birthDate\":\"1980-04-12\",\"province\":%2%3}]}")
                             .arg(kValidSin)
                             .arg(province)
                             .arg(members.isEmpty() ? QString() : QStringLiteral(",") + members);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    // On a parse error the warning is all that happens, and the caller receives the empty object
    // that fromJson gives for unparsable text.
    if (error.error != QJsonParseError::NoError)
        qWarning() << "bad description" << error.errorString() << text;
    return o;
}

// The person's barcode block as written, read back.
struct Written
{
    // -1 marks a length that was never read; sfdCount uses the same marker.
    qint32 t1Length = -1;
    QByteArray t1;
    qint32 sfdCount = -1;
    QList<QByteArray> sfd;
    bool whole = false;   // every byte read, nothing left

    // Reads back the layout writeBarcodeData produces. First comes a qint32 T1 length and that
    // many bytes. Only when the length is positive do a qint32 block count and the blocks follow,
    // each block as its own qint32 length and then its bytes.
    explicit Written(IndividualTaxData &person)
    {
        QByteArray bytes;
        {
            // The writing stream lives in its own scope so it is done with the bytes before the
            // reading stream opens on them.
            MyDataStream out(&bytes, true);
            writeBarcodeData(person, out);
        }
        MyDataStream in(&bytes, false);
        in >> t1Length;
        // A length of 0 is how an ineligible person is written: nothing follows it, and whole
        // still requires the stream to end right there.
        if (t1Length > 0) {
            t1.resize(t1Length);
            in.readRawData(t1.data(), t1Length);
            in >> sfdCount;
            for (int i = 0; i < sfdCount; ++i) {
                qint32 k = 0;
                in >> k;
                QByteArray b(k, '\0');
                in.readRawData(b.data(), k);
                sfd.append(b);
            }
        }
        // whole fails both on a read past the end and on bytes left over, so a block count that
        // disagrees with the blocks actually written is caught.
        whole = in.ok() && in.device()->atEnd();
    }
};

// recalc false keeps the amounts exactly as the description sets them. On a build error the
// warning is printed and a null pointer is returned, which the tests' QVERIFY(file) catches.
std::unique_ptr<CReturnFile> built(const QString &members, int province = Province::Ontario, bool recalc = true)
{
    QString error;
    std::unique_ptr<CReturnFile> file(returnbuilder::build(personReturn(members, province), &error));
    if (!file)
        qWarning() << error;
    else if (recalc)
        returnbuilder::recalculate(*file);
    return file;
}

// "block number + form code" of each SFD block, joined by ",".
QString sfdCodes(const QList<QByteArray> &blocks)
{
    QStringList codes;
    for (const QByteArray &b : blocks)
        codes << QString::fromLatin1(b.mid(2, 4));
    return codes.join(QLatin1Char(','));
}

// The selected financial data of the person's EFILE document: its record count
// ("" when none is filed) and the form codes of its records, in filing order.
struct FiledSfd
{
    QString count;
    QStringList records;   // the codes of each record, joined by "+"

    // Writes the person's selected financial data and T2091 data into one text through the netfile
    // writer. It then reads the result back with regular expressions rather than parsing it as
    // XML.
    explicit FiledSfd(IndividualTaxData &person)
    {
        CString text;
        int counter = 0;
        QMap<int, NetfileWrittenCode> codes;
        NetfileGenObjParamStru c;
        c.mode = 1;
        c.outputKind = 0;
        c.recordText = &text;
        c.counter = &counter;
        c.writtenCodes = &codes;
        writeSelectedFinancialData(person, 1, c);
        writeT2091FinancialData(person, 1, c);
        // captured(1) of a failed match is an empty string, so count is "" when the text has no
        // count tag.
        const QRegularExpression countTag(QStringLiteral("<t1:SelectedFinancialDataRecordCount>(\\d+)<"));
        count = countTag.match(text).captured(1);
        // The lazy .*? limits each match to one record, so consecutive records are not merged.
        const QRegularExpression record(QStringLiteral("<sfd:SelectedFinancialData>(.*?)</sfd:SelectedFinancialData>"));
        for (auto it = record.globalMatch(text); it.hasNext();) {
            QStringList lines;
            // Any namespace prefix before Line is accepted, so every line inside the record is
            // collected, in document order.
            const QRegularExpression line(QStringLiteral("<[a-z0-9]+:Line(\\d+)>"));
            for (auto l = line.globalMatch(it.next().captured(1)); l.hasNext();)
                lines << l.next().captured(1);
            records << lines.join(QLatin1Char('+'));
        }
    }
};

} // namespace

class TestBarcodeData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fixedItemsKeepTheirWidth_data();
    void fixedItemsKeepTheirWidth();
    void barcodeCharacters_data();
    void barcodeCharacters();
    void t1Items_data();
    void t1Items();
    void bankruptAmountsPastTheRange_data();
    void bankruptAmountsPastTheRange();
    void spouseAmountNotANumber();
    void sfdBlocks_data();
    void sfdBlocks();
    void sfdItems_data();
    void sfdItems();
    void sfdAsFiled_data();
    void sfdAsFiled();
    void entriesWithoutTheirObject();
    void lineEntries_data();
    void lineEntries();
    void lineEntryTooLargeIsLeftOut_data();
    void lineEntryTooLargeIsLeftOut();
    void amountTooLargeForItsItem_data();
    void amountTooLargeForItsItem();
    void fixturesRoundTrip();
    void hostileReturnsReload_data();
    void hostileReturnsReload();
    void ineligiblePersons_data();
    void ineligiblePersons();

private:
    // Holds the returns the tests save; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestBarcodeData::initTestCase()
{
    // QtTest runs this once before the first test function, so the services are installed for all
    // of them.
    installFilingDocServices();
    QVERIFY(m_dir.isValid());
}

void TestBarcodeData::fixedItemsKeepTheirWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("leftZero");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("short, right blank") << 4 << "Al" << false << QByteArray("Al  ");
    // Right padding fills with spaces up to the width and cuts anything longer: width 4 turns
    // Alexandra into Alex.
    QTest::newRow("long name cut") << 4 << "Alexandra" << false << QByteArray("Alex");
    // Left padding with 0 suits numbers: 1234 in width 8 becomes 00001234, and an empty value
    // becomes all zeros.
    QTest::newRow("number left 0") << 8 << "1234" << true << QByteArray("00001234");
    // one byte a character (ISO 8859-1), cut and padded by characters
    QTest::newRow("accent, one byte") << 4 << QString::fromUtf8("Bél") << false << QByteArray("B\xe9l ");
    QTest::newRow("accent at the cut") << 2 << QString::fromUtf8("Bé") << false << QByteArray("B\xe9");
    QTest::newRow("accents fill the width") << 6 << QString::fromUtf8("Hélène") << false << QByteArray("H\xe9l\xe8ne");
    QTest::newRow("accented name cut") << 4 << QString::fromUtf8("Élodie") << false << QByteArray("\xc9lod");
    // Œ becomes two letters, O and E, and the expansion itself can be cut: width 4 keeps both,
    // width 3 only the O.
    QTest::newRow("OE at the cut") << 4 << QString::fromUtf8("l’Œuvre") << false << QByteArray("l'OE");
    QTest::newRow("OE past the cut") << 3 << QString::fromUtf8("l’Œuvre") << false << QByteArray("l'O");
    QTest::newRow("empty") << 3 << "" << true << QByteArray("000");
}

void TestBarcodeData::fixedItemsKeepTheirWidth()
{
    QFETCH(int, width);
    QFETCH(QString, value);
    QFETCH(bool, leftZero);
    QFETCH(QByteArray, expected);
    struct Record : List_FixedBarcodeItem
    {
        // The item is given the record as its list, which is how OutputToMemoryBlock below reaches
        // it.
        explicit Record(int w) : item(*this, w) {}
        FixedBarcodeItem item;
    } record(width);
    if (leftZero)
        record.item.SetValueLeftPadding(value, '0');
    else
        record.item.SetValueRightPadding(value, ' ');
    CMemoryBlock block;
    record.OutputToMemoryBlock(block);
    QCOMPARE(block.bytes(), expected);
    // The size check catches a value that has the right leading bytes but runs past the width.
    QCOMPARE(block.GetSize(), width);

    // Every row also pins the item counts and widths of the two fixed records, 49 items for the T1
    // record and 33 for the SFD record. The positions the other tests read depend on these.
    T1ReturnBarcodeFixedData t1("ABC");
    QCOMPARE(t1.itemCount(), 49);
    QCOMPARE(t1.recordWidth(), T1ReturnBarcodeFixedData::kWidth);
    SFDBarcodeFixedData sfd;
    QCOMPARE(sfd.itemCount(), 33);
    QCOMPARE(sfd.recordWidth(), SFDBarcodeFixedData::kWidth);
}

void TestBarcodeData::barcodeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");   // ISO 8859-1 bytes
    // The French letters all exist in ISO 8859-1 and pass through as their one-byte codes.
    QTest::newRow("French letters kept") << QString::fromUtf8("àâçéèêëîïôùûüÿ ÀÇÉÈÊÎÔÙ")
                                         << QByteArray("\xe0\xe2\xe7\xe9\xe8\xea\xeb\xee\xef\xf4\xf9\xfb\xfc\xff \xc0\xc7\xc9\xc8\xca\xce\xd4\xd9");
    QTest::newRow("OE ligatures") << QString::fromUtf8("Œuvre, cœur") << QByteArray("OEuvre, coeur");
    QTest::newRow("curly apostrophes and quotes") << QString::fromUtf8("l’île “d’Orléans” « x »")
                                                  << QByteArray("l'\xee" "le \"d'Orl\xe9" "ans\" \xab x \xbb");
    QTest::newRow("dashes") << QStringLiteral("Saint\u2013Jean \u2014 Est\u2011Ouest \u2212 2")
                            << QByteArray("Saint-Jean - Est-Ouest - 2");
    QTest::newRow("letters of other Latin alphabets") << QString::fromUtf8("Łódź Ÿ ā š")
                                                      << QByteArray("L\xf3" "dz Y a s");
    // A base letter followed by a separate combining accent is composed first, so it still gives
    // the single precomposed byte.
    QTest::newRow("letter and its mark typed apart") << QStringLiteral("E\u0301lodie") << QByteArray("\xc9lodie");
    QTest::newRow("ellipsis and ligature") << QString::fromUtf8("… ﬁn") << QByteArray("... fin");
    // Line breaks and tabs become plain spaces, as does the no-break space in the next row.
    QTest::newRow("line break and tab") << QString::fromUtf8("a\nb\tc") << QByteArray("a b c");
    QTest::newRow("no-break space") << QStringLiteral("1\u00a0000") << QByteArray("1 000");
    QTest::newRow("other scripts") << QString::fromUtf8("税 Анна") << QByteArray("? ????");
    // A character outside 16 bits is a surrogate pair inside a QString, yet it yields a single ?.
    QTest::newRow("beyond 16 bits, one character") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestBarcodeData::barcodeCharacters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(toBarcodeBytes(text), expected);
}

void TestBarcodeData::t1Items_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("province");
    // The test reads from position - 1.
    QTest::addColumn<int>("position");   // 1-based
    QTest::addColumn<QByteArray>("expected");

    // Without an RC71 form the eight-character discounter item is all zeros. With one, its code is
    // left-padded with zeros.
    QTest::newRow("no RC71") << "\"maritalStatus\":5" << int(Province::Ontario) << 7 << QByteArray("00000000");
    QTest::newRow("RC71 number") << "\"maritalStatus\":5,\"forms\":[{\"type\":53,\"fields\":{\"DiscounterCode\":\"1234\"}}]"
                                 << int(Province::Ontario) << 7 << QByteArray("00001234");
    // This row reads two items at once: the bankrupt flag 1 at 385, and at 386 the nine-character
    // income, which is 000000001 for an income of nil.
    QTest::newRow("bankrupt, 0.00") << "\"maritalStatus\":5,\"t1\":{\"BankruptDate\":\"2024-06-30\"}" << int(Province::Ontario) << 385
                                    << QByteArray("1000000001");
    // Incomes are rounded to whole dollars: 1234.50 files 1235, and -10.60 files 11 behind a minus
    // sign in the first of the nine places.
    QTest::newRow("bankrupt, 1234.50")
        << "\"maritalStatus\":5,\"t1\":{\"BankruptDate\":\"2024-06-30\",\"PostBankruptNetIncome\":1234.5}" << int(Province::Ontario) << 386
        << QByteArray("000001235");
    QTest::newRow("bankrupt, -10.60")
        << "\"maritalStatus\":5,\"t1\":{\"BankruptDate\":\"2024-06-30\",\"PostBankruptNetIncome\":-10.6}" << int(Province::Ontario) << 386
        << QByteArray("-00000011");
    // Trailing spaces of the street are dropped before " RR " and the route are added, and the
    // result is padded to the 60-character street item.
    QTest::newRow("street with rural route")
        << "\"maritalStatus\":5,\"t1\":{\"Street\":\"12 Main St   \",\"RuralRoute\":\"4\"}" << int(Province::Ontario) << 136
        << QByteArray("12 Main St RR 4").leftJustified(60, ' ');
    // the street line as the filing document forms it ("5-12 Birch Ave"), then the
    // second address field and the rural route
    QTest::newRow("apartment, PO box and rural route")
        << "\"maritalStatus\":5,\"t1\":{\"AptNo\":\"5\",\"Street\":\"12 Birch Ave\",\"POBox\":\"77\",\"RuralRoute\":\"4\"}"
        << int(Province::Ontario) << 136 << QByteArray("5-12 Birch Ave 77 RR 4").leftJustified(60, ' ');
    QTest::newRow("mailing province") << "\"maritalStatus\":5,\"t1\":{\"MailProvince\":\"ON\"}" << int(Province::Ontario) << 246 << QByteArray("ON");
    // A foreign mailing address blanks the two-character province.
    QTest::newRow("foreign address") << "\"maritalStatus\":5,\"t1\":{\"MailProvince\":\"ON\",\"ForeignMailing\":1}" << int(Province::Ontario)
                                     << 246 << QByteArray("  ");
    QTest::newRow("no telephone") << "\"maritalStatus\":5" << int(Province::Ontario) << 338 << QByteArray("0000000000");
    // Only the digits are kept and then cut to ten, so the extension's digits are lost.
    QTest::newRow("long telephone cut") << "\"maritalStatus\":5,\"t1\":{\"Phone\":\"613 555 0199 ext 42\"}" << int(Province::Ontario) << 338
                                        << QByteArray("6135550199");
    QTest::newRow("long spouse name") << "\"maritalStatus\":0,\"t1\":{\"SpouseFirstName\":\"Bartholomew-Jean-Christophe-Alexandre\"}"
                                      << int(Province::Ontario) << 46 << QByteArray("Bart");
    // one byte a character: every item after accented text stays in its place
    const char *quebecer = "\"maritalStatus\":5,\"t1\":{\"FirstName\":\"Hélène\","
                           "\"LastName\":\"D'Amours-Lévesque\",\"Street\":\"123, rue de l'Église\","
                           "\"City\":\"Montréal\",\"MailProvince\":\"QC\",\"Postcode\":\"H2X 1Y4\","
                           "\"Email\":\"helene@example.ca\"}";
    // Each expected item starts at the same position as it would for plain text. If accented
    // letters took two bytes, every item after the first name would shift.
    QTest::newRow("accented given name") << quebecer << int(Province::Quebec) << 50 << QByteArray("H\xe9l\xe8ne").leftJustified(30, ' ');
    QTest::newRow("accented last name") << quebecer << int(Province::Quebec) << 80
                                        << QByteArray("D'Amours-L\xe9vesque").leftJustified(30, ' ');
    QTest::newRow("accented street") << quebecer << int(Province::Quebec) << 136
                                     << QByteArray("123, rue de l'\xc9glise").leftJustified(60, ' ');
    QTest::newRow("accented city") << quebecer << int(Province::Quebec) << 196 << QByteArray("Montr\xe9" "al").leftJustified(50, ' ');
    // Province QC, the postal code without its space and the first letters of the email are read
    // as one run of 15 bytes, showing no gap or shift between these items.
    QTest::newRow("province and postal code after accents") << quebecer << int(Province::Quebec) << 246 << QByteArray("QCH2X1Y4helene@");
    QTest::newRow("fixed date after accents") << quebecer << int(Province::Quebec) << 447 << QByteArray("20260525");
    // the nearest letters of what ISO 8859-1 lacks: Œ, the curly apostrophe, the long dash
    QTest::newRow("street with OE, apostrophe and dash")
        << "\"maritalStatus\":5,\"t1\":{\"Street\":\"8, rue de l’Œuvre — app. 3\",\"City\":\"Québec\"}"
        << int(Province::Quebec) << 136 << (QByteArray("8, rue de l'OEuvre - app. 3").leftJustified(60, ' ') + QByteArray("Qu\xe9") + "bec");
    // An income past nine digits is capped at 999999999 rather than cut or wrapped.
    QTest::newRow("huge spouse income") << "\"maritalStatus\":0,\"t1\":{\"SpouseNetIncome\":2e9}" << int(Province::Ontario) << 349
                                        << QByteArray("999999999");
    // The same Tlicho value of 0 gives 010 in the Northwest Territories and 000 in Nova Scotia, so
    // the item depends on the province as well as the field.
    QTest::newRow("Tlicho, Northwest Territories") << "\"maritalStatus\":5,\"t1\":{\"Tlicho\":0}" << int(Province::NorthwestTerritories) << 459
                                                   << QByteArray("010");
    QTest::newRow("Tlicho, Nova Scotia") << "\"maritalStatus\":5,\"t1\":{\"Tlicho\":0}" << int(Province::NovaScotia) << 459 << QByteArray("000");
    QTest::newRow("fixed tail") << "\"maritalStatus\":5" << int(Province::Ontario) << 404 << QByteArray("00");
    QTest::newRow("defaults") << "\"maritalStatus\":5" << int(Province::Ontario) << 447 << QByteArray("20260525");
}

void TestBarcodeData::t1Items()
{
    QFETCH(QString, members);
    QFETCH(int, province);
    QFETCH(int, position);
    QFETCH(QByteArray, expected);
    // Built without recalculation, so the rows' values reach the record as given.
    std::unique_ptr<CReturnFile> file = built(members, province, false);
    QVERIFY(file);
    const Written w(*file->self());
    QVERIFY(w.whole);
    // The record must be longer than the fixed part because line entries and the end marker follow
    // it.
    QVERIFY(w.t1Length > T1ReturnBarcodeFixedData::kWidth);
    QCOMPARE(w.t1.mid(position - 1, expected.size()), expected);
    // decode must find the fixed record at exactly kWidth bytes, which fails if any item before
    // the end widened.
    QCOMPARE(barcodedecoder::decode(w.t1).record.size(), T1ReturnBarcodeFixedData::kWidth);
    QVERIFY(w.t1.endsWith("-EOD"));
    QCOMPARE(w.t1.left(6), QByteArray("012024"));
}

void TestBarcodeData::bankruptAmountsPastTheRange_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QByteArray>("expected");   // nine characters, held at their ends
    QTest::newRow("huge income") << 1e30 << QByteArray("999999999");
    QTest::newRow("infinite income") << std::numeric_limits<double>::infinity() << QByteArray("999999999");
    QTest::newRow("huge loss") << -1e30 << QByteArray("-99999999");
    // not a number: no income past a dollar, so the one dollar the rule files
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QByteArray("000000001");
}

// The post-bankruptcy net income and the Manitoba amount of a bankrupt's record.
void TestBarcodeData::bankruptAmountsPastTheRange()
{
    QFETCH(double, amount);
    QFETCH(QByteArray, expected);
    // The person lives in Manitoba, and the test expects the Manitoba amount beside the
    // post-bankruptcy income. Both get the same value and must file the same nine characters.
    std::unique_ptr<CReturnFile> file =
        built(QStringLiteral("\"maritalStatus\":5,\"t1\":{\"BankruptDate\":\"2024-06-30\"}"), Province::Manitoba, false);
    QVERIFY(file);
    TaxData_T1New *t1 = file->self()->t1();
    QVERIFY(t1);
    t1->setAmount(TaxData_T1New::F_PostBankruptNetIncome, amount);
    t1->setAmount(TaxData_T1New::F_ManitobaBankruptAmount, amount);
    const Written w(*file->self());
    QVERIFY(w.whole);
    // Offsets here are 0-based: 384 is position 385, the bankrupt flag read in t1Items.
    QCOMPARE(w.t1.mid(384, 1), QByteArray("1"));   // bankrupt
    QCOMPARE(w.t1.mid(385, 9), expected);           // post-bankruptcy net income
    QCOMPARE(w.t1.mid(394, 9), expected);           // Manitoba amount
}

// A damaged amount is no figure: the spouse's net income is filed as nil.
void TestBarcodeData::spouseAmountNotANumber()
{
    std::unique_ptr<CReturnFile> file = built(QStringLiteral("\"maritalStatus\":0"), Province::Ontario, false);
    QVERIFY(file);
    TaxData_T1New *t1 = file->self()->t1();
    QVERIFY(t1);
    t1->setAmount(TaxData_T1New::F_SpouseNetIncome, std::numeric_limits<double>::quiet_NaN());
    const Written w(*file->self());
    QVERIFY(w.whole);
    // Offset 348 is position 349, where t1Items expects a huge spouse income capped at nines.
    QCOMPARE(w.t1.mid(348, 9), QByteArray("000000000"));   // spouse's net income
}

void TestBarcodeData::sfdBlocks_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("leftOut");   // statement forms whose data is not in the barcode

    const QString t776 = QStringLiteral("{\"type\":12,\"fields\":{\"GrossRents\":1000}}");
    const QString t2125 = QStringLiteral("{\"type\":125,\"fields\":{\"GrossIncome\":2000}}");
    // The blocks follow form code, not entry order: T776 and T2125 give 0101,0202 whichever comes
    // first.
    QTest::newRow("T776 then T2125") << QStringLiteral("\"forms\":[%1,%2]").arg(t776, t2125) << 2 << "0101,0202" << 0;
    QTest::newRow("T2125 then T776") << QStringLiteral("\"forms\":[%2,%1]").arg(t776, t2125) << 2 << "0101,0202" << 0;
    QTest::newRow("T777 beside T777S")
        << "\"forms\":[{\"type\":59,\"fields\":{\"VehicleExpenses\":300}},"
           "{\"type\":179}]"
        << 1 << "0107" << 0;
    // Three statements are more than the barcode holds, so no block is written and all three count
    // as left out.
    QTest::newRow("three forms: none")
        << QStringLiteral("\"forms\":[%1,%2,{\"type\":59,\"fields\":{\"VehicleExpenses\":300}}]")
               .arg(t776, t2125)
        << 0 << "" << 3;
    QTest::newRow("two T2125 and a T776: none")
        << QStringLiteral("\"forms\":[%2,%1,{\"type\":125,\"new\":true,\"fields\":{\"GrossIncome\":500}}]")
               .arg(t776, t2125)
        << 0 << "" << 3;
    QTest::newRow("T5013 business and fishing")
        << "\"forms\":[{\"type\":38,\"rows\":[{\"Kind\":0,\"IsSFD\":1},{\"Kind\":4,\"IsSFD\":1}]}]" << 2 << "0102,0204" << 0;
    QTest::newRow("T5013 rental and farming")
        << "\"forms\":[{\"type\":38,\"rows\":[{\"Kind\":5,\"IsSFD\":1},{\"Kind\":3,\"IsSFD\":1}]}]" << 2 << "0101,0205" << 0;
    // A T5013 kind without a barcode form code gives no block, so of the two rows only the second
    // is written.
    QTest::newRow("T5013 kind without code")
        << "\"forms\":[{\"type\":38,\"rows\":[{\"Kind\":9,\"IsSFD\":1},{\"Kind\":1,\"IsSFD\":1}]}]" << 1 << "0103" << 0;
    // A row not marked as a statement gives no block and is not counted as left out.
    QTest::newRow("T5013 row without statement")
        << "\"forms\":[{\"type\":38,\"rows\":[{\"Kind\":0,\"IsSFD\":0}]}]" << 0 << "" << 0;
    QTest::newRow("T2091 forms") << "\"forms\":[{\"type\":160},{\"type\":147}]" << 2 << "0112,0211" << 0;
    QTest::newRow("TL2 only")
        << "\"forms\":[{\"type\":92,\"fields\":{\"Meals\":80,\"Deduction\":80}}]" << 1
        << "0108" << 0;
    QTest::newRow("bankrupt: none")
        << QStringLiteral("\"t1\":{\"BankruptDate\":\"2024-06-30\"},\"forms\":[%1]").arg(t776) << 0 << "" << 0;
    // A bankrupt's barcode has no SFD block, and the two T2091 forms then count as left out. The
    // bankrupt T776 row above counts none.
    QTest::newRow("bankrupt with T2091 forms: none")
        << "\"t1\":{\"BankruptDate\":\"2024-06-30\"},\"forms\":[{\"type\":160},{\"type\":147}]" << 0 << "" << 2;
}

void TestBarcodeData::sfdBlocks()
{
    QFETCH(QString, members);
    QFETCH(int, count);
    QFETCH(QString, codes);
    QFETCH(int, leftOut);
    std::unique_ptr<CReturnFile> file = built(QStringLiteral("\"maritalStatus\":5,") + members);
    QVERIFY(file);
    const Written w(*file->self());
    QVERIFY(w.whole);
    QCOMPARE(w.sfdCount, count);
    QCOMPARE(sfdCodes(w.sfd), codes);
    for (const QByteArray &b : w.sfd) {
        const barcodedecoder::Block d = barcodedecoder::decode(b);
        QVERIFY(d.valid && d.terminated);
        QCOMPARE(d.record.size(), SFDBarcodeFixedData::kWidth);
    }
    // getSfdBlockCount still counts past two, but the barcode writes no block then. Any count
    // above two is therefore mapped to 0 before comparing.
    const int built = getSfdBlockCount(*file->self());
    QCOMPARE(built <= 2 ? built : 0, count);
    QCOMPARE(statementsLeftOutOfBarcode(*file->self()), leftOut);
}

void TestBarcodeData::sfdItems_data()
{
    QTest::addColumn<QString>("form");   // one form entry
    QTest::addColumn<int>("position");   // of the item in the record, from 1
    QTest::addColumn<QByteArray>("expected");

    const QString t2125 = QStringLiteral("{\"type\":125,\"fields\":{%1}}");
    const QString t5013 = QStringLiteral("{\"type\":38,\"rows\":[{\"Kind\":0,\"IsSFD\":1,%1}]}");
    QTest::newRow("industry code") << t2125.arg("\"IndustryCode\":\"541211\"") << 10 << QByteArray("541211");
    // A short T2125 industry code is padded on the right with 0, while a T776 code is padded with
    // spaces.
    QTest::newRow("short industry code padded with 0") << t2125.arg("\"IndustryCode\":\"5412\"") << 10
                                                       << QByteArray("541200");
    QTest::newRow("T776 code unpadded") << "{\"type\":12,\"fields\":{\"IndustryCode\":\"5311\"}}" << 10
                                        << QByteArray("5311  ");
    // Postal codes are upper-cased and lose their space.
    QTest::newRow("T776 postal code") << "{\"type\":12,\"fields\":{\"Postcode\":\"k1a 0b1\"}}" << 85
                                      << QByteArray("K1A0B1");
    QTest::newRow("business number") << t2125.arg("\"BusinessNumber\":\"123 456 789\"") << 107
                                     << QByteArray("123456789");
    // Business numbers lose their spaces, and a short one is padded on the right with 0 up to nine
    // digits.
    QTest::newRow("short business number") << t2125.arg("\"BusinessNumber\":\"12345\"") << 107
                                           << QByteArray("123450000");
    QTest::newRow("tax shelter") << t2125.arg("\"TaxShelterId\":\"ts123456\"") << 120 << QByteArray("TS123456");
    QTest::newRow("partnership business number") << t2125.arg("\"PartnershipBN\":\"123456789RZ0001\"") << 129
                                                 << QByteArray("123456789RZ0001");
    // The last-year indicator is 1 for yes and 2 for no.
    QTest::newRow("last year") << t2125.arg("\"LastYear\":1") << 128 << QByteArray("1");
    QTest::newRow("not last year") << t2125.arg("\"LastYear\":0") << 128 << QByteArray("2");
    QTest::newRow("T2125 first indicator") << t2125.arg("\"Partnership\":0") << 9 << QByteArray("1");
    QTest::newRow("T2042 partnership") << "{\"type\":21,\"fields\":{\"Partnership\":1}}" << 9 << QByteArray("1");
    // With no partnership field set, the indicator is 2 and the address item is 30 blanks.
    QTest::newRow("T2121 no partnership") << "{\"type\":51}" << 9 << QByteArray("2");
    QTest::newRow("T2042 address") << "{\"type\":21,\"fields\":{\"Address\":\"RR 2 Ayr\"}}" << 55
                                   << QByteArray("RR 2 Ayr").leftJustified(30, ' ');
    QTest::newRow("T2121 no address") << "{\"type\":51}" << 55 << QByteArray(30, ' ');
    // Percentages are written in hundredths over four digits, so 50.25 is 5025. 100 is written as
    // 0000, since it would take five digits.
    QTest::newRow("percentage 100") << t2125.arg("\"Percentage\":100") << 116 << QByteArray("0000");
    QTest::newRow("percentage 50.25") << t2125.arg("\"Percentage\":50.25") << 116 << QByteArray("5025");
    // Partner shares take six digits in ten-thousandths: 12.5 is 125000 and 5 is 050000, while 100
    // is written as zeros.
    QTest::newRow("partner share 100") << t2125.arg("\"Partner1Share\":100") << 411 << QByteArray("000000");
    QTest::newRow("partner share 12.5") << t2125.arg("\"Partner1Share\":12.5") << 411 << QByteArray("125000");
    QTest::newRow("second partner") << t2125.arg("\"Partner2Name\":\"Lee\",\"Partner2Share\":40")
                                    << 417 << QByteArray("Lee").leftJustified(30, ' ');
    QTest::newRow("third partner share") << t2125.arg("\"Partner3Share\":5") << 559 << QByteArray("050000");
    QTest::newRow("partner name of the older field") << t2125.arg("\"PartnerName\":\"Ames\"") << 343
                                                     << QByteArray("Ames").leftJustified(30, ' ');
    // A website count of 0 leaves the item blank; other counts are left-justified, so 3 becomes "3
    // ".
    QTest::newRow("no websites") << t2125.arg("\"WebsiteCount\":0") << 144 << QByteArray("    ");
    QTest::newRow("website count 3") << t2125.arg("\"WebsiteCount\":3") << 144 << QByteArray("3   ");
    QTest::newRow("main product") << t2125.arg("\"Description\":\"Bookkeeping\"") << 148
                                  << QByteArray("Bookkeeping").leftJustified(96, ' ');
    QTest::newRow("websites") << t2125.arg("\"Websites\":\"birch.example\"") << 244
                              << QByteArray("birch.example").leftJustified(96, ' ');
    // The Internet share keeps whole percent with the fraction dropped, so 45.9 gives 45,
    // right-justified in three places.
    QTest::newRow("Internet income part") << t2125.arg("\"InternetIncomePercent\":45.9") << 340 << QByteArray(" 45");
    QTest::newRow("T5013 industry code") << t5013.arg("\"IndustryCode\":\"5418\"") << 10 << QByteArray("541800");
    QTest::newRow("T5013 postal code") << t5013.arg("\"Postcode\":\"m5v 2t6\"") << 85 << QByteArray("M5V2T6");
    QTest::newRow("T5013 fiscal end") << t5013.arg("\"FiscalEnd\":\"2024-12-31\"") << 99 << QByteArray("20241231");
    QTest::newRow("T5013 limited partner") << t5013.arg("\"LimitedPartner\":1") << 9 << QByteArray("1");
    QTest::newRow("T5013 business number") << t5013.arg("\"BusinessNumber\":\"987654321\"") << 107
                                           << QByteArray("987654321");
    QTest::newRow("T5013 tax shelter") << t5013.arg("\"TaxShelterId\":\"TS000042\"") << 120
                                       << QByteArray("TS000042");
    // T5013 statements leave the partner items blank even when a share is set.
    QTest::newRow("T5013 partners blank") << t5013.arg("\"Share\":50") << 343 << QByteArray(30, ' ');
}

void TestBarcodeData::sfdItems()
{
    QFETCH(QString, form);
    QFETCH(int, position);
    QFETCH(QByteArray, expected);
    std::unique_ptr<CReturnFile> file = built(QStringLiteral("\"maritalStatus\":5,\"forms\":[%1]").arg(form));
    QVERIFY(file);
    const Written w(*file->self());
    QVERIFY(w.whole);
    // Every row holds one form, so exactly one block must come out.
    QCOMPARE(w.sfdCount, 1);
    const QByteArray record = barcodedecoder::decode(w.sfd.first()).record;
    QCOMPARE(record.size(), SFDBarcodeFixedData::kWidth);
    QCOMPARE(record.mid(position - 1, expected.size()), expected);
}

// The count filed (the document's and item 31), the document's records and the
// barcode's blocks are the same records: every statement the document files, and
// where there are at most two, the blocks of exactly those.
void TestBarcodeData::sfdAsFiled_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("count");       // the document's, "" when none is filed
    QTest::addColumn<int>("records");         // sfd:SelectedFinancialData records
    QTest::addColumn<QByteArray>("item31");
    QTest::addColumn<QString>("blocks");      // block number + form code of each block
    QTest::addColumn<int>("selfEmployment");  // the eligibility's count: each statement, every T5013 row

    const QString row = QStringLiteral("{\"Kind\":%1,\"IsSFD\":1,\"NetIncome\":1000,\"Share\":50}");
    const QString rows = QStringLiteral("\"forms\":[{\"type\":38,\"rows\":[%1]}]");
    // four rows, each its own statement: business, farming, fishing, rental
    QTest::newRow("T5013, four statement rows")
        << rows.arg(QStringList{row.arg(0), row.arg(3), row.arg(4), row.arg(5)}.join(QLatin1Char(','))) << "04" << 4
        << QByteArray("04") << "" << 4;
    QTest::newRow("T5013, farming row alone") << rows.arg(row.arg(3)) << "01" << 1 << QByteArray("01") << "0105" << 1;
    // a fifth statement row is not filed (the checks before filing name it)
    QTest::newRow("T5013, five statement rows")
        << rows.arg(QStringList{row.arg(0), row.arg(0), row.arg(0), row.arg(0), row.arg(2)}.join(QLatin1Char(',')))
        << "04" << 4 << QByteArray("04") << "" << 5;
    const QString t777 = QStringLiteral("{\"type\":59,\"fields\":{\"VehicleExpenses\":300}}");
    // The claimed T777 is a statement of its own beside the T2125, giving two blocks, but it does
    // not add to the self-employment count.
    QTest::newRow("T2125 and a T777 claimed on line 22900")
        << QStringLiteral("\"forms\":[{\"type\":125,\"fields\":{\"GrossIncome\":9000}},%1]")
               .arg(t777)
        << "02" << 2 << QByteArray("02") << "0102,0207" << 1;
    QTest::newRow("T777 alone, claimed") << QStringLiteral("\"forms\":[%1]").arg(t777)
                                         << "01" << 1 << QByteArray("01") << "0107" << 0;
    // An unclaimed T777 files nothing: no count tag, item 31 at 00 and no blocks.
    QTest::newRow("T777 not claimed") << "\"forms\":[{\"type\":59}]" << "" << 0 << QByteArray("00") << "" << 0;
    // the T1163's statement has no barcode form: it alone is left out of the blocks,
    // which the other statements keep in the barcode's order (T776 first, T777 last)
    QTest::newRow("T1163 and a T776")
        << "\"forms\":[{\"type\":15},{\"type\":12,\"fields\":{\"GrossRents\":1000}}]" << "02" << 2
        << QByteArray("02") << "0101" << 2;
    QTest::newRow("T1163, a T777 claimed and a T776")
        << QStringLiteral("\"forms\":[{\"type\":15},%1,{\"type\":12,\"fields\":{\"GrossRents\":1000}}]").arg(t777)
        << "03" << 3 << QByteArray("03") << "0101,0207" << 2;
    // three statements with a barcode form beside the T1163: more than two, so none
    QTest::newRow("T1163, a T777 claimed, a T776 and a T2125")
        << QStringLiteral("\"forms\":[{\"type\":15},%1,{\"type\":12,\"fields\":{\"GrossRents\":1000}},"
                          "{\"type\":125,\"fields\":{\"GrossIncome\":9000}}]")
               .arg(t777)
        << "04" << 4 << QByteArray("04") << "" << 3;
    // bankrupt: no statements, no count; the T2091 is filed, but a bankrupt's barcode has no SFD block
    QTest::newRow("bankrupt, T776 and T2091")
        << "\"t1\":{\"BankruptDate\":\"2024-06-30\"},\"forms\":[{\"type\":12,\"fields\":{\"GrossRents\":1000}},"
           "{\"type\":160}]"
        << "" << 1 << QByteArray("00") << "" << 1;
}

void TestBarcodeData::sfdAsFiled()
{
    QFETCH(QString, members);
    QFETCH(QString, count);
    QFETCH(int, records);
    QFETCH(QByteArray, item31);
    QFETCH(QString, blocks);
    QFETCH(int, selfEmployment);
    std::unique_ptr<CReturnFile> file = built(QStringLiteral("\"maritalStatus\":5,") + members);
    QVERIFY(file);
    IndividualTaxData &person = *file->self();
    const FiledSfd filed(person);
    QCOMPARE(filed.count, count);
    QCOMPARE(filed.records.size(), records);
    const Written w(person);
    QVERIFY(w.whole);
    // Item 31 is at offset 403, which is position 404, read as two characters.
    QCOMPARE(w.t1.mid(403, 2), item31);
    QCOMPARE(sfdCodes(w.sfd), blocks);
    // The count written ahead of the blocks must match the number of blocks read.
    QCOMPARE(w.sfdCount, int(w.sfd.size()));
    QCOMPARE(person.countSelfEmploymentForms(), selfEmployment);
}

void TestBarcodeData::entriesWithoutTheirObject()
{
    // the classes' field enums stay in step with their tables
    QCOMPARE(TaxData_T2125_New(125).fieldTable().count(), int(TaxData_T2125_New::F_Count));
    QCOMPARE(TaxData_T776New().fieldTable().count(), int(TaxData_T776New::F_Count));
    QCOMPARE(TaxData_T2042New().fieldTable().count(), int(TaxData_T2042New::F_Count));
    QCOMPARE(TaxData_T2121New().fieldTable().count(), int(TaxData_T2121New::F_Count));
    // For the T5013, the table of row 0 stands for the column definitions.
    QCOMPARE(CTaxData_T5013().rows(0).table().count(), int(CTaxData_T5013::C_ColumnCount));

    // an entry without an object and one holding another class give no block
    std::unique_ptr<CReturnFile> file = built(QStringLiteral("\"maritalStatus\":5,\"forms\":[{\"type\":12}]"));
    QVERIFY(file);
    IndividualTaxData &person = *file->self();
    auto &forms = const_cast<EntryList<FormEntry> &>(person.forms());
    // Type 125 with a null object, and type 51 holding a T776 object: neither may produce a block,
    // so only the real T776 entry gives 0101.
    FormEntry empty{125, 9001, 0, nullptr};
    FormEntry mistyped{51, 9002, 0, FormObjectPtr(new TaxData_T776New)};
    // the entries are the test's: taken back out before the person goes, whatever happens
    struct TakeBack
    {
        EntryList<FormEntry> &list;
        FormEntry *a, *b;
        ~TakeBack() { list.take(a), list.take(b); }
    } takeBack{forms, &empty, &mistyped};
    // Only the empty entry is in the list when saving, because the mistyped one is appended after
    // the save.
    forms.append(&empty);
    const QString path = m_dir.filePath(QStringLiteral("without-object.r24"));
    const int saved = file->save(path, 1);
    forms.append(&mistyped);
    const Written w(person);
    const int count = getSfdBlockCount(person);
    // Taken out before the checks, because a failing QVERIFY returns from the function at once.
    // TakeBack covers any return before this point.
    QVERIFY(forms.take(&empty));
    QVERIFY(forms.take(&mistyped));
    QVERIFY(w.whole);
    QCOMPARE(w.sfdCount, 1);
    QCOMPARE(count, 1);
    QCOMPARE(sfdCodes(w.sfd), QStringLiteral("0101"));

    // the file saved with the empty entry reloads whole, without it
    QCOMPARE(saved, 0);
    int code = -1;
    // The reloaded file is compared with the return after both entries were removed. The empty
    // entry must therefore reload as nothing.
    std::unique_ptr<CReturnFile> back(CReturnFile::load(path, code, 1));
    QCOMPARE(code, 0);
    QVERIFY(back);
    QVERIFY(!back->differsFrom(*file));
}

void TestBarcodeData::lineEntries_data()
{
    QTest::addColumn<int>("entryType");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QByteArray>("expected");
    // Type 1 files dollars (52310), type 2 files cents without a point (5231075), and a loss is
    // marked with & in place of a minus.
    QTest::newRow("dollars") << 1 << 52310.75 << QByteArray("1500052310");
    QTest::newRow("cents") << 2 << 52310.75 << QByteArray("150005231075");
    QTest::newRow("negative dollars") << 1 << -12.5 << QByteArray("15000&12");
    QTest::newRow("negative cents") << 2 << -12.5 << QByteArray("15000&1250");
    // Type 3 files the integer number, which lineEntries sets from the truncated amount.
    QTest::newRow("integer") << 3 << 3.0 << QByteArray("150003");
    // cents of the amount as written, never a cent lost to its binary form
    QTest::newRow("0.29") << 2 << 0.29 << QByteArray("1500029");
    QTest::newRow("1.15") << 2 << 1.15 << QByteArray("15000115");
    QTest::newRow("4.35") << 2 << 4.35 << QByteArray("15000435");
    QTest::newRow("8.70") << 2 << 8.70 << QByteArray("15000870");
    QTest::newRow("99,999.99") << 2 << 99999.99 << QByteArray("150009999999");
    QTest::newRow("-4.35") << 2 << -4.35 << QByteArray("15000&435");
    // 0.1 + 0.2 is 0.30000000000000004 as a double and 1.1 + 2.2 is 3.3000000000000003, yet both
    // must still give the written cents.
    QTest::newRow("0.1 + 0.2") << 2 << 0.1 + 0.2 << QByteArray("1500030");
    QTest::newRow("1.1 + 2.2") << 2 << 1.1 + 2.2 << QByteArray("15000330");
    // Cents past the second decimal are dropped, not rounded: 4.355 gives 435.
    QTest::newRow("half a cent truncated") << 2 << 4.355 << QByteArray("15000435");
    QTest::newRow("largest amount") << 2 << 9999999999.99 << QByteArray("15000999999999999");
    // 0.29 * 100 is just under 29 as a double yet files 29, while 999.999 files 999, not 1000.
    QTest::newRow("dollars of 0.29 * 100") << 1 << 0.29 * 100 << QByteArray("1500029");
    QTest::newRow("dollars of 999.999") << 1 << 999.999 << QByteArray("15000999");
    // Type 0 marks the row that leaves the map empty.
    QTest::newRow("empty map") << 0 << 0.0 << QByteArray();
}

void TestBarcodeData::lineEntries()
{
    QFETCH(int, entryType);
    QFETCH(double, amount);
    QFETCH(QByteArray, expected);
    QMap<int, NetfileWrittenCode> written;
    if (entryType > 0) {
        NetfileWrittenCode w;
        w.entryType = entryType;
        w.amount = amount;
        // number is set as well, from the truncated amount, for the integer type.
        w.number = int(amount);
        written.insert(15000, w);
        NetfileWrittenCode text;
        text.entryType = 4;
        text.text = QStringLiteral("AB12C");
        written.insert(48900, text);
        // 10100 is inserted last, but QMap keeps its keys ascending, so it comes out first.
        written.insert(10100, w);   // ascending order whatever the insertion order
    }
    CMemoryBlock block;
    appendLineAmounts(written, block);
    if (entryType == 0) {
        // An empty map writes nothing at all, not even a separator.
        QCOMPARE(block.bytes(), QByteArray());
        return;
    }
    QByteArray first = expected;
    // The 10100 entry holds the same value, so its expected bytes are the row's with the line code
    // swapped. For the dollars row the block is 1010052310-1500052310-48900AB12C.
    first.replace(0, 5, "10100");
    QCOMPARE(block.bytes(), first + "-" + expected + "-48900AB12C");
}

// An amount larger than a line takes (9,999,999,999.99) is no entry of the block: its
// units would wrap (10^15 wrote 15000922337203685477), and the validation names it.
void TestBarcodeData::lineEntryTooLargeIsLeftOut_data()
{
    QTest::addColumn<int>("entryType");
    QTest::addColumn<double>("amount");
    QTest::newRow("dollars of 10^15") << 1 << 1e15;
    QTest::newRow("cents of 10^15") << 2 << 1e15;
    // 10,000,000,000.00 is one cent past the largest amount, and is already left out.
    QTest::newRow("a cent past the largest") << 2 << 10000000000.0;
    QTest::newRow("a loss past the largest") << 1 << -1e13;
    QTest::newRow("infinite") << 2 << std::numeric_limits<double>::infinity();
}

void TestBarcodeData::lineEntryTooLargeIsLeftOut()
{
    QFETCH(int, entryType);
    QFETCH(double, amount);
    QMap<int, NetfileWrittenCode> written;
    NetfileWrittenCode big;
    big.entryType = entryType;
    big.amount = amount;
    written.insert(10100, big);
    NetfileWrittenCode fits;
    fits.entryType = 2;
    fits.amount = 500.0;
    written.insert(15000, fits);
    CMemoryBlock block;
    appendLineAmounts(written, block);
    // Only the entry that fits remains, with no separator where the dropped one would have been;
    // 500.00 in cents is 50000.
    QCOMPARE(block.bytes(), QByteArray("1500050000"));
}

// A return holding an amount too large for its barcode item: the barcode never holds another
// figure for it, and the validation names the amount.
void TestBarcodeData::amountTooLargeForItsItem_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("named");        // in the validation's messages
    QTest::addColumn<int>("recordAt");         // a nine-character item of the record (-1: none)
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("T4 box 14 of 10^15")
        << "\"maritalStatus\":5,\"slips\":[{\"type\":1,\"fields\":{\"Province\":9,\"Box14\":1e15}}]"
        << "The amount in \"Employment income\" is out of range." << -1 << QByteArray();
    // the filing record holds 1,500,000,000; the record's nine characters do not
    QTest::newRow("the spouse's net income past nine digits")
        << "\"maritalStatus\":0,\"t1\":{\"SpouseNetIncome\":1500000000}"
        << "These amounts are too large for the barcode of the printed return, which holds at most 999,999,999 "
           "for each: the spouse's net income (1500000000.00). Please verify them."
        << 348 << QByteArray("999999999");
}

void TestBarcodeData::amountTooLargeForItsItem()
{
    QFETCH(QString, members);
    QFETCH(QString, named);
    QFETCH(int, recordAt);
    QFETCH(QByteArray, record);
    std::unique_ptr<CReturnFile> file = built(members);
    QVERIFY(file);
    const Written w(*file->self());
    QVERIFY(w.whole);
    const QList<QByteArray> entries = w.t1.mid(T1ReturnBarcodeFixedData::kWidth).split('-');
    // No line entry may contain 92233720, the leading digits that a wrapped oversized amount
    // shows.
    for (const QByteArray &entry : entries)
        QVERIFY2(!entry.contains("92233720"), entry.constData());
    if (recordAt >= 0)
        QCOMPARE(w.t1.mid(recordAt, 9), record);
    QList<ValidationMessageGroup> groups;
    QString name;
    // checkForFiling collects messages into groups; the messages of every group are gathered so
    // the expected one can be found in any of them.
    file->checkForFiling(1, groups, name, false, false);
    QStringList messages;
    for (const ValidationMessageGroup &g : groups)
        for (const CString &m : g.messages)
            messages << m;
    QVERIFY2(messages.contains(named), qPrintable(messages.join(QLatin1Char('\n'))));
}

// Every fixture return, saved and reloaded, reads back whole and unchanged.
void TestBarcodeData::fixturesRoundTrip()
{
    // Files are taken in name order so each run goes through the fixtures in the same sequence.
    const QDir dir(QStringLiteral(BQ_RETURNS2024_DIR));
    const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(f.readAll()).object()));
        QVERIFY2(file, qPrintable(name));
        returnbuilder::recalculate(*file);
        const QString path = m_dir.filePath(name + QStringLiteral(".r24"));
        QCOMPARE(file->save(path, 1), 0);
        int code = -1;
        std::unique_ptr<CReturnFile> back(CReturnFile::load(path, code, 1));
        // The load code is 0 on success; otherwise it is printed with the file name.
        QVERIFY2(back && code == 0, qPrintable(QStringLiteral("%1: %2").arg(name).arg(code)));
        QVERIFY2(!back->differsFrom(*file), qPrintable(name));

        QList<barcodereader::PersonBarcodes> persons;
        QString error;
        QVERIFY2(barcodereader::read(path, persons, &error), qPrintable(error));
        // Barcode persons are matched by index to the person and then the spouse. value(i) gives
        // null past the second, which fails the QVERIFY below.
        const QList<IndividualTaxData *> people{file->self(), file->spouse()};
        for (int i = 0; i < persons.size(); ++i) {
            IndividualTaxData *person = people.value(i);
            QVERIFY(person);
            // The reader must find data exactly for the persons isBarcodeEligible accepts.
            QCOMPARE(persons.at(i).hasData, isBarcodeEligible(*person));
            if (!persons.at(i).hasData)
                continue;
            // The first text of an eligible person must decode to a terminated T1 record of full
            // width.
            const barcodedecoder::Block t1 = barcodedecoder::decode(persons.at(i).texts.value(0));
            QVERIFY2(t1.valid && t1.terminated, qPrintable(name));
            QCOMPARE(t1.record.size(), T1ReturnBarcodeFixedData::kWidth);
        }
    }
}

void TestBarcodeData::hostileReturnsReload_data()
{
    QTest::addColumn<QString>("members");
    QTest::newRow("T777 only") << "\"forms\":[{\"type\":59}]";
    QTest::newRow("TL2 only") << "\"forms\":[{\"type\":92}]";
    QTest::newRow("T2091 147 and 160") << "\"forms\":[{\"type\":147},{\"type\":160}]";
    QTest::newRow("T5013 farming row") << "\"forms\":[{\"type\":38,\"rows\":[{\"Kind\":3,\"IsSFD\":1}]}]";
    QTest::newRow("huge amount") << "\"t1\":{\"SpouseNetIncome\":2e9,\"10100\":2e9}";
    QTest::newRow("long spouse name") << "\"maritalStatus\":0,\"t1\":{\"SpouseFirstName\":\"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ\"}";
    QString many;
    // Builds 150 T2125 entries joined by commas, with no comma before the first.
    for (int i = 0; i < 150; ++i)
        many += QStringLiteral("%1{\"type\":125,\"new\":true}").arg(i ? QStringLiteral(",") : QString());
    QTest::newRow("150 forms") << QStringLiteral("\"forms\":[%1]").arg(many);
}

void TestBarcodeData::hostileReturnsReload()
{
    QFETCH(QString, members);
    // Each row must write a whole barcode block of full record width and save to a file that
    // reloads unchanged.
    std::unique_ptr<CReturnFile> file = built(QStringLiteral("\"maritalStatus\":5,") + members);
    QVERIFY(file);
    const Written w(*file->self());
    QVERIFY(w.whole);
    QCOMPARE(w.t1.left(T1ReturnBarcodeFixedData::kWidth).size(), T1ReturnBarcodeFixedData::kWidth);
    // The two characters at position 404 must exist in the decoded record, showing it was not cut
    // short.
    QCOMPARE(barcodedecoder::decode(w.t1).record.mid(404 - 1, 2).size(), 2);
    // Every row overwrites the same file.
    const QString path = m_dir.filePath(QStringLiteral("hostile.r24"));
    QCOMPARE(file->save(path, 1), 0);
    int code = -1;
    std::unique_ptr<CReturnFile> back(CReturnFile::load(path, code, 1));
    QCOMPARE(code, 0);
    QVERIFY(back);
    QVERIFY(!back->differsFrom(*file));
}

void TestBarcodeData::ineligiblePersons_data()
{
    QTest::addColumn<QString>("sin");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("reason");   // what the print and its message say
    QTest::newRow("starts with 0") << "046454286" << "" << "the S.I.N. starts with 0";
    QTest::newRow("blank") << "   " << "" << "no social insurance number (S.I.N.) is given";
    QTest::newRow("zeros") << "000000000" << "" << "the S.I.N. is 000 000 000";
    QTest::newRow("invalid") << "123456789" << "" << "the S.I.N. is not a valid number";
    QTest::newRow("immigrant") << "130692544" << ",\"t1\":{\"EntryDate\":\"2024-03-01\"}"
                               << "the taxpayer immigrated to Canada in 2024";
    QTest::newRow("emigrant") << "130692544" << ",\"t1\":{\"DepartureDate\":\"2024-03-01\"}"
                              << "the taxpayer emigrated from Canada in 2024";
}

void TestBarcodeData::ineligiblePersons()
{
    QFETCH(QString, sin);
    QFETCH(QString, t1);
    // personReturn gives the valid SIN; the row's SIN then replaces it in a copy of the person,
    // which is written back as the only entry of persons.
    QJsonObject d = personReturn(QStringLiteral("\"maritalStatus\":5") + t1);
    QJsonObject p = d.value(QStringLiteral("persons")).toArray().at(0).toObject();
    p.insert(QStringLiteral("sin"), sin);
    d.insert(QStringLiteral("persons"), QJsonArray{p});
    // Built without recalculation.
    std::unique_ptr<CReturnFile> file(returnbuilder::build(d));
    QVERIFY(file);
    const Written w(*file->self());
    QVERIFY(w.whole);
    // A T1 length of 0 means no barcode data was written for the person, and Written has already
    // confirmed that nothing follows.
    QCOMPARE(w.t1Length, 0);
    QFETCH(QString, reason);
    // The reason must match exactly the text the print and its message show.
    QCOMPARE(noBarcodeReason(*file->self()), reason);
}

BQ_TEST_MAIN_CORE(TestBarcodeData)
#include "tst_barcodedata.moc"
