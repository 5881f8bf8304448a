/*
 * Drives the tax entry screen as a user would, through its combo box, buttons, menus and
 * keystrokes, and checks both what the screen shows and what reaches the Tax table. The fixture
 * logs on and selects period and screen, and small helpers choose a tax type, add a record through
 * the new-record dialog and answer the dialogs that block the caller. Expected prompts are queued
 * before the action that raises them, so their order in a test is the order in which the screen
 * must ask. Separate tests cover the rule for open lines, the list mover and the copy dialog
 * without opening the screen.
 */
#include "screens/selpa_tax/TAX/frmTax.h"

#include "core/Globals.h"
#include "entry/CertificateKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/dialogs/CurrentLeaRow.h"
#include "screens/dialogs/TwoListMover.h"
#include "screens/dialogs/frmTaxCopy.h"
#include "screens/selpa_tax/TAX/ctlTax_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::selpa_tax::ctlTax_1;
using screens::selpa_tax::frmTax;
using screens::selpa_tax::TaxLinesOpen;
using screens::selpa_tax::TaxResidence;
using screens::selpa_tax::taxLinesOpen;
using tests::answerNewRecordDialog;
using tests::typeInto;

// These names are used both to answer the new-record dialog and to compare with captions and
// stored columns, so they must match the test database letter for letter.
const QString Marrowmere = QStringLiteral("Marrowmere");
const QString OwnOffice = QStringLiteral("Marrowmere County Office of Zerirovad");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
const QString NegativeMessage
    = QStringLiteral("If data entered on any line is negative, you must provide an explanation for each line");

// The supplement flag matters for type 1 alone: a type 0 record of the own county opens the line
// even with the flag false. The ERAF lines open in one case, type 0 in the own county, and outside
// the own county both results stay closed whatever the flag says.
TEST(TaxLines, OpenByTaxTypeResidenceAndSupplement)
{
    struct Case {
        qint16 type;
        TaxResidence residence;
        bool supplement;
        bool a8;
        bool eraf;
    };
    const Case cases[] = {
        {0, TaxResidence::OwnCounty, false, true, true},
        {0, TaxResidence::OtherCounty, false, false, false},
        {0, TaxResidence::None, true, false, false},
        {1, TaxResidence::OwnCounty, true, true, false},
        {1, TaxResidence::OwnCounty, false, false, false},
        {1, TaxResidence::OtherCounty, true, false, false},
        {1, TaxResidence::None, true, false, false},
    };
    for (const Case& c : cases) {
        const TaxLinesOpen open = taxLinesOpen(c.type, c.residence, c.supplement);
        // On a failure the three inputs are printed run together, in the order type, residence,
        // supplement, which identifies the row of the table.
        EXPECT_EQ(open.supplementalTax, c.a8) << c.type << int(c.residence) << c.supplement;
        EXPECT_EQ(open.eraf, c.eraf) << c.type << int(c.residence) << c.supplement;
    }
}

// The Marrowmere county office's auditor reports property taxes at P-2.
class frmTaxTest : public tests::ProgramFixture {
protected:
    // The base set-up comes first because the logon, period and screen selection work on what it
    // prepares. The three numbers are the county, district and school keys that the INSERT
    // statements in the tests below repeat; a row with other keys would not belong to this
    // screen's context.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Tomas Lindqvist"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("TAX"), {51, 10512, 0});
    }

    std::unique_ptr<frmTax> openTax() { return openScreen<frmTax>(); }

    // Pass empty as true when the type has no rows yet, since the screen then shows a message that
    // must already be queued. The handler is called directly, because setCurrentIndex signals
    // nothing when the index is already current, and the copy test chooses type 0 twice running to
    // reload the screen.
    void chooseType(frmTax& screen, int index, bool empty)
    {
        if (empty)
            prompter.expect(PromptKind::Message);
        screen.cboTaxType->setCurrentIndex(index);
        screen.cboTaxType_Click();
    }

    // The answer to the dialog is arranged before the click, because the click itself opens the
    // dialog. Afterwards the screen is made the active window again and waited for, as focus and
    // keystrokes in the following steps depend on it.
    void addRecord(frmTax& screen, const QString& county, const QString& district)
    {
        answerNewRecordDialog(county, district);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // Sends real key events to the box, so its own limits and change handling apply, which a
    // direct setText on the page might not show.
    void typeExplanation(frmTax& screen, const QString& text)
    {
        QWidget* box = screen.recordPage()->control(QStringLiteral("Explanation"));
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    // Tools > Copy P-1 to P-2: every district moved to the copy list, then
    // Cancel and Yes to "Do you want to copy the data?"; the screen then tells
    // what it did.
    void copyEveryDistrict(frmTax& screen)
    {
        // The menu action does not return while the modal dialog is open, so a timer polls every 5
        // ms and works the dialog from inside its event loop. The timer has no parent and frees
        // itself once it has found the dialog.
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer] {
            auto* dialog = qobject_cast<screens::dialogs::frmTaxCopy*>(QApplication::activeModalWidget());
            // The cast gives null both when no modal widget is open yet and when another one is;
            // the timer then simply tries again at the next tick.
            if (!dialog)
                return;
            // Stopped before the clicks, since a click can open a prompt or run events, and a
            // further tick would press the buttons a second time.
            timer->stop();
            timer->deleteLater();
            dialog->cmdRightAll->click();
            dialog->cmdCancel->click();
        });
        timer->start();
        // Queued before the trigger: one question answered Yes, then two messages, the last of
        // which asks the user to choose the tax type again.
        prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message).expect(PromptKind::Message);
        screen.mnuCopy->trigger();
    }

    // Counts the rows of the whole table by default, as 1 = 1 holds for each row. The condition is
    // pasted into the SQL as it stands, so it must be a complete expression with its own quoting.
    qint64 rows(const QString& where = QStringLiteral("1 = 1"))
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Tax WHERE ") + where).toLong();
    }

    // Qt also reports a control as disabled when one of its parents is, so true means that the
    // line and the page around it are both open.
    bool lineOpen(frmTax& screen, const char* field)
    {
        return screen.recordPage()->control(QString::fromLatin1(field))->isEnabled();
    }
};

// Follows one county row and two district rows from entry to deletion. The two tax types have
// separate record lists on the screen but share one status row for form 29, whose record count
// goes 1 + 2 = 3, then back to 1, and which disappears with the last row.
TEST_F(frmTaxTest, ReadsNothingUntilATaxTypeIsChosenThenSavesBothTypesUnderOneStatusRow)
{
    auto screen = openTax();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_EQ(screen->Text2->text(), u"");
    for (QPushButton* command : {screen->cmdAddNew, screen->cmdDelete, screen->cmdRecalculate, screen->cmdCancel,
             screen->cmdEditCheck, screen->cmdMoveFirst, screen->cmdMoveNext})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());
    EXPECT_TRUE(screen->mnuCopy->isEnabled());

    chooseType(*screen, 0, true);
    // The blanks around the empty count are part of the text; a count with records, such as "1 of
    // 1", has none.
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_TRUE(screen->cmdAddNew->isEnabled());
    EXPECT_FALSE(screen->cmdRecalculate->isEnabled());

    // County taxes of the office's own county: open.
    addRecord(*screen, Marrowmere, OwnOffice);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblCountyID")), u"51");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictName")), OwnOffice);
    EXPECT_TRUE(lineOpen(*screen, "SupplementalTax"));
    EXPECT_TRUE(lineOpen(*screen, "CollegeERAF"));
    // These two lines stay closed even for the own county, where the supplement and the ERAF lines
    // are open.
    EXPECT_FALSE(lineOpen(*screen, "PriorYearRestrictedMonie"));
    EXPECT_FALSE(lineOpen(*screen, "Total"));
    // Every caption and an explanation of full length show whole.
    QString longest;
    // The word adds 7 characters at a time: 36 words make 252, still under 255, so the loop stops
    // at 37 words or 259 characters, slightly more than the box takes from keyboard and clipboard.
    while (longest.size() < 255)
        longest += QStringLiteral("Refund ");
    screen->recordPage()->setText(QStringLiteral("Explanation"), longest);
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    // Emptied again so that the long text is not saved with the record.
    screen->recordPage()->setText(QStringLiteral("Explanation"), QString());
    // Secured and Unsecured add up to the total of 120 checked near the end of this test; the 50
    // in CommRedFunds stays out of it.
    typeInto(*screen, QStringLiteral("Secured"), QStringLiteral("100"));
    typeInto(*screen, QStringLiteral("Unsecured"), QStringLiteral("20"));
    typeInto(*screen, QStringLiteral("CommRedFunds"), QStringLiteral("50"));
    // Unsaved changes lock the choice of tax type and the copy command, both of which would
    // replace or bypass what has been typed. The save below opens them again.
    EXPECT_FALSE(screen->cboTaxType->isEnabled());
    EXPECT_FALSE(screen->mnuCopy->isEnabled());
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ResSchoolDistName FROM Tax")).toString(), OwnOffice);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ResCountyName FROM Tax")).toString(), Marrowmere);
    // The page shows nothing on: a Null line gives a Null total.
    EXPECT_TRUE(screen->cboTaxType->isEnabled());
    EXPECT_TRUE(screen->mnuCopy->isEnabled());

    // District taxes: Quarry Hill takes the supplement, Alder Creek not.
    chooseType(*screen, 1, true);
    addRecord(*screen, Marrowmere, QuarryHill);
    EXPECT_TRUE(lineOpen(*screen, "SupplementalTax"));
    EXPECT_FALSE(lineOpen(*screen, "CollegeERAF"));
    EXPECT_FALSE(lineOpen(*screen, "EstExcessERAF"));
    typeInto(*screen, QStringLiteral("Secured"), QStringLiteral("7"));
    screen->cmdRecalculate->click();
    addRecord(*screen, Marrowmere, AlderCreek);
    EXPECT_FALSE(lineOpen(*screen, "SupplementalTax"));
    // The new record counts and is the current one before it has been saved.
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    typeInto(*screen, QStringLiteral("Secured"), QStringLiteral("3"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(QStringLiteral("TaxType = 1")), 2);
    // The district type is stored with the row although the user picked just a name; 61040 is the
    // key of the unified district added first.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ResDistrictType FROM Tax WHERE RES_SCHOOL_DISTRICT_ID = 61040")).toString(),
        u"UNIFIED");
    // One county row and two district rows are counted together, whichever type is on the screen.
    EXPECT_EQ(statusValue(29, QStringLiteral("NUM_RECORD")).toLong(), 3);
    EXPECT_EQ(statusValue(29, QStringLiteral("NUM_ERROR")).toLong(), 0);
    // A save sets both dates alike, so a freshly saved form counts as checked at the moment it was
    // changed.
    EXPECT_EQ(statusValue(29, QStringLiteral("LAST_EDIT_CHECK_DATE")).toString(),
        statusValue(29, QStringLiteral("LAST_MODIFIED_DATE")).toString());

    // Deleting both district rows leaves the county row's status and note.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 10512, 0, 'TAX', 2, 'kept')"));
    // Each deletion asks for confirmation. The second one also empties the list of this tax type,
    // which brings the additional message.
    for (int i = 0; i < 2; ++i) {
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        if (i == 1)
            prompter.expect(PromptKind::Message);
        screen->cmdDelete->click();
    }
    EXPECT_EQ(rows(), 1);
    // The count drops from 3 to 1, because the county row still belongs to the same status row.
    EXPECT_EQ(statusValue(29, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES WHERE FORM_NAME = 'TAX'")).toLong(), 1);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");

    // The county type's last row takes the status row and the note with it.
    chooseType(*screen, 0, false);
    // No message is expected here: the county row saved at the start is still stored and is read
    // again.
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Total")), 120.0);
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES WHERE FORM_NAME = 'TAX'")).toLong(), 0);
    EXPECT_TRUE(statusValue(29, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
}

// Opening puts the district highlighted in the main window's LEA list into
// the global working context, before the screen copies it, and leaves it
// there when the screen closes.
TEST_F(frmTaxTest, OpeningMakesTheListedDistrictTheGlobalContextsForGood)
{
    // Without this flag an empty or unreadable list entry would turn into 0, and the comparisons
    // below would compare against a district that is not there.
    bool listed = false;
    const qint32 district = screens::dialogs::currentLeaText(QStringLiteral("district_id")).toInt(&listed);
    ASSERT_TRUE(listed);
    // Set one off on purpose. Were the global already equal to the listed district, the test would
    // pass even if opening the screen changed nothing.
    core::gGlobalParam.DistrictID = district + 1;
    auto screen = openTax();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GParam.DistrictID, district);
    EXPECT_EQ(core::gGlobalParam.DistrictID, district);
    screen->close();
    EXPECT_EQ(core::gGlobalParam.DistrictID, district);
}

// Saving a stored record leaves its residence and tax type as the last chosen.
TEST_F(frmTaxTest, SavingAStoredRecordLeavesItsResidenceAndTaxTypeInTheGlobals)
{
    auto screen = openTax();
    ASSERT_TRUE(screen);
    chooseType(*screen, 1, true);
    addRecord(*screen, Marrowmere, QuarryHill);
    screen->cmdRecalculate->click();
    addRecord(*screen, Marrowmere, AlderCreek);
    screen->cmdRecalculate->click();
    // With two records stored, first and last visit both of them, whichever order the screen reads
    // them in.
    for (QPushButton* move : {screen->cmdMoveFirst, screen->cmdMoveLast}) {
        move->click();
        // Taken from the page before the save, so the expected district is the one of the record
        // shown, not the one added last.
        const qint32 residence = screen->recordPage()->caption(QStringLiteral("lblDistrictID")).toInt();
        typeInto(*screen, QStringLiteral("Secured"), QStringLiteral("5"));
        // Cleared so that the values found afterwards can come from nothing but the save; adding
        // the records had a chance to set them too.
        core::gNewRecResCountyID = 0;
        core::gNewRecResDistrictID = 0;
        core::gTaxType = 0;
        screen->cmdRecalculate->click();
        EXPECT_EQ(core::gNewRecResCountyID, 51);
        EXPECT_EQ(core::gNewRecResDistrictID, residence);
        EXPECT_EQ(core::gTaxType, 1);
    }
    EXPECT_EQ(rows(QStringLiteral("Secured = 5")), 2);
}

// A residence name longer than the page's design leaves room for shows whole:
// the canvas widens to hold it, and the screen shows it without scrolling.
TEST_F(frmTaxTest, TheLongestDistrictNameShowsWhole)
{
    const QString longest = QStringLiteral("Marrowmere Joint Union High School District");
    auto screen = openTax();
    ASSERT_TRUE(screen);
    chooseType(*screen, 1, true);
    addRecord(*screen, Marrowmere, longest);
    const auto* name = screen->recordPage()->findChild<QLabel*>(QStringLiteral("lblDistrictName"));
    const auto* canvas = screen->recordPage()->findChild<QWidget*>(QStringLiteral("picChild"));
    const auto* viewport = screen->recordPage()->findChild<QWidget*>(QStringLiteral("picParent"));
    ASSERT_TRUE(name && canvas && viewport);
    EXPECT_EQ(name->text(), longest);
    // The label must be at least as wide as the text drawn in its own font, otherwise the name
    // would be cut although text() returns it whole.
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(longest));
    // The label's geometry is in its parent's coordinates, here taken to be the canvas.
    // QRect::right() is the last pixel inside the rectangle, so it must be strictly less than the
    // width.
    EXPECT_LT(name->geometry().right(), canvas->width());
    // The same corner mapped to the viewport shows that the name is visible without scrolling, not
    // merely present somewhere on the canvas.
    EXPECT_LT(canvas->mapTo(viewport, name->geometry().topRight()).x(), viewport->width());
}

// The page's start stop follows A-16: Tab goes round the open lines, and
// Shift+Tab from A-1 leaves the page for the screen's controls before it.
TEST_F(frmTaxTest, TabGoesRoundTheOpenLinesAndShiftTabFromA1LeavesThePage)
{
    auto screen = openTax();
    ASSERT_TRUE(screen);
    chooseType(*screen, 0, true);
    addRecord(*screen, Marrowmere, OwnOffice);
    entry::FieldGridControl* page = screen->recordPage();
    QWidget* first = page->control(QStringLiteral("Secured"));
    first->setFocus(Qt::TabFocusReason);
    // Focus changes arrive through the event loop, so the test waits for the focus before sending
    // the first Tab.
    ASSERT_TRUE(QTest::qWaitFor([first] { return QApplication::focusWidget() == first; }));

    // Fourteen Tabs from Secured pass the thirteen other open lines and come back to Secured,
    // which is therefore the last name and not the first.
    const QStringList expected{"txtUnsecured", "txtHOX", "txtSubventions", "txtDistributionTimberYieldTax",
        "txtDistributionPriorYearTax", "txtReleasePriorYearTaxImpound", "txtSupplementalTax",
        "txtZerirovadalRevenueAugmentationFund", "txtCommRedFunds", "txtSERAF", "txtRedevAgencyAssetLiquidation",
        "txtCollegeERAF", "txtEstExcessERAF", "txtSecured"};
    EXPECT_EQ(tests::focusAfterEachTab(expected.size()), expected)
        << "A-10 is closed, A-11 and the explanation are no tab stops";

    ASSERT_EQ(QApplication::focusWidget(), first);
    tests::focusAfterEachTab(1, true);
    // Null when no widget of the application has the focus; that would not count as having moved
    // to a control of the screen.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_FALSE(page->isAncestorOf(focused)) << focused->objectName().toStdString();
}

// Each case runs on a fresh screen and an empty table, with a negative SERAF of -5 as the line
// that calls for an explanation.
TEST_F(frmTaxTest, NegativeLinesNeedAnExplanationBeforeSaveOrClose)
{
    struct Case {
        const char* explanation;
        bool passes;
    };
    // Blanks alone count as no explanation, while a single letter is enough.
    const Case cases[] = {{"", false}, {"   ", false}, {"x", true}};
    for (const Case& c : cases) {
        // The type is chosen below with the empty message expected, which holds only when no row
        // is left over.
        execute(QStringLiteral("DELETE FROM Tax"));
        auto screen = openTax();
        ASSERT_TRUE(screen);
        chooseType(*screen, 0, true);
        addRecord(*screen, Marrowmere, OwnOffice);
        typeInto(*screen, QStringLiteral("SERAF"), QStringLiteral("-5"));
        if (*c.explanation)
            typeExplanation(*screen, QString::fromLatin1(c.explanation));
        if (!c.passes) {
            // Close, File > Close and Save are refused before any question.
            prompter.expect(PromptKind::Message).expect(PromptKind::Message).expect(PromptKind::Message);
            screen->cmdClose->click();
            screen->mnuFile_Close->trigger();
            screen->cmdRecalculate->click();
            EXPECT_EQ(tests::messagesOf(prompter).back(), NegativeMessage);
            EXPECT_TRUE(screen->isVisible());
            // The refused record keeps its unsaved state and its value, so the user can add the
            // explanation and try again.
            EXPECT_TRUE(screen->isDirty());
            EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("SERAF")), -5.0);
            EXPECT_EQ(rows(), 0) << c.explanation;
            // The close box asks; No closes without a word.
            prompter.expect(PromptKind::YesNo, Answer::No);
            screen->close();
            EXPECT_FALSE(screen->isVisible());
        } else {
            screen->cmdRecalculate->click();
            EXPECT_EQ(rows(), 1);
            EXPECT_EQ(scalar(QStringLiteral("SELECT Explanation FROM Tax")).toString(), u"x");
            screen->cmdClose->click();
            EXPECT_FALSE(screen->isVisible());
        }
    }
}

// The explanation box drops a NUL pasted into it: what is saved holds none.
TEST_F(frmTaxTest, ANulPastedIntoTheExplanationIsNotStored)
{
    auto screen = openTax();
    ASSERT_TRUE(screen);
    chooseType(*screen, 0, true);
    addRecord(*screen, Marrowmere, OwnOffice);
    // The negative line makes the explanation compulsory, so the save also depends on the box
    // holding text after the paste.
    typeInto(*screen, QStringLiteral("SERAF"), QStringLiteral("-5"));
    QWidget* box = screen->recordPage()->control(QStringLiteral("Explanation"));
    box->setFocus();
    // Ten characters with the NUL in seventh place. The result must be the nine others: the text
    // behind the NUL has to survive, not end there as a C string would.
    QApplication::clipboard()->setText(QStringLiteral("pasted") + QChar(0) + QStringLiteral("nul"));
    QTest::keySequence(box, QKeySequence::Paste);
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Explanation FROM Tax")).toString(), u"pastednul");
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
}

// A full explanation takes nothing more in: a paste in its middle enters as
// far as there is room, the text after it stays, a key then enters nothing,
// and what is saved is what the box shows.
TEST_F(frmTaxTest, AFullExplanationKeepsItsTextAndSavesWhatItShows)
{
    auto screen = openTax();
    ASSERT_TRUE(screen);
    chooseType(*screen, 0, true);
    addRecord(*screen, Marrowmere, OwnOffice);
    typeInto(*screen, QStringLiteral("SERAF"), QStringLiteral("-5"));
    QString typed;
    // The letters run through the alphabet over and over, so a character lost or moved makes the
    // comparison fail, which a text of equal letters would hide. At 250 characters there is room
    // for exactly five more.
    for (int i = 0; i < 250; ++i)
        typed += QChar(u'a' + i % 26);
    typeExplanation(*screen, typed);
    QWidget* box = screen->recordPage()->control(QStringLiteral("Explanation"));
    // Ctrl+Home and two steps to the right put the cursor after "ab", so the paste lands inside
    // the text rather than at its end.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Right);
    QApplication::clipboard()->setText(QStringLiteral("PASTED TEXT"));
    QTest::keySequence(box, QKeySequence::Paste);
    // Of the eleven characters on the clipboard the first five fit, which makes 2 + 5 + 248 = 255.
    // The end of the old text is not pushed out.
    const QString shown = typed.left(2) + QStringLiteral("PASTE") + typed.mid(2);
    EXPECT_EQ(screen->recordPage()->text(QStringLiteral("Explanation")), shown);
    // At 255 characters a further key must neither enter nor overwrite anything.
    QTest::keyClick(box, Qt::Key_Q);
    EXPECT_EQ(screen->recordPage()->text(QStringLiteral("Explanation")), shown);
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Explanation FROM Tax")).toString(), shown);
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
}

// Answers the next tax print choice: the option, or Close when none.
void answerTaxChoice(QRadioButton* printing::frmTaxSummary::*option)
{
    // The timer outlives this function and fires once the print dialog runs its event loop. It
    // captures the option by value for that reason, and frees itself after answering.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, option] {
        // Null until the print choice is the active modal widget; other modal windows are passed
        // over and polling goes on.
        auto* dialog = dynamic_cast<printing::frmTaxSummary*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        // A null member pointer stands for closing the dialog without a choice; otherwise it names
        // the radio button to press before viewing.
        if (option) {
            (dialog->*option)->click();
            dialog->cmdView->click();
        } else {
            dialog->cmdClose->click();
        }
    });
    timer->start();
}

// Walks through the stages in order: no rows, an unsaved row, a saved row of the other type, and a
// dialog closed without printing. The first two are refused before the choice dialog, so no answer
// is arranged for them.
TEST_F(frmTaxTest, PrintsOnlySavedRowsOfTheChosenTypeAndClearsItsMarks)
{
    auto screen = openTax();
    ASSERT_TRUE(screen);
    chooseType(*screen, 0, true);
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(tests::messagesOf(prompter).back(), u"No records to print");

    addRecord(*screen, Marrowmere, OwnOffice);
    typeInto(*screen, QStringLiteral("Secured"), QStringLiteral("5"));
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(tests::messagesOf(prompter).back(), u"Current record not saved and cannot be printed");
    screen->cmdRecalculate->click();

    // District taxes have no rows: the print driver says so itself.
    answerTaxChoice(&printing::frmTaxSummary::optDistrict);
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(tests::messagesOf(prompter).back(), u"No records to print");
    // Both globals mark a print started from this screen. They must be cleared even when nothing
    // was printed, or a later print would still seem to come from here.
    EXPECT_EQ(core::gTaxScreenPrinting, 0);
    EXPECT_TRUE(core::gPrintOrigin.isEmpty());

    // Closing the choice is silent: the number of prompts before and after must be the same.
    const auto shown = prompter.prompts().size();
    answerTaxChoice(nullptr);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(prompter.prompts().size(), shown);
    EXPECT_EQ(core::gTaxScreenPrinting, 0);
    EXPECT_TRUE(core::gPrintOrigin.isEmpty());
}

TEST_F(frmTaxTest, CopyIsOfferedInP2UntilAnEditAndTellsWhatItDid)
{
    auto screen = openTax();
    ASSERT_TRUE(screen);
    // With no P-1 row to copy the screen answers with a message, and no copy dialog needs working.
    prompter.expect(PromptKind::Message);
    screen->mnuCopy->trigger();
    EXPECT_EQ(tests::messagesOf(prompter).back(), u"Data does not exist");

    // A row of period 1 in the context of the fixture, with 8 in Secured, which is the value
    // looked for after the copy.
    execute(QStringLiteral("INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TaxType, Secured) "
                           "VALUES (2017, 1, 51, 10512, 0, 51, 10512, 0, 8)"));
    chooseType(*screen, 0, true);
    // The dialog copies the one district; the screen asks for a refresh.
    copyEveryDistrict(*screen);
    const QStringList messages = tests::messagesOf(prompter);
    EXPECT_EQ(messages.back(), u"Please refresh your screen by selecting Tax Type again");
    EXPECT_EQ(rows(QStringLiteral("PERIOD_ID = 2")), 1);
    // The copied row is already stored, but the screen keeps its old, empty record list until the
    // tax type is chosen again.
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    chooseType(*screen, 0, false);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");

    typeInto(*screen, QStringLiteral("Secured"), QStringLiteral("9"));
    EXPECT_FALSE(screen->mnuCopy->isEnabled());
    // Cancel drops the typed 9, brings back the stored 8 and, with nothing left unsaved, opens the
    // copy command again.
    screen->cmdCancel->click();
    EXPECT_TRUE(screen->mnuCopy->isEnabled());
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Secured")), 8.0);
}

// After Copy P-1 to P-2 the screen still shows the P-2 record it read, which
// the copy replaced by the P-1 record. A save from there stores the page as
// shown, every line and the explanation, and a total that adds up the lines
// stored.
TEST_F(frmTaxTest, ASaveAfterTheCopyStoresThePageShownWhole)
{
    const char* insert = "INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                         "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TaxType, ResCountyName, ResSchoolDistName, "
                         "ResDistrictType, Secured, Subventions, CommRedFunds, Explanation, Total, CERT_KEY) "
                         "VALUES (2017, ?, 51, 10512, 0, 51, 61030, 1, 'Marrowmere', "
                         "'Marrowmere Joint Union High School District', 'HIGH', ?, ?, ?, ?, ?, 1)";
    // The P-2 row differs from the P-1 row below in each of the five parameters after the period,
    // so a column taken from the wrong record shows up. Its total is 2500 + 123456789012 =
    // 123456791512; the -40 is not part of it.
    execute(QString::fromLatin1(insert),
        {2, 2500.0, 123456789012.0, -40.0, QStringLiteral("Refund of an overpaid levy"), 123456791512.0});
    execute(QString::fromLatin1(insert), {1, 3000.0, Value::null(), Value::null(), Value::null(), 3000.0});

    auto screen = openTax();
    ASSERT_TRUE(screen);
    chooseType(*screen, 1, false);
    ASSERT_EQ(tests::shownValue(*screen, QStringLiteral("Secured")), 2500.0);
    copyEveryDistrict(*screen);
    ASSERT_EQ(tests::messagesOf(prompter).back(), u"Please refresh your screen by selecting Tax Type again");
    // From here the table and the page disagree: 3000 is stored while the page shows 2500.
    ASSERT_EQ(scalar(QStringLiteral("SELECT Secured FROM Tax WHERE PERIOD_ID = 2")).toDouble(), 3000.0);
    // The screen does not reload: it still shows the record it read.
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Secured")), 2500.0);

    // Just one line is edited. A save that wrote changed lines alone would leave the copied 3000
    // beside a total worked out from 2500.
    typeInto(*screen, QStringLiteral("HOX"), QStringLiteral("13"));
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    ASSERT_EQ(rows(QStringLiteral("PERIOD_ID = 2")), 1);

    // The order matters: the first ten are the lines that make up the total, then comes Total
    // itself, then the lines kept outside it. The sum below relies on this.
    const QStringList lines{"Secured", "Unsecured", "HOX", "Subventions", "DistributionTimberYieldTax",
        "DistributionPriorYearTax", "ReleasePriorYearTaxImpound", "SupplementalTax",
        "ZerirovadalRevenueAugmentationFund", "PriorYearRestrictedMonie", "Total", "CommRedFunds", "SERAF",
        "RedevAgencyAssetLiquidation", "CollegeERAF", "EstExcessERAF"};
    // Null is read as 0, so lines left empty can be compared as numbers with what the page shows.
    const auto stored = [this](const QString& column) {
        return scalar(QStringLiteral("SELECT ifnull(%1, 0) FROM Tax WHERE PERIOD_ID = 2").arg(column)).toDouble();
    };
    for (const QString& line : lines)
        EXPECT_EQ(stored(line), tests::shownValue(*screen, line)) << line.toStdString();
    EXPECT_EQ(stored(QStringLiteral("Secured")), 2500.0);
    EXPECT_EQ(stored(QStringLiteral("HOX")), 13.0);
    EXPECT_EQ(stored(QStringLiteral("CommRedFunds")), -40.0);
    double sum = 0;
    for (qsizetype i = 0; i < 10; ++i)
        sum += stored(lines[i]);
    EXPECT_EQ(stored(QStringLiteral("Total")), sum);
    // 2500 + 13 + 123456789012 = 123456791525. Whole numbers of this size are exact in a double,
    // so comparing for equality is sound.
    EXPECT_EQ(sum, 2500.0 + 13 + 123456789012.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Explanation FROM Tax WHERE PERIOD_ID = 2")).toString(),
        screen->recordPage()->text(QStringLiteral("Explanation")));
    EXPECT_EQ(screen->recordPage()->text(QStringLiteral("Explanation")), u"Refund of an overpaid levy");
    // The certificate key is the one of the row as stored.
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    auto row = connection.query(QStringLiteral("SELECT * FROM Tax WHERE PERIOD_ID = 2"));
    // The stored key is kept before it is worked out again from the row's values in the recordset.
    // Equal keys show that the key was set from the final contents and not from an earlier state
    // of the row.
    const qint32 key = row->value(QStringLiteral("CERT_KEY")).toLong();
    entry::modCOE::SetCertKeysInRs(QStringLiteral("Tax"), *row, true);
    EXPECT_EQ(row->value(QStringLiteral("CERT_KEY")).toLong(), key);
}

TEST_F(frmTaxTest, CancelledOrFailedSavesStoreNothing)
{
    auto screen = openTax();
    ASSERT_TRUE(screen);
    chooseType(*screen, 1, true);
    addRecord(*screen, Marrowmere, AlderCreek);
    // The record was never saved, so cancelling it leaves the type without rows and the screen
    // says so again.
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->cmdRecalculate->isEnabled());
    EXPECT_EQ(rows(), 0);

    addRecord(*screen, Marrowmere, AlderCreek);
    typeInto(*screen, QStringLiteral("Secured"), QStringLiteral("4"));
    // Makes each insert into Tax fail inside the database, so the failure comes in the middle of
    // the save and not from a check on the screen.
    execute(QStringLiteral("CREATE TRIGGER FailSave BEFORE INSERT ON Tax BEGIN SELECT RAISE(ABORT, 'full'); END"));
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 0);
    // The status row must not record a change that was not stored.
    EXPECT_TRUE(statusValue(29, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // After a failed save the record stays unsaved with its 4 in place, so the same save succeeds
    // once the trigger is gone.
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Secured")), 4.0);
    execute(QStringLiteral("DROP TRIGGER FailSave"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 1);
}

TEST(TwoListMoverTest, MovesAsTheUserExpects)
{
    QListWidget left;
    QListWidget right;
    screens::dialogs::TwoListMover mover(left, right);
    const auto texts = [](const QListWidget& list) {
        QStringList all;
        for (int i = 0; i < list.count(); ++i)
            all << list.item(i)->text();
        return all;
    };
    left.addItems({"a", "b", "c", "d"});
    // Nothing is selected yet, so the move does nothing and must not count as a change.
    mover.moveSelected(left, right);
    EXPECT_FALSE(mover.changed());
    left.item(0)->setSelected(true);
    left.item(2)->setSelected(true);
    mover.moveSelected(left, right);
    // Items a and c were selected and arrive as c, a: the lower one in the list is moved first.
    EXPECT_EQ(texts(right), (QStringList{"c", "a"}));
    EXPECT_TRUE(mover.changed());
    right.item(0)->setSelected(true);
    mover.moveSelected(right, left);
    // The moved item goes to the end of the target list, not back to its former place.
    EXPECT_EQ(texts(left), (QStringList{"b", "d", "c"}));
    mover.moveAll(left, right);
    // Moving all keeps the order of the list and appends it behind what is there: a, then b, d, c.
    EXPECT_EQ(texts(right), (QStringList{"a", "b", "d", "c"}));
    EXPECT_EQ(left.count(), 0);
    mover.moveAll(right, left);
    EXPECT_EQ(texts(left), (QStringList{"a", "b", "d", "c"}));
}

TEST_F(frmTaxTest, CopyReplacesP2RowsOfTheChosenDistrictsInOneTransaction)
{
    // Secured and Total get the same amount, and the certificate key is set to 1 as a marker that
    // the copy is expected to replace.
    const auto insert = [this](int period, int residence, int type, double secured) {
        execute(QStringLiteral("INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TaxType, Secured, Total, CERT_KEY) "
                               "VALUES (2017, ?, 51, 10512, 0, 51, ?, ?, ?, ?, 1)"),
            {period, residence, type, secured, secured});
    };
    // Three P-1 rows of two districts. 61040 has both tax types but only type 1 in P-2, so the
    // copy has to replace one row and add another.
    insert(1, 61040, 0, 10);
    insert(1, 61040, 1, 11);
    insert(1, 61010, 1, 12);
    insert(2, 61040, 1, 99); // replaced
    insert(2, 61010, 1, 98); // not chosen: stays
    // The dialog runs here without its screen, so the test fills in the global context itself,
    // before Form_Load reads the districts.
    core::gGlobalParam.FormNo = 29;
    core::gGlobalParam.formname = QStringLiteral("TAX");
    core::gGlobalParam.ReportPeriod = 2;

    screens::dialogs::frmTaxCopy dialog;
    ASSERT_TRUE(dialog.Form_Load());
    // Two entries for three rows: a district is listed once, however many tax types it has. The
    // key comes first in the text, filled with blanks to ten characters.
    ASSERT_EQ(dialog.lstSchools->count(), 2);
    EXPECT_EQ(dialog.lstSchools->item(0)->text(), QStringLiteral("61010     ") + AlderCreek);
    prompter.expect(PromptKind::Message);
    dialog.cmdAddNew->click();
    EXPECT_EQ(tests::messagesOf(prompter).back(), u"No Records to Copy");

    dialog.lstSchools->item(1)->setSelected(true);
    dialog.cmdRight->click();
    // A failure half way leaves P-2 as it was.
    execute(QStringLiteral("CREATE TRIGGER FailCopy BEFORE INSERT ON Tax WHEN NEW.TaxType = 1 BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END"));
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    dialog.cmdAddNew->click();
    EXPECT_EQ(rows(QStringLiteral("PERIOD_ID = 2")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Secured FROM Tax WHERE PERIOD_ID = 2 AND RES_SCHOOL_DISTRICT_ID = 61040"))
                  .toDouble(),
        99.0);
    EXPECT_FALSE(core::gTaxCopyStatus);
    execute(QStringLiteral("DROP TRIGGER FailCopy"));

    prompter.expect(PromptKind::Message);
    // The district is not chosen again: the failed attempt left it in the copy list.
    dialog.cmdAddNew->click();
    EXPECT_EQ(tests::messagesOf(prompter).back(), u"Copy operation completed");
    EXPECT_TRUE(core::gTaxCopyStatus);
    EXPECT_EQ(dialog.lstSelected->count(), 0);
    EXPECT_EQ(dialog.lstSchools->count(), 2);
    // The rows are 10 and 11 for the chosen district and the untouched 98 for the other one.
    EXPECT_EQ(rows(QStringLiteral("PERIOD_ID = 2")), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Secured FROM Tax WHERE PERIOD_ID = 2 AND RES_SCHOOL_DISTRICT_ID = 61040 "
                                    "AND TaxType = 1"))
                  .toDouble(),
        11.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Secured FROM Tax WHERE PERIOD_ID = 2 AND RES_SCHOOL_DISTRICT_ID = 61010"))
                  .toDouble(),
        98.0);
    // The 98 row was also inserted with key 1, so the copy sets the keys anew for the rows of the
    // period it did not copy as well.
    EXPECT_EQ(rows(QStringLiteral("PERIOD_ID = 2 AND CERT_KEY = 1")), 0);
    EXPECT_EQ(statusValue(29, QStringLiteral("NUM_RECORD")).toLong(), 3);
    EXPECT_EQ(statusValue(29, QStringLiteral("NUM_ERROR")).toLong(), 0);

    // Closing right after a copy asks nothing.
    dialog.cmdCancel->click();
}

} // namespace
