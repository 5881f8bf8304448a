#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace core {
class clsGlobalParam;
}

namespace screens::charter {

// The days-of-operation page of the block-grant screen: a single-track
// school gives its school days (B-1); a multi-track school picks a track
// ("Track A" to "Track E") and gives that track's days (B-2) and ADA (B-3 to
// B-32), one track at a time: the host loads and stores each track's
// figures (TrackQuantity) on MultiTrackClicked. The waiver answer chkQ47,
// the two track options and the list are the host's to move through
// Q47, SingleTrack, MultiTrack and SelectedTrack; the binding copies the
// number boxes only.
//
// Tags: "S" the single-track days, "M" the list and the multi-track boxes,
// "A" the options, "chk" the waiver. SetLEAType opens the page by the row
// type (gBlockGrantType), the period and gDaysOfOperationRequired.
class ctlATT_CS_BG_U_3 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlATT_CS_BG_U_3(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // Does nothing; kept for hosts that call it.
    void SetTrackEnableDisable() {}

    double NumberOfSchDayST() const;
    void setNumberOfSchDayST(double newNumberOfSchDayST);
    double NumberOfSchDayMT() const;
    void setNumberOfSchDayMT(double newNumberOfSchDayMT);

    // Writing true chooses the option as a click does (its handling and
    // event run at once when it was not chosen); false only clears it.
    bool SingleTrack() const;
    void setSingleTrack(bool newSingleTrack);
    bool MultiTrack() const;
    void setMultiTrack(bool newMultiTrack);

    // The picked track ("" for none). Writing one of the list's entries picks
    // it as the user would; any other text changes nothing.
    QString SelectedTrack() const;
    void setSelectedTrack(const QString& newSelectedTrack);

    // No box or column stands behind it: reads 0, a write is dropped.
    qint16 SBEAppWa() const { return 0; }
    void setSBEAppWa(qint16 /*newSBEAppWa*/) {}

    // The waiver answer: 0 unchecked, 1 checked, 2 greyed; other values
    // leave the box as it is.
    qint16 Q47() const;
    void setQ47(qint16 newQ47);

    // Empties the days of operation as a cease answer of No does: both day
    // counts 0, neither track option chosen, the waiver unchecked.
    void clearDaysOfOperation();

    void ctlATT_CS_BG_U_33_Disable();
    void ctlATT_CS_BG_U_33_Enable();

    // Opens ("S" boxes closed, "M" open) for mode 1, the reverse for 0.
    void EnableByTrackTag(int TrackMode);

    QRadioButton* option(const QString& name) const;
    QComboBox* trackList() const;
    QCheckBox* waiver() const;

signals:
    void SingleTrackCheck();
    void MultiTrackCheck();
    void MultiTrackClicked();
    // Declared for the host; the page never raises it.
    void SBEChecked();

private:
    void applyLEAType(const core::clsGlobalParam& GParam);
    void trackModeChosen();
    void optSingleTrack_Click();
    void optMultiTrack_Click();
    void cboTrack_Click();
    void reachedEnd();
    void fillTrackList();
    void setMultiTrackBoxesEnabled(bool enabled);

    QString strPrevTrack;
};

} // namespace screens::charter
