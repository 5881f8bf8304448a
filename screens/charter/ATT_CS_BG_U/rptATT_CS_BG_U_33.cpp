/*
 * Builds a printed form with a question row, a date row and six numbered hour lines in two value
 * columns. detail() places the controls from top to bottom, the shared block-grant frame wraps
 * them into a layout, and the create function adjusts two of the frame's controls before handing
 * layout and events to the Report. Whether the question row shows depends on the global report
 * period, which is read when the start-up handler or Init runs, so the period has to be set before
 * either.
 */
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_33.h"

#include "core/Globals.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "screens/charter/common/CharterReportFrame.h"
#include "screens/common/FormReportEvents.h"

#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

constexpr int ReportWidth = frame::BlockGrantReportWidth;
constexpr int ElementaryLeft = 6600;
constexpr int HighLeft = 8500;
constexpr int ValueWidth = 1500;
const QString Hours = QStringLiteral("#,##0;(#,##0)");
// Serves as both text and background colour of a filled box, so the box's "Label6" caption does
// not show.
const QColor FillerColour(64, 0, 64);

struct Line {
    const char* caption;
    const char* elementary;
    const char* high; // nullptr: a filled box
};

// Position gives the line number: detail() counts from 1, so the first entry prints as D-1 and the
// total as D-6. Moving or inserting an entry renumbers those after it, and the row test in
// detail() and the total's "D-1 through D-5" caption must then follow.
constexpr std::array<Line, 6> lines{{
    {"Grades K - 12 Core Instruction", "ELEM_SUMMERSCHL_GRADEK12_CORE", "HIGH_SUMMERSCHL_GRADEK12_CORE"},
    {"Grades 7 - 12 Remedial Instruction", "ELEM_SUMMERSCHL_GRADE7TO12", "HIGH_SUMMERSCHL_GRADE7TO12"},
    {"Grades 2 - 9 for Pupils Retained/Recommended for Retention", "ELEM_SUMMERSCHL_RET_7TO9",
        "HIGH_SUMMERSCHL_RET_7TO9"},
    {"Grades 2 - 6 Pupils at Risk of Retention", "ELEM_SUMMERSCHL_RET_2TO6", nullptr},
    {"Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6", nullptr},
    {"Total Supplemental Instructional Hours       (Sum of D-1 through D-5)", "ELEM_SUPPL_INS_HR_TOT",
        "HIGH_SUPPL_INS_HR_TOT"},
}};

// Must match the names detail() gives these three controls, because showCeaseRow finds them by
// name.
const std::array<QString, 3> ceaseRow{QStringLiteral("txt200"), QStringLiteral("ln200"), QStringLiteral("lbl200")};

void showCeaseRow(Report& report, bool visible)
{
    for (const QString& control : ceaseRow)
        report.section(QStringLiteral("Section3")).control(control).setVisible(visible);
}

std::vector<ControlLayout> detail()
{
    std::vector<ControlLayout> controls;
    int top = 120;
    controls.push_back(frame::label(QStringLiteral("lblTitle"), {0, top, ReportWidth, 240},
        QStringLiteral("Supplemental Instructional Hours"), true, TextAlign::Center));
    top += 480;
    controls.push_back(frame::label(QStringLiteral("lbl200"), {0, top, 8300, 240},
        QStringLiteral("Did the charter school cease operation during the current fiscal year?"), true));
    controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt200"),
        .rect = {HighLeft, top, ValueWidth, 240}, .dataField = QStringLiteral("CEASE"), .font = frame::plainFont(),
        .align = TextAlign::Right});
    controls.push_back(
        {.kind = ControlKind::Line, .name = QStringLiteral("ln200"), .rect = {HighLeft, top + 240, ValueWidth, 0}});
    top += 345;
    controls.push_back(frame::label(QStringLiteral("lblDate"), {0, top, 8300, 240},
        QStringLiteral("Enter Date (month, day, year) that instruction commenced"), true));
    controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtDater"),
        .rect = {HighLeft, top, ValueWidth, 240}, .dataField = QStringLiteral("Dater"), .font = frame::plainFont(),
        .align = TextAlign::Right});
    controls.push_back(
        {.kind = ControlKind::Line, .name = QStringLiteral("lnDater"), .rect = {HighLeft, top + 240, ValueWidth, 0}});
    top += 480;
    controls.push_back(frame::label(QStringLiteral("lblHours"), {0, top, 5700, 480},
        QStringLiteral("Supplemental Instructional Hours  Summer School/Before School/After School/Saturday/Intersession"),
        true, TextAlign::Left));
    controls.push_back(frame::label(QStringLiteral("lblElementary"), {ElementaryLeft, top, ValueWidth, 240},
        QStringLiteral("Elementary"), true, TextAlign::Right));
    controls.push_back(frame::label(QStringLiteral("lblHigh"), {HighLeft, top, ValueWidth, 240},
        QStringLiteral("High School"), true, TextAlign::Right));
    top += 600;
    int number = 0;
    for (const Line& line : lines) {
        ++number;
        const int rows = number == 6 || number == 3 ? 2 : 1;
        controls.push_back(frame::label(QStringLiteral("lblD%1").arg(number), {0, top, 5700, 240 * rows},
            QString::fromLatin1(line.caption), number == 6, TextAlign::Left));
        controls.push_back(frame::label(QStringLiteral("lblCodeD%1").arg(number), {5900, top, 600, 240},
            QStringLiteral("D-%1").arg(number), true, TextAlign::Center));
        frame::addValueBox(controls, QStringLiteral("txt%1").arg(QLatin1String(line.elementary)),
            QString::fromLatin1(line.elementary), {ElementaryLeft, top, ValueWidth, 240}, Hours);
        // Only the high school field may be null; the elementary one is used unchecked above.
        if (line.high)
            frame::addValueBox(controls, QStringLiteral("txt%1").arg(QLatin1String(line.high)),
                QString::fromLatin1(line.high), {HighLeft, top, ValueWidth, 240}, Hours);
        else
            controls.push_back({.kind = ControlKind::Label, .name = QStringLiteral("Label6_%1").arg(number),
                .rect = {HighLeft, top, ValueWidth, 240}, .caption = QStringLiteral("Label6"),
                .foreColor = FillerColour, .backColor = FillerColour});
        top += 345 * rows;
    }
    return controls;
}

} // namespace

void rptATT_CS_BG_U_33::Init(Report& report)
{
    // Hiding first makes the result depend on the period alone, whatever an earlier call left
    // behind. At period 3 the row stays hidden.
    showCeaseRow(report, false);
    if (core::gGlobalParam.ReportPeriod != 3)
        showCeaseRow(report, true);
}

std::unique_ptr<Report> createRptATT_CS_BG_U_33()
{
    // The last line starts at 4095 and its two-row caption ends at 4575, which fits the detail
    // height of 4650. A further line needs a larger height.
    ReportLayout layout = frame::blockGrantLayout(QStringLiteral("rptATT_CS_BG_U_33"), 1515, 4650, detail());
    // The frame creates these controls itself, so its name and caption can be changed only after
    // the layout is built.
    for (SectionLayout& section : layout.sections) {
        for (ControlLayout& control : section.controls) {
            if (control.name == u"lblcertkey")
                control.name = QStringLiteral("lblCertkey");
            else if (control.name == u"Label1")
                control.caption = QStringLiteral("Page %p");
        }
    }
    // Assigning initialize replaces any start-up handler in the returned set and leaves its other
    // handlers as they are.
    ReportEvents events = formReportEvents(QStringLiteral("rptATT_CS_BG_U_33"));
    // The row is shown as designed; only Init hides it.
    events.initialize = [](Report& report) {
        if (core::gGlobalParam.ReportPeriod != 3)
            showCeaseRow(report, true);
    };
    return std::make_unique<Report>(layout, events);
}

} // namespace screens::charter
