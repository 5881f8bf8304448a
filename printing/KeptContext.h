#pragma once

#include "core/clsGlobalParam.h"

namespace app {
class frmMain;
}

namespace printing {

// The working context a print run borrows while it prints: the LEA and
// program fields of gGlobalParam that the run sets for each LEA and program
// it prints (and that the LEA list sets as the run moves it), and the main
// window's own copy, GParam, whole. Kept when the run starts and put back when
// it ends, so that what follows the run (the LEA list, the exports and
// imports, the submission, the entry screens) works on the user's own LEA and
// not on the last one printed.
class KeptContext {
public:
    explicit KeptContext(app::frmMain& window);

    void putBack() const;

private:
    app::frmMain& m_window;
    core::clsGlobalParam m_global;
    core::clsGlobalParam m_own;
};

} // namespace printing
