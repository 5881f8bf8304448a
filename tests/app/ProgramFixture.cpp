#include "tests/app/ProgramFixture.h"

#include "app/Windows.h"
#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>

namespace tests {

ProgramFixture::ProgramFixture() = default;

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
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setVariable("VENTRASOL_HOME", installation.basePath());
    setVariable("XDG_CONFIG_HOME", m_folders.filePath(QStringLiteral("config")));
    setVariable("XDG_RUNTIME_DIR", runtime);
    platform::reloadSettingsEnvironment();

    core::gGlobalParam = core::clsGlobalParam();
    core::gPeriodMode.clear();
    core::gNewContactName.clear();
    core::gContactDialogMode.clear();
    core::gCurrentFormName.clear();
    core::gPrintOrigin.clear();
    core::gTaxScreenPrinting = 0;
}

void ProgramFixture::TearDown()
{
    app::modMain::ExitProgram();
    flushDeletedWindows();
}

app::modMain::StartOutcome ProgramFixture::start()
{
    return app::modMain::Main({QStringLiteral(VENTRASOL_COMPONENT_DIR)});
}

void ProgramFixture::startToLogon()
{
    ASSERT_EQ(start(), app::modMain::StartOutcome::Running);
}

void ProgramFixture::execute(const QString& sql, const std::vector<platform::Value>& params)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    connection.execute(sql, params);
}

platform::Value ProgramFixture::scalar(const QString& sql, const std::vector<platform::Value>& params)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    return connection.scalar(sql, params);
}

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

void ProgramFixture::flushDeletedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tests
