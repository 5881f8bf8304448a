#pragma once

#include <array>

namespace screens::district {

// One grade-span column of the district attendance pages: the field-name
// suffix, the heading text and its label name, and the boxes' Left in twips.
struct Column {
    const char* span;
    const char* heading;
    const char* headingLabel;
    int left;
};

// The five grade-span columns, 1410 twips apart from the first column's Left.
constexpr std::array<Column, 5> gradeSpanColumns(int firstLeft)
{
    return {{
        {"GradesTKTO3", "TK/K-3", "lblGradesKto3", firstLeft},
        {"Grades4TO6", "Grades 4-6", "lblGrades4to6", firstLeft + 1410},
        {"Grades7TO8", "Grades 7-8", "lblGrades7to8", firstLeft + 2 * 1410},
        {"Grades9TO12", "Grades 9-12", "lblGrades9to12", firstLeft + 3 * 1410},
        {"Total", "Total", "lblTotal", firstLeft + 4 * 1410},
    }};
}

} // namespace screens::district
