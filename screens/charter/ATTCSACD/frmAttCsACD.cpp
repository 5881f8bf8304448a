#include "screens/charter/ATTCSACD/frmAttCsACD.h"

#include "core/Globals.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/MultiTableGroupKeys.h"
#include "entry/SharedConnection.h"
#include "entry/WideRowWriter.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "screens/charter/ATTCSACD/AttCsACDTotals.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_1.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_2.h"
#include "screens/charter/common/TotalsRunner.h"

namespace screens::charter {

namespace {

using platform::Value;
using platform::db::Recordset;

const QString Module = QStringLiteral("frmAttCsACD");
const QString SingleTrackPage = QStringLiteral("ctlAttCsACD_11");
const QString MultiTrackPage = QStringLiteral("ctlAttCsACD_22");
const QString TrackTable = QStringLiteral("AttCsACDTrack");

bool isSiteType(const QString& text)
{
    return text == u"Site-based" || text == u"Independent Study" || text == u"Combination";
}

} // namespace

const QStringList& frmAttCsACD::trackValueNames()
{
    static const QStringList names = QStringList{QStringLiteral("NumberOfSchDayMT")} + ctlAttCsACD_2::trackBoxes();
    return names;
}

entry::EntryFormDescription frmAttCsACD::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("ATTCSACD");
    description.formNumber = 41;
    description.moduleName = Module;
    description.windowSize = QSize(920, 660);
    description.wideRow = true;
    description.revertWhenCheckRefused = false;
    description.rowKey = entry::leaPeriodRowKey();
    description.pages = {
        {QStringLiteral("Regular ADA"), SingleTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsACD_1(parent); }},
        {QStringLiteral("Multi-Track"), MultiTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsACD_2(parent); },
            [](qint32) { return true; }, false},
    };
    description.hooks.afterLoad = [](entry::EntryForm& screen) { of(screen).loadCharter(); };
    description.hooks.afterRowWritten = [](entry::EntryForm& screen) { of(screen).saveTracks(); };
    description.hooks.groupCertKey = [](entry::EntryForm& screen) { return of(screen).groupKey(); };
    return description;
}

frmAttCsACD& frmAttCsACD::of(entry::EntryForm& screen) { return static_cast<frmAttCsACD&>(screen); }

frmAttCsACD::frmAttCsACD(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
    , m_tracks(GParam, TrackTable, trackValueNames())
{
    ctlAttCsACD_1* single = singleTrackPage();
    connect(single, &CharterQuestionPage::OptionYes, this, [this] { bFirstYearYes = true; });
    connect(single, &CharterQuestionPage::OptionNo, this, [this] { bFirstYearYes = false; });
}

frmAttCsACD::~frmAttCsACD() = default;

std::unique_ptr<frmAttCsACD> frmAttCsACD::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCsACD>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlAttCsACD_1* frmAttCsACD::singleTrackPage() const { return static_cast<ctlAttCsACD_1*>(page(SingleTrackPage)); }

ctlAttCsACD_2* frmAttCsACD::multiTrackPage() const { return static_cast<ctlAttCsACD_2*>(page(MultiTrackPage)); }

void frmAttCsACD::loadCharter()
{
    bReloadTracks = true;
    const Recordset* row = recordset();
    if (row->eof() || row->recordCount() < 1) {
        bFirstYearYes = false;
        singleTrackPage()->setInstructionCommenceDate(QStringLiteral("__/__/____"));
    }
    m_tracks.reread();
    m_tracks.showFirst(*multiTrackPage());
}

// The save's work beside the page copy: the track rows brought in line with
// the pages, the answers and the totals of the main row, the chosen track's
// row written. One track per save: the one chosen on the page.
void frmAttCsACD::saveTracks()
{
    ctlAttCsACD_1* single = singleTrackPage();
    ctlAttCsACD_2* multi = multiTrackPage();
    const qint32 chosen = TrackRows::trackNumber(multi->SelectedTrack());
    if (chosen != 0)
        core::gMultiTrackInUse = -1;
    // A track's days drop the single-track row; single-track days, or no
    // track in play, drop the rows of the tracks.
    const bool dropTracks = core::gMultiTrackInUse == 0 || single->NumberOfSchDayST() > 0;
    if (dropTracks)
        deleteTrackRows(QStringLiteral("TrackNumber BETWEEN 1 AND 5"));
    if (multi->NumberOfSchDayMT() > 0)
        deleteTrackRows(QStringLiteral("TrackNumber = 0"));

    Recordset& school = *recordset();
    writeAnswers(school);
    runTotals(school, attCsACDMainTotals());
    if (school.editMode() != platform::db::EditMode::None)
        school.update();

    if (chosen != 0) {
        if (!dropTracks)
            writeTrackRow(chosen);
        bReloadTracks = true;
    }
    m_tracks.reread();
}

void frmAttCsACD::deleteTrackRows(const QString& condition)
{
    // The condition is one of the screen's own, never outside input.
    entry::sharedConnection().execute(
        QStringLiteral("DELETE FROM AttCsACDTrack WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                       "AND PERIOD_ID = ? AND SCHOOL_ID = ? AND ")
            + condition,
        {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId});
}

// The chosen track's row, found or added, takes the page, its totals and its
// certificate key, and is written slice by slice with its six key columns.
void frmAttCsACD::writeTrackRow(qint32 number)
{
    m_tracks.reread();
    Recordset& rows = m_tracks.rows();
    rows.setFilter(TrackRows::trackFilter(number));
    if (m_tracks.empty()) {
        rows.addNew();
        rows.setValue(QStringLiteral("COUNTY_ID"), GParam.CountyID);
        rows.setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), GParam.DistrictID);
        rows.setValue(QStringLiteral("FISCAL_YEAR"), GParam.ReportYear);
        rows.setValue(QStringLiteral("PERIOD_ID"), GParam.ReportPeriod);
        rows.setValue(QStringLiteral("SCHOOL_ID"), GParam.SchoolId);
        rows.setValue(QStringLiteral("TrackNumber"), number);
    }
    entry::modCOE::SetValuesInRs(rows, multiTrackPage()->Controls());
    runTotals(rows, attCsACDTrackTotals());
    entry::modCOE::SetCertKeysInRs(TrackTable, rows, true);
    if (rows.editMode() != platform::db::EditMode::None)
        rows.update();
    const entry::RowKeyValues key{{QStringLiteral("FISCAL_YEAR"), Value(GParam.ReportYear)},
        {QStringLiteral("PERIOD_ID"), Value(GParam.ReportPeriod)}, {QStringLiteral("COUNTY_ID"), Value(GParam.CountyID)},
        {QStringLiteral("SCHOOL_DISTRICT_ID"), Value(GParam.DistrictID)},
        {QStringLiteral("SCHOOL_ID"), Value(GParam.SchoolId)}, {QStringLiteral("TrackNumber"), Value(number)}};
    entry::writeWideRow(entry::sharedConnection(), TrackTable, rows, key);
}

// The answers of the single-track page into the main row: a chosen option
// decides; without one, a school that ceased is one whose tracks are in use
// at P-1 and P-2.
void frmAttCsACD::writeAnswers(Recordset& row)
{
    ctlAttCsACD_1* single = singleTrackPage();
    const qint32 period = row.value(QStringLiteral("PERIOD_ID")).toLong();
    qint32 ceased = (period == 1 || period == 2) && core::gMultiTrackInUse != 0 ? 1 : 0;
    qint32 firstYear = bFirstYearYes ? 1 : 0;
    if (single->optionDayYes())
        ceased = 1;
    if (single->optionDayNo())
        ceased = 0;
    if (single->optionYes())
        firstYear = 1;
    if (single->optionNo())
        firstYear = 0;
    row.setValue(QStringLiteral("CeaseOperationYN"), ceased);
    row.setValue(QStringLiteral("FirstYearOfOperationYN"), firstYear);
    row.setValue(QStringLiteral("IsMulti"), single->Single_Multi() == MultiTrackYes ? 1 : 0);
    if (single->NumberOfSchDayST() > 0)
        row.setValue(QStringLiteral("NumberOfSchDayST"), single->NumberOfSchDayST());
    const QString siteType = single->Site_IS_Combo();
    if (isSiteType(siteType))
        row.setValue(QStringLiteral("SiteType"), siteType);
}

void frmAttCsACD::recordSaved()
{
    // Shown once the screen is clean, as the opening shows them: choosing the
    // lowest track is then a load, never a refused switch.
    if (!bReloadTracks)
        return;
    showStored([this] {
        platform::errors::trap(Module, QStringLiteral("cmdRecalculate_Click"), [this] {
            m_tracks.reread();
            ctlAttCsACD_2* multi = multiTrackPage();
            if (m_tracks.empty())
                multi->SetControlDisable(GParam);
            m_tracks.showFirst(*multi);
        });
    });
}

void frmAttCsACD::saveRolledBack()
{
    platform::errors::trap(Module, QStringLiteral("cmdRecalculate_Click"), [this] { m_tracks.reread(); });
}

qint32 frmAttCsACD::groupKey() { return entry::modCOE::getAttCsACDGroupCertKey(GParam, *recordset()); }

} // namespace screens::charter
