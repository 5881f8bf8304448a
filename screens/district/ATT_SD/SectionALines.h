#pragma once

#include <QRect>

#include <array>

namespace screens::district {

// One line of section A ("Regular ADA") of the attendance pages kept per
// district of residence: its number, the stem of its field names, its Top in
// twips, its caption's rectangle and text, and whether it only shows totals.
struct SectionALine {
    const char* number;
    const char* stem;
    int top;
    QRect caption;
    const char* text;
    bool totalsOnly;
};

// Lines, the same on the supplemental and the basic aid choice pages.
inline const std::array<SectionALine, 6> sectionALines{{
    {"A-1", "RegularADA", 1365, {120, 1365, 4980, 495},
        "Regular ADA (includes Opportunity Classes, Home and Hospital, Special Day Class, and Continuation "
        "Zerirovad)",
        false},
    {"A-2", "ExtYearSpEd", 1965, {120, 1965, 5100, 300},
        "Extended Year Special Zerirovad [EC 56345 (b)(3)] (Divisor 175)", false},
    {"A-3", "SpEd_56366", 2385, {120, 2385, 5100, 600},
        "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Institutions",
        false},
    {"A-4", "ExtYearSpEd_56366", 3090, {120, 3090, 5100, 600},
        "Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] and/or Nonpublic, "
        "Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
        false},
    {"A-5", "CommDaySchool", 3795, {120, 3795, 4050, 195}, "Community Day School [EC 48660] (Divisor 70/135/180) ",
        false},
    {"A-6", "ADATotal", 4200, {120, 4200, 5100, 300}, "ADA Totals (Sum of A-1 through A-5)", true},
}};

// One line of section B ("Other") of those pages: a single figure of ADA
// that section A already counts, its field and caption.
struct SectionBLine {
    const char* number;
    const char* field;
    const char* text;
};

// Lines B-1 to B-3 of the basic aid pages; the supplemental page has B-2 and
// B-3 of these as its B-1 and B-2.
inline const std::array<SectionBLine, 3> sectionBLines{{
    {"B-1", "ADA_TransK",
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1 "
        "through A-5, TK/K-3 Column, First Year ADA Only)"},
    {"B-2", "ADA_Continuation",
        "ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 Column)"},
    {"B-3", "ADA_Opportunity",
        "ADA for Students in Opportunity Classes included in Section A (Line A-1, Total Column)"},
}};

} // namespace screens::district
