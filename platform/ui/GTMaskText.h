#pragma once

#include "platform/ui/MaskedBox.h"

#include <QString>

namespace platform::ui {

// The masked text box of text and date fields.
//
// In Text mode it is a plain line edit with a Tag and a largest length
// (QLineEdit's maxLength). In Date mode it carries the mask "__/__/____":
// an empty box shows the mask, typed digits fill its places in order and the
// slashes stay where they are.
//
// text() is the text as it is stored: in Date mode the whole masked text
// with the unfilled places of each part closed up (filledDateText):
// "07/01/2017", "__/__/____" when empty, "01/05/2015" for a box showing
// "1_/5_/2015"; the box shows it so too once the focus leaves it. It hides
// QLineEdit::text() (which drops the mask's blanks), also as the "text"
// property; call it through a GTMaskText pointer. With slashMovesOn a "/"
// typed in a date moves to the start of its next part.
//
// changed() comes for every change of text(). Focus, keys, the window's
// shortcuts and pasting are handled as by every masked box (MaskedBox); a
// pasted text is inserted as the line edit inserts it, within the mask and
// the largest length.
class GTMaskText : public MaskedBox {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(MaskMode maskMode READ maskMode WRITE setMaskMode)

public:
    enum class MaskMode { Text, Date };
    Q_ENUM(MaskMode)

    static constexpr auto emptyDate = "__/__/____";

    explicit GTMaskText(QWidget* parent = nullptr);

    MaskMode maskMode() const { return m_maskMode; }
    // Switching the mode clears the box.
    void setMaskMode(MaskMode mode);

    QString text() const;
    // In Date mode the box shows filledDateText(text), so "07/01/2017" and
    // "__/__/____" (or "" or "  /  /    ") are kept as such and "1_/5_/2015"
    // becomes "01/05/2015".
    void setText(const QString& text);

    bool slashMovesOn() const { return m_slashMovesOn; }
    void setSlashMovesOn(bool movesOn) { m_slashMovesOn = movesOn; }

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onTextChanged();

    MaskMode m_maskMode = MaskMode::Text;
    bool m_slashMovesOn = false;
    QString m_lastText;
};

} // namespace platform::ui
