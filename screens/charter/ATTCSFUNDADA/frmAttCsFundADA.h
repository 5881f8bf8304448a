#pragma once

#include "entry/EntryForm.h"
#include "screens/charter/common/CharterAnswers.h"
#include "screens/charter/common/TrackRows.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPushButton;

namespace screens::charter {

class ctlAttCsFundADA_1;
class ctlAttCsFundADA_2;

// The charter funded ADA screen (form 512): the school's AttCsFundADA row on
// the single-track page with the charter status answers, and one
// AttCsFundADATrack row at a time on the multi-track page. The save computes
// every total itself; the chosen track's row, the deletions the answers call
// for, the school row and the status rows are written in the save's one
// transaction. A save refused by the date, track, days or allocation checks
// writes nothing and keeps the edits. Schools of charter type 1 also enter
// their funded ADA by district of residence ("&ADA Allocation").
class frmAttCsFundADA : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmAttCsFundADA(QWidget* parent = nullptr);
    ~frmAttCsFundADA() override;

    // Delete; with nothing saved to delete the remembered track texts are cleared too.
    void cmdDelete_Click() override;
    // Cancel: both pages go back to what is stored, the track page to the
    // shown track's row (zeros while it has none).
    void cmdCancel_Click() override;

    static std::unique_ptr<frmAttCsFundADA> open(QWidget* parent = nullptr);
    static entry::EntryFormDescription screenDescription();

    // The page's track values in the order they are loaded: the days, then
    // the line boxes and the two check boxes.
    static const QStringList& trackValueNames();

    // What "&ADA Allocation" opens, modally, once the school row is saved;
    // the allocation screen reads the working context itself. Returns the one before.
    using AllocationScreen = std::function<void(QWidget* parent)>;
    static AllocationScreen setAllocationScreen(AllocationScreen screen);

    ctlAttCsFundADA_1* singleTrackPage() const;
    ctlAttCsFundADA_2* multiTrackPage() const;
    QString currentTrack() const { return m_tracks.current(); }

    QPushButton* cmdADA = nullptr;
    void cmdADA_Click();

    // The texts this screen shows.
    static const QString TrackOrderNotice;
    static const QString SaveBeforeAllocation;
    static const QString AllocationMissing;

protected:
    bool Form_QueryUnload() override;
    // Once a save is committed the track page shows the stored tracks afresh.
    void recordSaved() override;
    // Once a delete is committed the track page shows zeros and no track is chosen.
    void showAfterDelete() override;

private:
    static frmAttCsFundADA& of(entry::EntryForm& screen);
    void loadCharter();
    void showNotice();
    bool preSaveChecks();
    bool allocationEntered();
    void saveTracks();
    // The track rows written in a save that was rolled back are not stored.
    void saveRolledBack() override;
    void deleteTracks();
    QString choosePrint();
    qint32 groupKey();
    void applyAnswerRules();
    qint32 charterType() const;

    TrackRows m_tracks;
    CharterAnswers m_answers;
    bool bChecksPassed = true;
    bool bFirstYearYes = false;
    qint32 lngSchoolID = 0;
    qint32 lngDistrictID = 0;
};

} // namespace screens::charter
