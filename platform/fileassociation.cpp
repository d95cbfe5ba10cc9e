#include "fileassociation.h"
#include "installlayout.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileAssociation {
namespace {

// The association tells the desktop what to run: whatever the umask, only its
// owner may change it.
constexpr mode_t kFileMode = 0644;
constexpr mode_t kFolderMode = 0755;

QByteArray local(const QString &path)
{
    return QFile::encodeName(path);
}

// An existing folder of this user that others may write loses that (a shared
// folder with the sticky bit is left alone).
void keepFolderToItsOwner(const QString &folder)
{
    struct stat st{};
    if (::lstat(local(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & S_ISVTX) || !(st.st_mode & (S_IWGRP | S_IWOTH)))
        return;
    ::chmod(local(folder).constData(), st.st_mode & 07777 & ~mode_t(S_IWGRP | S_IWOTH));
}

// The folders from the top one (exclusive) down to folder, outermost first.
QStringList foldersBelow(const QString &top, const QString &folder)
{
    QStringList folders;
    QString below = QDir::cleanPath(top);
    if (!below.endsWith(QLatin1Char('/')))
        below += QLatin1Char('/');
    for (QString p = QDir::cleanPath(folder); p.size() > below.size() && p.startsWith(below); p = QFileInfo(p).path())
        folders.prepend(p);
    return folders;
}

// Makes folder and its missing parents 0755, and keeps the association's
// folders (below the home folder, or the data folder when it lies elsewhere) to their owner.
bool makeFolder(const QString &folder)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    const QString base = QDir::cleanPath(dataHome());
    const QString top = base.startsWith(home + QLatin1Char('/')) ? home : QFileInfo(base).path();
    const QStringList own = foldersBelow(top, folder);
    if (own.isEmpty())
        return QFileInfo(folder).isDir();
    for (const QString &p : foldersBelow(QStringLiteral("/"), folder)) {
        if (QFileInfo(p).isDir())
            continue;
        if (::mkdir(local(p).constData(), kFolderMode) == 0)
            ::chmod(local(p).constData(), kFolderMode);
        else if (errno != EEXIST)
            return false;
    }
    for (const QString &p : own)
        keepFolderToItsOwner(p);
    return QFileInfo(folder).isDir();
}

// True when path is already this user's regular file, 0644, holding content;
// a link is not followed.
bool holds(const QString &path, const QByteArray &content)
{
    const int fd = ::open(local(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile existing;
    struct stat st{};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 07777) == kFileMode && st.st_nlink == 1 && st.st_size == content.size();
    if (same && existing.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        same = existing.readAll() == content;
    ::close(fd);
    return same;
}

bool writeAll(int fd, const QByteArray &content)
{
    const char *p = content.constData();
    qint64 left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// The content goes to a new file beside path (0644) that then takes the name:
// whatever stood at the name (a link included) is replaced, never written through.
bool writeNewFile(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    QByteArray temporary = local(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool written = ::fchmod(fd, kFileMode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.constData(), local(path).constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

// Writes content to path unless it already holds it; true when the file is in
// place, and changed set when it was written.
bool writeIfChanged(const QString &path, const QByteArray &content, bool &changed)
{
    changed = false;
    if (!makeFolder(QFileInfo(path).absolutePath()))
        return false;
    if (holds(path, content))
        return true;
    changed = writeNewFile(path, content);
    return changed;
}

// The tool writes its caches under the same rule as the association.
void refreshCache(const QString &tool, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty())
        QProcess::startDetached(QStringLiteral("/bin/sh"),
                                {QStringLiteral("-c"), QStringLiteral("umask 022 && exec \"$0\" \"$1\""), program, folder});
}

} // namespace

QString dataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString quoteExecArgument(const QString &argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Field codes start with '%'; a literal one is doubled.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString desktopEntry(const QString &programPath)
{
    QString exec = quoteExecArgument(programPath);
    // Backslashes are escaped once more by the desktop entry's string rules.
    exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Brackenquill 2024\n"
                          "Comment=Prepare and file 2024 T1 income-tax returns\n"
                          "Exec=%1 %u\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "Categories=Office;Finance;\n"
                          "MimeType=%3;%4;\n")
        .arg(exec, QLatin1String(IconName), QLatin1String(MimeType), QLatin1String(SchemeMimeType));
}

QString mimePackage()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>Brackenquill 2024 return file</comment>\n"
                          "    <icon name=\"%2\"/>\n"
                          "    <glob pattern=\"*.r24\" case-sensitive=\"true\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(QLatin1String(MimeType), QLatin1String(IconName));
}

bool write(const QString &programPath, const QString &iconPath, bool refreshCaches)
{
    // an install's own entry serves its program: one of the user's would hide it
    if (QDir::isAbsolutePath(programPath) && !InstallLayout::desktopEntryOf(QFileInfo(programPath).path()).isEmpty())
        return true;
    const QString base = dataHome();
    bool all = true;
    bool changed = false;

    QByteArray icon;
    QFile iconFile(iconPath);
    if (iconFile.open(QIODevice::ReadOnly))
        icon = iconFile.readAll();
    if (!icon.isEmpty()) {
        const QString path = base + QStringLiteral("/icons/hicolor/48x48/mimetypes/") + QLatin1String(IconName) +
                             QStringLiteral(".png");
        all &= writeIfChanged(path, icon, changed);
        const QString appIcon =
            base + QStringLiteral("/icons/hicolor/48x48/apps/") + QLatin1String(IconName) + QStringLiteral(".png");
        all &= writeIfChanged(appIcon, icon, changed);
    } else {
        all = false;
    }

    const QString mimeFolder = base + QStringLiteral("/mime");
    all &= writeIfChanged(mimeFolder + QStringLiteral("/packages/") + QLatin1String(MimePackageName),
                          mimePackage().toUtf8(), changed);
    if (changed && refreshCaches)
        refreshCache(QStringLiteral("update-mime-database"), mimeFolder);

    const QString appFolder = base + QStringLiteral("/applications");
    all &= writeIfChanged(appFolder + QLatin1Char('/') + QLatin1String(DesktopFileName),
                          desktopEntry(programPath).toUtf8(), changed);
    if (changed && refreshCaches)
        refreshCache(QStringLiteral("update-desktop-database"), appFolder);
    return all;
}

QString localPathFromArgument(const QString &argument)
{
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return argument;
}

} // namespace FileAssociation
