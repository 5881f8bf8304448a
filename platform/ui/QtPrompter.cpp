/*
 * Turns a Prompt into a modal Qt dialog and the user's response into a PromptResult. show picks
 * the dialog by kind: text input and the path pickers run in place, while the remaining kinds go
 * through createMessageBox, exec and answerOf, in that order. A property ties the steps together:
 * createMessageBox stores an Answer on the buttons it adds, and answerOf reads it from the clicked
 * one.
 */
#include "platform/ui/QtPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace platform::ui {
namespace {

const char AnswerProperty[] = "promptAnswer";

QMessageBox::Icon messageBoxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Abort:
        return QMessageBox::Abort;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Ignore:
        return QMessageBox::Ignore;
    case Answer::YesToAll:
        return QMessageBox::YesToAll;
    case Answer::NoToAll:
        return QMessageBox::NoToAll;
    }
    return QMessageBox::NoButton;
}

// The four-button question keeps its own captions and left-to-right order,
// which the platform's ordering of standard buttons would change.
QString yesNoAllCaption(Answer answer)
{
    // The & marks each caption's Alt key: Y, N, A and O. The last caption marks its second letter
    // because N is taken.
    switch (answer) {
    case Answer::Yes:
        return QStringLiteral("&Yes");
    case Answer::No:
        return QStringLiteral("&No");
    case Answer::YesToAll:
        return QStringLiteral("Yes to &All");
    case Answer::NoToAll:
        return QStringLiteral("N&o to All");
    default:
        return QString();
    }
}

// A question that only its buttons answer. The platform's box would take its
// No button for Escape and for closing the window; this one ignores both.
class ButtonsOnlyMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Accepting the key ends its handling here, so it does not travel on to the parent widget.
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

QWidget* dialogParent()
{
    // Null when no window of the application is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

QString startPath(const Prompt& prompt)
{
    if (prompt.value.isEmpty())
        return prompt.folder;
    if (prompt.folder.isEmpty())
        return prompt.value;
    // Folder "C:/data" and value "a.txt" give "C:/data/a.txt"; a value that is already an absolute
    // path comes back without the folder.
    return QDir(prompt.folder).filePath(prompt.value);
}

PromptResult chosen(const QString& path)
{
    // Qt's file dialogs return an empty path when cancelled.
    if (path.isEmpty())
        return {Answer::Cancel, QString()};
    return {Answer::Ok, path};
}

} // namespace

std::unique_ptr<QMessageBox> QtPrompter::createMessageBox(const Prompt& prompt, QWidget* parent)
{
    const std::optional<Answer> onEscape = escapeAnswer(prompt.kind);
    std::unique_ptr<QMessageBox> box = onEscape ? std::make_unique<QMessageBox>(parent)
                                                : std::make_unique<ButtonsOnlyMessageBox>(parent);
    box->setWindowTitle(prompt.title);
    box->setText(prompt.text);
    if (!prompt.details.isEmpty())
        box->setDetailedText(prompt.details);
    box->setIcon(messageBoxIcon(prompt.icon));
    // Set before the box is shown, as changing window flags hides a visible widget.
    box->setWindowFlag(Qt::WindowStaysOnTopHint, prompt.topMost);

    const Answer byDefault = defaultAnswerOf(prompt);
    for (Answer answer : answersOf(prompt.kind)) {
        // The four custom buttons share one role, so they stay in the order they are added.
        QPushButton* button = prompt.kind == PromptKind::YesNoAll
            ? box->addButton(yesNoAllCaption(answer), QMessageBox::ActionRole)
            : box->addButton(standardButton(answer));
        // answerOf identifies a button by this number, which also works for custom captions that
        // have no standard button code.
        button->setProperty(AnswerProperty, static_cast<int>(answer));
        if (answer == byDefault)
            box->setDefaultButton(button);
        // An empty onEscape equals no answer, so a buttons-only box gets no escape button here.
        if (answer == onEscape)
            box->setEscapeButton(button);
    }
    return box;
}

Answer QtPrompter::answerOf(const QMessageBox& box, PromptKind kind)
{
    const QAbstractButton* clicked = box.clickedButton();
    // QMessageBox counts Esc and closing as a click on the escape button, so null means the box
    // ended without one, for instance hidden by code.
    if (clicked == nullptr)
        return closedAnswer(kind);
    const QVariant answer = clicked->property(AnswerProperty);
    if (!answer.isValid())
        return closedAnswer(kind);
    return static_cast<Answer>(answer.toInt());
}

PromptResult QtPrompter::show(const Prompt& prompt)
{
    switch (prompt.kind) {
    case PromptKind::TextInput: {
        QInputDialog dialog(dialogParent());
        dialog.setWindowTitle(prompt.title);
        dialog.setLabelText(prompt.text);
        dialog.setTextValue(prompt.value);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, prompt.topMost);
        // OK on an empty field still returns Answer::Ok, so a caller must tell a cancel by the
        // answer, not by the empty text.
        if (dialog.exec() != QDialog::Accepted)
            return {Answer::Cancel, QString()};
        return {Answer::Ok, dialog.textValue()};
    }
    case PromptKind::OpenFile:
        return chosen(QFileDialog::getOpenFileName(dialogParent(), prompt.title, startPath(prompt), prompt.filter));
    case PromptKind::SaveFile:
        return chosen(QFileDialog::getSaveFileName(dialogParent(), prompt.title, startPath(prompt), prompt.filter));
    case PromptKind::Folder:
        return chosen(QFileDialog::getExistingDirectory(dialogParent(), prompt.title, prompt.folder));
    default: {
        std::unique_ptr<QMessageBox> box = createMessageBox(prompt, dialogParent());
        // The result of exec is not used, as it is no meaningful code for custom buttons. The box
        // must outlive answerOf, since it owns the clicked button.
        box->exec();
        return {answerOf(*box, prompt.kind), QString()};
    }
    }
}

} // namespace platform::ui
