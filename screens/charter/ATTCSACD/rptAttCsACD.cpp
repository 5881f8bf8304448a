/*
 * Lays out the printed single-track report as a list of controls from top to bottom: six answers,
 * the resident and non-resident lines, then the C lines. A running top position passes through
 * every step; each block starts where the one before it ended, and the final value becomes the
 * height of the detail. The layout is built once and shared by the reports created from it.
 */
#include "screens/charter/ATTCSACD/rptAttCsACD.h"

#include "screens/charter/ATTCSACD/AttCsACDReportLines.h"
#include "screens/charter/common/CharterReportFrame.h"

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;
using acd::ReportLine;

// Each line names five columns in the order of the grade spans, with the Total last.
std::vector<ReportLine> otherLines()
{
    // Serves the lines whose columns follow one pattern, such as "CourseBasedIndStudy_Grades4TO6".
    // C-1 and C-2 are written out: C-1 has only a TK/K-3 figure and a Total, with empty names
    // holding the places between, and the names of C-2 have no underscore.
    const auto spans = [](const QString& stem) {
        std::array<QString, 5> columns;
        const std::array<const char*, 5> spanNames{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12", "Total"};
        for (size_t i = 0; i < columns.size(); ++i)
            columns[i] = stem + u'_' + QString::fromLatin1(spanNames[i]);
        return columns;
    };
    return {
        {QStringLiteral("C-1"),
            QStringLiteral("ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Sections A "
                           "and B (Lines A-1, A-3, A-5, A-7, A-9, B-1, B-3, B-5, B-7 and B-9, TK/K-3 Column,  First "
                           "Year ADA Only)"),
            990, {QStringLiteral("ADA_TransK_GradesTKTO3"), {}, {}, {}, QStringLiteral("ADA_TransK_Total")}},
        {QStringLiteral("C-2"),
            QStringLiteral("Non Classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 "
                           "and not included in A-13 and B-13"),
            700,
            {QStringLiteral("NCBAdaTKTO3"), QStringLiteral("NCBAdaGrades4TO6"), QStringLiteral("NCBAdaGrades7TO8"),
                QStringLiteral("NCBAdaGrades9TO12"), QStringLiteral("NCBAdaTotal")}},
        {QStringLiteral("C-3"),
            QStringLiteral("Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-13 and B-13"), 500,
            spans(QStringLiteral("CourseBasedIndStudy"))},
        {QStringLiteral("C-4"),
            QStringLiteral("Course Based Independent Study ADA not eligible for funding, pursuant to EC 47612.5(b) and "
                           "51745.6, included in C-2"),
            700, spans(QStringLiteral("CourseBasedIndStudyNotElig"))},
    };
}

int addDetail(std::vector<ControlLayout>& controls)
{
    // The column also forms the names of the label and the box, such as lblCeaseYN and txtCeaseYN,
    // so a column may be listed only once. An empty format is passed for the answers that need
    // none.
    struct Answer {
        QString caption;
        QString column;
        QString format;
    };
    const std::array<Answer, 6> answers{{
        {QStringLiteral("Did the charter school cease operation during the current fiscal year?"),
            QStringLiteral("CeaseYN"), QString()},
        {QStringLiteral("Is this charter school in its first year of operation?"), QStringLiteral("FirstYearYN"),
            QString()},
        {QStringLiteral("Enter Date (month, day, year) that instruction commenced"),
            QStringLiteral("InstructionCommenceDate"), QStringLiteral("M/d/yyyy")},
        {QStringLiteral("Does this charter school operate multiple instructional tracks?"),
            QStringLiteral("IsMultiYN"), QString()},
        {QStringLiteral("Single Track Days of Operation"), QStringLiteral("NumberOfSchDayST"),
            QStringLiteral("0;(0)")},
        {QStringLiteral("What is the site type of the charter school?"), QStringLiteral("SiteType"), QString()},
    }};
    // Six answers at 360 each take top from 100 to 2260. The first group heading then stands at
    // 2380 and its lines start at 2800.
    int top = 100;
    for (const auto& [caption, column, format] : answers) {
        controls.push_back(frame::label(QStringLiteral("lbl") + column, {144, top, 9000, 240}, caption));
        frame::addValueBox(controls, QStringLiteral("txt") + column, column,
            {frame::ColumnLeft[3], top, 3000, frame::CellHeight}, format);
        top += 360;
    }
    // Captures top by reference and moves it past the heading, so it must be called just before
    // the lines it heads are added.
    const auto group = [&](const QString& name, const QString& caption, const QString& heads) {
        top += 120;
        controls.push_back(frame::label(name, {144, top, 5200, 240}, caption, true));
        // Only the "Other" group passes no heads, so its lines print without a row of column
        // headings.
        if (!heads.isEmpty())
            frame::addColumnHeads(controls, top, heads);
        top += 420;
    };
    group(QStringLiteral("lblResident"), QStringLiteral("Regular ADA - Resident"), QStringLiteral("A"));
    top = acd::addLines(controls, acd::residenceLines(QStringLiteral("_Res"), QStringLiteral("A"), 1, true), top);
    group(QStringLiteral("lblNonResident"), QStringLiteral("Regular ADA - Non-Resident"), QStringLiteral("B"));
    top = acd::addLines(controls, acd::residenceLines(QStringLiteral("_NRes"), QStringLiteral("B"), 1, true), top);
    group(QStringLiteral("lblOther"), QStringLiteral("Other"), QString());
    // The position after the last line is returned as the height of the detail.
    return acd::addLines(controls, otherLines(), top);
}

} // namespace

// The static layout is filled on the first call and outlives the reports; each call returns a new
// Report that the caller owns.
std::unique_ptr<Report> createRptAttCsACD()
{
    static const ReportLayout layout = [] {
        std::vector<ControlLayout> controls;
        // Kept as a statement of its own: as an argument beside the moved list, the order of
        // evaluation would be open and the list could be moved out before it is filled.
        const int height = addDetail(controls);
        return frame::layout(QStringLiteral("rptAttCsACD"), 1605, height, std::move(controls), 1110);
    }();
    return std::make_unique<Report>(layout, frame::events(QStringLiteral("rptAttCsACD")));
}

} // namespace screens::charter
