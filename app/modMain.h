#pragma once

#include <QString>

#include <QtGlobal>

// Program start-up and the period setting.
namespace app::modMain {

// How a start ended.
enum class StartOutcome {
    Running,        // the logon screen is open; the caller runs the event loop
    AlreadyRunning, // another copy of this version runs and was brought to the front
    Refused,        // a check failed and told the user so; no window is open
};

// What differs between the program and its tests. The prompts of the run go
// through the installed prompter (platform::ui::setPrompter); the program
// folder comes from $VENTRASOL_HOME or the settings (core::programFolder);
// the single-instance mark lives in the user's runtime folder.
struct StartOptions {
    // The folder the components are loaded from; empty keeps the default,
    // "components" beside the program.
    QString componentFolder;
};

// Starts the program: one copy per version, the folders Import and Export
// and the database file present, the working context and the shared
// connection made, the period read, both components configured and
// creatable for the periods 1, 2 and 3; then shows the logon screen
// (application-modal) and returns Running. A refused start has shown its
// message, holds nothing and opens no window. Call once per run, from the
// user-interface thread, with a QApplication in place.
StartOutcome Main(const StartOptions& options = {});

// Loads the stored period (table ReportPeriod) into gGlobalParam.ReportPeriod
// and the base folder (setting "BasePath") into gGlobalParam.BasePath. A
// stored correction mode gives only its period number; gPeriodMode is not set.
void ReadSettings();

// Stores gGlobalParam.BasePath in the settings and the period in
// ReportPeriod: gPeriodMode when it is "PY_P2" or "PY_ANNUAL", else
// gGlobalParam.ReportPeriod as decimal text.
void SaveSettings();

// The display text of a period number: "P-1", "P-2", "Annual", else empty.
QString periodText(qint32 period);

// Sets gGlobalParam.PeriodText from gGlobalParam.ReportPeriod ("P-1", "P-2",
// "Annual", else empty) and returns it.
QString getPeriodText();

// The version text: major, ".", then minor immediately followed by the
// revision (17.0.0 gives "17.00", 17.1.12 gives "17.112").
QString versionText(int major, int minor, int revision);

// Ends the run: unloads every window, closes the shared connection and
// releases it, gives up the single-instance mark, clears gProcessID and asks
// the event loop to end with exit code 0.
void ExitProgram();

} // namespace app::modMain
