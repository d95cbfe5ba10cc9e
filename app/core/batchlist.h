#pragma once
// The list of a batch run, read one line at a time: whatever the list, no more
// than a buffer and one path's worth of a line is held.
#include <QByteArray>
#include <QFile>
#include <QString>

// One line of the list: as it stands, and the path of its return file.
struct BatchEntry
{
    // The line without its end. A line longer than any path is not held: it
    // is where lineOffset and lineLength say in the list.
    QByteArray line;
    bool lineHeld = true;
    qint64 lineOffset = 0;
    qint64 lineLength = 0;
    // Empty for a line whose text is longer than any path (no such file).
    QString path;
};

class BatchListReader
{
public:
    // Lines longer than this many bytes are not held.
    static constexpr int kLongestHeldLine = 4097;

    BatchListReader(QFile &list, const QString &prefix) : m_list(list), m_prefix(prefix) {}

    // The next entry. False at the end of the list: the end of the file, an
    // empty line or a line of one character (LF or CR LF ends a line), or a read
    // error. Lines of blanks alone are passed over.
    bool next(BatchEntry &entry);
    // True when the list could not be read to its end.
    bool failed() const { return m_failed; }
    // Copies a line that was not held from the list to out; false when it could not be read whole.
    bool copyLine(const BatchEntry &entry, QIODevice &out) const;

private:
    struct RawLine;
    bool readLine(RawLine &line);
    bool fill();

    QFile &m_list;
    QString m_prefix;
    QByteArray m_buffer;
    int m_at = 0;
    qint64 m_offset = 0; // of m_buffer[m_at] in the list
    bool m_failed = false;
};
