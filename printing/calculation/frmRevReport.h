#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace core {
class clsGlobalParam;
}

namespace printing::calculation {

// The calculation report chooser: the SELPA administrative units the user
// may print for and the reports of one family, printed for every chosen LEA
// or previewed for one. The working context is the main window's own.
class frmRevReport : public QDialog {
public:
    frmRevReport(QWidget* parent, const core::clsGlobalParam& globeParam, qint16 family);

    const core::clsGlobalParam& GParam;

    QLabel* lblLea = nullptr;
    QListWidget* lstleas = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* lstPrograms = nullptr;
    QLabel* lblStatus1 = nullptr;
    QPushButton* cmdPrintPreview = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    // The hidden lists: the school id of each LEA, the key "|" title of each report.
    QStringList lstleasFields;
    QStringList lstProgramsFields;

    // The horizontal extent, in pixels, that fits a list's widest entry (its
    // first entry's width, or a wider entry's width and 100 twips).
    int lstAddHScroll(QListWidget* lst);

private:
    void Form_Load();
    void LoadLeasAndReports();
    void addReports(const QString& displayName, const QString& formName, const QString& title);
    void cmdPrint_Click(bool preview);

    qint16 intReportFamily;
};

} // namespace printing::calculation
