#pragma once

#include <QColor>

class QWidget;

namespace platform::ui {

// Greys a control out: disabled, on a light grey background (192, 192, 192).
void disableControl(QWidget* control);

// Makes a control usable again: enabled, on the system's window background
// colour (the base colour of text boxes).
void enableControl(QWidget* control);

QColor disabledBackColor();
QColor windowBackColor();

// The background colour of a control, in every colour group (so a disabled
// box shows it too).
void setBackColor(QWidget* control, const QColor& color);

} // namespace platform::ui
