#pragma once
#include "esignatureclient.h"
#include "serviceresult.h"
#include <QByteArray>
#include <QString>

// The preparer's customized client letter: the template pair (a PDF and its
// XML) that the e-signature service offers, fetched into the report engine's
// folders (PDFPATH, XMLPATH), where the engine reads the PDF. Shared by the
// print command and the print probe; the asking and telling are theirs.

// How a fetch of the template ended, with why it failed (none for a failed
// log-in, which the caller tells).
enum class ClientLetterCode {
    Ok = 0,              // the template on disk is current, or the service has none
    LoginFailed = 99,
    Downloaded = 100,
    NotFetched = 106,    // the query or a download failed, or was cancelled
    Unreadable = 111,    // the service's answer could not be read
    NoCredentials = 112,
};
using ClientLetterResult = ServiceResult<ClientLetterCode>;

namespace ClientLetter {

extern const char PdfName[];   // "t1_clientletter_own.pdf"
extern const char XmlName[];   // "t1_clientletter_own.xml"
QString pdfPath(const QString &pdfFolder);
QString xmlPath(const QString &xmlFolder);

// What the template's exchange brought: the log-in, the offer and, when the
// offer is wanted, its files.
struct Fetched
{
    ESignLogin login{ESignCode::LoginFailed, QString()};
    ClientLetterTemplate offered;
    bool wanted = false;
    TemplateFile pdf;
    TemplateFile xml;
};

// The exchange after the log-in (it may run on a worker): nothing more when
// the log-in failed; a template is wanted when it is newer than the stored
// version, or when the PDF on disk is not whole.
Fetched fetch(const ESignatureClient &client, const ESignLogin &login, int storedVersion, bool wholeOnDisk);

// What the exchange comes to, once the log-in went through: Ok (current),
// Unreadable, NotFetched with why, or Downloaded once both files are in place
// (their folders made, owner-only, when missing). The files on disk are then
// both the new ones, or both as they were.
ClientLetterResult settle(const Fetched &fetched, const QString &pdfPath, const QString &xmlPath);

// Removes what a failed or interrupted download of the template left in its folders.
void removeLeftovers(const QString &pdfFolder, const QString &xmlFolder);

// One file of a pair that replaces its targets together.
struct PairFile
{
    QString path;
    QByteArray bytes;
};

// Puts both files in their places, or neither: each is written whole to a
// temporary beside its target (".<name>.bqsave-XXXXXX", owner-only) and synced,
// then both take their names. Whatever stood at a name, a symbolic link
// included, is replaced, never written through. On a failure both targets are
// as they were and the text says which file and the system's reason; "" when
// both are in place.
QString replaceBoth(const PairFile &first, const PairFile &second);

} // namespace ClientLetter
