#pragma once

#include "core/clsGlobalParam.h"
#include "entry/EntryFormDescription.h"
#include "entry/WideRowWriter.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/HeldButtons.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace core {
class ctlTabCombo;
}

namespace platform::db {
class Recordset;
}

namespace entry {

class FieldGridControl;

// The frame of every entry screen: a modal window that shows the row of one
// form table for the LEA, fiscal year and period of its working context,
// spread over pages of fields between which the section switcher moves, with
// the commands Save, Check/Save, Delete, Cancel, Close, Print, Printer Setup,
// Add Note and Help. What one screen differs in is its description.
//
// Writes that belong together are one transaction on the shared connection:
// a save (the row, its computed values and its status row) and a delete (the
// row, the status reset, the screen's own resets and its note); the screen's
// own check before a save writes inside the save's transaction. A save whose
// writes fail is rolled back, the user is told, the screen stays dirty with
// what was typed and no status row or certificate number is written. A
// calculation that answers false or cannot be created does not stop a save:
// the typed rows are stored, keyed and counted. A delete that fails changes
// nothing. A close whose save fails or is refused keeps the screen open.
// Once a close has begun no command of the screen starts: a click still
// pending then (an access key presses its button a moment later) runs
// nothing, unless the close is refused.
//
// Create it, run Form_Load, and show it (exec) only when Form_Load succeeded.
// Use from the user-interface thread only.
class EntryForm : public QDialog {
    Q_OBJECT

public:
    explicit EntryForm(EntryFormDescription description, QWidget* parent = nullptr);
    ~EntryForm() override;

    // The screen's own working context, a copy of gGlobalParam taken by Form_Load.
    core::clsGlobalParam GParam;

    // Opening: copies the working context, sizes and titles the window, reads
    // the screen's row, lays out the offered pages, adds their sections and
    // fills every page (clears them when there is no row). False when the row
    // could not be read (reported to the central error handler): the screen
    // must then not be shown, so that no empty page can overwrite the row.
    virtual bool Form_Load();

    const EntryFormDescription& description() const { return m_description; }
    // The pages in page order (offered or not).
    const std::vector<FieldGridControl*>& pages() const { return m_pages; }
    FieldGridControl* page(const QString& instanceName) const;
    // The screen holds edits that are not saved.
    bool isDirty() const { return bDataChanged; }
    // Whether the screen's saves and deletes write its status row (ownsStatusRow).
    bool ownsStatusRow() const
    {
        return !m_description.ownsStatusRow || m_description.ownsStatusRow(GParam);
    }
    // The screen's rows as last loaded or saved (rsEntry); null once closed.
    platform::db::Recordset* recordset() const { return rsEntry.get(); }

    // The commands, as their buttons and menu items run them. A screen or
    // frame whose command is its own sequence overrides it.
    virtual void cmdRecalculate_Click(); // Save
    virtual void cmdEditCheck_Click(); // Check/Save
    virtual void cmdDelete_Click();
    virtual void cmdCancel_Click();
    void cmdClose_Click();
    void mnuFile_Print_Click();
    void mnuPrinterSetup_Click();
    // Opens the screen's note; a screen that allows a note only at times overrides it.
    virtual void mnuNote_Add_Click();
    void mnuHelp_Help_Click();

    // Opens the agency's funding web page (setting "FundingWebPage"; http and
    // https addresses only) for any page index; false when it was not opened.
    static bool OpenHelpWebPage(qint16 pageIndex);

    // Writes the current row of rsEntry in slices of at most 30 columns with
    // its key (sliceKeyColumns; wide-row screens). Throws on failure: run it
    // inside a save.
    void SplitAndUpdateTable();
    // The key of the screen's row where it is read, and where it is created.
    RowKeyValues readKey() const;
    RowKeyValues createKey() const;

    // Controls, named as every entry screen names them.
    core::ctlTabCombo* ctlTabCombo1 = nullptr;
    QWidget* picFormheader = nullptr;
    QWidget* picControl = nullptr;
    QPushButton* cmdRecalculate = nullptr;
    QPushButton* cmdEditCheck = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* mnuFile_Save = nullptr;
    QAction* mnuFile_SaveAndCheck = nullptr;
    QAction* mnuFile_ImportAscii = nullptr;
    QAction* mnuFile_ExportAscii = nullptr;
    QAction* mnuFile_Print = nullptr;
    QAction* mnuPrinterSetup = nullptr;
    QAction* mnuFile_Close = nullptr;
    QAction* mnuNote_Add = nullptr;
    QAction* mnuHelp_Help = nullptr;

public slots:
    // Esc and every other way of leaving the dialog run the close sequence.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // For screens with sequences of their own and frames built on this one.
    // The close sequence; false keeps the screen open. A screen's own ends
    // with finishClosing when it lets the screen close.
    virtual bool Form_QueryUnload();
    // The last steps of every close that goes ahead: the screen is disabled,
    // its rows released and the opening notice may show again (unless the
    // screen's closing keeps the activation flag).
    void finishClosing();
    // Form_Load has succeeded and the close sequence has not yet finished.
    bool isLoaded() const { return m_loaded; }
    // Tells the user a save failed and the screen keeps what was typed.
    void reportNotSaved();

    void buildControls();
    void buildMenus();
    // Hides or disables the commands the screen does not offer.
    void applyCommandOptions();
    // Whether the screen has Check/Save at all.
    bool offersEditCheck() const;
    // Enables Check/Save, its menu item and shortcut where the screen offers it.
    void setEditCheckEnabled(bool enabled);
    void connectPage(FieldGridControl* page, bool endMovesToNextSection);
    // Moves the focus from a page on to the window's next control that Tab
    // reaches, past the page and the section switcher.
    void passFocusBeyond(const FieldGridControl& page);
    virtual void Form_Activate();
    void Resize();
    void UseCtl();
    bool offered(size_t pageIndex) const;
    void fillPages(bool clear);
    std::unique_ptr<platform::db::Recordset> readRows() const;
    // The order clause of readRows; empty: as the database returns them.
    virtual QString rowOrder() const { return QString(); }
    // A fixed condition readRows adds to the row key (SQL text of the
    // screen's own, never from data); empty: none.
    virtual QString rowCondition() const { return QString(); }
    // The columns by which SplitAndUpdateTable finds the row it writes:
    // the row key's.
    virtual QStringList sliceKeyColumns() const;

    // The save that Save, Check/Save and a saving close share: the screen's
    // own check, its rows, their computed values and certificate keys and
    // the status row, in one transaction; true when all were stored. When
    // the check refuses, Save and Check/Save return the screen to its last
    // loaded or saved values (Revert), a close keeps it open with the user's
    // edits (KeepEdits). A save that failed keeps the rows and the context as
    // they were and the screen dirty, and says so.
    enum class RefusedCheck { Revert, KeepEdits };
    bool save(const QString& procedure, RefusedCheck refused, bool editCheck = false);
    // Runs the screen's own check (and for Check/Save its edit-check check);
    // false when it refused or could not run (m_checkRefused, m_checkStopped).
    bool runCheckBeforeSave(const QString& procedure, bool editCheck);
    // Creates the screen's row when it has none, then copies the pages into it.
    virtual void bSaveRecord();
    // Copies every page into the current row and writes it (bSaveRecord's second half).
    void copyPagesIntoRow();
    // A save stored the screen's rows (the transaction is committed).
    virtual void recordSaved() {}
    // A screen's own save of rows of its other tables is committed: in a
    // correction mode the correction is recorded when the screen closes.
    void noteSavedInCorrectionMode();
    // A save was rolled back: what the screen keeps beside its rows (rows of
    // other tables it wrote in the save) goes back to what is stored.
    virtual void saveRolledBack() {}
    // The delete's writes after the row went, in its transaction: the status
    // row reset, the screen's own resets and its note; false when one failed.
    virtual bool afterRowDeleted(const QString& procedure);
    // What the screen shows once a delete is committed.
    virtual void showAfterDelete();
    // The report key the print driver prints the screen with.
    virtual QString reportKey() const { return m_description.formCode; }
    void RunCalculation();
    // The school id the screen's note is kept under: the one its row is created with.
    qint32 noteSchoolId() const;
    void recordCorrection();
    // Runs a step that shows stored values in the pages: what it writes into
    // them is no edit (loading, reloading after a save).
    void showStored(const std::function<void()>& step);

    EntryFormDescription m_description;
    std::vector<FieldGridControl*> m_pages;
    QWidget* m_client = nullptr;
    std::unique_ptr<platform::db::Recordset> rsEntry;
    bool bDataChanged = false;
    bool m_loaded = false;

private:
    // Records the correction of this screen's saves in a correction mode
    // (reason and status row) and forgets it.
    void recordPendingCorrection();

    bool m_showingStored = false;
    // This screen saved in a correction mode and the correction is not yet recorded.
    bool m_correctionPending = false;
    // The correction flag of the screen this one was opened from, put back when it closes.
    bool m_callerCorrection = false;
    bool m_checkRefused = false; // the last save's own check refused
    bool m_checkStopped = false; // the last save stopped at its own check (refused or could not run)
    // From the start of a close until it is refused: a click still pending
    // when the close began runs no command on the closing screen.
    platform::ui::HeldButtons m_heldCommands;
};

} // namespace entry
