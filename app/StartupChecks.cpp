#include "app/StartupChecks.h"

#include "platform/ui/Prompter.h"

#include <QDir>
#include <QFileInfo>

namespace app {

using platform::ui::PromptIcon;

bool checkExchangeFolders(const QString& programFolder, platform::ui::Prompter& prompter)
{
    const QDir folder(programFolder);
    if (QFileInfo(folder.filePath("Import")).isDir() && QFileInfo(folder.filePath("Export")).isDir())
        return true;
    prompter.message(kAppTitle, "Folder(s) for Export/Import - Missing\r\nCannot continue.", PromptIcon::Critical);
    return false;
}

bool checkDatabaseFile(const QString& databaseFile, platform::ui::Prompter& prompter)
{
    if (QFileInfo(databaseFile).isFile())
        return true;
    prompter.message(kAppTitle,
        "DIDEZI Database is not available at\r\n" + databaseFile + "\r\nCannot continue.",
        PromptIcon::Critical);
    return false;
}

} // namespace app
