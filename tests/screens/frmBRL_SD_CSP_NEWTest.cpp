// The class size penalty screen on the demo installation, driven through its
// buttons, lists and boxes with every prompt scripted.
#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"

#include "app/CorrectionReasonDialog.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GTMaskNum.h"
#include "printing/PrintForm.h"
#include "platform/report/Report.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/TextFits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::GTMaskNum;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using screens::district::frmBRL_SD_CSP_NEW;
using Screen = frmBRL_SD_CSP_NEW;

// Refusal messages carry this text in their title bar; the delete question has a title of its own,
// "Delete?".
const QString AppTitle = QStringLiteral("TQ Gatherix");
// Shown when a page loads without lines: on a choice in the lists, on Cancel of a new line, and
// after the last line is deleted.
const QString NoLines = QStringLiteral("Click Add New to add a new record");

// The values are the positions in cboGrade. In the table the same rows are stored as the letters K
// and O, so a change in the list's order has to be followed here.
enum Grade { K = 0, O = 1 };
// Positions in cboFullPeriod, and also the number stored in full_period. Mind the sense of that
// column: 0 is the full period, 1 is less than full.
enum Period { Full = 0, Less = 1 };

// Drives the real screen through its widgets and compares the outcome with the database. A test
// stores rows with storeLine() if it needs them, opens the screen, picks a page with choose(),
// types, and reads back with lines(), stored() or status(). Prompts are scripted in prompter
// before the action that raises them, because they are answered while that action is still
// running.
class frmBRL_SD_CSP_NEWTest : public tests::ProgramFixture {
protected:
    // Puts the program in the state it has once a user has picked this screen. The tests that need
    // another grade span or a small district overwrite these globals before they open the screen.
    void SetUp() override
    {
        // The base fixture comes first, as the logon and the later calls work on the installation
        // it provides.
        tests::ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        // County 51 and district 61040 are the keys that lines() and storeLine() use as well; the
        // three places have to agree, or the tests look at rows the screen does not work on.
        selectScreen(QStringLiteral("BRL_SD_CSP_NEW"), {51, 61040, 0});
        core::clsGlobalParam& context = core::gGlobalParam;
        context.formname = QStringLiteral("BRL_SD_CSP_NEW");
        // status() and the statements on LEA_FORMS_STATUS look for the same form number.
        context.FormNo = 24;
        context.FormDisplayName = QStringLiteral("Class Size Penalties");
        context.FormDisplayTitle = QStringLiteral("Class Size Penalties");
        // 0 stands for kindergarten, so this span of 0 to 12 opens both rows of the grade list and
        // the grades 4-8 tab.
        context.GradeEditLow = 0;
        context.GradeEditHigh = 12;
        context.SmallDistrict = false;
    }

    // Waits until the window is active, because focus and simulated keystrokes depend on it. The
    // caller owns the screen, which is destroyed at the end of the caller's scope. The check is an
    // EXPECT since a googletest ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<Screen> openScreen()
    {
        auto screen = Screen::open();
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        return screen;
    }

    // Chooses a grade and a period kind. Each choice that loads a page
    // without lines says so: emptyPages such messages are expected.
    void choose(Screen& screen, Grade grade, Period period, int emptyPages)
    {
        // Scripted ahead, because the message appears inside setCurrentIndex(). Callers also pass
        // a bool here: true counts as one message, false as none.
        for (int i = 0; i < emptyPages; ++i)
            prompter.expect(PromptKind::Message);
        // Grade first, then period, and the count depends on that order. Going from kindergarten,
        // less than full, to grades 1-3, full, loads grades 1-3 less than full on the way, so two
        // empty pages give two messages. Setting a list to the row it already shows changes
        // nothing and loads nothing.
        screen.cboGrade->setCurrentIndex(grade);
        screen.cboFullPeriod->setCurrentIndex(period);
    }

    // Types over a box's text as the user does, who comes into the box
    // (which selects its text) and types.
    static void type(GTMaskNum* box, const QString& text)
    {
        // A disabled box would ignore the keys and the test would fail later for an unclear
        // reason. The ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        // Setting the focus on a box that already has it brings no new focus event, so the old
        // text would not be selected and the keys would be added to it instead of replacing it.
        if (box->hasFocus())
            box->clearFocus();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
    }

    // Add New, the three values, Save.
    static void addLine(Screen& screen, const QString& size, const QString& classes, const QString& fraction = {})
    {
        // A prompt that the save at the end raises must be scripted before this helper is called.
        screen.cmdAddNew->click();
        type(screen.txtAVG_CLASS_ENROLL_SIZE, size);
        type(screen.txt_NO_CLASSES_SIZE, classes);
        // Left out, the fraction stays as Add New set it: 1 for a full period, which is stored as
        // in "K 0 20 3 1", and 0 for less than full, which the save refuses.
        if (!fraction.isEmpty())
            type(screen.txt_FRACTION, fraction);
        screen.cmdSave->click();
    }

    // The stored lines of the district as "grade period size classes fraction", in key order.
    QStringList lines()
    {
        QStringList texts;
        // A connection of its own on the database file, so the result shows what has been stored
        // and not what the screen holds.
        platform::db::Connection connection;
        connection.open(installation.databasePath());
        // The school is not part of the condition, so the rows of excluded schools (grade S) are
        // listed too. A less-than-full kindergarten line of size 20 with 2 classes and fraction
        // 0.5 reads "K 1 20 2 0.5".
        auto rows = connection.query(QStringLiteral(
            "SELECT GRADE, full_period, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION FROM BRL_SD_CSP_NEW "
            "WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 2 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040 "
            "ORDER BY GRADE, full_period, AVG_CLASS_ENROLL_SIZE, FRACTION_IN_SESSION"));
        for (; !rows->eof(); rows->moveNext()) {
            QStringList row;
            // The bound is the number of columns selected above; a column added there needs it
            // raised.
            for (int i = 0; i < 5; ++i)
                row << rows->value(i).toString();
            texts << row.join(u' ');
        }
        return texts;
    }

    // Writes a row directly, past the checks of the screen and without touching the status row.
    // The columns change meaning with the grade: a K or O row holds size, classes and fraction, an
    // F row (grades 4-8) holds the pupils in the size column and the teachers in the fraction
    // column, and an S row stands for an excluded school and carries its number.
    void storeLine(const char* grade, int period, double size, double classes, double fraction, qint32 school = 0)
    {
        // County, district, year and period are fixed to the values lines() selects by; only the
        // six parameters vary, and their order has to match the column list from SCHOOL_ID on.
        execute(QStringLiteral("INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, "
                               "SCHOOL_ID, GRADE, full_period, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, "
                               "FRACTION_IN_SESSION) VALUES (61040, 51, 2017, 2, ?, ?, ?, ?, ?, ?)"),
            {school, QString::fromLatin1(grade), period, size, classes, fraction});
    }

    // Everything a refused input must leave alone.
    QStringList stored() { return dumpOf("BRL_SD_CSP_NEW") + dumpOf("LEA_FORMS_STATUS"); }

    // Takes every column of every row, for other districts as well, so that a changed key, date or
    // count shows up and not just a changed figure. The rowid order makes two dumps comparable
    // line by line.
    QStringList dumpOf(const char* table)
    {
        QStringList texts;
        platform::db::Connection connection;
        connection.open(installation.databasePath());
        // A table name cannot be bound as a parameter, so it is put into the statement's text;
        // callers pass literals.
        auto rows = connection.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        for (; !rows->eof(); rows->moveNext()) {
            QStringList row;
            for (int i = 0; i < rows->fieldCount(); ++i)
                row << rows->value(i).toString();
            texts << row.join(u'|');
        }
        return texts;
    }

    // Reads the database at each call, so it can be asked before and after a save within one test.
    Value status(const char* column) { return statusValue(24, QString::fromLatin1(column)); }

    // The empty case is handled apart because back() on an empty container is undefined; a missing
    // prompt then shows as a failed comparison.
    QString lastPrompt() const { return prompter.prompts().empty() ? QString() : prompter.prompts().back().text; }
};

} // namespace

// With neither list chosen there is no page, so nothing can be added, browsed, searched or typed,
// and the empty-page message has not come yet.
TEST_F(frmBRL_SD_CSP_NEWTest, OpensOnTheEmptyKto3TabWithItsListsAndBars)
{
    auto screen = openScreen();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Class Size Penalties \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ Quarry "
                                                    "Hill Unified School District"));
    EXPECT_EQ(screen->SSTabGrade->tabText(0), u"Grades K-3");
    EXPECT_EQ(screen->SSTabGrade->tabText(1), u"Grades 4-8");
    EXPECT_EQ(screen->cboGrade->currentIndex(), -1);
    EXPECT_EQ(screen->cboFullPeriod->currentIndex(), -1);
    EXPECT_EQ(screen->cboGrade->itemText(1), u"Grades 1-3");
    EXPECT_EQ(screen->cboFullPeriod->itemText(1), u"Less than Full Second Period");
    for (QWidget* off : std::initializer_list<QWidget*>{screen->cmdAddNew, screen->cmdDelete, screen->cmdSave,
             screen->cmdCancel, screen->cmdCheck, screen->cmdMoveFirst, screen->cmdMoveLast, screen->txtFIND,
             screen->cmdFIND, screen->txtAVG_CLASS_ENROLL_SIZE, screen->txt_NO_CLASSES_SIZE, screen->txt_FRACTION})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_FALSE(screen->mnuFile_Save->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_ImportAscii->isVisible());
    EXPECT_TRUE(screen->picGradKto3->isVisible());
    EXPECT_FALSE(screen->picSmallSchools->isVisible());
    EXPECT_EQ(core::gCurrentFormName, u"BRL_SD_CSP_NEW");
    // The message about adding a record belongs to loading an empty page; opening alone loads
    // none.
    EXPECT_TRUE(prompter.prompts().empty());
}

// Keys past a box's limit are dropped while typing. "12345" for the number of classes keeps its
// first four digits, 1234, and shows 1,234 once the focus leaves; "12" as a fraction keeps the 1,
// as there is one place before the point, and shows 1.00.
TEST_F(frmBRL_SD_CSP_NEWTest, BoxesHoldTheirDigitLimits)
{
    const struct {
        // A member pointer and not a box, because each case opens a new screen and the box has to
        // be taken from that one.
        GTMaskNum* Screen::*box;
        bool on4to8;
        const char* typed;
        // Read as valueText() while the focus is still in the box; shown is the formatted text
        // after leaving it.
        const char* kept;
        const char* shown;
    } cases[] = {
        {&Screen::txtAVG_CLASS_ENROLL_SIZE, false, "123", "12", "12"},
        {&Screen::txt_NO_CLASSES_SIZE, false, "12345", "1234", "1,234"},
        {&Screen::txt_FRACTION, false, "0.567", "0.56", "0.56"},
        {&Screen::txt_FRACTION, false, "12", "1", "1.00"},
        {&Screen::txt_NO_PUPILS_ENROLL, true, "123456789", "1234567", "1,234,567"},
        {&Screen::txt_NO_FULLTIME_TEACHERS, true, "12.34", "12.3", "12.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto screen = openScreen();
        if (c.on4to8) {
            // The boxes for grades 4-8 can be typed into at once: that tab holds a single row and
            // has no Add New.
            screen->SSTabGrade->setCurrentIndex(1);
        } else {
            // Less than full, because the fraction box is among the cases and has to accept
            // typing. The page is empty, which costs one message.
            choose(*screen, K, Less, true);
            // On an empty page the boxes are disabled until Add New opens a line.
            screen->cmdAddNew->click();
        }
        GTMaskNum* box = (*screen).*(c.box);
        type(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->valueText(), QLatin1String(c.kept));
        // Moves the focus away, so that the box ends its editing and shows the formatted number.
        screen->tempText->setFocus();
        EXPECT_EQ(box->text(), QLatin1String(c.shown));
    }
}

// Both ends of the fraction's range are excluded: 0 and 1.00 are refused, 0.01 and 0.99 are saved.
// The size and class checks come before the fraction check, and the first failure ends the save.
TEST_F(frmBRL_SD_CSP_NEWTest, Kto3ChecksRefuseALineWithTheirOwnMessageAndWriteNothing)
{
    const QString fractionMessage = QStringLiteral(
        "Fraction of period in session for less than full second period should be greater than 0 and less than 1");
    const struct {
        Period period;
        const char* size;
        const char* classes;
        const char* fraction; // typed into the fraction box; null leaves what Add New put there
        const char* message;  // null: the line is saved
    } cases[] = {
        {Full, "0", "3", nullptr, "Invalid data. Cannot save"},
        {Full, "20", "0", nullptr, "Invalid data. Cannot save"},
        {Less, "0", "3", "1.5", "Invalid data. Cannot save"}, // the first failing check only
        {Less, "20", "3", nullptr, "<fraction>"},             // Add New leaves 0
        {Less, "20", "3", "1.00", "<fraction>"},
        {Less, "20", "3", "0", "<fraction>"},
        {Less, "20", "3", "0.99", nullptr},
        {Less, "21", "3", "0.01", nullptr},
        {Full, "20", "3", nullptr, nullptr}, // the full-period fraction (1) is not tested
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.size << " " << c.classes << " "
                                        << (c.fraction ? c.fraction : "-"));
        auto screen = openScreen();
        // The rows of a case are deleted at its end, so the next one finds its page empty again
        // and gets the one message scripted here.
        choose(*screen, K, c.period, lines().isEmpty() || c.period == Less);
        const QStringList before = stored();
        // Counted after the page has loaded, so the message of the empty page is left out and a
        // refusal must add exactly one prompt. For size 0 with fraction 1.5, where two values are
        // wrong, that shows that a single message appears.
        const size_t prompts = prompter.prompts().size();
        if (c.message)
            prompter.expect(PromptKind::Message);
        addLine(*screen, QString::fromLatin1(c.size), QString::fromLatin1(c.classes),
            c.fraction ? QString::fromLatin1(c.fraction) : QString());
        if (c.message) {
            ASSERT_EQ(prompter.prompts().size(), prompts + 1);
            const QString expected = QString::fromLatin1(c.message) == u"<fraction>" ? fractionMessage
                                                                                  : QString::fromLatin1(c.message);
            EXPECT_EQ(lastPrompt(), expected);
            EXPECT_EQ(prompter.prompts().back().title, AppTitle);
            EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
            // Covers the lines and the status table: a refused save must not renew the certificate
            // number or the counts either.
            EXPECT_EQ(stored(), before);
            // The typing and the edit state stay.
            EXPECT_EQ(screen->Text2->text(), u"New");
            EXPECT_TRUE(screen->cmdSave->isEnabled());
            EXPECT_EQ(screen->txtAVG_CLASS_ENROLL_SIZE->valueText(), QLatin1String(c.size));
            EXPECT_FALSE(screen->kto3Saved());
        } else {
            EXPECT_EQ(prompter.prompts().size(), prompts);
            EXPECT_TRUE(screen->kto3Saved());
            EXPECT_NE(stored(), before);
        }
        // Left without closing: the next case opens the screen afresh.
        execute(QStringLiteral("DELETE FROM BRL_SD_CSP_NEW"));
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 24"));
    }
}

// Typing cannot exceed the limits, as the boxes drop the extra keys, so the check made on saving
// is reached by setting the value from code.
TEST_F(frmBRL_SD_CSP_NEWTest, LengthChecksCountTheCharactersOfTheValue)
{
    const struct {
        GTMaskNum* Screen::*box;
        const char* value;
        const char* message;
    } cases[] = {
        {&Screen::txtAVG_CLASS_ENROLL_SIZE, "100", "Average Class Enrollment Size cannot have more than two digits"},
        {&Screen::txt_NO_CLASSES_SIZE, "12345", "Number of Classes of this Size cannot have more than four digits"},
    };
    for (const auto& c : cases) {
        auto screen = openScreen();
        choose(*screen, O, Full, true);
        screen->cmdAddNew->click();
        // Both boxes get valid values first, so that the length set below is the one thing left to
        // refuse.
        type(screen->txtAVG_CLASS_ENROLL_SIZE, QStringLiteral("25"));
        type(screen->txt_NO_CLASSES_SIZE, QStringLiteral("2"));
        screen->tempText->setFocus();
        ((*screen).*(c.box))->setValueText(QString::fromLatin1(c.value));
        // Makes sure the box took the value whole. Had it cut 12345 to 1234, the save would go
        // through and the message would be missing for the wrong reason.
        ASSERT_EQ(((*screen).*(c.box))->valueText(), QLatin1String(c.value));
        prompter.expect(PromptKind::Message);
        screen->cmdSave->click();
        EXPECT_EQ(lastPrompt(), QLatin1String(c.message));
        EXPECT_TRUE(lines().isEmpty());
    }
}

// Enter goes round in a ring. The fraction box is part of it for less than a full period: size,
// classes, fraction, size. For a full period it is left out and classes leads straight back to
// size.
TEST_F(frmBRL_SD_CSP_NEWTest, EnterMovesThroughTheBoxesOfTheTab)
{
    const struct {
        bool on4to8;
        int period; // -1: no period kind chosen
        GTMaskNum* Screen::*from;
        GTMaskNum* Screen::*to;
    } cases[] = {
        {false, Full, &Screen::txtAVG_CLASS_ENROLL_SIZE, &Screen::txt_NO_CLASSES_SIZE},
        {false, Full, &Screen::txt_NO_CLASSES_SIZE, &Screen::txtAVG_CLASS_ENROLL_SIZE},
        {false, Less, &Screen::txt_NO_CLASSES_SIZE, &Screen::txt_FRACTION},
        {false, Less, &Screen::txt_FRACTION, &Screen::txtAVG_CLASS_ENROLL_SIZE},
        {true, -1, &Screen::txt_NO_PUPILS_ENROLL, &Screen::txt_NO_FULLTIME_TEACHERS},
        {true, -1, &Screen::txt_NO_FULLTIME_TEACHERS, &Screen::txt_NO_PUPILS_ENROLL},
    };
    for (const auto& c : cases) {
        auto screen = openScreen();
        if (c.on4to8) {
            screen->SSTabGrade->setCurrentIndex(1);
        } else {
            choose(*screen, K, Period(c.period), true);
            screen->cmdAddNew->click();
        }
        GTMaskNum* from = (*screen).*(c.from);
        GTMaskNum* to = (*screen).*(c.to);
        // The typed digit makes the box differ from its start, and the edit state must survive the
        // move to the next box.
        type(from, QStringLiteral("1"));
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_TRUE(to->hasFocus()) << from->objectName().toStdString();
        EXPECT_EQ(to->selectedText(), to->text()) << "the whole text is selected";
        EXPECT_TRUE(screen->dataChanged());
    }
}

TEST_F(frmBRL_SD_CSP_NEWTest, EnterWithoutAPeriodKindKeepsTheFocus)
{
    // A stored line shows its boxes; the period list is then emptied again.
    storeLine("K", 0, 20, 3, 1);
    auto screen = openScreen();
    choose(*screen, K, Full, false);
    // With signals on, emptying the list would reach the screen as a choice and could change the
    // page under the test. Blocked, the line and its open boxes stay while the period kind is
    // gone, the case in which Enter has no next box to go to.
    screen->cboFullPeriod->blockSignals(true);
    screen->cboFullPeriod->setCurrentIndex(-1);
    screen->cboFullPeriod->blockSignals(false);
    screen->txt_NO_CLASSES_SIZE->setFocus();
    QTest::keyClick(screen->txt_NO_CLASSES_SIZE, Qt::Key_Return);
    EXPECT_TRUE(screen->txt_NO_CLASSES_SIZE->hasFocus());
    EXPECT_TRUE(screen->cmdSave->isEnabled()); // Enter is a keystroke: the edit state begins
}

// Once a key is pressed in a box, what could replace or leave the unsaved line is locked: the
// other lines, the lists, the search, the other tab and printing. Save and Cancel are the ways
// out.
TEST_F(frmBRL_SD_CSP_NEWTest, AKeystrokeStartsTheEditStateOfItsTab)
{
    storeLine("O", 0, 24, 2, 1);
    storeLine("F", 0, 300, 12.5, 12.5);
    {
        auto screen = openScreen();
        choose(*screen, O, Full, false);
        QTest::keyClick(screen->txt_NO_CLASSES_SIZE, Qt::Key_Return); // no value changes
        // Enter has moved the focus on to the size box, so it is brought back before the next key.
        screen->txt_NO_CLASSES_SIZE->setFocus();
        QTest::keyClick(screen->txt_NO_CLASSES_SIZE, Qt::Key_5);
        for (QWidget* on : std::initializer_list<QWidget*>{screen->cmdSave, screen->cmdCancel})
            EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
        for (QWidget* off : std::initializer_list<QWidget*>{screen->cmdAddNew, screen->cmdDelete, screen->cboGrade,
                 screen->cboFullPeriod, screen->cmdCombo, screen->cmdtabcomb, screen->cmdMoveFirst, screen->cmdMoveNext,
                 screen->txtFIND, screen->cmdFIND})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        EXPECT_TRUE(screen->mnuFile_Save->isEnabled());
        EXPECT_FALSE(screen->mnuFile_Print->isEnabled());
        EXPECT_FALSE(screen->mnuPrinterSetup->isEnabled());
        EXPECT_FALSE(screen->mnuNote_Add->isEnabled());
        EXPECT_TRUE(screen->SSTabGrade->isTabEnabled(0));
        // The other tab is locked too, so there is unsaved typing on one tab at a time and Save or
        // Cancel has one line to deal with.
        EXPECT_FALSE(screen->SSTabGrade->isTabEnabled(1));
        // Print is refused while the line is unsaved: Ctrl+P in the box prints nothing.
        QTest::keyClick(screen->txt_NO_CLASSES_SIZE, Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(prompter.prompts().empty());
        screen->cmdCancel->click();
        EXPECT_TRUE(screen->SSTabGrade->isTabEnabled(1));
        EXPECT_TRUE(screen->mnuFile_Print->isEnabled());
        // The stored 2 again, not the 5 typed above.
        EXPECT_EQ(screen->txt_NO_CLASSES_SIZE->value(), 2);
    }
    // A second screen on the same stored rows, now for the grades 4-8 tab; the first one was
    // destroyed at the end of its block.
    auto screen = openScreen();
    screen->SSTabGrade->setCurrentIndex(1);
    EXPECT_EQ(screen->txt_NO_PUPILS_ENROLL->value(), 300);
    EXPECT_TRUE(screen->cmdDelete2->isEnabled());
    type(screen->txt_NO_PUPILS_ENROLL, QStringLiteral("3"));
    EXPECT_FALSE(screen->cmdDelete2->isEnabled());
    EXPECT_TRUE(screen->cmdCancel2->isEnabled());
    EXPECT_FALSE(screen->cmdCombo->isEnabled());
    EXPECT_FALSE(screen->mnuFile_Print->isEnabled());
    EXPECT_FALSE(screen->SSTabGrade->isTabEnabled(0));
    screen->cmdCancel2->click();
    EXPECT_EQ(screen->txt_NO_PUPILS_ENROLL->value(), 300);
    EXPECT_TRUE(screen->SSTabGrade->isTabEnabled(0));
    EXPECT_FALSE(screen->dataChanged());
}

// A key held with Alt is no keystroke of a box: Alt+X, Alt+Q and Alt+1 in
// a box of either tab leave its text and the screen's edit state as they
// were (so a close has nothing to ask about); the access keys still run
// (Alt+S saves), and Ctrl+X still cuts, which is an edit.
TEST_F(frmBRL_SD_CSP_NEWTest, AKeyHeldWithAltTypesNothingAndTheAccessKeysStillRun)
{
    storeLine("O", 0, 24, 2, 1);
    storeLine("F", 0, 300, 12.5, 12.5);
    auto screen = openScreen();
    choose(*screen, O, Full, false);
    // The edit state: changed, and the bars' buttons and the tab switch that a keystroke turns.
    const auto editState = [&] {
        // The changed flag comes first in the list, as the check before the keys reads it with
        // front().
        QStringList state{screen->dataChanged() ? "changed" : "clean"};
        for (QWidget* widget : std::initializer_list<QWidget*>{screen->cmdSave, screen->cmdCancel, screen->cmdAddNew,
                 screen->cmdCancel2, screen->cmdDelete2, screen->cmdCombo, screen->cmdtabcomb})
            state << widget->objectName() + (widget->isEnabled() ? " on" : " off");
        return state;
    };
    // Compares the text and the whole edit state after each key with those from before. The box
    // must start without unsaved typing, or a keystroke that wrongly counted as an edit would not
    // show.
    const auto pressAltKeys = [&](GTMaskNum* box) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus(Qt::TabFocusReason);
        const QString text = box->valueText();
        const QStringList state = editState();
        ASSERT_EQ(state.front(), u"clean");
        // The digit is the telling key: without Alt it would be typed into the number.
        for (Qt::Key key : {Qt::Key_X, Qt::Key_Q, Qt::Key_1}) {
            QTest::keyClick(box, key, Qt::AltModifier);
            EXPECT_EQ(box->valueText(), text);
            EXPECT_EQ(editState(), state);
        }
    };
    pressAltKeys(screen->txt_NO_CLASSES_SIZE);
    // The tab has to be on show before its boxes can take the focus.
    screen->SSTabGrade->setCurrentIndex(1);
    pressAltKeys(screen->txt_NO_PUPILS_ENROLL);
    pressAltKeys(screen->txt_NO_FULLTIME_TEACHERS);

    // Typed, then saved at once with the access key, the focus still in the box.
    GTMaskNum* box = screen->txt_NO_PUPILS_ENROLL;
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, QStringLiteral("320"));
    // Pressed in the middle of an edit: it must not add a digit, so 320 is saved below and not
    // 3201.
    QTest::keyClick(box, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    // The access key clicks its button as a click is shown, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->dataChanged(); }, 1000));
    // storeLine() put 12.5 in the classes column of the F row; saving the tab writes 0 there and
    // keeps the teachers in the last column. The line of grades 1-3 is left alone.
    EXPECT_EQ(lines(), (QStringList{"F 0 320 0 12.5", "O 0 24 2 1"}));

    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->valueText(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), u"320");
    EXPECT_TRUE(screen->dataChanged());
    EXPECT_TRUE(screen->cmdCancel2->isEnabled());
    screen->cmdCancel2->click();
    EXPECT_EQ(box->value(), 320);
    EXPECT_FALSE(screen->dataChanged());
}

// The kindergarten row needs a span that starts at 0. Grades 1-3 need an overlap with 1 to 3, so
// 3-3 is enough while 4-8 and 0-0 are not. The grades 4-8 tab needs a highest grade of 4 or more.
TEST_F(frmBRL_SD_CSP_NEWTest, GradeGatingFollowsTheDistrictsGradeSpan)
{
    const struct {
        qint16 low, high;
        Grade grade;
        bool addable;
        bool grades4to8;
    } cases[] = {
        {0, 12, K, true, true},
        {0, 12, O, true, true},
        {1, 8, K, false, true}, // no kindergarten: no kindergarten line
        {1, 8, O, true, true},
        {4, 8, O, false, true},
        {0, 3, O, true, false}, // K-3 only: no grades 4-8 row
        {3, 3, O, true, false},
        {0, 0, O, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << "-" << c.high << " grade " << c.grade);
        // Set before the screen opens, so that the new screen works with this case's span.
        core::gGlobalParam.GradeEditLow = c.low;
        core::gGlobalParam.GradeEditHigh = c.high;
        auto screen = openScreen();
        screen->cboGrade->setCurrentIndex(c.grade);
        EXPECT_FALSE(screen->cmdAddNew->isEnabled()) << "a grade without a period kind adds nothing";
        // A page that cannot take lines stays silent, so the flag doubles as the number of
        // messages. The grade is already chosen; only the period changes here.
        choose(*screen, c.grade, Full, c.addable);
        EXPECT_EQ(screen->cmdAddNew->isEnabled(), c.addable);
        if (!c.addable) {
            EXPECT_EQ(screen->txtAVG_CLASS_ENROLL_SIZE->value(), 0);
            EXPECT_FALSE(screen->cmdMoveFirst->isEnabled());
            EXPECT_FALSE(screen->cmdDelete->isEnabled());
            EXPECT_FALSE(screen->cmdFIND->isEnabled());
        }
        screen->SSTabGrade->setCurrentIndex(1);
        EXPECT_EQ(screen->txt_NO_PUPILS_ENROLL->isEnabled(), c.grades4to8);
        EXPECT_EQ(screen->cmdSave2->isEnabled(), c.grades4to8);
        // The Save menu item follows the tab on show: enabled on the grades 4-8 tab without any
        // typing, and off again on K-3 until a line is edited.
        EXPECT_EQ(screen->mnuFile_Save->isEnabled(), c.grades4to8);
        // Back on K-3 the lists show the kept choices again and reload.
        if (c.addable)
            prompter.expect(PromptKind::Message);
        screen->SSTabGrade->setCurrentIndex(0);
        EXPECT_EQ(screen->cboGrade->currentIndex(), c.grade);
        EXPECT_EQ(screen->cboFullPeriod->currentIndex(), Full);
        EXPECT_FALSE(screen->mnuFile_Save->isEnabled());
    }
}

// The tests of one line after another share a single open screen, so the counter, the position and
// the stored rows are checked as they follow from each other.
TEST_F(frmBRL_SD_CSP_NEWTest, LinesAreAddedRefusedAsDuplicatesChangedAndBrowsed)
{
    auto screen = openScreen();
    choose(*screen, K, Full, true);
    addLine(*screen, "20", "3");
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    addLine(*screen, "25", "2");
    EXPECT_EQ(screen->Text2->text(), u"2 of 2") << "a new line shows as the last";

    // The same size on the page is refused; nothing changes.
    QStringList before = stored();
    prompter.expect(PromptKind::Message);
    // The class count, 4 instead of 3, does not make it another line: for a full period the size
    // alone decides.
    addLine(*screen, "20", "4");
    EXPECT_EQ(lastPrompt(), u"Record already exists. Cannot save");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(screen->Text2->text(), u"New");
    screen->cmdCancel->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 2") << "Cancel goes back to the line on show before";

    // The same size on another grade or period kind is a line of its own.
    choose(*screen, K, Less, true);
    addLine(*screen, "20", "2", "0.5");
    // For less than a full period the fraction counts as well: 20 with 0.5 and 20 with 0.75 are
    // two lines, while 20 with 0.5 again is refused below even though its class count differs.
    addLine(*screen, "20", "1", "0.75");
    before = stored();
    prompter.expect(PromptKind::Message);
    addLine(*screen, "20", "6", "0.5");
    EXPECT_EQ(lastPrompt(), u"Record already exists. Cannot save");
    EXPECT_EQ(stored(), before);
    screen->cmdCancel->click();
    choose(*screen, O, Full, 2); // the grade loads its less-than-full page first
    addLine(*screen, "20", "5");
    EXPECT_EQ(lines(),
        (QStringList{"K 0 20 3 1", "K 0 25 2 1", "K 1 20 2 0.5", "K 1 20 1 0.75", "O 0 20 5 1"}));

    // Browsing the kindergarten full-period lines with the counter.
    choose(*screen, K, Full, false);
    // Choosing a page shows its first line, whatever was on show before.
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_FALSE(screen->cmdMovePrevious->isEnabled());
    EXPECT_TRUE(screen->cmdMoveNext->isEnabled());
    screen->cmdMoveNext->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    EXPECT_FALSE(screen->cmdMoveNext->isEnabled());
    EXPECT_FALSE(screen->cmdMoveLast->isEnabled());
    EXPECT_TRUE(screen->cmdMoveFirst->isEnabled());
    EXPECT_EQ(screen->txtAVG_CLASS_ENROLL_SIZE->value(), 25);
    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->txtAVG_CLASS_ENROLL_SIZE->value(), 20);

    // Changing the number of classes keeps the position.
    screen->cmdMoveLast->click();
    type(screen->txt_NO_CLASSES_SIZE, QStringLiteral("7"));
    screen->cmdSave->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    // The second entry, as lines() sorts by size and 20 comes before 25.
    EXPECT_EQ(lines().value(1), u"K 0 25 7 1");
    // The same values again, or another line's size: refused.
    for (const char* size : {"25", "20"}) {
        before = stored();
        type(screen->txtAVG_CLASS_ENROLL_SIZE, QString::fromLatin1(size));
        type(screen->txt_NO_CLASSES_SIZE, QStringLiteral("7"));
        prompter.expect(PromptKind::Message);
        screen->cmdSave->click();
        // A line's own size is accepted when the class count changes, as 2 became 7 above. With
        // nothing changed, 25 and 7 again, the save is refused just like a change to the other
        // line's size. A changed line gets "Cannot update" where a new one gets "Cannot save".
        EXPECT_EQ(lastPrompt(), u"Record already exists. Cannot update") << size;
        EXPECT_EQ(stored(), before);
        screen->cmdCancel->click();
    }
    EXPECT_EQ(screen->txtAVG_CLASS_ENROLL_SIZE->value(), 25) << "Cancel shows the stored line";

    // Every save brought the status row up to date.
    EXPECT_EQ(status("NUM_RECORD").toLong(), 5);
    EXPECT_EQ(status("NUM_ERROR").toLong(), 0);
    EXPECT_FALSE(status("CERTIFICATE_NUMBER").isNull());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE CERT_KEY IS NULL").toLong(), 0);
}

TEST_F(frmBRL_SD_CSP_NEWTest, CancelShowsTheStoredFractionRoundedAndAnEmptyPageSaysSo)
{
    storeLine("O", 1, 22, 2, 0.456);
    auto screen = openScreen();
    choose(*screen, O, Less, false);
    type(screen->txt_FRACTION, QStringLiteral("0.9"));
    screen->cmdCancel->click();
    // The database keeps 0.456; the box shows two decimals, so Cancel brings 0.46 and not the
    // stored digits.
    EXPECT_EQ(screen->txt_FRACTION->value(), 0.46);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");

    // The period list already shows less than full, so only the grade changes and one empty page
    // is loaded.
    choose(*screen, K, Less, true);
    EXPECT_EQ(screen->Text2->text(), u"0 of 0");
    EXPECT_FALSE(screen->txt_FRACTION->isEnabled());
    screen->cmdAddNew->click();
    EXPECT_EQ(screen->txt_FRACTION->value(), 0);
    // Cancelling the new line loads the page again, and as it is still empty, the message comes a
    // second time.
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    EXPECT_EQ(lastPrompt(), NoLines);
    EXPECT_EQ(screen->Text2->text(), u"0 of 0");
    EXPECT_TRUE(screen->cmdAddNew->isEnabled());
}

// The tab stands for a single row of grade F, so the first save inserts it and later ones update
// it. Save button, menu item and Ctrl+S are used in turn and must lead to the same save.
TEST_F(frmBRL_SD_CSP_NEWTest, TheGrades4to8RowIsWrittenOnceAndUpdated)
{
    auto screen = openScreen();
    screen->SSTabGrade->setCurrentIndex(1);
    EXPECT_EQ(screen->txt_NO_PUPILS_ENROLL->value(), 0);
    EXPECT_FALSE(screen->cmdDelete2->isEnabled());

    // Either figure 0: refused, nothing written.
    const QStringList before = stored();
    type(screen->txt_NO_PUPILS_ENROLL, QStringLiteral("310"));
    prompter.expect(PromptKind::Message);
    // The pupils are typed but the teachers are still 0, and one figure of 0 is enough to refuse
    // the row.
    screen->cmdSave2->click();
    EXPECT_EQ(lastPrompt(), u"Invalid data. Cannot save");
    EXPECT_TRUE(screen->saveRefused());
    EXPECT_EQ(stored(), before);

    type(screen->txt_NO_FULLTIME_TEACHERS, QStringLiteral("12.5"));
    screen->mnuFile_Save->trigger();
    // The flag describes the latest save, so a successful one has to clear it. The 310 typed
    // before the refusal was kept and is stored here.
    EXPECT_FALSE(screen->saveRefused());
    EXPECT_EQ(lines(), QStringList{"F 0 310 0 12.5"});
    EXPECT_TRUE(screen->cmdDelete2->isEnabled());
    type(screen->txt_NO_PUPILS_ENROLL, QStringLiteral("320"));
    QTest::keyClick(screen->txt_NO_PUPILS_ENROLL, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(lines(), QStringList{"F 0 320 0 12.5"}) << "the row is changed, no second one added";
    EXPECT_EQ(status("NUM_RECORD").toLong(), 1);
}

// The screen has no edit check: each save and delete records the rows as
// checked, so that the export does not refuse them.
TEST_F(frmBRL_SD_CSP_NEWTest, SavesAndDeletesRecordTheRowsAsChecked)
{
    execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 3, NUM_WARNING = 2 WHERE FORM_NO = 24");
    // The old counts are set in the globals too, since a save could otherwise carry them back into
    // the status row.
    core::gGlobalParam.NumError = 3;
    core::gGlobalParam.NumWarning = 2;
    auto screen = openScreen();
    EXPECT_FALSE(screen->cmdCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());
    // Recorded as checked means that the check date equals the date of the last change and that
    // both counts are 0.
    const auto expectChecked = [this](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE").isNull());
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE").toDateTime(), status("LAST_MODIFIED_DATE").toDateTime());
        EXPECT_EQ(status("NUM_ERROR").toLong(), 0);
        EXPECT_EQ(status("NUM_WARNING").toLong(), 0);
    };
    choose(*screen, K, Full, true);
    addLine(*screen, "20", "3");
    expectChecked("a save");
    addLine(*screen, "25", "2");
    // Undoes what the save recorded, so that the checks after the delete cannot pass on the save's
    // values.
    execute("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL, NUM_ERROR = 1 WHERE FORM_NO = 24");
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(lines(), QStringList{"K 0 20 3 1"});
    expectChecked("a delete of one of two lines");
    EXPECT_EQ(status("NUM_RECORD").toLong(), 1);
}

// The question depends on how many lines would be left, and rows of excluded schools do not count
// as lines: with two K lines and two S rows, the first delete gets the ordinary question and the
// second the one about the schools.
TEST_F(frmBRL_SD_CSP_NEWTest, DeletingTheLastLineTakesTheExcludedSchoolsWithIt)
{
    storeLine("K", 0, 20, 3, 1);
    storeLine("K", 0, 26, 1, 1);
    storeLine("S", 0, 10, 1, 1, 5199001);
    storeLine("S", 0, 12, 1, 1, 5130031);
    auto screen = openScreen();
    choose(*screen, K, Full, false);

    // Two lines left: the ordinary question. No deletes nothing.
    QStringList before = stored();
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"Do you really want to delete?");
    EXPECT_EQ(prompter.prompts().back().title, u"Delete?");
    EXPECT_EQ(stored(), before);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");

    // The last line: the excluded schools' question.
    before = stored();
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text,
        u"This will delete the excluded necessary schools.\rDo you really want to delete?");
    EXPECT_EQ(stored(), before);
    // The order matters: first the answer to the question, then the message of the page that is
    // now empty.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(lastPrompt(), NoLines);
    // lines() lists S rows as well, so an empty result shows that both schools went with the last
    // line.
    EXPECT_TRUE(lines().isEmpty()) << lines().join(u',').toStdString();
    EXPECT_EQ(screen->Text2->text(), u"0 of 0");

    // Closed with nothing left: a fresh status row without number or counts.
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = 24 AND SCHOOL_DISTRICT_ID = 61040")
                  .toLong(),
        1);
    EXPECT_TRUE(status("CERTIFICATE_NUMBER").isNull());
    EXPECT_TRUE(status("NUM_RECORD").isNull());
}

// The counterpart of the test before: with the small district flag set, the last line gets the
// ordinary question and the S row stays.
TEST_F(frmBRL_SD_CSP_NEWTest, ASmallDistrictDeletesItsLastLineWithoutTouchingTheExcludedSchools)
{
    core::gGlobalParam.SmallDistrict = true;
    // The F row must be the last line of the district, so the table is emptied before it is
    // stored.
    execute("DELETE FROM BRL_SD_CSP_NEW");
    storeLine("F", 0, 100, 0, 4);
    storeLine("S", 0, 10, 1, 1, 5199001);
    auto screen = openScreen();
    screen->SSTabGrade->setCurrentIndex(1);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete2->click();
    EXPECT_EQ(prompter.prompts().back().text, u"Do you really want to delete?");
    EXPECT_EQ(lines(), QStringList{"S 0 10 1 1"});
    EXPECT_EQ(screen->txt_NO_PUPILS_ENROLL->value(), 0);
}

// The search covers the lines of the chosen grade and period kind. Size 30 exists, but on the
// kindergarten page, so it is not found here, and after a failed search the counter stays on the
// first line.
TEST_F(frmBRL_SD_CSP_NEWTest, SearchFindsTheSizesOnShowOnly)
{
    storeLine("K", 0, 20, 3, 1);
    storeLine("K", 1, 20, 1, 0.5); // another period kind: never found
    storeLine("K", 1, 30, 1, 0.5);
    storeLine("O", 0, 20, 2, 1);
    storeLine("O", 0, 24, 2, 1);
    const struct {
        const char* text; // set as the box's value text
        Period period;
        const char* shown;   // counter after the first click
        const char* message; // null: found
    } cases[] = {
        {"24", Full, "2 of 2", nullptr},
        {"30", Full, "1 of 2", "Average Class Enrollment Size was not found"},
        {"", Full, "1 of 2", "Average Class Enrollment Size was not found"},
        {"2x", Full, "1 of 2", "Average Class Enrollment Size was not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto screen = openScreen();
        choose(*screen, O, c.period, false);
        // Set from code, because letters such as the x in "2x" are not something one can type into
        // a number box.
        screen->txtFIND->setValueText(QString::fromLatin1(c.text));
        if (c.message)
            prompter.expect(PromptKind::Message);
        screen->cmdFIND->click();
        EXPECT_EQ(screen->Text2->text(), QLatin1String(c.shown));
        if (c.message) {
            EXPECT_EQ(lastPrompt(), QLatin1String(c.message));
        }
    }
}

TEST_F(frmBRL_SD_CSP_NEWTest, RepeatedSearchStepsThroughTheMatchesAndStartsAgain)
{
    // The lines come by size and fraction: 20/0.5, 20/0.75, 22/0.5.
    storeLine("K", 1, 22, 1, 0.5);
    storeLine("K", 1, 20, 2, 0.75);
    storeLine("K", 1, 20, 1, 0.5);
    auto screen = openScreen();
    choose(*screen, K, Less, false);
    screen->cmdMoveLast->click();
    type(screen->txtFIND, QStringLiteral("20"));
    screen->cmdFIND->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 3");
    screen->cmdFIND->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 3");
    EXPECT_EQ(screen->txt_FRACTION->value(), 0.75);
    prompter.expect(PromptKind::Message);
    screen->cmdFIND->click();
    EXPECT_EQ(lastPrompt(), u"Average Class Enrollment Size search completed");
    EXPECT_EQ(screen->Text2->text(), u"2 of 3");
    screen->cmdFIND->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 3");
    // A new size starts again from the first line.
    type(screen->txtFIND, QStringLiteral("22"));
    screen->cmdFIND->click();
    EXPECT_EQ(screen->Text2->text(), u"3 of 3");
}

// The answer Yes runs the same save as the button, so a refused line also stops the close;
// otherwise the typing would be lost with the window. No closes without writing.
TEST_F(frmBRL_SD_CSP_NEWTest, ClosingAsksAboutUnsavedTypingAndKeepsARefusedLine)
{
    {
        auto screen = openScreen();
        choose(*screen, K, Less, true);
        screen->cmdAddNew->click();
        type(screen->txtAVG_CLASS_ENROLL_SIZE, QStringLiteral("20"));
        type(screen->txt_NO_CLASSES_SIZE, QStringLiteral("2"));
        // Yes with a fraction of 0: its message, and the screen stays open with the typing.
        prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
        // Two prompts answer one close: the question, then the refusal.
        EXPECT_FALSE(screen->close());
        EXPECT_TRUE(lastPrompt().startsWith(u"Fraction of period in session"));
        EXPECT_TRUE(screen->dataChanged());
        EXPECT_EQ(screen->txtAVG_CLASS_ENROLL_SIZE->valueText(), u"20");
        // Yes with valid values saves and closes.
        type(screen->txt_FRACTION, QStringLiteral("0.5"));
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        EXPECT_TRUE(screen->close());
        EXPECT_EQ(lines(), QStringList{"K 1 20 2 0.5"});
    }
    // The status row after closing.
    EXPECT_EQ(status("NUM_RECORD").toLong(), 1);
    EXPECT_EQ(status("NUM_ERROR").toLong(), 0);
    EXPECT_FALSE(status("CERTIFICATE_NUMBER").isNull());

    auto screen = openScreen();
    screen->SSTabGrade->setCurrentIndex(1);
    type(screen->txt_NO_PUPILS_ENROLL, QStringLiteral("40"));
    const QStringList before = stored();
    // The same rule on the grades 4-8 tab, where the 0 teachers make the save fail.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    EXPECT_FALSE(screen->close()) << "0 teachers: refused, the screen stays";
    EXPECT_EQ(lastPrompt(), u"Invalid data. Cannot save");
    EXPECT_EQ(stored(), before);
    prompter.expect(PromptKind::YesNo, Answer::No);
    EXPECT_TRUE(screen->close());
    // The 40 pupils were dropped with the answer No, so the line from the first screen is the only
    // one left.
    EXPECT_EQ(lines(), QStringList{"K 1 20 2 0.5"});
}

TEST_F(frmBRL_SD_CSP_NEWTest, PrintsTheWorksheetOfTheSavedLines)
{
    const QString pdf = installation.basePath() + QStringLiteral("/csp.pdf");
    // The report goes to a PDF file instead of a preview window, so its text can be read back. The
    // previous handler is kept and put back after printing, as the setting is shared by the whole
    // program.
    const printing::modMain::ReportWindow previous = printing::modMain::setReportWindow(
        [&pdf](platform::report::Report& report) { EXPECT_TRUE(report.exportPdf(pdf)); });
    auto screen = openScreen();
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(lastPrompt(), u"No records to print");

    choose(*screen, K, Full, true);
    addLine(*screen, "35", "2");
    // From kindergarten, full, to grades 1-3, less than full: the grade change loads one empty
    // page and the period change another, hence two messages.
    choose(*screen, O, Less, 2);
    addLine(*screen, "32", "1", "0.5");
    screen->SSTabGrade->setCurrentIndex(1);
    type(screen->txt_NO_PUPILS_ENROLL, QStringLiteral("310"));
    type(screen->txt_NO_FULLTIME_TEACHERS, QStringLiteral("12.5"));
    screen->cmdSave2->click();
    // Printed right after the save, as Ctrl+P does nothing while there is unsaved typing.
    QTest::keyClick(screen->txt_NO_PUPILS_ENROLL, Qt::Key_P, Qt::ControlModifier);
    printing::modMain::setReportWindow(previous);

    const QString text = tests::pdfText(pdf);
    // Kindergarten: 2 classes of 35 make 70 pupils, 66 approved, 4 in excess;
    // grades 1-3: 32 pupils, 30 approved, 2 in excess, 1 weighted by 0.50.
    for (const char* expected : {"Class Size Penalties", "70", "66", "0.50", "310", "12.5"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // The single numbers above could stand anywhere on the sheet; the patterns tie a line's
    // figures together in their column order, with any amount of space between them.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("35\\s+2\\s+70\\s+66\\s+4"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("32\\s+1\\s+32\\s+30\\s+2\\s+0.50\\s+1"))))
        << text.toStdString();
}

// The button replaces itself with a list of the tabs and a second button, which puts the first one
// back.
TEST_F(frmBRL_SD_CSP_NEWTest, TheTabChooserSwitchesTabsAndTheFocusStaysWhereTheUserPutsIt)
{
    auto screen = openScreen();
    EXPECT_TRUE(screen->cboGrade->hasFocus());
    screen->cmdCombo->setFocus();
    screen->cmdCombo->click();
    EXPECT_TRUE(screen->cmdtabcomb->isVisible());
    EXPECT_TRUE(screen->cmdTab->isVisible());
    EXPECT_FALSE(screen->cmdCombo->isVisible());
    EXPECT_EQ(screen->cmdtabcomb->currentText(), u"Grades K-3");
    EXPECT_TRUE(screen->cboGrade->hasFocus()) << "the focus goes into the tab on show";
    screen->cmdtabcomb->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends for a choice made by the user,
    // so the test sends it itself.
    emit screen->cmdtabcomb->activated(1);
    EXPECT_EQ(screen->SSTabGrade->currentIndex(), 1);
    EXPECT_TRUE(screen->picGrade4to8->isVisible());
    screen->cmdTab->click();
    EXPECT_FALSE(screen->cmdtabcomb->isVisible());
    EXPECT_TRUE(screen->cmdCombo->isVisible());

    // A click into a box from the chooser's button leaves the focus in that box.
    screen->cmdCombo->setFocus();
    // A real click and not setFocus(), because it is the focus change from the button to the box
    // that must not be redirected into another box.
    QTest::mouseClick(screen->txt_NO_FULLTIME_TEACHERS, Qt::LeftButton);
    EXPECT_TRUE(screen->txt_NO_FULLTIME_TEACHERS->hasFocus());
    QTest::keyClicks(screen->txt_NO_FULLTIME_TEACHERS, QStringLiteral("4"));
    EXPECT_EQ(screen->txt_NO_FULLTIME_TEACHERS->valueText(), u"4");
}

TEST_F(frmBRL_SD_CSP_NEWTest, EveryCaptionOfBothTabsShowsWhole)
{
    // Wide values on purpose: 1,234 classes and seven-digit figures fill the boxes, so a text that
    // does not fit is found along with the captions.
    storeLine("K", 1, 20, 1234, 0.5);
    storeLine("F", 0, 1234567, 0, 1234567.5);
    auto screen = openScreen();
    choose(*screen, K, Less, 0);
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    screen->SSTabGrade->setCurrentIndex(1);
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
}

// The save raises the correction flag when the period's mode is a correction mode, and the close
// asks for the reason and clears the flag. In the ordinary mode the same steps ask nothing.
TEST_F(frmBRL_SD_CSP_NEWTest, InACorrectionModeClosingAfterASaveAsksForTheReason)
{
    int dialogs = 0;
    // A counter stands in for the dialog, which would otherwise wait for a user. The previous
    // opener is restored at the end.
    const app::CorrectionReasonDialogOpener previous
        = app::setCorrectionReasonDialogOpener([&dialogs] { ++dialogs; });
    const struct {
        const char* mode;
        int dialogs;
    } cases[] = {{"2", 0}, {"PY_P2", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        dialogs = 0;
        // Set before the screen opens. The row saved in the first case is still there, so the
        // second case writes the same figures over it.
        setPeriod(2, QString::fromLatin1(c.mode));
        auto screen = openScreen();
        screen->SSTabGrade->setCurrentIndex(1);
        type(screen->txt_NO_PUPILS_ENROLL, QStringLiteral("90"));
        type(screen->txt_NO_FULLTIME_TEACHERS, QStringLiteral("4"));
        screen->cmdSave2->click();
        EXPECT_EQ(core::gPYCorrectionMode, c.dialogs == 1);
        EXPECT_TRUE(screen->close());
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_FALSE(core::gPYCorrectionMode);
    }
    app::setCorrectionReasonDialogOpener(previous);
}

TEST_F(frmBRL_SD_CSP_NEWTest, AWriteTheDatabaseRefusesIsReportedAndChangesNothing)
{
    storeLine("K", 0, 20, 3, 1);
    storeLine("S", 0, 10, 1, 1, 5199001);
    // Created after storeLine() has put its rows in, since from here on each insert into the table
    // fails.
    execute("CREATE TRIGGER refuse_lines BEFORE INSERT ON BRL_SD_CSP_NEW BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Refuses the delete of K rows only. Deleting the S rows would succeed, so the unchanged dump
    // at the end shows that the schools do not go without the line. RAISE(ABORT) undoes just the
    // failing statement, so keeping both together is up to the screen's own handling.
    execute("CREATE TRIGGER refuse_deletes BEFORE DELETE ON BRL_SD_CSP_NEW WHEN old.GRADE = 'K' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto screen = openScreen();
    choose(*screen, K, Full, 0);
    const QStringList before = stored();

    // A new line the database refuses: reported, not saved, the typing kept.
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    addLine(*screen, "25", "2");
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports().back().procedure, u"cmdSave_Click");
    EXPECT_EQ(lastPrompt(), u"The data could not be saved. The screen keeps what you entered.");
    EXPECT_TRUE(screen->dataChanged());
    EXPECT_FALSE(screen->kto3Saved());
    EXPECT_EQ(screen->Text2->text(), u"New");
    EXPECT_TRUE(screen->cmdSave->isEnabled());
    EXPECT_EQ(stored(), before);
    screen->cmdCancel->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");

    // The last line's delete fails: the excluded schools' rows stay with it.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    errors.expect(platform::errors::ErrorAction::Ignore);
    screen->cmdDelete->click();
    EXPECT_EQ(errors.reports().back().procedure, u"cmdDelete_Click");
    // The dump from the start still serves, as neither the failed insert nor Cancel wrote
    // anything.
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
}
