#include "platform/ui/PasteMenuItem.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace platform::ui {

void routePasteItem(QMenu& menu, QObject* box, const std::function<void()>& paste)
{
    for (QAction* item : menu.actions()) {
        // A box of several lines names its Paste item; a line edit's item is
        // the one connected to its paste().
        bool isPaste = item->objectName() == QLatin1String("edit-paste");
        if (isPaste)
            QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            isPaste = QObject::disconnect(item, &QAction::triggered, line, &QLineEdit::paste)
                || QObject::disconnect(item, SIGNAL(triggered()), line, SLOT(paste()));
        if (isPaste)
            QObject::connect(item, &QAction::triggered, box, paste);
    }
}

} // namespace platform::ui
