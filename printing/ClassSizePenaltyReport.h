#pragma once

namespace core {
class clsGlobalParam;
}
namespace platform::report {
class Report;
}

namespace printing {

// The class size penalty worksheet, computed from the LEA's BRL_SD_CSP_NEW
// rows of the context's year and period and written as fixed-width text
// into the eleven labels of the report's Section3: the lines and total of
// each block (A kindergarten full period, B kindergarten less than full,
// C grades 1-3 full, D grades 1-3 less than full), the kindergarten and
// grades 1-3 excess enrollment (E-1 to E-8) and the grades 4-8 average
// enrollment (F-1 to F-3). A block without lines leaves its listing label
// as it is. Throws on a failing query or a modified sum beyond 32 bits.
void FillClassSizePenaltyReport(platform::report::Report& report, const core::clsGlobalParam& GParam);

} // namespace printing
