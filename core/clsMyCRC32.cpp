#include "core/clsMyCRC32.h"

#include "platform/value/Windows1252.h"

#include <zlib.h>

#include <algorithm>

namespace core {

namespace {

// Adds text's Windows-1252 bytes to crc. ASCII characters are their own
// Windows-1252 bytes: the text is taken in pieces of them, without a copy, up
// to the first character that is not; the rest is converted once.
uLong addWindows1252(uLong crc, QStringView text)
{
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
    return crc;
}

} // namespace

qint32 clsMyCRC32::GetCRC32(const QString& strArray) const
{
    if (strArray.size() < 2)
        return 0;
    const uLong crc = addWindows1252(crc32(0L, Z_NULL, 0), QStringView(strArray).mid(1));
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
    m_crc = addWindows1252(m_crc, counted);
}

qint32 RunningCRC32::value() const
{
    return m_characters < 2 ? 0 : static_cast<qint32>(static_cast<quint32>(m_crc));
}

} // namespace core
