#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}

namespace exchange {

// Rows of texts: the selected LEAs (ten columns, LeaColumn) and programs
// (five columns, ProgramColumn) of the export screen.
using TextRows = QList<QStringList>;

enum LeaColumn {
    LeaDistrictId = 0,
    LeaSchoolId = 1, // seven digits, "0000000" for a district or county office
    LeaDistrictName = 2,
    LeaSchoolName = 3,
    LeaCountyId = 4,
    LeaCorrected = 5,
    LeaType = 6,
    LeaSelpaRegion = 7,
    LeaSelpaLocation = 8,
    LeaMark = 9,
};

enum ProgramColumn {
    ProgramDisplayName = 0,
    ProgramFormNo = 1,
    ProgramFormName = 2,
    ProgramCorrected = 3,
    ProgramType = 4,
};

// The arguments the export screen hands to a run.
struct ExportArguments {
    QString strFormNumbers;        // "(21,22,115)"
    bool bSelpaExport = false;
    bool bExportSelected = false;  // not everything is ticked
    bool bCorrectionMode = false;
    qint16 intProgramExportType = 0;
};

// The steps a run reports as it passes them (see ExportHost::stepDone).
enum class ExportStep {
    Copied,     // the working copy is open
    Decided,    // every program and LEA is judged
    Pruned,     // the copy holds only what the file carries
    Compacted,  // the compacted copy has passed its checks and is sealed
    Recorded,   // the working database records the export; the file has not its name yet
    Named,      // the file has its final name; the record is not yet cleared
};

// What a run needs of the export screen and of the main window.
class ExportHost {
public:
    virtual ~ExportHost();
    // A corrected-period menu item of the main window is checked now.
    virtual bool correctionMenuChecked() const = 0;
    // The main window's grids, around the copy of the database.
    virtual void disconnectGrids() = 0;
    virtual void connectGrids() = 0;
    virtual void refreshGrids() = 0;
    // The export screen.
    virtual void setScreenEnabled(bool enabled) = 0;
    virtual TextRows GetSelectedALL() = 0;
    virtual TextRows GetSelectedProgramALL(const QString& strFormNumbers) = 0;
    virtual bool InvalidLeaSharedProgram(qint16 FormNo, qint16 LeaType) = 0;
    // Told after each step; an exception thrown here stops the run as a
    // failing step would.
    virtual void stepDone(ExportStep step);
};

enum class ExportOutcome {
    Refused,          // corrected programs outside a correction mode
    CopyFailed,       // the database could not be copied
    NothingExported,  // no program and LEA passed (after the automatic repeat)
    Written,          // the certified data file is complete (its name may be given at the next start or export, as told)
    Failed,           // a step failed: no file, the working database unchanged
};

// The certified export run of the export screen: copies the working database
// (SQLite backup), judges every selected program and LEA, cuts the copy down
// to the exported rows, fills its export file information, compacts it
// (VACUUM INTO a unique temporary file), checks it, seals it under the
// certified-file password, writes it to the disk and only then gives it its
// final name in the Export folder. The working copies live in a private
// folder of the Export folder. The working database's LAST_EXPORT_DATE and
// EXPORT_FILE_INFO are committed with a record of the sealed file before the
// rename; a run killed after that commit gets its file named at the next
// start or export, one killed before it leaves nothing but working copies,
// which the next start or export removes. When a step before that commit
// fails, every temporary file is removed, nothing is left under the final
// name, the working database is unchanged and the failure is shown (never the
// log of a successful run). After it the export has happened: a step that
// fails then (the rename, the Export folder's sync, the removal of the record)
// is told with the file's name as written and finished at the next start or
// export, and the run ends as a written one.
class CertifiedExport {
public:
    // GParam: the export screen's working context. intAttempt: the screen's
    // counter of runs in a row that exported nothing.
    CertifiedExport(ExportHost& host, const core::clsGlobalParam& GParam, int& intAttempt);

    ExportOutcome ExportCertified(const ExportArguments& arguments);

    // The full path of the file the last run wrote; empty when none.
    const QString& certifiedFilePath() const { return m_filePath; }
    // The log of the last run as shown (empty when none was shown).
    const QString& exportLog() const { return m_log; }

private:
    ExportHost& m_host;
    const core::clsGlobalParam& m_GParam;
    int& m_intAttempt;
    QString m_filePath;
    QString m_log;
};

} // namespace exchange
