/*
 * Describes the printed funded ADA form as a list of positioned controls and wraps it in a report.
 * lines() supplies the numbered rows of sections A and B, and detail() places them below the
 * charter status answers and adds the check box block, the section heading and the empty cells.
 * Positions are absolute, so a row that moves or grows can run into its neighbours.
 * createRptAttCsFundADA() builds the layout once and gives each caller a report of its own.
 */
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADA.h"

#include "screens/charter/ATTCSFUNDADA/AttCsFundADAReportLines.h"
#include "screens/charter/common/CharterReportFrame.h"

#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;
using frame::ReportLine;
using frame::spanColumns;

std::vector<ReportLine> lines()
{
    using namespace fundada;
    // Each pair is a line's top and height, for A-1 to A-10 in turn. The step from A-9 at 8599 to
    // A-10 at 10327 is wide because detail() puts the check box block between them.
    std::vector<ReportLine> result = programLines(QStringLiteral("A"), 1,
        {{{3756, 300}, {4156, 300}, {4556, 300}, {4956, 300}, {5415, 1000}, {6491, 300}, {6867, 1200}, {8187, 300},
            {8599, 500}, {10327, 300}}});
    // The totals are read from stored columns like any other value; nothing is added up here. B-1
    // and B-2 spell out their five columns by hand, from TK/K-3 to Total. An empty name holds the
    // place of a cell without a value, so that in B-1 the Total stays in the fifth column.
    const std::vector<ReportLine> rest{
        {QStringLiteral("A-11"), QStringLiteral("ADA Totals (Sum of A-1 through A-9 excluding classroom-based ADA)"),
            10833, 500, spanColumns(TotalStem), true},
        {QStringLiteral("A-12"),
            QStringLiteral("Classroom-based ADA Totals (Sum of A-2 through A-10 including only classroom-based ADA)"),
            11395, 557, spanColumns(TotalStem, ClassroomBased), true},
        {QStringLiteral("A-13"), QStringLiteral("Non classroom-based ADA Totals (Difference of A-11 and A-12)"), 12014,
            557, spanColumns(TotalStem, QStringLiteral("_NCB")), true},
        {QStringLiteral("B-1"),
            QStringLiteral("ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A "
                           "(Lines A-1, A-3, A-5, A-7, and A-9, TK/K-3 Column, First Year Only)"),
            13072, 950,
            {QStringLiteral("ADA_TransK_GradesTKTO3"), {}, {}, {}, QStringLiteral("ADA_TransK_Total")}, false, 13104},
        {QStringLiteral("B-2"),
            QStringLiteral("Non Classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 "
                           "and not included in A-13"),
            14122, 750,
            {QStringLiteral("NCBAdaTKTO3"), QStringLiteral("NCBAdaGrades4TO6"), QStringLiteral("NCBAdaGrades7TO8"),
                QStringLiteral("NCBAdaGrades9TO12"), QStringLiteral("NCBAdaTotal")},
            false, 14236},
        {QStringLiteral("B-3"),
            QStringLiteral("Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-13"), 14972, 450,
            spanColumns(QStringLiteral("CourseBasedIndStudy")), false, 15133},
        {QStringLiteral("B-4"),
            QStringLiteral("Course Based Independent Study ADA not eligible for funding, pursuant to EC 47612.5(b) "
                           "and 51745.6, included in B-2"),
            15522, 750, spanColumns(QStringLiteral("CourseBasedIndStudyNotElig")), false, 15765},
    };
    result.insert(result.end(), rest.begin(), rest.end());
    return result;
}

std::vector<ControlLayout> detail()
{
    std::vector<ControlLayout> controls;
    // Caption and column of each answer, in printing order. The column also names the controls:
    // CeaseYN gives lblCeaseYN and txtCeaseYN.
    const std::array<std::pair<QString, QString>, 6> answers{{
        {QStringLiteral("Did the charter school cease operation during the current fiscal year?"),
            QStringLiteral("CeaseYN")},
        {QStringLiteral("Is this charter school in its first year of operation?"), QStringLiteral("FirstYearYN")},
        {QStringLiteral("Enter Date (month, day, year) that instruction commenced"),
            QStringLiteral("InstructionCommenceDate")},
        {QStringLiteral("Does this charter school operate multiple instructional tracks?"),
            QStringLiteral("IsMultiYN")},
        {QStringLiteral("Single Track Days of Operation"), QStringLiteral("NumberOfSchDayST")},
        {QStringLiteral("What is the site type of the charter school?"), QStringLiteral("SiteType")},
    }};
    int top = 30;
    // Rows stand 400 apart, at 30, 430 and so on to 2030. The last caption ends at 2330, above the
    // ADA heading at 2586; a seventh row would start at 2430 and run into it.
    for (const auto& [caption, column] : answers) {
        controls.push_back(frame::label(QStringLiteral("lbl") + column, {144, top, 7632, 300}, caption));
        frame::addValueBox(controls, QStringLiteral("txt") + column, column, {8175, top, 1900, frame::CellHeight}, {});
        top += 400;
    }
    ControlLayout heading = frame::label(QStringLiteral("lblADA"), {144, 2586, 2000, 300}, QStringLiteral("ADA"), true);
    // The font has to be set before push_back, which stores a copy; a later change to the local
    // variable would not reach the list. The note below follows the same order.
    heading.font = ReportFont{QStringLiteral("Arial"), 8.25, true};
    controls.push_back(heading);
    ControlLayout note = frame::label(QStringLiteral("lblNote"), {144, 2956, 14106, 300},
        QStringLiteral("Report below ADA that is not eligible for funding through the COE's Alternative Zerirovad "
                       "Grant pursuant to EC 2574(c)(4)(A) and (B)."));
    note.font = ReportFont{QStringLiteral("Courier New"), 8.25, false};
    controls.push_back(note);
    // The heads stand at 3356, 400 above line A-1 at 3756.
    frame::addColumnHeads(controls, 3356, QStringLiteral("A"));
    // The funded ADA forms print their boxes without a display format.
    frame::addLines(controls, lines(), 5444, {});

    // The block runs from 9150 to 10250 (9500 + 750), which just fits above line A-10 at 10327.
    controls.push_back(frame::label(QStringLiteral("lblCheckA9"), {432, 9150, 6912, 300},
        QStringLiteral("Check all that are applicable to the ADA reported on Line A-9:"), true));
    controls.push_back(frame::label(
        QStringLiteral("lblOpportunity"), {432, 9500, 4176, 750}, fundada::Opportunity, false, TextAlign::Left));
    // The report's columns end in YN and differ from the box names of the entry pages, so a
    // renamed box does not carry over to here.
    frame::addValueBox(controls, QStringLiteral("txtOther_OpportunityYN"), QStringLiteral("Other_OpportunityYN"),
        {4752, 9500, 600, frame::CellHeight}, {});
    controls.push_back(frame::label(
        QStringLiteral("lblSpecialized"), {5904, 9500, 2445, 750}, fundada::Specialized, false, TextAlign::Left));
    frame::addValueBox(controls, QStringLiteral("txtOther_SpecializedYN"), QStringLiteral("Other_SpecializedYN"),
        {8496, 9500, 600, frame::CellHeight}, {});
    // addValueBox() appends to the list, so the two boxes are found again by their data field. The
    // loop has to come after both have been added.
    for (ControlLayout& control : controls)
        if (control.dataField == u"Other_OpportunityYN" || control.dataField == u"Other_SpecializedYN")
            control.align = TextAlign::Center;

    // Stands 400 above line B-1. The boxes below repeat that line's top, 13072, from lines(), so
    // the two numbers have to move together.
    controls.push_back(frame::label(QStringLiteral("lblOther"), {144, 12672, 864, 300}, QStringLiteral("Other"), true));
    // B-1 has no values between TK/K-3 and Total: boxes stand in those cells.
    for (size_t i = 1; i <= 3; ++i)
        controls.push_back({.kind = ControlKind::Box, .name = QStringLiteral("shpB1_%1").arg(i),
            .rect = {frame::ColumnLeft[i], 13072, frame::CellWidth, frame::CellHeight}});
    return controls;
}

} // namespace

std::unique_ptr<Report> createRptAttCsFundADA()
{
    // Static, so the controls are put together only at the first call, while the report and its
    // events are made anew each time. The size has to hold the lowest and widest parts: B-4
    // reaches 15522 + 750 = 16272 of 16326, and the note 144 + 14106 = 14250 of 14400.
    static const ReportLayout layout
        = frame::fundedAdaLayout(QStringLiteral("rptAttCsFundADA"), 14400, 16326, detail());
    return std::make_unique<Report>(layout, frame::events(QStringLiteral("rptAttCsFundADA")));
}

} // namespace screens::charter
