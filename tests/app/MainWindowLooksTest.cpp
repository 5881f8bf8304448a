// The main window as it is seen: every column header and every date of its
// two grids shows whole with the fonts installed here, the widths the lists
// give stay the least widths, and the print menu's commands look like commands.
#include "app/mainwindow/MainMenus.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/TextFits.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>

#include <gmock/gmock.h>

namespace {

using app::frmMain;
using testing::IsEmpty;

// Gives the date columns of the entry screens' grid something to show, so that the tests have
// texts to measure.
class MainWindowLooks : public tests::MainWindowFixture {
protected:
    // The status row of the district's attendance screen, saved and checked.
    void giveTheAttendanceScreenItsDates()
    {
        // Each date has a two-digit month and day, which makes for long texts. The row is changed
        // directly in the database, so the window shows it only after Refresh_Forms_By_Category().
        execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = 1, NUM_ERROR = 0, NUM_WARNING = 2, "
                "CERTIFICATE_NUMBER = 1234567890, LAST_MODIFIED_DATE = '2017-12-19T08:15:32', "
                "LAST_EDIT_CHECK_DATE = '2017-11-28T17:45:09', LAST_EXPORT_DATE = '2017-12-20T23:59:59', "
                "LAST_IMPORT_DATE = '2017-12-21T10:00:00' WHERE FORM_NO = 21");
    }
};

TEST_F(MainWindowLooks, EveryHeaderAndEveryDateOfBothGridsShowsWhole)
{
    const struct {
        const char* contact;
        // Menu handler that switches the kind of LEA listed; null keeps the kind the logon chose.
        void (frmMain::*kind)();
        // Menu handler that switches the reporting period; null keeps the period the logon chose.
        void (frmMain::*period)();
    } cases[] = {
        {"Marcus Ocampo", nullptr, nullptr},
        {"Marcus Ocampo", nullptr, &frmMain::mnu_PY_P2_Click},
        {"Dana Whitfield", &frmMain::mnuLEA_COE_Click, nullptr},
        {"Dana Whitfield", &frmMain::mnuLEA_Charter_Click, &frmMain::mnu_PY_Annual_Click},
        {"Dana Whitfield", &frmMain::mnuLEA_COE_Auditor_Click, nullptr},
        {"Helen Stroud", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Dana Whitfield appears in several cases, so the index, taken from the distance to the
        // array's start, tells them apart in a failure.
        SCOPED_TRACE(testing::Message() << c.contact << ", case " << (&c - cases));
        frmMain& window = logOnAs(c.contact);
        if (c.kind)
            (window.*c.kind)();
        if (c.period)
            (window.*c.period)();
        // Comes after the menu handlers, so that the refresh below reads the dates for the kind
        // and period finally chosen.
        giveTheAttendanceScreenItsDates();
        window.Refresh_Forms_By_Category();
        // Waits until the window is really on screen, so that the texts are measured in the layout
        // the user sees.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_THAT(tests::cutTexts(window), IsEmpty());
        EXPECT_THAT(tests::cutHeaders(*window.dgLEA), IsEmpty());
        EXPECT_THAT(tests::cutHeaders(*window.dgForms), IsEmpty());
        for (const char* date :
            {"LAST_MODIFIED_DATE", "LAST_EDIT_CHECK_DATE", "LAST_EXPORT_DATE", "LAST_IMPORT_DATE"}) {
            // A misspelt or missing column would give a negative index, with no cells behind it to
            // measure, so the test stops instead.
            const int column = window.dgForms->recordsetModel()->columnOf(QLatin1String(date));
            ASSERT_GE(column, 0) << date;
            EXPECT_THAT(tests::cutCells(*window.dgForms, column), IsEmpty());
        }
        // Names show whole ("Quarry Hill Unified School District", "...Court-Ordered Voluntary Pupil Transfer").
        const std::pair<platform::ui::RecordsetGrid*, const char*> names[] = {{window.dgLEA, "DISTRICT_NAME"},
            {window.dgLEA, "SCHOOL_NAME"}, {window.dgLEA, "COUNTY_NAME"}, {window.dgForms, "FORM_DISPLAY_NAME"}};
        for (const auto& [grid, name] : names) {
            const int column = grid->recordsetModel()->columnOf(QLatin1String(name));
            // The columns differ with the kind of LEA listed, so a name column that is absent or
            // hidden is passed over.
            if (column >= 0 && !grid->isColumnHidden(column)) {
                EXPECT_THAT(tests::cutCells(*grid, column), IsEmpty()) << name;
            }
        }
        // The attendance screen is not required to be in every case's list; where it is, the
        // stored 2017-12-19T08:15:32 must read month first, on a 12-hour clock and without a
        // leading zero in the hour.
        if (const int row = rowOf(window.dgForms, "FORM_NAME", "ATT_SD"); row >= 0) {
            EXPECT_EQ(column(window.dgForms, "LAST_MODIFIED_DATE").value(row), "12/19/2017 8:15:32 AM");
        }
    }
}

TEST_F(MainWindowLooks, TheListsWidthsAreTheLeastWidths)
{
    frmMain& window = logOnAs("Marcus Ocampo");
    giveTheAttendanceScreenItsDates();
    window.Refresh_Forms_By_Category();
    const struct {
        platform::ui::RecordsetGrid* grid;
        const char* column;
        // The least width in twips, 1440 to the inch.
        int twips;
    } cases[] = {
        {window.dgForms, "FORM_DISPLAY_NAME", 5000},
        {window.dgLEA, "DISTRICT_NAME", 2500},
        {window.dgLEA, "SCHOOL_NAME", 1500},
        {window.dgLEA, "DISTRICT_TYPE", 1500},
        {window.dgLEA, "SCHOOL_ID", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // A width in whole pixels cannot meet every twip value, so 15 twips, one pixel at 96 dpi,
        // are allowed: 5000 twips is 333.3 pixels, and 333 pixels give 4995, above the bound of
        // 4985.
        EXPECT_GE(c.grid->columnWidthTwips(QLatin1String(c.column)), c.twips - 15);
    }
    // A column whose header is shorter than the grid's default keeps the default.
    EXPECT_EQ(window.dgLEA->columnWidth(window.dgLEA->recordsetModel()->columnOf("COUNTY_ID")),
        window.dgLEA->horizontalHeader()->defaultSectionSize());
}

TEST_F(MainWindowLooks, ThePrintCommandsWithoutACheckMarkAreNotCheckBoxes)
{
    frmMain& window = logOnAs("Dana Whitfield");
    // Goes through whatever the menu holds, so a command added to it later is checked as well.
    for (QAction* command : window.menus.mnuNew_PrintMenu->actions()) {
        SCOPED_TRACE(command->objectName().toStdString());
        EXPECT_FALSE(command->isCheckable());
    }
    EXPECT_FALSE(window.menus.mnuNew_ExportASCII->isCheckable());

    // A blank run shows its item's check mark while it runs.
    QAction* blankCertification = window.menus.mnunew_BlankCert;
    // A QAction reports itself checked only while it is checkable, so setting the mark has to make
    // the item checkable for that time.
    app::setCheckMark(blankCertification, true);
    EXPECT_TRUE(blankCertification->isChecked());
    app::setCheckMark(blankCertification, false);
    EXPECT_FALSE(blankCertification->isChecked());
    // Clearing the mark must also take the checkable state away, or the idle command would look
    // like a check box again.
    EXPECT_FALSE(blankCertification->isCheckable());
}

} // namespace
