#include "platform/value/Utf8.h"

namespace platform {

namespace {

// The length of the well-formed character at p (p < end), 0 when the byte
// there begins none.
int characterLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = *p;
    int length;
    char32_t code;
    if (lead < 0x80) {
        return 1;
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
        return 0;
    }
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF
        || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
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
        const int length = characterLength(p, end);
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

QString escapedUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    QString text;
    const auto* sound = p; // the start of the well-formed run not yet written
    while (p < end) {
        const int length = *p == 0 ? 0 : characterLength(p, end);
        if (length > 0) {
            p += length;
            continue;
        }
        text += QString::fromUtf8(reinterpret_cast<const char*>(sound), p - sound);
        text += QStringLiteral("\\x") + QString::number(*p, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        sound = ++p;
    }
    text += QString::fromUtf8(reinterpret_cast<const char*>(sound), p - sound);
    return text;
}

} // namespace platform
