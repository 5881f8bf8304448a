#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"

#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"
#include "screens/charter/common/CharterReportFrame.h"
#include "screens/common/FormReportEvents.h"

#include <array>

namespace screens::charter {

namespace {

using namespace platform::report;
namespace frame = screens::charter::report;

constexpr int ReportWidth = 10305;
constexpr int RowStep = 345;
constexpr int CodeLeft = 5900;
constexpr int CodeWidth = 600;
constexpr int ElementaryLeft = 6600;
constexpr int HighLeft = 8500;
constexpr int ValueWidth = 1500;
constexpr int CaptionWidth = 5700;
constexpr std::array<int, 5> TrackLeft{4300, 5500, 6700, 7900, 9100};
constexpr int TrackWidth = 1100;
constexpr int TrackCodeLeft = 3650;
const QString Days = QStringLiteral("#,##0;(#,##0)");
const QColor FillerColour(64, 0, 64);

// The captions the two layouts word apart.
struct Wording {
    QString heading;
    QString lineA10;
    QString blockA51;
};

// One block of ten grade-span lines: its caption and its DataFields.
struct Block {
    QString caption;
    std::array<const char*, 10> fields;
};

std::array<Block, 6> blocks(const Wording& wording)
{
    return {{
        {QString(), {"Kinder1", "ClassKinder1", "G1to31", "ClassG1to31", "G4to61", "ClassG4to61", "G7to81",
                        "ClassG7to81", "G9to121", "ClassG9to121"}},
        {QStringLiteral("Extended Year Special Zerirovad Students [E.C. 56345(b)(3)] (Divisor 175 Days)"),
            {"Kinder2", "ClassKinder2", "G1to32", "ClassG1to32", "G4to62", "ClassG4to62", "G7to82", "ClassG7to82",
                "G9to122", "ClassG9to122"}},
        {QStringLiteral(
             "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]  (Divisor 175 Days)"),
            {"Kinder3", "ClassKinder3", "G1to33", "ClassG1to33", "G4to63", "ClassG4to63", "G7to83", "ClassG7to83",
                "G9to123", "ClassG9to123"}},
        {QStringLiteral("Extended Year Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions "
                        "(Divisor 175 Days)"),
            {"Kinder4", "ClassKinder4", "G1to34", "ClassG1to34", "G4to64", "ClassG4to64", "G7to84", "ClassG7to84",
                "G9to124", "ClassG9to124"}},
        {QStringLiteral("Special Ed-Nonpublic, Nonsectarian Schools/Licensed Children's Institutions"),
            {"RES_ELEM_SP_ED_KINDER", "ClassB2Elem", "RES_ELEM_SP_ED_56836_1TO3", "ClassB4Elem",
                "RES_ELEM_SP_ED_56836_4TO6", "ClassB6Elem", "RES_ELEM_SP_ED_56836_7TO8", "ClassB8Elem",
                "RES_HIGH_SP_ED_56836_9TO12", "ClassB10High"}},
        {wording.blockA51,
            {"AdaKSpEdNpsExLci", "ClassAdaKSpEdNpsExLci", "Ada1to3SpEdNpsExLci", "ClassAda1to3SpEdNpsExLci",
                "Ada4to6SpEdNpsExLci", "ClassAda4to6SpEdNpsExLci", "Ada7to8SpEdNpsExLci", "ClassAda7to8SpEdNpsExLci",
                "Ada9to12SpEdNpsExLci", "ClassAda9to12SpEdNpsExLci"}},
    }};
}

constexpr std::array<const char*, 5> spanCaptions{
    "Total Kindergarten", "Total Grades 1 - 3", "Total Grades 4 - 6", "Total Grades 7 - 8", "Total Grades 9 - 12"};
constexpr std::array<const char*, 5> trackSpanCaptions{
    "Kindergarten", "Grades 1-3", "Grades 4-6", "Grades 7-8", "Grades 9-12"};

const std::array<QString, 3> trackBlocks{
    QStringLiteral("ADA Reported at P-2"),
    QStringLiteral("Extended Year Special Ed ADA: Special Zerirovad Students [E.C.56345(b)(3)]; Nonpublic, "
                   "Nonsectarian Schools [E.C. 56366(a)(7)]; and Nonpublic, Nonsectarian Schools/Licensed Children's "
                   "Institutions - Reported at Annual"),
    QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools/Licensed Children's Institutions and Nonpublic, "
                   "Nonsectarian Schools [EC 56366(a)(7)] - Reported at Annual"),
};

// Lays the detail out top to bottom, a row at a time.
class Detail {
public:
    std::vector<ControlLayout> controls;
    int top = 120;

    void caption(const QString& text, int width = CaptionWidth, int rows = 1, bool bold = false,
        TextAlign align = TextAlign::Left, int left = 0)
    {
        controls.push_back(frame::label(QStringLiteral("lbl%1").arg(++m_labels), {left, top, width, 240 * rows},
            text, bold, align, true));
    }
    void code(const QString& text, int left)
    {
        controls.push_back(frame::label(QStringLiteral("lbl%1").arg(++m_labels), {left, top, CodeWidth, 240}, text,
            true, TextAlign::Center));
    }
    void value(const QString& field, int left, int width, const QString& format)
    {
        frame::addValueBox(controls, QStringLiteral("txt%1").arg(field), field, {left, top, width, 240}, format);
    }
    void filler(int left)
    {
        controls.push_back({.kind = ControlKind::Label, .name = QStringLiteral("Label6_%1").arg(++m_fillers),
            .rect = {left, top, ValueWidth, 240}, .caption = QStringLiteral("Label6"), .foreColor = FillerColour,
            .backColor = FillerColour});
    }
    void next(int rows = 1) { top += RowStep * rows; }

private:
    int m_labels = 0;
    int m_fillers = 0;
};

void addQuestions(Detail& d)
{
    d.controls.push_back(frame::label(QStringLiteral("lbl200"), {0, d.top, 8300, 240},
        QStringLiteral("Did the charter school cease operation during the current fiscal year?"), true));
    d.controls.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt200"),
        .rect = {HighLeft, d.top, ValueWidth, 240}, .dataField = QStringLiteral("CEASE"), .font = frame::plainFont(),
        .align = TextAlign::Right});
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
    d.next(2);
}

void addGradeSpanLines(Detail& d, const Wording& wording)
{
    d.caption(wording.heading, ReportWidth, 1, true, TextAlign::Center);
    d.next(2);
    d.caption(QStringLiteral("Regular Elementary and High School"), CaptionWidth, 1, true);
    d.caption(QStringLiteral("Elementary"), ValueWidth, 1, true, TextAlign::Right, ElementaryLeft);
    d.caption(QStringLiteral("High School"), ValueWidth, 1, true, TextAlign::Right, HighLeft);
    d.next();
    d.caption(QStringLiteral("ADA for Students in Transitional Kindergarten Pursuant to E.C. 46300 included in Section "
                             "A (Lines A-1, A-11, A-21, A-31, A-41, and A-51, First Year ADA Only)"),
        CaptionWidth, 3);
    d.code(QStringLiteral("A-0"), CodeLeft);
    d.value(QStringLiteral("ADAForTransKElementary"), ElementaryLeft, ValueWidth, frame::Money);
    d.filler(HighLeft);
    d.next(3);
    int line = 0;
    for (const Block& block : blocks(wording)) {
        if (!block.caption.isEmpty()) {
            d.next();
            d.caption(block.caption, CaptionWidth + 800, 2, true);
            d.next(2);
        }
        for (std::size_t i = 0; i < block.fields.size(); ++i) {
            ++line;
            const bool high = i >= 8;
            QString text = i % 2 == 0 ? QString::fromLatin1(spanCaptions[i / 2])
                                      : QStringLiteral("Classroom-based ADA included in line A-%1").arg(line - 1);
            if (line == 10)
                text = wording.lineA10;
            d.caption(text);
            d.code(QStringLiteral("A-%1").arg(line), CodeLeft);
            d.value(QString::fromLatin1(block.fields[i]), high ? HighLeft : ElementaryLeft, ValueWidth, frame::Money);
            d.filler(high ? ElementaryLeft : HighLeft);
            d.next();
        }
    }
    d.next();
    struct Total {
        const char* caption;
        const char* elementary;
        const char* high;
    };
    const std::array<Total, 2> totals{{
        {"ADA Totals (Sum of A-1 through A-59 excluding classroom-based ADA lines)", "RES_ELEM_ADA_TOT",
            "RES_HIGH_ADA_TOT"},
        {"Classroom-based ADA Totals (Sum of A-2 through A-60 including only Classroom-based ADA lines)",
            "ClassTotElem", "ClassTotHigh"},
    }};
    for (std::size_t i = 0; i < totals.size(); ++i) {
        d.caption(QString::fromLatin1(totals[i].caption), CaptionWidth, 2, true);
        d.code(QStringLiteral("A-%1").arg(61 + static_cast<int>(i)), CodeLeft);
        d.value(QString::fromLatin1(totals[i].elementary), ElementaryLeft, ValueWidth, frame::Money);
        d.value(QString::fromLatin1(totals[i].high), HighLeft, ValueWidth, frame::Money);
        d.next(2);
    }
}

void addDaysOfOperation(Detail& d)
{
    d.next();
    d.caption(QStringLiteral("Ozr Approved Emergency Conditions Waiver (Form Q-47D)"), 3600, 3, true, TextAlign::Left,
        3300);
    d.next();
    d.value(QStringLiteral("ChkQ47"), 7200, 800, Days);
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
    const QStringList letters{"A", "B", "C", "D", "E"};
    for (int t = 0; t < 5; ++t)
        d.value(letters[t] + QStringLiteral("NumberOfSchDayMT"), TrackLeft[static_cast<std::size_t>(t)], TrackWidth,
            Days);
    d.next(2);

    const QStringList quantities = TrackQuantity().mid(1);
    int line = 2;
    for (std::size_t b = 0; b < trackBlocks.size(); ++b) {
        if (b == 0) {
            d.caption(trackBlocks[b], 3500, 1, true);
            for (int t = 0; t < 5; ++t)
                d.caption(QStringLiteral("TRACK ") + letters[t], TrackWidth, 1, true, TextAlign::Center,
                    TrackLeft[static_cast<std::size_t>(t)]);
            d.next();
        } else {
            d.next();
            d.caption(trackBlocks[b], ReportWidth, 3, true);
            d.next(3);
        }
        for (int i = 0; i < 10; ++i) {
            ++line;
            d.caption(i % 2 == 0 ? QString::fromLatin1(trackSpanCaptions[static_cast<std::size_t>(i / 2)])
                                 : QStringLiteral("Classroom-based"),
                3500);
            d.code(QStringLiteral("B-%1").arg(line), TrackCodeLeft);
            const QString quantity = quantities.at(static_cast<int>(b) * 10 + i);
            for (int t = 0; t < 5; ++t)
                d.value(letters[t] + quantity, TrackLeft[static_cast<std::size_t>(t)], TrackWidth, frame::Money);
            d.next();
        }
    }
}

std::unique_ptr<Report> create(const QString& name, const Wording& wording)
{
    Detail d;
    addQuestions(d);
    addGradeSpanLines(d, wording);
    addDaysOfOperation(d);
    ReportLayout layout = frame::layout(name, 1515, d.top + 120, std::move(d.controls), 1110, ReportWidth);
    for (SectionLayout& section : layout.sections) {
        for (ControlLayout& control : section.controls) {
            if (control.name == u"lblcertkey")
                control.name = QStringLiteral("lblCertkey");
            else if (control.name == u"Label1")
                control.caption = QStringLiteral("Page %p");
        }
    }
    // The form keeps its designed settings: no orientation of its own.
    ReportEvents events = formReportEvents(name);
    events.initialize = nullptr;
    return std::make_unique<Report>(layout, events);
}

} // namespace

std::unique_ptr<Report> createRptATT_CS_BG_U_11()
{
    return create(QStringLiteral("rptATT_CS_BG_U_11"),
        {QStringLiteral("Elementary and High School ADA - Resident"),
            QStringLiteral("Classroom-based ADA included in line A-9"),
            QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [ E.C. 56366(a)(7)]")});
}

std::unique_ptr<Report> createRptATT_CS_BG_U_22()
{
    return create(QStringLiteral("rptATT_CS_BG_U_22"),
        {QStringLiteral("Elementary and High School ADA - Non Resident"),
            QStringLiteral("Classroom-based ADA included in Line A-9"),
            QStringLiteral("Special Ed-Nonpublic, Nonsectarian schools [E.C. 56366(a)(7)]")});
}

} // namespace screens::charter
