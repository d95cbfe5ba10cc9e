// The report engine run through the bridge in a probe process: the condensed
// print's symbols decode to the barcode texts stored in the saved file, and the
// client copy shows what its print mask and selection ask for.
#include "barcodereason.h"
#include "bqtest.h"
#include "creturnfile.h"
#include "fieldtable.h"
#include "fixturebarcodes.h"
#include "formentry.h"
#include "individualtaxdata.h"
#include "probe.h"
#include "returnbuilder.h"
#include "formtypes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>
#include <sys/stat.h>

namespace {

// Returns only standard output. A timeout after 120 s, or a program that fails to start, gives an
// empty array because waitForFinished then returns false.
QByteArray runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return QByteArray();
    return p.readAllStandardOutput();
}

// Empty when the file cannot be opened, so comparisons with expected bytes fail instead of
// stopping the test.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Page 0 means all pages; a positive page limits both -f and -l to it, so pdfText(pdf, 2) reads
// page 2 only. With layout, a caption and its value stay on one line. "-" sends the text to
// standard output.
QString pdfText(const QString &pdf, int page = 0, bool layout = false)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-")));
}

// The PDF417 symbols ZXing finds on a page image, as a CRA scanner reads them: the
// bytes of each. A detection without an area (a decoder's degenerate result, its
// corners all at 0x0) is no symbol and is left out.
QList<QByteArray> symbolsOnPage(const QString &png)
{
    // Parsing relies on each result's "Bytes:" line coming before its "Position:" line.
    const QByteArray out = runTool(QStringLiteral("ZXingReader"), {QStringLiteral("-format"), QStringLiteral("PDF417"), png});
    QList<QByteArray> symbols;
    QByteArray bytes;
    static const QRegularExpression corner(QStringLiteral("(-?\\d+)x(-?\\d+)"));
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("Bytes:")) {
            // The hex pairs are separated by spaces; they are joined and then decoded.
            bytes = QByteArray::fromHex(line.mid(6).simplified().replace(' ', QByteArray()));
        } else if (line.startsWith("Position:")) {
            // Corners are counted as distinct "NxM" strings. A degenerate result repeats a single
            // point and gives one distinct corner, so it is dropped.
            QSet<QString> corners;
            for (auto it = corner.globalMatch(QString::fromLatin1(line.mid(9))); it.hasNext();)
                corners << it.next().captured(0);
            if (corners.size() > 1)
                symbols << bytes;
            // Cleared after each position so that one symbol's bytes are never used for the next
            // one.
            bytes.clear();
        }
    }
    return symbols;
}

// The pages of a PDF as images at a scanner's 300 dpi, in page order.
QStringList pageImages(const QString &pdf, const QString &folder)
{
    // pdftoppm names the pages with the "page" prefix and zero-pads the numbers, so sorting by
    // name gives page order.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                         folder + QStringLiteral("/page")});
    QStringList pages = QDir(folder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (QString &page : pages)
        page.prepend(folder + QLatin1Char('/'));
    return pages;
}

// The saved file's barcode texts of one person, as the developer tool prints them.
QList<QByteArray> storedTexts(const QString &r24, bool spouse)
{
    const QByteArray out = runTool(QCoreApplication::applicationDirPath() + QStringLiteral("/bqreturntool"),
                                   {QStringLiteral("barcodes"), r24});
    QList<QByteArray> texts;
    // Each "# " line starts a person's section: the first is person 0, the self, and the second is
    // person 1, the spouse. Lines before the first header stay at -1 and are skipped.
    int person = -1;
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("# ")) {
            ++person;
            continue;
        }
        if (!line.isEmpty() && person == (spouse ? 1 : 0))
            texts << line;
    }
    return texts;
}

// The Ontario employee's description with the first person's values changed;
// empty when the description cannot be read.
QJsonObject employeeWith(const QJsonObject &changes)
{
    QFile f(QStringLiteral(BQ_RETURNS_DIR "/01-ontario-employee.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonObject description = QJsonDocument::fromJson(f.readAll()).object();
    QJsonArray persons = description.value(QStringLiteral("persons")).toArray();
    QJsonObject self = persons.at(0).toObject();
    // Top-level keys of the first person are replaced, not merged: a "t1" in changes replaces the
    // whole t1 object of the description.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        self.insert(it.key(), it.value());
    persons.replace(0, self);
    description.insert(QStringLiteral("persons"), persons);
    return description;
}

} // namespace

class TestReportEngine : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Installed as the filing services only while initTestCase saves its three returns.
    fixturebarcodes::Writer m_writer;
    // Paths of the saved returns; each is empty when its save failed.
    QString m_couple, m_selfEmployed, m_senior;
    // Ids of the couple's T183 form and T4 slip. save records them, and if there are several of a
    // type it keeps the last one's id.
    int m_t183Id = 0;
    int m_t4Id = 0;
    QStringList m_summaryKeys;   // the fields of the T1 summary, by their keys

    // Builds a return from a JSON description in BQ_RETURNS_DIR, recalculates it, and saves it in
    // the temporary folder. Returns the path, or an empty string on any failure.
    QString save(const QString &json, const QString &name, bool addT183)
    {
        QFile f(QStringLiteral(BQ_RETURNS_DIR "/") + json);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        QJsonObject description = QJsonDocument::fromJson(f.readAll()).object();
        // With addT183 the first person also gets a T1 city and a T183 form with its DCN, and save
        // records ids and summary keys as a side effect.
        if (addT183) {
            QJsonArray persons = description.value(QStringLiteral("persons")).toArray();
            QJsonObject self = persons.at(0).toObject();
            // a text of more than 8-bit letters, as stored in UTF-8
            self.insert(QStringLiteral("t1"), QJsonObject{{QStringLiteral("City"), QStringLiteral("Trois-Rivi\u00e8res \u7a0e")}});
            QJsonArray forms = self.value(QStringLiteral("forms")).toArray();
            forms.append(QJsonObject{{QStringLiteral("type"), int(FormType::T183)},
                                     {QStringLiteral("fields"), QJsonObject{{QStringLiteral("DCN"), QStringLiteral("AB123456")},
                                                                            {QStringLiteral("PreAssessment"), 1}}}});
            self.insert(QStringLiteral("forms"), forms);
            persons.replace(0, self);
            description.insert(QStringLiteral("persons"), persons);
        }
        QString error;
        std::unique_ptr<CReturnFile> file(returnbuilder::build(description, &error));
        if (!file)
            return QString();
        // Recalculated before the ids are read and before the file is saved. Only initTestCase
        // calls save with the fixture writer installed.
        returnbuilder::recalculate(*file);
        if (addT183) {
            for (const FormEntry *e : file->self()->forms())
                if (e->type == FormType::T183)
                    m_t183Id = e->id;
            for (const FormEntry *e : file->self()->slips())
                if (e->type == SlipType::T4)
                    m_t4Id = e->id;
            const FieldTable &summary = file->self()->getForm(FormType::T1Summary, 0, false)->fieldTable();
            for (int i = 0; i < summary.count(); ++i)
                m_summaryKeys << QString::fromLatin1(summary.spec(i).key);
        }
        const QString path = m_dir.filePath(name);
        // save returns 0 on success.
        return file->save(path, 1, &error) == 0 ? path : QString();
    }

    // Runs the probe with the real engine jars from BQ_BIN_DIR. kind, mask, category and form are
    // passed through as given, spouse adds --spouse, and pdfFolder becomes PDFPATH, empty by
    // default.
    probe::Result print(const QString &r24, const QString &out, int kind, int mask, bool spouse = false,
                        int category = 0, int form = 0, const QString &pdfFolder = QString())
    {
        // The output folder is made first, so tests can pass folders that do not exist yet.
        QDir().mkpath(out);
        QStringList args{QStringLiteral("--set"), QStringLiteral("JAVACLASSPATH=" BQ_BIN_DIR "/itext13.jar:" BQ_BIN_DIR "/mr.jar"),
                         QStringLiteral("--set"), QStringLiteral("PDFPATH=") + pdfFolder,
                         // the pages as checked below, without the program's header line
                         QStringLiteral("--set"), QStringLiteral("PrintHeader=0"),
                         QStringLiteral("--out"), out,
                         QStringLiteral("--kind"), QString::number(kind),
                         QStringLiteral("--mask"), QString::number(mask),
                         QStringLiteral("--category"), QString::number(category),
                         QStringLiteral("--form"), QString::number(form)};
        if (spouse)
            args << QStringLiteral("--spouse");
        return probe::run(args << r24);
    }

private slots:
    void initTestCase()
    {
        // Saves made in later tests, such as personWithoutBarcodeData or noBarcodeReasonOnThePage,
        // happen after this reset and so without the fixture writer.
        IndividualTaxData::setFilingServices(&m_writer);
        m_couple = save(QStringLiteral("08-ontario-couple.json"), QStringLiteral("couple.r24"), true);
        m_selfEmployed = save(QStringLiteral("04-novascotia-selfemployed.json"), QStringLiteral("selfemployed.r24"), false);
        m_senior = save(QStringLiteral("02-bc-senior.json"), QStringLiteral("senior.r24"), false);
        IndividualTaxData::setFilingServices(nullptr);
        QVERIFY(!m_couple.isEmpty());
        QVERIFY(!m_selfEmployed.isEmpty());
        QVERIFY(!m_senior.isEmpty());
        // Only the couple is saved with addT183, so only it sets the ids and summary keys.
        QVERIFY(m_t183Id > 0);
    }

    void condensedPrintDecodesToTheStoredTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("spouse");
        QTest::addColumn<bool>("continued");   // a text goes on in a second symbol
        QTest::newRow("couple, self") << "couple" << false << true;
        QTest::newRow("couple, spouse") << "couple" << true << false;
        QTest::newRow("self-employed, with an SFD block") << "selfemployed" << false << true;
    }
    void condensedPrintDecodesToTheStoredTexts()
    {
        QFETCH(QString, file);
        QFETCH(bool, spouse);
        QFETCH(bool, continued);
        const QString r24 = file == QLatin1String("couple") ? m_couple : m_selfEmployed;
        // The stored texts come from the developer tool, one line for each block of the chosen
        // person.
        const QList<QByteArray> stored = storedTexts(r24, spouse);
        QVERIFY(!stored.isEmpty());

        const QString out = m_dir.filePath(QStringLiteral("condensed-") + QTest::currentDataTag());
        // Kind 1 is the condensed print, as the spouseOfASingleReturnRefused rows name it.
        const probe::Result r = print(r24, out, 1, 0, spouse);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString pdf = r.pdfNames.at(0);
        QVERIFY(QFile::exists(pdf));

        const QStringList pages = pageImages(pdf, out);
        QVERIFY(!pages.isEmpty());
        QList<QByteArray> decoded;
        // Each symbol page carries a "part N of M" caption.
        static const QRegularExpression part(QStringLiteral("part (\\d+) of (\\d+)"));
        // the first page is the return's identification and certification, without a symbol
        QVERIFY(!part.match(pdfText(pdf, 1)).hasMatch());
        // A page captioned as part 2 or later is appended to the previous text, and part 1 starts
        // a new one. For example, pages with parts 1 of 2, 2 of 2 and 1 of 1 decode to two texts.
        for (int i = 1; i < pages.size(); ++i) {
            const QList<QByteArray> symbols = symbolsOnPage(pages.at(i));
            QCOMPARE(symbols.size(), 1);   // one symbol a page
            const QRegularExpressionMatch m = part.match(pdfText(pdf, i + 1));
            QVERIFY2(m.hasMatch(), qPrintable(pages.at(i)));
            if (m.captured(1).toInt() > 1 && !decoded.isEmpty())
                decoded.last() += symbols.first();
            else
                decoded << symbols.first();
        }
        // There are more symbol pages than stored texts exactly when some text spans two symbols.
        // For example, 4 pages give 3 symbol pages, and with 2 texts that means "continued".
        QCOMPARE(pages.size() - 1 > stored.size(), continued);
        QCOMPARE(decoded, stored);
    }

    // The T1 record as a CRA scanner reads it from the printed symbol: 484
    // characters of one byte each (ISO 8859-1), every item at its place, the
    // first line entry right after it. The return is saved by the developer tool
    // (the program's own barcode data) and printed by the probe.
    void t1RecordReadFromThePrintedSymbol_data()
    {
        QTest::addColumn<QJsonObject>("changes");     // of the Ontario employee
        QTest::addColumn<QByteArray>("spouseName");   // item 10, 4 characters
        QTest::addColumn<QByteArray>("firstName");    // item 11, 30
        QTest::addColumn<QByteArray>("lastName");     // item 12, 30
        QTest::addColumn<QByteArray>("street");       // item 14, 60
        // Every row has the same SIN and the same Ottawa address; only the names and the street
        // vary.
        auto person = [](const QString &first, const QString &last, const QString &street) {
            return QJsonObject{{QStringLiteral("firstName"), first},
                               {QStringLiteral("lastName"), last},
                               {QStringLiteral("sin"), QStringLiteral("130692544")},
                               {QStringLiteral("t1"), QJsonObject{{QStringLiteral("Street"), street},
                                                                  {QStringLiteral("City"), QStringLiteral("Ottawa")},
                                                                  {QStringLiteral("MailProvince"), QStringLiteral("ON")},
                                                                  {QStringLiteral("Postcode"), QStringLiteral("K1A 0B1")}}}};
        };
        // With no spouse, item 10 is four spaces.
        const QByteArray noSpouse(4, ' ');
        QTest::newRow("ASCII name") << person(QStringLiteral("Sam"), QStringLiteral("Whitfield"), QStringLiteral("12 Main St"))
                                    << noSpouse << QByteArray("Sam").leftJustified(30, ' ')
                                    << QByteArray("Whitfield").leftJustified(30, ' ')
                                    << QByteArray("12 Main St").leftJustified(60, ' ');
        QTest::newRow("accented name")
            << person(QStringLiteral("H\u00e9l\u00e8ne"), QStringLiteral("D'Amours-L\u00e9vesque"),
                      QStringLiteral("123, rue de l'\u00c9glise"))
            << noSpouse << QByteArray("H\xe9l\xe8ne").leftJustified(30, ' ')
            << QByteArray("D'Amours-L\xe9vesque").leftJustified(30, ' ')
            << QByteArray("123, rue de l'\xc9glise").leftJustified(60, ' ');
        // 40 characters, 7 accented: its first 30
        QTest::newRow("40-character accented surname")
            << person(QStringLiteral("Marie-\u00c8ve"), QStringLiteral("B\u00e9langer-Desroch\u00e9s-L\u00e9v\u00eaque-C\u00f4t\u00e9-Aub\u00e9-Roy"),
                      QStringLiteral("12 Main St"))
            << noSpouse << QByteArray("Marie-\xc8ve").leftJustified(30, ' ')
            << QByteArray("B\xe9langer-Desroch\xe9s-L\xe9v\xeaque-C\xf4t") << QByteArray("12 Main St").leftJustified(60, ' ');
        // the first four characters, as the filing document sends them
        QJsonObject married = person(QStringLiteral("Marc"), QStringLiteral("Tremblay"), QStringLiteral("12 Main St"));
        QJsonObject t1 = married.value(QStringLiteral("t1")).toObject();
        t1.insert(QStringLiteral("SpouseFirstName"), QStringLiteral("\u00c9lodie"));
        t1.insert(QStringLiteral("SpouseSIN"), QStringLiteral("527000145"));
        married.insert(QStringLiteral("t1"), t1);
        married.insert(QStringLiteral("maritalStatus"), 0);
        QTest::newRow("accented spouse given name")
            << married << QByteArray("\xc9lod") << QByteArray("Marc").leftJustified(30, ' ')
            << QByteArray("Tremblay").leftJustified(30, ' ') << QByteArray("12 Main St").leftJustified(60, ' ');
        // what ISO 8859-1 lacks, as its nearest letters
        QTest::newRow("street with \u0152, \u2019 and \u2014")
            << person(QStringLiteral("Sam"), QStringLiteral("Whitfield"), QStringLiteral("8, rue de l\u2019\u0152uvre \u2014 app. 3"))
            << noSpouse << QByteArray("Sam").leftJustified(30, ' ') << QByteArray("Whitfield").leftJustified(30, ' ')
            << QByteArray("8, rue de l'OEuvre - app. 3").leftJustified(60, ' ');
    }
    void t1RecordReadFromThePrintedSymbol()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QByteArray, spouseName);
        QFETCH(QByteArray, firstName);
        QFETCH(QByteArray, lastName);
        QFETCH(QByteArray, street);
        // The data tag becomes a file name: every character other than a letter, a digit or '-'
        // becomes '_'. For example, "ASCII name" becomes "record-ASCII_name".
        const QString name = QStringLiteral("record-%1").arg(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("_"));
        const QString json = m_dir.filePath(name + QStringLiteral(".json"));
        QFile f(json);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(employeeWith(changes)).toJson());
        f.close();
        const QString r24 = m_dir.filePath(name + QStringLiteral(".r24"));
        // Built and saved by bqreturntool rather than returnbuilder, so the stored barcode text is
        // the program's own and not the fixture writer's.
        runTool(QCoreApplication::applicationDirPath() + QStringLiteral("/bqreturntool"), {QStringLiteral("build"), json, r24});
        QVERIFY(QFile::exists(r24));

        const QString out = m_dir.filePath(name);
        const probe::Result r = print(r24, out, 1, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        // the first page, then the T1 block in its parts, one symbol a page
        const QStringList pages = pageImages(r.pdfNames.at(0), out);
        QVERIFY(pages.size() >= 2);
        QByteArray block;
        // Symbols are joined in page order whatever their part captions say, since this return is
        // expected to print only the T1 block.
        for (int i = 1; i < pages.size(); ++i) {
            const QList<QByteArray> symbols = symbolsOnPage(pages.at(i));
            QCOMPARE(symbols.size(), 1);
            block += symbols.first();
        }
        // value(0) gives an empty array when the tool printed nothing, so the comparison fails
        // instead of stopping the test.
        QCOMPARE(block, storedTexts(r24, false).value(0));

        QCOMPARE(block.left(14), QByteArray("01202400000000"));      // items 1 to 3
        QCOMPARE(block.mid(14, 9), QByteArray("130692544"));         // 4, the S.I.N. at 15
        QCOMPARE(block.mid(45, 4), spouseName);                      // 10 at 46
        QCOMPARE(block.mid(49, 30), firstName);                      // 11 at 50
        QCOMPARE(block.mid(79, 30), lastName);                       // 12 at 80
        QCOMPARE(block.mid(109, 26), QByteArray(26, ' '));           // 13 at 110
        QCOMPARE(block.mid(135, 60), street);                        // 14 at 136
        QCOMPARE(block.mid(195, 50), QByteArray("Ottawa").leftJustified(50, ' '));   // 15 at 196
        QCOMPARE(block.mid(245, 8), QByteArray("ONK1A0B1"));         // 16 and 17 at 246
        QCOMPARE(block.mid(446, 8), QByteArray("20260525"));         // 35 at 447
        QCOMPARE(block.mid(470, 8), QByteArray("   00000"));         // 46 at 471
        // the record is 484 bytes: the T4's line 10100 follows at once (60,000.00 in cents)
        QCOMPARE(block.mid(484, 13), QByteArray("101006000000-"));
        // The block ends with the closing marker after the last line entry.
        QVERIFY(block.endsWith("-EOD"));
    }

    // The barcode holds two statement forms at most: with three, the block holds
    // the T1 alone, and the print's first page says their data must go on paper.
    void statementsLeftOutSaidOnThePrint_data()
    {
        QTest::addColumn<QJsonArray>("forms");
        QTest::addColumn<int>("sfdSymbols");
        QTest::addColumn<QString>("note");
        const QJsonObject t2125{{QStringLiteral("type"), int(FormType::T2125)}, {QStringLiteral("fields"), QJsonObject{{QStringLiteral("GrossIncome"), 2000}}}};
        // A second T2125 built from the first, with "new" set, gives the "two T2125" in the first
        // row.
        QJsonObject another = t2125;
        another.insert(QStringLiteral("new"), true);
        const QJsonObject t776{{QStringLiteral("type"), int(FormType::T776)}, {QStringLiteral("fields"), QJsonObject{{QStringLiteral("GrossRents"), 1000}}}};
        QTest::newRow("two T2125 and a T776") << QJsonArray{t2125, another, t776} << 0
                                              << "The barcode does not hold the data of this return's 3 statement forms: "
                                                 "print them and send them on paper with this return.";
        QTest::newRow("a T2125 and a T776") << QJsonArray{t2125, t776} << 2 << "";
    }
    void statementsLeftOutSaidOnThePrint()
    {
        QFETCH(QJsonArray, forms);
        QFETCH(int, sfdSymbols);
        QFETCH(QString, note);
        // Named by the number of forms, so the two rows use different files.
        const QString name = QStringLiteral("statements-%1").arg(forms.size());
        const QString json = m_dir.filePath(name + QStringLiteral(".json"));
        QFile f(json);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(employeeWith({{QStringLiteral("sin"), QStringLiteral("130692544")},
                                            {QStringLiteral("forms"), forms}}))
                    .toJson());
        f.close();
        const QString r24 = m_dir.filePath(name + QStringLiteral(".r24"));
        runTool(QCoreApplication::applicationDirPath() + QStringLiteral("/bqreturntool"), {QStringLiteral("build"), json, r24});
        QVERIFY(QFile::exists(r24));
        // One stored text for the T1 block and one for each SFD block. With three forms there are
        // no SFD blocks.
        QCOMPARE(storedTexts(r24, false).size(), 1 + sfdSymbols);

        const probe::Result r = print(r24, m_dir.filePath(name), 1, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString text = pdfText(r.pdfNames.at(0));
        // "SFD barcode 1, part 1" appears once when SFD symbols are printed and not at all
        // otherwise.
        QCOMPARE(text.count(QStringLiteral("SFD barcode 1, part 1")), sfdSymbols > 0 ? 1 : 0);
        // Simplified so that the note can match across the page's line breaks.
        const QString first = pdfText(r.pdfNames.at(0), 1).simplified();
        if (note.isEmpty())
            QVERIFY2(!first.contains(QLatin1String("statement form")), qPrintable(first));
        else
            QVERIFY2(first.contains(note), qPrintable(first));
    }

    // The condensed print is signed and mailed: its first page carries the
    // T1's identification and mailing address and the certification with the
    // lines to sign, give a telephone number and date; the page has no symbol.
    void condensedPrintFirstPage()
    {
        const QString out = m_dir.filePath(QStringLiteral("condensed-first"));
        const probe::Result r = print(m_couple, out, 1, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString pdf = r.pdfNames.at(0);
        const QString first = pdfText(pdf, 1, true).simplified();   // a caption and its value on one line
        for (const char *shown :
             {"T1 Income Tax and Benefit Return 2024", "Identification", "First name Sam", "Last name Whitfield",
              "Mailing address", "Social insurance number (SIN) 046 454 286", "Date of birth (YYYY/MM/DD)",
              "Province or territory of residence on December 31, 2024", "Ontario", "Certification",
              "I certify that the information given on this return and in any documents attached is correct, "
              "complete, and fully discloses all of my income.",
              "Sign here", "It is a serious offence to make a false return.", "Telephone", "Date"})
            QVERIFY2(first.contains(QString::fromUtf8(shown)), qPrintable(QString::fromUtf8(shown) + QStringLiteral(" missing in:\n") + first));
        // The city that save gave the first person, with è and a CJK letter, must appear as
        // written.
        QVERIFY2(first.contains(QStringLiteral("Trois-Rivi\u00e8res")), qPrintable(first));
        QVERIFY(!first.contains(QLatin1String("part 1 of")));
        // Page 1 alone, at 150 dpi, is written under the "first" prefix so that it cannot be
        // confused with "page*.png".
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), pdf, out + QStringLiteral("/first")});
        const QStringList pages = QDir(out).entryList({QStringLiteral("first*.png")}, QDir::Files);
        QCOMPARE(pages.size(), 1);
        QVERIFY(symbolsOnPage(out + QLatin1Char('/') + pages.first()).isEmpty());
    }

    void clientCopy_data()
    {
        // Rows as bits: 0x10 shows the full S.I.N. instead of the masked one, 0x24 adds the client
        // letter, 0x04 alone adds none, and 0x08 adds an invoice.
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        QTest::newRow("plain") << 0 << QStringList{"Sam Whitfield", "S.I.N.: 0*****286", "T4", "15000"}
                               << QStringList{"046454286", "Dear Sam", "Invoice"};
        QTest::newRow("full S.I.N.") << 0x10 << QStringList{"S.I.N.: 046454286"} << QStringList{"0*****286"};
        QTest::newRow("client letter") << 0x24 << QStringList{"Dear Sam,", "0*****286"} << QStringList{"Invoice"};
        QTest::newRow("one letter bit only") << 0x04 << QStringList{} << QStringList{"Dear Sam"};
        // the captions the pages show, a province by its name, never the program's keys
        QTest::newRow("captions") << 0 << QStringList{"Employment income", "Province of employment", "Ontario",
                                                      "Total income", "Basic personal amount"}
                                  << QStringList{"Box14", "BasicPersonal", "Province 9.00", "TotalIncome"};
        QTest::newRow("invoice") << 0x08 << QStringList{"Invoice", "Bill to: Sam Whitfield"} << QStringList{"Dear Sam"};
    }
    void clientCopy()
    {
        QFETCH(int, mask);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        const probe::Result r = print(m_couple, m_dir.filePath(QStringLiteral("copy-%1").arg(mask)), 0, mask);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString text = pdfText(r.pdfNames.at(0));
        for (const QString &s : shown)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" missing in:\n") + text));
        for (const QString &s : notShown)
            QVERIFY2(!text.contains(s), qPrintable(s));
    }

    void clientLetterFromTheTemplate()
    {
        // the preparer's own letter: here the client copy of another return
        QString error;
        QFile f(QStringLiteral(BQ_RETURNS_DIR "/01-ontario-employee.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        std::unique_ptr<CReturnFile> other(returnbuilder::build(QJsonDocument::fromJson(f.readAll()).object(), &error));
        QVERIFY(other);
        const QString otherR24 = m_dir.filePath(QStringLiteral("t1_clientletter_own.r24"));
        QCOMPARE(other->save(otherR24, 1, &error), 0);
        const QString pdfFolder = m_dir.filePath(QStringLiteral("pdf"));
        // A client copy of another return is printed into pdfFolder, which the second print then
        // gets as PDFPATH. That output, read back as "Name: …" text, is what the second print must
        // include as its letter.
        const probe::Result made = print(otherR24, pdfFolder, 0, 0);
        QCOMPARE(made.jobs, QList<int>({0}));
        // The second line of that print's text, which must begin with "Name: ".
        const QString letterText = pdfText(made.pdfNames.at(0)).section(QLatin1Char('\n'), 1, 1);
        QVERIFY(letterText.startsWith(QLatin1String("Name: ")));

        const probe::Result r = print(m_couple, m_dir.filePath(QStringLiteral("template")), 0, 0x24, false, 0, 0, pdfFolder);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString text = pdfText(r.pdfNames.at(0));
        // The template's line must appear, the couple's own name must be shown, and the standard
        // "Dear Sam" greeting must not.
        QVERIFY2(text.contains(letterText), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Name: Sam Whitfield")));
        QVERIFY(!text.contains(QLatin1String("Dear Sam")));
    }

    // A customised letter on disk that is not whole: the standard letter is
    // printed in its place, and the copy with it.
    void damagedLetterTemplateGivesTheStandardLetter()
    {
        QString error;
        QFile f(QStringLiteral(BQ_RETURNS_DIR "/01-ontario-employee.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        std::unique_ptr<CReturnFile> other(returnbuilder::build(QJsonDocument::fromJson(f.readAll()).object(), &error));
        QVERIFY(other);
        const QString otherR24 = m_dir.filePath(QStringLiteral("damaged-letter.r24"));
        QCOMPARE(other->save(otherR24, 1, &error), 0);
        const QString pdfFolder = m_dir.filePath(QStringLiteral("damaged-pdf"));
        const probe::Result made = print(otherR24, pdfFolder, 0, 0);
        QCOMPARE(made.jobs, QList<int>({0}));
        // cut short, then closed as if whole: the cross-references point past its end
        const QByteArray whole = contents(made.pdfNames.at(0));
        // Written under the name the engine looks up in PDFPATH for the preparer's letter, which
        // is the name the previous test's print produced there.
        QFile letter(pdfFolder + QStringLiteral("/t1_clientletter_own.pdf"));
        QVERIFY(letter.open(QIODevice::WriteOnly));
        letter.write(whole.left(whole.size() - 300) + "\n%%EOF\n");
        letter.close();

        const probe::Result r = print(m_couple, m_dir.filePath(QStringLiteral("damaged-letter")), 0, 0x24, false, 0, 0,
                                      pdfFolder);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString text = pdfText(r.pdfNames.at(0));
        // Both the standard greeting and the copy's name line must appear.
        QVERIFY2(text.contains(QLatin1String("Dear Sam,")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Name: Sam Whitfield")));
    }

    // An output folder that does not exist yet is made, owner-only, with the
    // folders above it that are missing.
    void outputFolderNotYetMade()
    {
        const QString above = m_dir.filePath(QStringLiteral("made-by-the-engine"));
        const QString out = above + QStringLiteral("/pdf");
        // Neither PrintHeader nor kind is given; "--jobs 1" runs one job.
        const probe::Result r = probe::run({QStringLiteral("--set"),
                                            QStringLiteral("JAVACLASSPATH=" BQ_BIN_DIR "/itext13.jar:" BQ_BIN_DIR "/mr.jar"),
                                            QStringLiteral("--out"), out, QStringLiteral("--jobs"), QStringLiteral("1"),
                                            m_couple});
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        QCOMPARE(QFileInfo(r.pdfNames.at(0)).absolutePath(), QFileInfo(out).absoluteFilePath());
        // Both the created parent and the leaf must have mode 0700.
        for (const QString &folder : {above, out}) {
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 0777), 0700);
        }
    }

    // One entry printed alone shows its content as its page does (the T183 the
    // client signs: names, amounts, answers), under a file name of its own that
    // leaves the whole return's copy as it was.
    void selectedEntryAlone_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("shown");
        // name holds %1 for the entry's id: category 0 selects the T183 form and category 1 the T4
        // slip.
        QTest::newRow("T183") << 0 << "couple_T183_%1.pdf"
                              << QStringList{"T183 - Information Return", "Taxpayer: first name", "Sam",
                                             "Taxpayer: social insurance number", "0*****286", "15000", "Total income",
                                             "50,000.00", "Document control number (DCN)", "AB123456",
                                             "Authorize the CRA to discuss this return with the filer", "Yes"};
        QTest::newRow("T4 slip") << 1 << "couple_T4_%1.pdf"
                                 << QStringList{"T4 - Statement of Remuneration Paid", "Box 14", "Employment income", "50,000.00", "Box 10",
                                                "Province of employment", "Ontario"};
    }
    void selectedEntryAlone()
    {
        QFETCH(int, category);
        QFETCH(QString, name);
        QFETCH(QStringList, shown);
        const QString out = m_dir.filePath(QStringLiteral("selected-%1").arg(category));
        // The whole return's copy is printed first, into the same folder.
        const probe::Result whole = print(m_couple, out, 0, 0);
        QCOMPARE(whole.jobs, QList<int>({0}));
        const QByteArray wholeText = pdfText(whole.pdfNames.at(0)).toUtf8();
        const int id = category == 0 ? m_t183Id : m_t4Id;
        const probe::Result r = print(m_couple, out, 0, 0, false, category, id);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        QCOMPARE(QFileInfo(r.pdfNames.at(0)).fileName(), name.arg(id));
        const QString text = pdfText(r.pdfNames.at(0));
        for (const QString &s : shown)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" missing in:\n") + text));
        // The other entry's title must not appear, and neither must a form that was not selected,
        // such as ON428.
        QVERIFY2(!text.contains(QLatin1String(category == 0 ? "Statement of Remuneration Paid" : "T183")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("ON428")), qPrintable(text));
        // The whole copy's text must be unchanged after the selected print, so that print wrote a
        // file of its own.
        QCOMPARE(pdfText(whole.pdfNames.at(0)).toUtf8(), wholeText);
    }

    // A slip is headed by its own name and title, as the slip itself shows
    // them, never by the program's name of its kind.
    void slipsUnderTheirOwnNames()
    {
        const probe::Result r = print(m_senior, m_dir.filePath(QStringLiteral("senior")), 0, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString text = pdfText(r.pdfNames.at(0));
        for (const char *heading : {"T4A(OAS) - Statement of Old Age Security",
                                    "T4A(P) - Statement of Canada Pension Plan Benefits"})
            QVERIFY2(text.contains(QLatin1String(heading)), qPrintable(QLatin1String(heading) + QStringLiteral(" missing in:\n") + text));
        // Neither the program's kind names nor a generic "Slip " heading may appear.
        for (const char *name : {"T4A_OAS", "T4A_P", "Slip "})
            QVERIFY2(!text.contains(QLatin1String(name)), qPrintable(text));
    }

    // The T2204's CPP line on the client copy says what its figure holds: the
    // employee's CPP contributions of all T4 slips, box 16 and box 16A.
    void t2204CppLineSaysWhatItHolds_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("figure");
        // box 16 2,766.75, no box 16A
        QTest::newRow("box 16 only") << "08-ontario-couple.json" << "2,766.75";
        // box 16 3,867.50 + box 16A 60.00 = 3,927.50
        QTest::newRow("boxes 16 and 16A") << "113-ab-employee-cpp2-partial-two-businesses.json" << "3,927.50";
    }
    void t2204CppLineSaysWhatItHolds()
    {
        QFETCH(QString, json);
        QFETCH(QString, figure);
        const QString r24 = save(json, QFileInfo(json).completeBaseName() + QStringLiteral(".r24"), false);
        QVERIFY(!r24.isEmpty());
        const probe::Result r = print(r24, m_dir.filePath(QStringLiteral("t2204-") + QTest::currentDataTag()), 0, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        // The layout mode keeps the caption and its figure on one line, and \S+ takes the figure
        // up to the next space.
        const QString text = pdfText(r.pdfNames.at(0), 0, true);
        const QRegularExpression line(QStringLiteral("CPP contributions deducted \\(T4 boxes 16 and 16A\\) +(\\S+)"));
        const QRegularExpressionMatch m = line.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QCOMPARE(m.captured(1), figure);
        // The caption naming box 16 alone must be gone.
        QVERIFY(!text.contains(QLatin1String("(T4 box 16)")));
    }

    // The T183 sent for e-signature carries what is signed: the taxpayer's and
    // the electronic filer's declarations, each with its lines to sign and date.
    void t183CarriesItsDeclarationsAndSignatureLines()
    {
        const QString out = m_dir.filePath(QStringLiteral("t183-signed"));
        const probe::Result r = print(m_couple, out, 0, 0, false, 0, m_t183Id);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString text = pdfText(r.pdfNames.at(0), 0, true);
        // Simplified so that declarations broken over several lines can still match.
        const QString flowing = text.simplified();
        for (const char *shown :
             {"Declaration of the taxpayer",
              "I declare that the information entered in this form is correct and complete",
              "I authorize the electronic filer named in this form to file my 2024 income tax and benefit return "
              "electronically.",
              "Declaration of the electronic filer", "I declare that the return filed electronically is the one"})
            QVERIFY2(flowing.contains(QLatin1String(shown)), qPrintable(QLatin1String(shown) + QStringLiteral(" missing in:\n") + text));
        // each a line of its own, in the order they are signed
        QStringList lines;
        // Kept in page order, so the comparison below checks both the signature lines and their
        // sequence.
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(QLatin1String("Taxpayer's signature"))
                || line.trimmed().startsWith(QLatin1String("Preparer's signature"))
                || line.trimmed() == QLatin1String("Date"))
                lines << line.trimmed();
        QCOMPARE(lines, (QStringList{"Taxpayer's signature", "Date", "Preparer's signature", "Date"}));
        // a slip printed alone has none
        const probe::Result slip = print(m_couple, out, 0, 0, false, 1, m_t4Id);
        // The slip is printed into the same folder.
        QVERIFY(!pdfText(slip.pdfNames.at(0)).contains(QLatin1String("Declaration of the taxpayer")));
    }

    // The client copy and the result page name no field by its key: not the
    // summary's ("Province 9", "MaritalStatus 0", "CAIFlag", "Instalment1",
    // "Password"), not a program's code ("303 Claim the spouse ... Yes").
    void noInternalNames_data()
    {
        QTest::addColumn<bool>("spouse");
        QTest::addColumn<int>("category");
        QTest::newRow("whole copy, self") << false << 0;
        QTest::newRow("whole copy, spouse") << true << 0;
        // Category 99 selects the result page, as the row names give it.
        QTest::newRow("result page, self") << false << 99;
        QTest::newRow("result page, spouse") << true << 99;
    }
    void noInternalNames()
    {
        QFETCH(bool, spouse);
        QFETCH(int, category);
        // Spaces and commas of the data tag become '_' in the folder name.
        const probe::Result r = print(m_couple, m_dir.filePath(QStringLiteral("names-%1").arg(QTest::currentDataTag()))
                                                    .replace(' ', '_').replace(',', '_'),
                                      0, 0, spouse, category, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        const QString text = pdfText(r.pdfNames.at(0));
        QVERIFY(text.contains(QLatin1String("T1 Summary")));
        QVERIFY(text.contains(QLatin1String("Province or territory of residence on December 31, 2024")));
        QVERIFY(text.contains(QLatin1String("Ontario")));
        QVERIFY(text.contains(QLatin1String("Married")));
        // the summary's own rows: from its heading to the next entry's
        const QString summary = text.mid(text.indexOf(QLatin1String("T1 Summary"))).section(QStringLiteral("\nT1 - "), 0, 0);
        // Matches a lowercase letter followed by a capital ("MaritalStatus"), two capitals
        // followed by a lowercase letter ("CAIFlag"), or any digit ("Instalment1"). A plain word
        // such as "Province" matches none of these.
        static const QRegularExpression runTogether(QStringLiteral("[a-z][A-Z]|[A-Z]{2}[a-z]|[0-9]"));
        for (const QString &key : m_summaryKeys) {
            // a key of words run together never shows; one that is a word never stands for a caption
            if (runTogether.match(key).hasMatch())
                QVERIFY2(!text.contains(key), qPrintable(key));
            // A key at the start of a line followed by a number, for example "Province 9", would
            // be a key printed in place of its caption.
            QVERIFY2(!summary.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*%1\\s+-?[0-9]").arg(key))),
                     qPrintable(key));
        }
        QVERIFY(!text.contains(QLatin1String("Password")));
        // A three-digit code at the start of a line, as in "303 Claim the spouse".
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*[0-9]{3}\\s"))));   // a three-digit code
        QVERIFY(!text.contains(QLatin1String("Claim the spouse")));
        if (category == 0)
            QVERIFY(text.contains(QLatin1String("Yukon")) == false);   // a code not given prints nothing
    }

    void outputFolderWithAccentAndCjk()
    {
        const QString out = m_dir.filePath(QStringLiteral("sortie-\u00e9-\u7a0e"));
        const probe::Result r = print(m_couple, out, 0, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        // The PDF's name comes from the return file's name: couple.r24 gives couple.pdf.
        QCOMPARE(r.pdfNames.at(0), out + QStringLiteral("/couple.pdf"));
        QVERIFY(QFile::exists(r.pdfNames.at(0)));
    }

    // Names and addresses in other scripts reach the client copy as written
    // (the fonts for them are embedded), read back as text from the PDF.
    void nonLatinNameAndAddress_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("street");
        QTest::newRow("Cyrillic") << QStringLiteral("\u0410\u043d\u043d\u0430") << QStringLiteral("\u041f\u0435\u0442\u0440\u043e\u0432\u0430")
                                  << QStringLiteral("\u0443\u043b. \u041b\u0435\u043d\u0438\u043d\u0430 5");
        QTest::newRow("Chinese and Japanese") << QStringLiteral("\u6d69\u7136") << QStringLiteral("\u738b")
                                              << QStringLiteral("\u6771\u4eac\u90fd 1-2-3");
        QTest::newRow("Greek and accents") << QStringLiteral("\u0394\u03ae\u03bc\u03b7\u03c4\u03c1\u03b1") << QStringLiteral("C\u00f4t\u00e9")
                                           << QStringLiteral("\u0152uvre \u2116 7");
    }
    void nonLatinNameAndAddress()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QString, street);
        // The "t1" given here replaces the description's whole t1 object, so only the street
        // remains in it.
        const QJsonObject description = employeeWith({{QStringLiteral("firstName"), firstName},
                                                      {QStringLiteral("lastName"), lastName},
                                                      {QStringLiteral("t1"), QJsonObject{{QStringLiteral("Street"), street}}}});
        QVERIFY(!description.isEmpty());
        QString error;
        std::unique_ptr<CReturnFile> file(returnbuilder::build(description, &error));
        QVERIFY2(file, qPrintable(error));
        const QString r24 = m_dir.filePath(QStringLiteral("script-%1.r24").arg(QTest::currentDataTag()).replace(' ', '_'));
        QCOMPARE(file->save(r24, 1, &error), 0);
        // Mask 0x08 adds the invoice, so the "Bill to:" line appears too.
        const probe::Result r = print(r24, m_dir.filePath(QStringLiteral("script")), 0, 0x08);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString text = pdfText(r.pdfNames.at(0));
        for (const QString &s : {QStringLiteral("Name: ") + firstName + QLatin1Char(' ') + lastName, street,
                                 QStringLiteral("Bill to: ") + firstName})
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" missing in:\n") + text));
        // embedded, and in the body's weight: only headings are bold, and they are Latin
        const QByteArray fonts = runTool(QStringLiteral("pdffonts"), {r.pdfNames.at(0)});
        // The "+" is the subset prefix pdffonts shows for an embedded subset.
        QVERIFY2(fonts.contains("+DejaVuSans ") || fonts.contains("+DroidSansFallback "), fonts.constData());
        QVERIFY2(!fonts.contains("DejaVuSans-Bold"), fonts.constData());
    }

    void personWithoutBarcodeData()
    {
        // saved without the fixture writer: every person's block is a single 0
        QString error;
        QFile f(QStringLiteral(BQ_RETURNS_DIR "/01-ontario-employee.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(f.readAll()).object(), &error));
        QVERIFY(file);
        const QString r24 = m_dir.filePath(QStringLiteral("plain.r24"));
        QCOMPARE(file->save(r24, 1, &error), 0);
        const probe::Result r = print(r24, m_dir.filePath(QStringLiteral("plain")), 1, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        // 5166 is the value that readAndWriteResults labels "no barcode data".
        QVERIFY(r.output.contains(QLatin1String("read data:  5166")));
        QVERIFY(pdfText(r.pdfNames.at(0)).contains(QLatin1String("no barcode data")));
    }

    // A person who cannot have barcode data: the page in place of the barcodes says why.
    void noBarcodeReasonOnThePage_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<QString>("dateKey");
        QTest::addColumn<QString>("reason");
        QTest::newRow("S.I.N. starting with 0") << "046454286" << "" << "the S.I.N. starts with 0";
        QTest::newRow("emigrant") << "130692544" << "DepartureDate" << "the taxpayer emigrated from Canada in 2024";
        QTest::newRow("immigrant") << "130692544" << "EntryDate" << "the taxpayer immigrated to Canada in 2024";
    }
    void noBarcodeReasonOnThePage()
    {
        QFETCH(QString, sin);
        QFETCH(QString, dateKey);
        QFETCH(QString, reason);
        QJsonObject changes{{QStringLiteral("sin"), sin}};
        // The date goes into the t1 object. The S.I.N. row has no date key.
        if (!dateKey.isEmpty())
            changes.insert(QStringLiteral("t1"), QJsonObject{{dateKey, QStringLiteral("2024-07-15")}});
        const QJsonObject description = employeeWith(changes);
        QVERIFY(!description.isEmpty());
        QString error;
        std::unique_ptr<CReturnFile> file(returnbuilder::build(description, &error));
        QVERIFY2(file, qPrintable(error));
        // noBarcodeReason is computed on the built return before it is saved.
        QCOMPARE(noBarcodeReason(*file->self()), reason);
        // saved as the program saves such a person: a block without barcode data
        const QString r24 = m_dir.filePath(QStringLiteral("nobarcode-%1.r24").arg(QTest::currentDataTag()).replace(' ', '_'));
        QCOMPARE(file->save(r24, 1, &error), 0);
        const probe::Result r = print(r24, m_dir.filePath(QStringLiteral("nobarcode")), 1, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        const QString text = pdfText(r.pdfNames.at(0)).simplified();
        QVERIFY2(text.contains(QStringLiteral("no barcode data in this return file: ") + reason
                               + QStringLiteral(". This print carries no barcode.")),
                 qPrintable(text));
    }

    void olderFileVersion()
    {
        // a file of version 66063: its SFD blocks are passed over to the closing marker
        QFile in(m_selfEmployed);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        const qint32 older = 66063;
        // The first four bytes, little-endian, hold the file's version. The saved file must start
        // with 66098 before it is overwritten.
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData()), 66098);
        qToLittleEndian(older, bytes.data());
        const QString r24 = m_dir.filePath(QStringLiteral("older.r24"));
        QFile out(r24);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), qint64(bytes.size()));
        out.close();
        const probe::Result r = print(r24, m_dir.filePath(QStringLiteral("older")), 1, 0);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.jobs, QList<int>({0}));
        // 5167 is the value that readAndWriteResults labels "older file".
        QVERIFY(r.output.contains(QLatin1String("read data:  5167")));
        const QString text = pdfText(r.pdfNames.at(0));
        QVERIFY(text.contains(QLatin1String("T1 barcode, part 1")));
        QVERIFY(!text.contains(QLatin1String("SFD barcode")));
    }

    // A print is owner-only from its creation (nothing makes it so afterwards:
    // the probe changes no mode, and the umask lets others read). One that fails
    // part way, here when the written PDF cannot take its place (a folder of
    // files holds its name), leaves what stood there as it was, and nothing
    // beside it.
    void failedPrintKeepsTheEarlierPdf()
    {
        ::umask(022);
        const QString out = m_dir.filePath(QStringLiteral("again"));
        const probe::Result first = print(m_couple, out, 0, 0);
        QCOMPARE(first.jobs, QList<int>({0}));
        const QString pdf = first.pdfNames.at(0);
        struct stat st{};
        QCOMPARE(::stat(QFile::encodeName(pdf).constData(), &st), 0);
        // Even though the umask of 022 would allow others to read, the PDF must be 0600 from the
        // start.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QVERIFY(contents(pdf).startsWith("%PDF-"));

        QVERIFY(QFile::remove(pdf));
        // A folder at the PDF's path, with a file inside it, stops the second print from putting
        // its PDF in place.
        QVERIFY(QDir().mkpath(pdf));
        QFile kept(pdf + QStringLiteral("/kept.txt"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("in the way");
        kept.close();
        const probe::Result r = print(m_couple, out, 0, 0);
        QCOMPARE(r.jobs, QList<int>({-117}));
        QCOMPARE(contents(kept.fileName()), QByteArray("in the way"));
        // Only "couple.pdf", now the folder, remains: no partly written file is left beside it.
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("couple.pdf")});
    }

    // The developer tool run as the README writes it, with no key given: it finds
    // the engine as the program does, and says by its exit status whether a PDF was made.
    void printProbeAsTheReadmeWritesIt_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("a saved return") << true;
        QTest::newRow("no return file") << false;
    }
    void printProbeAsTheReadmeWritesIt()
    {
        QFETCH(bool, saved);
        const QString folder = m_dir.filePath(QStringLiteral("readme-") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/DIR")));
        if (saved)
            QVERIFY(QFile::copy(m_couple, folder + QStringLiteral("/out.r24")));
        // No --set is given, so the class path and folders come from the probe's own defaults. DIR
        // and out.r24 are relative to the working folder.
        const probe::Result r = probe::run({QStringLiteral("--kind"), QStringLiteral("1"), QStringLiteral("--out"),
                                            QStringLiteral("DIR"), QStringLiteral("out.r24")},
                                           {}, 120000, folder);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.loads, QList<int>({0}));
        const QStringList pdfs = QDir(folder + QStringLiteral("/DIR")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (saved) {
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(r.jobs, QList<int>({0}));
            // With kind 1, out.r24 gives "out_2D.pdf".
            QCOMPARE(pdfs, QStringList{QStringLiteral("out_2D.pdf")});
            const QString pdf = folder + QStringLiteral("/DIR/out_2D.pdf");
            QVERIFY(contents(pdf).startsWith("%PDF-"));
            QVERIFY(pdfText(pdf, 1).contains(QLatin1String("Condensed barcode print for paper filing")));
            QVERIFY(pdfText(pdf, 2).contains(QLatin1String("T1 barcode, part 1 of")));
        } else {
            QCOMPARE(r.exitCode, 1);
            QCOMPARE(r.jobs, QList<int>({-116}));   // the engine could not read the file
            QVERIFY(pdfs.isEmpty());
        }
    }

    // The spouse of a return without one has no page: the job is refused and no PDF made.
    void spouseOfASingleReturnRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("client copy") << 0;
        QTest::newRow("condensed print") << 1;
    }
    void spouseOfASingleReturnRefused()
    {
        QFETCH(int, kind);
        const QString out = m_dir.filePath(QStringLiteral("nospouse-%1").arg(kind));
        // The self-employed return has no spouse.
        const probe::Result r = print(m_selfEmployed, out, kind, 0, true);
        QVERIFY2(r.finished, qPrintable(r.output));
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.jobs, QList<int>({-117}));
        QVERIFY2(r.output.contains(QLatin1String("holds no spouse")), qPrintable(r.output));
        // The print made the folder, and it must hold no files, hidden ones included.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void checkedJniStaysQuietOverFiftyPrints()
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("xcheck")));
        // 300 s instead of the usual 120 s, for 50 condensed prints with the real engine under the
        // JNI checks.
        const probe::Result r = probe::run(
            {QStringLiteral("--set"), QStringLiteral("JAVACLASSPATH=" BQ_BIN_DIR "/itext13.jar:" BQ_BIN_DIR "/mr.jar"),
             QStringLiteral("--out"), m_dir.filePath(QStringLiteral("xcheck")), QStringLiteral("--kind"),
             QStringLiteral("1"), QStringLiteral("--jobs"), QStringLiteral("50"), m_couple},
            {{QStringLiteral("JAVA_TOOL_OPTIONS"), QStringLiteral("-Xcheck:jni")}}, 300000);
        QVERIFY2(r.finished, qPrintable(r.output));
        // Fifty zeros, one for each job.
        QCOMPARE(r.jobs, QVector<int>(50, 0).toList());
        QVERIFY(r.output.contains(QLatin1String("Picked up JAVA_TOOL_OPTIONS: -Xcheck:jni")));   // the checks ran
        QVERIFY2(!r.output.contains(QLatin1String("WARNING")), qPrintable(r.output));
    }
};

BQ_TEST_MAIN_CORE(TestReportEngine)
#include "tst_reportengine.moc"
