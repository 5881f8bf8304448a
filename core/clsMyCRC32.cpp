#include "core/clsMyCRC32.h"

#include "platform/value/Windows1252.h"

#include <zlib.h>

#include <algorithm>

namespace core {

qint32 clsMyCRC32::GetCRC32(const QString& strArray) const
{
    if (strArray.size() < 2)
        return 0;
    const QStringView text = QStringView(strArray).mid(1);
    uLong crc = crc32(0L, Z_NULL, 0);
    // ASCII characters are their own Windows-1252 bytes: the text is taken in
    // pieces of them, without a copy, up to the first character that is not.
    Bytef piece[256];
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype length = std::min<qsizetype>(text.size() - at, qsizetype(sizeof piece));
        qsizetype i = 0;
        for (; i < length && text[at + i].unicode() < 0x80; ++i)
            piece[i] = Bytef(text[at + i].unicode());
        if (i < length)
            break;
        crc = crc32(crc, piece, uInt(length));
        at += length;
    }
    if (at < text.size()) {
        const QByteArray bytes = platform::toWindows1252(text.mid(at).toString());
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size()));
    }
    return static_cast<qint32>(static_cast<quint32>(crc));
}

void RunningCRC32::add(QStringView text)
{
    if (text.isEmpty())
        return;
    if (m_characters == 0)
        m_crc = crc32(0L, Z_NULL, 0);
    // The join's first character never counts.
    const QStringView counted = m_characters == 0 ? text.mid(1) : text;
    m_characters += text.size();
    Bytef piece[256];
    qsizetype at = 0;
    while (at < counted.size()) {
        const qsizetype length = std::min<qsizetype>(counted.size() - at, qsizetype(sizeof piece));
        qsizetype i = 0;
        for (; i < length && counted[at + i].unicode() < 0x80; ++i)
            piece[i] = Bytef(counted[at + i].unicode());
        if (i < length)
            break;
        m_crc = crc32(m_crc, piece, uInt(length));
        at += length;
    }
    if (at < counted.size()) {
        const QByteArray bytes = platform::toWindows1252(counted.mid(at).toString());
        m_crc = crc32(m_crc, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size()));
    }
}

qint32 RunningCRC32::value() const
{
    return m_characters < 2 ? 0 : static_cast<qint32>(static_cast<quint32>(m_crc));
}

} // namespace core
