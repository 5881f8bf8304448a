/*
 * Builds a logged-on program state around each test from process-wide globals and environment
 * variables, then takes it apart again. SetUp points the settings and folders at temporary
 * directories, fills the shared context and ends with setPeriod, which needs both in place. The
 * query helpers read the period from that context when called, so a later setPeriod also moves
 * what they look up. TearDown releases the globals, while the environment is put back only in the
 * destructor.
 */
#include "tests/screens/ScreenFixture.h"

#include "app/modMain.h"
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/component/ComponentFactory.h"
#include "platform/db/Connection.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/settings/Settings.h"

#include <QFile>

namespace tests {

ScreenFixture::ScreenFixture() = default;

ScreenFixture::~ScreenFixture()
{
    // Newest first, so a name set twice ends at its first value: with A replaced by B and then C,
    // the list holds A, B, and undoing it restores B, then A.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->value)
            qputenv(it->name, *it->value);
        else
            qunsetenv(it->name);
    }
    platform::reloadSettingsEnvironment();
}

void ScreenFixture::setVariable(const char* name, const QString& value)
{
    // An unset variable stays nullopt, so it is later removed again rather than left set but
    // empty. Only the pointer to the name is kept, so the name must outlive the fixture, as a
    // literal does.
    SavedVariable saved{name, std::nullopt};
    if (qEnvironmentVariableIsSet(name))
        saved.value = qgetenv(name);
    m_saved.push_back(saved);
    qputenv(name, QFile::encodeName(value));
}

void ScreenFixture::SetUp()
{
    ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
    ASSERT_TRUE(m_folders.isValid());
    setVariable("VENTRASOL_HOME", installation.basePath());
    setVariable("XDG_CONFIG_HOME", m_folders.filePath(QStringLiteral("config")));
    platform::setInstallationFolder(installation.basePath());
    platform::reloadSettingsEnvironment();
    platform::component::setComponentFolder(QStringLiteral(VENTRASOL_COMPONENT_DIR));

    // Assigning a fresh object clears whatever an earlier test left in fields not set below.
    core::gGlobalParam = core::clsGlobalParam();
    core::clsGlobalParam& context = core::gGlobalParam;
    context.BasePath = installation.basePath();
    context.UserGroup = 3;
    context.LogonUserGroup = 3;
    context.ReportYear = Year;
    context.FiscalYearText = QStringLiteral("FY 2017-18");
    context.CountyID = County;
    context.DistrictID = District;
    context.SchoolId = 0;
    context.CountyName = QStringLiteral("Marrowmere");
    context.DistrictName = QStringLiteral("Quarry Hill Unified School District");
    context.formname = QStringLiteral("ATT_SD");
    context.FormNo = 21;
    context.FormDisplayName = QStringLiteral("Attendance School District");
    context.FormDisplayTitle = QStringLiteral("Attendance School District");
    context.GradeEditLow = 0;
    context.GradeEditHigh = 12;
    core::gAppVersion = QStringLiteral("17.00");
    core::gPYCorrectionMode = false;
    core::gEntryFormActivated = false;
    core::gAdoUtils = std::make_unique<core::clsMyAdoUtils>();
    // The viewer captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed. Each report adds one list, its pages' texts run together in page order.
    app::modValidationCalculation::setErrorReportViewer([this](platform::report::Report& report) {
        QStringList texts;
        for (const platform::report::Page& page : report.layoutPages().pages) {
            for (const platform::report::PageItem& item : page.items)
                texts << item.text;
        }
        shownErrorReports.push_back(texts);
    });
    setPeriod(2, QStringLiteral("2"));
}

void ScreenFixture::TearDown()
{
    // TearDown also runs when an assertion stops SetUp early, so the connection object may not
    // exist yet.
    if (core::gAdoUtils)
        core::gAdoUtils->CloseConn();
    core::gAdoUtils.reset();
    core::gPeriodMode.clear();
    app::modValidationCalculation::setErrorReportViewer({});
    platform::setInstallationFolder(QString());
}

void ScreenFixture::setPeriod(qint32 period, const QString& mode)
{
    core::gGlobalParam.ReportPeriod = period;
    core::gGlobalParam.PeriodText = app::modMain::periodText(period);
    // Without a mode the period's number serves: 2 gives "2", while 2 with "PY_P2" keeps "PY_P2".
    // gPYCorrectionMode is not changed here.
    core::gPeriodMode = mode.isEmpty() ? QString::number(period) : mode;
    // A failure here returns only from setPeriod; a test body calling it carries on unless it
    // checks for fatal failures itself.
    ASSERT_TRUE(app::modValidationCalculation::ComponentStatus(Year, period));
}

void ScreenFixture::execute(const QString& sql, const std::vector<platform::Value>& params)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    connection.execute(sql, params);
}

platform::Value ScreenFixture::scalar(const QString& sql, const std::vector<platform::Value>& params)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    return connection.scalar(sql, params);
}

// County and district are the fixture's constants, so changing the context's DistrictID does not
// redirect the lookup.
platform::Value ScreenFixture::storedValue(const QString& column)
{
    // The column name comes from the test itself.
    return scalar(QStringLiteral("SELECT \"%1\" FROM ATT_SD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0")
                      .arg(column),
        {Year, core::gGlobalParam.ReportPeriod, County, District});
}

platform::Value ScreenFixture::statusValue(qint32 formNo, const QString& column)
{
    // A column name cannot be bound to a placeholder, so it is put into the text; the values
    // follow in placeholder order, formNo last.
    return scalar(QStringLiteral("SELECT \"%1\" FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                                 "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND FORM_NO = ?")
                      .arg(column),
        {Year, core::gGlobalParam.ReportPeriod, County, District, formNo});
}

} // namespace tests
