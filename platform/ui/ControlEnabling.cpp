/*
 * Colours controls through palette groups: the open colour goes into Active and Inactive, the
 * closed look into Disabled, and Qt draws from the group that fits the control's state. Disabling
 * and enabling a control both end in setBackColor, which writes all three groups. The application
 * palette gets just the Disabled part.
 */
#include "platform/ui/ControlEnabling.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace platform::ui {

QColor disabledBackColor() { return QColor(192, 192, 192); }

QColor windowBackColor() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Base); }

QColor closedTextColor() { return QColor(64, 64, 64); }

void giveClosedLook(QPalette& palette)
{
    palette.setColor(QPalette::Disabled, QPalette::Base, disabledBackColor());
    palette.setColor(QPalette::Disabled, QPalette::Text, closedTextColor());
}

void setBackColor(QWidget* control, const QColor& color)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Active, QPalette::Base, color);
    palette.setColor(QPalette::Inactive, QPalette::Base, color);
    giveClosedLook(palette);
    control->setPalette(palette);
}

void useClosedLookEverywhere()
{
    QPalette palette = QGuiApplication::palette();
    giveClosedLook(palette);
    QGuiApplication::setPalette(palette);
}

void disableControl(QWidget* control)
{
    if (!control)
        return;
    control->setEnabled(false);
    // The grey goes into the open groups too, so a bare setEnabled(true) leaves the control grey
    // until enableControl or setBackColor recolours it.
    setBackColor(control, disabledBackColor());
}

void enableControl(QWidget* control)
{
    if (!control)
        return;
    control->setEnabled(true);
    setBackColor(control, windowBackColor());
}

} // namespace platform::ui
