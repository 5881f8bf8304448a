/*
 * Tests the dialog that records why a form was corrected. The dialog takes its input from globals
 * (the form number, the LEA, a preset note and code, the required flag), so each test sets them
 * before it builds the dialog. It then drives the button handlers directly and reads the result
 * back from LEA_FORMS_STATUS. Three status rows that differ in form or school show that a save or
 * delete touches just the addressed one.
 */
#include "app/frmCORRECTION_REASON.h"
#include "core/Globals.h"
#include "app/CorrectionReasonDialog.h"
#include "tests/app/ProgramFixture.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using app::frmCORRECTION_REASON;
using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

const char* const BlankMessage = "Reason Code / Notes cannot be blank";
const char* const SavedMessage = "Correction details saved";

class CorrectionReason : public tests::ProgramFixture {
protected:
    // Sets every hand-over global the dialog reads, since globals keep their values from one test
    // to the next. The starting state is district 61040, form 21, no preset reason and the normal
    // mode.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
        core::gGlobalParam.ReportYear = 2017;
        core::gGlobalParam.ReportPeriod = 2;
        core::gGlobalParam.CountyID = 51;
        core::gGlobalParam.DistrictID = 61040;
        core::gGlobalParam.SchoolId = 0;
        core::gGlobalParam.UserGroup = 3;
        core::gPYCorrectionFormNo = 21;
        core::gPYCorrectionNote.clear();
        core::gPYReasonCode = 0;
        core::gPYReasonRequired = false;
        // The district's row, the same form of its SELPA, another form of the district.
        for (const auto& [form, school] : {std::pair{21, 0}, std::pair{21, 5199001}, std::pair{22, 0}}) {
            execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                    "FISCAL_YEAR, NUM_RECORD) VALUES (?, 51, 61040, ?, 2, 2017, 1)",
                {form, school});
        }
    }

    // The flag outlives the test, and SetUp() resets it only for tests of this fixture, so it is
    // cleared here for the others.
    void TearDown() override
    {
        core::gPYReasonRequired = false;
        ProgramFixture::TearDown();
    }

    // The correction columns of one status row: "corrected|code|note".
    QString correction(qint32 form = 21, qint32 school = 0)
    {
        // The column name goes into the statement as text because a placeholder can stand only for
        // a value; form and school are bound.
        const auto text = [&](const char* column) {
            const platform::Value v = scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = ? "
                                                            "AND SCHOOL_ID = ?")
                                                 .arg(QLatin1String(column)),
                {form, school});
            // Null is spelled out, so that a note never stored differs from an empty one: an
            // untouched row reads "No|0|<null>".
            return v.isNull() ? QStringLiteral("<null>") : v.keyText();
        };
        return QStringList{text("PY_FORMS_CORRECTED"), text("PY_REASON_CODE"), text("PY_CORRECTION_NOTE")}.join('|');
    }

    // Picks an entry as a user would. setCurrentIndex() alone doesn't emit activated(), which Qt
    // sends only for a user's choice, so the signal is emitted by hand.
    static void pick(frmCORRECTION_REASON& dialog, int entry)
    {
        dialog.cboRCode->setCurrentIndex(entry);
        Q_EMIT dialog.cboRCode->activated(entry);
    }

    static QStringList entries(const frmCORRECTION_REASON& dialog)
    {
        QStringList texts;
        for (int i = 0; i < dialog.cboRCode->count(); ++i)
            texts << dialog.cboRCode->itemText(i);
        return texts;
    }

    // Gives an empty string when nothing was prompted, so a missing prompt fails the comparison
    // instead of reading past the end of the list.
    QString lastPrompt() const { return prompter.prompts().empty() ? QString() : prompter.prompts().back().text; }
};

TEST_F(CorrectionReason, OffersTheReasonsInCodeOrderAndStoresEachEntrysOwnCode)
{
    // Leaves a gap in the codes, so that an entry's position no longer leads to its code. Entry 1
    // now has code 3; a dialog that stored position plus one would write 2.
    execute("DELETE FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 2");
    frmCORRECTION_REASON dialog;
    EXPECT_EQ(dialog.windowTitle(), "Correction Reason");
    EXPECT_EQ(entries(dialog),
        (QStringList{"Data entry error", "Revised attendance records", "Change in LEA status", "Other"}));
    EXPECT_EQ(dialog.cboRCode->currentIndex(), -1);
    EXPECT_TRUE(dialog.cmdSave->isEnabled());
    EXPECT_FALSE(dialog.cmdDelete->isEnabled());
    EXPECT_FALSE(dialog.isChanged());

    pick(dialog, 1);
    EXPECT_TRUE(dialog.isChanged());
    // The outer blanks are there on purpose: the stored note must keep them.
    dialog.txtnotes->setPlainText(QStringLiteral("  Recounted the March register  "));
    prompter.expect(PromptKind::Message);
    EXPECT_TRUE(dialog.cmdSave_Click());
    EXPECT_EQ(lastPrompt(), SavedMessage);
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
    EXPECT_EQ(correction(), "Yes|3|  Recounted the March register  ");
    // The SELPA's row of the same form and the district's row of another form must stay untouched.
    EXPECT_EQ(correction(21, 5199001), "No|0|<null>");
    EXPECT_EQ(correction(22, 0), "No|0|<null>");
    // Once a correction is stored there is something to delete, so the button that started
    // disabled is now enabled.
    EXPECT_TRUE(dialog.cmdDelete->isEnabled());
    EXPECT_FALSE(dialog.isChanged());
}

TEST_F(CorrectionReason, ABlankReasonOrNoteIsRefusedAndALongNoteIsCut)
{
    // A null `stored` marks a case that must be refused; otherwise it gives the expected length.
    // Only blanks count as no note: five blanks are refused, while blank, line break, blank is
    // stored with all 3 characters. A note of 1200 characters is cut to 1000.
    const struct {
        const char* name;
        int entry;
        QString note;
        const char* stored; // the length of the note stored
    } cases[] = {
        {"no reason", -1, QStringLiteral("A note"), nullptr},
        {"no note", 0, QString(), nullptr},
        {"blanks only", 0, QStringLiteral("     "), nullptr},
        {"a line break is a note", 0, QStringLiteral(" \n "), "3"},
        {"a long note", 0, QString(1200, QLatin1Char('x')), "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the rows, because a correction saved by one case would hide a refusal in the
        // next.
        execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'No', PY_REASON_CODE = 0, PY_CORRECTION_NOTE = NULL");
        frmCORRECTION_REASON dialog;
        // Entry -1 means that no reason is picked at all, so the selection stays as the dialog
        // opened.
        if (c.entry >= 0)
            pick(dialog, c.entry);
        dialog.txtnotes->setPlainText(c.note);
        // A prompter for each case, so that its last prompt can't come from the case before.
        platform::ui::ScriptedPrompter prompts;
        prompts.expect(PromptKind::Message);
        EXPECT_EQ(dialog.cmdSave_Click(), c.stored != nullptr);
        EXPECT_EQ(prompts.prompts().back().text, c.stored ? SavedMessage : BlankMessage);
        if (c.stored) {
            EXPECT_EQ(scalar("SELECT length(PY_CORRECTION_NOTE) FROM LEA_FORMS_STATUS WHERE FORM_NO = 21 "
                             "AND SCHOOL_ID = 0")
                          .toLong(),
                QString::fromLatin1(c.stored).toInt());
        } else {
            EXPECT_EQ(correction(), "No|0|<null>");
        }
    }
}

TEST_F(CorrectionReason, CloseAsksOnlyAfterAReasonWasPickedAndEmptiesTheHandOverValues)
{
    // `script` lists the prompts in the order they must come, with their answers. With Yes, the
    // save shows a message of its own: the saved message if it worked, or the blank message if the
    // note is missing. In that last case the dialog must stay open.
    const struct {
        const char* name;
        bool pickReason;
        QString note;
        std::vector<std::pair<PromptKind, Answer>> script;
        bool closes;
        const char* stored;
    } cases[] = {
        {"only the note changed", false, QStringLiteral("Typed"), {}, true, "No|0|<null>"},
        {"a reason picked, No", true, QStringLiteral("Typed"), {{PromptKind::YesNo, Answer::No}}, true, "No|0|<null>"},
        {"a reason picked, Yes", true, QStringLiteral("Typed"),
            {{PromptKind::YesNo, Answer::Yes}, {PromptKind::Message, Answer::Ok}}, true, "Yes|1|Typed"},
        {"a reason picked, Yes, no note", true, QString(),
            {{PromptKind::YesNo, Answer::Yes}, {PromptKind::Message, Answer::Ok}}, false, "No|0|<null>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'No', PY_REASON_CODE = 0, PY_CORRECTION_NOTE = NULL");
        // Both hand-over values start out filled; had they been empty, the checks after the close
        // would prove nothing.
        core::gPYCorrectionNote = QStringLiteral(" ");
        core::gPYReasonCode = 4;
        frmCORRECTION_REASON dialog;
        // Shown without exec(), so the handler can be called from here and isVisible() tells
        // whether it closed the dialog.
        dialog.show();
        if (c.pickReason)
            pick(dialog, 0);
        dialog.txtnotes->setPlainText(c.note);
        platform::ui::ScriptedPrompter prompts;
        for (const auto& [kind, answer] : c.script)
            prompts.expect(kind, answer);
        dialog.cmdClose_Click();
        // An empty script means that closing must not ask, so there is no first prompt to look at.
        if (!c.script.empty()) {
            EXPECT_EQ(prompts.prompts()[0].title, "Save Data?");
            EXPECT_EQ(prompts.prompts()[0].text, "Do you want to save the data?");
        }
        EXPECT_EQ(dialog.isVisible(), !c.closes);
        EXPECT_EQ(correction(), c.stored);
        // The hand-over values are checked only after a real close; a dialog that stays open is
        // still in use.
        if (c.closes) {
            EXPECT_TRUE(core::gPYCorrectionNote.isEmpty());
            EXPECT_EQ(core::gPYReasonCode, 0);
        }
    }
}

TEST_F(CorrectionReason, TheRequiredModeCannotBeLeftThroughCloseWithoutAReason)
{
    // Set before the dialog is built, like the other hand-over values. In this mode Save and
    // Delete are both disabled, which leaves Close as the way to store the reason.
    core::gPYReasonRequired = true;
    frmCORRECTION_REASON dialog;
    dialog.show();
    EXPECT_FALSE(dialog.cmdSave->isEnabled());
    EXPECT_FALSE(dialog.cmdDelete->isEnabled());

    prompter.expect(PromptKind::Message);
    dialog.cmdClose_Click();
    EXPECT_EQ(lastPrompt(), BlankMessage);
    EXPECT_TRUE(dialog.isVisible());

    // With the full list, entry 2 has code 3, as the stored row shows below.
    pick(dialog, 2);
    dialog.txtnotes->setPlainText(QStringLiteral("Attendance clerk re-entered April"));
    dialog.cmdClose_Click(); // saved without a message
    EXPECT_FALSE(dialog.isVisible());
    // The one prompt is the refusal of the first close; the second close added none.
    EXPECT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(correction(), "Yes|3|Attendance clerk re-entered April");
    // A successful close also ends the required mode, so the next dialog opens in the normal one.
    EXPECT_FALSE(core::gPYReasonRequired);
}

TEST_F(CorrectionReason, AnExistingCorrectionOpensPresetAndRequiredModeWritesItAgain)
{
    execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes', PY_REASON_CODE = 4, "
            "PY_CORRECTION_NOTE = 'Status changed' WHERE FORM_NO = 21 AND SCHOOL_ID = 0");
    // The dialog is preset from these globals, so they are set to match the row, as the calling
    // screen would hand them over.
    core::gPYCorrectionNote = QStringLiteral("Status changed");
    core::gPYReasonCode = 4;
    {
        // The inner block ends this dialog without cmdClose_Click(), which would empty the
        // hand-over values that the second dialog needs.
        frmCORRECTION_REASON normal;
        EXPECT_EQ(normal.cboRCode->currentText(), "Change in LEA status");
        EXPECT_EQ(normal.txtnotes->toPlainText(), "Status changed");
        EXPECT_TRUE(normal.cmdDelete->isEnabled());
        EXPECT_FALSE(normal.isChanged());
    }
    core::gPYReasonRequired = true;
    frmCORRECTION_REASON required;
    required.show();
    EXPECT_EQ(required.cboRCode->currentText(), "Change in LEA status");
    EXPECT_FALSE(required.cmdSave->isEnabled());
    EXPECT_FALSE(required.cmdDelete->isEnabled());
    // Only the mark is reset, behind the open dialog's back. The "Yes" read afterwards can then
    // come only from the close, which writes the preset reason again although nothing was picked.
    execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'No' WHERE FORM_NO = 21 AND SCHOOL_ID = 0");
    required.cmdClose_Click();
    EXPECT_EQ(correction(), "Yes|4|Status changed");
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(CorrectionReason, DeleteAsksAndThenUnmarksTheOneAddressedRow)
{
    // Marks all three rows alike, so that a delete reaching too far would show in the other two.
    execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes', PY_REASON_CODE = 2, PY_CORRECTION_NOTE = 'Audit'");
    core::gPYCorrectionNote = QStringLiteral("Audit");
    core::gPYReasonCode = 2;
    frmCORRECTION_REASON dialog;
    // No first, then Yes on the same dialog: a declined delete must leave the row and still allow
    // another try.
    prompter.expect(PromptKind::YesNo, Answer::No);
    dialog.cmdDelete_Click();
    EXPECT_EQ(correction(), "Yes|2|Audit");
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].title, "Delete?");
    EXPECT_EQ(prompter.prompts()[0].text,
        "This would delete the Correction Reason and Correction Notes and resets the Corrected Status to \"No\" \r\n"
        "Do you really want to delete?");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Question);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    dialog.cmdDelete_Click();
    EXPECT_EQ(correction(), "No|0|<null>");
    EXPECT_EQ(correction(21, 5199001), "Yes|2|Audit");
    EXPECT_EQ(correction(22, 0), "Yes|2|Audit");
    EXPECT_FALSE(dialog.cmdDelete->isEnabled());
    EXPECT_TRUE(dialog.txtnotes->toPlainText().isEmpty());
    EXPECT_EQ(dialog.cboRCode->currentIndex(), -1);
    EXPECT_EQ(core::gPYCorrectionNote, "Audit"); // left as it was
}

TEST_F(CorrectionReason, SaveAndDeleteAddressTheRowOfTheKindOnShow)
{
    // `school` is the row that must be written for each kind. SchoolId is 5199001 in every case,
    // so kinds 5 and 4 use it, while kinds 3, 2 and 7 must pass it over and write the row of
    // school 0.
    const struct {
        qint32 kind;
        qint32 school;
    } cases[] = {{5, 5199001}, {4, 5199001}, {3, 0}, {2, 0}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'No', PY_REASON_CODE = 0, PY_CORRECTION_NOTE = NULL");
        core::gGlobalParam.UserGroup = c.kind;
        core::gGlobalParam.SchoolId = 5199001;
        frmCORRECTION_REASON dialog;
        pick(dialog, 0);
        dialog.txtnotes->setPlainText(QStringLiteral("Kind"));
        platform::ui::ScriptedPrompter prompts;
        // Two prompts in this order: the saved message, then the question of the delete further
        // down.
        prompts.expect(PromptKind::Message).expect(PromptKind::YesNo, Answer::Yes);
        // Stops the test if the save fails, since the delete check would then pass on a row that
        // was never marked.
        ASSERT_TRUE(dialog.cmdSave_Click());
        // The school of the other row of form 21, which must stay unmarked: for school 0 it is
        // 5199001 and the other way round.
        const qint32 other = c.school == 0 ? 5199001 : 0;
        EXPECT_EQ(correction(21, c.school), "Yes|1|Kind");
        EXPECT_EQ(correction(21, other), "No|0|<null>");
        dialog.cmdDelete_Click();
        EXPECT_EQ(correction(21, c.school), "No|0|<null>");
    }
}

TEST_F(CorrectionReason, FailuresGoToTheCentralHandlerAndNeverReadAsSaved)
{
    // A preset code without a list entry: the note shows, no reason is selected.
    core::gPYCorrectionNote = QStringLiteral("Old note");
    core::gPYReasonCode = 9;
    // Scripted before the dialog is built, because the unknown code is reported during
    // construction.
    errors.expect(platform::errors::ErrorAction::Ignore);
    frmCORRECTION_REASON dialog;
    EXPECT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(dialog.cboRCode->currentIndex(), -1);
    EXPECT_EQ(dialog.txtnotes->toPlainText(), "Old note");

    // No status row to store the correction in.
    core::gPYCorrectionFormNo = 23;
    pick(dialog, 0);
    errors.expect(platform::errors::ErrorAction::Ignore);
    EXPECT_FALSE(dialog.cmdSave_Click());
    EXPECT_EQ(errors.reports().size(), 2u);
    // A save that stored nothing must not show the saved message.
    EXPECT_TRUE(prompter.prompts().empty());
    // The change stays marked as unsaved, so the entered reason isn't taken for stored.
    EXPECT_TRUE(dialog.isChanged());
}

TEST_F(CorrectionReason, TheEntryScreensOpenThisDialog)
{
    bool shown = false;
    // Queued before the call, which doesn't return until the modal dialog is closed. Nothing was
    // picked, so cmdClose_Click() closes without a question.
    QTimer::singleShot(0, [&shown] {
        if (auto* dialog = qobject_cast<frmCORRECTION_REASON*>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->cmdClose_Click();
        }
    });
    app::showCorrectionReasonDialog();
    EXPECT_TRUE(shown);
}

} // namespace
