#include "batchlist.h"
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
constexpr int kChunk = 64 * 1024;
// No path is longer (PATH_MAX, its terminating NUL counted).
constexpr int kLongestPath = 4096;

// The blanks QByteArray::trimmed removes.
bool isBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The text of a line without the blanks around it, taken piece by piece, as
// long as it fits in a path: blanks inside are kept, a longer text is only marked.
class TrimmedText
{
public:
    void take(const char *bytes, qint64 size)
    {
        for (qint64 i = 0; i < size && !m_tooLong; ++i) {
            const char c = bytes[i];
            if (isBlankByte(c)) {
                if (m_text.isEmpty())
                    continue;
                if (m_text.size() + m_blanks.size() < kLongestPath)
                    m_blanks += c;
                else
                    m_blanksOverflow = true;
                continue;
            }
            if (m_blanksOverflow || m_text.size() + m_blanks.size() >= kLongestPath) {
                m_tooLong = true;
                m_text.clear();
                m_blanks.clear();
                break;
            }
            m_text += m_blanks;
            m_blanks.clear();
            m_text += c;
        }
    }
    // Only blanks so far.
    bool isBlank() const { return m_text.isEmpty() && !m_tooLong; }
    bool tooLong() const { return m_tooLong; }
    const QByteArray &text() const { return m_text; }

private:
    QByteArray m_text;   // from the first to the last byte that is not a blank
    QByteArray m_blanks; // blanks after the last one, while they fit
    bool m_blanksOverflow = false;
    bool m_tooLong = false;
};
} // namespace

struct BatchListReader::RawLine
{
    QByteArray held; // the whole line while it is short enough
    bool isHeld = true;
    qint64 offset = 0;
    qint64 length = 0; // bytes before the line feed
    char last = 0;     // the last of them
    TrimmedText text;  // a line not held: its text

    void take(const char *bytes, int size)
    {
        if (size == 0)
            return;
        last = bytes[size - 1];
        length += size;
        if (isHeld) {
            if (held.size() + size <= kLongestHeldLine) {
                held.append(bytes, size);
                return;
            }
            isHeld = false;
            text.take(held.constData(), held.size());
            held = QByteArray();
        }
        text.take(bytes, size);
    }
};

bool BatchListReader::fill()
{
    m_buffer.resize(kChunk);
    m_at = 0;
    const qint64 n = m_failed ? -1 : m_list.read(m_buffer.data(), kChunk);
    if (n < 0)
        m_failed = true;
    m_buffer.resize(int(qMax<qint64>(n, 0)));
    return n > 0;
}

// One line as it stands, up to its line feed or the end of the file. False at
// the end of the file with nothing read, and on a read error.
bool BatchListReader::readLine(RawLine &line)
{
    line = RawLine();
    line.offset = m_offset;
    bool any = false;
    for (;;) {
        if (m_at == m_buffer.size() && !fill())
            return any && !m_failed;
        any = true;
        const char *start = m_buffer.constData() + m_at;
        const int available = m_buffer.size() - m_at;
        const char *feed = static_cast<const char *>(std::memchr(start, '\n', size_t(available)));
        const int size = feed ? int(feed - start) : available;
        line.take(start, size);
        m_at += size;
        m_offset += size;
        if (feed) {
            ++m_at;
            ++m_offset;
            return true;
        }
    }
}

bool BatchListReader::next(BatchEntry &entry)
{
    RawLine raw;
    while (readLine(raw)) {
        entry = BatchEntry();
        if (raw.isHeld) {
            QByteArray line = raw.held;
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.size() <= 1)
                return false;
            if (line.trimmed().isEmpty())
                continue;
            // Blanks around the line and the whole path are dropped; blanks inside a path are kept.
            entry.path = (m_prefix + QFile::decodeName(line).trimmed()).trimmed();
            entry.line = line;
            return true;
        }
        if (raw.text.isBlank())
            continue;
        entry.lineHeld = false;
        entry.lineOffset = raw.offset;
        entry.lineLength = raw.length - (raw.last == '\r' ? 1 : 0);
        if (!raw.text.tooLong())
            entry.path = (m_prefix + QFile::decodeName(raw.text.text()).trimmed()).trimmed();
        return true;
    }
    return false;
}

bool BatchListReader::copyLine(const BatchEntry &entry, QIODevice &out) const
{
    QByteArray chunk(kChunk, Qt::Uninitialized);
    qint64 at = entry.lineOffset;
    qint64 left = entry.lineLength;
    while (left > 0) {
        const ssize_t n = ::pread(m_list.handle(), chunk.data(), size_t(qMin<qint64>(left, kChunk)), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || out.write(chunk.constData(), n) != n)
            return false;
        at += n;
        left -= n;
    }
    return true;
}
