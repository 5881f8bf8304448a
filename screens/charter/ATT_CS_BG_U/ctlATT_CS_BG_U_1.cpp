/*
 * Builds the description of the resident ADA page from small tables and hands it to the grid
 * control that creates the boxes. Forty lines come from crossing four sections with ten rows, and
 * addClosingLines adds A-41 to A-43. A line's number, field name, caption, tool tip, position and
 * tab place are all computed in one loop, so changing a table's order renames fields and renumbers
 * lines. The tags set here also steer the enabling rule, which opens or closes boxes by the type
 * of the current line.
 */
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_1.h"

#include "core/Globals.h"
#include "entry/FieldGridControl.h"
#include "platform/ui/ControlEnabling.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantPageParts.h"

#include <QMap>

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// The part after the semicolon shows a negative figure in parentheses. entryBox also reads the
// decimals from these texts, so dropping ".00" would make the ADA boxes take whole numbers.
constexpr auto adaFormat = "#,##0.00;(#,##0.00)";
constexpr auto enrollmentFormat = "#,##0;(#,##0)";
constexpr int elementaryLeft = 6840;
constexpr int highLeft = 8460;
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;
constexpr int lineStep = 420;

// The four sections: caption (none for the first, under the page heading)
// and the top of its first line.
struct Section {
    const char* caption;
    int firstTop;
};

// Ten lines at a step of 420 end 3780 below the first: the first section runs from 960 to 4740. A
// section's heading stands 420 above its first line, so the next one is at 5220, clear of that
// last line.
constexpr std::array<Section, 4> sections{{
    {nullptr, 960},
    {"Extended Year Special Zerirovad Students (Divisor 175 Days)", 5640},
    {"Extended Year Special Zerirovad, Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]  (Divisor 175 Days)",
        10320},
    {"Extended Year Special Zerirovad, Nonpublic, Nonsectarian Schools [E.C. 56836.16]  (Divisor 175 Days)", 15120},
}};

// The ten rows of a section: the field stem (the section's number follows)
// and the row caption; the last two rows stand in the High School column.
struct Row {
    const char* stem;
    const char* caption;
};

// The order matters: the position gives the line number, and an entry without a caption is
// described as part of the line just before it.
constexpr std::array<Row, 10> rows{{
    {"Kinder", "Total Kindergarten "},
    {"ClassKinder", nullptr},
    {"G1to3", "Total Grades 1 - 3 "},
    {"ClassG1to3", nullptr},
    {"G4to6", "Total Grades 4 - 6 "},
    {"ClassG4to6", nullptr},
    {"G7to8", "Total Grades 7 - 8 "},
    {"ClassG7to8", nullptr},
    {"G9to12", "Total Grades 9 - 12 "},
    {"ClassG9to12", nullptr},
}};

// Captions and tool tips that do not follow the rows' rule.
const QMap<int, QString>& captionExceptions()
{
    // The keys are line numbers. They are looked up only for rows without a caption of their own,
    // so an entry for a captioned line would have no effect.
    static const QMap<int, QString> captions{{2, "Classroom-based ADA Included in line A-1"},
        {22, "Classroom-based  ADA included in line A-21"}, {28, "Classroom-based  ADA included in line A-27"}};
    return captions;
}

const QMap<int, QString>& toolTipExceptions()
{
    // Unlike the captions, these are looked up for each of the forty lines, so they also replace
    // the tool tips of captioned lines such as 5 and 9.
    static const QMap<int, QString> toolTips{{2, "Classroom-based ADA Included in line A-1"},
        {5, "Grades 4 - 6 :"}, {9, "Grades 9 - 12 :"}, {12, "Classroom-based  ADA included in line A-11:"},
        {18, "Classroom-based ADA included in line A-17"}, {28, "Classroom-based  ADA included in line A-27"},
        {38, "Classroom-based ADA included in line A-37"}};
    return toolTips;
}

LabelDescription lineLabel(int line, int top)
{
    return {QStringLiteral("lblFields1"), line, QStringLiteral("A-%1").arg(line), {6180, top, 540, 195}, true,
        Qt::AlignHCenter};
}

FieldDescription entryBox(const QString& name, int left, int top, int tabIndex, const char* format)
{
    FieldDescription box;
    box.name = name;
    // The enabling rule finds the boxes it opens and closes by this tag.
    box.tag = QStringLiteral("1");
    box.tabIndex = tabIndex;
    box.rect = {left, top, boxWidth, boxHeight};
    box.format = QString::fromLatin1(format);
    // A point in the format means two decimals: "#,##0.00" gives 2 and "#,##0" gives 0.
    box.decimals = QString::fromLatin1(format).contains(u'.') ? 2 : 0;
    box.negativeAllowed = true;
    box.backColor = Qt::white;
    return box;
}

// The tab counters come in by reference and must already have passed the forty lines: 32
// elementary boxes leave 33, and 8 High School boxes leave 42, which the two enrollment boxes then
// take.
void addClosingLines(PageDescription& page, int& elementaryTab, int& highTab)
{
    struct Closing {
        int line;
        int top;
        const char* caption;
        const char* fields[2];
        int tabIndexes[2];
        bool display;
    };
    // The tab numbers given here serve the two totals lines; the enrollment line's zeros are not
    // used, since its boxes draw from the counters.
    const std::array<Closing, 3> closing{{
        {41, 19560, "ADA Totals", {"RES_ELEM_ADA_TOT", "RES_HIGH_ADA_TOT"}, {56, 71}, true},
        {42, 20010, "Classroom-based ADA totals", {"ClassTotElem", "ClassTotHigh"}, {57, 72}, true},
        {43, 20460, "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A",
            {"RES_ELEM_GRADE1TO12_ENROLL", "RES_HIGH_GRADE1TO12_ENROLL"}, {0, 0}, false},
    }};
    for (const Closing& line : closing) {
        const QString caption = QString::fromLatin1(line.caption);
        const QString toolTip = line.display ? caption + u':' : caption;
        for (int column = 0; column < 2; ++column) {
            const int left = column == 0 ? elementaryLeft : highLeft;
            const QString name = QString::fromLatin1(line.fields[column]);
            FieldDescription box = line.display
                ? displayBox(name, {left, line.top, boxWidth, boxHeight}, QString::fromLatin1(adaFormat),
                      line.tabIndexes[column])
                : entryBox(name, left, line.top, column == 0 ? elementaryTab++ : highTab++, enrollmentFormat);
            // A tag other than "1" keeps the enabling rule from opening the totals for input.
            if (line.display)
                box.tag = QStringLiteral("W");
            box.toolTip = toolTip;
            page.fields.push_back(box);
        }
        page.labels.push_back(lineLabel(line.line, line.top));
        page.labels.push_back({QStringLiteral("lblFields"), line.line, caption,
            {180, line.top, 5900, line.line == 43 ? 420 : 255}, false, Qt::AlignLeft, toolTip});
    }
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_CS_BG_U_1");
    page.frame.viewport = {50, 120, 10335, 6570};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {10440, 21105};
    page.frame.endSentinelTabIndex = 119;
    page.enablingRule = [](entry::FieldGridControl& control, const core::clsGlobalParam&) {
        // The type is read from the global when the rule runs, not when the description is built,
        // so the one shared description serves each type of line.
        if (core::gBlockGrantType == 0)
            return;
        const bool open = core::gBlockGrantType == 1 || core::gBlockGrantType == 11;
        for (QWidget* box : control.Controls()) {
            if (box->property("tag").toString() != QLatin1String("1"))
                continue;
            if (open)
                platform::ui::enableControl(box);
            else
                platform::ui::disableControl(box);
        }
    };

    const bool bold = true;
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1501, QStringLiteral("Regular Elementary and High School"),
        {180, 540, 5900, 255}, bold});
    page.labels.push_back({QStringLiteral("lblFieldsHE"), 5001, QStringLiteral("Elementary"),
        {elementaryLeft, 540, boxWidth, 255}, bold, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFieldsHH"), 5002, QStringLiteral("High School"),
        {highLeft, 540, boxWidth, 255}, bold, Qt::AlignHCenter});

    // Elementary boxes take tab positions 1 to 32, the elementary enrollment
    // 33; the High School boxes 34 to 41, the high school enrollment 42.
    int elementaryTab = 1;
    int highTab = 34;
    // Fillers are numbered from 200 to 239, clear of the entry boxes and the totals, whose highest
    // number is 72.
    int fillerTab = 200;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const Section& section = sections[s];
        if (section.caption)
            page.labels.push_back({QStringLiteral("lblFieldsH"), static_cast<int>(s), QString::fromLatin1(section.caption),
                {180, section.firstTop - 420, 10000, 255}, bold});
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int line = static_cast<int>(s * 10 + r + 1);
            const int top = section.firstTop + lineStep * static_cast<int>(r);
            const bool high = r >= 8;
            const QString name = QString::fromLatin1(rows[r].stem) + QString::number(s + 1);
            const QString caption = rows[r].caption ? QString::fromLatin1(rows[r].caption)
                                                    : captionExceptions().value(line,
                                                          QStringLiteral("Classroom-based ADA included in line A-%1")
                                                              .arg(line - 1));
            // Without an exception, a captioned row repeats its caption, and a classroom-based row
            // adds a colon.
            const QString toolTip = toolTipExceptions().value(line, rows[r].caption ? caption : caption + u':');
            FieldDescription box = entryBox(
                name, high ? highLeft : elementaryLeft, top, high ? highTab++ : elementaryTab++, adaFormat);
            box.toolTip = toolTip;
            page.fields.push_back(box);
            // The filler takes the column the entry box leaves free: the High School side for the
            // first eight rows, the Elementary side for the last two.
            page.fields.push_back(fillerBox(QStringLiteral("Unused%1").arg(line),
                {high ? elementaryLeft : highLeft, top, boxWidth, boxHeight}, QString::fromLatin1(adaFormat),
                fillerTab++));
            page.labels.push_back(lineLabel(line, top));
            page.labels.push_back(
                {QStringLiteral("lblFields"), line, caption, {180, top, 5900, 255}, false, Qt::AlignLeft, toolTip});
        }
    }
    addClosingLines(page, elementaryTab, highTab);
    return page;
}

} // namespace

const PageDescription& ctlATT_CS_BG_U_1::pageDescription()
{
    // Built on first use and kept for the program's life, so the returned reference stays valid
    // for each page made from it.
    static const PageDescription description = makeDescription();
    return description;
}

ctlATT_CS_BG_U_1::ctlATT_CS_BG_U_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlATT_CS_BG_U_1"));
    closeDisplayBoxes(*this);
}

void ctlATT_CS_BG_U_1::ctlATT_CS_BG_U_11_Disable() { setEnabled(false); }
void ctlATT_CS_BG_U_1::ctlATT_CS_BG_U_11_Enable() { setEnabled(true); }

} // namespace screens::charter
