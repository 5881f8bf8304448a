#pragma once

#include "core/clsGlobalParam.h"
#include "platform/value/Value.h"
#include "screens/dialogs/TwoListMover.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace platform::db {
class Connection;
class Recordset;
} // namespace platform::db

namespace screens::dialogs {

// A dialog that copies the rows of a previous period for the items the user
// moves from the left list into the right one: both lists side by side with
// the move buttons between them, the copy and Close commands below. A copy
// with nothing chosen is refused; a copy runs in one transaction that also
// gives every current row of the LEA its certificate key again and writes the
// screen's status row (count and number, no errors), so a failure changes
// nothing and is reported. After a copy the choice is unchanged, the copied
// flag is set and the lists are filled anew. Each dialog fills its list,
// writes its rows and answers Close its own way.
class ListCopyDialog : public QDialog {
    Q_OBJECT

public:
    // How one dialog looks: its name (also the module its errors are
    // reported under), its title and texts, the least width of each list
    // (both grow to their longest entry), the place of the copy command and
    // what a double click on a list item does.
    struct Layout {
        QString name;
        QString title;
        QString available;
        QString chosen;
        QString copyCaption;
        int listWidth = 0;
        int copyLeft = 0;
        int copyWidth = 0;
        ListDoubleClick doubleClick = ListDoubleClick::MovesSelection;
    };

    // Where the copied rows stand once they are written: the table, its name
    // for the sort order, the statement that reads the LEA's current rows and
    // its key. With asChecked the status row takes the copy's time as its
    // edit-check date; otherwise it keeps its edit-check date.
    struct CurrentRows {
        QString table;
        QString sortTable;
        QString select;
        std::vector<platform::Value> key;
        bool asChecked = false;
    };

    // copied is the flag a successful copy sets.
    ListCopyDialog(const Layout& layout, bool& copied, QWidget* parent = nullptr);
    ~ListCopyDialog() override;

    // Copies the working context and fills the lists; false when they could
    // not be read (reported).
    bool Form_Load();

    void cmdAddNew_Click();
    virtual void cmdCancel_Click() = 0;
    // Fills the left list anew and empties the right one.
    virtual void FillLists() = 0;

    core::clsGlobalParam GParam;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* lstSchools = nullptr;
    QListWidget* lstSelected = nullptr;
    QPushButton* cmdRightAll = nullptr;
    QPushButton* cmdRight = nullptr;
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdLeftAll = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdCancel = nullptr;
    TwoListMover* mover = nullptr;

public slots:
    void reject() override;

protected:
    // The copy; false when it failed (reported, nothing written).
    virtual bool copy() = 0;

    // Runs writeRows in one transaction on the shared connection, then
    // restamps the rows it names and writes the status row. On a failure the
    // context is as it was and failure is shown; false then.
    bool copyInOneTransaction(
        const QString& failure, const std::function<CurrentRows(platform::db::Connection&)>& writeRows);

    // The statement that inserts a row with every column of source into table.
    static QString insertStatement(const QString& table, const platform::db::Recordset& source);
    // The values of the current row of source, its PERIOD_ID made period.
    static std::vector<platform::Value> rowInPeriod(const platform::db::Recordset& source, qint32 period);

    // Shows a message under the program's title.
    static void tell(const QString& text);
    static void warn(const QString& text);

private:
    static constexpr int Margin = 12;
    static constexpr int MoverWidth = 52;

    // The lists side by side at listWidth, the move buttons between them,
    // the commands below; the dialog around them.
    void placeControls(int listWidth);
    // Fills the lists (failures reported under procedure) and widens both to
    // their longest entry within the screen, an entry still too wide getting
    // its text as tool tip; false when they could not be filled.
    bool fillAndFit(const QString& procedure);

    QString m_module;
    Layout m_layout;
    bool& m_copied;
};

} // namespace screens::dialogs
