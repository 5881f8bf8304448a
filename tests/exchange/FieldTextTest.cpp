#include "exchange/text_import/FieldText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using platform::Value;
using platform::db::FieldType;

// The value convertToFieldType gives the text, or no value where it refuses it.
std::optional<Value> converted(const QString& text, FieldType type)
{
    try {
        return platform::db::convertToFieldType(Value(text), type);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Value> read(const QString& text, FieldType type)
{
    try {
        return exchange::fieldValue(text, type);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST(FieldText, ReadsEveryFieldAsTheColumnTypeConvertsIt)
{
    const char* texts[] = {"0", "7", "-7", "007", "-0", "123456789", "1234567890", "2147483647", "2147483648",
        "-2147483649", "99999999999", "2.5", "3.5", "-2.5", "0.1", ".5", "5.", "-.5", ".", "-", "--1", "1.2.3",
        "12345678901234567890.5", "1e3", "1E-2", " 12", "12 ", "1,000", "&H10", "(5)", "+5", "abc", "1/2/2017",
        "2017-10-15", "True", "false", "é", "0.30000000000000004", "123456789012345678901234567890123"};
    const FieldType types[] = {FieldType::Long, FieldType::Double, FieldType::Text, FieldType::Variant,
        FieldType::Boolean, FieldType::Date};
    for (const char* t : texts) {
        const QString text = QString::fromUtf8(t);
        for (const FieldType type : types) {
            const auto expected = converted(text, type);
            const auto got = read(text, type);
            ASSERT_EQ(got.has_value(), expected.has_value()) << t << " as type " << int(type);
            if (!expected)
                continue;
            EXPECT_EQ(*got, *expected) << t << " as type " << int(type);
            if (expected->type() == Value::Type::Double) {
                EXPECT_EQ(std::signbit(got->toDouble()), std::signbit(expected->toDouble())) << t;
            }
        }
    }
}

TEST(FieldText, SignificantTextIsTheFifteenDigitNumberText)
{
    std::vector<double> numbers = {0.0, -0.0, 1.0, -1.0, 0.5, 25.5, 1e15, 1e14, 999999999999999.0, 1e-4, 1e-5,
        0.1 + 0.2, 1234567.5, 100000.0, 355744243135694.5, 5e-324, 1.7976931348623157e308, std::nan(""), INFINITY};
    std::mt19937_64 random(61010);
    for (int i = 0; i < 100000; ++i) {
        if (i % 3 == 0) {
            numbers.push_back(double(random() % 100000000) / double(1 + random() % 1000));
        } else if (i % 3 == 1) {
            numbers.push_back(double(std::int64_t(random() % 4000000000000000ULL)) - 2e15);
        } else {
            double d = 0;
            const std::uint64_t bits = random();
            std::memcpy(&d, &bits, sizeof d);
            numbers.push_back(d);
        }
    }
    for (const double d : numbers)
        ASSERT_EQ(exchange::significantText(d), QString::number(d, 'g', 15)) << d;
}

} // namespace
