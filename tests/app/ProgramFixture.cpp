/*
 * Starts and ends the real program inside a test, on a temporary installation reached through
 * redirected environment variables. SetUp prepares the environment, logOnAs brings up the main
 * window, and selectScreen fills the global context for one LEA and one entry screen, which the
 * window, print and stored-value helpers then rely on. Hooks replace the report windows so that
 * printed pages and error reports can be read as text. TearDown removes the hooks and ends the
 * program before the destructor gives the environment back.
 */
#include "tests/app/ProgramFixture.h"

#include "app/Windows.h"
#include "app/frmLogon.h"
#include "app/mainwindow/ApplicabilityTests.h"
#include "app/mainwindow/EntryScreenOpening.h"
#include "app/mainwindow/EntryScreenRegistry.h"
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/settings/Settings.h"
#include "printing/PrintForm.h"
#include "tests/support/PdfText.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace tests {

ProgramFixture::ProgramFixture() = default;

// Restores in reverse order, so that a variable set twice ends with its oldest value. If it was
// unset, then "a", then "b", the loop first puts back "a" and then removes it.
ProgramFixture::~ProgramFixture()
{
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->value)
            qputenv(it->name, *it->value);
        else
            qunsetenv(it->name);
    }
    platform::reloadSettingsEnvironment();
}

void ProgramFixture::setVariable(const char* name, const QString& value)
{
    // An empty optional means the variable did not exist. qgetenv alone could not tell that from a
    // variable set to an empty text.
    SavedVariable saved{name, std::nullopt};
    if (qEnvironmentVariableIsSet(name))
        saved.value = qgetenv(name);
    m_saved.push_back(saved);
    qputenv(name, QFile::encodeName(value));
}

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
    ASSERT_TRUE(m_folders.isValid());
    const QString runtime = m_folders.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // The XDG base directory specification asks for a runtime folder that only its owner can
    // access.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setVariable("VENTRASOL_HOME", installation.basePath());
    setVariable("XDG_CONFIG_HOME", m_folders.filePath(QStringLiteral("config")));
    setVariable("XDG_RUNTIME_DIR", runtime);
    // Reloaded only after the last variable is set, so that the settings see the complete
    // environment.
    platform::reloadSettingsEnvironment();
}

// The hooks go first: the error report viewer captures this fixture and must not outlive it.
// Windows closed by the exit may still wait for deferred deletion, so they are flushed before the
// next test can find them.
void ProgramFixture::TearDown()
{
    if (m_printHooked)
        printing::modMain::setReportWindow({});
    if (m_reportsCaptured)
        app::modValidationCalculation::setErrorReportViewer({});
    app::modMain::ExitProgram();
    flushDeletedWindows();
    if (m_pause)
        core::Utilities::setTimeProcessPause(*m_pause);
}

app::modMain::StartOutcome ProgramFixture::start()
{
    return app::modMain::Main({QStringLiteral(VENTRASOL_COMPONENT_DIR)});
}

void ProgramFixture::startToLogon()
{
    ASSERT_EQ(start(), app::modMain::StartOutcome::Running);
}

// Works from any state: at the logon window it logs on directly, with a main window open it logs
// out first, and otherwise it starts the program. Checks here are EXPECT because the ASSERT macros
// need a function that returns void.
app::frmMain& ProgramFixture::logOnAs(const QString& contact)
{
    if (!visibleWindow<app::frmLogon>() && app::frmMain::instance()) {
        // Set before close(), so that the mark is already there when the closing window is
        // handled.
        core::gLogOut = QStringLiteral("LogOut");
        app::frmMain::instance()->close();
        flushDeletedWindows();
    }
    if (!visibleWindow<app::frmLogon>()) {
        EXPECT_EQ(start(), app::modMain::StartOutcome::Running);
    }
    app::frmLogon* logon = visibleWindow<app::frmLogon>();
    EXPECT_NE(logon, nullptr);
    if (logon) {
        // findText gives -1 for an unknown contact, which the next check reports together with the
        // name.
        const int entry = logon->dcmUser->findText(contact);
        EXPECT_GE(entry, 0) << contact.toStdString();
        logon->dcmUser->setCurrentIndex(entry);
        logon->cmdLogon->click();
    }
    app::frmMain* main = app::frmMain::instance();
    EXPECT_NE(main, nullptr);
    return *main;
}

// Builds the context that highlighting a row in both lists would give, without touching the lists.
// It needs a logon, and uses the year, period and user group already in the context. The LEA and
// form code are remembered for setPeriod and the stored-value helpers.
void ProgramFixture::selectScreen(const QString& formCode, const Lea& lea)
{
    ASSERT_TRUE(core::gAdoUtils) << "log on first";
    core::clsGlobalParam& context = core::gGlobalParam;
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    m_lea = lea;
    m_formCode = formCode;
    // Stays false if one of the assertions below leaves early, so an earlier screen's verdict is
    // not carried over.
    m_opens = false;

    // The LEA as the highlighted row of the main window's list gives it.
    const auto leaRow = connection.query(
        QStringLiteral("SELECT COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, DISTRICT_TYPE, COUNTY_ID, "
                       "SELPA_AU_REGION, SELPA_DISTRICTREGION FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {context.ReportYear, lea.county, lea.district, lea.school});
    ASSERT_FALSE(leaRow->eof()) << "no LEA " << lea.county << '-' << lea.district << '-' << lea.school;
    context.CountyID = lea.county;
    context.DistrictID = lea.district;
    context.SchoolId = lea.school;
    context.CountyName = leaRow->value(0).toString();
    context.DistrictName = leaRow->value(1).toString();
    // School 0 stands for the LEA without a particular school, so no school name is taken over.
    context.SchoolName = lea.school == 0 ? QString() : leaRow->value(2).toString();
    const QString type = leaRow->value(3).toString();
    // For user group 3, the district kind, only the first four characters of the type are kept.
    context.DistrictType = context.UserGroup == 3 ? type.left(4) : type;
    context.LocCountyID = leaRow->value(4).isEmptyOrNull() ? 0 : leaRow->value(4).toLong();
    const app::LeaRowTexts leaTexts{
        QString::number(lea.district), leaRow->value(5).toString(), leaRow->value(6).toString()};

    // The screen's row of the entry-screen list: its catalogue row and its status.
    const auto formRow = connection.query(
        QStringLiteral("SELECT f.FORM_NAME, f.FORM_TITLE1, f.FORM_DISPLAY_NAME, f.FORM_NO, s.LAST_MODIFIED_DATE, "
                       "s.LAST_EDIT_CHECK_DATE, s.NUM_ERROR, s.NUM_RECORD, s.NUM_WARNING, "
                       "printf('%08X', s.CERTIFICATE_NUMBER & 4294967295) AS CERTIFICATE_NUMBER "
                       "FROM OZR_MULV_FORMS f LEFT JOIN LEA_FORMS_STATUS s ON s.FORM_NO = f.FORM_NO "
                       "AND s.FISCAL_YEAR = ? AND s.PERIOD_ID = ? AND s.COUNTY_ID = ? AND s.SCHOOL_DISTRICT_ID = ? "
                       "AND s.SCHOOL_ID = ? WHERE f.FORM_NAME = ?"),
        {context.ReportYear, context.ReportPeriod, lea.county, lea.district, lea.school, formCode});
    ASSERT_FALSE(formRow->eof()) << "no form " << formCode.toStdString();
    // The context must be filled before the applicability tests run, because they and the opening
    // test read it.
    app::copyScreenRowToContext(*formRow, context);
    app::readDistrictDirectoryValues(connection, context);
    app::ApplicabilityTests tests([]() -> platform::db::Connection& { return core::gAdoUtils->Conn(); }, context);
    const app::OpeningVerdict verdict = app::testEntryScreen(connection, context, tests, formCode.toUpper(), leaTexts);
    m_opens = verdict.known && verdict.applicable && verdict.statusComplete;
    captureErrorReports();
}

// Adds one list of texts per shown report, page after page in layout order, instead of opening a
// viewer.
void ProgramFixture::captureErrorReports()
{
    app::modValidationCalculation::setErrorReportViewer([this](platform::report::Report& report) {
        QStringList texts;
        for (const platform::report::Page& page : report.layoutPages().pages) {
            for (const platform::report::PageItem& item : page.items)
                texts << item.text;
        }
        shownErrorReports.push_back(texts);
    });
    m_reportsCaptured = true;
}

void ProgramFixture::setPeriod(qint32 period, const QString& mode)
{
    // Period 2 without a mode gives "2", while period 2 with PY_P2 keeps the word. The mode must
    // belong to the period, as the assertions below compare both.
    const QString chosen = mode.isEmpty() ? QString::number(period) : mode;
    if (app::frmMain* main = app::frmMain::instance()) {
        // As the user chooses it: the main window's period item, whose lists
        // then highlight their own LEA; the selected screen is put back on top.
        if (chosen == QLatin1String("PY_P2"))
            main->mnu_PY_P2_Click();
        else if (chosen == QLatin1String("PY_ANNUAL"))
            main->mnu_PY_Annual_Click();
        else if (period == 1)
            main->mnuPeriod_P1_Click();
        else if (period == 2)
            main->mnuPeriod_P2_Click();
        else
            main->mnuPeriod_Annual_Click();
        // Any other number falls through to Annual above and is caught here: 4 would select period
        // 3 and fail.
        ASSERT_EQ(core::gGlobalParam.ReportPeriod, period);
        ASSERT_EQ(core::gPeriodMode, chosen);
        if (!m_formCode.isEmpty())
            selectScreen(m_formCode, m_lea);
    } else {
        core::gGlobalParam.ReportPeriod = period;
        core::gGlobalParam.PeriodText = app::modMain::periodText(period);
        core::gPeriodMode = chosen;
    }
    ASSERT_TRUE(app::modValidationCalculation::ComponentStatus(core::gGlobalParam.ReportYear, period));
}

// The screen is found by the form name in the context, so selectScreen has to come first. The
// caller owns the dialog, which is created without a parent; an unregistered name gives null.
std::unique_ptr<QDialog> ProgramFixture::openSelectedWindow()
{
    const app::EntryScreenFactory factory = app::EntryScreenRegistry::instance().find(core::gGlobalParam.formname);
    EXPECT_TRUE(factory) << "no screen " << core::gGlobalParam.formname.toStdString();
    return factory ? factory(nullptr) : nullptr;
}

// Goes through the real button, so its handlers run as for a user. Qt ignores click() on a
// disabled button.
void ProgramFixture::save(entry::EntryForm& screen)
{
    screen.cmdRecalculate->click();
}

void ProgramFixture::check(entry::EntryForm& screen)
{
    screen.cmdEditCheck->click();
}

// Keeps only the first previous value. A second call gets back the 0 set by the first, and storing
// that would lose the real pause TearDown has to restore.
void ProgramFixture::skipPauses()
{
    const int previous = core::Utilities::setTimeProcessPause(0);
    if (!m_pause)
        m_pause = previous;
}

void ProgramFixture::printToPdf(const QString& file)
{
    m_pdf = file;
    m_printHooked = true;
    printing::modMain::setReportWindow([file](platform::report::Report& report) {
        QFile::remove(file);
        EXPECT_TRUE(report.exportPdf(file)) << file.toStdString();
    });
}

// The old file is removed before the menu item is triggered, so a file found afterwards comes from
// this print. An empty text means nothing was printed.
QString ProgramFixture::print(entry::EntryForm& screen)
{
    if (!m_printHooked)
        printToPdf(m_folders.filePath(QStringLiteral("printed.pdf")));
    QFile::remove(m_pdf);
    screen.mnuFile_Print->trigger();
    return QFile::exists(m_pdf) ? pdfText(m_pdf) : QString();
}

platform::Value ProgramFixture::storedValue(const QString& column)
{
    // The table is the working screen's, the column comes from the test itself.
    return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?")
                      .arg(platform::db::quoteIdentifier(column),
                          platform::db::quoteIdentifier(core::gGlobalParam.formname)),
        {core::gGlobalParam.ReportYear, core::gGlobalParam.ReportPeriod, m_lea.county, m_lea.district,
            m_lea.school});
}

platform::Value ProgramFixture::statusValue(qint32 formNo, const QString& column)
{
    return scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                                 "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?")
                      .arg(platform::db::quoteIdentifier(column)),
        {core::gGlobalParam.ReportYear, core::gGlobalParam.ReportPeriod, m_lea.county, m_lea.district, m_lea.school,
            formNo});
}

// Returns false if the window does not become active in time; tests of keyboard focus depend on an
// active window.
bool ProgramFixture::showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Uses a connection of its own for each call, so it also works before the logon and does not
// depend on the program's connection.
void ProgramFixture::execute(const QString& sql, const std::vector<platform::Value>& params)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    connection.execute(sql, params);
}

// SQLite refuses DROP TABLE for a view and DROP VIEW for a table, so the type is looked up first.
// Names are compared without regard to case, as SQLite does, and an unknown name is ignored.
void ProgramFixture::dropTableOrView(const QString& name)
{
    const platform::Value type
        = scalar(QStringLiteral("SELECT type FROM sqlite_schema WHERE name = ? COLLATE NOCASE AND type IN "
                                "('table', 'view')"),
            {name});
    if (!type.isNull())
        execute(QStringLiteral("DROP %1 %2").arg(type.toString().toUpper(), platform::db::quoteIdentifier(name)));
}

platform::Value ProgramFixture::scalar(const QString& sql, const std::vector<platform::Value>& params)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    return connection.scalar(sql, params);
}

// Ordering by rowid keeps the lines comparable between two dumps, and null is written out so that
// it differs from an empty text.
QStringList ProgramFixture::dump(const QString& table)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    const auto rows =
        connection.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(platform::db::quoteIdentifier(table)));
    QStringList lines;
    for (; !rows->eof(); rows->moveNext()) {
        QStringList fields;
        for (int i = 0; i < rows->fieldCount(); ++i)
            fields.append(rows->value(i).isNull() ? QStringLiteral("<null>") : rows->value(i).keyText());
        lines.append(fields.join(QLatin1Char('|')));
    }
    return lines;
}

std::vector<QWidget*> ProgramFixture::visibleWindows()
{
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isWindow() && widget->isVisible())
            windows.push_back(widget);
    }
    return windows;
}

// deleteLater() normally waits for the event loop, which does not run between the steps of a test,
// so the pending deletions of all objects are delivered here.
void ProgramFixture::flushDeletedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tests
