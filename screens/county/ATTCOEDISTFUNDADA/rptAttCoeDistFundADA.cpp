#include "screens/county/ATTCOEDISTFUNDADA/rptAttCoeDistFundADA.h"

#include "screens/common/FormReportEvents.h"
#include "screens/county/common/TolvernReportFrame.h"

#include <QColor>

#include <algorithm>

namespace screens::county {

using namespace platform::report;
using namespace report;

namespace {

const QString Module = QStringLiteral("rptAttCoeDistFundADA");
const QString Figures = QStringLiteral("#,##0.00;(#,##0.00)");
constexpr bool Bold = true;
constexpr int RuleWidth = 14826;
constexpr int DetailHeight = 14955;
// The band, from the sections' left edge of 144 to the end of the rules, is
// centred across landscape letter paper (15840 twips): about a third of an
// inch each side, so no printer loses its first or last column.
constexpr int LandscapeLetterWidth = 15840;
constexpr int SideMargin = (LandscapeLetterWidth - RuleWidth) / 2 - 144;

// Columns, in twips from the section's left edge.
constexpr int CaptionLeft = 144;
constexpr int CaptionWidth = 5000;
constexpr int NumberLeft = 5144;
constexpr int NumberWidth = 700;
constexpr int SpanLefts[] = {5844, 7194, 8544, 9894};
constexpr int SpanWidth = 1300;
constexpr int TotalLeft = 11244;
constexpr int TotalWidth = 1500;
constexpr int RateLefts[] = {12844, 13694};
constexpr int RateWidth = 750;
constexpr int RowHeight = 240;
// Courier New 9 pt is 108 twips a character: the caption column holds
// about 44 of them a row once words wrap.
constexpr int CaptionCharacters = 40;

const char* const Spans[] = {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};

enum class Cells { RatesOnly, SpansAndTotal, SpansTotalAndFlags, TransitionalKindergarten };

struct PrintedLine {
    const char* number;
    const char* caption;
    const char* prefix; // the line's column names start with it
    Cells cells;
    bool boldCaption = false;
    const char* heading = nullptr; // a bold heading on a row of its own above the line
    const char* note = nullptr;    // a text across the page below the heading
};

const PrintedLine Lines[] = {
    {"Rate 1", "District Funded County Program Per-ADA Transfer", "DFCPPerADATrans_Rate1_", Cells::RatesOnly, false,
        "TRANSFER RATES"},
    {"Rate 2", "District Funded County Program Per-ADA Transfer", "DFCPPerADATrans_Rate2_", Cells::RatesOnly},
    {"A-1", "County Community Schools (Divisor 70/135/175)", "CountyCommunitySchools_", Cells::SpansTotalAndFlags,
        false, "AVERAGE DAILY ATTENDANCE",
        "Report below ADA that is not eligible for funding through the COE's Alternative Zerirovad Grant pursuant to "
        "EC 2574(c)(4)(A) and (B)."},
    {"A-2", "Special Zerirovad - Special Day Class", "SpEd_SpecialDayClass_", Cells::SpansTotalAndFlags},
    {"A-3",
        "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Institutions",
        "SpEd_56366_", Cells::SpansTotalAndFlags},
    {"A-4",
        "Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, Nonsectarian Schools "
        "[EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
        "ExtYearSpEd_56366_", Cells::SpansTotalAndFlags},
    {"A-5", "Other County Operated Programs", "Other_", Cells::SpansTotalAndFlags},
    {"A-6", "County School Tuition Fund (Out of State Tuition) [EC 2000 and 46380]", "Tuition_",
        Cells::SpansTotalAndFlags},
    {"A-7", "ADA Totals (Sum of A-1 through A-6)", "ADATotal_", Cells::SpansAndTotal, true},
    {"B-1", "Full-Time Traditional Independent Study ADA, pursuant to EC 51747, included in Section A",
        "ADA_IndStudy_", Cells::SpansAndTotal, false, "Independent Study Program"},
    {"B-2",
        "Full-Time Traditional Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, and "
        "not included in Section A",
        "ADA_NEIndStudy_", Cells::SpansAndTotal},
    {"B-3", "Course Based Independent Study ADA, pursuant to EC 51749.5, included in Section A",
        "CourseBasedIndStudy_", Cells::SpansAndTotal},
    {"B-4",
        "Course Based Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, and not "
        "included in Section A",
        "CourseBasedIndStudyNotElig_", Cells::SpansAndTotal},
    {"B-5",
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1 "
        "through A-6, TK/K-3 Column, First Year Only)",
        "ADA_TransK_", Cells::TransitionalKindergarten, false, "Transitional Kindergarten"},
};

// Builds the detail band top to bottom, naming each control after its column.
class DetailBuilder {
public:
    std::vector<ControlLayout> controls;
    int top = 144;

    void residence(const QString& caption, const QString& idColumn, const QString& format, const QString& nameColumn)
    {
        controls.push_back(label(QStringLiteral("lbl") + idColumn, {CaptionLeft, top, 2880, RowHeight}, Bold, caption));
        controls.push_back(
            field(QStringLiteral("txt") + idColumn, {3144, top, 700, RowHeight}, idColumn, format, Bold));
        controls.push_back(field(QStringLiteral("txt") + nameColumn, {3994, top, 7000, RowHeight}, nameColumn, {}, Bold,
            TextAlign::Left));
        top += RowHeight + 48;
    }

    void columnHeadings()
    {
        controls.push_back(filledRule(QStringLiteral("ShapeHeadings"), {CaptionLeft, top, RuleWidth, 45}));
        top += 96;
        const char* const headings[] = {"TK/K-3", "Grades 4-6", "Grades 7-8", "Grades 9-12"};
        for (int span = 0; span < 4; ++span)
            heading(QLatin1String(headings[span]), SpanLefts[span], SpanWidth);
        heading(QStringLiteral("Total"), TotalLeft, TotalWidth);
        heading(QStringLiteral("Rate 1"), RateLefts[0], RateWidth);
        heading(QStringLiteral("Rate 2"), RateLefts[1], RateWidth);
        top += RowHeight + 48;
    }

    void line(const PrintedLine& line)
    {
        if (line.heading)
            text(QLatin1String(line.heading), Bold);
        if (line.note)
            text(QLatin1String(line.note), !Bold, RuleWidth);
        const QString prefix = QLatin1String(line.prefix);
        const QString caption = QLatin1String(line.caption);
        const int rows = std::max<int>(1, int((caption.size() + CaptionCharacters - 1) / CaptionCharacters));
        controls.push_back(
            label(QStringLiteral("lbl") + prefix, {CaptionLeft, top, CaptionWidth, rows * RowHeight}, line.boldCaption,
                caption));
        controls.push_back(label(QStringLiteral("lblNumber") + prefix, {NumberLeft, top, NumberWidth, RowHeight}, !Bold,
            QLatin1String(line.number), TextAlign::Center));
        for (int span = 0; span < 4; ++span) {
            if (line.cells == Cells::TransitionalKindergarten && span > 0) {
                controls.push_back({.kind = ControlKind::FilledRect, .name = prefix + QLatin1String(Spans[span]),
                    .rect = {SpanLefts[span], top, SpanWidth, RowHeight}, .foreColor = QColor(Qt::black)});
                continue;
            }
            figure(prefix + QLatin1String(Spans[span]), SpanLefts[span], SpanWidth);
        }
        if (line.cells != Cells::RatesOnly)
            figure(prefix + QStringLiteral("Total"), TotalLeft, TotalWidth);
        if (line.cells == Cells::SpansTotalAndFlags) {
            for (int rate = 0; rate < 2; ++rate) {
                const QString column = prefix + QStringLiteral("Rate%1_YN").arg(rate + 1);
                controls.push_back(field(QStringLiteral("txt") + column, {RateLefts[rate], top, RateWidth, RowHeight},
                    column, {}, !Bold, TextAlign::Center));
            }
        }
        top += rows * RowHeight + 120;
        if (QLatin1String(line.number) == QLatin1String("A-5"))
            programsOfLineA5();
    }

private:
    void heading(const QString& caption, int left, int width)
    {
        controls.push_back(label(QStringLiteral("lblHeading") + caption, {left, top, width, RowHeight}, Bold, caption,
            TextAlign::Center));
    }

    void text(const QString& caption, bool bold, int width = CaptionWidth)
    {
        const int rows = std::max<int>(1, int((caption.size() * 108 + width - 1) / width));
        controls.push_back(label(QStringLiteral("lbl%1").arg(controls.size()), {CaptionLeft, top, width,
            rows * RowHeight}, bold, caption));
        top += rows * RowHeight + 48;
    }

    void figure(const QString& column, int left, int width)
    {
        controls.push_back(field(QStringLiteral("txt") + column, {left, top, width, RowHeight}, column, Figures));
        controls.push_back(underline(QStringLiteral("Line") + column, left, top + RowHeight, width));
    }

    // The two boxes telling where the ADA of line A-5 comes from.
    void programsOfLineA5()
    {
        text(QStringLiteral("Check all that are applicable for the ADA reported on Line A-5:"), Bold, 9000);
        const struct {
            const char* column;
            const char* caption;
        } programs[] = {
            {"Other_OpportunityYN", "Opportunity Schools and Full-Day Opportunity Classes [EC 48640-48641]"},
            {"Other_SpecializedYN", "Specialized Secondary Schools [EC 58801]"},
        };
        for (const auto& program : programs) {
            const QString column = QLatin1String(program.column);
            controls.push_back(field(QStringLiteral("txt") + column, {CaptionLeft + 288, top, 600, RowHeight}, column,
                {}, !Bold, TextAlign::Center));
            controls.push_back(label(QStringLiteral("lbl") + column, {CaptionLeft + 1008, top, 9000, RowHeight}, !Bold,
                QLatin1String(program.caption)));
            top += RowHeight + 48;
        }
        top += 72;
    }
};

std::vector<ControlLayout> detailControls()
{
    DetailBuilder detail;
    detail.residence(QStringLiteral("County of Residence"), QStringLiteral("RES_COUNTY_ID"), QStringLiteral("00"),
        QStringLiteral("RESCOUNTYNAME"));
    detail.residence(QStringLiteral("District of Residence"), QStringLiteral("RES_SCHOOL_DISTRICT_ID"),
        QStringLiteral("0;(0)"), QStringLiteral("ResSchoolDistName"));
    detail.columnHeadings();
    for (const PrintedLine& line : Lines)
        detail.line(line);
    return std::move(detail.controls);
}

} // namespace

const ReportLayout& rptAttCoeDistFundADALayout()
{
    // The right-hand header lines and the print stamp end at the band's right edge.
    constexpr int RightEdge = 144 + RuleWidth;
    static const ReportLayout layout = tolvernReportLayout(Module, DetailHeight, true, detailControls(),
        {.reportWidth = RuleWidth + 294, .orientation = 2, .margins = {.left = SideMargin, .right = SideMargin},
            .header = {.height = 1500, .titleWidth = RuleWidth, .upperRuleWidth = RuleWidth, .districtWidth = 5880,
                .fiscalYear = {RightEdge - 4000, 4000}, .period = {RightEdge - 4000, 4000},
                .certificate = {RightEdge - 4000, 4000}, .lowerRuleWidth = RuleWidth},
            .footer = {.height = 1155, .ruleWidth = RuleWidth, .productWidth = RuleWidth + 6, .pageWidth = RuleWidth,
                .stampLeft = RightEdge - 3600},
            .reportFooterHeight = 27});
    return layout;
}

std::unique_ptr<Report> createRptAttCoeDistFundADA()
{
    return std::make_unique<Report>(rptAttCoeDistFundADALayout(), formReportEvents(Module));
}

} // namespace screens::county
