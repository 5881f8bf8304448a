#pragma once

namespace app {

class frmMain;

// RefreshTopandBottomGrid and the grid connection pair of the main window.
class GridRefresher {
public:
    explicit GridRefresher(frmMain& window);

    // Recomputes the correction marks of the LEAs of the kind on show, reads
    // the LEA list and the entry-screen list anew and puts the LEA list back
    // on the saved row (gSavedLEAPosition, when it is above 0 and still in the
    // list). With bNoShowMessage false it first shows "Please wait..."; the
    // wait window is closed at the end unless the certified export is
    // refreshing (gCertifiedExportRefresh). Throws to its caller.
    void RefreshTopandBottomGrid(bool bNoShowMessage);

    // The certified export closes the database, copies it and opens it again
    // in between: while disconnected, both lists keep their rows on show and
    // writing a selection mark is refused.
    void DisconnectTopandBottomGrid();
    void ConnectTopandBottomGrid();
    bool connected() const { return m_connected; }

private:
    frmMain& m_window;
    bool m_connected = true;
};

} // namespace app
