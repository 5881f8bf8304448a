/*
 * Prepares and undoes the state the infant funding report tests share: a catalogue of four report
 * layouts, a printer that writes to one PDF file, a logged-on user and one stored SELPA. The base
 * fixture is set up first and torn down last, with the changes made here in between. Tests add
 * their own rows on top, print, and read the file back as text.
 */
#include "tests/printing/InfantFundingFixture.h"

#include "screens/county/INFANTFUNDING/rptInfantFundingAllocation.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocationData.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingJustification.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingTransfer.h"
#include "tests/support/PdfText.h"

namespace printing_test {

using namespace platform::report;

namespace {

// The screen's own layouts.
constexpr app::ScreenCatalogueLine Lines[] = {
    {"INFANTFUNDINGJUSTIFICATION", nullptr, &screens::county::createRptInfantFundingJustification},
    {"INFANTFUNDINGTRANSFER", nullptr, &screens::county::createRptInfantFundingTransfer},
    {"INFANTFUNDINGALLOCATIONDATA", nullptr, &screens::county::createRptInfantFundingAllocationData},
    {"INFANTFUNDINGBP", nullptr, &screens::county::createRptInfantFundingAllocation},
};

} // namespace

void InfantFundingFixture::SetUp()
{
    CertificationRunFixture::SetUp();
    // Keeps the pause it replaces, so that TearDown can put it back.
    m_pause = core::Utilities::setTimeProcessPause(0);
    platform::report::printerService().setOutputFile(printed());
    app::installScreenCatalogue(Lines);
    logOnAs("Helen Stroud");
    execute("UPDATE KIV_LEAS SET SELPA_NAME = 'Marrowmere Regional SELPA'");
    execute("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, Justification) "
            "VALUES (2017, 2, 51, 61040, 5199001, 'Toddlers need two more aides')");
    // The tests look for this number in hexadecimal, padded to eight digits: 6699 is 1A2B, so
    // 00001A2B.
    execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, "
            "CERTIFICATE_NUMBER) VALUES (102, 51, 61040, 5199001, 2, 2017, 6699)");
    // Tests compare the whole log, so it has to start empty.
    core::gReportLog.clear();
}

void InfantFundingFixture::TearDown()
{
    screens::installScreenCatalogue();
    platform::report::printerService().setOutputFile(QString());
    core::Utilities::setTimeProcessPause(m_pause);
    CertificationRunFixture::TearDown();
}

// A file that was not printed reads as an empty string, which is how a test sees that nothing came
// out.
QString InfantFundingFixture::printedText() const
{
    return QFile::exists(printed()) ? tests::pdfText(printed()) : QString();
}

} // namespace printing_test
