/*
 * Holds the wording and column name parts of the funded ADA report lines and builds the block of
 * five programs. programLines() walks the programs in a fixed order and makes two lines of each,
 * the program itself and its classroom-based part, taking numbers and places as it goes. The
 * constants can be used from other files because the header declares them extern; a const at
 * namespace scope would otherwise be local to this one.
 */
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

const QString TotalStem = QStringLiteral("ADATotal");
const QString ClassroomBased = QStringLiteral("_CB");

std::vector<report::ReportLine> programLines(const QString& letter, int first, const std::array<LinePlace, 10>& places)
{
    // The order of the entries is the printed order. With letter C and first 1, community schools
    // become C-1 and C-2, and the other programs C-9 and C-10.
    const std::pair<const QString&, QString> programs[] = {
        {CommunitySchools, QStringLiteral("CountyCommunitySchools")},
        {SpecialDayClass, QStringLiteral("SpEd_SpecialDayClass")},
        {Nonpublic, QStringLiteral("SpEd_56366")},
        {ExtendedYear, QStringLiteral("ExtYearSpEd_56366")},
        {OtherPrograms, QStringLiteral("Other")},
    };
    std::vector<report::ReportLine> lines;
    int number = first;
    for (const auto& [caption, stem] : programs) {
        const QString own = letter + u'-' + QString::number(number++);
        // The count of lines made so far is the index of the next place, so it has to be read
        // again after each push_back. Five programs with two lines each use up exactly the ten
        // places.
        const LinePlace& place = places[lines.size()];
        lines.push_back({own, caption, place.top, place.height, report::spanColumns(stem)});
        const LinePlace& included = places[lines.size()];
        lines.push_back({letter + u'-' + QString::number(number++), includedIn(own), included.top, included.height,
            report::spanColumns(stem, ClassroomBased)});
    }
    return lines;
}

} // namespace screens::charter::fundada
