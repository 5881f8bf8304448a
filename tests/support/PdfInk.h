#pragma once

#include <QRect>
#include <QString>

namespace tests {

// The smallest box that holds everything a PDF file paints (text, rules,
// filled boxes) on any of its pages, in points from the paper's top left
// corner, as pdftoppm renders it at 72 dots an inch; empty when nothing is
// painted or the file cannot be read.
QRect pdfInkBounds(const QString& path);

} // namespace tests
