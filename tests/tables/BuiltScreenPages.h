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
    // Empty for a page whose boxes its screen stores under names of its own
    // (the block-grant days page: each track's figures under its letter).
    QString table;
    entry::PageDescription description;
};

// The pages of every built entry screen described as field pages, in the
// order of the screens' descriptions. Needs a QApplication (each page is
// made once to read its description).
const std::vector<BuiltScreenPage>& builtScreenPages();

// The columns (table and column, as the pages name them) every number box of
// which takes whole numbers only (no decimal places), in the pages' order.
// Needs a QApplication, as builtScreenPages.
std::vector<std::pair<QString, QString>> wholeNumberBoxColumns();

} // namespace tests
