/*
 * Fills a page description with the boxes and labels that the two basic aid pages have in common.
 * The fields go in first, with one running tab counter through section A and on into section B.
 * The labels follow from the same line tables, so boxes and captions stay in step. The layout
 * argument supplies the vertical positions and the entry tag, and everything is appended after
 * what the page already holds.
 */
#include "screens/district/ATT_SD/BasicAidPageLines.h"

#include "screens/district/ATT_SD/GradeSpanColumns.h"
#include "screens/district/ATT_SD/SectionALines.h"

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::PageDescription;

// The lefts run 6000, 7410, 8820, 10230 and 11640. The first is also the right edge of the line
// numbers, which start at 5400 and are 600 wide.
constexpr auto columns = gradeSpanColumns(6000);

// The label indexes of lines: caption (lblFields) and number (lblFields1).
constexpr std::array<int, 6> captionIndexes{1007, 1008, 0, 2, 1014, 1015};
// This table and captionIndexes go by position in sectionALines, so a line added or moved there
// needs the same change here. Together with otherLabels, the number indexes use 0 to 8 once each.
constexpr std::array<int, 6> numberIndexes{8, 5, 7, 3, 4, 6};

// The caption size and label indexes of lines B-1 to B-3: caption (lblFields) and number (lblFields1).
struct OtherLabels {
    QSize caption;
    int captionIndex;
    int numberIndex;
};
constexpr std::array<OtherLabels, 3> otherLabels{{{{4995, 600}, 4, 1}, {{4995, 450}, 3, 2}, {{4395, 450}, 1, 0}}};

constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;

} // namespace

void addBasicAidLines(PageDescription& page, const BasicAidPageLayout& layout)
{
    int tabIndex = 1;
    for (const SectionALine& line : sectionALines) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            FieldDescription field;
            field.name = QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(columns[c].span);
            field.tabIndex = tabIndex++;
            field.rect = {columns[c].left, line.top + layout.sectionAShift, boxWidth, boxHeight};
            field.tag = layout.entryTag;
            // The Totals of A-1 to A-5 and the five boxes of A-6 are closed, 10 of the 30, which
            // leaves 20 with the layout's tag.
            if (line.totalsOnly || c == columns.size() - 1) {
                field.tag = QStringLiteral("disabled");
                field.digits = 10;
                field.backColor = QColor(224, 224, 224);
                field.bold = true;
            }
            page.fields.push_back(field);
        }
    }
    // Each of these lines has a single box, placed under the first column whatever span its text
    // names. The tab counter goes on from 30, so they take 31 to 33.
    for (std::size_t i = 0; i < sectionBLines.size(); ++i) {
        FieldDescription field;
        field.name = QString::fromLatin1(sectionBLines[i].field);
        field.tabIndex = tabIndex++;
        field.rect = {columns[0].left, layout.otherBoxTops[i], boxWidth, boxHeight};
        field.tag = layout.entryTag;
        page.fields.push_back(field);
    }

    constexpr bool bold = true;
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1501, QStringLiteral("Regular ADA"),
        {120, layout.headingTop, 5100, 300}, bold});
    for (const Column& column : columns)
        page.labels.push_back({QString::fromLatin1(column.headingLabel), -1, QString::fromLatin1(column.heading),
            {column.left, layout.headingTop, boxWidth, 300}, bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < sectionALines.size(); ++i) {
        const SectionALine& line = sectionALines[i];
        page.labels.push_back({QStringLiteral("lblFields1"), numberIndexes[i], QString::fromLatin1(line.number),
            {5400, line.top + layout.sectionAShift, 600, 300}, bold, Qt::AlignHCenter});
        // The caption has its own rectangle and must get the same shift as the box and the number,
        // or it would drift away from them.
        page.labels.push_back({QStringLiteral("lblFields"), captionIndexes[i], QString::fromLatin1(line.text),
            line.caption.translated(0, layout.sectionAShift), line.totalsOnly, Qt::AlignLeft});
    }
    page.labels.push_back({QStringLiteral("lblFieldsH"), 1502, QStringLiteral("Other"),
        {120, layout.otherHeadingTop, 7995, 300}, bold});
    for (std::size_t i = 0; i < sectionBLines.size(); ++i) {
        const SectionBLine& line = sectionBLines[i];
        const OtherLabels& labels = otherLabels[i];
        page.labels.push_back({QStringLiteral("lblFields1"), labels.numberIndex, QString::fromLatin1(line.number),
            {5400, layout.otherCaptionTops[i], 600, 420}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), labels.captionIndex, QString::fromLatin1(line.text),
            QRect(QPoint(120, layout.otherCaptionTops[i]), labels.caption), false, Qt::AlignLeft});
    }
}

} // namespace screens::district
