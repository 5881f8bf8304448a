#include "platform/ui/TextInsertion.h"

#include "platform/ui/MaskedBox.h"
#include "platform/ui/NulFreeInput.h"
#include "platform/ui/PasteMenuItem.h"
#include "platform/ui/PlainTextMaxLength.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <optional>

namespace platform::ui {

namespace {

// A line box ends one edit and starts the next when its cursor moves; the
// cursor goes there and back, the selection kept.
void endLineEdit(QLineEdit& line)
{
    const int length = int(line.text().size());
    if (length == 0)
        return;
    const int cursor = line.cursorPosition();
    const int start = line.selectionStart();
    const int selected = int(line.selectedText().size());
    line.setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    if (selected == 0)
        line.setCursorPosition(cursor);
    else if (cursor == start)
        line.setSelection(start + selected, -selected);
    else
        line.setSelection(start, selected);
}

// Whether a key types its (NUL-free) text into a box of several lines, as the
// box's editing decides it for a key it has no command for
// (QInputControl::isAcceptableInput).
bool typesIntoPlainBox(const QPlainTextEdit& box, const QKeyEvent& key, const QString& text)
{
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    if (key.modifiers() == Qt::ControlModifier || key.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse)
        return true;
    if (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
        return true;
    return first == u'\t' && !box.tabChangesFocus();
}

// The clipboard the paste key pastes from: the selection for Ctrl+Shift+Insert
// where the platform has one, as the boxes take it.
QClipboard::Mode pasteMode(const QKeyEvent& key)
{
    if (QApplication::clipboard()->supportsSelection() && key.key() == Qt::Key_Insert
        && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        return QClipboard::Selection;
    return QClipboard::Clipboard;
}

// A text box as the rules serve it: a line box or a box of several lines.
class TextBox {
public:
    // The box that `watched` is.
    static std::optional<TextBox> of(QObject* watched)
    {
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            return TextBox(line, nullptr);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
            return TextBox(nullptr, plain);
        return std::nullopt;
    }
    // The box of several lines whose viewport `watched` is: the mouse, and
    // so a drop, a middle click and a menu, reach the box through it.
    static std::optional<TextBox> ofViewport(QObject* watched)
    {
        auto* plain = watched->isWidgetType() ? qobject_cast<QPlainTextEdit*>(watched->parent()) : nullptr;
        if (plain && plain->viewport() == watched)
            return TextBox(nullptr, plain);
        return std::nullopt;
    }

    QWidget& widget() const { return m_line ? static_cast<QWidget&>(*m_line) : *m_plain; }
    bool readOnly() const { return m_line ? m_line->isReadOnly() : m_plain->isReadOnly(); }
    // A masked box takes the paste key, the context menu and the middle
    // button itself.
    bool routesOwnPastes() const { return qobject_cast<MaskedBox*>(m_line) != nullptr; }

    int selectedLength() const
    {
        if (m_line)
            return int(m_line->selectedText().size());
        const QTextCursor cursor = m_plain->textCursor();
        return cursor.selectionEnd() - cursor.selectionStart();
    }

    // The text a key puts in, NULs included; empty for a key that puts none
    // in. A line box is given every key's text, as it decides itself which
    // keys type; a box of several lines types a line break for Enter.
    QString typedText(const QKeyEvent& key) const
    {
        if (m_line)
            return key.text();
        if (key.matches(QKeySequence::InsertParagraphSeparator) || key.matches(QKeySequence::InsertLineSeparator))
            return QStringLiteral("\n");
        const QString text = withoutNuls(key.text());
        return !text.isEmpty() && typesIntoPlainBox(*m_plain, key, text) ? key.text() : QString();
    }

    // The characters of the text that typing `typed` replaces: the
    // selection, or in overwrite mode the character after the cursor.
    int replacedByTyping(const QString& typed) const
    {
        const int selected = selectedLength();
        if (m_line || selected > 0 || typed == QLatin1String("\n") || !m_plain->overwriteMode())
            return selected;
        return m_plain->textCursor().atBlockEnd() ? 0 : 1;
    }

    // The characters a drop replaces: a move within the box takes the
    // dragged selection out first; any other drop replaces none.
    int replacedByDrop(const QDropEvent& drop) const
    {
        const bool ownMove = m_plain && drop.dropAction() == Qt::MoveAction
            && (drop.source() == m_plain->viewport() || drop.source() == m_plain);
        return ownMove ? selectedLength() : 0;
    }

    // The characters an input method's text replaces: the selection, and
    // the stretch the method names around the cursor.
    int replacedByComposing(const QInputMethodEvent& composed) const
    {
        const int selected = selectedLength();
        if (m_line)
            return selected;
        const int at = m_plain->textCursor().selectionStart();
        const int rest = m_plain->document()->characterCount() - 1 - selected;
        const int from = std::clamp(at + composed.replacementStart(), 0, rest);
        const int to = std::clamp(from + composed.replacementLength(), from, rest);
        return selected + (to - from);
    }

    void placeForMiddleClick(QPoint at) const
    {
        if (m_line)
            m_line->deselect();
        else
            m_plain->setTextCursor(m_plain->cursorForPosition(at));
    }

    // Puts `text` in place of the selection as an edit of its own; nothing
    // changes when there is no text.
    void insert(const QString& text) const
    {
        if (text.isEmpty())
            return;
        if (m_line) {
            insertAsOwnEdit(*m_line, text);
            return;
        }
        QTextCursor cursor = m_plain->textCursor();
        cursor.beginEditBlock();
        cursor.insertText(text);
        cursor.endEditBlock();
        m_plain->setTextCursor(cursor);
        m_plain->ensureCursorVisible();
    }

    // Runs an edit that the box makes itself as an edit of its own, not
    // joined to the typing before or after it (a box of several lines makes
    // its drops and input methods' texts so).
    void asOwnEdit(const std::function<void()>& edit) const
    {
        if (m_line)
            endLineEdit(*m_line);
        edit();
        if (m_line)
            endLineEdit(*m_line);
    }

    QMenu* standardMenu() const
    {
        return m_line ? m_line->createStandardContextMenu() : m_plain->createStandardContextMenu();
    }

private:
    TextBox(QLineEdit* line, QPlainTextEdit* plain)
        : m_line(line)
        , m_plain(plain)
    {
    }

    QLineEdit* m_line;
    QPlainTextEdit* m_plain;
};

// Pastes the clipboard's text as the rules admit it.
void pasteAdmitted(const TextBox& box, QClipboard::Mode mode)
{
    box.insert(admittedText(box.widget(), QApplication::clipboard()->text(mode), box.selectedLength()));
}

// Whether the rules change a paste of the clipboard's text into the box.
bool changesPaste(const TextBox& box, QClipboard::Mode mode, int replaced)
{
    const QString text = QApplication::clipboard()->text(mode);
    return admittedText(box.widget(), text, replaced) != text;
}

bool keyPressed(const TextBox& box, QObject* watched, QKeyEvent& key)
{
    if (key.matches(QKeySequence::Paste)) {
        const QClipboard::Mode mode = pasteMode(key);
        if (box.routesOwnPastes() || !changesPaste(box, mode, box.selectedLength()))
            return false;
        pasteAdmitted(box, mode);
        key.accept();
        return true;
    }
    const QString typed = box.typedText(key);
    if (typed.isEmpty())
        return false;
    const QString admitted = admittedText(box.widget(), typed, box.replacedByTyping(typed));
    if (admitted == typed)
        return false;
    if (admitted.isEmpty()) {
        key.accept();
        return true;
    }
    QKeyEvent kept(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
        key.nativeModifiers(), admitted, key.isAutoRepeat(), key.count());
    QCoreApplication::sendEvent(watched, &kept);
    key.setAccepted(kept.isAccepted());
    return true;
}

bool composed(const TextBox& box, QObject* watched, QInputMethodEvent& typed)
{
    const QString text = typed.commitString();
    if (text.isEmpty())
        return false;
    const QString admitted = admittedText(box.widget(), text, box.replacedByComposing(typed));
    if (admitted == text)
        return false;
    QInputMethodEvent kept(typed.preeditString(), typed.attributes());
    kept.setCommitString(admitted, typed.replacementStart(), typed.replacementLength());
    box.asOwnEdit([&] { QCoreApplication::sendEvent(watched, &kept); });
    typed.setAccepted(kept.isAccepted());
    return true;
}

bool dropped(const TextBox& box, QObject* watched, QDropEvent& drop)
{
    const QMimeData* data = drop.mimeData();
    if (!data || !data->hasText())
        return false;
    const QString text = data->text();
    const QString admitted = admittedText(box.widget(), text, box.replacedByDrop(drop));
    if (admitted == text)
        return false;
    if (admitted.isEmpty()) {
        drop.setDropAction(Qt::IgnoreAction);
        drop.ignore();
        return true;
    }
    QMimeData keptData;
    keptData.setText(admitted);
    QDropEvent kept(drop.position(), drop.possibleActions(), &keptData, drop.buttons(), drop.modifiers(), drop.type());
    kept.setDropAction(drop.dropAction());
    box.asOwnEdit([&] { QCoreApplication::sendEvent(watched, &kept); });
    drop.setDropAction(kept.dropAction());
    drop.setAccepted(kept.isAccepted());
    return true;
}

// The middle button pastes the selection where the platform has one.
bool clicked(const TextBox& box, QMouseEvent& click)
{
    if (click.button() != Qt::MiddleButton || box.routesOwnPastes() || !QApplication::clipboard()->supportsSelection()
        || !changesPaste(box, QClipboard::Selection, 0))
        return false;
    box.placeForMiddleClick(click.position().toPoint());
    pasteAdmitted(box, QClipboard::Selection);
    click.accept();
    return true;
}

// The box's own menu, its Paste item pasting as the rules admit it.
bool menuOpened(const TextBox& box, QContextMenuEvent& opened)
{
    if (box.routesOwnPastes() || box.widget().contextMenuPolicy() != Qt::DefaultContextMenu
        || !changesPaste(box, QClipboard::Clipboard, box.selectedLength()))
        return false;
    QMenu* menu = box.standardMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* target = &box.widget();
    routePasteItem(*menu, target, [target] {
        if (const std::optional<TextBox> still = TextBox::of(target))
            pasteAdmitted(*still, QClipboard::Clipboard);
    });
    menu->popup(opened.globalPos());
    opened.accept();
    return true;
}

bool handled(const TextBox& box, QObject* watched, QEvent* event)
{
    if (box.readOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(box, watched, *static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        return composed(box, watched, *static_cast<QInputMethodEvent*>(event));
    case QEvent::Drop:
        return dropped(box, watched, *static_cast<QDropEvent*>(event));
    case QEvent::MouseButtonRelease:
        return clicked(box, *static_cast<QMouseEvent*>(event));
    case QEvent::ContextMenu:
        return menuOpened(box, *static_cast<QContextMenuEvent*>(event));
    default:
        return false;
    }
}

bool carriesInsertion(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// The rules for the events that reach a text box itself. A widget's own
// event filters run the one installed last first; this one is installed on
// every widget as it is made, before anything else can install one, so that
// it is the last filter the box consults, after its owner's.
class BoxFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!carriesInsertion(event))
            return false;
        const std::optional<TextBox> box = TextBox::of(watched);
        return box && handled(*box, watched, event);
    }
};

// Stands before every object of the application: puts the box filter on
// every widget as it is made, and serves the viewport of a box of several
// lines, where the box itself takes the mouse before any filter of the
// viewport would see it.
class ApplicationFilter final : public QObject {
public:
    explicit ApplicationFilter(QObject* parent)
        : QObject(parent)
        , m_boxes(new BoxFilter(this))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Create) {
            if (watched->isWidgetType())
                watched->installEventFilter(m_boxes);
            return false;
        }
        if (event->type() != QEvent::Drop && event->type() != QEvent::MouseButtonRelease
            && event->type() != QEvent::ContextMenu)
            return false;
        const std::optional<TextBox> box = TextBox::ofViewport(watched);
        return box && handled(*box, watched, event);
    }

private:
    BoxFilter* m_boxes;
};

} // namespace

void filterTextInsertions(QApplication& application)
{
    static const char* const Name = "textInsertionFilter";
    if (application.findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new ApplicationFilter(&application);
    filter->setObjectName(QLatin1String(Name));
    application.installEventFilter(filter);
}

QString admittedText(const QWidget& box, const QString& text, int replaced)
{
    const QString nulFree = withoutNuls(text);
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box))
        return fittingText(*plain, nulFree, replaced);
    return nulFree;
}

void insertAsOwnEdit(QLineEdit& line, const QString& text)
{
    endLineEdit(line);
    line.insert(text);
    endLineEdit(line);
}

} // namespace platform::ui
