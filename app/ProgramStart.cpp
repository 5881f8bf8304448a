#include "app/ProgramStart.h"

#include "app/StartupChecks.h"
#include "core/ProgramFolder.h"
#include "platform/instance/SingleInstance.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/ui/Prompter.h"

#include <QApplication>
#include <QMainWindow>

namespace app {

namespace {

QString mutexName()
{
    return QString("%1-%2.%3.%4_APPLICATION_MUTEX")
        .arg(kAppTitle)
        .arg(VENTRASOL_VERSION_MAJOR)
        .arg(VENTRASOL_VERSION_MINOR)
        .arg(VENTRASOL_VERSION_PATCH);
}

void bringToFront(QWidget& window)
{
    window.show();
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
}

} // namespace

int runProgram()
{

    platform::SingleInstance instance(mutexName());
    if (!instance.tryAcquire()) {
        instance.signalRunningInstance();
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
    QObject::connect(&instance, &platform::SingleInstance::activationRequested, &window,
        [&window] { bringToFront(window); });
    window.show();
    return QApplication::exec();
}

} // namespace app
