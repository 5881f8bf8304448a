/*
 * Produces the control records from which the infant funding reports lay out their header, value
 * boxes and footer. The small builders each return one or two records, and the header and footer
 * functions combine them into whole bands shifted down by one offset. Many header labels start
 * without a caption and are known by name only, so the names are what later filling depends on.
 * Nothing is drawn or read from data here.
 */
#include "screens/county/INFANTFUNDING/InfantFundingReportFrame.h"

#include "screens/common/ReportPageFooter.h"

#include <QColor>

namespace screens::county::infantFundingReport {

using namespace platform::report;

// The extern declarations in the header give these const objects external linkage. They are
// constructed at start-up, so a layout that uses them is best built inside a function, not as a
// global of another source file, where the order of construction is not fixed.
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};

namespace {

const ReportFont title{QStringLiteral("Courier New"), 10.5, true};
const QColor ruleColour(64, 0, 64);
// The SELPA, AU and LEA name boxes are a line high and end above the next
// row and the bar, so that a name too long for one line pushes them down as
// it wraps.
constexpr int NameHeight = 240;

// Works on its own copy, so a label can be wrapped in place within the header list; it keeps its
// name and position and just loses its visibility.
ControlLayout hidden(ControlLayout control)
{
    control.visible = false;
    return control;
}

} // namespace

ControlLayout label(const QString& name, QRect rect, const QString& caption, const ReportFont& font, TextAlign align)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = font, .align = align};
}

ControlLayout rule(const QString& name, int top, int width, int left)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = {left, top, width, 45}, .foreColor = ruleColour};
}

// The column name binds the box and also forms both control names: column X gives txtX and LineX.
// QRect::bottom() is top + height - 1, so the 1 is added to reach the first position below the
// box: a top of 600 and a height of 300 give bottom() 899 and a line at 900.
std::vector<ControlLayout> valueBox(const QString& column, QRect rect, const QString& format)
{
    return {
        {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
            .format = format, .font = plain, .align = TextAlign::Right},
        {.kind = ControlKind::Line, .name = QStringLiteral("Line") + column,
            .rect = {rect.left(), rect.bottom() + 1, rect.width(), 0}},
    };
}

std::vector<ControlLayout> pageHeader(const HeaderPlacement& p)
{
    const int o = p.offset;
    // Adds the offset itself, so callers pass the unshifted top; the other rows add it in their
    // own rectangles.
    const auto right = [&](const char* name, int top) {
        return label(QString::fromLatin1(name), {p.rightLeft, top + o, p.rightWidth, 240}, QString(), bold,
            TextAlign::Right);
    };
    // With no offset the three name boxes end at 1575, 1863 and 2151, just short of the next tops
    // at 1623, 1911 and 2160. Moving a row or raising NameHeight must keep those gaps. The
    // certificate label has a fixed left and width and does not follow rightLeft or rightWidth.
    return {
        label(QStringLiteral("lblformname"), {144, o, 9930, 300}, QString(), title, TextAlign::Center),
        rule(QStringLiteral("Shape1"), 288 + o),
        label(QStringLiteral("lblCountyName"), {144, 432 + o, p.leftWidth, 240}, QString(), bold),
        right("lblFiscalYear", 432),
        hidden(label(QStringLiteral("lblDistrictName"), {144, 720 + o, p.leftWidth, 240}, QString(), bold)),
        right("lblperiod", 720),
        hidden(label(QStringLiteral("Label5"), {144, 1008 + o, 1100, 240}, QStringLiteral("CDS CODE"), bold)),
        hidden(label(QStringLiteral("lblCountyID"), {1300, 1008 + o, 500, 240}, QString(), bold)),
        hidden(label(QStringLiteral("lblDistrictID"), {1850, 1008 + o, 800, 240}, QString(), bold)),
        hidden(label(QStringLiteral("lblSchoolID"), {2700, 1008 + o, 1000, 240}, QString(), bold)),
        label(QString::fromLatin1(p.certKeyName), {5904, 1008 + o, 4170, 240}, QString(), bold, TextAlign::Right),
        rule(QStringLiteral("Shape2"), 1296 + o),
        label(QStringLiteral("Label6"), {180, 1335 + o, 1112, 300}, QStringLiteral("SELPA Name"), bold),
        label(QStringLiteral("lblName"), {1476, 1335 + o, p.nameWidth, NameHeight}, QString(), bold),
        label(QStringLiteral("Label7"), {180, 1623 + o, 1112, 300}, QStringLiteral("SELPA AU"), bold),
        label(QStringLiteral("lblAu"), {1476, 1623 + o, p.nameWidth, NameHeight}, QString(), bold),
        label(QStringLiteral("Label8"), {180, 1911 + o, 1112, 300}, QStringLiteral("LEA"), bold),
        label(QStringLiteral("lblLea"), {1476, 1911 + o, p.nameWidth, NameHeight}, QString(), bold),
        rule(QStringLiteral("Shape3"), 2160 + o),
    };
}

std::vector<ControlLayout> pageFooter(int offset)
{
    return reportPageFooter({.top = offset, .ruleWidth = 9936, .productWidth = 9930, .pageWidth = 9930,
        .stampLeft = 6912, .stampWidth = 3000, .product = {}, .version = {}, .font = bold,
        .ruleColour = ruleColour});
}

} // namespace screens::county::infantFundingReport
