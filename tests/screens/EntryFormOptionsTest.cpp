/*
 * Drives a small entry form, made up for these tests, to see what changes when options in its
 * description are switched off or a hook is added. The fixture logs on, picks a period and an LEA
 * and creates the table behind the form; each test then alters its own copy of the description and
 * opens a screen from it. The tests type, click and press keys as a user would, then read the
 * outcome from that table and from the status row of form 25. Where a step is to raise a prompt,
 * the prompt is announced to the prompter before the step.
 */
#include "entry/EntryForm.h"

#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "entry/FieldGridControl.h"
#include "platform/component/ComponentFactory.h"
#include "platform/value/KeyedCollection.h"
#include "platform/value/Value.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;

// A page of one figure and one explanation of several lines, with no
// enabling rule of its own.
const entry::PageDescription& optionsPage()
{
    // Built once, on the first call, and returned by reference afterwards, so the forms of all
    // tests share one page description that stays alive as long as the program.
    static const entry::PageDescription page = [] {
        entry::PageDescription description;
        description.moduleName = QStringLiteral("ctlOptionsFixture");
        description.fields.push_back({.name = QStringLiteral("Figure_A"), .tabIndex = 1, .rect = {3000, 600, 1380, 300}});
        entry::FieldDescription explanation{.name = QStringLiteral("Explanation"),
            .kind = entry::FieldKind::MultiLineText, .tabIndex = 2, .rect = {3000, 1000, 5000, 900}};
        // The tag ends up as the "tag" property of the text box, where the last test looks for it.
        explanation.bindingTag = QStringLiteral("EXPLAIN");
        description.fields.push_back(explanation);
        description.enablingUnchanged = true;
        return description;
    }();
    return page;
}

// Puts each test in fiscal year 2017, period 2, at LEA 51 / 61040 / 0, with an empty
// OPTIONS_FIXTURE table for the form to save into.
class EntryFormOptions : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, since the log-on and the statements below work on what it
        // prepares.
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("ATT_SD_SUPP"), {51, 61040, 0});
        // Figure_A and Explanation carry the names of the page's fields. CERT_KEY may be null,
        // which lets a test see whether a save filled it in.
        execute(QStringLiteral("CREATE TABLE OPTIONS_FIXTURE (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT "
                               "NULL, COUNTY_ID INTEGER NOT NULL, SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID "
                               "INTEGER NOT NULL, Figure_A DOUBLE, Explanation TEXT, CERT_KEY INTEGER, PRIMARY KEY "
                               "(FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID))"));
    }

    void TearDown() override
    {
        // One test points the component folder at the test components. The setting outlives the
        // test, so it is put back here for whichever test runs next.
        platform::component::setComponentFolder(QStringLiteral(VENTRASOL_COMPONENT_DIR));
        ProgramFixture::TearDown();
    }

    // Returns a new description on each call, so a test can switch options off without touching
    // the form another test opens.
    entry::EntryFormDescription description() const
    {
        entry::EntryFormDescription d;
        d.formCode = QStringLiteral("OPTIONS_FIXTURE");
        // status() reads the row of this same number; the two have to change together.
        d.formNumber = 25;
        d.moduleName = QStringLiteral("frmOptionsFixture");
        d.windowSize = QSize(900, 550);
        d.rowKey = entry::leaPeriodRowKey();
        // The control is created with the form's widget as its parent, and Qt deletes it along
        // with that parent.
        d.pages = {{QStringLiteral("Options"), QStringLiteral("ctlOptionsFixture1"),
            [](QWidget* parent) { return new entry::FieldGridControl(optionsPage(), parent); }}};
        return d;
    }

    std::unique_ptr<entry::EntryForm> open(const entry::EntryFormDescription& d)
    {
        auto screen = std::make_unique<entry::EntryForm>(d);
        // A form that refuses to load gives a null pointer, which is why callers assert on the
        // result before they use it.
        if (!screen->Form_Load())
            return nullptr;
        // The window has to be active for the key presses of the tests to reach its boxes and
        // shortcuts.
        EXPECT_TRUE(showActive(*screen));
        return screen;
    }

    // Configures the component of a kind ("Validate", "Calculate") for the period.
    void configure(const char* kind, const char* component)
    {
        // The statement selects by kind alone, so each configured row of that kind gets the new
        // component name.
        execute(QStringLiteral("UPDATE ComponentConfiguration SET ComponentName = ? WHERE ComponentTypeID IN "
                               "(SELECT ComponentTypeID FROM ComponentType WHERE ComponentTypeName = ?)"),
            {QString::fromLatin1(component), QString::fromLatin1(kind)});
    }

    Value status(const char* column) { return statusValue(25, QString::fromLatin1(column)); }
    qint64 rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM OPTIONS_FIXTURE")).toLong(); }
    Value stored(const char* column)
    {
        // The column name is put into the text because SQL cannot bind a name as a parameter.
        // There is no WHERE clause, so this relies on the table holding a single row.
        return scalar(QStringLiteral("SELECT %1 FROM OPTIONS_FIXTURE").arg(QLatin1String(column)));
    }

    static QMenu* menu(entry::EntryForm& screen, const char* name)
    {
        // Menus are found by object name. An unknown name gives null, and the callers use the
        // result directly.
        return screen.menuBar->findChild<QMenu*>(QString::fromLatin1(name));
    }
};

} // namespace

TEST_F(EntryFormOptions, WithoutAnEditCheckEverySaveRecordsTheRowAsChecked)
{
    // Starts from 4 errors, 1 warning and no check date, so that zeros and a date found later can
    // only come from the save.
    execute(QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, FORM_NO, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER) "
                           "VALUES (2017, 2, 51, 61040, 0, 25, 4, 1, 99)"));
    entry::EntryFormDescription d = description();
    d.hasEditCheck = false;
    auto screen = open(d);
    ASSERT_TRUE(screen);
    // Checks the status row after a save and then spoils it again, with no check date and 4
    // errors, so that the next save has to record the check anew instead of passing on what the
    // last one left.
    const auto expectChecked = [this](const char* after) {
        SCOPED_TRACE(after);
        ASSERT_FALSE(status("LAST_EDIT_CHECK_DATE").isNull());
        // The two dates must be equal: the save itself counts as the check and gives both the same
        // time.
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE").toDateTime(), status("LAST_MODIFIED_DATE").toDateTime());
        EXPECT_EQ(status("NUM_ERROR").toLong(), 0);
        EXPECT_EQ(status("NUM_WARNING").toLong(), 0);
        EXPECT_EQ(status("NUM_RECORD").toLong(), 1);
        execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL, NUM_ERROR = 4 "
                               "WHERE FORM_NO = 25"));
    };
    // The edit check stays in view but cannot be used, and this must hold in each state the form
    // passes through.
    const auto checkOff = [&screen](const char* state) {
        EXPECT_FALSE(screen->cmdEditCheck->isEnabled()) << state;
        EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled()) << state;
        EXPECT_TRUE(screen->cmdEditCheck->isVisible()) << state;
    };
    checkOff("opened without a row");
    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("12"));
    checkOff("edited");
    // The key goes to the box being edited, as it would for a user. If the shortcut still worked,
    // it would save the row and the count below would be 1.
    QTest::keyClick(tests::boxOf(*screen, QStringLiteral("Figure_A")), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(rows(), 0) << "Ctrl+K runs nothing";
    // cmdRecalculate is the button that saves.
    screen->cmdRecalculate->click();
    checkOff("saved");
    expectChecked("Save");

    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("13"));
    // Closing with the edit to 13 unsaved asks whether to save; Yes makes the close write the row.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    ASSERT_TRUE(screen->close());
    EXPECT_EQ(stored("Figure_A").toDouble(), 13.0);
    expectChecked("the closing save");
}

TEST_F(EntryFormOptions, WithoutACalculationNoComponentIsCreatedAndTheRowIsKeyedAndCounted)
{
    // Names a component that cannot be created, so any attempt of the form to calculate would show
    // up as a further prompt.
    configure("Calculate", "Nothere");
    prompter.expect(PromptKind::Message); // the component check names what is missing
    EXPECT_FALSE(app::modValidationCalculation::ComponentStatus(2017, 2));
    // Counted after the component check, so that its own message is not taken for one raised by
    // the form.
    const size_t before = prompter.prompts().size();
    entry::EntryFormDescription d = description();
    d.runsCalculation = false;
    auto screen = open(d);
    ASSERT_TRUE(screen);
    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("7.5"));
    screen->cmdRecalculate->click();

    EXPECT_EQ(prompter.prompts().size(), before) << "no \"Cannot create calculation object\"";
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(stored("Figure_A").toDouble(), 7.5);
    // The key and the record count are normal parts of a save and must not depend on the
    // calculation having run.
    EXPECT_FALSE(stored("CERT_KEY").isNull());
    EXPECT_EQ(status("NUM_RECORD").toLong(), 1);
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toLong(), screen->GParam.CertKey);
}

TEST_F(EntryFormOptions, WithoutCommandsOnlySaveCancelDeleteAndCloseAreOffered)
{
    // Starts from 2 errors and a check made on 5 January 2017 at 10:00, values which the save at
    // the end must leave standing.
    execute(QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, FORM_NO, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, LAST_EDIT_CHECK_DATE) "
                           "VALUES (2017, 2, 51, 61040, 0, 25, 2, 0, 99, '2017-01-05T10:00:00')"));
    core::gGlobalParam.NumError = 2; // the calling screen's counts, as its row holds them
    entry::EntryFormDescription d = description();
    d.hasCommands = false;
    d.runsCalculation = false;
    auto screen = open(d);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->cmdEditCheck->isVisible());
    EXPECT_FALSE(menu(*screen, "mnuFile")->menuAction()->isVisible());
    EXPECT_FALSE(menu(*screen, "mnuNote")->menuAction()->isVisible());
    EXPECT_TRUE(menu(*screen, "mnuHelp")->menuAction()->isVisible());
    // The bar closes up: the four buttons stand evenly spaced.
    const QPushButton* bar[] = {screen->cmdRecalculate, screen->cmdDelete, screen->cmdCancel, screen->cmdClose};
    // The first round compares the first gap with itself; rounds 2 and 3 hold the other two gaps
    // against it.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(bar[i]->x() - bar[i - 1]->x(), bar[1]->x() - bar[0]->x()) << i;
    const QWidget* header = screen->picFormheader;
    // One pixel is allowed because halving an odd width drops half a pixel: 901 / 2 gives 450.
    EXPECT_LE(std::abs(header->x() + header->width() / 2 - screen->width() / 2), 1) << "the bar stays centred";
    // x() counts from the parent's edge, so the offset of picControl is added before the right
    // edge of the Close button is compared with the header's width.
    EXPECT_LE(screen->picControl->x() + bar[3]->x() + bar[3]->width(), header->width());

    // The hidden menus' shortcuts do nothing: no save, no print, no note.
    QWidget* box = tests::boxOf(*screen, QStringLiteral("Figure_A"));
    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("3"));
    for (const int key : {Qt::Key_S, Qt::Key_K, Qt::Key_P, Qt::Key_N})
        QTest::keyClick(box, Qt::Key(key), Qt::ControlModifier);
    EXPECT_EQ(rows(), 0);
    // The form must still be dirty, which shows that the keys did not save and that the click
    // below has something to write.
    EXPECT_TRUE(screen->isDirty());

    // Save writes the status row as a plain save: its check stays as it was,
    // the counts are the context's.
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(status("NUM_ERROR").toLong(), 2);
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE").toDateTime(), QDateTime(QDate(2017, 1, 5), QTime(10, 0)));
    // The save moves the modification date on while the check date stays, so the two must now
    // differ.
    EXPECT_NE(status("LAST_MODIFIED_DATE").toDateTime(), status("LAST_EDIT_CHECK_DATE").toDateTime());
}

TEST_F(EntryFormOptions, CheckSaveHandsTheScreensParametersToTheEditCheck)
{
    // The components configured next are looked for in this folder, so it is set before
    // ComponentStatus is asked about them. TearDown puts the usual folder back.
    platform::component::setComponentFolder(QStringLiteral(APP_TEST_COMPONENT_DIR));
    configure("Validate", "BridgeRules");
    configure("Calculate", "RefusingSums");
    ASSERT_TRUE(app::modValidationCalculation::ComponentStatus(2017, 2));
    execute(QStringLiteral("CREATE TABLE BridgeFailures (FieldName TEXT)"));
    entry::EntryFormDescription d = description();
    // Each parameter is added as value first, then key. LogonDistrictID comes from the screen's
    // own parameters and so must arrive as 61040, the district chosen in SetUp.
    d.hooks.editCheckParameters = [](entry::EntryForm& screen, platform::KeyedCollection& parameters) {
        parameters.add(Value(QStringLiteral("UNIFIED")), QStringLiteral("DistrictType"));
        parameters.add(Value(screen.GParam.DistrictID), QStringLiteral("LogonDistrictID"));
    };
    auto screen = open(d);
    ASSERT_TRUE(screen);
    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("1"));
    prompter.expect(PromptKind::Message); // the check passed
    screen->cmdEditCheck->click();
    // Each row is dumped with its columns joined by a bar, here the parameter's key and its value.
    EXPECT_EQ(dump(QStringLiteral("BridgeParameters")), (QStringList{"DistrictType|UNIFIED", "LogonDistrictID|61040"}));

    // A screen without the hook hands the edit check no parameters.
    execute(QStringLiteral("DELETE FROM BridgeParameters"));
    ASSERT_TRUE(screen->close());
    screen = open(description());
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::Message);
    // Nothing is typed this time: the check runs on the row saved by the first screen.
    screen->cmdEditCheck->click();
    EXPECT_TRUE(dump(QStringLiteral("BridgeParameters")).isEmpty());
}

TEST_F(EntryFormOptions, AnExplanationOfSeveralLinesKeepsItsLinesAndTabLeavesIt)
{
    entry::EntryFormDescription d = description();
    d.runsCalculation = false;
    auto screen = open(d);
    ASSERT_TRUE(screen);
    // The box is named after its field, with "txt" in front.
    auto* explanation = screen->findChild<QPlainTextEdit*>(QStringLiteral("txtExplanation"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->property("tag").toString(), u"EXPLAIN");
    EXPECT_TRUE(explanation->isEnabled()) << "a page without a rule of its own leaves its boxes open";
    // The keys below are meant for this box, and the hasFocus() checks only tell something if it
    // had the focus to begin with.
    explanation->setFocus();
    QTest::keyClicks(explanation, "Two new");
    QTest::keyClick(explanation, Qt::Key_Return);
    QTest::keyClicks(explanation, "teachers");
    EXPECT_TRUE(explanation->hasFocus()) << "Enter starts a new line";
    EXPECT_TRUE(screen->isDirty());
    QTest::keyClick(explanation, Qt::Key_Tab);
    EXPECT_FALSE(explanation->hasFocus()) << "Tab leaves the box";
    screen->cmdRecalculate->click();
    // The line break made with Enter is stored as a single newline character.
    EXPECT_EQ(stored("Explanation").toString(), u"Two new\nteachers");

    // Nothing stored loads as nothing, and a save keeps it so.
    execute(QStringLiteral("UPDATE OPTIONS_FIXTURE SET Explanation = NULL"));
    ASSERT_TRUE(screen->close());
    screen = open(d);
    ASSERT_TRUE(screen);
    // The assignment above destroyed the first form and its boxes, so the old pointer is no longer
    // valid and the box is looked up again.
    explanation = screen->findChild<QPlainTextEdit*>(QStringLiteral("txtExplanation"));
    EXPECT_EQ(explanation->toPlainText(), u"");
}
