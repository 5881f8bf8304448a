/*
 * Adds and deletes the track rows of a school during a save. A step filters the rows to one track
 * and then acts on the row left in view. Deletions are submitted at once and the rows read again,
 * while an added row stays pending until submitTrackRows is called.
 */
#include "screens/charter/common/TrackRowSave.h"

#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "screens/charter/common/TrackRows.h"

namespace screens::charter {

void submitTrackRows(TrackRows& tracks)
{
    // A row still being edited or added has to be completed by update() before the recordset is
    // submitted.
    if (tracks.rows().editMode() != platform::db::EditMode::None)
        tracks.rows().update();
    core::clsDataAccess().SubmitRecordset(tracks.rows(), core::gConnectionString, &entry::sharedConnection());
}

void chooseTrackRow(TrackRows& tracks, const core::clsGlobalParam& GParam, qint32 number)
{
    platform::db::Recordset& rows = tracks.rows();
    rows.setFilter(TrackRows::trackFilter(number));
    if (!tracks.empty())
        return;
    // The new row carries the same five keys that reread selects by, so a later read finds it
    // again.
    rows.addNew();
    rows.setValue(QStringLiteral("COUNTY_ID"), GParam.CountyID);
    rows.setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), GParam.DistrictID);
    rows.setValue(QStringLiteral("FISCAL_YEAR"), GParam.ReportYear);
    rows.setValue(QStringLiteral("PERIOD_ID"), GParam.ReportPeriod);
    rows.setValue(QStringLiteral("SCHOOL_ID"), GParam.SchoolId);
    rows.setValue(QStringLiteral("TrackNumber"), number);
}

namespace {

void deleteTrack(TrackRows& tracks, qint32 number)
{
    tracks.rows().setFilter(TrackRows::trackFilter(number));
    if (tracks.empty())
        return;
    tracks.rows().deleteRecord();
    submitTrackRows(tracks);
    // Rereading replaces the recordset, so a reference taken from rows() earlier must not be used
    // after this.
    tracks.reread();
}

} // namespace

void deleteNumberedTracks(TrackRows& tracks)
{
    tracks.rows().clearFilter();
    for (qint32 number = 1; number <= 5; ++number)
        deleteTrack(tracks, number);
    // A track without a row leaves its filter in place, so the view is opened again at the end.
    tracks.rows().clearFilter();
}

void deleteTrackZero(TrackRows& tracks)
{
    deleteTrack(tracks, 0);
    tracks.rows().clearFilter();
}

} // namespace screens::charter
