/*
 * Checks the conversion between QString and Windows-1252 bytes in both directions: first every
 * byte value, then chosen characters with their known bytes, and last text the code page can't
 * hold.
 */
#include "platform/value/Windows1252.h"

#include <gtest/gtest.h>

#include <QList>

using platform::fromWindows1252;
using platform::toWindows1252;

namespace {

TEST(Windows1252Test, EveryDefinedByteRoundTrips)
{
    // These five bytes have no character and decode to a question mark, which encodes as 0x3F, so
    // they can't round-trip.
    const QList<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, static_cast<char>(byte));
        const QString text = fromWindows1252(one);
        // Stops the test here unless there is exactly one character, since text[0] is read below.
        ASSERT_EQ(text.size(), 1) << byte;
        if (undefined.contains(byte)) {
            EXPECT_EQ(text, "?") << byte;
        } else {
            EXPECT_EQ(toWindows1252(text), one) << byte;
            // Outside 0x80-0x9F a byte equals its character's Unicode number.
            if (byte < 0x80 || byte >= 0xA0) {
                EXPECT_EQ(text[0].unicode(), byte) << byte;
            }
        }
    }
}

TEST(Windows1252Test, CodePageCharacters)
{
    const struct {
        char16_t character;
        unsigned char byte;
    } cases[] = {
        {u'\u20AC', 0x80}, {u'\u201A', 0x82}, {u'\u0192', 0x83}, {u'\u2026', 0x85}, {u'\u0160', 0x8A},
        {u'\u017D', 0x8E}, {u'\u2018', 0x91}, {u'\u2019', 0x92}, {u'\u201C', 0x93}, {u'\u2013', 0x96},
        {u'\u2014', 0x97}, {u'\u2122', 0x99}, {u'\u0153', 0x9C}, {u'\u017E', 0x9E}, {u'\u0178', 0x9F},
        {u'\u00A0', 0xA0}, {u'\u00E9', 0xE9}, {u'\u00FF', 0xFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toWindows1252(QString(QChar(c.character))), QByteArray(1, static_cast<char>(c.byte)))
            << std::hex << int(c.character);
        EXPECT_EQ(fromWindows1252(QByteArray(1, static_cast<char>(c.byte))), QString(QChar(c.character)))
            << std::hex << int(c.byte);
    }
}

TEST(Windows1252Test, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The literal is split after \x80 because a hex escape would take the following 5 as another
    // digit. The euro sign becomes the byte 0x80, while the last two characters have no byte and
    // give one mark each.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Caf\u00e9 \u20ac5 \u0101\u4e2d")), QByteArray("Caf\xe9 \x80" "5 ??"));
    // C1 controls are not in the code page, whose bytes 0x80-0x9F mean other characters.
    EXPECT_EQ(toWindows1252(QString(QChar(0x0081))), QByteArray("?"));
    EXPECT_EQ(toWindows1252(QString(QChar(0x0080))), QByteArray("?"));
    // A character beyond 16 bits is one mark, not two; a lone surrogate is one too.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("a\U0001F600b")), QByteArray("a?b"));
    EXPECT_EQ(toWindows1252(QString(QChar(0xD800)) + u'x'), QByteArray("?x"));
    EXPECT_EQ(toWindows1252(QString()), QByteArray());
}

} // namespace
