#pragma once

#include "screens/charter/common/ReportLines.h"

#include <QString>

#include <array>
#include <vector>

namespace screens::charter {

// The captions the two funded ADA reports share, their school lines (A) and
// track lines (C) naming the same programs.
namespace fundada {

extern const QString CommunitySchools;
extern const QString SpecialDayClass;
extern const QString Nonpublic;
extern const QString ExtendedYear;
extern const QString OtherPrograms;
extern const QString Opportunity;
extern const QString Specialized;

// "Classroom-based ADA included in <line>".
QString includedIn(const QString& line);

// The stem of the total columns and the tail of the classroom-based ones.
extern const QString TotalStem;
extern const QString ClassroomBased;

// Where one line stands: its top and height.
struct LinePlace {
    int top;
    int height;
};

// The five program lines (community schools, special day class, nonpublic
// schools, extended year, other programs), each followed by its line of
// classroom-based ADA included in it, numbered from `letter`-`first` on and
// placed in that order.
std::vector<report::ReportLine> programLines(const QString& letter, int first, const std::array<LinePlace, 10>& places);

} // namespace fundada

} // namespace screens::charter
