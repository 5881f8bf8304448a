#pragma once

namespace core {

// The fiscal year of this build, as its start year (FY 2017-18). Nothing in
// the program changes it.
inline constexpr int kFiscalYear = 2017;

// The year the fiscal year ends in; a constant of its own, not computed.
inline constexpr int kFiscalYearEnd = 2018;

} // namespace core
