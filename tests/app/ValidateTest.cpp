/*
 * Runs Validate against failures that the tests choose and compares everything that comes out of a
 * check. A test puts rows in the table BridgeFailures, calls check, and then reads the returned
 * result, the report or prompt shown, the counts and dates on the screen and in gGlobalParam, and
 * the rows of Error_Log. Prompts and reported errors have to be announced to their recorders
 * before the check that causes them. The last test configures Ruleforge instead and checks a saved
 * ATT_SD row.
 */
#include "app/UpdateFormStatus.h"
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "platform/db/FieldType.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Hourglass.h"
#include "tests/app/EditCheckFixture.h"

namespace {

using app::modValidationCalculation::Validate;
using platform::errors::ErrorAction;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using tests::Failure;

// Adds to the shared fixture a short call of Validate and a reader for the reported messages. The
// fixture's screen is both input and output: the check takes its context from it and leaves the
// counts and dates on it.
class EditCheck : public tests::EditCheckFixture {
protected:
    // The screen's records; the stand-in component does not read them.
    std::unique_ptr<platform::db::Recordset> records = platform::db::Recordset::createInMemory({{"CERT_KEY"}});

    bool check(const QString& formCode = QStringLiteral("ATT_SD"), bool silent = false)
    {
        // The result is true when no failure is an error, so a check that finds warnings alone
        // still passes.
        return Validate(formCode, *records, screen, silent);
    }

    // The texts of the detail lines of every page of the last report shown.
    QStringList reportedMessages() const
    {
        // back() needs at least one shown report, so callers first assert the number of reports.
        QStringList messages;
        for (const auto& page : shownReports.back().pages) {
            // A detail line prints one Text4 item, so the length of the list is the number of
            // failures reported, over page breaks too.
            for (const auto* item : page.itemsOf(QStringLiteral("Text4")))
                messages << item->text;
        }
        return messages;
    }
};

TEST_F(EditCheck, TheOutcomeDecidesTheMessageTheReportTheCountsAndTheResult)
{
    // An errorLog text holds field, line, type, message and the county and district of residence,
    // with <null> where the failure names no residence. A failure given without a line gets A-1.
    // The expected rows stand in key order, not in the order of adding: in "errors and a warning"
    // RegularADA_Total is added first and expected last.
    const struct {
        const char* name;
        const char* formCode;
        std::vector<Failure> failures;
        bool passed;
        qint16 errors;
        qint16 warnings;
        QStringList errorLog;
    } cases[] = {
        {"no failures", "ATT_SD", {}, true, 0, 0, {}},
        {"no rules for the form code", "NORULES", {}, true, 0, 0, {}},
        {"warnings only", "ATT_SD",
            {{"RegularADA_Total", "W", "Total differs from the prior year"},
                {"ADA_TransK_GradesTKTO3", "W", "Transitional kindergarten is high", "B-5"}},
            true, 0, 2,
            {"ADA_TransK_GradesTKTO3|B-5|W|Transitional kindergarten is high|<null>|<null>",
                "RegularADA_Total|A-1|W|Total differs from the prior year|<null>|<null>"}},
        {"errors and a warning", "ATT_SD",
            {{"RegularADA_Total", "E", "Value must not be negative"},
                {"ADA_Opportunity_Total", "W", "Opportunity ADA is high", "B-7"},
                {"ADA_TransK_GradesTKTO3", "E", "Exceeds the total", "B-5"}},
            false, 2, 1,
            {"ADA_Opportunity_Total|B-7|W|Opportunity ADA is high|<null>|<null>",
                "ADA_TransK_GradesTKTO3|B-5|E|Exceeds the total|<null>|<null>",
                "RegularADA_Total|A-1|E|Value must not be negative|<null>|<null>"}},
        // One row per record and field in Error_Log, the first in key order;
        // every failure is counted by its own severity and reported.
        {"two failures differing only in message", "ATT_SD",
            {{"RegularADA_Total", "W", "First message"}, {"RegularADA_Total", "W", "Second message"}}, true, 0, 2,
            {"RegularADA_Total|A-1|W|First message|<null>|<null>"}},
        {"an error after a warning on the same field", "ATT_SD",
            {{"RegularADA_Total", "W", "Looks high"}, {"RegularADA_Total", "E", "Must not exceed the limit"}}, false, 1,
            1, {"RegularADA_Total|A-1|W|Looks high|<null>|<null>"}},
        {"the same field for two districts of residence", "ATT_SD",
            {{"RegularADA_Total", "E", "Too high", "A-1", 51, 61020},
                {"RegularADA_Total", "E", "Too high", "A-1", 51, 61030}},
            false, 2, 0, {"RegularADA_Total|A-1|E|Too high|51|61020", "RegularADA_Total|A-1|E|Too high|51|61030"}},
    };
    // The cases share one fixture, so the failures and reports of the case before are removed
    // here. Error_Log is left to the check itself, which has to replace its rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM BridgeFailures");
        for (const Failure& failure : c.failures)
            addFailure(failure);
        shownReports.clear();
        // 99 is no case's expected count, so a check that left the counts untouched would fail
        // even where 0 is expected.
        screen.NumError = 99;
        screen.NumWarning = 99;
        // The second of slack keeps the later comparison true even if the check's time is held in
        // whole seconds: 10.7 gives 9.7 here, and 10.0 is still not before it.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

        // A prompter of its own for each case keeps the prompts of one case out of the next one's
        // count. A message is expected just for a check without failures, because the others show
        // a report instead.
        platform::ui::ScriptedPrompter prompts;
        if (c.failures.empty())
            prompts.expect(PromptKind::Message);
        EXPECT_EQ(check(QString::fromLatin1(c.formCode)), c.passed);

        if (c.failures.empty()) {
            ASSERT_EQ(prompts.prompts().size(), 1u);
            EXPECT_EQ(prompts.prompts()[0].text, "The data has passed the edit check process");
            EXPECT_EQ(prompts.prompts()[0].title, "TQ Gatherix");
            EXPECT_EQ(prompts.prompts()[0].icon, PromptIcon::Information);
            EXPECT_TRUE(shownReports.empty());
        } else {
            EXPECT_TRUE(prompts.prompts().empty());
            ASSERT_EQ(shownReports.size(), 1u);
            // The report lists what Error_Log may drop: two failures differing only in message
            // give two lines here but one stored row.
            EXPECT_EQ(reportedMessages().size(), qsizetype(c.failures.size()));
        }
        EXPECT_EQ(screen.NumError, c.errors);
        EXPECT_EQ(screen.NumWarning, c.warnings);
        EXPECT_GE(screen.EditCheckDate, before);
        // Equality means both dates have to carry the same reading of the clock, not two taken
        // moments apart.
        EXPECT_EQ(screen.EditCheckDate, screen.LastModifiedDate);
        EXPECT_EQ(core::gGlobalParam.NumError, c.errors);
        EXPECT_EQ(core::gGlobalParam.NumWarning, c.warnings);
        EXPECT_EQ(core::gGlobalParam.EditCheckDate, screen.EditCheckDate);
        EXPECT_EQ(errorLog(), c.errorLog);
    }
}

TEST_F(EditCheck, TheReportIsHeadedFromTheScreensContextAndListsTheFailuresInLineOrder)
{
    screen.BasePath = installation.basePath();
    // The line order runs against the order of adding, so B-5 added first must print after A-1.
    // The failures' district of residence, 61020, differs from the screen's 61010, which is the
    // one the heading has to show.
    addFailure({"ADA_TransK_GradesTKTO3", "E", "Exceeds the total", "B-5", 51, 61020, "2", "Transitional K"});
    addFailure({"RegularADA_Total", "W", "Looks high", "A-1", 51, 61020, "5", "Regular ADA Total"});
    EXPECT_FALSE(check());
    ASSERT_EQ(shownReports.size(), 1u);
    EXPECT_EQ(shownCaptions.back(),
        "Attendance School District \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ Alder Creek Elementary School District");
    // Looking up a text in the list compares whole entries, so the two blanks in "Fiscal Year:
    // 2017-18" count.
    const QStringList texts = shownReports.back().pages.at(0).texts();
    for (const char* expected : {"Edit Check Report", "Attendance - School District", "County: Marrowmere",
             "Fiscal Year:  2017-18", "District: Alder Creek Elementary School District", "P-2", "51", "61010"}) {
        EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
    }
    EXPECT_EQ(reportedMessages(), (QStringList{"Looks high", "Exceeds the total"}));
    // Saved as PDF, it goes to the installation's Export folder under the screen's CDS code and period.
    EXPECT_EQ(shownPdfProposals.back(), installation.basePath() + "/Export/ATT_SD_51-61010-0000000_P-2_EditCheck.pdf");
}

TEST_F(EditCheck, EachErrorLogColumnTakesItsFailureField)
{
    addFailure({"ExtYearSpEd_Grades9TO12", "W", "Looks high", "C-12", 51, 61020, "4", "Extended year"});
    EXPECT_TRUE(check());
    // The condition names the screen's own district 61010, not the 61020 that the failure carries
    // as residence.
    const QString where = QStringLiteral("Fiscal_Year = 2017 AND Period_ID = 2 AND County_ID = 51 "
                                         "AND School_District_ID = 61010 AND School_ID = 0");
    // The row is compared in full, so two columns that changed places would show. The condition is
    // stored twice, and a single arg call fills both, as it replaces every %1.
    EXPECT_EQ(dump(QStringLiteral("Error_Log")),
        QStringList{QStringLiteral("2017|2|51|61010|0|ATT_SD|ExtYearSpEd_Grades9TO12|%1|.|21|0|0|C-12|Looks high|W|%1|"
                                   "51|61020")
                        .arg(where)});
}

TEST_F(EditCheck, ErrorLogOnlyEverHoldsTheLastCheck)
{
    // This row belongs to no failure of the check, so it can disappear only if the check empties
    // the table before storing.
    execute("INSERT INTO Error_Log (FieldName, ErrorMsg) VALUES ('Stale', 'From another screen')");
    addFailure({"RegularADA_Total", "E", "Too high"});
    EXPECT_FALSE(check());
    EXPECT_EQ(errorLog(), QStringList{"RegularADA_Total|A-1|E|Too high|<null>|<null>"});

    // With no failures left there is nothing to store, yet the row of the first check must still
    // go.
    execute("DELETE FROM BridgeFailures");
    prompter.expect(PromptKind::Message);
    EXPECT_TRUE(check());
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(EditCheck, ASilentCheckShowsNothingAndStoresAsUsual)
{
    addFailure({"RegularADA_Total", "E", "Too high"});
    // Silence concerns the display alone: the count and the stored row below are the same as for a
    // visible check.
    EXPECT_FALSE(check(QStringLiteral("ATT_SD"), true));
    EXPECT_TRUE(shownReports.empty());
    EXPECT_EQ(screen.NumError, 1);
    EXPECT_EQ(errorLog().size(), 1);
    EXPECT_FALSE(platform::ui::screenMouseEnabled()); // the caller puts the pointer back
    // The pointer setting belongs to no fixture object, so it would carry over into the next test
    // if it stayed off.
    platform::ui::setScreenMouseEnabled(true);
}

TEST_F(EditCheck, ACheckThatDidNotRunIsAFailedCheckThatChangesNoCount)
{
    // 3 and 4 differ from the 1 error and 0 warnings that the failure added below would give, so a
    // check that counted anyway would be noticed.
    screen.NumError = 3;
    screen.NumWarning = 4;
    const QDateTime earlier(QDate(2017, 11, 2), QTime(9, 30));
    screen.EditCheckDate = earlier;
    screen.LastModifiedDate = earlier;
    addFailure({"RegularADA_Total", "E", "Too high"});

    // The component fails inside its rules: the central error handler is told.
    execute("INSERT INTO Error_Log (FieldName) VALUES ('Stale')");
    errors.expect(ErrorAction::Ignore);
    EXPECT_FALSE(check(QStringLiteral("THROWS")));
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].procedure, "Validate");
    // Stale results go even when the rules break off, so the rows of an earlier check cannot pass
    // for those of this one.
    EXPECT_TRUE(errorLog().isEmpty());

    // The configured class is not installed.
    configure(
        QStringLiteral("Absentrules"), QStringLiteral("BridgeSums"), QStringLiteral(APP_TEST_COMPONENT_DIR), true);
    // The first failed check emptied the table, so the stale row is put in again for the second
    // way of failing.
    execute("INSERT INTO Error_Log (FieldName) VALUES ('Stale')");
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(check());
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "Cannot create validation object");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(errorLog().isEmpty());

    // These comparisons serve both failed checks together, as neither may change the values set at
    // the start.
    EXPECT_TRUE(shownReports.empty());
    EXPECT_EQ(screen.NumError, 3);
    EXPECT_EQ(screen.NumWarning, 4);
    EXPECT_EQ(screen.EditCheckDate, earlier);
    EXPECT_EQ(screen.LastModifiedDate, earlier);
    platform::ui::setScreenMouseEnabled(true);
}

TEST_F(EditCheck, TheScreensStatusRowReceivesTheCountsAndTheDatesOfTheCheck)
{
    addFailure({"RegularADA_Total", "E", "Too high"});
    addFailure({"ADA_TransK_GradesTKTO3", "W", "Looks high", "B-5"});
    screen.NumRecord = 1;
    screen.CertKey = -1234567;
    core::gGlobalParam.FormNo = screen.FormNo;
    // The check has to run before UpdateFormStatus, because it puts the counts and dates on the
    // screen that the status row takes over.
    EXPECT_FALSE(check());
    ASSERT_TRUE(app::modMain::UpdateFormStatus(screen));
    // The three ones are the record, error and warning counts. Both dates are filled from
    // EditCheckDate, which works because the check sets LastModifiedDate to the same value.
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")),
        QStringList{QStringLiteral("21|51|61010|0|2|2017|1|1|1|-1234567|%1|%1|<null>|<null>|No|0|<null>|<null>")
                        .arg(platform::Value(screen.EditCheckDate).keyText())});
}

TEST_F(EditCheck, TheInstalledRuleforgeChecksASavedDistrictAttendanceScreen)
{
    configure(QStringLiteral("Ruleforge"), QStringLiteral("Sumforge"), QStringLiteral(VENTRASOL_COMPONENT_DIR));
    // The figures go over their neighbours by half a unit: ADA_TransK_GradesTKTO3 is 10.5 against
    // 10 in RegularADA_GradesTKTO3, and ADA_Opportunity_Total is 40.5 against 4 x 10 = 40 for the
    // regular grades. ADA_Continuation_Grades9TO12 equals its 10 and is expected to raise nothing.
    execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
            "RegularADA_GradesTKTO3, RegularADA_Grades4TO6, RegularADA_Grades7TO8, RegularADA_Grades9TO12, "
            "ExtYearSpEd_GradesTKTO3, SpEd_56366_GradesTKTO3, ExtYearSpEd_56366_GradesTKTO3, "
            "CommDaySchool_GradesTKTO3, ADA_TransK_GradesTKTO3, ADA_Continuation_Grades9TO12, ADA_Opportunity_Total) "
            "VALUES (2017, 2, 51, 61010, 0, 10, 10, 10, 10, 0, 0, 0, 0, 10.5, 10, 40.5)");
    auto saved = core::gAdoUtils->getNewRecordSet(
        "SELECT * FROM ATT_SD WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 2 AND COUNTY_ID = 51");
    // Validate is called directly because check would pass the in-memory records, which have no
    // attendance columns.
    EXPECT_FALSE(Validate(QStringLiteral("ATT_SD"), *saved, screen, false));
    ASSERT_EQ(shownReports.size(), 1u);
    EXPECT_EQ(screen.NumError, 2);
    const QStringList log = errorLog();
    ASSERT_EQ(log.size(), 2);
    // The comparison stops after the type, so the wording of the component's messages may change
    // without breaking the test.
    EXPECT_TRUE(log[0].startsWith("ADA_Opportunity_Total|B-7|E|")) << log[0].toStdString();
    EXPECT_TRUE(log[1].startsWith("ADA_TransK_GradesTKTO3|B-5|E|")) << log[1].toStdString();
}

} // namespace
