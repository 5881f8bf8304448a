#pragma once

#include <array>

namespace screens::charter {

// One grade-span column of the charter attendance pages: the span as field
// names spell it, its heading and the heading's label (name and array index
// on the single-track page), and the level word of its input boxes, which
// closes them for the LEAs that do not teach those grades.
struct CharterSpan {
    const char* span;
    const char* heading;
    const char* headingLabel;
    int headingIndex;
    const char* levelTag;
};

inline constexpr std::array<CharterSpan, 5> charterSpans{{
    {"GradesTKTO3", "TK / K-3", "lblFieldsHE", 0, "elem"},
    {"Grades4TO6", "Grades 4-6", "lblFieldsHH", 0, "high"},
    {"Grades7TO8", "Grades 7-8", "lblFieldsHE", 1, "elem"},
    {"Grades9TO12", "Grades 9-12", "lblFieldsHH", 1, "high"},
    {"Total", "Total", "lblFields", 7, "disabled"},
}};

} // namespace screens::charter
