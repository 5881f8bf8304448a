// Which way up the entry-screen forms print: the forms that set no page of
// their own print portrait, from the screen and in a report run, beside forms
// that print landscape.
#include "app/GetReport.h"
#include "platform/report/PrinterService.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "printing/PrintForm.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedTextFits.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace printing_test {

namespace {

using printing::modMain::mPrintForm;
using printing::modMain::ReportWindow;
using printing::modMain::setReportWindow;

constexpr qint32 School = 67;

class FormReportOrientations : public PrintingFixture {
protected:
    QString schema() const override
    {
        return PrintingFixture::schema()
            + QStringLiteral(
                "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                "SCHOOL_DISTRICT_NAME, SCHOOL_NAME, CHARTER_NO, LEA_TYPE, STAT_TYPE) VALUES (2017, 19, 64733, 67, "
                "'Marrowmere', 'Quarry Hill Unified', 'Granite Ridge Community Charter Academy', '1234', 4, 'OPEN');"
                "INSERT INTO AICF (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "AdultsInCorrectionalFacilities, AICFParticipation) VALUES (2017, 2, 19, 64733, 0, 1234.5, 1);"
                "INSERT INTO AttCoeCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "CeaseOperationYN, SiteType, ProbationHigh) VALUES (2017, 2, 19, 64733, 67, 0, 'Combination', 3.25);"
                "INSERT INTO AttCoeCsTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "TrackNumber, NumberOfSchDayMT) VALUES (2017, 2, 19, 64733, 67, 1, 160);"
                "INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                "VALUES (2017, 2, 19, 64733, 67);"
                "INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, "
                "full_period, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE) VALUES (64733, 19, 2017, 2, 0, 'K', 0, 30, 2);");
    }

    void SetUp() override
    {
        PrintingFixture::SetUp();
        previous = setReportWindow([this](platform::report::Report& report) {
            ++shown;
            EXPECT_TRUE(report.exportPdf(pdf));
        });
        // A printer on its side: the print decides the page.
        platform::report::printerService().setOrientation(2);
        platform::report::printerService().overrideInstalledPrinterCount(1);
    }
    void TearDown() override
    {
        setReportWindow(previous);
        platform::report::printerService().setOutputFile(QString());
        platform::report::printerService().overrideInstalledPrinterCount(std::nullopt);
        platform::report::printerService().setOrientation(1);
        PrintingFixture::TearDown();
    }

    // Prints the form's report of `choice` for the LEA `school`, from its
    // screen or in a report run, into the test's PDF file.
    void print(const char* form, qint32 school, qint16 choice, bool run)
    {
        QFile::remove(pdf);
        core::gGlobalParam.SchoolId = school;
        core::gReportSelection = choice;
        core::gBatchPrint = run;
        if (run)
            platform::report::printerService().setOutputFile(pdf);
        core::clsGlobalParam context = districtContext();
        context.formname = QString::fromLatin1(form);
        QString key = context.formname;
        mPrintForm(context, key, false, true);
        core::gBatchPrint = false;
    }

    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ReportWindow previous;
    int shown = 0;
};

struct Case {
    const char* form;
    qint32 school;
    qint16 choice;
    const char* key; // the report table's key of the report printed
    int madeOrientation;
    bool landscape; // the page it prints on
};

const Case Cases[] = {
    {"AICF", 0, 1, "AICF", 0, false},
    {"ATTCOECS", School, 1, "ATTCOECS", 0, false},
    {"ATTCOECS", School, 2, "ATTCOECSTRACK", 0, false},
    // The class size form turns its page when it prints.
    {"BRL_SD_CSP_NEW", 0, 1, "BRL_SD_CSP_NEW", 0, true},
    {"ATTCS", School, 1, "ATTCS", 2, true},
};

} // namespace

TEST_F(FormReportOrientations, EachFormPrintsOnItsPageFromTheScreenAndInAReportRun)
{
    const QByteArray portrait("/MediaBox [0 0 612 792]");
    const QByteArray landscape("/MediaBox [0 0 792 612]");
    for (const Case& c : Cases) {
        for (const bool run : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (run ? " in a report run" : " from its screen"));
            print(c.form, c.school, c.choice, run);
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const int pages = tests::pdfPageCount(pdf);
            EXPECT_GE(pages, 1);
            EXPECT_EQ(bytes.count(c.landscape ? landscape : portrait), pages);
            EXPECT_EQ(bytes.count(c.landscape ? portrait : landscape), 0);
        }
    }
}

// As the report table makes them: the forms that print portrait set no page
// of their own and follow the printer, and every control they show stands
// within the 10800 twips between the margins of a portrait letter page, as a
// landscape form's stand within the 14400 of a landscape page. Every caption
// prints whole.
TEST_F(FormReportOrientations, TheReportTableMakesEachFormForThePageItPrintsOn)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.key);
        const auto report = app::modMain::GetReport(QString::fromLatin1(c.key));
        ASSERT_TRUE(report);
        EXPECT_EQ(report->orientation(), c.madeOrientation);
        const int pageWidth = c.landscape ? 15840 - 1440 : 12240 - 1440;
        for (const platform::report::ReportSection& section : report->sections()) {
            for (const platform::report::ReportControl& control : section.controls()) {
                if (!control.visible())
                    continue;
                EXPECT_LE(control.layout().rect.left() + control.layout().rect.width(), pageWidth)
                    << section.name().toStdString() << " " << control.name().toStdString();
            }
        }
        platform::report::printerService().setOrientation(c.landscape ? 2 : 1);
        EXPECT_EQ(tests::cutPrintedTexts(report->layoutPages()), QStringList());
    }
}

} // namespace printing_test
