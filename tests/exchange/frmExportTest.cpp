/*
 * Drives the export screen through its two tick trees, one of LEAs and one of programs, and checks
 * what a logon sees, how ticks spread, which selections the start button refuses and what an
 * accepted one writes. The fixture owns the screen, a subclass that answers the certification
 * questions from a flag. A test that needs another logon or period sets the globals and the
 * fixture's parameters first and opens the screen afterwards, because the trees depend on them.
 * Nodes are found by text keys, and a tick is read back as the image name None, Some or All.
 */
#include "core/Globals.h"
#include "exchange/export_screen/TickTree.h"
#include "exchange/export_screen/frmExport.h"
#include "platform/ui/EntriesWidth.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/support/TextFits.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace {

using exchange::TickTree;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

// The export screen with the certification questions answered by the test.
class ScriptedExportScreen final : public exchange::frmExport {
public:
    // Read at the moment of the question, so a test can refuse on one click and accept on the next
    // with the same screen.
    bool answerQuestions = true;
    // Counts the calls whatever the answer, so a refusal at the questions can be told from a click
    // that did not get that far.
    int questionsAsked = 0;

protected:
    bool askCertificationQuestions() override
    {
        ++questionsAsked;
        return answerQuestions;
    }
};

// Holds the screen under test and the helpers that find, click and read tree nodes. The helpers
// that look nodes up go through screenWindow, so open() has to come before them.
class ExportScreenTest : public tests::ExportFixture {
protected:
    // Builds a screen, hands it the fixture's parameters and waits until the window is exposed, as
    // the click helpers need items that are laid out. A second call in the same test replaces and
    // destroys the earlier screen, so node pointers taken from that one are no longer valid. The
    // ASSERT returns from this helper alone; the calling test goes on.
    void open()
    {
        screenWindow = std::make_unique<ScriptedExportScreen>();
        screenWindow->GlobeParam(*screen);
        screenWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screenWindow.get()));
    }
    // Writes the logon to the global parameters and copies them into the fixture's own set, which
    // is what open() hands to the screen. Call it before open().
    void logOn(qint32 group, qint32 district)
    {
        auto& g = core::gGlobalParam;
        g.LogonUserGroup = group;
        // Group 7 is the one logon with two different groups: logOn(7, 10512) gives LogonUserGroup
        // 7 and UserGroup 2, while logOn(3, 61010) gives 3 for both.
        g.UserGroup = group == 7 ? 2 : group;
        g.DistrictID = district;
        g.LogonDistrictID = district;
        *screen = g;
    }
    // Keys of a tree's nodes in node order, indented by depth.
    static QStringList keys(TickTree* tree)
    {
        QStringList result;
        for (QTreeWidgetItem* item : tree->nodes()) {
            // Counts the parents up to the top. The root has none and gets no indent, a group gets
            // two spaces and an LEA under it four, which is the form of the expected lists below.
            int depth = 0;
            for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
                ++depth;
            result << QString(depth * 2, QLatin1Char(' ')) + TickTree::key(item);
        }
        return result;
    }
    // A group is found by its bare name, such as SELPA(s). An LEA's key is a number, its group and
    // its name, and the number is the LEA's row in mstrLEATable.
    QTreeWidgetItem* lea(const QString& key) { return screenWindow->tvwLEA->node(key); }
    QTreeWidgetItem* program(const QString& key) { return screenWindow->tvwProgram->node(key); }
    QString leaImage(const QString& key) { return TickTree::image(lea(key)); }
    // Scrolls first because the rectangle is in viewport coordinates, and a click outside the
    // viewport would miss the item. Seven pixels from the item's left edge lies on its tick image.
    void clickImage(TickTree* tree, QTreeWidgetItem* item)
    {
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 7, rect.center().y()));
    }
    // Forty pixels in lies past the image, on the text. There is no scrolling here, so the item
    // must already be in view.
    void clickText(TickTree* tree, QTreeWidgetItem* item)
    {
        const QRect rect = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 40, rect.center().y()));
    }

    // Null until open() has run.
    std::unique_ptr<ScriptedExportScreen> screenWindow;
};

TEST_F(ExportScreenTest, ADistrictUserSeesItsOwnLeasAndTheProgramsOfThePeriod)
{
    open();
    EXPECT_EQ(keys(screenWindow->tvwLEA),
              (QStringList{"root", "  District(s)", "    002:District(s):Alder Creek Elementary School District",
                           "  Charter School(s)", "    004:Charter School(s):Alder Creek Arts Charter", "  SELPA(s)",
                           "    006:SELPA(s):Alder Creek Elementary School District"}));
    // One row for each node, in node order: the root is row 0, the district group 1, its LEA 2,
    // the charter group 3, its school 4, the SELPA group 5 and its LEA 6.
    EXPECT_EQ(screenWindow->mstrLEATable.size(), 7);
    // The school's row starts with 61010, the district that the export log names, followed by the
    // school's own number, which the node shows in front of its name.
    EXPECT_EQ(screenWindow->mstrLEATable[4].mid(0, 2), (QStringList{"61010", "5130041"}));
    // Row 3 belongs to the charter group, which is no LEA itself. Its filler row keeps the row
    // numbers in step with the nodes.
    EXPECT_EQ(screenWindow->mstrLEATable[3].first(), QStringLiteral("DUMMY"));
    EXPECT_EQ(lea("004:Charter School(s):Alder Creek Arts Charter")->text(0), QStringLiteral("5130041   Alder Creek Arts Charter"));
    EXPECT_TRUE(screenWindow->mbCharterLEAsListed);
    EXPECT_TRUE(screenWindow->mbSelpaLEAsListed);

    const QStringList programs = keys(screenWindow->tvwProgram);
    EXPECT_EQ(programs.mid(0, 4), (QStringList{"root", "  District", "    District-Attendance",
                                               "      021:District:Attendance School District"}));
    EXPECT_TRUE(programs.contains(QStringLiteral("    051:Charter:Charter Status")));
    EXPECT_FALSE(programs.contains(QStringLiteral("  County Offices of Zerirovad")));
    EXPECT_TRUE(programs.contains(QStringLiteral("      024:District:Class Size Penalties"))); // a P-2 program
    for (QTreeWidgetItem* item : screenWindow->tvwProgram->nodes())
        EXPECT_EQ(TickTree::image(item), QStringLiteral("None"));
}

// The longest program names of the county office, and the district user's LEAs, show whole.
TEST_F(ExportScreenTest, EveryNodeOfBothTreesShowsWhole)
{
    // Both logons run in one test; open() replaces the first screen, so the second pair gets trees
    // built for its own logon.
    for (const auto& [group, district] : {std::pair{2, 10512}, std::pair{3, 61010}}) {
        SCOPED_TRACE(group);
        logOn(group, district);
        open();
        // Expanding brings the nested names on show, and the event pass lets the layout settle
        // before the texts are measured.
        screenWindow->tvwLEA->expandAll();
        screenWindow->tvwProgram->expandAll();
        QCoreApplication::processEvents();
        const QStringList cuts = tests::cutTexts(*screenWindow);
        EXPECT_TRUE(cuts.isEmpty()) << cuts.join(u'\n').toStdString();
        // Whole names must not be bought with a window wider than the screen.
        EXPECT_LE(screenWindow->width(), platform::ui::availableScreenWidth(screenWindow.get()));
    }
}

TEST_F(ExportScreenTest, ACountyAuditorSeesTheTaxProgramsAlone)
{
    // This logon shares UserGroup 2 and district 10512 with the county office's logon, which also
    // has attendance programs in its tree. The shorter program list therefore follows from
    // LogonUserGroup 7.
    logOn(7, 10512);
    open();
    EXPECT_EQ(keys(screenWindow->tvwLEA),
              (QStringList{"root", "  County Offices of Zerirovad",
                           "    002:County Offices of Zerirovad:Marrowmere County Office of Zerirovad"}));
    EXPECT_EQ(keys(screenWindow->tvwProgram),
              (QStringList{"root", "  County Offices of Zerirovad", "    County Offices of Zerirovad-Tax",
                           "      029:County Offices of Zerirovad:Taxes"}));
}

// One chain of clicks on one screen: each step starts from the ticks that the step before left, so
// none can be moved or dropped alone.
TEST_F(ExportScreenTest, TicksFollowTheSubtreeAndTheAncestorsAndSelpaExcludesTheRest)
{
    open();
    TickTree* tree = screenWindow->tvwLEA;
    tree->expandAll();
    // Clicking the text selects without ticking; clicking the image ticks.
    clickText(tree, lea("002:District(s):Alder Creek Elementary School District"));
    EXPECT_EQ(leaImage("District(s)"), QStringLiteral("None"));
    clickImage(tree, lea("002:District(s):Alder Creek Elementary School District"));
    // The group has a single LEA, so one tick makes it All. The root still has clear groups below
    // it and becomes Some.
    EXPECT_EQ(leaImage("District(s)"), QStringLiteral("All"));
    EXPECT_EQ(leaImage("root"), QStringLiteral("Some"));

    // A SELPA clears every other group; a district clears the SELPAs again.
    clickImage(tree, lea("006:SELPA(s):Alder Creek Elementary School District"));
    EXPECT_EQ(leaImage("District(s)"), QStringLiteral("None"));
    EXPECT_EQ(leaImage("SELPA(s)"), QStringLiteral("All"));
    clickImage(tree, lea("004:Charter School(s):Alder Creek Arts Charter"));
    EXPECT_EQ(leaImage("SELPA(s)"), QStringLiteral("None"));
    EXPECT_EQ(leaImage("Charter School(s)"), QStringLiteral("All"));

    // From "Some" the root clears all; from "None" it ticks everything but the
    // SELPAs; a second click clears all again.
    clickImage(tree, lea("root"));
    EXPECT_EQ(leaImage("Charter School(s)"), QStringLiteral("None"));
    clickImage(tree, lea("root"));
    EXPECT_EQ(leaImage("District(s)"), QStringLiteral("All"));
    EXPECT_EQ(leaImage("SELPA(s)"), QStringLiteral("None"));
    // The root was ticked, yet the SELPA group below it stayed clear, which makes it Some and not
    // All. That is why the next click clears the tree instead of ticking it.
    EXPECT_EQ(leaImage("root"), QStringLiteral("Some"));
    clickImage(tree, lea("root"));
    for (QTreeWidgetItem* item : tree->nodes())
        EXPECT_EQ(TickTree::image(item), QStringLiteral("None"));

    // The space bar ticks the selected node without the SELPA rule.
    tree->setCurrentItem(lea("SELPA(s)"));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(leaImage("SELPA(s)"), QStringLiteral("All"));
    // A click on the image applies the rule again, so the district clears the SELPA group that the
    // space bar had ticked.
    clickImage(tree, lea("002:District(s):Alder Creek Elementary School District"));
    EXPECT_EQ(leaImage("SELPA(s)"), QStringLiteral("None"));
}

// Runs a table of refused selections on one screen. Each case clears both trees, ticks its nodes,
// clicks start and expects one message, no outcome and an empty export folder.
TEST_F(ExportScreenTest, TheStartButtonRefusesSelectionsThatDoNotGoTogether)
{
    struct Case {
        const char* what;
        // Keys are passed to ChangeStatus in this order. A group's key, such as District among the
        // programs, ticks the group together with what is below it.
        QStringList leaNodes;
        QStringList programNodes;
        // Compared whole, so the space at the end of the SELPA message counts.
        QString message;
        // Charter Status alone is the one case expected without an icon; the other six expect
        // Information.
        PromptIcon icon;
    };
    const QString district = QStringLiteral("002:District(s):Alder Creek Elementary School District");
    const QString charterSchool = QStringLiteral("004:Charter School(s):Alder Creek Arts Charter");
    const std::vector<Case> cases = {
        {"no LEA", {}, {"021:District:Attendance School District"}, "Select one or more LEA(s) and try again",
         PromptIcon::Information},
        {"no program", {district}, {}, "Select one or more program(s) and try again", PromptIcon::Information},
        {"district without district programs", {district}, {"051:Charter:Charter Status"},
         "Make proper selections and try again", PromptIcon::Information},
        {"SELPA with others", {district, "006:SELPA(s):Alder Creek Elementary School District"},
         {"District", "SELPA"}, "SELPA data cannot be exported along with other data. ", PromptIcon::Information},
        {"charter status alone", {charterSchool}, {"051:Charter:Charter Status"},
         "If Charter Status is selected, all Charter ADA and Basic Aid Supplement Charter School programs must also "
         "be selected for export even if not applicable.",
         PromptIcon::None},
        {"charter program without status", {charterSchool}, {"507:Charter:Attendance Charter School"},
         "If Charter Status is not selected, you cannot export Charter ADA or Basic Aid Supplement Charter School programs.",
         PromptIcon::Information},
        {"audit with attendance", {district},
         {"021:District:Attendance School District", "092:District:School District Audit Adjustments to TOLVERN Data"},
         "Audit Adjustments to TOLVERN Data must be exported separately.", PromptIcon::Information},
    };
    // The audit programs are those of the Annual period.
    core::gGlobalParam.ReportPeriod = 3;
    core::gGlobalParam.PeriodText = QStringLiteral("Annual");
    *screen = core::gGlobalParam;
    // Opened after the period is set, since the program tree is built for it, and opened once for
    // all the cases.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (TickTree* tree : {screenWindow->tvwLEA, screenWindow->tvwProgram}) {
            // CheckChildrenNode carries the root's None down to the nodes. Without this reset a
            // tick would outlive its case, and because ChangeStatus toggles, the district key that
            // several cases share would be cleared by the second of them.
            TickTree::setImage(tree->root(), QStringLiteral("None"));
            screenWindow->CheckChildrenNode(tree->root());
        }
        for (const QString& key : c.leaNodes) {
            // Stops the test at a key that the tree lacks, before ChangeStatus is handed a null
            // pointer.
            ASSERT_NE(lea(key), nullptr) << key.toStdString();
            screenWindow->ChangeStatus(lea(key));
        }
        for (const QString& key : c.programNodes) {
            ASSERT_NE(program(key), nullptr) << key.toStdString();
            screenWindow->ChangeStatus(program(key));
        }
        // Queued before the click, because the message comes up and is answered while click()
        // runs.
        prompter.expect(PromptKind::Message);
        screenWindow->cmdStart->click();
        EXPECT_EQ(prompter.prompts().back().text, c.message);
        EXPECT_EQ(prompter.prompts().back().icon, c.icon);
        EXPECT_FALSE(screenWindow->lastOutcome().has_value());
        EXPECT_TRUE(exportFolderFiles().isEmpty());
    }
}

TEST_F(ExportScreenTest, ExportWritesTheFileOfTheTickedLeaAndProgramAfterTheQuestions)
{
    // The pair matches the nodes ticked below: program 021 and district 61010.
    addStatus({21, 61010});
    open();
    screenWindow->ChangeStatus(lea("002:District(s):Alder Creek Elementary School District"));
    screenWindow->ChangeStatus(program("021:District:Attendance School District"));

    // With the questions refused, the click asks once and ends without an outcome.
    screenWindow->answerQuestions = false;
    screenWindow->cmdStart->click();
    EXPECT_EQ(screenWindow->questionsAsked, 1);
    EXPECT_FALSE(screenWindow->lastOutcome().has_value());

    // The ticks outlive the refusal, so the second click needs no new selection.
    screenWindow->answerQuestions = true;
    screenWindow->cmdStart->click();
    ASSERT_EQ(screenWindow->lastOutcome(), exchange::ExportOutcome::Written);
    // The key's 021 comes out as a plain number in parentheses.
    EXPECT_EQ(screenWindow->GetSelectedFormNos(screenWindow->tvwProgram), QStringLiteral("(21)"));
    // The run marks the table rows: 1 for the ticked district in row 2, 0 for the charter school
    // in row 4, which was left clear.
    EXPECT_EQ(screenWindow->mstrLEATable[2][exchange::LeaMark], QStringLiteral("1"));
    EXPECT_EQ(screenWindow->mstrLEATable[4][exchange::LeaMark], QStringLiteral("0"));
    // A single file after two clicks shows that the refused click wrote none.
    EXPECT_EQ(exportFolderFiles().size(), 1);
    ASSERT_EQ(shownLogs.size(), 1);
    EXPECT_TRUE(shownLogs.first().contains(QStringLiteral("\t\tLEA: 61010\t\t-- Number of Records Exported = 3")));
    EXPECT_TRUE(screenWindow->isEnabled());
    EXPECT_TRUE(screenWindow->isVisible()); // the screen stays open
}

TEST_F(ExportScreenTest, SelectionChecksReadTheTicks)
{
    // The county office's program tree holds both tax and attendance programs, which the
    // combinations below need.
    logOn(2, 10512);
    open();
    exchange::frmExport& s = *screenWindow;
    // 0 has two meanings: nothing ticked, as here, and a mix of tax and attendance, as further
    // down. Tax alone gives 2 and attendance alone gives 3.
    EXPECT_EQ(s.GetProgramExportType(s.tvwProgram), 0);
    s.ChangeStatus(program("County Offices of Zerirovad-Tax"));
    EXPECT_EQ(s.GetProgramExportType(s.tvwProgram), 2);
    s.ChangeStatus(program("021:District:Attendance School District"));
    EXPECT_EQ(s.GetProgramExportType(s.tvwProgram), 0); // tax and attendance
    // A second ChangeStatus on a ticked node clears it, which leaves attendance as the one kind
    // ticked.
    s.ChangeStatus(program("County Offices of Zerirovad-Tax"));
    EXPECT_EQ(s.GetProgramExportType(s.tvwProgram), 3);

    EXPECT_EQ(s.GetExportType(s.tvwLEA), 0);
    s.ChangeStatus(lea("SELPA(s)"));
    EXPECT_EQ(s.GetExportType(s.tvwLEA), 2);
    // Unlike a click on the image, ChangeStatus leaves the SELPA group ticked. Both groups now
    // count, and the type goes from 2 to 3.
    s.ChangeStatus(lea("District(s)"));
    EXPECT_EQ(s.GetExportType(s.tvwLEA), 3);
    EXPECT_FALSE(s.TreesAreBalanced(s.tvwLEA, s.tvwProgram)); // SELPA(s) ticked, SELPA programs not

    // Case does not matter, but the entry has to match as a whole: neither a leading space in the
    // value nor a longer entry that starts with it is accepted.
    EXPECT_TRUE(exchange::frmExport::bInArray({"ATTCS"}, "attcs"));
    EXPECT_FALSE(exchange::frmExport::bInArray({"ATTCS"}, " ATTCS"));
    EXPECT_FALSE(exchange::frmExport::bInArray({"ATTCSACD"}, "ATTCS"));
    EXPECT_FALSE(s.InvalidLeaSharedProgram(21, 3));
}

} // namespace
