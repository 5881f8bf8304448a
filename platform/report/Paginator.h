#pragma once

#include "platform/report/PageGeometry.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportFont.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::report {

class ReportData;
class ReportSection;

struct PaginationInput {
    QString reportName{};
    const std::vector<ReportSection>* sections = nullptr;
    const ReportData* data = nullptr;           // null: no data source (the detail prints once, empty)
    std::vector<QStringList> groupColumns{};    // per group level, outermost first
    PageGeometry geometry{};
    ReportFont defaultFont{};
    QString title{};                            // "%i"
    QDateTime runTime{};                        // "%d" and "%T"
};

// Lays the sections out over the rows into pages:
//  - the page header at the top of every page, the page footer at the bottom;
//    a header line that grows takes the blank space below the header's last
//    control before the header takes more of the page;
//  - the report header first (under the page header), the report footer last;
//  - per group of each level its header, its rows (or inner groups), its footer;
//  - bands flow down the page; one that does not fit goes on in the next page,
//    cut above every control that fits on a page, so each moves whole with
//    the controls of its row (a band kept together moves whole to the next
//    page when it fits there; a text taller than a page is divided between
//    its lines, a record list between its records; a control taller than the
//    room left on an empty page is divided); a band's blank foot (below its
//    lowest item that prints) takes no room past the page end, so a band
//    whose printed part fits stays, the page ending in its foot, and no page
//    is started for blank space (a band's foot, a blank report footer);
//  - a page break before or after a section starts a new page (never an empty
//    one), and placeholders are filled once the number of pages is known.
// Hidden sections take no room; their groups still form. Throws
// ReportNameError for a column the data lacks and errors::AppError when the
// page header and footer leave no room, or group headers and footers do not
// pair.
PageModel paginate(const PaginationInput& input);

} // namespace platform::report
