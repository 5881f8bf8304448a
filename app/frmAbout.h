#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace app {

// The about box: the product's title, the fiscal year of the build and the
// version. "System Info..." shows the program's own information (version,
// folders, database, components and libraries).
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Shows the program's information in a message box.
    void StartSysInfo();
    // The text StartSysInfo shows.
    static QString systemInformation();

    QLabel* lblSplashName = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

private:
    void Form_Load();
};

} // namespace app
