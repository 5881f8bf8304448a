/*
 * Builds the edit check report: a fixed layout of one two-line entry per logged failure, and the
 * headings that depend on the screen being checked. The layout is built once and serves every
 * report object made here. Init then works on one object, writing captions from GParam and
 * switching controls on or off by form number. GParam therefore has to be set before Init, and
 * Init has to run before the report is shown.
 */
#include "app/reports/rptErrorLog.h"

#include "app/reports/PrinterSetupMessage.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Twips.h"

namespace app {

using namespace platform::report;

namespace {

ReportFont courier(double size, bool bold) { return {QStringLiteral("Courier New"), size, bold}; }

ControlLayout label(const char* name, QRect rect, const ReportFont& font, TextAlign align, const QString& caption = {})
{
    return {.kind = ControlKind::Label, .name = QString::fromLatin1(name), .rect = rect, .caption = caption,
            .font = font, .align = align};
}

ControlLayout rule(const char* name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = QString::fromLatin1(name), .rect = rect};
}

ControlLayout field(const char* name, const char* column, QRect rect, const ReportFont& font,
                    const QString& fmt = {}, bool visible = true)
{
    return {.kind = ControlKind::Field, .name = QString::fromLatin1(name), .rect = rect,
            .dataField = QString::fromLatin1(column), .format = fmt, .font = font, .visible = visible};
}

// Init finds sections and controls by the names given here, so a renamed one has to be renamed
// there too. Labels without a caption are the ones left for Init.
ReportLayout buildLayout()
{
    const ReportFont title = courier(11.25, true);
    const ReportFont heading = courier(9, true);
    const ReportFont line = courier(9, false);
    const ReportFont note = courier(8.25, true);
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    constexpr TextAlign Centre = TextAlign::Center;

    // The right edges meet the report width of 10080: the bars at 144 + 9936, the fiscal year at
    // 6480 + 3600, the period at 9072 + 1008 and the message at 5040 + 5040. A column moved or
    // widened has to stay within that. In the detail, Text8 and Text9 are built hidden, and Init
    // shows them for certain forms.
    return ReportLayout{
        .name = QStringLiteral("rptErrorLog"),
        .caption = QStringLiteral("Edit Check Report"),
        .orientation = 1,
        .reportWidth = 10080,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            {.name = QStringLiteral("Section4"), .kind = SectionKind::ReportHeader, .height = 60},
            {.name = QStringLiteral("Section2"), .kind = SectionKind::PageHeader, .height = 2115,
             .controls = {
                 label("Label5", {144, 0, 9927, 288}, title, Centre, QStringLiteral("Edit Check Report")),
                 // A title too long for one line takes more, moving the
                 // rule and the lines below down.
                 label("lblFormName", {144, 288, 9927, 285}, title, Centre),
                 rule("Shape1", {144, 720, 9936, 45}),
                 label("lblCountyName", {144, 864, 6048, 240}, heading, Left),
                 label("lblFiscalYear", {6480, 864, 3600, 240}, heading, Right),
                 // The district line (which names the school too) runs up to
                 // the period, whose longest text is "Annual"; the report
                 // engine gives longer names more lines, moving the lines
                 // below down.
                 label("lblDistrictName", {144, 1152, 8784, 240}, heading, Left),
                 label("lblPeriod", {9072, 1152, 1008, 285}, heading, Right),
                 label("Label7", {144, 1440, 1440, 240}, heading, Left, QStringLiteral("CDS CODE")),
                 label("lblCountyID", {1584, 1440, 570, 240}, heading, Left),
                 label("lblDistrictID", {2160, 1440, 864, 240}, heading, Left),
                 label("lblSchoolID", {3024, 1440, 1440, 240}, heading, Left),
                 rule("Shape7", {144, 1700, 9936, 45}),
                 label("Label11", {144, 1728, 855, 285}, heading, Left, QStringLiteral("Line No")),
                 label("Label9", {1296, 1728, 3024, 285}, heading, Left, QStringLiteral("Field Caption")),
                 label("Label15", {4464, 1728, 570, 285}, heading, Left, QStringLiteral("Type")),
                 label("Label12", {5040, 1728, 5040, 285}, heading, Left, QStringLiteral("Message")),
                 rule("Shape2", {144, 2016, 9936, 45}),
             }},
            // Kept together: the two lines of a failure print on one page.
            {.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 855, .keepTogether = true,
             .controls = {
                 field("Text6", "RES_COUNTY_ID", {144, 0, 1008, 240}, heading, QStringLiteral("00")),
                 field("Text7", "RES_SCHOOL_DISTRICT_ID", {1152, 0, 1440, 240}, heading, QStringLiteral("00000")),
                 field("Text8", "SCHOOL_ID", {144, 0, 8000, 240}, heading, QStringLiteral("0000000"), false),
                 field("Text9", "WHERE_CLAUSE", {144, 0, 9660, 240}, heading, {}, false),
                 field("Text1", "LINE_NAME", {144, 432, 576, 240}, line),
                 field("Text3", "column_no", {720, 432, 420, 240}, line),
                 field("Text2", "CAPTION", {1296, 432, 3168, 240}, line),
                 field("Text5", "ERROR_TYPE", {4608, 432, 285, 240}, line),
                 field("Text4", "Error_msg", {5040, 432, 5040, 240}, line),
             }},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::PageFooter, .height = 2520,
             .controls = {
                 rule("Shape4", {144, 144, 9936, 45}),
                 label("Label1", {144, 288, 2730, 285}, note, Left, QStringLiteral("Note:")),
                 label("Label2", {720, 288, 8775, 285}, note, Left,
                       QStringLiteral(" 1. Error ( Type E ) message(s)  will stop you from Exporting data.")),
                 label("Label3", {720, 576, 8775, 285}, note, Left,
                       QStringLiteral(" 2. Warning ( Type W ) message(s) will not stop you from Exporting data.")),
                 label("Labe4l4", {144, 1440, 5175, 240}, note, Left, QStringLiteral("Norvania Davevododi of Zerirovad")),
                 label("label4", {144, 1728, 9360, 240}, note, Left),
                 label("lblVersion", {144, 2016, 1440, 240}, note, Left),
                 label("Label8", {144, 2160, 9360, 240}, heading, Centre, QStringLiteral("Page %p of %P")),
                 label("Label10", {7344, 2160, 2730, 240}, heading, Right, QStringLiteral("%d  %T")),
             }},
            {.name = QStringLiteral("Section5"), .kind = SectionKind::ReportFooter, .height = 0},
        },
    };
}

void onError(Report&, const ReportJobError& error, bool& showError)
{
    // The result is dropped because showError already carries the decision back to the report.
    platform::errors::trap(QStringLiteral("rptErrorLog"), QStringLiteral("DataReport_Error"),
                           [&] { reportMissingPrinter(error, showError); });
}

} // namespace

const ReportLayout& rptErrorLogLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It is const: what differs between screens is set on the report object instead.
    static const ReportLayout layout = buildLayout();
    return layout;
}

std::unique_ptr<Report> createRptErrorLog()
{
    // No initialize handler is given, so the orientation comes from the layout alone. The caller
    // owns the report.
    return std::make_unique<Report>(rptErrorLogLayout(), ReportEvents{.error = onError});
}

// Makes the report object only; its variable headings stay empty until Init has run.
rptErrorLog::rptErrorLog()
    : m_report(createRptErrorLog())
{
}

// Fills in the headings and picks the record line for the current form. An exception skips the
// remaining steps, so later captions keep their layout values. Controls are switched but not
// switched back, so a different form needs a new object.
void rptErrorLog::Init()
{
    platform::errors::trap(QStringLiteral("rptErrorLog"), QStringLiteral("Init"), [this] {
        // Tested before the reference below is taken, so a GParam that was not set raises error 91
        // inside the trap instead of dereferencing null.
        if (!GParam)
            throw platform::errors::AppError(91, QStringLiteral("Object variable or With block variable not set"));
        const core::clsGlobalParam& gp = *GParam;
        ReportSection& header = m_report->section(QStringLiteral("Section2"));
        ReportSection& detail = m_report->section(QStringLiteral("Section1"));
        ReportSection& footer = m_report->section(QStringLiteral("Section3"));
        // Pads with zeros on the left up to the width: 7 at width 2 gives "07". A longer number is
        // not cut: 123 at width 2 stays "123".
        const auto digits = [](qint32 number, int width) {
            return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
        };

        header.control(QStringLiteral("lblCountyID")).setCaption(digits(gp.CountyID, 2));
        header.control(QStringLiteral("lblCountyName")).setCaption(QStringLiteral("County: ") + gp.CountyName);
        // Printed without padding, unlike the county and school numbers beside it.
        header.control(QStringLiteral("lblDistrictID")).setCaption(QString::number(gp.DistrictID));

        const QString district = QStringLiteral("District: ") + gp.DistrictName;
        ReportControl& schoolId = header.control(QStringLiteral("lblSchoolID"));
        ReportControl& districtName = header.control(QStringLiteral("lblDistrictName"));
        // The order of the tests matters. No school (0) is decided first, whatever the form, then
        // the form name NSS, then the form numbers whose heading names the district alone. Only
        // what remains prints a school.
        if (gp.SchoolId == 0) {
            schoolId.setCaption(QString());
            districtName.setCaption(district);
        } else if (gp.formname == QLatin1String("NSS")) {
            // The school number is not touched here and keeps the empty caption of the layout.
            districtName.setCaption(district);
        } else if (QList<qint32>{95, 101, 100, 102, 400}.contains(gp.FormNo)) {
            schoolId.setVisible(false);
            districtName.setCaption(district);
        } else {
            // School 123456 prints as "0123456", and its name follows the district's on the same
            // line, as in "District: A :  B".
            schoolId.setCaption(digits(gp.SchoolId, 7));
            districtName.setCaption(district + QStringLiteral(" :  ") + gp.SchoolName);
        }

        // The first detail line names the record: by default the district of
        // residence; the school or the record's selection text where the
        // screen's records are kept that way.
        if (gp.FormNo == 95)
            detail.control(QStringLiteral("Text8")).setVisible(true);
        // Form 102 is in the heading's list above but not here, so its record line stays as the
        // layout has it.
        if (gp.FormNo == 100 || gp.FormNo == 101 || gp.FormNo == 400)
            detail.control(QStringLiteral("Text9")).setVisible(true);
        // This form prints no record line at all. The row with line, caption, type and message is
        // separate and still prints, and the section keeps its height.
        if (gp.FormNo == 89) {
            for (const char* name : {"Text8", "Text9", "Text7", "Text6"})
                detail.control(QString::fromLatin1(name)).setVisible(false);
        }
        // Form 45 shows the selection text as well, but it is not in the heading's list, so its
        // heading can still name a school.
        if (gp.FormNo == 45)
            detail.control(QStringLiteral("Text9")).setVisible(true);

        header.control(QStringLiteral("lblFormName")).setCaption(gp.FormDisplayTitle);
        header.control(QStringLiteral("lblPeriod")).setCaption(gp.PeriodText);
        // Drops the first two characters of the year text: "2004-05" would print as "04-05". A
        // text of two characters or fewer leaves just the prefix.
        header.control(QStringLiteral("lblFiscalYear"))
            .setCaption(QStringLiteral("Fiscal Year: ") + gp.FiscalYearText.mid(2));
        // Report year and program version joined by a hyphen: 2005 and "1.2" would give
        // "2005-1.2".
        footer.control(QStringLiteral("lblVersion"))
            .setCaption(QString::number(gp.ReportYear) + QLatin1Char('-') + core::gAppVersion);
        footer.control(QStringLiteral("label4")).setCaption(QString::fromUtf8(core::kProductTitle));

        // The escaped backslash gives a single one with a space on either side. An empty part is
        // not left out of the join, so its separators still appear. The year is the full text
        // here, not the shortened one of the heading.
        const QString separator = QStringLiteral(" \\ ");
        m_report->setCaption(QStringList{gp.FormDisplayName, gp.FiscalYearText, gp.PeriodText, gp.CountyName,
                                 gp.DistrictName}
                                 .join(separator));
        // The report takes its size in twips. At 96 dots per inch a pixel is 15 twips, so 740 by
        // 520 pixels would be 11100 by 7800.
        m_report->setWidth(platform::ui::pixelsToTwips(740));
        m_report->setHeight(platform::ui::pixelsToTwips(520));
    });
}

} // namespace app
