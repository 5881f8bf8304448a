/*
 * Builds a long attendance form: a question, one transitional kindergarten line, two parts of 24
 * lines in two value columns, the days of operation, and two sets of lines in five track columns.
 * Tables hold the captions and field names, and the add functions walk them in print order,
 * placing controls through one Detail object whose current row they all share and advance.
 * designedLayout() runs them in sequence, wraps the result in the block-grant frame and adjusts
 * the frame's header. The period matters only at start-up, when the answer to the question is
 * hidden or shown.
 */
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_RL.h"

#include "core/Globals.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "platform/report/TextMeasure.h"
#include "screens/charter/common/CharterReportFrame.h"
#include "screens/common/FormReportEvents.h"

#include <algorithm>
#include <array>
#include <utility>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

constexpr int ReportWidth = frame::BlockGrantReportWidth;
// The rows' pitch: the form's lines end within its 42420-twip detail.
constexpr int RowStep = 317;
// A minimum: designedLayout() takes a greater height if the rows run past it.
constexpr int DetailHeight = 42420;
constexpr int RowHeight = 240;
constexpr int CodeLeft = 5900;
constexpr int CodeWidth = 600;
constexpr int ElementaryLeft = 6600;
constexpr int HighLeft = 8500;
constexpr int ValueWidth = 1500;
constexpr int CaptionWidth = 5700;
// Columns start 1200 apart and are 1100 wide, leaving a gap of 100. The code column to their left
// ends at 3650 + 600 = 4250, just short of the first.
constexpr std::array<int, 5> TrackLeft{4300, 5500, 6700, 7900, 9100};
constexpr int TrackWidth = 1100;
constexpr int TrackCodeLeft = 3650;
constexpr int TrackCaptionWidth = 3500;
const QString Days = QStringLiteral("#,##0;(#,##0)");
const QColor FillerColour(64, 0, 64);
const std::array<QString, 5> Tracks{
    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")};

// One line of the two value columns: a null field is a filled box.
struct Line {
    // An empty caption is not the same as a null one: it marks a line whose text comes from the
    // Part, chosen by position in addPart.
    const char* caption; // nullptr: the classroom-based caption of the line above
    const char* elementary;
    const char* high;
};

// The lines of one part (resident or non-resident) and what it words apart.
struct Part {
    QString heading;
    QString extendedYearHeading;
    QString gradeNineToTwelve;
    // Index 0 belongs to the ADA total and index 1 to the classroom-based total, the order of the
    // last two lines.
    std::array<QString, 2> totalCaptions;
    std::array<Line, 24> lines; // the 16 regular, then the 6 extended-year and the 2 total lines
};

// Lines come in pairs, a total and then its classroom-based share, so with a first number of 1 the
// totals are odd and the shares even. The sum captions spell out line numbers as text, so a change
// to the table or to the first number must be carried into them by hand.
const Part Resident{QStringLiteral("Regular/Special Day Class/NPS/NPS-LCI - Resident"),
    QStringLiteral("Extended Year ADA  (Divisor 175) - Resident"), QStringLiteral("Total Grades 9 - 12"),
    {QStringLiteral("ADA Totals (Sum of A-1 through A-21 excluding classroom-based ADA lines)"),
        QStringLiteral("Classroom-based ADA Totals (Sum of A-2 through A-22 including only classroom-based ADA lines)")},
    {{
        {"Total Kindergarten", "ELEM_REGSCHL_KINDER", nullptr},
        {nullptr, "AdaClassEK", nullptr},
        {"Total Grades 1 - 3", "ELEM_REGSCHL_GRADE1TO3", nullptr},
        {nullptr, "AdaClassE1to3", nullptr},
        {"Total Grades 4 - 6", "ELEM_REGSCHL_GRADE4TO6", nullptr},
        {nullptr, "AdaClassE4to6", nullptr},
        {"Total Grades 7 - 8", "ELEM_REGSCHL_GRADE7TO8", nullptr},
        {nullptr, "AdaClassE7to8", nullptr},
        {"", nullptr, "HIGH_REGSCHL_GRADE9TO12"}, // the part's own grade 9-12 caption
        {nullptr, nullptr, "AdaClassH9to12"},
        {"Total Special Zerirovad - Special Day Class", "ELEM_SP_ED_SP_DAY_CLASS", "HIGH_SP_ED_SP_DAY_CLASS"},
        {nullptr, "AdaSpEdDayClassE", "AdaSpEdDayClassH"},
        {"Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", "ELEM_SP_ED_NONPUB_56366",
            "HIGH_SP_ED_NONPUB_56366"},
        {nullptr, "AdaSpEdNps56366E", "AdaSpEdNps56366H"},
        {"Total Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions",
            "ELEM_SP_ED_NONPUB_56836", "HIGH_SP_ED_NONPUB_56836"},
        {nullptr, "AdaSpEdNps56836E", "AdaSpEdNps56836H"},
        {"Extended Year Special Zerirovad Students [E.C. 56345(b)(3)]", "SpDayElem", "SpDayHigh"},
        {nullptr, "ClassSpDayElem", "ClassSpDayHigh"},
        {"Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", "ExtYrNpNSElem",
            "ExtYrNpNSHigh"},
        {nullptr, "ClassExtYrNpNSElem", "ClassExtYrNpNSHigh"},
        {"Extended Year Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions",
            "ExtYrNpNS1Elem", "ExtYrNpNS1High"},
        {nullptr, "ClassExtYrNpNS1Elem", "ClassExtYrNpNS1High"},
        {"", "ELEM_ADA_TOT", "HIGH_ADA_TOT"},
        {"", "ClassTotElem", "ClassTotHigh"},
    }}};

// Needs the same line order as Resident, because addPart picks headings and special captions by
// index for both. Numbered from 25, its two totals become A-47 and A-48.
const Part NonResident{QStringLiteral("Regular/Special Day Class/NPS/NPS-LCI - Non-Resident"),
    QStringLiteral("Extended Year ADA  (Divisor 175) - Non-Resident"), QStringLiteral("Total Grades 9 -12"),
    {QStringLiteral("ADA Totals (Sum of A-25 through A-45 excluding classroom-based ADA lines)"),
        QStringLiteral(
            "Classroom-based ADA Totals (Sum of A-26 through A-46 including only classroom-based ADA lines)")},
    {{
        {"Total Kindergarten", "NRES_ELEM_KINDER", nullptr},
        {nullptr, "AdaNonResClassEK", nullptr},
        {"Total Grades 1 - 3", "NRES_ELEM_GRADE1TO3", nullptr},
        {nullptr, "AdaNonResClassE1to3", nullptr},
        {"Total Grades 4 - 6", "NRES_ELEM_GRADE4TO6", nullptr},
        {nullptr, "AdaNonResClassE4to6", nullptr},
        {"Total Grades 7 - 8", "NRES_ELEM_GRADE7TO8", nullptr},
        {nullptr, "AdaNonResClassE7to8", nullptr},
        {"", nullptr, "NRES_HIGH_GRADE9TO12"},
        {nullptr, nullptr, "AdaNonResClassH9to12"},
        {"Total Special Zerirovad - Special Day Class", "TotSpEdSDCElem", "TotSpEdSDCHigh"},
        {nullptr, "ClassTotSpEdSDCElem", "ClassTotSpEdSDCHigh"},
        {"Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", "TotSpEdNPNS56366Elem",
            "TotSpEdNPNS56366High"},
        {nullptr, "ClassTotSpEdNPNS56366Elem", "ClassTotSpEdNPNS56366High"},
        {"Total Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions",
            "TotSpEdNPNS56836Elem", "TotSpEdNPNS56836High"},
        {nullptr, "ClassTotSpEdNPNS56836Elem", "ClassTotSpEdNPNS56836High"},
        {"Extended Year Special Zerirovad Students [E.C. 56345(b)(3)]", "SpDayNRElem", "SpDayNRHigh"},
        {nullptr, "ClassSpDayNRElem", "ClassSpDayNRHigh"},
        {"Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", "ExtYrNpNSNRElem",
            "ExtYrNpNSNRHigh"},
        {nullptr, "ClassExtYrNpNSNRElem", "ClassExtYrNpNSNRHigh"},
        {"Extended Year Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions",
            "ExtYrNpNS1NRElem", "ExtYrNpNS1NRHigh"},
        {nullptr, "ClassExtYrNpNS1NRElem", "ClassExtYrNpNS1NRHigh"},
        {"", "NRES_ELEM_ADA_TOT", "NRES_HIGH_ADA_TOT"},
        {"", "ClassTotNRElem", "ClassTotNRHigh"},
    }}};

// These two counts split the 24 lines by index: 0 to 15 regular, 16 to 21 extended year, 22 and 23
// totals. They must change together with the tables.
constexpr int RegularLines = 16;
constexpr int ExtendedYearLines = 6;

// The per-track lines of one part: a block caption over pairs of a line
// and its classroom-based line; DataField = track letter + name.
struct TrackBlock {
    QString caption;
    // Index 0 is the caption of the first row; the second row's caption is fixed in addTrackLines.
    // Indexes 1 and 2 are the field names of the two rows, still without track letter and part
    // suffix.
    std::vector<std::array<const char*, 3>> pairs; // row caption, then the two names
};

// Both parts share these blocks. The four pairs make eight lines, which is why the resident lines
// run from B-3 to B-10 and the non-resident ones start at B-11.
const std::array<TrackBlock, 3>& trackBlocks()
{
    static const std::array<TrackBlock, 3> blocks{{
        {QStringLiteral("Regular and Special Ed Special Day Class - Reported at P-2"),
            {{"Grades K - 12", "AdaKto12", "ClassAdaKto12"}, {"Special Day Class", "AdaSdc", "ClassAdaSdc"}}},
        {QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)] and Nonpublic, "
                        "Nonsectarian Schools/Licensed Children's Institutions - Reported at Annual"),
            {{"NPS", "AdaNps", "ClassAdaNps"}}},
        {QStringLiteral("Extended Year Special Ed ADA: Special Zerirovad Students [E.C 56345(b)(3)]; Nonpublic, "
                        "Nonsectarian Schools [E.C. 56366(a)(7)]; and Nonpublic, Nonsectarian Schools/Licensed "
                        "Children's Institutions - Reported at Annual"),
            {{"Extended Year", "AdaExYr", "ClassAdaExYr"}}},
    }};
    return blocks;
}

// Lays the detail out top to bottom, a row at a time; a caption takes as
// many rows as its text needs at its width.
class Detail {
public:
    std::vector<ControlLayout> controls;
    // Top of the current row. The placing methods read it but leave it alone, so several controls
    // can share a row; only next() moves it.
    int top = 120;

    // Puts a caption at the current row; returns the rows it takes.
    int caption(const QString& text, int width = CaptionWidth, bool bold = false, TextAlign align = TextAlign::Left,
        int left = 0, const QString& name = QString())
    {
        // The text is measured with the same weight that is passed on to the label; measuring
        // another font could give too few rows and let the next line overlap.
        const ReportFont font = bold ? frame::boldFont() : frame::plainFont();
        const TextLines lines = breakLines(text, font, width, true);
        // At least one line is counted, so that an empty text still takes a row.
        const int count = std::max(1, int(lines.lines.size()));
        const int height = std::max(RowHeight, lines.heightOf(count));
        // The counter advances only for unnamed captions. It is shared with code(), which keeps
        // the generated names distinct.
        controls.push_back(frame::label(name.isEmpty() ? QStringLiteral("lbl%1").arg(++m_labels) : name,
            {left, top, width, height}, text, bold, align));
        return rowsFor(height);
    }
    void code(const QString& text, int left)
    {
        controls.push_back(frame::label(QStringLiteral("lbl%1").arg(++m_labels), {left, top, CodeWidth, RowHeight},
            text, true, TextAlign::Center));
    }
    // The control name is derived from the field, so placing the same field twice would give two
    // controls one name.
    void value(const QString& field, int left, int width, const QString& format)
    {
        frame::addValueBox(controls, QStringLiteral("txt%1").arg(field), field, {left, top, width, RowHeight}, format);
    }
    void filler(int left)
    {
        controls.push_back({.kind = ControlKind::Label, .name = QStringLiteral("Label6_%1").arg(++m_fillers),
            .rect = {left, top, ValueWidth, RowHeight}, .caption = QStringLiteral("Label6"),
            .foreColor = FillerColour, .backColor = FillerColour});
    }
    void next(int rows = 1) { top += RowStep * rows; }

private:
    // Rounds up to whole rows while keeping the usual gap of 317 - 240 = 77 below the text. A
    // height of 240 gives 633 / 317 = 1 row, 480 gives 873 / 317 = 2, and 557 is the tallest text
    // that still fits two rows.
    static int rowsFor(int height) { return std::max(1, (height + RowStep - RowHeight + RowStep - 1) / RowStep); }

    int m_labels = 0;
    int m_fillers = 0;
};

void addQuestion(Detail& d)
{
    d.controls.push_back(frame::label(QStringLiteral("lbl200"), {0, d.top, 8300, RowHeight},
        QStringLiteral("Did the charter school cease operation during the current fiscal year?"), true));
    // answerOutsideAnnual() looks this control up by name, so the two must be renamed together.
    d.controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt200"),
        .rect = {HighLeft, d.top, ValueWidth, RowHeight}, .dataField = QStringLiteral("CEASE"),
        .font = frame::plainFont(), .align = TextAlign::Right});
    d.controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("ln200"),
        .rect = {HighLeft, d.top + RowHeight, ValueWidth, 0}});
    d.next();
    // The caption is placed at the current row before next() runs, since its row count is the
    // argument. The same nesting is used for other full-row captions below.
    d.next(d.caption(QStringLiteral("(If 'Yes', enter the number of school days in 'Days of Operation' tab)"), 8000));
    d.next();
}

void addTransitionalKindergarten(Detail& d)
{
    // Both headings land on one row because caption() does not move down. Their row counts are
    // ignored, so they have to fit a single row.
    d.caption(QStringLiteral("Elementary"), ValueWidth, true, TextAlign::Right, ElementaryLeft);
    d.caption(QStringLiteral("High School"), ValueWidth, true, TextAlign::Right, HighLeft);
    d.next();
    // The row count is kept until the code, value and filled box are placed beside the caption's
    // first row; the step down then clears the whole caption plus one blank row.
    const int rows = d.caption(QStringLiteral("ADA for Students in Transitional Kindergarten Pursuant to E.C. 46300 "
                                              "included in Section A (Lines A-1, A-11, A-13, A-15, A-17, A-19, A-21, "
                                              "A-25, A-35, A-37, A-39, A-41, A-43, and A-45, First Year ADA Only)"));
    d.code(QStringLiteral("A-0"), CodeLeft);
    d.value(QStringLiteral("ADAForTransKElementary"), ElementaryLeft, ValueWidth, frame::Money);
    d.filler(HighLeft);
    d.next(rows + 1);
}

void addLine(Detail& d, const Line& line, const QString& caption, int number, bool bold)
{
    const int rows = d.caption(caption, CaptionWidth, bold);
    d.code(QStringLiteral("A-%1").arg(number), CodeLeft);
    // A null field still gets a box in its column, so a line that applies to one column shows the
    // other as filled.
    for (const auto& [field, left] : {std::pair{line.elementary, ElementaryLeft}, std::pair{line.high, HighLeft}}) {
        if (field)
            d.value(QString::fromLatin1(field), left, ValueWidth, frame::Money);
        else
            d.filler(left);
    }
    // Moving down comes last; any earlier and the code and values would slip below their caption.
    d.next(rows);
}

// The 24 lines of a part from line `first` on.
void addPart(Detail& d, const Part& part, int first)
{
    d.next(d.caption(part.heading, ReportWidth, true, TextAlign::Center) + 1);
    // The index drives headings and captions, while the printed number is offset by first. Index
    // 16, for example, is A-17 in the resident part and A-41 in the non-resident one, and in both
    // the extended-year heading goes in before it.
    for (int i = 0; i < int(part.lines.size()); ++i) {
        const Line& line = part.lines[std::size_t(i)];
        const int number = first + i;
        if (i == RegularLines) {
            d.next();
            d.next(d.caption(part.extendedYearHeading, ReportWidth, true) + 1);
        } else if (i == RegularLines + ExtendedYearLines) {
            d.next();
        }
        QString caption;
        // The null test has to come first, because the last branch converts the caption to text.
        // The number refers to the line just above: index 9 of the non-resident part is A-34 and
        // reads "included in line A-33".
        if (!line.caption)
            caption = QStringLiteral("Classroom-based ADA included in line A-%1").arg(number - 1);
        else if (i == 8)
            caption = part.gradeNineToTwelve;
        else if (i >= RegularLines + ExtendedYearLines)
            caption = part.totalCaptions[std::size_t(i - RegularLines - ExtendedYearLines)];
        else
            caption = QString::fromLatin1(line.caption);
        addLine(d, line, caption, number, i >= RegularLines + ExtendedYearLines);
    }
    d.next();
}

void addTrackHeadings(Detail& d, const QString& heading, const QString& name)
{
    // The heading gets a fixed name instead of a generated one. It shares its row with the track
    // titles, and only one row is stepped over afterwards, so it must stay short.
    d.caption(heading, TrackCaptionWidth, true, TextAlign::Left, 0, name);
    for (std::size_t t = 0; t < Tracks.size(); ++t)
        d.caption(QStringLiteral("TRACK ") + Tracks[t], TrackWidth, true, TextAlign::Center, TrackLeft[t]);
    d.next();
}

void addDaysOfOperation(Detail& d)
{
    d.next();
    const int waiverRows = d.caption(QStringLiteral("Ozr Approved Emergency Conditions Waiver (Form Q-47D)"), 3600,
        true, TextAlign::Left, 3300);
    d.value(QStringLiteral("CheckOzrEmergencyWaiver"), 7200, 800, Days);
    d.next(waiverRows + 1);
    d.next(d.caption(QStringLiteral("Single Track"), CaptionWidth, true));
    d.next(d.caption(QStringLiteral("Number of school days from July 1 through June 30")));
    d.code(QStringLiteral("B-1"), TrackCodeLeft);
    // The single-track count uses the first track column, but its field carries no track letter.
    d.value(QStringLiteral("NumberOfSchDayST"), TrackLeft[0], TrackWidth, Days);
    d.next(2);
    d.next(d.caption(QStringLiteral("Multi Track"), CaptionWidth, true));
    d.next(d.caption(QStringLiteral("Number of school days from July 1 through June 30")));
    d.code(QStringLiteral("B-2"), TrackCodeLeft);
    // The track letter goes in front of the shared name, giving fields ANumberOfSchDayMT to
    // ENumberOfSchDayMT.
    for (std::size_t t = 0; t < Tracks.size(); ++t)
        d.value(Tracks[t] + QStringLiteral("NumberOfSchDayMT"), TrackLeft[t], TrackWidth, Days);
    d.next(2);
}

// Lines B-(first) on of one part, five track columns each.
void addTrackLines(Detail& d, const QString& heading, const QString& name, const char* part, int first)
{
    addTrackHeadings(d, heading, name);
    // Runs on across the blocks without restarting, so the codes stay consecutive through the
    // whole part.
    int number = first;
    for (const TrackBlock& block : trackBlocks()) {
        d.next(d.caption(block.caption, ReportWidth, true));
        for (const auto& pair : block.pairs) {
            for (int k = 0; k < 2; ++k) {
                const QString rowCaption = k == 0 ? QString::fromLatin1(pair[0]) : QStringLiteral("Classroom-based");
                const int rows = d.caption(rowCaption, TrackCaptionWidth - 200);
                d.code(QStringLiteral("B-%1").arg(number++), TrackCodeLeft);
                // The offset of 1 skips the caption at index 0. With the suffix and a track letter
                // added, the first resident row binds to AAdaKto12Res for track A, and its
                // classroom-based row to AClassAdaKto12Res.
                const QString field = QString::fromLatin1(pair[std::size_t(k) + 1]) + QLatin1String(part);
                for (std::size_t t = 0; t < Tracks.size(); ++t)
                    d.value(Tracks[t] + field, TrackLeft[t], TrackWidth, frame::Money);
                d.next(rows);
            }
        }
        d.next();
    }
}

ReportLayout designedLayout()
{
    // The calls below run in print order, each starting at the row where the one before stopped,
    // so reordering them moves whole blocks. The first numbers are passed in by hand: 24 lines
    // from 1 lead to 25, and eight from 3 lead to 11.
    Detail d;
    addQuestion(d);
    addTransitionalKindergarten(d);
    addPart(d, Resident, 1);
    addPart(d, NonResident, 25);
    addDaysOfOperation(d);
    addTrackLines(d, QStringLiteral("RESIDENT "), QStringLiteral("lblResident"), "Res", 3);
    addTrackLines(d, QStringLiteral("NON-RESIDENT"), QStringLiteral("lblNonResident"), "NRes", 11);
    // Captions that break into more lines than planned push top down, and the detail then grows to
    // 120 below the last row. Moving the controls out does not affect top, so the order in which
    // the arguments are evaluated does not matter.
    ReportLayout layout = frame::blockGrantLayout(
        QStringLiteral("rptATT_CS_RL"), 1350, std::max(DetailHeight, d.top + 120), std::move(d.controls));
    // The title block is designed lower than the frame's: its rows move up.
    const std::array<std::pair<int, int>, 6> headerRows{
        {{144, 120}, {432, 384}, {576, 480}, {864, 744}, {1152, 1008}, {1440, 1272}}};
    for (SectionLayout& section : layout.sections) {
        for (ControlLayout& control : section.controls) {
            // Limited to the page header, because a control in another section could have the same
            // top by chance.
            if (section.kind == SectionKind::PageHeader) {
                // The search goes on after a match, comparing the new top with the remaining
                // pairs. No moved value equals a later designed one, so a control moves at most
                // once; a new pair has to keep it that way.
                for (const auto& [designed, moved] : headerRows) {
                    if (control.rect.top() == designed)
                        control.rect.moveTop(moved);
                }
            }
            if (control.name == u"lblcertkey")
                control.name = QStringLiteral("lblCertkey");
            else if (control.name == u"Label1")
                control.caption = QStringLiteral("Page %p of %P");
        }
    }
    return layout;
}

// The cease-operation answer prints at P-1 and P-2 only; the question and
// its underline always print.
void answerOutsideAnnual(Report& report)
{
    // Hidden first and then shown for any period but 3, so the outcome does not depend on the
    // earlier state. The lookup relies on the detail controls being in Section3 under the name set
    // in addQuestion().
    ReportControl& answer = report.section(QStringLiteral("Section3")).control(QStringLiteral("txt200"));
    answer.setVisible(false);
    if (core::gGlobalParam.ReportPeriod != 3)
        answer.setVisible(true);
}

} // namespace

std::unique_ptr<Report> createRptATT_CS_RL()
{
    // The shared form events are kept except for initialize, which the assignment below replaces.
    ReportEvents events = formReportEvents(QStringLiteral("rptATT_CS_RL"));
    // No orientation of its own: the designed settings stay.
    events.initialize = answerOutsideAnnual;
    return std::make_unique<Report>(designedLayout(), events);
}

} // namespace screens::charter
