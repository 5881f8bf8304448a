/*
 * Checks what a user is told when saving a report as PDF fails. One test runs a table of report
 * factories, once with no printer and once with one, and exports each report to a path that cannot
 * be opened. A scripted prompter and a scripted error handler stand in for the real ones and
 * record what reaches them, so the test can compare the message shown and the error handed on.
 */
#include "app/reports/PrinterSetupMessage.h"
#include "app/reports/rptErrorLog.h"
#include "app/reports/rptStatus.h"
#include "platform/files/CheckedSave.h"
#include "platform/report/PdfFileError.h"
#include "platform/report/PrinterService.h"
#include "printing/CertificationLayouts.h"
#include "screens/district/ATT_SD/rptATT_SD.h"
#include "screens/district/BRL_SD_CSP_NEW/rptBRL_SD_CSP_NEW.h"
#include "screens/selpa_tax/SPEDTAXALLOC/rptSpEdTaxAlloc.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/ScriptedPrompter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::errors::ErrorAction;
using platform::report::printerService;
using platform::report::Report;
using platform::ui::PromptKind;

class ReportPdfFailure : public ::testing::Test {
protected:
    // The printer count override is shared state that outlives a test, so it is cleared here, also
    // after a failed assertion.
    void TearDown() override { printerService().overrideInstalledPrinterCount(std::nullopt); }
};

// A report's own Save as PDF into a folder that does not exist tells that the
// file cannot be written, and why, as each report's error handler tells an
// error; without a printer as with one, never the printer set-up message.
TEST_F(ReportPdfFailure, ASaveAsPdfThatFailsIsToldAsTheFileFailureWithOrWithoutAPrinter)
{
    const struct {
        const char* report;
        // A factory rather than a report, so that each pass of the loops exports a newly created
        // one.
        std::function<std::unique_ptr<Report>()> create;
        bool centralHandler; // the handler hands the error to the central error handler too
    } cases[] = {
        {"the error log report", app::createRptErrorLog, false},
        {"a status report", app::createRptStatus, false},
        {"a certification page", printing::createRptCertPage, false},
        {"an entry screen's report", screens::district::createRptATT_SD, true},
        {"the SELPA tax allocation", screens::selpa_tax::createRptSpEdTaxAlloc, false},
        {"the class size report", screens::district::createRptBRL_SD_CSP_NEW, false},
    };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("no/such/folder/report.pdf"));
    const QString told = platform::files::cannotWriteMessage(pdf, QStringLiteral("No such file or directory"));
    for (const auto& c : cases) {
        for (const int printers : {0, 1}) {
            SCOPED_TRACE(std::string(c.report) + (printers ? " with a printer" : " without a printer"));
            printerService().overrideInstalledPrinterCount(printers);
            // Prompter and handler are new in each pass, so their counts start at zero; declared
            // before the report, they also outlive it.
            platform::ui::ScriptedPrompter prompter;
            prompter.expect(PromptKind::Message);
            platform::errors::ScriptedErrorHandler handler;
            if (c.centralHandler)
                handler.expect(ErrorAction::Ignore);
            const std::unique_ptr<Report> report = c.create();

            EXPECT_FALSE(report->exportPdf(pdf));

            // An assertion that ends the test, because the lines below index the first prompt.
            ASSERT_EQ(prompter.prompts().size(), 1u);
            EXPECT_EQ(prompter.prompts()[0].text.toStdString(), told.toStdString());
            EXPECT_NE(prompter.prompts()[0].text, app::printerSetupMessage());
            ASSERT_EQ(handler.reports().size(), c.centralHandler ? 1u : 0u);
            if (c.centralHandler) {
                // The central handler gets the same text as the user, along with the error number
                // for PDF files.
                EXPECT_EQ(handler.reports()[0].number, platform::report::PdfFileError::Number);
                EXPECT_EQ(handler.reports()[0].description, told);
            }
        }
    }
}

} // namespace
