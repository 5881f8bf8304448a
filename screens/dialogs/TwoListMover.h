#pragma once

#include <QObject>

class QListWidget;

namespace screens::dialogs {

// What a double click on an item of either list does.
enum class ListDoubleClick {
    MovesSelection, // the move of the selected items of its list, the clicked one among them
    DoesNothing,
};

// The moves of a two-list chooser: the available items on the left, the
// chosen ones on the right, both with extended selection and unsorted. A
// move of the selected items walks the source from its last item to its
// first and appends each selected one to the target, so several arrive in
// reverse order; a move of all items keeps their order. Moved items go to the
// end of the target, never back to their old place. Items keep their text
// and data. A move that moves something marks the choice as changed. The
// lists are not redrawn until a move is complete. A double click moves only
// where the chooser asks for it.
class TwoListMover : public QObject {
    Q_OBJECT

public:
    TwoListMover(QListWidget& available, QListWidget& chosen, QObject* parent = nullptr,
        ListDoubleClick doubleClick = ListDoubleClick::MovesSelection);

    void moveSelected(QListWidget& from, QListWidget& to);
    void moveAll(QListWidget& from, QListWidget& to);

    bool changed() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

private:
    QListWidget& m_available;
    QListWidget& m_chosen;
    bool m_changed = false;
};

} // namespace screens::dialogs
