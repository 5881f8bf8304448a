/*
 * Runs the two functions that judge a charter school's status answers against tables of answers,
 * verdicts and exact messages, with no screen or database. One judges the commencement date within
 * a fiscal year; the other judges the remaining answers for a reporting period. The date table is
 * run twice, the second time under a British locale, and must give the same results both times.
 */
#include "screens/charter/CHARTERSTATUS/CharterStatusChecks.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using screens::charter::bCheckAnswers;
using screens::charter::bCheckCommenceDate;
using screens::charter::CharterStatusAnswers;

// The message alone decides what is expected: an empty one stands for a pass, so a date that
// passes must also come back without any text.
struct DateCase {
    const char* firstYear;
    const char* date;
    const char* message; // "" passes
};

// For 2017 the accepted dates run from 07/01/2017 to 06/30/2018, both ends included, and the days
// just outside are refused. 13/01/2018 is a date only when read day first and has a message of its
// own; 13/13 and 02/30 are dates in neither order and share the message of the unfilled mask.
// Unless the first-year answer is YES, the date is not judged at all, so even 13/13/2018 passes.
const DateCase dateCases[] = {
    {"YES", "07/01/2017", ""},
    {"YES", "06/30/2018", ""},
    {"YES", "06/30/2017", "Date Range must be between July 1st and June 30th of the current fiscal year."},
    {"YES", "07/01/2018", "Date Range must be between July 1st and June 30th of the current fiscal year."},
    {"YES", "13/01/2018", "Invalid Date!"},
    {"YES", "13/13/2018", "Please enter a date between July 1st and June 30th of the current fiscal year."},
    {"YES", "02/30/2018", "Please enter a date between July 1st and June 30th of the current fiscal year."},
    {"YES", "__/__/____", "Please enter a date between July 1st and June 30th of the current fiscal year."},
    {"YES", "08/1_/2017", "Please enter a date between July 1st and June 30th of the current fiscal year."},
    {"NO", "__/__/____", ""},
    {"", "13/13/2018", ""},
};

// Uses EXPECT throughout, so a failing case neither hides the later ones nor keeps the locale test
// from putting its settings back.
void expectDateCases()
{
    for (const DateCase& c : dateCases) {
        SCOPED_TRACE(std::string(c.firstYear) + " " + c.date);
        CharterStatusAnswers answers;
        answers.FirstYearYN = QString::fromLatin1(c.firstYear);
        answers.InstructionCommenceDate = QString::fromLatin1(c.date);
        // The year in which the fiscal year starts; the dates in the table are chosen around it.
        const auto verdict = bCheckCommenceDate(answers, 2017);
        EXPECT_EQ(verdict.passes, *c.message == '\0');
        EXPECT_EQ(verdict.message.toStdString(), c.message);
    }
}

TEST(CharterStatusChecks, TheCommenceDateIsReadMonthFirstWithinTheFiscalYear)
{
    expectDateCases();
}

TEST(CharterStatusChecks, TheCommenceDateReadsTheSameUnderADayFirstLocale)
{
    const char* saved = std::getenv("LC_ALL");
    // Copies the text, because the pointer from getenv may no longer hold it after setenv. An
    // unset variable is kept apart from an empty one, so that it can be unset again.
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    const QLocale localeBefore;
    // The C library and Qt keep separate locales, so both are switched. The variable comes first
    // because setlocale with an empty name reads it from the environment. Where en_GB.UTF-8 is not
    // installed, setlocale changes nothing and only Qt's default is British.
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    std::setlocale(LC_ALL, "");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));

    expectDateCases();

    // The settings belong to the whole process and would reach the tests that run later. The
    // variable is again put back before setlocale reads it.
    QLocale::setDefault(localeBefore);
    if (before)
        setenv("LC_ALL", before->c_str(), 1);
    else
        unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "");
}

TEST(CharterStatusChecks, EachAnswerStepGivesItsMessageInOrder)
{
    struct Case {
        const char* name;
        const char* cease;
        const char* firstYear;
        const char* multi;
        const char* site;
        double days;
        qint32 period;
        // Kept apart from the message, unlike in the date cases, because answers can pass and
        // still bring a reminder.
        bool passes;
        const char* message;
    };
    // The first four rows each answer one question more than the last, which fixes the order of
    // the steps. Later rows set the limits: 365 days pass and 366 do not, yet a school that ceased
    // at P-1 passes with 400. In the last row "yes" counts as an answer but not as YES, so neither
    // the reminder nor the zero-days refusal follows.
    const Case cases[] = {
        {"cease unanswered", "", "", "", "", 0, 1, false,
            "Please respond to \"Did the charter school cease operation during the current fiscal year?\" question."},
        {"first year unanswered", "NO", "", "", "", 0, 1, false,
            "Please respond to \"Is this charter school in its first year of operation?\" question."},
        {"tracks unanswered", "NO", "NO", "", "", 0, 1, false,
            "Please respond to \"Does this charter school operate multiple instructional tracks?\" question."},
        {"site unanswered", "NO", "NO", "NO", "", 0, 1, false,
            "Please respond to \"What is the site type of the charter school?\" question."},
        {"ceased at P-1 with no days", "YES", "NO", "NO", "Site-based", 0, 1, false,
            "Single Track Days of Operation cannot be zero if the charter school ceased operation"},
        {"ceased at P-2 with no days", "YES", "NO", "NO", "Site-based", 0, 2, false,
            "Single Track Days of Operation cannot be zero if the charter school ceased operation"},
        {"ceased at P-1: the reminder, and no day limit", "YES", "NO", "NO", "Site-based", 400, 1, true,
            "If the charter school has ceased operation then you must also submit data for the P-2 and Annual "
            "reporting periods. "},
        {"ceased at P-2: the reminder", "YES", "YES", "YES", "Combination", 0, 2, true,
            "If the charter school has ceased operation then you must also submit data for the Annual reporting "
            "period. "},
        {"not ceased at P-1 keeps zero days", "NO", "NO", "NO", "Site-based", 0, 1, true, ""},
        {"Annual single track with zero days", "NO", "NO", "NO", "Site-based", 0, 3, false,
            "Single Track Days of Operation cannot equal zero "},
        {"Annual ceased single track with zero days", "YES", "NO", "NO", "Site-based", 0, 3, false,
            "Single Track Days of Operation cannot equal zero "},
        {"Annual multiple tracks with zero days", "YES", "NO", "YES", "Site-based", 0, 3, true, ""},
        {"365 days pass", "NO", "NO", "NO", "Independent Study", 365, 3, true, ""},
        {"366 days are refused", "NO", "NO", "NO", "Independent Study", 366, 3, false,
            "Number of school days cannot exceed the number of days in a year"},
        {"366 days at P-2, not ceased", "NO", "NO", "NO", "Site-based", 366, 2, false,
            "Number of school days cannot exceed the number of days in a year"},
        {"negative days pass", "NO", "NO", "NO", "Site-based", -5, 3, true, ""},
        {"answers compare with case", "yes", "NO", "NO", "Site-based", 0, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled by position, in the order the struct declares its members. The date stays an
        // empty mask even where the first-year answer is YES, and that row still passes, since
        // this function leaves the date to the other one.
        CharterStatusAnswers answers{QString::fromLatin1(c.cease), QString::fromLatin1(c.firstYear),
            QString::fromLatin1(c.multi), QString::fromLatin1(c.site), c.days, QStringLiteral("__/__/____")};
        const auto verdict = bCheckAnswers(answers, c.period);
        EXPECT_EQ(verdict.passes, c.passes);
        // The whole text is compared, including the space that ends some of the messages.
        EXPECT_EQ(verdict.message.toStdString(), c.message);
    }
}

} // namespace
