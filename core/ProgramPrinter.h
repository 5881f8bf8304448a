#pragma once

class QPrinter;

namespace core {

// The program's own printer object: every print job and the printer set-up
// dialog use it, so its settings (printer, orientation) hold for this run of
// the program only and never change the system's printer defaults.
// Made on first use; use from the user-interface thread.
QPrinter& programPrinter();

} // namespace core
