#pragma once

// The calculation's formula tables are those of the shared formula runner.
#include "formulas/FormulaStep.h"

namespace sumforge {

using ::formulas::FormulaStep;
using ::formulas::FormulaTable;
using ::formulas::Operation;

} // namespace sumforge
