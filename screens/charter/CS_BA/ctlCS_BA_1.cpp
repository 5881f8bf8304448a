#include "screens/charter/CS_BA/ctlCS_BA_1.h"

#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/CharterGradeSpans.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

struct Line {
    const char* number;
    const char* stem;
    const char* ending; // "_CB" on the classroom-based lines
    int top;
    int captionHeight;
    bool totals; // every box of the line is computed
    const char* caption;
};

const std::array<Line, 10> lines{{
    {"A-1", "RegularADA", "", 1752, 300, false, "Regular ADA"},
    {"A-2", "RegularADA", "_CB", 2184, 300, false, "Classroom-based ADA included in A-1"},
    {"A-3", "ExtYearSpEd", "", 2616, 300, false, "Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175)"},
    {"A-4", "ExtYearSpEd", "_CB", 3048, 300, false, "Classroom-based ADA included in A-3"},
    {"A-5", "SpEd_56366", "", 3480, 600, false,
        "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Institutions "},
    {"A-6", "SpEd_56366", "_CB", 4212, 300, false, "Classroom-based ADA included in A-5"},
    {"A-7", "ExtYearSpEd_56366", "", 4644, 600, false,
        "Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, "
        "Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)"},
    {"A-8", "ExtYearSpEd_56366", "_CB", 5376, 300, false, "Classroom-based ADA included in A-7"},
    {"A-9", "ADATotal", "", 5808, 450, true, "ADA Totals (Sum of A-1 through A-7 excluding classroom-based ADA)"},
    {"A-10", "ADATotal", "_CB", 6360, 450, true,
        "Classroom-based ADA Totals (Sum of A-2 through A-8 including only classroom-based ADA)"},
}};

constexpr std::array<int, 5> columnLefts{6000, 7410, 8820, 10230, 11640};
constexpr std::array<const char*, 5> headingLabels{
    "lblGradesKto3", "lblGrades4to6", "lblGrades7to8", "lblGrades9to12", "lblTotal"};
constexpr std::array<const char*, 5> headings{"TK/K-3", "Grades 4-6", "Grades 7-8", "Grades 9-12", "Total"};
constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;

const QString Disabled = QStringLiteral("disabled");

QString fieldName(const Line& line, std::size_t column)
{
    return QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(charterSpans[column].span)
        + QString::fromLatin1(line.ending);
}

// The span boxes of the regular ADA lines, which take no input at
// Annual, in the order they are opened and closed.
const std::array<QString, 8>& regularAdaSpans()
{
    static const std::array<QString, 8> names = [] {
        std::array<QString, 8> result;
        for (std::size_t column = 0; column < 4; ++column) {
            result[2 * column] = fieldName(lines[0], column);
            result[2 * column + 1] = fieldName(lines[1], column);
        }
        return result;
    }();
    return names;
}

// Every "disabled" box is closed, for every LEA: no box of this page carries
// a level word, so the district type opens and closes nothing. The regular
// ADA span boxes are closed at Annual (period 3) and opened in the other periods.
void enableForPeriod(entry::FieldGridControl& page, const core::clsGlobalParam& GParam)
{
    for (QWidget* control : page.Controls()) {
        if (control && control->property("tag").toString().contains(Disabled))
            core::Utilities::DisableControl(control);
    }
    const bool annual = GParam.ReportPeriod == 3;
    for (const QString& field : regularAdaSpans()) {
        QWidget* box = page.box(field);
        if (annual)
            core::Utilities::DisableControl(box);
        else
            core::Utilities::EnableControl(box);
    }
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlCS_BA_1");
    page.frame.canvasSize = {13155, 7215};
    page.frame.endSentinelTabIndex = 59;
    page.enablingRule = &enableForPeriod;

    int tabIndex = 1;
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < columnLefts.size(); ++column) {
            const bool total = column == columnLefts.size() - 1;
            FieldDescription field;
            field.name = fieldName(line, column);
            field.tabIndex = tabIndex++;
            field.rect = {columnLefts[column], line.top, boxWidth, boxHeight};
            field.negativeAllowed = true;
            if (total || line.totals) {
                field.tag = Disabled;
                field.digits = 10;
                field.backColor = QColor(224, 224, 224);
                field.bold = true;
            }
            page.fields.push_back(field);
        }
    }

    constexpr bool bold = true;
    const entry::ResidenceLabelNames names = ctlCS_BA_1::residenceLabels();
    page.labels = {
        {QStringLiteral("Label1"), -1, QStringLiteral("County of Residence"), {120, 240, 1785, 300}, bold},
        {names.countyId, -1, QString(), {3000, 240, 850, 300}, bold, Qt::AlignLeft, QString(), true},
        {names.countyName, -1, QString(), {4000, 240, 4275, 300}, bold, Qt::AlignLeft, QString(), true},
        {QStringLiteral("Label2"), -1, QStringLiteral("District of Residence"), {120, 720, 1800, 300}, bold},
        {names.districtId, -1, QString(), {3000, 720, 850, 300}, bold, Qt::AlignLeft, QString(), true},
        {names.districtName, -1, QString(), {4000, 720, 4275, 300}, bold, Qt::AlignLeft, QString(), true},
        {QStringLiteral("lblFields"), 9, QStringLiteral("Regular ADA"), {120, 1320, 5100, 300}, bold},
    };
    for (std::size_t column = 0; column < columnLefts.size(); ++column)
        page.labels.push_back({QString::fromLatin1(headingLabels[column]), -1, QString::fromLatin1(headings[column]),
            {columnLefts[column], 1320, boxWidth, 300}, bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const bool last = i == lines.size() - 1;
        page.labels.push_back({QStringLiteral("lblFields1"), int(i), QString::fromLatin1(line.number),
            {last ? 5505 : 5500, line.top, last ? 420 : 300, 300}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), int(10 + i), QString::fromLatin1(line.caption),
            {120, line.top, 5100, line.captionHeight}, line.totals, Qt::AlignLeft});
    }
    return page;
}

} // namespace

entry::ResidenceLabelNames ctlCS_BA_1::residenceLabels()
{
    return {QStringLiteral("lblRES_COUNTY_ID"), QStringLiteral("lblRES_COUNTY_NAME"),
        QStringLiteral("lblRES_SCHOOL_DISTRICT_ID"), QStringLiteral("lblRES_SCHOOL_DISTRICT_NAME")};
}

const PageDescription& ctlCS_BA_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlCS_BA_1::ctlCS_BA_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent, residenceLabels())
{
    setObjectName(QStringLiteral("ctlCS_BA_1"));
}

void ctlCS_BA_1::ctlCS_BA_11_Disable() { setEnabled(false); }

void ctlCS_BA_1::ctlCS_BA_11_Enable() { setEnabled(true); }

} // namespace screens::charter
