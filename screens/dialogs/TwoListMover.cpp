/*
 * Moves items between two list widgets, one selection or a whole list at a time, with drawing held
 * until the move ends. Double clicks, where enabled, go through the same moveSelected as a direct
 * call. Both moves set m_changed when there is something to move and never clear it, so moving an
 * item there and back still counts as a change until setChanged(false).
 */
#include "screens/dialogs/TwoListMover.h"

#include "core/Utilities.h"

#include <QListWidget>

namespace screens::dialogs {

namespace {

// Holds the drawing of both lists and the busy pointer for one move.
class MoveInProgress {
public:
    MoveInProgress(QListWidget& first, QListWidget& second)
        : m_first(first)
        , m_second(second)
    {
        core::Utilities::ScreenMouseEnabled(false);
        m_first.setUpdatesEnabled(false);
        m_second.setUpdatesEnabled(false);
    }
    // Runs on every way out of a move, an exception included, so the lists cannot stay frozen.
    ~MoveInProgress()
    {
        m_first.setUpdatesEnabled(true);
        m_second.setUpdatesEnabled(true);
        m_first.update();
        m_second.update();
        core::Utilities::ScreenMouseEnabled(true);
    }
    MoveInProgress(const MoveInProgress&) = delete;
    MoveInProgress& operator=(const MoveInProgress&) = delete;

private:
    QListWidget& m_first;
    QListWidget& m_second;
};

} // namespace

TwoListMover::TwoListMover(QListWidget& available, QListWidget& chosen, QObject* parent, ListDoubleClick doubleClick)
    : QObject(parent)
    , m_available(available)
    , m_chosen(chosen)
{
    m_available.setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_chosen.setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_available.setSortingEnabled(false);
    m_chosen.setSortingEnabled(false);
    if (doubleClick == ListDoubleClick::DoesNothing)
        return;
    connect(&m_available, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem*) { moveSelected(m_available, m_chosen); });
    connect(&m_chosen, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem*) { moveSelected(m_chosen, m_available); });
}

void TwoListMover::moveSelected(QListWidget& from, QListWidget& to)
{
    if (!from.selectedItems().isEmpty())
        m_changed = true;
    MoveInProgress drawing(m_available, m_chosen);
    // Walks upwards because takeItem shifts the rows below it: with rows 1 and 3 selected, taking
    // row 3 leaves row 1 valid.
    for (int row = from.count() - 1; row >= 0; --row) {
        if (!from.item(row)->isSelected())
            continue;
        QListWidgetItem* item = from.takeItem(row);
        item->setSelected(false);
        to.addItem(item);
    }
}

void TwoListMover::moveAll(QListWidget& from, QListWidget& to)
{
    MoveInProgress drawing(m_available, m_chosen);
    if (from.count() > 0)
        m_changed = true;
    // The two lists must differ, or the count would never reach 0.
    while (from.count() > 0) {
        QListWidgetItem* item = from.takeItem(0);
        item->setSelected(false);
        to.addItem(item);
    }
}

} // namespace screens::dialogs
