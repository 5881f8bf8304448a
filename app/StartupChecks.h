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

// The installation folder and everything in it are the user's own: folders
// of the user are closed to everybody else (0700), files too (0600, an owner's
// execute bit kept), so the database, its journal files and the settings
// defaults stay private. An entry that another user owns (the system's
// administrator excepted, unless the entry is open to others for writing) or
// that stays writable by others is refused: the user is told which one and
// that the program cannot continue. Links are neither followed nor changed.
// True when the installation may be used.
bool checkInstallationAccess(const QString& programFolder, platform::ui::Prompter& prompter);

// From now on every file and folder the program makes (printed PDFs, text
// exports, logs, copies of the database) is the user's own as the
// installation's are: files 0600, folders 0700.
void keepNewFilesPrivate();

// From now on a write past the process's file size limit (ulimit -f) fails
// (EFBIG) and is told as any failing write, instead of ending the program
// (SIGXFSZ is ignored).
void letWritesPastTheSizeLimitFail();

// The database file must be a sound database of this program: it opens, its
// pages pass SQLite's quick check, and it has every table and view of the
// schema (schemaTables). A damaged file, or a file that is no database, is
// refused with one message naming it (the technical reason in the box's
// details); a missing table is refused naming the table. A database of an
// earlier schema version is first brought up to date (upgradeSchema) and the
// user told so in one line, or refused when that fails (saying so when the
// disk ran out of space, with the free space the upgrade needs in which
// folder); one of a newer
// version is refused naming its version. Other failures to open the file (a
// lock, say) are left to the connection's own error report.
// True when the start may go on.
bool checkDatabaseContents(const QString& databaseFile, platform::ui::Prompter& prompter);

} // namespace app
