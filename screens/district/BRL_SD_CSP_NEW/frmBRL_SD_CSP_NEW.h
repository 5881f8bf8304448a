#pragma once

#include "core/clsGlobalParam.h"
#include "platform/ui/HeldButtons.h"
#include "platform/value/Value.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace platform::db {
class Recordset;
}

namespace platform::ui {
class GTMaskNum;
}

namespace screens::district {

// The class size penalty screen (form 24): on the "Grades K-3" tab a school
// district enters, for kindergarten and for grades 1-3, one line per average
// class enrollment size with the number of classes of that size, kept apart
// for classes held the full second period and for less (these with the
// fraction of the period in session); on the "Grades 4-8" tab its pupils
// enrolled and its full-time-equivalent teachers (the single 'F' row). It has
// its own two tabs, button bars and record handling: every row is written at
// once through a live recordset on the shared connection, and every save and
// delete brings the certificate keys and the status row up to date. Which
// grade groups a district may enter follows its grade span (GParam's
// GradeEditLow..GradeEditHigh). The penalty itself is computed only when the
// screen is printed.
class frmBRL_SD_CSP_NEW : public QDialog {
    Q_OBJECT

public:
    explicit frmBRL_SD_CSP_NEW(QWidget* parent = nullptr);
    ~frmBRL_SD_CSP_NEW() override;

    // Makes and loads the screen as the main window opens it.
    static std::unique_ptr<frmBRL_SD_CSP_NEW> open(QWidget* parent = nullptr);

    // The tab captions and list entries, which also select the rows.
    static const QString TabKto3;
    static const QString Tab4to8;
    static const QString Kindergarten;
    static const QString Grades1to3;
    static const QString FullPeriod;
    static const QString LessThanFull;

    core::clsGlobalParam GParam;

    // Every tab selectable again (after a completed save or a cancel).
    void EnableTabs();
    // Only the current tab selectable, while an edit is pending.
    void DisableTabOptions();
    // True when a delete is about to remove the LEA's last 'K', 'O' or 'F'
    // row while the district (not a small one) has rows of excluded
    // necessary small schools ('S').
    bool GiveLastMainRecordMessage();

    // Controls, named as the screen's handlers refer to them.
    QTabWidget* SSTabGrade = nullptr;
    QComboBox* cmdtabcomb = nullptr;
    QToolButton* cmdCombo = nullptr;
    QToolButton* cmdTab = nullptr;
    QLineEdit* tempText = nullptr;

    QComboBox* cboGrade = nullptr;
    QComboBox* cboFullPeriod = nullptr;
    platform::ui::GTMaskNum* txtAVG_CLASS_ENROLL_SIZE = nullptr;
    platform::ui::GTMaskNum* txt_NO_CLASSES_SIZE = nullptr;
    platform::ui::GTMaskNum* txt_FRACTION = nullptr;
    platform::ui::GTMaskNum* txt_NO_PUPILS_ENROLL = nullptr;
    platform::ui::GTMaskNum* txt_NO_FULLTIME_TEACHERS = nullptr;

    QStackedWidget* buttonBars = nullptr;
    QWidget* picGradKto3 = nullptr;
    QWidget* picGrade4to8 = nullptr;
    QWidget* picSmallSchools = nullptr;

    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdDelete = nullptr;
    QToolButton* cmdMoveFirst = nullptr;
    QToolButton* cmdMovePrevious = nullptr;
    QToolButton* cmdMoveNext = nullptr;
    QToolButton* cmdMoveLast = nullptr;
    QLineEdit* Text2 = nullptr;
    platform::ui::GTMaskNum* txtFIND = nullptr;
    QToolButton* cmdFIND = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCheck = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;

    QPushButton* cmdDelete2 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* cmdCancel2 = nullptr;
    QPushButton* cmdClose2 = nullptr;
    QPushButton* cmdSave2 = nullptr;

    QPushButton* cmdSave3 = nullptr;
    QPushButton* cmdClose3 = nullptr;
    QPushButton* cmdCancel3 = nullptr;
    QPushButton* cmdCheckSave3 = nullptr;
    QPushButton* cmdDelete3 = nullptr;

    QAction* mnuFile_Save = nullptr;
    QAction* mnuFile_SaveAndCheck = nullptr;
    QAction* mnuFile_ImportAscii = nullptr;
    QAction* mnuFile_ExportAscii = nullptr;
    QAction* mnuFile_Print = nullptr;
    QAction* mnuPrinterSetup = nullptr;
    QAction* mnuFile_Close = nullptr;
    QAction* mnuNote_Add = nullptr;
    QAction* mnuHelp_Help = nullptr;

    // State read by the closing sequence and by tests.
    bool dataChanged() const { return bDataChanged; }
    bool addMode() const { return bAddMode; }
    bool kto3Saved() const { return bKto3Saved; }
    bool saveRefused() const { return bSaveRefused; }
    // The rows on show (null before the first load).
    platform::db::Recordset* rowsOnShow() const { return rsGrade.get(); }

    // Handlers that buttons, menus and lists run; public so that the main
    // window's tests and the user's shortcuts reach the same code.
    void cmdSave_Click();
    void cmdSave2_Click();
    void mnuFile_Print_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout and opening.
    void buildControls();
    QWidget* buildKto3Tab();
    QWidget* build4to8Tab();
    void buildButtonBars();
    void buildMenus();
    void connectHandlers();
    void Form_Load();
    bool EnableGradeFields();
    bool OpenHelpWebPage();

    // Tabs, menus, closing.
    void SSTabGrade_Click();
    void cmdTab_Click();
    void cmdtabcomb_Click();
    void cmdCombo_Click();
    void mnuFile_Save_Click();
    void mnuPrinterSetup_Click();
    void mnuNote_Add_Click();
    void mnuHelp_Help_Click();
    bool Form_QueryUnload();
    void Form_Unload();
    void setTabSwitchEnabled(bool enabled);
    void setEditMenusEnabled(bool enabled);

    // Records.
    void cboGrade_Click();
    void cboFullPeriod_Click();
    void cmdAddNew_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdDelete2_Click();
    void deleteRowOnShow(const QString& procedure);
    void cmdCancel2_Click();
    void cmdMoveFirst_Click();
    void cmdMovePrevious_Click();
    void cmdMoveNext_Click();
    void cmdMoveLast_Click();
    void afterMove();
    void cmdSave3_Click();
    // Runs writeRows (the rows on show, through the live recordset), then
    // re-keys the LEA's rows and writes the status row, all in one
    // transaction; true when it was committed. Otherwise nothing of it is
    // stored, the rows on show and the context are as they were, and the
    // failure was reported; Retry where the database ended the transaction
    // runs it all again.
    bool storeRows(const QString& procedure, const std::function<void()>& writeRows);
    // The record count, the checked state, the keys and the status row of
    // a save or delete (the second half of storeRows).
    bool storeStatus();
    bool lineExists(double size, double fraction, int except) const;
    void setFractionBoxForPeriod();

    // Field checks.
    void kto3KeyPress(platform::ui::GTMaskNum* box, int keyAscii);
    void grades4to8KeyPress(platform::ui::GTMaskNum* box, int keyAscii);
    platform::ui::GTMaskNum* enterTarget(const platform::ui::GTMaskNum* box) const;
    void boxLostFocus(platform::ui::GTMaskNum* box);
    void boxGotFocus(platform::ui::GTMaskNum* box);
    void SetEditMode();
    void ClearKto3Fields();
    bool ValidateGradesKto3();
    bool AskSaveGradesKto3();

    // Queries and search.
    void BuildSchoolSQL();
    void BuildDistrictSQL();
    void LoadGradeRows(bool moveLast, qint16 position);
    void ShowCurrentRow();
    void ShowRecordPosition();
    void EnableNavigation(bool flag);
    void EnableSearch(bool flag);
    void FillGradeLists();
    void cmdFIND_Click();
    void txtFIND_Change();

    // Runs a handler under the central error handler.
    void guard(const char* procedure, const std::function<void()>& handler);
    QString currentTabCaption() const;
    bool onKto3Tab() const { return currentTabCaption() == TabKto3; }
    bool on4to8Tab() const { return currentTabCaption() == Tab4to8; }

    std::unique_ptr<platform::db::Recordset> rsGrade;
    // The base query of the table for the LEA key, with its bound values.
    QString strSQL;
    std::vector<platform::Value> sqlParams;
    QString strGradeSQL;
    bool bDataChanged = false;
    bool bKto3Saved = false;
    bool bSaveRefused = false;
    bool bAddMode = false;
    std::array<int, 2> intSavedListIndex{-1, -1};
    int intLastKey = 0;
    bool bFindTextChanged = false;
    bool bFindStarted = false;
    bool bFindMatched = false;
    bool m_loaded = false;
    bool m_closing = false;
    // The window's buttons, held from the start of a close.
    platform::ui::HeldButtons m_heldCommands;
};

} // namespace screens::district
