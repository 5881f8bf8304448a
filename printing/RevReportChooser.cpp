/*
 * Opens a registered dialog modally over the main window, after checking for a printer and marking
 * the menu item that asked for it.
 */
#include "printing/RevReportChooser.h"

#include "app/frmMain.h"
#include "app/mainwindow/ChooserRegistry.h"
#include "app/reports/PrinterSetupMessage.h"
#include "core/AppTitle.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"

#include <QAction>
#include <QDialog>

namespace printing {

void OpenRevReport(app::frmMain& window, qint16 family, QAction* item)
{
    if (!platform::report::Report::anyPrinterInstalled()) {
        platform::ui::prompter().message(
            QString::fromUtf8(core::kAppTitle), app::printerSetupMessage(), platform::ui::PromptIcon::Information);
        window.activateWindow();
        return;
    }
    if (item) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    // Its destructor unchecks the item on each later way out: after the dialog closes, when no
    // factory is found, or when an exception leaves the function.
    struct ClearMark {
        QAction* item;
        ~ClearMark()
        {
            if (item)
                item->setChecked(false);
        }
    } clearMark{item};
    // An unregistered name gives an empty factory, and the call then ends without a message.
    const app::ChooserFactory factory = app::ChooserRegistry::instance().find(QStringLiteral("frmRevReport"));
    if (!factory)
        return;
    std::unique_ptr<QDialog> chooser = factory(&window, window.GParam, family);
    if (chooser)
        chooser->exec();
}

} // namespace printing
