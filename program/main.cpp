/*
 * Starts the Qt application, installs the text filter and the screen catalogue before
 * app::modMain::Main() runs, and turns its outcome into the exit code: 0 when already running, 1
 * when refused, otherwise the event loop's result.
 */
#include "app/modMain.h"
#include "core/Utilities.h"
#include "platform/ui/TextInsertion.h"
#include "screens/ScreenCatalogue.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Ventrasol");
    platform::ui::filterTextInsertions(application);
    screens::installScreenCatalogue();
    switch (app::modMain::Main()) {
    case app::modMain::StartOutcome::AlreadyRunning:
        return 0;
    case app::modMain::StartOutcome::Refused:
        return 1;
    case app::modMain::StartOutcome::Running:
        break;
    }
    const int exitCode = QApplication::exec();
    // Reached only after the event loop has ended; the two early returns above skip it.
    core::Utilities::EndApp();
    return exitCode;
}
