#pragma once

#include "app/RunDialog.h"
#include "core/clsGlobalParam.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace exchange {

// The certified import screen ("Importing Certified Data"): Select File picks
// a certified data file, has it checked and imported, and shows the run's
// operation log; the screen stays open for further files until Close. Modal;
// opened by the main window with its own working context (GlobeParam).
// Closing it while an import runs asks whether to stop the import; stopped,
// the import writes nothing of the file and the screen closes after it.
class frmImport : public app::RunDialog {
    Q_OBJECT

public:
    explicit frmImport(QWidget* parent = nullptr);
    ~frmImport() override;

    // Keeps the caller's working context: the county and district the import
    // reads are the main window's.
    void GlobeParam(const core::clsGlobalParam& NewGParam);
    core::clsGlobalParam GParam;

    QLabel* Label1 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdfile = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdfile_Click();
    void cmdClose_Click();

    // True while the main window works in a corrected period.
    static bool correctionMode();
};

} // namespace exchange
