/*
 * Checks the helpers of app::modMain for captions, the wait window, tax rows, form notes and
 * printer setup. The caption routines run on their own, while the SharedDialogs tests first bring
 * the program up to the logon. Expected prompts and errors are queued before the call that raises
 * them. ShowFormNote and ShowPrinterSetup block on a modal dialog, so a timer queued beforehand
 * inspects and closes that dialog from inside its event loop.
 */
#include "app/frmFormNote.h"
#include "app/frmWait.h"
#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "platform/ui/Hourglass.h"
#include "tests/app/ProgramFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QTimer>

namespace {

using namespace app::modMain;
using platform::Value;
using platform::errors::ErrorAction;
using platform::ui::PromptKind;

TEST(FiscalYearPlaceholders, ReplaceEveryExactOccurrence)
{
    using Replace = QString (*)(const QString&, const Value&);
    // The year is a Value so that one table can pass a number, text and a fraction. $year$ becomes
    // Y and the last two digits of Y + 1, so 1999 gives "1999 - 00", while $pyear$ becomes Y - 1
    // and Y in full. 2017.4 counts as 2017, and two years back gives 2015 - 2016.
    const struct {
        Replace routine;
        const char* caption;
        Value year;
        const char* expected;
    } cases[] = {
        {ReplaceFYTextCurrent, "Fiscal Year $year$", 2017, "Fiscal Year 2017 - 18"},
        {ReplaceFYTextCurrent, "$year$ and $year$", Value("2017"), "2017 - 18 and 2017 - 18"},
        {ReplaceFYTextCurrent, "$year$", 1999, "1999 - 00"},
        {ReplaceFYTextCurrent, "$YEAR$ stays", 2017, "$YEAR$ stays"},
        {ReplaceFYTextPrevious, "$pyear$ / $pyear$", 2017, "2016 - 2017 / 2016 - 2017"},
        {ReplaceFYTextPrevious, "$PYEAR$", 2017, "$PYEAR$"},
        {ReplaceFYTextPrevious, "$year$ is not mine", 2017, "$year$ is not mine"},
        {ReplaceFYTextPriorPrior, "From $ppyear$", 2017.4, "From 2015 - 2016"},
        {ReplaceFYTextPriorPrior, "Attendance", 2017, "Attendance"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.routine(c.caption, c.year), c.expected) << c.caption;
    }
}

TEST(FiscalYearPlaceholders, AYearOutsideTheRangeIsReportedAndTheCaptionKept)
{
    // The routines are not handed this handler, so it has to exist before they run. One Ignore is
    // queued per call, and three reports after three calls show that a failing routine reports
    // once. The last case computes -32767 - 2 = -32769, just below the 16-bit minimum of -32768.
    platform::errors::ScriptedErrorHandler errors;
    errors.expect(ErrorAction::Ignore).expect(ErrorAction::Ignore).expect(ErrorAction::Ignore);
    EXPECT_EQ(ReplaceFYTextCurrent("$year$", 32767), "$year$");           // Y + 1 overflows
    EXPECT_EQ(ReplaceFYTextPrevious("$pyear$", 40000), "$pyear$");        // Y itself
    EXPECT_EQ(ReplaceFYTextPriorPrior("$ppyear$", -32767), "$ppyear$");   // Y - 2
    ASSERT_EQ(errors.reports().size(), 3u);
    EXPECT_EQ(errors.reports()[0].module, "modMain");
    EXPECT_EQ(errors.reports()[0].procedure, "ReplaceFYTextCurrent");
    EXPECT_EQ(errors.reports()[1].number, 6);
}

class SharedDialogs : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because startToLogon works on the program it
        // prepares.
        ProgramFixture::SetUp();
        startToLogon();
    }

    static std::vector<app::frmWait*> waitWindows()
    {
        // Counts visible windows only, so a hidden wait window is the same as none. The cast gives
        // null for other window types, and the pointers returned are borrowed.
        std::vector<app::frmWait*> found;
        for (QWidget* widget : visibleWindows()) {
            if (auto* wait = qobject_cast<app::frmWait*>(widget))
                found.push_back(wait);
        }
        return found;
    }
};

TEST_F(SharedDialogs, OneWaitWindowShowsTheLatestTextUntilEmptied)
{
    // Switched off beforehand, so that finding it on at the end proves the emptying call restored
    // it.
    platform::ui::setScreenMouseEnabled(false);
    ShowWaitMsg("Please wait...");
    ShowWaitMsg("Printing Certificate...");
    const auto shown = waitWindows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->windowTitle(), "Please Wait ... ");
    EXPECT_EQ(shown[0]->lblMsg->text(), "Printing Certificate...");
    EXPECT_EQ(waitMessage(), "Printing Certificate...");

    ShowWaitMsg("");
    EXPECT_TRUE(waitWindows().empty());
    EXPECT_TRUE(waitMessage().isEmpty());
    EXPECT_TRUE(platform::ui::screenMouseEnabled());

    // Emptying again, with no window shown, only puts back the normal pointer.
    platform::ui::setScreenMouseEnabled(false);
    ShowWaitMsg("");
    EXPECT_TRUE(waitWindows().empty());
    EXPECT_TRUE(platform::ui::screenMouseEnabled());
}

TEST_F(SharedDialogs, TaxRowsAreLookedForUnlessSkipped)
{
    // Recreated empty with known columns. The first call below still gets true because its last
    // argument, 999, skips the lookup.
    dropTableOrView("tax");
    execute("CREATE TABLE tax (county_id INTEGER, school_district_id INTEGER, fiscal_year INTEGER, "
            "period_id INTEGER, SCHOOL_ID INTEGER, taxtype INTEGER)");
    EXPECT_TRUE(HasTaxRecords(51, 61010, 2017, 2, 1, 999));

    // Printing that did not start on the tax screen: no message, the hourglass stays.
    platform::ui::setScreenMouseEnabled(true);
    EXPECT_FALSE(HasTaxRecords(51, 61010, 2017, 2, 1, 0));
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_FALSE(platform::ui::screenMouseEnabled());

    // The tax screen's own print command: the message and the normal pointer.
    core::gPrintOrigin = "Form";
    core::gTaxScreenPrinting = -1;
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(HasTaxRecords(51, 61010, 2017, 2, 1, 0));
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "No records to print");
    EXPECT_EQ(prompter.prompts()[0].title, "TQ Gatherix");
    EXPECT_TRUE(platform::ui::screenMouseEnabled());

    // These globals outlive the call. With them cleared, the two misses below raise no message,
    // and none is queued for them.
    core::gPrintOrigin.clear();
    core::gTaxScreenPrinting = 0;
    // Values follow the column order above: school 0, then tax type 1. The tax type is the fifth
    // argument of HasTaxRecords.
    execute("INSERT INTO tax VALUES (51, 61010, 2017, 2, 0, 1)");
    EXPECT_TRUE(HasTaxRecords(51, 61010, 2017, 2, 1, 0));
    EXPECT_FALSE(HasTaxRecords(51, 61010, 2017, 2, 0, 0)); // another tax type
    EXPECT_FALSE(HasTaxRecords(51, 61010, 2017, 3, 1, 0)); // another period
}

TEST_F(SharedDialogs, TheNoteDialogShowsTheScreensNoteForItsPeriod)
{
    execute("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 1, 'ATT_SD', 'Counted twice in March.')");
    core::clsGlobalParam screen;
    screen.CountyID = 51;
    screen.DistrictID = 61010;
    screen.SchoolId = 0;
    screen.formname = "ATT_SD";
    screen.ReportPeriod = 0;

    QString shownNote;
    // Queued before ShowFormNote blocks. The text is copied before reject() ends the dialog; if
    // another window is active, shownNote stays empty and the last check fails.
    QTimer::singleShot(0, [&shownNote] {
        auto* dialog = qobject_cast<app::frmFormNote*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownNote = dialog->txtformnote->toPlainText();
        dialog->reject();
    });
    ShowFormNote(screen);
    EXPECT_EQ(screen.ReportPeriod, 1); // the caller's own context was brought into range
    EXPECT_EQ(shownNote, "Counted twice in March.");
}

TEST_F(SharedDialogs, PrinterSetupShowsThePrintDialogUntilClosed)
{
    bool shown = false;
    // The flag is set only when the active modal widget really is a QPrintDialog, so returning
    // from ShowPrinterSetup is not enough to pass.
    QTimer::singleShot(0, [&shown] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->reject();
        }
    });
    ShowPrinterSetup();
    EXPECT_TRUE(shown);
}

} // namespace
