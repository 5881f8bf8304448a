/*
 * Writes a date and time as text by a pattern, in two passes. tokenize cuts the pattern into
 * fields, meridiem markers and literals, and formatDate then turns the tokens into text in order.
 * The whole list is needed first, because the meaning of 'm' depends on the fields around it and a
 * marker anywhere changes how hours are written. isDatePattern scans the raw pattern by itself,
 * passing over quotes and escapes as tokenize does.
 */
#include "platform/value/DateFormat.h"

#include <vector>

namespace platform::detail {

namespace {

const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const DayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

struct Token {
    enum Kind { Field, Meridiem, Literal };
    Kind kind;
    QChar letter; // of a Field, lower case
    int count = 0;
    QString text; // of a Literal; of a Meridiem its pattern ("AM/PM", "a/p")
};

// The longest run that one field takes; what is left starts another field, so "hhh" reads as "hh"
// then "h" and "ddddd" as "dddd" then "d".
int maxRun(QChar letter)
{
    switch (letter.unicode()) {
    case u'd':
    case u'm':
    case u'y':
        return 4;
    default:
        return 2;
    }
}

bool isFieldLetter(QChar c)
{
    const QChar l = c.toLower();
    return l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u'n' || l == u's';
}

std::vector<Token> tokenize(const QString& pattern)
{
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            // An unclosed quote takes the rest of the pattern as its literal.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            tokens.push_back({Token::Literal, {}, 0, pattern.mid(i + 1, stop - i - 1)});
            i = stop + 1;
        } else if (c == u'\\') {
            // A backslash at the very end has nothing to escape and yields no token.
            if (i + 1 < pattern.size())
                tokens.push_back({Token::Literal, {}, 0, pattern.mid(i + 1, 1)});
            i += 2;
        } else if (pattern.mid(i, 5).compare(u"AM/PM", Qt::CaseInsensitive) == 0) {
            // Matched before the field letters, or the M's of the marker would be read as months.
            // The text keeps its case for meridiemText.
            tokens.push_back({Token::Meridiem, {}, 0, pattern.mid(i, 5)});
            i += 5;
        } else if (pattern.mid(i, 3).compare(u"A/P", Qt::CaseInsensitive) == 0) {
            tokens.push_back({Token::Meridiem, {}, 0, pattern.mid(i, 3)});
            i += 3;
        } else if (isFieldLetter(c)) {
            const QChar letter = c.toLower();
            int count = 0;
            // Compared in lower case, so "Mm" is one run of two.
            while (i < pattern.size() && pattern[i].toLower() == letter && count < maxRun(letter)) {
                ++count;
                ++i;
            }
            if (letter == u'y' && count == 3) { // "yyy" reads as "yy" then "y"
                count = 2;
                --i;
            }
            tokens.push_back({Token::Field, letter, count, {}});
        } else {
            tokens.push_back({Token::Literal, {}, 0, QString(c)});
            ++i;
        }
    }
    return tokens;
}

// 'm' means minutes right after an hour or right before seconds.
bool isMinute(const std::vector<Token>& tokens, std::size_t index)
{
    // Runs of three or four are month names wherever they stand.
    if (tokens[index].count > 2)
        return false;
    // Only the nearest field to the left counts, across literals and markers: in "h:m" the 'm' is
    // minutes, while in "h d m" the day stands between and the search turns to the right.
    for (std::size_t i = index; i-- > 0;)
        if (tokens[i].kind == Token::Field) {
            if (tokens[i].letter == u'h')
                return true;
            break;
        }
    for (std::size_t i = index + 1; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::Field)
            return tokens[i].letter == u's';
    return false;
}

// Pads but never cuts: 7 at width 2 gives "07", and 12 at width 1 stays "12".
QString number(int n, int width) { return QString::number(n).rightJustified(width, u'0'); }

QString meridiemText(const QString& pattern, bool pm)
{
    // The first letter decides the case of the whole marker, and a length of 5 tells AM/PM from
    // A/P.
    const bool upper = pattern[0].isUpper();
    QString text = pattern.size() == 5 ? (pm ? QStringLiteral("PM") : QStringLiteral("AM"))
                                       : (pm ? QStringLiteral("P") : QStringLiteral("A"));
    return upper ? text : text.toLower();
}

} // namespace

bool isDatePattern(const QString& fmt)
{
    bool hasField = false;
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == u'"') {
            const qsizetype end = fmt.indexOf(u'"', i + 1);
            // An unclosed quote ends the scan, with the fields found so far deciding the answer.
            i = end < 0 ? fmt.size() : end;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'0' || c == u'#' || c == u'%') {
            // One placeholder outside quotes settles it, even after a date field: "d0" is no date
            // pattern.
            return false;
        } else if (isFieldLetter(c) || c.toLower() == u'a') {
            // An 'a' counts only where it begins a whole marker, so a lone "a" leaves the result
            // false.
            hasField = hasField || isFieldLetter(c) || fmt.mid(i, 3).compare(u"A/P", Qt::CaseInsensitive) == 0
                || fmt.mid(i, 5).compare(u"AM/PM", Qt::CaseInsensitive) == 0;
        }
    }
    return hasField;
}

QString formatDate(const QDateTime& dt, const QString& pattern)
{
    const QDate date = dt.date();
    const QTime time = dt.time();
    const std::vector<Token> tokens = tokenize(pattern);
    // Found before any output, since an hour usually comes ahead of its marker.
    bool twelveHour = false;
    for (const Token& t : tokens)
        twelveHour = twelveHour || t.kind == Token::Meridiem;

    QString out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Literal) {
            out += t.text;
            continue;
        }
        if (t.kind == Token::Meridiem) {
            out += meridiemText(t.text, time.hour() >= 12);
            continue;
        }
        switch (t.letter.unicode()) {
        case u'd':
            // left(-1) returns the whole string, so three letters give "Mon" and four give
            // "Monday".
            if (t.count <= 2)
                out += number(date.day(), t.count);
            else
                out += QString::fromLatin1(DayNames[date.dayOfWeek() - 1]).left(t.count == 3 ? 3 : -1);
            break;
        case u'm':
            if (isMinute(tokens, i))
                out += number(time.minute(), t.count);
            else if (t.count <= 2)
                out += number(date.month(), t.count);
            else
                out += QString::fromLatin1(MonthNames[date.month() - 1]).left(t.count == 3 ? 3 : -1);
            break;
        // For 1 February 2024, "y" gives 32, "yy" gives 24 and "yyyy" gives 2024.
        case u'y':
            if (t.count == 1)
                out += QString::number(date.dayOfYear());
            else if (t.count == 2)
                out += number(date.year() % 100, 2);
            else
                out += number(date.year(), 4);
            break;
        case u'h': {
            int hour = time.hour();
            // Hours 0 and 12 both become 12, and 13 becomes 1.
            if (twelveHour)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += number(hour, t.count);
            break;
        }
        case u'n':
            out += number(time.minute(), t.count);
            break;
        case u's':
            out += number(time.second(), t.count);
            break;
        }
    }
    return out;
}

} // namespace platform::detail
