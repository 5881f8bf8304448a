/*
 * Supplies the printer set-up text and decides whether a failed print job gets it in place of the
 * report's usual error message. A report's error handler passes on its job error and message flag,
 * and the flag changes only once the box has been shown.
 */
#include "app/reports/PrinterSetupMessage.h"

#include "app/StartupChecks.h"
#include "platform/report/PdfFileError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportJobError.h"
#include "platform/ui/Prompter.h"

#include <QStringList>

namespace app {

QString printerSetupMessage()
{
    return QStringList{QStringLiteral("Cannot print due to a problem with the current printer setup."),
                       QStringLiteral("Try one or more of the following:"),
                       QStringLiteral("*Check the printer by printing a test page from Windows."),
                       QStringLiteral("*Make sure the printer is turned on and online."),
                       QStringLiteral("*Reinstall the printer driver.")}
        .join(QStringLiteral("\r\n"));
}

bool reportMissingPrinter(const platform::report::ReportJobError& error, bool& showError)
{
    // The PDF test comes first, so a failed file write goes back to the caller even where no
    // printer is installed.
    if (error.number == platform::report::PdfFileError::Number || platform::report::Report::anyPrinterInstalled())
        return false;
    platform::ui::prompter().message(QString::fromUtf8(kAppTitle), printerSetupMessage(),
                                     platform::ui::PromptIcon::Information);
    showError = false;
    return true;
}

} // namespace app
