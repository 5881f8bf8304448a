/*
 * Runs platform::format() over tables of value, pattern and expected text, all through one
 * parameterised test. The suites split the rows by subject: choice of section, rounding,
 * placeholders, kinds of value, and dates. A row is added by extending the matching table.
 */
#include "platform/value/Format.h"

#include <gtest/gtest.h>

using platform::Value;

namespace {

// The value converts from whatever a row writes, so 5, 5.0, true and a QDate reach format() as
// different kinds.
struct FormatCase {
    Value value;
    const char* format;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. It makes a failing row readable by its value and pattern.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << "format(" << c.value.keyText().toStdString() << ", \"" << c.format << "\")";
}

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, Formats)
{
    EXPECT_EQ(platform::format(GetParam().value, QString::fromUtf8(GetParam().format)),
              QString::fromUtf8(GetParam().expected));
}

// The second section serves negative numbers and brings its own parentheses, so no minus is added.
const char* const Money = "#,##0.00;(#,##0.00)";
// The space after the semicolon belongs to the negative section and appears in its output.
const char* const MoneySpaced = "#,##0.00; (#,##0.00)";

// Sections are, in order, for positive, negative, zero and null values. The number is rounded
// before a section is chosen: -0.001 with Money becomes 0.00 and takes the first section, and
// 0.004 takes the zero section and gives "Nil". An empty negative section falls back to the first
// with a minus, so -5 gives "-5". Null has no fallback: without a fourth section the result is
// empty, while an empty Value formats as zero.
INSTANTIATE_TEST_SUITE_P(Sections, FormatTest, ::testing::Values(
    FormatCase{1234.5, Money, "1,234.50"},
    FormatCase{-1234.5, Money, "(1,234.50)"},
    FormatCase{0.0, Money, "0.00"},
    FormatCase{Value(), Money, "0.00"},
    FormatCase{Value::null(), Money, ""},
    FormatCase{1234.5, MoneySpaced, "1,234.50"},
    FormatCase{-1234.5, MoneySpaced, " (1,234.50)"},
    FormatCase{-0.001, Money, "0.00"},            // rounds to zero: no "(0.00)"
    FormatCase{-0.001, "0.00", "0.00"},           // nor "-0.00"
    FormatCase{-0.04, "0.0", "0.0"},
    FormatCase{-1234.0, "#,##0;(#,##0)", "(1,234)"},
    FormatCase{-5, "0;(0)", "(5)"},
    FormatCase{-1234.0, "#,##0", "-1,234"},       // one section: leading minus
    FormatCase{-5, "$#,##0.00", "-$5.00"},
    FormatCase{-5, "0;;\"zero\"", "-5"},          // empty negative section: positive with minus
    FormatCase{0, "0;;\"zero\"", "zero"},
    FormatCase{0.0, "0.00;(0.00);\"Nil\"", "Nil"},
    FormatCase{0.004, "0.00;(0.00);\"Nil\"", "Nil"},
    FormatCase{Value::null(), "0;(0);\"Zero\";\"n/a\"", "n/a"},
    FormatCase{Value::null(), "0;(0);\"Zero\"", ""}));

// Halves round away from zero on the decimal reading of the number. 2.675 is stored slightly below
// that value, yet must give 2.68. Rounding comes before grouping, so 999.5 carries to 1000 and
// then gets its comma.
INSTANTIATE_TEST_SUITE_P(Rounding, FormatTest, ::testing::Values(
    FormatCase{2.675, "0.00", "2.68"},            // as it reads, not as it is stored
    FormatCase{1.005, "0.00", "1.01"},
    FormatCase{-2.675, Money, "(2.68)"},
    FormatCase{0.125, "0.00", "0.13"},
    FormatCase{-0.125, "0.00", "-0.13"},
    FormatCase{2.5, "0", "3"},
    FormatCase{-2.5, "0", "-3"},
    FormatCase{0.05, "0.0", "0.1"},
    FormatCase{999.5, "#,##0", "1,000"},
    FormatCase{999999.995, Money, "1,000,000.00"},
    FormatCase{10.1 + 20.2, "0.00", "30.30"},
    FormatCase{3.14159, "0.0000", "3.1416"},
    FormatCase{123456789012345678.0, "0", "123456789012346000"},
    FormatCase{1e20, "#,##0", "100,000,000,000,000,000,000"}));

// A 0 pads and a # does not, but neither cuts whole digits: 7 in "000" gives 007, and 123 in "00"
// stays 123. A percent sign multiplies by 100 before rounding, so 1.23456 gives 123.46%, while an
// escaped one is plain text. A trailing comma divides by a thousand: 1234567 becomes 1234.567 and
// shows as 1,235. A semicolon inside quotes does not start a section.
INSTANTIATE_TEST_SUITE_P(Placeholders, FormatTest, ::testing::Values(
    FormatCase{1234567, "#,##0", "1,234,567"},
    FormatCase{0, "#,##0", "0"},
    FormatCase{123, "#,##0", "123"},
    FormatCase{1234, "#,##0.00", "1,234.00"},
    FormatCase{5, "00", "05"},
    FormatCase{123, "00", "123"},
    FormatCase{7, "000", "007"},
    FormatCase{42, "00000", "00042"},
    FormatCase{12345, "0000000", "0012345"},
    FormatCase{1234567, "0000000", "1234567"},
    FormatCase{7.6, "00", "08"},
    FormatCase{0.1234, "0.00%", "12.34%"},
    FormatCase{1.23456, "0.00%", "123.46%"},
    FormatCase{5, "0\\%", "5%"},
    FormatCase{1234.5, "#,#0.000000000", "1,234.500000000"},
    FormatCase{0.5, "##0.000000000", "0.500000000"},
    FormatCase{0.5, "#.##", ".5"},
    FormatCase{0, "#", ""},
    FormatCase{1, "0.##", "1."},
    FormatCase{1.5, "0.##", "1.5"},
    FormatCase{1.5, ".00", "1.50"},
    FormatCase{0.5, ".00", ".50"},
    FormatCase{123456789, "000-00-0000", "123-45-6789"},
    FormatCase{1234567, "#,##0,", "1,235"},
    FormatCase{5, "\"Total: \"0", "Total: 5"},
    FormatCase{5, "0 \"a;b\"", "5 a;b"},
    FormatCase{2.5, "", "2.5"},
    FormatCase{2.5, "General Number", "2.5"},
    FormatCase{1234.5, "Standard", "1,234.50"},
    FormatCase{0.25, "Percent", "25.00%"}));

// Text that reads as a number is formatted as one, and other text comes back unchanged. True
// counts as -1, and a date under a numeric pattern gives its day number.
INSTANTIATE_TEST_SUITE_P(ValueKinds, FormatTest, ::testing::Values(
    FormatCase{Value("1234.5"), "#,##0.00", "1,234.50"},
    FormatCase{Value("-3"), Money, "(3.00)"},
    FormatCase{Value("abc"), Money, "abc"},
    FormatCase{Value(""), Money, ""},
    FormatCase{true, "0", "-1"},
    FormatCase{QDate(2017, 7, 1), "0", "42917"}));

// Minute 5 differs from month 12, so a row shows which of the two "mm" produced; hour 13 tells the
// 24-hour and 12-hour clocks apart.
const QDateTime AfternoonOfDec31(QDate(2017, 12, 31), QTime(13, 5, 9));
// One-digit month and day separate "m/d" from "mm/dd", and without a time it formats as midnight,
// 12:00 AM.
const QDate July1(2017, 7, 1);

// "mm" is the month by itself but the minute beside hours or seconds: the same moment gives 12 for
// "mm" and 05:09 for "mm:ss". An AM/PM marker turns hour 13 into 1, and its letter case is kept.
// Text that reads as a date is converted first, and other text passes through. In 42917.5 the
// whole part is the day and the half is noon.
INSTANTIATE_TEST_SUITE_P(Dates, FormatTest, ::testing::Values(
    FormatCase{July1, "mm/dd/yyyy", "07/01/2017"},
    FormatCase{July1, "m/d/yyyy", "7/1/2017"},
    FormatCase{July1, "M/d/yyyy", "7/1/2017"},
    FormatCase{July1, "mmm-dd-yyyy", "Jul-01-2017"},
    FormatCase{July1, "mmmm d, yyyy", "July 1, 2017"},
    FormatCase{July1, "dddd, ddd", "Saturday, Sat"},
    FormatCase{July1, "mmm", "Jul"},
    FormatCase{July1, "dd", "01"},
    FormatCase{July1, "yyyy", "2017"},
    FormatCase{July1, "yy", "17"},
    FormatCase{AfternoonOfDec31, "y", "365"},
    FormatCase{AfternoonOfDec31, "mm", "12"},
    FormatCase{AfternoonOfDec31, "hh:mm:ss", "13:05:09"},
    FormatCase{AfternoonOfDec31, "mm:ss", "05:09"},
    FormatCase{AfternoonOfDec31, "h:mm AM/PM", "1:05 PM"},
    FormatCase{AfternoonOfDec31, "h:mm am/pm", "1:05 pm"},
    FormatCase{AfternoonOfDec31, "h:nn a/p", "1:05 p"},
    FormatCase{July1, "h:mm AM/PM", "12:00 AM"},
    FormatCase{AfternoonOfDec31, "General Date", "12/31/2017 1:05:09 PM"},
    FormatCase{July1, "General Date", "7/1/2017"},
    FormatCase{AfternoonOfDec31, "Short Date", "12/31/2017"},
    FormatCase{AfternoonOfDec31, "Long Time", "1:05:09 PM"},
    FormatCase{July1, "Long Date", "Saturday, July 1, 2017"},
    FormatCase{July1, "\"Date: \"m/d/yyyy", "Date: 7/1/2017"},
    FormatCase{Value("07/01/2017"), "mmm-dd-yyyy", "Jul-01-2017"},
    FormatCase{Value("2017-07-01T13:05:09"), "hh:mm:ss", "13:05:09"},
    FormatCase{Value("n/a"), "mm/dd/yyyy", "n/a"},
    FormatCase{Value::null(), "mm/dd/yyyy", ""},
    FormatCase{Value(), "mm/dd/yyyy", ""},
    FormatCase{Value::null(), "General Date", ""},
    FormatCase{42917.5, "m/d/yyyy h:nn AM/PM", "7/1/2017 12:00 PM"}));

} // namespace
