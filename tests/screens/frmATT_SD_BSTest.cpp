/*
 * Drives the basic aid attendance screen through its own buttons and boxes, then checks both what
 * it shows and what it stored in ATT_SD_BS. The fixture logs on, chooses the period and the
 * district and flags that district before a screen is opened. Each test starts from the same two
 * saved records with the second one on screen, so a delete or an edit acts on that one unless the
 * test moves first. Prompts are scripted: the answer has to be queued before the click or close
 * that raises the question.
 */
#include "screens/district/ATT_SD_BS/frmATT_SD_BS.h"

#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "screens/dialogs/frmNewRec.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogDriver.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::dialogs::frmNewRec;
using screens::district::frmATT_SD_BS;
using tests::shownValue;
using tests::typeInto;

const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");

// Brightwater Elementary (kindergarten to grade 6), a basic aid district
// taking choice pupils from any district whose grades meet its own, reports
// at P-2.
class frmATT_SD_BSTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("ATT_SD_BS"), {51, 61020, 0});
        // Runs after the district is selected but before any test opens a screen, so each screen
        // finds the flag already set on the district's row.
        execute(QStringLiteral("UPDATE KIV_LEAS SET is_basic_aid_CHOICE = 1 WHERE COUNTY_ID = 51 AND "
                               "SCHOOL_DISTRICT_ID = 61020"));
    }

    std::unique_ptr<frmATT_SD_BS> openEmpty()
    {
        // The empty screen prompts as it becomes active, so the message must be queued before the
        // screen is opened.
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmATT_SD_BS>();
        // Reads the latest prompt by index. QStringList::value gives an empty string when the
        // index is out of range, so a prompt that never came fails the comparison instead of
        // crashing.
        EXPECT_EQ(tests::messagesOf(prompter).value(prompter.prompts().size() - 1), AddNewPrompt);
        return screen;
    }

    void addRecord(frmATT_SD_BS& screen, const QString& district)
    {
        // The dialog's answer is arranged before the click that opens the dialog. Afterwards the
        // screen is made active again, because the typing that follows needs it to be the active
        // window.
        tests::answerNewRecordDialog(QStringLiteral("Marrowmere"), district);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // Counts the whole table without a filter, so the expected numbers hold only while the table
    // starts out empty.
    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD_BS")).toLong(); }

    // The column is pasted into the SQL as text, so an expression such as COUNT(*) works too,
    // while the residence id is bound. Only the residence id filters the row, which is enough as
    // long as each district of residence has one record.
    Value stored(qint32 residence, const QString& column)
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM ATT_SD_BS WHERE RES_SCHOOL_DISTRICT_ID = ?").arg(column), {residence});
    }

    // Both court-order districts added, typed and saved; the second shown.
    std::unique_ptr<frmATT_SD_BS> openWithTwoRecords()
    {
        auto screen = openEmpty();
        // Passes a failed opening on as null, so that the caller's ASSERT_TRUE ends the test
        // before the screen is used.
        if (!screen)
            return nullptr;
        addRecord(*screen, AlderCreek);
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("1.25"));
        typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("2.5"));
        typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("10"));
        // Saves the first record before the second is added: 1.25 + 2.5 + 10 makes its line total
        // 13.75.
        screen->cmdRecalculate->click();
        addRecord(*screen, QuarryHill);
        // One in each of the four spans gives this line a total of 4. The transitional figure
        // typed next is a line of its own and does not raise that total.
        for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"})
            typeInto(*screen, QStringLiteral("CommDaySchool_") + QLatin1String(span), QStringLiteral("1"));
        typeInto(*screen, QStringLiteral("ADA_TransK"), QStringLiteral("0.5"));
        screen->cmdRecalculate->click();
        return screen;
    }
};

} // namespace

TEST_F(frmATT_SD_BSTest, AddsDistrictsOfResidenceAndSavesTheirTotals)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ "
        u"Brightwater Elementary School District");
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    EXPECT_EQ(stored(61010, QStringLiteral("RES_SCHOOL_DISTRICT_NAME")).toString(), AlderCreek);
    EXPECT_EQ(stored(61010, QStringLiteral("RegularADA_Total")).toDouble(), 13.75);
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Grades9TO12")).toDouble(), 10.0);
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Total")).toDouble(), 13.75);
    EXPECT_EQ(stored(61040, QStringLiteral("CommDaySchool_Total")).toDouble(), 4.0);
    // Still 4.0 although 0.5 was typed into ADA_TransK: that figure is stored but not added in.
    EXPECT_EQ(stored(61040, QStringLiteral("ADATotal_Total")).toDouble(), 4.0);
    EXPECT_EQ(stored(61040, QStringLiteral("ADA_TransK")).toDouble(), 0.5);
    // Whatever the span, the span boxes stay open and the totals closed.
    EXPECT_TRUE(tests::boxOf(*screen, QStringLiteral("RegularADA_Grades9TO12"))->isEnabled());
    EXPECT_FALSE(tests::boxOf(*screen, QStringLiteral("RegularADA_Total"))->isEnabled());

    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("LBLRESSCHOOLDISTID")), u"61010");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Total")), 13.75);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmATT_SD_BSTest, CheckSaveRecordsAFailingSectionBRuleAndPassesWhenMended)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    screen->cmdMoveFirst->click();
    // Continuation ADA above line A-1's 9-12 figure fails its rule.
    typeInto(*screen, QStringLiteral("ADA_Continuation"), QStringLiteral("25"));
    // 25 is above the 10 stored for grades 9-12, so one report is shown. The failing figure is
    // saved all the same, as the stored 25.0 below proves.
    screen->cmdEditCheck->click();
    EXPECT_EQ(shownErrorReports.size(), 1u);
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 0);
    EXPECT_EQ(stored(61010, QStringLiteral("ADA_Continuation")).toDouble(), 25.0);

    // 5 is within the 10 of grades 9-12, so this check ends in a message instead of a report.
    typeInto(*screen, QStringLiteral("ADA_Continuation"), QStringLiteral("5"));
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
}

TEST_F(frmATT_SD_BSTest, DeletesTheRecordShownAndAsksBeforeClosingWithChanges)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    // The second record, 61040, is on screen and goes; 61010 is left and becomes 1 of 1.
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("COUNT(*)")).toLong(), 1);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");

    typeInto(*screen, QStringLiteral("ADA_Opportunity"), QStringLiteral("2"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    // The close returns true because the Yes was followed by a save that worked.
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
    EXPECT_EQ(stored(61010, QStringLiteral("ADA_Opportunity")).toDouble(), 2.0);
}
