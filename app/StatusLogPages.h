#pragma once

#include "platform/report/PageModel.h"

#include <QString>

namespace app {

// The pages of an operation log printed as plain text: one printed line per
// line of the text, in order, not wrapped, from the top left of the page's
// printable area in a fixed-pitch font, a new page whenever one is full. No
// header, footer or page number. `orientation` is 1 (portrait) or 2.
platform::report::PageModel statusLogPages(const QString& text, int orientation);

} // namespace app
