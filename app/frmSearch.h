#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

// The "Find" prompt for one code: a nonpublic school or agency certification
// code (SearchType 0, 1), an LCI license number (2), or a county, district,
// charter school or ROC/P id (12, 13, 14, 16; digits only, as long as the id).
// The opener makes a fresh dialog, sets SearchType, shows it modally and
// reads ExitMode (0 after OK, -1 after Cancel) and, after OK, SearchCode as
// typed. It reads no table.
class frmSearch : public QDialog {
    Q_OBJECT

public:
    explicit frmSearch(QWidget* parent = nullptr);

    qint16 SearchType = 0;
    QString SearchCode;
    qint16 ExitMode = 0;

    void cmdOK_Click();
    void cmdCancel_Click();

    QGroupBox* Frame1 = nullptr;
    QLabel* lblFind = nullptr;
    QLineEdit* txtcode = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Esc presses Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    bool m_loaded = false;
    bool m_numericOnly = false;
};

} // namespace app
