#pragma once

#include <QString>

#include <functional>

namespace core {

// How the program shows a text in its status window (Utilities::TransferStatus):
// modally, returning once the user has closed the window.
using StatusWindowHandler = std::function<void(const QString& text)>;

// Installs the status window (an empty handler restores the plain built-in
// one: a read-only text box "txtStatus" and a Close button) and returns the
// one installed before.
StatusWindowHandler setStatusWindowHandler(StatusWindowHandler handler);

// Shows the text through the installed status window.
void showStatusWindow(const QString& text);

} // namespace core
