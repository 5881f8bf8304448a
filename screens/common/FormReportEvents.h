#pragma once

#include "platform/report/ReportEvents.h"

#include <QString>

namespace screens {

// What every printed entry-screen form does on its report events: landscape
// on start-up, and a printer error handled as the program handles them (the
// no-printer message, otherwise the central handler under the report's
// module name; Abort ends the program).
platform::report::ReportEvents formReportEvents(const QString& module);

} // namespace screens
