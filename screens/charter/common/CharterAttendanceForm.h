#pragma once

#include "entry/EntryForm.h"
#include "screens/charter/common/CharterAnswers.h"
#include "screens/charter/common/PreSaveChecks.h"
#include "screens/charter/common/TrackRows.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPushButton;

namespace screens::charter {

class CharterQuestionPage;
class TrackEntryPage;

// What tells one charter attendance screen's tables and reports from another's.
struct CharterAttendanceSetup {
    // The table of the track rows and the track page's numeric values.
    QString trackTable;
    QStringList trackValueNames;
    // The reports of the print choice: the school's, its tracks', its allocation's.
    QString schoolReport;
    QString trackReport;
    QString allocationReport{};
    // The school's report is offered only while the school has its row.
    bool schoolReportNeedsRow = false;
    // The name the print dialog is told while it is open; empty: none.
    QString printFormName{};
    // The ADA allocation by district of residence ("&ADA Allocation"): its
    // table and the charter types that enter it; empty: no allocation.
    QString allocationTable{};
    std::vector<qint32> allocatingCharterTypes{};
};

// A charter attendance screen: the school's row on the single-track page with
// the school's charter status answers, and one track row at a time on the
// track page (the second page). The answers come from the charter status row
// (a screen whose answers are the user's shows its stored row's own); they
// open and close the days and track boxes. A save first runs
// the date, track and days checks (and, for Check/Save, the allocation check
// of a school that allocates its ADA); a refused check writes nothing and
// keeps the edits. After a delete, and after a Cancel that finds no row, the
// single-track page shows what the opening of a school without a row shows.
// After a save, a Cancel or a delete the track page shows what is stored,
// and the P-1 lock closes again what it closes on opening; the screen's own
// loads are never refused as a switch.
class CharterAttendanceForm : public entry::EntryForm {
    Q_OBJECT

public:
    ~CharterAttendanceForm() override;

    // Delete; with nothing saved to delete no track stays chosen.
    void cmdDelete_Click() override;
    // Cancel: both pages go back to what is stored, the track page to the
    // shown track's row (zeros while it has none); a refused switch is forgotten.
    void cmdCancel_Click() override;

    QString currentTrack() const { return m_tracks.current(); }

    // "&ADA Allocation", shown for the charter types that allocate their
    // ADA; null on a screen without allocation.
    QPushButton* cmdADA = nullptr;
    void cmdADA_Click();

    using AllocationScreen = std::function<void(QWidget* parent)>;

    // The texts these screens show.
    static const QString TrackOrderNotice;
    static const QString SaveBeforeAllocation;
    static const QString AllocationMissing;

protected:
    CharterAttendanceForm(entry::EntryFormDescription description, CharterAttendanceSetup setup, QWidget* parent);

    // The frame's description with what every charter attendance screen
    // shares: wide rows, edits kept when a check refuses, no calculation,
    // the single-record key and the hooks of this class.
    static entry::EntryFormDescription charterDescription(entry::EntryFormDescription description);

    CharterQuestionPage* questionPage() const;
    TrackEntryPage* trackPage() const;

    bool Form_QueryUnload() override;
    // Once a save is committed the track page shows the stored tracks afresh.
    void recordSaved() override;
    // The track rows written in a save that was rolled back are not stored:
    // they are read again, so the next save writes the page's track anew.
    void saveRolledBack() override;
    // Once a delete is committed the track page shows zeros and no track is
    // chosen or remembered.
    void showAfterDelete() override;

    // An answer event of the single-track page (ceasedNo: "No" to the
    // ceased question); the default forgets the tracks in use on "No" and
    // opens and closes the boxes for the answers.
    virtual void answerChanged(bool ceasedNo);
    // The answers the opening shows; the default: the charter status row's.
    virtual CharterAnswers openingAnswers() const;
    // Opening, once the answers are on the single-track page.
    virtual void answersShown() {}
    // The notices of the first activation; the default shows the track-order notice.
    virtual void showNotices();
    // The checks before every save, in the order they are tried.
    virtual std::vector<PreSaveRule> saveRules();
    // The save's work beside the page copy, in its transaction.
    virtual void saveTracks() = 0;
    // The track page after a committed save; the default closes an empty one.
    virtual void showTracksAfterSave();
    // The answers back on the single-track page after a Cancel of a school
    // with its stored row; the default shows the status row's commencement
    // date again, which a closed date box cannot take from the user.
    virtual void showStatusAnswers();
    // The opening's answers, date and days on the single-track page again,
    // with what the screen does once they are shown: after a delete and
    // after a Cancel that finds no row, so that the next save stores them.
    void showOpeningAnswers();
    void showStatusDate();
    // The school's own row is stored (and on the page).
    bool hasStoredRow() const;
    virtual qint32 groupKey() = 0;
    // The allocation screen "&ADA Allocation" opens.
    virtual const AllocationScreen& allocationScreen() const;

    // Which days and track boxes are open follows the answers and the period.
    void applyAnswerRules();
    // At P-1 a school whose opening answers (those the page shows) say it
    // did not cease operation has its days and track boxes closed and 0: on
    // opening, and again after a save, a Cancel and a delete, so that no
    // track figure is typed where the reopened screen would hide it.
    void lockAtP1WhileOperating();
    // The track-order notice, for a multi-track school at Annual or in a correction.
    void showTrackOrderNotice();
    // A corrected P-2 or Annual is the working period.
    static bool correctionPeriodChosen();
    // Runs a load of stored track values: a load of the screen's own, no switch.
    void showTracks(const std::function<void()>& step);
    // Deletes the school's track rows of a condition of the screen's own.
    void deleteTrackRows(const QString& condition);
    // Whether the table holds rows of the school's key.
    bool hasRows(const QString& table) const;

    TrackRows m_tracks;
    CharterAnswers m_answers;
    // No check refused the last save.
    bool bChecksPassed = true;
    // The first-year answer last chosen on the single-track page.
    bool bFirstYearYes = false;

private:
    static CharterAttendanceForm& of(entry::EntryForm& screen);
    void loadCharter();
    bool checkBeforeSave();
    bool allocationEntered();
    bool refuse(const QString& message);
    void deleteScreenRows();
    QString choosePrint();
    qint32 charterType() const;

    CharterAttendanceSetup m_setup;
    bool m_showingTracks = false;
    qint32 lngSchoolID = 0;
    qint32 lngDistrictID = 0;
};

} // namespace screens::charter
