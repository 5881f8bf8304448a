#pragma once

#include "screens/charter/common/TrackEntryPage.h"

namespace screens::charter {

// The multi-track page of the all-charter-district attendance screen: the
// figures of one track at a time. Line D-1 chooses the track, D-2 takes its
// school days, lines D-3 to D-12 its resident ADA and D-13 to D-22 its
// non-resident ADA by grade span; every box is copied to and from the
// track's AttCsACDTrack row by its name. The page computes nothing.
//
// SetLEAType acts only while the school reports by track
// (gMultiTrackInUse): it then closes every control of the page.
class ctlAttCsACD_2 : public TrackEntryPage {
    Q_OBJECT

public:
    explicit ctlAttCsACD_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The 100 track boxes in the order the track routines walk them: the
    // resident program lines, the non-resident program lines, then the four
    // community day school lines.
    static const QStringList& trackBoxes();

signals:
    // Declared for the host's sake; this page raises none of them.
    void TrackChanged();
    void SingleTrackCheck();
    void MultiTrackCheck();
};

} // namespace screens::charter
