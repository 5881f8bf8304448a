#pragma once

#include "entry/PageDescription.h"

#include <QString>

#include <utility>
#include <vector>

namespace tests {

// A page of a built entry screen and the table its boxes are columns of.
struct BuiltScreenPage {
    QString formCode;     // the screen's
    QString instanceName; // the page's ("ctlATT_SD_11")
    QString table;
    entry::PageDescription description;
    // The page shows one track at a time and its screen keeps each track's
    // figures under the track's letter (the block-grant days page).
    bool figuresByTrackLetter = false;

    // The columns of the table a box of the page is stored in: its own, or
    // for a track figure of a page by track letter one column per track
    // ("ANumberOfSchDayMT" to "ENumberOfSchDayMT").
    QStringList columnsOf(const QString& field) const;
};

// The pages of every built entry screen described as field pages, in the
// order of the screens' descriptions. Needs a QApplication (each page is
// made once to read its description).
const std::vector<BuiltScreenPage>& builtScreenPages();

// A number box of a screen that builds its boxes itself rather than from
// page descriptions (the class size screen), with the table and column its
// value is stored in (none for a box the derivation does not know) and its
// decimal places.
struct OwnBuiltBox {
    QString box;
    QString table;
    QString column;
    int decimals = 0;
};

// Every number box of the screens that build their boxes themselves but the
// search boxes, which store nothing. Needs a QApplication (each screen is
// made once to read its boxes).
const std::vector<OwnBuiltBox>& ownBuiltBoxes();

// The columns (table and column, as the pages name them) every number box of
// which takes whole numbers only (no decimal places): of the pages in their
// order, then of the screens that build their boxes themselves. Needs a
// QApplication, as builtScreenPages.
std::vector<std::pair<QString, QString>> wholeNumberBoxColumns();

} // namespace tests
