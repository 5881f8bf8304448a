#pragma once

#include "entry/PageDescription.h"

#include <QString>

#include <array>

namespace screens::district {

// Where the two basic aid pages (choice and open enrollment) place their
// lines, in twips on the canvas, and the Tag of their span boxes.
struct BasicAidPageLayout {
    // Top of the heading row "Regular ADA" and the column headings.
    int headingTop;
    // Added to each line's design Top of section A (its boxes and captions).
    int sectionAShift;
    // Top of the heading "Other".
    int otherHeadingTop;
    // Tops of the boxes and of the captions of lines B-1, B-2 and B-3.
    std::array<int, 3> otherBoxTops;
    std::array<int, 3> otherCaptionTops;
    // The Tag of every entry box (span boxes and lines B-1 to B-3); the
    // Total boxes and line A-6 carry "disabled".
    QString entryTag;
};

// Adds the 33 fields of the basic aid pages to a page, tab stops 1 to 33 in
// line order: lines A-1 to A-5 by grade span with their Totals, line A-6 of
// span totals, then the single figures B-1 (transitional kindergarten), B-2
// (continuation) and B-3 (opportunity classes); and their captions, line
// numbers and headings.
void addBasicAidLines(entry::PageDescription& page, const BasicAidPageLayout& layout);

} // namespace screens::district
