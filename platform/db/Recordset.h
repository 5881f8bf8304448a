#pragma once

#include "platform/db/Field.h"
#include "platform/db/FieldDefinition.h"
#include "platform/db/RecordFilter.h"
#include "platform/db/RowCells.h"
#include "platform/db/SortOrder.h"
#include "platform/value/Value.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace platform::db {

class Connection;

// Status of a row against the database it came from.
enum class RowStatus : std::uint8_t { Unchanged, Modified, Added, Deleted };

// Whether the current row is being edited: after a field was set (Editing) or
// after addNew (Adding), until update or cancelUpdate.
enum class EditMode { None, Editing, Adding };

// Names a row for setBookmark; stays valid across sort, filter and clone.
using Bookmark = int;

// A client-side, static recordset: all rows in memory, in one of three flavours.
//  - Live (openLive): opened on a connection over one base table; each update()
//    (after field changes or addNew) and each deleteRecord() writes at once.
//    The connection must outlive the recordset.
//  - Detached (openDetached, Connection::query): changes stay in the recordset
//    until updateBatch() writes them all in one transaction.
//  - In memory (createInMemory): declared fields, no database.
// Rows are written back by their primary key, which the recordset's fields of
// the base table must include (see TableWriter).
//
// Position: 1-based absolutePosition; before the first row bof() is true and
// absolutePosition() gives PositionBof, after the last eof() and PositionEof,
// and an empty recordset gives PositionUnknown. Setting a filter or a sort (or
// clearing them) moves to the first row.
//
// Moving to another row (any move, filter, sort, find, addNew, clone or
// updateBatch) first completes a pending edit with update(), as client cursors
// that save on move do. A deleted row stays current, without readable fields,
// until the next move, which goes on from its place: moveNext reaches the row
// after it, so "delete, then move next" visits every row.
//
// A clone is an independent copy of the rows (with their pending changes and
// bookmarks), without filter and sort, on its first row: changes made to one
// are not seen by the other, so write back the changes of only one of them.
// The clone of a live recordset writes at once as well.
class Recordset : public QObject {
    Q_OBJECT

public:
    static constexpr int PositionUnknown = -1;
    static constexpr int PositionBof = -2;
    static constexpr int PositionEof = -3;

    static std::unique_ptr<Recordset> openLive(Connection& connection, const QString& sql,
                                               const std::vector<Value>& params = {});
    static std::unique_ptr<Recordset> openDetached(Connection& connection, const QString& sql,
                                                   const std::vector<Value>& params = {});
    static std::unique_ptr<Recordset> createInMemory(const std::vector<FieldDefinition>& fields);

    // Use the factories above; the tag keeps the constructor to them.
    struct ConstructionTag {
    private:
        friend class Recordset;
        ConstructionTag() = default;
    };
    Recordset(ConstructionTag, std::vector<FieldDefinition> fields);
    // With the fields' folded names (foldedIdentifier) already indexed (see RecordsetShape).
    Recordset(ConstructionTag, std::vector<FieldDefinition> fields, QHash<QString, int> fieldByName);
    ~Recordset() override;

    bool isLive() const { return m_liveConnection != nullptr; }

    // Fields. Names are matched as SQLite matches them (see
    // foldedIdentifier); with two fields of the same name the first one
    // counts. Unknown names and indexes throw DbError.
    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(const QString& name) const; // -1 when unknown
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    Field field(int index);
    Field field(const QString& name);
    const FieldDefinition& fieldDefinition(int index) const;

    // The current row's values; reading or writing without a current row throws.
    // A value written is converted to the field's type (convertToFieldType).
    Value value(int index) const;
    Value value(const QString& name) const;
    void setValue(int index, const Value& value);
    void setValue(const QString& name, const Value& value);
    // The value of a field in the row at a 1-based position among the rows on
    // show, read without moving the current row (views read rows this way).
    // Throws DbError outside 1..recordCount() or for an unknown field.
    Value valueAt(int position, int index) const;

    // Navigation. moveNext at eof() and movePrevious at bof() throw; move(n)
    // stops at BOF or EOF.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int rows);
    bool eof() const;
    bool bof() const;
    int recordCount() const;
    int absolutePosition() const;
    void setAbsolutePosition(int position); // 1..recordCount(), else throws
    Bookmark bookmark() const;              // throws without a current row
    void setBookmark(Bookmark bookmark);    // throws when the row is not on show

    // Editing.
    void addNew();
    void update();
    void cancelUpdate();
    void deleteRecord();
    EditMode editMode() const { return m_editMode; }
    RowStatus rowStatus() const; // of the current row
    // True while the recordset holds changes not yet written (detached) or an edit in progress.
    bool isDirty() const;
    // Writes every pending change (deleted, changed, added rows) in one
    // transaction on `connection`: only the changed columns of changed rows,
    // each row found by its key as read. On any failure nothing is written, the
    // DbError is thrown and the recordset keeps its pending changes. On success
    // the rows count as unchanged. Does nothing when nothing is pending.
    void updateBatch(Connection& connection);

    // Filter, sort, find. An empty text clears the filter or the sort;
    // clearing the sort restores the order in which the rows were read.
    void setFilter(const QString& criteria);
    void setFilter(const RecordFilter& filter);
    void clearFilter();
    QString filter() const { return m_filter.text(); }
    void setSort(const QString& order);
    QString sort() const { return m_sort.text(); }
    // Searches from the current row (inclusive; from the first at BOF) towards
    // the end. On a match that row becomes current and the result is true;
    // otherwise the recordset stands at EOF and the result is false.
    bool find(const QString& criteria);
    bool find(const RecordFilter& criteria);

    std::unique_ptr<Recordset> clone();

signals:
    // Sent only once something is connected to the recordset: batch loops
    // move and write hundreds of thousands of times with no one listening.
    // The current row changed (another row, BOF or EOF).
    void currentRowChanged();
    // The rows on show changed as a whole: filter, sort, added or removed rows.
    void rowsReset();
    // Values of the row at this 1-based position changed (setValue, cancelUpdate).
    void rowValuesChanged(int position);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    struct Row {
        Value* values = nullptr; // fieldCount() values in m_cells
        // While Modified (or Deleted after a change): the first of the row's
        // entries in m_originals, the values as read of the fields changed; -1 when none.
        int originals = -1;
        RowStatus status = RowStatus::Unchanged;
        bool gone = false; // no longer part of the recordset (written delete, dropped new row)
    };
    // The value as read of one changed field, chained per row through `next`.
    // Kept apart from the rows so that a change costs no allocation per row.
    struct Original {
        int field;
        int next; // the row's next entry; -1 after the last
        Value value;
    };

    static std::unique_ptr<Recordset> load(Connection& connection, const QString& sql,
                                           const std::vector<Value>& params);

    int requireField(const QString& name) const;
    // The checks of every read and write: inline, with their failures apart.
    void requireFieldIndex(int index) const
    {
        if (index < 0 || index >= fieldCount())
            failNoField(index);
    }
    int currentRowIndex() const // storage index; throws without a readable current row
    {
        if (m_position >= 0 && m_position < int(m_view.size()) && !m_currentDeleted)
            return m_view[std::size_t(m_position)];
        failNoCurrentRow();
    }
    [[noreturn]] void failNoField(int index) const;
    [[noreturn]] void failNoCurrentRow() const;
    // The row as it was read (its values with the changed fields as read).
    std::span<const Value> imageAsRead(const Row& row);
    std::span<const Value> cellsOf(const Row& row) const { return {row.values, m_fields.size()}; }
    const Value* originalOf(const Row& row, int field) const; // null when the field is unchanged
    bool differsFromOriginal(const Row& row) const;
    const Value* beforeEdit(int field) const; // null when the pending edit has not set the field
    void undoEdit(Row& row);                  // puts back the fields the pending edit set

    // Ask the processor ahead of time for the memory that writing the rows after `row` reads.
    void prefetchWriteOf(std::size_t row) const;
    void prefetchCells(const Row& row) const;
    void completeEdit();     // update() when an edit is pending
    void dropDeletedEntry(); // removes a deleted current row from the view
    void setPosition(int position); // clamps to BOF/EOF and tells listeners of a new current row
    int currentKey() const;         // bookmark of the current entry, or a BOF/EOF mark
    void rebuildView();
    int viewIndexOf(Bookmark bookmark) const;

    std::vector<FieldDefinition> m_fields;
    QHash<QString, int> m_fieldByName; // folded name (foldedIdentifier) -> first index
    // The first field of each folded name by its own spelling: found
    // without folding the name asked for.
    QHash<QString, int> m_fieldBySpelling;
    RowCells m_cells;                  // the values of m_rows, row for row
    std::vector<Row> m_rows;           // every row ever held; the index is its bookmark
    std::vector<int> m_view;           // rows on show, in order
    int m_position = 0;                // index into m_view; -1 BOF, m_view.size() EOF
    bool m_currentDeleted = false;     // the current view entry was deleted
    EditMode m_editMode = EditMode::None;
    std::vector<std::pair<int, Value>> m_beforeEdit; // fields set by the pending edit, with their values before it
    // Values as read of changed rows; emptied when they are written. A deque
    // grows by small blocks from the heap, never by copying into fresh pages.
    std::deque<Original> m_originals;
    std::vector<Value> m_imageScratch; // reused by imageAsRead
    Bookmark m_bookmarkBeforeAdd = -1;
    RecordFilter m_filter;
    SortOrder m_sort;
    Connection* m_liveConnection = nullptr;
    int m_notifiedKey = 0; // currentKey() last reported by currentRowChanged
    bool m_listened = false; // a signal of the recordset has (or had) a receiver
};

} // namespace platform::db
