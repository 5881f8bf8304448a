#pragma once

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}

namespace screens::charter {

class TrackRows;

// The steps of a charter screen's save that keep its track rows in line with
// the multiple-tracks answer. Each deletion is written at once and the rows
// read again afterwards, so the rows' view ends unfiltered on what is stored.

// Writes the pending changes of the track rows.
void submitTrackRows(TrackRows& tracks);

// Filters the rows to the track (1 to 5) and adds its row, keyed by the
// working context, when it has none; the track's row is then the current row.
void chooseTrackRow(TrackRows& tracks, const core::clsGlobalParam& GParam, qint32 number);

// Deletes the rows of tracks 1 to 5, whatever filter a switch left on the
// rows; a row of another number stays.
void deleteNumberedTracks(TrackRows& tracks);

// Deletes the row of track 0, which no save keeps.
void deleteTrackZero(TrackRows& tracks);

} // namespace screens::charter
