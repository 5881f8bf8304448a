#pragma once

class QPushButton;
class QString;
class QWidget;

namespace screens::charter {

// Puts a hidden button captioned `caption` first in a screen's button bar
// `bar`, before its first button `first`: as wide as its caption needs (at
// least as wide as `first`), every other button of the bar moved right by its
// width and the bar's gap (the gap from `first` to `second`), and the bar and
// the screen's header `header` widened as much.
QPushButton* addLeadingButton(
    QWidget* bar, QWidget* header, QPushButton* first, QPushButton* second, const QString& caption);

} // namespace screens::charter
