/*
 * Builds the fixed description of the page as plain data: number boxes, drop-down lists, option
 * pairs, captions and the rule that opens or shuts them. Compile-time tables give the position,
 * tab order, tag and format of the boxes and the text of the lines, and small helpers turn the
 * rest into field and label descriptions. makeDescription joins these into one PageDescription,
 * and pageDescription builds it on the first call, attaches the gating rule and hands out the same
 * object from then on. Lines and columns share one set of coordinates, so a box, its line code and
 * its column heading stay aligned when a value moves.
 */
#include "screens/district/NSS/ctlNSS_1.h"

#include <array>

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::LabelDescription;
using entry::OptionDescription;
using entry::PageDescription;

constexpr int boxHeight = 300;
constexpr int teacherWidth = 1200;
constexpr int adaWidth = 1380;
constexpr int listHeight = 315;
// Besides setting the display, this text decides the input rules: makeDescription compares a box's
// format with countFormat and spanFormat to set decimals and sign. Giving two of the three
// constants the same text would therefore change what the boxes accept.
constexpr auto countFormat = "#,##0";
constexpr auto spanFormat = "#,##0.00;(#,##0.00)";
constexpr auto highFormat = "#,##0.00";

// One box of the number grid: its field, line top, column left and width,
// tab position and whether the calculation fills it.
struct Box {
    const char* name;
    // Left stands before top here, and the table rows are filled by position. Both are plain
    // integers, so swapped values would compile and merely misplace the box.
    int left;
    int top;
    int width;
    int tabIndex;
    // "elem" or "high" names the side an entry box belongs to; "disabled" marks a calculated box,
    // which makeDescription also greys and gives ten digits.
    const char* tag;
    const char* format;
};

// Line tops, spaced so that each caption ends at or before the next line: the C-2 caption is 600
// high, so it ends at 4545 + 600 = 5145, just above C3 at 5175. D3 plus its 600 is exactly D4, so
// a taller caption there needs D4 moved too.
enum Top { C1 = 4080, C2 = 4545, C3 = 5175, C4 = 5640, D1 = 7440, D2 = 7785, D3 = 8400, D4 = 9000 };
// Column lefts, shared by boxes and headings. An ADA box is 1380 wide, so TK ends at 7200 + 1380 =
// 8580 and leaves 90 before G46 at 8670. The enumerators are unscoped, so they convert to int in
// the tables and their names must stay unique in this namespace.
enum Left { Teachers = 5880, TK = 7200, G46 = 8670, G78 = 10140, Total = 11610, Employees = 13320, G912 = 15000 };

// The size is written out, so it must change with the rows: too many rows fail to compile, but too
// few leave empty boxes with a null name. Tab positions run through the whole elementary side
// first (1 to 26, current year before prior year) and then the high-school side (27 to 34).
constexpr std::array<Box, 34> boxes{{
    {"NumberOfFTTeachers", Teachers, C1, teacherWidth, 1, "elem", countFormat},
    {"RegularADA_GradesTKTO3", TK, C2, adaWidth, 2, "elem", spanFormat},
    {"RegularADA_Grades4TO6", G46, C2, adaWidth, 3, "elem", spanFormat},
    {"RegularADA_Grades7TO8", G78, C2, adaWidth, 4, "elem", spanFormat},
    {"RegularADA_Total", Total, C2, adaWidth, 5, "disabled", spanFormat},
    {"ExtYearSpEd_GradesTKTO3", TK, C3, adaWidth, 6, "elem", spanFormat},
    {"ExtYearSpEd_Grades4TO6", G46, C3, adaWidth, 7, "elem", spanFormat},
    {"ExtYearSpEd_Grades7TO8", G78, C3, adaWidth, 8, "elem", spanFormat},
    {"ExtYearSpEd_Total", Total, C3, adaWidth, 9, "disabled", spanFormat},
    {"ADATotal_GradesTKTO3", TK, C4, adaWidth, 10, "disabled", spanFormat},
    {"ADATotal_Grades4TO6", G46, C4, adaWidth, 11, "disabled", spanFormat},
    {"ADATotal_Grades7TO8", G78, C4, adaWidth, 12, "disabled", spanFormat},
    {"ADATotal_Total", Total, C4, adaWidth, 13, "disabled", spanFormat},
    {"PY_NumberofFTTeachers", Teachers, D1, teacherWidth, 14, "elem", countFormat},
    {"PY_RegularADA_GradesTKTO3", TK, D2, adaWidth, 15, "elem", spanFormat},
    {"PY_RegularADA_Grades4TO6", G46, D2, adaWidth, 16, "elem", spanFormat},
    {"PY_RegularADA_Grades7TO8", G78, D2, adaWidth, 17, "elem", spanFormat},
    {"PY_RegularADA_Total", Total, D2, adaWidth, 18, "disabled", spanFormat},
    {"PY_ExtYearSpEd_GradesTKTO3", TK, D3, adaWidth, 19, "elem", spanFormat},
    {"PY_ExtYearSpEd_Grades4TO6", G46, D3, adaWidth, 20, "elem", spanFormat},
    {"PY_ExtYearSpEd_Grades7TO8", G78, D3, adaWidth, 21, "elem", spanFormat},
    {"PY_ExtYearSpEd_Total", Total, D3, adaWidth, 22, "disabled", spanFormat},
    {"PY_ADATotal_GradesTKTO3", TK, D4, adaWidth, 23, "disabled", spanFormat},
    {"PY_ADATotal_Grades4TO6", G46, D4, adaWidth, 24, "disabled", spanFormat},
    {"PY_ADATotal_Grades7TO8", G78, D4, adaWidth, 25, "disabled", spanFormat},
    {"PY_ADATotal_Total", Total, D4, adaWidth, 26, "disabled", spanFormat},
    {"NumberOfFTEEmployees", Employees, C1, adaWidth, 27, "high", countFormat},
    {"RegularADA_Grades9TO12", G912, C2, adaWidth, 28, "high", highFormat},
    {"ExtYearSpEd_Grades9TO12", G912, C3, adaWidth, 29, "high", highFormat},
    {"ADATotal_Grades9TO12", G912, C4, adaWidth, 30, "disabled", highFormat},
    {"PY_NumberOfFTEEmployees", Employees, D1, adaWidth, 31, "high", countFormat},
    {"PY_RegularADA_Grades9TO12", G912, D2, adaWidth, 32, "high", highFormat},
    {"PY_ExtYearSpEd_Grades9TO12", G912, D3, adaWidth, 33, "high", highFormat},
    {"PY_ADATotal_Grades9TO12", G912, D4, adaWidth, 34, "disabled", highFormat},
}};

// A line: its code (a member of lblFields1) and its caption at the left edge.
struct Line {
    const char* code;
    // Index within lblFields1, not the line's rank: C-2 has 3 and D-2 has 4. It must be unique,
    // since all the line codes share that one name.
    int codeIndex;
    int top;
    const char* captionName;
    // Index within captionName, or -1 where the name stands alone. The lblFields captions share
    // their numbers with two labels added in makeDescription, which use 3 and 4, so a new caption
    // must avoid those as well.
    int captionIndex;
    QRect caption;
    const char* text;
};

// The code sits at the line's top while the caption has its own rectangle, so the two can differ:
// B-2 has its code at 2760 but its taller caption starts at 2640.
const std::array<Line, 11> lines{{
    {"A-1", 6, 1200, "Label11", -1, {120, 1200, 4995, 600},
        "The district elects funding using the NSS funding formula in lieu of the VNTQ Grade Span Base Grant for "
        "the selected school:"},
    {"B-1", 7, 2100, "Label5", -1, {120, 2100, 4995, 450},
        "In the current fiscal year, the school meets the conditions for NSS funding specified in Zerirovad Code "
        "Section:"},
    {"B-2", 8, 2760, "Label9", -1, {120, 2640, 4995, 900},
        "In the current fiscal year, the school does not meet the conditions for NSS funding. In the prior fiscal "
        "year, the school met the conditions for funding specified in Zerirovad Code Section:"},
    {"C-1", 1, C1, "lblFields", 1, {120, C1, 4995, 450}, "Number of Full-time Teachers/FTE Certificated Employees"},
    {"C-2", 3, C2, "lblFields", 5, {120, C2, 4995, 600},
        "Necessary Small School Regular ADA (includes Opportunity Classes, Home and Hospital, and Special Day Class)"},
    {"C-3", 1503, C3, "lblFields", 6, {120, C3, 4995, 450},
        "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)"},
    {"C-4", 1504, C4, "lblFields", 1003, {120, C4, 4995, 300}, "Total ADA (C-2 + C-3)"},
    {"D-1", 5, D1, "lblFields", 8, {120, D1, 4830, 345},
        "Prior Year Number of Full-time Teachers/FTE Certificated Employees"},
    {"D-2", 4, D2, "lblFields", 7, {120, D2, 4995, 600},
        "Prior Year Regular ADA (includes Opportunity Classes, Home and Hospital, and Special Day Class)"},
    {"D-3", 2, D3, "lblFields", 2, {120, D3, 4635, 600},
        "Prior Year Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)"},
    {"D-4", 0, D4, "lblFields", 0, {120, D4, 4995, 300}, "Total Prior Year ADA (D-2 + D-3)"},
}};

LabelDescription label(const char* name, int index, const char* text, QRect rect, bool bold,
    Qt::Alignment alignment = Qt::AlignLeft)
{
    LabelDescription d;
    d.name = QString::fromLatin1(name);
    // An index of -1 goes with a name used once; labels that share a name are told apart by this
    // number.
    d.index = index;
    d.text = QString::fromLatin1(text);
    d.rect = rect;
    d.bold = bold;
    d.alignment = alignment;
    return d;
}

// A drop-down list the binding leaves alone: the host moves its answer.
FieldDescription list(const char* name, const char* tag, int tabIndex, QRect rect, const char* table = nullptr)
{
    FieldDescription d;
    d.name = QString::fromLatin1(name);
    // The control name is derived, so "FundAsNSSYN" becomes cboFundAsNSSYN; renaming the field
    // renames the control that page code looks up.
    d.controlName = QStringLiteral("cbo") + d.name;
    d.kind = FieldKind::List;
    d.tag = QString::fromLatin1(tag);
    d.tabIndex = tabIndex;
    d.rect = rect;
    d.hasProperty = false;
    // Without a table the query stays unset and the caller supplies fixed items, as the funding
    // answer does. With one, the name is appended as it stands, giving for example "select * from
    // NSESEdCodesCY".
    if (table)
        d.itemsQuery = QStringLiteral("select * from ") + QString::fromLatin1(table);
    return d;
}

// The two basis options of one side, in a container of their own; the page
// handles their clicks itself.
FieldDescription optionPair(const char* side, const char* tag, int tabIndex, int left)
{
    FieldDescription d;
    d.name = QStringLiteral("Funding") + QString::fromLatin1(side);
    d.controlName = QStringLiteral("opt") + d.name;
    d.kind = FieldKind::OptionGroup;
    d.tag = QString::fromLatin1(tag);
    d.tabIndex = tabIndex;
    // The option rectangles below count from this container's corner: the second, at 600, lands at
    // 2040 + 600 = 2640, level with the B-2 caption. The height of 1095 has to cover its lower
    // edge at 600 + 255 = 855.
    d.rect = {left, 2040, 250, 1095};
    d.hasProperty = false;
    // The option names are built from the side, so "NSES" yields optCYFundingNSES and
    // optPYFundingNSES. The current-year option carries the value 1 and the prior-year option 2.
    d.options = {{QStringLiteral("optCYFunding") + QString::fromLatin1(side), QString(), 1.0, {0, 0, 250, 255}},
        {QStringLiteral("optPYFunding") + QString::fromLatin1(side), QString(), 2.0, {0, 600, 250, 255}}};
    return d;
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlNSS_1");
    page.frame.viewport = {0, 0, 17655, 10200};
    page.frame.canvasSize = {17475, 9855};
    page.frame.endSentinelTabIndex = 42;

    for (const Box& box : boxes) {
        FieldDescription field;
        field.name = QString::fromLatin1(box.name);
        field.tag = QString::fromLatin1(box.tag);
        field.tabIndex = box.tabIndex;
        field.rect = {box.left, box.top, box.width, boxHeight};
        field.format = QString::fromLatin1(box.format);
        // The format text selects the input rules. Counts take whole numbers without a sign, the
        // span format takes two decimals and negatives, and the high-school format falls through
        // to two decimals without negatives.
        const bool counts = field.format == QLatin1String(countFormat);
        field.decimals = counts ? 0 : 2;
        field.negativeAllowed = field.format == QLatin1String(spanFormat);
        // Calculated boxes start out grey with ten digits; entry boxes keep the defaults of
        // FieldDescription for both settings.
        if (field.tag == QLatin1String("disabled")) {
            field.digits = 10;
            field.backColor = QColor(224, 224, 224);
        }
        page.fields.push_back(field);
    }

    FieldDescription fund = list("FundAsNSSYN", "", 78, {5880, 1200, 1500, listHeight});
    // The page matches a written funding answer against these exact texts, so changing their
    // spelling or case here would stop existing answers from being chosen.
    fund.items = QStringList{QStringLiteral("YES"), QStringLiteral("NO")};
    page.fields.push_back(fund);
    page.fields.push_back(list("NSESEdCodesCY", "elem", 79, {5880, 2100, 2000, listHeight}, "NSESEdCodesCY"));
    page.fields.push_back(list("NSESEdCodesPY", "elem", 80, {5880, 2700, 2000, listHeight}, "NSESEdCodesPY"));
    page.fields.push_back(list("NSHSEdCodesCY", "high", 81, {13320, 2100, 2000, listHeight}, "NSHSEdCodesCY"));
    page.fields.push_back(list("NSHSEdCodesPY", "high", 82, {13320, 2700, 2000, listHeight}, "NSHSEdCodesPY"));
    page.fields.push_back(optionPair("NSES", "elem", 84, 5640));
    page.fields.push_back(optionPair("NSHS", "high", 86, 13080));

    const bool bold = true;
    page.labels.push_back(label("Label1", -1, "Necessary Small School (NSS) [EC 42280]", {120, 250, 4995, 300}, bold));
    // The school code and name labels are sized to their text because their content is replaced
    // once a school is shown, and its length is not known here.
    LabelDescription schoolId = label("lblSchoolId", -1, "School Code", {120, 540, 1100, 300}, false);
    schoolId.sizedToText = true;
    page.labels.push_back(schoolId);
    LabelDescription schoolName = label("lblSchoolName", -1, "School Name", {1300, 540, 5000, 300}, false);
    schoolName.sizedToText = true;
    page.labels.push_back(schoolName);
    page.labels.push_back(label("Label4", -1, "Fund School as NSS", {120, 960, 3000, 300}, bold));
    page.labels.push_back(label("Label3", -1, "Certification Selection", {120, 1800, 3000, 300}, bold));
    page.labels.push_back(label("Label6", -1, "Necessary Small Elementary School", {5880, 1800, 3250, 300}, bold));
    page.labels.push_back(label("Label7", -1, "Necessary Small High School", {13320, 1800, 3255, 300}, bold));
    page.labels.push_back(label("lblFields", 4, "Current Year NSS Data", {120, 3600, 1980, 300}, bold));
    page.labels.push_back(label("Label2", -1, "Prior Year NSS Data", {120, 6480, 4455, 300}, bold));
    // The note ends at 6840 + 600 = 7440, exactly where line D-1 begins, so a longer text needs
    // the D lines moved down.
    page.labels.push_back(label("lblFields", 3,
        "Note: Only enter data in lines D-1 through D-3 if the school was not funded as a necessary small school in "
        "the prior year.",
        {120, 6840, 5355, 600}, bold));

    // Column headings take the left and width of their boxes, so centring puts them over the
    // figures. Their tops differ but they all end at 3930, for instance 3330 + 600 and 3630 + 300,
    // which bottom-aligns them above line C-1.
    const Qt::Alignment centred = Qt::AlignHCenter;
    page.labels.push_back(label("lblFTTeachers", -1, "Full-time Teachers", {Teachers, 3480, teacherWidth, 450}, bold,
        centred));
    page.labels.push_back(label("lblGradesTKto3", -1, "TK/K-3", {TK, 3630, adaWidth, 300}, bold, centred));
    page.labels.push_back(label("lblGrades4to6", -1, "Grades 4-6", {G46, 3630, adaWidth, 300}, bold, centred));
    page.labels.push_back(label("lblGrades7to8", -1, "Grades 7-8", {G78, 3630, adaWidth, 300}, bold, centred));
    page.labels.push_back(label("lblTotal", -1, "Total", {Total, 3630, adaWidth, 300}, bold, centred));
    page.labels.push_back(label("lblFTECertificatedEmployees", -1, "FTE Certificated Employees",
        {Employees, 3330, adaWidth, 600}, bold, centred));
    page.labels.push_back(label("lblGrades9TO12", -1, "Grades 9-12", {G912, 3630, adaWidth, 300}, bold, centred));

    for (const Line& line : lines)
        page.labels.push_back(label("lblFields1", line.codeIndex, line.code, {5100, line.top, 600, 300}, bold, centred));
    for (const Line& line : lines)
        page.labels.push_back(label(line.captionName, line.captionIndex, line.text, line.caption, false));

    return page;
}

} // namespace

const PageDescription& ctlNSS_1::pageDescription()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid and all instances of the page share it. Nothing belonging to a single page may
    // be stored in it.
    static const PageDescription description = [] {
        PageDescription page = makeDescription();
        // The rule captures nothing and receives the page as an argument, because the description
        // is shared. It is attached here rather than in makeDescription because applyGate is
        // private, and a lambda inside a member function may call it. A grid of another class
        // makes the cast return null and is left alone.
        page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam& context) {
            if (auto* nss = qobject_cast<ctlNSS_1*>(&grid))
                nss->applyGate(context);
        };
        return page;
    }();
    return description;
}

} // namespace screens::district
