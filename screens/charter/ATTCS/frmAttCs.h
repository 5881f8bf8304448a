#pragma once

#include "entry/EntryForm.h"
#include "formulas/FormulaStep.h"
#include "screens/charter/common/CharterAnswers.h"
#include "screens/charter/common/TrackRows.h"

#include <QString>

#include <functional>
#include <memory>

class QPushButton;

namespace platform::db {
class Recordset;
}

namespace screens::charter {

class ctlAttCs_1;
class ctlAttCs_2;

// The charter school attendance screen (form 507): the school's AttCs row on
// the single-track page with the charter status answers, and one AttCsTrack
// row at a time on the multi-track page. The screen computes every total
// itself when it saves; the track rows, the school row, the status rows and
// the certificate numbers are written in the save's one transaction. A save
// refused by the date, track, days or allocation checks writes nothing and
// keeps the edits. Schools of charter types 5 and 7 also enter their ADA by
// district of residence ("&ADA Allocation").
class frmAttCs : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmAttCs(QWidget* parent = nullptr);
    ~frmAttCs() override;

    // Delete; with nothing saved to delete the remembered track texts are cleared too.
    void cmdDelete_Click() override;
    // Check/Save; a school left without track rows then finds the multi-track
    // page disabled as well as zeroed (Save only zeroes it).
    void cmdEditCheck_Click() override;
    // Cancel: both pages go back to what is stored, the track page to the
    // shown track's row (zeros while it has none).
    void cmdCancel_Click() override;

    static std::unique_ptr<frmAttCs> open(QWidget* parent = nullptr);
    static entry::EntryFormDescription screenDescription();

    // The school row's 27 totals and a track row's eight, in computing order.
    static const formulas::FormulaTable& schoolTotals();
    static const formulas::FormulaTable& trackTotals();

    // What "&ADA Allocation" opens, modally, once the school row is saved;
    // the allocation screen reads the working context itself. Returns the one before.
    using AllocationScreen = std::function<void(QWidget* parent)>;
    static AllocationScreen setAllocationScreen(AllocationScreen screen);

    ctlAttCs_1* singleTrackPage() const;
    ctlAttCs_2* multiTrackPage() const;
    QString currentTrack() const { return m_tracks.current(); }

    QPushButton* cmdADA = nullptr;
    void cmdADA_Click();

    // The texts this screen shows.
    static const QString CorrectedNotice;
    static const QString TrackOrderNotice;
    static const QString SaveBeforeAllocation;

protected:
    bool Form_QueryUnload() override;
    // Once a save is committed the track page shows the stored tracks afresh.
    void recordSaved() override;
    // Once a delete is committed the track page shows zeros and no track is chosen.
    void showAfterDelete() override;

private:
    static frmAttCs& of(entry::EntryForm& screen);
    void loadCharter();
    void showNotices();
    bool preSaveChecks(bool withAllocation);
    void saveTracks();
    // The track rows written in a save that was rolled back are not stored:
    // they are read again, so the next save writes the page's track anew.
    void saveRolledBack() override;
    void deleteTracks();
    QString choosePrint();
    qint32 groupKey();

    void applyAnswerRules();
    qint32 charterType() const;

    TrackRows m_tracks;
    bool bChecksPassed = true;
    bool bFirstYear = false;
    CharterAnswers m_answers;
    qint32 lngSchoolID = 0;
    qint32 lngDistrictID = 0;
};

} // namespace screens::charter
