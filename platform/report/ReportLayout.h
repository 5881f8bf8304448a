#pragma once

#include "platform/report/SectionLayout.h"

#include <QPageSize>
#include <QString>

#include <vector>

namespace platform::report {

struct PageMargins {
    int left = 720;
    int top = 720;
    int right = 720;
    int bottom = 720;
};

// A report as data: page set-up and sections, geometry in twips (1440 to the
// inch). Every layout of the program is one of these, kept beside the code of
// the screen it prints.
struct ReportLayout {
    QString name{};     // the class name, such as "rptATT_SD"
    QString caption{};  // title of the report window
    QString title{};    // the "%i" placeholder
    int orientation = 0; // 0 follows the printer, 1 portrait, 2 landscape
    QPageSize::PageSizeId paperSize = QPageSize::Letter;
    int reportWidth = 0; // design width of the sections
    PageMargins margins{};
    ReportFont defaultFont{};
    std::vector<SectionLayout> sections{};
};

// The layout's detail section, for a report that adjusts the detail a shared
// frame built for it. Throws std::logic_error when the layout has none.
SectionLayout& detailSection(ReportLayout& layout);

} // namespace platform::report
