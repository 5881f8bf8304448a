#pragma once

#include "entry/MultiRecordEntryForm.h"

#include <QString>

#include <memory>

class QLabel;

namespace screens::charter {

class ctlATT_CS_BG_U_3;
class ctlAttCsBgu;

// The charter block-grant attendance screen (form 45, table ATT_CS_BG_U): a
// unified charter school's resident line (TYPE 1) and non-resident line
// (TYPE 11), each with the grade-span lines of "Elementary and High School"
// and the days of operation and per-track figures of "Days of Operation"
// (one track at a time). The school's companion row (TYPE 2) keeps the date
// instruction commenced and whether it ceased operation; it is written with
// every line and is never one of the records.
//
// A save runs the ten save checks (a refusal writes nothing and keeps the
// edits), then in one transaction writes the line slice by slice with its
// companion row, clears the days of every line when the school did not
// cease operation, makes the edit check of form 50 (and at P-2 of this
// form's Annual row) due again, calculates, keys and writes the lines and the
// status row. Check/Save at Annual first asks whether P-2 passed. A switch
// of track over unsaved edits is refused and the shown track put back.
class frmATT_CS_BG_U : public entry::MultiRecordEntryForm {
    Q_OBJECT

public:
    explicit frmATT_CS_BG_U(QWidget* parent = nullptr);
    ~frmATT_CS_BG_U() override;

    static std::unique_ptr<frmATT_CS_BG_U> open(QWidget* parent = nullptr);
    static entry::MultiRecordEntryFormDescription screenDescription();

    bool Form_Load() override;
    void cmdRecalculate_Click() override;
    void cmdEditCheck_Click() override;
    void cmdCancel_Click() override;
    void cmdDelete_Click() override;

    ctlAttCsBgu* gradeSpanPage() const;
    ctlATT_CS_BG_U_3* daysPage() const;

    // The kind of the line shown ("Block Grant Unified    -    ..."), empty without one.
    QLabel* lblTitle = nullptr;

    // The texts this screen shows.
    static const QString DaysReminder;
    static const QString PriorPeriodNotPassed;
    static const QString NoSecondPeriodData;

protected:
    bool Form_QueryUnload() override;
    void bSaveRecord() override;
    void showAfterDelete() override;

private:
    static frmATT_CS_BG_U& of(entry::MultiRecordEntryForm& screen);
    void connectPageEvents();

    // The current line (or none) on the days page and in the title.
    void ShowCurrentRecord();
    // The current line's days on the days page: track A of a multi-track
    // school, else its single-track days.
    void showLineDays();
    // The lines as stored, on the same position.
    void rereadLines();
    void ShowBlockGrantTitle();
    void SetBlockGrantType();
    // The new line on the days page with the school's answers.
    void showNewRecord();
    // The school's answers from its companion row; without one: no date,
    // first year No, cease operation No.
    void showSchoolAnswers();
    // The answers of a screen opened without lines.
    void showEmptyAnswers();
    void setPagesEnablingRule();
    void markChanged();

    // The first page's events.
    void optionDayYes();
    void optionDayNo();
    // The days page's events.
    void singleTrackCheck();
    void multiTrackCheck();
    void multiTrackClicked();

    // The ten save checks; false: refused with its message.
    bool saveChecks();
    void ClearDaysOfOperation();
    // Writes the current line slice by slice, and the school's row with it.
    void writeLine(qint16 optionDay, bool withSchoolRow);
    void resetDependentChecks();
    void resetAnnualCheck();
    bool annualGate();
    void deleteSchoolRow();

    bool bOpenedWithRows = false;
    // The track whose figures the days page shows ("" for none).
    QString m_shownTrack;
    entry::RecordKey m_deletedKey;
};

} // namespace screens::charter
