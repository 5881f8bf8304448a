#pragma once

#include <QString>

#include <memory>

namespace platform::db {
class Recordset;
}

namespace app {

class frmMain;

// The LEA list of the main window: its recordset rsDist and the grid dgLEA
// over it, the list label and LEA-menu marks of the kind on show, the row
// change that makes the highlighted LEA the working context's, and the
// pointer handling and bulk selection of the list.
class LeaListController {
public:
    explicit LeaListController(frmMain& window);
    ~LeaListController();

    platform::db::Recordset* rsDist() const { return m_rsDist.get(); }

    // The label and LEA-menu marks of the kind on show, then refresh_LEA.
    void RefreshLEAs();
    // Reads the list anew, binds and lays out the grid; the first row is
    // current (and handled as a row change).
    void refresh_LEA();
    // The per-kind column widths (SELPA list or general list).
    void SelpaRefreshGrid();
    // The six settings the grid forgets whenever it is bound again.
    void applyColumnLayout();

    // The change of the list's current row: the LEA becomes the working
    // context's and the entry-screen list is rebuilt for it.
    void rsDist_MoveComplete();

    void dgLEA_MouseDown(int row, int column);
    void dgLEA_Click();
    // Select All (true) or Deselect All (false) of the LEA list.
    void selectAll(bool select);

    // Writes SELECTED of the list's current row to KIV_LEAS and into the list.
    void writeSelected(const QString& value);

private:
    frmMain& m_window;
    std::unique_ptr<platform::db::Recordset> m_rsDist;
};

} // namespace app
