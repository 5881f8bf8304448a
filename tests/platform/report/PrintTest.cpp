/*
 * Runs whole report jobs (print, export, preview and printer set-up) and checks the files, error
 * events and prompts they give. The tests share the program's one printer service, so the fixture
 * clears its overrides after each test. Output goes to PDF files in a temporary folder, where
 * pages can be counted. Modal dialogs block their caller, so a zero timer is queued first and
 * works the dialog from inside its event loop.
 */
#include "ReportFixture.h"

#include "platform/report/PrinterService.h"
#include "platform/report/Report.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptedPrompter.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace platform::report::test {

namespace {

// Puts the program's printer back as the tests found it.
class PrintTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // No value means no override, so the count is no longer the one a test forced.
        printerService().overrideInstalledPrinterCount(std::nullopt);
        printerService().setOutputFile(QString());
    }

    // The detail section is 13400 twips high, exactly the page body that framedLayout leaves, so
    // each record fills a page and the two records of rows give two pages.
    ReportLayout twoPages()
    {
        return framedLayout({{.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 13400,
                              .controls = {field(QStringLiteral("txtV"), {0, 0, 2000, 240}, QStringLiteral("V"))}}});
    }

    QTemporaryDir dir;
    // The fixture owns the records, so they outlive the reports that the test bodies build on
    // them.
    std::unique_ptr<db::Recordset> rows = makeRows({QStringLiteral("V")}, {{Value(1)}, {Value(2)}});
    std::vector<ReportJobError> errors;
    // Gives events whose error handler stores each error in errors. With clearShowError it also
    // sets the flag to false, which keeps the report from showing its own message. The handler
    // captures the fixture and must not outlive it.
    ReportEvents recordErrors(bool clearShowError)
    {
        return {.error = [this, clearShowError](Report&, const ReportJobError& e, bool& showError) {
            errors.push_back(e);
            if (clearShowError)
                showError = false;
        }};
    }
};

} // namespace

TEST_F(PrintTest, PrintsEveryPageToTheProgramsPrinterTargetingAFile)
{
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    printerService().setOutputFile(pdf);
    Report report(twoPages(), recordErrors(false));
    report.setDataSource(*rows);
    EXPECT_TRUE(report.printReport());
    // The job is over when printReport returns, so the file can be counted at once.
    EXPECT_EQ(report.asyncCount(), 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(tests::pdfPageCount(pdf), 2);
}

TEST_F(PrintTest, WithoutAnyPrinterThePrintFailsThroughTheErrorEvent)
{
    // Forces the count to zero, so the result doesn't depend on the printers of the machine that
    // runs the test.
    printerService().overrideInstalledPrinterCount(0);
    EXPECT_FALSE(Report::anyPrinterInstalled());
    for (bool handlerClearsFlag : {true, false}) {
        SCOPED_TRACE(handlerClearsFlag ? "handler clears the flag" : "handler leaves the flag");
        // The list belongs to the fixture and would otherwise still hold the first round's error.
        errors.clear();
        ui::ScriptedPrompter prompter;
        // A message is scripted only for the round in which the report is to show one.
        if (!handlerClearsFlag)
            prompter.expect(ui::PromptKind::Message);
        Report report(twoPages(), recordErrors(handlerClearsFlag));
        report.setDataSource(*rows);
        EXPECT_FALSE(report.printReport());
        // Fatal, because the next lines index the first error.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].job, ReportJob::Print);
        EXPECT_EQ(errors[0].number, 482);
        // The report's own message follows only when the handler left the flag set.
        ASSERT_EQ(prompter.prompts().size(), handlerClearsFlag ? 0u : 1u);
        if (!handlerClearsFlag) {
            EXPECT_EQ(prompter.prompts()[0].text, errors[0].description);
            EXPECT_EQ(prompter.prompts()[0].icon, ui::PromptIcon::Critical);
        }
    }
}

TEST_F(PrintTest, AFileThatCannotBeWrittenFailsThroughTheErrorEvent)
{
    // Reports one printer even on a machine without any, so the print job gets as far as the file
    // and fails there.
    printerService().overrideInstalledPrinterCount(1);
    const QString pdf = dir.filePath(QStringLiteral("no/such/folder/out.pdf"));
    // The handler clears the flag for both jobs, so no message box comes up and no prompter is
    // needed.
    Report report(twoPages(), recordErrors(true));
    report.setDataSource(*rows);
    printerService().setOutputFile(pdf);
    EXPECT_FALSE(report.printReport());
    EXPECT_FALSE(report.exportPdf(pdf));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].job, ReportJob::Print);
    EXPECT_EQ(errors[1].job, ReportJob::Export);
    // Each job carries its own cookie, even when the same report runs both.
    EXPECT_NE(errors[0].cookie, errors[1].cookie);
    EXPECT_TRUE(errors[1].description.contains(pdf));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintTest, AJobsOrientationLeavesTheProgramsPrinterAsItWas)
{
    // Starts from 1 so that the job's own orientation, 2, would show if it leaked into the shared
    // printer.
    printerService().setOrientation(1);
    printerService().setOutputFile(dir.filePath(QStringLiteral("landscape.pdf")));
    Report report(twoPages());
    report.setOrientation(2);
    report.setDataSource(*rows);
    EXPECT_TRUE(report.printReport());
    EXPECT_EQ(printerService().orientation(), 1);
}

TEST_F(PrintTest, ThePreviewIsAModalWindowThatPrintsAndSavesAPdf)
{
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    printerService().setOutputFile(printed);
    ui::ScriptedPrompter prompter;
    // Answers the preview's file dialog with the path to save to.
    prompter.expect(ui::PromptKind::SaveFile, ui::Answer::Ok, saved);

    Report report(twoPages());
    report.setCaption(QStringLiteral("Edit Check Report"));
    report.setDataSource(*rows);

    bool seen = false;
    // Queued before show() is called, because show() returns only after the preview closes; the
    // callback then runs in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // A fatal check here leaves only the lambda. The test body learns from seen whether the
        // dialog was found.
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->size(), QSize(740, 520));
        EXPECT_EQ(dialog->windowTitle(), u"Edit Check Report");
        QAction* print = nullptr;
        QAction* save = nullptr;
        for (QAction* action : dialog->findChildren<QAction*>()) {
            if (action->text() == u"Print")
                print = action;
            if (action->objectName() == u"saveAsPdfAction")
                save = action;
            // These two actions of Qt's preview dialog must stay hidden from the user.
            if (action->text() == u"Page setup" || action->text() == u"Landscape") {
                EXPECT_FALSE(action->isVisible());
            }
        }
        ASSERT_NE(print, nullptr);
        ASSERT_NE(save, nullptr);
        // Print goes to the service's output file and save to the scripted path, so each leaves
        // its own PDF. Rejecting the dialog last ends its loop and lets show() return.
        print->trigger();
        save->trigger();
        dialog->reject();
    });
    EXPECT_TRUE(report.show());
    EXPECT_TRUE(seen);
    EXPECT_EQ(tests::pdfPageCount(printed), 2);
    EXPECT_EQ(tests::pdfPageCount(saved), 2);
    // The proposed file name comes from the layout's name, rptTest, and not from the caption set
    // above.
    EXPECT_EQ(prompter.prompts().at(0).value, u"rptTest.pdf");
}

TEST_F(PrintTest, AReportThatCannotBeLaidOutIsNotShown)
{
    // The field is bound to a column that rows lacks, so layout fails before a window opens and
    // the error is told as a Preview job.
    ReportLayout layout = framedLayout({{.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 300,
                                         .controls = {field(QStringLiteral("txtX"), {0, 0, 100, 100},
                                                            QStringLiteral("Missing"))}}});
    Report report(layout, recordErrors(true));
    report.setDataSource(*rows);
    EXPECT_FALSE(report.show());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].job, ReportJob::Preview);
    EXPECT_EQ(errors[0].number, 9);
}

TEST_F(PrintTest, TheSetUpDialogWorksOnTheProgramsPrinterAndCancelChangesNothing)
{
    // Set to 2 so that the check after the cancelled dialog compares against a value the test
    // chose.
    printerService().setOrientation(2);
    const QString name = printerService().printerName();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        seen = dialog->inherits("QPrintDialog");
        // Closing a dialog counts as rejecting it, which is why showSetupDialog is expected to
        // return false.
        dialog->close();
    });
    EXPECT_FALSE(printerService().showSetupDialog());
    EXPECT_TRUE(seen);
    EXPECT_EQ(printerService().orientation(), 2);
    EXPECT_EQ(printerService().printerName(), name);
    // The fixture's TearDown doesn't touch orientation, so it is put back here.
    printerService().setOrientation(1);
}

} // namespace platform::report::test
