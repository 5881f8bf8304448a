/*
 * Drives the main window's LEA list and program list through clicks, buttons and direct calls, and
 * compares what the window holds with the SELECTED marks stored in KIV_LEAS and OZR_MULV_FORMS.
 * The tests log on, open an LEA list through its menu handler and, where they need given marks,
 * write them by SQL and refresh the lists before acting on them. Activating an LEA puts it into
 * core::gGlobalParam, which the selection readers fall back on when nothing is ticked. Where a
 * message box is due, it is announced to the prompter before the call that raises it. Grid rows
 * count from 0, recordset positions from 1.
 */
#include "app/mainwindow/MainMenus.h"
#include "core/Globals.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QHeaderView>
#include <QTest>

namespace {

using app::frmMain;
using app::TextRows;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

class Selection : public tests::MainWindowFixture {
protected:
    // Reads the mark from the table, not from the grid, so a click that changed only the display
    // would be noticed. SCHOOL_ID = 0 picks the district's own row; without it the rows of the
    // district's charter schools would match as well, such as 5130031 under 61040.
    QString leaMark(qint32 district) const
    {
        return const_cast<Selection*>(this)
            ->scalar(
                "SELECT SELECTED FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0",
                {district})
            .toString();
    }
};

// The toggle clears only the exact text "Yes"; anything else in the table becomes "Yes", so "YES"
// is normalised rather than cleared. The readers and Select All are looser and take a mark in
// another case as ticked.
TEST_F(Selection, TheFirstColumnTogglesTheLeaUnderThePointer)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    platform::ui::RecordsetGrid* grid = window.dgLEA;
    const struct {
        const char* before; // of Brightwater, row 2
        const char* after;
    } cases[] = {{"No", "Yes"}, {"Yes", "No"}, {"YES", "Yes"}, {"", "Yes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        execute("UPDATE KIV_LEAS SET SELECTED = ? WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 61020 AND "
                "SCHOOL_ID = 0",
            {c.before});
        // The mark was written behind the grid's back, so the list is read again before the click
        // toggles it.
        window.RefreshLEAs();
        click(grid, 1, 0);
        EXPECT_EQ(leaMark(61020), c.after);
        EXPECT_EQ(column(grid, "SELECTED")[1], c.after);
        EXPECT_EQ(window.dgLEARowValue, 1);
        EXPECT_EQ(window.dgLEAColValue, 0);
    }
    // A press on the headings keeps the row pressed before: the next click toggles that row.
    click(grid, -1, 0);
    EXPECT_EQ(window.dgLEARowValue, 1);
    // The last case turned the empty mark into "Yes", so toggling the kept row 1 once more gives
    // "No".
    EXPECT_EQ(leaMark(61020), "No");
    // Any column but the first and the row selector changes nothing but the highlighted row.
    click(grid, 3, 5);
    // Grid row 3 is Quarry Hill, 61040, and becomes recordset position 4.
    EXPECT_EQ(leaMark(61040), "No");
    EXPECT_EQ(window.rsDist()->absolutePosition(), 4);
    // Highlighting a row does not activate its LEA, so the program list stays disabled.
    EXPECT_FALSE(window.dgForms->isEnabled());
    // No correction mode has been chosen here, so the correction column is hidden with width 0.
    EXPECT_EQ(window.dgLEA->columnWidthTwips("CORRECTED"), 0);
    EXPECT_TRUE(prompter.prompts().empty());
}

// The working context names the school whose id it holds, however the row
// was reached: a first-column click on another school after one was
// activated, or a row-selector press below the last row after a toggle
// (which activates the row toggled).
TEST_F(Selection, TheSchoolsNameFollowsTheHighlightedCharterSchool)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_Charter_Click();
    platform::ui::RecordsetGrid* grid = window.dgLEA;
    const int quarryHill = rowOf(grid, "SCHOOL_NAME", "Quarry Hill Discovery Charter");
    const int saltmarsh = rowOf(grid, "SCHOOL_NAME", "Saltmarsh Charter Academy");
    // Both rows must be found before they are clicked: a row of -1 would be a press on the
    // headings, not on a school.
    ASSERT_GE(quarryHill, 0);
    ASSERT_GE(saltmarsh, 0);

    // Column -1 is the row selector; pressing it activates the school and enables the program
    // list.
    click(grid, quarryHill, -1);
    EXPECT_TRUE(window.dgForms->isEnabled());
    EXPECT_EQ(core::gGlobalParam.SchoolName, "Quarry Hill Discovery Charter");
    // With a school already active, a click in the first column is enough to move the working
    // context, id and name together, to the row clicked.
    click(grid, saltmarsh, 0);
    EXPECT_EQ(core::gGlobalParam.SchoolId, 5130061);
    EXPECT_EQ(core::gGlobalParam.SchoolName, "Saltmarsh Charter Academy");

    // Opening the list again drops the activation, so the toggle below starts with no active
    // school and must not create one.
    window.mnuLEA_Charter_Click();
    EXPECT_FALSE(window.dgForms->isEnabled());
    click(grid, quarryHill, 0);
    EXPECT_FALSE(window.dgForms->isEnabled());
    QWidget* selector = grid->verticalHeader()->viewport();
    // Presses 4 pixels above the lower edge of the row selector's area, which lies below the last
    // row as long as the rows leave that strip free.
    QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(selector->width() / 2, selector->height() - 4));
    EXPECT_TRUE(window.dgForms->isEnabled());
    EXPECT_EQ(core::gGlobalParam.SchoolId, 5130031);
    EXPECT_EQ(core::gGlobalParam.SchoolName, "Quarry Hill Discovery Charter");
    // The school's screens answer for the school, not "Please re-select the LEA.".
    const int attendance = rowOf(window.dgForms, "FORM_DISPLAY_NAME", "Attendance Charter School");
    ASSERT_GE(attendance, 0);
    prompter.expect(PromptKind::Message);
    click(window.dgForms, attendance, -1);
    EXPECT_EQ(lastPrompt(), "You must complete Charter Status before accessing this entry screen");
}

TEST_F(Selection, SelectAllMarksEveryRowAndKeepsTheListWhereItWas)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    window.mnu_PY_Annual_Click();
    activateLea("Marrowmere Joint Union High School District");
    // A lower-case mark on the first row shows whether Select All rewrites rows that already count
    // as ticked.
    execute("UPDATE KIV_LEAS SET SELECTED = 'yes' WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 61010 AND "
            "SCHOOL_ID = 0");
    window.RefreshTopandBottomGrid(true);
    ASSERT_EQ(window.rsDist()->absolutePosition(), 3);
    window.cmdSelection[2]->click(); // Select All of the LEA list
    // The four other rows receive "Yes"; the first keeps its lower-case text.
    EXPECT_EQ(column(window.dgLEA, "SELECTED").join(' '), "yes Yes Yes Yes Yes");
    EXPECT_EQ(leaMark(61010), "yes"); // a row already marked in another case is not written
    EXPECT_EQ(leaMark(61050), "Yes");
    EXPECT_EQ(window.rsDist()->absolutePosition(), 3);
    EXPECT_EQ(core::gGlobalParam.DistrictID, 61030);
    EXPECT_FALSE(window.mblnLEABathMode);
    EXPECT_TRUE(window.isEnabled());
    // The grid, bound again, keeps its layout: the correction column in a correction mode.
    EXPECT_GE(window.dgLEA->columnWidthTwips("CORRECTED"), 1100 - 15);
    EXPECT_EQ(window.dgLEA->columnWidthTwips("FISCAL_YEAR"), 0);

    window.cmdSelection[3]->click(); // Deselect All
    // The conditions confine the count to open LEAs of type 3 in county 51. The comparison is
    // exact, so the "yes" that Select All left alone must now have been written as "No".
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND LEA_TYPE = 3 AND COUNTY_ID = 51 "
                     "AND STAT_TYPE = 'OPEN' AND SELECTED <> 'No'")
                  .toLong(),
        0);
    EXPECT_EQ(window.rsDist()->absolutePosition(), 3);

    // The entry-screen list's pair leaves the list on its first row.
    window.rsForm()->setAbsolutePosition(3);
    window.cmdSelection[0]->click();
    EXPECT_EQ(window.rsForm()->absolutePosition(), 1);
    // The marks are counted over the whole table, so ticking programs outside the current list
    // would push the count above the list's record count.
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM OZR_MULV_FORMS WHERE SELECTED = 'Yes'").toLong(), window.rsForm()->recordCount());
    window.cmdSelection[1]->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OZR_MULV_FORMS WHERE SELECTED = 'Yes'").toLong(), 0);
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Selection, TheReadersCollectTheTickedRowsWithoutMovingTheLists)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    activateLea("Quarry Hill Unified School District");

    // Nothing ticked: the working context's LEA stands in for the LEAs.
    window.mintLEACount = 0;
    TextRows leas = window.GetSelected();
    ASSERT_EQ(leas.size(), 1);
    EXPECT_EQ(leas[0], (QStringList{"61040", "0", "", "", "51"}));
    EXPECT_EQ(window.mintLEACount, 1);
    EXPECT_TRUE(window.GetExportSelected().isEmpty());
    EXPECT_EQ(window.mintLEACount, 1);

    execute("UPDATE KIV_LEAS SET SELECTED = 'YES' WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID IN (61010, 61050) "
            "AND SCHOOL_ID = 0");
    window.RefreshTopandBottomGrid(true);
    ASSERT_EQ(window.rsDist()->absolutePosition(), 4);
    leas = window.GetSelected();
    ASSERT_EQ(leas.size(), 2);
    EXPECT_EQ(leas[0],
        (QStringList{"61010", "0000000", "Alder Creek Elementary School District", "", "51", "No", "3", "5101", ""}));
    EXPECT_EQ(leas[1][0], "61050");
    EXPECT_EQ(window.mintLEACount, 3); // the readers add to the count
    // The highlighted LEA and the working context stay where they were.
    EXPECT_EQ(window.rsDist()->absolutePosition(), 4);
    EXPECT_EQ(core::gGlobalParam.DistrictID, 61040);

    window.rsForm()->setAbsolutePosition(2);
    execute("UPDATE OZR_MULV_FORMS SET SELECTED = 'Yes' WHERE FORM_NO IN (21, 115)");
    window.Refresh_Forms_By_Category();
    // A stale count shows that the program reader starts afresh: two ticked programs give 2, not
    // 11.
    window.mintProgramCount = 9;
    const TextRows programs = window.GetSelectedProgram();
    ASSERT_EQ(programs.size(), 2);
    EXPECT_EQ(programs[0], (QStringList{"Attendance School District", "21", "ATT_SD", "No", "3"}));
    EXPECT_EQ(programs[1][2], "NSS");
    EXPECT_EQ(window.mintProgramCount, 2);

    // The whole scope of a county office user.
    window.mintLEACount = 0;
    // This reader also adds to the count, which is why it was set to 0 just before; only then does
    // it equal the number of rows returned.
    const TextRows scope = window.GetSelectedALL();
    EXPECT_EQ(window.mintLEACount, scope.size());
    QStringList districts;
    for (const QStringList& row : scope)
        districts.append(row[0] + '/' + row[1]);
    EXPECT_TRUE(districts.contains("10512/0000000"));
    EXPECT_TRUE(districts.contains("61040/5130031"));
    EXPECT_FALSE(districts.contains("61060/0000000")); // not open
    EXPECT_TRUE(districts.contains("62040/0000000")); // in the county's SELPA
    EXPECT_FALSE(districts.contains("61020/5130071")); // its district fills its supplement
    // A charter school is the county office's only when its flag says "no".
    for (const auto& [flag, inScope] : {std::pair{"0", true}, std::pair{"-1", false}, std::pair{"NULL", false}}) {
        // The flag is put into the statement as text instead of being bound, so that "NULL"
        // becomes an SQL null and not a four-letter string.
        execute(QStringLiteral("UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = %1 WHERE FISCAL_YEAR = 2017 "
                               "AND SCHOOL_ID = 5130031")
                    .arg(QLatin1String(flag)));
        QStringList leas;
        for (const QStringList& row : window.GetSelectedALL())
            leas.append(row[0] + '/' + row[1]);
        EXPECT_EQ(leas.contains("61040/5130031"), inScope) << flag;
    }
    window.mintProgramCount = 0;
    const TextRows allPrograms = window.GetSelectedProgramALL();
    EXPECT_EQ(window.mintProgramCount, allPrograms.size());
    QStringList codes;
    for (const QStringList& row : allPrograms) {
        codes.append(row[2]);
        EXPECT_EQ(row[3], "No");
    }
    EXPECT_TRUE(codes.contains("TAX"));
    EXPECT_TRUE(codes.contains("ATT_SD"));
    EXPECT_TRUE(codes.contains("INFANTFUNDING"));
    EXPECT_TRUE(prompter.prompts().empty());
}

// LEAs are looked at before programs, and the first list without a tick decides the message. The
// two blank runs need no LEA: with nothing ticked, blank reports ask for a program, and blank
// certification passes with programs alone. Text export has its own wording for a missing program.
TEST_F(Selection, TheCheckTellsARunWhatToTick)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    activateLea("Brightwater Elementary School District");
    const struct {
        const char* run;
        bool leasTicked, programsTicked;
        bool checkLeas, checkPrograms;
        QAction* checkedItem;
        bool ok;
        const char* message;
    } cases[] = {
        {"certification, nothing ticked", false, false, true, true, nullptr, false,
            "Select one or more LEA(s) and try again"},
        {"blank reports, nothing ticked", false, false, true, true, window.menus.mnuNew_BlankReports, false,
            "Select one or more program(s) and try again"},
        {"blank certification, programs only", false, true, true, true, window.menus.mnunew_BlankCert, true, ""},
        {"certification, LEAs only", true, false, true, true, nullptr, false,
            "Select one or more program(s) and try again"},
        {"text export, LEAs only", true, false, true, true, window.menus.mnuNew_ExportASCII, false,
            "Select a program and try again"},
        {"summary print, programs only", false, true, false, true, nullptr, true, ""},
        {"certification, both", true, true, true, true, nullptr, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        execute("UPDATE KIV_LEAS SET SELECTED = ?", {c.leasTicked ? "Yes" : "No"});
        execute("UPDATE OZR_MULV_FORMS SET SELECTED = ?", {c.programsTicked ? "Yes" : "No"});
        window.RefreshTopandBottomGrid(true);
        // Moves the program list off its first row, so that finding it on row 1 afterwards proves
        // the check moved it.
        window.rsForm()->setAbsolutePosition(2);
        if (c.checkedItem)
            app::setCheckMark(c.checkedItem, true);
        // Cleared in each round, because the blank certification case leaves it at 1.
        window.mlngBlankWithoutLEA = 0;
        const std::size_t before = prompter.prompts().size();
        if (*c.message)
            prompter.expect(PromptKind::Message);
        // Starts as the opposite of the expected answer, so CheckSelection has to write the result
        // in both outcomes.
        bool ok = !c.ok;
        window.CheckSelection(c.checkLeas, c.checkPrograms, ok);
        // The menu's check mark selects the kind of run, so it is taken off before the next case.
        if (c.checkedItem)
            app::setCheckMark(c.checkedItem, false);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(prompter.prompts().size(), before + (*c.message ? 1 : 0));
        if (*c.message) {
            EXPECT_EQ(lastPrompt(), c.message);
            EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
        }
        EXPECT_EQ(window.mlngBlankWithoutLEA, c.checkedItem == window.menus.mnunew_BlankCert ? 1 : 0);
        // Each list examined stands on its first row.
        if (c.checkLeas) {
            EXPECT_EQ(window.rsDist()->absolutePosition(), 1);
        }
        if (c.checkPrograms) {
            EXPECT_EQ(window.rsForm()->absolutePosition(), 1);
        }
    }
}

// The two negative positions are treated differently: without a saved LEA the call fails with a
// warning, while without a saved program it falls back to row 1 as long as the program list has
// rows.
TEST_F(Selection, BackToTheSavedPositionsOrSayWhatIsMissing)
{
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    const struct {
        qint16 lea, form;
        bool ok;
        const char* message;
    } cases[] = {
        {1, 2, true, ""}, {3, 2, true, ""}, // the LEA list moves last, and its row change rebuilds the program list
        {-1, 2, false, "Select one or more LEA(s) and try again"},
        {1, -1, true, ""}, // the program list has rows: it goes to row 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lea << " " << c.form);
        // Puts the LEA list back on row 1 in each round, whatever the case before did.
        activateLea("Alder Creek Elementary School District");
        core::gSavedLEAPosition = c.lea;
        core::gSavedFormPosition = c.form;
        if (*c.message)
            prompter.expect(PromptKind::Message);
        EXPECT_EQ(window.SyncRS2SavedValues(), c.ok);
        if (*c.message) {
            EXPECT_EQ(lastPrompt(), c.message);
            EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Warning);
            EXPECT_EQ(window.rsDist()->absolutePosition(), 1);
        } else {
            EXPECT_EQ(window.rsDist()->absolutePosition(), c.lea);
            // Only here is the program position predictable: the LEA list already stands on row 1,
            // so no row change rebuilds the program list after it was positioned. For LEA 3 the
            // rebuild comes last.
            if (c.lea == 1) {
                EXPECT_EQ(window.rsForm()->absolutePosition(), c.form < 0 ? 1 : c.form);
            }
        }
    }
    // With both positions negative and an empty program list, one box holds both messages.
    window.mnuLEA_Charter_Click();
    execute("DELETE FROM LEA_FORMS_STATUS");
    execute("UPDATE OZR_MULV_FORMS SET REPORTING_PERIOD = 'P-1' WHERE CATEGORY = 'CA'");
    window.Refresh_Forms_By_Category();
    // The list must really be empty, since with rows in it a negative program position would go to
    // row 1 and add no second message.
    ASSERT_EQ(window.rsForm()->recordCount(), 0);
    core::gSavedLEAPosition = -3;
    core::gSavedFormPosition = -3;
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(window.SyncRS2SavedValues());
    // The LEA message comes first, and a single carriage return separates the two.
    EXPECT_EQ(lastPrompt(), "Select one or more LEA(s) and try again\rSelect one or more program(s) and try again");
}

} // namespace
