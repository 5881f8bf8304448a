#include "tests/app/EditCheckFixture.h"

#include "app/modValidationCalculation.h"
#include "platform/component/ComponentFactory.h"
#include "platform/report/Report.h"

namespace tests {

void EditCheckFixture::SetUp()
{
    ProgramFixture::SetUp();
    startToLogon();
    // addFailure() inserts without naming columns, so its values must follow this column order.
    execute("CREATE TABLE BridgeFailures (FiscalYear INTEGER, PeriodID INTEGER, CountyID INTEGER, "
            "SchoolDistrictID INTEGER, School_ID INTEGER, Table_Name TEXT, FieldName TEXT, Where_Clause TEXT, "
            "Error_Check TEXT, Form_No INTEGER, Line_Name TEXT, Error_Msg TEXT, Error_Type TEXT, "
            "Where_Clause_Description TEXT, Res_County_ID INTEGER, Res_School_District_ID INTEGER, "
            "Line_Name2 TEXT, Caption TEXT, Column_No TEXT)");
    configure(QStringLiteral("BridgeRules"), QStringLiteral("BridgeSums"), QStringLiteral(APP_TEST_COMPONENT_DIR));

    screen.ReportYear = 2017;
    screen.ReportPeriod = 2;
    screen.PeriodText = QStringLiteral("P-2");
    screen.FiscalYearText = QStringLiteral("FY 2017-18");
    screen.CountyID = 51;
    screen.CountyName = QStringLiteral("Marrowmere");
    screen.DistrictID = 61010;
    screen.DistrictName = QStringLiteral("Alder Creek Elementary School District");
    screen.SchoolId = 0;
    screen.formname = QStringLiteral("ATT_SD");
    screen.FormNo = 21;
    screen.FormDisplayName = QStringLiteral("Attendance School District");
    screen.FormDisplayTitle = QStringLiteral("Attendance - School District");

    // The viewer holds a pointer to this fixture, so TearDown() must remove it before the fixture
    // is gone.
    app::modValidationCalculation::setErrorReportViewer([this](platform::report::Report& report) {
        shownReports.push_back(report.layoutPages());
        shownCaptions.push_back(report.caption());
        shownPdfProposals.push_back(report.pdfFolder() + report.pdfFileName());
    });
}

void EditCheckFixture::TearDown()
{
    app::modValidationCalculation::setErrorReportViewer({});
    platform::component::setComponentFolder(QStringLiteral(VENTRASOL_COMPONENT_DIR));
    ProgramFixture::TearDown();
}

// The names are written first, then the folder is set, and only then does ComponentStatus() bind,
// because binding uses both. Type 1 gets the validation name and any other type the calculation
// name.
void EditCheckFixture::configure(const QString& validate, const QString& calculate, const QString& folder,
    bool notPresent)
{
    execute("UPDATE ComponentConfiguration SET ComponentName = CASE ComponentTypeID WHEN 1 THEN ? ELSE ? END "
            "WHERE Fiscal_Year = 2017 AND Period_ID = 2",
        {validate, calculate});
    platform::component::setComponentFolder(folder);
    platform::ui::ScriptedPrompter binding;
    // A message is scripted only when the component should be missing; ComponentStatus() must then
    // answer false.
    if (notPresent)
        binding.expect(platform::ui::PromptKind::Message);
    EXPECT_EQ(app::modValidationCalculation::ComponentStatus(2017, 2), !notPresent);
}

void EditCheckFixture::addFailure(const Failure& f)
{
    // Used twice, as the condition itself and as its description. The line name is also stored
    // twice, in Line_Name and Line_Name2.
    const QString where = QStringLiteral("Fiscal_Year = 2017 AND Period_ID = 2 AND County_ID = 51 "
                                         "AND School_District_ID = 61010 AND School_ID = 0");
    execute("INSERT INTO BridgeFailures VALUES (2017, 2, 51, 61010, 0, 'ATT_SD', ?, ?, '.', 21, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?)",
        {f.field, where, f.line, f.message, f.type, where, f.resCounty, f.resDistrict, f.line, f.caption, f.column});
}

QStringList EditCheckFixture::errorLog()
{
    QStringList rows;
    for (const QString& row : dump(QStringLiteral("Error_Log"))) {
        const QStringList c = row.split(QLatin1Char('|'));
        // Picks columns by their position in Error_Log, with the type (14) before the message
        // (13). A column added before these, or a "|" inside a value, would shift them.
        rows << QStringList{c[6], c[12], c[14], c[13], c[16], c[17]}.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace tests
