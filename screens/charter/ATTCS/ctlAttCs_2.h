#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

class QComboBox;

namespace core {
class clsGlobalParam;
}

namespace screens::charter {

// The multi-track page of the charter attendance screen: the ADA of one
// track at a time. Line C-1 chooses the track ("Track A" to "Track E"), C-2
// takes its school days, and lines C-3 to C-10 its ADA by grade span; every
// box is copied to and from the track's AttCsTrack row by its name. The Total
// boxes show what the host's save computed and are never opened.
//
// A new choice of track opens the track boxes and raises MultiTrackClicked;
// the host answers by loading the track's values, or refuses the change by
// setting gTrackChangeRefused, which brings the selector back to the track
// the page took over last (strTmpTrack).
class ctlAttCs_2 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlAttCs_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The selector text that the page took over last; the host writes the
    // track whose row it loaded, or "" when the next choice must count.
    QString strTmpTrack;

    // Open the 32 grade-span boxes and the selector (values, choice and
    // strTmpTrack stay), or reset them: all 40 boxes and the selector closed,
    // no track chosen, every box 0 (a box this changes counts as an edit).
    void SetControlEnable(core::clsGlobalParam& GParam);
    void SetControlDisable(core::clsGlobalParam& GParam);

    // The days box: closed with the value 0 (an edit when it changes), or
    // opened keeping its value.
    void SetControlDaysDisable(core::clsGlobalParam& GParam);
    void SetControlDaysEnable(core::clsGlobalParam& GParam);

    double NumberOfSchDayMT() const;
    void setNumberOfSchDayMT(double newNumberOfSchDayMT);

    // The chosen track's text, "" for none. Writing one of the five texts
    // chooses it as the user would; any other text changes nothing.
    QString SelectedTrack() const;
    void setSelectedTrack(const QString& newSelectedTrack);
    // No track chosen and none taken over (strTmpTrack ""), without raising
    // MultiTrackClicked; boxes and values stay.
    void ClearTrackChoice();

signals:
    void MultiTrackClicked();
    // Declared for the host's sake; this page raises none of them.
    void SingleTrackCheck();
    void MultiTrackCheck();
    void SBEChecked();
    void OZREmergencyWaiverChecked();

private:
    QComboBox* selector() const;
    void trackChosen();
    void ResetTrackControls();
    void EnableTrackControls();
};

} // namespace screens::charter
