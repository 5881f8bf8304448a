/*
 * Tests the helpers that write report text and the dialogs that ask which report to print. The
 * dialogs answer through globals such as gReportSelection, gCharterReportChoice and
 * gTaxTypeChoice, so the tests first put a telltale value there and then click buttons. The value
 * 999 stands for no choice. Message boxes are caught by a ScriptedPrompter, which must be told
 * beforehand to expect them. Where a dialog is opened modally, a timer queued before the call does
 * the clicking.
 */
#include "printing/PrintChoiceDialogs.h"
#include "printing/ReportHelpers.h"

#include "platform/report/Report.h"
#include "screens/district/ATT_SD/rptATT_SD.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace printing_test {

namespace {

using platform::Value;
using platform::ui::PromptKind;
using platform::ui::ScriptedPrompter;
using namespace printing;

} // namespace

// With both amounts present, either flag shows their sum: 5 and 7 with only the second flag give
// 12, and with neither flag 0. When one amount is blank, the flag of the blank one decides whether
// the other shows, so a blank first and a second of 7 give 7 under the first flag but 0 under the
// second.
TEST(ReportHelpersTest, AnAmountLineShowsTheAmountsOnlyWhereTheirFlagsSaySo)
{
    struct Case {
        Value first;
        Value second;
        bool firstFlag;
        bool secondFlag;
        const char* line;
    };
    // Amounts arrive as text or as numbers and are shown whole with a thousands separator, 1234.44
    // as 1,234. Text that is not a number counts as 0.
    const std::vector<Case> cases{
        {Value(QStringLiteral("1234.44")), Value(QStringLiteral("0")), true, false, "1,234"},
        {Value(QStringLiteral("5")), Value(QStringLiteral("7")), false, false, "0"},
        {Value(QStringLiteral("5")), Value(7.0), false, true, "12"},
        {Value(QString()), Value(QStringLiteral("7")), true, false, "7"},
        {Value(QString()), Value(QStringLiteral("7")), false, true, "0"},
        {Value(QStringLiteral("7")), Value(QString()), false, true, "7"},
        {Value(QStringLiteral("7")), Value(QString()), true, false, "0"},
        {Value(QStringLiteral("x")), Value(QString()), true, true, "0"},
        {Value(2.45), Value(QString()), false, true, "3"}, // 2.45 to one decimal is 2.5, shown 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(modMain::FormatAmountLine(c.first, c.second, c.firstFlag, c.secondFlag, QStringLiteral("E:\r\n")),
            QStringLiteral("E:\r\n") + QString::fromLatin1(c.line) + QStringLiteral("\r\n"));
    }
}

// The name is looked for in the text without regard to case, so "The block grant report" already
// holds "Block Grant" and stands alone. An empty text falls back to the title, and an empty name
// adds no line of its own.
TEST(ReportHelpersTest, TheFormNameLabelJoinsNameAndTitleUnlessTheTextHoldsTheName)
{
    struct Case {
        const char* text;
        const char* name;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"", "Block Grant", "Block Grant\r\nTitle"},
        {"The block grant report", "Block Grant", "The block grant report"},
        {"Other text", "Block Grant", "Block Grant\r\nOther text"},
        {"Other text", "", "Other text"},
    };
    for (const Case& c : cases) {
        // A new report for each case, so a caption written by the case before cannot be mistaken
        // for this one's result.
        auto report = screens::district::createRptATT_SD();
        modMain::SetReportFormName(QString::fromLatin1(c.text), *report, QString::fromLatin1(c.name),
            QStringLiteral("Title"));
        EXPECT_EQ(report->section(QStringLiteral("Section1")).control(QStringLiteral("lblFormName")).caption(),
            QString::fromLatin1(c.expected));
    }
}

// Adds three charter schools to the base fixture's district. Each has a school number equal to its
// charter type (5, 1 and 2), so a case that names a school also names the type.
class PrintChoiceTest : public PrintingFixture {
protected:
    QString schema() const override
    {
        // The base text ends with a semicolon, so another statement can simply be appended.
        return PrintingFixture::schema()
            + QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE, "
                             "CHARTER_ID, STAT_TYPE, CHARTER_TYPE) VALUES (2017, 19, 64733, 5, 4, 'Y', 'OPEN', 5), "
                             "(2017, 19, 64733, 1, 4, 'Y', 'OPEN', 1), (2017, 19, 64733, 2, 4, 'Y', 'OPEN', 2);");
    }
    void TearDown() override
    {
        // The base fixture does not reset this name, and a leftover would change which options the
        // next dialog offers.
        core::gCharterPrintFormName.clear();
        PrintingFixture::TearDown();
    }
};

// Type 5 is offered the third option without a form name, type 1 only under FRMATTCSFUNDADA, and
// type 2 not even then. School 0 is the district, which is no charter.
TEST_F(PrintChoiceTest, TheAllocationReportIsOfferedByCharterTypeAndForTheFundedAdaScreen)
{
    struct Case {
        qint32 school;
        const char* formName;
        bool third;
    };
    for (const Case& c : {Case{5, "", true}, Case{1, "", false}, Case{1, "FRMATTCSFUNDADA", true},
             Case{2, "FRMATTCSFUNDADA", false}, Case{0, "", false}}) {
        SCOPED_TRACE(c.school);
        // The globals are set before the dialog is made, because its constructor settles which
        // options are offered.
        core::gGlobalParam.SchoolId = c.school;
        core::gCharterPrintFormName = QString::fromLatin1(c.formName);
        // A leftover choice of 2, which making the dialog must bring back to 0.
        core::gCharterReportChoice = 2;
        frmCharterPrint dialog;
        // isHidden() tells whether the option itself was hidden. The dialog is not shown here, so
        // isVisible() would be false for every option.
        EXPECT_EQ(!dialog.optReportThree->isHidden(), c.third);
        EXPECT_EQ(core::gCharterReportChoice, 0);
    }
}

TEST_F(PrintChoiceTest, TheCharterChoiceKeepsAnOptionChosenBeforeCloseAndInsistsOnOneForPrint)
{
    ScriptedPrompter prompter;
    prompter.expect(PromptKind::Message);
    // Starts from the value for no choice, so the 2 found at the end must come from the option
    // clicked below.
    core::gReportSelection = 999;
    frmCharterPrint dialog;
    dialog.cmdView->click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, u"Please make a selection");
    dialog.optReportTwo->click();
    // Closing keeps the option already chosen, in contrast to the tax dialog, where closing
    // discards it.
    dialog.cmdClose->click();
    EXPECT_EQ(core::gReportSelection, 2);
    EXPECT_EQ(core::gCharterReportChoice, 2);
}

TEST_F(PrintChoiceTest, TheTaxChoiceAnswersByItsButtons)
{
    struct Case {
        const char* name;
        // A pointer to member lets the table name a button before any dialog exists; the loop
        // applies it to the dialog it has just made.
        QRadioButton* frmTaxSummary::*option;
        bool print;
        qint16 expected;
    };
    const std::vector<Case> cases{
        {"School District", &frmTaxSummary::optDistrict, true, 1},
        {"COE", &frmTaxSummary::optCOE, true, 0},
        {"Cancel after a choice", &frmTaxSummary::optCOE, false, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 5 is none of the expected answers, so a dialog that wrote nothing would fail every case.
        core::gTaxTypeChoice = 5;
        frmTaxSummary dialog;
        (dialog.*c.option)->click();
        (c.print ? dialog.cmdView : dialog.cmdClose)->click();
        EXPECT_EQ(core::gTaxTypeChoice, c.expected);
    }
    ScriptedPrompter prompter;
    prompter.expect(PromptKind::Message);
    frmTaxSummary dialog;
    dialog.cmdView->click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, u"Please make a selection");
    EXPECT_EQ(dialog.windowTitle(), u"Taxes");
}

// The keys are recognised whatever their case. AttCsFundADATrack also sets the form name to
// FRMATTCSFUNDADA, and through it the type 1 charter chosen here is offered the third option. A
// key that asks for no choice leaves the selection at 999.
TEST_F(PrintChoiceTest, TheCharterChoiceIsShownOnlyForTheCharterAttendanceKeys)
{
    struct Case {
        const char* key;
        bool shown;
        bool fundedAda; // also: a type 1 charter is offered the allocation report
    };
    core::gGlobalParam.SchoolId = 1;
    for (const Case& c : {Case{"attcstrack", true, false}, Case{"ATTCOECS", true, false},
             Case{"AttCsFundADATrack", true, true}, Case{"TAX", false, false}}) {
        SCOPED_TRACE(c.key);
        core::gCharterPrintFormName.clear();
        bool shown = false;
        bool allocationOffered = false;
        // Queued before the call because ShowCharterPrint does not return while its dialog is
        // open; the timer then fires in the dialog's own event loop. It holds references to this
        // pass's locals, so it must have run before the pass ends.
        QTimer::singleShot(0, [&shown, &allocationOffered] {
            if (auto* dialog = dynamic_cast<frmCharterPrint*>(QApplication::activeModalWidget())) {
                shown = true;
                allocationOffered = !dialog->optReportThree->isHidden();
                dialog->optReportTwo->click();
                dialog->cmdView->click();
            }
        });
        // 3 is neither of the expected results, 2 and 999, so the call has to write the selection
        // in both situations.
        core::gReportSelection = 3;
        modMain::ShowCharterPrint(QString::fromLatin1(c.key));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(core::gReportSelection, c.shown ? 2 : 999);
        EXPECT_EQ(core::gCharterPrintFormName == u"FRMATTCSFUNDADA", c.fundedAda);
        EXPECT_EQ(allocationOffered, c.fundedAda);
        QCoreApplication::processEvents(); // the timer of a dialog not shown
    }
}

TEST_F(PrintChoiceTest, TheBlockGrantChoiceRefusesToOpenWithoutAReportType)
{
    ScriptedPrompter prompter;
    prompter.expect(PromptKind::Message);
    frmCharterBlockGrantPrint dialog;
    // exec() returns at once after the message. If the dialog did open, the test would hang here,
    // as nothing is queued to close it.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, u"ReportType Property Must Be Set");
}

} // namespace printing_test
