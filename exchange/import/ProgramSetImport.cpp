// The groups of one program of a certified import written as sets: after the
// program's first group has answered its overwrite question, every further
// group of the program is written by a handful of statements for all of them
// instead of about six for each.

#include "exchange/import/CertifiedImport.h"

#include "app/RunProgress.h"
#include "entry/SharedConnection.h"
#include "exchange/import/AttachedGroupCopy.h"
#include "exchange/import/CertifiedImportRun.h"
#include "exchange/import/GroupSelection.h"
#include "exchange/import/ImportGroupKeys.h"
#include "exchange/import/ImportRunLookups.h"
#include "exchange/import/ImportTables.h"
#include "exchange/import/ProgramGroups.h"
#include "exchange/import/SingleTableGroupKey.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"

#include <QHash>

#include <set>
#include <stdexcept>

namespace exchange {

namespace {

using platform::Value;
using platform::db::quoteIdentifier;

const QStringList StatusKey = {QStringLiteral("COUNTY_ID"), QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("SCHOOL_ID"),
    QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID"), QStringLiteral("FORM_NO")};
const QStringList NoteKey = {QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID"), QStringLiteral("COUNTY_ID"),
    QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("SCHOOL_ID"), QStringLiteral("FORM_NAME")};

// The status rows of the held groups from the file's, as updateStatusRow
// writes them one by one: a group whose edit check must run again (`rerun`)
// gets no edit-check date and keeps its error and warning counts; the
// others take the file's edit-check date (the foster youth's none) and no
// errors or warnings.
QString statusStatement(bool fosterYouth)
{
    const QString checked = fosterYouth ? QStringLiteral("NULL") : QStringLiteral("f.LAST_EDIT_CHECK_DATE");
    const QString statement = QStringLiteral(
               "INSERT INTO main.LEA_FORMS_STATUS (COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR, PERIOD_ID, FORM_NO, "
               "CERTIFICATE_NUMBER, LAST_MODIFIED_DATE, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, "
               "LAST_IMPORT_DATE, PY_REASON_CODE, PY_CORRECTION_NOTE, PY_FORMS_CORRECTED) "
               "SELECT g.county, g.district, g.school, g.fiscal_year, g.period, g.form_no, n.certificate, "
               "f.LAST_MODIFIED_DATE, n.records, CASE WHEN n.rerun THEN NULL ELSE 0 END, "
               "CASE WHEN n.rerun THEN NULL ELSE 0 END, CASE WHEN n.rerun THEN NULL ELSE %1 END, ?1, "
               "f.PY_REASON_CODE, f.PY_CORRECTION_NOTE, f.PY_FORMS_CORRECTED FROM ")
        + ProgramGroups::GroupsTable + QStringLiteral(" AS g CROSS JOIN ") + ProgramGroups::NumbersTable
        + QStringLiteral(" AS n CROSS JOIN ") + AttachedGroupCopy::fileTable(QStringLiteral("LEA_FORMS_STATUS"))
        + QStringLiteral(" AS f ON n.position = g.position AND f.FORM_NO = g.form_no AND f.COUNTY_ID = g.county "
                         "AND f.SCHOOL_DISTRICT_ID = g.district AND f.SCHOOL_ID = g.school "
                         "AND f.FISCAL_YEAR = g.fiscal_year AND f.PERIOD_ID = g.period WHERE true "
                         "ON CONFLICT (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR) "
                         "DO UPDATE SET CERTIFICATE_NUMBER = excluded.CERTIFICATE_NUMBER, "
                         "LAST_MODIFIED_DATE = excluded.LAST_MODIFIED_DATE, NUM_RECORD = excluded.NUM_RECORD, "
                         "NUM_ERROR = coalesce(excluded.NUM_ERROR, NUM_ERROR), "
                         "NUM_WARNING = coalesce(excluded.NUM_WARNING, NUM_WARNING), "
                         "LAST_EDIT_CHECK_DATE = excluded.LAST_EDIT_CHECK_DATE, LAST_IMPORT_DATE = excluded.LAST_IMPORT_DATE, "
                         "PY_REASON_CODE = excluded.PY_REASON_CODE, PY_CORRECTION_NOTE = excluded.PY_CORRECTION_NOTE, "
                         "PY_FORMS_CORRECTED = excluded.PY_FORMS_CORRECTED");
    return statement.arg(checked);
}

// The held groups' notes from the file, as copyNote writes them one by one
// (the program code ?1 as the groups give it).
QString noteStatement()
{
    return QStringLiteral("INSERT INTO main.MULV_FORM_NOTES (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                          "FORM_NAME, FORM_NOTE) SELECT g.fiscal_year, g.period, g.county, g.district, g.school, ?1, "
                          "f.FORM_NOTE FROM ")
        + ProgramGroups::GroupsTable + QStringLiteral(" AS g CROSS JOIN ")
        + AttachedGroupCopy::fileTable(QStringLiteral("MULV_FORM_NOTES"))
        + QStringLiteral(" AS f ON f.FISCAL_YEAR = g.fiscal_year AND f.PERIOD_ID = g.period AND f.COUNTY_ID = g.county "
                         "AND f.SCHOOL_DISTRICT_ID = g.district AND f.SCHOOL_ID = g.school AND f.FORM_NAME = ?1 "
                         "WHERE true ON CONFLICT (COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR, PERIOD_ID, FORM_NAME) "
                         "DO UPDATE SET FORM_NOTE = excluded.FORM_NOTE");
}

// The program's groups joined to their rows `t` of a local table by these of the LEA's columns.
QString groupsJoining(const QString& table, const QStringList& leaColumns)
{
    return ProgramGroups::GroupsTable + QStringLiteral(" AS g CROSS JOIN main.") + quoteIdentifier(table)
        + QStringLiteral(" AS t ON ") + ProgramGroups::matching(QStringLiteral("t"), leaColumns);
}

} // namespace

bool CertifiedImport::importProgramAsSet(std::vector<Group>& groups, std::size_t begin, std::size_t end, ProgramRun& run)
{
    if (!m_setCopy || (run.answer != 6 && run.answer != 1) || end <= begin)
        return false;
    const Group& first = groups[begin];
    const QString upper = first.form.toUpper();
    // Programs whose group numbers or counts need their rows one by one, or
    // that write further tables, go group by group.
    if (upper == QLatin1String("ATT_CS_BG_U") || groupKeyRoutineOf(upper) || !m_lookups->isProgram(first.form))
        return false;
    for (const QString& further : importFurtherTables(first.form)) {
        if (m_lookups->writtenTable(further))
            return false;
    }
    const QString table = importMainTable(first.form);
    const ImportRunLookups::Table* shape = m_lookups->writtenTable(table);
    if (!shape)
        return false;
    const QStringList& columns = shape->columns;
    const QStringList& key = shape->key;
    const bool wideRows = upper == QLatin1String("ATT_SD") || upper == QLatin1String("ATTCSACD");
    if (!m_setCopy->copiesTable(table, columns, key, wideRows)
        || !writesStraightFromFile(m_statusStraight, QStringLiteral("LEA_FORMS_STATUS"), StatusKey))
        return false;
    const bool notes = m_lookups->fileHasTable(QStringLiteral("MULV_FORM_NOTES"));
    if (notes && !writesStraightFromFile(m_notesStraight, QStringLiteral("MULV_FORM_NOTES"), NoteKey))
        return false;
    if (!m_statusWithoutDefaults) {
        // A status row written without error and warning counts gets nulls, as the statement writes.
        m_statusWithoutDefaults = true;
        for (const platform::db::ColumnInfo& column :
            platform::db::Catalog(entry::sharedConnection()).columns(QStringLiteral("LEA_FORMS_STATUS"))) {
            const QString name = column.name.toUpper();
            if ((name == QLatin1String("NUM_ERROR") || name == QLatin1String("NUM_WARNING")) && !column.defaultValue.isEmpty())
                m_statusWithoutDefaults = false;
        }
    }
    if (!*m_statusWithoutDefaults)
        return false;

    // Every group selected by the same columns, no two groups selecting the
    // same rows or sharing an LEA: one group's rows, status row and note are
    // then none of another's, and writing them all at once stores what
    // writing one group after the other does.
    const GroupSelection firstSelection
        = groupSelection(first.form, first.county, first.district, first.school, first.year, first.period, m_GParam);
    if (firstSelection.columns.isEmpty())
        return false;
    std::vector<ProgramGroups::Group> held;
    std::set<std::vector<qint64>> selections;
    std::vector<qint64> values;
    for (std::size_t i = begin; i < end; ++i) {
        const Group& group = groups[i];
        if (group.form != first.form)
            return false;
        const GroupSelection selection
            = groupSelection(group.form, group.county, group.district, group.school, group.year, group.period, m_GParam);
        // The selection's columns are some of the LEA's: groups selecting
        // other rows are groups of other LEAs.
        values.clear();
        for (const Value& value : selection.params)
            values.push_back(value.toLong());
        if (selection.where != firstSelection.where || !selections.insert(values).second)
            return false;
        qint32 formNo = m_lookups->formNumber(group.form);
        if (group.form == QLatin1String("AttSuppIns"))
            formNo = group.school == 0 ? 506 : 507;
        held.push_back({int(i), group.county, group.district, group.school, group.year, group.period, formNo});
    }

    platform::db::Connection& local = entry::sharedConnection();
    const bool classSizePenalty = first.form == QLatin1String("BRL_SD_CSP_NEW");
    const QString fileRows = QStringLiteral("EXISTS (SELECT 1 FROM ") + AttachedGroupCopy::fileTable(table)
        + QStringLiteral(" AS f WHERE ") + ProgramGroups::matching(QStringLiteral("f"), firstSelection.columns)
        + QLatin1Char(')');
    try {
        // The program's groups are written whole or not at all.
        platform::db::TransactionGuard programWrite(local);
        ProgramGroups programGroups(local);
        programGroups.hold(held);
        step(true);
        // A group without rows in the file does nothing.
        programGroups.keepOnly(fileRows);
        std::vector<int> positions;
        for (platform::db::Statement kept(local, QStringLiteral("SELECT position FROM ") + ProgramGroups::GroupsTable
                 + QStringLiteral(" ORDER BY position"));
             kept.step();)
            positions.push_back(int(kept.value(0).toLong()));
        step();
        if (positions.empty()) {
            programWrite.commit();
            return true;
        }
        if (run.firstRow) {
            // The program's first row decides its overwrite question, asked
            // before anything of the program is written, as row by row.
            if (run.answer == 6 && !classSizePenalty && firstFileRowStored(groups[std::size_t(positions.front())], table, key))
                askOverwrite(run);
            run.firstRow = false;
            if (run.answer != 6 && run.answer != 1)
                return true; // declined: nothing of the program is written
        }
        if (classSizePenalty) {
            // Its groups' earlier rows go first; deleting rows would change
            // the row ids later rows are given, so where there are any the
            // groups go one by one.
            const QStringList byDistrict = {QStringLiteral("COUNTY_ID"), QStringLiteral("SCHOOL_DISTRICT_ID"),
                QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID")};
            if (!local.scalar(QStringLiteral("SELECT 1 FROM ") + groupsJoining(table, byDistrict) + QStringLiteral(" LIMIT 1"))
                     .isNull())
                return false;
        }
        // The groups of a program of check type 2 whose LEA had rows of it before.
        QSet<int> earlier;
        const bool rerunWhenEarlier = GetFormECtype(first.form) == 2 && upper != QLatin1String("ATT_SD_BS");
        if (rerunWhenEarlier) {
            platform::db::Statement found(local, QStringLiteral("SELECT DISTINCT g.position FROM ")
                    + groupsJoining(table, earlierRowsColumns(upper)));
            while (found.step())
                earlier.insert(int(found.value(0).toLong()));
        }

        // The rows written are added or overwritten: those added are the
        // ones the table has more afterwards, the others existed before.
        const QString rowCount = QStringLiteral("SELECT count(*) FROM main.") + quoteIdentifier(table);
        const qint64 before = local.scalar(rowCount).toLong();
        const int rows = m_setCopy->writeProgram(table, columns, key, wideRows, firstSelection.columns);
        const int existed = rows - int(local.scalar(rowCount).toLong() - before);
        step();

        // Each group's number, from its rows' keys where that gives the same.
        QHash<int, ProgramGroups::Numbers> numbers;
        if (columns.contains(QStringLiteral("CERT_KEY"), Qt::CaseInsensitive)) {
            for (const auto& [position, result] :
                m_groupKeys->computeProgram(table, key, m_lookups->sortOrder(first.form), firstSelection.columns)) {
                if (result)
                    numbers.insert(position, {position, result->certificate, result->records, false});
            }
        }
        std::vector<ProgramGroups::Numbers> groupNumbers;
        for (const int position : positions) {
            const Group& imported = groups[std::size_t(position)];
            ProgramGroups::Numbers number = numbers.value(position);
            if (!numbers.contains(position)) {
                const GroupNumber whole = numberFromWholeRows(imported, table,
                    groupSelection(imported.form, imported.county, imported.district, imported.school, imported.year,
                        imported.period, m_GParam));
                number = {position, whole.certificate, whole.records, false};
            }
            number.rerun = rerunWhenEarlier && earlier.contains(position);
            groupNumbers.push_back(number);
        }
        programGroups.holdNumbers(groupNumbers);
        step();

        static const QString statuses[2] = {statusStatement(false), statusStatement(true)};
        if (m_setCopy->runKept(statuses[upper == QLatin1String("FOSTERYOUTHNSHS") ? 1 : 0], {m_importDate})
            != int(positions.size()))
            return false; // a group without its status row in the file: one by one
        step();
        if (notes) {
            static const QString note = noteStatement();
            m_setCopy->runKept(note, {first.form});
            step();
        }
        programWrite.commit();
        run.overwritten += classSizePenalty ? 0 : existed;
        run.copied += rows - (classSizePenalty ? 0 : existed);
        for (const int position : positions)
            groups[std::size_t(position)].imported = true;
        return true;
    } catch (const app::RunStopped&) {
        throw;
    } catch (const platform::db::DbError& failure) {
        // A row the database refuses: the program's savepoint undid its
        // groups, which now go one by one, each refusal with its own note.
        // A database that failed ends the import.
        if (!failure.isRefusal())
            throw;
        return false;
    } catch (const std::exception&) {
        // A program the sets cannot select: its groups go one by one.
        return false;
    }
}

} // namespace exchange
