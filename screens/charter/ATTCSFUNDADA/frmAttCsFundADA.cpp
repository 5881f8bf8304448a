#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"

#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/ctlTabCombo.h"
#include "entry/FormStatus.h"
#include "entry/MultiTableGroupKeys.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCSFUNDADA/AttCsFundADATotals.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_1.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_2.h"
#include "screens/charter/common/AnswerEnabling.h"
#include "screens/charter/common/ChosenTrackSave.h"
#include "screens/charter/common/LeadingButton.h"
#include "screens/charter/common/PreSaveChecks.h"
#include "screens/charter/common/TotalsRunner.h"

#include <QAction>
#include <QPushButton>


namespace screens::charter {

namespace {

using platform::Value;
using platform::db::Recordset;

const QString Module = QStringLiteral("frmAttCsFundADA");
const QString SingleTrackPage = QStringLiteral("ctlAttCsFundADA_11");
const QString MultiTrackPage = QStringLiteral("ctlAttCsFundADA_22");
const QString SchoolTable = QStringLiteral("AttCsFundADA");
const QString TrackTable = QStringLiteral("AttCsFundADATrack");
const QString AllocationTable = QStringLiteral("AttCsFundADAAllocation");
const QString PrintFormName = QStringLiteral("FRMATTCSFUNDADA");
constexpr qint32 P1 = 1;
// The only charter type that enters its funded ADA by district of residence.
constexpr qint32 AllocatingCharterType = 1;

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

frmAttCsFundADA::AllocationScreen& allocationScreen()
{
    static frmAttCsFundADA::AllocationScreen screen;
    return screen;
}

} // namespace

const QString frmAttCsFundADA::TrackOrderNotice
    = QStringLiteral("The order of tracks reported at P-2 and Annual must match.");
const QString frmAttCsFundADA::SaveBeforeAllocation = QStringLiteral(
    "Attendance Charter School data must be saved before access to ADA allocation is allowed.");
const QString frmAttCsFundADA::AllocationMissing = QStringLiteral("Allocation must be entered");

const QStringList& frmAttCsFundADA::trackValueNames()
{
    static const QStringList names = QStringList{QStringLiteral("NumberOfSchDayMT")} + ctlAttCsFundADA_2::trackBoxes();
    return names;
}

frmAttCsFundADA::AllocationScreen frmAttCsFundADA::setAllocationScreen(AllocationScreen screen)
{
    return std::exchange(allocationScreen(), std::move(screen));
}

entry::EntryFormDescription frmAttCsFundADA::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("ATTCSFUNDADA");
    description.formNumber = 512;
    description.moduleName = Module;
    description.windowSize = QSize(920, 660);
    description.wideRow = true;
    description.revertWhenCheckRefused = false;
    // The save computes every total itself.
    description.runsCalculation = false;
    description.rowKey = entry::leaPeriodRowKey();
    description.pages = {
        {QStringLiteral("ADA"), SingleTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsFundADA_1(parent); }},
        {QStringLiteral("Multi Track"), MultiTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsFundADA_2(parent); },
            [](qint32) { return true; }, false},
    };
    description.hooks.openingNotice = [](entry::EntryForm& screen) { of(screen).showNotice(); };
    description.hooks.afterLoad = [](entry::EntryForm& screen) { of(screen).loadCharter(); };
    description.hooks.checkBeforeSave = [](entry::EntryForm& screen) { return of(screen).preSaveChecks(); };
    description.hooks.checkBeforeEditCheck = [](entry::EntryForm& screen) { return of(screen).allocationEntered(); };
    description.hooks.afterRowWritten = [](entry::EntryForm& screen) { of(screen).saveTracks(); };
    description.hooks.groupCertKey = [](entry::EntryForm& screen) { return of(screen).groupKey(); };
    description.hooks.afterDelete = [](entry::EntryForm& screen) { of(screen).deleteTracks(); };
    description.hooks.choosePrint = [](entry::EntryForm& screen) { return of(screen).choosePrint(); };
    return description;
}

frmAttCsFundADA& frmAttCsFundADA::of(entry::EntryForm& screen) { return static_cast<frmAttCsFundADA&>(screen); }

frmAttCsFundADA::frmAttCsFundADA(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
    , m_tracks(GParam, TrackTable, trackValueNames())
{
    // "&ADA Allocation" leads the button bar.
    cmdADA = addLeadingButton(picControl, picFormheader, cmdRecalculate, cmdEditCheck, QStringLiteral("&ADA Allocation"));
    cmdADA->setObjectName(QStringLiteral("cmdADA"));
    setTabOrder(ctlTabCombo1, cmdADA);
    setTabOrder(cmdADA, cmdRecalculate);
    connect(cmdADA, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdADA_Click"), [this] { cmdADA_Click(); }); });

    ctlAttCsFundADA_1* single = singleTrackPage();
    for (auto signal : {&CharterQuestionPage::OptionDayYes, &CharterQuestionPage::TrackSelection})
        connect(single, signal, this, [this] { applyAnswerRules(); });
    connect(single, &CharterQuestionPage::OptionDayNo, this, [this] {
        core::gMultiTrackInUse = 0;
        applyAnswerRules();
    });
    connect(single, &CharterQuestionPage::OptionYes, this, [this] { bFirstYearYes = true; });
    connect(single, &CharterQuestionPage::OptionNo, this, [this] { bFirstYearYes = false; });
    connect(multiTrackPage(), &TrackEntryPage::MultiTrackClicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("ctlAttCsFundADA_22_MultiTrackClicked"),
            [this] { m_tracks.switchTo(*multiTrackPage(), isDirty()); });
    });
}

frmAttCsFundADA::~frmAttCsFundADA() = default;

std::unique_ptr<frmAttCsFundADA> frmAttCsFundADA::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCsFundADA>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlAttCsFundADA_1* frmAttCsFundADA::singleTrackPage() const
{
    return static_cast<ctlAttCsFundADA_1*>(page(SingleTrackPage));
}

ctlAttCsFundADA_2* frmAttCsFundADA::multiTrackPage() const
{
    return static_cast<ctlAttCsFundADA_2*>(page(MultiTrackPage));
}

// A missing directory row or a Null type reads as no type.
qint32 frmAttCsFundADA::charterType() const
{
    const auto rows = core::clsDataAccess().GetRecordset(
        QStringLiteral("SELECT CHARTER_TYPE FROM KIV_LEAS WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                       "AND FISCAL_YEAR = ? AND SCHOOL_ID = ?"),
        {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.SchoolId}, core::gConnectionString,
        &entry::sharedConnection());
    if (rows->eof() || rows->value(0).isEmptyOrNull())
        return 0;
    return rows->value(0).toLong();
}

// The answers always come from the school's charter status row; setting them
// raises the page's answer events as clicks do.
void frmAttCsFundADA::loadCharter()
{
    bChecksPassed = true;
    lngSchoolID = GParam.SchoolId;
    lngDistrictID = GParam.DistrictID;
    cmdADA->setVisible(charterType() == AllocatingCharterType);

    m_answers = CharterAnswers::read(GParam);
    m_tracks.reread();
    const Recordset* entryRow = recordset();
    ctlAttCsFundADA_1* single = singleTrackPage();
    if (entryRow->eof() || entryRow->recordCount() < 1)
        bFirstYearYes = false;
    showCharterAnswers(*single, m_answers);

    m_tracks.showFirst(*multiTrackPage());

    // At P-1 a school that did not cease operation reports no days and no tracks.
    if (GParam.ReportPeriod == P1 && !m_answers.ceased) {
        single->SetControlDisable(GParam);
        multiTrackPage()->SetControlDaysDisable(GParam);
        multiTrackPage()->SetControlDisable(GParam);
    }
}

void frmAttCsFundADA::showNotice()
{
    const app::frmMain* main = app::frmMain::instance();
    const bool correctedP2 = main ? main->menus.mnu_PY_P2->isChecked() : core::gPeriodMode == u"PY_P2";
    const bool correctedAnnual = main ? main->menus.mnu_PY_Annual->isChecked() : core::gPeriodMode == u"PY_ANNUAL";
    const bool annual = main ? main->menus.mnuPeriod_Annual->isChecked() : core::gPeriodMode == u"3";
    if (singleTrackPage()->Single_Multi() == MultiTrackYes && (annual || correctedP2 || correctedAnnual))
        platform::ui::prompter().message(appTitle(), TrackOrderNotice);
}

void frmAttCsFundADA::applyAnswerRules()
{
    screens::charter::applyAnswerRules(*singleTrackPage(), *multiTrackPage(), GParam);
}

// The date check, then the track and days check; a refusal tells the user
// why, writes nothing and keeps the edits.
bool frmAttCsFundADA::preSaveChecks()
{
    ctlAttCsFundADA_1* single = singleTrackPage();
    ctlAttCsFundADA_2* multi = multiTrackPage();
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
    bChecksPassed = false;
    return false;
}

// Check/Save of a school that allocates its ADA insists on allocation rows;
// other schools' rows are not read.
bool frmAttCsFundADA::allocationEntered()
{
    if (!cmdADA->isVisibleTo(this))
        return true;
    const auto rows = core::clsDataAccess().GetRecordset(
        QStringLiteral("SELECT 1 FROM AttCsFundADAAllocation WHERE county_id = ? AND school_district_id = ? "
                       "AND fiscal_year = ? AND period_id = ? AND SCHOOL_ID = ?"),
        {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId},
        core::gConnectionString, &entry::sharedConnection());
    if (rows->recordCount() > 0)
        return true;
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    platform::ui::prompter().message(appTitle(), AllocationMissing);
    bChecksPassed = false;
    return false;
}

// The save's work beside the page copy: the track rows brought in line with
// the answers, the answers and totals of the school row, the shown track's
// totals and every track row's key, and form 50's check date cleared.
void frmAttCsFundADA::saveTracks()
{
    Recordset& school = *recordset();
    ctlAttCsFundADA_1* single = singleTrackPage();
    ctlAttCsFundADA_2* multi = multiTrackPage();
    saveChosenTrack(m_tracks, GParam, *multi, single->Single_Multi());
    writeCharterAnswers(school, *single, bFirstYearYes);
    runTotals(school, attCsFundADASchoolTotals());
    if (school.editMode() != platform::db::EditMode::None)
        school.update();
    if (finishTrackRows(m_tracks, *multi, attCsFundADATrackTotals(), TrackTable))
        bChecksPassed = true;
    clearBasicAidSupplementCheck(GParam);
}

void frmAttCsFundADA::recordSaved()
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

qint32 frmAttCsFundADA::groupKey() { return entry::modCOE::getAttCsFUNDGroupCertKey(GParam, *recordset(), true); }

void frmAttCsFundADA::saveRolledBack()
{
    platform::errors::trap(Module, QStringLiteral("cmdRecalculate_Click"), [this] { m_tracks.reread(); });
}

void frmAttCsFundADA::cmdCancel_Click()
{
    entry::EntryForm::cmdCancel_Click();
    showStored([this] {
        platform::errors::trap(
            Module, QStringLiteral("cmdCancel_Click"), [this] { m_tracks.showStored(*multiTrackPage()); });
    });
    bDataChanged = false;
    core::gTrackChangeRefused = 0;
}

bool frmAttCsFundADA::Form_QueryUnload()
{
    if (!entry::EntryForm::Form_QueryUnload())
        return false;
    core::gTrackChangeRefused = 0;
    return true;
}

void frmAttCsFundADA::cmdDelete_Click()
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

// The track rows of tracks 1 to 5 and the allocation rows go with the school
// row; a row of track 0 is left to the next save.
void frmAttCsFundADA::deleteTracks()
{
    const std::vector<Value> key{GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod,
        GParam.SchoolId};
    const QString where = QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                                         "AND PERIOD_ID = ? AND SCHOOL_ID = ?");
    entry::sharedConnection().execute(
        QStringLiteral("DELETE FROM AttCsFundADATrack") + where + QStringLiteral(" AND TrackNumber BETWEEN 1 AND 5"),
        key);
    entry::sharedConnection().execute(QStringLiteral("DELETE FROM AttCsFundADAAllocation") + where, key);
}

void frmAttCsFundADA::showAfterDelete()
{
    entry::EntryForm::showAfterDelete();
    showStored([this] {
        platform::errors::trap(Module, QStringLiteral("cmdDelete_Click"), [this] {
            m_tracks.reread();
            core::gMultiTrackInUse = 0;
            bFirstYearYes = false;
            ctlAttCsFundADA_2* multi = multiTrackPage();
            m_tracks.zero(*multi);
            multi->SetLEAType(GParam);
            multi->SetControlDisable(GParam);
            multi->SetControlEnable(GParam);
        });
    });
}

// The charter print choice: the school's report, its tracks' or its
// allocation's, each while it has rows; a dialog closed without a choice
// prints nothing. The dialog offers the allocation report to a type 1
// school only while it knows it is opened from this screen.
QString frmAttCsFundADA::choosePrint()
{
    core::gCharterReportChoice = 0;
    core::gCharterPrintFormName = PrintFormName;
    {
        printing::frmCharterPrint dialog;
        dialog.exec();
    }
    core::gCharterPrintFormName.clear();
    const auto hasRows = [this](const QString& table) {
        // The table names are the screen's own, never outside input.
        const auto rows = core::clsDataAccess().GetRecordset(QStringLiteral("SELECT 1 FROM ") + table
                + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                                 "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
            {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId},
            core::gConnectionString, &entry::sharedConnection());
        if (rows->recordCount() > 0)
            return true;
        platform::ui::prompter().message(appTitle(), QStringLiteral("No records to print"));
        return false;
    };
    switch (core::gCharterReportChoice) {
    case 1:
        return hasRows(SchoolTable) ? SchoolTable : QString();
    case 2:
        return hasRows(TrackTable) ? QStringLiteral("ATTCSFUNDADATRACK") : QString();
    case 3:
        return hasRows(AllocationTable) ? QStringLiteral("ATTCSFUNDADAALLOCATION") : QString();
    default:
        return QString();
    }
}

void frmAttCsFundADA::cmdADA_Click()
{
    Recordset* school = recordset();
    if (!school || school->eof() || school->recordCount() < 1) {
        platform::ui::prompter().message(appTitle(), SaveBeforeAllocation);
        return;
    }
    if (allocationScreen())
        allocationScreen()(nullptr);
    core::gGlobalParam.SchoolId = lngSchoolID;
    core::gGlobalParam.DistrictID = lngDistrictID;
    const qint32 formNo = GParam.FormNo;
    core::gGlobalParam.CopyTo(GParam);
    GParam.FormNo = formNo;
    // The certificate number, counts and dates are this screen's own, as its
    // status row holds them; the main window's are another row's.
    entry::modCOE::ReadCOEFormsStatus(GParam);
    // A save of the allocation in a correction mode is recorded when this screen closes.
    if (core::gPYCorrectionMode)
        noteSavedInCorrectionMode();
}

} // namespace screens::charter
