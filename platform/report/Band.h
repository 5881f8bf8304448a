#pragma once

#include "platform/report/PageModel.h"

#include <utility>
#include <vector>

namespace platform::report {

// One printed instance of a section: its items, in twips from the band's top
// left corner, after controls have grown to fit their text.
struct BandItem {
    PageItem item{};
    bool placeholders = false; // a label caption that holds "%p", "%P" ...
    bool printable = true;     // false: an empty, transparent box that only takes room
    bool keepTogether = false; // a stretch of the band not to be divided (never printed)
    bool recordList = false;   // a text whose lines are the records of a list
    bool linesDivide = false;  // a text the page may end between the lines of (ControlLayout::linesDivide)
    bool wholeText = false;    // a text that wraps and grows to print whole (see fitWholeTexts)
};

struct Band {
    std::vector<BandItem> items{};
    int height = 0;
    bool keepTogether = false;
};

// The height the band needs on a page: down to the bottom of its lowest item
// that prints. Below it the band is blank, and where the page ends in that
// blank foot the band ends there. 0 for a band that prints nothing.
int printedHeight(const Band& band);

// Grows the items to the heights they need and moves every item that lies
// below a grown item down by as much as that item grew, as the section
// itself grows. `needed[i]` is the height item i needs (its own when it does
// not grow). A kept-together stretch moves and grows with what it holds.
void growBand(Band& band, const std::vector<int>& needed);

// The same for a band that prints whole on one page (a page header, a band
// kept together): where the growth would print it past its section's
// height, the blank space inside the band is taken first. `printed[i]` is
// the height of the printed lines of item i (below them a text ending in
// blank lines is blank), and the band may print down to its section's
// height, or as far as those blank lines take it without any other growth.
// A growing item takes the blank lines of the texts above it first (the
// items between move up over them); then, in a band kept together and where
// that keeps it within that height, the blank space between the rows below
// it (an item moves only as far as keeps it clear of the items above it, by
// the layout's blank between rows). Only then does the band print past that
// height.
void growBand(Band& band, const std::vector<int>& needed, const std::vector<int>& printed);

// The largest height in (0, limit] at which the band can be cut; 0 when there
// is none. A cut passes above the top of every item that fits in `pageRoom`,
// so that it moves whole to the next page with the items of its row. It may
// pass through blank space (an item that prints nothing, a text's box below
// its last line), through a text taller than `pageRoom` or one whose lines
// divide when at least one of its lines stays above the cut, through a record
// list below its first record, and through a shape or a kept-together stretch
// taller than `pageRoom`; never through any other item.
int cleanCut(const Band& band, int limit, int pageRoom);

// The band cut at `cut`: the part above it and the part below it (moved up
// to start at 0). An item that crosses the cut is divided: a text keeps the
// whole lines that fit above the cut and carries the rest below it; a shape
// is cut in two.
std::pair<Band, Band> splitBand(const Band& band, int cut);

} // namespace platform::report
