#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// The most characters of a value that a message shows between its quotes.
inline constexpr qsizetype MostQuotedCharacters = 60;

// A value from outside (a file's text) as a message quotes it: between
// double quotes, so that the quoted text names exactly the value and what
// the message shows cannot break its lines or turn the text that follows
// around. A backslash and a double quote are written \\ and \"; each control
// character (U+0000 to U+001F, U+007F to U+009F), line and paragraph
// separator, format character (Unicode category Cf: bidirectional controls,
// zero-width spaces, byte-order marks, soft hyphens, tags), other character
// that shows as nothing (Unicode's Default_Ignorable_Code_Point: the
// combining grapheme joiner, variation selectors, Hangul fillers), space
// other than U+0020 (category Zs: the no-break space, the ideographic space)
// and ellipsis U+2026 is written as an escape with upper-case hexadecimal
// digits: \xHH below U+0080, \uHHHH up to U+FFFF and \UHHHHHHHH above; a
// lone surrogate is written \uHHHH too. A value whose quoted characters
// would be more than MostQuotedCharacters shows its first ones, an ellipsis
// (so a bare ellipsis always means the value was cut) and, after the
// quotes, how many characters it has: "Alder Creek Elem…" (1048576
// characters).
QString quotedText(QStringView text);

// The same of UTF-8 bytes, which may not be well-formed: each byte that is
// not part of a well-formed character is written \xHH and counts as one
// character.
QString quotedUtf8(QByteArrayView bytes);

// The note that follows the quotes of a value cut short: " (N units)".
QString cutValueNote(qsizetype count, const char* units);

} // namespace platform
