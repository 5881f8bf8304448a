#include "screens/district/ATT_SD_BS/ctlATT_SD_BS_1.h"

#include "screens/district/ATT_SD/GradeSpanColumns.h"
#include "screens/district/ATT_SD/SectionALines.h"

#include <array>

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

constexpr auto columns = gradeSpanColumns(6000);

// The label indexes of lines: caption (lblFields) and number (lblFields1).
constexpr std::array<int, 6> captionIndexes{1007, 1008, 0, 2, 1014, 1015};
constexpr std::array<int, 6> numberIndexes{8, 5, 7, 3, 4, 6};

struct SingleLine {
    const char* number;
    const char* field;
    int top;
    QRect caption;
    const char* text;
    int captionIndex;
    int numberIndex;
};

const std::array<SingleLine, 3> otherLines{{
    {"B-1", "ADA_TransK", 5100, {120, 5100, 4995, 600},
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1 "
        "through A-5, TK/K-3 Column, First Year ADA Only)",
        4, 1},
    {"B-2", "ADA_Continuation", 5820, {120, 5820, 4995, 450},
        "ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 Column)", 3, 2},
    {"B-3", "ADA_Opportunity", 6390, {120, 6390, 4395, 450},
        "ADA for Students in Opportunity Classes included in Section A (Line A-1, Total Column)", 1, 0},
}};

constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_SD_BS_1");
    page.frame.canvasSize = {13155, 7020};
    page.frame.endSentinelTabIndex = 62;
    page.propertyNamesInCapitals = false;

    int tabIndex = 1;
    for (const SectionALine& line : sectionALines) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            FieldDescription field;
            field.name = QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(columns[c].span);
            field.tabIndex = tabIndex++;
            field.rect = {columns[c].left, line.top, boxWidth, boxHeight};
            // Span boxes carry no tag, so no grade span ever closes them.
            if (line.totalsOnly || c == columns.size() - 1) {
                field.tag = QStringLiteral("disabled");
                field.digits = 10;
                field.backColor = QColor(224, 224, 224);
                field.bold = true;
            }
            page.fields.push_back(field);
        }
    }
    for (const SingleLine& line : otherLines) {
        FieldDescription field;
        field.name = QString::fromLatin1(line.field);
        field.tabIndex = tabIndex++;
        field.rect = {columns[0].left, line.top, boxWidth, boxHeight};
        page.fields.push_back(field);
    }

    constexpr bool bold = true;
    page.labels = entry::ResidencePage::headingLabels(120, 1001, 1002);
    page.labels.push_back(
        {QStringLiteral("lblFieldsH"), 1501, QStringLiteral("Regular ADA"), {120, 960, 5100, 300}, bold});
    for (const Column& column : columns)
        page.labels.push_back({QString::fromLatin1(column.headingLabel), -1, QString::fromLatin1(column.heading),
            {column.left, 960, boxWidth, 300}, bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < sectionALines.size(); ++i) {
        const SectionALine& line = sectionALines[i];
        page.labels.push_back({QStringLiteral("lblFields1"), numberIndexes[i], QString::fromLatin1(line.number),
            {5400, line.top, 600, 300}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), captionIndexes[i], QString::fromLatin1(line.text),
            line.caption, line.totalsOnly, Qt::AlignLeft});
    }
    page.labels.push_back(
        {QStringLiteral("lblFieldsH"), 1502, QStringLiteral("Other"), {120, 4800, 7995, 300}, bold});
    for (const SingleLine& line : otherLines) {
        page.labels.push_back({QStringLiteral("lblFields1"), line.numberIndex, QString::fromLatin1(line.number),
            {5400, line.top, 600, 420}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), line.captionIndex, QString::fromLatin1(line.text),
            line.caption, false, Qt::AlignLeft});
    }
    return page;
}

} // namespace

const PageDescription& ctlATT_SD_BS_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlATT_SD_BS_1::ctlATT_SD_BS_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlATT_SD_BS_1"));
}

} // namespace screens::district
