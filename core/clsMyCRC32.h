#pragma once

#include <QString>

#include <QtGlobal>

namespace core {

// The checksum behind every certificate key: the standard CRC-32 (zlib, IEEE
// 802.3) of the Windows-1252 bytes of the text's characters from the SECOND
// to the last. The first character never counts, so texts of fewer than two
// characters give 0. A character outside Windows-1252 counts as '?'. The
// result is the checksum's 32 bits read as a signed integer. Stored keys and
// reported certificate numbers depend on every detail of this rule.
class clsMyCRC32 {
public:
    qint32 GetCRC32(const QString& strArray) const;
};

} // namespace core
