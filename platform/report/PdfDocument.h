#pragma once

#include "platform/report/PageModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace platform::report {

// The pages as one PDF file: each page of the model's paper, painted as
// paintPage paints it (texts placed by placeText, lines, boxes, filled
// rectangles), its fonts embedded as subsets of their TrueType glyphs with a
// map back to the characters, so the text can be read and searched. Font
// data is read once per program and shared by every document, which makes a
// run of many small documents fast. std::nullopt when a page needs what this
// writer does not do (a font that cannot be embedded as TrueType, a
// translucent colour): the caller then paints the pages on a QPdfWriter.
std::optional<QByteArray> pdfDocument(const PageModel& model, const QString& title, const QString& creator,
                                      const QDateTime& created);

// The pages of several models, one after the other, each on its model's paper.
std::optional<QByteArray> pdfDocument(const std::vector<const PageModel*>& parts, const QString& title,
                                      const QString& creator, const QDateTime& created);

} // namespace platform::report
