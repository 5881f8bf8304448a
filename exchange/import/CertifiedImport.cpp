// The merge of a checked certified data file into the local database.

#include "exchange/import/CertifiedImport.h"

#include "app/RunProgress.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "entry/CertificateKeys.h"
#include "entry/FormStatus.h"
#include "entry/SharedConnection.h"
#include "entry/StatusRowLines.h"
#include "entry/WideRowWriter.h"
#include "exchange/import/AttachedGroupCopy.h"
#include "exchange/import/CertifiedImportRun.h"
#include "exchange/import/DependentFormResets.h"
#include "exchange/import/GroupSelection.h"
#include "exchange/import/ImportEndingFailure.h"
#include "exchange/import/ImportGroupKeys.h"
#include "exchange/import/ImportRunLookups.h"
#include "exchange/import/ImportTables.h"
#include "exchange/import/RowWriter.h"
#include "exchange/import/SingleTableGroupKey.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"

#include <QCoreApplication>
#include <QLocale>

#include <functional>

namespace exchange {

namespace {

using platform::Value;
using platform::db::quoteIdentifier;

const QString Module = QStringLiteral("frmImport");
const QString Tab = QStringLiteral("\t");
const QString Break = QStringLiteral("\r\n");

bool isOneOf(const QString& upper, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (upper == QLatin1String(name))
            return true;
    }
    return false;
}

} // namespace

CertifiedImport::CertifiedImport(core::clsGlobalParam& GParam)
    : m_GParam(GParam)
{
}

CertifiedImport::~CertifiedImport() = default;

qint32 CertifiedImport::GetFormECtype(const QString& formCode)
{
    const QString upper = formCode.toUpper();
    if (isOneOf(upper, {"ATT_SD_BS", "NSS", "CS_BA", "ATTCOEDISTFUNDADA", "INFANTFUNDING", "SECOSTPOOL",
                           "SELPAMENTALHEALTH", "SPEDTAXALLOC", "SELPAADAALLOC"}))
        return 2;
    if (isOneOf(upper, {"ATT_SD", "ATT_SD_SUPP", "ATTCSACD", "ATTCOE", "FOSTERYOUTHNSHS"}))
        return 3;
    return 1;
}

QString CertifiedImport::getFormDetails(const QString& strFormName)
{
    const Value name = entry::sharedConnection().scalar(
        QStringLiteral("SELECT FORM_DISPLAY_NAME FROM OZR_MULV_FORMS WHERE FORM_NAME = ? COLLATE NOCASE"),
        {strFormName});
    return name.toString();
}

// The group's rows of its main table: the selection the file is read with,
// and the local re-read after the copy.
static std::unique_ptr<platform::db::Recordset> groupRows(platform::db::Connection& connection, const QString& table,
    const GroupSelection& selection)
{
    return connection.query(QStringLiteral("SELECT * FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE ")
            + selection.where,
        selection.params);
}

// Reads the values of named columns from the current row of a recordset,
// the fields found once (`fields`: the names' positions in `rows`, -1 for a
// name it lacks). A name the recordset lacks is asked by name, which fails
// as a read of an unknown field does.
class FieldPicker {
public:
    FieldPicker(const platform::db::Recordset& rows, const QStringList& names, const std::vector<int>& fields)
        : m_rows(rows)
        , m_names(names)
        , m_fields(fields)
    {
    }

    const std::vector<Value>& pick()
    {
        m_values.clear();
        for (std::size_t i = 0; i < m_fields.size(); ++i)
            m_values.push_back(m_fields[i] >= 0 ? m_rows.value(m_fields[i]) : m_rows.value(m_names[qsizetype(i)]));
        return m_values;
    }

private:
    const platform::db::Recordset& m_rows;
    const QStringList& m_names;
    const std::vector<int>& m_fields;
    std::vector<Value> m_values; // reused per row
};

void CertifiedImport::step(bool always)
{
    // The wait window is repainted at most every 50 ms; a step at a group's
    // start lets window messages run in between as well.
    app::runStepShowing(
        [this] {
            const QLocale c = QLocale::c();
            return QStringLiteral("Importing certified data: %1 of %2 groups")
                .arg(c.toString(qulonglong(m_groupsDone)), c.toString(qulonglong(m_groupsTotal)));
        },
        always ? app::StepEvents::Now : app::StepEvents::WhenDue);
}

void CertifiedImport::ImportCertified(QString& strLog, const QString& strImportDate)
{
    if (!m_file)
        return;
    m_importDate = strImportDate;
    m_stepsPassedOver = false;
    m_stopped = false;
    m_failed = false;
    m_groupsDone = 0;
    m_groupsTotal = 0;
    // Keys and clicks wait while the merge runs; a stop is asked by closing the screen.
    const app::RunScope merging(QEventLoop::ExcludeUserInputEvents);
    m_lookups = std::make_unique<ImportRunLookups>(entry::sharedConnection(), *m_file, m_GParam);
    m_groupKeys = std::make_unique<SingleTableGroupKey>(entry::sharedConnection());
    // The look-ups go with the run, however it ends (the wait window goes with `merging`).
    struct RunEnd {
        CertifiedImport& import;
        ~RunEnd()
        {
            import.m_lookups.reset();
            import.m_groupKeys.reset();
        }
    } runEnd{*this};
    std::vector<Group> groups;
    {
        // Read as a recordset reads them (each value typed by its column's declared type).
        platform::db::Statement rows(*m_file, QStringLiteral(
            "SELECT FORM_GROUP_NAME, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR, PERIOD_ID "
            "FROM EXPORT_FILE_INFO ORDER BY FORM_GROUP_NAME, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID"));
        std::vector<platform::db::FieldType> types;
        while (rows.step()) {
            if (types.empty()) {
                for (int c = 0; c < 6; ++c)
                    types.push_back(platform::db::fieldTypeFromDeclared(rows.columnDeclaredType(c)));
            }
            const auto value = [&](int c) { return rows.value(c, types[std::size_t(c)]); };
            groups.push_back({value(0).toString(), value(1).toLong(), value(2).toLong(), value(3).toLong(),
                value(4).toLong(), value(5).toLong(), false});
        }
    }
    m_groupsTotal = groups.size();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (const QString& line : std::as_const(m_passedOver))
        strLog += line + Break;
    if (!m_passedOver.isEmpty())
        strLog += Break;
    if (groups.empty())
        return;

    ProgramRun run;
    const auto startProgram = [&run](const QString& program) {
        run.program = program;
        run.displayName = getFormDetails(program);
        run.firstRow = true;
        run.triedAsSet = false;
        run.copied = 0;
        run.overwritten = 0;
        run.notes.clear();
    };
    const auto appendBlock = [&run, &strLog] {
        strLog += QStringLiteral("Import Group: ") + run.displayName + Break;
        for (const QString& note : std::as_const(run.notes))
            strLog += Tab + note + Break;
        if (run.copied == 0 && run.overwritten == 0)
            strLog += Tab + QStringLiteral("Program Skipped.") + Break;
        strLog += Tab + QStringLiteral("Number of Records Copied = ") + QString::number(run.copied) + Break;
        strLog += Tab + QStringLiteral("Number of Records Overwritten = ") + QString::number(run.overwritten) + Break
            + Break;
    };

    // The file is attached to the local connection for the run (outside the
    // merge's transaction, which attaching needs), so that groups can be
    // written as sets straight from it; it is detached after the transaction.
    AttachedGroupCopy setCopy(entry::sharedConnection(), *m_file);
    struct SetCopyEnd {
        CertifiedImport& import;
        ~SetCopyEnd() { import.m_setCopy = nullptr; }
    } setCopyEnd{*this};
    m_setCopy = setCopy.attached() ? &setCopy : nullptr;
    m_statusStraight.reset();
    m_notesStraight.reset();
    m_statusWithoutDefaults.reset();

    // What the log holds before the merge: a merge the database ends keeps
    // none of the blocks of its programs, since nothing of them is stored.
    const qsizetype logBeforeMerge = strLog.size();
    try {
        // The whole merge is one transaction, each group and row a savepoint in
        // it: a stop leaves the database as it was, and the file's rows reach the
        // disk in one commit instead of one per group (thousands of disk
        // flushes for a county's file, each slow on a busy disk).
        platform::db::TransactionGuard merge(entry::sharedConnection());
        startProgram(groups.front().form);
        std::size_t index = 0;
        while (index < groups.size()) {
            // A group that fails is rolled back whole; after Ignore the import
            // goes on with the next group, and the log says what was passed over.
            // A failure of the database itself ends the import (below).
            Group& group = groups[index];
            bool stoppedHere = false;
            // A program's groups go as sets where that stores what one by one stores.
            std::size_t programEnd = index;
            bool asSet = false;
            if (!run.triedAsSet && (run.answer == 6 || run.answer == 1)) {
                run.triedAsSet = true;
                const QString program = run.program.toUpper();
                while (programEnd < groups.size() && groups[programEnd].form.toUpper() == program)
                    ++programEnd;
                try {
                    asSet = importProgramAsSet(groups, index, programEnd, run);
                } catch (const app::RunStopped&) {
                    stoppedHere = true;
                } catch (const platform::db::DbError& failure) {
                    if (!failure.isRefusal())
                        throw; // a database that failed ends the import (below)
                    asSet = false; // one by one, each refusal with its note
                } catch (const std::exception&) {
                    asSet = false; // one by one
                }
            }
            const bool ran = asSet || stoppedHere || trapImportStep(Module, QStringLiteral("ImportCertified"), [&] {
                try {
                    importGroup(group, run);
                } catch (const app::RunStopped&) {
                    stoppedHere = true;
                }
            });
            if (stoppedHere) {
                // Nothing of the file is written: the merge's transaction rolls back.
                m_stopped = true;
                strLog += QStringLiteral("The import stopped: the user stopped the import. Nothing of the file was imported.")
                    + Break;
                return;
            }
            if (!ran) {
                m_stepsPassedOver = true;
                run.notes << QStringLiteral("An error stopped the import of %1 for LEA %2-%3-%4; nothing of it was imported.")
                                 .arg(group.form)
                                 .arg(group.county)
                                 .arg(group.district)
                                 .arg(group.school);
            }
            if (asSet) {
                index = programEnd;
                if (run.answer == 7)
                    run.answer = 6; // the program was declined: the next one asks again
            } else if (run.answer == 7) {
                while (index < groups.size() && groups[index].form.toUpper() == run.program.toUpper())
                    ++index;
                run.answer = 6;
            } else {
                ++index;
            }
            m_groupsDone = index;
            if (index < groups.size() && groups[index].form.toUpper() != run.program.toUpper()) {
                appendBlock();
                startProgram(groups[index].form);
            }
        }
        appendBlock();
        closingSteps(groups);
        if (m_stopped) {
            strLog += QStringLiteral("The import stopped: the user stopped the import. Nothing of the file was imported.") + Break;
            return;
        }
        merge.commit();
    } catch (const platform::db::DbError& failure) {
        // The database failed or ended the merge's transaction: the merge
        // has rolled back whole, and nothing more of it can be written.
        if (!failure.endsItsUnit())
            throw;
        m_failed = true;
        strLog.truncate(logBeforeMerge);
        strLog += QStringLiteral("The import stopped: %1. Nothing of the file was imported.").arg(failure.cause()) + Break;
    }
}

bool CertifiedImport::stepsPassedOver() const
{
    return m_stepsPassedOver;
}

void CertifiedImport::importGroup(Group& group, ProgramRun& run)
{
    if (run.answer == 2)
        return;
    platform::db::Connection& local = entry::sharedConnection();
    const QString upper = group.form.toUpper();
    if (!m_lookups->isProgram(group.form)) {
        run.notes << QStringLiteral("%1 is not a program of this installation; its rows were not imported.")
                         .arg(group.form);
        return;
    }
    const QString table = importMainTable(group.form);
    const ImportRunLookups::Table* shape = m_lookups->writtenTable(table);
    if (!shape) {
        run.notes << (m_lookups->fileHasTable(table)
                ? QStringLiteral("The table of %1 is not part of this installation; its rows were not imported.")
                : QStringLiteral("The table of %1 is missing from the file; its rows were not imported."))
                         .arg(group.form);
        return;
    }

    const QStringList& columns = shape->columns;
    const QStringList& key = shape->key;
    const bool classSizePenalty = group.form == QLatin1String("BRL_SD_CSP_NEW");
    const bool wideRows = upper == QLatin1String("ATT_SD") || upper == QLatin1String("ATTCSACD");
    const GroupSelection selection
        = groupSelection(group.form, group.county, group.district, group.school, group.year, group.period, m_GParam);

    // Once the program's overwrite question is behind (the first row of a
    // program decides it), the group's rows are written as one set straight
    // from the file where that comes out as row by row; the counts need the
    // rows of type 2 of ATT_CS_BG_U told apart, so those go row by row.
    const bool asSet = !run.firstRow && (run.answer == 6 || run.answer == 1) && upper != QLatin1String("ATT_CS_BG_U")
        && m_setCopy && m_setCopy->copiesTable(table, columns, key, wideRows);
    AttachedGroupCopy::Counts setCounts;
    std::unique_ptr<platform::db::Recordset> fileRows;
    if (asSet)
        setCounts = m_setCopy->count(table, key, selection.where, selection.params);
    else
        fileRows = groupRows(*m_file, table, selection);
    step(true);
    if ((fileRows ? fileRows->recordCount() : setCounts.rows) < 1)
        return;

    bool localRowsBefore = false;
    if (GetFormECtype(group.form) == 2) {
        const QStringList columns = earlierRowsColumns(upper);
        std::vector<Value> params = {group.county, group.district, group.year, group.period};
        if (columns.size() > 4)
            params.push_back(group.school);
        localRowsBefore = !local.scalar(QStringLiteral("SELECT 1 FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE ")
                                           + columns.join(QStringLiteral(" = ? AND ")) + QStringLiteral(" = ?"),
                                           params)
                               .isNull();
    }

    // The group's delete, its rows, further tables, status row and note
    // commit in one transaction: a failure or a kill leaves all or nothing.
    platform::db::TransactionGuard groupWrite(local);
    if (classSizePenalty)
        local.execute(QStringLiteral("DELETE FROM ") + quoteIdentifier(table)
                + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?"),
            {group.county, group.district, group.year, group.period});

    bool written = false;
    if (asSet) {
        try {
            // A refused row ends the statement, and the database undoes what
            // the statement wrote (no savepoint needed for that).
            m_setCopy->write(table, columns, key, wideRows, selection.where, selection.params, setCounts.rows);
            written = true;
            // The class size penalty's rows are all new: its delete went first.
            const int existed = classSizePenalty ? 0 : setCounts.existed;
            run.overwritten += existed;
            run.copied += setCounts.rows - existed;
            step();
        } catch (const platform::db::DbError& failure) {
            // A row the database refuses: the rows go one by one, each
            // refusal with its own note. Any other failure ends the import.
            if (!failure.isRefusal())
                throw;
        }
        if (!written)
            fileRows = groupRows(*m_file, table, selection);
    }
    if (!written)
        writeRowByRow(group, *fileRows, table, columns, key, run);
    if (run.answer != 6 && run.answer != 1) {
        groupWrite.commit();
        return;
    }

    copyFurtherTables(group, run);

    // The status row counts and numbers the program's lines as its screen
    // does: the block grant's school row of type 2 is copied but is none of them.
    GroupSelection numbered = selection;
    if (const QString lines = entry::statusRowLinesCondition(group.form); !lines.isEmpty()) {
        numbered.where += QStringLiteral(" AND (") + lines + QLatin1Char(')');
        numbered.columns.clear();
    }
    // A program kept in one table: its number from the rows' keys alone where that gives the same.
    std::optional<SingleTableGroupKey::Result> fromKeys;
    if (!groupKeyRoutineOf(upper) && columns.contains(QStringLiteral("CERT_KEY"), Qt::CaseInsensitive))
        fromKeys = m_groupKeys->compute(table, key, m_lookups->sortOrder(group.form), numbered.where, numbered.params);
    const GroupNumber number
        = fromKeys ? GroupNumber{fromKeys->certificate, fromKeys->records} : numberFromWholeRows(group, table, numbered);
    step();
    updateStatusRow(group, number.certificate, number.records, localRowsBefore);
    copyNote(group);
    groupWrite.commit();
    group.imported = true;
}

CertifiedImport::GroupNumber CertifiedImport::numberFromWholeRows(const Group& group, const QString& table,
    const GroupSelection& selection)
{
    GroupNumber number;
    auto reread = groupRows(entry::sharedConnection(), table, selection);
    number.records = reread->recordCount();
    if (reread->recordCount() > 0) {
        // A main table that keeps no certificate keys gives the group none.
        if (const GroupKeyRoutine routine = groupKeyRoutineOf(group.form.toUpper()))
            number.certificate = routine(m_GParam, *reread, number.records);
        else if (reread->hasField(QStringLiteral("CERT_KEY")))
            number.certificate = entry::modCOE::GetGroupCertKey(*reread, m_lookups->sortOrder(group.form));
    }
    return number;
}

bool CertifiedImport::firstFileRowStored(const Group& group, const QString& table, const QStringList& key)
{
    auto rows = groupRows(*m_file, table,
        groupSelection(group.form, group.county, group.district, group.school, group.year, group.period, m_GParam));
    if (rows->recordCount() < 1)
        return false;
    rows->setAbsolutePosition(1);
    FieldPicker keyValues(*rows, key, m_lookups->filePositions(key, *rows));
    return m_lookups->writer(table, key, m_lookups->writtenTable(table)->columns).exists(keyValues.pick());
}

void CertifiedImport::askOverwrite(ProgramRun& run)
{
    core::Utilities::ScreenMouseEnabled(true);
    run.answer = core::Utilities::MessageBox(
        QStringLiteral("Record for ") + run.displayName + QStringLiteral(" already exists, Overwrite?"), QStringLiteral("Import"));
    if (run.answer != 6 && run.answer != 7 && run.answer != 1 && run.answer != 2)
        run.answer = 7;
    core::Utilities::ScreenMouseEnabled(false);
}

void CertifiedImport::writeRowByRow(const Group& group, platform::db::Recordset& fileRows, const QString& table,
    const QStringList& columns, const QStringList& key, ProgramRun& run)
{
    platform::db::Connection& local = entry::sharedConnection();
    const QString upper = group.form.toUpper();
    const bool classSizePenalty = group.form == QLatin1String("BRL_SD_CSP_NEW");
    const bool wideRows = upper == QLatin1String("ATT_SD") || upper == QLatin1String("ATTCSACD");
    KeyedRowWriter& writer = m_lookups->writer(table, key, columns);
    FieldPicker keyValues(fileRows, key, m_lookups->filePositions(key, fileRows));
    FieldPicker columnValues(fileRows, columns, m_lookups->filePositions(columns, fileRows));
    const int typeField = fileRows.fieldIndex(QStringLiteral("TYPE"));
    for (int position = 1; position <= fileRows.recordCount(); ++position) {
        fileRows.setAbsolutePosition(position);
        const std::vector<Value>& rowKey = keyValues.pick();
        const bool exists = !classSizePenalty && writer.exists(rowKey);
        if (exists && run.answer == 6 && run.firstRow)
            askOverwrite(run);
        run.firstRow = false;
        if (run.answer != 6 && run.answer != 1)
            continue;
        bool counted = true;
        if (upper == QLatin1String("ATT_CS_BG_U") && typeField >= 0 && fileRows.value(typeField).toLong() == 2)
            counted = false;
        try {
            platform::db::TransactionGuard rowWrite(local);
            if (wideRows) {
                entry::RowKeyValues wideKey;
                for (int k = 0; k < key.size(); ++k)
                    wideKey.emplace_back(key[k], rowKey[std::size_t(k)]);
                entry::writeWideRow(local, table, fileRows, wideKey);
            } else {
                // Without the class size penalty's delete, the row's existence
                // was just read in the same transaction.
                writer.write(rowKey, columnValues.pick(), classSizePenalty ? std::nullopt : std::optional<bool>(exists));
            }
            rowWrite.commit();
        } catch (const platform::db::DbError& refused) {
            if (!refused.isRefusal())
                throw;
            run.notes << QStringLiteral("A row was refused by the database and not imported: ")
                    + QString::fromUtf8(refused.what());
            continue;
        }
        if (counted)
            ++(exists ? run.overwritten : run.copied);
        step();
    }
}

void CertifiedImport::copyFurtherTables(const Group& group, ProgramRun& run)
{
    platform::db::Connection& local = entry::sharedConnection();
    const QString where = QStringLiteral("COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? "
                                         "AND FISCAL_YEAR = ? AND PERIOD_ID = ?");
    const std::vector<Value> params = {group.county, group.district, group.school, group.year, group.period};
    for (const QString& table : importFurtherTables(group.form)) {
        const ImportRunLookups::Table* shape = m_lookups->writtenTable(table);
        if (!shape)
            continue;
        const QStringList& columns = shape->columns;
        const QStringList& key = shape->key;
        if (m_setCopy && m_setCopy->copiesTable(table, columns, key, false)) {
            const AttachedGroupCopy::Counts counts = m_setCopy->count(table, key, where, params);
            step();
            bool written = counts.rows == 0;
            if (!written) {
                try {
                    // A refused row: the database undoes the statement.
                    m_setCopy->write(table, columns, key, false, where, params, counts.rows);
                    written = true;
                    run.overwritten += counts.existed;
                    run.copied += counts.rows - counts.existed;
                    step();
                } catch (const platform::db::DbError& failure) {
                    // The rows go one by one, each refusal with its own note.
                    if (!failure.isRefusal())
                        throw;
                }
            }
            if (written)
                continue;
        }
        auto rows = m_file->query(QStringLiteral("SELECT * FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE ") + where,
            params);
        step();
        KeyedRowWriter& writer = m_lookups->writer(table, key, columns);
        FieldPicker keyValues(*rows, key, m_lookups->filePositions(key, *rows));
        FieldPicker columnValues(*rows, columns, m_lookups->filePositions(columns, *rows));
        for (int position = 1; position <= rows->recordCount(); ++position) {
            rows->setAbsolutePosition(position);
            const std::vector<Value>& rowKey = keyValues.pick();
            try {
                platform::db::TransactionGuard rowWrite(local);
                const bool existed = writer.write(rowKey, columnValues.pick());
                rowWrite.commit();
                ++(existed ? run.overwritten : run.copied);
            } catch (const platform::db::DbError& refused) {
                if (!refused.isRefusal())
                    throw;
                run.notes << QStringLiteral("A row of %1 was refused by the database and not imported: ").arg(table)
                        + QString::fromUtf8(refused.what());
            }
            step();
        }
    }
}

void CertifiedImport::updateStatusRow(const Group& group, qint32 certificate, qint32 records, bool localRowsBefore)
{
    platform::db::Connection& local = entry::sharedConnection();
    const QString upper = group.form.toUpper();
    qint32 formNo = m_lookups->formNumber(group.form);
    if (group.form == QLatin1String("AttSuppIns"))
        formNo = group.school == 0 ? 506 : 507;

    ColumnValues key;
    key.add(QStringLiteral("COUNTY_ID"), group.county);
    key.add(QStringLiteral("SCHOOL_DISTRICT_ID"), group.district);
    key.add(QStringLiteral("SCHOOL_ID"), group.school);
    key.add(QStringLiteral("FISCAL_YEAR"), group.year);
    key.add(QStringLiteral("PERIOD_ID"), group.period);
    key.add(QStringLiteral("FORM_NO"), formNo);

    const bool rerun = GetFormECtype(group.form) == 2 && upper != QLatin1String("ATT_SD_BS") && localRowsBefore;
    if (writesStraightFromFile(m_statusStraight, QStringLiteral("LEA_FORMS_STATUS"), key.names)) {
        // The file's values straight from its status row, in one statement;
        // a group without one goes on below (the file's columns not set).
        static const QString from = AttachedGroupCopy::fileTable(QStringLiteral("LEA_FORMS_STATUS"))
            + QStringLiteral(" WHERE COUNTY_ID = ?1 AND SCHOOL_DISTRICT_ID = ?2 AND SCHOOL_ID = ?3 AND FISCAL_YEAR = ?4 "
                             "AND PERIOD_ID = ?5 AND FORM_NO = ?6");
        static const QString head = QStringLiteral("INSERT INTO main.LEA_FORMS_STATUS (COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                                   "SCHOOL_ID, FISCAL_YEAR, PERIOD_ID, FORM_NO, CERTIFICATE_NUMBER, "
                                                   "LAST_MODIFIED_DATE, NUM_RECORD, ");
        static const QString tail = QStringLiteral("LAST_IMPORT_DATE, PY_REASON_CODE, PY_CORRECTION_NOTE, PY_FORMS_CORRECTED) "
                                                   "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, LAST_MODIFIED_DATE, ?8, %1?9, "
                                                   "PY_REASON_CODE, PY_CORRECTION_NOTE, PY_FORMS_CORRECTED FROM ")
            + from
            + QStringLiteral(" ON CONFLICT (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR) "
                             "DO UPDATE SET CERTIFICATE_NUMBER = excluded.CERTIFICATE_NUMBER, "
                             "LAST_MODIFIED_DATE = excluded.LAST_MODIFIED_DATE, NUM_RECORD = excluded.NUM_RECORD, %2"
                             "LAST_IMPORT_DATE = excluded.LAST_IMPORT_DATE, PY_REASON_CODE = excluded.PY_REASON_CODE, "
                             "PY_CORRECTION_NOTE = excluded.PY_CORRECTION_NOTE, "
                             "PY_FORMS_CORRECTED = excluded.PY_FORMS_CORRECTED");
        static const QString edited = QStringLiteral("NUM_ERROR = excluded.NUM_ERROR, NUM_WARNING = excluded.NUM_WARNING, "
                                                     "LAST_EDIT_CHECK_DATE = excluded.LAST_EDIT_CHECK_DATE, ");
        // By the choices below: the edit check to run again, the foster
        // youth's empty edit check date, the file's edit check date.
        static const QString statements[] = {
            head + QStringLiteral("LAST_EDIT_CHECK_DATE, ")
                + tail.arg(QStringLiteral("NULL, "), QStringLiteral("LAST_EDIT_CHECK_DATE = excluded.LAST_EDIT_CHECK_DATE, ")),
            head + QStringLiteral("NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, ")
                + tail.arg(QStringLiteral("0, 0, NULL, "), edited),
            head + QStringLiteral("NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, ")
                + tail.arg(QStringLiteral("0, 0, LAST_EDIT_CHECK_DATE, "), edited),
        };
        const QString& statement = statements[rerun ? 0 : upper == QLatin1String("FOSTERYOUTHNSHS") ? 1 : 2];
        std::vector<Value> params = key.values;
        params.insert(params.end(), {certificate, records, m_importDate});
        if (m_setCopy->runKept(statement, params) > 0) {
            step();
            return;
        }
    }

    // The file's status row, read as a recordset reads it (each value typed
    // by its column's declared type), without building one per group.
    static const QString readStatus = QStringLiteral("SELECT LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE, PY_REASON_CODE, "
                                                     "PY_CORRECTION_NOTE, PY_FORMS_CORRECTED FROM LEA_FORMS_STATUS WHERE ")
        + keyCondition(key);
    const platform::db::StatementCache::Lease fileStatus = m_file->keptStatement(readStatus);
    fileStatus->bindAll(key.values);
    const bool fromFile = fileStatus->step();
    const auto fileValue = [&fileStatus](int column) {
        return fileStatus->value(column, platform::db::fieldTypeFromDeclared(fileStatus->columnDeclaredType(column)));
    };

    ColumnValues set;
    set.add(QStringLiteral("CERTIFICATE_NUMBER"), certificate);
    if (fromFile)
        set.add(QStringLiteral("LAST_MODIFIED_DATE"), fileValue(0));
    set.add(QStringLiteral("NUM_RECORD"), records);
    if (rerun) {
        set.add(QStringLiteral("LAST_EDIT_CHECK_DATE"), Value::null());
    } else {
        set.add(QStringLiteral("NUM_ERROR"), 0);
        set.add(QStringLiteral("NUM_WARNING"), 0);
        if (upper == QLatin1String("FOSTERYOUTHNSHS"))
            set.add(QStringLiteral("LAST_EDIT_CHECK_DATE"), Value::null());
        else if (fromFile)
            set.add(QStringLiteral("LAST_EDIT_CHECK_DATE"), fileValue(1));
    }
    set.add(QStringLiteral("LAST_IMPORT_DATE"), m_importDate);
    if (fromFile) {
        set.add(QStringLiteral("PY_REASON_CODE"), fileValue(2));
        set.add(QStringLiteral("PY_CORRECTION_NOTE"), fileValue(3));
        set.add(QStringLiteral("PY_FORMS_CORRECTED"), fileValue(4));
    }
    // The columns set depend on the three choices above alone: one writer each.
    const int shape = (fromFile ? 1 : 0) + (rerun ? 2 : upper == QLatin1String("FOSTERYOUTHNSHS") ? 4 : 0);
    platform::db::TransactionGuard write(local);
    m_lookups->writer(ImportRunLookups::StatusRowWriters + shape, QStringLiteral("LEA_FORMS_STATUS"), key.names, set.names)
        .write(key.values, set.values);
    write.commit();
    step();
}

void CertifiedImport::copyNote(const Group& group)
{
    ColumnValues key;
    key.add(QStringLiteral("FISCAL_YEAR"), group.year);
    key.add(QStringLiteral("PERIOD_ID"), group.period);
    key.add(QStringLiteral("COUNTY_ID"), group.county);
    key.add(QStringLiteral("SCHOOL_DISTRICT_ID"), group.district);
    key.add(QStringLiteral("SCHOOL_ID"), group.school);
    key.add(QStringLiteral("FORM_NAME"), group.form);
    if (!m_lookups->fileHasTable(QStringLiteral("MULV_FORM_NOTES"))
        || !m_lookups->fileMayHaveNote(group.year, group.period, group.county, group.district, group.school, group.form))
        return;
    platform::db::Connection& local = entry::sharedConnection();
    if (writesStraightFromFile(m_notesStraight, QStringLiteral("MULV_FORM_NOTES"), key.names)) {
        // The file's note, when it has one, in one statement.
        static const QString statement = QStringLiteral("INSERT INTO main.MULV_FORM_NOTES (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                                        "SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NAME, FORM_NOTE) "
                                                        "SELECT ?1, ?2, ?3, ?4, ?5, ?6, FORM_NOTE FROM ")
            + AttachedGroupCopy::fileTable(QStringLiteral("MULV_FORM_NOTES"))
            + QStringLiteral(" WHERE FISCAL_YEAR = ?1 AND PERIOD_ID = ?2 AND COUNTY_ID = ?3 AND SCHOOL_DISTRICT_ID = ?4 "
                             "AND SCHOOL_ID = ?5 AND FORM_NAME = ?6 "
                             "ON CONFLICT (COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR, PERIOD_ID, FORM_NAME) "
                             "DO UPDATE SET FORM_NOTE = excluded.FORM_NOTE");
        m_setCopy->runKept(statement, key.values);
        return;
    }
    // The group's note when the file has one (a note may be empty).
    Value note;
    {
        static const QString readNote = QStringLiteral("SELECT FORM_NOTE FROM MULV_FORM_NOTES WHERE ") + keyCondition(key);
        const platform::db::StatementCache::Lease read = m_file->keptStatement(readNote);
        read->bindAll(key.values);
        if (!read->step())
            return;
        note = read->value(0, platform::db::fieldTypeFromDeclared(read->columnDeclaredType(0)));
    }
    ColumnValues set;
    set.add(QStringLiteral("FORM_NOTE"), note);
    platform::db::TransactionGuard write(local);
    m_lookups->writer(ImportRunLookups::NoteWriter, QStringLiteral("MULV_FORM_NOTES"), key.names, set.names)
        .write(key.values, set.values);
    write.commit();
}

bool CertifiedImport::writesStraightFromFile(std::optional<bool>& decided, const QString& table, const QStringList& keyNames)
{
    if (!m_setCopy)
        return false;
    if (!decided) {
        // Keyed in both by those columns, the file's values unchanged when read.
        const ImportRunLookups::Table* shape = m_lookups->writtenTable(table);
        bool alike = shape && shape->key.size() == keyNames.size();
        for (const QString& name : keyNames)
            alike = alike && shape->key.contains(name, Qt::CaseInsensitive);
        decided = alike && m_setCopy->copiesTable(table, shape->columns, shape->key, false);
    }
    return *decided;
}

bool CertifiedImport::writeStraightFromFile(std::optional<bool>& decided, const QString& table, const QStringList& keyNames,
    const QStringList& setNames, const QString& where, const std::vector<Value>& params)
{
    if (!writesStraightFromFile(decided, table, keyNames))
        return false;
    try {
        platform::db::TransactionGuard write(entry::sharedConnection());
        m_setCopy->writeColumns(table, keyNames, setNames, where, params);
        write.commit();
    } catch (const platform::db::DbError& failure) {
        // Row by row, each refused row where it comes.
        if (!failure.isRefusal())
            throw;
        return false;
    }
    step();
    return true;
}

void CertifiedImport::closingSteps(const std::vector<Group>& groups)
{
    platform::db::Connection& local = entry::sharedConnection();

    // Each closing step runs on its own: after Ignore the next one still runs.
    // A failure of the database itself ends the import (see ImportCertified).
    // A stop asked during a closing step ends the merge (see ImportCertified).
    const auto closingStep = [this](const std::function<void()>& work) {
        if (m_stopped)
            return;
        bool stoppedHere = false;
        const bool ran = trapImportStep(Module, QStringLiteral("ImportCertified"), [&] {
            try {
                step(true);
                work();
            } catch (const app::RunStopped&) {
                stoppedHere = true;
            }
        });
        if (stoppedHere)
            m_stopped = true;
        else if (!ran)
            m_stepsPassedOver = true;
    };
    closingStep([&] {
        // Dependent forms of an imported form must be checked again.
        DependentFormResets resets;
        for (const Group& group : groups) {
            if (group.imported)
                resets.add(group.form, group.county, group.district, group.school, group.year, group.period);
        }
        resets.run(local, [this] { step(); });
    });

    closingStep([&] {
        // Certification answers: every row of the file.
        if (m_lookups->fileHasTable(QStringLiteral("MulvLeaNotes"))) {
            static const QStringList keyNames = {QStringLiteral("county_id"), QStringLiteral("school_district_id"),
                QStringLiteral("school_id"), QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID"), QStringLiteral("Type")};
            static const QStringList setNames = {QStringLiteral("SCHOOL_DISTRICT_NAME"), QStringLiteral("SCHOOL_NAME"),
                QStringLiteral("Qn1"), QStringLiteral("Qn1Comments"), QStringLiteral("Qn2"), QStringLiteral("Qn2Comments"),
                QStringLiteral("Qn3"), QStringLiteral("Qn3Comments"), QStringLiteral("Qn4"), QStringLiteral("Qn4Comments")};
            std::optional<bool> straight;
            if (writeStraightFromFile(straight, QStringLiteral("MulvLeaNotes"), keyNames, setNames, QString(), {}))
                return;
            auto answers = m_file->query(QStringLiteral("SELECT * FROM MulvLeaNotes"));
            for (int i = 1; i <= answers->recordCount(); ++i) {
                answers->setAbsolutePosition(i);
                ColumnValues key;
                for (const char* column : {"county_id", "school_district_id", "school_id", "FISCAL_YEAR", "PERIOD_ID", "Type"})
                    key.add(QLatin1String(column), answers->value(QLatin1String(column)));
                ColumnValues set;
                for (const char* column : {"SCHOOL_DISTRICT_NAME", "SCHOOL_NAME", "Qn1", "Qn1Comments", "Qn2", "Qn2Comments",
                         "Qn3", "Qn3Comments", "Qn4", "Qn4Comments"})
                    set.add(QLatin1String(column), answers->value(QLatin1String(column)));
                platform::db::TransactionGuard write(local);
                m_lookups->writer(ImportRunLookups::AnswerWriter, QStringLiteral("MulvLeaNotes"), key.names, set.names)
                    .write(key.values, set.values);
                write.commit();
                step();
            }
        }
    });

    closingStep([&] {
        // Contacts of the user's scope.
        if (m_lookups->fileHasTable(QStringLiteral("ImportContactInfo"))) {
            QString where;
            std::vector<Value> params;
            switch (core::gGlobalParam.LogonUserGroup) {
            case 2:
                where = QStringLiteral(" WHERE county_id = ?");
                params = {m_GParam.CountyID};
                break;
            case 3:
                where = QStringLiteral(" WHERE school_district_id = ?");
                params = {m_GParam.DistrictID};
                break;
            case 4:
                where = QStringLiteral(" WHERE school_id = ?");
                params = {m_GParam.SchoolId};
                break;
            case 5:
                break;
            default:
                where = QStringLiteral(" WHERE 1 <> 1");
                break;
            }
            static const QStringList keyNames = {QStringLiteral("county_id"), QStringLiteral("school_district_id"),
                QStringLiteral("school_id"), QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID")};
            static const QStringList setNames = {QStringLiteral("SCHOOL_DISTRICT_NAME"), QStringLiteral("SCHOOL_NAME"),
                QStringLiteral("CERTIFIED_DATE"), QStringLiteral("CONTACT"), QStringLiteral("PHONE"), QStringLiteral("FAX"),
                QStringLiteral("EMAIL")};
            std::optional<bool> straight;
            if (writeStraightFromFile(straight, QStringLiteral("ImportContactInfo"), keyNames, setNames, where, params))
                return;
            auto contacts = m_file->query(QStringLiteral("SELECT * FROM ImportContactInfo") + where, params);
            for (int i = 1; i <= contacts->recordCount(); ++i) {
                contacts->setAbsolutePosition(i);
                ColumnValues key;
                for (const char* column : {"county_id", "school_district_id", "school_id", "FISCAL_YEAR", "PERIOD_ID"})
                    key.add(QLatin1String(column), contacts->value(QLatin1String(column)));
                ColumnValues set;
                for (const char* column : {"SCHOOL_DISTRICT_NAME", "SCHOOL_NAME", "CERTIFIED_DATE", "CONTACT", "PHONE", "FAX", "EMAIL"})
                    set.add(QLatin1String(column), contacts->value(QLatin1String(column)));
                platform::db::TransactionGuard write(local);
                m_lookups->writer(ImportRunLookups::ContactWriter, QStringLiteral("ImportContactInfo"), key.names, set.names)
                    .write(key.values, set.values);
                write.commit();
                step();
            }
        }
    });
}

} // namespace exchange
