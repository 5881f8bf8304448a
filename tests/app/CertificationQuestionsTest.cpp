/*
 * Drives the certification questions dialog through its buttons and comment boxes and checks the
 * rows it leaves in MulvLeaNotes. The fixture opens the dialog for a user group, a district and a
 * school, and a test may call openFor again to load rows stored since. The outcome for the export
 * is left in gQuestionsCancelled: 0 once the answers are stored, -1 after a cancel. Stored rows
 * are compared through notes(), which picks ten of the table's columns in a fixed order.
 */
#include "app/frmQuestions.h"
#include "core/Globals.h"
#include "tests/app/ProgramFixture.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using app::frmQuestions;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

class CertificationQuestions : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
        // A global outlives the test that set it, so it is reset here to keep an earlier outcome
        // from leaking in.
        core::gQuestionsCancelled = 0;
        openFor(3, 61010, 0);
    }

    // The dialog as the certified export shows it, for an LEA of county 51.
    void openFor(qint32 group, qint32 district, qint32 school)
    {
        core::gGlobalParam.LogonUserGroup = group;
        // The dialog opened before is destroyed here, so widget pointers taken from it must not be
        // used after this call.
        dialog = std::make_unique<frmQuestions>();
        dialog->CtyId = 51;
        dialog->distid = district;
        dialog->SchId = school;
        dialog->YearId = 2017;
        dialog->PeriodId = 2;
        // The group and ids have to be set by now, since the frame shown and the stored answers
        // loaded depend on them.
        dialog->Form_Load();
        dialog->show();
    }

    template <typename Widget>
    Widget* find(const char* name)
    {
        // A missing widget is reported by name, but the test goes on and the caller receives the
        // null pointer.
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QRadioButton* button(const char* name) { return find<QRadioButton>(name); }
    QPlainTextEdit* comment(const char* name) { return find<QPlainTextEdit>(name); }

    // The stored rows: "TYPE|school|Qn1|Qn2|Qn3|Qn4|Qn1Comments|Qn2Comments|district name|school name".
    QStringList notes()
    {
        QStringList rows;
        for (const QString& row : dump(QStringLiteral("MulvLeaNotes"))) {
            // Splitting on the bar means that a test's comments must not contain one, or the
            // columns after it would shift.
            const QStringList c = row.split(QLatin1Char('|'));
            // The indexes follow the table's column order, with 2 the school id and 5 the type; a
            // change to the table has to be followed here.
            rows << QStringList{c[5], c[2], c[6], c[7], c[8], c[9], c[10], c[11], c[14], c[15]}.join('|');
        }
        return rows;
    }

    std::unique_ptr<frmQuestions> dialog;
};

TEST_F(CertificationQuestions, AFirstCertificationStartsAtNoAndStoresTheAnswersWithTheDirectoryNames)
{
    EXPECT_EQ(dialog->windowTitle(), "Data modification");
    EXPECT_TRUE(find<QGroupBox>("Frame2")->isVisible());
    for (const char* other : {"Frame1", "Frame3", "Frame4", "Frame12"})
        EXPECT_FALSE(find<QGroupBox>(other)->isVisible()) << other;
    EXPECT_TRUE(button("optNo1District")->isChecked());
    EXPECT_TRUE(button("optNo2District")->isChecked());
    EXPECT_FALSE(comment("txtQn1CommentsDistrict")->isEnabled());
    // Neither of these two buttons is chosen for the user, and OK stays closed until Option4 is.
    EXPECT_FALSE(button("Option4")->isChecked());
    EXPECT_FALSE(button("Option3")->isChecked());
    EXPECT_FALSE(dialog->cmdOK->isEnabled());

    button("Option4")->click();
    EXPECT_TRUE(dialog->cmdOK->isEnabled());
    // Option3 takes the place of Option4 and closes OK again, so OK follows the present choice and
    // not the first click.
    button("Option3")->click();
    EXPECT_FALSE(dialog->cmdOK->isEnabled());
    button("Option4")->click();

    // A start value that is neither 0 nor -1 proves that OK itself writes the 0.
    core::gQuestionsCancelled = 5;
    dialog->cmdOK->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(core::gQuestionsCancelled, 0);
    // Each No is stored as 0 with an empty comment, while the two questions a district is not
    // asked stay null.
    EXPECT_EQ(notes(), QStringList{"DISTRICT|0|0|0|<null>|<null>|||Alder Creek Elementary School District|"});
}

TEST_F(CertificationQuestions, AYesNeedsAComment)
{
    button("Option4")->click();
    button("optYes1District")->click();
    button("optYes2District")->click();
    EXPECT_TRUE(comment("txtQn1CommentsDistrict")->isEnabled());

    // The cases run in order on one open dialog. The first two are refused and leave it open; the
    // last one stores and closes it, so it has to stay last.
    const struct {
        const char* name;
        QString first;
        QString second;
        const char* message; // nullptr: stored
        const char* focus;
    } cases[] = {
        {"both empty: the first is asked for", QString(), QString(),
            "Please provide details of any exceptions to the data you are certifying and submitting",
            "txtQn1CommentsDistrict"},
        {"spaces only count as missing", QStringLiteral("Noted"), QStringLiteral("   "),
            "Please provide details of any data modified by you received from any charter school",
            "txtQn2CommentsDistrict"},
        {"line breaks count as a comment", QStringLiteral("  Noted  "), QStringLiteral("\n\n"), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        comment("txtQn1CommentsDistrict")->setPlainText(c.first);
        comment("txtQn2CommentsDistrict")->setPlainText(c.second);
        // Each case has a prompter of its own, so the count below covers that case's messages
        // alone.
        platform::ui::ScriptedPrompter prompts;
        if (c.message)
            prompts.expect(PromptKind::Message);
        dialog->cmdOK->click();
        if (c.message) {
            ASSERT_EQ(prompts.prompts().size(), 1u);
            EXPECT_EQ(prompts.prompts()[0].text, c.message);
            EXPECT_EQ(prompts.prompts()[0].icon, PromptIcon::Information);
            EXPECT_EQ(dialog->focusWidget(), comment(c.focus));
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_TRUE(notes().isEmpty());
        } else {
            EXPECT_FALSE(dialog->isVisible());
            // Comments are stored as typed, outer blanks and line breaks included, although blanks
            // alone count as missing.
            EXPECT_EQ(notes(),
                QStringList{"DISTRICT|0|1|1|<null>|<null>|  Noted  |\n\n|Alder Creek Elementary School District|"});
        }
    }
}

TEST_F(CertificationQuestions, ReopeningShowsTheStoredAnswersAndYesBringsBackTheStoredComment)
{
    // The short name 'Alder Creek' differs from the directory's full name, so the final check can
    // tell a kept name from one looked up again.
    execute("INSERT INTO MulvLeaNotes (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, period_id, TYPE, Qn1, "
            "Qn2, Qn1Comments, Qn2Comments, SCHOOL_DISTRICT_NAME) VALUES (51, 61010, 0, 2017, 2, 'DISTRICT', 1, 0, "
            "'March counts revised', 'Imported note', 'Alder Creek')");
    // The dialog from SetUp was loaded before this row existed, so it has to be opened anew.
    openFor(3, 61010, 0);
    EXPECT_TRUE(button("optYes1District")->isChecked());
    EXPECT_EQ(comment("txtQn1CommentsDistrict")->toPlainText(), "March counts revised");
    EXPECT_TRUE(comment("txtQn1CommentsDistrict")->isEnabled());
    // A No with a comment, as an imported row may hold, shows it in an open box.
    EXPECT_TRUE(button("optNo2District")->isChecked());
    EXPECT_EQ(comment("txtQn2CommentsDistrict")->toPlainText(), "Imported note");
    EXPECT_TRUE(comment("txtQn2CommentsDistrict")->isEnabled());

    // The typed text is there to be lost: No empties and closes the box, and the next Yes brings
    // back the stored comment, not what was typed last.
    comment("txtQn1CommentsDistrict")->setPlainText(QStringLiteral("Typed over"));
    button("optNo1District")->click();
    EXPECT_TRUE(comment("txtQn1CommentsDistrict")->toPlainText().isEmpty());
    EXPECT_FALSE(comment("txtQn1CommentsDistrict")->isEnabled());
    button("optYes1District")->click();
    EXPECT_EQ(comment("txtQn1CommentsDistrict")->toPlainText(), "March counts revised");
    EXPECT_EQ(dialog->focusWidget(), comment("txtQn1CommentsDistrict"));

    button("Option4")->click();
    dialog->cmdOK->click();
    // Saving over an existing row leaves its district name and its null school name as they were.
    EXPECT_EQ(notes(), QStringList{"DISTRICT|0|1|0|<null>|<null>|March counts revised|Imported note|Alder Creek|<null>"});
}

TEST_F(CertificationQuestions, EachGroupStoresItsOwnQuestionsUnderItsNoteType)
{
    // Each case gives the group's frame, the button that opens OK, the questions answered Yes and
    // the row to expect. The county is asked four questions, so Yes to 2 and 4 is stored as 0, 1,
    // 0, 1. The other three groups here answer only the first, and their remaining answers are
    // null.
    const struct {
        qint32 group;
        qint32 district;
        qint32 school;
        const char* frame;
        const char* verified;
        std::vector<const char*> yes;
        const char* stored;
    } cases[] = {
        {2, 10512, 0, "Frame1", "Option1", {"optYes2County", "optYes4County"},
            "COUNTY|0|0|1|0|1||x|Marrowmere County Office of Zerirovad|"},
        {7, 10512, 0, "Frame12", "Option8", {}, "TAX|0|0|<null>|<null>|<null>||<null>|Marrowmere County Office of Zerirovad|"},
        {4, 61010, 5130041, "Frame3", "Option5", {"optYes1Charter"},
            "CHARTER|5130041|1|<null>|<null>|<null>|x|<null>|Alder Creek Elementary School District|"
            "Alder Creek Arts Charter"},
        {5, 61040, 5199001, "Frame4", "Option9", {}, "SELPA|5199001|0|<null>|<null>|<null>||<null>|Marrowmere Regional SELPA|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        // Clears the row of the case before, so that notes() holds this case's row alone.
        execute("DELETE FROM MulvLeaNotes");
        openFor(c.group, c.district, c.school);
        EXPECT_TRUE(find<QGroupBox>(c.frame)->isVisible());
        button(c.verified)->click();
        for (const char* yes : c.yes) {
            button(yes)->click();
            // A Yes opens its comment box, and OK would refuse an open box left empty. Each one is
            // filled right after the click that opened it.
            for (QPlainTextEdit* box : dialog->findChildren<QPlainTextEdit*>()) {
                if (box->isEnabled() && box->toPlainText().isEmpty())
                    box->setPlainText(QStringLiteral("x"));
            }
        }
        dialog->cmdOK->click();
        EXPECT_EQ(notes(), QStringList{QString::fromLatin1(c.stored)});
    }
    // The dialog is still the one of the SELPA case, so the tax box carries its question as a
    // tooltip even when another frame is shown.
    EXPECT_EQ(comment("txtQn1CommentsTax")->toolTip(),
        "1. Do you wish to note any exceptions to the data you are certifying and submitting?");
}

TEST_F(CertificationQuestions, CancelAndEscStoreNothingAndStopTheExport)
{
    button("Option4")->click();
    button("optYes1District")->click();
    prompter.expect(PromptKind::Message);
    // The refused OK comes first, so that the cancel is tried on a dialog with a Yes still lacking
    // its comment.
    dialog->cmdOK->click(); // refused: no comment
    dialog->cmdCancel->click();
    EXPECT_EQ(core::gQuestionsCancelled, -1);
    EXPECT_FALSE(dialog->isVisible());

    openFor(3, 61010, 0);
    // Reset so that the -1 below can only come from reject, the path Esc takes in a Qt dialog, and
    // not from the Cancel before.
    core::gQuestionsCancelled = 0;
    dialog->reject();
    EXPECT_EQ(core::gQuestionsCancelled, -1);
    EXPECT_TRUE(notes().isEmpty());
}

TEST_F(CertificationQuestions, AnswersThatCannotBeStoredAreSaidSoAndTheDialogStaysOpen)
{
    // The trigger makes SQLite abort the insert, so the failure comes from the database while the
    // answers themselves are complete.
    execute("CREATE TRIGGER RefuseNotes BEFORE INSERT ON MulvLeaNotes BEGIN SELECT RAISE(ABORT, 'refused'); END");
    button("Option4")->click();
    prompter.expect(PromptKind::Message);
    dialog->cmdOK->click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(notes().isEmpty());

    // With the trigger gone, the same open dialog has to store its answers at the next OK, without
    // their being entered again.
    execute("DROP TRIGGER RefuseNotes");
    dialog->cmdOK->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(notes().size(), 1);
}

} // namespace
