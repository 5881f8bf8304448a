#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace tests {

// The text of a PDF file as `pdftotext -layout` reads it, with every run of
// blanks and line breaks taken as one blank; empty when it cannot be read.
QString pdfText(const QString& path);

// The text of each page of a PDF file, read as pdfText reads the whole.
QStringList pdfPages(const QString& path);

// The text of each page of a PDF file as the paper shows it: the words
// pdftotext reads, in its reading order (the lines of a block one after the
// other), joined by blanks, with every word that its box's clipping hides in
// part or whole left out; a text that wraps within its box reads whole, a cut
// text does not. Empty when the file cannot be read.
QStringList pdfShownPages(const QString& path);

// The number of pages of a PDF file (pdfinfo), -1 when it cannot be read.
int pdfPageCount(const QString& path);

// The size of a PDF file's first page in points, as pdfinfo gives it (612 by
// 792 for Letter portrait); empty when it cannot be read.
QSizeF pdfPageSize(const QString& path);

// The first of `expected` that is not found in `text` after the one before
// it (runs of blanks in both taken as one blank); empty when all are found in order.
QString firstMissingInOrder(const QString& text, const QStringList& expected);

// Folder under the build tree for printed samples a person can look at.
QString reportSampleFolder();

} // namespace tests
