#pragma once

namespace app {
class frmMain;
}

namespace exchange {

// File > Export > ASCII File: the saved rows of the one ticked program for
// the ticked LEAs, written as a text data file, and the run's log.
class TextExportCommand {
public:
    explicit TextExportCommand(app::frmMain& window);

    // The menu command's run: one command object per run.
    static void runFor(app::frmMain& window);

    void run();

private:
    app::frmMain& m_window;
};

} // namespace exchange
