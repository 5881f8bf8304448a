#pragma once

#include <QString>

#include <memory>
#include <span>

class QDialog;
class QWidget;

namespace platform::report {
class Report;
}

namespace app {

// Makes one entry screen, new and loaded for each opening; null when the
// screen could not load its data (it has reported why), so nothing is shown.
using ScreenWindowFactory = std::unique_ptr<QDialog> (*)(QWidget* parent);
// Makes one new report object, owned by the caller.
using ScreenReportFactory = std::unique_ptr<platform::report::Report> (*)();

// One line of the screen catalogue: a form code (or report key) with the
// window the main window opens for it and the report the report table
// creates for it. Either may be null: a code without a window is "currently
// under process" to the main window, a key without a report prints nothing.
struct ScreenCatalogueLine {
    const char* formCode;
    ScreenWindowFactory window;
    ScreenReportFactory report;
};

// The screens live above the program's services, which reach them through
// the catalogue installed here at start-up (the program's main, and the test
// executables that open screens). The lines must outlive the program; a
// second install replaces the first. Use from the user-interface thread only.
void installScreenCatalogue(std::span<const ScreenCatalogueLine> lines);

// The line of a code, compared whole in upper case; null when the installed
// catalogue has none (or nothing is installed).
const ScreenCatalogueLine* screenCatalogueLine(const QString& formCode);

} // namespace app
