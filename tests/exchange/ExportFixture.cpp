/*
 * Builds a throwaway installation for each export test and takes it down again. SetUp points the
 * environment, the installation folder and the global parameters at temporary folders and opens
 * the shared connection; TearDown puts the former values back. A test seeds the database through
 * execute and addStatus, runs the export with TestExportHost standing in for the screen, then
 * reads back the tables, the folders and the unsealed data files. The environment and the globals
 * belong to the whole process, so fixtures must not overlap within one process.
 */
#include "tests/exchange/ExportFixture.h"

#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "exchange/ExportPrograms.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/seal/PasswordSeal.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {

using platform::Value;

exchange::TextRows TestExportHost::GetSelectedProgramALL(const QString& strFormNumbers)
{
    // An engaged but empty value counts as the test's answer too: it gives no rows, and the
    // catalogue is not queried.
    if (programs)
        return *programs;
    qint16 count = 0;
    return exchange::GetSelectedProgramALL(core::gAdoUtils->Conn(), strFormNumbers, count);
}

void TestExportHost::stepDone(exchange::ExportStep step)
{
    // Runs first so that the callback can arm a failure for the work that follows this step, as
    // ExportLastStepsTest does after Recorded to make the rename fail.
    if (atStep)
        atStep(step);
    // SIGKILL cannot be caught and runs no destructors, so files and database stay just as the
    // step left them. With killAfter and failAfter on the same step, the kill wins.
    if (killAfter && *killAfter == step)
        ::raise(SIGKILL);
    // The exception leaves through the export code that reported the step; after Copied, for
    // instance, the run ends as Failed with this text in its message.
    if (failAfter && *failAfter == step)
        throw std::runtime_error("stopped by the test");
}

ExportFixture::ExportFixture() = default;
ExportFixture::~ExportFixture() = default;

void ExportFixture::SetUp()
{
    ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
    for (const auto& [name, value] : {std::pair{"VENTRASOL_HOME", installation.basePath()},
                                      std::pair{"XDG_CONFIG_HOME", m_config.path()}}) {
        // Must come before the qputenv below overwrites the value. An unset variable is kept as
        // nullopt, apart from one set to an empty string, so that TearDown can remove it again
        // instead of leaving it empty.
        m_saved.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value.toLocal8Bit());
    }
    m_savedInstallationFolder = platform::installationFolder();
    platform::setInstallationFolder(installation.basePath());
    platform::reloadSettingsEnvironment();

    auto& g = core::gGlobalParam;
    // Starts from a default object so that no field set by an earlier test survives into this one.
    g = core::clsGlobalParam();
    g.BasePath = installation.basePath();
    g.ReportYear = 2017;
    g.ReportPeriod = 2;
    g.PeriodText = QStringLiteral("P-2");
    g.LogonUserGroup = 3;
    g.UserGroup = 3;
    g.CountyID = 51;
    g.DistrictID = 61010;
    g.LogonCountyID = 51;
    g.LogonDistrictID = 61010;
    g.DistrictName = QStringLiteral("Alder Creek Elementary School District");
    g.Username = QStringLiteral("Robin O'Hara");
    g.UserPhone = QStringLiteral("5305550142");
    g.UserEMail = QStringLiteral("robin@aldercreek.example");
    // Copied only once the fields above are filled, so the screen starts with the same district,
    // period and user as the global parameters.
    m_screen = std::make_unique<core::clsGlobalParam>(g);
    screen = m_screen.get();
    core::gAdoUtils = std::make_unique<core::clsMyAdoUtils>();
    core::gAdoUtils->OpenConn();
    core::setStatusWindowHandler([this](const QString& text) { shownLogs << text; });
}

void ExportFixture::TearDown()
{
    // The handler captures this fixture, so it has to go before the fixture is destroyed.
    core::setStatusWindowHandler({});
    core::gAdoUtils.reset();
    core::gGlobalParam = core::clsGlobalParam();
    for (const SavedVariable& saved : m_saved) {
        if (saved.value)
            qputenv(saved.name, *saved.value);
        else
            qunsetenv(saved.name);
    }
    platform::setInstallationFolder(m_savedInstallationFolder);
    platform::reloadSettingsEnvironment();
}

void ExportFixture::execute(const QString& sql, const std::vector<Value>& params)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    connection.execute(sql, params);
}

Value ExportFixture::scalar(const QString& sql, const std::vector<Value>& params)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    return connection.scalar(sql, params);
}

// Gives one line per row with the cells joined by '|', so a test can compare a table before and
// after a run. The table name goes into the SQL as it stands, because an identifier cannot be a
// bound parameter.
QStringList ExportFixture::dump(const QString& table)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    auto rows = connection.query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY rowid"));
    QStringList lines;
    // moveFirst is called only when there are rows; an empty table skips the loop and gives an
    // empty list.
    for (rows->recordCount() > 0 ? rows->moveFirst() : void(); rows->recordCount() > 0 && !rows->eof(); rows->moveNext()) {
        QStringList cells;
        // NULL gets its own text so that it differs from an empty string in the comparison.
        for (int i = 0; i < rows->fieldCount(); ++i)
            cells << (rows->value(i).isNull() ? QStringLiteral("<null>") : rows->value(i).toString());
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

void ExportFixture::addStatus(const Status& s)
{
    const QString modified = QStringLiteral("2017-12-01T10:00:00");
    // The edit check falls five minutes after the 10:00 change, or an hour before it when
    // checkedAfterChange is false.
    const QString checked = s.checkedAfterChange ? QStringLiteral("2017-12-01T10:05:00") : QStringLiteral("2017-12-01T09:00:00");
    execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                           "FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE, "
                           "LAST_EDIT_CHECK_DATE, PY_FORMS_CORRECTED) VALUES (?, 51, ?, ?, 2, 2017, ?, ?, 0, ?, ?, ?, ?)"),
            {s.formNo, s.district, s.school, s.numRecord, s.numError, s.certificate, modified, checked, s.corrected});
}

QStringList ExportFixture::leaRow(qint32 district, qint32 school)
{
    return leaListRow(installation.databasePath(), district, school);
}

QStringList leaListRow(const QString& database, qint32 district, qint32 school)
{
    platform::db::Connection connection;
    connection.open(database);
    auto row = connection.query(QStringLiteral("SELECT SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, "
                                               "COUNTY_ID, PY_LEA_CORRECTED, LEA_TYPE, SELPA_DISTRICTREGION, AU_COUNTY "
                                               "FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 "
                                               "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
                                {district, school});
    EXPECT_EQ(row->recordCount(), 1) << district << " " << school;
    row->moveFirst();
    // The school number comes from the argument, padded to seven digits: 0 becomes "0000000" and
    // 1234 becomes "0001234". The last cell is a fixed "1", not a column of the query.
    return {row->value(0).toString(), QStringLiteral("%1").arg(school, 7, 10, QLatin1Char('0')),
            row->value(2).toString(), row->value(3).toString(), row->value(4).toString(), row->value(5).toString(),
            row->value(6).toString(), row->value(7).toString(), row->value(8).toString(), QStringLiteral("1")};
}

exchange::ExportArguments ExportFixture::argumentsFor(const QString& formNumbers) const
{
    exchange::ExportArguments arguments;
    arguments.strFormNumbers = formNumbers;
    arguments.bExportSelected = true;
    arguments.intProgramExportType = 3;
    return arguments;
}

exchange::ExportOutcome ExportFixture::runExport(const exchange::ExportArguments& arguments)
{
    exchange::CertifiedExport run(host, *screen, intAttempt);
    return run.ExportCertified(arguments);
}

QStringList ExportFixture::exportFolderFiles() const
{
    // Hidden shows files whose names start with a dot, while Files keeps the .export-work folder
    // itself out of the list. Sorting by name lets tests compare with a fixed list.
    return QDir(installation.basePath() + QStringLiteral("/Export"))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList ExportFixture::exportWorkFiles() const
{
    return QDir(installation.basePath() + QStringLiteral("/Export/.export-work"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool ExportFixture::killedInChild(const std::function<void()>& work)
{
    core::gAdoUtils->CloseConn();
    // Text still buffered would be copied into the child by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        core::gAdoUtils->OpenConn();
        // If work returns, the child exits with 0 at once, without going back into the test
        // runner, and the parent reports false.
        work();
        ::_exit(0);
    }
    int status = 0;
    // A failed fork gives -1, which waitpid would take as "any child"; the test for child > 0
    // prevents that and makes the result false.
    const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
    core::gAdoUtils->OpenConn();
    return waited && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Unseals into the scratch folder and opens that copy, so the certified file itself is not the one
// opened. Returns null when unsealing does not succeed, for example in a test that tries another
// password.
std::unique_ptr<platform::db::Connection> ExportFixture::openCertified(const QString& path, const QString& password)
{
    const QString plain = scratch.filePath(QStringLiteral("opened-%1.db").arg(QDateTime::currentMSecsSinceEpoch()));
    if (platform::seal::openFile(path, plain, password) != platform::seal::OpenResult::Opened)
        return nullptr;
    auto connection = std::make_unique<platform::db::Connection>();
    connection->open(plain);
    return connection;
}

QByteArray ExportFixture::decryptedBytes(const QString& path)
{
    const QString plain = scratch.filePath(QStringLiteral("bytes.db"));
    // The name is the same on each call, so the copy of an earlier call is removed first. An empty
    // result means the file could not be unsealed.
    QFile::remove(plain);
    if (platform::seal::openFile(path, plain, QStringLiteral("XWQ")) != platform::seal::OpenResult::Opened)
        return {};
    QFile file(plain);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace tests
