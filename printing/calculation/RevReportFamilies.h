#pragma once

#include <QString>

#include <QtGlobal>

namespace printing::calculation {

// One family of calculation reports the chooser lists and prints: its value,
// the forms catalogue numbers whose rows it lists (first to last), the title
// of the chooser's caption and the header of a print run's log (empty: none).
struct RevReportFamily {
    qint16 value;
    qint32 firstFormNo;
    qint32 lastFormNo;
    const char* title;
    const char* logHeader;
};

// The family of a value; null for a value that lists no report.
const RevReportFamily* revReportFamily(qint16 value);

} // namespace printing::calculation
