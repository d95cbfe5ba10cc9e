/*
 * Builds FileStamp values from stat data, taken by path or by open descriptor, and compares them.
 * Equality covers identity, size and modification time, while ordering uses modification time
 * alone. A lookup that fails gives the default stamp, with known false.
 */
#include "filestamp.h"
#include <QFile>
#include <sys/stat.h>

FileStamp FileStamp::ofStat(const struct stat &st)
{
    FileStamp stamp;
    stamp.known = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modifiedSecs = qint64(st.st_mtim.tv_sec);
    stamp.modifiedNanos = qint64(st.st_mtim.tv_nsec);
    return stamp;
}

namespace {
FileStamp fromStat(const struct stat &st)
{
    return FileStamp::ofStat(st);
}
} // namespace

FileStamp FileStamp::ofPath(const QString &path)
{
    struct stat st{};
    // ::stat follows symbolic links. An empty path is turned away before any system call, and a
    // missing or unreadable file gives the unknown stamp.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileStamp();
    return fromStat(st);
}

FileStamp FileStamp::ofDescriptor(int fd)
{
    struct stat st{};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return FileStamp();
    return fromStat(st);
}

bool FileStamp::operator==(const FileStamp &other) const
{
    // Two unknown stamps compare equal, because both keep the zero defaults.
    return known == other.known && device == other.device && inode == other.inode && size == other.size
        && modifiedSecs == other.modifiedSecs && modifiedNanos == other.modifiedNanos;
}

bool FileStamp::changedAfter(const FileStamp &other) const
{
    // Only the modification time counts, seconds first and then nanoseconds. For example, 10 s 5
    // ns after 10 s 3 ns is true, equal times are false, and the result is false whenever either
    // stamp is unknown.
    return known && other.known
        && (modifiedSecs > other.modifiedSecs
            || (modifiedSecs == other.modifiedSecs && modifiedNanos > other.modifiedNanos));
}
