#pragma once

#include "platform/value/Value.h"

#include <QComboBox>
#include <QString>

#include <memory>

namespace platform::db {
class Recordset;
}

namespace platform::ui {

// A drop-down list over a recordset (its row source): one entry per row,
// showing the list column's text and yielding the bound column's value. The
// user only chooses among the entries. text() is the shown text of the chosen
// entry, empty when none is chosen; giving the list a text equal to a shown
// text chooses that entry (the first one), any other text chooses none.
// textChanged is emitted whenever the text changes, by the user or by code.
class DataCombo : public QComboBox {
    Q_OBJECT

public:
    explicit DataCombo(QWidget* parent = nullptr);
    ~DataCombo() override;

    // Takes the recordset as the row source (null: no row source, no entry)
    // and chooses no entry.
    void setRowSource(std::unique_ptr<platform::db::Recordset> rows, const QString& listField,
        const QString& boundField);
    // The row source; null when there is none.
    platform::db::Recordset* rowSource() const { return m_rows.get(); }

    QString text() const;
    void setText(const QString& text);
    // The bound column's value of the chosen entry; Null when none is chosen.
    platform::Value boundValue() const;
    // The bound value as text; empty when none is chosen.
    QString boundText() const;
    // Chooses the first entry whose bound value reads as this text; false,
    // leaving the choice as it was, when there is none.
    bool setBoundText(const QString& value);
    // Moves the row source to the chosen entry's row; false (the row source
    // unmoved) when none is chosen.
    bool moveToChosenRow();

signals:
    void textChanged(const QString& text);

private:
    void emitWhenChanged();

    std::unique_ptr<platform::db::Recordset> m_rows;
    QString m_lastText;
};

} // namespace platform::ui
