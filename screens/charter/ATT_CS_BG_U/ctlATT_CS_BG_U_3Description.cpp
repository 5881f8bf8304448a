/*
 * Lays out the days-of-operation page as data: the waiver, the two track options, the day counts,
 * the track list and thirty ADA lines. The ADA lines come from three groups of ten, whose
 * positions, line numbers and tab positions makeDescription counts up from each group's first
 * values. pageDescription builds the whole once and attaches the enabling rule. The control names,
 * tags and option values set here are what the page's handlers search for and compare with, so the
 * two must change together.
 */
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_3.h"

#include "screens/charter/common/TrackEntryPage.h"

#include <array>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::LabelDescription;
using entry::PageDescription;

constexpr int captionLeft = 420;
constexpr int lineLabelLeft = 6000;
constexpr int boxLeft = 6720;
constexpr int boxWidth = 1500;
constexpr int boxHeight = 300;
constexpr int lineStep = 360;
// Negatives use the part after the semicolon, with its leading space: -12.5 shows as (12.50) after
// a blank.
constexpr auto adaFormat = "#,##0.00; (#,##0.00)";
constexpr auto daysCaption = "Number of school days from July 1 through June 30";

// One group of ten track lines: heading, its top and height, the top of the
// first line, the first line number and tab position, and the fields with
// their row captions in row order.
struct LineGroup {
    const char* heading;
    int headingTop;
    int headingHeight;
    int firstTop;
    int firstLine;
    int firstTab;
    // Fields and captions are matched by index. A group with fewer than ten names would leave null
    // entries, and the loop would still make boxes for them, without a name.
    std::array<const char*, 10> fields;
    std::array<const char*, 10> captions;
};

// Each grade span is followed by its classroom-based share, so even indexes are spans and odd ones
// the shares: in the first group index 3 is G1to3ClassADA, on line B-6.
constexpr std::array<const char*, 10> spanCaptions{"Kindergarten", "Classroom-based", "Grades 1 - 3",
    "Classroom-based", "Grades 4 - 6", "Classroom-based", "Grades 7 -  8", "Classroom-based", "Grades 9 - 12",
    "Classroom-based"};

const std::array<LineGroup, 3> groups{{
    {"ADA reported at P-2", 2820, 255, 3180, 3, 6,
        {"KADA", "KClassADA", "G1to3ADA", "G1to3ClassADA", "G4to6ADA", "G4to6ClassADA", "G7to8ADA", "G7to8ClassADA",
            "G9to12ADA", "G9to12ClassADA"},
        spanCaptions},
    {"Extended Year Special Ed ADA: Special Zerirovad Students [E.C. 56345(b)(3)]; Nonpublic, Nonsectarian Schools "
     "[E.C. 56366(a)(7)]; and Nonpublic, Nonsectarian Schools/Licensed Children's Institutions - Reported at Annual",
        6840, 660, 7560, 13, 16,
        {"AdaKExYrMulti", "ClassAdaKExYrMulti", "Ada1to3ExYrMulti", "ClassAda1to3ExYrMulti", "Ada4to6ExYrMulti",
            "ClassAda4to6ExYrMulti", "Ada7to8ExYrMulti", "ClassAda7to8ExYrMulti", "Ada9to12ExYrMulti",
            "ClassAda9to12ExYrMulti"},
        spanCaptions},
    {"Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions and Nonpublic, Nonsectarian "
     "Schools [E.C. 56366(a)(7)] - Reported at Annual",
        11220, 420, 11700, 23, 26,
        {"AdaKNpsLciMulti", "ClassAdaKNpsLciMulti", "Ada1to3NpsLciMulti", "ClassAda1to3NpsLciMulti",
            "Ada4to6NpsLciMulti", "ClassAda4to6NpsLciMulti", "Ada7to8NpsLciMulti", "ClassAda7to8NpsLciMulti",
            "Ada9to12NpsLciMulti", "ClassAda9to12NpsLciMulti"},
        spanCaptions},
}};

// Indexes start from 100, so B-1 gets 101 and B-32 gets 132, clear of the 1 and 1501 that the
// track captions use under the same name.
LabelDescription lineLabel(int line, int top)
{
    return {QStringLiteral("lblFields1"), 100 + line, QStringLiteral("B-%1").arg(line),
        {lineLabelLeft, top, 600, 255}, true, Qt::AlignHCenter};
}

// Serves both day counts; the tag alone decides which track mode opens the box, "S" for single and
// "M" for multi.
FieldDescription daysBox(const char* name, const char* tag, int tabIndex, int top)
{
    FieldDescription days;
    days.name = QString::fromLatin1(name);
    days.tag = QString::fromLatin1(tag);
    days.tabIndex = tabIndex;
    days.rect = {boxLeft, top, boxWidth, boxHeight};
    days.format = QStringLiteral("#,##0");
    days.decimals = 0;
    // Three digits are enough for the 366 days of a leap year.
    days.digits = 3;
    days.backColor = Qt::white;
    days.toolTip = QString::fromLatin1(daysCaption) + u':';
    return days;
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_CS_BG_U_3");
    page.frame.viewport = {50, 120, 10335, 6570};
    page.frame.canvasPosition = {0, 0};
    page.frame.canvasSize = {10800, 15900};
    // One more than the last ADA box, which has 35; added lines must move it up.
    page.frame.endSentinelTabIndex = 36;

    const bool bold = true;

    FieldDescription waiver;
    waiver.name = QStringLiteral("Q47");
    // The page finds the check box by this name, while Q47 remains the field's name and the one it
    // reports on a click.
    waiver.controlName = QStringLiteral("chkQ47");
    waiver.kind = FieldKind::CheckBox;
    waiver.tag = QStringLiteral("chk");
    waiver.tabIndex = 123;
    waiver.rect = {6120, 180, 255, 255};
    waiver.hasProperty = false;
    page.fields.push_back(waiver);
    page.labels.push_back({QStringLiteral("Label3"), -1,
        QStringLiteral("Ozr Approved Emergency Conditions Waiver (Form Q-47D)"), {boxLeft, 120, 3900, 420}, bold});

    FieldDescription mode;
    mode.name = QStringLiteral("TrackMode");
    mode.controlName = QStringLiteral("valTrackMode");
    mode.kind = FieldKind::OptionGroup;
    mode.tag = QStringLiteral("A");
    mode.tabIndex = 79;
    mode.rect = {120, 720, 255, 1095};
    mode.hasProperty = false;
    // The values 1.0 and 2.0 are those the page compares the mode with, and the button names are
    // those it looks up. The rectangles count from the group's corner: the second button, at 840,
    // stands at 1560 on the page, level with its caption.
    mode.options = {{QStringLiteral("optSingleTrack"), QString(), 1.0, {0, 0, 255, 255}},
        {QStringLiteral("optMultiTrack"), QString(), 2.0, {0, 840, 255, 255}}};
    page.fields.push_back(mode);
    page.labels.push_back({QStringLiteral("lblFields1"), 1501, QStringLiteral("Single Track"),
        {captionLeft, 720, 1800, 255}, bold});
    page.labels.push_back({QStringLiteral("lblFields1"), 1, QStringLiteral("Multi Track"),
        {captionLeft, 1560, 1800, 255}, bold});

    page.fields.push_back(daysBox("NumberOfSchDayST", "S", 2, 1080));
    page.labels.push_back({QStringLiteral("lblFields"), 1001, QString::fromLatin1(daysCaption),
        {captionLeft, 1080, 5400, 255}});
    page.labels.push_back(lineLabel(1, 1080));

    FieldDescription list = TrackEntryPage::trackList({boxLeft, 1920, boxWidth, 315});
    // The tag makes the list open and close with the multi-track boxes when the page enables by
    // tag.
    list.tag = QStringLiteral("M");
    list.tabIndex = 4;
    list.toolTip = QStringLiteral("Select Track:");
    page.fields.push_back(list);
    page.labels.push_back({QStringLiteral("Label1"), -1, QStringLiteral("Select Track"),
        {captionLeft, 1920, 1800, 255}, bold});

    page.fields.push_back(daysBox("NumberOfSchDayMT", "M", 5, 2340));
    page.labels.push_back({QStringLiteral("lblFields"), 1004, QString::fromLatin1(daysCaption),
        {captionLeft, 2340, 5400, 255}});
    page.labels.push_back(lineLabel(2, 2340));

    // Counts on across the groups, giving the headings 1007, 1008 and 1009.
    int headingIndex = 1007;
    for (const LineGroup& group : groups) {
        page.labels.push_back({QStringLiteral("lblFields"), headingIndex++, QString::fromLatin1(group.heading),
            {captionLeft, group.headingTop, 10200, group.headingHeight}, bold, Qt::AlignLeft,
            QString::fromLatin1(group.heading) + u':'});
        for (int i = 0; i < 10; ++i) {
            // For the fifth row of the second group, i is 4: the top is 7560 + 4 * 360 = 9000, the
            // line is B-17 and the tab position 20.
            const int top = group.firstTop + lineStep * i;
            const int line = group.firstLine + i;
            const QString caption = QString::fromLatin1(group.captions[static_cast<std::size_t>(i)]);
            FieldDescription box;
            box.name = QString::fromLatin1(group.fields[static_cast<std::size_t>(i)]);
            // Puts all thirty boxes under multi-track mode; a box without this tag would stay out
            // of EnableByTrackTag.
            box.tag = QStringLiteral("M");
            box.tabIndex = group.firstTab + i;
            box.rect = {boxLeft, top, boxWidth, boxHeight};
            box.format = QString::fromLatin1(adaFormat);
            box.negativeAllowed = true;
            box.backColor = Qt::white;
            box.toolTip = caption + u':';
            page.fields.push_back(box);
            page.labels.push_back({QStringLiteral("lblFields"), 2000 + line, caption, {captionLeft, top, 5400, 255},
                false, Qt::AlignLeft, line == 3 ? caption : caption + u':'});
            page.labels.push_back(lineLabel(line, top));
        }
    }
    return page;
}

} // namespace

const PageDescription& ctlATT_CS_BG_U_3::pageDescription()
{
    // Built on the first call and shared by later ones, so a caller may keep the reference.
    static const PageDescription description = [] {
        PageDescription page = makeDescription();
        // Valid only for a ctlATT_CS_BG_U_3, as the cast does no check. Being inside a member
        // function gives the lambda access to the private rule.
        page.enablingRule = [](entry::FieldGridControl& control, const core::clsGlobalParam& GParam) {
            static_cast<ctlATT_CS_BG_U_3&>(control).applyLEAType(GParam);
        };
        return page;
    }();
    return description;
}

} // namespace screens::charter
