/*
 * Presents a recordset as a Qt table and passes its signals on as model signals. setRecordset
 * starts a binding: inside one model reset it drops the former connections, formats and captions
 * and connects to the new recordset. After that, cell values are read from the recordset on
 * request and not cached, so views rely on the signals to know when to read again. Rows count from
 * 0 here and from 1 in the recordset, so each crossing adds or takes one.
 */
#include "platform/ui/RecordsetModel.h"

#include "platform/db/FieldDefinition.h"
#include "platform/db/Recordset.h"
#include "platform/value/Format.h"

namespace platform::ui {

RecordsetModel::RecordsetModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

RecordsetModel::~RecordsetModel()
{
    // Done while the members still exist; QObject's destructor would drop the connections only
    // after the members the lambdas use are gone.
    disconnectRecordset();
}

void RecordsetModel::disconnectRecordset()
{
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
    m_connections.clear();
}

void RecordsetModel::setRecordset(platform::db::Recordset* recordset)
{
    beginResetModel();
    disconnectRecordset();
    m_recordset = recordset;
    m_formats.clear();
    m_captions.clear();
    if (recordset) {
        using platform::db::Recordset;
        // Formats and captions survive this reset, unlike a new binding.
        m_connections.append(connect(recordset, &Recordset::rowsReset, this, [this] {
            beginResetModel();
            endResetModel();
        }));
        m_connections.append(connect(recordset, &Recordset::rowValuesChanged, this, [this](int position) {
            // Position 3 is model row 2; a position outside the rows is ignored.
            const int row = position - 1;
            if (row >= 0 && row < rowCount())
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        }));
        m_connections.append(connect(
            recordset, &Recordset::currentRowChanged, this, [this] { emit currentRowChanged(currentRow()); }));
        // QPointer is already null when destroyed is emitted, so this reset leaves views with an
        // empty table.
        m_connections.append(connect(recordset, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_connections.clear();
            endResetModel();
        }));
    }
    endResetModel();
    // Sent after the reset, so that views already have the new rows when they look up the current
    // one.
    emit currentRowChanged(currentRow());
}

platform::db::Recordset* RecordsetModel::recordset() const
{
    return m_recordset.data();
}

int RecordsetModel::columnOf(const QString& fieldName) const
{
    return m_recordset ? m_recordset->fieldIndex(fieldName) : -1;
}

void RecordsetModel::setColumnFormat(const QString& fieldName, const QString& format)
{
    const int column = columnOf(fieldName);
    if (column < 0)
        return;
    m_formats.insert(column, format);
    // Without rows there is no bottom cell to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

QString RecordsetModel::columnFormat(const QString& fieldName) const
{
    // An unknown field looks up -1, a key setColumnFormat does not insert, so the result is empty.
    return m_formats.value(columnOf(fieldName));
}

void RecordsetModel::setColumnCaption(const QString& fieldName, const QString& caption)
{
    const int column = columnOf(fieldName);
    if (column < 0)
        return;
    m_captions.insert(column, caption);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString RecordsetModel::displayText(int row, int column) const
{
    if (!m_recordset || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QString();
    const platform::Value value = m_recordset->valueAt(row + 1, column);
    const auto format = m_formats.constFind(column);
    // Looking up the key tells a missing format from an empty one, which still goes through
    // platform::format.
    return format == m_formats.constEnd() ? value.toString() : platform::format(value, *format);
}

int RecordsetModel::currentRow() const
{
    if (!m_recordset || m_recordset->bof() || m_recordset->eof())
        return -1;
    return m_recordset->absolutePosition() - 1;
}

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for the children of a cell, and a table's cells have none.
    return parent.isValid() || !m_recordset ? 0 : m_recordset->recordCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_recordset ? 0 : m_recordset->fieldCount();
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const
{
    // Other roles get an invalid value, which leaves font, alignment and colours to the view.
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return displayText(index.row(), index.column());
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QString(); // the row selector shows no number
    if (!m_recordset || section < 0 || section >= columnCount())
        return QVariant();
    const auto caption = m_captions.constFind(section);
    return caption == m_captions.constEnd() ? m_recordset->fieldDefinition(section).name : *caption;
}

} // namespace platform::ui
