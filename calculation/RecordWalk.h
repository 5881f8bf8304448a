#pragma once

// The calculation walks its records with the shared formula runner.
#include "calculation/FormulaStep.h"
#include "formulas/RecordWalk.h"

namespace sumforge {

using ::formulas::walkRecords;

} // namespace sumforge
