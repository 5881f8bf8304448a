/*
 * Checks how the stored report period is read into the global parameters and written back, working
 * directly on the ReportPeriod table and calling the read and save routines by hand. A correction
 * word is written from the period mode, but reading it yields only the period number, so the two
 * directions are not symmetrical. The last test needs no started program, as the period text
 * depends on the global parameters alone.
 */
#include "app/modMain.h"
#include "core/Globals.h"
#include "platform/settings/Settings.h"
#include "tests/app/ProgramFixture.h"

namespace {

using platform::errors::ErrorAction;

// The period routines on the database of a started program.
class PeriodSettings : public tests::ProgramFixture {
protected:
    // The base SetUp comes first because it points the environment at the temporary installation
    // that the start then uses.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
    }

    // Updates whatever row exists and inserts none, so it has no effect once the table has been
    // emptied.
    void storePeriod(const QString& periodId) { execute("UPDATE ReportPeriod SET PeriodID = ?", {periodId}); }
    QString storedPeriod() { return scalar("SELECT PeriodID FROM ReportPeriod").toString(); }
};

TEST_F(PeriodSettings, ReadsThePeriodNumberOfTheStoredPeriod)
{
    const struct {
        const char* stored;
        qint32 period;
    } cases[] = {{"", 2}, {"PY_P2", 2}, {"PY_ANNUAL", 3}, {"1", 1}, {"2", 2}, {"3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storePeriod(c.stored);
        // Reset to 0, which no case expects, so that the result of the previous case cannot pass
        // for this one.
        core::gGlobalParam.ReportPeriod = 0;
        app::modMain::ReadSettings();
        EXPECT_EQ(core::gGlobalParam.ReportPeriod, c.period);
        EXPECT_TRUE(core::gPeriodMode.isEmpty()); // the program starts in the plain period
    }
}

// The words are matched with their case: PY_P2 is readable, py_p2 is not. With the error answered
// by Ignore, the period keeps the 0 set beforehand.
TEST_F(PeriodSettings, AnUnreadablePeriodIsReportedAndIgnoredLeavesThePeriod)
{
    for (const char* stored : {"P2", "py_p2"}) {
        SCOPED_TRACE(stored);
        storePeriod(stored);
        core::gGlobalParam.ReportPeriod = 0;
        errors.expect(ErrorAction::Ignore);
        const std::size_t before = errors.reports().size();
        app::modMain::ReadSettings();
        ASSERT_EQ(errors.reports().size(), before + 1);
        EXPECT_EQ(errors.reports().back().module, "modMain");
        EXPECT_EQ(errors.reports().back().procedure, "ReadSettings");
        EXPECT_EQ(core::gGlobalParam.ReportPeriod, 0);
    }
    // Comes last, since storePeriod could not bring a row back.
    execute("DELETE FROM ReportPeriod");
    errors.expect(ErrorAction::Ignore);
    app::modMain::ReadSettings();
    EXPECT_EQ(core::gGlobalParam.ReportPeriod, 0);
}

// For the mode PY_P2 the word itself is stored. For py_p2 with period 2 the mode is not recognised
// and the number 2 is stored instead.
TEST_F(PeriodSettings, SavesTheCorrectionModeOrThePeriodNumber)
{
    const struct {
        const char* mode;
        qint32 period;
        const char* stored;
    } cases[] = {
        {"PY_P2", 2, "PY_P2"},
        {"PY_ANNUAL", 3, "PY_ANNUAL"},
        {"2", 2, "2"},
        {"", 3, "3"},
        {"py_p2", 2, "2"}, // only the exact mode words are kept
        {"1", 1, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        core::gPeriodMode = c.mode;
        core::gGlobalParam.ReportPeriod = c.period;
        app::modMain::SaveSettings();
        EXPECT_EQ(storedPeriod(), c.stored);
    }
}

// Reading PY_ANNUAL sets period 3 but no correction mode, so the following save finds only the
// number and replaces the word with "3".
TEST_F(PeriodSettings, AStoredCorrectedAnnualComesBackAsPlainAnnual)
{
    storePeriod("PY_ANNUAL");
    app::modMain::ReadSettings();
    EXPECT_EQ(core::gGlobalParam.ReportPeriod, 3);
    app::modMain::SaveSettings();
    EXPECT_EQ(storedPeriod(), "3");
}

TEST_F(PeriodSettings, SavingStoresTheBaseFolder)
{
    core::gGlobalParam.BasePath = "/srv/elsewhere/FY2017";
    app::modMain::SaveSettings();
    EXPECT_EQ(platform::getSetting("OZR-KIV", "Setting", "BasePath"), "/srv/elsewhere/FY2017");
}

// getPeriodText both returns the text and puts it into gGlobalParam.PeriodText, hence the two
// checks. Numbers outside 1 to 3 give an empty text.
TEST(PeriodText, NamesThePeriods)
{
    const struct {
        qint32 period;
        const char* text;
    } cases[] = {{0, ""}, {1, "P-1"}, {2, "P-2"}, {3, "Annual"}, {4, ""}};
    for (const auto& c : cases) {
        core::gGlobalParam.ReportPeriod = c.period;
        EXPECT_EQ(app::modMain::getPeriodText(), c.text) << c.period;
        EXPECT_EQ(core::gGlobalParam.PeriodText, c.text);
    }
}

} // namespace
