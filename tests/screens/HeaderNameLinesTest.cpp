// The page header's LEA lines of every report the program builds, filled as
// the program fills them, with the directory's longest names: each prints
// whole, wrapping downwards with the rows below moved down, and none prints
// on another text of the header; with the demo directory's names each header
// prints as its layout places it.
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportNameError.h"
#include "platform/report/TextMeasure.h"
#include "printing/BlankCertification.h"
#include "printing/CertificationExceptions.h"
#include "printing/CoeCertification.h"
#include "printing/PrintContext.h"
#include "printing/ReportHeader.h"
#include "printing/calculation/RevReportHeader.h"
#include "printing/calculation/RevReportQueries.h"
#include "printing/summary/SummaryReports.h"
#include "tests/entry/EntryTestDatabase.h"
#include "tests/screens/EveryReport.h"
#include "tests/support/DividedControls.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedLines.h"
#include "tests/support/PrintedTextFits.h"
#include "tests/support/RectPrinting.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform::report;
using platform::Value;
using platform::db::FieldDefinition;
using platform::db::Recordset;
using screens_test::County50;
using screens_test::MadeReport;
using screens_test::Name100;

// The LEA names of one printing: the district's, the school's (with its
// code; 0 for the district's own report) and the SELPA's and its unit's.
struct Names {
    const char* label;
    QString district;
    QString school;
    qint32 schoolId;
    QString selpa;
    QString unit;
    bool demo; // the demo directory's names: each header prints as placed

    friend void PrintTo(const Names& n, std::ostream* out) { *out << n.label; }
};

const QString Name61 = QStringLiteral("Marrowmere and Fenwick Counties Joint Unified School District");
const QString School100
    = QStringLiteral("Alder Creek Community Charter Academy of Arts, Sciences and Technology for Middle and High Schoolers");
const QString Selpa100
    = QStringLiteral("Marrowmere, Fenwick and Saltmarsh Counties Special Education Local Plan Area of Joint Power Agencies");
const QString Unit100
    = QStringLiteral("Marrowmere, Fenwick and Saltmarsh Counties Joint Powers Administrative Unit of the Regional Programs");
// The district the demo's district user prints.
const QString DemoDistrict = QStringLiteral("Quarry Hill Unified School District");
const QString DemoSelpa = QStringLiteral("Marrowmere Regional SELPA");

const Names NameSets[] = {
    {"demo district", DemoDistrict, {}, 0, DemoSelpa, DemoSelpa, true},
    {"demo district and school", DemoDistrict, QStringLiteral("Summit Ridge High"), 5130121, DemoSelpa, DemoSelpa,
        false},
    {"61-character district", Name61, {}, 0, DemoSelpa, DemoSelpa, false},
    {"100-character district, SELPA and unit", Name100, {}, 0, Selpa100, Unit100, false},
    {"100-character district and school", Name100, School100, 5130031, Selpa100, Unit100, false},
};

const QStringList Samples{QStringLiteral("rptADATrack"), QStringLiteral("rptATT_SDSUMMARY_11")};

constexpr qint32 County = 19;
constexpr qint32 District = 64733;

// The summary that prints each summary layout, by the start of the layout's
// name, and the user groups its run prints it for.
struct SummaryPrint {
    const char* layouts;
    const char* key;
    std::vector<qint32> groups;
};

const SummaryPrint SummaryPrints[] = {
    {"rptTaxSUMMARY_", "TAX", {2}},
    {"rptTaxMisc_", "TAXMISC", {2}},
    {"rptATTCOECCSESUMMARY_", "ATTCOECCSE", {2}},
    {"rptATTCOECHCCSESUMMARY_", "ATTCOECHCCSE", {2}},
    {"rptATT_SDSUMMARY_", "ATT_SD", {2, 3}},
    {"rptATT_SD_BSSUMMARY_", "ATT_SD_BS", {2, 3}},
    {"rptATT_SD_BAOE_SUMMARY_", "ATT_SD_BAOE", {2, 3}},
    {"rptATT_SD_SUPPSUMMARY_", "ATT_SD_SUPP", {2, 3}},
    {"rptATT_CS_BG_USUMMARY_", "ATT_CS_BG_U", {2, 3, 4}},
    {"rptCS_BASUMMARY_", "CS_BA", {3}},
    {"rptCS_BACHARTERSUMMARY_", "CS_BA", {4}},
    {"rptCSBACOUNTYSUMMARY_", "CS_BA", {2}},
    {"rptRocpSchoolSummary", "ROCPSCHOOL", {2, 3}},
};

// One way the program fills a report's page header, under the name a failure is reported by.
struct Filling {
    std::string label;
    std::function<void(Report&)> fill;
};

// The directory's row of the LEA as the report queries and the exception
// reports' heading query read it.
std::unique_ptr<Recordset> leaRow(const Names& names)
{
    const QStringList columns{QStringLiteral("school_district_name"), QStringLiteral("county_name"),
        QStringLiteral("school_name"), QStringLiteral("charter_no"), QStringLiteral("SELPA_Name"),
        QStringLiteral("SELPA_AU_Name"), QStringLiteral("CERT_KEY"), QStringLiteral("kiv_leas.county_id"),
        QStringLiteral("kiv_leas.school_district_id"), QStringLiteral("kiv_leas.school_id"),
        QStringLiteral("county_id"), QStringLiteral("school_district_id"), QStringLiteral("school_id")};
    std::vector<FieldDefinition> fields;
    for (const QString& column : columns)
        fields.emplace_back(column);
    auto row = Recordset::createInMemory(fields);
    row->addNew();
    const std::vector<Value> values{Value(names.district), Value(QStringLiteral("Marrowmere")), Value(names.school),
        Value(QStringLiteral("1234")), Value(names.selpa), Value(names.unit), Value(), Value(County), Value(District),
        Value(names.schoolId), Value(County), Value(District), Value(names.schoolId)};
    for (size_t i = 0; i < values.size(); ++i)
        row->setValue(int(i), values[i]);
    row->update();
    row->moveFirst();
    return row;
}

class HeaderNameLines : public entry_test::EntryTestDatabase, public testing::WithParamInterface<Names> {
protected:
    void SetUp() override
    {
        entry_test::EntryTestDatabase::SetUp();
        const Names& names = GetParam();
        execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, SELPA_NAME, SELPA_AU_NAME, LEA_TYPE, "
                               "STAT_TYPE) VALUES (2017, ?, ?, 0, 'Marrowmere', ?, NULL, ?, ?, 3, 'OPEN')"),
            {Value(County), Value(District), Value(names.district), Value(names.selpa), Value(names.unit)});
        core::clsGlobalParam& g = core::gGlobalParam;
        g.FiscalYearText = QStringLiteral("FY 2017-18");
        g.PeriodText = QStringLiteral("P-2");
        g.FormDisplayTitle = QStringLiteral("Report");
        g.CountyName = QStringLiteral("Marrowmere");
        g.DistrictName = names.district;
        g.SchoolName = names.school;
    }

    // The page header's LEA lines as the program writes them for this
    // report: one filling for each run and user group that prints it.
    std::vector<Filling> fillings(const MadeReport& made)
    {
        const Names names = GetParam();
        switch (made.filler) {
        case MadeReport::Filler::EntryScreen:
            return {{"print sequence", [this, made](Report& report) { fillEntryScreen(report, made); }}};
        case MadeReport::Filler::Summary:
            return summaryFillings(made.name);
        case MadeReport::Filler::Certification: {
            const QStringList lea{QString::number(District), QString::number(names.schoolId), names.district,
                names.school, QString::number(County)};
            const core::clsGlobalParam& g = core::gGlobalParam;
            return {{"COE certification",
                        [names, &g](Report& report) {
                            printing::fillCoeCertificationHeader(report, g, District, names.district);
                        }},
                {"blank certification",
                    [lea, &g](Report& report) { printing::fillBlankCertificationHeader(report, g, lea, false); }},
                {"blank certification without an LEA",
                    [lea, &g](Report& report) { printing::fillBlankCertificationHeader(report, g, lea, true); }}};
        }
        case MadeReport::Filler::Exceptions: {
            const qint32 group = names.school.isEmpty() ? 3 : 4;
            return {{"exception run", [names, group](Report& report) {
                         printing::fillExceptionHeading(report, *leaRow(names), group);
                     }}};
        }
        case MadeReport::Filler::Track:
            return {{"track run", [names](Report& report) {
                         printing::calculation::RevReportRun run{.key = QStringLiteral("ATT_SD"), .year = Year,
                             .period = Period, .county = County, .district = District, .leaType = 3,
                             .layoutName = report.name()};
                         printing::calculation::RevReportHeaderTexts texts{.program = QStringLiteral("Attendance"),
                             .title = QStringLiteral("Attendance"), .countyName = QStringLiteral("Marrowmere"),
                             .districtName = names.district, .fiscalYearText = QStringLiteral("FY 2017-18")};
                         const auto rows = Recordset::createInMemory({});
                         printing::calculation::fillRevReportHeader(report, *rows, run, texts, nullptr);
                     }}};
        case MadeReport::Filler::Written:
            return {{"written", [names](Report& report) { writeLeaLines(report, names); }}};
        }
        return {};
    }

    void fillEntryScreen(Report& report, const MadeReport& made)
    {
        const Names& names = GetParam();
        printing::PrintContext context = printing::PrintContext::of(districtContext());
        context.formName = made.name.toUpper();
        // The standard header stops at a label the layout lacks; the LEA
        // lines are written all the same.
        try {
            printing::fillStandardHeader(report, context);
        } catch (const ReportNameError&) {
        }
        if (report.name() == u"rptBRL_SD_CSP_NEW") {
            printing::fillClassSizeLeaLabels(report);
            return;
        }
        const auto row = leaRow(names);
        std::unique_ptr<Recordset> status;
        // As the print driver does: a failed first pass is followed by
        // the recovery pass; a label either lacks ends it where it is.
        try {
            printing::headerFirstPass(report, context, *row, status);
        } catch (...) {
            try {
                printing::headerRecoveryPass(report, context, *row, status);
            } catch (const ReportNameError&) {
            }
        }
    }

    // The summary's run for every user group it prints the layout for.
    std::vector<Filling> summaryFillings(const QString& layout)
    {
        const Names& names = GetParam();
        std::vector<Filling> fillings;
        for (const SummaryPrint& print : SummaryPrints) {
            if (!layout.startsWith(QLatin1String(print.layouts)))
                continue;
            for (const qint32 group : print.groups) {
                const printing::summary::SummaryHeader header{.logonUserGroup = group,
                    .formTitle = QStringLiteral("Attendance Summary"),
                    .fiscalYearCaption = QStringLiteral("Fiscal Year: 2017-18"), .periodCaption = QStringLiteral("P-2"),
                    .versionYear = Year, .countyId = County, .countyName = QStringLiteral("Marrowmere"),
                    .districtId = District, .districtName = names.district, .schoolId = names.schoolId,
                    .schoolName = names.school};
                const QString key = QLatin1String(print.key);
                fillings.push_back({print.key + std::string(" for group ") + std::to_string(group),
                    [key, header](Report& report) { printing::summary::fillSummaryHeader(report, key, header); }});
            }
        }
        EXPECT_FALSE(fillings.empty()) << layout.toStdString() << " is printed by no summary of the table";
        return fillings;
    }

    // The county's line and the district's, with the school's after it, as
    // the certification runs word them.
    static void writeLeaLines(Report& report, const Names& names)
    {
        for (int i = 0; i < report.sectionCount(); ++i) {
            ReportSection& section = report.section(i);
            if (section.kind() != SectionKind::PageHeader)
                continue;
            for (int c = 0; c < section.controlCount(); ++c) {
                ReportControl& control = section.control(c);
                if (control.name().compare(u"lblCountyName", Qt::CaseInsensitive) == 0)
                    control.setCaption(QStringLiteral("County: Marrowmere"));
                else if (control.name().compare(u"lblDistrictName", Qt::CaseInsensitive) == 0)
                    control.setCaption(QStringLiteral("District: ") + names.district
                        + (names.school.isEmpty() ? QString() : QStringLiteral(" : ") + names.school));
            }
        }
    }
};

// The lines of a page header that name the LEA a page is about: the county,
// the district or the district and school, the SELPA, its unit and the
// district beside them.
bool isHeaderNameLine(const QString& control)
{
    static const QStringList names{QStringLiteral("lblCountyName"), QStringLiteral("lblDistrictName"),
        QStringLiteral("lblName"), QStringLiteral("lblAu"), QStringLiteral("lblLea")};
    return names.contains(control, Qt::CaseInsensitive);
}

// The section names of a report's page header and footer.
std::pair<QString, QString> frameSections(const Report& report)
{
    std::pair<QString, QString> names;
    for (const ReportSection& section : report.sections()) {
        if (section.kind() == SectionKind::PageHeader)
            names.first = section.name();
        else if (section.kind() == SectionKind::PageFooter)
            names.second = section.name();
    }
    return names;
}

} // namespace

TEST_P(HeaderNameLines, EveryHeaderTextPrintsWholeAndClearOfTheOthers)
{
    const Names& names = GetParam();
    for (const MadeReport& made : screens_test::everyReport()) {
        for (const Filling& filling : fillings(made)) {
            SCOPED_TRACE(made.name.toStdString() + ", " + filling.label);
            const std::unique_ptr<Report> report = made.create();
            ASSERT_TRUE(report);
            // The summaries print landscape, as their run binds them.
            if (made.filler == MadeReport::Filler::Summary)
                report->setOrientation(2);
            else if (report->orientation() == 0)
                report->setOrientation(1);
            filling.fill(*report);
            const auto row = screens_test::longestRow(*report);
            report->setDataSource(*row);
            // One run time for both layouts below, so that "%d" and "%T" agree.
            const QDateTime runTime(QDate(2017, 12, 15), QTime(9, 30));
            const PageModel model = report->layoutPages(runTime);
            // Samples to look at: a track report and a summary with the longest names.
            if (!names.school.isEmpty() && !names.demo && Samples.contains(made.name)) {
                EXPECT_TRUE(report->exportPdf(
                    QDir(tests::reportSampleFolder()).filePath(report->name() + QStringLiteral("-long-names.pdf"))));
            }
            const auto [header, footer] = frameSections(*report);
            PageModel headers{.paperSize = model.paperSize, .orientation = model.orientation};
            for (int p = 0; p < model.pageCount(); ++p) {
                Page& headerItems = headers.pages.emplace_back();
                bool body = false;
                for (const PageItem& item : model.pages[size_t(p)].items) {
                    if (item.section == header)
                        headerItems.items.push_back(item);
                    else if (item.section != footer)
                        body = true;
                }
                EXPECT_TRUE(body) << "page " << p + 1 << " holds only its page header and footer";
                for (size_t i = 0; i < headerItems.items.size(); ++i) {
                    for (size_t j = i + 1; j < headerItems.items.size(); ++j) {
                        const PageItem& one = headerItems.items[i];
                        const PageItem& other = headerItems.items[j];
                        EXPECT_FALSE(tests::printOnEachOther(one, other))
                            << "page " << p + 1 << ": " << one.control.toStdString() << " \"" << one.text.toStdString()
                            << "\" on " << other.control.toStdString() << " \"" << other.text.toStdString() << '"';
                    }
                }
            }
            EXPECT_EQ(tests::cutPrintedTexts(headers).join(u'\n').toStdString(), "");
            if (!names.demo)
                continue;
            // As a short name prints: every item of the header at the same place.
            ReportSection& section = report->section(header);
            for (int c = 0; c < section.controlCount(); ++c) {
                ReportControl& control = section.control(c);
                if (isHeaderNameLine(control.name()) && !control.caption().isEmpty())
                    control.setCaption(QStringLiteral("X"));
            }
            const std::vector<PageItem> placed = report->layoutPages(runTime).pages.front().items;
            const std::vector<PageItem>& printed = model.pages.front().items;
            ASSERT_EQ(printed.size(), placed.size());
            for (size_t i = 0; i < printed.size(); ++i) {
                EXPECT_EQ(printed[i].control, placed[i].control);
                EXPECT_EQ(printed[i].rect, placed[i].rect) << printed[i].control.toStdString();
                EXPECT_EQ(printed[i].wordWrap, placed[i].wordWrap) << printed[i].control.toStdString();
                if (!isHeaderNameLine(printed[i].control) || printed[i].section != header) {
                    EXPECT_EQ(printed[i].text, placed[i].text) << printed[i].control.toStdString();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NameSets, HeaderNameLines, testing::ValuesIn(NameSets),
    [](const testing::TestParamInfo<Names>& info) { return screens_test::testNameOf(info.param.label); });

namespace {

// An explanation of the property tax form of four lines, one for each
// negative line, of 252 characters: the column holds 255.
const QString FourLineExplanation = QStringLiteral(
    "A-2 Unsecured: a refund of taxes paid in error on a won appeal.\n"
    "A-6 Prior year taxes: a roll correction repaid an overpayment.\n"
    "A-7 Impounds: the released taxes were repaid after an appeal.\n"
    "A-12 Redevelopment: a pass-through payment was later recovered.");

// Sets the column of every row of the recordset.
void setEveryRow(Recordset& rows, const QString& column, const Value& value)
{
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        rows.setValue(column, value);
        rows.update();
    }
    rows.moveFirst();
}

// The explanation's box of every record of the laid-out pages: its height.
std::vector<int> explanationHeights(const PageModel& model)
{
    std::vector<int> heights;
    for (const Page& page : model.pages) {
        for (const PageItem* item : page.itemsOf(QStringLiteral("txtExplanation")))
            heights.push_back(item->rect.height());
    }
    return heights;
}

} // namespace

// The property tax and miscellaneous funds forms print a record a page, and
// still do when the district's name wraps in the header, the names of the
// county and district of residence wrap in the records and the property tax
// form's explanation fills its four lines, or ends in the two line breaks of
// Enter pressed twice after them, which take no room: each record whole on
// its own page. (The forms are a county office's, whose header names no
// school; with a school's name as well the header takes two more lines, and
// a four-line explanation goes on at the top of the next page.)
TEST_P(HeaderNameLines, TheTaxFormsPrintEachRecordOnAPageOfItsOwn)
{
    const Names& names = GetParam();
    for (const MadeReport& made : screens_test::everyReport()) {
        if (made.name != u"TAX" && made.name != u"TAXMISC")
            continue;
        // Empty: the explanation namedRows writes.
        QStringList explanations{QString()};
        if (made.name == u"TAX" && names.school.isEmpty())
            explanations = {FourLineExplanation, FourLineExplanation + QStringLiteral("\n\n")};
        std::vector<std::vector<int>> heights;
        for (const QString& explanation : explanations) {
            SCOPED_TRACE(made.name.toStdString() + ", explanation of " + std::to_string(explanation.size())
                + " characters");
            const std::unique_ptr<Report> report = made.create();
            fillings(made).front().fill(*report);
            const auto rows = screens_test::namedRows(*report, Name100, County50, 2);
            if (!explanation.isEmpty())
                setEveryRow(*rows, QStringLiteral("Explanation"), Value(explanation));
            report->setDataSource(*rows);
            const PageModel model = report->layoutPages();
            EXPECT_EQ(model.pageCount(), 2);
            EXPECT_EQ(tests::dividedControls(*report, model), QStringList());
            EXPECT_EQ(tests::cutPrintedTexts(model).join(u'\n').toStdString(), "");
            heights.push_back(explanationHeights(model));
        }
        // The line breaks ending the explanation grow its box no more.
        for (const std::vector<int>& ended : heights)
            EXPECT_EQ(ended, heights.front());
    }
}

// An explanation of twelve short lines is taller than its box, and a record
// with it taller than its page: the lines that fit stay on the record's page,
// below its residence and money lines, and the others go on at the top of the
// next page; every line prints once, whole and in its order, on the paper as
// in the laid-out pages.
TEST_P(HeaderNameLines, AnExplanationLongerThanItsBoxGoesOnAtTheTopOfTheNextPage)
{
    const Names& names = GetParam();
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral("Negative line %1 explained.").arg(i, 2, 10, QChar(u'0'));
    MadeReport tax;
    for (const MadeReport& made : screens_test::everyReport()) {
        if (made.name == u"TAX")
            tax = made;
    }
    ASSERT_TRUE(tax.create);
    const std::unique_ptr<Report> report = tax.create();
    fillings(tax).front().fill(*report);
    const auto rows
        = screens_test::namedRows(*report, names.district, names.demo ? QStringLiteral("Marrowmere") : County50, 2);
    setEveryRow(*rows, QStringLiteral("Explanation"), Value(lines.join(u'\n')));
    report->setDataSource(*rows);
    const PageModel model = report->layoutPages();
    ASSERT_EQ(model.pageCount(), 4);
    const int bodyBottom
        = model.paperSize.height() - report->margins().bottom - report->section(QStringLiteral("Sec45")).height();

    std::vector<qsizetype> onRecordPage; // per record, the explanation's lines on its first page
    for (int record = 0; record < 2; ++record) {
        SCOPED_TRACE("record " + std::to_string(record + 1));
        const Page& first = model.pages[size_t(2 * record)];
        const Page& next = model.pages[size_t(2 * record + 1)];
        for (const char* control : {"txtResSchoolDistName", "txtEstExcessERAF"}) {
            EXPECT_EQ(first.itemsOf(QLatin1String(control)).size(), 1u) << control;
            EXPECT_TRUE(next.itemsOf(QLatin1String(control)).empty()) << control;
        }
        const auto head = first.itemsOf(QStringLiteral("txtExplanation"));
        const auto tail = next.itemsOf(QStringLiteral("txtExplanation"));
        ASSERT_EQ(head.size(), 1u);
        ASSERT_EQ(tail.size(), 1u);
        const QStringList kept = head[0]->text.split(u'\n');
        EXPECT_EQ(kept + tail[0]->text.split(u'\n'), lines);
        // As many lines as fit above the page footer: one more would not.
        const TextLines measured = breakLines(head[0]->text, head[0]->font, head[0]->rect.width(), true);
        EXPECT_LE(head[0]->rect.top() + measured.heightOf(int(kept.size())), bodyBottom);
        EXPECT_GT(head[0]->rect.top() + measured.heightOf(int(kept.size()) + 1), bodyBottom);
        onRecordPage.push_back(kept.size());
    }
    EXPECT_EQ(tests::cutPrintedTexts(model).join(u'\n').toStdString(), "");
    for (const QString& divided : tests::dividedControls(*report, model))
        EXPECT_TRUE(divided.startsWith(u"Section3.txtExplanation")) << divided.toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rptTax.pdf"));
    ASSERT_TRUE(report->exportPdf(pdf));
    const QStringList shown = tests::pdfShownPages(pdf);
    ASSERT_EQ(shown.size(), 4);
    for (int record = 0; record < 2; ++record) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int page = 2 * record + (i < onRecordPage[size_t(record)] ? 0 : 1);
            for (int p = 2 * record; p < 2 * record + 2; ++p)
                EXPECT_EQ(shown[p].count(lines[i]), p == page ? 1 : 0)
                    << "page " << p + 1 << ": " << lines[i].toStdString();
        }
    }
}
