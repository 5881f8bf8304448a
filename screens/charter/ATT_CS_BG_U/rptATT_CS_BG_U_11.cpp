/*
 * Builds the three printed layouts of the block-grant form. Each create function fills a Plan with
 * the wording and field names that differ, and planLayout sends one Detail through the questions,
 * the A lines and the B lines in print order before the controls go into the common report frame.
 * Detail's top is the shared cursor: each add function starts where the one before stopped, so the
 * order of the calls is the order on paper. The codes A-1 to A-60 and B-3 to B-32 are counted
 * while printing, so a field added or dropped shifts the codes after it.
 */
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"

#include "core/Globals.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"

#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"
#include "screens/charter/common/CharterReportFrame.h"
#include "screens/common/FormReportEvents.h"

#include <algorithm>
#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

constexpr int ReportWidth = frame::BlockGrantReportWidth;
// The rows' pitch: the block-grant forms' lines end within their 46927-twip
// detail.
constexpr int RowStep = 326;
// The grade-span columns must not overlap: captions end at 5700, codes run from 5900 to 6500,
// elementary values from 6600 to 8100 and high school values from 8500 to 10000.
constexpr int CodeLeft = 5900;
constexpr int CodeWidth = 600;
constexpr int ElementaryLeft = 6600;
constexpr int HighLeft = 8500;
constexpr int ValueWidth = 1500;
constexpr int CaptionWidth = 5700;
// The track columns are 1200 apart and 1100 wide, which leaves a gap of 100. The B codes start at
// 3650 and end at 4250, just short of track A.
constexpr std::array<int, 5> TrackLeft{4300, 5500, 6700, 7900, 9100};
constexpr int TrackWidth = 1100;
constexpr int TrackCodeLeft = 3650;
// Whole numbers, with negatives in brackets: 1234 prints as 1,234 and -1234 as (1,234).
const QString Days = QStringLiteral("#,##0;(#,##0)");
const QColor FillerColour(64, 0, 64);

// What the layouts of the block-grant plan word or bind apart.
struct Plan {
    // Plans are filled by position, and nearly all members are strings, so two swapped values
    // still compile. Keep the member order in step with blockGrantPlan and createRptAttCsBgCoe.
    QString name;
    // The heading above the grade-span lines; empty for none.
    QString heading;
    // The whole text of line A-10, which the reports word differently; the other classroom-based
    // lines get a counted text.
    QString lineA10;
    // The block captions of, and the fields of
    // lines.
    std::array<QString, 4> blockCaptions;
    // Three tens in print order: 0 to 9 are lines A-1 to A-10, 10 to 19 are A-41 to A-50, and 20
    // to 29 are A-51 to A-60. The lines between get their names from numbered().
    std::array<QString, 30> fields;
    // Elementary first, then high school.
    std::array<QString, 2> adaTotals;
    QString classroomTotalsCaption;
    QString waiver;
    QString trackBlockB23;
    QString certificateLabel;
    QString pageCaption;
    int pageHeaderHeight;
    // The detail's height; 0: as high as its lines need.
    int detailHeight = 0;
};

// One block of ten grade-span lines: its caption and its DataFields.
struct Block {
    // Empty for the first block, which then gets no heading rows of its own.
    QString caption;
    std::array<QString, 10> fields;
};

// Block 2 takes fields[20] to fields[29]. The block must be 0, 1 or 2, as the index is not
// checked.
std::array<QString, 10> tenOf(const std::array<QString, 30>& fields, int block)
{
    std::array<QString, 10> ten;
    for (std::size_t i = 0; i < 10; ++i)
        ten[i] = fields[static_cast<std::size_t>(block) * 10 + i];
    return ten;
}

// The group number is put straight after the stem, so group 2 gives "Kinder2" and also "G1to32",
// which is G1to3 of group 2. Totals stand at even places and their classroom-based parts at odd
// ones, as addGradeSpanLines expects.
std::array<QString, 10> numbered(int group)
{
    const std::array<const char*, 10> stems{"Kinder", "ClassKinder", "G1to3", "ClassG1to3", "G4to6", "ClassG4to6",
        "G7to8", "ClassG7to8", "G9to12", "ClassG9to12"};
    std::array<QString, 10> ten;
    for (std::size_t i = 0; i < stems.size(); ++i)
        ten[i] = QString::fromLatin1(stems[i]) + QString::number(group);
    return ten;
}

// The order of the blocks decides the line numbers: the second starts at A-11, the fourth at A-31.
// The fourth block's caption and the numbered fields are the same in each plan.
std::array<Block, 6> blocks(const Plan& plan)
{
    return {{
        {QString(), tenOf(plan.fields, 0)},
        {plan.blockCaptions[0], numbered(2)},
        {plan.blockCaptions[1], numbered(3)},
        {QStringLiteral("Extended Year Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions "
                        "(Divisor 175 Days)"),
            numbered(4)},
        {plan.blockCaptions[2], tenOf(plan.fields, 1)},
        {plan.blockCaptions[3], tenOf(plan.fields, 2)},
    }};
}

// The parameter takes only an array declared with 30 names; one of another size does not compile.
std::array<QString, 30> fieldsOf(const char* const (&names)[30])
{
    std::array<QString, 30> fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = QString::fromLatin1(names[i]);
    return fields;
}

// One caption serves two lines, total and classroom-based, and is therefore looked up with i / 2.
constexpr std::array<const char*, 5> spanCaptions{
    "Total Kindergarten", "Total Grades 1 - 3", "Total Grades 4 - 6", "Total Grades 7 - 8", "Total Grades 9 - 12"};
constexpr std::array<const char*, 5> trackSpanCaptions{
    "Kindergarten", "Grades 1-3", "Grades 4-6", "Grades 7-8", "Grades 9-12"};

// The captions stand in the same order as the tens of TrackQuantity that addDaysOfOperation prints
// beneath them.
std::array<QString, 3> trackBlocks(const Plan& plan)
{
    return {QStringLiteral("ADA Reported at P-2"),
        QStringLiteral("Extended Year Special Ed ADA: Special Zerirovad Students [E.C.56345(b)(3)]; Nonpublic, "
                       "Nonsectarian Schools [E.C. 56366(a)(7)]; and Nonpublic, Nonsectarian Schools/Licensed "
                       "Children's Institutions - Reported at Annual"),
        plan.trackBlockB23};
}

// Lays the detail out top to bottom, a row at a time.
class Detail {
public:
    std::vector<ControlLayout> controls;
    // The upper edge of the row being filled. Only next() moves it, so several controls can be put
    // side by side on one row.
    int top = 120;

    // The rows argument sets just the height of the box. A caption of 3 rows is 720 high, and the
    // caller still has to call next(3), which moves on by 978.
    void caption(const QString& text, int width = CaptionWidth, int rows = 1, bool bold = false,
        TextAlign align = TextAlign::Left, int left = 0)
    {
        controls.push_back(frame::label(QStringLiteral("lbl%1").arg(++m_labels), {left, top, width, 240 * rows},
            text, bold, align));
    }
    void code(const QString& text, int left)
    {
        controls.push_back(frame::label(QStringLiteral("lbl%1").arg(++m_labels), {left, top, CodeWidth, 240}, text,
            true, TextAlign::Center));
    }
    // The control's name is "txt" plus the field, so the field "Kinder2" is printed by txtKinder2.
    void value(const QString& field, int left, int width, const QString& format)
    {
        frame::addValueBox(controls, QStringLiteral("txt%1").arg(field), field, {left, top, width, 240}, format);
    }
    void filler(int left)
    {
        // Text and background have the same colour, so the caption cannot be read and the box
        // prints as a solid block over the column that does not apply.
        controls.push_back({.kind = ControlKind::Label, .name = QStringLiteral("Label6_%1").arg(++m_fillers),
            .rect = {left, top, ValueWidth, 240}, .caption = QStringLiteral("Label6"), .foreColor = FillerColour,
            .backColor = FillerColour});
    }
    void next(int rows = 1) { top += RowStep * rows; }

private:
    int m_labels = 0;
    int m_fillers = 0;
};

// These controls have fixed names rather than counted ones; answerOutsideAnnual looks up txt200 by
// its name.
void addQuestions(Detail& d)
{
    d.controls.push_back(frame::label(QStringLiteral("lbl200"), {0, d.top, 8300, 240},
        QStringLiteral("Did the charter school cease operation during the current fiscal year?"), true));
    d.controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt200"),
        .rect = {HighLeft, d.top, ValueWidth, 240}, .dataField = QStringLiteral("CEASE"), .font = frame::plainFont(),
        .align = TextAlign::Right});
    // A line of no height at the lower edge of the box, which underlines the answer.
    d.controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("ln200"),
        .rect = {HighLeft, d.top + 240, ValueWidth, 0}});
    d.next();
    d.caption(QStringLiteral("(If 'Yes', enter the number of school days in 'Days of Operation' tab)"), 8000);
    d.next();
    d.caption(QStringLiteral("Is this Charter School in its First Year of Operation?"), 8000, 1, true);
    d.next();
    d.caption(QStringLiteral("Enter Date (month, day, year) that instruction commenced"), 8000, 1, true);
    d.controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtDater"),
        .rect = {HighLeft, d.top, ValueWidth, 240}, .dataField = QStringLiteral("Dater"), .font = frame::plainFont(),
        .align = TextAlign::Right});
    d.controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("lnDater"),
        .rect = {HighLeft, d.top + 240, ValueWidth, 0}});
    d.next(2);
}

void addGradeSpanLines(Detail& d, const Plan& plan)
{
    // Without a heading the two rows are not used either, so the rest of the page moves up.
    if (!plan.heading.isEmpty()) {
        d.caption(plan.heading, ReportWidth, 1, true, TextAlign::Center);
        d.next(2);
    }
    d.caption(QStringLiteral("Regular Elementary and High School"), CaptionWidth, 1, true);
    d.caption(QStringLiteral("Elementary"), ValueWidth, 1, true, TextAlign::Right, ElementaryLeft);
    d.caption(QStringLiteral("High School"), ValueWidth, 1, true, TextAlign::Right, HighLeft);
    d.next();
    d.caption(QStringLiteral("ADA for Students in Transitional Kindergarten Pursuant to E.C. 46300 included in Section "
                             "A (Lines A-1, A-11, A-21, A-31, A-41, and A-51, First Year ADA Only)"),
        CaptionWidth, 3);
    // A-0 stands outside the counter below, which starts with A-1. It has an elementary value
    // only.
    d.code(QStringLiteral("A-0"), CodeLeft);
    d.value(QStringLiteral("ADAForTransKElementary"), ElementaryLeft, ValueWidth, frame::Money);
    d.filler(HighLeft);
    d.next(3);
    // Counts on through all six blocks and is not reset for each one.
    int line = 0;
    for (const Block& block : blocks(plan)) {
        if (!block.caption.isEmpty()) {
            d.next();
            d.caption(block.caption, CaptionWidth + 800, 2, true);
            d.next(2);
        }
        for (std::size_t i = 0; i < block.fields.size(); ++i) {
            ++line;
            // The last two fields of a block are grades 9 to 12 and go into the high school
            // column; the eight before them are elementary.
            const bool high = i >= 8;
            QString text = i % 2 == 0 ? QString::fromLatin1(spanCaptions[i / 2])
                                      : QStringLiteral("Classroom-based ADA included in line A-%1").arg(line - 1);
            if (line == 10)
                text = plan.lineA10;
            d.caption(text);
            d.code(QStringLiteral("A-%1").arg(line), CodeLeft);
            d.value(block.fields[i], high ? HighLeft : ElementaryLeft, ValueWidth, frame::Money);
            // The filler goes into the column the value does not use, so each line has one value
            // and one filled box.
            d.filler(high ? ElementaryLeft : HighLeft);
            d.next();
        }
    }
    d.next();
    struct Total {
        QString caption;
        QString elementary;
        QString high;
    };
    const std::array<Total, 2> totals{{
        {QStringLiteral("ADA Totals (Sum of A-1 through A-59 excluding classroom-based ADA lines)"),
            plan.adaTotals[0], plan.adaTotals[1]},
        {plan.classroomTotalsCaption, QStringLiteral("ClassTotElem"), QStringLiteral("ClassTotHigh")},
    }};
    for (std::size_t i = 0; i < totals.size(); ++i) {
        d.caption(totals[i].caption, CaptionWidth, 2, true);
        // The totals carry on from A-60 as A-61 and A-62. The numbers are fixed here and do not
        // follow the counter, so a further block would need them changed.
        d.code(QStringLiteral("A-%1").arg(61 + static_cast<int>(i)), CodeLeft);
        d.value(totals[i].elementary, ElementaryLeft, ValueWidth, frame::Money);
        d.value(totals[i].high, HighLeft, ValueWidth, frame::Money);
        d.next(2);
    }
}

// Prints the waiver, the single-track days as B-1, the multi-track days as B-2 and then three
// blocks of ten lines with a column for each track.
void addDaysOfOperation(Detail& d, const Plan& plan)
{
    d.next();
    d.caption(QStringLiteral("Ozr Approved Emergency Conditions Waiver (Form Q-47D)"), 3600, 3, true, TextAlign::Left,
        3300);
    d.next();
    // The caption is three rows high, and the value is set one row lower so that it stands beside
    // the caption's middle.
    d.value(plan.waiver, 7200, 800, Days);
    d.next(3);
    d.caption(QStringLiteral("Single Track"), CaptionWidth, 1, true);
    d.next();
    // The days captions are wider than the track captions' column: the
    // line's boxes follow on a row of their own.
    d.caption(QStringLiteral("Number of school days from July 1 through June 30"));
    d.next();
    d.code(QStringLiteral("B-1"), TrackCodeLeft);
    d.value(QStringLiteral("NumberOfSchDayST"), TrackLeft[0], TrackWidth, Days);
    d.next(2);
    d.caption(QStringLiteral("Multi Track"), CaptionWidth, 1, true);
    d.next();
    d.caption(QStringLiteral("Number of school days from July 1 through June 30"), CaptionWidth);
    d.next();
    d.code(QStringLiteral("B-2"), TrackCodeLeft);
    // The letter is the first part of the field name as well as the column heading: track B's days
    // come from "BNumberOfSchDayMT".
    const QStringList letters{"A", "B", "C", "D", "E"};
    for (int t = 0; t < 5; ++t)
        d.value(letters[t] + QStringLiteral("NumberOfSchDayMT"), TrackLeft[static_cast<std::size_t>(t)], TrackWidth,
            Days);
    d.next(2);

    // The first quantity is left out and the rest are read at places 0 to 29, so TrackQuantity
    // must return at least 31 names in print order.
    const QStringList quantities = TrackQuantity().mid(1);
    int line = 2;
    const std::array<QString, 3> captions = trackBlocks(plan);
    for (std::size_t b = 0; b < captions.size(); ++b) {
        // The first block shares its caption row with the track headings. The other captions are
        // too long for that and take the full width over three rows.
        if (b == 0) {
            d.caption(captions[b], 3500, 1, true);
            for (int t = 0; t < 5; ++t)
                d.caption(QStringLiteral("TRACK ") + letters[t], TrackWidth, 1, true, TextAlign::Center,
                    TrackLeft[static_cast<std::size_t>(t)]);
            d.next();
        } else {
            d.next();
            d.caption(captions[b], ReportWidth, 3, true);
            d.next(3);
        }
        for (int i = 0; i < 10; ++i) {
            ++line;
            d.caption(i % 2 == 0 ? QString::fromLatin1(trackSpanCaptions[static_cast<std::size_t>(i / 2)])
                                 : QStringLiteral("Classroom-based"),
                3500);
            d.code(QStringLiteral("B-%1").arg(line), TrackCodeLeft);
            // With b = 1 and i = 3 this is quantity 13, printed as line B-16: two lines before the
            // blocks, ten of the first block and the fourth of this one.
            const QString quantity = quantities.at(static_cast<int>(b) * 10 + i);
            for (int t = 0; t < 5; ++t)
                d.value(letters[t] + quantity, TrackLeft[static_cast<std::size_t>(t)], TrackWidth, frame::Money);
            d.next();
        }
    }
}

ReportLayout planLayout(const Plan& plan)
{
    Detail d;
    addQuestions(d);
    addGradeSpanLines(d, plan);
    addDaysOfOperation(d, plan);
    // The detail grows when the lines need more than the plan's height. A plan with a heading
    // moves on 143 rows of 326 from 120, so top ends at 46738 and 46858 is needed, within 46927;
    // one more row would exceed it. Without a heading it is 141 rows and 46206.
    ReportLayout layout = frame::blockGrantLayout(
        plan.name, plan.pageHeaderHeight, std::max(plan.detailHeight, d.top + 120), std::move(d.controls));
    // The frame's controls are only found by name once the layout is put together, so the plan's
    // label name and page caption are set afterwards.
    for (SectionLayout& section : layout.sections) {
        for (ControlLayout& control : section.controls) {
            if (control.name == u"lblcertkey")
                control.name = plan.certificateLabel;
            else if (control.name == u"Label1")
                control.caption = plan.pageCaption;
        }
    }
    return layout;
}

// The layouts keep their designed settings: no orientation of their own.
ReportEvents designedEvents(const QString& module)
{
    ReportEvents events = formReportEvents(module);
    // A report that needs a start event of its own must set it after this call, as
    // createRptAttCsBgCoe does.
    events.initialize = nullptr;
    return events;
}

// The order is what ties a field to its line, as nothing else names it. The first ten follow the
// pattern of numbered() with group 1; the next two tens have names of their own.
const char* const blockGrantFields[30]{"Kinder1", "ClassKinder1", "G1to31", "ClassG1to31", "G4to61", "ClassG4to61",
    "G7to81", "ClassG7to81", "G9to121", "ClassG9to121", "RES_ELEM_SP_ED_KINDER", "ClassB2Elem",
    "RES_ELEM_SP_ED_56836_1TO3", "ClassB4Elem", "RES_ELEM_SP_ED_56836_4TO6", "ClassB6Elem",
    "RES_ELEM_SP_ED_56836_7TO8", "ClassB8Elem", "RES_HIGH_SP_ED_56836_9TO12", "ClassB10High", "AdaKSpEdNpsExLci",
    "ClassAdaKSpEdNpsExLci", "Ada1to3SpEdNpsExLci", "ClassAda1to3SpEdNpsExLci", "Ada4to6SpEdNpsExLci",
    "ClassAda4to6SpEdNpsExLci", "Ada7to8SpEdNpsExLci", "ClassAda7to8SpEdNpsExLci", "Ada9to12SpEdNpsExLci",
    "ClassAda9to12SpEdNpsExLci"};

// The same line order as blockGrantFields under other field names: the ten ending in NpsLci print
// as A-41 to A-50 and the ten ending in Nps as A-51 to A-60.
const char* const coeFields[30]{"KindergartenElementary", "KClassRoomADAElem", "Grades1to3Elementary",
    "G1to3ClassRoomADAElem", "Grades4to6Elementary", "G4to6ClassRoomADAElem", "Grades7to8Elementary",
    "G7to8ClassRoomADAElem", "Grades9to12High", "G9to12ClassRoomADAHigh", "AdaKNpsLci", "ClassAdaKNpsLci",
    "Ada1to3NpsLci", "ClassAda1to3NpsLci", "Ada4to6NpsLci", "ClassAda4to6NpsLci", "Ada7to8NpsLci",
    "ClassAda7to8NpsLci", "Ada9to12NpsLci", "ClassAda9to12NpsLci", "AdaKNps", "ClassAdaKNps", "Ada1to3Nps",
    "ClassAda1to3Nps", "Ada4to6Nps", "ClassAda4to6Nps", "Ada7to8Nps", "ClassAda7to8Nps", "Ada9to12Nps",
    "ClassAda9to12Nps"};

// The resident and non-resident reports share this plan, fields included, and differ only in the
// four texts passed in.
Plan blockGrantPlan(const QString& name, const QString& heading, const QString& lineA10, const QString& blockA51)
{
    return {name, heading, lineA10,
        {QStringLiteral("Extended Year Special Zerirovad Students [E.C. 56345(b)(3)] (Divisor 175 Days)"),
            QStringLiteral(
                "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]  (Divisor 175 Days)"),
            QStringLiteral("Special Ed-Nonpublic, Nonsectarian Schools/Licensed Children's Institutions"), blockA51},
        fieldsOf(blockGrantFields), {QStringLiteral("RES_ELEM_ADA_TOT"), QStringLiteral("RES_HIGH_ADA_TOT")},
        QStringLiteral("Classroom-based ADA Totals (Sum of A-2 through A-60 including only Classroom-based ADA lines)"),
        QStringLiteral("ChkQ47"),
        QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions and Nonpublic, "
                       "Nonsectarian Schools [EC 56366(a)(7)] - Reported at Annual"),
        QStringLiteral("lblCertkey"), QStringLiteral("Page %p"), 1515, 46927};
}

// The cease-operation answer prints at P-1 and P-2 only.
void answerOutsideAnnual(Report& report)
{
    // Only the answer box is hidden; the question and the line beneath it stay. The section and
    // control names must match those in the layout, txt200 being given in addQuestions.
    report.section(QStringLiteral("Section3")).control(QStringLiteral("txt200")).setVisible(false);
    // The period is read from the program's global when the event runs, not when the report is
    // created.
    if (core::gGlobalParam.ReportPeriod != 3)
        report.section(QStringLiteral("Section3")).control(QStringLiteral("txt200")).setVisible(true);
}

} // namespace

std::unique_ptr<Report> createRptATT_CS_BG_U_11()
{
    return std::make_unique<Report>(planLayout(blockGrantPlan(QStringLiteral("rptATT_CS_BG_U_11"),
                                        QStringLiteral("Elementary and High School ADA - Resident"),
                                        QStringLiteral("Classroom-based ADA included in line A-9"),
                                        QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [ E.C. 56366(a)(7)]"))),
        designedEvents(QStringLiteral("rptATT_CS_BG_U_11")));
}

std::unique_ptr<Report> createRptATT_CS_BG_U_22()
{
    return std::make_unique<Report>(planLayout(blockGrantPlan(QStringLiteral("rptATT_CS_BG_U_22"),
                                        QStringLiteral("Elementary and High School ADA - Non Resident"),
                                        QStringLiteral("Classroom-based ADA included in Line A-9"),
                                        QStringLiteral("Special Ed-Nonpublic, Nonsectarian schools [E.C. 56366(a)(7)]"))),
        designedEvents(QStringLiteral("rptATT_CS_BG_U_22")));
}

// Has no heading above the grade-span lines and its own field names. The plan gives no detail
// height, so planLayout takes the height from the lines.
std::unique_ptr<Report> createRptAttCsBgCoe()
{
    const Plan plan{QStringLiteral("rptAttCsBgCoe"), QString(), QStringLiteral("Classroom-based ADA included in line A-9"),
        {QStringLiteral("Extended Year Special Zerirovad Students [E.C.56345(b)(3)] (Divisor 175 Days)"),
            QStringLiteral(
                "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)] (Divisor 175 Days)"),
            QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools / Licensed Children's Institutions"),
            QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]")},
        fieldsOf(coeFields), {QStringLiteral("ADATotalsElementary"), QStringLiteral("ADATotalshigh")},
        QStringLiteral("Classroom-based ADA Totals (Sum of A-2 through A-60 including only classroom-based ADA lines)"),
        QStringLiteral("CheckOzrEmergencyWaiver"),
        QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions and Nonpublic, "
                       "Nonsectarian Schools [E.C. 56366(a)(7)] - Reported at Annual"),
        QStringLiteral("lblcertkey"), QStringLiteral("Page %p of %P"), 1629};
    ReportEvents events = designedEvents(QStringLiteral("rptAttCsBgCoe"));
    // Set after designedEvents, which clears this event; the other two reports leave it empty.
    events.initialize = answerOutsideAnnual;
    return std::make_unique<Report>(planLayout(plan), events);
}

} // namespace screens::charter
