#pragma once

#include "platform/value/Value.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform::db {
class Connection;
class Recordset;
} // namespace platform::db

namespace screens::charter {

class ctlATT_CS_BG_U_3;

// How the block-grant screen's lines are kept in ATT_CS_BG_U: each line (TYPE
// 1 resident, 11 non-resident) is one wide row holding both pages, the five
// tracks as column prefixes "A" to "E" before a TrackQuantity name; one
// companion row of TYPE 2 per LEA key and residence holds the school's
// date instruction commenced (Dater) and its cease-operation answer
// (OptionDay 1 Yes, 0 No). The routines work on the current row of a
// recordset of the lines; a Null read from it counts as 0.
namespace BlockGrantRows {

inline constexpr qint16 ResidentLine = 1;
inline constexpr qint16 NonResidentLine = 11;
inline constexpr qint16 SchoolRow = 2;
inline const QString EmptyDate = QStringLiteral("__/__/____");

// "A" to "E".
const QStringList& trackLetters();
// The title of a line of that TYPE; empty for any other.
QString titleOf(qint16 type);

// The 158 columns the days-of-operation reset sets to 0: the single-track
// days, the five tracks' days, ChkQ47, OptionDay, then each track's 30 ADA
// columns.
const QStringList& daysOfOperationColumns();
void clearDaysOfOperation(platform::db::Recordset& line);

// Any of the five tracks' days above 0 (Null is not above 0).
bool hasTrackDays(const platform::db::Recordset& line);
// The single-track days and the five tracks' days all equal to 0 (Null is not 0).
bool hasNoDays(const platform::db::Recordset& line);

// Shows the 31 figures of a track of the line on the days page.
void showTrack(ctlATT_CS_BG_U_3& page, const platform::db::Recordset& line, const QString& letter);

// The days page into the line: the single-track days when above 0, else 0;
// the 155 track columns 0 unless the figures go by track (daysByTrack: at
// Annual or after the cease-operation answer Yes) and no single-track days
// are given.
void daysPageIntoLine(platform::db::Recordset& line, const ctlATT_CS_BG_U_3& page, bool daysByTrack);
// The track columns by the cease-operation answer: Yes (ceased) writes the
// shown track's figures into the chosen letter's columns and keeps the other
// tracks (a Null becoming 0), when a track is chosen or the page is on
// multi-track; No makes all 155 columns 0.
void trackPageIntoLine(platform::db::Recordset& line, const ctlATT_CS_BG_U_3& page, bool ceased);

// Writes the companion row of the line's LEA key and residence (TYPE 2),
// slice by slice: its keys from the line, OptionDay and Dater as given, 0 in
// every other column. Throws on failure; run it inside the save.
void writeSchoolRow(platform::db::Connection& connection, const platform::db::Recordset& line, qint16 optionDay,
    const QString& dater);

} // namespace BlockGrantRows

} // namespace screens::charter
