#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed single-track part of the charter attendance screen: the
// charter status answers and lines and B-1 to B-4 by grade span
// of the school's AttCs row, landscape.
std::unique_ptr<platform::report::Report> createRptAttCs();

} // namespace screens::charter
