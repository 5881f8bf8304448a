#include "platform/ui/NulFreeInput.h"

#include "platform/ui/PasteMenuItem.h"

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
#include <QValidator>

#include <functional>

namespace platform::ui {

namespace {

bool holdsNul(const QString& text) { return text.contains(QChar(0)); }

QString withoutNuls(QString text)
{
    text.remove(QChar(0));
    return text;
}

// Stands between a box and what the user puts in: when it holds a NUL (a
// paste, a drop, a key, an input method's text), the box is given the same
// without its NULs, so the box's history of edits holds only what it shows
// and Undo takes the insertion back as it came. What holds no NUL is left to
// the box.
class NulFreeInsertion : public QObject {
public:
    explicit NulFreeInsertion(QWidget* box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (readOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste))
                return pasteWithoutNuls(QClipboard::Clipboard);
            if (!holdsNul(key->text()))
                return false;
            QKeyEvent kept(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                key->nativeModifiers(), withoutNuls(key->text()), key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(watched, &kept);
            return true;
        }
        case QEvent::InputMethod: {
            auto* typed = static_cast<QInputMethodEvent*>(event);
            if (!holdsNul(typed->commitString()))
                return false;
            QInputMethodEvent kept(typed->preeditString(), typed->attributes());
            kept.setCommitString(withoutNuls(typed->commitString()), typed->replacementStart(), typed->replacementLength());
            asOwnEdit([&] { QCoreApplication::sendEvent(watched, &kept); });
            return true;
        }
        case QEvent::Drop: {
            auto* dropped = static_cast<QDropEvent*>(event);
            if (!dropped->mimeData() || !holdsNul(dropped->mimeData()->text()))
                return false;
            QMimeData text;
            text.setText(withoutNuls(dropped->mimeData()->text()));
            QDropEvent kept(dropped->position(), dropped->possibleActions(), &text, dropped->buttons(),
                dropped->modifiers(), dropped->type());
            kept.setDropAction(dropped->dropAction());
            asOwnEdit([&] { QCoreApplication::sendEvent(watched, &kept); });
            dropped->setDropAction(kept.dropAction());
            dropped->setAccepted(kept.isAccepted());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection where the platform has one.
            auto* click = static_cast<QMouseEvent*>(event);
            if (click->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection()
                || !holdsNul(QApplication::clipboard()->text(QClipboard::Selection)))
                return false;
            placeForMiddleClick(click->position().toPoint());
            return pasteWithoutNuls(QClipboard::Selection);
        }
        case QEvent::ContextMenu: {
            if (!holdsNul(QApplication::clipboard()->text()))
                return false;
            QMenu* menu = standardMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            routePasteItem(*menu, m_box, [this] { pasteWithoutNuls(QClipboard::Clipboard); });
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            event->accept();
            return true;
        }
        default:
            return false;
        }
    }

    // Puts a text holding no NUL in place of the selection, as one edit.
    virtual void insert(const QString& text) = 0;
    // Runs an edit that the box makes itself so that it is an edit of its
    // own, not joined to the typing before or after it.
    virtual void asOwnEdit(const std::function<void()>& edit) { edit(); }
    virtual void placeForMiddleClick(QPoint) {}
    virtual QMenu* standardMenu() = 0;
    virtual bool readOnly() const = 0;

private:
    // Pastes what holds a NUL without it; true when it did, as the paste is then done.
    bool pasteWithoutNuls(QClipboard::Mode mode)
    {
        const QString text = QApplication::clipboard()->text(mode);
        if (!holdsNul(text))
            return false;
        insert(withoutNuls(text));
        return true;
    }

    QWidget* m_box;
};

class NulFreeLineInsertion final : public NulFreeInsertion {
public:
    explicit NulFreeLineInsertion(QLineEdit* line)
        : NulFreeInsertion(line)
        , m_line(line)
    {
    }

private:
    void insert(const QString& text) override
    {
        if (text.isEmpty() && !m_line->hasSelectedText())
            return;
        asOwnEdit([&] { m_line->insert(text); });
    }

    // A line edit ends one edit and starts the next when its cursor moves;
    // the cursor goes there and back, the selection kept.
    void asOwnEdit(const std::function<void()>& edit) override
    {
        endEdit();
        edit();
        endEdit();
    }

    void endEdit()
    {
        const int length = int(m_line->text().size());
        if (length == 0)
            return;
        const int cursor = m_line->cursorPosition();
        const int start = m_line->selectionStart();
        const int selected = int(m_line->selectedText().size());
        m_line->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
        if (selected == 0)
            m_line->setCursorPosition(cursor);
        else if (cursor == start)
            m_line->setSelection(start + selected, -selected);
        else
            m_line->setSelection(start, selected);
    }

    void placeForMiddleClick(QPoint) override { m_line->deselect(); }
    QMenu* standardMenu() override { return m_line->createStandardContextMenu(); }
    bool readOnly() const override { return m_line->isReadOnly(); }

    QLineEdit* m_line;
};

class NulFreePlainTextInsertion final : public NulFreeInsertion {
public:
    explicit NulFreePlainTextInsertion(QPlainTextEdit* box)
        : NulFreeInsertion(box)
        , m_plain(box)
    {
        // The mouse, and so a drop, a middle click and a menu, reach the box
        // through its viewport.
        box->viewport()->installEventFilter(this);
    }

private:
    void insert(const QString& text) override
    {
        QTextCursor cursor = m_plain->textCursor();
        cursor.beginEditBlock();
        cursor.insertText(text);
        cursor.endEditBlock();
        m_plain->setTextCursor(cursor);
        m_plain->ensureCursorVisible();
    }

    void placeForMiddleClick(QPoint point) override { m_plain->setTextCursor(m_plain->cursorForPosition(point)); }
    QMenu* standardMenu() override { return m_plain->createStandardContextMenu(); }
    bool readOnly() const override { return m_plain->isReadOnly(); }

    QPlainTextEdit* m_plain;
};

// Takes the NUL characters out of whatever else a line edit's own editing
// takes in (its insert(), a way in the filter above does not see), before it
// takes it. Text set with setText() is not validated: the program's own texts
// come from the database, which holds none.
class NulDroppingValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        if (input.contains(QChar(0))) {
            position -= int(QStringView(input).first(position).count(QChar(0)));
            input.remove(QChar(0));
        }
        return Acceptable;
    }
};

// Takes the NUL characters out of a box of several lines given one in any
// other way (the program's own text included), once it holds it.
void removeNulsOnChange(QPlainTextEdit* plain)
{
    QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [plain] {
        const QString text = plain->toPlainText();
        if (!holdsNul(text))
            return;
        // The positions of the box's plain text are those of its document.
        QTextCursor cursor(plain->document());
        cursor.beginEditBlock();
        for (qsizetype at = text.size() - 1; at >= 0; --at) {
            if (text.at(at) == QChar(0)) {
                cursor.setPosition(int(at));
                cursor.deleteChar();
            }
        }
        cursor.endEditBlock();
    });
}

} // namespace

void dropNulsFromInput(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        if (!line->validator() && line->inputMask().isEmpty()) {
            new NulFreeLineInsertion(line);
            line->setValidator(new NulDroppingValidator(line));
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        new NulFreePlainTextInsertion(plain);
        removeNulsOnChange(plain);
    }
}

} // namespace platform::ui
