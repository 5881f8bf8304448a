/*
 * Holds the rows of a query in memory and lets a caller walk, edit, filter and sort them and write
 * the changes back. m_rows keeps the rows in the order they came, m_view lists the indexes of
 * those on show, and m_position is an index into m_view. An edit goes straight into the cells,
 * with the old values set aside. update() then writes it when the recordset is live, or else
 * records what was read so that updateBatch can write later. Moving, filtering and sorting
 * complete a pending edit first.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Statement.h"
#include "platform/db/TableWriter.h"
#include "platform/db/TransactionGuard.h"

#include <algorithm>

namespace platform::db {

namespace {

// Keys of real rows are indexes from 0 up, so negative values can stand for the two places outside
// the rows.
constexpr int BofKey = -2;
constexpr int EofKey = -3;

[[noreturn]] void misuse(const QString& message)
{
    throw DbError(message, DbError::Misuse);
}

} // namespace

// The fields of a query's columns and their index by case-folded name, kept
// with the query's statement: a recordset read again and again of the same
// query builds them once.
struct RecordsetShape {
    std::vector<FieldDefinition> fields;
    QHash<QString, int> fieldByName; // case-folded name -> first index
};

// The width of the cells is taken from m_fields, since the parameter has been moved from by then;
// m_fields therefore has to be declared before m_cells.
Recordset::Recordset(ConstructionTag, std::vector<FieldDefinition> fields, QHash<QString, int> fieldByName)
    : m_fields(std::move(fields))
    , m_fieldByName(std::move(fieldByName))
    , m_cells(int(m_fields.size()))
{
    m_notifiedKey = currentKey();
}

Recordset::Recordset(ConstructionTag, std::vector<FieldDefinition> fields)
    : m_fields(std::move(fields))
    , m_cells(int(m_fields.size()))
{
    for (int i = 0; i < int(m_fields.size()); ++i) {
        const QString& name = m_fields[std::size_t(i)].name;
        const QString key = foldedIdentifier(name);
        // The first of several equal names wins in both maps. With the columns "ID" and "id", both
        // names lead to index 0, and the second column is reached by index only.
        if (!m_fieldByName.contains(key)) {
            m_fieldByName.insert(key, i);
            m_fieldBySpelling.insert(name, i);
        }
    }
    m_notifiedKey = currentKey();
}

Recordset::~Recordset() = default;

// From the first connection on, signals are emitted; until then the methods skip them. The flag is
// not taken back when a listener disconnects.
void Recordset::connectNotify(const QMetaMethod& signal)
{
    QObject::connectNotify(signal);
    m_listened = true;
}

std::unique_ptr<Recordset> Recordset::load(Connection& connection, const QString& sql,
                                           const std::vector<Value>& params)
{
    // The statement is kept by the connection: a recordset read again and
    // again (a group's rows per group) is parsed once. Its columns are read
    // after the first step, which prepares a kept statement again when the
    // schema changed since it was kept.
    const StatementCache::Lease lease = connection.keptStatement(sql);
    Statement& statement = *lease;
    statement.bindAll(params);
    bool more = statement.step();
    // The shape is empty on the first run of the statement; it is then built once and left with
    // the lease for later loads.
    std::shared_ptr<const RecordsetShape> shape = lease.shape();
    if (!shape) {
        auto read = std::make_shared<RecordsetShape>();
        for (int c = 0; c < statement.columnCount(); ++c) {
            const QString declared = statement.columnDeclaredType(c);
            FieldDefinition field;
            field.name = statement.columnName(c);
            field.type = fieldTypeFromDeclared(declared);
            field.definedSize = declaredSize(declared);
            // Columns of attached databases are read only: writes go to the main database.
            if (statement.columnDatabaseName(c) == QLatin1String("main")) {
                field.baseTable = statement.columnTableName(c);
                field.baseColumn = statement.columnOriginName(c);
            }
            read->fields.push_back(field);
            const QString key = foldedIdentifier(field.name);
            if (!read->fieldByName.contains(key))
                read->fieldByName.insert(key, c);
        }
        shape = read;
        lease.keepShape(shape);
    }

    auto recordset = std::make_unique<Recordset>(ConstructionTag(), shape->fields, shape->fieldByName);
    const std::size_t columns = recordset->m_fields.size();
    for (; more; more = statement.step()) {
        Row row;
        // The cells belong to m_cells; a row holds only a pointer to its stretch of them.
        row.values = recordset->m_cells.appendRow();
        for (std::size_t c = 0; c < columns; ++c)
            row.values[c] = statement.value(int(c), recordset->m_fields[c].type);
        recordset->m_rows.push_back(std::move(row));
    }
    recordset->rebuildView();
    // Puts the first row on show, or stands at EOF when the query gave none.
    recordset->setPosition(0);
    return recordset;
}

// Keeps a plain pointer to the connection, which has to stay alive as long as edits are made.
// update() and deleteRecord() then write at once.
std::unique_ptr<Recordset> Recordset::openLive(Connection& connection, const QString& sql,
                                               const std::vector<Value>& params)
{
    std::unique_ptr<Recordset> recordset = load(connection, sql, params);
    recordset->m_liveConnection = &connection;
    return recordset;
}

// Without a live connection, changes gather in the rows until updateBatch is given one to write
// them through.
std::unique_ptr<Recordset> Recordset::openDetached(Connection& connection, const QString& sql,
                                                   const std::vector<Value>& params)
{
    return load(connection, sql, params);
}

// Base tables and columns are cleared even when the definitions were taken from a loaded
// recordset, so these fields point to no stored column.
std::unique_ptr<Recordset> Recordset::createInMemory(const std::vector<FieldDefinition>& fields)
{
    std::vector<FieldDefinition> declared = fields;
    for (FieldDefinition& field : declared) {
        field.baseTable.clear();
        field.baseColumn.clear();
    }
    return std::make_unique<Recordset>(ConstructionTag(), std::move(declared));
}

// --- fields -----------------------------------------------------------------

int Recordset::fieldIndex(const QString& name) const
{
    // Most names are asked for as the query spells them.
    const auto spelled = m_fieldBySpelling.constFind(name);
    if (spelled != m_fieldBySpelling.constEnd())
        return spelled.value();
    return m_fieldByName.value(foldedIdentifier(name), -1);
}

int Recordset::requireField(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        misuse(QStringLiteral("The recordset has no field \"%1\"").arg(name));
    return index;
}

void Recordset::failNoField(int index) const
{
    misuse(QStringLiteral("The recordset has no field number %1").arg(index));
}

Field Recordset::field(int index)
{
    requireFieldIndex(index);
    return Field(*this, index);
}

Field Recordset::field(const QString& name)
{
    return Field(*this, requireField(name));
}

const FieldDefinition& Recordset::fieldDefinition(int index) const
{
    requireFieldIndex(index);
    return m_fields[std::size_t(index)];
}

// Tells the two cases apart: a position outside the rows, or a row deleted but not yet moved away
// from.
void Recordset::failNoCurrentRow() const
{
    if (bof() || eof())
        misuse(QStringLiteral("Either BOF or EOF is true: there is no current row"));
    misuse(QStringLiteral("The current row has been deleted"));
}

Value Recordset::value(int index) const
{
    requireFieldIndex(index);
    return m_rows[std::size_t(currentRowIndex())].values[std::size_t(index)];
}

Value Recordset::value(const QString& name) const
{
    return value(requireField(name));
}

// Changes the cell at once and starts an edit if none is running; the change becomes final in
// update() and can be taken back by cancelUpdate().
void Recordset::setValue(int index, const Value& value)
{
    requireFieldIndex(index);
    Value& cell = m_rows[std::size_t(currentRowIndex())].values[std::size_t(index)];
    const FieldType type = m_fields[std::size_t(index)].type;
    const bool fits = fitsFieldType(value, type);
    Value converted; // before any change: a value that cannot be converted changes nothing
    if (!fits)
        converted = convertToFieldType(value, type);
    if (m_editMode == EditMode::None) {
        m_beforeEdit.clear();
        m_editMode = EditMode::Editing;
    }
    // Only the first value of a field within one edit is kept: after 1, 2, 3 the value before the
    // edit is still 1. A row being added needs none, as cancelling drops it whole.
    if (m_editMode == EditMode::Editing && beforeEdit(index) == nullptr)
        m_beforeEdit.emplace_back(index, cell);
    if (fits)
        cell = value;
    else
        cell = std::move(converted);
    if (m_listened)
        emit rowValuesChanged(m_position + 1);
}

void Recordset::setValue(const QString& name, const Value& value)
{
    setValue(requireField(name), value);
}

// Reads a row by its place on show, counted from 1, without moving. Take five entries with the
// deleted current row at index 2: recordCount is 4, position 2 reads entry 1, and position 3 skips
// the deleted one and reads entry 3.
Value Recordset::valueAt(int position, int index) const
{
    requireFieldIndex(index);
    if (position < 1 || position > recordCount())
        misuse(QStringLiteral("Position %1 is outside 1..%2").arg(position).arg(recordCount()));
    int entry = position - 1;
    // A deleted current row is still in the view until the next move; it is not on show.
    if (m_currentDeleted && entry >= m_position)
        ++entry;
    return m_rows[std::size_t(m_view[std::size_t(entry)])].values[std::size_t(index)];
}

// --- position ---------------------------------------------------------------

bool Recordset::eof() const
{
    // An empty view is at BOF and at EOF at the same time.
    return m_view.empty() || m_position >= int(m_view.size());
}

bool Recordset::bof() const
{
    return m_view.empty() || m_position < 0;
}

int Recordset::recordCount() const
{
    return int(m_view.size()) - (m_currentDeleted ? 1 : 0);
}

// Names what the position stands on by row, not by place, so that setPosition can tell whether
// another row has become current. For an empty view the sign of the position chooses between the
// two keys.
int Recordset::currentKey() const
{
    if (bof())
        return m_position < 0 ? BofKey : EofKey;
    if (eof())
        return EofKey;
    return m_view[std::size_t(m_position)];
}

void Recordset::setPosition(int position)
{
    // One place before the first row and one after the last are allowed, which are BOF and EOF;
    // anything further is pulled back to them.
    m_position = std::clamp(position, -1, int(m_view.size()));
    const int key = currentKey();
    // Compares rows, not positions: after a deletion the same position may hold another row, and
    // listeners are told; after a move onto the same row they are not.
    if (key != m_notifiedKey) {
        m_notifiedKey = key;
        if (m_listened)
            emit currentRowChanged();
    }
}

// Takes the deleted row out of the view but leaves m_position alone, which then points at the
// following row or past the end. Callers go on to set a position, which also brings the notified
// key up to date.
void Recordset::dropDeletedEntry()
{
    if (!m_currentDeleted)
        return;
    m_view.erase(m_view.begin() + m_position);
    m_currentDeleted = false;
    if (m_listened)
        emit rowsReset();
}

// Runs before every move, so leaving a row saves it. When the write throws, the move does not
// happen and the edit stays open.
void Recordset::completeEdit()
{
    if (m_editMode != EditMode::None)
        update();
}

void Recordset::moveFirst()
{
    completeEdit();
    dropDeletedEntry();
    setPosition(0);
}

void Recordset::moveLast()
{
    completeEdit();
    dropDeletedEntry();
    // For an empty view this is -1, which is BOF.
    setPosition(int(m_view.size()) - 1);
}

void Recordset::moveNext()
{
    completeEdit();
    if (m_currentDeleted) {
        dropDeletedEntry(); // the next row has moved into the deleted row's place
        // The number stays the same but the row under it is another one, so the listeners still
        // have to hear of it.
        setPosition(m_position);
        return;
    }
    if (eof())
        misuse(QStringLiteral("moveNext at EOF"));
    setPosition(m_position + 1);
}

void Recordset::movePrevious()
{
    completeEdit();
    if (m_currentDeleted) {
        dropDeletedEntry();
        // The rows before the deleted one have kept their places, so one step back is right here,
        // unlike in moveNext.
        setPosition(m_position - 1);
        return;
    }
    if (bof())
        misuse(QStringLiteral("movePrevious at BOF"));
    setPosition(m_position - 1);
}

// Moves by a number of rows, stopping at BOF or EOF when it would go past them. It fails only when
// it already stands at the end it is asked to pass. Zero rows still completes an edit but leaves a
// deleted row current.
void Recordset::move(int rows)
{
    completeEdit();
    if (rows == 0)
        return;
    int target = m_position + rows;
    if (m_currentDeleted) {
        dropDeletedEntry();
        // The following rows have moved up by one. With the deleted row at index 2, move(1) aims
        // at 3 and must land on 2; move(-1) lands on 1 without correction.
        if (rows > 0)
            --target;
    } else if ((rows > 0 && eof()) || (rows < 0 && bof())) {
        misuse(QStringLiteral("move beyond BOF or EOF"));
    }
    setPosition(target);
}

int Recordset::absolutePosition() const
{
    if (m_view.empty())
        return PositionUnknown;
    if (bof())
        return PositionBof;
    if (eof())
        return PositionEof;
    return m_position + 1;
}

void Recordset::setAbsolutePosition(int position)
{
    completeEdit();
    dropDeletedEntry();
    // Checked after the deleted entry is gone, so the upper limit is the number of rows really on
    // show.
    if (position < 1 || position > int(m_view.size()))
        misuse(QStringLiteral("Position %1 is outside 1..%2").arg(position).arg(m_view.size()));
    setPosition(position - 1);
}

Bookmark Recordset::bookmark() const
{
    // The index into m_rows, not the place in the view. Rows are marked as gone and not removed,
    // so a bookmark outlasts sorting and filtering.
    return currentRowIndex();
}

// Searches the whole view, as its order follows the sort; -1 when the row is filtered out or
// deleted.
int Recordset::viewIndexOf(Bookmark bookmark) const
{
    const auto found = std::find(m_view.begin(), m_view.end(), bookmark);
    return found == m_view.end() ? -1 : int(found - m_view.begin());
}

void Recordset::setBookmark(Bookmark bookmark)
{
    completeEdit();
    dropDeletedEntry();
    const int index = viewIndexOf(bookmark);
    if (index < 0)
        misuse(QStringLiteral("The bookmarked row is not on show"));
    setPosition(index);
}

// --- editing ----------------------------------------------------------------

void Recordset::addNew()
{
    completeEdit();
    dropDeletedEntry();
    // Remembered so that cancelUpdate can go back to this row; -1 when there was no current row.
    m_bookmarkBeforeAdd = (bof() || eof()) ? -1 : m_view[std::size_t(m_position)];
    Row row;
    row.values = m_cells.appendRow();
    row.status = RowStatus::Added;
    // Cells and rows are appended in step: row i of m_cells belongs to m_rows[i], which clone()
    // relies on.
    m_rows.push_back(std::move(row));
    // The new row goes to the end of the view whatever the filter and sort say; they apply to it
    // when the view is next rebuilt.
    m_view.push_back(int(m_rows.size()) - 1);
    m_editMode = EditMode::Adding;
    if (m_listened)
        emit rowsReset();
    setPosition(int(m_view.size()) - 1);
}

// Finishes the running edit. If writing or converting throws, the edit mode and the old values
// stay, so the caller can correct the row or cancel.
void Recordset::update()
{
    if (m_editMode == EditMode::None)
        return;
    Row& row = m_rows[std::size_t(currentRowIndex())];
    if (isLive()) {
        TableWriter writer(*m_liveConnection, m_fields);
        if (m_editMode == EditMode::Adding) {
            if (const auto key = writer.insertRow(cellsOf(row))) {
                // A key made by the database is put back into the row, so that later updates and
                // deletes work with the row as it is stored.
                const std::size_t field = std::size_t(writer.generatedKeyField());
                row.values[field] = convertToFieldType(Value(std::int64_t(*key)), m_fields[field].type);
            }
            row.status = RowStatus::Unchanged;
        } else {
            // The changes point at the old values in m_beforeEdit, which must not be cleared
            // before updateRow has returned.
            std::vector<TableWriter::FieldChange> changes;
            for (const auto& [field, value] : m_beforeEdit)
                changes.push_back(TableWriter::FieldChange{field, &value});
            writer.updateRow(cellsOf(row), changes);
        }
    } else if (m_editMode == EditMode::Editing
               && (row.status == RowStatus::Unchanged || row.status == RowStatus::Modified)) {
        // A field changed for the first time since the row was read keeps its
        // value as read; a field changed before keeps the value it had then.
        for (auto& [field, value] : m_beforeEdit) {
            if (!(row.values[std::size_t(field)] == value) && originalOf(row, field) == nullptr) {
                // The values as read form a chain for each row: row.originals is the index of the
                // newest entry, and each entry holds the index of the next, with -1 at the end.
                // All chains share the one vector m_originals.
                m_originals.emplace_back(Original{field, row.originals, std::move(value)});
                row.originals = int(m_originals.size()) - 1;
            }
        }
        // Every value kept above differs from its row's value; only a row
        // changed before can have come back to what was read.
        if (row.status == RowStatus::Unchanged ? row.originals >= 0 : differsFromOriginal(row)) {
            row.status = RowStatus::Modified;
        } else {
            row.originals = -1; // every change was undone: the row is as read
            row.status = RowStatus::Unchanged;
        }
    }
    m_editMode = EditMode::None;
    m_beforeEdit.clear();
}

// The value the field had when this edit began, or null when the edit has not touched it.
const Value* Recordset::beforeEdit(int field) const
{
    for (const auto& [edited, value] : m_beforeEdit) {
        if (edited == field)
            return &value;
    }
    return nullptr;
}

// Each field is listed once, so the order of putting the values back does not matter. The values
// are moved out, and the list is emptied with them.
void Recordset::undoEdit(Row& row)
{
    for (auto& [field, value] : m_beforeEdit)
        row.values[std::size_t(field)] = std::move(value);
    m_beforeEdit.clear();
}

// Follows the row's chain; null means that the field still has its value as read.
const Value* Recordset::originalOf(const Row& row, int field) const
{
    for (int i = row.originals; i >= 0; i = m_originals[std::size_t(i)].next) {
        if (m_originals[std::size_t(i)].field == field)
            return &m_originals[std::size_t(i)].value;
    }
    return nullptr;
}

// Compares values rather than counting changes: a field read as 5, set to 7 and later set to 5
// again no longer differs, and update() can count the row as unchanged.
bool Recordset::differsFromOriginal(const Row& row) const
{
    for (int i = row.originals; i >= 0; i = m_originals[std::size_t(i)].next) {
        const Original& original = m_originals[std::size_t(i)];
        if (!(row.values[std::size_t(original.field)] == original.value))
            return true;
    }
    return false;
}

// Takes back the running edit. An edited row gets its old values again; an added row leaves the
// view, and the row that was current before addNew becomes current again.
void Recordset::cancelUpdate()
{
    if (m_editMode == EditMode::Editing) {
        undoEdit(m_rows[std::size_t(currentRowIndex())]);
        m_editMode = EditMode::None;
        if (m_listened)
            emit rowValuesChanged(m_position + 1);
        return;
    } else if (m_editMode == EditMode::Adding) {
        // The row keeps its place in m_rows, because bookmarks and view entries are indexes into
        // it.
        m_rows[std::size_t(currentRowIndex())].gone = true;
        m_view.erase(m_view.begin() + m_position);
        if (m_listened)
            emit rowsReset();
        const int before = viewIndexOf(m_bookmarkBeforeAdd);
        // The mode ends before setPosition, which may emit currentRowChanged: a slot that moves
        // the recordset would otherwise try to save the cancelled row.
        m_editMode = EditMode::None;
        // When the row from before is not found, the position goes to EOF.
        setPosition(before >= 0 ? before : int(m_view.size()));
    }
    m_editMode = EditMode::None;
    m_beforeEdit.clear();
}

// Deletes the current row but leaves its entry in the view until the next move, so that moveNext
// reaches the row that followed it.
void Recordset::deleteRecord()
{
    const int index = currentRowIndex();
    Row& row = m_rows[std::size_t(index)];
    // The values from before the edit are put back first, because the delete has to be made with
    // the row as it was stored.
    if (m_editMode == EditMode::Editing)
        undoEdit(row);
    if (m_editMode == EditMode::Adding) {
        row.gone = true; // never written anywhere
    } else if (isLive()) {
        TableWriter(*m_liveConnection, m_fields).deleteRow(cellsOf(row));
        row.gone = true;
    } else if (row.status == RowStatus::Added) {
        // The database has not seen this row, so there is nothing for updateBatch to delete.
        row.gone = true;
    } else {
        // Kept in m_rows with its cells, as updateBatch needs them to delete the stored row.
        row.status = RowStatus::Deleted;
    }
    m_editMode = EditMode::None;
    m_beforeEdit.clear();
    m_currentDeleted = true;
}

RowStatus Recordset::rowStatus() const
{
    // Checked here because a row just deleted is also a valid answer; for it the status is
    // Deleted, not an error.
    if (bof() || eof())
        misuse(QStringLiteral("Either BOF or EOF is true: there is no current row"));
    const Row& row = m_rows[std::size_t(m_view[std::size_t(m_position)])];
    return row.gone ? RowStatus::Deleted : row.status;
}

bool Recordset::isDirty() const
{
    if (m_editMode != EditMode::None)
        return true;
    // Rows that are gone have no change left to write. Rows deleted but not yet written do count.
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row& row) {
        return !row.gone && row.status != RowStatus::Unchanged;
    });
}

// Gives the row as the database still has it. Without changes that is the row's own cells;
// otherwise it is a copy in m_imageScratch with the old values laid over it, which the next such
// call overwrites.
std::span<const Value> Recordset::imageAsRead(const Row& row)
{
    if (row.originals < 0)
        return cellsOf(row);
    m_imageScratch.assign(row.values, row.values + m_fields.size());
    for (int i = row.originals; i >= 0; i = m_originals[std::size_t(i)].next)
        m_imageScratch[std::size_t(m_originals[std::size_t(i)].field)] = m_originals[std::size_t(i)].value;
    return m_imageScratch;
}

// Between two rows written the database runs thousands of instructions of its own,
// which push the rows' memory out of the caches: without these hints every row waits
// for memory several times. They ask for what the next rows' writes read; they change
// nothing.
void Recordset::prefetchCells(const Row& row) const
{
    // The row's values line by line (64 bytes), up to a few lines: the keys and the
    // values of narrow rows; a wide row is read from memory as before.
    constexpr std::size_t Line = 64;
    constexpr std::size_t MostLines = 8;
    const char* const begin = reinterpret_cast<const char*>(row.values);
    const char* const end = reinterpret_cast<const char*>(row.values + m_fields.size());
    for (std::size_t line = 0; line < MostLines && begin + line * Line < end; ++line)
        __builtin_prefetch(begin + line * Line);
}

void Recordset::prefetchWriteOf(std::size_t row) const
{
    // The row record two places ahead is asked for now, so that its pointers are at hand one step
    // later, when the cells they lead to are asked for.
    if (row + 2 < m_rows.size())
        __builtin_prefetch(&m_rows[row + 2]);
    if (row + 1 < m_rows.size()) {
        const Row& next = m_rows[row + 1];
        prefetchCells(next);
        if (next.originals >= 0)
            __builtin_prefetch(&m_originals[std::size_t(next.originals)]);
    }
}

// Writes the gathered changes in one transaction: deletes, then updates, then inserts. The rows'
// states change only after the commit. If a write throws, the rows keep their changes and the call
// can be repeated.
void Recordset::updateBatch(Connection& connection)
{
    completeEdit();
    // Changed rows are found again where they stand, in their order, while writing.
    const auto isModified = [](const Row& row) { return !row.gone && row.status == RowStatus::Modified; };
    std::vector<std::size_t> deleted, added;
    std::size_t modified = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        if (row.gone)
            continue;
        if (row.status == RowStatus::Deleted)
            deleted.push_back(i);
        else if (row.status == RowStatus::Modified)
            ++modified;
        else if (row.status == RowStatus::Added)
            added.push_back(i);
    }
    if (deleted.empty() && modified == 0 && added.empty())
        return;

    // Deletes go first and inserts last, so that a row deleted and added again
    // under the same key is written without a key conflict.
    TableWriter writer(connection, m_fields);
    std::vector<std::pair<std::size_t, std::int64_t>> generatedKeys;
    {
        TransactionGuard transaction(connection);
        // The row may have been edited before it was deleted, so its cells can differ from what is
        // stored; the image as read is used instead.
        for (std::size_t i : deleted)
            writer.deleteRow(imageAsRead(m_rows[i]));
        std::vector<TableWriter::FieldChange> changes; // reused for each row
        // The count spares the pass over all rows when none was modified.
        for (std::size_t i = 0; modified > 0 && i < m_rows.size(); ++i) {
            prefetchWriteOf(i);
            const Row& row = m_rows[i];
            if (!isModified(row))
                continue;
            changes.clear();
            // Passes pointers into m_originals, which stays unchanged while the rows are being
            // written.
            for (int c = row.originals; c >= 0; c = m_originals[std::size_t(c)].next)
                changes.push_back(TableWriter::FieldChange{m_originals[std::size_t(c)].field, &m_originals[std::size_t(c)].value});
            writer.updateRow(cellsOf(row), changes);
        }
        // New keys are set aside and not yet put into the cells, so that a failure before the
        // commit leaves the rows as they were.
        for (std::size_t i : added) {
            if (const auto key = writer.insertRow(cellsOf(m_rows[i])))
                generatedKeys.emplace_back(i, *key);
        }
        transaction.commit();
    }

    // Only now, with everything written, do the rows count as unchanged.
    for (const auto& [row, key] : generatedKeys) {
        const std::size_t field = std::size_t(writer.generatedKeyField());
        m_rows[row].values[field] = convertToFieldType(Value(key), m_fields[field].type);
    }
    // From here on a deleted row counts as gone, so that a second updateBatch does not delete it
    // again.
    for (std::size_t i : deleted) {
        m_rows[i].gone = true;
        m_rows[i].originals = -1;
    }
    for (std::size_t i = 0; modified > 0 && i < m_rows.size(); ++i) {
        if (isModified(m_rows[i])) {
            m_rows[i].status = RowStatus::Unchanged;
            m_rows[i].originals = -1;
        }
    }
    m_originals.clear(); // only rows just written held values as read
    for (std::size_t i : added)
        m_rows[i].status = RowStatus::Unchanged;
}

// --- filter, sort, find, clone ------------------------------------------------

void Recordset::rebuildView()
{
    m_view.clear();
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row& row = m_rows[std::size_t(i)];
        if (!row.gone && row.status != RowStatus::Deleted && m_filter.matches(cellsOf(row)))
            m_view.push_back(i);
    }
    if (!m_sort.isEmpty()) {
        std::stable_sort(m_view.begin(), m_view.end(), [this](int a, int b) {
            return m_sort.compare(cellsOf(m_rows[std::size_t(a)]), cellsOf(m_rows[std::size_t(b)])) < 0;
        });
    }
    m_currentDeleted = false;
    if (m_listened)
        emit rowsReset();
}

void Recordset::setFilter(const QString& criteria)
{
    setFilter(RecordFilter::parse(criteria));
}

void Recordset::setFilter(const RecordFilter& filter)
{
    // Works on a copy and resolves it before anything else, so an unknown field name throws while
    // the edit, the filter and the view are still as they were.
    RecordFilter resolved = filter;
    resolved.resolveFields([this](const QString& name) { return fieldIndex(name); });
    completeEdit();
    m_filter = std::move(resolved);
    rebuildView();
    setPosition(0);
}

void Recordset::clearFilter()
{
    // An empty filter matches every row; passing it through setFilter also completes the edit and
    // goes to the first row.
    setFilter(RecordFilter());
}

void Recordset::setSort(const QString& order)
{
    // The order is parsed and resolved before the edit is completed, so a faulty one changes
    // nothing.
    SortOrder resolved = SortOrder::parse(order);
    resolved.resolveFields([this](const QString& name) { return fieldIndex(name); });
    completeEdit();
    m_sort = std::move(resolved);
    rebuildView();
    setPosition(0);
}

bool Recordset::find(const QString& criteria)
{
    return find(RecordFilter::parse(criteria));
}

// Searches forward over the rows on show and makes the first match current; without a match it
// ends at EOF and returns false.
bool Recordset::find(const RecordFilter& criteria)
{
    RecordFilter resolved = criteria;
    resolved.resolveFields([this](const QString& name) { return fieldIndex(name); });
    completeEdit();
    dropDeletedEntry();
    // The current row is tested too, so a caller looking for the next match has to move on first.
    // From BOF the search starts at the first row.
    for (int i = std::max(m_position, 0); i < int(m_view.size()); ++i) {
        if (resolved.matches(cellsOf(m_rows[std::size_t(m_view[std::size_t(i)])]))) {
            setPosition(i);
            return true;
        }
    }
    setPosition(int(m_view.size()));
    return false;
}

// Copies the rows with their pending changes and the live connection. Filter and sort are not
// taken over, so the copy shows all rows not deleted, in their original order. Row indexes are the
// same, so a bookmark of one names the same row in the other.
std::unique_ptr<Recordset> Recordset::clone()
{
    completeEdit();
    auto copy = std::make_unique<Recordset>(ConstructionTag(), m_fields);
    copy->m_rows = m_rows;
    copy->m_cells = m_cells;
    // The copied pointers still lead to the cells of this recordset; each is set to the same row
    // in the copy's own cells, otherwise an edit in one would show in the other.
    for (std::size_t i = 0; i < copy->m_rows.size(); ++i)
        copy->m_rows[i].values = copy->m_cells.row(i);
    copy->m_originals = m_originals;
    copy->m_liveConnection = m_liveConnection;
    copy->rebuildView();
    copy->setPosition(0);
    return copy;
}

} // namespace platform::db
