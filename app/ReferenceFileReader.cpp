#include "app/ReferenceFileReader.h"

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
    m_validUtf8 = isValidUtf8(line);
}

ReferenceFileEncoding ReferenceEncodingDetector::encoding() const
{
    return m_byteOrderMark || (m_validUtf8 && m_beyondAscii) ? ReferenceFileEncoding::Utf8
                                                             : ReferenceFileEncoding::Windows1252;
}

bool isValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        int length;
        char32_t code;
        if (lead < 0x80) {
            ++p;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF
            || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += length;
    }
    return true;
}

QString decodeReferenceLine(QByteArrayView line, ReferenceFileEncoding encoding)
{
    return encoding == ReferenceFileEncoding::Utf8 ? QString::fromUtf8(line) : platform::fromWindows1252(line);
}

} // namespace app
