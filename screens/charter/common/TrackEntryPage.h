#pragma once

#include "entry/FieldGridControl.h"

#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;

namespace core {
class clsGlobalParam;
}

namespace platform::ui {
class GTMaskNum;
}

namespace screens::charter {

// A charter page that shows the figures of one track at a time: the list
// "Track" ("Track A" to "Track E"), the days box NumberOfSchDayMT and the
// page's track boxes. Every box is copied to and from the track's row by its
// name; the Total boxes among the track boxes (those Tab passes over) show
// what the host's save computed and are never opened.
//
// A new choice of track opens the track boxes and raises MultiTrackClicked;
// the host answers by loading the track's values, or refuses the change by
// setting gTrackChangeRefused, which brings the list back to the track the
// page took over last (strTmpTrack).
class TrackEntryPage : public entry::FieldGridControl {
    Q_OBJECT

public:
    // The selector text that the page took over last; the host writes the
    // track whose row it loaded, or "" when the next choice must count.
    QString strTmpTrack;

    // Open the span boxes and the list (values, choice and strTmpTrack
    // stay), or reset them: every track box and the list closed, no track
    // chosen, every track box 0 and unticked (a box this changes counts as
    // an edit).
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

    // The list and the days box as a page's description gives them.
    static entry::FieldDescription trackList(QRect rect);
    static entry::FieldDescription trackDays(QRect rect);
    static const QStringList& trackNames();

signals:
    void MultiTrackClicked();

protected:
    // The description must outlive the page; trackBoxes names the track
    // boxes in the order the track routines walk them. A check box among
    // them opens with the spans and is unticked by the reset.
    TrackEntryPage(const entry::PageDescription& description, const QStringList& trackBoxes, QWidget* parent);

private:
    struct TrackBox {
        QWidget* control;
        // The number box; null for a check box.
        platform::ui::GTMaskNum* box;
        // Takes input when open; a Total does not.
        bool span;
    };

    QComboBox* selector() const;
    void trackChosen();
    void ResetTrackControls();
    void EnableTrackControls();

    std::vector<TrackBox> m_trackBoxes;
};

} // namespace screens::charter
