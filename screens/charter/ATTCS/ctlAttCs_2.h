#pragma once

#include "screens/charter/common/TrackEntryPage.h"

namespace screens::charter {

// The multi-track page of the charter attendance screen: the ADA of one
// track at a time. Line C-1 chooses the track ("Track A" to "Track E"), C-2
// takes its school days, and lines C-3 to C-10 its ADA by grade span; every
// box is copied to and from the track's AttCsTrack row by its name.
class ctlAttCs_2 : public TrackEntryPage {
    Q_OBJECT

public:
    explicit ctlAttCs_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

signals:
    // Declared for the host's sake; this page raises none of them.
    void SingleTrackCheck();
    void MultiTrackCheck();
    void SBEChecked();
    void OZREmergencyWaiverChecked();
};

} // namespace screens::charter
