#pragma once

#include "entry/EntryForm.h"
#include "formulas/FormulaStep.h"
#include "screens/charter/common/CharterAnswers.h"
#include "screens/charter/common/TrackRows.h"

#include <QString>

#include <memory>

namespace screens::charter {

class ctlAttCoeCs_1;
class ctlAttCoeCs_2;

// The county-operated charter attendance screen (form 511): the AttCoeCs row
// of a charter school that the county office operates on the single-track
// page with the school's charter status answers, and one AttCoeCsTrack row at
// a time on the multi-track page. The main row's totals are the
// calculation's; the save adds the totals of the shown track itself. The
// track rows, the main row, the status row and the certificate number are
// written in the save's one transaction; a save refused by the date, track or
// days checks writes nothing and keeps the edits.
class frmAttCoeCs : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmAttCoeCs(QWidget* parent = nullptr);
    ~frmAttCoeCs() override;

    // Delete; with no main row stored the remembered track texts are cleared
    // and the track rows left as they are.
    void cmdDelete_Click() override;
    // Cancel: both pages go back to what is stored, the track page to the
    // shown track's row (zeros while it has none).
    void cmdCancel_Click() override;

    static std::unique_ptr<frmAttCoeCs> open(QWidget* parent = nullptr);
    static entry::EntryFormDescription screenDescription();

    // T = E + H for the six lines of a track row.
    static const formulas::FormulaTable& trackTotals();
    // NumberOfSchDayMT and the eighteen line values of a track row.
    static const QStringList& trackValueNames();

    ctlAttCoeCs_1* singleTrackPage() const;
    ctlAttCoeCs_2* multiTrackPage() const;
    QString currentTrack() const { return m_tracks.current(); }

    static const QString TrackOrderNotice;
    static const QString ZeroSchoolDays;

protected:
    // Once a save is committed the track page shows the stored tracks afresh.
    void recordSaved() override;
    // The track rows written in a save that was rolled back are not stored:
    // they are read again, so the next save writes the page's track anew.
    void saveRolledBack() override;
    // Once a delete is committed the track page shows zeros and no track is chosen.
    void showAfterDelete() override;

private:
    static frmAttCoeCs& of(entry::EntryForm& screen);
    void loadCharter();
    void showNotice();
    bool preSaveChecks();
    void saveTracks();
    void deleteTracks();
    QString choosePrint();
    qint32 groupKey();
    void answerChanged();

    TrackRows m_tracks;
    bool bChecksPassed = true;
    bool bFirstYearYes = false;
    CharterAnswers m_answers;
};

} // namespace screens::charter
