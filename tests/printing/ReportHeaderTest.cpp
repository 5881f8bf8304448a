/*
 * Checks which captions headerFirstPass and headerRecoveryPass write into a report's header
 * labels. Each test fills a report from headerLayout, hands it to a pass together with a form
 * context and a data row, and reads the captions back through text(). The labels start with the
 * caption "design", so a label that still reads "design" was left alone, while an empty one was
 * written with empty text. The row comes from reportRow or from a query on the test database, and
 * its ids differ from those of the context, which shows which of the two a label was taken from.
 */
#include "printing/ReportHeader.h"

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "printing/BuildAllocationReportQuery.h"
#include "printing/PrintContext.h"
#include "tests/printing/PrintingFixture.h"

#include <gtest/gtest.h>

namespace printing_test {

namespace {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::Recordset;
using namespace platform::report;
using namespace printing;

// A report with every label the header step may write.
ReportLayout headerLayout()
{
    // The starting caption marks a label that no pass has touched. Changing the word means
    // changing every expectation of "design" below.
    auto label = [](const char* name) {
        return ControlLayout{.kind = ControlKind::Label, .name = QString::fromLatin1(name), .rect = {0, 0, 100, 100},
            .caption = QStringLiteral("design")};
    };
    SectionLayout header{.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader};
    for (const char* name : {"lblFormName", "LBLFISCALYEAR", "LBLPERIOD", "lblCertKey", "lblCountyID", "lblCountyName",
             "lblDistrictID", "lblDistrictName", "lblSchoolID", "lblName", "lblAu", "lblLea"})
        header.controls.push_back(label(name));
    SectionLayout detail{.name = QStringLiteral("Section3"), .kind = SectionKind::Detail};
    for (const char* name : {"lblNssSchoolID", "lblFYCountyID", "lblFYDistrictID", "lblFYSchoolID"})
        detail.controls.push_back(label(name));
    return ReportLayout{.name = QStringLiteral("rptHeader"), .sections = {header, detail}};
}

// Builds a one-row recordset that the caller owns. Values are set by position, so the setValue
// calls must stay in the order of the field list. The row is left current, ready for a pass to
// read.
std::unique_ptr<Recordset> reportRow(qint32 school)
{
    auto row = Recordset::createInMemory({FieldDefinition(QStringLiteral("school_district_name")),
        FieldDefinition(QStringLiteral("county_name")), FieldDefinition(QStringLiteral("school_name")),
        FieldDefinition(QStringLiteral("charter_no")), FieldDefinition(QStringLiteral("SELPA_Name")),
        FieldDefinition(QStringLiteral("SELPA_AU_Name")), FieldDefinition(QStringLiteral("CERT_KEY")),
        FieldDefinition(QStringLiteral("kiv_leas.county_id")), FieldDefinition(QStringLiteral("kiv_leas.school_district_id")),
        FieldDefinition(QStringLiteral("kiv_leas.school_id"))});
    row->addNew();
    row->setValue(0, Value(QStringLiteral("Quarry Hill Unified")));
    row->setValue(1, Value(QStringLiteral("Marrowmere")));
    row->setValue(2, Value(QStringLiteral("Granite Small")));
    row->setValue(3, Value(QStringLiteral("12")));
    row->setValue(4, Value());
    row->setValue(5, Value(QStringLiteral("North AU")));
    // As eight hexadecimal digits 77 would read 0000004D. The tests expect 000000FF, which shows
    // that the number printed is not taken from this column.
    row->setValue(6, Value(77));
    // The ids are shorter than their printed widths, so padding shows: county 1 becomes 01 and
    // district 2345 becomes 02345 in the foster youth labels.
    row->setValue(7, Value(1));
    row->setValue(8, Value(2345));
    row->setValue(9, Value(school));
    row->update();
    row->moveFirst();
    return row;
}

class ReportHeaderTest : public PrintingFixture {
protected:
    QString text(const char* section, const char* control)
    {
        return report->section(QLatin1String(section)).control(QLatin1String(control)).caption();
    }
    // Takes the district context and replaces the form name, so the cases differ in nothing but
    // the form and the row.
    PrintContext context(const char* form)
    {
        PrintContext c = PrintContext::of(districtContext());
        c.formName = QString::fromLatin1(form);
        return c;
    }
    std::unique_ptr<Report> report = std::make_unique<Report>(headerLayout());
};

} // namespace

TEST_F(ReportHeaderTest, TheLeaLabelsFollowTheFormsHeaderRule)
{
    struct Case {
        const char* form;
        qint32 school;
        const char* districtName;
        const char* districtId;
        const char* schoolId;
        const char* section3; // lblNssSchoolID or lblFYSchoolID
    };
    // School 0 leaves the school label empty, 67 gives 0000067 and -1 gives -0000001, each
    // followed by two blanks and the charter number 12. OTHERFORM adds the school name to the
    // district. NSS and FOSTERYOUTHNSHS move the school id to a label of Section3, and
    // SELPAADAALLOC shows the context's district 64733 instead of the row's 2345.
    const std::vector<Case> cases{
        {"ATT_SD", 0, "District: Quarry Hill Unified", "2345", "", "design"},
        {"OTHERFORM", 67, "District: Quarry Hill Unified : Granite Small", "2345", "0000067  12", "design"},
        {"ATT_SD", -1, "District: Quarry Hill Unified", "2345", "-0000001  12", "design"},
        {"NSS", 67, "District: Quarry Hill Unified", "2345", "", "0000067"},
        {"FOSTERYOUTHNSHS", 67, "District: Quarry Hill Unified", "2345", "", "0000067"},
        {"SELPAADAALLOC", 67, "District: Quarry Hill Unified", "64733", "0000067  12", "design"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.school));
        // A new report for each case, or captions written by the case before would hide a label
        // that this one leaves alone.
        report = std::make_unique<Report>(headerLayout());
        auto row = reportRow(c.school);
        std::unique_ptr<platform::db::Recordset> status;
        headerFirstPass(*report, context(c.form), *row, status);
        EXPECT_EQ(text("Section1", "lblDistrictName"), QString::fromLatin1(c.districtName));
        EXPECT_EQ(text("Section1", "lblDistrictID"), QString::fromLatin1(c.districtId));
        EXPECT_EQ(text("Section1", "lblSchoolID"), QString::fromLatin1(c.schoolId));
        // The two small school forms write different labels of Section3. For the other forms
        // lblNssSchoolID is read to show that it stays untouched.
        const char* section3 = QByteArray(c.form) == "FOSTERYOUTHNSHS" ? "lblFYSchoolID" : "lblNssSchoolID";
        EXPECT_EQ(text("Section3", section3), QString::fromLatin1(c.section3));
        EXPECT_EQ(text("Section1", "lblCertKey"), u"Certificate Number: 000000FF");
    }
    // Reads the report of the last case, SELPAADAALLOC, so that case must stay last. The row's own
    // county is 1.
    EXPECT_EQ(text("Section1", "lblCountyID"), u"19"); // the allocation forms: the working context's county
}

TEST_F(ReportHeaderTest, FosterYouthAndSelpaScreensGetTheirOwnLabels)
{
    auto row = reportRow(67);
    std::unique_ptr<platform::db::Recordset> status;
    headerFirstPass(*report, context("FOSTERYOUTHNSHS"), *row, status);
    EXPECT_EQ(text("Section3", "lblFYCountyID"), u"01");
    EXPECT_EQ(text("Section3", "lblFYDistrictID"), u"02345");
    EXPECT_EQ(text("Section1", "lblName"), u"design");
    // The second pass works on the same report, so lblName had to be checked for "design" before
    // this call overwrites it.
    headerFirstPass(*report, context("SECOSTPOOL"), *row, status);
    EXPECT_EQ(text("Section1", "lblName"), u""); // a Null name shows empty
    EXPECT_EQ(text("Section1", "lblAu"), u"North AU");
    EXPECT_EQ(text("Section1", "lblLea"), u"Quarry Hill Unified");
}

// The SELPA labels read the directory's columns through a report row joined with it.
TEST_F(ReportHeaderTest, TheSelpaLabelsComeFromTheDirectoryRowOfTheReport)
{
    // The names must be in the directory before the query runs, since the row read below is what
    // carries them to the labels.
    execute(QStringLiteral("UPDATE KIV_LEAS SET SELPA_NAME = 'Marrowmere SELPA', SELPA_AU_NAME = 'Quarry Hill AU'"));
    QString table = QStringLiteral("ATT_SD");
    const auto query = modMain::BuildAllocationReportQuery(QStringLiteral("ATT_SD"), table, 2017, 19, 2, 64733, 0, 1, 0);
    auto row = core::gAdoUtils->getNewRecordSet(query.sql, query.params);
    // Stops here when the query finds nothing, as the pass needs a current row.
    ASSERT_FALSE(row->eof());
    std::unique_ptr<platform::db::Recordset> status;
    headerFirstPass(*report, context("SECOSTPOOL"), *row, status);
    EXPECT_EQ(text("Section1", "lblName"), u"Marrowmere SELPA");
    EXPECT_EQ(text("Section1", "lblAu"), u"Quarry Hill AU");
    EXPECT_EQ(text("Section1", "lblLea"), u"Quarry Hill Unified");
}

TEST_F(ReportHeaderTest, TheRecoveryPassWritesFewerLabelsAndNeedsTheStatusRowOfACertifiedRow)
{
    auto row = reportRow(67);
    std::unique_ptr<platform::db::Recordset> status;
    headerRecoveryPass(*report, context("NSS"), *row, status);
    // The first pass leaves the school name out for NSS and puts the id into Section3. The
    // recovery pass does neither: it names the school beside the district and fills lblSchoolID.
    EXPECT_EQ(text("Section1", "lblDistrictName"), u"District: Quarry Hill Unified : Granite Small");
    EXPECT_EQ(text("Section1", "lblSchoolID"), u"0000067  12");
    EXPECT_EQ(text("Section3", "lblNssSchoolID"), u"design");
    EXPECT_EQ(text("Section1", "lblCertKey"), u"Certificate Number: 000000FF");

    // The report and the data row stay the same, so the deleted status rows are the one thing that
    // makes the second call throw.
    execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS"));
    EXPECT_ANY_THROW(headerRecoveryPass(*report, context("NSS"), *row, status));
}

} // namespace printing_test
