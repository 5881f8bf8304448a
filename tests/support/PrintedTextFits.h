#pragma once

#include <QStringList>

namespace platform::report {
struct PageModel;
}

namespace tests {

// The texts of laid-out pages that would print cut: more lines than their box
// is high, or a line wider than their box, measured as the painter breaks and
// draws them. Each entry names the page, the section and control, the text
// and the twips it needs against those it has; empty when every text prints
// whole.
QStringList cutPrintedTexts(const platform::report::PageModel& model);

} // namespace tests
