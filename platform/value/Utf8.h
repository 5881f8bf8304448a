#pragma once

#include <QByteArrayView>

namespace platform {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points beyond U+10FFFF).
bool isValidUtf8(QByteArrayView bytes);

// The well-formed character that UTF-8 bytes begin with: its code point and
// the number of bytes it takes; a length of 0 when they begin with none (or
// are empty).
struct Utf8Character {
    char32_t code = 0;
    int length = 0;
};
Utf8Character firstUtf8Character(QByteArrayView bytes);

} // namespace platform
