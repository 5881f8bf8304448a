/*
 * Checks the rules that stop a block-grant line from being saved. Each case starts from a state
 * that passes, changes a few fields and compares the refusal text, or its absence, with the
 * expected one. Since only the first failing check speaks, a case must satisfy the checks before
 * the one it aims at. The fiscal year comes from the global report year, which the fixture sets
 * before each test and resets afterwards.
 */
#include "core/Globals.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantSaveChecks.h"

#include <gtest/gtest.h>

#include <functional>

using screens::charter::BlockGrantSaveState;
using screens::charter::blockGrantSaveRefusal;
using screens::charter::IsValidDateText;

namespace {

const char* const selectTrack = "Please select a track";
const char* const daysMissing = "Days of Operation must be reported";
const char* const invalidDate = "Invalid date provided";
const char* const outsideYear = "Date Range must be between July 1st and June 30th of the current fiscal year.";
const char* const firstYearUnanswered =
    "Please respond to the question: Is this Charter School in its First Year of Operation?";
const char* const ceaseUnanswered =
    "Please answer the question Did the charter school cease operation during the fiscal year?";
const char* const noSecondPeriod =
    "Data not available for second period. No data should be reported in the tracks.\r\nCannot Save Record(s) now.";

// A line that passes every check at P-1: first year No, not ceased.
BlockGrantSaveState passing()
{
    // Fields not set here keep their defaults, so each case below shows just what it changes.
    BlockGrantSaveState state;
    state.firstYearNo = true;
    state.ceasedNo = true;
    return state;
}

// A null refusal means that the save must go through; otherwise the text must match to the letter.
struct Case {
    const char* name;
    std::function<void(BlockGrantSaveState&)> change;
    const char* refusal; // nullptr: the save goes on
};

class BlockGrantSaveChecks : public ::testing::Test {
protected:
    // With report year 2017 the accepted dates run from 07/01/2017 to 06/30/2018, which the date
    // cases below probe on both sides.
    void SetUp() override { core::gGlobalParam.ReportYear = 2017; }
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }
};

TEST_F(BlockGrantSaveChecks, RefuseWithTheFirstFailingChecksMessage)
{
    // The state holds two periods, and both must say 3 for a consistent Annual line.
    const auto annual = [](BlockGrantSaveState& s) {
        s.programPeriod = 3;
        s.screenPeriod = 3;
    };
    const Case cases[] = {
        {"all answered", [](BlockGrantSaveState&) {}, nullptr},
        {"annual without a track", [&](BlockGrantSaveState& s) { annual(s); }, selectTrack},
        {"annual, supplemental line without a track", [&](BlockGrantSaveState& s) {
             // Row type 2 lifts the need for a track: the same Annual state without it is refused
             // in the case above.
             annual(s);
             s.rowType = 2;
         }, nullptr},
        {"annual single track", [&](BlockGrantSaveState& s) {
             annual(s);
             s.singleTrack = true;
         }, nullptr},
        {"ceased without a track", [](BlockGrantSaveState& s) { s.ceaseOperationYes = true; }, selectTrack},
        {"ceased, no days", [](BlockGrantSaveState& s) {
             // With a track chosen the check moves on to the days, and the default state has none.
             // The next case adds 180 multi-track days and passes.
             s.ceaseOperationYes = true;
             s.singleTrack = true;
         }, daysMissing},
        {"ceased, multi-track days", [](BlockGrantSaveState& s) {
             s.ceaseOperationYes = true;
             s.multiTrack = true;
             s.NumberOfSchDayMT = 180;
         }, nullptr},
        {"first year, empty date", [](BlockGrantSaveState& s) {
             // Both first-year flags have to change, because passing() starts with No set.
             s.firstYearNo = false;
             s.firstYearYes = true;
         }, invalidDate},
        {"first year, no such day", [](BlockGrantSaveState& s) {
             s.firstYearNo = false;
             s.firstYearYes = true;
             // Has the right shape but names no day of the calendar, so it is refused as invalid
             // before the year range matters.
             s.Dater = "02/30/2017";
         }, invalidDate},
        {"first year, last day of the year", [](BlockGrantSaveState& s) {
             s.firstYearNo = false;
             s.firstYearYes = true;
             // The last day of the fiscal year still counts as inside; one day later, 07/01/2018,
             // is refused.
             s.Dater = "06/30/2018";
         }, nullptr},
        {"first year, after the year", [](BlockGrantSaveState& s) {
             s.firstYearNo = false;
             s.firstYearYes = true;
             s.Dater = "07/01/2018";
         }, outsideYear},
        {"first year, before the year", [](BlockGrantSaveState& s) {
             s.firstYearNo = false;
             s.firstYearYes = true;
             // One day before the year begins on 07/01/2017.
             s.Dater = "06/30/2017";
         }, outsideYear},
        {"first year, part of the year typed", [](BlockGrantSaveState& s) {
             s.firstYearNo = false;
             s.firstYearYes = true;
             s.Dater = "09/01/201_";
         }, invalidDate},
        {"first year No ignores the date", [](BlockGrantSaveState& s) { s.Dater = "99/99/9999"; }, nullptr},
        {"first year unanswered, valid date", [](BlockGrantSaveState& s) {
             // Neither flag is set now. A good date does not stand in for the answer.
             s.firstYearNo = false;
             s.Dater = "09/01/2017";
         }, firstYearUnanswered},
        {"cease unanswered at P-2", [](BlockGrantSaveState& s) {
             // At period 2 the missing cease answer stops the save; the next case shows that
             // period 3 does without it.
             s.ceasedNo = false;
             s.programPeriod = 2;
             s.screenPeriod = 2;
         }, ceaseUnanswered},
        {"cease unanswered at Annual", [&](BlockGrantSaveState& s) {
             annual(s);
             s.ceasedNo = false;
             // Keeps the Annual track check satisfied; without it that refusal would come up
             // instead and hide what this case is about.
             s.singleTrack = true;
         }, nullptr},
        {"annual multi-track without a counted second period", [&](BlockGrantSaveState& s) {
             annual(s);
             s.multiTrack = true;
             // The state asks through a callable whether the second period has been counted, so
             // the test can answer No without a database. The answer blocks multi-track at Annual
             // but not single-track, as the next case shows.
             s.secondPeriodCounted = [] { return false; };
         }, noSecondPeriod},
        {"annual single track needs no second period", [&](BlockGrantSaveState& s) {
             annual(s);
             s.singleTrack = true;
             s.secondPeriodCounted = [] { return false; };
         }, nullptr},
        {"several failures: the first only", [&](BlockGrantSaveState& s) {
             // Lacks a track, days and a valid date all at once. The track message wins, which
             // fixes that check ahead of the other two.
             annual(s);
             s.firstYearNo = false;
             s.firstYearYes = true;
             s.ceaseOperationYes = true;
         }, selectTrack},
    };
    for (const Case& c : cases) {
        BlockGrantSaveState state = passing();
        c.change(state);
        const std::optional<QString> refusal = blockGrantSaveRefusal(state);
        if (c.refusal) {
            // Must end the test when there is no refusal, as reading an empty optional on the next
            // line would be undefined.
            ASSERT_TRUE(refusal.has_value()) << c.name;
            EXPECT_EQ(refusal->toStdString(), c.refusal) << c.name;
        } else {
            EXPECT_FALSE(refusal.has_value()) << c.name << ": " << refusal.value_or("").toStdString();
        }
    }
}

TEST_F(BlockGrantSaveChecks, ADateTextMustReadAsItsOwnDigits)
{
    struct DateCase {
        const char* text;
        bool valid;
    };
    // Beyond being a real date, with 02/29 good in 2016 but not in 2017, the text needs two-digit
    // months and days and a full year: 9/1/2017 and 09/01/17__ both fail.
    const DateCase cases[] = {{"09/01/2017", true}, {"02/29/2016", true}, {"02/29/2017", false},
        {"__/__/____", false}, {"13/01/2017", false}, {"9/1/2017", false}, {"09/01/17__", false}};
    for (const DateCase& c : cases)
        EXPECT_EQ(IsValidDateText(c.text), c.valid) << c.text;
}

} // namespace
