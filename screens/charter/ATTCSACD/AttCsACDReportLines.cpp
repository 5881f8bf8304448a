/*
 * Builds the numbered attendance lines of one residence as plain data and then turns such lines
 * into report controls. residenceLines derives line numbers, captions and column names from the
 * residence, the letter and the starting number, so one routine serves differently numbered
 * sections. addLines places the lines downwards from a given top and returns where the next group
 * can start, which lets a caller stack several groups.
 */
#include "screens/charter/ATTCSACD/AttCsACDReportLines.h"

#include "screens/charter/common/CharterReportFrame.h"

namespace screens::charter::acd {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

// Spans and CdsSpans run in the same column order, with the Total last. The index becomes the
// index in ReportLine::columns and thereby the printed column.
const std::array<QString, 5> Spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};
const std::array<QString, 5> CdsSpans{QStringLiteral("TKTO3"), QStringLiteral("4TO6"), QStringLiteral("7TO8"),
    QStringLiteral("9TO12"), QStringLiteral("_Total")};

const QString Nonpublic = QStringLiteral(
    "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - "
    "Licensed Children's Institutions");

// Joins stem, span and tail, so "SpEd_56366" with "_CB_Res" gives SpEd_56366_Grades4TO6_CB_Res in
// the second column.
std::array<QString, 5> bySpan(const QString& stem, const QString& tail)
{
    std::array<QString, 5> columns;
    for (size_t i = 0; i < Spans.size(); ++i)
        columns[i] = stem + u'_' + Spans[i] + tail;
    return columns;
}

// These names have no underscore between "Cds" and the span; only the Total entry brings its own.
// With "_CB_Res" the result runs from CdsTKTO3_CB_Res to Cds_Total_CB_Res.
std::array<QString, 5> communityDay(const QString& tail)
{
    std::array<QString, 5> columns;
    for (size_t i = 0; i < CdsSpans.size(); ++i)
        columns[i] = QStringLiteral("Cds") + CdsSpans[i] + tail;
    return columns;
}

} // namespace

std::vector<ReportLine> residenceLines(const QString& residence, const QString& letter, int first, bool totals)
{
    // The argument n is an offset from `first`, not the printed number: with letter "B" and first
    // 1, number(8) is "B-9". Captions that cite other lines go through the same lambda and so
    // follow a change of `first`.
    const auto number = [&](int n) { return letter + u'-' + QString::number(first + n); };
    const auto included = [&](int n) { return QStringLiteral("Classroom-based ADA included in ") + number(n); };
    const QString cb = QStringLiteral("_CB") + residence;
    // Whole lines sit at even offsets, each followed by its classroom-based part, which cites the
    // line before it. The totals' captions below rely on these offsets, so an inserted line means
    // renumbering them too.
    std::vector<ReportLine> lines{
        {number(0), QStringLiteral("Regular ADA"), 300, bySpan(QStringLiteral("RegularADA"), residence)},
        {number(1), included(0), 300, bySpan(QStringLiteral("RegularADA"), cb)},
        {number(2), QStringLiteral("Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)"), 500,
            bySpan(QStringLiteral("ExtYearSpEd"), residence)},
        {number(3), included(2), 300, bySpan(QStringLiteral("ExtYearSpEd"), cb)},
        {number(4), Nonpublic + u' ', 990, bySpan(QStringLiteral("SpEd_56366"), residence)},
        {number(5), included(4), 300, bySpan(QStringLiteral("SpEd_56366"), cb)},
        {number(6), QStringLiteral("Extended Year ") + Nonpublic + QStringLiteral(" (Divisor 175)"), 990,
            bySpan(QStringLiteral("ExtYearSpEd_56366"), residence)},
        {number(7), included(6), 300, bySpan(QStringLiteral("ExtYearSpEd_56366"), cb)},
        {number(8), QStringLiteral("Community Day School [EC 48660] (Divisor 70/135/180)"), 500,
            communityDay(residence)},
        {number(9), included(8), 300, communityDay(cb)},
    };
    if (totals) {
        // Offsets 0 to 8 span the whole lines, community day school included: for "A" from 1 the
        // caption reads "Sum of A-1 through A-9".
        lines.push_back({number(10),
            QStringLiteral("ADA Totals (Sum of %1 through %2 excluding classroom-based ADA)").arg(number(0), number(8)),
            500, bySpan(QStringLiteral("ADATotal"), residence)});
        lines.push_back({number(11),
            QStringLiteral("Classroom-based ADA Totals (Sum of %1 through %2 including only classroom-based ADA)")
                .arg(number(1), number(9)),
            500, bySpan(QStringLiteral("ADATotal"), cb)});
        // The "_NCB" goes before the residence, as "_CB" does, giving ADATotal_Total_NCB_Res.
        lines.push_back({number(12),
            QStringLiteral("Non classroom-based ADA Totals (Difference of %1 and %2)").arg(number(10), number(11)), 500,
            bySpan(QStringLiteral("ADATotal"), QStringLiteral("_NCB") + residence)});
    }
    return lines;
}

// The controls are appended to the caller's vector, and `top` is a running copy. Ten lines without
// totals add up to 4780 of height and 1500 of gaps, so a group started at 1000 returns 7280.
int addLines(std::vector<ControlLayout>& controls, const std::vector<ReportLine>& lines, int top)
{
    for (const ReportLine& line : lines) {
        controls.push_back(frame::label(QStringLiteral("lblCaption_") + line.number, {144, top, 5200, line.height},
            line.caption));
        controls.push_back(frame::label(QStringLiteral("lblLine_") + line.number, {5444, top, 560, frame::CellHeight},
            line.number, false, TextAlign::Center));
        for (size_t i = 0; i < line.columns.size(); ++i) {
            // Skipping leaves a gap at that position; the later columns keep their own ColumnLeft.
            if (line.columns[i].isEmpty())
                continue;
            frame::addValueBox(controls, QStringLiteral("txt") + line.columns[i], line.columns[i],
                {frame::ColumnLeft[i], top, frame::CellWidth, frame::CellHeight}, frame::Money);
        }
        // The step follows the caption's height, not the box's, so a 990 high caption moves the
        // next line down by 1140.
        top += line.height + 150;
    }
    return top;
}

} // namespace screens::charter::acd
