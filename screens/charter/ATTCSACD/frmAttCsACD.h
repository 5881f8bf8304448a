#pragma once

#include "entry/EntryForm.h"
#include "screens/charter/common/CharterAnswers.h"
#include "screens/charter/common/TrackRows.h"

#include <QString>

#include <functional>
#include <memory>

namespace screens::charter {

class ctlAttCsACD_1;
class ctlAttCsACD_2;

// The all-charter-district attendance screen (form 41): the school's AttCsACD
// row on the single-track page with the charter status answers, and one
// AttCsACDTrack row at a time on the multi-track page. The save computes
// every total itself; the main row, the chosen track's row, the deletions
// of track rows the answers no longer call for and the status row are
// written in the save's one transaction.
class frmAttCsACD : public entry::EntryForm {
    Q_OBJECT

public:
    explicit frmAttCsACD(QWidget* parent = nullptr);
    ~frmAttCsACD() override;

    // Cancel: both pages go back to what is stored, the track page to the
    // shown track's row (zeros while it has none); a refused track switch is
    // forgotten.
    void cmdCancel_Click() override;
    // Delete; with nothing saved to delete the remembered track texts are cleared too.
    void cmdDelete_Click() override;

    // Opening; the layout runs the single-track page's enabling rule only.
    bool Form_Load() override;

    static std::unique_ptr<frmAttCsACD> open(QWidget* parent = nullptr);
    static entry::EntryFormDescription screenDescription();

    // The page's track values in the order they are loaded: the days, then
    // the 100 line boxes.
    static const QStringList& trackValueNames();

    ctlAttCsACD_1* singleTrackPage() const;
    ctlAttCsACD_2* multiTrackPage() const;
    QString currentTrack() const { return m_tracks.current(); }

    // The texts this screen shows.
    static const QString TrackOrderNotice;

protected:
    bool Form_QueryUnload() override;
    void resizeEvent(QResizeEvent* event) override;
    // Once a save is committed the track page shows the stored tracks afresh.
    void recordSaved() override;
    // Once a delete is committed both pages are blank and no track is chosen.
    void showAfterDelete() override;

private:
    static frmAttCsACD& of(entry::EntryForm& screen);
    void loadCharter();
    void showNotices();
    bool preSaveChecks();
    void applyAnswerRules();
    void trackClicked();
    // Shows stored track values: a load of the screen's own, no switch.
    void showTracks(const std::function<void()>& step);
    // The date and days answers of the status row back in their boxes.
    void showStatusBoxes();
    QString choosePrint();
    void saveTracks();
    void deleteTrackRows(const QString& condition);
    void writeTrackRow(qint32 number);
    void writeAnswers(platform::db::Recordset& row);
    // The track rows written in a save that was rolled back are not stored.
    void saveRolledBack() override;
    qint32 groupKey();

    TrackRows m_tracks;
    CharterAnswers m_answers;
    bool m_showingTracks = false;
    // The ceased "No" cleared gMultiTrackInUse during the opening.
    bool m_trackFlagCleared = false;
    // The multi-track page is shown afresh after a save.
    bool bReloadTracks = true;
    bool bFirstYearYes = false;
    // A close is under way: its save runs the calculation component.
    bool m_closing = false;
};

} // namespace screens::charter
