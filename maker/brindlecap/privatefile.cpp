/*
 * Writes files so that readers see either the old or the whole new content, readable only by their
 * owner. ReplacingFile is a QIODevice: open creates a hidden, randomly named temporary beside the
 * final target of the path, following symbolic links. Writes gather in a buffer that goes to disk
 * in 64 KiB chunks. commit syncs the data, renames the temporary into place (in NewFileOnly mode
 * only onto a free name) and syncs the folder; failure or destruction before that closes and
 * deletes the temporary. The removeStale functions find temporaries a killed save left by name,
 * owner, age and content, and delete one only while its name still leads to the checked file.
 */
#include "privatefile.h"
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <cctype>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// the owner bits of the mode (the "User" flags only tell what this process may do)
constexpr QFileDevice::Permissions kOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Every bit here makes a file reachable by others; makePrivateFile clears all of them and keeps
// the owner's bits.
constexpr QFileDevice::Permissions kGroupAndOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kOwnerAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Bytes a temporary gathers before they go to the disk.
constexpr int kWriteChunk = 64 * 1024;
// A temporary for report.xml is named ".report.xml.bqsave-" plus six letters or digits;
// isTemporaryName accepts exactly that shape.
const QLatin1String kTemporaryTag(".bqsave-");
constexpr int kTemporaryRandomChars = 6;

// The file a write to path replaces: a symbolic link stays and its target is replaced.
QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    // Links are followed one hop at a time for at most 128 hops; a loop or a longer chain still
    // ends on a link, and then path itself is returned.
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QString temporaryPrefix(const QFileInfo &target)
{
    return QLatin1Char('.') + target.fileName() + kTemporaryTag;
}

QString randomLettersAndDigits(int count)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
    return text;
}

bool isTemporaryName(const QString &name, const QString &prefix)
{
    // The length must be the prefix plus exactly six characters.
    if (name.size() != prefix.size() + kTemporaryRandomChars || !name.startsWith(prefix))
        return false;
    for (int i = prefix.size(); i < name.size(); ++i) {
        const ushort c = name.at(i).unicode();
        // The c > 127 test comes first because isalnum is only defined for values an unsigned char
        // can hold.
        if (c > 127 || !std::isalnum(c))
            return false;
    }
    return true;
}

// The open file of size bytes is empty, or begins with leadingBytes.
bool holdsOnly(int fd, off_t size, const QByteArray &leadingBytes)
{
    if (size == 0)
        return true;
    // With nothing to compare, or a file shorter than the expected head, the file holds something
    // else and is not treated as stale.
    if (leadingBytes.isEmpty() || size < leadingBytes.size())
        return false;
    QByteArray head(leadingBytes.size(), '\0');
    for (int got = 0; got < head.size();) {
        const ssize_t n = ::read(fd, head.data() + got, size_t(head.size() - got));
        // An interrupted read is retried; zero means the file ended sooner than its size said.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += int(n);
    }
    return head == leadingBytes;
}

qint64 modifiedMSecs(const struct stat &st)
{
    // Milliseconds since the epoch, the same scale as staleBefore uses.
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// The file at path is a temporary a killed save left: a regular file of this user,
// last changed before beforeMSecs, holding nothing or leadingBytes (anything when
// leadingBytes is null). It is opened without following a link or waiting on a
// FIFO, and checked through that descriptor; identity is what was checked.
bool isStaleTemporary(const QByteArray &path, const QByteArray *leadingBytes, qint64 beforeMSecs,
                      struct stat &identity)
{
    // O_NOFOLLOW makes a link at path fail to open, so it is never judged; O_NONBLOCK keeps the
    // open from hanging on a FIFO.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool stale = ::fstat(fd, &identity) == 0 && S_ISREG(identity.st_mode) && identity.st_uid == ::getuid()
        && modifiedMSecs(identity) <= beforeMSecs && (!leadingBytes || holdsOnly(fd, identity.st_size, *leadingBytes));
    ::close(fd);
    return stale;
}

// Removes path when the name still leads to the file that was checked.
bool removeIfStill(const QByteArray &path, const struct stat &checked)
{
    struct stat now{};
    // The unlink happens only if the name's device and inode, read without following a link, still
    // equal those checked through the descriptor.
    return ::lstat(path.constData(), &now) == 0 && now.st_dev == checked.st_dev && now.st_ino == checked.st_ino
        && ::unlink(path.constData()) == 0;
}

// A rename lasts through a power cut only once its folder reaches the disk.
bool syncFolderOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // errno is kept across close so failWithSystemError reports the fsync failure.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

mode_t ownerMode(QFileDevice::Permissions permissions)
{
    // Only owner read and write carry over; execute and all group and other bits are dropped.
    return (permissions & QFileDevice::ReadOwner ? S_IRUSR : 0) | (permissions & QFileDevice::WriteOwner ? S_IWUSR : 0);
}
} // namespace

QFileDevice::Permissions privateFilePermissions(const QString &existingPath)
{
    const QFileInfo info(existingPath);
    // No file there, or a folder: a new file gets owner read and write.
    if (!info.isFile())
        return kOwnerReadWrite;
    const QFileDevice::Permissions current = QFile::permissions(existingPath);
    const QFileDevice::Permissions kept = current & kOwnerReadWrite;
    // a file its owner cannot write is kept as it is; an empty mode would lock the owner out
    return kept ? kept : kOwnerReadWrite;
}

bool makePrivateFile(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        // O_EXCL with mode 0600 creates the file private from the start; the umask can only remove
        // bits.
        const int fd = ::open(local.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0)
            return QFileInfo::exists(path);
        ::close(fd);
        return true;
    }
    if (!info.isFile())
        return false;
    const QFileDevice::Permissions p = QFile::permissions(path);
    // A file already closed to group and other is left alone; otherwise only those bits are
    // cleared.
    return !(p & kGroupAndOther) || QFile::setPermissions(path, p & ~kGroupAndOther);
}

QString cannotWriteText(const QString &path, const QString &reason)
{
    return QStringLiteral("The file %1 cannot be written: %2").arg(path, reason);
}

bool writeFileWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    ReplacingFile file(path);
    // The short-circuit commits only after the whole buffer was accepted; cancel then closes the
    // device and deletes the temporary.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, cannotWriteText(path, file.errorString()));
        file.cancel();
        return false;
    }
    return true;
}

ReplacingFile::ReplacingFile(const QString &target, Mode mode) : m_target(target), m_mode(mode) {}

ReplacingFile::~ReplacingFile()
{
    // Destroying an uncommitted file discards the temporary and leaves the target untouched; after
    // commit m_temporary is empty and nothing is unlinked.
    cancel();
}

bool ReplacingFile::open(OpenMode)
{
    if (isOpen()) {
        setErrorString(QStringLiteral("the file is already open"));
        return false;
    }
    // NewFileOnly takes the path as given, so a link there counts as a taken name rather than
    // being followed.
    const QFileInfo target(m_mode == NewFileOnly ? m_target : finalTarget(m_target));
    m_replaced = target.absoluteFilePath();
    struct stat existing{};
    if (m_mode == NewFileOnly && ::lstat(QFile::encodeName(m_replaced).constData(), &existing) == 0)
        return fail(systemReason(EEXIST));
    if (target.isDir())
        return fail(QStringLiteral("it is a folder"));
    // The write check is on the target itself; the rename needs only the folder to be writable, so
    // a read-only target would otherwise be replaced.
    if (target.exists() && ::access(QFile::encodeName(target.filePath()).constData(), W_OK) != 0)
        return failWithSystemError();
    // The result keeps the owner's read and write bits of the old file, or gets 0600 when there is
    // none.
    const mode_t mode = ownerMode(privateFilePermissions(target.filePath()));
    const QString stem = target.absoluteDir().filePath(temporaryPrefix(target));
    // Up to 100 random names are tried; EEXIST only means a name is taken, while any other error,
    // such as a read-only folder, stops at once.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        const QString candidate = stem + randomLettersAndDigits(kTemporaryRandomChars);
        m_fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (m_fd >= 0)
            m_temporary = candidate;
        else if (errno != EEXIST)
            return failWithSystemError();
    }
    if (m_fd < 0)
        return fail(systemReason(EEXIST));
    // fchmod runs only when the mode differs from 0600, for example 0400 for a read-only target.
    if (mode != (S_IRUSR | S_IWUSR) && ::fchmod(m_fd, mode) != 0)
        return failWithSystemError();
    m_buffer.reserve(kWriteChunk);
    // Unbuffered makes QIODevice pass each write straight to writeData, which does its own
    // gathering.
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 ReplacingFile::writeData(const char *data, qint64 len)
{
    if (m_fd < 0)
        return -1;
    // Three writes of 30 KiB: the first two stay in memory, the third brings the buffer to 90 KiB
    // and all of it is written.
    m_buffer.append(data, int(len));
    if (m_buffer.size() >= kWriteChunk && !flush())
        return -1;
    return len;
}

bool ReplacingFile::flush()
{
    if (m_fd < 0)
        return false;
    const char *p = m_buffer.constData();
    qint64 left = m_buffer.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns zero would loop forever, so it is reported as an I/O error.
        if (n <= 0)
            return n == 0 ? fail(systemReason(EIO)) : failWithSystemError();
        p += n;
        left -= n;
    }
    m_buffer.clear();
    return true;
}

bool ReplacingFile::commit()
{
    if (m_fd < 0 || !flush())
        return false;
    if (::fsync(m_fd) != 0)
        return failWithSystemError();
    // the rename keeps the file's identity, size and time
    const FileStamp written = FileStamp::ofDescriptor(m_fd);
    const int fd = m_fd;
    // m_fd is cleared before close so that, if close fails, dropTemporary does not close it again
    // but still unlinks the temporary.
    m_fd = -1;
    if (::close(fd) != 0)
        return failWithSystemError();
    const bool placed = m_mode == NewFileOnly ? renameWithoutReplacing(m_temporary, m_replaced)
                                              : ::rename(QFile::encodeName(m_temporary).constData(),
                                                         QFile::encodeName(m_replaced).constData()) == 0;
    if (!placed)
        return failWithSystemError();
    // After the rename the temporary's name is gone; clearing it keeps dropTemporary from
    // unlinking that name later.
    m_temporary.clear();
    m_written = written;
    // A failed folder sync returns false although the new content is already in place.
    if (!syncFolderOf(m_replaced))
        return failWithSystemError();
    // The device is closed only on success; failures leave it open until cancel or close.
    QIODevice::close();
    return true;
}

void ReplacingFile::cancel()
{
    dropTemporary();
    if (isOpen())
        QIODevice::close();
}

// The device stays open (a stream's later writes fail quietly) until cancel or close.
bool ReplacingFile::fail(const QString &reason)
{
    setErrorString(reason);
    dropTemporary();
    return false;
}

bool ReplacingFile::failWithSystemError()
{
    return fail(systemReason(errno));
}

void ReplacingFile::dropTemporary()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(m_temporary).constData());
    m_temporary.clear();
    // Bytes still buffered are discarded along with the temporary.
    m_buffer.clear();
}

namespace {
qint64 staleBefore(int minAgeSeconds)
{
    // With minAgeSeconds 3600, only files last changed an hour ago or earlier count as stale.
    return QDateTime::currentMSecsSinceEpoch() - qint64(minAgeSeconds) * 1000;
}

// The temporaries of path that isStaleTemporary finds.
int removeStale(const QString &path, const QByteArray *leadingBytes, int minAgeSeconds)
{
    const QFileInfo target(finalTarget(path));
    if (target.fileName().isEmpty())
        return 0;
    const QString prefix = temporaryPrefix(target);
    const qint64 before = staleBefore(minAgeSeconds);
    int removed = 0;
    // QDir::Hidden is needed because every temporary name begins with a dot.
    QDirIterator it(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (!isTemporaryName(it.fileName(), prefix))
            continue;
        const QByteArray candidate = QFile::encodeName(it.filePath());
        struct stat checked{};
        if (isStaleTemporary(candidate, leadingBytes, before, checked) && removeIfStill(candidate, checked))
            ++removed;
    }
    return removed;
}
} // namespace

int removeStaleSaveFiles(const QString &path, const QByteArray &leadingBytes, int minAgeSeconds)
{
    return removeStale(path, &leadingBytes, minAgeSeconds);
}

int removeStaleTemporaries(const QString &path, bool pathToo, int minAgeSeconds)
{
    // Temporaries are looked up beside the link's final target, while path itself is checked where
    // it stands.
    int removed = removeStale(path, nullptr, minAgeSeconds);
    // path itself where it stands: a link there is neither followed nor removed
    const QByteArray own = QFile::encodeName(path);
    struct stat checked{};
    if (pathToo && isStaleTemporary(own, nullptr, staleBefore(minAgeSeconds), checked) && removeIfStill(own, checked))
        ++removed;
    return removed;
}

bool renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    // RENAME_NOREPLACE fails with EEXIST on a taken name; EINVAL, ENOSYS or ENOTSUP mean the
    // kernel or file system lacks it, and the hard-link path below is tried.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    // a file system without the exclusive rename: a hard link is made only on a free name
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // When hard links fail for another reason, a plain rename is used, but only after lstat finds
    // no entry at the target.
    struct stat taken{};
    if (::lstat(target.constData(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(source.constData(), target.constData()) == 0;
}

bool makePrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    // the folders missing now, innermost last
    QStringList missing;
    // For /a/b/c where only /a exists, missing becomes /a/b then /a/b/c; the loop stops at the
    // root, where path() returns the path unchanged.
    for (QString p = absolute; !p.isEmpty() && !QFileInfo::exists(p); p = QFileInfo(p).path()) {
        missing.prepend(p);
        if (QFileInfo(p).path() == p)
            break;
    }
    if (!QDir().mkpath(absolute))
        return false;
    // Only folders this call created become owner-only; folders that already existed keep their
    // mode, and a failed setPermissions is not reported.
    for (const QString &made : qAsConst(missing))
        QFile::setPermissions(made, kOwnerAll);
    return true;
}
