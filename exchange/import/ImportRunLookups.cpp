/*
 * Remembers, for one import run, what was asked of the local database, the file and the forms
 * catalogue. Each look-up searches its hash first and on a miss asks the source and stores the
 * answer, negative answers included, except for a form number of zero. Nothing is ever refreshed,
 * so one object must serve one run only. The connections and global parameters are held by
 * reference and must outlive it.
 */
#include "exchange/import/ImportRunLookups.h"

#include "app/GetSortOrder.h"
#include "entry/FormStatus.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

namespace exchange {

ImportRunLookups::ImportRunLookups(platform::db::Connection& local, platform::db::Connection& file,
                                   const core::clsGlobalParam& GParam)
    : m_local(local)
    , m_file(file)
    , m_GParam(GParam)
{
}

ImportRunLookups::~ImportRunLookups() = default;

// Searches by the name as spelled, then by its upper-case form, and only then reads both
// catalogues. "AttCs" and "ATTCS" thus share one Table, and each spelling is folded once.
const ImportRunLookups::Table* ImportRunLookups::writtenTable(const QString& table)
{
    if (const auto named = m_tablesAsNamed.constFind(table); named != m_tablesAsNamed.constEnd())
        return *named;
    const QString upper = table.toUpper();
    auto found = m_tables.find(upper);
    if (found == m_tables.end()) {
        // Stays null unless both databases have the table. The null is stored as well, so a
        // missing table is not looked up again.
        std::shared_ptr<Table> shape;
        const platform::db::Catalog localCatalog(m_local);
        if (localCatalog.hasTable(table, platform::db::TableKind::Table)
            && platform::db::Catalog(m_file).hasTable(table, platform::db::TableKind::Table)) {
            shape = std::make_shared<Table>();
            for (const platform::db::ColumnInfo& column : localCatalog.columns(table))
                shape->columns << column.name;
            shape->key = localCatalog.primaryKey(table);
        }
        found = m_tables.insert(upper, shape);
    }
    // A plain pointer is enough here: m_tables owns the shape and never drops an entry during the
    // run.
    m_tablesAsNamed.insert(table, found->get());
    return found->get();
}

const std::vector<int>& ImportRunLookups::filePositions(const QStringList& names, const platform::db::Recordset& rows)
{
    // The key is the address of the list, not its contents. The list must belong to a Table kept
    // in m_tables; a temporary's address could be reused by another list, which would then get the
    // wrong positions.
    auto found = m_filePositions.find(&names);
    if (found == m_filePositions.end()) {
        std::vector<int> positions;
        for (const QString& name : names)
            positions.push_back(rows.fieldIndex(name));
        found = m_filePositions.insert(&names, positions);
    }
    // The reference points into the hash, and a later insertion may move its values, so use it
    // before asking for the positions of another list.
    return *found;
}

bool ImportRunLookups::isProgram(const QString& form)
{
    // The query ignores letter case but the cache does not, so two spellings of a code cost two
    // queries and get the same answer.
    auto found = m_programs.find(form);
    if (found == m_programs.end())
        found = m_programs.insert(form,
            !m_local.scalar(QStringLiteral("SELECT 1 FROM OZR_MULV_FORMS WHERE FORM_NAME = ? COLLATE NOCASE"), {form}).isNull());
    return *found;
}

bool ImportRunLookups::fileHasTable(const QString& name)
{
    const QString upper = name.toUpper();
    auto found = m_fileTables.find(upper);
    if (found == m_fileTables.end())
        found = m_fileTables.insert(upper, platform::db::Catalog(m_file).hasTable(name));
    return *found;
}

const QString& ImportRunLookups::sortOrder(const QString& form)
{
    auto found = m_sortOrders.find(form);
    if (found == m_sortOrders.end())
        found = m_sortOrders.insert(form, app::modMain::GetSortOrder(m_GParam, form));
    return *found;
}

namespace {

// A program code as it compares under any of the database's collations:
// texts equal by BINARY, NOCASE or RTRIM are equal here.
QString comparedForm(const QString& form)
{
    qsizetype end = form.size();
    while (end > 0 && form[end - 1] == QLatin1Char(' '))
        --end;
    return form.left(end).toUpper();
}

} // namespace

bool ImportRunLookups::fileMayHaveNote(qint32 year, qint32 period, qint32 county, qint32 district, qint32 school,
                                       const QString& form)
{
    // The first call reads the keys of all notes in the file, and later calls only search the set.
    if (!m_noteLeas) {
        m_noteLeas.emplace();
        // A stored whole number equals a group's number only as that number,
        // a stored text its program code only as a text; any other value
        // might compare equal by the column's affinity.
        m_anyNoteMayMatch = !m_file
                                 .scalar(QStringLiteral("SELECT 1 FROM MULV_FORM_NOTES WHERE typeof(FISCAL_YEAR) <> 'integer' "
                                                        "OR typeof(PERIOD_ID) <> 'integer' OR typeof(COUNTY_ID) <> 'integer' "
                                                        "OR typeof(SCHOOL_DISTRICT_ID) <> 'integer' "
                                                        "OR typeof(SCHOOL_ID) <> 'integer' OR typeof(FORM_NAME) <> 'text' LIMIT 1"))
                                 .isNull();
        platform::db::Statement notes(m_file, QStringLiteral("SELECT FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                                              "SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NAME FROM MULV_FORM_NOTES"));
        // The flag is tested before the first step, so one odd value anywhere leaves the set
        // empty. That is right because the answer is then true for every group.
        while (!m_anyNoteMayMatch && notes.step())
            m_noteLeas->insert({notes.value(0).toLong(), notes.value(1).toLong(), notes.value(2).toLong(),
                notes.value(3).toLong(), notes.value(4).toLong(), comparedForm(notes.value(5).toString())});
    }
    return m_anyNoteMayMatch || m_noteLeas->contains({year, period, county, district, school, comparedForm(form)});
}

qint32 ImportRunLookups::formNumber(const QString& form)
{
    if (const auto found = m_formNumbers.constFind(form); found != m_formNumbers.constEnd())
        return *found;
    // A program missing from the catalogue is reported at every look-up, as before.
    const qint32 number = entry::modCOE::getFormDetails(form);
    if (number != 0)
        m_formNumbers.insert(form, number);
    return number;
}

KeyedRowWriter& ImportRunLookups::writer(const QString& table, const QStringList& keyNames, const QStringList& setNames)
{
    // The separators keep the lists apart: keys A, B with column C differ from key A with columns
    // B, C. Order and letter case count too, so the same columns in another order get a writer of
    // their own.
    const QString id = table + QLatin1Char('\n') + keyNames.join(QLatin1Char('\t')) + QLatin1Char('\n')
        + setNames.join(QLatin1Char('\t'));
    auto found = m_writers.find(id);
    if (found == m_writers.end())
        found = m_writers.insert(id, std::make_shared<KeyedRowWriter>(m_local, table, keyNames, setNames));
    // The writer is held by pointer, so this reference stays good when the hash grows.
    return **found;
}

KeyedRowWriter& ImportRunLookups::writer(int place, const QString& table, const QStringList& keyNames,
                                         const QStringList& setNames)
{
    // The place must be from 0 to WriterPlaces - 1, that is 0 to 10, of which 3 to 10 are the
    // status row writers. Once a place is filled, the table, key and columns passed are ignored,
    // so a place used for two shapes would write with the first.
    std::shared_ptr<KeyedRowWriter>& placed = m_placedWriters[place];
    if (!placed)
        placed = std::make_shared<KeyedRowWriter>(m_local, table, keyNames, setNames);
    return *placed;
}

} // namespace exchange
