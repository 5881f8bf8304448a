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

// GetCRC32 of texts joined one after the other, taken a text at a time so
// that the joined text is never held: add each text in order, then value()
// is what GetCRC32 gives for their join.
class RunningCRC32 {
public:
    void add(QStringView text);
    qint32 value() const;

private:
    unsigned long m_crc = 0;
    qint64 m_characters = 0; // of the join so far, the first included
};

} // namespace core
