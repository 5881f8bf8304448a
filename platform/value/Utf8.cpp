/*
 * Decodes UTF-8 one character at a time. Both public functions rest on the same decoder, so they
 * agree on what is well-formed.
 */
#include "platform/value/Utf8.h"

namespace platform {

namespace {

// The well-formed character at p (p < end); a length of 0 when the byte
// there begins none.
Utf8Character characterAt(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = *p;
    int length;
    char32_t code;
    if (lead < 0x80) {
        return {lead, 1};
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
        // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could begin only overlong forms,
        // and 0xF5 upwards would pass U+10FFFF.
        return {};
    }
    // Must come before the loop, which reads up to p[length - 1].
    if (end - p < length)
        return {};
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (p[i] & 0x3F);
    }
    // The bit patterns alone let more through: E0 80 80 decodes to 0, too small for three bytes,
    // and F4 90 80 80 to 0x110000.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF
        || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = characterAt(p, end).length;
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

Utf8Character firstUtf8Character(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    return characterAt(p, p + bytes.size());
}

} // namespace platform
