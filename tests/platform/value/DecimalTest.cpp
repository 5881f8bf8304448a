/*
 * Checks Decimal as an exact fixed-point number with 18 places after the point. Values enter
 * through fromString(), fromDouble() or fromValue(), and results are compared exactly, mostly
 * against decimals written as text through dec(). Malformed text throws invalid_argument, and
 * results beyond the range throw overflow_error instead of wrapping.
 */
#include "platform/value/Decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using platform::Decimal;
using platform::Value;

namespace {

Decimal dec(const char* text) { return Decimal::fromString(QString::fromLatin1(text)); }

TEST(DecimalTest, SumsOfDoublesAreExactAsTheyRead)
{
    EXPECT_EQ(Decimal::fromDouble(10.1) + Decimal::fromDouble(20.2), Decimal::fromDouble(30.3));
    EXPECT_NE(10.1 + 20.2, 30.3); // the reason the type exists
    EXPECT_EQ(Decimal::fromDouble(0.1) + Decimal::fromDouble(0.2), dec("0.3"));

    // Starts at zero. A thousand steps of 0.01 must give exactly 10, where a double summed the
    // same way drifts, so subtracting 10 leaves a true zero.
    Decimal total;
    for (int i = 0; i < 1000; ++i)
        total += Decimal::fromDouble(0.01);
    EXPECT_EQ(total, dec("10"));
    total -= Decimal::fromDouble(10.0);
    EXPECT_TRUE(total.isZero());
}

TEST(DecimalTest, FromDoubleTakesFifteenSignificantDigits)
{
    // Fifteen digits are kept first, then 18 places: 123456789012345678 becomes 123456789012346
    // followed by three zeros. 5e-19 is half the last place and rounds up to it, while 1.5e-19
    // falls to 0.
    const struct {
        double d;
        const char* text;
    } cases[] = {
        {2.675, "2.675"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {123456789012345678.0, "123456789012346000"},
        {1e-5, "0.00001"},
        {1.5e-19, "0.000000000000000000"}, // below the last place of the scale: rounds to 0
        {5e-19, "0.000000000000000001"},
        {0.0, "0"},
        {-0.0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.d), dec(c.text)) << c.text;
    EXPECT_THROW(Decimal::fromDouble(1e30), std::overflow_error);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);
}

TEST(DecimalTest, TextRoundTrip)
{
    // Spaces, a plus sign and surplus zeros are dropped on the way through, and minus zero loses
    // its sign.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"30.3", "30.3"}, {"-12.345", "-12.345"}, {"+7", "7"}, {" 0012.5000 ", "12.5"}, {"-0", "0"},
        {".5", "0.5"}, {"5.", "5"}, {"0.000000000000000001", "0.000000000000000001"},
        {"0.0000000000000000005", "0.000000000000000001"}, // rounded half away from zero at the last place
        {"-0.0000000000000000005", "-0.000000000000000001"},
        {"170141183460469231731", "170141183460469231731"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dec(c.in).toString(), QString::fromLatin1(c.out)) << c.in;
    // Grouping commas are refused in plain text, though fromValue() accepts them.
    for (const char* bad : {"", "-", ".", "1,234", "1e3", "abc", "1.2.3", "--1"})
        EXPECT_THROW(dec(bad), std::invalid_argument) << bad;
    // One above the largest whole part. The limit matches a signed 128-bit count of units of the
    // last place: 2^127 / 10^18 is about 170141183460469231731.69.
    EXPECT_THROW(dec("170141183460469231732"), std::overflow_error);
}

TEST(DecimalTest, Arithmetic)
{
    EXPECT_EQ(dec("1.5") * dec("2.25"), dec("3.375"));
    EXPECT_EQ(dec("-1.5") * dec("2"), dec("-3"));
    EXPECT_EQ(dec("-1.5") * dec("-0.1"), dec("0.15"));
    EXPECT_EQ(dec("0.000000001") * dec("0.000000001"), dec("0.000000000000000001"));
    // Large whole parts multiply without losing the fractional part.
    EXPECT_EQ(dec("12345678901.5") * dec("1000000000.25"), dec("12345678904586419725.375"));
    EXPECT_EQ(-dec("2.5"), dec("-2.5"));
    EXPECT_EQ(dec("1") - dec("3.25"), dec("-2.25"));
    // Both factors fit, but the product 10^21 is past the limit of about 1.7 * 10^20.
    EXPECT_THROW(dec("100000000000000000000") * dec("10"), std::overflow_error);
    EXPECT_THROW(dec("170141183460469231731") + dec("1"), std::overflow_error);
    EXPECT_THROW(-dec("170141183460469231731") - dec("1"), std::overflow_error);
}

TEST(DecimalTest, OrderingAndConversions)
{
    EXPECT_LT(dec("-0.1"), dec("0"));
    // The difference is in the 17th decimal place, which Decimal keeps and a double near 30.3
    // cannot.
    EXPECT_GT(dec("30.30000000000000001"), Decimal::fromDouble(30.3));
    EXPECT_LE(Decimal::fromDouble(10.1) + Decimal::fromDouble(20.2), Decimal::fromDouble(30.3));
    EXPECT_DOUBLE_EQ(dec("30.3").toDouble(), 30.3);
    EXPECT_EQ(dec("-0.1").toDouble(), -0.1);

    EXPECT_TRUE(Decimal::fromValue(Value::null()).isZero());
    EXPECT_TRUE(Decimal::fromValue(Value()).isZero());
    EXPECT_EQ(Decimal::fromValue(Value(12)), dec("12"));
    EXPECT_EQ(Decimal::fromValue(Value(10.1)), dec("10.1"));
    // The digit in the 20th place is rounded away.
    EXPECT_EQ(Decimal::fromValue(Value("0.30000000000000000001")), dec("0.3"));
    EXPECT_EQ(Decimal::fromValue(Value("1,234.5")), dec("1234.5"));
    // Parentheses mean a negative amount.
    EXPECT_EQ(Decimal::fromValue(Value("(2.50)")), dec("-2.5"));
    EXPECT_EQ(Decimal::fromValue(Value(true)), dec("-1"));
}

} // namespace
