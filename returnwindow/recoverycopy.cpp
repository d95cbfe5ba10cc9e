#include "recoverycopy.h"
#include "privatefile.h"
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace recoverycopy {

QString distrust(const struct stat &copy, const FileStamp &returnFile, uid_t user)
{
    if (S_ISLNK(copy.st_mode))
        return QStringLiteral("it is a symbolic link");
    if (!S_ISREG(copy.st_mode))
        return QStringLiteral("it is not a regular file");
    if (copy.st_uid != user)
        return QStringLiteral("it belongs to another user");
    if (copy.st_mode & (S_IRWXG | S_IRWXO))
        return QStringLiteral("other users may read or change it");
    if (copy.st_nlink != 1)
        return QStringLiteral("it has another name as well (a hard link)");
    if (returnFile.known && !FileStamp::ofStat(copy).changedAfter(returnFile))
        return QStringLiteral("it is not newer than the return file, which was written after it");
    return QString();
}

Examined examine(const QString &copyPath, const FileStamp &returnFile)
{
    Examined found;
    struct stat st{};
    if (::lstat(QFile::encodeName(copyPath).constData(), &st) != 0)
        return found;
    found.present = true;
    found.stamp = FileStamp::ofStat(st);
    found.distrust = distrust(st, returnFile, ::getuid());
    return found;
}

QString setAside(const QString &copyPath, QString &error)
{
    constexpr int kNames = 100;
    for (int n = 1; n <= kNames; ++n) {
        const QString aside = copyPath + QStringLiteral(".set-aside") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        if (renameWithoutReplacing(copyPath, aside))
            return aside;
        if (errno != EEXIST)
            break;
    }
    error = QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

} // namespace recoverycopy
