/*
 * Takes the form note dialog through opening, saving, deleting and closing, and compares the rows
 * of MULV_FORM_NOTES afterwards. The fixture owns the screen context, the dialog works on it
 * through a pointer, and each expected prompt is scripted before the action that raises it. The
 * dialog remembers the text it last loaded or took over, and closing asks its question by
 * comparing the box with that text. The Close button ends the instance, while the window's own
 * close only hides it, so tests flush pending deletions before they look at the QPointer.
 */
#include "app/frmFormNote.h"
#include "core/clsGlobalParam.h"
#include "tests/app/ProgramFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using app::frmFormNote;
using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

class FormNote : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
        screen.CountyID = 51;
        screen.CountyName = QStringLiteral("Marrowmere");
        screen.DistrictID = 61010;
        screen.DistrictName = QStringLiteral("Alder Creek Elementary School District");
        screen.SchoolId = 0;
        screen.ReportYear = 2017;
        screen.ReportPeriod = 2;
        screen.formname = QStringLiteral("NSS");
        screen.FormDisplayName = QStringLiteral("Necessary Small Schools");
        screen.FiscalYearText = QStringLiteral("FY 2017-18");
        screen.PeriodText = QStringLiteral("P-2");
        // The small school screen has saved a school of the district.
        execute("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                "VALUES (2017, 2, 51, 61010, 5130101)");
    }

    void TearDown() override
    {
        // An instance that was only hidden is still alive here and has to go before the program is
        // taken down. If the dialog has already been deleted, the QPointer is null and the delete
        // does nothing.
        delete dialog.data();
        ProgramFixture::TearDown();
    }

    // The dialog as ShowFormNote opens it: GParam, RefreshData, shown.
    frmFormNote& open()
    {
        dialog = &frmFormNote::defaultInstance();
        // The context has to be set before RefreshData, which reads the note's key from it and may
        // write a corrected period back into it.
        dialog->GParam = &screen;
        dialog->RefreshData();
        dialog->show();
        return *dialog;
    }

    void type(const QString& text) { dialog->txtformnote->setPlainText(text); }
    QString box() const { return dialog->txtformnote->toPlainText(); }

    // Every stored note as "school|period|form|note".
    QStringList notes()
    {
        QStringList rows;
        for (const QString& row : dump(QStringLiteral("MULV_FORM_NOTES"))) {
            const QStringList c = row.split(QLatin1Char('|'));
            // The columns are county, district, school, year, period, form and note, so
            // 51|61010|0|2017|2|NSS|Kept becomes 0|2|NSS|Kept. A bar inside a note would cut it
            // short here, so the test notes contain none.
            rows << QStringList{c[2], c[4], c[5], c[6]}.join(QLatin1Char('|'));
        }
        return rows;
    }

    QStringList promptTexts(const platform::ui::ScriptedPrompter& prompts) const
    {
        QStringList texts;
        for (const auto& prompt : prompts.prompts())
            texts << prompt.text;
        return texts;
    }

    core::clsGlobalParam screen;
    QPointer<frmFormNote> dialog;
};

TEST_F(FormNote, OpensOnTheScreensNoteUnderItsCaption)
{
    execute("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'NSS', 'Two schools share a site.')");
    // This row and the next differ from the first in one key column each, the period and the form
    // code, so a lookup that ignored either could show the wrong text.
    execute("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 1, 'NSS', 'Another period')");
    execute("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'ATT_SD', 'Another screen')");
    open();
    EXPECT_EQ(dialog->windowTitle(), "Notes for Necessary Small Schools \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ "
                                     "Alder Creek Elementary School District");
    EXPECT_EQ(box(), "Two schools share a site.");
    dialog->cmdClose_Click(); // nothing changed: no question
    EXPECT_TRUE(prompter.prompts().empty());
    flushDeletedWindows();
    EXPECT_TRUE(dialog.isNull());

    // The next opening is a fresh dialog; a key without a note shows an empty box.
    screen.ReportPeriod = 3;
    open();
    EXPECT_TRUE(box().isEmpty());
}

TEST_F(FormNote, ThePeriodIsBroughtIntoRangeFirst)
{
    // The range is 1 to 3: 0 and -7 are raised to 1, 4 is lowered to 3 and 2 stays.
    for (const auto& [given, used] : {std::pair{0, 1}, std::pair{4, 3}, std::pair{-7, 1}, std::pair{2, 2}}) {
        screen.ReportPeriod = given;
        open();
        // The corrected period is read from the fixture's own context, so the caller sees the
        // change too.
        EXPECT_EQ(screen.ReportPeriod, used);
        dialog->cmdClose_Click();
        flushDeletedWindows();
    }
}

TEST_F(FormNote, SaveStoresTheTrimmedNoteInTheOneRowOfItsKey)
{
    open();
    type(QStringLiteral("   Counted twice in March.\n  "));
    prompter.expect(PromptKind::Message);
    dialog->cmdSave_Click();
    EXPECT_EQ(prompter.prompts().back().text, "Notes saved");
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
    // Only the blanks at the two ends are trimmed, three in front and two behind. The line break
    // before the last two blanks is not a blank and stays in the stored note.
    EXPECT_EQ(notes(), QStringList{"0|2|NSS|Counted twice in March.\n"});

    type(QStringLiteral("Recounted."));
    prompter.expect(PromptKind::Message);
    dialog->cmdSave_Click();
    type(QString());
    prompter.expect(PromptKind::Message);
    dialog->cmdSave_Click(); // an empty note is stored; the row stays
    EXPECT_EQ(notes(), QStringList{"0|2|NSS|"});
}

// A note travels in the certified file, whose receiver refuses a text
// holding a NUL: the box drops what the user pastes in, and the rest is stored.
TEST_F(FormNote, ANulPastedIntoTheNoteIsNotStored)
{
    open();
    QApplication::clipboard()->setText(QStringLiteral("Counted") + QChar(0) + QStringLiteral(" twice."));
    dialog->txtformnote->setFocus();
    // The paste is sent as a key sequence so that the box handles it as it would the user's own;
    // type() would replace the text through setPlainText and miss that path.
    QTest::keySequence(dialog->txtformnote, QKeySequence::Paste);
    EXPECT_EQ(box(), "Counted twice.");
    prompter.expect(PromptKind::Message);
    dialog->cmdSave_Click();
    EXPECT_EQ(notes(), QStringList{"0|2|NSS|Counted twice."});
}

TEST_F(FormNote, ANoteWaitsForTheScreensOwnData)
{
    screen.formname = QStringLiteral("KeyedScreen");
    execute("CREATE TABLE KeyedScreen (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER, "
            "SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER, CERT_KEY INTEGER)");
    for (const char* table : {"KeyedScreen", "FosterYouthNSHS"}) {
        const QString columns = QStringLiteral(" (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) ");
        // In period 2 each table has data for school 5130101 only, and the next row has school 0
        // but period 1. A form that is checked by school therefore finds nothing for school 0 in
        // period 2, while one kept without the school finds this row.
        execute(QStringLiteral("INSERT INTO %1%2VALUES (2017, 2, 51, 61010, 5130101)").arg(QLatin1String(table), columns));
        execute(QStringLiteral("INSERT INTO %1%2VALUES (2017, 1, 51, 61010, 0)").arg(QLatin1String(table), columns));
    }
    const struct {
        const char* formCode;
        qint32 school;
        const char* message;
    } cases[] = {
        {"KeyedScreen", 0, "Cannot save now!"},       // only another school and another period have data
        {"KeyedScreen", 5130101, "Notes saved"},
        {"FOSTERYOUTHNSHS", 0, "Notes saved"},        // kept without the school
        {"NSS", 0, "Notes saved"},
        {"nss", 0, "Cannot save now!"},               // the exact code only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.formCode << " " << c.school);
        execute("DELETE FROM MULV_FORM_NOTES");
        screen.formname = QString::fromLatin1(c.formCode);
        screen.SchoolId = c.school;
        open();
        type(QStringLiteral("A note"));
        // A prompter for each case starts with an empty list, so the texts compared below are
        // those of this case alone.
        platform::ui::ScriptedPrompter prompts;
        prompts.expect(PromptKind::Message);
        dialog->cmdSave_Click();
        EXPECT_EQ(promptTexts(prompts), QStringList{QString::fromLatin1(c.message)});
        // The std::string makes this a comparison of the characters; two plain char pointers would
        // be compared by address.
        EXPECT_EQ(notes().size(), c.message == std::string("Notes saved") ? 1 : 0);
        dialog->cmdClose_Click(); // the typed text counts as remembered: no question
        flushDeletedWindows();
    }
}

TEST_F(FormNote, LeavingWithChangesOffersToSaveThem)
{
    // Blanks at the ends do not count as a change: "  Kept  " trims to the remembered "Kept", so
    // its script is empty and no question may come. "Changed " does differ, and after Yes it is
    // stored without its last blank.
    const struct {
        const char* name;
        QString typed;
        std::vector<std::pair<PromptKind, Answer>> script;
        QStringList stored;
    } cases[] = {
        {"unchanged but for blanks", QStringLiteral("  Kept  "), {}, {"0|2|NSS|Kept"}},
        {"changed, No", QStringLiteral("Changed"), {{PromptKind::YesNo, Answer::No}}, {"0|2|NSS|Kept"}},
        {"changed, Yes", QStringLiteral("Changed "), {{PromptKind::YesNo, Answer::Yes}}, {"0|2|NSS|Changed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM MULV_FORM_NOTES");
        execute("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'NSS', 'Kept')");
        // From the second case on this is the same hidden instance again, so RefreshData has to
        // replace the text left by the case before with the row just inserted.
        open();
        type(c.typed);
        platform::ui::ScriptedPrompter prompts;
        for (const auto& [kind, answer] : c.script)
            prompts.expect(kind, answer);
        dialog->close(); // the window's own close: the instance stays for the next opening
        EXPECT_FALSE(dialog->isVisible());
        if (!c.script.empty()) {
            EXPECT_EQ(prompts.prompts()[0].title, "Save Data?");
            EXPECT_EQ(prompts.prompts()[0].text, "Do you want to save the data?");
            EXPECT_EQ(prompts.prompts()[0].icon, PromptIcon::Question);
            EXPECT_EQ(prompts.prompts()[0].defaultAnswer, Answer::No); // Enter does not save
        }
        EXPECT_EQ(notes(), c.stored);
        flushDeletedWindows();
        EXPECT_FALSE(dialog.isNull());
    }
}

TEST_F(FormNote, SavingFromTheCloseQuestionStillWaitsForScreenData)
{
    // SetUp gave the small school screen one row; without it the screen has no data and a note may
    // not be saved.
    execute("DELETE FROM NSS");
    open();
    type(QStringLiteral("Typed"));
    // Two prompts follow each other: the question whether to save, then the message that refuses
    // it.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    dialog->close();
    EXPECT_EQ(prompter.prompts().back().text, "Cannot save now!");
    // A refusal does not hold the dialog open, and the typed text is not stored. This differs from
    // a database error during the save, which keeps the window and its text.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(notes().isEmpty());
}

TEST_F(FormNote, CancelAndAnEmptiedBoxPutTheRememberedTextBack)
{
    execute("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'NSS', 'Kept')");
    open();
    type(QStringLiteral("Changed"));
    dialog->cmdCancel_Click();
    EXPECT_EQ(box(), "Kept");
    // Blanks trim to nothing, which does differ from "Kept", yet closing takes this as no edit at
    // all. Storing an empty note needs cmdSave and removing one needs cmdDelete.
    type(QStringLiteral("   "));
    dialog->cmdClose_Click(); // neither a question nor a delete
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_EQ(notes(), QStringList{"0|2|NSS|Kept"});
}

TEST_F(FormNote, DeleteAsksFirstAndRemovesTheStoredNote)
{
    execute("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'NSS', 'Kept')");
    open();
    type(QString());
    // The check looks at the box and not at the table: "Kept" is stored, but with an empty box
    // there is nothing to delete. The box is not trimmed for it, so two blanks get as far as the
    // question.
    prompter.expect(PromptKind::Message);
    dialog->cmdDelete_Click();
    EXPECT_EQ(prompter.prompts().back().text, "Nothing to delete");

    type(QStringLiteral("  ")); // blanks are something to delete
    prompter.expect(PromptKind::YesNo, Answer::No);
    dialog->cmdDelete_Click();
    EXPECT_EQ(prompter.prompts().back().text, "If you click yes you won't be able to undo this Delete Operation. "
                                              "Are you sure you want to delete these Notes ?");
    EXPECT_EQ(prompter.prompts().back().title, "TQ Gatherix");
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
    EXPECT_EQ(prompter.prompts().back().defaultAnswer, Answer::No); // Enter does not delete
    EXPECT_EQ(notes(), QStringList{"0|2|NSS|Kept"});

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    dialog->cmdDelete_Click();
    EXPECT_TRUE(notes().isEmpty());
    EXPECT_TRUE(box().isEmpty());

    // Nothing stored any more: the box is emptied, nothing fails.
    type(QStringLiteral("Unsaved"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    dialog->cmdDelete_Click();
    EXPECT_TRUE(box().isEmpty());
    EXPECT_TRUE(errors.reports().empty());
    dialog->cmdClose_Click(); // the emptied box is what was remembered: no question
    // The four are the message about nothing to delete and the three delete questions, so the
    // close added none.
    EXPECT_EQ(prompter.prompts().size(), 4u);
}

TEST_F(FormNote, ASaveThatFailsOnClosingKeepsTheDialogOpenWithItsText)
{
    // Both ways of leaving have to handle a failed save alike, although they treat the instance
    // differently once the close succeeds.
    const std::pair<const char*, std::function<void(frmFormNote&)>> ways[] = {
        {"Close button", [](frmFormNote& note) { note.cmdClose_Click(); }},
        {"window closed", [](frmFormNote& note) { note.close(); }},
    };
    for (const auto& [way, closeIt] : ways) {
        SCOPED_TRACE(way);
        // The trigger lets the dialog read but makes the insert fail, so the error first appears
        // when the note is saved.
        execute("CREATE TRIGGER RefuseNotes BEFORE INSERT ON MULV_FORM_NOTES "
                "BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
        open();
        type(QStringLiteral("Counted twice in March."));
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        errors.expect(platform::errors::ErrorAction::Ignore);
        // Reports add up over both passes of the loop, so the new one is counted from here.
        const std::size_t reported = errors.reports().size();
        closeIt(*dialog);
        // A deletion that was only scheduled would leave the pointer set for the moment; flushing
        // first makes the check below meaningful.
        flushDeletedWindows();
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(box(), "Counted twice in March.");
        EXPECT_TRUE(notes().isEmpty());
        ASSERT_EQ(errors.reports().size(), reported + 1);
        EXPECT_TRUE(errors.reports().back().description.contains("database is locked"));

        // Once the database takes it, the same close stores the note and closes.
        execute("DROP TRIGGER RefuseNotes");
        // The text is still unsaved after the failure, so the second close asks the same question
        // again.
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        closeIt(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(notes(), QStringList{"0|2|NSS|Counted twice in March."});
        execute("DELETE FROM MULV_FORM_NOTES");
        flushDeletedWindows();
        // After the Close button the pointer is already null and this does nothing. After the
        // window's own close it removes the hidden instance.
        delete dialog.data();
    }
}

TEST_F(FormNote, ADeleteThatFailsSaysSoAndShowsTheNoteAsStored)
{
    execute("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'NSS', 'Two schools share a site.')");
    // A row trigger fires only when the delete meets a row, so the note has to be stored for the
    // failure to happen.
    execute("CREATE TRIGGER RefuseDelete BEFORE DELETE ON MULV_FORM_NOTES "
            "BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
    open();
    type(QStringLiteral("Edited, not saved"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    errors.expect(platform::errors::ErrorAction::Ignore);
    // Clicking the button itself also covers its connection to the handler.
    dialog->cmdDelete->click();
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_TRUE(errors.reports()[0].description.contains("database is locked"));
    // After the failed delete the box is loaded from the table again, so the unsaved edit gives
    // way to the stored note.
    EXPECT_EQ(box(), "Two schools share a site.");
    EXPECT_EQ(notes(), QStringList{"0|2|NSS|Two schools share a site."});

    // What shows is what is stored: closing asks nothing.
    dialog->cmdClose_Click();
    EXPECT_EQ(prompter.prompts().size(), 1u);
}

} // namespace
