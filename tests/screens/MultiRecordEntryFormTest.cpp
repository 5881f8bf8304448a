/*
 * Tests the entry form that shows one record of many at a time, against a small holder table built
 * only for these tests. The fixture creates the table, and its form description routes the
 * new-record dialog and the partner caption back to fixture members. A test stores partners, opens
 * the screen, clicks its buttons and then reads both the screen and the database. Order matters:
 * the rows, withEditCheck and the prompt expected of an empty screen must be in place before
 * open(), while choices and unreadablePartner are read whenever the form calls back.
 */
#include "entry/MultiRecordEntryForm.h"

#include "core/Globals.h"
#include "entry/FieldGridControl.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <deque>
#include <functional>

namespace {

using entry::MultiRecordEntryForm;
using entry::RecordKey;
using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;

const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");

// A holder keyed by partner number (not by residence), with two figures and
// their total on one page, a label that shows the partner, and a dialog that
// answers from a list the test fills.
const entry::PageDescription& partnerPage()
{
    static const entry::PageDescription page = [] {
        entry::PageDescription description;
        description.moduleName = QStringLiteral("ctlPartnerFixture");
        // size() is read before push_back adds the field, so Figure_A gets tab index 1 at 600 and
        // Figure_B tab index 2 at 1000.
        for (const char* name : {"Figure_A", "Figure_B"})
            description.fields.push_back({.name = QString::fromLatin1(name), .tabIndex = int(description.fields.size() + 1),
                .rect = {3000, 600 + 400 * int(description.fields.size()), 1380, 300}});
        description.labels.push_back({QStringLiteral("lblPartner"), -1, QString(), {120, 60, 0, 300}, true,
            Qt::AlignLeft, QString(), true});
        return description;
    }();
    return page;
}

// Gives each test a logged-on user, a selected holder in period 2 and an empty partner table. The
// callbacks in description() capture this fixture, so a screen must not outlive the test that
// opened it.
class MultiRecordFrame : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        // The key 51, 61040, 0 is the one storePartners() writes; rows under another key would not
        // belong to the holder on screen.
        selectScreen(QStringLiteral("ATT_SD_SUPP"), {51, 61040, 0});
        execute(QStringLiteral("CREATE TABLE PARTNER_FIXTURE (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT "
                               "NULL, COUNTY_ID INTEGER NOT NULL, SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID "
                               "INTEGER NOT NULL, PARTNER_NO INTEGER NOT NULL, PARTNER_NAME TEXT(50), Figure_A DOUBLE, "
                               "Figure_B DOUBLE, CERT_KEY INTEGER, PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, PARTNER_NO))"));
    }

    // Partners stored before the screen opens, in this order.
    void storePartners(std::initializer_list<qint32> partners)
    {
        // Figure_A holds the partner number itself, so the figure tells which record is shown:
        // partner 7 shows 7.0. Figure_B starts at 0.
        for (const qint32 partner : partners)
            execute(QStringLiteral("INSERT INTO PARTNER_FIXTURE (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                   "SCHOOL_DISTRICT_ID, SCHOOL_ID, PARTNER_NO, PARTNER_NAME, Figure_A, Figure_B) "
                                   "VALUES (2017, 2, 51, 61040, 0, ?, ?, ?, 0)"),
                {partner, QStringLiteral("Partner %1").arg(partner), double(partner)});
    }

    entry::MultiRecordEntryFormDescription description()
    {
        entry::MultiRecordEntryFormDescription d;
        d.form.formCode = QStringLiteral("PARTNER_FIXTURE");
        d.form.formNumber = 25;
        d.form.moduleName = QStringLiteral("frmPartnerFixture");
        d.form.windowSize = QSize(900, 550);
        d.form.rowKey = entry::leaPeriodRowKey();
        d.form.hasEditCheck = withEditCheck;
        d.form.pages = {{QStringLiteral("Partners"), QStringLiteral("ctlPartnerFixture1"),
            [](QWidget* parent) { return new entry::FieldGridControl(partnerPage(), parent); }}};
        d.recordKey = {QStringLiteral("PARTNER_NO")};
        d.recordNames = [](const core::clsGlobalParam&, const RecordKey& key) {
            return std::vector<std::pair<QString, Value>>{
                {QStringLiteral("PARTNER_NAME"), Value(QStringLiteral("Partner %1").arg(key[0].toLong()))}};
        };
        // Takes the place of the dialog with the front of choices. An empty list and a leading 0
        // both mean closed without a choice, but the 0 is used up: {0, 4} gives no record first
        // and partner 4 next.
        d.chooseNewRecord = [this](MultiRecordEntryForm&) -> std::optional<RecordKey> {
            ++dialogsShown;
            if (choices.empty() || choices.front() == 0) {
                if (!choices.empty())
                    choices.pop_front();
                return std::nullopt;
            }
            const qint32 partner = choices.front();
            choices.pop_front();
            return RecordKey{Value(partner)};
        };
        // Throws before the caption is touched, so a failed showing leaves the label to the form.
        // An empty key has no partner and clears the label.
        d.showRecordKey = [this](entry::FieldGridControl& page, const RecordKey& key) {
            if (!key.empty() && key[0].toLong() == unreadablePartner)
                throw platform::errors::AppError(3021, QStringLiteral("The partner cannot be read"));
            page.setCaption(QStringLiteral("lblPartner"), key.empty() ? QString() : key[0].toString());
        };
        // Copies the partner into the screen's own context, where the Cancel test reads it back to
        // see that the context follows the record shown.
        d.recordToContext = [](core::clsGlobalParam& GParam, const RecordKey& key, const platform::db::Recordset*) {
            GParam.ReschdistId = key[0].toLong();
        };
        return d;
    }

    // Returns null when Form_Load() fails, so callers assert on the pointer first. A failed
    // activation is recorded as a test failure, yet the screen is still returned.
    std::unique_ptr<MultiRecordEntryForm> open()
    {
        auto screen = std::make_unique<MultiRecordEntryForm>(description());
        if (!screen->Form_Load())
            return nullptr;
        EXPECT_TRUE(showActive(*screen));
        return screen;
    }

    qint64 rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_FIXTURE")).toLong(); }

    // Runs the bar's states with or without the screen's edit check.
    void expectBarStates();

    // Whether the screen has an edit check (Check/Save).
    bool withEditCheck = true;
    // The partners the dialog chooses next; 0 closes it without a choice.
    std::deque<qint32> choices;
    int dialogsShown = 0;
    // A stored partner whose showing fails.
    qint32 unreadablePartner = 0;
};

// What the bar shows: the counter and which of First, Previous, Next, Last,
// Add New, Delete, Cancel, Save, Check/Save are enabled.
struct Bar {
    QString counter;
    QString enabled; // one letter per button, '-' when disabled: "FPNLADCSK"
};

// Puts each button's state at the letter with the same index, so both lists must keep the same
// order and length. S is cmdRecalculate, the Save button. On the first of three records First and
// Previous are off, which gives "--NLADCSK".
Bar barOf(const MultiRecordEntryForm& screen)
{
    const QPushButton* buttons[] = {screen.cmdMoveFirst, screen.cmdMovePrevious, screen.cmdMoveNext,
        screen.cmdMoveLast, screen.cmdAddNew, screen.cmdDelete, screen.cmdCancel, screen.cmdRecalculate,
        screen.cmdEditCheck};
    const QString letters = QStringLiteral("FPNLADCSK");
    QString enabled;
    for (int i = 0; i < 9; ++i)
        enabled += buttons[i]->isEnabled() ? letters[i] : QChar(u'-');
    return {screen.Text2->text(), enabled};
}

} // namespace

// Brings a fresh screen into each state of the table and compares the counter, the buttons and the
// two save menu items. The letters are written for a screen with an edit check and adjusted for
// one without. If a screen does not open, the ASSERT returns from this method and the remaining
// states are not run.
void MultiRecordFrame::expectBarStates()
{
    const struct {
        const char* state;
        std::initializer_list<qint32> stored;
        std::function<void(MultiRecordEntryForm&)> act;
        Bar bar;
    } cases[] = {
        {"no rows", {}, nullptr, {" 0 of 0 ", "----A----"}},
        {"one row", {7}, nullptr, {"1 of 1", "----ADCSK"}},
        {"first of several", {7, 3, 9}, nullptr, {"1 of 3", "--NLADCSK"}},
        {"middle of several", {7, 3, 9}, [](auto& s) { s.cmdMoveNext->click(); }, {"2 of 3", "FPNLADCSK"}},
        {"last of several", {7, 3, 9}, [](auto& s) { s.cmdMoveLast->click(); }, {"3 of 3", "FP--ADCSK"}},
        {"editing", {7, 3}, [](auto& s) { tests::typeInto(s, QStringLiteral("Figure_A"), QStringLiteral("2")); },
            {"1 of 2", "------CSK"}},
        {"pending Add New", {7, 3, 9},
            [this](auto& s) {
                // The new record counts before it is saved: three stored rows show "4 of 4", and
                // moving, adding and deleting are off while it is pending.
                choices = {5};
                s.cmdAddNew->click();
            },
            {"4 of 4", "------CSK"}},
        {"after Save", {7, 3},
            [this](auto& s) {
                choices = {5};
                s.cmdAddNew->click();
                s.cmdRecalculate->click();
            },
            {"3 of 3", "FP--ADCSK"}},
        {"after Cancel", {7, 3},
            [this](auto& s) {
                choices = {5};
                s.cmdAddNew->click();
                s.cmdCancel->click();
            },
            {"1 of 2", "--NLADCSK"}},
        {"after deleting the last row", {7},
            [this](auto& s) {
                prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
                s.cmdDelete->click();
            },
            {" 0 of 0 ", "----A----"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The cases share one table and one program, so the rows and the activation flag are reset
        // before each screen opens.
        execute(QStringLiteral("DELETE FROM PARTNER_FIXTURE"));
        storePartners(c.stored);
        core::gEntryFormActivated = false;
        if (c.stored.size() == 0)
            prompter.expect(PromptKind::Message);
        auto screen = open();
        ASSERT_TRUE(screen);
        if (c.act)
            c.act(*screen);
        const Bar bar = barOf(*screen);
        QString enabled = c.bar.enabled;
        if (!withEditCheck)
            enabled.replace(u'K', u'-'); // Check/Save stays off in every state
        EXPECT_EQ(bar.counter, c.bar.counter);
        EXPECT_EQ(bar.enabled, enabled);
        // In the table S and K are on or off together, so the unadjusted letters tell whether Save
        // is on. The next check takes the adjusted ones: without an edit check "SK" has become
        // "S-", and the menu's Check/Save must be off.
        EXPECT_EQ(screen->mnuFile_Save->isEnabled(), c.bar.enabled.endsWith(u"SK"));
        EXPECT_EQ(screen->mnuFile_SaveAndCheck->isEnabled(), enabled.endsWith(u"SK"));
        EXPECT_TRUE(prompter.scriptDone());
        // Hidden, not closed: closing with unsaved edits asks a question, and the editing and
        // pending states end unsaved.
        screen->hide();
    }
}

TEST_F(MultiRecordFrame, TheCounterAndTheButtonsFollowTheState) { expectBarStates(); }

TEST_F(MultiRecordFrame, WithoutAnEditCheckCheckSaveStaysOffInEveryState)
{
    withEditCheck = false;
    expectBarStates();
}

// With no edit check to run, Save, the save at closing and Delete must each write the check date
// themselves, together with zero errors and warnings and the number of records.
TEST_F(MultiRecordFrame, WithoutAnEditCheckSavesAndDeletesRecordTheRowsAsChecked)
{
    withEditCheck = false;
    storePartners({7, 3});
    // Starts with 4 errors and 1 warning, so the zeros expected later prove a write. The check
    // date is not given and must still be null after Ctrl+K.
    execute(QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, FORM_NO, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER) "
                           "VALUES (2017, 2, 51, 61040, 0, 25, 4, 1, 99)"));
    auto screen = open();
    ASSERT_TRUE(screen);
    const auto expectChecked = [this](const char* after, qint64 records) {
        SCOPED_TRACE(after);
        const Value checked = statusValue(25, QStringLiteral("LAST_EDIT_CHECK_DATE"));
        ASSERT_FALSE(checked.isNull());
        EXPECT_EQ(checked.toDateTime(), statusValue(25, QStringLiteral("LAST_MODIFIED_DATE")).toDateTime());
        EXPECT_EQ(statusValue(25, QStringLiteral("NUM_ERROR")).toLong(), 0);
        EXPECT_EQ(statusValue(25, QStringLiteral("NUM_WARNING")).toLong(), 0);
        EXPECT_EQ(statusValue(25, QStringLiteral("NUM_RECORD")).toLong(), records);
        // Cleared so that the next step has to write the date anew and cannot pass on this one. A
        // failed ASSERT above leaves only the lambda, and the test goes on.
        execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE FORM_NO = 25"));
    };
    QTest::keyClick(screen->recordPage(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(statusValue(25, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull()) << "Ctrl+K runs nothing";

    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("2"));
    screen->cmdRecalculate->click();
    expectChecked("Save", 2);

    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("5"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    ASSERT_TRUE(screen->close());
    expectChecked("the closing save", 2);

    screen = open();
    ASSERT_TRUE(screen);
    // One of the two records remains, so only the confirmation is expected, without the prompt to
    // add a record.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 1);
    expectChecked("Delete of one of two records", 1);
}

// Neither the stored partners 7, 3, 9 nor the added 1 follow number order, so a sort by partner
// number would show up here.
TEST_F(MultiRecordFrame, RecordsShowInTheOrderTheyWereStoredAndANewOneStaysLast)
{
    storePartners({7, 3, 9});
    auto screen = open();
    ASSERT_TRUE(screen);
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        shown << screen->recordPage()->caption(QStringLiteral("lblPartner"));
        // On the last record Next is disabled, and click() does nothing on a disabled button, so
        // the third pass stays there.
        screen->cmdMoveNext->click();
    }
    EXPECT_EQ(shown, (QStringList{"7", "3", "9"}));
    choices = {1};
    screen->cmdAddNew->click();
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblPartner")), u"1");
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Figure_A")), 0.0);
    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("4"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(screen->Text2->text(), u"4 of 4");
    EXPECT_EQ(scalar(QStringLiteral("SELECT PARTNER_NAME FROM PARTNER_FIXTURE WHERE PARTNER_NO = 1")).toString(),
        u"Partner 1");
    // A second save updates the same row.
    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("6"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Figure_A FROM PARTNER_FIXTURE WHERE PARTNER_NO = 1")).toDouble(), 6.0);
    EXPECT_EQ(statusValue(25, QStringLiteral("NUM_RECORD")).toLong(), 4);
}

// Cancel must restore the figures, the caption and the context together. The save afterwards shows
// that edits reach the stored row again and add no second one.
TEST_F(MultiRecordFrame, CancelDropsAPendingNewRecord)
{
    storePartners({7});
    auto screen = open();
    ASSERT_TRUE(screen);
    choices = {5};
    screen->cmdAddNew->click();
    ASSERT_TRUE(screen->isNewRecordPending());
    tests::typeInto(*screen, QStringLiteral("Figure_B"), QStringLiteral("8"));
    screen->cmdCancel->click();
    EXPECT_FALSE(screen->isNewRecordPending());
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblPartner")), u"7");
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Figure_A")), 7.0);
    EXPECT_EQ(screen->GParam.ReschdistId, 7);
    tests::typeInto(*screen, QStringLiteral("Figure_B"), QStringLiteral("2"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Figure_B FROM PARTNER_FIXTURE")).toDouble(), 2.0);
}

TEST_F(MultiRecordFrame, AnEmptyScreenPromptsOnceAndAClosedDialogPromptsAgain)
{
    prompter.expect(PromptKind::Message);
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->strEntryMode, u"AddNew");
    EXPECT_EQ(QApplication::focusWidget(), screen->cmdAddNew);
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    // Activating the window again does not repeat the prompt.
    screen->hide();
    EXPECT_TRUE(showActive(*screen));
    EXPECT_EQ(prompter.prompts().size(), 1u);

    // A dialog closed without a choice brings the prompt again, and the entry mode goes from
    // "AddNew" to empty with nothing left to save.
    choices = {0};
    prompter.expect(PromptKind::Message);
    screen->cmdAddNew->click();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_EQ(screen->strEntryMode, u"");
    EXPECT_FALSE(screen->isDirty());

    choices = {4};
    // Choosing a partner is enough to make the screen dirty, before any figure is typed, because
    // the record is not stored yet.
    screen->cmdAddNew->click();
    EXPECT_TRUE(screen->recordPage()->isEnabled());
    EXPECT_TRUE(screen->isDirty());
    // Cancel of the only, pending record returns to the empty screen.
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    EXPECT_EQ(rows(), 0);
}

TEST_F(MultiRecordFrame, AFailedMoveIsReportedAndLeavesTheRecordShownBefore)
{
    storePartners({7, 3, 9});
    auto screen = open();
    ASSERT_TRUE(screen);
    screen->cmdMoveNext->click();
    // Partner 9 is the last of 7, 3, 9, so from 3 in the middle both Next and Last run into it.
    unreadablePartner = 9;
    for (QPushButton* failing : {screen->cmdMoveNext, screen->cmdMoveLast}) {
        SCOPED_TRACE(failing->objectName().toStdString());
        errors.expect(platform::errors::ErrorAction::Ignore);
        failing->click();
        ASSERT_FALSE(errors.reports().empty());
        EXPECT_EQ(errors.reports().back().procedure, failing->objectName() + QStringLiteral("_Click"));
        EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblPartner")), u"3");
        EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Figure_A")), 3.0);
        const Bar bar = barOf(*screen);
        EXPECT_EQ(bar.counter, u"2 of 3");
        // All letters on means the position is still the middle record; on the third, Next and
        // Last would be off.
        EXPECT_EQ(bar.enabled, u"FPNLADCSK");
        EXPECT_FALSE(screen->isDirty());
    }
    EXPECT_EQ(errors.reports().size(), 2u);
    unreadablePartner = 0;
    screen->cmdMoveLast->click();
    EXPECT_EQ(screen->Text2->text(), u"3 of 3");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblPartner")), u"9");
}
