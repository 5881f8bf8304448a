#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace app {

// The reference-table refresh window (Get Latest): the user chooses a
// reference-table file; the window checks it, imports it section by section
// (ReferenceTableRefresh, on a connection of its own) and shows the report
// in the status window (Utilities::TransferStatus). Modal; any number of
// runs per visit.
class frmUpdateCDS : public QDialog {
    Q_OBJECT

public:
    explicit frmUpdateCDS(QWidget* parent = nullptr);

    // One run on the file at `path`, as if it had been chosen in the dialog.
    void runRefresh(const QString& path);

    QLineEdit* txtFile = nullptr;
    QPushButton* cmdSelectFile = nullptr; // cmdAction(0)
    QPushButton* cmdClose = nullptr;      // cmdAction(2)

private:
    void cmdAction_Click(int Index);

    QString mstrDelimiter;
};

} // namespace app
