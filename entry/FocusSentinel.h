#pragma once

#include <QLineEdit>

namespace entry {

// A text box whose only task is to take the focus at its place in the tab
// order and say so: it never carries data. focusEntered() follows the box's
// own focus handling, so a receiver may move the focus on at once.
class FocusSentinel : public QLineEdit {
    Q_OBJECT

public:
    explicit FocusSentinel(QWidget* parent = nullptr);

signals:
    void focusEntered();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace entry
