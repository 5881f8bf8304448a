#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QString>

namespace platform::db {
class Recordset;
}

namespace platform::ui {

// A table model over a recordset: one row per row on show, one column per
// field, headed by the field's name. It reads rows by position and never
// moves the recordset; it follows the recordset's signals (rows reset, values
// changed, current row) so views stay in step with it. The recordset is not
// owned: detach it (setRecordset(nullptr)) before it is destroyed; a
// recordset destroyed while shown is dropped without a crash.
//
// Display: a column with a format shows format(value, fmt) ("00" shows 7 as
// "07"); any other column the value's default text. Read only.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RecordsetModel(QObject* parent = nullptr);
    ~RecordsetModel() override;

    // Shows the recordset (null shows nothing). Formats and captions are
    // forgotten: a grid bound again starts from its defaults.
    void setRecordset(platform::db::Recordset* recordset);
    platform::db::Recordset* recordset() const;

    // The column of a field, matched without regard to case; -1 when none.
    int columnOf(const QString& fieldName) const;

    // Settings by field name; a name the recordset does not have is ignored.
    void setColumnFormat(const QString& fieldName, const QString& format);
    QString columnFormat(const QString& fieldName) const;
    void setColumnCaption(const QString& fieldName, const QString& caption);

    // The text a cell shows ("" outside the rows).
    QString displayText(int row, int column) const;
    // The model row of the recordset's current row; -1 at BOF, EOF or when empty.
    int currentRow() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The recordset's current row moved (model row, -1 for none).
    void currentRowChanged(int row);

private:
    void disconnectRecordset();

    QPointer<platform::db::Recordset> m_recordset;
    QHash<int, QString> m_formats;  // column -> format
    QHash<int, QString> m_captions; // column -> caption
    QList<QMetaObject::Connection> m_connections;
};

} // namespace platform::ui
