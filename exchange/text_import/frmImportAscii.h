#pragma once

#include "app/RunDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace exchange {

// The text import dialog: "&Select File" chooses a text data file and runs
// one import of it (check, write, log in the status window); the dialog stays
// open for the next file until "Clos&e".
class frmImportAscii : public app::RunDialog {
    Q_OBJECT

public:
    explicit frmImportAscii(QWidget* parent = nullptr);

    QString mstrDelimiter;

    QLabel* Label1 = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdAction = nullptr;
    QPushButton* cmdClose = nullptr;

    // One run: the open dialog, then the import of the chosen file.
    void cmdAction_Click();

};

} // namespace exchange
