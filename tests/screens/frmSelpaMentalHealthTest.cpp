// The SELPA mental health screen as the Marrowmere SELPA contact meets it at
// Annual: one record per student, the checks before a save, the total from
// the calculation and the status row of a screen without an edit check.

#include "screens/selpa_tax/SELPAMENTALHEALTH/frmSelpaMentalHealth.h"

#include "screens/selpa_tax/SELPAMENTALHEALTH/ctlSelpaMentalHealth_1.h"
#include "screens/selpa_tax/common/StudentRecordChecks.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::selpa_tax::frmSelpaMentalHealth;

const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
// Key of this screen's status row, used wherever a test reads the status.
constexpr qint32 FormNo = 502;

// A complete record, as typed.
const std::map<QString, QString> student{
    {QStringLiteral("ProviderName"), QStringLiteral("Harbor Crest Center")},
    {QStringLiteral("ProviderAddress"), QStringLiteral("12 Quay Road")},
    {QStringLiteral("ProviderCity"), QStringLiteral("Marrowmere")},
    {QStringLiteral("ProviderState"), QStringLiteral("CA")},
    {QStringLiteral("ProviderZip"), QStringLiteral("95501")},
    {QStringLiteral("StudentBirthDate"), QStringLiteral("03/14/2004")},
    {QStringLiteral("StudentPlacementDate"), QStringLiteral("09/01/2017")},
    {QStringLiteral("PELDRINStudentID"), QStringLiteral("ab12")},
};

// Works in an empty table as one SELPA at Annual. The helpers fill the page either by keys or by
// setting texts directly, and read the results back from the database.
class frmSelpaMentalHealthTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Helen Stroud"));
        setPeriod(3);
        // The three ids name the SELPA itself: county 51, its district id 61040 and its school id
        // 5199001.
        selectScreen(QStringLiteral("SELPAMENTALHEALTH"), {51, 61040, 5199001});
    }

    std::unique_ptr<frmSelpaMentalHealth> openEmpty()
    {
        // With no student stored the screen asks for Add New while it opens, so the message has to
        // be scripted first.
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmSelpaMentalHealth>();
        // value(0) gives an empty string when there is no message, so a missing prompt fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(tests::messagesOf(prompter).value(0), AddNewPrompt);
        return screen;
    }

    // Hides tests::boxOf inside the tests of this class; a test that wants that one has to name
    // its namespace.
    static QWidget* boxOf(frmSelpaMentalHealth& screen, const QString& field)
    {
        return screen.page()->control(field);
    }

    // Types into a box as the user does: focus, select all, keys.
    static void type(frmSelpaMentalHealth& screen, const QString& field, const QString& text)
    {
        // An ASSERT in a helper ends the helper only. The calling test goes on, with the failure
        // recorded.
        QWidget* box = boxOf(screen, field);
        ASSERT_TRUE(box && box->isEnabled()) << field.toStdString();
        box->setFocus();
        // Selects what the box holds, so that the keys that follow replace it instead of adding to
        // it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // An empty text sends no keys and would leave the selected content standing, so it has to
        // be deleted explicitly.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    // Add New and a record: the complete one, with `changes` over it.
    static void addStudent(frmSelpaMentalHealth& screen, const std::map<QString, QString>& changes = {})
    {
        // Add New comes first, because on an empty screen the boxes are closed until there is a
        // record to fill.
        screen.cmdAddNew->click();
        // A copy, so that changes made for one record do not reach the next one. The complete
        // record holds no costs; a test that needs them types them itself.
        std::map<QString, QString> record = student;
        for (const auto& [field, text] : changes)
            record[field] = text;
        // Sets the texts directly rather than by keys, which leaves the key handling to the tests
        // that call type().
        for (const auto& [field, text] : record)
            screen.page()->setText(field, text);
    }

    // Counts the whole table, so a row written under wrong keys would show as well.
    qint64 rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM SelpaMentalHealth")).toLong(); }
    // The column goes into the SQL as text, so an expression such as COUNT(*) works too. The id is
    // compared without regard to case: a later test finds "cd34" by asking for "CD34".
    Value stored(const QString& column, const QString& id = QStringLiteral("ab12"))
    {
        return scalar(QStringLiteral("SELECT %1 FROM SelpaMentalHealth WHERE PELDRINStudentID = ?").arg(column), {id});
    }
};

} // namespace

// Follows one student from the empty screen to the stored row. The screen has no edit check of its
// own, so the save itself must leave a status row that counts as checked without errors.
TEST_F(frmSelpaMentalHealthTest, SavesAStudentWithTheCalculatedTotalAsCheckedWithoutErrors)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    // The SELPA is keyed by a school id but named as a district: the title ends with that name.
    EXPECT_TRUE(screen->windowTitle().endsWith(u" \\ Marrowmere Regional SELPA"))
        << screen->windowTitle().toStdString();
    // The empty counter has a space at either end; with a row the text is plain "1 of 1".
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(boxOf(*screen, QStringLiteral("ProviderName"))->isEnabled());
    // Check/Save is closed here and is looked at again after Add New and after the save, as no
    // state of this screen opens it.
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());

    addStudent(*screen);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_FALSE(boxOf(*screen, QStringLiteral("TotalCostOfMHServices"))->isEnabled());
    QWidget* first = boxOf(*screen, QStringLiteral("ProviderName"));
    // The focus may move only once the event loop runs, so the test waits for it instead of
    // reading it at once.
    EXPECT_TRUE(QTest::qWaitFor([first] { return QApplication::focusWidget() == first; }));
    // 100 + 250.5 + 0 = 350.5 is the total expected after the save. The third cost is typed as a
    // zero, which is a valid amount.
    type(*screen, QStringLiteral("CostOfMHRoomBoard"), QStringLiteral("100"));
    type(*screen, QStringLiteral("CostOfResMHServices"), QStringLiteral("250.5"));
    type(*screen, QStringLiteral("CostOfOtherMHServices"), QStringLiteral("0"));
    // Typing does not move the total; it is worked out by the save.
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("TotalCostOfMHServices")), 0.0);
    save(*screen);

    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored(QStringLiteral("TotalCostOfMHServices")).toDouble(), 350.5);
    // Named with its namespace because the fixture has a boxOf of its own. The box shows two
    // decimals where the database holds 350.5.
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("TotalCostOfMHServices"))->text(), u"350.50");
    // The same 51 as the county id of the selection; the test does not type it.
    EXPECT_EQ(stored(QStringLiteral("SelpaLocation")).toLong(), 51);
    EXPECT_EQ(stored(QStringLiteral("ProviderName")).toString(), u"Harbor Crest Center");
    EXPECT_EQ(stored(QStringLiteral("StudentBirthDate")).toString(), u"03/14/2004");
    EXPECT_NE(stored(QStringLiteral("CERT_KEY")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // No errors and no warnings, together with a check date equal to the date of the change, make
    // the form count as checked since its last save.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 0);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).toString(),
        statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).toString());
    // The status row and the open screen must agree on the certificate number.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_TRUE(screen->cmdAddNew->isEnabled());
    // True only when every scripted prompt has come up, so a message that failed to appear is
    // noticed too.
    EXPECT_TRUE(prompter.scriptDone());
}

// Tries records that each break at least one rule. A refused save shows the message for the first
// failing box, moves the focus there, keeps the record pending and stores nothing.
TEST_F(frmSelpaMentalHealthTest, ARefusedRecordTellsTheFirstFailingBoxKeepsTheTypingAndWritesNothing)
{
    // One refusal: what differs from the complete record, the message to expect and the box that
    // must then have the focus.
    struct Case {
        std::map<QString, QString> changes;
        QString message;
        QString focused; // empty: the focus stays
    };
    const QString name = QStringLiteral("ProviderName");
    const QString birth = QStringLiteral("StudentBirthDate");
    const QString placement = QStringLiteral("StudentPlacementDate");
    const QString id = QStringLiteral("PELDRINStudentID");
    // Three cases break two rules at once to fix the order of the checks: the name comes before
    // the birth date, and either date before the student id. Among the dates, 02/30 is no day of
    // any year, 13/01 fails because the month comes first, and "12/31/20__" has an unfinished
    // year.
    const std::vector<Case> cases{
        {{{name, QString()}, {birth, QStringLiteral("__/__/____")}}, QStringLiteral("Must enter the Provider Name"), name},
        {{{QStringLiteral("ProviderAddress"), QString()}}, QStringLiteral("Must enter the Provider Address"),
            QStringLiteral("ProviderAddress")},
        {{{QStringLiteral("ProviderCity"), QString()}}, QStringLiteral("Must enter the Provider City"),
            QStringLiteral("ProviderCity")},
        {{{QStringLiteral("ProviderState"), QString()}}, QStringLiteral("Must enter the Provider State"),
            QStringLiteral("ProviderState")},
        {{{QStringLiteral("ProviderZip"), QString()}}, QStringLiteral("Must enter the Provider Zip Code"),
            QStringLiteral("ProviderZip")},
        {{{birth, QStringLiteral("__/__/____")}, {id, QString()}}, QStringLiteral("Invalid date provided"), birth},
        {{{birth, QStringLiteral("02/30/2015")}}, QStringLiteral("Invalid date provided"), birth},
        {{{birth, QStringLiteral("13/01/2015")}}, QStringLiteral("Invalid date provided"), birth},
        {{{placement, QStringLiteral("12/31/20__")}, {id, QString()}}, QStringLiteral("Invalid date provided"),
            placement},
        {{{id, QString()}}, QStringLiteral("Must enter a PELDRIN Student ID"), id},
    };
    // One screen serves all cases, so each must end with nothing stored and its record cancelled.
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.message.toStdString());
        addStudent(*screen, refused.changes);
        // Read before the save, to show that the refusal leaves the page alone. In the case
        // without a city both sides are empty.
        const QString typed = screen->page()->text(QStringLiteral("ProviderCity"));
        prompter.expect(PromptKind::Message);
        save(*screen);
        EXPECT_EQ(tests::messagesOf(prompter).back(), refused.message);
        EXPECT_EQ(QApplication::focusWidget(), boxOf(*screen, refused.focused));
        EXPECT_EQ(rows(), 0);
        // The record is still a new one, so the user can correct it and save again.
        EXPECT_TRUE(screen->isNewRecordPending());
        EXPECT_EQ(screen->page()->text(QStringLiteral("ProviderCity")), typed);
        // Cancel leaves the table empty, which brings the Add New prompt back; it has to be
        // scripted in every round.
        prompter.expect(PromptKind::Message);
        screen->cmdCancel->click();
    }
    EXPECT_TRUE(prompter.scriptDone());
}

// Unfilled places in the day and the month are accepted and completed with a zero, in contrast to
// the unfinished year refused above.
TEST_F(frmSelpaMentalHealthTest, DatesWithUnfilledPlacesAndALeapDayAreStoredComplete)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    // A single space passes as a student id although an empty one is refused. The row is then
    // looked up by that space.
    addStudent(*screen, {{QStringLiteral("PELDRINStudentID"), QStringLiteral(" ")}});
    // "/" moves on to the next part of the date and is never typed itself.
    type(*screen, QStringLiteral("StudentBirthDate"), QStringLiteral("1/5/2015"));
    // 2016 is a leap year, so "2_/29/2016" is a real date and is stored as 02/29/2016.
    screen->page()->setText(QStringLiteral("StudentPlacementDate"), QStringLiteral("2_/29/2016"));
    save(*screen);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored(QStringLiteral("StudentBirthDate"), QStringLiteral(" ")).toString(), u"01/05/2015");
    EXPECT_EQ(stored(QStringLiteral("StudentPlacementDate"), QStringLiteral(" ")).toString(), u"02/29/2016");
    // The page shows the completed date as well, not the text as it was set.
    EXPECT_EQ(screen->page()->text(QStringLiteral("StudentPlacementDate")), u"02/29/2016");
    EXPECT_TRUE(prompter.scriptDone());
}

// Two students are stored, "ab12" and "CD34". The id of the first is then tried in other capitals,
// on a new row and on the second one.
TEST_F(frmSelpaMentalHealthTest, AStudentIdIsRefusedWhenAnotherRowHoldsItInAnyCase)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addStudent(*screen);
    save(*screen);
    addStudent(*screen, {{QStringLiteral("PELDRINStudentID"), QStringLiteral("CD34")}});
    save(*screen);
    // The rest needs exactly these two rows, so the test stops here if either save failed.
    ASSERT_EQ(rows(), 2);

    // A new row, and the edited second row, taking the first row's id.
    addStudent(*screen, {{QStringLiteral("PELDRINStudentID"), QStringLiteral("AB12")}});
    prompter.expect(PromptKind::Message);
    save(*screen);
    EXPECT_EQ(tests::messagesOf(prompter).back(), screens::selpa_tax::StudentIdTakenMessage);
    EXPECT_EQ(rows(), 2);
    // No prompt is scripted: with rows left, Cancel simply returns to a stored row, here the
    // second.
    screen->cmdCancel->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    type(*screen, QStringLiteral("PELDRINStudentID"), QStringLiteral("Ab12"));
    prompter.expect(PromptKind::Message);
    save(*screen);
    EXPECT_EQ(tests::messagesOf(prompter).back(), screens::selpa_tax::StudentIdTakenMessage);
    // The refused edit has not reached the database, so one row still answers to this id.
    EXPECT_EQ(stored(QStringLiteral("COUNT(*)"), QStringLiteral("cd34")).toLong(), 1);
    // Its own id passes an edited row.
    type(*screen, QStringLiteral("PELDRINStudentID"), QStringLiteral("cd34"));
    // Only the case changes, from "CD34" to "cd34". The check has to leave out the row being
    // saved, or no edited row could keep its id.
    save(*screen);
    // Asked for as "CD34" but read back as "cd34", which shows that the new spelling was stored.
    EXPECT_EQ(stored(QStringLiteral("PELDRINStudentID"), QStringLiteral("CD34")).toString(), u"cd34");
    EXPECT_TRUE(prompter.scriptDone());
}

// Reaches the empty screen in two ways, by cancelling the only new record and by deleting the only
// stored one. Both must bring the Add New prompt back.
TEST_F(frmSelpaMentalHealthTest, CancelEndsAnAddNewAndDeletingTheLastRowLeavesTheScreenEmptyAndClosed)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addStudent(*screen);
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    EXPECT_EQ(tests::messagesOf(prompter).back(), AddNewPrompt);
    // After the Cancel there is no record to save, so this must neither store a row nor raise a
    // message.
    save(*screen);
    EXPECT_EQ(rows(), 0);

    addStudent(*screen);
    save(*screen);
    ASSERT_EQ(rows(), 1);
    // The scripted order matters: first the question whether to delete, answered Yes, then the
    // prompt of the empty screen.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(tests::messagesOf(prompter).back(), AddNewPrompt);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(boxOf(*screen, QStringLiteral("ProviderName"))->isEnabled());
    EXPECT_FALSE(screen->cmdRecalculate->isEnabled());
    // With the last row gone, no modification date is left in the status for this form.
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_TRUE(prompter.scriptDone());
}

// Prints two students, the first with costs and a long provider name, the second without costs.
TEST_F(frmSelpaMentalHealthTest, PrintsEachStudentUnderTheSelpaLines)
{
    // The longest provider name prints whole on its line.
    const QString longName = QStringLiteral("Harbor Crest Center for Adolescent Mental Health Care");
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addStudent(*screen, {{QStringLiteral("ProviderName"), longName}});
    // 1,200,000 + 250.5 gives the 1,200,250.50 expected in print. The cost between them is left
    // empty and adds nothing.
    type(*screen, QStringLiteral("CostOfMHRoomBoard"), QStringLiteral("1200000"));
    type(*screen, QStringLiteral("CostOfOtherMHServices"), QStringLiteral("250.5"));
    // Unsaved typing is not printed.
    prompter.expect(PromptKind::Message);
    // Printing is refused while the record is unsaved: the text comes back empty and a message
    // says why.
    EXPECT_TRUE(print(*screen).isEmpty());
    EXPECT_EQ(tests::messagesOf(prompter).back(), u"Current record not saved and cannot be printed");
    save(*screen);
    addStudent(*screen, {{QStringLiteral("PELDRINStudentID"), QStringLiteral("CD34")}});
    save(*screen);

    // Printed after both saves; "Page 1 of 1" shows that the two students share one page.
    const QString text = print(*screen);
    // The label of the total is looked for in two pieces, so the test does not depend on how its
    // lines follow each other in the printed text.
    for (const char* expected : {"SELPA Name", "Marrowmere Regional SELPA", "SELPA AU",
             "Quarry Hill Unified School District", "A-12", "Total Mental Health Costs for this Student (Sum of", "Lines A-9 through A-11)",
             "Harbor Crest Center", "1,200,000.00", "250.50", "1,200,250.50", "ab12", "CD34", "Page 1 of 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(longName));
    EXPECT_TRUE(prompter.scriptDone());
}

// Checks Enter from box to box, then the slash key inside a date at several cursor positions.
TEST_F(frmSelpaMentalHealthTest, EnterMovesOnAndSlashJumpsToTheNextPartOfADate)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    screen->cmdAddNew->click();
    const QStringList order{QStringLiteral("ProviderName"), QStringLiteral("ProviderAddress"),
        QStringLiteral("ProviderCity"), QStringLiteral("ProviderState"), QStringLiteral("ProviderZip"),
        QStringLiteral("StudentBirthDate"), QStringLiteral("StudentPlacementDate"), QStringLiteral("PELDRINStudentID"),
        QStringLiteral("CostOfMHRoomBoard"), QStringLiteral("CostOfResMHServices"),
        QStringLiteral("CostOfOtherMHServices")};
    // Each box is checked against the one after it, so the loop stops one short of the end.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        SCOPED_TRACE(order[i].toStdString());
        QWidget* box = boxOf(*screen, order[i]);
        box->setFocus();
        // The key must not be sent before the box really has the focus, or the move to the next
        // box would start from elsewhere.
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }));
        QTest::keyClick(box, Qt::Key_Return);
        QWidget* next = boxOf(*screen, order[i + 1]);
        EXPECT_TRUE(QTest::qWaitFor([next] { return QApplication::focusWidget() == next; }));
    }
    auto* date = qobject_cast<QLineEdit*>(boxOf(*screen, QStringLiteral("StudentBirthDate")));
    ASSERT_TRUE(date);
    // Pairs of cursor positions before and after the slash. In "__/__/____" the day starts at 3
    // and the year at 6, so 0 and 2 lead to 3, and 3 and 5 to 6. Within the year there is no next
    // part, so 6 and 8 stay.
    const std::vector<std::pair<int, int>> jumps{{0, 3}, {2, 3}, {3, 6}, {5, 6}, {6, 6}, {8, 8}};
    for (const auto& [from, to] : jumps) {
        SCOPED_TRACE(from);
        date->setFocus();
        date->setCursorPosition(from);
        QTest::keyClick(date, Qt::Key_Slash);
        EXPECT_EQ(date->cursorPosition(), to);
        // The slash only moves the cursor; the empty mask shows that it typed nothing.
        EXPECT_EQ(screen->page()->text(QStringLiteral("StudentBirthDate")), u"__/__/____");
    }
    EXPECT_EQ(static_cast<QLineEdit*>(boxOf(*screen, QStringLiteral("PELDRINStudentID")))->maxLength(), 12);
    EXPECT_TRUE(prompter.scriptDone());
}

// Checks the whole round of the Tab key, then parts of it backwards.
TEST_F(frmSelpaMentalHealthTest, TabRunsThroughTheBoxesInLineOrderThenToSaveAndRoundTheBarAndShiftTabBack)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addStudent(*screen);
    // The record is saved first, so that the buttons are in the state they have for one stored
    // row.
    save(*screen);
    ASSERT_EQ(screen->Text2->text(), u"1 of 1");
    QWidget* first = boxOf(*screen, QStringLiteral("ProviderName"));
    first->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([first] { return QApplication::focusWidget() == first; }));

    // With one row the move buttons are closed and Check/Save is never open.
    const QStringList expected{"txtProviderAddress", "txtProviderCity", "txtProviderState", "txtProviderZip",
        "txtStudentBirthDate", "txtStudentPlacementDate", "txtPELDRINStudentID", "txtCostOfMHRoomBoard",
        "txtCostOfResMHServices", "txtCostOfOtherMHServices", "cmdRecalculate", "cmdCancel", "cmdClose", "cmdAddNew",
        "cmdDelete", "txtProviderName"};
    // Starts with the second box because the first already has the focus, and ends with the first,
    // so the 16 steps close the circle. The total is not on the list, as its box is disabled.
    EXPECT_EQ(tests::focusAfterEachTab(expected.size()), expected);

    screen->cmdRecalculate->setFocus(Qt::TabFocusReason);
    // One step back from the save button leads to the last cost box, again past the disabled
    // total.
    EXPECT_EQ(tests::focusAfterEachTab(1, true), QStringList{"txtCostOfOtherMHServices"});
    // Shift+Tab goes the same way back, out of A-1 too.
    first->setFocus(Qt::TabFocusReason);
    // From the first box, Shift+Tab goes into the button bar from its end: Delete, Add New, Close.
    EXPECT_EQ(tests::focusAfterEachTab(3, true), (QStringList{"cmdDelete", "cmdAddNew", "cmdClose"}));
    EXPECT_TRUE(prompter.scriptDone());
}
