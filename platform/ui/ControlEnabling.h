#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace platform::ui {

// Greys a control out: disabled, on a light grey background (192, 192, 192).
void disableControl(QWidget* control);

// Makes a control usable again: enabled, on the system's window background
// colour (the base colour of text boxes).
void enableControl(QWidget* control);

QColor disabledBackColor();
QColor windowBackColor();
// The text of a closed box: dark enough to read on its grey (5.7:1).
QColor closedTextColor();

// A closed (disabled) box is drawn closed whatever colour it has when open:
// grey background, closedTextColor text.
void giveClosedLook(QPalette& palette);

// The background colour of a control while it is open; closed, it has the
// closed look.
void setBackColor(QWidget* control, const QColor& color);

// Every box of the program that is closed, also one whose colours were never
// set, is drawn with the closed look. Call once the QApplication exists.
void useClosedLookEverywhere();

} // namespace platform::ui
