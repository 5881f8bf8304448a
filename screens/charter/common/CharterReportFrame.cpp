/*
 * Builds the page layouts that the printed charter forms share. layout() assembles five sections
 * around the caller's detail controls and works out positions from the report width. The funded
 * ADA, portrait and block-grant variants call it first and then move or resize single controls in
 * its result. They find those controls by name through frameControl, so a control renamed in
 * layout() must be renamed in the variants too. Positions and sizes are in twips.
 */
#include "screens/charter/common/CharterReportFrame.h"

#include "screens/common/FormReportEvents.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace screens::charter::report {

using namespace platform::report;

namespace {

// The control of a section the frame built, by its name.
ControlLayout& frameControl(SectionLayout& section, const char* name)
{
    // Names are compared exactly, case included, and the first match is taken.
    const auto found = std::find_if(section.controls.begin(), section.controls.end(),
        [name](const ControlLayout& c) { return c.name == QLatin1String(name); });
    // A missing name means that layout() and a variant no longer agree, so it stops with an error
    // naming the control rather than printing a misplaced page.
    if (found == section.controls.end())
        throw std::logic_error("the report frame has no control " + std::string(name));
    // The reference points into the section's own controls, so a change made through it lands in
    // the layout; it holds only while that list is not resized.
    return *found;
}

const QColor RuleColour(64, 0, 64);

ControlLayout filledRule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = RuleColour};
}

} // namespace

ReportFont plainFont() { return {QStringLiteral("Courier New"), 9, false}; }

ReportFont boldFont() { return {QStringLiteral("Courier New"), 9, true}; }

ControlLayout label(const QString& name, QRect rect, const QString& caption, bool bold, TextAlign align)
{
    // No data field or format is set here; bound boxes come from addValueBox instead.
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption,
        .font = bold ? boldFont() : plainFont(), .align = align};
}

void addValueBox(std::vector<ControlLayout>& controls, const QString& boxName, const QString& column, QRect rect,
    const QString& format)
{
    controls.push_back({.kind = ControlKind::Field, .name = boxName, .rect = rect, .dataField = column,
        .format = format, .font = plainFont(), .align = TextAlign::Right});
    // The underline sits CellHeight below the top of the box, whatever the height of rect: a box
    // at top 600 gets its line at 900. The line is named after the column, not after the box.
    controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("lin_") + column,
        .rect = {rect.left(), rect.top() + CellHeight, rect.width(), 0}});
}

void addColumnHeads(std::vector<ControlLayout>& controls, int top, const QString& suffix)
{
    const std::array<QString, 5> heads{QStringLiteral("TK/K-3"), QStringLiteral("Grades 4-6"),
        QStringLiteral("Grades 7-8"), QStringLiteral("Grades 9-12"), QStringLiteral("Total")};
    // heads and ColumnLeft are indexed together, so both must keep the same number of entries.
    // Names count from 1: suffix "A" gives lblHeadA_1 to lblHeadA_5. The columns stand 1644 apart
    // and the cells are 1500 wide, which leaves a gap of 144.
    for (size_t i = 0; i < heads.size(); ++i)
        controls.push_back(label(QStringLiteral("lblHead%1_%2").arg(suffix).arg(i + 1),
            {ColumnLeft[i], top, CellWidth, CellHeight}, heads[i], true, TextAlign::Center));
}

void addColumnHeads(std::vector<ControlLayout>& controls, int top, const QString& suffix, const QStringList& heads,
    std::span<const int> columnLefts)
{
    // Stops at the shorter of the two lists, so a surplus head is dropped and a surplus column
    // stays without one.
    for (qsizetype i = 0; i < heads.size() && i < qsizetype(columnLefts.size()); ++i)
        controls.push_back(label(QStringLiteral("lblHead%1_%2").arg(suffix).arg(i + 1),
            {columnLefts[size_t(i)], top, CellWidth, CellHeight}, heads[i], true, TextAlign::Center));
}

ReportLayout layout(const QString& name, int pageHeaderHeight, int detailHeight, std::vector<ControlLayout> detail,
    int pageFooterHeight, int reportWidth)
{
    // The title, the rules and the right-hand labels span the report's width.
    const int titleWidth = reportWidth - 310;
    // At the default width of 14310 the title is 14000 wide, the rules 14106, the right-hand
    // labels start at 10080 and the print stamp at 10544. Title and stamp then both end at 14144.
    const int ruleWidth = reportWidth - 204;
    const int rightLeft = reportWidth - 4230;
    const int stampLeft = reportWidth - 3766;
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    constexpr TextAlign Centre = TextAlign::Center;
    ControlLayout title = label(QStringLiteral("lblformname"), {144, 144, titleWidth, 240}, QStringLiteral("lblformname"),
        true, Centre);
    // The title is larger than the 9 point text that label() gives; this must be set before the
    // title is copied into the header list below.
    title.font = ReportFont{QStringLiteral("Courier New"), 10.5, true};
    std::vector<ControlLayout> header{
        title,
        filledRule(QStringLiteral("Shape2"), {144, 432, ruleWidth, 45}),
        label(QStringLiteral("lblCountyName"), {144, 576, 5760, 240}, QString(), true),
        // Wide enough for a long district name with the school's after it;
        // the report engine wraps a longer line under itself and pushes the
        // lines below down.
        label(QStringLiteral("lblDistrictName"), {144, 864, 9900, 240}, QString(), true),
        label(QStringLiteral("Label9"), {144, 1152, 1440, 240}, QStringLiteral("CDS CODE"), true),
        label(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}, QString(), true),
        label(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}, QString(), true),
        label(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}, QString(), true),
        label(QStringLiteral("lblFiscalYear"), {rightLeft, 576, 4020, 240}, QStringLiteral("lblFiscalYear"), true, Right),
        label(QStringLiteral("lblperiod"), {rightLeft, 864, 4020, 240}, QStringLiteral("lblperiod"), true, Right),
        label(QStringLiteral("lblcertkey"), {rightLeft, 1152, 4020, 240}, QString(), true, Right),
        filledRule(QStringLiteral("Shape1"), {144, 1440, ruleWidth, 45}),
    };
    std::vector<ControlLayout> footer{
        filledRule(QStringLiteral("Shape6"), {144, 0, ruleWidth, 45}),
        label(QStringLiteral("Label3"), {144, 144, 5184, 240}, QStringLiteral("Norvania Davevododi of Zerirovad"), true),
        label(QStringLiteral("Label4"), {144, 432, 9936, 240}, QStringLiteral("Gatherix"), true),
        label(QStringLiteral("Label1"), {144, 720, titleWidth, 240}, QStringLiteral("Page %p of %P"), true, Centre),
        label(QStringLiteral("Label2"), {stampLeft, 720, 3600, 240}, QStringLiteral("%d  %T"), true, Right),
        label(QStringLiteral("lblVersion"), {144, 864, 1440, 240}, QStringLiteral("lblVersion"), true, Left),
    };
    ReportLayout result;
    result.name = name;
    result.reportWidth = reportWidth;
    result.defaultFont = {QStringLiteral("Arial"), 7.5};
    SectionLayout reportHeader;
    reportHeader.name = QStringLiteral("Section2");
    reportHeader.kind = SectionKind::ReportHeader;
    SectionLayout pageHeader;
    pageHeader.name = QStringLiteral("Section1");
    pageHeader.kind = SectionKind::PageHeader;
    pageHeader.height = pageHeaderHeight;
    pageHeader.controls = std::move(header);
    SectionLayout body;
    body.name = QStringLiteral("Section3");
    body.kind = SectionKind::Detail;
    body.height = detailHeight;
    body.controls = std::move(detail);
    SectionLayout pageFooter;
    pageFooter.name = QStringLiteral("Sec45");
    pageFooter.kind = SectionKind::PageFooter;
    pageFooter.height = pageFooterHeight;
    pageFooter.controls = std::move(footer);
    SectionLayout reportFooter;
    reportFooter.name = QStringLiteral("Sect65");
    reportFooter.kind = SectionKind::ReportFooter;
    // The sections stand in page order. The report header and footer get no controls and no height
    // here; the variants pick the sections they adjust by kind, not by position.
    result.sections = {reportHeader, pageHeader, body, pageFooter, reportFooter};
    return result;
}

ReportLayout fundedAdaLayout(const QString& name, int reportWidth, int detailHeight, std::vector<ControlLayout> detail)
{
    // The frame is built at the default width, and only then is the report's width replaced. The
    // title and the header rules therefore keep their sizes for 14310, whatever reportWidth is.
    ReportLayout result = layout(name, 1629, detailHeight, std::move(detail), 1248);
    result.reportWidth = reportWidth;
    const auto place = [](SectionLayout& section, const char* control, QRect rect) {
        frameControl(section, control).rect = rect;
    };
    // Iterating by reference is needed, as the moves must reach the sections of result.
    for (SectionLayout& section : result.sections) {
        if (section.kind == SectionKind::PageHeader) {
            // The district line ends at 10544, short of the period's box at 10700, and the three
            // right-hand labels all end at 14144.
            place(section, "lblCountyName", {144, 576, 7344, 240});
            place(section, "lblDistrictName", {144, 864, 10400, 240});
            place(section, "lblFiscalYear", {10700, 576, 3444, 240});
            place(section, "lblperiod", {10700, 864, 3444, 240});
            place(section, "lblcertkey", {9974, 1152, 4170, 240});
        } else if (section.kind == SectionKind::PageFooter) {
            // The footer rule drops from 0 to 144 and the lines below it follow. The last row ends
            // at 1104, inside the footer height of 1248 passed above.
            place(section, "Shape6", {144, 144, 14106, 45});
            place(section, "Label3", {144, 288, 5184, 240});
            place(section, "Label4", {144, 576, 9936, 240});
            place(section, "Label1", {144, 864, 14000, 240});
            place(section, "Label2", {11144, 864, 3000, 240});
            place(section, "lblVersion", {144, 864, 1440, 240});
        }
    }
    return result;
}

ReportLayout portraitLayout(const QString& name, int pageHeaderHeight, int detailHeight,
    std::vector<ControlLayout> detail, int pageFooterHeight)
{
    ReportLayout result
        = layout(name, pageHeaderHeight, detailHeight, std::move(detail), pageFooterHeight, PortraitReportWidth);
    // As on the landscape page, the district line stops a little short of
    // the period's box.
    constexpr int Gap = 36;
    for (SectionLayout& section : result.sections) {
        if (section.kind != SectionKind::PageHeader)
            continue;
        ControlLayout& district = frameControl(section, "lblDistrictName");
        // Works from the period's box as layout() placed it. At a width of 10800 that box starts
        // at 6570, so the district line becomes 6570 - 36 - 144 = 6390 wide.
        district.rect.setWidth(frameControl(section, "lblperiod").rect.left() - Gap - district.rect.left());
    }
    return result;
}

ReportLayout blockGrantLayout(
    const QString& name, int pageHeaderHeight, int detailHeight, std::vector<ControlLayout> detail)
{
    ReportLayout result
        = layout(name, pageHeaderHeight, detailHeight, std::move(detail), 1110, BlockGrantReportWidth);
    // The period prints at the right of its box, 10095 twips from the left
    // edge; "Annual" begins about 9450.
    constexpr int DistrictWidth = 8930;
    for (SectionLayout& section : result.sections) {
        if (section.kind == SectionKind::PageHeader) {
            // The line starts at 144 and so ends at 9074, clear of the 9450 where "Annual" begins.
            frameControl(section, "lblDistrictName").rect.setWidth(DistrictWidth);
        } else if (section.kind == SectionKind::PageFooter) {
            // moveTop shifts the box and keeps its height, where setTop would stretch it. The
            // version goes from 864 up to 720, the row of the page number and the stamp.
            frameControl(section, "lblVersion").rect.moveTop(frameControl(section, "Label1").rect.top());
        }
    }
    return result;
}

ReportEvents events(const QString& module) { return formReportEvents(module); }

// Only the error handler is taken over; the other events stay at their defaults, so no start-up
// handler is passed on.
ReportEvents portraitEvents(const QString& module) { return {.error = formReportEvents(module).error}; }

} // namespace screens::charter::report
