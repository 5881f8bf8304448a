#include "platform/value/DecimalDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

using platform::detail::DecimalDigits;

// The digits of |d| rounded to 15 significant digits by the C library, which
// rounds the exact binary value (ties to even); the point as DecimalDigits keeps it.
DecimalDigits libraryDigits(double d)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(d));
    DecimalDigits dd;
    dd.negative = d < 0;
    for (const char* p = text; *p != 'e'; ++p) {
        if (*p != '.')
            dd.digits.push_back(*p);
    }
    dd.point = std::atoi(std::strchr(text, 'e') + 1) + 1;
    dd.digits.erase(dd.digits.find_last_not_of('0') + 1);
    return dd;
}

// True when the exact binary value of d lies halfway between two 15-digit
// decimals, where rounding half away from zero and ties to even part.
bool isTieAt15Digits(double d)
{
    char text[800];
    std::snprintf(text, sizeof text, "%.700e", std::fabs(d));
    const std::string digits = std::string(text, std::strchr(text, 'e')).erase(1, 1);
    return digits[15] == '5' && digits.find_first_not_of('0', 16) == std::string::npos;
}

// Doubles of every magnitude: short decimals (most numbers a file holds) and
// arbitrary bit patterns, which need all 17 digits.
TEST(DecimalDigits, FifteenDigitsAgreeWithTheLibraryRounding)
{
    std::mt19937_64 random(20171);
    for (int i = 0; i < 200000; ++i) {
        double d = 0;
        switch (i % 4) {
        case 0:
            d = double(std::int64_t(random() % 2000000) - 1000000) / 100.0;
            break;
        case 1:
            d = double(random() % 1000000007) * std::pow(10.0, int(random() % 60) - 30);
            break;
        case 2:
            d = std::ldexp(double(random() >> 11), int(random() % 400) - 250);
            break;
        default: {
            const std::uint64_t bits = random();
            std::memcpy(&d, &bits, sizeof d);
            if (!std::isfinite(d))
                continue;
        }
        }
        if (d == 0 || isTieAt15Digits(d))
            continue;
        const DecimalDigits got = DecimalDigits::ofDouble(d);
        const DecimalDigits expected = libraryDigits(d);
        ASSERT_EQ(got.digits, expected.digits) << d;
        ASSERT_EQ(got.point, expected.point) << d;
        ASSERT_EQ(got.negative, expected.negative) << d;
    }
}

struct DigitsCase {
    double value;
    const char* digits;
    int point;
};

TEST(DecimalDigits, RoundsHalfAwayFromZeroAt15Digits)
{
    const DigitsCase cases[] = {
        {12.75, "1275", 2},
        {0.001, "1", -2},
        {1e15, "1", 16},
        {-0.5, "5", 0},
        {0.1 + 0.2, "3", 0},                      // 0.30000000000000004
        {355744243135694.5, "355744243135695", 15}, // an exact tie: away from zero
        {123456789012345678.0, "123456789012346", 18},
        {5e-324, "494065645841247", -323},
    };
    for (const DigitsCase& c : cases) {
        const DecimalDigits dd = DecimalDigits::ofDouble(c.value);
        EXPECT_EQ(dd.digits, c.digits) << c.value;
        EXPECT_EQ(dd.point, c.point) << c.value;
    }
}

} // namespace
