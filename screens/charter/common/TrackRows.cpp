/*
 * Keeps the track rows of one school in a recordset and copies them into the page that shows one
 * track at a time. reread has to come first, since the constructor loads nothing and the other row
 * methods use its result. The filter on the rows selects the track, and m_current names the track
 * being shown. Choosing a track on the page can lead back into switchTo, so the order of choosing,
 * filtering and copying matters in the show methods.
 */
#include "screens/charter/common/TrackRows.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "screens/charter/common/TrackEntryPage.h"

namespace screens::charter {

TrackRows::TrackRows(const core::clsGlobalParam& GParam, QString table, const QStringList& numberNames,
    const QStringList& textNames)
    : m_param(GParam)
    , m_table(std::move(table))
    , m_numberNames(numberNames)
    , m_textNames(textNames)
{
}

TrackRows::~TrackRows() = default;

QString TrackRows::trackName(qint32 number)
{
    const QStringList& names = TrackEntryPage::trackNames();
    // Numbers start at 1 and the list at 0, so 1 gives "Track A" and 5 "Track E"; 0 or 6 gives an
    // empty name.
    return number >= 1 && number <= names.size() ? names[number - 1] : QString();
}

qint32 TrackRows::trackNumber(const QString& name)
{
    const QStringList& names = TrackEntryPage::trackNames();
    for (qint32 i = 0; i < names.size(); ++i) {
        if (name == names[i])
            return i + 1;
    }
    // 0 stands for no track; the callers test for it before they filter.
    return 0;
}

QString TrackRows::trackFilter(qint32 number) { return QStringLiteral("TrackNumber = ") + QString::number(number); }

void TrackRows::reread()
{
    // The table name is the screen's own, never outside input.
    m_rows = core::clsDataAccess().GetRecordset(QStringLiteral("SELECT * FROM ") + m_table
            + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                             "AND PERIOD_ID = ? AND SCHOOL_ID = ? ORDER BY TrackNumber ASC"),
        {m_param.CountyID, m_param.DistrictID, m_param.ReportYear, m_param.ReportPeriod, m_param.SchoolId},
        core::gConnectionString, &entry::sharedConnection());
}

// The answer depends on the current filter: under a track filter it means that this track has no
// row, not that the school has none.
bool TrackRows::empty() const { return m_rows->bof() && m_rows->eof(); }

void TrackRows::zero(TrackEntryPage& page) const
{
    for (const QString& name : m_numberNames)
        page.setValue(name, 0.0);
    for (const QString& name : m_textNames)
        page.setText(name, QStringLiteral("0"));
}

void TrackRows::copyRow(TrackEntryPage& page) const
{
    for (const QString& name : m_numberNames)
        page.setValue(name, core::Utilities::FieldToDouble(m_rows->value(name)));
    for (const QString& name : m_textNames)
        page.setText(name, m_rows->value(name).toString());
}

void TrackRows::switchTo(TrackEntryPage& page, bool dirty)
{
    if (dirty) {
        // The page looks at this flag once its signal returns, and any nonzero value means
        // refused. The rows and m_current are untouched, so the edited track stays the current
        // one.
        core::gTrackChangeRefused = -1;
        page.setSelectedTrack(m_current);
        return;
    }
    const qint32 number = trackNumber(page.SelectedTrack());
    if (number == 0)
        return;
    m_current = trackName(number);
    m_rows->setFilter(trackFilter(number));
    // A track without a stored row is still taken over and shown with zeros; no row is added here.
    if (empty()) {
        zero(page);
        page.strTmpTrack = m_current;
        return;
    }
    copyRow(page);
    m_current = trackName(m_rows->value(QStringLiteral("TrackNumber")).toLong());
    // Writing the page's text tells it that the choice has been accepted, so the same track does
    // not count as a new one.
    page.strTmpTrack = m_current;
}

void TrackRows::showFirst(TrackEntryPage& page)
{
    if (empty()) {
        zero(page);
        page.ClearTrackChoice();
        m_current.clear();
        return;
    }
    // The rows are read in TrackNumber order, so without a filter a school with tracks 2 and 4
    // opens on Track B.
    m_rows->moveFirst();
    showRow(page);
}

void TrackRows::showRow(TrackEntryPage& page)
{
    // The number is read before the page's list is moved, because that move can change the filter
    // and the current row.
    const platform::Value number = m_rows->value(QStringLiteral("TrackNumber"));
    const qint32 track = number.isEmptyOrNull() ? 0 : number.toLong();
    if (track == 0)
        zero(page);
    // trackName gives an empty text for 0 or a number above 5, which leaves the list as it is.
    page.setSelectedTrack(trackName(track));
    if (track == 0)
        return;
    // The track switch may have moved the view onto the same track's row.
    if (m_rows->bof() || m_rows->eof())
        return;
    // Copying after the choice makes the stored values the last ones written to the page.
    copyRow(page);
    if (track >= 1 && track <= 5)
        m_current = trackName(track);
}

// Puts the stored figures of the shown track back on the page without touching its list. The
// filter stays on that track afterwards, and zeros appear when no track is shown or its row does
// not exist.
void TrackRows::showStored(TrackEntryPage& page)
{
    const qint32 number = trackNumber(m_current);
    if (number == 0) {
        zero(page);
        return;
    }
    m_rows->setFilter(trackFilter(number));
    if (empty()) {
        zero(page);
        return;
    }
    copyRow(page);
}

} // namespace screens::charter
