// Developer tool (not part of the program): builds a .r24 return file from a JSON
// description and prints the calculated lines of a return as JSON.
//
//   bqreturntool build <description.json> <return.r24>
//   bqreturntool lines <description.json | return.r24>
//   bqreturntool barcodes <return.r24>
//   bqreturntool barcode <return.r24>
//   bqreturntool --help
#include "barcodedecoder.h"
#include "barcodereader.h"
#include "creturnfile.h"
#include "filingdocservices.h"
#include "returnbuilder.h"
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>
#include <memory>

namespace {

// Writes the text to stderr and returns 1, which main hands back as the exit status.
int fail(const QString &text)
{
    QTextStream(stderr) << text << '\n';
    return 1;
}

// A path ending in .json, in any letter case, is built from its description, and any other path is
// loaded as a return file. Either way the result is recalculated. On failure it returns nullptr,
// with error set.
std::unique_ptr<CReturnFile> open(const QString &path, QString &error)
{
    if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot read %1").arg(path);
            return nullptr;
        }
        QJsonParseError parse;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parse);
        // A parse error, or valid JSON that is not an object, is refused here.
        if (!doc.isObject()) {
            error = QStringLiteral("%1: %2").arg(path, parse.errorString());
            return nullptr;
        }
        // build returns null on failure, after filling in error itself.
        std::unique_ptr<CReturnFile> file(returnbuilder::build(doc.object(), &error));
        if (file)
            returnbuilder::recalculate(*file);
        return file;
    }
    // read starts as NotDone, and the file is refused unless load returns a file and also leaves
    // read ok.
    ReturnFileResult read{ReturnFileCode::NotDone};
    std::unique_ptr<CReturnFile> file = CReturnFile::load(path, read);
    if (!file || !read.ok()) {
        error = QStringLiteral("%1: not read (code %2)").arg(path).arg(read.number());
        return nullptr;
    }
    // Recalculated so that the lines printed from a loaded file are current, as they are for a
    // built one.
    returnbuilder::recalculate(*file);
    return file;
}

// Each person's barcode texts, one a line, as stored: "# self" or "# spouse" first,
// "# self: no barcode data" for a person without.
int printBarcodes(const QString &path)
{
    // barcodereader::read reports its own failure text through error.
    QList<barcodereader::PersonBarcodes> persons;
    QString error;
    if (!barcodereader::read(path, persons, &error))
        return fail(error);
    // Raw bytes are written through a QFile over stdout, so the barcode texts pass through
    // unchanged by any text encoding.
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write to the standard output"));
    for (int i = 0; i < persons.size(); ++i) {
        // The first person is always labelled self, and every later one spouse.
        const QByteArray who = i == 0 ? "# self" : "# spouse";
        out.write(persons.at(i).hasData ? who + '\n' : who + ": no barcode data\n");
        for (const QByteArray &text : persons.at(i).texts)
            out.write(text + '\n');
    }
    out.flush();
    return 0;
}

// Each person's barcode blocks decoded: the record with its length, then one line
// entry a line, then "-EOD" when the block ends with it.
int printDecodedBarcodes(const QString &path)
{
    QList<barcodereader::PersonBarcodes> persons;
    QString error;
    if (!barcodereader::read(path, persons, &error))
        return fail(error);
    QTextStream out(stdout);
    for (int i = 0; i < persons.size(); ++i) {
        const QString who = i == 0 ? QStringLiteral("# self") : QStringLiteral("# spouse");
        out << who << (persons.at(i).hasData ? "" : ": no barcode data") << '\n';
        for (const QByteArray &text : persons.at(i).texts) {
            // A block that does not decode is printed raw with an "unknown block" prefix, and the
            // next block is then tried.
            const barcodedecoder::Block b = barcodedecoder::decode(text);
            if (!b.valid) {
                out << "unknown block: " << text << '\n';
                continue;
            }
            out << "record " << b.record.size() << ": " << QString::fromLatin1(b.record) << '\n';
            for (const QByteArray &entry : b.entries)
                out << "  " << QString::fromLatin1(entry) << '\n';
            if (b.terminated)
                out << "-EOD\n";
        }
    }
    return 0;
}

} // namespace

// Each command matches only with its exact argument count. Any other command line prints the usage
// to stderr and exits 1, for example "--help extra" or "lines" with no file.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Installed before any return file is opened or built.
    installFilingDocServices();
    const QStringList args = app.arguments().mid(1);
    const QString usage = QStringLiteral(
        "usage: bqreturntool build <description.json> <return.r24>   a return file from a JSON description\n"
        "       bqreturntool lines <description.json | return.r24>   its calculated lines as JSON\n"
        "       bqreturntool barcodes <return.r24>                   each person's stored barcode texts\n"
        "       bqreturntool barcode <return.r24>                    the same blocks decoded\n"
        "       bqreturntool --help                                  this text");
    // Help is recognised only when it is the sole argument.
    if (args.size() == 1 && (args.at(0) == QLatin1String("--help") || args.at(0) == QLatin1String("-h"))) {
        QTextStream(stdout) << usage << '\n';
        return 0;
    }
    if (args.size() == 3 && args.at(0) == QLatin1String("build")) {
        QString error;
        std::unique_ptr<CReturnFile> file = open(args.at(1), error);
        if (!file)
            return fail(error);
        // Replace mode lets build write over an existing return file.
        const ReturnFileResult written = file->write(args.at(2), 1, CReturnFile::WriteMode::Replace);
        if (!written.ok())
            return fail(QStringLiteral("%1: not written: %2").arg(args.at(2), written.reason));
        return 0;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("lines")) {
        QString error;
        std::unique_ptr<CReturnFile> file = open(args.at(1), error);
        if (!file)
            return fail(error);
        // Indented output keeps the calculated lines readable.
        QTextStream(stdout) << QJsonDocument(returnbuilder::calculatedLines(*file)).toJson(QJsonDocument::Indented);
        return 0;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("barcodes"))
        return printBarcodes(args.at(1));
    if (args.size() == 2 && args.at(0) == QLatin1String("barcode"))
        return printDecodedBarcodes(args.at(1));
    return fail(usage);
}
