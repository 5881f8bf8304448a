/*
 * Takes the program from launch to the logon screen, keeps the period and base folder in step with
 * their stores, and shuts the run down. Main works in a fixed order: single-instance test, folder
 * and database checks, shared connection, settings, component checks, logon window. ReadSettings
 * and SaveSettings move values between gGlobalParam, the ReportPeriod table and the application
 * settings, and ReadSettings calls SaveSettings when no base folder is stored. The shared
 * connection core::gAdoUtils must exist before ReadSettings runs, and both refuse() and
 * ExitProgram release it.
 */
#include "app/modMain.h"

#include "app/FormLifecycleWindows.h"
#include "app/StartupChecks.h"
#include "app/Windows.h"
#include "app/frmLogon.h"
#include "app/mainwindow/ExchangeScreens.h"
#include "app/modValidationCalculation.h"
#include "core/FiscalYear.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/StoreSettings.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "platform/component/ComponentFactory.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/instance/SingleInstance.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/settings/Settings.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/Prompter.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThread>

#include <cmath>
#include <limits>

namespace app::modMain {

namespace {

const QString Module = QStringLiteral("modMain");
const QString SettingsApplication = QStringLiteral("OZR-KIV");
const QString SettingsSection = QStringLiteral("Setting");
const QString BasePathKey = QStringLiteral("BasePath");

using platform::errors::AppError;

[[noreturn]] void noCurrentRecord()
{
    throw AppError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                        "Requested operation requires a current record."));
}

// The period number a stored PeriodID stands for.
qint32 periodOf(const platform::Value& periodId)
{
    // Null is refused before the text is looked at, since empty text is a valid entry here and
    // means period 2.
    if (periodId.isNull())
        throw AppError(94, QStringLiteral("Invalid use of Null"));
    const QString text = periodId.toString();
    if (text.isEmpty() || text == QLatin1String("PY_P2"))
        return 2;
    if (text == QLatin1String("PY_ANNUAL"))
        return 3;
    if (!periodId.isNumeric())
        throw AppError(13, QStringLiteral("Type mismatch"));
    // A stored "2.5" therefore becomes 2 and "3.5" becomes 4. The number is not held to 1..3 here;
    // only the 16-bit range is enforced.
    const double number = std::nearbyint(periodId.toDouble()); // rounds half to even, as CInt does
    // The range is tested on the double, before the conversion to an integer, because converting a
    // value the integer cannot hold is undefined. 32768 ends here as an overflow.
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        throw AppError(6, QStringLiteral("Overflow"));
    return qint32(number);
}

// The folder a fresh installation of this fiscal year lives in.
QString defaultBasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/OZR-KIV/FY")
        + QString::number(core::gGlobalParam.ReportYear);
}

// A refused start gives back what it holds, so nothing of it outlives the run.
StartOutcome refuse()
{
    // The first refusals in Main come before the connection is made, so the pointer may still be
    // null.
    if (core::gAdoUtils)
        core::gAdoUtils->CloseConn();
    core::gAdoUtils.reset();
    core::Utilities::EndApp();
    return StartOutcome::Refused;
}

} // namespace

QString versionText(int major, int minor, int revision)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QString::number(revision);
}

StartOutcome Main(const StartOptions& options)
{
    // The central error handler is the GUI handler unless another one has been
    // installed (tests do); every step below reports unexpected failures to it.
    using namespace core;

    // This exit does not go through refuse(), so EndApp is not called by a copy that found another
    // one running.
    if (Utilities::IsAppInstance()) {
        Utilities::SetFocusToApplication();
        return StartOutcome::AlreadyRunning;
    }

    auto& prompter = platform::ui::prompter();
    const QString folder = programFolder();
    // The second check runs only when the first has passed, and both come before any global of the
    // run is set.
    if (!checkExchangeFolders(folder, prompter) || !checkInstallationAccess(folder, prompter))
        return refuse();
    keepNewFilesPrivate();
    letWritesPastTheSizeLimitFail();
    platform::ui::useClosedLookEverywhere();
    platform::setInstallationFolder(folder);

    gProcessID = Utilities::GetProcessID();
    gAppVersion = versionText(VENTRASOL_VERSION_MAJOR, VENTRASOL_VERSION_MINOR, VENTRASOL_VERSION_PATCH);
    // The context is built anew before the database checks, which ask it for the database path.
    // Values set on it earlier would be lost here.
    gGlobalParam = clsGlobalParam();
    gPeriodMode.clear();

    if (!checkDatabaseFile(gGlobalParam.RegMDBFile(), prompter)
        || !checkDatabaseContents(gGlobalParam.RegMDBFile(), prompter))
        return refuse();

    // Stays false both when storeSettings answers false and when the trapped step throws. It is
    // needed after ReadSettings, which overwrites BasePath with the stored folder.
    bool folderStored = false;
    platform::errors::trap(Module, QStringLiteral("Main"), [&folder, &folderStored] {
        gGlobalParam.BasePath = folder;
        folderStored = core::storeSettings(SettingsApplication, {{SettingsSection, BasePathKey, folder}});
    });

    // From here on the database is reached through gAdoUtils: ReadSettings uses its connection,
    // and ComponentStatus refuses the start without it.
    gAdoUtils = std::make_unique<clsMyAdoUtils>();
    gAdoUtils->OpenConn();
    // The hook is optional and an empty one is skipped. It runs in a trap of its own, so a failure
    // while finishing an earlier run does not by itself stop this start.
    if (const auto finish = app::exchangeScreens().finishInterruptedRuns)
        platform::errors::trap(Module, QStringLiteral("Main"), finish);
    installFormLifecycleWindows();

    ReadSettings();
    // A program folder that could not be stored still serves this run; the
    // settings answer the one stored before.
    if (!folderStored)
        gGlobalParam.BasePath = folder;

    // The folder has to be set before the loop below, because ComponentStatus creates a component
    // of each kind to prove that it can be loaded.
    if (!options.componentFolder.isEmpty())
        platform::component::setComponentFolder(options.componentFolder);
    // All three periods are tested, not just the one read from the database. Each call replaces
    // the class names kept by modValidationCalculation, so those of period 3 are in place when the
    // loop ends.
    for (qint32 period = 1; period <= 3; ++period) {
        if (!modValidationCalculation::ComponentStatus(gGlobalParam.ReportYear, period))
            return refuse();
    }

    // The mark is also the context object of the connection, so the connection ends when the mark
    // is destroyed.
    if (platform::SingleInstance* mark = Utilities::appInstance()) {
        QObject::connect(mark, &platform::SingleInstance::activationRequested, mark, &bringProgramToFront);
    }
    frmLogon* logon = createWindow<frmLogon>();
    logon->setWindowModality(Qt::ApplicationModal);
    // show() returns at once; the screen becomes usable only when the caller runs the event loop.
    logon->show();
    return StartOutcome::Running;
}

void ReadSettings()
{
    using core::gGlobalParam;
    // Period and base folder are read in separate traps, so a period that cannot be read does not
    // keep the folder from being loaded.
    platform::errors::trap(Module, QStringLiteral("ReadSettings"), [] {
        core::clsDataAccess access;
        std::unique_ptr<platform::db::Recordset> period = access.GetRecordset(
            QStringLiteral("SELECT * FROM ReportPeriod"), {}, core::gConnectionString, &core::gAdoUtils->Conn());
        // An empty table raises error 3021 inside the trap, and ReportPeriod keeps the value it
        // had.
        if (period->eof())
            noCurrentRecord();
        gGlobalParam.ReportPeriod = periodOf(period->value(QStringLiteral("PeriodID")));
    });
    platform::errors::trap(Module, QStringLiteral("ReadSettings"), [] {
        gGlobalParam.BasePath = platform::getSetting(SettingsApplication, SettingsSection, BasePathKey);
        // SaveSettings writes the period along with the folder, so this step must come after the
        // period has been read.
        if (gGlobalParam.BasePath.isEmpty()) {
            gGlobalParam.BasePath = defaultBasePath();
            SaveSettings();
        }
    });
}

void SaveSettings()
{
    using core::gGlobalParam;
    platform::errors::trap(Module, QStringLiteral("SaveSettings"), [] {
        // The connection is declared before the recordset that works on it, so the recordset is
        // destroyed first.
        platform::db::Connection connection;
        platform::db::openConnectionString(connection, core::gConnectionString);
        std::unique_ptr<platform::db::Recordset> period =
            platform::db::Recordset::openLive(connection, QStringLiteral("SELECT * FROM ReportPeriod"));
        // The folder is stored after the database has been opened but before the row is tested: a
        // database that cannot be opened leaves the setting untouched, while an empty ReportPeriod
        // table raises its error with the folder already stored.
        core::storeSettings(SettingsApplication, {{SettingsSection, BasePathKey, gGlobalParam.BasePath}});
        if (period->eof())
            noCurrentRecord();
        // With gPeriodMode "PY_ANNUAL" that text is stored, and periodOf reads it back as 3. With
        // another mode and ReportPeriod 1, the text "1" is stored.
        const bool correctionMode =
            core::gPeriodMode == QLatin1String("PY_P2") || core::gPeriodMode == QLatin1String("PY_ANNUAL");
        period->setValue(QStringLiteral("PeriodID"),
            correctionMode ? core::gPeriodMode : QString::number(gGlobalParam.ReportPeriod));
        period->update();
    });
}

QString periodText(qint32 period)
{
    switch (period) {
    case 1:
        return QStringLiteral("P-1");
    case 2:
        return QStringLiteral("P-2");
    case 3:
        return QStringLiteral("Annual");
    default:
        return QString();
    }
}

QString getPeriodText()
{
    core::gGlobalParam.PeriodText = periodText(core::gGlobalParam.ReportPeriod);
    return core::gGlobalParam.PeriodText;
}

void ExitProgram()
{
    // Windows go first, while the shared connection is still open for whatever they do as they
    // unload.
    unloadAllWindows();
    if (core::gAdoUtils)
        core::gAdoUtils->CloseConn();
    core::gAdoUtils.reset();
    // Events left over from the unloading are handled here, before the single-instance mark is
    // given up. User input stays excluded, so no new action can start during the shutdown.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    core::Utilities::EndApp();
    core::gProcessID = 0;
    // Only a running event loop is told to end: a request made while none runs
    // would end the next one at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

} // namespace app::modMain
