/*
 * Takes the program from the single-copy check to its exit code: a second copy passes the focus on
 * and ends with 0, a failed folder or database check ends with 1, and otherwise the event loop
 * decides.
 */
#include "app/ProgramStart.h"

#include "app/StartupChecks.h"
#include "core/ProgramFolder.h"
#include "core/Utilities.h"
#include "platform/instance/SingleInstance.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/ui/Prompter.h"

#include <QApplication>
#include <QMainWindow>

namespace app {

namespace {

void bringToFront(QWidget& window)
{
    window.show();
    // Clears the minimized bit alone, so a window that was maximized comes back maximized.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
}

} // namespace

int runProgram()
{
    if (core::Utilities::IsAppInstance()) {
        core::Utilities::SetFocusToApplication();
        return 0;
    }

    auto& prompter = platform::ui::prompter();
    const QString folder = core::programFolder();
    if (!checkExchangeFolders(folder, prompter))
        return 1;
    platform::setInstallationFolder(folder);
    if (!checkDatabaseFile(core::databaseFile(), prompter))
        return 1;

    QMainWindow window;
    window.setWindowTitle(kAppTitle);
    window.resize(900, 600);
    // With the window as context object the connection ends when the window is destroyed, so the
    // captured reference cannot dangle.
    QObject::connect(core::Utilities::appInstance(), &platform::SingleInstance::activationRequested, &window,
        [&window] { bringToFront(window); });
    window.show();
    const int exitCode = QApplication::exec();
    core::Utilities::EndApp();
    return exitCode;
}

} // namespace app
