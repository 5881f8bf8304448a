#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed single-track part of the charter funded ADA screen: the
// charter status answers, lines with the program check boxes of
// A-9, and the lines "Other" B-1 to B-4 of the school's AttCsFundADA row,
// landscape.
std::unique_ptr<platform::report::Report> createRptAttCsFundADA();

} // namespace screens::charter
