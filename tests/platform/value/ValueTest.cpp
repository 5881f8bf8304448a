/*
 * Pins down a value that can be empty, null, a boolean, a Long, a Double, text or a date. Tables
 * of inputs run through its conversions to text, number, boolean and date, and further tests cover
 * arithmetic, comparison and the trip through QVariant. Results are often compared with another
 * value by ==, which tells types apart, so such a check fixes the type of a result as well as its
 * amount. The daylight-saving test changes the time zone of the whole process, and a guard object
 * puts it back when the test ends.
 */
#include "platform/value/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <stdexcept>

using platform::Value;

namespace {

struct KeyTextCase {
    Value value;
    const char* expected;
};

// Holds no state: it lets the Doubles and OtherTypes tables below share one test body.
class KeyTextTest : public ::testing::TestWithParam<KeyTextCase> {};

TEST_P(KeyTextTest, PrintsFixedText)
{
    EXPECT_EQ(GetParam().value.keyText(), QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(GetParam().value.toString(), QString::fromUtf8(GetParam().expected));
}

// A Double prints with at most 15 significant digits, so 0.1 + 0.2, stored as slightly more than
// 0.3, prints as 0.3. Exponent form starts at 1E+15 and below 0.0001, with at least two exponent
// digits: 0.00001 gives 1E-05. Negative zero prints without its sign, so both zeros give the same
// key.
INSTANTIATE_TEST_SUITE_P(Doubles, KeyTextTest, ::testing::Values(
    KeyTextCase{12.75, "12.75"},
    KeyTextCase{100.0, "100"},
    KeyTextCase{-0.5, "-0.5"},
    KeyTextCase{0.1, "0.1"},
    KeyTextCase{1.0 / 3.0, "0.333333333333333"},
    KeyTextCase{2.0 / 3.0, "0.666666666666667"},
    KeyTextCase{0.1 + 0.2, "0.3"},
    KeyTextCase{123456789012345.0, "123456789012345"},
    KeyTextCase{999999999999999.0, "999999999999999"},
    KeyTextCase{1e15, "1E+15"},
    KeyTextCase{9999999999999999.0, "1E+16"},
    KeyTextCase{1.5e20, "1.5E+20"},
    KeyTextCase{-1.5e20, "-1.5E+20"},
    KeyTextCase{123456789012345678.0, "1.23456789012346E+17"},
    KeyTextCase{0.0001, "0.0001"},
    KeyTextCase{0.00001, "1E-05"},
    KeyTextCase{1.25e-7, "1.25E-07"},
    KeyTextCase{1e-100, "1E-100"},
    KeyTextCase{0.0, "0"},
    KeyTextCase{-0.0, "0"},
    KeyTextCase{2.675, "2.675"}));

// Empty and null both print as nothing, so the text alone can't tell them apart. A date at
// midnight prints without a time; other times use a 12-hour clock, where 0:30 is 12:30:00 AM and
// noon is 12:00:00 PM.
INSTANTIATE_TEST_SUITE_P(OtherTypes, KeyTextTest, ::testing::Values(
    KeyTextCase{Value(), ""},
    KeyTextCase{Value::null(), ""},
    KeyTextCase{true, "True"},
    KeyTextCase{false, "False"},
    KeyTextCase{-42, "-42"},
    KeyTextCase{Value(std::int64_t{5000000000}), "5000000000"},
    KeyTextCase{"Text Kept", "Text Kept"},
    KeyTextCase{QDate(2017, 7, 1), "7/1/2017"},
    KeyTextCase{QDateTime(QDate(2017, 12, 31), QTime(13, 5, 9)), "12/31/2017 1:05:09 PM"},
    KeyTextCase{QDateTime(QDate(2018, 1, 2), QTime(0, 30, 0)), "1/2/2018 12:30:00 AM"},
    KeyTextCase{QDateTime(QDate(2018, 1, 2), QTime(12, 0, 0)), "1/2/2018 12:00:00 PM"}));

// The limits are those of a signed 32-bit integer: 2147483647 is still a Long, and one more
// becomes a Double instead of wrapping round.
TEST(ValueTest, Int64KeepsLongOnlyWhenItFits)
{
    EXPECT_EQ(Value(std::int64_t{2147483647}).type(), Value::Type::Long);
    EXPECT_EQ(Value(std::int64_t{-2147483648LL}).type(), Value::Type::Long);
    EXPECT_EQ(Value(std::int64_t{2147483648LL}).type(), Value::Type::Double);
}

struct ValCase {
    const char* text;
    double expected;
};

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsLeadingNumber)
{
    EXPECT_DOUBLE_EQ(platform::val(QString::fromUtf8(GetParam().text)), GetParam().expected)
        << GetParam().text;
}

// Reading stops at the first character that can't continue the number, and what was read so far
// counts: 1,234.5 gives 1 and 1.2.3 gives 1.2. Blanks, tabs and line ends are skipped even between
// digits, and an exponent without digits is dropped. Hexadecimal is signed by its size: &HFFFF is
// -1 as 16 bits, &H10000 is 65536, and &HFFFFFFFF is -1 as 32 bits.
INSTANTIATE_TEST_SUITE_P(Texts, ValTest, ::testing::Values(
    ValCase{"", 0},
    ValCase{"abc", 0},
    ValCase{"  12 34", 1234},
    ValCase{"1\t2\n3 ", 123},
    ValCase{"1,234.5", 1},
    ValCase{"-.5", -0.5},
    ValCase{".5", 0.5},
    ValCase{"+7", 7},
    ValCase{"- 7", -7},
    ValCase{"1e3", 1000},
    ValCase{"1.5D2", 150},
    ValCase{"2E-2", 0.02},
    ValCase{"1e", 1},
    ValCase{"1e+x", 1},
    ValCase{"1.2.3", 1.2},
    ValCase{"12abc", 12},
    ValCase{"--5", 0},
    ValCase{"&HFF", 255},
    ValCase{"&hff zz", 255},
    ValCase{"&HFFFF", -1},
    ValCase{"&H10000", 65536},
    ValCase{"&HFFFFFFFF", -1},
    ValCase{"&O17", 15},
    ValCase{"&O8", 0}));

// Only the large end is an error; a number too small for a double becomes zero.
TEST(ValTest, NumberTooLargeIsOverflow)
{
    EXPECT_THROW(platform::val("1e400"), std::overflow_error);
    EXPECT_DOUBLE_EQ(platform::val("1e-400"), 0.0);
}

TEST(ValueTest, NullPropagatesThroughArithmetic)
{
    const Value n = Value::null();
    // Among the others is an empty value, which counts as zero. Dividing null by it must still
    // give null, so null has to be noticed before the check for a zero divisor.
    for (const Value& other : {Value(), Value(3), Value(2.5), Value("7"), Value(true)}) {
        EXPECT_TRUE((n + other).isNull());
        EXPECT_TRUE((other + n).isNull());
        EXPECT_TRUE((n - other).isNull());
        EXPECT_TRUE((other * n).isNull());
        EXPECT_TRUE((n / other).isNull());
        EXPECT_TRUE((other / n).isNull());
    }
    EXPECT_TRUE((-n).isNull());
    // Joining text is the exception to the rule: null adds nothing there.
    EXPECT_EQ(Value::concat(n, "a"), Value("a"));
}

// The expected type matters in each line, since Value(5) and Value(5.0) are not equal. Two Longs
// stay Long while the result fits, division gives a Double, and a date plus a number stays a date
// while the difference of two dates is a Double count of days. True counts as -1, hence -2 for
// true + true. Two texts join, but text with a number is added as a number.
TEST(ValueTest, ArithmeticKeepsBasicTypes)
{
    EXPECT_EQ(Value() + Value(), Value(0));
    EXPECT_EQ(Value() + Value(2.5), Value(2.5));
    EXPECT_EQ(Value(2) + Value(3), Value(5));
    EXPECT_EQ(Value(2147483647) + Value(1), Value(2147483648.0)); // Long overflows into Double
    EXPECT_EQ(Value(true) + Value(true), Value(-2));
    EXPECT_EQ(Value("1.5") + Value(1), Value(2.5));
    EXPECT_EQ(Value("ab") + Value("cd"), Value("abcd"));
    EXPECT_EQ(Value() + Value("cd"), Value("cd"));
    EXPECT_EQ(Value(7) / Value(2), Value(3.5));
    EXPECT_EQ(Value(65536) * Value(65536), Value(4294967296.0));
    EXPECT_EQ(-Value(-2147483647 - 1), Value(2147483648.0));
    EXPECT_EQ(Value(QDate(2017, 6, 30)) + Value(1), Value(QDate(2017, 7, 1)));
    EXPECT_EQ(Value(QDate(2017, 7, 1)) - Value(QDate(2017, 6, 1)), Value(30.0));
    // An empty divisor counts as zero and throws; it isn't treated as null.
    EXPECT_THROW(Value(1) / Value(), std::domain_error);
    EXPECT_THROW(Value(1e308) * Value(10), std::overflow_error);
}

struct LongCase {
    Value value;
    std::int32_t expected;
};

class ToLongTest : public ::testing::TestWithParam<LongCase> {};

TEST_P(ToLongTest, RoundsHalfToEven)
{
    EXPECT_EQ(GetParam().value.toLong(), GetParam().expected) << GetParam().value.keyText().toStdString();
}

// Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The limits apply after
// rounding: 2147483647.4 still fits. The lowest Long is written as -2147483647 - 1 because
// 2147483648 doesn't fit an int literal before the minus is applied.
INSTANTIATE_TEST_SUITE_P(Values, ToLongTest, ::testing::Values(
    LongCase{2.5, 2}, LongCase{3.5, 4}, LongCase{-2.5, -2}, LongCase{-3.5, -4},
    LongCase{0.5, 0}, LongCase{1.5, 2}, LongCase{2.4999, 2}, LongCase{2.5001, 3},
    LongCase{-0.6, -1}, LongCase{Value("2.5"), 2}, LongCase{Value("1,234.6"), 1235},
    LongCase{true, -1}, LongCase{Value(), 0}, LongCase{2147483647.4, 2147483647},
    LongCase{-2147483648.4, -2147483647 - 1}));

// 2147483647.5 is a half whose even neighbour is 2147483648, one past the largest Long. NaN has no
// integer at all and is reported the same way.
TEST(ToLongTest, OutOfRangeIsOverflow)
{
    EXPECT_THROW(Value(2147483647.5).toLong(), std::overflow_error);
    EXPECT_THROW(Value(-2147483649.0).toLong(), std::overflow_error);
    EXPECT_THROW(Value(std::nan("")).toLong(), std::overflow_error);
}

// Unlike val, these conversions need the whole text to be a number: 12abc gives 0 here and 12
// there, while 1,234.50 is read in full. Parentheses mean a negative amount. Text that isn't
// numeric converts to 0 without throwing.
TEST(ValueTest, NumericTextConversions)
{
    struct Case {
        const char* text;
        bool numeric;
        double number;
    };
    const Case cases[] = {
        {"12.5", true, 12.5}, {" -3 ", true, -3}, {"1,234.50", true, 1234.5}, {"(2.50)", true, -2.5},
        {"1e3", true, 1000}, {"&H10", true, 16}, {".5", true, 0.5}, {"", false, 0}, {"abc", false, 0},
        {"12abc", false, 0}, {"1,", false, 0}, {",1", false, 0}, {"1e", false, 0}, {"-", false, 0},
        {"__/__/____", false, 0},
    };
    for (const Case& c : cases) {
        const Value v(c.text);
        EXPECT_EQ(v.isNumeric(), c.numeric) << c.text;
        EXPECT_DOUBLE_EQ(v.toDouble(), c.number) << c.text;
    }
    EXPECT_FALSE(Value().isNumeric());
    EXPECT_FALSE(Value::null().isNumeric());
    EXPECT_FALSE(Value("1e400").isNumeric());
}

TEST(ValueTest, ToBool)
{
    EXPECT_TRUE(Value("true").toBool());
    EXPECT_FALSE(Value("False").toBool());
    EXPECT_TRUE(Value("-1").toBool());
    EXPECT_FALSE(Value("0").toBool());
    // The fraction is tested as it is; rounding it to a Long first would give 0 and so false.
    EXPECT_TRUE(Value(0.1).toBool());
    EXPECT_FALSE(Value::null().toBool());
}

TEST(ValueTest, DateConversions)
{
    struct Case {
        Value value;
        QDateTime expected; // invalid when the value is not a date
    };
    // Numbers count days from 12/30/1899, with the time of day as the fraction. Below zero the
    // fraction still runs forward from midnight: -1.25 is day -1, 12/29/1899, plus a quarter of a
    // day, so 6:00.
    const QDateTime july1(QDate(2017, 7, 1), QTime(0, 0));
    const Case cases[] = {
        {Value("7/1/2017"), july1},
        {Value("07/01/2017"), july1},
        {Value(" 7/1/17 "), july1},
        {Value("12/31/2017 1:05:09 PM"), QDateTime(QDate(2017, 12, 31), QTime(13, 5, 9))},
        {Value("12/31/2017 12:05 am"), QDateTime(QDate(2017, 12, 31), QTime(0, 5))},
        {Value("2017-07-01"), july1},
        {Value("2017-07-01T13:05:09"), QDateTime(QDate(2017, 7, 1), QTime(13, 5, 9))},
        {Value("2017-07-01 13:05:09.250"), QDateTime(QDate(2017, 7, 1), QTime(13, 5, 9, 250))},
        {Value("1/5/1930"), QDateTime(QDate(1930, 1, 5), QTime(0, 0))},
        {Value("1/5/29"), QDateTime(QDate(2029, 1, 5), QTime(0, 0))},
        {Value(42917.5), QDateTime(QDate(2017, 7, 1), QTime(12, 0))},
        {Value(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {Value(0), QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {Value("2/30/2017"), {}},
        {Value("13/1/2017"), {}},
        {Value("7/1/2017 13:00 PM"), {}},
        {Value("__/__/____"), {}},
        {Value("July"), {}},
        {Value(), {}},
        {Value::null(), {}},
    };
    for (const Case& c : cases) {
        const QDateTime dt = c.value.toDateTime();
        EXPECT_EQ(dt.isValid(), c.expected.isValid()) << c.value.keyText().toStdString();
        if (c.expected.isValid()) {
            EXPECT_EQ(dt.date(), c.expected.date()) << c.value.keyText().toStdString();
            EXPECT_EQ(dt.time(), c.expected.time()) << c.value.keyText().toStdString();
        }
    }
    // The way back follows the same rule: 18:00 adds 0.75 to 42917, but 6:00 on day -1 moves away
    // from zero, to -1.25.
    EXPECT_DOUBLE_EQ(Value(QDateTime(QDate(2017, 7, 1), QTime(18, 0))).toDouble(), 42917.75);
    EXPECT_DOUBLE_EQ(Value(QDateTime(QDate(1899, 12, 29), QTime(6, 0))).toDouble(), -1.25);
}

TEST(ValueTest, CompareIsThreeValued)
{
    struct Case {
        Value a, b;
        std::optional<int> expected;
    };
    // Null on either side gives no answer, even against another null. An empty value adapts to its
    // partner, equal to 0 and to the empty text alike, so it sorts above -1 and below "x". Text is
    // compared without regard to case.
    const Case cases[] = {
        {Value::null(), Value(1), std::nullopt},
        {Value("a"), Value::null(), std::nullopt},
        {Value::null(), Value::null(), std::nullopt},
        {Value("abc"), Value("ABC"), 0},
        {Value("abc"), Value("ABD"), -1},
        {Value("b"), Value("A"), 1},
        {Value(2), Value(2.0), 0},
        {Value(2), Value(10), -1},
        {Value(), Value(0), 0},
        {Value(), Value(-1), 1},
        {Value(), Value(""), 0},
        {Value(), Value("x"), -1},
        {Value(true), Value(-1), 0},
        {Value("10"), Value(9), 1},   // numeric text compares as a number, not as text
        {Value(9), Value("10"), -1},
        {Value(5), Value("abc"), -1}, // numbers sort before other text
        {Value("abc"), Value(5), 1},
        {Value(QDate(2017, 7, 1)), Value(QDate(2017, 6, 30)), 1},
        {Value(QDate(2017, 7, 1)), Value("07/01/2017"), 0},
        {Value(QDate(2017, 7, 1)), Value(QDateTime(QDate(2017, 7, 1), QTime(0, 0, 1))), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Value::compare(c.a, c.b), c.expected)
            << c.a.keyText().toStdString() << " vs " << c.b.keyText().toStdString();
}

// Equality here is exact, so each type has to survive the trip, and null must not come back as
// empty.
TEST(ValueTest, VariantRoundTrip)
{
    const Value values[] = {Value(), Value::null(), Value(true), Value(-7), Value(2.5), Value("x"),
                            Value(QDateTime(QDate(2017, 7, 1), QTime(13, 5, 9)))};
    for (const Value& v : values)
        EXPECT_EQ(Value::fromVariant(v.toVariant()), v) << v.keyText().toStdString();

    EXPECT_EQ(Value::fromVariant(QVariant(qlonglong(12))), Value(12));
    // 1 shifted left by 40 is 1099511627776, too large for a Long, so it arrives as a Double.
    EXPECT_EQ(Value::fromVariant(QVariant(qlonglong(1) << 40)), Value(1099511627776.0));
    EXPECT_EQ(Value::fromVariant(QVariant(QDate(2017, 7, 1))), Value(QDate(2017, 7, 1)));
    EXPECT_EQ(Value::fromVariant(QVariant(QByteArray("abc"))), Value("abc"));
}

// Unlike compare, == finds two nulls equal, separates a Long from a Double of the same amount, and
// minds the case of text.
TEST(ValueTest, IdentityIsExact)
{
    EXPECT_EQ(Value::null(), Value::null());
    EXPECT_FALSE(Value::null() == Value());
    EXPECT_FALSE(Value(1) == Value(1.0));
    EXPECT_FALSE(Value("a") == Value("A"));
}

TEST(ValueTest, DatesKeepTheirDayAndTimeToTheMillisecond)
{
    // UTC has no clock changes that could move these times. Adding a millisecond to the last one
    // reaches the year 10000, which must still sort later.
    const QDateTime moments[] = {
        QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC),
        QDateTime(QDate(2017, 7, 1), QTime(13, 5, 9, 250), Qt::UTC),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
    };
    for (const QDateTime& moment : moments) {
        Value held(1.5); // what a value held before must not show through
        held = Value(moment);
        const Value copy = held;
        EXPECT_EQ(copy.toDateTime(), moment) << moment.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(copy, Value(moment));
        EXPECT_FALSE(copy == Value(moment.addMSecs(1)));
        EXPECT_EQ(Value::compare(copy, Value(moment.addMSecs(1))), -1);
        EXPECT_EQ(Value::compare(Value(moment.addDays(1)), copy), 1);
    }
}

} // namespace

namespace {

// Sets the process time zone for one test and restores it afterwards.
class TimeZoneGuard {
public:
    // The old state is saved before the body overwrites it. Whether TZ was set is kept apart from
    // its text, since an unset and an empty variable both read as empty. The C library picks up
    // the new zone at tzset.
    explicit TimeZoneGuard(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneGuard()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

TEST(ValueTest, DateSurvivesMidnightSkippedByDaylightSaving)
{
    const TimeZoneGuard zone("America/Sao_Paulo"); // clocks went from 0:00 to 1:00 on 10/15/2017
    const Value v(QDate(2017, 10, 15));
    EXPECT_EQ(v.keyText(), "10/15/2017");
    EXPECT_EQ(v.toDateTime().date(), QDate(2017, 10, 15));
    EXPECT_EQ(Value("10/15/2017").toDateTime().date(), QDate(2017, 10, 15));
    // That local day had only 23 hours, yet the difference is a whole 1.0: dates count by calendar
    // day, not by elapsed time.
    EXPECT_EQ(Value(QDate(2017, 10, 16)) - v, Value(1.0));
    const QDateTime skippedMidnight(QDate(2017, 10, 15), QTime(0, 0)); // local, reports itself invalid
    EXPECT_EQ(Value(skippedMidnight), v);
    EXPECT_EQ(Value::fromVariant(QVariant(skippedMidnight)), v);
}

// A QDateTime with no date at all becomes null, unlike the skipped midnight above, which is
// invalid but still carries its day.
TEST(ValueTest, InvalidDateIsNull)
{
    EXPECT_TRUE(Value(QDate()).isNull());
    EXPECT_TRUE(Value(QDateTime()).isNull());
    EXPECT_TRUE(Value::fromVariant(QVariant(QDateTime())).isNull());
}

} // namespace
