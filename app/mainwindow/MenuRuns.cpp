/*
 * Keeps the installed table of menu runs in one function-local static, empty until installation,
 * and runs the first line whose name matches the command exactly, including case.
 */
#include "app/mainwindow/MenuRuns.h"

namespace app {

namespace {

std::span<const MenuRunLine>& installedRuns()
{
    static std::span<const MenuRunLine> lines;
    return lines;
}

} // namespace

void installMenuRuns(std::span<const MenuRunLine> lines)
{
    installedRuns() = lines;
}

void runMenuCommand(const QString& command, frmMain& window)
{
    for (const MenuRunLine& line : installedRuns()) {
        if (command == QLatin1String(line.command)) {
            line.run(window);
            return;
        }
    }
}

} // namespace app
