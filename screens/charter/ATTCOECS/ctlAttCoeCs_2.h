#pragma once

#include "screens/charter/common/TrackEntryPage.h"

namespace screens::charter {

// The track page of the county-operated charter attendance screen: the ADA
// of one track at a time. Line C-1 chooses the track ("Track A" to "Track
// E"), C-2 takes its school days, and lines C-3 to C-8 its county program ADA
// by level (E Elementary, H High, T Total); every box is named by its
// AttCoeCsTrack column and copied to and from the track's row by that name.
// The T boxes show what the host's save stored and are never opened.
class ctlAttCoeCs_2 : public TrackEntryPage {
    Q_OBJECT

public:
    explicit ctlAttCoeCs_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The eighteen line boxes in line order (C-3 to C-8, each E, H, T).
    static const QStringList& trackBoxes();

    // Changes nothing: no box of this page is opened or closed by the LEA.
    void SetTrackEnableDisable() {}

signals:
    // Declared for the host's sake; this page raises none of them.
    void SingleTrackCheck();
    void MultiTrackCheck();
    void SBEChecked();
    void OZREmergencyWaiverChecked();
};

} // namespace screens::charter
