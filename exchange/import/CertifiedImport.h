#pragma once

#include "core/clsGlobalParam.h"
#include "platform/value/Value.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
class Recordset;
} // namespace platform::db

namespace exchange {

class AttachedGroupCopy;
class ImportRunLookups;
class SingleTableGroupKey;
struct GroupSelection;

// One certified data file brought into the local database: the check of the
// file against the working context and the user's scope, then the merge of
// every exported program's rows with one overwrite question per program, the
// recomputed certificate numbers and status rows, notes, certification
// answers and contacts.
//
// The chosen file is never changed: the check opens its sealed form with the
// certified-file password into a private temporary copy, and the check and
// the import read (and mark) that copy only; it is removed when the object
// goes. GUI-free apart from the overwrite question (core::Utilities::MessageBox).
class CertifiedImport {
public:
    // GParam is the import screen's working context (the main window's);
    // the year, period, user group and SELPA flag come from gGlobalParam.
    explicit CertifiedImport(core::clsGlobalParam& GParam);
    ~CertifiedImport();
    CertifiedImport(const CertifiedImport&) = delete;
    CertifiedImport& operator=(const CertifiedImport&) = delete;

    // Opens and checks the file. True when it may be imported; false, with
    // reason() set, when it does not open (wrong password, damaged bytes, not
    // a certified file), is damaged (an index holds other rows than its
    // table), holds a trigger or a view, a status row or a row of a group's table lies
    // outside the year, period, scope or LEA directory, the status rows do
    // not match the correction mode, a numeric column holds a text, a table
    // is not one the import knows, or a table's columns differ from the local
    // table's (by name, declared type, collation, NOT NULL, generated or not,
    // primary key and its order). Rows of other tables outside the year,
    // period or scope are taken out of the private copy (the log names
    // them), as are the file's planner statistics; no trigger of the file
    // runs on the copy, nor on the local connection, which attaches the copy
    // for reading only. Writes nothing locally.
    bool bDatabaseValid(const QString& strDataFile);
    // Why the last check refused the file.
    const QString& reason() const { return m_reason; }

    // Merges the checked file; appends one block per program to strLog.
    // Each group and each closing step is a step of the central error
    // handler: a failed group is rolled back whole, and after Ignore the
    // import goes on with the next step. A failure of the database itself,
    // or one after which it ended the merge's transaction, ends the merge
    // instead, with nothing written (see failed()); a writer falls back (row
    // by row, a note for a row) only on a row the database refuses. While it runs, window messages run
    // at every group and at most every 50 ms within one, and from one second
    // into the run the wait window shows the groups done of the file's. A
    // stop asked meanwhile (app::requestRunStop) ends the merge without
    // writing anything of the file, and the log says so.
    void ImportCertified(QString& strLog, const QString& strImportDate);
    // True when the last import passed over a step that failed (Ignore).
    bool stepsPassedOver() const;

    // True when the last import was stopped: nothing of the file was written.
    bool stopped() const { return m_stopped; }
    // True when the database failed during the last merge (a write or read
    // of the disk, a full disk ...) or ended its transaction: the merge
    // ended there, nothing of the file was written, and the log names the
    // cause. No Retry or Ignore was offered for it.
    bool failed() const { return m_failed; }

    // True when the check rewrote the district ids of a county office's basic
    // aid supplement rows to the user's district.
    bool mbCsBaRewritten = false;
    // A corrected-period menu item of the main window is checked: the file
    // must hold corrections only; otherwise it must hold none.
    bool bCorrectionMode = false;

    // Check types: 2 the program's own earlier rows decide how its status
    // row is filled, 3 and 1 (every other code) not.
    static qint32 GetFormECtype(const QString& formCode);
    // FORM_DISPLAY_NAME of a form code in the forms catalogue; "" when none.
    static QString getFormDetails(const QString& strFormName);

private:
    struct Group;
    struct ProgramRun;

    bool refuse(const QString& why);
    // The file's tables the import may copy, and the tables its groups
    // write (upper case), read once per check: the check changes rows of the
    // file, never its tables nor the programs its groups name.
    const QStringList& checkedCopiedTables();
    const QSet<QString>& checkedGroupTables();
    bool checkTables();
    bool checkValueTypes();
    bool checkYearAndPeriod();
    bool checkScope();
    bool checkCorrectionMode();
    void rewriteCharterSupplement();

    void step(bool always = false);
    // Writes the groups [begin, end) of one program as sets: one statement
    // each for their rows, status rows and notes, which store what importing
    // them one by one stores, the overwrite question asked as the first of
    // them would ask it. False, with nothing written, where that does not
    // hold or a statement fails: the groups then go one by one.
    bool importProgramAsSet(std::vector<Group>& groups, std::size_t begin, std::size_t end, ProgramRun& run);
    void importGroup(Group& group, ProgramRun& run);
    // Asks whether the program's stored rows are overwritten (at its first row that exists).
    void askOverwrite(ProgramRun& run);
    // True when the local table holds the group's first row of the file by its key.
    bool firstFileRowStored(const Group& group, const QString& table, const QStringList& key);
    // The group's certificate number and number of records from its rows
    // read back whole.
    struct GroupNumber {
        qint32 certificate = 0;
        qint32 records = 0;
    };
    GroupNumber numberFromWholeRows(const Group& group, const QString& table, const GroupSelection& selection);
    void writeRowByRow(const Group& group, platform::db::Recordset& fileRows, const QString& table,
        const QStringList& columns, const QStringList& key, ProgramRun& run);
    void copyFurtherTables(const Group& group, ProgramRun& run);
    void updateStatusRow(const Group& group, qint32 certificate, qint32 records, bool localRowsBefore);
    void copyNote(const Group& group);
    void closingSteps(const std::vector<Group>& groups);
    // True when the rows of the table, written by those key columns, may be
    // written straight from the attached file (decided once per run).
    bool writesStraightFromFile(std::optional<bool>& decided, const QString& table, const QStringList& keyNames);
    // Writes the columns of the file's rows of the table selected by `where`
    // by their key straight from the attached file, where that stores what
    // writing them row by row does; false when they must go row by row.
    bool writeStraightFromFile(std::optional<bool>& decided, const QString& table, const QStringList& keyNames,
        const QStringList& setNames, const QString& where, const std::vector<platform::Value>& params);

    core::clsGlobalParam& m_GParam;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<platform::db::Connection> m_file;
    QString m_reason;
    QString m_importDate;
    bool m_stepsPassedOver = false;
    bool m_stopped = false;
    bool m_failed = false;
    // The run's progress: groups done of the file's.
    std::size_t m_groupsDone = 0;
    std::size_t m_groupsTotal = 0;
    std::unique_ptr<ImportRunLookups> m_lookups; // while ImportCertified runs
    std::unique_ptr<SingleTableGroupKey> m_groupKeys; // while ImportCertified runs
    AttachedGroupCopy* m_setCopy = nullptr;      // while ImportCertified runs, when the file is attached
    std::optional<bool> m_statusStraight;        // status rows straight from the attached file
    std::optional<bool> m_notesStraight;         // notes straight from the attached file
    std::optional<bool> m_statusWithoutDefaults; // no default error or warning count in the status rows
    // Log lines of the rows the check took out of the private copy: rows of
    // tables outside the file's groups that lie outside the year, period or scope.
    QStringList m_passedOver;
    std::optional<QStringList> m_copiedTables;  // while the check runs
    std::optional<QSet<QString>> m_groupTables; // while the check runs
};

} // namespace exchange
