// The forms whose band or stretch is kept whole on one page, printed through
// the program's own form printing on the demo installation for an LEA that
// prints them: the page header filled from the LEA's directory row (a charter
// school's title with the blank line its funding type gives it), its saved
// rows read by the form's report query, three rows of districts of residence
// where the form keeps one row a district. With names of 45 and of 61
// characters (the district, the charter school and the districts of
// residence), which wrap in the header and in the body, each prints as many
// pages as with the demo directory's names, no kept band or kept stretch
// divided between pages, no page with only its page header and footer, and
// every text whole and clear of the others.
#include "core/Globals.h"
#include "platform/report/Report.h"
#include "printing/PrintForm.h"
#include "tests/printing/ReportRunFixture.h"
#include "tests/screens/EveryReport.h"
#include "tests/support/DividedControls.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedLines.h"
#include "tests/support/PrintedTextFits.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace platform::report;

// The names of one printing: the LEA's district's, the charter school's, and
// the districts' of residence of its rows.
struct Names {
    const char* label;
    QString district;
    QString school;
    QString residence;
};

const QString District45 = QStringLiteral("Lower Saltmarsh Joint Unified School District");
const QString District61 = QStringLiteral("Marrowmere and Fenwick Counties Joint Unified School District");

// The demo directory's names stay as they are.
const Names DemoNames{"demo names", {}, {}, QStringLiteral("Brightwater Elementary School District")};
const Names LongNames[] = {
    {"names of 45 characters", District45, QStringLiteral("Alder Creek Community Charter Academy of Arts"),
        District45},
    {"names of 61 characters", District61,
        QStringLiteral("Alder Creek Community Charter Academy for Arts and Technology"), District61},
};

// Where a form's rows keep their district of residence: its columns of the
// county's and the district's code and name. No table: one row an LEA.
struct ResidenceColumns {
    const char* countyId;
    const char* countyName;
    const char* districtId;
    const char* districtName;
};

struct Form {
    const char* formCode; // the form printed
    qint16 choice;        // the report of the charter report choice; 0: the form has no choice
    const char* table;    // the table its rows are saved in
    tests::Lea lea;
    qint32 period;
    const char* figure;   // a figure column the rows fill
    std::optional<ResidenceColumns> residence;

    friend void PrintTo(const Form& form, std::ostream* out)
    {
        *out << form.formCode;
        if (form.choice)
            *out << " report " << form.choice;
    }
};

constexpr ResidenceColumns ResColumns{"RES_COUNTY_ID", "RES_COUNTY_NAME", "RES_SCHOOL_DISTRICT_ID",
    "RES_SCHOOL_DISTRICT_NAME"};
constexpr ResidenceColumns ResNameColumns{"RES_COUNTY_ID", "ResCountyName", "RES_SCHOOL_DISTRICT_ID",
    "ResSchoolDistName"};

const tests::Lea AlderCreekArtsCharter{51, 61010, 5130041};
const tests::Lea QuarryHill{51, 61040, 0};
const tests::Lea CountyOffice{51, 10512, 0};
const tests::Lea SaltmarshCharterAcademy{51, 61050, 5130061};

// The county office's attendance and the all-charter district's form keep one row an LEA.
const Form Forms[] = {
    {"ATTCS", 3, "AttCsADAAllocation", AlderCreekArtsCharter, 2, "RegularADA_GradesTKTO3", ResColumns},
    {"CS_BA", 0, "CS_BA", AlderCreekArtsCharter, 2, "RegularADA_GradesTKTO3", ResColumns},
    {"ATT_SD_BAOE", 0, "ATT_SD_BAOE", QuarryHill, 2, "RegularADA_GradesTKTO3", ResColumns},
    {"ATT_SD_BS", 0, "ATT_SD_BS", QuarryHill, 2, "RegularADA_GradesTKTO3", ResColumns},
    {"ATTCOEDISTFUNDADA", 0, "ATTCOEDISTFUNDADA", CountyOffice, 2, "CountyCommunitySchools_GradesTKTO3",
        ResNameColumns},
    {"ATTCOE", 0, "ATTCOE", CountyOffice, 2, "CountyGroupHomeInstitutionPupilsElementary", std::nullopt},
    {"ATTCSACD", 1, "ATTCSACD", SaltmarshCharterAcademy, 2, "RegularADA_GradesTKTO3_Res", std::nullopt},
    {"COUNTYTOLVERNDATAADJ", 0, "CountyTOLVERNDataAdj", CountyOffice, 2, "InformationDayEnrollment", ResNameColumns},
    {"COUNTYTOLVERNDATAAUDITADJ", 0, "CountyTOLVERNDataAuditAdj", CountyOffice, 3, "CountforJuvCourtStEC",
        ResColumns},
};

// The districts of residence of the three rows of a form that keeps one a district.
constexpr qint32 ResidenceDistricts[] = {61020, 61030, 61060};

// What one printing showed: its pages and what is wrong with them.
struct Printed {
    int pages = 0;
    QString title;          // the title as the first page prints it
    int districtLineHeight = 0;
    QStringList faults;     // divided kept stretches, bare pages, cut and overprinted texts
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

class KeptBandsWithLongNames : public printing_test::ReportRunFixture, public testing::WithParamInterface<Form> {
protected:
    void TearDown() override
    {
        if (m_previousWindow)
            printing::modMain::setReportWindow(*m_previousWindow);
        printing_test::ReportRunFixture::TearDown();
    }

    // Names the LEA's district and school in the directory, saves the form's
    // rows and status row, and prints the form through the form printing as
    // its screen's Print does, the report shown in the report window.
    // With `sample`, the report is also written to the report samples' folder.
    Printed print(const Names& names, bool sample = false)
    {
        const Form& form = GetParam();
        const tests::Lea& lea = form.lea;
        if (!names.district.isEmpty())
            execute("UPDATE KIV_LEAS SET SCHOOL_DISTRICT_NAME = ? WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?",
                {names.district, lea.county, lea.district});
        if (!names.school.isEmpty() && lea.school != 0)
            execute("UPDATE KIV_LEAS SET SCHOOL_NAME = ? WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                    "AND SCHOOL_ID = ?",
                {names.school, lea.county, lea.district, lea.school});
        const QString table = QLatin1String(form.table);
        execute(QStringLiteral("DELETE FROM %1").arg(table));
        const QString keys = QStringLiteral("FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ")
            + QLatin1String(form.figure);
        if (const auto& res = form.residence) {
            for (const qint32 district : ResidenceDistricts)
                execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (2017, ?, ?, ?, ?, 12, 51, "
                                       "'Marrowmere', ?, ?)")
                            .arg(table, keys, QLatin1String(res->countyId), QLatin1String(res->countyName),
                                QLatin1String(res->districtId), QLatin1String(res->districtName)),
                    {form.period, lea.county, lea.district, lea.school, district, names.residence});
        } else {
            execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (2017, ?, ?, ?, ?, 12)").arg(table, keys),
                {form.period, lea.county, lea.district, lea.school});
        }
        const QString formCode = QLatin1String(form.formCode);
        execute("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE) SELECT FORM_NO, "
                "?, ?, ?, ?, 2017, 3, 0, 4242, '2017-10-01T09:00:00' FROM OZR_MULV_FORMS WHERE FORM_NAME = ?",
            {lea.county, lea.district, lea.school, form.period, formCode});

        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(form.period);
        selectScreen(formCode, lea);
        Printed printed;
        const auto window = printing::modMain::setReportWindow([&printed, sample](Report& report) {
            const PageModel model = report.layoutPages();
            printed.pages = model.pageCount();
            if (const auto title = model.pages.front().itemsOf(QStringLiteral("lblformname")); title.size() == 1)
                printed.title = title.front()->text;
            if (const auto line = model.pages.front().itemsOf(QStringLiteral("lblDistrictName")); line.size() == 1)
                printed.districtLineHeight = line.front()->rect.height();
            printed.faults << tests::dividedKeptStretches(report, model) << barePages(report, model)
                           << tests::cutPrintedTexts(model);
            for (int p = 0; p < model.pageCount(); ++p)
                printed.faults << tests::textsPrintedOver(model.pages[size_t(p)], p + 1);
            if (sample) {
                EXPECT_TRUE(report.exportPdf(QDir(tests::reportSampleFolder())
                        .filePath(report.name() + QStringLiteral("-61-character-names.pdf"))));
            }
        });
        if (!m_previousWindow)
            m_previousWindow = window;
        core::clsGlobalParam context;
        core::gGlobalParam.CopyTo(context);
        QString key = formCode;
        core::gReportSelection = form.choice;
        printing::modMain::mPrintForm(context, key, false, form.choice != 0);
        return printed;
    }

private:
    std::optional<printing::modMain::ReportWindow> m_previousWindow;
};

} // namespace

TEST_P(KeptBandsWithLongNames, EachBandPrintsWholeOnOnePageAsWithTheDemoNames)
{
    const Form& form = GetParam();
    const Printed demo = print(DemoNames);
    ASSERT_GT(demo.pages, 0) << "nothing printed";
    EXPECT_EQ(demo.faults.join(u'\n').toStdString(), "");
    // A charter school's funding type gives the title its blank second line.
    EXPECT_EQ(demo.title.contains(u'\n'), form.lea.school != 0) << demo.title.toStdString();
    for (const Names& names : LongNames) {
        SCOPED_TRACE(names.label);
        const bool longest = &names == &LongNames[1];
        const Printed printed = print(names, longest);
        EXPECT_EQ(printed.pages, demo.pages);
        EXPECT_EQ(printed.title, demo.title);
        EXPECT_EQ(printed.faults.join(u'\n').toStdString(), "");
        // The names of 61 characters wrap the page header's district line.
        if (longest) {
            EXPECT_GT(printed.districtLineHeight, 240);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, KeptBandsWithLongNames, testing::ValuesIn(Forms),
    [](const testing::TestParamInfo<Form>& info) { return screens_test::testNameOf(info.param.formCode); });
