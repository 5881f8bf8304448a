#include "tests/printing/InfantFundingFixture.h"

#include "screens/county/INFANTFUNDING/rptInfantFundingAllocationData.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingJustification.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingTransfer.h"
#include "tests/support/PdfText.h"

namespace printing_test {

using namespace platform::report;

namespace {

std::unique_ptr<Report> entitlement()
{
    return InfantFundingFixture::layout(QStringLiteral("rptInfantFundingAllocation"),
        {QStringLiteral("SchoolDistrictName"), QStringLiteral("C19"), QStringLiteral("LineItem1")});
}

// The screen's own layouts, and a fixture for the entitlement worksheet.
constexpr app::ScreenCatalogueLine Lines[] = {
    {"INFANTFUNDINGJUSTIFICATION", nullptr, &screens::county::createRptInfantFundingJustification},
    {"INFANTFUNDINGTRANSFER", nullptr, &screens::county::createRptInfantFundingTransfer},
    {"INFANTFUNDINGALLOCATIONDATA", nullptr, &screens::county::createRptInfantFundingAllocationData},
    {"INFANTFUNDINGBP", nullptr, &entitlement},
};

} // namespace

std::unique_ptr<Report> InfantFundingFixture::layout(
    const QString& name, const QStringList& boxes, const QStringList& hiddenLabels)
{
    std::vector<ControlLayout> header;
    int left = 0;
    int top = 0;
    for (const char* label : {"lblFormName", "LBLFISCALYEAR", "LBLPERIOD", "lblCountyName", "lblCountyID",
             "lblDistrictName", "lblDistrictID", "lblCertKey", "lblName", "lblAu", "lblLea"}) {
        header.push_back({.kind = ControlKind::Label, .name = QLatin1String(label), .rect = {left, top, 5200, 240}});
        left = left == 0 ? 5400 : 0;
        top += left == 0 ? 260 : 0;
    }
    std::vector<ControlLayout> detail;
    int boxTop = 0;
    for (const QString& box : boxes) {
        detail.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txt") + box, .rect = {0, boxTop, 9000, 240},
            .dataField = box});
        boxTop += 260;
    }
    for (const QString& hidden : hiddenLabels) {
        detail.push_back({.kind = ControlKind::Label, .name = hidden, .rect = {0, boxTop, 9000, 240},
            .caption = hidden == u"lblSELPACaption" ? QStringLiteral("Sending / Receiving SELPA AU")
                                                     : QStringLiteral("Transfering in / Transfering out SELPA District"),
            .visible = false});
        boxTop += 260;
    }
    return std::make_unique<Report>(ReportLayout{
        .name = name,
        .sections = {
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = top + 300, .controls = header},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = boxTop + 60, .controls = detail},
            {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 600,
                .controls = {{.kind = ControlKind::Label, .name = QStringLiteral("lblVersion"), .rect = {0, 0, 3000, 240}},
                    {.kind = ControlKind::Label, .name = QStringLiteral("label4"), .rect = {0, 260, 6000, 240}}}},
        },
    });
}

void InfantFundingFixture::SetUp()
{
    CertificationRunFixture::SetUp();
    m_pause = core::Utilities::setTimeProcessPause(0);
    platform::report::printerService().setOutputFile(printed());
    app::installScreenCatalogue(Lines);
    logOnAs("Helen Stroud");
    execute("UPDATE KIV_LEAS SET SELPA_NAME = 'Marrowmere Regional SELPA'");
    execute("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, Justification) "
            "VALUES (2017, 2, 51, 61040, 5199001, 'Toddlers need two more aides')");
    execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, "
            "CERTIFICATE_NUMBER) VALUES (102, 51, 61040, 5199001, 2, 2017, 6699)");
    core::gReportLog.clear();
}

void InfantFundingFixture::TearDown()
{
    screens::installScreenCatalogue();
    platform::report::printerService().setOutputFile(QString());
    core::Utilities::setTimeProcessPause(m_pause);
    CertificationRunFixture::TearDown();
}

QString InfantFundingFixture::printedText() const
{
    return QFile::exists(printed()) ? tests::pdfText(printed()) : QString();
}

} // namespace printing_test
