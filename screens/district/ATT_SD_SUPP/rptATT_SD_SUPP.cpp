#include "screens/district/ATT_SD_SUPP/rptATT_SD_SUPP.h"

#include "app/reports/PrinterSetupMessage.h"
#include "platform/errors/ErrorHandler.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/errors/Trap.h"

#include <array>
#include <source_location>

namespace screens::district {

using namespace platform::report;

namespace {

const QString Module = QStringLiteral("rptATT_SD_SUPP");
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
const QColor ruleColour(64, 0, 64);
const QString money = QStringLiteral("#,##0.00;(#,##0.00)");
const QString wholeNumber = QStringLiteral("0;(0)");

const std::array<QString, 5> spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12"), QStringLiteral("Total")};
const std::array<QString, 5> headings{QStringLiteral("TK/K-3"), QStringLiteral("Grades 4-6"),
    QStringLiteral("Grades 7-8"), QStringLiteral("Grades 9-12"), QStringLiteral("Total")};
constexpr std::array<int, 5> columnLeft{6048, 7692, 9336, 10980, 12624};
constexpr int cellWidth = 1500;
constexpr int cellHeight = 300;

ControlLayout label(const QString& name, QRect rect, const ReportFont& font, TextAlign align, const QString& caption,
    bool canGrow = false)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = font, .align = align,
        .canGrow = canGrow};
}

ControlLayout field(const QString& column, QRect rect, const QString& format, TextAlign align)
{
    return {.kind = ControlKind::Field, .name = QStringLiteral("txt") + column, .rect = rect, .dataField = column,
        .format = format, .font = plain, .align = align, .canGrow = true};
}

ControlLayout filledRule(const QString& name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = name, .rect = rect, .foreColor = ruleColour};
}

// One line of a block: its code, the top of its values, its caption, and
// either the stem of its five span columns or its one column.
struct Line {
    QString code;
    int top;
    QString caption;
    int captionHeight;
    QString stem;
    QString single{};
    bool boldCaption = false;
};

std::vector<Line> lines()
{
    return {
        {QStringLiteral("A-1"), 1300,
            QStringLiteral("Regular ADA (includes Opportunity Classes, Home and Hospital, Special Day Class, and "
                           "Continuation Zerirovad)"),
            700, QStringLiteral("RegularADA")},
        {QStringLiteral("A-2"), 2065, QStringLiteral("Extended Year Special Zerirovad [EC 56345 (b)(3)] (Divisor 175)"),
            480, QStringLiteral("ExtYearSpEd")},
        {QStringLiteral("A-3"), 2605,
            QStringLiteral("Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] and/or Nonpublic, "
                           "Nonsectarian Schools - Licensed Children's Institutions"),
            925, QStringLiteral("SpEd_56366")},
        {QStringLiteral("A-4"), 3595,
            QStringLiteral("Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366 (a)(7)] "
                           "and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)"),
            925, QStringLiteral("ExtYearSpEd_56366")},
        {QStringLiteral("A-5"), 4585, QStringLiteral("Community Day School [EC 48660] (Divisor 70/135/180) "), 475,
            QStringLiteral("CommDaySchool")},
        {QStringLiteral("A-6"), 5125, QStringLiteral("ADA Totals (Sum of A-1 through A-5)"), 300,
            QStringLiteral("ADATotal"), {}, true},
        {QStringLiteral("B-1"), 5885,
            QStringLiteral("ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 "
                           "Column)"),
            700, {}, QStringLiteral("ADA_Continuation")},
        {QStringLiteral("B-2"), 6645,
            QStringLiteral("ADA for Students in Opportunity Classes included in Section A (Line A-1, Total Column)"),
            475, {}, QStringLiteral("ADA_Opportunity")},
    };
}

std::vector<ControlLayout> detailControls()
{
    std::vector<ControlLayout> controls{
        label(QStringLiteral("lblResCounty"), {144, 85, 2600, 240}, bold, TextAlign::Left,
            QStringLiteral("County of Residence")),
        field(QStringLiteral("RES_COUNTY_ID"), {2880, 85, 600, 240}, wholeNumber, TextAlign::Left),
        field(QStringLiteral("RES_COUNTY_NAME"), {3600, 85, 6000, 240}, QString(), TextAlign::Left),
        label(QStringLiteral("lblResDistrict"), {144, 385, 2600, 240}, bold, TextAlign::Left,
            QStringLiteral("District of Residence")),
        field(QStringLiteral("RES_SCHOOL_DISTRICT_ID"), {2880, 385, 600, 240}, wholeNumber, TextAlign::Left),
        field(QStringLiteral("RES_SCHOOL_DISTRICT_NAME"), {3600, 385, 6000, 240}, QString(), TextAlign::Left),
        label(QStringLiteral("lblRegularADA"), {144, 900, 5200, 240}, bold, TextAlign::Left,
            QStringLiteral("Regular ADA")),
        label(QStringLiteral("lblOther"), {144, 5560, 5200, 240}, bold, TextAlign::Left, QStringLiteral("Other")),
    };
    for (std::size_t i = 0; i < headings.size(); ++i)
        controls.push_back(label(QStringLiteral("lblHeading%1").arg(i + 1), {columnLeft[i], 900, cellWidth, 240},
            bold, TextAlign::Center, headings[i]));
    for (const Line& line : lines()) {
        controls.push_back(label(QStringLiteral("lblCaption_") + line.code, {144, line.top, 5200, line.captionHeight},
            line.boldCaption ? bold : plain, TextAlign::Left, line.caption, true));
        controls.push_back(label(QStringLiteral("lblLine_") + line.code, {5444, line.top, 510, cellHeight}, plain,
            TextAlign::Center, line.code));
        if (!line.single.isEmpty()) {
            controls.push_back(
                field(line.single, {columnLeft[0], line.top, cellWidth, cellHeight}, money, TextAlign::Right));
            continue;
        }
        for (std::size_t i = 0; i < spans.size(); ++i)
            controls.push_back(field(line.stem + u'_' + spans[i], {columnLeft[i], line.top, cellWidth, cellHeight},
                money, TextAlign::Right));
    }
    controls.push_back(filledRule(QStringLiteral("ShapeBlock"), {144, 7300, 14106, 20}));
    return controls;
}

ReportLayout buildLayout()
{
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    constexpr TextAlign Centre = TextAlign::Center;
    return ReportLayout{
        .name = QStringLiteral("rptATT_SD_SUPP"),
        .reportWidth = 14316,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            {.name = QStringLiteral("Section2"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1485,
                .controls = {
                    label(QStringLiteral("lblformname"), {144, 144, 14000, 240},
                        {QStringLiteral("Courier New"), 10.5, true}, Centre, QStringLiteral("lblformname")),
                    filledRule(QStringLiteral("Shape2"), {144, 432, 14106, 45}),
                    label(QStringLiteral("lblCountyName"), {144, 576, 6912, 240}, bold, Left, {}),
                    label(QStringLiteral("lblDistrictName"), {144, 864, 6912, 240}, bold, Left, {}),
                    label(QStringLiteral("Label9"), {144, 1152, 1440, 240}, bold, Left, QStringLiteral("CDS CODE")),
                    label(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}, bold, Left, {}),
                    label(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}, bold, Left, {}),
                    label(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}, bold, Left, {}),
                    label(QStringLiteral("lblFiscalYear"), {10080, 576, 4020, 240}, bold, Right,
                        QStringLiteral("lblFiscalYear")),
                    label(
                        QStringLiteral("lblperiod"), {10080, 864, 4020, 240}, bold, Right, QStringLiteral("lblperiod")),
                    label(QStringLiteral("lblcertkey"), {10080, 1152, 4020, 240}, bold, Right, {}),
                    filledRule(QStringLiteral("Shape1"), {144, 1440, 14106, 45}),
                }},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 7400,
                .keepTogetherSpans = {{0, 7400}}, .controls = detailControls()},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 1017,
                .controls = {
                    filledRule(QStringLiteral("Shape6"), {144, 0, 14106, 45}),
                    label(QStringLiteral("Label3"), {144, 144, 5184, 240}, bold, Left,
                        QStringLiteral("Norvania Davevododi of Zerirovad")),
                    label(QStringLiteral("Label4"), {144, 432, 14000, 240}, bold, Left, QStringLiteral("Gatherix")),
                    label(
                        QStringLiteral("lblVersion"), {144, 720, 1440, 240}, bold, Left, QStringLiteral("lblVersion")),
                    label(QStringLiteral("Label1"), {144, 720, 14000, 240}, bold, Centre,
                        QStringLiteral("Page %p of %P")),
                    label(QStringLiteral("Label2"), {10544, 720, 3600, 240}, bold, Right, QStringLiteral("%d  %T")),
                }},
            {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter},
        },
    };
}

void DataReport_Initialize(Report& report) { report.setOrientation(2); }

void DataReport_Error(Report&, const ReportJobError& error, bool& showError)
{
    namespace errors = platform::errors;
    errors::trap(Module, QStringLiteral("DataReport_Error"), [&] {
        if (app::reportMissingPrinter(showError))
            return;
        errors::ErrorReport report;
        report.number = error.number;
        report.description = error.description;
        report.module = Module;
        report.procedure = QStringLiteral("DataReport_Error");
        report.line = int(std::source_location::current().line());
        // The report's job has already failed: Retry has nothing to run again.
        if (errors::errorHandler().handle(report) == errors::ErrorAction::Abort)
            errors::abortProgram();
    });
}

} // namespace

const ReportLayout& rptATT_SD_SUPPLayout()
{
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptATT_SD_SUPP()
{
    return std::make_unique<Report>(
        rptATT_SD_SUPPLayout(), ReportEvents{.initialize = DataReport_Initialize, .error = DataReport_Error});
}

} // namespace screens::district
