#pragma once

#include <QString>

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}
namespace platform::report {
class Report;
}

namespace printing {

// The page header and footer of a COE certification form: the working
// county's line and code, the county office's line and code, the fiscal year
// and version of the window's context `own`, the global context's period and
// the product line.
void fillCoeCertificationHeader(platform::report::Report& report, const core::clsGlobalParam& own,
    qint32 countyOfficeId, const QString& countyOfficeName);

} // namespace printing
