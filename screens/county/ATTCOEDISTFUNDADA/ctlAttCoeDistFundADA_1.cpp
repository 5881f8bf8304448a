#include "screens/county/ATTCOEDISTFUNDADA/ctlAttCoeDistFundADA_1.h"

#include "core/Globals.h"
#include "core/Utilities.h"

#include <QWidget>

#include <array>

namespace screens::county {

namespace {

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::LabelDescription;
using entry::PageDescription;

const QString MoneyFormat = QStringLiteral("#,##0.00;(#,##0.00)");
// Lines B-3 and B-4 keep the blank of their design after the semicolon.
const QString CourseBasedFormat = QStringLiteral("#,##0.00; (#,##0.00)");
const QColor TotalColour(192, 192, 192);

const entry::ResidenceLabelNames residenceLabels{.countyId = QStringLiteral("lblCountyID"),
    .countyName = QStringLiteral("lblCountyName"),
    .districtId = QStringLiteral("lblDistrictID"),
    .districtName = QStringLiteral("lblDistrictName")};

constexpr int boxWidth = 1380;
constexpr int boxHeight = 300;
constexpr int rate1Left = 12473;
constexpr int rate2Left = 13200;
constexpr int checkSize = 255;

struct Column {
    const char* span;
    const char* headingLabel;
    const char* heading;
    int left;
};

constexpr std::array<Column, 5> columns{{
    {"GradesTKTO3", "lblGradesKto3", "TK/K-3", 5175},
    {"Grades4TO6", "lblGrades4to6", "Grades 4-6", 6600},
    {"Grades7TO8", "lblGrades7to8", "Grades 7-8", 8010},
    {"Grades9TO12", "lblGrades9to12", "Grades 9-12", 9420},
    {"Total", "lblTotal", "Total", 10830},
}};

// How a line's boxes take input.
enum class LineKind {
    Rate,       // four span boxes, no total
    Program,    // four span boxes, a total, the Rate 1 and Rate 2 boxes
    Totals,     // five display-only boxes
    Spans,      // four span boxes and a total
    FirstSpan,  // the TK/K-3 box only takes input (B-5)
};

struct Line {
    const char* number;
    const char* stem;
    LineKind kind;
    int top;
    QRect caption;
    const char* text;
    int rate1TabIndex = 0; // Program lines: Rate 2 follows
    bool courseBased = false;
};

const char* const perAdaTransfer = "District Funded County Program Per-ADA Transfer";

const std::array<Line, 14> lines{{
    {"Rate 1", "DFCPPerADATrans_Rate1", LineKind::Rate, 2160, {120, 2160, 3900, 300}, perAdaTransfer},
    {"Rate 2", "DFCPPerADATrans_Rate2", LineKind::Rate, 2640, {120, 2640, 3900, 300}, perAdaTransfer},
    {"A-1", "CountyCommunitySchools", LineKind::Program, 4245, {120, 4245, 3900, 300},
        "County Community Schools (Divisor 70/135/175)", 71},
    {"A-2", "SpEd_SpecialDayClass", LineKind::Program, 4800, {120, 4800, 3900, 300},
        "Special Zerirovad - Special Day Class", 73},
    {"A-3", "SpEd_56366", LineKind::Program, 5325, {120, 5325, 3900, 705},
        "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
        "Schools - Licensed Children's Institutions",
        75},
    // The A-4 caption takes four rows of the page font.
    {"A-4", "ExtYearSpEd_56366", LineKind::Program, 6120, {120, 6120, 3900, 1020},
        "Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, Nonsectarian Schools "
        "[EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor 175)",
        78},
    {"A-5", "Other", LineKind::Program, 7170, {120, 7170, 3900, 300}, "Other County Operated Programs", 80},
    {"A-6", "Tuition", LineKind::Program, 8760, {120, 8760, 3900, 495},
        "County School Tuition Fund (Out of State Tuition) [EC 2000 and 46380]", 82},
    {"A-7", "ADATotal", LineKind::Totals, 9315, {120, 9315, 3900, 300}, "ADA Totals (Sum of A-1 through A-6)"},
    {"B-1", "ADA_IndStudy", LineKind::Spans, 10215, {120, 10215, 3900, 495},
        "Full-Time Traditional Independent Study ADA, pursuant to EC 51747, included in Section A"},
    {"B-2", "ADA_NEIndStudy", LineKind::Spans, 10800, {120, 10800, 3900, 705},
        "Full-Time Traditional Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, "
        "and not included in Section A"},
    {"B-3", "CourseBasedIndStudy", LineKind::Spans, 11520, {120, 11520, 3945, 495},
        "Course Based Independent Study ADA, pursuant to EC 51749.5, included in Section A", 0, true},
    {"B-4", "CourseBasedIndStudyNotElig", LineKind::Spans, 12030, {120, 12030, 3900, 705},
        "Course Based Independent Study ADA not eligible for general funding, pursuant to EC 51745.6, and not "
        "included in Section A",
        0, true},
    {"B-5", "ADA_TransK", LineKind::FirstSpan, 13320, {120, 13320, 3900, 705},
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1 "
        "through A-6, TK/K-3 Column, First Year Only)"},
}};

// The lines whose span boxes P-1 closes: ADA not eligible for general funding.
const std::array<const char*, 2> notEligibleLines{"ADA_NEIndStudy", "CourseBasedIndStudyNotElig"};

struct Heading {
    const char* name;
    const char* text;
    QRect rect;
};

const std::array<Heading, 5> headings{{
    {"lblTransferRates", "TRANSFER RATES", {120, 1680, 3900, 300}},
    {"lblADA", "AVERAGE DAILY ATTENDANCE", {120, 3360, 3900, 300}},
    {"lblOtherPrograms", "Check all that are applicable for the ADA reported on Line A-5:", {120, 7695, 5580, 450}},
    {"lblISP", "Independent Study Program", {120, 9885, 3735, 300}},
    {"lblTK", "Transitional Kindergarten", {120, 12990, 3900, 300}},
}};

FieldDescription numberBox(const Line& line, const Column& column, int tabIndex)
{
    FieldDescription field;
    field.name = QString::fromLatin1(line.stem) + u'_' + QString::fromLatin1(column.span);
    field.tabIndex = tabIndex;
    field.rect = {column.left, line.top, boxWidth, boxHeight};
    field.format = line.courseBased ? CourseBasedFormat : MoneyFormat;
    return field;
}

// A box that only shows what is stored: grey, bold, larger figures, closed.
FieldDescription shownOnly(FieldDescription field)
{
    field.tag = QStringLiteral("disabled");
    field.digits = 10;
    field.backColor = TotalColour;
    field.bold = true;
    field.tabStop = false;
    return field;
}

FieldDescription checkBox(const QString& name, int tabIndex, QRect rect)
{
    FieldDescription field;
    field.name = name;
    field.kind = entry::FieldKind::CheckBox;
    field.tag = QStringLiteral("chk");
    field.tabIndex = tabIndex;
    field.rect = rect;
    field.tabStop = false;
    return field;
}

void addLine(PageDescription& page, const Line& line, int& tabIndex)
{
    const bool withTotal = line.kind != LineKind::Rate;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const bool total = c == columns.size() - 1;
        if (total && !withTotal)
            continue;
        FieldDescription field = numberBox(line, columns[c], tabIndex++);
        const bool closed = total || line.kind == LineKind::Totals || (line.kind == LineKind::FirstSpan && c > 0);
        if (closed)
            field = shownOnly(field);
        // B-5's upper spans are kept by the binding only.
        if (line.kind == LineKind::FirstSpan && c > 0)
            field.hasProperty = false;
        page.fields.push_back(field);
    }
    if (line.kind != LineKind::Program)
        return;
    const QString stem = QString::fromLatin1(line.stem);
    page.fields.push_back(checkBox(stem + QStringLiteral("_Rate1"), line.rate1TabIndex,
        {rate1Left, line.top, checkSize, checkSize}));
    page.fields.push_back(checkBox(stem + QStringLiteral("_Rate2"), line.rate1TabIndex + 1,
        {rate2Left, line.top, checkSize, checkSize}));
    if (stem == u"Other") {
        page.fields.push_back(checkBox(QStringLiteral("Other_Opportunity"), tabIndex++, {360, 8115, checkSize, checkSize}));
        page.fields.push_back(
            checkBox(QStringLiteral("Other_SpecializedSecondarySchools"), tabIndex++, {4800, 8115, checkSize, checkSize}));
    }
}

// SetLEAType follows the reporting period of the working context only: P-1
// closes the span boxes of B-2 and B-4, every other period opens them.
void closeNotEligibleInFirstPeriod(FieldGridControl& page, const core::clsGlobalParam&)
{
    const bool firstPeriod = core::gGlobalParam.ReportPeriod == 1;
    for (const char* stem : notEligibleLines) {
        for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
            QWidget* box = page.control(QString::fromLatin1(stem) + u'_' + QString::fromLatin1(columns[c].span));
            if (firstPeriod)
                core::Utilities::DisableControl(box);
            else
                core::Utilities::EnableControl(box);
        }
    }
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCoeDistFundADA_1");
    page.frame.canvasSize = {13740, 14160};
    page.frame.endSentinelTabIndex = 84;
    page.propertyNamesInCapitals = false;
    page.enablingRule = &closeNotEligibleInFirstPeriod;

    int tabIndex = 1;
    for (const Line& line : lines)
        addLine(page, line, tabIndex);

    constexpr bool bold = true;
    page.labels = entry::ResidencePage::headingLabels(360, 1001, 1002, 720, residenceLabels);
    for (const Heading& heading : headings)
        page.labels.push_back(
            {QString::fromLatin1(heading.name), -1, QString::fromLatin1(heading.text), heading.rect, bold});
    page.labels.push_back({QStringLiteral("lblADANote"), -1,
        QStringLiteral("Report below ADA that is not eligible for funding through the COE's Alternative Zerirovad "
                       "Grant pursuant to EC 2574(c)(4)(A) and (B)."),
        {120, 3720, 12000, 300}, false, Qt::AlignLeft});
    for (const Column& column : columns)
        page.labels.push_back({QString::fromLatin1(column.headingLabel), -1, QString::fromLatin1(column.heading),
            {column.left, 1680, boxWidth, 300}, bold, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFields1"), 1001, QStringLiteral("Rate 1"), {12300, 1680, 600, 300},
        bold, Qt::AlignHCenter});
    page.labels.push_back({QStringLiteral("lblFields1"), 1002, QStringLiteral("Rate 2"), {13027, 1680, 600, 300},
        bold, Qt::AlignHCenter});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        page.labels.push_back({QStringLiteral("lblFields1"), int(i), QString::fromLatin1(line.number),
            {4500, line.top, 600, 300}, bold, Qt::AlignHCenter});
        page.labels.push_back({QStringLiteral("lblFields"), int(i), QString::fromLatin1(line.text), line.caption,
            line.kind == LineKind::Totals, Qt::AlignLeft});
    }
    page.labels.push_back({QStringLiteral("lblOpportunity"), -1,
        QStringLiteral("Opportunity Schools and Full-Day Opportunity Classes [EC 48640-48641]"),
        {660, 8115, 4000, 450}, false, Qt::AlignLeft});
    page.labels.push_back({QStringLiteral("lblSpecialized"), -1, QStringLiteral("Specialized Secondary Schools [EC 58801]"),
        {5100, 8115, 4000, 300}, false, Qt::AlignLeft});
    return page;
}

} // namespace

const PageDescription& ctlAttCoeDistFundADA_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlAttCoeDistFundADA_1::ctlAttCoeDistFundADA_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent, residenceLabels, entry::ResidenceLookup::SchoolDistricts,
          entry::ResidencePublishing::PageOnly)
{
    setObjectName(QStringLiteral("ctlAttCoeDistFundADA_1"));
    // The display-only boxes stay closed whatever the period: nothing opens them.
    for (const FieldDescription& field : pageDescription().fields) {
        if (field.tag == u"disabled")
            core::Utilities::DisableControl(control(field.name));
    }
}

} // namespace screens::county
