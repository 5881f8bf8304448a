#include "core/clsMyCRC32.h"

#include "platform/value/Windows1252.h"

#include <zlib.h>

namespace core {

qint32 clsMyCRC32::GetCRC32(const QString& strArray) const
{
    if (strArray.size() < 2)
        return 0;
    const QByteArray bytes = platform::toWindows1252(strArray.mid(1));
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()),
        static_cast<uInt>(bytes.size()));
    return static_cast<qint32>(static_cast<quint32>(crc));
}

} // namespace core
