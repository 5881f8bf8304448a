#pragma once

#include <QDialog>

#include <memory>

namespace core {
class clsGlobalParam;
}

namespace app {

// The exchange screens live in exchange/, above the main window, which
// reaches them through these runs, installed at start-up with the screen
// catalogue. A run that is not installed opens nothing.
struct ExchangeScreens {
    // Shows the certified export screen on the window's context; what the
    // screen set in the context is the window's afterwards.
    void (*certifiedExport)(core::clsGlobalParam& context) = nullptr;
    // Shows the certified import screen with a copy of the window's context.
    void (*certifiedImport)(const core::clsGlobalParam& context) = nullptr;
    // Makes the text file import screen and the upload screen.
    std::unique_ptr<QDialog> (*textImport)() = nullptr;
    std::unique_ptr<QDialog> (*upload)() = nullptr;
    // At start, once the database is open: finishes what an export or import
    // that was killed left (a recorded file gets its name, working copies go)
    // and tells the user of a recorded export it could not finish.
    void (*finishInterruptedRuns)() = nullptr;
};

// Use from the user-interface thread only; a second install replaces the first.
void installExchangeScreens(const ExchangeScreens& screens);
const ExchangeScreens& exchangeScreens();

} // namespace app
