#pragma once

#include <QDialog>
#include <QString>


class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace platform::ui {
class DataCombo;
}

namespace screens::dialogs {

// "Add New Record" of the provider of a special-education record: a nonpublic
// school or agency chosen from its directory (KivNps, KivNpa) or typed after
// ticking "Not listed", which adds it to the directory as a user-added row.
// Form 100 (the extraordinary cost pool) chooses one nonpublic school; form
// 101 (the NPS/LCI pairing program) chooses a provider of type gNpsNpaType
// and a licensed children's institution (KivLci), and refuses a pair already
// recorded for the LEA in SeNpsLci. "&Add Record" leaves the provider in the
// gNpsNpa... and gLci... globals; "&Cancel" and the close box change nothing.
class frmNewRecNpsNpaLci : public QDialog {
    Q_OBJECT

public:
    explicit frmNewRecNpsNpaLci(QWidget* parent = nullptr);
    ~frmNewRecNpsNpaLci() override;

    void cmdAddNew_Click();
    void cmdCancel_Click();
    void cmdFindNPaNps_Click();
    void cmdFindLci_Click();

    QLabel* lblNPSNPA = nullptr;
    platform::ui::DataCombo* dcoNPSNPAName = nullptr;
    QLineEdit* txtName1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdFindNPaNps = nullptr;
    QLabel* lblNPSNPACode = nullptr;
    QLineEdit* txtCode1 = nullptr;
    QLineEdit* txtAddress1 = nullptr;
    QLineEdit* txtCity1 = nullptr;
    QLineEdit* txtState1 = nullptr;
    QLineEdit* txtZip1 = nullptr;
    QLabel* lblUserAdded1 = nullptr;

    QFrame* picLCI = nullptr;
    QLabel* lblLci = nullptr;
    platform::ui::DataCombo* dcoLCIName = nullptr;
    QLineEdit* txtName2 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* cmdFindLci = nullptr;
    QLineEdit* txtcode2 = nullptr;
    QLineEdit* txtAddress2 = nullptr;
    QLineEdit* txtCity2 = nullptr;
    QLineEdit* txtState2 = nullptr;
    QLineEdit* txtZip2 = nullptr;
    QLabel* lblUserAdded2 = nullptr;

    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    void buildControls();
    void Form_Load();
    void LoadNpsNpa(int iType);
    void LoadLci();
    void EnableNpsNpaFields(bool bEnable);
    void EnableLciFields(bool bEnable);
    void listChosen(bool lciSide, bool click);
    void SearchNpsNpa(const QString& strCode);
    void SearchLci(const QString& strCode);
    bool bSelectionExists() const;
    void addCostPoolRecord();
    void addPairRecord();
    void paintInactive(bool inactive);
    void tell(const QString& message) const;
    void finish();

    bool bNpsNpaNotListed = false;
    bool bLciNotListed = false;
    QString m_providerSelectCaption, m_providerEnterCaption;
    QString m_lciSelectCaption, m_lciEnterCaption;
    QString strSearchCode;
    QStackedWidget* m_providerNameSlot = nullptr;
    QStackedWidget* m_lciNameSlot = nullptr;
    bool m_loaded = false;
    bool m_converting = false;
};

} // namespace screens::dialogs
