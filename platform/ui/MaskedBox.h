#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

namespace platform::ui {

// The key, mouse and focus handling that the masked number and text boxes
// share, so that every box of every page behaves alike:
//
// - A box that takes the focus selects its whole text, by Tab as by a mouse
//   click (the click that gives the focus does not put the cursor into the
//   old text), so what the user types replaces it. A context menu that
//   takes the focus for a moment is no new focus.
// - keyPressed() hands over the character code of every key that types a
//   character (13 for Enter) before the box handles the key; a receiver that
//   moves the focus away (Enter as Tab) consumes the key.
// - A key held with Alt and without Ctrl types nothing, raises no
//   keyPressed() and changes nothing; Ctrl+Alt (AltGr) types as it does.
// - The shortcuts of the box's window win over the line edit's own editing
//   keys: a key that an enabled, visible action or shortcut of the window
//   answers (Ctrl+K, Ctrl+U, Ctrl+E on an entry screen) runs it, instead of
//   deleting or moving in the text.
// - Every paste (the paste key, the context menu, the middle button) goes
//   through pasteText(), which each kind of box decides on, with the text as
//   the insertion rules admit it (TextInsertion.h: no NUL). By default the
//   text takes the place of the selection as an edit of its own, which Undo
//   takes back apart from the typing before it.
//
// gotFocus() follows the box's own focus handling, the selection included.
class MaskedBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)

public:
    explicit MaskedBox(QWidget* parent = nullptr);

    // The design-time role word of the box ("disabled", grade codes, "Z", ...).
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

signals:
    void keyPressed(int charCode);
    void gotFocus();

protected:
    // Runs before the box takes the focus or a key: a box that shows its
    // value other than it edits it switches to the editing text here, and
    // answers whether it did (it was not being edited before).
    virtual bool beginEdit() { return false; }
    // Puts a pasted text into the box; by default as the line edit inserts it,
    // as an edit of its own.
    virtual void pasteText(const QString& text);
    // Edits the text with a key that the window's shortcuts and the
    // keyPressed() receivers left to the box; by default as the line edit
    // does.
    virtual void editWithKey(QKeyEvent* event);

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);

    QString m_tag;
    // The focus came with a mouse press that is still to arrive.
    bool m_focusByMouse = false;
    // The press that gave the focus is held: moves do not select.
    bool m_holdingFocusClick = false;
};

} // namespace platform::ui
