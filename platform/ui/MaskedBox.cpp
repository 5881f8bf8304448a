#include "platform/ui/MaskedBox.h"

#include "platform/ui/CharacterCode.h"
#include "platform/ui/PasteMenuItem.h"
#include "platform/ui/TextInsertion.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>

namespace platform::ui {

namespace {

bool listsKey(const QList<QKeySequence>& sequences, const QKeySequence& key)
{
    for (const QKeySequence& sequence : sequences) {
        if (sequence.matches(key) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

bool windowWide(Qt::ShortcutContext context)
{
    return context == Qt::WindowShortcut || context == Qt::ApplicationShortcut;
}

// Whether an enabled, visible action or shortcut of `widget`'s window answers
// the key: the window will run it unless the focused widget claims the key.
bool windowAnswers(const QWidget& widget, const QKeyEvent& event)
{
    const QKeySequence key(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    const QWidget* window = widget.window();
    QList<QAction*> actions = window->findChildren<QAction*>();
    actions += window->actions();
    for (const QAction* action : std::as_const(actions)) {
        // An action only answers keys once it is added to a widget.
        if (action->isEnabled() && action->isVisible() && windowWide(action->shortcutContext())
            && !action->associatedObjects().isEmpty() && listsKey(action->shortcuts(), key))
            return true;
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        if (shortcut->isEnabled() && windowWide(shortcut->context()) && listsKey(shortcut->keys(), key))
            return true;
    }
    return false;
}

} // namespace

MaskedBox::MaskedBox(QWidget* parent)
    : QLineEdit(parent)
{
}

void MaskedBox::pasteText(const QString& text) { insertAsOwnEdit(*this, text); }

void MaskedBox::editWithKey(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

bool MaskedBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && windowAnswers(*this, *static_cast<QKeyEvent*>(event))) {
        // Left unclaimed, the key goes to the window's shortcut.
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void MaskedBox::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::PopupFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    beginEdit();
    QLineEdit::focusInEvent(event);
    m_focusByMouse = event->reason() == Qt::MouseFocusReason;
    selectAll();
    emit gotFocus();
}

void MaskedBox::keyPressEvent(QKeyEvent* event)
{
    // A key held with Alt is a command key, never a keystroke of the box (an
    // access key reaches its control before the box sees the key); Ctrl+Alt,
    // which is AltGr on some keyboards, types its character.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    m_focusByMouse = false;
    // A key can come before the focus-in does (a window that is still being
    // activated): the edit then starts as a focus-in starts it, with the whole
    // text selected, so that the key replaces the shown value instead of
    // being added to it.
    if (beginEdit())
        selectAll();
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    const int code = characterCode(*event);
    if (code >= 0) {
        const bool hadFocus = hasFocus();
        emit keyPressed(code);
        if (hadFocus && !hasFocus()) {
            event->accept();
            return;
        }
    }
    editWithKey(event);
}

void MaskedBox::mousePressEvent(QMouseEvent* event)
{
    const bool focusClick = m_focusByMouse && event->button() == Qt::LeftButton;
    m_focusByMouse = false;
    QLineEdit::mousePressEvent(event);
    if (focusClick) {
        // The line edit put the cursor where the click was; the box keeps
        // its whole text selected, as when it is reached by Tab.
        selectAll();
        m_holdingFocusClick = true;
    }
}

void MaskedBox::mouseMoveEvent(QMouseEvent* event)
{
    if (m_holdingFocusClick) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void MaskedBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_holdingFocusClick = false;
}

void MaskedBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    routePasteItem(*menu, this, [this] { pasteFrom(QClipboard::Clipboard); });
    menu->popup(event->globalPos());
    event->accept();
}

void MaskedBox::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    // The text as the insertion rules admit it: without its NULs, before the
    // mask, a validator or the box's own reading of it sees it.
    const QString text = QApplication::clipboard()->text(mode);
    const QString admitted = admittedText(*this, text);
    if (admitted.isEmpty() && !text.isEmpty())
        return;
    pasteText(admitted);
}

} // namespace platform::ui
