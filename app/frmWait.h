#pragma once

#include <QWidget>

class QLabel;

namespace app {

// The wait window: one line of text while a long run works. It has no
// behaviour of its own; ShowWaitMsg shows, changes and unloads it.
class frmWait : public QWidget {
    Q_OBJECT

public:
    explicit frmWait(QWidget* parent = nullptr);

    QLabel* lblMsg = nullptr;
};

} // namespace app
