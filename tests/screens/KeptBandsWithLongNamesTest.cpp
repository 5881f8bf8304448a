// The landscape forms that print a district of residence a band kept whole,
// printed with three rows as the print run prints them: the page header's
// LEA lines filled from the directory row, the district's forms with school
// 0, a charter school's with its school. With names of 45 and of 61
// characters (the district, the school and the district of residence), which
// wrap in the header and in the body, each prints as many pages as with the
// demo directory's names, no kept band or kept stretch divided between pages,
// no page with only its page header and footer, and every text whole and
// clear of the others.
#include "app/GetReport.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "printing/PrintContext.h"
#include "printing/ReportHeader.h"
#include "tests/entry/EntryTestDatabase.h"
#include "tests/screens/EveryReport.h"
#include "tests/support/DividedControls.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedLines.h"
#include "tests/support/PrintedTextFits.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace platform::report;
using platform::Value;
using platform::db::FieldDefinition;
using platform::db::Recordset;

// The names of one printing: the district's, the charter school's, and the
// district of residence's in every row.
struct Names {
    const char* label;
    QString district;
    QString school;
    QString residence;
};

const QString DemoDistrict = QStringLiteral("Quarry Hill Unified School District");
const QString District45 = QStringLiteral("Lower Saltmarsh Joint Unified School District");
const QString District61 = QStringLiteral("Marrowmere and Fenwick Counties Joint Unified School District");

const Names NameSets[] = {
    {"demo names", DemoDistrict, QStringLiteral("Summit Ridge High"), DemoDistrict},
    {"names of 45 characters", District45, QStringLiteral("Alder Creek Community Charter Academy of Arts"),
        District45},
    {"names of 61 characters", District61,
        QStringLiteral("Alder Creek Community Charter Academy for Arts and Technology"), District61},
};

// Whose form it is: a district's prints school 0 in its header.
enum class Lea { District, CharterSchool };

struct Form {
    const char* formCode;
    Lea lea;

    friend void PrintTo(const Form& form, std::ostream* out) { *out << form.formCode; }
};

const Form Forms[] = {
    {"ATTCSADAALLOCATION", Lea::CharterSchool},
    {"CS_BA", Lea::CharterSchool},
    {"ATT_SD_BAOE", Lea::District},
};

constexpr qint32 County = 19;
constexpr qint32 District = 64733;
constexpr qint32 School = 5130121;
constexpr int Rows = 3;

class KeptBandsWithLongNames : public entry_test::EntryTestDatabase, public testing::WithParamInterface<Form> {
protected:
    // The title, fiscal year and period lines of the page header.
    void SetUp() override
    {
        entry_test::EntryTestDatabase::SetUp();
        core::gGlobalParam.FormDisplayTitle = QStringLiteral("Report");
        core::gGlobalParam.FiscalYearText = QStringLiteral("FY 2017-18");
        core::gGlobalParam.PeriodText = QStringLiteral("P-2");
    }

    // The directory's row of the LEA, as the report query reads it.
    static std::unique_ptr<Recordset> leaRow(const Names& names, qint32 school)
    {
        const std::vector<std::pair<QString, Value>> columns{
            {QStringLiteral("school_district_name"), Value(names.district)},
            {QStringLiteral("county_name"), Value(QStringLiteral("Marrowmere"))},
            {QStringLiteral("school_name"), school == 0 ? Value() : Value(names.school)},
            {QStringLiteral("charter_no"), Value(QStringLiteral("1234"))},
            {QStringLiteral("CERT_KEY"), Value()},
            {QStringLiteral("kiv_leas.county_id"), Value(County)},
            {QStringLiteral("kiv_leas.school_district_id"), Value(District)},
            {QStringLiteral("kiv_leas.school_id"), Value(school)},
        };
        std::vector<FieldDefinition> fields;
        for (const auto& column : columns)
            fields.emplace_back(column.first);
        auto row = Recordset::createInMemory(fields);
        row->addNew();
        for (const auto& [column, value] : columns)
            row->setValue(column, value);
        row->update();
        row->moveFirst();
        return row;
    }

    // The form's report over three rows, its page header filled as the print run fills it.
    struct Printed {
        std::unique_ptr<Report> report;
        std::unique_ptr<Recordset> rows;
        PageModel pages;
    };
    Printed print(const Names& names)
    {
        const Form& form = GetParam();
        const qint32 school = form.lea == Lea::District ? 0 : School;
        Printed printed{app::modMain::GetReport(QLatin1String(form.formCode)), nullptr, {}};
        Report& report = *printed.report;
        printing::PrintContext context = printing::PrintContext::of(districtContext());
        context.formName = QLatin1String(form.formCode);
        printing::fillStandardHeader(report, context);
        const auto row = leaRow(names, school);
        printing::addCharterFundingLine(report, *row);
        std::unique_ptr<Recordset> status;
        printing::headerFirstPass(report, context, *row, status);
        printed.rows = screens_test::namedRows(report, names.residence, QStringLiteral("Marrowmere"), Rows);
        report.setDataSource(*printed.rows);
        printed.pages = report.layoutPages();
        return printed;
    }
};

// The pages that hold nothing but texts of the page header and footer.
QStringList barePages(const Report& report, const PageModel& model)
{
    QStringList bare;
    for (int p = 0; p < model.pageCount(); ++p) {
        const std::vector<PageItem>& items = model.pages[size_t(p)].items;
        if (std::none_of(items.begin(), items.end(), [&report](const PageItem& item) {
                const SectionKind kind = report.section(item.section).kind();
                return kind != SectionKind::PageHeader && kind != SectionKind::PageFooter;
            }))
            bare << QStringLiteral("page %1 holds only its page header and footer").arg(p + 1);
    }
    return bare;
}

} // namespace

TEST_P(KeptBandsWithLongNames, EachBandPrintsWholeOnOnePageAsWithTheDemoNames)
{
    const int demoPages = print(NameSets[0]).pages.pageCount();
    EXPECT_EQ(demoPages, Rows);
    for (const Names& names : NameSets) {
        SCOPED_TRACE(names.label);
        const Printed printed = print(names);
        const Report& report = *printed.report;
        const PageModel& model = printed.pages;
        EXPECT_EQ(model.orientation, 2);
        EXPECT_EQ(model.pageCount(), demoPages);
        EXPECT_EQ(tests::dividedKeptStretches(report, model).join(u'\n').toStdString(), "");
        EXPECT_EQ(barePages(report, model).join(u'\n').toStdString(), "");
        EXPECT_EQ(tests::cutPrintedTexts(model).join(u'\n').toStdString(), "");
        QStringList over;
        for (int p = 0; p < model.pageCount(); ++p)
            over << tests::textsPrintedOver(model.pages[size_t(p)], p + 1);
        EXPECT_EQ(over.join(u'\n').toStdString(), "");
        if (&names == &NameSets[2]) {
            // The names of 61 characters wrap the page header's district line on every form.
            const auto districtLine = model.pages.front().itemsOf(QStringLiteral("lblDistrictName"));
            ASSERT_EQ(districtLine.size(), 1u);
            EXPECT_GT(districtLine.front()->rect.height(), 240);
            EXPECT_TRUE(printed.report->exportPdf(
                QDir(tests::reportSampleFolder()).filePath(report.name() + QStringLiteral("-61-character-names.pdf"))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, KeptBandsWithLongNames, testing::ValuesIn(Forms),
    [](const testing::TestParamInfo<Form>& info) { return screens_test::testNameOf(info.param.formCode); });
