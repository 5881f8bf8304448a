/*
 * Checks the value helpers with tables of inputs and expected results: rounding, fiscal-year
 * dates, key padding, character checks, list search, number conversion and letter case. Most of
 * them depend on their arguments alone, but the date check also reads the working year from
 * gGlobalParam. A test that changes that year has to put 2017 back, because another one requires
 * it at its start.
 */
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/errors/AppError.h"

#include "tests/core/CoreTestDatabase.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace Utilities = core::Utilities;

namespace {

TEST(Utilities, RoundValueRoundsHalvesUpThroughItsSmallAddition)
{
    const struct {
        double value;
        qint16 decimals;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68},   // 2.67499999... in binary
        {1.005, 2, 1.01},   // 1.00499999... in binary
        {0.125, 2, 0.13},   // an exact half goes up, not to the even digit
        {2.5, 0, 3.0},
        {3.5, 0, 4.0},
        {-2.5, 0, -2.0},    // the addition pulls a negative half towards zero
        {-0.125, 2, -0.12},
        {1234.5678, 0, 1235.0},
        {1234.5678, 3, 1234.568},
        {10.0, 2, 10.0},
        {0.0, 2, 0.0},
    };
    // The comparison allows a few units in the last binary place, because results such as 1.01
    // have no exact double.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Utilities::RoundValue(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals << " decimals";
    // A negative number of decimals is an error rather than a request to round to tens.
    EXPECT_THROW(Utilities::RoundValue(1.5, -1), platform::errors::AppError);
}

TEST(Utilities, IsDateInFiscalYearIncludesBothEndDays)
{
    // The cases below hold for this year only: 2017 stands for 1 July 2017 through 30 June 2018.
    // With another value they would fail for the wrong reason, so the test stops here.
    ASSERT_EQ(core::gGlobalParam.ReportYear, 2017);
    const struct {
        const char* text;
        bool inside;
    } cases[] = {
        {"07/01/2017", true},
        {"7/1/2017", true},
        {"12/31/2017", true},
        {"06/30/2018", true},
        {"06/30/2017", false},
        {"07/01/2018", false},
        {"6/30/2018 12:00:01 AM", false}, // after midnight on the last day
        {"6/30/2018 00:00:00", true},
        {"02/30/2018", false},            // no such day
        {"__/__/____", false},            // an empty date box
        {"", false},
        {"not a date", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utilities::IsDateInFiscalYear(c.text), c.inside) << c.text;
}

TEST(Utilities, IsDateInFiscalYearFollowsTheWorkingYear)
{
    // In year 2018 the two July dates swap their answers compared with 2017. The results are kept
    // in variables so that the year is back in place before they are checked.
    core::gGlobalParam.ReportYear = 2018;
    const bool laterYear = Utilities::IsDateInFiscalYear("07/01/2018");
    const bool earlierYear = Utilities::IsDateInFiscalYear("07/01/2017");
    core::gGlobalParam.ReportYear = 2017;
    EXPECT_TRUE(laterYear);
    EXPECT_FALSE(earlierYear);
}

TEST(Utilities, GetCertKeyFormattedPadsToEightCharacters)
{
    const struct {
        const char* key;
        const char* formatted;
    } cases[] = {
        {"", ""},
        {"   ", "   "},               // blank: unchanged
        {"FFFF", "0000FFFF"},
        {"A1B2", "0000A1B2"},
        {"E60EB6EF", "E60EB6EF"},
        {"123456789", "123456789"},    // nine characters: unchanged
        {" AB", "000000 AB"},          // counted after trimming, padded as given
    };
    for (const auto& c : cases) {
        // The function writes its result into the argument, so each case needs a variable of its
        // own. For " AB" the trimmed length is 2, which gives six zeros; put before the three
        // characters as given, they make nine.
        QString key = c.key;
        EXPECT_EQ(Utilities::GetCertKeyFormatted(key), c.formatted) << c.key;
        EXPECT_EQ(key, c.formatted) << "the caller's variable holds the result too";
    }
}

TEST(Utilities, CharacterAsciiKeyCheckAllowsPlainNamesOnly)
{
    // Letters, digits, space and underscore pass, and so does the backspace, which a key handler
    // must let through. A tab does not, and an empty text counts as not allowed.
    const struct {
        QString text;
        bool allowed;
    } cases[] = {
        {"", false},
        {"John Smith_2", true},
        {"\b", true},
        {"O'Brien", false},
        {"Smith-Jones", false},
        {"Tab\there", false},
        {QString::fromUtf8("Jos\u00e9"), false},
        {QString::fromUtf8("\u4e2d"), false}, // not in the code page: read as '?'
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utilities::CharacterAsciiKeyCheck(c.text), c.allowed) << c.text.toStdString();
}

TEST(Utilities, IsInArrayComparesExactlyFromTheStart)
{
    // The third argument is the first index searched, counted from 0 and included: "B" at index 1
    // is found from 1 but not from 2. A start past the end finds nothing and is no error.
    const QStringList list = {"a", "B", "c"};
    EXPECT_TRUE(Utilities::IsInArray(list, "B", 0));
    EXPECT_FALSE(Utilities::IsInArray(list, "b", 0));
    EXPECT_TRUE(Utilities::IsInArray(list, "B", 1));
    EXPECT_FALSE(Utilities::IsInArray(list, "B", 2));
    EXPECT_FALSE(Utilities::IsInArray(list, "a", 5));
    EXPECT_FALSE(Utilities::IsInArray({}, "a", 0));
}

TEST(Utilities, FieldToDoubleReadsNullAsZero)
{
    EXPECT_EQ(Utilities::FieldToDouble(platform::Value::null()), 0.0);
    EXPECT_EQ(Utilities::FieldToDouble(12.5), 12.5);
    EXPECT_EQ(Utilities::FieldToDouble(3), 3.0);
    // Text that reads as a number is converted. Other text raises error 13 instead of counting as
    // zero, so only null gets the silent 0.
    EXPECT_EQ(Utilities::FieldToDouble("7.25"), 7.25);
    try {
        Utilities::FieldToDouble("abc");
        ADD_FAILURE() << "no type mismatch";
    } catch (const platform::errors::AppError& error) {
        EXPECT_EQ(error.number(), 13);
    }
}

// Mode 1 gives capitals, 2 small letters and 3 a capital after each space with the rest made
// small; 4 changes nothing. In mode 3 an apostrophe or hyphen starts no new word, and double
// spaces stay.
TEST(Utilities, ConvertTextCaseKeepsTheCaret)
{
    const struct {
        int mode;
        const char* text;
        const char* converted;
    } cases[] = {
        {1, "main Street", "MAIN STREET"},
        {2, "Main STREET", "main street"},
        {3, "mAIN street  o'neil-smith", "Main Street  O'neil-smith"},
        {3, "  leading", "  Leading"},
        {4, "Unchanged text", "Unchanged text"},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        box.setText(c.text);
        // setText leaves the caret at the end, so it is moved to 3 afterwards. A conversion that
        // replaced the text without restoring the caret would leave it at the end again.
        box.setCursorPosition(3);
        Utilities::ConvertTextCase(&box, c.mode);
        EXPECT_EQ(box.text(), c.converted) << c.mode << " " << c.text;
        EXPECT_EQ(box.cursorPosition(), 3);
    }
}

} // namespace
