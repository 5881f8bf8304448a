#include "platform/ui/BoxHint.h"

#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace platform::ui {

BoxHint::BoxHint(QWidget* box)
    : QLabel(box, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus)
    , m_box(box)
    , m_timer(this)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    m_timer.setSingleShot(true);
    m_timer.setInterval(shownMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void BoxHint::showText(const QString& text)
{
    setText(text);
    adjustSize();
    placeNextToBox();
    show();
    m_timer.start();
}

void BoxHint::placeNextToBox()
{
    // Below the box, its left edges aligned; above the box where the screen
    // leaves no room below, and moved left where it would run off the right.
    const QPoint boxTopLeft = m_box->mapToGlobal(QPoint(0, 0));
    QPoint place(boxTopLeft.x(), boxTopLeft.y() + m_box->height());
    if (const QScreen* screen = m_box->screen()) {
        const QRect area = screen->availableGeometry();
        if (place.y() + height() > area.bottom() + 1)
            place.setY(boxTopLeft.y() - height());
        place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - width())));
    }
    setGeometry(QRect(place, size())); // the hint itself, whatever frame a platform gives it
}

} // namespace platform::ui
