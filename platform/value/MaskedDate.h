#pragma once

#include <QString>

namespace platform {

// The text of a masked date box ("MM/DD/YYYY", '_' for a place not typed)
// with each part's unfilled places closed up: a month or day typed with one
// digit gets a leading zero ("1_/5_/2015" is "01/05/2015"), digits of a part
// typed away from its start move to its start ("_7/__/____" is
// "07/__/____"), a part with no digit stays unfilled ("__/__/____"). A year
// keeps its digits at its start ("15__"). Blanks count as unfilled places
// ("  /  /    " is "__/__/____"). A text without the two slashes is read as
// digits filling the places in order ("07012017" is "07/01/2017").
QString filledDateText(const QString& text);

// True when a date box's text names no date at all: no digit in it.
bool isBlankDateText(const QString& text);

} // namespace platform
