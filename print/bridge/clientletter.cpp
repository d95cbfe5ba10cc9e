#include "clientletter.h"
#include "pdfcheck.h"
#include "privatefile.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ClientLetter {

const char PdfName[] = "t1_clientletter_own.pdf";
const char XmlName[] = "t1_clientletter_own.xml";

QString pdfPath(const QString &pdfFolder)
{
    return pdfFolder + QDir::separator() + QLatin1String(PdfName);
}

QString xmlPath(const QString &xmlFolder)
{
    return xmlFolder + QDir::separator() + QLatin1String(XmlName);
}

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Form_Return", text);
}

// Why the template's XML is refused: not well-formed, without an element, or
// with a document type declaration (which could name files for the report
// engine to read); "" when it is fit.
QString xmlRefusal(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    bool hasElement = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return tr("%1 holds a document type declaration (<!DOCTYPE>), which is refused")
                .arg(QLatin1String(XmlName));
        hasElement = hasElement || token == QXmlStreamReader::StartElement;
    }
    if (!hasElement || xml.hasError())
        return tr("%1 came incomplete or damaged").arg(QLatin1String(XmlName));
    return QString();
}

// Why a template file that did not come was not fetched.
QString notDownloaded(const char *name, const TemplateFile &file)
{
    return tr("%1 could not be downloaded (%2)")
        .arg(QLatin1String(name), file.result.reason.isEmpty() ? QStringLiteral("no answer") : file.result.reason);
}

// Why the fetched pair is not kept; "" when both files are fit.
QString refusal(const TemplateFile &pdf, const TemplateFile &xml)
{
    if (!pdf.result.ok())
        return notDownloaded(PdfName, pdf);
    if (!isWholePdf(pdf.bytes))
        return tr("%1 came incomplete or damaged").arg(QLatin1String(PdfName));
    if (!xml.result.ok())
        return notDownloaded(XmlName, xml);
    return xmlRefusal(xml.bytes);
}

// ---- the pair written together

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

QString cannotReplace(const QString &path, int error)
{
    return tr("%1 cannot be replaced: %2")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
}

// A file of the pair on its way to its name.
struct Staged
{
    QByteArray target;
    QByteArray temporary;   // the new file, until it takes the name
    QByteArray kept;        // what stood at the name, until the pair is in place
    bool placed = false;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A new empty owner-only file beside path, named after it; -1 with errno.
int newTemporary(const QString &path, QByteArray &name)
{
    const QFileInfo info(path);
    name = local(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".bqsave-XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        name.clear();
    return fd;
}

// Writes the file whole to its temporary and syncs it: 0, or the errno.
int stage(const PairFile &file, Staged &s)
{
    s.target = local(file.path);
    const int fd = newTemporary(file.path, s.temporary);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, file.bytes) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// The temporary takes the target's name: what stood there (a link is not
// followed) is swapped out to the temporary's name, or renamed aside where the
// file system cannot swap; a folder there is refused. 0, or the errno.
int place(Staged &s)
{
    struct stat st{};
    if (::lstat(s.target.constData(), &st) != 0) {
        if (errno != ENOENT || ::rename(s.temporary.constData(), s.target.constData()) != 0)
            return errno;
        s.temporary.clear();
        s.placed = true;
        return 0;
    }
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (::renameat2(AT_FDCWD, s.temporary.constData(), AT_FDCWD, s.target.constData(), RENAME_EXCHANGE) == 0) {
        s.kept = s.temporary;
        s.temporary.clear();
        s.placed = true;
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    QByteArray aside;
    const int fd = newTemporary(QFile::decodeName(s.target), aside);
    if (fd < 0)
        return errno;
    ::close(fd);
    if (::rename(s.target.constData(), aside.constData()) != 0) {
        const int error = errno;
        ::unlink(aside.constData());
        return error;
    }
    s.kept = aside;
    if (::rename(s.temporary.constData(), s.target.constData()) != 0) {
        const int error = errno;
        ::rename(aside.constData(), s.target.constData());
        s.kept.clear();
        return error;
    }
    s.temporary.clear();
    s.placed = true;
    return 0;
}

// What stood at the name before takes it again (nothing stood there: the name is freed).
void putBack(Staged &s)
{
    if (!s.placed)
        return;
    if (s.kept.isEmpty())
        ::unlink(s.target.constData());
    else
        ::rename(s.kept.constData(), s.target.constData());
    s.kept.clear();
    s.placed = false;
}

// Removes what is left of the file's way: its temporary, the file it replaced.
void drop(Staged &s)
{
    for (QByteArray *name : {&s.temporary, &s.kept}) {
        if (!name->isEmpty())
            ::unlink(name->constData());
        name->clear();
    }
}

void syncFolderOf(const QByteArray &path)
{
    const int fd = ::open(local(QFileInfo(QFile::decodeName(path)).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString replaceBoth(const PairFile &first, const PairFile &second)
{
    Staged a, b;
    const auto failed = [&](const QString &path, int error) {
        putBack(b);
        putBack(a);
        drop(a);
        drop(b);
        return cannotReplace(path, error);
    };
    if (const int error = stage(first, a))
        return failed(first.path, error);
    if (const int error = stage(second, b))
        return failed(second.path, error);
    if (const int error = place(a))
        return failed(first.path, error);
    if (const int error = place(b))
        return failed(second.path, error);
    drop(a);
    drop(b);
    syncFolderOf(a.target);
    syncFolderOf(b.target);
    return QString();
}

Fetched fetch(const ESignatureClient &client, const ESignLogin &login, int storedVersion, bool wholeOnDisk)
{
    Fetched f;
    f.login = login;
    if (!f.login.ok())
        return f;
    f.offered = client.latestClientLetter(f.login.reply);
    if (!f.offered.result.ok() || !f.offered.offered)
        return f;
    f.wanted = storedVersion < f.offered.version || !wholeOnDisk;
    if (!f.wanted)
        return f;
    f.pdf = client.fetchTemplateFile(f.offered.pdfUrl);
    if (f.pdf.result.ok())
        f.xml = client.fetchTemplateFile(f.offered.xmlUrl);
    return f;
}

ClientLetterResult settle(const Fetched &fetched, const QString &pdfPath, const QString &xmlPath)
{
    const ClientLetterTemplate &offered = fetched.offered;
    if (offered.result.is(ESignCode::NoAnswer))
        return {ClientLetterCode::NotFetched,
                tr("the service did not answer the request for it (%1)")
                    .arg(offered.result.reason.isEmpty() ? QStringLiteral("no answer") : offered.result.reason)};
    if (offered.result.is(ESignCode::Unreadable))
        return {ClientLetterCode::Unreadable, tr("the service's answer could not be read")};
    if (!offered.offered || !fetched.wanted)
        return ClientLetterCode::Ok;
    for (const QString &folder : {QFileInfo(pdfPath).path(), QFileInfo(xmlPath).path()}) {
        if (!makePrivateFolder(folder))
            return {ClientLetterCode::NotFetched,
                    tr("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder))};
    }
    const QString refused = refusal(fetched.pdf, fetched.xml);
    if (!refused.isEmpty())
        return {ClientLetterCode::NotFetched, refused};
    const QString failed = replaceBoth({pdfPath, fetched.pdf.bytes}, {xmlPath, fetched.xml.bytes});
    if (!failed.isEmpty())
        return {ClientLetterCode::NotFetched, failed};
    return ClientLetterCode::Downloaded;
}

void removeLeftovers(const QString &pdfFolder, const QString &xmlFolder)
{
    for (const QString &path : {pdfPath(pdfFolder), xmlPath(xmlFolder)}) {
        // a link at the name is replaced by the next download, never followed
        if (QFileInfo(path).isSymLink())
            continue;
        // the template's own temporaries, and what an earlier download left beside it
        removeStaleTemporaries(path);
        removeStaleTemporaries(path + QStringLiteral(".download"), true);
    }
}

} // namespace ClientLetter
