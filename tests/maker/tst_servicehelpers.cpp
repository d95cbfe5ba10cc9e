/*
 * Tests self-contained helper routines: hashing, HMAC, Base64 and percent coding, a growable byte
 * block and its archive form, XML element lookup and printing, clock-driven time texts, whole-file
 * loading, CSV parsing, small HTML and suffix helpers, and the form code table. Each data-driven
 * check follows the Qt pattern: a *_data slot adds named columns and rows, and its partner slot
 * runs once per row, fetching that row's values with QFETCH. The cleanup slot runs after every
 * test, so the fixed clock installed by the time test cannot reach the tests that follow it.
 */
#include "bqtest.h"
#include "cmemoryblock.h"
#include "cryptocoding.h"
#include "formtables.h"
#include "mydatastream.h"
#include "mytixmlhandle.h"
#include "textandtime.h"
#include "utils.h"
#include "formtypes.h"

#include <QBuffer>

namespace {

// Builds n copies of c; the million-'a' rows use it to push the digests through many input blocks.
QByteArray repeated(char c, int n) { return QByteArray(n, c); }

// Parses as UTF-8 and hands back the document with any parse error still recorded in it, so
// callers check Error() themselves where it matters.
TiXmlDocument parsed(const char *xml)
{
    TiXmlDocument doc;
    doc.Parse(xml, nullptr, TIXML_ENCODING_UTF8);
    return doc;
}
} // namespace

// Q_OBJECT in a .cpp file is why the generated moc file is included at the end.
class TestServiceHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Replaces any clock source installed by a test with an empty one.
    void cleanup() { setCurTimeSource({}); }

    // ---- digests and codings ----
    void sha1Fips180_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
        QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                    << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
        QTest::newRow("million a") << repeated('a', 1000000) << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    }
    void sha1Fips180()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, hex);
        // With true the digest comes back as hex digits; without it, as raw bytes equal to the
        // decoded hex.
        QCOMPARE(SHA1(message, true), hex);
        QCOMPARE(SHA1(message), QByteArray::fromHex(hex));
    }

    void sha256Fips180_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("empty") << QByteArray()
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc")
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                    << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        QTest::newRow("million a") << repeated('a', 1000000)
                                   << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    }
    void sha256Fips180()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, hex);
        const QByteArray digits = SHA256(message, true);
        QCOMPARE(digits, hex);
        // 64 hex digits stand for the 32 raw bytes checked on the next line.
        QCOMPARE(digits.size(), 64);
        QCOMPARE(SHA256(message).size(), 32);
        QCOMPARE(SHA256(message), QByteArray::fromHex(hex));
    }

    void hmacSha256Rfc4231_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("hex");
        // key4 holds the bytes 1 through 25 in order.
        QByteArray key4;
        for (int i = 1; i <= 25; ++i)
            key4 += char(i);
        QTest::newRow("1") << repeated('\x0b', 20) << QByteArray("Hi There")
                           << QByteArray("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
        QTest::newRow("2 short key") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                                     << QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
        QTest::newRow("3") << repeated('\xaa', 20) << repeated('\xdd', 50)
                           << QByteArray("773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe");
        QTest::newRow("4") << key4 << repeated('\xcd', 50)
                           << QByteArray("82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b");
        // 131 bytes is longer than SHA-256's 64-byte block, so HMAC must hash the key before using
        // it; the "short key" row covers the opposite case.
        QTest::newRow("6 long key") << repeated('\xaa', 131)
                                    << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
                                    << QByteArray("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
        QTest::newRow("7 long key and data")
            << repeated('\xaa', 131)
            << QByteArray("This is a test using a larger than block-size key and a larger than block-size data. The key "
                          "needs to be hashed before being used by the HMAC algorithm.")
            << QByteArray("9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2");
    }
    void hmacSha256Rfc4231()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, hex);
        // The pointer form writes exactly one 32-byte SHA-256 digest into out.
        unsigned char out[32];
        hmacSha256(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()),
                   reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()), out);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 32).toHex(), hex);
        // The QByteArray overload has to give the same digest as the pointer form.
        QCOMPARE(hmacSha256(data, key).toHex(), hex);
    }

    void base64Rfc4648_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("text");
        // Padding follows the input length mod 3: 1 byte gives two characters plus "==", 2 bytes
        // give three plus "=", 3 bytes give four and no padding.
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
        QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
        QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
        QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
        QTest::newRow("fooba") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
        QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
        // These three bytes encode to the two highest symbols, so the output shows the standard
        // '+' and '/' rather than a URL-safe alphabet.
        QTest::newRow("standard alphabet") << QByteArray("\xfb\xff\xbf") << QByteArray("+/+/");
    }
    void base64Rfc4648()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, text);
        QCOMPARE(Base64encode(data), text);
    }

    void urlCoding_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QByteArray>("coded");
        // '+', '=' and '%' are escaped even though they are printable ASCII.
        QTest::newRow("plus equals percent") << QStringLiteral("a+b=c%d") << QByteArray("a%2Bb%3Dc%25d");
        // Non-ASCII text is encoded as UTF-8 bytes, each escaped with uppercase hex; a space
        // becomes %20, not '+'.
        QTest::newRow("accents") << QStringLiteral("Émile Côté") << QByteArray("%C3%89mile%20C%C3%B4t%C3%A9");
        // Letters, digits and "-._~" pass through unescaped.
        QTest::newRow("unreserved kept") << QStringLiteral("Az09-._~") << QByteArray("Az09-._~");
        // '/' is escaped as well, so a whole path fits into one query value.
        QTest::newRow("path") << QStringLiteral("/gol-ged/awsc/tdd/ws") << QByteArray("%2Fgol-ged%2Fawsc%2Ftdd%2Fws");
        QTest::newRow("base64 token") << QStringLiteral("ab+/cd==") << QByteArray("ab%2B%2Fcd%3D%3D");
    }
    void urlCoding()
    {
        QFETCH(QString, plain);
        QFETCH(QByteArray, coded);
        QCOMPARE(urlEncode(plain), coded);
        // Each row must round-trip through both decoders, the byte form and the string form.
        QCOMPARE(QString::fromUtf8(urlDecode(coded)), plain);
        QCOMPARE(urlDecodeToString(QString::fromLatin1(coded)), plain);
    }

    void urlDecodeKeepsWhatIsNotAnEscape()
    {
        // '+' stays a plus; a lone '%', a non-hex escape or a truncated escape is copied verbatim,
        // while lowercase hex such as %6a still decodes.
        QCOMPARE(urlDecode("a+b"), QByteArray("a+b"));
        QCOMPARE(urlDecode("100%"), QByteArray("100%"));
        QCOMPARE(urlDecode("%zz%4"), QByteArray("%zz%4"));
        QCOMPARE(urlDecode("%41%6a"), QByteArray("Aj"));
    }

    // ---- memory block ----
    void memoryBlockAppendsAndArchives()
    {
        CMemoryBlock block;
        block.Append("T1");
        // Only the first 4 characters are taken, so the content becomes "T10123".
        block.Append("0123456789", 4);
        // A null pointer and a zero-length append add nothing, leaving the size at 6.
        block.Append(nullptr);
        block.Append("x", 0);
        QCOMPARE(QByteArray(block.GetContent()), QByteArray("T10123"));
        QCOMPARE(block.GetSize(), 6);

        QByteArray archive;
        {
            MyDataStream out(&archive, true);
            QVERIFY(block.WriteToT1BarcodeArchive(out));
        }
        MyDataStream in(&archive, false);
        // The archive is a 32-bit count followed by the raw bytes, so mid(4) skips the count.
        qint32 count = 0;
        in >> count;
        QCOMPARE(count, 6);
        QCOMPARE(archive.mid(4), QByteArray("T10123"));

        // Init empties the block; GetContent then yields no bytes.
        block.Init();
        QVERIFY(block.IsEmpty());
        QCOMPARE(QByteArray(block.GetContent()), QByteArray());
    }

    // ---- XML ----
    void handleFollowsExactNames()
    {
        const TiXmlDocument doc = parsed(
            "<soapenv:Envelope xmlns:soapenv='x'><soapenv:Body><t1ersp:EfileReturnResponse>"
            "<ResultCode>2139</ResultCode><Inner><TransmissionNumber>9</TransmissionNumber></Inner>"
            "<TransmissionNumber>24</TransmissionNumber><Flag>Y</Flag><Box boxNumber='14'>1.00</Box>"
            "</t1ersp:EfileReturnResponse></soapenv:Body></soapenv:Envelope>");
        QVERIFY(!doc.Error());
        // Without a prefix the handle matches names exactly: "Body" does not find "soapenv:Body",
        // and chaining past a missing element keeps yielding a handle that does not exist.
        const MyTiXmlHandle root(doc.FirstChildElement());
        const TiXmlElement *response =
            root.FirstChildElement("soapenv:Body").FirstChildElement("t1ersp:EfileReturnResponse").ToElement();
        QVERIFY(response);
        QVERIFY(!root.FirstChildElement("Body").exists());
        QVERIFY(!root.FirstChildElement("soapenv:Body").FirstChildElement("EfileReturnResponse").exists());
        QVERIFY(!root.FirstChildElement("missing").FirstChildElement("soapenv:Body").exists());
        QCOMPARE(QString(getElementSubEleStringText(response, "ResultCode")), QStringLiteral("2139"));
        // The nested 9 inside Inner is not the one returned; the direct child's 24 is.
        QCOMPARE(QString(getElementSubEleStringText(response, "TransmissionNumber")), QStringLiteral("24"));
        QCOMPARE(getElementSubEleStringAsInt(response, "TransmissionNumber"), 24);
        // "Y" is not a number, so the supplied default -7 comes back.
        QCOMPARE(getElementSubEleStringAsInt(response, "Flag", -7), -7);
        // "Y" reads as true, and a missing child reads as false.
        QVERIFY(getElementSubEleStringAsBool(response, "Flag"));
        QVERIFY(!getElementSubEleStringAsBool(response, "Missing"));
        QCOMPARE(QString(getElementSubEleStringAttribute(response, "Box", "boxNumber")), QStringLiteral("14"));
        QVERIFY(getElementSubEleStringAttribute(response, "Box", "other").isEmpty());
        // A null element yields empty text instead of failing.
        QVERIFY(getElementSubEleStringText(nullptr, "ResultCode").isEmpty());
        // Inner holds only child elements, so it has no text of its own.
        QVERIFY(getElementSubEleStringText(response, "Inner").isEmpty());
    }

    void handlePrefixTolerance_data()
    {
        QTest::addColumn<QString>("elementName");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("found");
        // With prefix "ns", a bare name, "ns:" and "ns2:" all match, but "xs:" and "nsx:" do not.
        QTest::newRow("plain") << "GetNOAResponse" << "GetNOAResponse" << "ns" << true;
        QTest::newRow("ns") << "ns:GetNOAResponse" << "GetNOAResponse" << "ns" << true;
        QTest::newRow("ns2") << "ns2:GetNOAResponse" << "GetNOAResponse" << "ns" << true;
        QTest::newRow("other prefix") << "xs:GetNOAResponse" << "GetNOAResponse" << "ns" << false;
        QTest::newRow("longer word") << "nsx:GetNOAResponse" << "GetNOAResponse" << "ns" << false;
        // An empty prefix becomes nullptr, which turns the matching back to exact names.
        QTest::newRow("no prefix argument") << "ns2:GetNOAResponse" << "GetNOAResponse" << "" << false;
        QTest::newRow("suffix only") << "ns2:XGetNOAResponse" << "GetNOAResponse" << "ns" << false;
        // A lookup that already carries a prefix is matched exactly, so "ns:" does not reach
        // "ns2:".
        QTest::newRow("prefixed lookup exact") << "ns2:GetNOAResponse" << "ns:GetNOAResponse" << "ns" << false;
    }
    void handlePrefixTolerance()
    {
        QFETCH(QString, elementName);
        QFETCH(QString, lookup);
        QFETCH(QString, prefix);
        QFETCH(bool, found);
        const QByteArray xml = "<r><" + elementName.toUtf8() + "><Code>1</Code></" + elementName.toUtf8() + "></r>";
        const TiXmlDocument doc = parsed(xml.constData());
        const QByteArray p = prefix.toUtf8();
        const MyTiXmlHandle root(doc.FirstChildElement(), p.isEmpty() ? nullptr : p.constData());
        const MyTiXmlHandle hit = root.FirstChildElement(lookup.toUtf8().constData());
        QCOMPARE(hit.exists(), found);
        // The result is null in every row: when the element is found, it holds only <Code> and no
        // text of its own.
        QCOMPARE(getElementSubEleStringText(doc.FirstChildElement(), lookup.toUtf8().constData(),
                                            p.isEmpty() ? nullptr : p.constData())
                     .isNull(),
                 true); // the element itself has no text
    }

    void printsElementAndDocument()
    {
        const TiXmlDocument doc = parsed("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a><item n=\"1\">Côté &amp; fils</item>"
                                         "<b/></a>");
        // One element prints without a declaration, with its attribute in double quotes and "&"
        // kept as "&amp;".
        const std::string element = printElementToString(doc.FirstChildElement()->FirstChildElement("item"));
        QCOMPARE(QString::fromStdString(element), QStringLiteral("<item n=\"1\">Côté &amp; fils</item>"));
        const std::string whole = printDocumentToString(doc);
        // The whole document prints its declaration with a space before "?>".
        QVERIFY(QString::fromStdString(whole).startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")));
        TiXmlDocument again;
        // Reparsing the printed text must succeed, and the entity comes back as a plain "&".
        again.Parse(whole.c_str(), nullptr, TIXML_ENCODING_UTF8);
        QVERIFY(!again.Error());
        QCOMPARE(QString(getElementSubEleStringText(again.FirstChildElement(), "item")), QStringLiteral("Côté & fils"));
        // A null element prints as an empty string.
        QVERIFY(printElementToString(nullptr).empty());
    }

    // ---- time texts ----
    void timeTextsFollowTheClock()
    {
        // 12:04:05 at UTC-05:00 is the instant 17:04:05Z, which the UTC form must show.
        const QDateTime fixed(QDate(2025, 3, 1), QTime(12, 4, 5), Qt::OffsetFromUTC, -5 * 3600);
        setCurTimeSource([fixed] { return fixed; });
        const QDateTime local = fixed.toLocalTime();
        // GetCurTime formats the installed clock's instant in local time, so the expected text is
        // built with the same conversion.
        QCOMPARE(QString(GetCurTime(0)), local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(QString(getXMLDateTimeString(true)), QStringLiteral("2025-03-01T17:04:05Z"));
        const QString withOffset = getXMLDateTimeString(false);
        QVERIFY(withOffset.startsWith(local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))));
        // The offset form must parse back to the same instant; QDateTime equality compares
        // instants, not offsets.
        QCOMPARE(QDateTime::fromString(withOffset, Qt::ISODate), fixed);
    }

    // ---- files and CSV ----
    void loadFileToStringReadsWholeOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reply.xml"));
        QByteArray bytes;
        // Several thousand lines make the file far longer than the small size arguments passed
        // below.
        for (int i = 0; i < 5000; ++i)
            bytes += "line " + QByteArray::number(i) + "\0\n";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        // The bytes read must match the file exactly.
        const std::string read = loadFileToString(path, 1, 64);
        QCOMPARE(QByteArray(read.data(), int(read.size())), bytes);
        // A file that does not exist yields an empty string.
        QVERIFY(loadFileToString(dir.filePath(QStringLiteral("missing"))).empty());
        // Opening with WriteOnly truncates, so the file now holds exactly 1 MiB plus one byte.
        QByteArray big(1024 * 1024 + 1, 'x');
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(big) == big.size());
        f.close();
        // With arguments 64 and 1, this larger file yields nothing at all rather than a partial
        // read.
        QVERIFY(loadFileToString(path, 64, 1).empty());
    }

    void parseCsv_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("plain") << QByteArray("a,b,c\n1,2,3\n")
                               << QList<QStringList>{{"a", "b", "c"}, {"1", "2", "3"}};
        // CRLF ends a row just as LF does; spaces around fields are kept, and a trailing comma
        // adds an empty last field.
        QTest::newRow("crlf and blanks kept") << QByteArray("a, b ,\r\n,x\r\n")
                                              << QList<QStringList>{{"a", " b ", ""}, {"", "x"}};
        // Inside quotes a comma, a line break and a doubled quote are all literal text; "" becomes
        // one quote.
        QTest::newRow("quoted comma, quote, break")
            << QByteArray("\"Canada Child Benefit, CCB\",\"say \"\"hi\"\"\",\"two\nlines\"\n")
            << QList<QStringList>{{"Canada Child Benefit, CCB", "say \"hi\"", "two\nlines"}};
        // Input bytes are read as Latin-1, so the byte 0xE9 becomes "é".
        QTest::newRow("latin-1") << QByteArray("Qu\xe9""bec,1-800\n") << QList<QStringList>{{"Québec", "1-800"}};
        // Empty lines produce no row, and a last line without a break still counts as one.
        QTest::newRow("no final break, empty lines") << QByteArray("a\n\nb,c")
                                                     << QList<QStringList>{{"a"}, {"b", "c"}};
        QTest::newRow("quoted empty") << QByteArray("\"\"\n") << QList<QStringList>{{""}};
        // An unclosed quote takes the rest of the text, trailing newline included, as a single
        // field.
        QTest::newRow("unterminated quote") << QByteArray("\"abc,d\n") << QList<QStringList>{{"abc,d\n"}};
    }
    void parseCsv()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(ParseCSV(text.toStdString()), rows);
    }

    // ---- small text helpers ----
    void suffixTest()
    {
        // Case matters unless the third argument is true; a suffix longer than the text never
        // matches, and an empty suffix always does.
        QVERIFY(stringEndwith(std::string("tp:TaxYear"), std::string("TaxYear")));
        QVERIFY(!stringEndwith(std::string("tp:Taxyear"), std::string("TaxYear")));
        QVERIFY(stringEndwith(std::string("tp:Taxyear"), std::string("TaxYear"), true));
        QVERIFY(!stringEndwith(std::string("Year"), std::string("TaxYear")));
        QVERIFY(stringEndwith(QStringLiteral("abc"), QString()));
    }

    void htmlLines_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("skip");
        QTest::addColumn<QString>("html");
        // The value is trimmed and HTML-escaped, then appended as "Label: value<br>\n"; the return
        // says whether anything was written.
        QTest::newRow("written") << " 1234.50 " << "" << "Amount: 1234.50<br>\n";
        QTest::newRow("escaped") << "<b>A & B</b>" << "" << "Amount: &lt;b&gt;A &amp; B&lt;/b&gt;<br>\n";
        // A value that is blank after trimming, or equal to the skip text ignoring case, writes
        // nothing and returns false.
        QTest::newRow("empty skipped") << "  " << "" << "";
        QTest::newRow("skip text") << "0.0" << "0.0" << "";
        QTest::newRow("skip ignores case") << "NONE" << "none" << "";
        // The skip text must match the whole value, so "0.01" is still written even though it
        // begins with "0.0".
        QTest::newRow("other than skip") << "0.01" << "0.0" << "Amount: 0.01<br>\n";
    }
    void htmlLines()
    {
        QFETCH(QString, value);
        QFETCH(QString, skip);
        QFETCH(QString, html);
        CString out("<body>\n");
        QCOMPARE(toHtmlOneLineItem(out, value, QStringLiteral("Amount"), skip), !html.isEmpty());
        QCOMPARE(QString(out), QStringLiteral("<body>\n") + html);
        // toHtmlNewLine appends a bare line break even when nothing was written before it.
        toHtmlNewLine(out);
        QVERIFY(out.endsWith(QStringLiteral("<br>\n")));
    }

    void formCodeColumn()
    {
        // A form's code and name can differ, as for T1013, or coincide, as for T1; an unknown
        // number such as -1 has an empty code.
        QCOMPARE(formCode(FormType::T1013), QStringLiteral("E-Auth"));
        QCOMPARE(formName(FormType::T1013), QStringLiteral("T1013"));
        QCOMPARE(formCode(FormType::T1), formName(FormType::T1));
        QVERIFY(formCode(-1).isEmpty());
    }
};

BQ_TEST_MAIN_CORE(TestServiceHelpers)
#include "tst_servicehelpers.moc"
