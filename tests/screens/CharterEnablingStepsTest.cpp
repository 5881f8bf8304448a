/*
 * Runs tables of answers through the charter screens' enabling steps and pre-save rules and
 * compares each outcome exactly. The first test passes the period and answers straight to a
 * function and expects an ordered list of steps. The second builds a rule list from callbacks that
 * read the current row, then asks for the first failure in that row's period. Rows are
 * independent, and a trace names the row that failed.
 */
#include "screens/charter/common/AnswerEnabling.h"
#include "screens/charter/common/PreSaveChecks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using screens::charter::EnablingStep;
using enum screens::charter::EnablingStep;

// The steps are compared as a whole vector, so their order and repeats matter as much as their
// presence.
struct StepsCase {
    qint32 period;
    const char* multiTrack;
    bool ceasedYes;
    bool ceasedNo;
    std::vector<EnablingStep> steps;
};

// The rows of P-1 and P-2 add up: the last row ("any answer, not ceased")
// follows every row it matches.
TEST(CharterEnablingSteps, FollowThePeriodAndTheAnswersInTableOrder)
{
    // For period 2, "YES" and ceasedNo, the matching row gives SingleDaysOff, TracksOn, and the
    // closing row then adds SingleDaysOff, TrackDaysOff. With ceasedYes that closing pair is
    // absent.
    const std::vector<StepsCase> cases{
        {1, "YES", false, false, {SingleDaysOff, TracksOff, SingleDaysOff, TrackDaysOff}},
        {2, "NO", false, false, {SingleDaysOff, TracksOff, SingleDaysOff, TrackDaysOff}},
        {2, "YES", true, false, {SingleDaysOff, TracksOn, TrackDaysOn}},
        {1, "NO", true, false, {TracksOff, TrackDaysOff, SingleDaysOn}},
        {2, "YES", false, true, {SingleDaysOff, TracksOn, SingleDaysOff, TrackDaysOff}},
        {1, "NO", false, true, {TracksOff, SingleDaysOff, TrackDaysOff, SingleDaysOff, TrackDaysOff}},
        {2, "", false, true, {SingleDaysOff, TrackDaysOff}},
        {1, "", true, false, {}},
        {3, "NO", false, false, {TracksOff, TrackDaysOff, SingleDaysOn}},
        {3, "YES", true, false, {SingleDaysOff, TrackDaysOn, TracksOn}},
        {3, "", false, true, {}},
        // Compared exactly, case included.
        {3, "Yes", false, true, {}},
    };
    for (const StepsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.multiTrack << " " << c.ceasedYes << c.ceasedNo);
        EXPECT_EQ(screens::charter::enablingSteps(c.period, QString::fromLatin1(c.multiTrack), c.ceasedYes, c.ceasedNo),
            c.steps);
    }
}

struct DaysCase {
    qint32 period;
    const char* multiTrack;
    bool ceasedYes;
    double singleDays;
    double trackDays;
    const char* track;
    bool statusCeasedMulti;
    QString message; // empty: passes
};

TEST(CharterTrackAndDaysRules, RefuseWithTheFirstFailingRuleOfThePeriod)
{
    using namespace screens::charter;
    // The limit is inclusive: 365 days pass and 366 are refused. The period matters too: "NO" with
    // zero days and no ceased answer passes in period 2 but gives ZeroSchoolDays in period 3.
    const std::vector<DaysCase> cases{
        {2, "", false, 0, 0, "", false, TrackMissing},
        {1, "", false, 0, 0, "", false, {}},
        {3, "YES", false, 0, 10, "", false, TrackMissing},
        {1, "NO", false, 0, 0, "", true, TrackMissing},
        {3, "NO", false, 0, 0, "", true, ZeroSchoolDays},
        {2, "NO", true, 0, 0, "", false, SingleTrackZeroCeased},
        {1, "YES", true, 0, 0, "Track A", false, MultiTrackZeroCeased},
        {2, "NO", false, 0, 0, "", false, {}},
        {3, "YES", false, 0, 0, "Track B", false, ZeroSchoolDays},
        {3, "NO", false, 365, 0, "", false, {}},
        {3, "NO", false, 366, 0, "", false, TooManySchoolDays},
        {2, "YES", false, 0, 366, "Track A", false, TooManySchoolDays},
        {1, "", false, 5, 0, "", false, SingleTrackBeforeDays},
        {1, "", false, 0, 5, "", false, MultiTrackBeforeDays},
    };
    for (const DaysCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.multiTrack << " " << c.singleDays << " " << c.trackDays);
        // The callbacks go by position, and neighbours share return types, so two swapped ones
        // would still compile. They capture the row by reference, which holds because the rules
        // die before the loop moves on.
        const std::vector<PreSaveRule> rules = trackAndDaysRules({
            [&c] { return QString::fromLatin1(c.multiTrack); },
            [&c] { return c.ceasedYes; },
            [&c] { return c.singleDays; },
            [&c] { return c.trackDays; },
            [&c] { return QString::fromLatin1(c.track); },
            [&c] { return c.statusCeasedMulti; },
        });
        // No failure becomes an empty string, which equals the empty message of a passing row.
        EXPECT_EQ(firstFailure(rules, c.period).value_or(QString()), c.message);
    }
}

} // namespace
