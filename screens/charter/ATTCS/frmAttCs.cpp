#include "screens/charter/ATTCS/frmAttCs.h"

#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/ctlTabCombo.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/FormStatus.h"
#include "entry/MultiTableGroupKeys.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCS/ctlAttCs_1.h"
#include "screens/charter/ATTCS/ctlAttCs_2.h"
#include "screens/charter/CharterGradeSpans.h"
#include "screens/charter/common/AnswerEnabling.h"
#include "screens/charter/common/LeadingButton.h"
#include "screens/charter/common/PreSaveChecks.h"
#include "screens/charter/common/TotalsRunner.h"

#include <QAction>
#include <QPushButton>
#include <QStringList>

#include <array>

namespace screens::charter {

namespace {

using formulas::FormulaStep;
using formulas::FormulaTable;
using formulas::Operation;
using platform::Value;
using platform::db::Recordset;

const QString Module = QStringLiteral("frmAttCs");
const QString SingleTrackPage = QStringLiteral("ctlAttCs_11");
const QString MultiTrackPage = QStringLiteral("ctlAttCs_22");
const QString Yes = QStringLiteral("YES");
const QString No = QStringLiteral("NO");
constexpr qint32 P1 = 1;
constexpr qint32 Annual = 3;
constexpr qint32 BasicAidSupplementFormNo = 50;

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

QString trackName(qint32 number) { return TrackRows::trackName(number); }
qint32 trackNumber(const QString& name) { return TrackRows::trackNumber(name); }
QString trackFilter(qint32 number) { return TrackRows::trackFilter(number); }

const std::array<const char*, 4> LineStems{"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366"};
const std::array<const char*, 4> GradeSpans{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};

// The 41 values of a track row and of the multi-track page, days first.
const QStringList& trackValueNames()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("NumberOfSchDayMT")};
        for (const char* stem : LineStems)
            for (const char* ending : {"_Track", "_CB_Track"})
                for (const CharterSpan& span : charterSpans)
                    list << QString::fromLatin1(stem) + u'_' + QString::fromLatin1(span.span)
                            + QString::fromLatin1(ending);
        return list;
    }();
    return names;
}

QStringList spanColumns(const QString& stem, const QString& ending, bool reversed = false)
{
    QStringList columns;
    for (const char* span : GradeSpans)
        columns << stem + u'_' + QString::fromLatin1(span) + ending;
    if (reversed)
        std::reverse(columns.begin(), columns.end());
    return columns;
}

FormulaStep sum(const QString& target, QStringList operands) { return {target, Operation::Sum, std::move(operands)}; }

// The Total column of one line: the sum of its grade-span columns.
void addLineTotal(FormulaTable& steps, const char* stem, const QString& ending, bool reversed)
{
    const QString s = QString::fromLatin1(stem);
    steps.push_back(sum(s + QStringLiteral("_Total") + ending, spanColumns(s, ending, reversed)));
}

// The Total columns of the four entry lines, in their classroom-based and
// other columns: the school's own ("" and "_CB") or a track's ("_Track" and
// "_CB_Track").
void addEntryLineTotals(FormulaTable& steps, const QString& ending, const QString& courseBasedEnding)
{
    addLineTotal(steps, "RegularADA", ending, false);
    addLineTotal(steps, "RegularADA", courseBasedEnding, true);
    addLineTotal(steps, "ExtYearSpEd", ending, true);
    addLineTotal(steps, "ExtYearSpEd", courseBasedEnding, true);
    addLineTotal(steps, "SpEd_56366", ending, false);
    addLineTotal(steps, "SpEd_56366", courseBasedEnding, false);
    addLineTotal(steps, "ExtYearSpEd_56366", ending, false);
    addLineTotal(steps, "ExtYearSpEd_56366", courseBasedEnding, false);
}

frmAttCs::AllocationScreen& allocationScreen()
{
    static frmAttCs::AllocationScreen screen;
    return screen;
}

} // namespace

const QString frmAttCs::CorrectedNotice = QStringLiteral(
    "When submitting a corrected report for Attendance Charter School, any previously submitted Basic Aid "
    "Supplement Charter School reports must also be included even if there are no changes. ");
const QString frmAttCs::TrackOrderNotice = QStringLiteral("The order of tracks reported at P-2 and Annual must match.");
const QString frmAttCs::SaveBeforeAllocation = QStringLiteral(
    "Attendance Charter School data must be saved before access to ADA allocation is allowed.");

const FormulaTable& frmAttCs::schoolTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        const auto line = [&](const char* stem, const char* ending, bool reversed) {
            addLineTotal(steps, stem, QString::fromLatin1(ending), reversed);
        };
        addEntryLineTotals(steps, QString(), QStringLiteral("_CB"));
        for (const QString& ending : {QString(), QStringLiteral("_CB")})
            for (const char* span : GradeSpans) {
                QStringList operands;
                for (const char* stem : LineStems)
                    operands << QString::fromLatin1(stem) + u'_' + QString::fromLatin1(span) + ending;
                steps.push_back(sum(QStringLiteral("ADATotal_") + QString::fromLatin1(span) + ending, operands));
            }
        for (const char* span : GradeSpans) {
            const QString total = QStringLiteral("ADATotal_") + QString::fromLatin1(span);
            steps.push_back({total + QStringLiteral("_NCB"), Operation::Difference, {total, total + QStringLiteral("_CB")}});
        }
        line("ADATotal", "", false);
        line("ADATotal", "_CB", false);
        line("ADATotal", "_NCB", false);
        steps.push_back({QStringLiteral("ADA_TransK_Total"), Operation::Copy, {QStringLiteral("ADA_TransK_GradesTKTO3")}});
        steps.push_back(sum(QStringLiteral("NCBAdaTotal"),
            {QStringLiteral("NCBAdaTKTO3"), QStringLiteral("NCBAdaGrades4TO6"), QStringLiteral("NCBAdaGrades7TO8"),
                QStringLiteral("NCBAdaGrades9TO12")}));
        line("CourseBasedIndStudy", "", false);
        line("CourseBasedIndStudyNotElig", "", false);
        return steps;
    }();
    return table;
}

const FormulaTable& frmAttCs::trackTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        addEntryLineTotals(steps, QStringLiteral("_Track"), QStringLiteral("_CB_Track"));
        return steps;
    }();
    return table;
}

frmAttCs::AllocationScreen frmAttCs::setAllocationScreen(AllocationScreen screen)
{
    return std::exchange(allocationScreen(), std::move(screen));
}

entry::EntryFormDescription frmAttCs::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("ATTCS");
    description.formNumber = 507;
    description.moduleName = Module;
    // Wide enough for the pages' Total column without scrolling.
    description.windowSize = QSize(1000, 660);
    description.wideRow = true;
    description.revertWhenCheckRefused = false;
    // The save computes every total itself.
    description.runsCalculation = false;
    description.rowKey = entry::leaPeriodRowKey();
    description.pages = {
        {QStringLiteral("Regular ADA"), SingleTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCs_1(parent); }},
        {QStringLiteral("Multi Track"), MultiTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCs_2(parent); },
            [](qint32) { return true; }, false},
    };
    description.hooks.openingNotice = [](entry::EntryForm& screen) { of(screen).showNotices(); };
    description.hooks.afterLoad = [](entry::EntryForm& screen) { of(screen).loadCharter(); };
    description.hooks.checkBeforeSave = [](entry::EntryForm& screen) { return of(screen).preSaveChecks(false); };
    description.hooks.checkBeforeEditCheck = [](entry::EntryForm& screen) { return of(screen).preSaveChecks(true); };
    description.hooks.afterRowWritten = [](entry::EntryForm& screen) { of(screen).saveTracks(); };
    description.hooks.groupCertKey = [](entry::EntryForm& screen) { return of(screen).groupKey(); };
    description.hooks.afterDelete = [](entry::EntryForm& screen) { of(screen).deleteTracks(); };
    description.hooks.choosePrint = [](entry::EntryForm& screen) { return of(screen).choosePrint(); };
    return description;
}

frmAttCs& frmAttCs::of(entry::EntryForm& screen) { return static_cast<frmAttCs&>(screen); }

frmAttCs::frmAttCs(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
    , m_tracks(GParam, QStringLiteral("AttCsTrack"), trackValueNames())
{
    // "&ADA Allocation" leads the button bar.
    cmdADA = addLeadingButton(picControl, picFormheader, cmdRecalculate, cmdEditCheck, QStringLiteral("&ADA Allocation"));
    cmdADA->setObjectName(QStringLiteral("cmdADA"));
    setTabOrder(ctlTabCombo1, cmdADA);
    setTabOrder(cmdADA, cmdRecalculate);
    connect(cmdADA, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdADA_Click"), [this] { cmdADA_Click(); }); });

    ctlAttCs_1* single = singleTrackPage();
    for (auto signal : {&CharterQuestionPage::OptionDayYes, &CharterQuestionPage::TrackSelection})
        connect(single, signal, this, [this] { applyAnswerRules(); });
    connect(single, &ctlAttCs_1::OptionDayNo, this, [this] {
        core::gMultiTrackInUse = 0;
        applyAnswerRules();
    });
    connect(single, &ctlAttCs_1::OptionYes, this, [this] { bFirstYear = true; });
    connect(single, &ctlAttCs_1::OptionNo, this, [this] { bFirstYear = false; });
    connect(multiTrackPage(), &ctlAttCs_2::MultiTrackClicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("ctlAttCs_22_MultiTrackClicked"),
            [this] { m_tracks.switchTo(*multiTrackPage(), isDirty()); });
    });
}

frmAttCs::~frmAttCs() = default;

std::unique_ptr<frmAttCs> frmAttCs::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCs>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlAttCs_1* frmAttCs::singleTrackPage() const { return static_cast<ctlAttCs_1*>(page(SingleTrackPage)); }

ctlAttCs_2* frmAttCs::multiTrackPage() const { return static_cast<ctlAttCs_2*>(page(MultiTrackPage)); }

qint32 frmAttCs::charterType() const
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

void frmAttCs::loadCharter()
{
    lngSchoolID = GParam.SchoolId;
    lngDistrictID = GParam.DistrictID;
    const qint32 type = charterType();
    cmdADA->setVisible(type == 7 || type == 5);

    m_answers = CharterAnswers::read(GParam);
    m_tracks.reread();
    Recordset* entryRow = recordset();
    ctlAttCs_1* single = singleTrackPage();
    if (entryRow->eof() || entryRow->recordCount() < 1)
        bFirstYear = false;
    showCharterAnswers(*single, m_answers);

    m_tracks.showFirst(*multiTrackPage());

    if (GParam.ReportPeriod == P1 && !m_answers.ceased) {
        single->SetControlDisable(GParam);
        multiTrackPage()->SetControlDaysDisable(GParam);
        multiTrackPage()->SetControlDisable(GParam);
    }
}

void frmAttCs::showNotices()
{
    const app::frmMain* main = app::frmMain::instance();
    const bool correctedP2 = main ? main->menus.mnu_PY_P2->isChecked() : core::gPeriodMode == u"PY_P2";
    const bool correctedAnnual = main ? main->menus.mnu_PY_Annual->isChecked() : core::gPeriodMode == u"PY_ANNUAL";
    const bool annual = main ? main->menus.mnuPeriod_Annual->isChecked() : core::gPeriodMode == u"3";
    if (correctedP2 || correctedAnnual)
        platform::ui::prompter().message(appTitle(), CorrectedNotice);
    if (singleTrackPage()->Single_Multi() == Yes && (annual || correctedP2 || correctedAnnual))
        platform::ui::prompter().message(appTitle(), TrackOrderNotice);
}

bool frmAttCs::preSaveChecks(bool withAllocation)
{
    ctlAttCs_1* single = singleTrackPage();
    ctlAttCs_2* multi = multiTrackPage();
    std::vector<PreSaveRule> rules;
    if (withAllocation) {
        rules.push_back({true, true, true,
            [this] {
                if (!cmdADA->isVisibleTo(this))
                    return false;
                const auto rows = core::clsDataAccess().GetRecordset(
                    QStringLiteral("SELECT 1 FROM AttCsADAAllocation WHERE county_id = ? AND school_district_id = ? "
                                   "AND fiscal_year = ? AND period_id = ? AND SCHOOL_ID = ?"),
                    {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId},
                    core::gConnectionString, &entry::sharedConnection());
                return rows->recordCount() == 0;
            },
            QStringLiteral("Allocation must be entered")});
    } else {
        rules = commenceDateRules([single] { return single->optionYes(); },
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
    }
    const std::optional<QString> failure = firstFailure(rules, GParam.ReportPeriod);
    if (!failure)
        return true;
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    platform::ui::prompter().message(appTitle(), *failure);
    bChecksPassed = false;
    return false;
}

void frmAttCs::saveTracks()
{
    Recordset& school = *recordset();
    ctlAttCs_1* single = singleTrackPage();
    ctlAttCs_2* multi = multiTrackPage();
    core::clsDataAccess access;
    const auto submit = [&] {
        if (m_tracks.rows().editMode() != platform::db::EditMode::None)
            m_tracks.rows().update();
        access.SubmitRecordset(m_tracks.rows(), core::gConnectionString, &entry::sharedConnection());
    };
    const auto emptyView = [this] { return m_tracks.empty(); };

    if (m_tracks.rows().recordCount() > 0)
        core::gMultiTrackInUse = -1;
    const QString answer = single->Single_Multi();
    bool trackChosen = false;
    if (answer == Yes) {
        const qint32 number = trackNumber(multi->SelectedTrack());
        if (number != 0) {
            m_tracks.rows().setFilter(trackFilter(number));
            if (emptyView()) {
                m_tracks.rows().addNew();
                m_tracks.rows().setValue(QStringLiteral("COUNTY_ID"), GParam.CountyID);
                m_tracks.rows().setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), GParam.DistrictID);
                m_tracks.rows().setValue(QStringLiteral("FISCAL_YEAR"), GParam.ReportYear);
                m_tracks.rows().setValue(QStringLiteral("PERIOD_ID"), GParam.ReportPeriod);
                m_tracks.rows().setValue(QStringLiteral("SCHOOL_ID"), GParam.SchoolId);
                m_tracks.rows().setValue(QStringLiteral("TrackNumber"), number);
            }
            core::gMultiTrackInUse = -1;
            trackChosen = true;
        }
    } else if (answer == No) {
        // Every track row goes, whichever track a switch left the view on.
        m_tracks.rows().clearFilter();
        for (qint32 number = 1; number <= 5; ++number) {
            m_tracks.rows().setFilter(trackFilter(number));
            if (!emptyView()) {
                m_tracks.rows().deleteRecord();
                submit();
                m_tracks.reread();
            }
        }
        m_tracks.setCurrent(QString());
        multi->strTmpTrack.clear();
        core::gMultiTrackInUse = 0;
    }
    if (trackChosen) {
        entry::modCOE::SetValuesInRs(m_tracks.rows(), multi->Controls());
        submit();
    }
    m_tracks.rows().setFilter(trackFilter(0));
    if (!emptyView()) {
        m_tracks.rows().deleteRecord();
        submit();
        m_tracks.reread();
    }

    // The charter answers: a chosen option decides.
    const qint32 period = school.value(QStringLiteral("PERIOD_ID")).toLong();
    qint32 ceased = (period == 1 || period == 2) && core::gMultiTrackInUse != 0 ? 1 : 0;
    qint32 firstYear = bFirstYear ? 1 : 0;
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
    school.setValue(QStringLiteral("IsMulti"), answer == Yes ? 1 : 0);
    const QString siteType = single->Site_IS_Combo();
    if (siteType == u"Site-based" || siteType == u"Independent Study" || siteType == u"Combination")
        school.setValue(QStringLiteral("SiteType"), siteType);
    runTotals(school, schoolTotals());
    if (school.editMode() != platform::db::EditMode::None)
        school.update();

    m_tracks.reread();
    if (m_tracks.rows().recordCount() > 0) {
        qint32 shown = 0;
        for (qint32 i = 1; i <= 5 && shown == 0; ++i) {
            if (multi->strTmpTrack.toUpper() == trackName(i).toUpper())
                shown = i;
        }
        if (shown != 0)
            m_tracks.rows().setFilter(trackFilter(shown));
        if (!emptyView()) {
            runTotals(m_tracks.rows(), trackTotals());
            m_tracks.rows().update();
        }
        entry::modCOE::SetCertKeysInRs(QStringLiteral("AttCsTrack"), m_tracks.rows(), false);
        submit();
        bChecksPassed = true;
    }
    m_tracks.rows().clearFilter();

    entry::sharedConnection().execute(
        QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                       "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
        {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, GParam.SchoolId,
            BasicAidSupplementFormNo});
}

void frmAttCs::recordSaved()
{
    // Shown once the screen is clean, as the opening shows them: choosing the
    // lowest track is then taken, not refused as a switch with unsaved edits.
    if (!bChecksPassed)
        return;
    showStored([this] {
        platform::errors::trap(
            Module, QStringLiteral("cmdRecalculate_Click"), [this] { m_tracks.showFirst(*multiTrackPage()); });
    });
}

qint32 frmAttCs::groupKey() { return entry::modCOE::getAttCsALLGroupCertKey(GParam, *recordset(), true); }

void frmAttCs::saveRolledBack()
{
    platform::errors::trap(Module, QStringLiteral("cmdRecalculate_Click"), [this] { m_tracks.reread(); });
}

void frmAttCs::cmdEditCheck_Click()
{
    entry::EntryForm::cmdEditCheck_Click();
    if (!isDirty() && bChecksPassed && m_tracks.isRead() && m_tracks.empty())
        multiTrackPage()->SetControlDisable(GParam);
}

void frmAttCs::cmdCancel_Click()
{
    entry::EntryForm::cmdCancel_Click();
    showStored([this] {
        platform::errors::trap(
            Module, QStringLiteral("cmdCancel_Click"), [this] { m_tracks.showStored(*multiTrackPage()); });
    });
    bDataChanged = false;
    core::gTrackChangeRefused = 0;
}

bool frmAttCs::Form_QueryUnload()
{
    if (!entry::EntryForm::Form_QueryUnload())
        return false;
    core::gTrackChangeRefused = 0;
    return true;
}

void frmAttCs::cmdDelete_Click()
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

void frmAttCs::deleteTracks()
{
    const std::vector<Value> key{GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod,
        GParam.SchoolId};
    const QString where = QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                                         "AND PERIOD_ID = ? AND SCHOOL_ID = ?");
    entry::sharedConnection().execute(
        QStringLiteral("DELETE FROM AttCsTrack") + where + QStringLiteral(" AND TrackNumber BETWEEN 1 AND 5"), key);
    entry::sharedConnection().execute(QStringLiteral("DELETE FROM AttCsADAAllocation") + where, key);
}

void frmAttCs::showAfterDelete()
{
    entry::EntryForm::showAfterDelete();
    showStored([this] {
        platform::errors::trap(Module, QStringLiteral("cmdDelete_Click"), [this] {
            m_tracks.reread();
            core::gMultiTrackInUse = 0;
            ctlAttCs_2* multi = multiTrackPage();
            m_tracks.zero(*multi);
            multi->SetLEAType(GParam);
            multi->SetControlDisable(GParam);
            multi->SetControlEnable(GParam);
        });
    });
}

QString frmAttCs::choosePrint()
{
    core::gCharterReportChoice = 0;
    {
        printing::frmCharterPrint dialog;
        dialog.exec();
    }
    const auto hasRows = [this](const char* table) {
        const auto rows = core::clsDataAccess().GetRecordset(QStringLiteral("SELECT 1 FROM ")
                + QString::fromLatin1(table)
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
        return QStringLiteral("AttCs");
    case 2:
        return hasRows("AttCsTrack") ? QStringLiteral("ATTCSTRACK") : QString();
    case 3:
        return hasRows("AttCsADAAllocation") ? QStringLiteral("ATTCSADAALLOCATION") : QString();
    default:
        return QString();
    }
}

void frmAttCs::cmdADA_Click()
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

// Which days and track boxes are open follows the answers and the period.
void frmAttCs::applyAnswerRules() { screens::charter::applyAnswerRules(*singleTrackPage(), *multiTrackPage(), GParam); }

} // namespace screens::charter
