/*
 * Builds the page that shows one track's ADA, using a single table of six lines for both the boxes
 * and the list of their names. makeDescription turns each table line into three boxes, a line
 * number and a caption, while trackBoxes joins the same stems and letters in the same order. The
 * constructor hands both results to TrackEntryPage. Box names double as column names, so a changed
 * stem or letter must also change in the track row, in the form's totals and in the printed track
 * report.
 */
#include "screens/charter/ATTCOECS/ctlAttCoeCs_2.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::PageDescription;

// One ADA line of the page. The three boxes and both labels share top, while captionSize applies
// to the caption label alone.
struct Line {
    const char* number;
    // The column stem: stem + "E", "H" or "T".
    const char* stem;
    const char* caption;
    int top;
    QSize captionSize;
};

// The order of the entries sets the tab order and the order of trackBoxes. Tops are fixed numbers,
// so a taller caption means moving the lines below it by hand: C-7's caption ends at 3870 + 480 =
// 4350, just above C-8 at 4440.
const std::array<Line, 6> lines{{
    {"C-3", "CtyGrpHome", "County Group Home and Institution Pupils [EC 42238.18]", 2190, {4800, 300}},
    {"C-4", "ClassCtyGrpHome", "Classroom-based ADA included in C-3", 2640, {4800, 300}},
    {"C-5", "JuvHallsHomes", "Juvenile Halls, Homes and Camps [EC 14057(b) and 14058]", 3030, {4800, 300}},
    {"C-6", "ClassJuvHallsHomes", "Classroom-based ADA included in C-5", 3480, {4800, 300}},
    {"C-7", "CommSchlProbation",
        "Probation Referred, On Probation or Parole, Expelled pursuant to EC 48915(a) or (c) [EC 2574(c)(4)(A)]",
        3870, {4800, 480}},
    {"C-8", "ClassCommSchlProbation", "Classroom-based ADA included in C-7", 4440, {4800, 300}},
}};

// These four arrays are read by the same position: 0 is Elementary, 1 is High and 2 is Total.
// Reordering one without the others would put boxes under the wrong heading.
constexpr std::array<int, 3> columnLefts{5880, 7680, 9480};
constexpr std::array<char16_t, 3> columnLetters{u'E', u'H', u'T'};
constexpr std::array<const char*, 3> headings{"Elementary", "High", "Total"};
constexpr std::array<int, 3> headingIndexes{18, 19, 8};
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCoeCs_2");
    page.frame.viewport = {0, 0, 11580, 6660};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {11280, 6360};
    // The line boxes take tab indexes 2 to 19, so the sentinel follows directly after the last
    // one. A seventh line would use 20 to 22 and move the sentinel to 23.
    page.frame.endSentinelTabIndex = 20;
    // No box is opened or closed by the LEA.
    page.enablingRule = [](entry::FieldGridControl&, const core::clsGlobalParam&) {};

    page.fields.push_back(TrackEntryPage::trackList({5925, 600, 1500, 315}));
    page.fields.push_back(TrackEntryPage::trackDays({5925, 1080, boxWidth, boxHeight}));

    int tabIndex = 2;
    for (const Line& line : lines) {
        for (std::size_t column = 0; column < columnLefts.size(); ++column) {
            FieldDescription field;
            field.name = QString::fromLatin1(line.stem) + columnLetters[column];
            // Total boxes use up an index although they are no tab stop: C-3 takes 2, 3 and 4, and
            // C-4 starts at 5.
            field.tabIndex = tabIndex++;
            field.rect = {columnLefts[column], line.top, boxWidth, boxHeight};
            field.format = QStringLiteral("#,##0.00; (#,##0.00)");
            field.negativeAllowed = true;
            if (column == 2) {
                // Stored by the host's save: shown, never typed.
                field.tabStop = false;
                field.backColor = QColor(224, 224, 224);
                field.digits = 10;
            } else {
                field.backColor = Qt::white;
            }
            page.fields.push_back(field);
        }
    }

    const bool bold = true;
    page.labels.push_back({QStringLiteral("Label1"), -1, QStringLiteral("Select Track"), {240, 600, 1695, 300}});
    page.labels.push_back({QStringLiteral("lblFields1"), 0, QStringLiteral("C-1"), {5355, 600, 420, 195}, bold,
        Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFields"), 1004,
        QStringLiteral("Number of school days from July 1 through June 30"), {240, 1080, 4800, 300}});
    page.labels.push_back({QStringLiteral("lblFields1"), 2, QStringLiteral("C-2"), {5355, 1080, 420, 195}, bold,
        Qt::AlignHCenter});
    for (std::size_t column = 0; column < headings.size(); ++column)
        page.labels.push_back({QStringLiteral("lblFields"), headingIndexes[column],
            QString::fromLatin1(headings[column]), {columnLefts[column], 1560, boxWidth, 195}, bold,
            Qt::AlignHCenter, QStringLiteral("ADA reported at P-2:")});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const int index = static_cast<int>(i);
        page.labels.push_back({QStringLiteral("lblFields1"), index + 5, QString::fromLatin1(line.number),
            {5355, line.top, 420, 195}, bold, Qt::AlignHCenter});
        // Captions take the lblFields indexes 2 to 7 and the Total heading holds 8. A seventh line
        // would also get 8, so the heading's index would have to move first.
        page.labels.push_back({QStringLiteral("lblFields"), index + 2, QString::fromUtf8(line.caption),
            {240, line.top, line.captionSize.width(), line.captionSize.height()}});
    }
    return page;
}

} // namespace

const PageDescription& ctlAttCoeCs_2::pageDescription()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const PageDescription description = makeDescription();
    return description;
}

const QStringList& ctlAttCoeCs_2::trackBoxes()
{
    static const QStringList names = [] {
        QStringList all;
        for (const Line& line : lines)
            for (char16_t letter : columnLetters)
                all << QString::fromLatin1(line.stem) + letter;
        return all;
    }();
    return names;
}

// Both arguments come from static functions, which is why they can be used before this object's
// base is constructed.
ctlAttCoeCs_2::ctlAttCoeCs_2(QWidget* parent)
    : TrackEntryPage(pageDescription(), trackBoxes(), parent)
{
    setObjectName(QStringLiteral("ctlAttCoeCs_2"));
}

} // namespace screens::charter
