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

// A stretch of a section, in twips from its top, that is not divided between
// pages when it fits on one (a group of lines with their total). It grows
// with the controls inside it.
struct KeepTogetherSpan {
    int top = 0;
    int bottom = 0;
};

struct SectionLayout {
    QString name{};
    SectionKind kind = SectionKind::Detail;
    int height = 0;            // twips
    bool keepTogether = false; // not split across pages when it fits on one
    // Otherwise a section is divided above the controls that do not fit the
    // page (through blank space, between the lines of a text taller than a
    // page and between the records of a record list); these stretches of it
    // are kept whole.
    std::vector<KeepTogetherSpan> keepTogetherSpans{};
    PageBreak pageBreak = PageBreak::None;
    bool visible = true;
    // Group header: the columns whose values form a group. A grouped data
    // source (GroupedRecordset) gives the columns of its levels instead.
    QStringList groupOn{};
    std::vector<ControlLayout> controls{};
};

} // namespace platform::report
