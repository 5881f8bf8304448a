/*
 * Formats numbers and null by splitting the format into sections, breaking the chosen section into
 * tokens, reading a layout from them and printing the digits through it. formatNumber() rounds to
 * 15 significant digits first, then scales and rounds again to the decimals of the section; the
 * result of that second rounding decides whether the zero section takes over. Scaling and
 * rendering both rely on the same layout, so a token's meaning must agree between them.
 */
#include "platform/value/NumberFormat.h"

#include "platform/value/DecimalDigits.h"

#include <algorithm>
#include <vector>

namespace platform::detail {

namespace {

struct Token {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal };
    Kind kind;
    QString text; // of a Literal
    bool isDigit() const { return kind == Zero || kind == Hash; }
};

std::vector<Token> tokenize(const QString& section)
{
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            // An unclosed quote runs to the end of the section, and the loop then stops there.
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            tokens.push_back({Token::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                tokens.push_back({Token::Literal, section.mid(++i, 1)});
        } else if (c == u'0') {
            tokens.push_back({Token::Zero, {}});
        } else if (c == u'#') {
            tokens.push_back({Token::Hash, {}});
        } else if (c == u'.') {
            tokens.push_back({Token::Point, {}});
        } else if (c == u',') {
            tokens.push_back({Token::Comma, {}});
        } else if (c == u'%') {
            tokens.push_back({Token::Percent, {}});
        } else {
            tokens.push_back({Token::Literal, QString(c)});
        }
    }
    return tokens;
}

// What a section asks for, read from its tokens.
struct Layout {
    std::vector<Token> tokens;
    std::size_t point = 0;         // index of the decimal point, or tokens.size()
    bool hasNumber = false;        // any placeholder or point: else only literals print
    bool grouping = false;
    int scaleThousands = 0;        // commas right after the last integer placeholder
    int percents = 0;
    int minIntegerDigits = 0;      // placeholders from the first '0' to the point
    std::vector<Token::Kind> fraction; // placeholders after the point
    std::vector<bool> commaIsLiteral;  // per token: a comma that prints as ','
};

Layout layoutOf(const QString& section)
{
    Layout l;
    l.tokens = tokenize(section);
    const auto& t = l.tokens;
    l.point = t.size();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].kind == Token::Point) {
            l.point = i;
            break;
        }
    l.commaIsLiteral.assign(t.size(), false);

    // Both stay at l.point when the integer part has no placeholder, and the tests below use that
    // to recognise the case.
    std::size_t firstDigit = l.point, lastDigit = l.point;
    int integerPlaceholders = 0;
    for (std::size_t i = 0; i < l.point; ++i)
        if (t[i].isDigit()) {
            if (firstDigit == l.point)
                firstDigit = i;
            lastDigit = i;
            ++integerPlaceholders;
        }
    for (std::size_t i = 0; i < l.point; ++i) {
        // The first '0' fixes the minimum width, counting '#' placeholders to its right too:
        // "#,##0" gives 1 and "0##" gives 3.
        if (t[i].isDigit() && t[i].kind == Token::Zero && l.minIntegerDigits == 0) {
            for (std::size_t j = i; j < l.point; ++j)
                l.minIntegerDigits += t[j].isDigit() ? 1 : 0;
        }
        if (t[i].kind != Token::Comma)
            continue;
        // A comma's place decides its role: between placeholders it turns on grouping for the
        // whole integer part, before the first it prints as text, and after the last it is left
        // for the scaling count below.
        if (firstDigit != l.point && i > firstDigit && i < lastDigit)
            l.grouping = true;
        else if (firstDigit == l.point || i < firstDigit)
            l.commaIsLiteral[i] = true;
    }
    if (firstDigit != l.point) {
        // In "0,," both commas count, so 1234567 is divided by a million and prints as 1.
        for (std::size_t i = lastDigit + 1; i < l.point && t[i].kind == Token::Comma; ++i)
            ++l.scaleThousands;
        // Commas after the last placeholder but not next to it print as text.
        for (std::size_t i = lastDigit + 1 + static_cast<std::size_t>(l.scaleThousands); i < l.point; ++i)
            if (t[i].kind == Token::Comma)
                l.commaIsLiteral[i] = true;
    }
    for (std::size_t i = l.point + 1; i < t.size(); ++i) {
        if (t[i].isDigit())
            l.fraction.push_back(t[i].kind);
        else if (t[i].kind == Token::Comma)
            l.commaIsLiteral[i] = true;
    }
    for (const Token& token : t)
        l.percents += token.kind == Token::Percent ? 1 : 0;
    l.hasNumber = integerPlaceholders > 0 || l.point < t.size();
    return l;
}

DecimalDigits scaled(DecimalDigits dd, const Layout& l)
{
    // Moving the point multiplies or divides by powers of ten without touching the digits: 0.125
    // under "0.0%" has its point moved by 2 and becomes 12.5. The rounding must come after this,
    // as the decimals asked for are those of the scaled number.
    if (!dd.isZero())
        dd.point += 2 * l.percents - 3 * l.scaleThousands;
    dd.roundToDecimals(static_cast<int>(l.fraction.size()));
    return dd;
}

QString render(const Layout& l, const DecimalDigits& dd)
{
    const auto& t = l.tokens;
    std::string integer = dd.integerDigits();
    if (static_cast<int>(integer.size()) < l.minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(l.minIntegerDigits) - integer.size(), '0');

    std::string fraction = dd.fractionDigits(static_cast<int>(l.fraction.size()));
    std::size_t shown = fraction.size();
    // Trailing zeros are dropped only as far as '#' placeholders reach: 1.5 under "0.00##" has the
    // fraction 5000 and shows 50.
    while (shown > 0 && l.fraction[shown - 1] == Token::Hash && fraction[shown - 1] == '0')
        --shown;

    // The integer part is built from the right: each placeholder takes the
    // next digit, the leftmost one takes all that remain.
    std::size_t leftmostDigit = l.point;
    for (std::size_t i = 0; i < l.point; ++i)
        if (t[i].isDigit()) {
            leftmostDigit = i;
            break;
        }
    QString reversed;
    std::size_t nextDigit = integer.size(); // digits [0, nextDigit) still to place
    int placed = 0;
    auto placeDigit = [&] {
        // Counting placed digits from the right puts a comma before the fourth and the seventh, so
        // 1234567 under "#,##0" becomes 1,234,567 although the format has four placeholders.
        if (l.grouping && placed > 0 && placed % 3 == 0)
            reversed.append(u',');
        reversed.append(QChar(integer[--nextDigit]));
        ++placed;
    };
    // Under ".00" the number 12.5 still prints as 12.50; a section of literals alone prints no
    // digits.
    if (l.hasNumber && leftmostDigit == l.point)
        while (nextDigit > 0) // no integer placeholder: the digits stand just before the point
            placeDigit();
    for (std::size_t i = l.point; i-- > 0;) {
        const Token& token = t[i];
        if (token.isDigit()) {
            // With the digits used up, a placeholder prints nothing; the zeros that '0' asks for
            // were already added to the integer string.
            if (nextDigit > 0)
                placeDigit();
            if (i == leftmostDigit)
                while (nextDigit > 0)
                    placeDigit();
        } else if (token.kind == Token::Literal) {
            for (qsizetype k = token.text.size(); k-- > 0;)
                reversed.append(token.text[k]);
        } else if (token.kind == Token::Percent) {
            reversed.append(u'%');
        } else if (token.kind == Token::Comma && l.commaIsLiteral[i]) {
            reversed.append(u',');
        }
    }
    QString out = reversed;
    std::reverse(out.begin(), out.end());

    std::size_t fractionIndex = 0;
    for (std::size_t i = l.point; i < t.size(); ++i) {
        const Token& token = t[i];
        if (token.kind == Token::Point) {
            // Later points in the section print nothing. The first one prints even when no
            // decimals follow it, so 2 under "0.##" gives "2.".
            out.append(i == l.point ? QStringLiteral(".") : QString());
        } else if (token.isDigit()) {
            if (fractionIndex < shown)
                out.append(QChar(fraction[fractionIndex]));
            ++fractionIndex;
        } else if (token.kind == Token::Literal) {
            out.append(token.text);
        } else if (token.kind == Token::Percent) {
            out.append(u'%');
        } else if (token.kind == Token::Comma && l.commaIsLiteral[i]) {
            out.append(u',');
        }
    }
    return out;
}

} // namespace

QStringList formatSections(const QString& fmt)
{
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == u';' && !quoted) {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(c);
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && !quoted && i + 1 < fmt.size()) {
            // Copying the escaped character at once keeps an escaped ';' from splitting and an
            // escaped quote from opening a quoted run.
            current.append(fmt[++i]);
        }
    }
    // This adds the last section even when it is empty, so the list has at least one entry and
    // sections[0] exists.
    sections.append(current);
    return sections;
}

QString formatNumber(double x, const QString& fmt)
{
    const QStringList sections = formatSections(fmt);
    auto sectionOr0 = [&](int index) {
        return index < sections.size() && !sections[index].isEmpty() ? sections[index] : sections[0];
    };

    DecimalDigits dd = DecimalDigits::ofDouble(x);
    const bool negative = dd.negative;
    // The sign is expressed by the section or by the '-' below, so the digits are handled as a
    // magnitude.
    dd.negative = false;
    if (!dd.isZero()) {
        const QString section = negative ? sectionOr0(1) : sections[0];
        const Layout layout = layoutOf(section);
        const DecimalDigits shown = scaled(dd, layout);
        // -0.004 under "0.00;(0.00)" rounds to zero, so it leaves this branch and prints as 0.00
        // without parentheses.
        if (!shown.isZero()) {
            // A negative number formatted by the positive section gets a '-'.
            const bool minus = negative && (sections.size() < 2 || sections[1].isEmpty());
            return (minus ? QStringLiteral("-") : QString()) + render(layout, shown);
        }
    }
    return render(layoutOf(sectionOr0(2)), DecimalDigits());
}

QString formatNull(const QString& fmt)
{
    const QStringList sections = formatSections(fmt);
    if (sections.size() < 4)
        return {};
    // Placeholders in this section print as they do for zero, since no digits are passed.
    return render(layoutOf(sections[3]), DecimalDigits());
}

} // namespace platform::detail
