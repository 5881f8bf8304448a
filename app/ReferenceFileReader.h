#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <stdexcept>

namespace app {

// A reference-table file that cannot be opened or read: its name and the
// system's reason. Kept apart from database failures, so the user is told
// which of the two went wrong.
class ReferenceFileError : public std::runtime_error {
public:
    ReferenceFileError(const QString& path, const QString& reason);

    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// The text encodings a reference-table file may come in: Windows-1252, the
// file format's own, or UTF-8.
enum class ReferenceFileEncoding { Windows1252, Utf8 };

// Reads a reference-table file line by line, holding one block of the file
// and one line ahead, so a file of any size is read in constant memory. Lines come
// without their line end ("\n" or "\r\n"); a final line break ends the last
// line rather than starting an empty one. A UTF-8 byte-order mark at the
// start of the file is not part of the first line. Throws ReferenceFileError
// when the file cannot be opened or a read fails.
class ReferenceFileReader {
public:
    explicit ReferenceFileReader(const QString& path);

    bool hasLine() const { return m_hasNext; }
    // The next line as stored in the file; only while hasLine().
    QByteArray takeLine();

    bool startsWithByteOrderMark() const { return m_byteOrderMark; }
    // The lines handed out so far.
    qint64 linesRead() const { return m_linesRead; }

private:
    void readAhead();

    QString m_path;
    QFile m_file;
    QByteArray m_block; // the part of the file read and not yet cut into lines, from m_at
    qsizetype m_at = 0;
    bool m_atEnd = false;
    QByteArray m_next;
    bool m_hasNext = false;
    bool m_byteOrderMark = false;
    qint64 m_linesRead = 0;
};

// The number of lines a ReferenceFileReader hands out for the file, read in
// large blocks without splitting it. Throws ReferenceFileError as the reader does.
qint64 countReferenceFileLines(const QString& path);

// Follows the bytes of a file and tells which encoding they are in: UTF-8
// when the file starts with a byte-order mark, or when it is valid UTF-8 and
// holds at least one character beyond ASCII; Windows-1252 otherwise.
class ReferenceEncodingDetector {
public:
    void startsWithByteOrderMark() { m_byteOrderMark = true; }
    void add(const QByteArray& line);
    ReferenceFileEncoding encoding() const;

private:
    bool m_byteOrderMark = false;
    bool m_validUtf8 = true;
    bool m_beyondAscii = false;
};

// The text of a line in the file's encoding.
QString decodeReferenceLine(QByteArrayView line, ReferenceFileEncoding encoding);

} // namespace app
