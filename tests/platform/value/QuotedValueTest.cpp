#include "platform/value/QuotedValue.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <string>

using platform::MostQuotedCharacters;
using platform::quotedText;
using platform::quotedUtf8;

namespace {

const QString Ellipsis(QChar(0x2026));

// What a message shows of a value: every character that would break its
// lines, turn it around, show as nothing or as a plain space, and the
// ellipsis that marks a cut, is escaped as a NUL or a wrong byte is, and a
// backslash or a double quote is escaped so that no value reads as another;
// the rest shows as it is, between double quotes.
TEST(QuotedValueTest, EscapesWhatWouldBreakTurnOrHideTheMessage)
{
    const struct {
        const char* name;
        QString text;
        const char* quoted;
    } cases[] = {
        {"plain text", QStringLiteral("Alder Creek"), "\"Alder Creek\""},
        {"the empty text", QString(), "\"\""},
        {"letters beyond ASCII and a character beyond the BMP", QString::fromUtf8("Pe\u00f1a \U0001F600"),
            "\"Pe\u00f1a \U0001F600\""},
        {"a NUL", QStringLiteral("said") + QChar(0) + QStringLiteral("yes"), "\"said\\x00yes\""},
        {"line ends and a tab", QStringLiteral("one\r\ntwo\tthree"), "\"one\\x0D\\x0Atwo\\x09three\""},
        {"bell, escape and delete", QStringLiteral("\a\x1b\x7f"), "\"\\x07\\x1B\\x7F\""},
        {"a control character above ASCII", QString(QChar(0x85)), "\"\\u0085\""},
        {"line and paragraph separators", QString::fromUtf8("a\u2028b\u2029c"), "\"a\\u2028b\\u2029c\""},
        {"a right-to-left override and its end", QString::fromUtf8("\u202Eelif eht\u202C"), "\"\\u202Eelif eht\\u202C\""},
        {"marks and isolates", QString::fromUtf8("\u200E\u200F\u061C\u2066\u2069"),
            "\"\\u200E\\u200F\\u061C\\u2066\\u2069\""},
        {"a backslash sequence that reads as an escape", QStringLiteral("\\x00"), "\"\\\\x00\""},
        {"a double quote", QStringLiteral("a\"b"), "\"a\\\"b\""},
        {"a zero-width space", QString::fromUtf8("6201\u200B0"), "\"6201\\u200B0\""},
        {"a byte-order mark", QChar(0xFEFF) + QStringLiteral("61010"), "\"\\uFEFF61010\""},
        {"a soft hyphen", QString::fromUtf8("Alder\u00ADCreek"), "\"Alder\\u00ADCreek\""},
        {"a format character beyond the BMP", QString::fromUtf8("\U000E0001en"), "\"\\U000E0001en\""},
        {"a combining grapheme joiner", QString::fromUtf8("62\u034F010"), "\"62\\u034F010\""},
        {"variation selectors", QString::fromUtf8("6\uFE0F2\u180B0\U000E0100"), "\"6\\uFE0F2\\u180B0\\U000E0100\""},
        {"Khmer inherent vowels", QString::fromUtf8("61\u17B4\u17B5"), "\"61\\u17B4\\u17B5\""},
        {"Hangul fillers", QString::fromUtf8("\u115F\u1160\u3164\uFFA0"), "\"\\u115F\\u1160\\u3164\\uFFA0\""},
        {"a no-break space", QString::fromUtf8("Alder\u00A0Creek"), "\"Alder\\u00A0Creek\""},
        {"an ideographic space and other wide spaces", QString::fromUtf8("a\u3000b\u2003c\u202Fd"),
            "\"a\\u3000b\\u2003c\\u202Fd\""},
        {"an ellipsis the value holds", QString::fromUtf8("Alder\u2026"), "\"Alder\\u2026\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quotedText(c.text), QString::fromUtf8(c.quoted));
        EXPECT_EQ(quotedUtf8(c.text.toUtf8()), QString::fromUtf8(c.quoted)) << "as UTF-8";
    }
    // A text (not UTF-8) may hold half a character beyond the BMP.
    EXPECT_EQ(quotedText(QString(QChar(0xD800)) + QStringLiteral("x")), QStringLiteral("\"\\uD800x\""));
}

// Bytes that are not well-formed UTF-8 show each as \xHH, beside the
// characters escaped as in a text.
TEST(QuotedValueTest, WritesBytesThatAreNotUtf8AsEscapes)
{
    const struct {
        QByteArray bytes;
        const char* quoted;
    } cases[] = {
        {QByteArray("A\xFF\xC3\xA9", 4), "\"A\\xFF\u00e9\""},
        {QByteArray("\xE2\x82", 2), "\"\\xE2\\x82\""},           // a character cut short
        {QByteArray("\xC0\xAF", 2), "\"\\xC0\\xAF\""},           // an overlong form
        {QByteArray("\xED\xA0\x80", 3), "\"\\xED\\xA0\\x80\""},  // a surrogate
        {QByteArray("A\0B", 3), "\"A\\x00B\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        EXPECT_EQ(quotedUtf8(c.bytes), QString::fromUtf8(c.quoted));
    }
}

// A long value shows its first characters, as many as fit, an ellipsis and
// how many characters it has; an escape is never cut in two.
TEST(QuotedValueTest, CutsALongValueAndSaysHowLongItIs)
{
    const QString fits(MostQuotedCharacters, QLatin1Char('A'));
    EXPECT_EQ(quotedText(fits), QLatin1Char('"') + fits + QLatin1Char('"'));
    const QString first(MostQuotedCharacters - 1, QLatin1Char('A'));
    EXPECT_EQ(quotedText(fits + QLatin1Char('B')), QLatin1Char('"') + first + Ellipsis + QStringLiteral("\" (61 characters)"));

    // An ellipsis of the value is escaped: a bare one is the cut's alone.
    const QString held = first + Ellipsis;
    EXPECT_EQ(quotedText(held), QLatin1Char('"') + first + Ellipsis + QStringLiteral("\" (60 characters)"));
    EXPECT_EQ(quotedText(QStringLiteral("Alder") + Ellipsis + fits),
        QStringLiteral("\"Alder\\u2026") + fits.first(MostQuotedCharacters - 12) + Ellipsis
            + QStringLiteral("\" (66 characters)"));

    const QByteArray megabyte = QByteArray(1 << 20, 'A') + "\xFF";
    const QString shown = quotedUtf8(megabyte);
    EXPECT_EQ(shown, QLatin1Char('"') + first + Ellipsis + QStringLiteral("\" (1048577 characters)"));

    // Escapes of two to ten characters: whole ones up to the ellipsis.
    const QString escapes = quotedText(QString(1000, QChar(0x202E)));
    EXPECT_EQ(escapes, QLatin1Char('"') + QStringLiteral("\\u202E").repeated(9) + Ellipsis
                           + QStringLiteral("\" (1000 characters)"));
    const QString tags = quotedText(QString::fromUcs4(std::u32string(1000, U'\U000E0001').data(), 1000));
    EXPECT_EQ(tags, QLatin1Char('"') + QStringLiteral("\\U000E0001").repeated(5) + Ellipsis
                        + QStringLiteral("\" (1000 characters)"));
    const QString backslashes = quotedText(QString(1000, QLatin1Char('\\')));
    EXPECT_EQ(backslashes, QLatin1Char('"') + QStringLiteral("\\\\").repeated(29) + Ellipsis
                               + QStringLiteral("\" (1000 characters)"));
    const QString nuls = quotedUtf8(QByteArray(1000, '\0'));
    EXPECT_EQ(nuls, QLatin1Char('"') + QStringLiteral("\\x00").repeated(14) + Ellipsis
                        + QStringLiteral("\" (1000 characters)"));
}

} // namespace
