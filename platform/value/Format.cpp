/*
 * Turns a value into text by a format string, settling special cases first and leaving the rest to
 * the date or number formatter. A named format is swapped for its pattern before the choice
 * between date and number, so both kinds take the same path afterwards. The checks in format()
 * depend on their order: null and text that is not numeric are dealt with before the conversion to
 * a double.
 */
#include "platform/value/Format.h"

#include "platform/value/DateFormat.h"
#include "platform/value/NumberFormat.h"

#include <cmath>

namespace platform {

namespace {

struct NamedFormat {
    const char* name;
    const char* pattern;
};

// Named formats as the US English settings spell them out.
const NamedFormat NamedFormats[] = {
    {"Long Date", "dddd, mmmm d, yyyy"},
    {"Medium Date", "dd-mmm-yy"},
    {"Short Date", "m/d/yyyy"},
    {"Long Time", "h:nn:ss AM/PM"},
    {"Medium Time", "hh:nn AM/PM"},
    {"Short Time", "hh:nn"},
    {"Fixed", "0.00"},
    {"Standard", "#,##0.00"},
    {"Percent", "0.00%"},
};

QString namedPattern(const QString& fmt)
{
    for (const NamedFormat& named : NamedFormats)
        if (fmt.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(named.pattern);
    // A name not in the table is taken to be a pattern already.
    return fmt;
}

QString formatAsDate(const Value& value, const QString& pattern)
{
    if (value.isEmptyOrNull())
        return {};
    const QDateTime dt = value.toDateTime();
    // A value that does not convert to a date comes back as its own text.
    if (!dt.isValid())
        return value.toString();
    return detail::formatDate(dt, pattern);
}

// A date, and its time when it is not midnight: the text of keyText().
QString generalDate(const Value& value)
{
    if (value.isEmptyOrNull())
        return {};
    const QDateTime dt = value.toDateTime();
    if (!dt.isValid())
        return value.toString();
    return Value(dt).keyText();
}

} // namespace

QString format(const Value& value, const QString& fmt)
{
    if (fmt.isEmpty())
        return value.toString();
    if (fmt.compare(u"General Date", Qt::CaseInsensitive) == 0)
        return generalDate(value);
    if (fmt.compare(u"General Number", Qt::CaseInsensitive) == 0)
        return value.isNumeric() || value.isEmpty() ? Value(value.toDouble()).keyText() : value.toString();

    const QString pattern = namedPattern(fmt);
    if (detail::isDatePattern(pattern))
        return formatAsDate(value, pattern);

    if (value.isNull())
        return detail::formatNull(pattern);
    if (value.type() == Value::Type::String && !value.isNumeric())
        return value.toString();
    const double x = value.toDouble();
    // DecimalDigits::ofDouble() throws on infinity and NaN, so they must not get as far as
    // formatNumber().
    if (!std::isfinite(x))
        return Value(x).keyText();
    return detail::formatNumber(x, pattern);
}

} // namespace platform
