#pragma once

#include <QString>

namespace core {
class clsGlobalParam;
}

namespace platform::db {
class Recordset;
}

namespace screens::charter {

class CharterQuestionPage;
class TrackEntryPage;
class TrackRows;

// The save steps of a charter screen whose multi-track page writes one track
// at a time: the track chosen on the page. Each step writes at once on the
// shared connection, inside the save's transaction.

// Brings the track rows in line with the multiple-tracks answer. "YES" with
// a track chosen in the page's list finds or adds that track's row and
// copies the page into it (with none chosen the page is copied nowhere and
// every track row stays as stored); "NO" deletes the rows of
// tracks 1 to 5, whatever track a switch left the rows on, and forgets the
// shown track. A row of track 0 goes in every case. Sets gMultiTrackInUse.
void saveChosenTrack(TrackRows& tracks, const core::clsGlobalParam& GParam, TrackEntryPage& page,
    const QString& multiTrackAnswer);

// Once the school row is written: the shown track's row (if a track is
// shown) gets its totals (saveTotalsOf `table`) and every stored track row
// its certificate key. False when the school has no track rows (nothing is
// written then).
bool finishTrackRows(TrackRows& tracks, const TrackEntryPage& page, const QString& table);

// The single-track page's answers into the school row: a chosen option
// decides; without one, a school ceased is one whose tracks are in use at
// P-1 and P-2. Days above 0 and a known site type are written, others leave
// the stored value.
void writeCharterAnswers(platform::db::Recordset& row, const CharterQuestionPage& page, bool firstYearYes);

// A save of the school's attendance makes the basic aid supplement's last
// edit check (form 50) stale.
void clearBasicAidSupplementCheck(const core::clsGlobalParam& GParam);

} // namespace screens::charter
