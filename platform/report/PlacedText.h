#pragma once

#include "platform/report/ReportFont.h"

#include <QGlyphRun>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

namespace platform::report {

// The glyphs a text is drawn with in a box, placed as QPainter::drawText(rect,
// flags, text) places them: lines broken at the box's width with word wrap,
// each line aligned in the box, lines below the box's bottom left out, and the
// text clipped to the box when it does not fit. Positions are baselines in
// twips from the box's top left corner.
struct PlacedText {
    std::vector<QGlyphRun> runs;
    bool clipped = false; // the text reaches outside the box
    // Underlines, when the font is underlined: in twips from the box's top left corner.
    std::vector<QRectF> underlines;
};

// `flags` are those of textFlags(). Results are kept for texts drawn again
// (the labels of every page and every report), so each call is cheap after
// the first. The result is valid until the next call. Use from the UI thread.
const PlacedText& placeText(const QString& text, const ReportFont& font, QSize box, int flags);

} // namespace platform::report
