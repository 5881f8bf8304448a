#pragma once

#include <functional>

class QMenu;
class QObject;

namespace platform::ui {

// Makes the Paste item of a text box's standard context menu (the menu of
// createStandardContextMenu()) run `paste` in place of the box's own paste.
void routePasteItem(QMenu& menu, QObject* box, const std::function<void()>& paste);

} // namespace platform::ui
