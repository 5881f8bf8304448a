#include "exchange/CertifiedExport.h"

#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/Utilities.h"
#include "exchange/CertifiedFileName.h"
#include "exchange/ExportRunState.h"
#include "exchange/PendingExport.h"
#include "exchange/PrivateWorkFolder.h"
#include "platform/db/DatabaseBackup.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"
#include "platform/seal/PasswordSeal.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <future>
#include <optional>
#include <stdexcept>

namespace exchange {

using platform::Value;
using platform::ui::PromptIcon;
using platform::ui::prompter;

ExportHost::~ExportHost() = default;

void yieldToWindowSystem()
{
    // Often enough to repaint and answer the window system, not after every
    // one of thousands of small statements.
    static QElapsedTimer sinceLast;
    if (sinceLast.isValid() && sinceLast.elapsed() < 20)
        return;
    QCoreApplication::processEvents();
    sinceLast.start();
}

void ExportHost::stepDone(ExportStep) {}

namespace {

// The run's temporary files, removed when the run ends however it ends.
class TemporaryFiles {
public:
    TemporaryFiles() = default;
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;
    ~TemporaryFiles() { removeAll(); }

    // A new, empty, unique file (mode 0600) in the folder.
    QString make(const QString& folder, const QString& stem)
    {
        QTemporaryFile file(folder + QStringLiteral("/.") + stem + QStringLiteral("-XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open())
            throw std::runtime_error(QStringLiteral("cannot create a temporary file in %1: %2")
                                         .arg(folder, file.errorString()).toStdString());
        const QString path = file.fileName();
        file.close();
        m_paths << path;
        return path;
    }
    void forget(const QString& path) { m_paths.removeAll(path); }
    void removeAll()
    {
        for (const QString& path : std::as_const(m_paths)) {
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                QFile::remove(path + QString::fromLatin1(suffix));
        }
        m_paths.clear();
    }

private:
    QStringList m_paths;
};

bool anyCorrected(platform::db::Recordset& rows)
{
    for (rows.moveFirst(); rows.recordCount() > 0 && !rows.eof(); rows.moveNext()) {
        if (rows.value(QStringLiteral("PY_FORMS_CORRECTED")).toString().toUpper() == QLatin1String("YES"))
            return true;
    }
    return false;
}

bool firstCorrected(platform::db::Recordset& rows)
{
    if (rows.recordCount() < 1)
        return false;
    rows.moveFirst();
    return rows.value(QStringLiteral("PY_FORMS_CORRECTED")).toString().toUpper() == QLatin1String("YES");
}

// What failed, in the user's words: a full disk or a failed write named as such.
QString failureText(const std::exception& error)
{
    if (const auto* db = dynamic_cast<const platform::db::DbError*>(&error))
        return db->cause();
    return QString::fromUtf8(error.what());
}

// True when the database could not be read because another process holds it locked.
bool lockedByAnotherProcess(const std::exception& error)
{
    const auto* db = dynamic_cast<const platform::db::DbError*>(&error);
    return db && db->isLocked();
}

// Writes the deferred rows of the working database: the export date of every
// exported status row and this run's EXPORT_FILE_INFO rows (replacing rows of
// the same key).
void writeWorkingDatabaseRows(platform::db::Connection& work, const ExportRunState& run)
{
    const auto& g = core::gGlobalParam;
    platform::db::Statement stamp(work, QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EXPORT_DATE = ? WHERE FORM_NO = ? "
                                                       "AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"));
    for (const ExportStamp& row : run.stamps) {
        stamp.run({run.exportDate(), row.formNo, g.ReportYear, g.ReportPeriod, row.countyId, row.districtId,
                   row.schoolId});
    }
    platform::db::Statement remove(work, QStringLiteral("DELETE FROM EXPORT_FILE_INFO WHERE FORM_GROUP_NAME = ? "
                                                        "AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                                        "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"));
    platform::db::Statement insert(work, QStringLiteral("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, "
                                                        "PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, "
                                                        "SCHOOL_DISTRICT_NAME, CERTIFICATE, CERTIFIED_DATE, CONTACT, PHONE, "
                                                        "FAX, EMAIL, IMPORTED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const std::vector<Value>& row : run.fileInfoRows) {
        remove.run({row[0], row[1], row[2], row[3], row[4], row[5]});
        insert.run(row);
    }
}

} // namespace

CertifiedExport::CertifiedExport(ExportHost& host, const core::clsGlobalParam& GParam, int& intAttempt)
    : m_host(host)
    , m_GParam(GParam)
    , m_intAttempt(intAttempt)
{
}

ExportOutcome CertifiedExport::ExportCertified(const ExportArguments& arguments)
{
    m_filePath.clear();
    m_log.clear();
    const auto& g = core::gGlobalParam;
    TemporaryFiles temporaries;
    ExportRunState run(m_GParam, arguments);

    const bool taxOrRevenueExport = arguments.intProgramExportType == 2 || arguments.intProgramExportType == 4;
    const bool attendanceExport = arguments.intProgramExportType == 3;

    // One reading of the clock for the name, the export date and the log.
    run.start = QDateTime::currentDateTime();
    run.start.setTime(QTime(run.start.time().hour(), run.start.time().minute(), run.start.time().second()));
    run.strExportTime = run.start.toString(QStringLiteral("HH:mm:ss"));

    app::modMain::ShowWaitMsg(QStringLiteral("Exporting Certified Data..."));
    m_host.setScreenEnabled(false);
    run.leas = m_host.GetSelectedALL();

    // Prior-year corrections in the user's scope.
    platform::db::Connection& work = core::gAdoUtils->Conn();
    const qint32 year = m_GParam.ReportYear;
    const qint32 period = m_GParam.ReportPeriod;
    const qint32 county = m_GParam.CountyID;
    const qint32 district = m_GParam.DistrictID;
    if (arguments.bCorrectionMode) {
        QString sql = QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ?");
        std::vector<Value> params{year, period, county};
        if (g.LogonUserGroup == 3 || g.LogonUserGroup == 5) {
            sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
            params.push_back(district);
        } else if (g.LogonUserGroup == 4) {
            sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?");
            params.push_back(district);
            params.push_back(m_GParam.SchoolId);
        }
        if (auto rows = work.query(sql, params); anyCorrected(*rows)) {
            run.strCorrectionMark = QStringLiteral("C");
            run.bCorrectionsFound = true;
        }
    } else if (g.UserGroup == 2) {
        auto rows = work.query(QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                                              "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND FORM_NO <> 29"),
                               {year, period, county, district});
        run.bCorrectionsFound = anyCorrected(*rows);
    } else {
        for (const QStringList& lea : std::as_const(run.leas)) {
            if (lea.value(LeaCorrected).toUpper() == QLatin1String("YES"))
                run.bCorrectionsFound = true;
        }
    }

    if (!arguments.bCorrectionMode && run.bCorrectionsFound) {
        bool refuse = false;
        if (taxOrRevenueExport) {
            auto rows = work.query(QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                                                  "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND FORM_NO = 29"),
                                   {year, period, county, district});
            refuse = firstCorrected(*rows);
        }
        if (attendanceExport && !refuse) {
            // The first row in key order: a corrected row of the lowest form number and district.
            auto rows = work.query(QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                                                  "AND COUNTY_ID = ? AND FORM_NO IN (100, 102) "
                                                  "ORDER BY FORM_NO, SCHOOL_DISTRICT_ID, SCHOOL_ID"),
                                   {year, period, county});
            refuse = firstCorrected(*rows);
        }
        if (refuse) {
            app::modMain::ShowWaitMsg(QString());
            prompter().message(QString::fromLatin1(core::kAppTitle),
                               QStringLiteral("LEA(s) have corrected programs. Cannot export in this mode"),
                               PromptIcon::Information);
            m_host.setScreenEnabled(true);
            return ExportOutcome::Refused;
        }
    }

    yieldToWindowSystem();
    run.programs = m_host.GetSelectedProgramALL(arguments.strFormNumbers);

    CertifiedFileNameParts nameParts = programVersionParts();
    nameParts.selpaExport = arguments.bSelpaExport;
    nameParts.period = g.ReportPeriod;
    nameParts.correctionMark = run.strCorrectionMark;
    nameParts.countyId = county;
    nameParts.districtId = district;
    nameParts.schoolId = g.SchoolId;
    nameParts.logonUserGroup = g.LogonUserGroup;
    nameParts.start = run.start;
    run.strExportFileName = certifiedFileName(nameParts);

    const QString exportFolder = core::programFolder() + QStringLiteral("/Export");
    const QString finalPath = exportFolder + QLatin1Char('/') + run.strExportFileName;
    const QString databasePath = g.RegMDBFile();

    // What an interrupted run left is finished (a recorded file gets its
    // name) or removed (its plaintext working copies) before this run starts;
    // this run's working copies go to the same private folder.
    QString workFolder;
    QStringList unfinishedBefore;
    try {
        unfinishedBefore = finishInterruptedExports(work, exportFolder).unfinished;
        workFolder = exportWorkFolder(exportFolder);
    } catch (const std::exception& error) {
        app::modMain::ShowWaitMsg(QString());
        prompter().message(QStringLiteral("Export Certified"),
                           QStringLiteral("The certified data file was not written: ") + failureText(error),
                           PromptIcon::Critical);
        m_host.setScreenEnabled(true);
        return ExportOutcome::Failed;
    }
    if (!unfinishedBefore.isEmpty()) {
        app::modMain::ShowWaitMsg(QString());
        tellUnfinishedExports(unfinishedBefore);
        app::modMain::ShowWaitMsg(QStringLiteral("Exporting Certified Data..."));
    }

    // The file's key is derived (deliberately slow) while the copy is made and cut down.
    const QString password = platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"),
                                                  QStringLiteral("CertifiedFilePassword"));
    std::future<platform::seal::SealingKey> sealingKey;
    if (!password.isEmpty())
        sealingKey = std::async(std::launch::async, [password] { return platform::seal::SealingKey::derive(password); });

    // The copy: a consistent snapshot taken with the online backup.
    m_host.disconnectGrids();
    core::gAdoUtils->CloseConn();
    bool copyFailed = false;
    try {
        run.copyPath = temporaries.make(workFolder, run.strExportFileName + QStringLiteral(".copy"));
        platform::db::backupDatabase(databasePath, run.copyPath);
    } catch (const std::exception& error) {
        app::modMain::ShowWaitMsg(QString());
        if (lockedByAnotherProcess(error)) {
            prompter().message(QString::fromLatin1(core::kAppTitle),
                               databasePath + QStringLiteral(" is currently open and locked by another process."),
                               PromptIcon::Information);
        } else {
            prompter().message(QStringLiteral("Export Certified"),
                               QStringLiteral("The certified data file was not written: ") + failureText(error),
                               PromptIcon::Critical);
        }
        copyFailed = true;
    }
    core::gAdoUtils->OpenConn();
    m_host.connectGrids();
    core::gCertifiedExportRefresh = true;
    try {
        m_host.refreshGrids();
    } catch (...) {
        core::gCertifiedExportRefresh = false;
        throw;
    }
    core::gCertifiedExportRefresh = false;
    if (copyFailed)
        return ExportOutcome::CopyFailed;

    QString sealedName; // the sealed file's name in the working folder, once it is recorded
    try {
        run.cnExport.open(run.copyPath);
        // The copy is cut down table by table; its keys between tables do not hold meanwhile.
        run.cnExport.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // A scratch file: nothing of it needs to survive a crash (the sealed
        // file is written to the disk on its own), so its writes are not
        // synced and its rollback journal stays in memory.
        run.cnExport.execute(QStringLiteral("PRAGMA synchronous = OFF"));
        run.cnExport.scalar(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        std::optional<platform::db::TransactionGuard> copyWork(std::in_place, run.cnExport);
        m_host.stepDone(ExportStep::Copied);

        decideExports(run, m_host);
        m_host.stepDone(ExportStep::Decided);

        if (run.arrExported.empty()) {
            copyWork.reset();
            run.cnExport.close();
            temporaries.removeAll();
            app::modMain::ShowWaitMsg(QString());
            ++m_intAttempt;
            if (m_intAttempt <= 1)
                return ExportCertified(arguments);
            m_intAttempt = 0;
            run.log->prependDateLine(run.start);
            if (run.bSelpaElsewhere) {
                prompter().message(QStringLiteral("Export Certified"),
                                   QStringLiteral("Since this LEA's SELPA reporting AU belongs to a different County,\r\n"
                                                  "Please select EXPORT - SELECTED to export SELPA data. "),
                                   PromptIcon::Information);
            }
            m_log = run.log->text();
            core::Utilities::TransferStatus(m_log);
            m_host.setScreenEnabled(true);
            return ExportOutcome::NothingExported;
        }

        buildSelectionConditions(run);
        removeOtherTablesAndViews(run);
        readSelpaAuDistricts(run);
        pruneStatusRows(run);
        fillExportFileInfo(run);
        dropCatalogueAndDirectory(run);
        pruneBlockGrantLeas(run);
        pruneDataTables(run);
        pruneNotesAndContacts(run);
        copyWork->commit();
        copyWork.reset();
        m_host.stepDone(ExportStep::Pruned);

        // Compaction: a fresh file of the live content only, checked.
        const QString compactPath = temporaries.make(workFolder, run.strExportFileName + QStringLiteral(".compact"));
        run.cnExport.execute(QStringLiteral("VACUUM INTO ?"), {compactPath});
        run.cnExport.close();
        platform::db::verifyCompactDatabase(compactPath);

        if (!sealingKey.valid())
            throw std::runtime_error("no certified-file password is set");
        const QString sealedPath = temporaries.make(workFolder, run.strExportFileName + QStringLiteral(".sealed"));
        platform::seal::sealFile(compactPath, sealedPath, sealingKey.get());
        m_host.stepDone(ExportStep::Compacted);

        // The working database's rows and the record of the sealed file
        // commit together before the rename; from then on the export has
        // happened, and what a later step leaves undone is finished at the
        // next start or export.
        sealedName = QFileInfo(sealedPath).fileName();
        {
            platform::db::TransactionGuard guard(work);
            writeWorkingDatabaseRows(work, run);
            if (QFile::exists(finalPath))
                throw std::runtime_error(QStringLiteral("%1 already exists").arg(finalPath).toStdString());
            recordPendingExport(work, workFolder, sealedName, run.strExportFileName);
            guard.commit();
        }
        temporaries.forget(sealedPath);
    } catch (const std::exception& error) {
        run.cnExport.close();
        temporaries.removeAll();
        app::modMain::ShowWaitMsg(QString());
        prompter().message(QStringLiteral("Export Certified"),
                           QStringLiteral("The certified data file was not written: ") + failureText(error),
                           PromptIcon::Critical);
        return ExportOutcome::Failed;
    }

    // The file gets its name, the Export folder goes to the disk and the
    // record goes; a failure of these steps leaves the record for the next
    // start or export, and the run is told as written.
    std::optional<QString> unfinished;
    try {
        m_host.stepDone(ExportStep::Recorded);
        namePendingExport(workFolder, exportFolder, sealedName, run.strExportFileName);
        m_host.stepDone(ExportStep::Named);
        clearPendingExport(work, sealedName);
    } catch (const std::exception& error) {
        unfinished = failureText(error);
    }
    temporaries.removeAll();
    app::modMain::ShowWaitMsg(QString());
    if (unfinished)
        prompter().message(QStringLiteral("Export Certified"), unfinishedExportText(finalPath, *unfinished),
                           PromptIcon::Warning);

    run.log->prependFileLine(g.ExportPath() + run.strExportFileName);
    run.log->prependDateLine(run.start);
    if (run.bSelpaElsewhere) {
        prompter().message(QStringLiteral("Export Certified"),
                           QStringLiteral("Since this LEA's SELPA reporting AU belongs to a different County,\r\n"
                                          "Please select EXPORT - SELECTED to export SELPA data. "),
                           PromptIcon::Information);
    }
    m_filePath = finalPath;
    m_log = run.log->text();
    core::Utilities::TransferStatus(m_log);
    return ExportOutcome::Written;
}

} // namespace exchange
