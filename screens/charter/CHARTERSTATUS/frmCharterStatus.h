#pragma once

#include "entry/EntryForm.h"
#include "screens/charter/CHARTERSTATUS/CharterStatusChecks.h"

#include <QString>

#include <array>

#include <memory>

namespace screens::charter {

class ctlCharterStatus_1;

// The charter status screen (form 51): one CharterStatus row per charter
// school, fiscal year and period with its six status answers, on one page.
// The charter attendance screens open only once the row exists, and every
// save or delete of it empties the school's charter attendance data of the
// year and period (clearingList) and resets their status rows.
//
// Besides the frame: Save asks its clearing question every time, checks the
// day limit, the date instruction commenced and the answers, writes the row
// (with an edit-check date: the screen has no edit check of its own), resets
// the dependent status rows and empties the eleven tables; closing with
// unsaved changes asks the same question and does the same with the
// calculation and without the edit-check date. Each is one transaction: a
// failure writes and clears nothing and keeps the screen dirty; a refused
// check writes nothing and keeps the user's answers (and, when closing, the
// screen open). Delete removes the row, resets form 51's and the dependent
// status rows, empties the eleven tables and the note, in one transaction.
// Check/Save stays disabled.
class frmCharterStatus : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmCharterStatus(QWidget* parent = nullptr);

    // Makes and loads the screen as the main window opens it; null when its
    // row could not be read (the error was reported), so that it is not shown.
    static std::unique_ptr<frmCharterStatus> open(QWidget* parent = nullptr);

    static entry::EntryFormDescription screenDescription();

    ctlCharterStatus_1* ctlCharterStatus_11() const;

    // The tables the clearing empties, in order, each with the form number of
    // the screen that owns it.
    struct ClearedTable {
        const char* table;
        qint32 formNo;
    };
    static const std::array<ClearedTable, 11> clearingList;

    static const QString OpeningNotice;
    static const QString SaveQuestion;

    void cmdRecalculate_Click() override;
    void cmdDelete_Click() override;
    void cmdCancel_Click() override;

protected:
    bool Form_QueryUnload() override;

private:
    bool completeLoad();
    void answersToPage();
    void answersToRow();
    CharterStatusAnswers answers() const;
    bool askSave();
    // The day limit and the two checks, each showing its message; false: no save.
    bool checksPass();
    bool saveAndClear(const QString& procedure, bool closing);
    void bSaveRecord();
    void RunCalculation();
    void resetDependentStatus();
    void clearCharterAttendance();
    void recordCorrection();
    static void showOpeningNotice(entry::EntryForm& screen);
};

} // namespace screens::charter
