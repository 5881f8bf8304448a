#pragma once

#include <QByteArray>

namespace tests {

// A copy of a PDF file in which nothing is clipped: every clipping path of
// the page contents ("W n", "W* n") is dropped, so each text paints whole,
// also where its box would hide part of it. The streams changed are written
// uncompressed and the cross-reference table anew. Rendering both and
// comparing them shows what the clipping hides. Empty when the file is not
// laid out as the report engine and Qt write PDF files (numbered objects,
// one cross-reference table).
QByteArray pdfWithoutClipping(const QByteArray& pdf);

} // namespace tests
