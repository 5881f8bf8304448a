#include "platform/value/Value.h"

#include "platform/value/DecimalDigits.h"
#include "platform/value/NumberText.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {

// Dates as numbers count days from 12/30/1899; the fraction is the time of
// day, taken as a magnitude for days before that date (-1.25 is 12/29/1899 6 AM).
const QDate SerialEpoch(1899, 12, 30);
constexpr double MsecsPerDay = 86400000.0;
constexpr double FirstSerial = -657434.0; // 1/1/100
constexpr double LastSerial = 2958466.0;  // the day after 12/31/9999

// The fraction is moved away from zero on both sides: 6 AM on 12/29/1899 has days = -1 and
// fraction = 0.25, which gives -1 - 0.25 = -1.25.
double serialOf(qint64 julianDay, int msecsOfDay)
{
    const double days = static_cast<double>(julianDay - SerialEpoch.toJulianDay());
    const double fraction = msecsOfDay / MsecsPerDay;
    return days >= 0 ? days + fraction : days - fraction;
}

double serialOf(const QDateTime& dt)
{
    return serialOf(dt.date().toJulianDay(), dt.time().msecsSinceStartOfDay());
}

QDateTime dateOfSerial(double serial)
{
    // The lower bound is one day further out because the fraction is a magnitude: -657434.75 is
    // still 1/1/100, at 6 PM. NaN and infinities must leave here, before the cast to an integer.
    if (!std::isfinite(serial) || serial <= FirstSerial - 1 || serial >= LastSerial)
        return {};
    auto days = static_cast<qint64>(std::trunc(serial));
    auto msecs = std::llround(std::fabs(serial - static_cast<double>(days)) * MsecsPerDay);
    // Rounding to whole milliseconds can reach a full day, which QTime cannot hold: 1.9999999999
    // gives day 1 and 86400000 ms, and so becomes day 2 at midnight.
    if (msecs >= static_cast<qint64>(MsecsPerDay)) {
        days += serial < 0 ? -1 : 1;
        msecs = 0;
    }
    return QDateTime(SerialEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)), Qt::UTC);
}

// Equal operands give 0, and so does a NaN on either side, since both tests are then false.
int sign(double a, double b) { return a < b ? -1 : (b < a ? 1 : 0); }

// Compares the fields, not the serials: before the epoch a later time of day has the smaller
// serial (6 PM is -1.75, 6 AM is -1.25), which would turn the order around.
int compareMoments(const QDateTime& a, const QDateTime& b)
{
    if (a.date() != b.date())
        return a.date() < b.date() ? -1 : 1;
    return sign(a.time().msecsSinceStartOfDay(), b.time().msecsSinceStartOfDay());
}

// Two-digit years read as 1930-2029.
int fullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// "h:mm[:ss[.fff]] [AM|PM]" captured by the patterns below; invalid on a bad field.
QTime timeOf(const QRegularExpressionMatch& m, int first)
{
    // Groups that did not take part are captured as empty text, which toInt reads as 0.
    int hour = m.captured(first).toInt();
    const int minute = m.captured(first + 1).toInt();
    const int second = m.captured(first + 2).toInt();
    // The digits are a decimal fraction, so they are filled up on the right: ".5" is 500 ms, not
    // 5.
    const int msec = m.captured(first + 3).leftJustified(3, u'0').toInt();
    const QString meridiem = m.captured(first + 4).toUpper();
    if (!meridiem.isEmpty()) {
        // With a meridiem the hour is on the 12-hour clock: 12 AM becomes 0, 12 PM stays 12 and 1
        // PM becomes 13.
        if (hour > 12)
            return {};
        if (meridiem.startsWith(u'P') && hour < 12)
            hour += 12;
        else if (meridiem.startsWith(u'A') && hour == 12)
            hour = 0;
    }
    if (hour > 23 || minute > 59 || second > 59)
        return {};
    return QTime(hour, minute, second, msec);
}

// Five groups in a fixed order: hour, minute, second, fraction, meridiem. timeOf finds them by
// their offset from the first, so a group added here shifts its indexes.
#define TIME_PATTERN R"((\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?\s*([AaPp][Mm]?)?)"

QDateTime parseDateText(const QString& text)
{
    static const QRegularExpression monthFirst(
        QStringLiteral(R"(^(\d{1,2})[/-](\d{1,2})[/-](\d{4}|\d{2})(?:[ T]+)" TIME_PATTERN R"()?$)"));
    static const QRegularExpression yearFirst(
        QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T]+)" TIME_PATTERN R"()?$)"));
    static const QRegularExpression timeOnly(QStringLiteral("^" TIME_PATTERN "$"));

    const QString s = text.trimmed();
    QDate date;
    // Both date patterns use groups 1 to 3 for the date, so their time starts at group 4.
    int timeGroup = 4;
    QRegularExpressionMatch m;
    if ((m = monthFirst.match(s)).hasMatch()) {
        date = QDate(fullYear(m.captured(3)), m.captured(1).toInt(), m.captured(2).toInt());
    } else if ((m = yearFirst.match(s)).hasMatch()) {
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    } else if ((m = timeOnly.match(s)).hasMatch()) {
        // A time alone falls on day 0, so its serial is just the fraction: "6:00" converts to
        // 0.25.
        date = SerialEpoch;
        timeGroup = 1;
    } else {
        return {};
    }
    if (!date.isValid())
        return {};
    QTime time(0, 0);
    // Without a time part the date stands at midnight; a time that is present but out of range
    // makes the whole text invalid.
    if (m.hasCaptured(timeGroup)) {
        time = timeOf(m, timeGroup);
        if (!time.isValid())
            return {};
    }
    return QDateTime(date, time, Qt::UTC);
}

#undef TIME_PATTERN

// An operand of arithmetic: integral (Empty, Boolean, Long) or a double.
struct Number {
    bool isDouble = false;
    std::int64_t integral = 0;
    double real = 0.0;
    double toDouble() const { return isDouble ? real : static_cast<double>(integral); }
};

// Dates and texts count as doubles even when they hold whole numbers, so "2" * 3 gives a Double 6.
// The binary operators return before this when an operand is Null.
Number numberOf(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Empty:
    case Value::Type::Null:
        return {};
    case Value::Type::Boolean:
    case Value::Type::Long:
        return {false, v.toLong(), 0.0};
    default:
        return {true, 0, v.toDouble()};
    }
}

Value finite(double d)
{
    if (!std::isfinite(d))
        throw std::overflow_error("Overflow");
    return Value(d);
}

// A sum or difference outside the range of dateOfSerial throws instead of turning into Null, which
// the QDateTime constructor would make of an invalid date.
Value dateResult(double serial)
{
    const QDateTime dt = dateOfSerial(serial);
    if (!dt.isValid())
        throw std::overflow_error("Overflow");
    return Value(dt);
}

bool isText(const Value& v) { return v.type() == Value::Type::String; }
bool isDate(const Value& v) { return v.type() == Value::Type::Date; }

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

} // namespace

// Integral arithmetic ends here, so a result too large for a Long widens instead of wrapping:
// 2147483647 + 1 becomes the Double 2147483648.
Value::Value(std::int64_t i)
{
    if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
        m_type = Type::Long;
        m_long = static_cast<std::int32_t>(i);
    } else {
        m_type = Type::Double;
        m_double = static_cast<double>(i);
    }
}
// A Date keeps the wall-clock fields it was given under a fixed UTC spec, so
// that no local time-zone rule can shift it or make it invalid (a midnight
// skipped by a daylight-saving change in some zones). Such a local date-time
// reports itself invalid, yet its fields are sound, so the fields decide.
Value::Value(const QDateTime& dt)
    : Value(dt.date())
{
    if (m_type == Type::Date && dt.time().isValid())
        m_msecsOfDay = dt.time().msecsSinceStartOfDay();
}
Value::Value(const QDate& d)
{
    if (d.isValid()) {
        m_type = Type::Date;
        m_julianDay = d.toJulianDay();
    } else {
        m_type = Type::Null;
    }
}
// Without this overload a string literal would choose the bool constructor, because a pointer
// converts to bool by a standard conversion and to QString only by a user-defined one.
Value::Value(const char* s) : m_type(Type::String), m_string(QString::fromUtf8(s)) {}

bool Value::isNumeric() const
{
    if (isNumberType())
        return true;
    if (m_type != Type::String)
        return false;
    // A number out of range counts as not numeric, so compare can ask here first and not have the
    // exception pass through it.
    try {
        return detail::parseNumberText(m_string).has_value();
    } catch (const std::overflow_error&) {
        return false;
    }
}

bool Value::toBool() const
{
    switch (m_type) {
    case Type::Boolean:
        return m_bool;
    case Type::String: {
        const QString s = m_string.trimmed();
        if (s.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
        // Other texts go by their number: "0.5" is true, and a text that is no number converts to
        // 0 and is false.
        return toDouble() != 0.0;
    }
    default:
        return toDouble() != 0.0;
    }
}

std::int32_t Value::convertedToLong() const
{
    switch (m_type) {
    case Type::Empty:
    case Type::Null:
        return 0;
    case Type::Boolean:
        return m_bool ? -1 : 0;
    case Type::Long:
        return m_long;
    default:
        break;
    }
    const double x = toDouble();
    // Half to even, whatever the floating-point rounding mode.
    double rounded = std::floor(x);
    // floor leaves a rest of 0 up to 1 for negative numbers too: 2.5 stays at the even 2, 3.5 goes
    // from 3 to 4, and -2.5 goes from -3 to -2.
    const double rest = x - rounded;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    // Written as a negated range test so that NaN, which fails every comparison, also throws and
    // never reaches the cast.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw std::overflow_error("Overflow");
    return static_cast<std::int32_t>(rounded);
}

double Value::convertedToDouble() const
{
    switch (m_type) {
    case Type::Empty:
    case Type::Null:
        return 0.0;
    case Type::Boolean:
        // True is -1 in every numeric conversion, so True + True gives -2.
        return m_bool ? -1.0 : 0.0;
    case Type::Long:
        return m_long;
    case Type::Double:
        return m_double;
    case Type::Date:
        return serialOf(m_julianDay, m_msecsOfDay);
    case Type::String:
        return detail::parseNumberText(m_string).value_or(0.0);
    }
    return 0.0;
}

// Numbers are read as serials, so 1.5 is noon on 12/31/1899. A String has to match a date pattern;
// "45000" as text gives an invalid date.
QDateTime Value::toDateTime() const
{
    switch (m_type) {
    case Type::Empty:
    case Type::Null:
        return {};
    case Type::Date:
        return QDateTime(QDate::fromJulianDay(m_julianDay), QTime::fromMSecsSinceStartOfDay(m_msecsOfDay), Qt::UTC);
    case Type::String:
        return parseDateText(m_string);
    default:
        return dateOfSerial(toDouble());
    }
}

QString Value::toString() const { return keyText(); }

QString Value::keyText() const
{
    switch (m_type) {
    case Type::Empty:
    case Type::Null:
        return {};
    case Type::Boolean:
        return m_bool ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Long:
        return QString::number(m_long);
    case Type::Double:
        return doubleText(m_double);
    case Type::String:
        return m_string;
    case Type::Date: {
        const QDate d = QDate::fromJulianDay(m_julianDay);
        QString text = QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
        const QTime t = QTime::fromMSecsSinceStartOfDay(m_msecsOfDay);
        // Milliseconds are neither tested nor written: half a second after midnight prints as the
        // bare date, and two Dates that differ only there share one key text.
        if (t.hour() != 0 || t.minute() != 0 || t.second() != 0) {
            // Hours 0 and 12 both print as 12, and hour 13 as 1.
            const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
            text += QStringLiteral(" %1:%2:%3 %4")
                        .arg(hour12)
                        .arg(twoDigits(t.minute()), twoDigits(t.second()),
                             t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
        }
        return text;
    }
    }
    return {};
}

// Empty becomes an invalid QVariant and Null a valid one that holds nullptr; fromVariant relies on
// this difference to restore each of them.
QVariant Value::toVariant() const
{
    switch (m_type) {
    case Type::Empty:
        return {};
    case Type::Null:
        return QVariant::fromValue(nullptr);
    case Type::Boolean:
        return m_bool;
    case Type::Long:
        return m_long;
    case Type::Double:
        return m_double;
    case Type::Date:
        return toDateTime();
    case Type::String:
        return m_string;
    }
    return {};
}

Value Value::fromVariant(const QVariant& v)
{
    if (!v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Nullptr:
        return null();
    case QMetaType::Bool:
        return Value(v.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return Value(v.toInt());
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // These may exceed 32 bits, so they take the 64-bit constructor, which chooses between
        // Long and Double.
        return Value(static_cast<std::int64_t>(v.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Compared while still unsigned, since the largest values would not fit a signed 64-bit
        // integer.
        if (v.toULongLong() <= static_cast<qulonglong>(std::numeric_limits<std::int32_t>::max()))
            return Value(v.toInt());
        return Value(static_cast<double>(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return Value(v.toDouble());
    case QMetaType::QDateTime:
        return Value(v.toDateTime());
    case QMetaType::QDate:
        return Value(v.toDate());
    case QMetaType::QString:
        // A null QString comes back as a String without characters, not as Null; only the types of
        // the default branch are tested for null.
        return Value(v.toString());
    case QMetaType::QByteArray:
        return Value(QString::fromUtf8(v.toByteArray()));
    default:
        if (v.isNull())
            return null();
        return Value(v.toString());
    }
}

Value operator+(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return Value::null();
    // At least one operand must be text, so Empty + Empty goes on to the numeric sum and gives 0.
    // "2" + "3" gives "23", while "2" + 3 gives the number 5.
    if ((isText(a) || a.isEmpty()) && (isText(b) || b.isEmpty()) && (isText(a) || isText(b)))
        return Value(a.toString() + b.toString());
    // Must precede the numeric branch, which would return the serial as a Double.
    if (isDate(a) || isDate(b))
        return dateResult(a.toDouble() + b.toDouble());
    const Number x = numberOf(a), y = numberOf(b);
    if (x.isDouble || y.isDouble)
        return finite(x.toDouble() + y.toDouble());
    return Value(x.integral + y.integral);
}

Value operator-(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return Value::null();
    // Two Dates give the days between them as a Double. A Date minus anything else stays a Date,
    // while a number minus a Date falls through to a plain Double.
    if (isDate(a) && isDate(b))
        return Value(serialOf(a.toDateTime()) - serialOf(b.toDateTime()));
    if (isDate(a))
        return dateResult(a.toDouble() - b.toDouble());
    const Number x = numberOf(a), y = numberOf(b);
    if (x.isDouble || y.isDouble)
        return finite(x.toDouble() - y.toDouble());
    return Value(x.integral - y.integral);
}

Value operator*(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return Value::null();
    const Number x = numberOf(a), y = numberOf(b);
    if (x.isDouble || y.isDouble)
        return finite(x.toDouble() * y.toDouble());
    // Two 32-bit factors cannot overflow a 64-bit product; 65536 * 65536 arrives whole and is kept
    // as a Double.
    return Value(x.integral * y.integral);
}

Value operator/(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return Value::null();
    // The quotient is a Double even for two Longs: 6 / 3 gives 2.0. Text that is no number counts
    // as a zero divisor and throws; Null / 0 has already returned Null.
    const double divisor = b.toDouble();
    if (divisor == 0.0)
        throw std::domain_error("Division by zero");
    return finite(a.toDouble() / divisor);
}

Value Value::operator-() const
{
    switch (m_type) {
    case Type::Null:
        return null();
    case Type::Empty:
        return Value(0);
    case Type::Boolean:
    case Type::Long:
        // Widened before negating, because -(-2147483648) does not fit 32 bits. True becomes 1.
        return Value(-static_cast<std::int64_t>(toLong()));
    default:
        return Value(-toDouble());
    }
}

Value Value::concat(const Value& a, const Value& b) { return Value(a.toString() + b.toString()); }

std::optional<int> Value::compare(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    if (isText(a) && isText(b))
        return sign(a.m_string.compare(b.m_string, Qt::CaseInsensitive), 0);
    if (isText(a) || isText(b)) {
        // The result is worked out as other against text and flipped at the end when the text came
        // first: for "10" against 9, sign(9, 10) is -1 and 1 is returned.
        const Value& text = isText(a) ? a : b;
        const Value& other = isText(a) ? b : a;
        int result = -1; // a number sorts before a text that is not a number
        if (other.isEmpty()) {
            // Empty stands for "" here, so it equals an empty text and sorts before a longer one.
            result = sign(QString().compare(text.m_string, Qt::CaseInsensitive), 0);
        } else if (isDate(other) && parseDateText(text.m_string).isValid()) {
            result = compareMoments(other.toDateTime(), parseDateText(text.m_string));
        } else if (text.isNumeric()) {
            result = sign(other.toDouble(), text.toDouble());
        }
        return isText(a) ? -result : result;
    }
    // Day first, then time, for the same reason as in compareMoments: serials run backwards within
    // a day before the epoch.
    if (isDate(a) && isDate(b)) {
        if (a.m_julianDay != b.m_julianDay)
            return a.m_julianDay < b.m_julianDay ? -1 : 1;
        return sign(a.m_msecsOfDay, b.m_msecsOfDay);
    }
    return sign(a.toDouble(), b.toDouble());
}

double val(const QString& text)
{
    QString s;
    s.reserve(text.size());
    // Blanks go first, so digits they separate join up: "1 2" reads as 12.
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s.append(c);

    if (s.size() >= 2 && s[0] == u'&' && (s[1].toLower() == u'h' || s[1].toLower() == u'o')) {
        const int radix = s[1].toLower() == u'h' ? 16 : 8;
        // Only the unbroken run of digits valid for the radix is passed on: "&O178" hands over
        // "17".
        qsizetype end = 2;
        while (end < s.size()
               && ((s[end] >= u'0' && s[end] <= (radix == 8 ? u'7' : u'9'))
                   || (radix == 16 && s[end].toLower() >= u'a' && s[end].toLower() <= u'f')))
            ++end;
        return detail::radixDigitsValue(s.mid(2, end - 2), radix);
    }

    // Checks the bound itself, so callers may ask about a position past the end. It accepts ASCII
    // digits only, which keeps the casts to char below lossless.
    auto isDigit = [&](qsizetype i) { return i < s.size() && s[i] >= u'0' && s[i] <= u'9'; };
    std::string number;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        number.push_back(static_cast<char>(s[i++].unicode()));
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while "-" and "."
    // give 0.
    int digits = 0;
    for (; isDigit(i); ++i, ++digits)
        number.push_back(static_cast<char>(s[i].unicode()));
    if (i < s.size() && s[i] == u'.') {
        number.push_back('.');
        for (++i; isDigit(i); ++i, ++digits)
            number.push_back(static_cast<char>(s[i].unicode()));
    }
    if (digits == 0)
        return 0.0;
    // The exponent is gathered apart and added only once a digit follows, so "12e" still reads as
    // 12. A 'd' marks an exponent too and is rewritten: "1d3" becomes "1e3".
    if (i < s.size() && (s[i].toLower() == u'e' || s[i].toLower() == u'd')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent.push_back(static_cast<char>(s[j++].unicode()));
        if (isDigit(j)) {
            for (; isDigit(j); ++j)
                exponent.push_back(static_cast<char>(s[j].unicode()));
            number += exponent;
        }
    }
    return detail::decimalTextToDouble(number);
}

QString doubleText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    const detail::DecimalDigits dd = detail::DecimalDigits::ofDouble(d);
    // Tested before the sign is written, so a negative zero does not print as "-0".
    if (dd.isZero())
        return QStringLiteral("0");
    const std::string& digits = dd.digits;
    const int size = static_cast<int>(digits.size());
    std::string text = dd.negative ? "-" : "";
    const int exponent = dd.exponent();
    // Exponents from -4 to 14 are written out in full; beyond them the first digit stands before
    // the point: digits 125 with exponent 20 give 1.25E+20.
    if (exponent >= 15 || exponent <= -5) {
        text += digits[0];
        if (size > 1)
            text += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        // The exponent has at least two digits, as in E-05 or E+100.
        text += std::string(exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    } else if (dd.point <= 0) {
        // Zeros fill the gap after the point: digits 5 with point -1 give 0.05.
        text += "0." + std::string(static_cast<std::size_t>(-dd.point), '0') + digits;
    } else if (dd.point >= size) {
        // Zeros fill up to the point: digit 1 with point 3 gives 100. In the remaining case the
        // point falls inside: 1275 with point 2 gives 12.75.
        text += digits + std::string(static_cast<std::size_t>(dd.point - size), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(dd.point)) + "." + digits.substr(static_cast<std::size_t>(dd.point));
    }
    return QString::fromStdString(text);
}

} // namespace platform
