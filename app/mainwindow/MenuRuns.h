#pragma once

#include <QString>

#include <span>

namespace app {

class frmMain;

// A main-window menu command whose run lives above the program's services
// (the print runs in printing/, the exchange runs in exchange/). The runs
// trap their own errors.
using MenuRun = void (*)(frmMain& window);

// One line of the menu-run table: the menu item's name and its run.
struct MenuRunLine {
    const char* command;
    MenuRun run;
};

// Installed at start-up with the screen catalogue (the program's main, and
// the test executables); the lines must outlive the program, and a second
// install replaces the first. Use from the user-interface thread only.
void installMenuRuns(std::span<const MenuRunLine> lines);

// Runs the command's installed run; a command without one does nothing, as
// the menu items did before their runs were built.
void runMenuCommand(const QString& command, frmMain& window);

} // namespace app
