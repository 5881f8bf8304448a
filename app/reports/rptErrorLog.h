#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"

#include <memory>

namespace core {
class clsGlobalParam;
}

namespace app {

// The edit-check error report: a page header with the title, the LEA lines
// and the column headings, a two-line detail per failure of the validation
// component's failure recordset, and a page footer with the notes, the
// agency, product and version lines, the page count, date and time.
const platform::report::ReportLayout& rptErrorLogLayout();

// A new rptErrorLog object: the layout with its printer-error handler, which
// shows the printer set-up message when no printer is installed and
// otherwise leaves the error to the report's own message.
std::unique_ptr<platform::report::Report> createRptErrorLog();

// The edit-check error report object as the edit check uses it: set GParam
// (the checking screen's own working context), give the report the failure
// recordset as its data source, call Init, then show it.
class rptErrorLog {
public:
    rptErrorLog();

    // Not owned; must outlive Init.
    const core::clsGlobalParam* GParam = nullptr;

    // Fills the heading captions (county, district, school, form title,
    // period, fiscal year, version, product title) from GParam, shows the
    // identification fields the screen's form number asks for, and titles and
    // sizes the report window. Failures go to the central error handler
    // (module "rptErrorLog", procedure "Init").
    void Init();

    platform::report::Report& report() { return *m_report; }

private:
    std::unique_ptr<platform::report::Report> m_report;
};

} // namespace app
