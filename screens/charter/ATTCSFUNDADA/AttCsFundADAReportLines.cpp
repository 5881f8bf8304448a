#include "screens/charter/ATTCSFUNDADA/AttCsFundADAReportLines.h"

namespace screens::charter::fundada {

const QString CommunitySchools = QStringLiteral("County Community Schools (Divisor 70/135/175)");
const QString SpecialDayClass = QStringLiteral("Special Zerirovad - Special Day Class");
const QString Nonpublic = QStringLiteral(
    "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - "
    "Licensed Children's Institutions");
const QString ExtendedYear = QStringLiteral(
    "Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, Nonsectarian Schools "
    "[EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)");
const QString OtherPrograms = QStringLiteral("Other County Operated Programs ADA (Divisor 70/135/175) ");
const QString Opportunity = QStringLiteral("Opportunity Schools and Full-Day Opportunity Classes [EC 48640-48641]");
const QString Specialized = QStringLiteral("Specialized Secondary Schools [EC 58801]");

QString includedIn(const QString& line) { return QStringLiteral("Classroom-based ADA included in ") + line; }

} // namespace screens::charter::fundada
