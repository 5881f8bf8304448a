#pragma once

#include "platform/report/ReportLayout.h"

#include <QPageSize>
#include <QSize>

namespace platform::report {

// The paper a report is laid out on, in twips as oriented, with its margins.
struct PageGeometry {
    QSize paper{};
    PageMargins margins{};
    int orientation = 1; // 1 portrait, 2 landscape

    // `orientation` 2 gives landscape, anything else portrait.
    static PageGeometry of(QPageSize::PageSizeId paperSize, int orientation, const PageMargins& margins);

    int bodyLeft() const { return margins.left; }
    int top() const { return margins.top; }
    int bottom() const { return paper.height() - margins.bottom; }
};

} // namespace platform::report
