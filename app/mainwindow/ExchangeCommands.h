#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace app {

class frmMain;

// The main window's commands that open the exchange screens: the certified
// export, the text file import, the certified import and the upload. Each run
// makes a new screen, shows it modally without an owner and deletes it when
// it has closed; after the export and the two imports the main window's two
// lists are brought up to date, since those screens change the stored rows and
// status rows the lists show.
class ExchangeCommands {
public:
    // Makes a new screen of one kind, or none while the kind is not part of
    // this build; the command then does its bookkeeping around no screen.
    using ScreenFactory = std::function<std::unique_ptr<QDialog>()>;

    explicit ExchangeCommands(frmMain& window);

    void exportCertified();
    void importAscii();
    void importCertified();
    void uploadCertifiedData();

    ScreenFactory textImportScreen;
    ScreenFactory uploadScreen;

private:
    // The two imports' closing steps: lists refreshed, both grids on their
    // first row, the window enabled, the entry-screen grid and its two
    // buttons disabled until an LEA is highlighted again.
    void afterImport();

    frmMain& m_window;
};

} // namespace app
