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
// text() is the text as it is stored: in Date mode the whole masked text,
// "07/01/2017", "__/__/____" when empty, "07/0_/____" while half typed. It
// hides QLineEdit::text() (which drops the mask's blanks), also as the "text"
// property; call it through a GTMaskText pointer.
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
    // In Date mode the digits of `text` fill the mask in order, so both
    // "07/01/2017" and "__/__/____" (or "" or "  /  /    ") are kept as such.
    void setText(const QString& text);

signals:
    void changed();

private:
    void onTextChanged();

    MaskMode m_maskMode = MaskMode::Text;
    QString m_lastText;
};

} // namespace platform::ui
