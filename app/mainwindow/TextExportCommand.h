#pragma once

namespace app {

class frmMain;

// File > Export > ASCII File: the saved rows of the one ticked program for
// the ticked LEAs, written as a text data file, and the run's log.
class TextExportCommand {
public:
    explicit TextExportCommand(frmMain& window);

    void run();

private:
    frmMain& m_window;
};

} // namespace app
