#include "screens/charter/ATTCSACD/frmAttCsACD.h"

#include "app/GetSortOrder.h"
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/MultiTableGroupKeys.h"
#include "entry/SharedConnection.h"
#include "entry/WideRowWriter.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_1.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_2.h"
#include "screens/charter/common/ChosenTrackSave.h"
#include "screens/charter/common/TrackRowSave.h"
#include "screens/charter/common/TotalsRunner.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace screens::charter {

namespace {

using platform::Value;
using platform::db::Recordset;

const QString Module = QStringLiteral("frmAttCsACD");
const QString SingleTrackPage = QStringLiteral("ctlAttCsACD_11");
const QString MultiTrackPage = QStringLiteral("ctlAttCsACD_22");
const QString TrackTable = QStringLiteral("AttCsACDTrack");
const QString SingleTrackDays = QStringLiteral("NumberOfSchDayST");
const QString CommenceDate = QStringLiteral("InstructionCommenceDate");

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
    description.pages = {
        {QStringLiteral("Regular ADA"), SingleTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsACD_1(parent); }},
        {QStringLiteral("Multi-Track"), MultiTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsACD_2(parent); },
            [](qint32) { return true; }, false},
    };
    // Reaching the end of the track page leaves the section where it is.
    description.pages[1].endMovesToNextSection = false;
    description = charterDescription(std::move(description));
    // The calculation component runs in the save of a close only.
    description.hooks.afterCalculation = [](entry::EntryForm& screen) {
        if (static_cast<frmAttCsACD&>(screen).m_closing)
            app::modValidationCalculation::CalculateForm(QStringLiteral("AttCsACD"), *screen.recordset());
    };
    return description;
}

frmAttCsACD::frmAttCsACD(QWidget* parent)
    : CharterAttendanceForm(screenDescription(),
          {.trackTable = TrackTable,
              .trackValueNames = trackValueNames(),
              .schoolReport = QStringLiteral("AttCsACD"),
              .trackReport = QStringLiteral("ATTCSACDTRACK")},
          parent)
{
}

frmAttCsACD::~frmAttCsACD() = default;

// The frame lays every page out with its enabling rule, on opening and on
// every resize. The track page's rule closes the whole page while tracks are
// in use (gMultiTrackInUse, which the charter status save sets for a
// multi-track school): laid out so, the page would stay closed for good. As
// the screen lays itself out with the single-track page's rule only, the
// flag reads clear while the frame lays the pages out.
bool frmAttCsACD::Form_Load()
{
    const qint16 flag = std::exchange(core::gMultiTrackInUse, 0);
    m_trackFlagCleared = false;
    const bool loaded = entry::EntryForm::Form_Load();
    if (!m_trackFlagCleared)
        core::gMultiTrackInUse = flag;
    return loaded;
}

void frmAttCsACD::resizeEvent(QResizeEvent* event)
{
    const qint16 flag = std::exchange(core::gMultiTrackInUse, 0);
    entry::EntryForm::resizeEvent(event);
    core::gMultiTrackInUse = flag;
}

std::unique_ptr<frmAttCsACD> frmAttCsACD::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCsACD>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlAttCsACD_1* frmAttCsACD::singleTrackPage() const { return static_cast<ctlAttCsACD_1*>(questionPage()); }

ctlAttCsACD_2* frmAttCsACD::multiTrackPage() const { return static_cast<ctlAttCsACD_2*>(trackPage()); }

void frmAttCsACD::answerChanged(bool ceasedNo)
{
    if (ceasedNo)
        m_trackFlagCleared = true;
    CharterAttendanceForm::answerChanged(ceasedNo);
}

// Whether the page's rules leave a box of the single-track page open,
// whatever the window's busy state (a busy screen is disabled as a whole).
bool frmAttCsACD::boxOpen(const QString& field) const
{
    const ctlAttCsACD_1* single = singleTrackPage();
    const QWidget* box = single->control(field);
    return box && box->isEnabledTo(single);
}

// The single-track days and commencement date, once the rules have opened
// or closed their boxes. An open box is the user's to type in: it shows what
// the school's stored row holds, and the status row's where there is no row
// or the row holds none. A multi-track school's closed days box holds 0, as
// closing it means, so that its save keeps its track rows (a stored
// single-track figure there would make the save drop every track row); any
// other closed box keeps what the rules left in it.
void frmAttCsACD::answersShown()
{
    ctlAttCsACD_1* single = singleTrackPage();
    if (hasStoredRow() && boxOpen(CommenceDate)) {
        const Value stored = recordset()->value(CommenceDate);
        const QString date = stored.isEmptyOrNull() ? QString() : stored.toString().trimmed();
        // The empty mask, stored for a box left empty, holds no date.
        if (date.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            single->setInstructionCommenceDate(date);
    }
    if (!boxOpen(SingleTrackDays)) {
        if (m_answers.multiTrack)
            single->setNumberOfSchDayST(0);
        return;
    }
    const double storedDays
        = hasStoredRow() ? core::Utilities::FieldToDouble(recordset()->value(SingleTrackDays)) : 0.0;
    single->setNumberOfSchDayST(storedDays > 0 ? storedDays : m_answers.days);
}

// A Cancel over the stored row: the status row's date in a closed box, and
// the open boxes as on opening.
void frmAttCsACD::showStatusAnswers()
{
    showStatusDate();
    answersShown();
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
    writeCharterAnswers(school, *single, bFirstYearYes);
    runTotals(school, QStringLiteral("AttCsACD"));
    if (school.editMode() != platform::db::EditMode::None)
        school.update();

    if (chosen != 0) {
        if (!dropTracks)
            writeTrackRow(chosen);
        bChecksPassed = true;
    }
    m_tracks.reread();
}

// The chosen track's row, found or added, takes the page, its totals and its
// certificate key, and is written slice by slice with its six key columns.
void frmAttCsACD::writeTrackRow(qint32 number)
{
    m_tracks.reread();
    chooseTrackRow(m_tracks, GParam, number);
    Recordset& rows = m_tracks.rows();
    entry::modCOE::SetValuesInRs(rows, multiTrackPage()->Controls());
    runTotals(rows, TrackTable);
    entry::modCOE::SetCertKeysInRs(TrackTable, rows, true);
    if (rows.editMode() != platform::db::EditMode::None)
        rows.update();
    const entry::RowKeyValues key{{QStringLiteral("FISCAL_YEAR"), Value(GParam.ReportYear)},
        {QStringLiteral("PERIOD_ID"), Value(GParam.ReportPeriod)}, {QStringLiteral("COUNTY_ID"), Value(GParam.CountyID)},
        {QStringLiteral("SCHOOL_DISTRICT_ID"), Value(GParam.DistrictID)},
        {QStringLiteral("SCHOOL_ID"), Value(GParam.SchoolId)}, {QStringLiteral("TrackNumber"), Value(number)}};
    entry::writeWideRow(entry::sharedConnection(), TrackTable, rows, key);
}

bool frmAttCsACD::Form_QueryUnload()
{
    m_closing = true;
    const auto closingEnds = qScopeGuard([this] { m_closing = false; });
    return CharterAttendanceForm::Form_QueryUnload();
}

// The save of a close numbers and counts the AttCsACD row alone; every other
// save spans the main row and the track rows.
qint32 frmAttCsACD::groupKey()
{
    Recordset& school = *recordset();
    if (!m_closing)
        return entry::modCOE::getAttCsACDGroupCertKey(GParam, school);
    GParam.NumRecord = qint16(school.recordCount());
    return entry::modCOE::GetGroupCertKey(school, app::modMain::GetSortOrder(GParam, m_description.formCode));
}

} // namespace screens::charter
