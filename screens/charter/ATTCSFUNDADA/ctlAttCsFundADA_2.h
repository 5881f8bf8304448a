#pragma once

#include "screens/charter/common/TrackEntryPage.h"

#include <QString>
#include <QStringList>

namespace screens::charter {

// The multi-track page of the charter funded ADA screen: the county-operated
// ADA of one track at a time. Line C-1 chooses the track ("Track A" to
// "Track E"), C-2 takes its school days, lines C-3 to C-12 its ADA by grade
// span with the two program check boxes of C-11, and C-13 and C-14 show its
// totals; every box is copied to and from the track's AttCsFundADATrack row
// by its name. The page computes nothing: every Total and all of C-13 and
// C-14 show what the host's save computed and are never opened.
//
// SetLEAType changes nothing; the track routines open and close the boxes.
class ctlAttCsFundADA_2 : public TrackEntryPage {
    Q_OBJECT

public:
    explicit ctlAttCsFundADA_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The 60 line boxes and the two check boxes in the order the track
    // routines walk them: the lines by program, each plain line before its
    // classroom-based line, the check boxes between C-11 and C-12.
    static const QStringList& trackBoxes();

    // The check boxes of C-11 as the text of their state: "1" ticked, "0"
    // not. A write of "1" ticks, of another number unticks, and a text that
    // is no number changes nothing; no write marks the page changed.
    QString Other_Opportunity() const;
    void setOther_Opportunity(const QString& newOther_Opportunity);
    QString Other_SpecializedSecondarySchools() const;
    void setOther_SpecializedSecondarySchools(const QString& newOther_SpecializedSecondarySchools);

signals:
    // Declared for the host's sake; this page raises none of them.
    void SingleTrackCheck();
    void MultiTrackCheck();
    void SBEChecked();
    void OZREmergencyWaiverChecked();
};

} // namespace screens::charter
