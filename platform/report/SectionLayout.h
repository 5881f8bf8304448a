#pragma once

#include "platform/report/ControlLayout.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform::report {

// The kinds of section, in the order a layout lists them: report header, page
// header, group headers (outermost first), the detail, group footers
// (innermost first), page footer, report footer. Group headers and footers
// pair from the outside in: the first header and the last footer belong to
// the outermost group.
enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

enum class PageBreak { None, Before, After, BeforeAndAfter };

struct SectionLayout {
    QString name{};
    SectionKind kind = SectionKind::Detail;
    int height = 0;            // twips
    bool keepTogether = false; // not split across pages when it fits on one
    PageBreak pageBreak = PageBreak::None;
    bool visible = true;
    // Group header: the columns whose values form a group. A grouped data
    // source (GroupedRecordset) gives the columns of its levels instead.
    QStringList groupOn{};
    std::vector<ControlLayout> controls{};
};

} // namespace platform::report
