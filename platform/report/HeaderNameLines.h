#pragma once

#include "platform/report/Band.h"

#include <QString>

#include <vector>

namespace platform::report {

// The lines of a page header that name the LEA a page is about: the county
// (lblCountyName), the district or the district and school
// (lblDistrictName), the SELPA (lblName), its administrative unit (lblAu)
// and the district beside them (lblLea). The print code fills them from the
// directory, whose names run to 100 characters, so a layout's box for one
// cannot hold every name.
bool isHeaderNameLine(const QString& control);

// Makes each name line of a page header band print whole. A line that fits
// its box, and ends short of every text beside it on its row, stays as the
// layout placed it. Any other wraps at its word boundaries within its box,
// narrowed where needed to end a blank short of the first text to its right
// on its row, and needs the height of its lines: `needed[i]`, the height of
// item i, is raised to it, so that growing the band moves what lies below the
// line down. Call before growBand.
void fitHeaderNameLines(Band& band, std::vector<int>& needed);

} // namespace platform::report
