/*
 * Fills a combo box from a recordset, with the bound value kept as each entry's item data. Entries
 * stand in row order, which lets moveToChosenRow turn the chosen index back into a row position.
 * Every change of index, and every new row source, ends in emitWhenChanged, which compares the
 * shown text with the last one announced.
 */
#include "platform/ui/DataCombo.h"

#include "platform/db/Recordset.h"

namespace platform::ui {

DataCombo::DataCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emitWhenChanged(); });
}

DataCombo::~DataCombo() = default;

void DataCombo::setRowSource(std::unique_ptr<platform::db::Recordset> rows, const QString& listField,
    const QString& boundField)
{
    {
        // Filling moves the index several times; blocked signals keep these passing choices from
        // listeners until emitWhenChanged runs once after the block.
        const QSignalBlocker quiet(this);
        clear();
        m_rows = std::move(rows);
        if (m_rows) {
            const int listColumn = m_rows->fieldIndex(listField);
            const int boundColumn = m_rows->fieldIndex(boundField);
            for (int position = 1; position <= m_rows->recordCount(); ++position) {
                const QString shown = listColumn < 0 ? QString() : m_rows->valueAt(position, listColumn).toString();
                const Value bound = boundColumn < 0 ? Value::null() : m_rows->valueAt(position, boundColumn);
                addItem(shown, bound.toVariant());
            }
        }
        // Qt chooses the first entry by itself when one is added to an empty list, so the choice
        // is cleared after filling.
        setCurrentIndex(-1);
    }
    emitWhenChanged();
}

QString DataCombo::text() const
{
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

void DataCombo::setText(const QString& text)
{
    setCurrentIndex(text.isEmpty() ? -1 : findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

platform::Value DataCombo::boundValue() const
{
    return currentIndex() < 0 ? Value::null() : Value::fromVariant(itemData(currentIndex()));
}

QString DataCombo::boundText() const
{
    return boundValue().toString();
}

bool DataCombo::setBoundText(const QString& value)
{
    for (int entry = 0; entry < count(); ++entry) {
        if (Value::fromVariant(itemData(entry)).toString() == value) {
            setCurrentIndex(entry);
            return true;
        }
    }
    return false;
}

bool DataCombo::moveToChosenRow()
{
    if (!m_rows || currentIndex() < 0 || currentIndex() >= m_rows->recordCount())
        return false;
    // Entries count from 0 and rows from 1: entry 2 is row 3.
    m_rows->setAbsolutePosition(currentIndex() + 1);
    return true;
}

void DataCombo::emitWhenChanged()
{
    const QString now = text();
    // Moving between two entries with the same shown text emits nothing, though their bound values
    // may differ.
    if (now == m_lastText)
        return;
    m_lastText = now;
    emit textChanged(now);
}

} // namespace platform::ui
