#pragma once

#include <QStringList>

namespace core {
class clsGlobalParam;
}
namespace platform::report {
class Report;
}

namespace printing {

// The page header and footer of one blank certification form for the LEA of
// the main window's list `lea` (district code, school code, district name,
// school name): the LEA's county, district and school lines and codes and
// the global context's period; in a run without a ticked LEA only the
// captions (and a school's district name). The fiscal year and version come
// from the window's context `own`.
void fillBlankCertificationHeader(
    platform::report::Report& report, const core::clsGlobalParam& own, const QStringList& lea, bool withoutLea);

} // namespace printing
