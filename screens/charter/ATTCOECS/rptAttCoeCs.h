#pragma once

#include "platform/report/Report.h"

#include <memory>

namespace screens::charter {

// The printed county-operated charter attendance form: the school's charter
// answers, then lines and B-1 to B-4 by Elementary, High School
// and Total, landscape.
std::unique_ptr<platform::report::Report> createRptAttCoeCs();

} // namespace screens::charter
