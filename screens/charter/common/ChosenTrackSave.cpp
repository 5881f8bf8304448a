/*
 * Carries a charter page's chosen track and answers into the database rows when a form is saved.
 * The functions share core::gMultiTrackInUse and the page's strTmpTrack: saveChosenTrack sets the
 * flag that writeCharterAnswers reads, and clears the track text that finishTrackRows uses to pick
 * the row to total.
 */
#include "screens/charter/common/ChosenTrackSave.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "screens/charter/common/CharterAnswers.h"
#include "screens/charter/common/CharterQuestionPage.h"
#include "screens/charter/common/TotalsRunner.h"
#include "screens/charter/common/TrackEntryPage.h"
#include "screens/charter/common/TrackRowSave.h"
#include "screens/charter/common/TrackRows.h"

namespace screens::charter {

namespace {

constexpr qint32 BasicAidSupplementFormNo = 50;

} // namespace

void saveChosenTrack(TrackRows& tracks, const core::clsGlobalParam& GParam, TrackEntryPage& page,
    const QString& multiTrackAnswer)
{
    // Existing rows set the flag before the answer is looked at, so it stays -1 when the answer is
    // neither yes nor no.
    if (tracks.rows().recordCount() > 0)
        core::gMultiTrackInUse = -1;
    if (multiTrackAnswer == MultiTrackYes) {
        // Number 0 means that no track is chosen, and then no row is written.
        if (const qint32 number = TrackRows::trackNumber(page.SelectedTrack()); number != 0) {
            chooseTrackRow(tracks, GParam, number);
            core::gMultiTrackInUse = -1;
            // SetValuesInRs is given no track number, so the row must have been chosen before.
            entry::modCOE::SetValuesInRs(tracks.rows(), page.Controls());
            submitTrackRows(tracks);
        }
    } else if (multiTrackAnswer == MultiTrackNo) {
        deleteNumberedTracks(tracks);
        tracks.setCurrent(QString());
        page.strTmpTrack.clear();
        // Overrides the -1 that rows found above may have set.
        core::gMultiTrackInUse = 0;
    }
    deleteTrackZero(tracks);
}

bool finishTrackRows(TrackRows& tracks, const TrackEntryPage& page, const QString& table)
{
    tracks.reread();
    platform::db::Recordset& rows = tracks.rows();
    if (rows.recordCount() == 0)
        return false;
    // The filter limits the totals to the shown track, and is lifted again before the keys are set
    // and the rows submitted.
    if (const qint32 shown = TrackRows::trackNumber(page.strTmpTrack); shown != 0) {
        rows.setFilter(TrackRows::trackFilter(shown));
        if (!tracks.empty()) {
            runTotals(rows, table);
            rows.update();
        }
        rows.clearFilter();
    }
    entry::modCOE::SetCertKeysInRs(table, rows, false);
    submitTrackRows(tracks);
    return true;
}

void writeCharterAnswers(platform::db::Recordset& row, const CharterQuestionPage& page, bool firstYearYes)
{
    const qint32 period = row.value(QStringLiteral("PERIOD_ID")).toLong();
    // Default for when neither button is selected: period 1 with the flag at -1 gives 1, period 3
    // gives 0. A selected button overrides it.
    qint32 ceased = (period == 1 || period == 2) && core::gMultiTrackInUse != 0 ? 1 : 0;
    qint32 firstYear = firstYearYes ? 1 : 0;
    if (page.optionDayYes())
        ceased = 1;
    if (page.optionDayNo())
        ceased = 0;
    if (page.optionYes())
        firstYear = 1;
    if (page.optionNo())
        firstYear = 0;
    row.setValue(QStringLiteral("CeaseOperationYN"), ceased);
    row.setValue(QStringLiteral("FirstYearOfOperationYN"), firstYear);
    row.setValue(QStringLiteral("IsMulti"), page.Single_Multi() == MultiTrackYes ? 1 : 0);
    // Zero days leave the stored number as it is.
    if (page.NumberOfSchDayST() > 0)
        row.setValue(QStringLiteral("NumberOfSchDayST"), page.NumberOfSchDayST());
    const QString siteType = page.Site_IS_Combo();
    // Any other text, such as "" with nothing picked, leaves SiteType unchanged.
    if (siteType == u"Site-based" || siteType == u"Independent Study" || siteType == u"Combination")
        row.setValue(QStringLiteral("SiteType"), siteType);
}

void clearBasicAidSupplementCheck(const core::clsGlobalParam& GParam)
{
    // The values must follow the order of the question marks. If no status row matches, nothing
    // changes.
    entry::sharedConnection().execute(
        QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                       "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
        {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, GParam.SchoolId,
            BasicAidSupplementFormNo});
}

} // namespace screens::charter
