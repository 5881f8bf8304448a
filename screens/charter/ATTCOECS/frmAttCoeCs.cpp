#include "screens/charter/ATTCOECS/frmAttCoeCs.h"

#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/MultiTableGroupKeys.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_1.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_2.h"
#include "screens/charter/common/AnswerEnabling.h"
#include "screens/charter/common/PreSaveChecks.h"
#include "screens/charter/common/TotalsRunner.h"
#include "screens/charter/common/TrackRowSave.h"

#include <QAction>

namespace screens::charter {

namespace {

using formulas::FormulaTable;
using formulas::Operation;
using platform::db::Recordset;

const QString Module = QStringLiteral("frmAttCoeCs");
const QString SingleTrackPage = QStringLiteral("ctlAttCoeCs_11");
const QString MultiTrackPage = QStringLiteral("ctlAttCoeCs_22");
const QString TrackTable = QStringLiteral("AttCoeCsTrack");
constexpr qint32 P1 = 1;

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

const std::array<const char*, 6> TrackLines{
    "CtyGrpHome", "ClassCtyGrpHome", "JuvHallsHomes", "ClassJuvHallsHomes", "CommSchlProbation",
    "ClassCommSchlProbation"};

} // namespace

const QString frmAttCoeCs::TrackOrderNotice
    = QStringLiteral("The order of tracks reported at P-2 and Annual must match.");
const QString frmAttCoeCs::ZeroSchoolDays = QStringLiteral("Number of school days cannot equal zero");

const FormulaTable& frmAttCoeCs::trackTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        for (const char* line : TrackLines) {
            const QString stem = QString::fromLatin1(line);
            steps.push_back({stem + u'T', Operation::Sum, {stem + u'E', stem + u'H'}});
        }
        return steps;
    }();
    return table;
}

const QStringList& frmAttCoeCs::trackValueNames()
{
    static const QStringList names = QStringList{QStringLiteral("NumberOfSchDayMT")} + ctlAttCoeCs_2::trackBoxes();
    return names;
}

entry::EntryFormDescription frmAttCoeCs::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("ATTCOECS");
    description.formNumber = 511;
    description.moduleName = Module;
    description.windowSize = QSize(920, 660);
    description.wideRow = true;
    description.revertWhenCheckRefused = false;
    description.rowKey = entry::leaPeriodRowKey();
    description.pages = {
        {QStringLiteral("Elementary and High School ADA"), SingleTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCoeCs_1(parent); }},
        {QStringLiteral("Multi Track"), MultiTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCoeCs_2(parent); },
            [](qint32) { return true; }, false},
    };
    description.hooks.openingNotice = [](entry::EntryForm& screen) { of(screen).showNotice(); };
    description.hooks.afterLoad = [](entry::EntryForm& screen) { of(screen).loadCharter(); };
    description.hooks.checkBeforeSave = [](entry::EntryForm& screen) { return of(screen).preSaveChecks(); };
    description.hooks.afterRowWritten = [](entry::EntryForm& screen) { of(screen).saveTracks(); };
    description.hooks.groupCertKey = [](entry::EntryForm& screen) { return of(screen).groupKey(); };
    description.hooks.afterDelete = [](entry::EntryForm& screen) { of(screen).deleteTracks(); };
    description.hooks.choosePrint = [](entry::EntryForm& screen) { return of(screen).choosePrint(); };
    return description;
}

frmAttCoeCs& frmAttCoeCs::of(entry::EntryForm& screen) { return static_cast<frmAttCoeCs&>(screen); }

frmAttCoeCs::frmAttCoeCs(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
    , m_tracks(GParam, TrackTable, trackValueNames())
{
    ctlAttCoeCs_1* single = singleTrackPage();
    for (auto signal :
        {&CharterQuestionPage::OptionDayYes, &CharterQuestionPage::OptionDayNo, &CharterQuestionPage::TrackSelection})
        connect(single, signal, this, [this] { answerChanged(); });
    connect(single, &ctlAttCoeCs_1::OptionYes, this, [this] { bFirstYearYes = true; });
    connect(single, &ctlAttCoeCs_1::OptionNo, this, [this] { bFirstYearYes = false; });
    // Reaching the end of the track page leaves the section where it is.
    disconnect(multiTrackPage(), &entry::FieldGridControl::OnReachEnd, this, nullptr);
    connect(multiTrackPage(), &ctlAttCoeCs_2::MultiTrackClicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("ctlAttCoeCs_22_MultiTrackClicked"),
            [this] { m_tracks.switchTo(*multiTrackPage(), isDirty()); });
    });
}

frmAttCoeCs::~frmAttCoeCs() = default;

std::unique_ptr<frmAttCoeCs> frmAttCoeCs::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCoeCs>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlAttCoeCs_1* frmAttCoeCs::singleTrackPage() const { return static_cast<ctlAttCoeCs_1*>(page(SingleTrackPage)); }

ctlAttCoeCs_2* frmAttCoeCs::multiTrackPage() const { return static_cast<ctlAttCoeCs_2*>(page(MultiTrackPage)); }

// Every answer event: the track the save writes is chosen again, and which
// days and track boxes are open follows the answers and the period.
void frmAttCoeCs::answerChanged()
{
    core::gMultiTrackInUse = 0;
    applyAnswerRules(*singleTrackPage(), *multiTrackPage(), GParam);
}

void frmAttCoeCs::loadCharter()
{
    m_answers = CharterAnswers::read(GParam);
    m_tracks.reread();
    Recordset* entryRow = recordset();
    ctlAttCoeCs_1* single = singleTrackPage();
    if (entryRow->eof() || entryRow->recordCount() < 1)
        bFirstYearYes = false;
    showCharterAnswers(*single, m_answers);

    m_tracks.showFirst(*multiTrackPage());

    if (GParam.ReportPeriod == P1 && !m_answers.ceased) {
        single->SetControlDisable(GParam);
        multiTrackPage()->SetControlDaysDisable(GParam);
        multiTrackPage()->SetControlDisable(GParam);
    }
}

void frmAttCoeCs::showNotice()
{
    const app::frmMain* main = app::frmMain::instance();
    const bool correctedP2 = main ? main->menus.mnu_PY_P2->isChecked() : core::gPeriodMode == u"PY_P2";
    const bool correctedAnnual = main ? main->menus.mnu_PY_Annual->isChecked() : core::gPeriodMode == u"PY_ANNUAL";
    const bool annual = main ? main->menus.mnuPeriod_Annual->isChecked() : core::gPeriodMode == u"3";
    if (singleTrackPage()->Single_Multi() == MultiTrackYes && (annual || correctedP2 || correctedAnnual))
        platform::ui::prompter().message(appTitle(), TrackOrderNotice);
}

bool frmAttCoeCs::preSaveChecks()
{
    ctlAttCoeCs_1* single = singleTrackPage();
    ctlAttCoeCs_2* multi = multiTrackPage();
    std::vector<PreSaveRule> rules = commenceDateRules([single] { return single->optionYes(); },
        [single] { return single->InstructionCommenceDate(); }, [this] { return GParam.ReportYear; });
    std::vector<PreSaveRule> tracksAndDays = trackAndDaysRules({
        [single] { return single->Single_Multi(); },
        [single] { return single->optionDayYes(); },
        [single] { return single->NumberOfSchDayST(); },
        [multi] { return multi->NumberOfSchDayMT(); },
        [multi] { return multi->strTmpTrack; },
        [this] { return m_answers.ceased && m_answers.multiTrack; },
    });
    // This screen says it without the blank at the end.
    for (PreSaveRule& rule : tracksAndDays)
        if (rule.message == screens::charter::ZeroSchoolDays)
            rule.message = ZeroSchoolDays;
    rules.insert(rules.end(), tracksAndDays.begin(), tracksAndDays.end());
    const std::optional<QString> failure = firstFailure(rules, GParam.ReportPeriod);
    if (!failure)
        return true;
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    platform::ui::prompter().message(appTitle(), *failure);
    bChecksPassed = false;
    return false;
}

void frmAttCoeCs::saveTracks()
{
    Recordset& school = *recordset();
    ctlAttCoeCs_1* single = singleTrackPage();
    ctlAttCoeCs_2* multi = multiTrackPage();

    // The one track the save writes: the one the track page took over.
    const qint32 shown = TrackRows::trackNumber(multi->strTmpTrack);
    const QString answer = single->Single_Multi();
    if (answer == MultiTrackYes && shown != 0) {
        chooseTrackRow(m_tracks, GParam, shown);
        core::gMultiTrackInUse = -1;
        entry::modCOE::SetValuesInRs(m_tracks.rows(), multi->Controls());
        submitTrackRows(m_tracks);
    } else if (answer == MultiTrackNo) {
        deleteNumberedTracks(m_tracks);
        m_tracks.setCurrent(QString());
        multi->strTmpTrack.clear();
        core::gMultiTrackInUse = 0;
    }
    deleteTrackZero(m_tracks);

    // The charter answers: a chosen option decides.
    const qint32 period = school.value(QStringLiteral("PERIOD_ID")).toLong();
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
    school.setValue(QStringLiteral("CeaseOperationYN"), ceased);
    school.setValue(QStringLiteral("FirstYearOfOperationYN"), firstYear);
    school.setValue(QStringLiteral("ismulti"), answer == MultiTrackYes ? 1 : 0);
    const QString siteType = single->Site_IS_Combo();
    if (siteType == u"Site-based" || siteType == u"Independent Study" || siteType == u"Combination")
        school.setValue(QStringLiteral("SiteType"), siteType);
    if (school.editMode() != platform::db::EditMode::None)
        school.update();

    // The shown track's days and sums; every stored track row is keyed anew.
    m_tracks.reread();
    if (m_tracks.rows().recordCount() > 0) {
        if (shown != 0 && multi->strTmpTrack == TrackRows::trackName(shown)) {
            m_tracks.rows().setFilter(TrackRows::trackFilter(shown));
            if (!m_tracks.empty()) {
                m_tracks.rows().setValue(QStringLiteral("NumberOfSchDayMT"), multi->NumberOfSchDayMT());
                runTotals(m_tracks.rows(), trackTotals());
                m_tracks.rows().update();
            }
            m_tracks.rows().clearFilter();
        }
        entry::modCOE::SetCertKeysInRs(TrackTable, m_tracks.rows(), false);
        submitTrackRows(m_tracks);
        bChecksPassed = true;
    }
    m_tracks.rows().clearFilter();
}

void frmAttCoeCs::recordSaved()
{
    // Shown once the screen is clean, as the opening shows them: choosing the
    // lowest track is then taken, not refused as a switch with unsaved edits.
    if (!bChecksPassed)
        return;
    showStored([this] {
        platform::errors::trap(Module, QStringLiteral("cmdRecalculate_Click"), [this] {
            m_tracks.reread();
            if (m_tracks.empty())
                multiTrackPage()->SetControlDisable(GParam);
            m_tracks.showFirst(*multiTrackPage());
        });
    });
}

qint32 frmAttCoeCs::groupKey() { return entry::modCOE::getAttCoeCsGroupCertKey(GParam, *recordset()); }

void frmAttCoeCs::saveRolledBack()
{
    platform::errors::trap(Module, QStringLiteral("cmdRecalculate_Click"), [this] { m_tracks.reread(); });
}

void frmAttCoeCs::cmdCancel_Click()
{
    entry::EntryForm::cmdCancel_Click();
    showStored([this] {
        platform::errors::trap(
            Module, QStringLiteral("cmdCancel_Click"), [this] { m_tracks.showStored(*multiTrackPage()); });
    });
    bDataChanged = false;
}

void frmAttCoeCs::cmdDelete_Click()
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

void frmAttCoeCs::deleteTracks()
{
    entry::sharedConnection().execute(
        QStringLiteral("DELETE FROM AttCoeCsTrack WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                       "AND PERIOD_ID = ? AND SCHOOL_ID = ? AND TrackNumber BETWEEN 1 AND 5"),
        {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId});
}

void frmAttCoeCs::showAfterDelete()
{
    entry::EntryForm::showAfterDelete();
    showStored([this] {
        platform::errors::trap(Module, QStringLiteral("cmdDelete_Click"), [this] {
            m_tracks.reread();
            core::gMultiTrackInUse = 0;
            ctlAttCoeCs_2* multi = multiTrackPage();
            m_tracks.zero(*multi);
            multi->SetLEAType(GParam);
            multi->SetControlDisable(GParam);
            multi->SetControlEnable(GParam);
        });
    });
}

QString frmAttCoeCs::choosePrint()
{
    core::gCharterReportChoice = 0;
    {
        printing::frmCharterPrint dialog;
        dialog.exec();
    }
    switch (core::gCharterReportChoice) {
    case 1:
        return QStringLiteral("ATTCOECS");
    case 2: {
        m_tracks.reread();
        if (m_tracks.rows().recordCount() > 0)
            return QStringLiteral("ATTCOECSTRACK");
        platform::ui::prompter().message(appTitle(), QStringLiteral("No records to print"));
        return QString();
    }
    default:
        return QString();
    }
}

} // namespace screens::charter
