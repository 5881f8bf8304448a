#pragma once

#include "screens/charter/common/ReportLines.h"

#include <QString>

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

} // namespace fundada

} // namespace screens::charter
