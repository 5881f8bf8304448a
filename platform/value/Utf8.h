#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points beyond U+10FFFF).
bool isValidUtf8(QByteArrayView bytes);

// The text of UTF-8 bytes as a message shows what they hold: each zero byte
// and each byte that is not part of a well-formed character written as \xHH
// (two upper-case hexadecimal digits), the rest as the characters they are.
QString escapedUtf8(QByteArrayView bytes);

} // namespace platform
