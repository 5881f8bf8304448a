#pragma once

namespace platform::report {

// The number of a printer error ("Printer error: ..."): no printer is
// installed, or the printer cannot be opened or cannot take the pages.
inline constexpr int PrinterErrorNumber = 482;

} // namespace platform::report
