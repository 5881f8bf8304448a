#include "platform/ui/NulFreeInput.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QValidator>

namespace platform::ui {

namespace {

// Takes the NUL characters out of what a line edit is given, before it takes it.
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

} // namespace

void dropNulsFromInput(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        if (!line->validator() && line->inputMask().isEmpty())
            line->setValidator(new NulDroppingValidator(line));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [plain] {
            const QString text = plain->toPlainText();
            if (!text.contains(QChar(0)))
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
}

} // namespace platform::ui
