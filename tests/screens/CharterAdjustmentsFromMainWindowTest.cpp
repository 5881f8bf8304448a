// The charter physical location and the two charter TOLVERN adjustment
// screens as the demo's contacts meet them: offered by the school's charter
// type and the period, opened from the main window's list, typed, saved,
// checked, printed, deleted and closed.
#include "screens/charter/CHARTERPHYSICALLOCATION/frmCharterPhysicalLocation.h"
#include "screens/charter/CHARTERTOLVERNDATAADJ/frmCharterTOLVERNDataAdj.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/frmCharterTOLVERNDataAuditAdj.h"

#include "tests/app/MainWindowFixture.h"
#include "entry/FieldGridControl.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"

#include <QPushButton>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::frmCharterPhysicalLocation;
using screens::charter::frmCharterTOLVERNDataAdj;
using screens::charter::frmCharterTOLVERNDataAuditAdj;
using tests::typeInto;

// These name districts, not charter schools: activate looks them up in the DISTRICT_NAME column of
// the LEA grid, and the school itself is checked through GParam.SchoolId.
const QString MarrowmereCharter = QStringLiteral("Marrowmere County Office of Zerirovad");
const QString DiscoveryCharter = QStringLiteral("Quarry Hill Unified School District");
const QString SaltmarshCharter = QStringLiteral("Saltmarsh Unified School District");

class CharterAdjustmentsFromMainWindow : public tests::MainWindowFixture {
protected:
    // Reads the forms grid as it stands at the call, so the period and the LEA must be chosen
    // first.
    QStringList offered() { return column(main().dgForms, QStringLiteral("FORM_NAME")); }

    // Highlights the LEA by its row selector as the user does, scrolled into
    // view first: the charter list is longer than the grid shows.
    void activate(const QString& districtName)
    {
        platform::ui::RecordsetGrid* grid = main().dgLEA;
        // A failed ASSERT here ends only activate, not the calling test, which would go on with
        // the LEA that was current before.
        const int row = rowOf(grid, QStringLiteral("DISTRICT_NAME"), districtName);
        ASSERT_GE(row, 0) << districtName.toStdString();
        grid->scrollTo(grid->model()->index(row, 0), QAbstractItemView::PositionAtTop);
        // The mouse helpers take a row counted from the top of the view, not a model row. Near the
        // end of the list the grid cannot scroll the row to the top, so the offset is measured:
        // model row 12 with row 10 topmost gives 2.
        const int visible = row - grid->rowAt(0);
        QTest::mouseClick(grid->pressTargetOf(visible, -1), Qt::LeftButton, {}, grid->pointOf(visible, -1));
        // Proves that the click moved the grid's current record, since the screens opened
        // afterwards are expected to be for this LEA.
        ASSERT_EQ(grid->recordsetModel()->currentRow(), row);
    }
};

} // namespace

// Walks one logon through three districts at two periods each. Screens that apply must be in the
// list; a listed one that does not apply must refuse with the school's name.
TEST_F(CharterAdjustmentsFromMainWindow, EachScreenIsOfferedByTheCharterTypeAndThePeriod)
{
    const QStringList codes{QStringLiteral("CHARTERTOLVERNDATAADJ"), QStringLiteral("CHARTERTOLVERNDATAAUDITADJ"),
        QStringLiteral("CHARTERPHYSICALLOCATION")};
    const struct {
        // A pointer to the menu handler, so that each case picks its period by calling the window
        // as the menu would.
        void (app::frmMain::*period)();
        const char* district;
        // Form codes separated by blanks; an empty text splits into an empty list, so each of the
        // three that is listed must then refuse.
        const char* offered; // of the three
        const char* school;
    } cases[] = {
        {&app::frmMain::mnuPeriod_Annual_Click, "Marrowmere County Office of Zerirovad",
            "CHARTERTOLVERNDATAADJ CHARTERTOLVERNDATAAUDITADJ", "Marrowmere Community Charter"},
        {&app::frmMain::mnuPeriod_P1_Click, "Marrowmere County Office of Zerirovad",
            "CHARTERTOLVERNDATAADJ CHARTERPHYSICALLOCATION", "Marrowmere Community Charter"},
        {&app::frmMain::mnuPeriod_Annual_Click, "Quarry Hill Unified School District", "CHARTERTOLVERNDATAAUDITADJ",
            "Quarry Hill Discovery Charter"},
        {&app::frmMain::mnuPeriod_P1_Click, "Quarry Hill Unified School District", "CHARTERPHYSICALLOCATION",
            "Quarry Hill Discovery Charter"},
        {&app::frmMain::mnuPeriod_Annual_Click, "Saltmarsh Unified School District", "", "Saltmarsh Charter Academy"},
        {&app::frmMain::mnuPeriod_P1_Click, "Saltmarsh Unified School District", "", "Saltmarsh Charter Academy"},
    };
    app::frmMain& window = logOnAs(QStringLiteral("Dana Whitfield"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.district);
        (window.*c.period)();
        window.mnuLEA_Charter_Click();
        activate(QString::fromLatin1(c.district));
        // The list holds the screens of the period; one that does not apply
        // to the school refuses to open.
        const QStringList expected = QString::fromLatin1(c.offered).split(u' ', Qt::SkipEmptyParts);
        // The list is read once, before the loop, so opening screens in the body does not disturb
        // the walk.
        for (const QString& code : offered()) {
            // Skips forms outside the three and those that apply. For Quarry Hill at Annual only
            // CHARTERTOLVERNDATAAUDITADJ is expected, so either of the other two, if listed, goes
            // on to the refusal check.
            if (!codes.contains(code) || expected.contains(code))
                continue;
            // Scripted before openScreen, because the refusal comes up while that call is still
            // running.
            prompter.expect(PromptKind::Message);
            openScreen(code);
            EXPECT_EQ(lastPrompt(), QStringLiteral("This entry screen is not applicable for ") + c.school)
                << code.toStdString();
        }
        for (const QString& code : expected)
            EXPECT_TRUE(offered().contains(code)) << code.toStdString();
    }
    EXPECT_TRUE(prompter.scriptDone());
}

// Follows one row through its life in three openings of the screen: saved as 321, changed to 400
// on closing, left at 400 when an edit is dropped, then deleted.
TEST_F(CharterAdjustmentsFromMainWindow, DanaWhitfieldKeepsTheEnrollmentAdjustmentsOfMarrowmereCommunityCharter)
{
    app::frmMain& window = logOnAs(QStringLiteral("Dana Whitfield"));
    window.mnuPeriod_P2_Click();
    window.mnuLEA_Charter_Click();
    activate(MarrowmereCharter);
    const QString InformationDay = QStringLiteral("InformationDayEnrollment");
    inScreen<frmCharterTOLVERNDataAdj>("CHARTERTOLVERNDATAADJ", [&](frmCharterTOLVERNDataAdj& screen) {
        EXPECT_EQ(screen.GParam.SchoolId, 5130021);
        // With no row stored, Delete only gives a message; the Yes/No question comes in the third
        // opening, where a row exists.
        prompter.expect(PromptKind::Message);
        screen.cmdDelete->click();
        EXPECT_EQ(lastPrompt(), u"No record(s) to delete");
        typeInto(screen, InformationDay, QStringLiteral("321"));
        typeInto(screen, QStringLiteral("UnduplicatedPupilEnrollment"), QStringLiteral("45"));
        // This button is the save: the query right after it finds the typed 321 in the table.
        screen.cmdRecalculate->click();
        EXPECT_EQ(scalar(QStringLiteral("SELECT InformationDayEnrollment FROM CharterTOLVERNDataAdj"
                                        " WHERE SCHOOL_ID = 5130021")).toDouble(),
            321.0);
        prompter.expect(PromptKind::Message);
        screen.cmdEditCheck->click();
        EXPECT_EQ(lastPrompt(), u"The data has passed the edit check process");
        const QString text = print(screen);
        EXPECT_TRUE(text.contains(u"321")) << text.toStdString();
        EXPECT_TRUE(text.contains(u"5130021")) << text.toStdString();
        // Left unsaved on purpose, so that closing asks whether to save; Yes must replace the
        // stored 321 with 400.
        typeInto(screen, InformationDay, QStringLiteral("400"));
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        screen.cmdClose->click();
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT InformationDayEnrollment FROM CharterTOLVERNDataAdj")).toDouble(), 400.0);

    inScreen<frmCharterTOLVERNDataAdj>("CHARTERTOLVERNDATAADJ", [&](frmCharterTOLVERNDataAdj& screen) {
        EXPECT_EQ(tests::shownValue(screen, InformationDay), 400.0);
        typeInto(screen, InformationDay, QStringLiteral("9"));
        // No must close the screen without storing the 9.
        prompter.expect(PromptKind::YesNo, Answer::No);
        screen.cmdClose->click();
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT InformationDayEnrollment FROM CharterTOLVERNDataAdj")).toDouble(), 400.0);

    inScreen<frmCharterTOLVERNDataAdj>("CHARTERTOLVERNDATAADJ", [&](frmCharterTOLVERNDataAdj& screen) {
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        screen.cmdDelete->click();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CharterTOLVERNDataAdj")).toLong(), 0);
        // No prompt is scripted for this close: after the Delete nothing is left to save.
        screen.cmdClose->click();
    });
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(CharterAdjustmentsFromMainWindow, TheAuditCountsOpenByTheSchoolsCharterType)
{
    const struct {
        const char* contact;
        const char* district;
        qint32 school;
        // The number of boxes expected to be enabled: all six for Marrowmere, but two for Quarry
        // Hill, where the four county funded ones are closed (6 - 4 = 2).
        int open;
    } cases[] = {
        {"Dana Whitfield", "Marrowmere County Office of Zerirovad", 5130021, 6},
        {"Priya Raman", "Quarry Hill Unified School District", 5130031, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        app::frmMain& window = logOnAs(QString::fromLatin1(c.contact));
        window.mnuPeriod_Annual_Click();
        // Only the Marrowmere case switches to the charter list; Quarry Hill is picked from the
        // list that Priya Raman has after logging on.
        if (c.school == 5130021)
            window.mnuLEA_Charter_Click();
        activate(QString::fromLatin1(c.district));
        inScreen<frmCharterTOLVERNDataAuditAdj>(
            "CHARTERTOLVERNDATAAUDITADJ", [&](frmCharterTOLVERNDataAuditAdj& screen) {
                EXPECT_EQ(screen.GParam.SchoolId, c.school);
                int open = 0;
                for (const entry::FieldDescription& field : screen.pages().front()->description().fields)
                    open += screen.pages().front()->box(field.name)->isEnabled() ? 1 : 0;
                EXPECT_EQ(open, c.open);
                EXPECT_FALSE(screen.cmdEditCheck->isEnabled());
                // Nothing is saved yet, so printing gives a message and an empty text.
                prompter.expect(PromptKind::Message);
                EXPECT_EQ(print(screen), QString());
                EXPECT_EQ(lastPrompt(), u"No records to print");
                // The minus sign is kept in storage and turned into parentheses in print: -3 is
                // stored as -3.0 and printed as (3).
                typeInto(screen, QStringLiteral("CharterFundedStudentsEnrollCount"), QStringLiteral("-3"));
                screen.cmdRecalculate->click();
                const QString text = print(screen);
                EXPECT_TRUE(text.contains(u"(3)")) << text.toStdString();
                screen.cmdClose->click();
            });
        EXPECT_EQ(scalar(QStringLiteral("SELECT CharterFundedStudentsEnrollCount FROM CharterTOLVERNDataAuditAdj"
                                        " WHERE SCHOOL_ID = ?"),
                      {c.school})
                      .toDouble(),
            -3.0);
    }
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(CharterAdjustmentsFromMainWindow, PriyaRamanTellsWhereQuarryHillDiscoveryCharterIsLocated)
{
    app::frmMain& window = logOnAs(QStringLiteral("Priya Raman"));
    window.mnuPeriod_P1_Click();
    activate(DiscoveryCharter);
    // Both come up while the screen opens, before the lambda runs, so they are scripted ahead of
    // inScreen and their texts are checked at the end.
    prompter.expect(PromptKind::Message).expect(PromptKind::Message); // the notice, then the prompt for the first location
    inScreen<frmCharterPhysicalLocation>("CHARTERPHYSICALLOCATION", [&](frmCharterPhysicalLocation& screen) {
        EXPECT_EQ(screen.GParam.SchoolId, 5130031);
        // The answer is arranged before the click, since the click opens the dialog that needs it.
        tests::answerNewRecordDialog(QStringLiteral("Marrowmere"), DiscoveryCharter);
        screen.cmdAddNew->click();
        // The dialog took the focus, so the screen is made active again before the test goes on.
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        // The added record is not stored yet, so printing is refused until cmdRecalculate has
        // saved it.
        prompter.expect(PromptKind::Message);
        EXPECT_EQ(print(screen), QString());
        EXPECT_EQ(lastPrompt(), u"Current record not saved and cannot be printed");
        screen.cmdRecalculate->click();
        const QString text = print(screen);
        EXPECT_TRUE(text.contains(DiscoveryCharter)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Page 1 of 1")) << text.toStdString();
        screen.cmdClose->click();
    });
    const QStringList shown = tests::messagesOf(prompter);
    // Only the first two messages belong to the opening; the print refusal follows them.
    EXPECT_EQ(shown.mid(0, 2),
        (QStringList{frmCharterPhysicalLocation::OpeningNotice, QStringLiteral("Click Add New to add a new record")}));
    // Joins both columns so that one comparison covers the chosen district and the school's key:
    // "Quarry Hill Unified School District/5130031".
    EXPECT_EQ(scalar(QStringLiteral("SELECT RES_SCHOOL_DISTRICT_NAME || '/' || SCHOOL_ID FROM CharterPhysicalLocation"))
                  .toString(),
        DiscoveryCharter + QStringLiteral("/5130031"));
    EXPECT_TRUE(prompter.scriptDone());
}
