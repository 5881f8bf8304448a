#include "screens/charter/ATTCSACD/frmAttCsACD.h"

#include "app/frmMain.h"
#include "app/modValidationCalculation.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/MultiTableGroupKeys.h"
#include "entry/SharedConnection.h"
#include "entry/WideRowWriter.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCSACD/AttCsACDTotals.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_1.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_2.h"
#include "screens/charter/common/AnswerEnabling.h"
#include "screens/charter/common/PreSaveChecks.h"
#include "screens/charter/common/TotalsRunner.h"

#include <QAction>
#include <QScopeGuard>

namespace screens::charter {

namespace {

using platform::Value;
using platform::db::Recordset;

const QString Module = QStringLiteral("frmAttCsACD");
const QString SingleTrackPage = QStringLiteral("ctlAttCsACD_11");
const QString MultiTrackPage = QStringLiteral("ctlAttCsACD_22");
const QString TrackTable = QStringLiteral("AttCsACDTrack");

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

bool isSiteType(const QString& text)
{
    return text == u"Site-based" || text == u"Independent Study" || text == u"Combination";
}

} // namespace

const QString frmAttCsACD::TrackOrderNotice
    = QStringLiteral("The order of tracks reported at P-2 and Annual must match.");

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
    // The save computes every total itself; the calculation component runs
    // in the save of a close only.
    description.runsCalculation = false;
    description.hooks.afterCalculation = [](entry::EntryForm& screen) {
        if (of(screen).m_closing)
            app::modValidationCalculation::CalculateForm(QStringLiteral("AttCsACD"), *screen.recordset());
    };
    description.rowKey = entry::leaPeriodRowKey();
    description.pages = {
        {QStringLiteral("Regular ADA"), SingleTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsACD_1(parent); }},
        {QStringLiteral("Multi-Track"), MultiTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsACD_2(parent); },
            [](qint32) { return true; }, false},
    };
    description.hooks.openingNotice = [](entry::EntryForm& screen) { of(screen).showNotices(); };
    description.hooks.afterLoad = [](entry::EntryForm& screen) { of(screen).loadCharter(); };
    description.hooks.checkBeforeSave = [](entry::EntryForm& screen) { return of(screen).preSaveChecks(); };
    description.hooks.afterDelete = [](entry::EntryForm& screen) {
        of(screen).deleteTrackRows(QStringLiteral("TrackNumber BETWEEN 1 AND 5"));
    };
    description.hooks.choosePrint = [](entry::EntryForm& screen) { return of(screen).choosePrint(); };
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
    for (auto signal : {&CharterQuestionPage::OptionDayYes, &CharterQuestionPage::TrackSelection})
        connect(single, signal, this, [this] { applyAnswerRules(); });
    connect(single, &CharterQuestionPage::OptionDayNo, this, [this] {
        core::gMultiTrackInUse = 0;
        m_trackFlagCleared = true;
        applyAnswerRules();
    });
    connect(multiTrackPage(), &TrackEntryPage::MultiTrackClicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("ctlAttCsACD_22_MultiTrackClicked"), [this] { trackClicked(); });
    });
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

ctlAttCsACD_1* frmAttCsACD::singleTrackPage() const { return static_cast<ctlAttCsACD_1*>(page(SingleTrackPage)); }

ctlAttCsACD_2* frmAttCsACD::multiTrackPage() const { return static_cast<ctlAttCsACD_2*>(page(MultiTrackPage)); }

// The answers always come from the school's charter status row, never from
// the main row; setting them raises the page's answer events as clicks do.
void frmAttCsACD::loadCharter()
{
    bReloadTracks = true;
    m_answers = CharterAnswers::read(GParam);
    const Recordset* row = recordset();
    ctlAttCsACD_1* single = singleTrackPage();
    if (row->eof() || row->recordCount() < 1)
        bFirstYearYes = false;
    showCharterAnswers(*single, m_answers);
    // The status row's single-track days come after the rules that close the
    // days box: a multi-track school's closed box holds 0, as closing it
    // means, so that its save keeps its track rows.
    const platform::ui::GTMaskNum* days = single->box(QStringLiteral("NumberOfSchDayST"));
    if (m_answers.multiTrack && days && !days->isEnabled())
        single->setNumberOfSchDayST(0);
    m_tracks.reread();
    ctlAttCsACD_2* multi = multiTrackPage();
    showTracks([this, multi] { m_tracks.showFirst(*multi); });
    // At P-1 a school that did not cease operation reports no days and no tracks.
    if (GParam.ReportPeriod == 1 && !m_answers.ceased) {
        single->SetControlDisable(GParam);
        multi->SetControlDaysDisable(GParam);
        multi->SetControlDisable(GParam);
    }
}

void frmAttCsACD::showNotices()
{
    const app::frmMain* main = app::frmMain::instance();
    const bool correctedP2 = main ? main->menus.mnu_PY_P2->isChecked() : core::gPeriodMode == u"PY_P2";
    const bool correctedAnnual = main ? main->menus.mnu_PY_Annual->isChecked() : core::gPeriodMode == u"PY_ANNUAL";
    const bool annual = main ? main->menus.mnuPeriod_Annual->isChecked() : core::gPeriodMode == u"3";
    if (singleTrackPage()->Single_Multi() == MultiTrackYes && (annual || correctedP2 || correctedAnnual))
        platform::ui::prompter().message(appTitle(), TrackOrderNotice);
}

void frmAttCsACD::applyAnswerRules()
{
    screens::charter::applyAnswerRules(*singleTrackPage(), *multiTrackPage(), GParam);
}

void frmAttCsACD::showTracks(const std::function<void()>& step)
{
    const bool before = std::exchange(m_showingTracks, true);
    try {
        step();
    } catch (...) {
        m_showingTracks = before;
        throw;
    }
    m_showingTracks = before;
}

// A user's choice of track while the screen holds edits is refused; the
// screen's own loads are not.
void frmAttCsACD::trackClicked() { m_tracks.switchTo(*multiTrackPage(), isDirty() && !m_showingTracks); }

void frmAttCsACD::showStatusBoxes()
{
    ctlAttCsACD_1* single = singleTrackPage();
    const Value& date = m_answers.commenceDate;
    if (!date.isEmptyOrNull() && !date.toString().trimmed().isEmpty())
        single->setInstructionCommenceDate(date.toString().trimmed());
    if (platform::ui::GTMaskNum* days = single->box(QStringLiteral("NumberOfSchDayST")); days && days->isEnabled())
        single->setNumberOfSchDayST(m_answers.days);
}

// The date check, then the track and days check; a refusal tells the user
// why, writes nothing and keeps the edits.
bool frmAttCsACD::preSaveChecks()
{
    ctlAttCsACD_1* single = singleTrackPage();
    ctlAttCsACD_2* multi = multiTrackPage();
    std::vector<PreSaveRule> rules = commenceDateRules([single] { return single->optionYes(); },
        [single] { return single->InstructionCommenceDate(); }, [this] { return GParam.ReportYear; });
    const std::vector<PreSaveRule> tracksAndDays = trackAndDaysRules({
        [single] { return single->Single_Multi(); },
        [single] { return single->optionDayYes(); },
        [single] { return single->NumberOfSchDayST(); },
        [multi] { return multi->NumberOfSchDayMT(); },
        [multi] { return multi->strTmpTrack; },
        [this] { return m_answers.ceased && m_answers.multiTrack; },
    });
    rules.insert(rules.end(), tracksAndDays.begin(), tracksAndDays.end());
    const std::optional<QString> failure = firstFailure(rules, GParam.ReportPeriod);
    if (!failure)
        return true;
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    platform::ui::prompter().message(appTitle(), *failure);
    bReloadTracks = false;
    return false;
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
            showTracks([this, multi] { m_tracks.showFirst(*multi); });
        });
    });
}

void frmAttCsACD::cmdCancel_Click()
{
    entry::EntryForm::cmdCancel_Click();
    showStored([this] {
        platform::errors::trap(Module, QStringLiteral("cmdCancel_Click"), [this] {
            showStatusBoxes();
            showTracks([this] { m_tracks.showStored(*multiTrackPage()); });
        });
    });
    bDataChanged = false;
    core::gTrackChangeRefused = 0;
}

bool frmAttCsACD::Form_QueryUnload()
{
    m_closing = true;
    const auto closingEnds = qScopeGuard([this] { m_closing = false; });
    if (!entry::EntryForm::Form_QueryUnload())
        return false;
    core::gTrackChangeRefused = 0;
    return true;
}

void frmAttCsACD::cmdDelete_Click()
{
    const Recordset* rows = recordset();
    const bool nothingSaved = !rows || rows->eof() || rows->recordCount() < 1;
    entry::EntryForm::cmdDelete_Click();
    // Nothing to delete: no track is chosen, and the list still offers every track.
    if (nothingSaved) {
        m_tracks.setCurrent(QString());
        multiTrackPage()->ClearTrackChoice();
    }
}

void frmAttCsACD::showAfterDelete()
{
    entry::EntryForm::showAfterDelete();
    showStored([this] {
        platform::errors::trap(Module, QStringLiteral("cmdDelete_Click"), [this] {
            core::gMultiTrackInUse = 0;
            showStatusBoxes();
            m_tracks.reread();
            ctlAttCsACD_2* multi = multiTrackPage();
            m_tracks.zero(*multi);
            multi->SetLEAType(GParam);
            multi->SetControlDisable(GParam);
            multi->SetControlEnable(GParam);
        });
    });
}

// The charter print choice: the school's report, or its tracks' while it has
// track rows; a dialog closed without a choice prints nothing.
QString frmAttCsACD::choosePrint()
{
    core::gCharterReportChoice = 0;
    {
        printing::frmCharterPrint dialog;
        dialog.exec();
    }
    switch (core::gCharterReportChoice) {
    case 1:
        return QStringLiteral("AttCsACD");
    case 2: {
        const auto rows = core::clsDataAccess().GetRecordset(
            QStringLiteral("SELECT 1 FROM AttCsACDTrack WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                           "AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
            {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId},
            core::gConnectionString, &entry::sharedConnection());
        if (rows->recordCount() > 0)
            return QStringLiteral("ATTCSACDTRACK");
        platform::ui::prompter().message(appTitle(), QStringLiteral("No records to print"));
        return QString();
    }
    default:
        return QString();
    }
}

void frmAttCsACD::saveRolledBack()
{
    platform::errors::trap(Module, QStringLiteral("cmdRecalculate_Click"), [this] { m_tracks.reread(); });
}

qint32 frmAttCsACD::groupKey() { return entry::modCOE::getAttCsACDGroupCertKey(GParam, *recordset()); }

} // namespace screens::charter
