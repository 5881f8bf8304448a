/*
 * Follows one small school through its life on the Necessary Small School screen: added through
 * the modal dialog, filled in, saved, answered as not funded, cancelled or deleted. The tests act
 * through the screen's own buttons and boxes and then read the NSS table and the district's status
 * row to see what was written. Prompts are scripted before the action that raises them, and the
 * new-record dialog is answered by a timer, because the click that opens it does not return until
 * it closes. A record added this way stays pending in the screen until a save writes it, so a
 * cancel before that leaves the table empty.
 */
#include "screens/district/NSS/frmNSS.h"

#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "screens/district/NSS/ctlNSS_1.h"
#include "screens/district/NSS/frmBRL_SD_NSES_ADA_NewRec.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::Value;
using platform::ui::PromptKind;
using screens::district::frmBRL_SD_NSES_ADA_NewRec;
using screens::district::frmNSS;
using tests::typeInto;

const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
const QString SummitRidge = QStringLiteral("Summit Ridge High");
constexpr qint32 SummitRidgeId = 5130121;

// Answers the next new-record dialog: picks the school by name and presses
// "Add Record"; an empty name presses "Cancel" instead.
void answerNewRecordDialog(const QString& school)
{
    // The dialog runs its own event loop inside the Add New click, so the test cannot act on it
    // after the click. The timer is started beforehand and fires within that loop, trying every 5
    // ms until the dialog is up.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, school] {
        // The cast gives null for a different modal window or for none, and the timer then simply
        // tries again at the next tick.
        auto* dialog = qobject_cast<frmBRL_SD_NSES_ADA_NewRec*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before a button is pressed, so that a further tick cannot act on the dialog a
        // second time. The timer is removed by deleteLater() because its own signal is still being
        // delivered.
        timer->stop();
        timer->deleteLater();
        if (school.isEmpty()) {
            dialog->cmdCancel->click();
            return;
        }
        tests::choose(dialog->dcoSCHOOL, school);
        dialog->cmdAddNew->click();
    });
    timer->start();
}

// Quarry Hill Unified reports its one necessary small school, Summit Ridge
// High, at P-2.
class frmNSSTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("NSS"), {51, 61040, 0});
    }

    // Opens the screen, which shows its notice once.
    std::unique_ptr<frmNSS> openWithNotice()
    {
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmNSS>();
        // Looks at the first message of the test, so this helper fits tests that open the screen
        // before any other message has been shown.
        EXPECT_TRUE(tests::messagesOf(prompter).value(0).startsWith(
            u"Necessary Small School ADA is a subset of School District Attendance. \r\nEnsure"));
        return screen;
    }

    std::unique_ptr<frmNSS> openEmpty()
    {
        // Without a stored school two messages come up while the screen opens: the notice first
        // and then the request to add a record. The checks below rely on that order.
        prompter.expect(PromptKind::Message);
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmNSS>();
        EXPECT_TRUE(tests::messagesOf(prompter).value(0).startsWith(u"Necessary Small School ADA is a subset"));
        EXPECT_EQ(tests::messagesOf(prompter).value(1), AddNewPrompt);
        return screen;
    }

    void addRecord(frmNSS& screen, const QString& school)
    {
        // The timer must be running before the click, since the click blocks in the dialog.
        // Afterwards the screen is activated by hand and waited for, so that typing in the test
        // reaches a window that has the focus.
        answerNewRecordDialog(school);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    Value stored(const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM NSS WHERE SCHOOL_ID = ?").arg(column), {SummitRidgeId});
    }
    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM NSS")).toLong(); }
};

} // namespace

TEST_F(frmNSSTest, AddsASmallSchoolAndSavesItsFundingFiguresAndTheDistrictStatusRow)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    // With no record the whole record page is disabled, and not just its boxes.
    EXPECT_FALSE(screen->recordPage()->isEnabled());

    addRecord(*screen, SummitRidge);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(screen->page()->SCHOOL_ID(), QString::number(SummitRidgeId));
    // A new school starts funded.
    EXPECT_EQ(screen->page()->FundAsNSSYN(), u"YES");
    // A high school: the employees box is open, the teachers box is not.
    EXPECT_TRUE(tests::boxOf(*screen, QStringLiteral("NumberOfFTEEmployees"))->isEnabled());
    EXPECT_FALSE(tests::boxOf(*screen, QStringLiteral("NumberOfFTTeachers"))->isEnabled());
    typeInto(*screen, QStringLiteral("NumberOfFTEEmployees"), QStringLiteral("4"));
    typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("80"));
    // Until this save the school exists only in the screen. The save writes the NSS row and the
    // district's status row together, and the checks below look at both.
    save(*screen);

    EXPECT_EQ(records(), 1);
    EXPECT_TRUE(stored(QStringLiteral("FundAsNSSYN")).toBool());
    EXPECT_EQ(stored(QStringLiteral("NumberOfFTEEmployees")).toDouble(), 4.0);
    EXPECT_EQ(stored(QStringLiteral("RegularADA_Grades9TO12")).toDouble(), 80.0);
    // The side that was never filled in is stored with a single space as its code and Null as its
    // basis. Null matters here, because 0 would mean the prior year.
    EXPECT_EQ(stored(QStringLiteral("EdCodeNSES")).toString(), u" ");
    EXPECT_TRUE(stored(QStringLiteral("CYOrPYFundingNSES")).isNull());
    EXPECT_NE(stored(QStringLiteral("CERT_KEY")).toLong(), 0);
    // The status row is the district's (school 0).
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = 115 AND SCHOOL_ID <> 0"))
                  .toLong(),
        0);
    EXPECT_EQ(statusValue(115, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // The certificate number in the status row and the key the screen holds must agree after a
    // save. Printing later shows that number.
    EXPECT_EQ(statusValue(115, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSTest, TheBoxClickedTakesTheFocusAndTheValueWhenTheClickActivatesTheScreen)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, SummitRidge);
    // The screen comes back active only with the click into a box (no window
    // manager gives it back when a dialog closes): the click's box keeps the
    // focus, whether the record was a pending new one or a stored one.
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "stored" : "new");
        // The two rounds use different boxes, so a value kept from the first round cannot make the
        // second one pass.
        const QString field = saved ? QStringLiteral("RegularADA_Grades9TO12") : QStringLiteral("PY_NumberOfFTEEmployees");
        platform::ui::GTMaskNum* clicked = tests::boxOf(*screen, field);
        ASSERT_TRUE(clicked && clicked->isEnabled());
        // A second window takes the activation away, and the click then reaches a box of an
        // inactive screen. Activating the screen afterwards must leave the focus on that box and
        // not move it to the one the screen would choose.
        QWidget elsewhere;
        ASSERT_TRUE(showActive(elsewhere));
        QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->rect().center());
        elsewhere.hide();
        ASSERT_TRUE(showActive(*screen));
        EXPECT_EQ(QApplication::focusWidget(), clicked);
        // Selecting everything first makes the typed 12 replace the figure in the box instead of
        // being added to its digits.
        QTest::keyClick(clicked, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(clicked, QStringLiteral("12"));
        EXPECT_EQ(tests::shownValue(*screen, field), 12.0);
        // The employees box must stay at 0, which shows that the typed digits did not land there.
        EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("NumberOfFTEEmployees")), 0.0);
        // The save turns the pending record into a stored one, and that is the state the second
        // round needs.
        if (!saved)
            save(*screen);
    }
    EXPECT_EQ(stored(QStringLiteral("PY_NumberOfFTEEmployees")).toDouble(), 12.0);
    EXPECT_EQ(stored(QStringLiteral("NumberOfFTEEmployees")).toDouble(), 0.0);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSTest, CancelOfAPendingSchoolDropsItAndClosingTheDialogAddsNothing)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    // Leaving the dialog without a choice: the screen asks for Add New again.
    prompter.expect(PromptKind::Message);
    // The empty name makes the timer press Cancel, so no record is added and the screen repeats
    // its request.
    addRecord(*screen, QString());
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->isNewRecordPending());

    addRecord(*screen, SummitRidge);
    ASSERT_TRUE(screen->isNewRecordPending());
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    EXPECT_FALSE(screen->isNewRecordPending());
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    // With the pending school dropped there is no record to write, and the save must not bring it
    // back into the table.
    save(*screen);
    EXPECT_EQ(records(), 0);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSTest, NewRecordDialogOffersTheDistrictsSmallSchoolsAndRefusesOneWithARow)
{
    core::clsGlobalParam context = core::gGlobalParam;
    context.FormNo = 115;
    {
        frmBRL_SD_NSES_ADA_NewRec dialog(context);
        EXPECT_EQ(dialog.lblSchool->text(), u"Small School");
        QStringList offered;
        for (int i = 0; i < dialog.dcoSCHOOL->count(); ++i)
            offered << dialog.dcoSCHOOL->itemText(i);
        EXPECT_EQ(offered, QStringList{SummitRidge});

        // Nothing picked.
        prompter.expect(PromptKind::Message);
        dialog.cmdAddNew->click();
        EXPECT_EQ(tests::messagesOf(prompter).value(0), u"Please select a school");
        // CloseMode() becomes true only when a school was accepted. It stays false after a refusal
        // and also after Cancel, so it tells the two ways of leaving the dialog apart.
        EXPECT_FALSE(dialog.CloseMode());
    }
    // The same school with a row only in another period is accepted; with one
    // in this period it is refused.
    const QString insert = QStringLiteral(
        "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) VALUES (?, ?, 51, 61040, ?)");
    // The row lies one period later, so the check for an existing record must compare the period
    // as well as the school. Each part uses a new dialog, so no choice is carried over.
    execute(insert, {context.ReportYear, context.ReportPeriod + 1, SummitRidgeId});
    {
        frmBRL_SD_NSES_ADA_NewRec dialog(context);
        tests::choose(dialog.dcoSCHOOL, SummitRidge);
        dialog.cmdAddNew->click();
        EXPECT_TRUE(dialog.CloseMode());
        EXPECT_EQ(dialog.SchoolId(), SummitRidgeId);
    }
    execute(insert, {context.ReportYear, context.ReportPeriod, SummitRidgeId});
    {
        frmBRL_SD_NSES_ADA_NewRec dialog(context);
        tests::choose(dialog.dcoSCHOOL, SummitRidge);
        prompter.expect(PromptKind::Message);
        dialog.cmdAddNew->click();
        EXPECT_EQ(tests::messagesOf(prompter).value(1), u"Record already exists for this selection");
        EXPECT_FALSE(dialog.CloseMode());
        // A refused choice must not remain readable: the school id is 0 even though Summit Ridge
        // is still picked in the list.
        EXPECT_EQ(dialog.SchoolId(), 0);
        dialog.cmdCancel->click();
        EXPECT_FALSE(dialog.CloseMode());
    }
    // Another form's context offers nothing.
    context.FormNo = 25;
    frmBRL_SD_NSES_ADA_NewRec other(context);
    EXPECT_EQ(other.dcoSCHOOL->count(), 0);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSTest, StoredFundingAnswersBasesAndCodesShowAsStoredAndSaveUnchanged)
{
    // The code must be in the current-year table for the high-school side, the one that matches
    // the basis 1 stored below.
    execute(QStringLiteral("INSERT OR IGNORE INTO NSHSEdCodesCY (EdCode) VALUES ('EC 42284')"));
    // One school per stored answer (true, false, none), in the order they
    // were stored; the first rests on the current year under a code.
    const QString insert = QStringLiteral(
        "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FundAsNSSYN,"
        " CYOrPYFundingNSHS, EdCodeNSHS) VALUES (?, ?, 51, 61040, ?, ?, ?, ?)");
    const qint32 year = core::gGlobalParam.ReportYear;
    const qint32 period = core::gGlobalParam.ReportPeriod;
    execute(insert, {year, period, SummitRidgeId, -1, 1, QStringLiteral("EC 42284")});
    // Pairs the stored answer with the text on the page: -1 shows as "YES", 0 as "NO" and Null as
    // an empty text. The first entry describes the row inserted above, so the loop stores only the
    // other two.
    const struct {
        qint32 school;
        Value stored;
        const char* shown;
    } answers[] = {
        {SummitRidgeId, Value(-1), "YES"},
        {5130031, Value(0), "NO"},
        {5130032, Value(), ""},
    };
    for (const auto& answer : answers) {
        if (answer.school != SummitRidgeId)
            execute(insert, {year, period, answer.school, answer.stored, Value(), QStringLiteral(" ")});
    }

    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->page()->EdCodeNSHS(), u"EC 42284");
    EXPECT_EQ(screen->mintCYOrPYFundingNSHS, 1);
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        SCOPED_TRACE(answers[i].school);
        // The first record is already shown after opening, so the screen moves on only from the
        // second round. The counter then reads "1 of 3", "2 of 3" and "3 of 3".
        if (i > 0)
            screen->cmdMoveNext->click();
        EXPECT_EQ(screen->Text2->text(), QStringLiteral("%1 of 3").arg(i + 1));
        EXPECT_EQ(screen->page()->SCHOOL_ID(), QString::number(answers[i].school));
        EXPECT_EQ(screen->page()->FundAsNSSYN(), QString::fromLatin1(answers[i].shown));
        EXPECT_FALSE(screen->isDirty());
    }

    // Back on the first school, a save without edits keeps its basis and code.
    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->page()->EdCodeNSHS(), u"EC 42284");
    // Nothing was edited, yet the save writes the whole record. A basis or code lost while moving
    // through the other schools would be written over the stored one here.
    save(*screen);
    EXPECT_EQ(stored(QStringLiteral("CYOrPYFundingNSHS")).toLong(), 1);
    EXPECT_EQ(stored(QStringLiteral("EdCodeNSHS")).toString(), u"EC 42284");
    EXPECT_TRUE(stored(QStringLiteral("FundAsNSSYN")).toBool());
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSTest, DeletingOneSchoolKeepsTheOtherAndTheLastResetsTheStatusRow)
{
    const QString insert = QStringLiteral(
        "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FundAsNSSYN,"
        " NumberOfFTEEmployees) VALUES (?, ?, 51, 61040, ?, -1, ?)");
    const qint32 year = core::gGlobalParam.ReportYear;
    const qint32 period = core::gGlobalParam.ReportPeriod;
    execute(insert, {year, period, SummitRidgeId, 3});
    execute(insert, {year, period, 5130031, 5});
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    // The rows were inserted directly, so there is no status row yet. This save creates it and
    // counts both schools, which gives the deletes a number to bring down from 2 to 1 and then to
    // 0.
    save(*screen);
    ASSERT_EQ(statusValue(115, QStringLiteral("NUM_RECORD")).toLong(), 2);

    prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SCHOOL_ID FROM NSS")).toLong(), 5130031);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(screen->page()->SCHOOL_ID(), u"5130031");
    EXPECT_EQ(statusValue(115, QStringLiteral("NUM_RECORD")).toLong(), 1);

    prompter.expect(PromptKind::YesNo, platform::ui::Answer::Yes);
    // Only the last delete needs a second prompt, since the empty screen asks for a new record
    // once the question has been answered.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_EQ(statusValue(115, QStringLiteral("NUM_RECORD")).toLong(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = 115 AND SCHOOL_ID <> 0"))
                  .toLong(),
        0);
    EXPECT_TRUE(prompter.scriptDone());
}

// The parameter is the answer to the withdrawal question: true confirms it and false declines it.
class frmNSSWithdrawalTest : public frmNSSTest, public testing::WithParamInterface<bool> {};

TEST_P(frmNSSWithdrawalTest, AnsweringNoSavesOnlyOnceTheWithdrawalIsConfirmed)
{
    const bool withdraw = GetParam();
    execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                           " FundAsNSSYN, NumberOfFTEEmployees) VALUES (?, ?, 51, 61040, ?, -1, 4)"),
        {core::gGlobalParam.ReportYear, core::gGlobalParam.ReportPeriod, SummitRidgeId});
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    // The figure is edited together with the answer, so the three outcomes can be told apart: 4 is
    // the stored value, 7 the typed one and 0 the value after a withdrawal.
    typeInto(*screen, QStringLiteral("NumberOfFTEEmployees"), QStringLiteral("7"));
    QComboBox* answer = screen->page()->list(QStringLiteral("cboFundAsNSSYN"));
    answer->setCurrentIndex(answer->findText(QStringLiteral("NO")));
    ASSERT_TRUE(screen->isDirty());
    prompter.expect(PromptKind::YesNo, withdraw ? platform::ui::Answer::Yes : platform::ui::Answer::No);
    save(*screen);
    // After a declined withdrawal the whole save is given up, including the typed 7, so the table
    // still holds the answer yes and the figure 4.
    EXPECT_EQ(stored(QStringLiteral("FundAsNSSYN")).toBool(), !withdraw);
    // A withdrawn school keeps no figures; a declined withdrawal saves nothing.
    EXPECT_EQ(stored(QStringLiteral("NumberOfFTEEmployees")).toDouble(), withdraw ? 0.0 : 4.0);
    if (withdraw) {
        EXPECT_EQ(stored(QStringLiteral("NumberOfFTTeachers")).toDouble(), 0.0);
        EXPECT_TRUE(stored(QStringLiteral("CYOrPYFundingNSHS")).isNull());
        EXPECT_FALSE(screen->isDirty());
    } else {
        // The page is funded again and keeps what was typed, unsaved.
        EXPECT_EQ(screen->page()->FundAsNSSYN(), u"YES");
        EXPECT_DOUBLE_EQ(tests::shownValue(*screen, QStringLiteral("NumberOfFTEEmployees")), 7.0);
        EXPECT_TRUE(screen->isDirty());
    }
    EXPECT_TRUE(prompter.scriptDone());
}

// The question is only for a school stored as funded: a new school and one
// stored as not funded are saved "NO" at once.
TEST_F(frmNSSTest, ASchoolNotStoredAsFundedIsSavedAsNotFundedWithoutTheQuestion)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, SummitRidge);
    QComboBox* answer = screen->page()->list(QStringLiteral("cboFundAsNSSYN"));
    answer->setCurrentIndex(answer->findText(QStringLiteral("NO")));
    save(*screen);
    EXPECT_EQ(records(), 1);
    // Null would read as false too, so this check makes sure that a real "no" was stored and not a
    // missing answer.
    EXPECT_FALSE(stored(QStringLiteral("FundAsNSSYN")).isNull());
    EXPECT_FALSE(stored(QStringLiteral("FundAsNSSYN")).toBool());
    EXPECT_FALSE(screen->isDirty());

    // Stored "NO": saved again as it is.
    answer->setCurrentIndex(answer->findText(QStringLiteral("YES")));
    answer->setCurrentIndex(answer->findText(QStringLiteral("NO")));
    ASSERT_TRUE(screen->isDirty());
    save(*screen);
    EXPECT_FALSE(stored(QStringLiteral("FundAsNSSYN")).toBool());
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(prompter.scriptDone());
}

// Bool() supplies false and true, so the test runs once for the declined and once for the
// confirmed withdrawal.
INSTANTIATE_TEST_SUITE_P(YesAndNo, frmNSSWithdrawalTest, testing::Bool());
