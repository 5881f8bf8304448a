#pragma once

namespace app {

// Starts the program: one copy per user and version, the exchange folders and
// the database file of the installation, then the main window. Returns the
// process exit code. Call once, from main(), with a QApplication in place.
int runProgram();

} // namespace app
