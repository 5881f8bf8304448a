#pragma once

#include <QLabel>
#include <QTimer>

namespace platform::ui {

// A short note that a box shows just below itself, as a tool tip is shown:
// a window of its own, so that no scroll area or frame cuts it, that never
// takes the focus from the box. It goes by itself a few seconds after it was
// last shown; the box hides it sooner when the user leaves the box or the box
// is hidden.
class BoxHint : public QLabel {
    Q_OBJECT
public:
    static constexpr int shownMilliseconds = 4000;

    // The hint belongs to the box and goes with it.
    explicit BoxHint(QWidget* box);

    // Shows the text next to the box and starts the few seconds afresh.
    void showText(const QString& text);

private:
    void placeNextToBox();

    QWidget* m_box;
    QTimer m_timer; // a child of the hint
};

} // namespace platform::ui
