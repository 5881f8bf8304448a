#include "platform/ui/ControlEnabling.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace platform::ui {

QColor disabledBackColor() { return QColor(192, 192, 192); }

QColor windowBackColor() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Base); }

void setBackColor(QWidget* control, const QColor& color)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, color);
    control->setPalette(palette);
}

void disableControl(QWidget* control)
{
    if (!control)
        return;
    control->setEnabled(false);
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
