#pragma once

#include "platform/report/Band.h"

#include <vector>

namespace platform::report {

// Makes each text of a band that prints whole (BandItem::wholeText: every
// caption and every text a field prints without a format, such as the names
// the directory gives, whose length no layout can foresee) print whole, in
// any section. A text that fits its box, and ends before the first text to
// its right on its row, stays as the layout placed it. Any other wraps at its
// word boundaries within its box, narrowed where needed to end a blank short
// of the first text to its right on its row; a word wider than the box breaks
// within the word. It needs the height of its lines: `needed[i]`, the height
// of item i, is raised to it, so that growing the band moves what lies below
// the text down. Cheap for a text that fits: its measure is kept for the
// painter, and a text beside it is measured only where the two could meet.
// Call before growBand.
void fitWholeTexts(Band& band, std::vector<int>& needed);

} // namespace platform::report
