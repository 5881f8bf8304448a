/*
 * Builds the printed form for the main attendance row as a list of positioned controls. addDetail
 * places the charter answers, the column heads and then the ADA lines from top to bottom, with a
 * running top that also yields the height of the detail section. It takes the captions from Lines
 * and the column names from ctlAttCoeCs_1::lineColumns, paired purely by position.
 * createRptAttCoeCs wraps the result in the shared portrait frame, adds the stretches that must
 * stay on one page and keeps the layout for later reports.
 */
#include "screens/charter/ATTCOECS/rptAttCoeCs.h"

#include "screens/charter/ATTCOECS/ctlAttCoeCs_1.h"
#include "screens/charter/common/CharterReportFrame.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

const QColor ShadeColour(192, 192, 192);

const QStringList Heads{QStringLiteral("Elementary"), QStringLiteral("High School"), QStringLiteral("Total")};

// The answers' boxes end with the Total column.
constexpr int AnswerLeft = 8144;
// Derived from the frame's last column, so the answer boxes stay flush with the Total boxes if the
// frame's columns move.
constexpr int AnswerRight = frame::PortraitColumnLeft[2] + frame::CellWidth;

// One printed ADA line. It holds no column names, because these follow from its position in Lines.
struct Line {
    const char* code;
    // A heading printed above the line, if any.
    const char* heading;
    QString caption;
    int height; // the caption's height; the next line starts below it
};

// The order must be that of ctlAttCoeCs_1::lineColumns, which holds three names for each line.
// Inserting or moving an entry here alone would print values beside the wrong captions without any
// error.
const std::array<Line, 13> Lines{{
    {"A-1", "Juvenile Court Schools ADA", QStringLiteral("County Group Home and Institution Pupils [EC 42238.18]"),
        300},
    {"A-2", nullptr, QStringLiteral("Classroom-based ADA included in A-1"), 300},
    {"A-3", nullptr, QStringLiteral("Juvenile Halls, Homes and Camps [EC 14057(b) and 14058]"), 300},
    {"A-4", nullptr, QStringLiteral("Classroom-based ADA included in A-3"), 300},
    {"A-5", "Non-Juvenile Court Schools ADA",
        QStringLiteral("Probation Referred, On Probation or Parole, Expelled pursuant to EC 48915(a) or (c) [EC "
                       "2574(c)(4)(A)]"),
        500},
    {"A-6", nullptr, QStringLiteral("Classroom-based ADA included in A-5"), 300},
    {"A-7", nullptr, QStringLiteral("ADA Totals (Sum of A-1 through A-5 excluding classroom-based ADA)"), 500},
    {"A-8", nullptr,
        QStringLiteral("Classroom-based ADA Totals (Sum of A-2 through A-6 including only classroom-based ADA)"), 500},
    {"A-9", nullptr, QStringLiteral("Non classroom-based ADA Totals (Difference of A-7 and A-8)"), 500},
    {"B-1", "Other",
        QStringLiteral("ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A "
                       "(Lines A-1, A-3 and A-5,  Elementary Column, First Year ADA Only)"),
        700},
    {"B-2", nullptr,
        QStringLiteral("Non classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 and "
                       "not included in A-9"),
        700},
    {"B-3", nullptr, QStringLiteral("Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-9"),
        500},
    {"B-4", nullptr,
        QStringLiteral("Course Based Independent Study ADA not eligible for funding, pursuant to EC 47612.5(b) and "
                       "51745.6, included in B-2"),
        700},
}};

// Adds the detail's controls and, per line, the stretch that a page break
// must not divide (the line with its heading, caption, boxes and rules);
// returns the detail's height.
int addDetail(std::vector<ControlLayout>& controls, std::vector<KeepTogetherSpan>& lineSpans)
{
    // Each caption is paired with the column it prints, and the column also names the controls,
    // for example lblCeaseYN and txtCeaseYN.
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
    int top = 100;
    for (const auto& [caption, column] : answers) {
        controls.push_back(frame::label(QStringLiteral("lbl") + column, {144, top, 7850, 240}, caption));
        // Only the day count gets a number format, which shows 1175 as 1,175 and a negative value
        // in parentheses. The other answers are passed an empty format.
        frame::addValueBox(controls, QStringLiteral("txt") + column, column,
            {AnswerLeft, top, AnswerRight - AnswerLeft, frame::CellHeight},
            column == u"NumberOfSchDayST" ? QStringLiteral("#,##0;(#,##0)") : QString());
        top += 360;
    }
    // Six answers of 360 each bring top from 100 to 2260, and this gap moves the grant heading to
    // 2380.
    top += 120;
    // The heading takes a line of its own, the column heads stand under it.
    controls.push_back(frame::label(QStringLiteral("lblGrantADA"), {144, top, 9000, 240},
        QStringLiteral("ALTERNATIVE ZERIROVAD GRANT ADA (Use divisors 70/135/175)"), true));
    top += 360;
    frame::addColumnHeads(controls, top, QStringLiteral("A"), Heads, frame::PortraitColumnLeft);
    top += 420;
    const QStringList& columns = ctlAttCoeCs_1::lineColumns();
    for (size_t l = 0; l < Lines.size(); ++l) {
        const Line& line = Lines[l];
        const QString code = QString::fromLatin1(line.code);
        // The stretch opens before a heading can move top, so the heading stays with its line. Its
        // bottom is filled in at the end of the same pass.
        lineSpans.push_back({.top = top});
        if (line.heading) {
            controls.push_back(frame::label(QStringLiteral("lblHeading_") + code, {144, top, 5200, 240},
                QString::fromLatin1(line.heading), true));
            top += 360;
        }
        controls.push_back(frame::label(QStringLiteral("lblCaption_") + code, {144, top, 5200, line.height},
            line.caption));
        controls.push_back(frame::label(QStringLiteral("lblLine_") + code, {5444, top, 510, frame::CellHeight}, code,
            false, TextAlign::Center));
        for (size_t i = 0; i < 3; ++i) {
            // Three names belong to each line: B-1 is entry 9, so it takes names 27 to 29, and its
            // High School cell is 9 * 3 + 1 = 28. The list must therefore hold at least 39 names.
            const QString column = columns[qsizetype(l * 3 + i)];
            const QRect cell{frame::PortraitColumnLeft[i], top, frame::CellWidth, frame::CellHeight};
            // Transitional kindergarten is reported in the Elementary column
            // only: a shaded box stands in the High School cell.
            if (column == u"ADAForTransKHigh") {
                controls.push_back({.kind = ControlKind::FilledRect, .name = QStringLiteral("shp") + column,
                    .rect = cell, .foreColor = ShadeColour});
                // Skipping the value box means that nothing stored in this column is printed. The
                // loop still counts the cell, so Total keeps its place in the third column.
                continue;
            }
            frame::addValueBox(controls, QStringLiteral("txt") + column, column, cell, frame::Money);
        }
        // The taller of caption and box decides, because a one-line caption can be lower than its
        // box and a wrapped one higher.
        lineSpans.back().bottom = top + std::max(line.height, frame::CellHeight + 15);
        // The step depends on the caption alone. A-1 starts at 3160, its heading moves the caption
        // to 3520, and A-2 follows at 3520 + 300 + 150 = 3970.
        top += line.height + 150;
    }
    // With the present lines this comes to 12290, including the gap of 150 after B-4.
    return top;
}

} // namespace

// Each call returns a new Report with its own events, while the layout is built once, on the first
// call.
std::unique_ptr<Report> createRptAttCoeCs()
{
    static const ReportLayout layout = [] {
        std::vector<ControlLayout> controls;
        std::vector<KeepTogetherSpan> lineSpans;
        // This has to be a statement of its own: it fills both vectors and gives the height before
        // the controls are moved into the frame.
        const int height = addDetail(controls, lineSpans);
        ReportLayout result
            = frame::portraitLayout(QStringLiteral("rptAttCoeCs"), 1605, height, std::move(controls), 1110);
        // The stretches use the same vertical positions as the detail's controls, so they belong
        // to the detail section and are attached once the frame has created it.
        detailSection(result).keepTogetherSpans = std::move(lineSpans);
        return result;
    }();
    return std::make_unique<Report>(layout, frame::portraitEvents(QStringLiteral("rptAttCoeCs")));
}

} // namespace screens::charter
