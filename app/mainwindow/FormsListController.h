#pragma once

#include "app/mainwindow/SqlQuery.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace platform::db {
class Recordset;
}

namespace app {

class EntryScreenOpener;
class frmMain;

// The entry-screen list of the main window: its recordset rsForm and the
// grid dgForms, rebuilt for the highlighted LEA, the kind on show and the
// period; the status rows it needs; the clicks on its selection and
// correction columns; and its bulk selection. A click in a row outside every
// column opens the screen (EntryScreenOpener).
class FormsListController {
public:
    explicit FormsListController(frmMain& window);
    ~FormsListController();

    platform::db::Recordset* rsForm() const { return m_rsForm.get(); }
    EntryScreenOpener& opener() const { return *m_opener; }

    void refreshForms(std::optional<QList<qint32>> formNumbers, std::optional<QString> category);
    void refresh_dgForms();
    // refreshForms for the category of the first checked LEA-kind item
    // (Charter "CA", COE "A", School District "A", County Auditor "T", SELPA
    // "S"); nothing when none is checked.
    void Refresh_Forms_By_Category();
    void Initialize_Forms_status();
    // Reads the list again with the query it was built with.
    void requery();

    void dgForms_MouseDown(int row, int column);
    void dgForms_Click();
    // A double click on a screen's name opens the screen, as its row selector does.
    void dgForms_DblClick(int row, int column);
    // Select All (true) or Deselect All (false) of the entry-screen list.
    void selectAll(bool select);

    // Writes SELECTED of the list's current row to the catalogue and into the list.
    void writeSelected(const QString& value);

private:
    void toggleSelection();
    void correctionReason();

    frmMain& m_window;
    std::unique_ptr<EntryScreenOpener> m_opener;
    std::unique_ptr<platform::db::Recordset> m_rsForm;
    SqlQuery m_query;
};

} // namespace app
