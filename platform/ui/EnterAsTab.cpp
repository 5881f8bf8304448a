/*
 * Walks Qt's focus chain from a widget to the first one that qualifies and gives it the focus with
 * the Tab reason. The Enter routine and the plain move both end in the variant with a filter,
 * where an empty filter passes over nothing.
 */
#include "platform/ui/EnterAsTab.h"

#include <QApplication>
#include <QWidget>

namespace platform::ui {

namespace {

constexpr int enterCode = 13;

bool takesTabFocus(const QWidget* widget, const QWidget* window)
{
    // The whole TabFocus bit must be set: Qt::StrongFocus passes, Qt::ClickFocus does not.
    return widget->window() == window
        && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
        && widget->isEnabled()
        && widget->isVisibleTo(window)
        && !widget->focusProxy(); // the proxy stands in the chain itself
}

} // namespace

bool moveFocusToNext(QWidget* from)
{
    return moveFocusToNext(from, {});
}

bool moveFocusToNext(QWidget* from, const std::function<bool(const QWidget*)>& passOver)
{
    if (!from)
        from = QApplication::focusWidget();
    if (!from)
        return false;
    const QWidget* window = from->window();
    // The chain is a ring, so coming back to the start means that nothing else qualified.
    for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        if (takesTabFocus(next, window) && !(passOver && passOver(next))) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

bool moveFocusOnEnter(QWidget* from, int charCode)
{
    return charCode == enterCode && moveFocusToNext(from);
}

} // namespace platform::ui
