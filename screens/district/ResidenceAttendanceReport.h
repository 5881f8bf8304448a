#pragma once

#include "platform/report/ReportLayout.h"

#include <QString>

#include <array>
#include <vector>

namespace screens::district::report {

// One single-figure line under "Other" on a printed residence form: its
// code, the column it prints, and its caption with the caption's height.
struct OtherReportLine {
    QString code;
    QString column;
    QString caption;
    int captionHeight;
};

// Where a record's block draws its one rule across the page: under the
// block, parting it from the next record, or between the residence lines
// and "Regular ADA".
enum class ResidenceBlockRule { AtTheEnd, UnderTheResidence };

// The heights a form gives its page header, record and page footer, and the
// top of its header's title. A record as high as 0 is as high as its lines
// need; a higher one ends in blank space.
struct ResidencePage {
    int pageHeaderHeight = 1485;
    int titleTop = 144;
    int detailHeight = 0;
    int pageFooterHeight = 1017;
};

// The printed form of an attendance screen kept per district of residence:
// landscape, one block per saved record (its county and district of
// residence, lines by grade span, then the given lines under
// "Other", and the rule), kept whole on a page, under the district
// attendance page header and over its footer.
platform::report::ReportLayout residenceAttendanceLayout(const QString& name,
    const std::vector<OtherReportLine>& otherLines, ResidenceBlockRule rule = ResidenceBlockRule::AtTheEnd,
    const ResidencePage& page = {});

// Lines B-1 to B-3 of the basic aid screens, each caption as high as given.
std::vector<OtherReportLine> basicAidOtherLines(const std::array<int, 3>& captionHeights);

} // namespace screens::district::report
