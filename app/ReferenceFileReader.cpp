/*
 * Cuts a file's bytes into lines, counts them and settles their encoding. The reader holds the
 * next line ready at all times, so asking for another line costs no read and a read error surfaces
 * one line early, even in the constructor. Lines stay raw bytes until they are decoded, because
 * the detector has to see the lines before the encoding is known.
 */
#include "app/ReferenceFileReader.h"

#include "platform/value/Utf8.h"
#include "platform/value/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace app {

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

ReferenceFileError::ReferenceFileError(const QString& path, const QString& reason)
    : std::runtime_error((QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + reason).toStdString())
    , m_path(path)
    , m_reason(reason)
{
}

ReferenceFileReader::ReferenceFileReader(const QString& path)
    : m_path(path)
    , m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        throw ReferenceFileError(path, m_file.errorString());
    readAhead();
    // The mark is removed after the first read-ahead. A file holding nothing but the mark still
    // hands out one empty line, which agrees with the line count below.
    if (m_hasNext && m_next.startsWith(ByteOrderMark)) {
        m_byteOrderMark = true;
        m_next.remove(0, 3);
    }
}

QByteArray ReferenceFileReader::takeLine()
{
    QByteArray line = std::move(m_next);
    ++m_linesRead;
    readAhead();
    return line;
}

void ReferenceFileReader::readAhead()
{
    // The file is read in large blocks and the lines cut out of them: one copy
    // per line, however long the file.
    constexpr qsizetype BlockSize = 1 << 20;
    // The next line is gathered piece by piece: a block without a line feed is appended whole and
    // the search goes on in the following block.
    m_next.clear();
    for (;;) {
        const char* begin = m_block.constData() + m_at;
        const qsizetype left = m_block.size() - m_at;
        if (const auto* end = static_cast<const char*>(left > 0 ? std::memchr(begin, '\n', std::size_t(left)) : nullptr)) {
            m_next.append(begin, end - begin);
            m_at += (end - begin) + 1;
            m_hasNext = true;
            break;
        }
        m_next.append(begin, left);
        m_at = m_block.size();
        if (m_atEnd) {
            // At the end of the file only leftover bytes make a line: "a\nb" gives two lines,
            // "a\n" just one.
            m_hasNext = !m_next.isEmpty();
            break;
        }
        m_block.resize(BlockSize);
        const qint64 read = m_file.read(m_block.data(), BlockSize);
        if (read < 0 || m_file.error() != QFileDevice::NoError)
            throw ReferenceFileError(m_path, m_file.errorString());
        m_block.resize(qsizetype(read));
        m_at = 0;
        m_atEnd = read == 0;
    }
    // Done once the line is complete, so a "\r\n" split between two blocks is still recognized.
    if (m_next.endsWith('\r'))
        m_next.chop(1);
}

qint64 countReferenceFileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReferenceFileError(path, file.errorString());
    constexpr qint64 BlockSize = 1 << 20;
    QByteArray block(BlockSize, Qt::Uninitialized);
    qint64 lines = 0;
    // Starting with a line feed makes an empty file count 0 lines. "a\nb" has one line feed and
    // ends in "b", so it counts 1 + 1 = 2.
    char last = '\n';
    for (;;) {
        const qint64 read = file.read(block.data(), BlockSize);
        if (read < 0)
            throw ReferenceFileError(path, file.errorString());
        if (read == 0)
            break;
        lines += std::count(block.constData(), block.constData() + read, '\n');
        last = block[read - 1];
    }
    // A last line without its line end is a line too.
    return last == '\n' ? lines : lines + 1;
}

void ReferenceEncodingDetector::add(const QByteArray& line)
{
    // One invalid line settles the matter for good; a later valid line must not set the flag back.
    if (!m_validUtf8)
        return;
    bool beyondAscii = false;
    for (char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            beyondAscii = true;
            break;
        }
    }
    if (!beyondAscii)
        return;
    m_beyondAscii = true;
    // Checking line by line is enough, as a line feed byte is never part of a longer UTF-8
    // character.
    m_validUtf8 = platform::isValidUtf8(line);
}

ReferenceFileEncoding ReferenceEncodingDetector::encoding() const
{
    // A byte-order mark decides for UTF-8 even if some line was invalid. A file of ASCII alone
    // comes out as Windows-1252, which reads those bytes the same way.
    return m_byteOrderMark || (m_validUtf8 && m_beyondAscii) ? ReferenceFileEncoding::Utf8
                                                             : ReferenceFileEncoding::Windows1252;
}

QString decodeReferenceLine(QByteArrayView line, ReferenceFileEncoding encoding)
{
    return encoding == ReferenceFileEncoding::Utf8 ? QString::fromUtf8(line) : platform::fromWindows1252(line);
}

} // namespace app
