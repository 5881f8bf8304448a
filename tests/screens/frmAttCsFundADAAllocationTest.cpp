#include "screens/charter/ATTCSFUNDADAALLOCATION/rptAttCsFundADAAllocation.h"

#include "core/Globals.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using platform::Value;
using platform::ui::PromptKind;
using screens::charter::frmAttCsFundADA;

constexpr qint32 County = 51;
constexpr qint32 Year = 2017;
constexpr qint32 District = 10512;
constexpr qint32 School = 5130021; // Marrowmere Community Charter, charter type 1
constexpr qint32 FormNo = 512;
const QString Marrowmere = QStringLiteral("Marrowmere");
const QString Brightwater = QStringLiteral("Brightwater Elementary School District");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");

// The Marrowmere Community Charter at P-2, its funded ADA row saved, as its
// own contact opens it from the main window.
class frmAttCsFundADAAllocationTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Rafael Okonkwo"));
        setPeriod(2);
        selectScreen(QStringLiteral("ATTCSFUNDADA"), {County, District, School});
        execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, IsMulti, "
                               "NumberOfSchDayST, SiteType) VALUES (?, 2, ?, ?, ?, 0, 0, '__/__/____', 0, 180, "
                               "'Site-based')"),
            {Year, County, District, School});
        execute(QStringLiteral("INSERT INTO AttCsFundADA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, NumberOfSchDayST) VALUES (?, 2, ?, ?, ?, 180)"),
            {Year, County, District, School});
        // The status row the funded ADA screen's save wrote.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = ?"), {FormNo});
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                               " SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE,"
                               " CERTIFICATE_NUMBER) VALUES (?, 2, ?, ?, ?, ?, 1, 0, 0, '2017-10-01T09:00:00', 77)"),
            {Year, County, District, School, FormNo});
    }

    void insertAllocation(qint32 residence, double communityTK3 = 0)
    {
        execute(QStringLiteral("INSERT INTO AttCsFundADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, "
                               "CountyCommunitySchools_GradesTKTO3) VALUES (?, 2, ?, ?, ?, ?, ?, ?)"),
            {Year, County, District, School, County, residence, communityTK3});
    }
    Value allocation(const QString& column, qint32 residence)
    {
        return scalar(QStringLiteral("SELECT ") + column
                + QStringLiteral(" FROM AttCsFundADAAllocation WHERE RES_SCHOOL_DISTRICT_ID = ?"),
            {residence});
    }
    qint64 allocations() { return scalar(QStringLiteral("SELECT COUNT(*) FROM AttCsFundADAAllocation")).toLong(); }
    QString lastPrompt() const
    {
        return prompter.prompts().empty() ? QStringLiteral("<no prompt>") : prompter.prompts().back().text;
    }

    // Prints the allocation report from the funded ADA screen into a PDF and gives its pages' text.
    QStringList printAllocation(const QString& sample)
    {
        const QString pdf = tests::reportSampleFolder() + u'/' + sample;
        QFile::remove(pdf);
        printToPdf(pdf);
        auto funded = openScreen<frmAttCsFundADA>();
        if (!funded)
            return {};
        QTimer::singleShot(0, [] {
            auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->optReportThree->click();
            dialog->cmdClose->click();
        });
        funded->mnuFile_Print->trigger();
        return tests::pdfPages(pdf);
    }
};

// --- The report -------------------------------------------------------------

TEST_F(frmAttCsFundADAAllocationTest, PrintsEachDistrictFromANewPageOverTwoPages)
{
    insertAllocation(61020, -2.5);
    insertAllocation(61040, 1234.5);
    execute(QStringLiteral("UPDATE AttCsFundADAAllocation SET RES_COUNTY_ID = 7, ResCountyName = 'Seventh', "
                           "ResSchoolDistName = 'Quarry Hill', Other_Opportunity = 1, "
                           "Other_SpecializedSecondarySchools = 0, ADATotal_Total_CB = -0.75 "
                           "WHERE RES_SCHOOL_DISTRICT_ID = 61040"));
    // The directory of another year names the school and the districts too.
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                           "SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, STAT_TYPE) SELECT 2018, COUNTY_ID, "
                           "SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, "
                           "STAT_TYPE FROM KIV_LEAS WHERE FISCAL_YEAR = 2017"));
    const QStringList pages = printAllocation(QStringLiteral("frmAttCsFundADAAllocation-print.pdf"));
    ASSERT_EQ(pages.size(), 4) << pages.join(u'\n').toStdString();
    EXPECT_EQ(pages.join(u' ').count(u"County of Residence"), 2);
    // Each band: its residence and D-1 to D-8 on one page, D-9 with its flags
    // and the totals on the next, under the page header again.
    for (int band = 0; band < 2; ++band) {
        const QString& first = pages[2 * band];
        const QString& second = pages[2 * band + 1];
        EXPECT_EQ(tests::firstMissingInOrder(first,
                      {"Charter School Report of Funded County Program ADA", "Marrowmere Community Charter",
                          "County of Residence", "District of Residence", "TK/K-3", "Total",
                          "County Community Schools (Divisor 70/135/175) D-1", "D-8",
                          QStringLiteral("Page %1 of 4").arg(2 * band + 1)}),
            "")
            << first.toStdString();
        EXPECT_FALSE(first.contains(u"D-9")) << first.toStdString();
        EXPECT_EQ(tests::firstMissingInOrder(second,
                      {"Charter School Report of Funded County Program ADA", "Certificate Number",
                          "Other County Operated Programs ADA", "D-9",
                          "Check all that are applicable to the ADA reported on Line D-9:",
                          "Opportunity Schools and Full-Day", "Specialized Secondary Schools", "D-10", "D-11",
                          "Classroom-based ADA Totals (Sum of D-2 through", "D-12",
                          QStringLiteral("Page %1 of 4").arg(2 * band + 2)}),
            "")
            << second.toStdString();
        EXPECT_FALSE(second.contains(u"County of Residence"));
    }
    const QString seventh = pages[0].contains(u"Seventh") ? pages[0] : pages[2];
    const QString flags = pages[0].contains(u"Seventh") ? pages[1] : pages[3];
    const QString other = pages[0].contains(u"Seventh") ? pages[2] : pages[0];
    EXPECT_EQ(tests::firstMissingInOrder(seventh,
                  {"County of Residence 07 Seventh", "District of Residence 61040 Quarry Hill", "D-1 1,234.50"}),
        "")
        << seventh.toStdString();
    EXPECT_EQ(tests::firstMissingInOrder(other, {"County of Residence 51", "61020", "D-1 (2.50)"}), "")
        << other.toStdString();
    // The flags as stored, 1 and 0, and a negative total in parentheses.
    EXPECT_EQ(tests::firstMissingInOrder(flags, {"Full-Day 1", "Specialized Secondary Schools 0", "(0.75)"}), "")
        << flags.toStdString();
}

TEST_F(frmAttCsFundADAAllocationTest, ASchoolWithoutAllocationRowsPrintsNothing)
{
    prompter.expect(PromptKind::Message);
    const QStringList pages = printAllocation(QStringLiteral("frmAttCsFundADAAllocation-empty.pdf"));
    EXPECT_EQ(lastPrompt(), u"No records to print");
    EXPECT_TRUE(pages.isEmpty());
}

} // namespace
