#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <vector>

namespace screens::district::report {

// One line of the "Other" section of a residence report: its code, its
// caption and the caption's height in twips, and its one column.
struct OtherLine {
    QString code;
    QString caption;
    int captionHeight;
    QString column;
};

// The printed form of an attendance screen kept per district of residence:
// landscape, one block per record (its county and district of residence,
// lines by grade span under "Regular ADA", then the screen's own
// single-figure lines under "Other") under the district page header, over the
// district page footer.
platform::report::ReportLayout residenceReportLayout(const QString& name, const std::vector<OtherLine>& otherLines);

} // namespace screens::district::report
