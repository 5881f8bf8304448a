#pragma once

#include "core/AppTitle.h"

#include <QString>

namespace platform::ui {
class Prompter;
}

namespace app {

// The application title: it titles message boxes and names the single-instance lock.
inline constexpr const char* kAppTitle = core::kAppTitle;

// The folders Import and Export must exist directly under the program folder;
// otherwise the user is told the program cannot continue. True when both exist.
bool checkExchangeFolders(const QString& programFolder, platform::ui::Prompter& prompter);

// The database file must exist; otherwise the user is told where it was
// expected and that the program cannot continue. True when it exists.
bool checkDatabaseFile(const QString& databaseFile, platform::ui::Prompter& prompter);

} // namespace app
