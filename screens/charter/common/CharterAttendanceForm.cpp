#include "screens/charter/common/CharterAttendanceForm.h"

#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/ctlTabCombo.h"
#include "entry/FormStatus.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/common/AnswerEnabling.h"
#include "screens/charter/common/CharterQuestionPage.h"
#include "screens/charter/common/LeadingButton.h"
#include "screens/charter/common/TrackEntryPage.h"

#include <QAction>
#include <QPushButton>

#include <algorithm>

namespace screens::charter {

namespace {

using platform::Value;
using platform::db::Recordset;

constexpr qint32 P1 = 1;
const QString KeyCondition = QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                                            "AND PERIOD_ID = ? AND SCHOOL_ID = ?");

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

std::vector<Value> schoolKey(const core::clsGlobalParam& GParam)
{
    return {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId};
}

} // namespace

const QString CharterAttendanceForm::TrackOrderNotice
    = QStringLiteral("The order of tracks reported at P-2 and Annual must match.");
const QString CharterAttendanceForm::SaveBeforeAllocation = QStringLiteral(
    "Attendance Charter School data must be saved before access to ADA allocation is allowed.");
const QString CharterAttendanceForm::AllocationMissing = QStringLiteral("Allocation must be entered");

entry::EntryFormDescription CharterAttendanceForm::charterDescription(entry::EntryFormDescription description)
{
    description.wideRow = true;
    description.revertWhenCheckRefused = false;
    // The save computes every total itself.
    description.runsCalculation = false;
    description.rowKey = entry::leaPeriodRowKey();
    auto& hooks = description.hooks;
    hooks.openingNotice = [](entry::EntryForm& screen) { of(screen).showNotices(); };
    hooks.afterLoad = [](entry::EntryForm& screen) { of(screen).loadCharter(); };
    hooks.checkBeforeSave = [](entry::EntryForm& screen) { return of(screen).checkBeforeSave(); };
    hooks.checkBeforeEditCheck = [](entry::EntryForm& screen) { return of(screen).allocationEntered(); };
    hooks.afterRowWritten = [](entry::EntryForm& screen) { of(screen).saveTracks(); };
    hooks.groupCertKey = [](entry::EntryForm& screen) { return of(screen).groupKey(); };
    hooks.afterDelete = [](entry::EntryForm& screen) { of(screen).deleteScreenRows(); };
    hooks.choosePrint = [](entry::EntryForm& screen) { return of(screen).choosePrint(); };
    return description;
}

CharterAttendanceForm& CharterAttendanceForm::of(entry::EntryForm& screen)
{
    return static_cast<CharterAttendanceForm&>(screen);
}

CharterAttendanceForm::CharterAttendanceForm(
    entry::EntryFormDescription description, CharterAttendanceSetup setup, QWidget* parent)
    : entry::EntryForm(std::move(description), parent)
    , m_tracks(GParam, setup.trackTable, setup.trackValueNames)
    , m_setup(std::move(setup))
{
    const QString module = m_description.moduleName;
    if (!m_setup.allocationTable.isEmpty()) {
        // "&ADA Allocation" leads the button bar.
        cmdADA = addLeadingButton(
            picControl, picFormheader, cmdRecalculate, cmdEditCheck, QStringLiteral("&ADA Allocation"));
        cmdADA->setObjectName(QStringLiteral("cmdADA"));
        // The Tab key goes along the bar from it to Clos&e, and on round to
        // the section switcher and the page.
        QWidget* previous = cmdADA;
        for (QWidget* button : {cmdRecalculate, cmdEditCheck, cmdDelete, cmdCancel, cmdClose}) {
            setTabOrder(previous, button);
            previous = button;
        }
        connect(cmdADA, &QPushButton::clicked, this, [this, module] {
            platform::errors::guardSlot(module, QStringLiteral("cmdADA_Click"), [this] { cmdADA_Click(); });
        });
    }

    CharterQuestionPage* single = questionPage();
    for (auto signal : {&CharterQuestionPage::OptionDayYes, &CharterQuestionPage::TrackSelection})
        connect(single, signal, this, [this] { answerChanged(false); });
    connect(single, &CharterQuestionPage::OptionDayNo, this, [this] { answerChanged(true); });
    connect(single, &CharterQuestionPage::OptionYes, this, [this] { bFirstYearYes = true; });
    connect(single, &CharterQuestionPage::OptionNo, this, [this] { bFirstYearYes = false; });
    // A user's choice of track while the screen holds edits is refused; the
    // screen's own loads are not.
    connect(trackPage(), &TrackEntryPage::MultiTrackClicked, this, [this, module] {
        platform::errors::guardSlot(module, trackPage()->objectName() + QStringLiteral("_MultiTrackClicked"),
            [this] { m_tracks.switchTo(*trackPage(), isDirty() && !m_showingTracks); });
    });
}

CharterAttendanceForm::~CharterAttendanceForm() = default;

CharterQuestionPage* CharterAttendanceForm::questionPage() const
{
    return static_cast<CharterQuestionPage*>(m_pages.at(0));
}

TrackEntryPage* CharterAttendanceForm::trackPage() const { return static_cast<TrackEntryPage*>(m_pages.at(1)); }

void CharterAttendanceForm::answerChanged(bool ceasedNo)
{
    if (ceasedNo)
        core::gMultiTrackInUse = 0;
    applyAnswerRules();
}

void CharterAttendanceForm::applyAnswerRules()
{
    screens::charter::applyAnswerRules(*questionPage(), *trackPage(), GParam);
}

void CharterAttendanceForm::showTracks(const std::function<void()>& step)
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

// A missing directory row or a Null type reads as no type.
qint32 CharterAttendanceForm::charterType() const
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

// The page shows the screen's opening answers, which the checks and the P-1
// lock go by. Setting them raises the page's answer events as clicks do.
void CharterAttendanceForm::loadCharter()
{
    bChecksPassed = true;
    lngSchoolID = GParam.SchoolId;
    lngDistrictID = GParam.DistrictID;
    if (cmdADA) {
        const auto& types = m_setup.allocatingCharterTypes;
        cmdADA->setVisible(std::find(types.begin(), types.end(), charterType()) != types.end());
    }

    m_answers = CharterAnswers::read(GParam);
    m_tracks.reread();
    if (!hasStoredRow())
        bFirstYearYes = false;
    showOpeningAnswers();
    TrackEntryPage* tracks = trackPage();
    showTracks([this, tracks] { m_tracks.showFirst(*tracks); });

    lockAtP1WhileOperating();
}

// At P-1 a school that did not cease operation reports no days and no tracks.
void CharterAttendanceForm::lockAtP1WhileOperating()
{
    if (GParam.ReportPeriod != P1 || openingAnswers().ceased)
        return;
    questionPage()->SetControlDisable(GParam);
    trackPage()->SetControlDaysDisable(GParam);
    trackPage()->SetControlDisable(GParam);
}

CharterAnswers CharterAttendanceForm::openingAnswers() const { return m_answers; }

void CharterAttendanceForm::showNotices() { showTrackOrderNotice(); }

bool CharterAttendanceForm::correctionPeriodChosen()
{
    const app::frmMain* main = app::frmMain::instance();
    if (!main)
        return core::gPeriodMode == u"PY_P2" || core::gPeriodMode == u"PY_ANNUAL";
    return main->menus.mnu_PY_P2->isChecked() || main->menus.mnu_PY_Annual->isChecked();
}

void CharterAttendanceForm::showTrackOrderNotice()
{
    const app::frmMain* main = app::frmMain::instance();
    const bool annual = main ? main->menus.mnuPeriod_Annual->isChecked() : core::gPeriodMode == u"3";
    if (questionPage()->Single_Multi() == MultiTrackYes && (annual || correctionPeriodChosen()))
        platform::ui::prompter().message(appTitle(), TrackOrderNotice);
}

// The date check, then the track and days check.
std::vector<PreSaveRule> CharterAttendanceForm::saveRules()
{
    CharterQuestionPage* single = questionPage();
    TrackEntryPage* tracks = trackPage();
    std::vector<PreSaveRule> rules = commenceDateRules([single] { return single->optionYes(); },
        [single] { return single->InstructionCommenceDate(); }, [this] { return GParam.ReportYear; });
    const std::vector<PreSaveRule> tracksAndDays = trackAndDaysRules({
        [single] { return single->Single_Multi(); },
        [single] { return single->optionDayYes(); },
        [single] { return single->NumberOfSchDayST(); },
        [tracks] { return tracks->NumberOfSchDayMT(); },
        [tracks] { return tracks->strTmpTrack; },
        [this] {
            const CharterAnswers answers = openingAnswers();
            return answers.ceased && answers.multiTrack;
        },
    });
    rules.insert(rules.end(), tracksAndDays.begin(), tracksAndDays.end());
    return rules;
}

bool CharterAttendanceForm::checkBeforeSave()
{
    const std::optional<QString> failure = firstFailure(saveRules(), GParam.ReportPeriod);
    return !failure || refuse(*failure);
}

// Check/Save of a school that allocates its ADA insists on allocation rows;
// other schools' rows are not read.
bool CharterAttendanceForm::allocationEntered()
{
    if (!cmdADA || !cmdADA->isVisibleTo(this) || hasRows(m_setup.allocationTable))
        return true;
    return refuse(AllocationMissing);
}

// A refusal tells the user why, writes nothing and keeps the edits.
bool CharterAttendanceForm::refuse(const QString& message)
{
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    platform::ui::prompter().message(appTitle(), message);
    bChecksPassed = false;
    return false;
}

void CharterAttendanceForm::recordSaved()
{
    // Shown once the screen is clean, as the opening shows them: choosing the
    // lowest track is then a load, never a refused switch.
    if (!bChecksPassed)
        return;
    showStored([this] {
        platform::errors::trap(m_description.moduleName, QStringLiteral("cmdRecalculate_Click"), [this] {
            showTracksAfterSave();
            lockAtP1WhileOperating();
        });
    });
}

void CharterAttendanceForm::showTracksAfterSave()
{
    m_tracks.reread();
    TrackEntryPage* tracks = trackPage();
    if (m_tracks.empty())
        tracks->SetControlDisable(GParam);
    showTracks([this, tracks] { m_tracks.showFirst(*tracks); });
}

void CharterAttendanceForm::saveRolledBack()
{
    platform::errors::trap(
        m_description.moduleName, QStringLiteral("cmdRecalculate_Click"), [this] { m_tracks.reread(); });
}

void CharterAttendanceForm::cmdCancel_Click()
{
    entry::EntryForm::cmdCancel_Click();
    showStored([this] {
        platform::errors::trap(m_description.moduleName, QStringLiteral("cmdCancel_Click"), [this] {
            if (hasStoredRow())
                showStatusAnswers();
            else
                showOpeningAnswers();
            showTracks([this] { m_tracks.showStored(*trackPage()); });
            lockAtP1WhileOperating();
        });
    });
    bDataChanged = false;
    core::gTrackChangeRefused = 0;
}

bool CharterAttendanceForm::Form_QueryUnload()
{
    if (!entry::EntryForm::Form_QueryUnload())
        return false;
    core::gTrackChangeRefused = 0;
    return true;
}

void CharterAttendanceForm::cmdDelete_Click()
{
    const bool nothingSaved = !hasStoredRow();
    entry::EntryForm::cmdDelete_Click();
    // Nothing to delete: no track is chosen, and the list still offers every track.
    if (nothingSaved) {
        m_tracks.setCurrent(QString());
        trackPage()->ClearTrackChoice();
    }
}

// The track rows of tracks 1 to 5 and the allocation rows go with the school
// row, in the delete's transaction; a row of another track number stays.
void CharterAttendanceForm::deleteScreenRows()
{
    deleteTrackRows(QStringLiteral("TrackNumber BETWEEN 1 AND 5"));
    // The table name is the screen's own, never outside input.
    if (!m_setup.allocationTable.isEmpty())
        entry::sharedConnection().execute(
            QStringLiteral("DELETE FROM ") + m_setup.allocationTable + KeyCondition, schoolKey(GParam));
}

void CharterAttendanceForm::deleteTrackRows(const QString& condition)
{
    // The table and the condition are the screen's own, never outside input.
    entry::sharedConnection().execute(
        QStringLiteral("DELETE FROM ") + m_setup.trackTable + KeyCondition + QStringLiteral(" AND ") + condition,
        schoolKey(GParam));
}

void CharterAttendanceForm::showAfterDelete()
{
    entry::EntryForm::showAfterDelete();
    showStored([this] {
        platform::errors::trap(m_description.moduleName, QStringLiteral("cmdDelete_Click"), [this] {
            core::gMultiTrackInUse = 0;
            bFirstYearYes = false;
            showOpeningAnswers();
            m_tracks.reread();
            TrackEntryPage* tracks = trackPage();
            m_tracks.zero(*tracks);
            tracks->SetLEAType(GParam);
            tracks->SetControlDisable(GParam);
            tracks->SetControlEnable(GParam);
            // No track is remembered once its row is gone: the next save of a
            // multi-track school asks for one instead of storing the school
            // without its track.
            m_tracks.setCurrent(QString());
            tracks->ClearTrackChoice();
            lockAtP1WhileOperating();
        });
    });
}

void CharterAttendanceForm::showStatusAnswers() { showStatusDate(); }

void CharterAttendanceForm::showOpeningAnswers()
{
    showCharterAnswers(*questionPage(), openingAnswers());
    answersShown();
}

bool CharterAttendanceForm::hasStoredRow() const
{
    const Recordset* row = recordset();
    return row && !row->eof() && row->recordCount() > 0;
}

void CharterAttendanceForm::showStatusDate()
{
    const Value& date = m_answers.commenceDate;
    if (!date.isEmptyOrNull() && !date.toString().trimmed().isEmpty())
        questionPage()->setInstructionCommenceDate(date.toString().trimmed());
}

bool CharterAttendanceForm::hasRows(const QString& table) const
{
    // The table names are the screen's own, never outside input.
    const auto rows = core::clsDataAccess().GetRecordset(QStringLiteral("SELECT 1 FROM ") + table + KeyCondition,
        schoolKey(GParam), core::gConnectionString, &entry::sharedConnection());
    return rows->recordCount() > 0;
}

// The charter print choice: the school's report, its tracks' or its
// allocation's, the last two each while it has rows; a dialog closed
// without a choice prints nothing.
QString CharterAttendanceForm::choosePrint()
{
    core::gCharterReportChoice = 0;
    core::gCharterPrintFormName = m_setup.printFormName;
    {
        printing::frmCharterPrint dialog;
        dialog.exec();
    }
    core::gCharterPrintFormName.clear();
    const auto printed = [this](const QString& report, const QString& table) {
        if (report.isEmpty())
            return QString();
        if (table.isEmpty() || hasRows(table))
            return report;
        platform::ui::prompter().message(appTitle(), QStringLiteral("No records to print"));
        return QString();
    };
    switch (core::gCharterReportChoice) {
    case 1:
        return printed(m_setup.schoolReport, m_setup.schoolReportNeedsRow ? m_description.formCode : QString());
    case 2:
        return printed(m_setup.trackReport, m_setup.trackTable);
    case 3:
        return printed(m_setup.allocationReport, m_setup.allocationTable);
    default:
        return QString();
    }
}

const CharterAttendanceForm::AllocationScreen& CharterAttendanceForm::allocationScreen() const
{
    static const AllocationScreen none;
    return none;
}

void CharterAttendanceForm::cmdADA_Click()
{
    if (!hasStoredRow()) {
        platform::ui::prompter().message(appTitle(), SaveBeforeAllocation);
        return;
    }
    if (const AllocationScreen& screen = allocationScreen())
        screen(nullptr);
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
