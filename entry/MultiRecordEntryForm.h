#pragma once

#include "entry/EntryForm.h"
#include "entry/MultiRecordEntryFormDescription.h"

#include <QString>

class QLineEdit;
class QPushButton;

namespace entry {

// The frame of every entry screen that keeps several records for one LEA,
// fiscal year and period, one per record key (a district of residence, a
// school, a student, a partner): an entry form that shows one record at a
// time on its page, moves between the records in the order they were
// stored, shows the position as "n of m", adds records through the screen's
// new-record dialog and opens the page's boxes for each record's grade span.
// What one screen differs in is its description.
//
// States: Empty (no record: page blanked and closed, only Add New), Browsing
// (a stored record), Editing (an edited record) and Adding (a new record
// chosen, not stored). While edits or a new record are pending the moves,
// Add New and Delete are disabled; Save, Check/Save or Cancel leave the
// state. Cancel drops a pending new record, so no later save stores it.
//
// Save writes the record on screen (a new one is appended after the stored
// ones) and then, as the single-record frame does in one transaction, runs
// the calculation over every record, stamps every record's certificate key,
// the group certificate number and the status row. A save that fails keeps
// the screen as it was, with the edits or the pending record. Deleting a
// record shows the first one left and keeps the status row up to date;
// deleting the last one resets the status row and removes the screen's note,
// unless the records are one table of a larger group (multiTableGroup).
// A screen without an edit check records every save as checked.
//
// Create it, run Form_Load, and show it (exec) only when Form_Load succeeded.
class MultiRecordEntryForm : public EntryForm {
    Q_OBJECT

public:
    explicit MultiRecordEntryForm(MultiRecordEntryFormDescription description, QWidget* parent = nullptr);
    ~MultiRecordEntryForm() override;

    const MultiRecordEntryFormDescription& multiRecordDescription() const { return m_multi; }
    // The page of the record's columns (the first).
    FieldGridControl* recordPage() const { return pages().front(); }

    bool Form_Load() override;

    // The commands, as their buttons and menu items run them.
    void cmdAddNew_Click();
    void cmdMoveFirst_Click();
    void cmdMovePrevious_Click();
    void cmdMoveNext_Click();
    void cmdMoveLast_Click();
    void cmdRecalculate_Click() override;
    void cmdEditCheck_Click() override;
    void cmdCancel_Click() override;

    // "AddNew" while the screen, loaded without records, waits for its first
    // Add New; empty otherwise.
    QString strEntryMode;
    // A record chosen by Add New waits on the page to be stored.
    bool isNewRecordPending() const { return bNewRecord; }
    // The key of the record on the page: the pending new one's, or the current one's.
    RecordKey shownKey() const;
    // Reads the records anew (after the screen's row key changed) and shows
    // the first one, or the empty page and the Add New prompt; a pending new
    // record is dropped. False when they could not be read (reported): the
    // screen then shows no record.
    bool reloadRecords();

    QLineEdit* Text2 = nullptr;
    QPushButton* cmdMoveFirst = nullptr;
    QPushButton* cmdMovePrevious = nullptr;
    QPushButton* cmdMoveNext = nullptr;
    QPushButton* cmdMoveLast = nullptr;
    QPushButton* cmdAddNew = nullptr;

protected:
    void Form_Activate() override;
    void bSaveRecord() override;
    void recordSaved() override;
    bool afterRowDeleted(const QString& procedure) override;
    void showAfterDelete() override;
    QString reportKey() const override;
    void closeEvent(QCloseEvent* event) override;
    // Records show in the order they were stored: a new one stays last.
    QString rowOrder() const override { return QStringLiteral(" ORDER BY rowid"); }
    QString rowCondition() const override { return m_multi.readCondition; }
    QStringList sliceKeyColumns() const override;

    bool hasRecords() const;
    RecordKey currentKey() const;
    // Adds the pending new record to rsEntry with its keys and names (the
    // first half of bSaveRecord; nothing when none is pending).
    void addPendingRecord();
    void EnableNavigation(bool enabled);
    // The counter "n of m" (" 0 of 0 ") and the commands for the position.
    void ShowRecordPosition();

private:
    void buildRecordControls();
    // Shows the current record (or the empty page) with its key.
    void showCurrent();
    void showEmpty();
    void setPagesEnabled(bool enabled);
    // Puts the record shown into the working context, its grade span, and
    // applies the span to the page.
    void applyRecord(const RecordKey& key, const platform::db::Recordset* record);
    void move(void (platform::db::Recordset::*step)());
    void setSaveCommandsEnabled(bool enabled);

    MultiRecordEntryFormDescription m_multi;
    bool bNewRecord = false;
    RecordKey m_chosen;
    bool m_promptShown = false;
};

} // namespace entry
