/*
 * Shows a text through a replaceable handler, falling back to a dialog built here. The handler
 * lives in one function-local static, which the setter swaps and the show function reads on each
 * call, so a change takes effect from the next text shown.
 */
#include "core/StatusWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace core {

namespace {

void showPlainStatusWindow(const QString& text)
{
    // The dialog is on the stack and owns its layout and widgets, so they go when exec returns and
    // the function ends.
    QDialog window(QApplication::activeWindow());
    window.setObjectName(QStringLiteral("frmStatus"));
    window.setWindowTitle(QStringLiteral("Status"));
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QPlainTextEdit(&window);
    box->setObjectName(QStringLiteral("txtStatus"));
    box->setReadOnly(true);
    box->setPlainText(text);
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    // A Close button has the reject role, so the box emits rejected, which ends exec.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);
    window.resize(560, 400);
    window.exec();
}

StatusWindowHandler& installedHandler()
{
    static StatusWindowHandler handler;
    return handler;
}

} // namespace

StatusWindowHandler setStatusWindowHandler(StatusWindowHandler handler)
{
    StatusWindowHandler previous = std::move(installedHandler());
    // A moved-from std::function has no specified content, so the slot must be assigned again at
    // once.
    installedHandler() = std::move(handler);
    return previous;
}

void showStatusWindow(const QString& text)
{
    if (installedHandler())
        installedHandler()(text);
    else
        showPlainStatusWindow(text);
}

} // namespace core
