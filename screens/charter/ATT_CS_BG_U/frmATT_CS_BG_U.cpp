/*
 * Runs an entry form over a set of stored lines, with a page of answers and figures and a page of
 * days of operation. The base class drives loading, saving and moving, and calls back through the
 * hooks in screenDescription. Writing to the pages can raise the same events as a click, so the
 * showing steps reset bDataChanged and gTrackChangeRefused when done. Flags among the core globals
 * hold -1 for true and 0 for false. A cease-operation answer of No zeroes days in rsEntry only,
 * and its dirty state tells later steps to read the lines again.
 */
#include "screens/charter/ATT_CS_BG_U/frmATT_CS_BG_U.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/ctlTabCombo.h"
#include "core/modWinHelp.h"
#include "entry/SharedConnection.h"
#include "entry/StatusRowLines.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"
#include "platform/value/KeyedCollection.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantRows.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantSaveChecks.h"
#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_3.h"
#include "screens/charter/ATT_CS_BG_U/ctlAttCsBgu.h"
#include "screens/dialogs/CurrentLeaRow.h"
#include "screens/dialogs/frmNewRec.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace screens::charter {

namespace {

using entry::RecordKey;
using platform::Value;
using platform::db::Recordset;
namespace rows = BlockGrantRows;

const QString Module = QStringLiteral("frmATT_CS_BG_U");
const QString FormCode = QStringLiteral("ATT_CS_BG_U");
// The two page names serve both to register the pages and to find them again in gradeSpanPage and
// daysPage, so they must stay the same in both places.
const QString GradeSpanPage = QStringLiteral("ctlAttCsBgu1");
const QString DaysPage = QStringLiteral("ctlATT_CS_BG_U_33");
const QString FirstTrack = QStringLiteral("Track A");
constexpr qint32 FormNumber = 45;
constexpr qint32 Annual = 3;
// The title's row above the button bar, in twips.
constexpr int TitleHeight = 300;

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }
void tell(const QString& text) { platform::ui::prompter().message(appTitle(), text); }

// Gives 0 for a key that is too short, so an empty key yields ids of 0 and not a read past its
// end.
qint32 idOf(const RecordKey& key, std::size_t index) { return index < key.size() ? key[index].toLong() : 0; }

// A line of the kind chosen in the new-record dialog, in the LEA's own county
// and district; its form number is 45 for a unified district, else 43.
std::optional<RecordKey> chooseLine(entry::MultiRecordEntryForm& screen)
{
    // The dialog answers through globals, so the kind is kept here to be put back if no line comes
    // of it.
    const qint16 shown = core::gBlockGrantType;
    // Both ids start at 0, so a dialog left without a choice fails the test below and no ids of an
    // earlier choice are taken for new ones.
    core::gNewRecResCountyID = 0;
    core::gNewRecResDistrictID = 0;
    core::gNewRecTableName = FormCode;
    {
        dialogs::frmNewRec dialog(&screen);
        dialog.GParam = screen.GParam;
        dialog.exec();
    }
    core::gNewRecTableName.clear();
    if (core::gNewRecResCountyID < 1 || core::gNewRecResDistrictID < 1) {
        // A kind the dialog refused or that was not taken is not the kind of
        // the line shown.
        core::gBlockGrantType = shown;
        return std::nullopt;
    }
    const qint32 formNo = core::gGlobalParam.DistrictType == QLatin1String("UNIFIED") ? 45 : 43;
    // The order must match description.recordKey. Kind 1 in district 7 of county 3, in a unified
    // district, gives {3, 7, 1, 45}.
    return RecordKey{Value(core::gNewRecResCountyID), Value(core::gNewRecResDistrictID),
        Value(int(core::gBlockGrantType)), Value(formNo)};
}

} // namespace

const QString frmATT_CS_BG_U::DaysReminder = QStringLiteral("If you select Yes, days of operation must be reported.");
const QString frmATT_CS_BG_U::PriorPeriodNotPassed
    = QStringLiteral("Prior period has not passed the edit check process.\r\nCannot process edit check(s) now.");
const QString frmATT_CS_BG_U::NoSecondPeriodData = QStringLiteral(
    "Data not available for second period. No data should be reported in the tracks.\r\n"
    "Cannot process edit check(s) now.");

// Gathers what sets this screen apart from other multi-line forms. The hooks capture nothing; they
// receive the screen as a base reference and reach this class through of().
entry::MultiRecordEntryFormDescription frmATT_CS_BG_U::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    entry::EntryFormDescription& form = description.form;
    form.formCode = FormCode;
    form.formNumber = FormNumber;
    form.moduleName = Module;
    form.windowSize = QSize(740, 520);
    form.rowKey = entry::leaPeriodRowKey();
    form.wideRow = true;
    // A refused save keeps what was typed; the pages' enabling follows the
    // line shown, not the layout.
    form.revertWhenCheckRefused = false;
    // Because of this, the steps here must call setPagesEnablingRule themselves after showing a
    // line.
    form.runsSetLEAType = false;
    form.pages = {
        {QStringLiteral("Elementary and High School"), GradeSpanPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsBgu(parent); }},
        {QStringLiteral("Days of Operation"), DaysPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlATT_CS_BG_U_3(parent); },
            [](qint32) { return true; }, false},
    };
    form.hooks.checkBeforeSave = [](entry::EntryForm& screen) {
        return of(static_cast<entry::MultiRecordEntryForm&>(screen)).saveChecks();
    };
    // Runs on the screen once a calculation is over, while the hook below it decides what follows
    // a save.
    form.hooks.afterCalculation = [](entry::EntryForm& screen) {
        of(static_cast<entry::MultiRecordEntryForm&>(screen)).resetAnnualCheck();
    };
    form.hooks.checkAfterSave = [](entry::EntryForm& screen) {
        return of(static_cast<entry::MultiRecordEntryForm&>(screen)).annualGate();
    };
    // Hands the edit checks the single-track answer as the page shows it at that moment, not as
    // stored.
    form.hooks.editCheckParameters = [](entry::EntryForm& screen, platform::KeyedCollection& parameters) {
        const bool single = of(static_cast<entry::MultiRecordEntryForm&>(screen)).daysPage()->SingleTrack();
        parameters.add(Value(single), QStringLiteral("SingleTrack"));
    };
    form.hooks.afterDelete = [](entry::EntryForm& screen) {
        of(static_cast<entry::MultiRecordEntryForm&>(screen)).deleteSchoolRow();
    };
    // Tab 1 opens topic 451 and tab 2 opens 452; on other tabs nothing opens.
    form.hooks.help = [](entry::EntryForm& screen) {
        const qint16 index = screen.ctlTabCombo1->CurrentIndex();
        if (index == 1 || index == 2)
            core::modWinHelp::ShowHelpTopic(1, index == 1 ? 451 : 452);
    };

    // The slots are read by number elsewhere: 0 and 1 for the residence, 2 for the kind, 3 for the
    // form number. Reordering them would break idOf's callers and deleteSchoolRow.
    description.recordKey = {QStringLiteral("RES_COUNTY_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_ID"),
        QStringLiteral("TYPE"), QStringLiteral("FORM_NO")};
    // The school's companion row is no line.
    description.readCondition = entry::statusRowLinesCondition(FormCode);
    // The bar: the counter between Move Previous and Move Next, then Add New,
    // Delete, Save, Check/Save, Cancel, Close.
    description.recordBar = entry::counterBetweenMovesRecordBar();
    description.chooseNewRecord = &chooseLine;
    // Clears the same three globals that chooseLine fills, and leaves gBlockGrantType alone, since
    // it belongs to the line shown.
    description.forgetChoice = [] {
        core::gNewRecResCountyID = 0;
        core::gNewRecResDistrictID = 0;
        core::gNewRecTableName.clear();
    };
    // No page shows the residence: it is the LEA's own.
    description.showRecordKey = [](entry::FieldGridControl&, const RecordKey&) {};
    // The kind of the line shown (gBlockGrantType) is set where the line
    // changes, not at each activation: the dialog's choice must outlive it.
    description.recordToContext = [](core::clsGlobalParam& GParam, const RecordKey& key, const Recordset*) {
        GParam.RescountyId = idOf(key, 0);
        GParam.ReschdistId = idOf(key, 1);
    };
    description.recordShown = [](entry::MultiRecordEntryForm& screen) { of(screen).ShowCurrentRecord(); };
    description.newRecordShown = [](entry::MultiRecordEntryForm& screen) { of(screen).showNewRecord(); };
    description.listedDistrict = [] {
        return entry::MultiRecordEntryFormDescription::ListedLea{dialogs::currentLeaText(QStringLiteral("district_id")),
            dialogs::currentLeaText(QStringLiteral("School_id"))};
    };
    return description;
}

// An unchecked downcast. It holds because the constructor below passes the description to its own
// base, but not while that base constructor still runs, when this class's members do not exist
// yet.
frmATT_CS_BG_U& frmATT_CS_BG_U::of(entry::MultiRecordEntryForm& screen) { return static_cast<frmATT_CS_BG_U&>(screen); }

frmATT_CS_BG_U::frmATT_CS_BG_U(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
    // The title runs over the button bar.
    const int titleHeight = platform::ui::twipsToPixels(TitleHeight, platform::ui::screenScale(this));
    // The header grows by the same height as the bar moves down, so the bar keeps its place within
    // the header.
    picFormheader->resize(picFormheader->width(), picFormheader->height() + titleHeight);
    picControl->move(picControl->x(), picControl->y() + titleHeight);
    lblTitle = new QLabel(picFormheader);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    // Fills the space above the bar, so it has to follow the move of picControl; before it, y()
    // would give the old height.
    lblTitle->setGeometry(0, 0, picFormheader->width(), picControl->y());
    connectPageEvents();
}

frmATT_CS_BG_U::~frmATT_CS_BG_U() = default;

// Returns null when loading is refused, and the half-opened screen is destroyed with the local
// pointer. Otherwise the caller owns it.
std::unique_ptr<frmATT_CS_BG_U> frmATT_CS_BG_U::open(QWidget* parent)
{
    auto screen = std::make_unique<frmATT_CS_BG_U>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlAttCsBgu* frmATT_CS_BG_U::gradeSpanPage() const { return static_cast<ctlAttCsBgu*>(page(GradeSpanPage)); }

ctlATT_CS_BG_U_3* frmATT_CS_BG_U::daysPage() const { return static_cast<ctlATT_CS_BG_U_3*>(page(DaysPage)); }

// Both pages must exist by now, as the connections are made on the pointers that page() returns.
void frmATT_CS_BG_U::connectPageEvents()
{
    // Builds a slot that runs one member function under guardSlot with its procedure name. The
    // inner lambda copies what it needs, because handle itself is gone when an event arrives.
    const auto handle = [this](const QString& procedure, void (frmATT_CS_BG_U::*step)()) {
        return [this, procedure, step] { platform::errors::guardSlot(Module, procedure, [this, step] { (this->*step)(); }); };
    };
    ctlAttCsBgu* first = gradeSpanPage();
    connect(first, &ctlAttCsBgu::OptionFirstYearYes, this,
        handle(QStringLiteral("ctlAttCsBgu1_OptionFirstYearYes"), &frmATT_CS_BG_U::markChanged));
    connect(first, &ctlAttCsBgu::OptionFirstYearNo, this,
        handle(QStringLiteral("ctlAttCsBgu1_OptionFirstYearNo"), &frmATT_CS_BG_U::markChanged));
    connect(first, &ctlAttCsBgu::OptionDayYes, this,
        handle(QStringLiteral("ctlAttCsBgu1_OptionDayYes"), &frmATT_CS_BG_U::optionDayYes));
    connect(first, &ctlAttCsBgu::OptionDayNo, this,
        handle(QStringLiteral("ctlAttCsBgu1_OptionDayNo"), &frmATT_CS_BG_U::optionDayNo));
    ctlATT_CS_BG_U_3* days = daysPage();
    connect(days, &ctlATT_CS_BG_U_3::SingleTrackCheck, this,
        handle(QStringLiteral("ctlATT_CS_BG_U_33_SingleTrackCheck"), &frmATT_CS_BG_U::singleTrackCheck));
    connect(days, &ctlATT_CS_BG_U_3::MultiTrackCheck, this,
        handle(QStringLiteral("ctlATT_CS_BG_U_33_MultiTrackCheck"), &frmATT_CS_BG_U::multiTrackCheck));
    connect(days, &ctlATT_CS_BG_U_3::MultiTrackClicked, this,
        handle(QStringLiteral("ctlATT_CS_BG_U_33_MultiTrackClicked"), &frmATT_CS_BG_U::multiTrackClicked));
}

// The base load comes first, since the answers and the days depend on rows being read. If it
// returns false, nothing else is touched.
bool frmATT_CS_BG_U::Form_Load()
{
    core::gTrackChangeRefused = 0;
    m_shownTrack.clear();
    if (!MultiRecordEntryForm::Form_Load())
        return false;
    // Input is held off while answers and days are filled in, and given back only after flags,
    // position and enabling are settled.
    core::Utilities::ScreenMouseEnabled(false);
    setEnabled(false);
    platform::errors::trap(Module, QStringLiteral("Form_Load"), [this] {
        if (hasRecords()) {
            showSchoolAnswers();
            // Must follow showSchoolAnswers, which sets this flag to 0 for an answer of No; at
            // Annual the days are required whatever the answer.
            if (GParam.ReportPeriod == Annual)
                core::gDaysOfOperationRequired = -1;
            // The answers may have cleared the lines' days: the days page shows them as they now are.
            ShowCurrentRecord();
            // Set after ShowCurrentRecord, which clears it. It lasts until another line is shown,
            // and optionDayYes uses it to decide on the reminder.
            bOpenedWithRows = true;
        } else {
            showEmptyAnswers();
        }
    });
    // Filling in the answers can raise the events that call markChanged, though nobody has typed
    // anything; without this reset the form would open as changed.
    bDataChanged = false;
    core::gTrackChangeRefused = 0;
    ShowRecordPosition();
    // Without records the rule is run by showEmptyAnswers, and there at Annual only.
    if (hasRecords())
        setPagesEnablingRule();
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    return true;
}

void frmATT_CS_BG_U::setPagesEnablingRule()
{
    gradeSpanPage()->SetLEAType(GParam);
    daysPage()->SetLEAType(GParam);
}

// Gives 0 without records, because rsEntry has no current row to read the kind from.
void frmATT_CS_BG_U::SetBlockGrantType()
{
    core::gBlockGrantType = hasRecords() ? qint16(rsEntry->value(QStringLiteral("TYPE")).toLong()) : qint16(0);
}

void frmATT_CS_BG_U::ShowBlockGrantTitle() { lblTitle->setText(rows::titleOf(core::gBlockGrantType)); }

// Reads the answers from the school's own row (TYPE = 2), not from the line shown, and moves both
// pages' flags to match. The first-year answer is not read: it follows from whether the stored
// date is valid.
void frmATT_CS_BG_U::showSchoolAnswers()
{
    const auto school = core::clsDataAccess().GetRecordset(
        QStringLiteral("SELECT Dater, OptionDay FROM ATT_CS_BG_U WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                       "AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND SCHOOL_ID = ? AND TYPE = 2"),
        {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId},
        core::gConnectionString, &entry::sharedConnection());
    // Without the school's row: no date, first year No, cease operation No.
    QString dater = rows::EmptyDate;
    bool ceased = false;
    if (!school->eof()) {
        // Values are fetched by place, so 0 is Dater and 1 is OptionDay as long as the SELECT
        // keeps that order.
        const Value date = school->value(0);
        if (!date.isEmptyOrNull())
            dater = date.toString();
        const Value option = school->value(1);
        // Only a stored 1 means Yes; null, empty and other numbers count as No.
        ceased = !option.isEmptyOrNull() && option.toDouble() == 1.0;
    }
    ctlAttCsBgu* first = gradeSpanPage();
    first->setDater(dater);
    const bool firstYear = IsValidDateText(dater);
    first->setOptionFirstYearYes(firstYear);
    first->setOptionFirstYearNo(!firstYear);
    first->setOptionDayYes(ceased);
    // If No was not chosen before, this raises OptionDayNo at once, and its handler zeroes the
    // days of the loaded lines in memory. Callers that show days must do so after this.
    first->setOptionDayNo(!ceased);
    // Written last, because the events raised above may set the same flags, and an answer that did
    // not change raises no event to set them.
    core::gDaysOfOperationRequired = ceased ? -1 : 0;
    core::gCeaseOperationYes = ceased ? -1 : 0;
}

// The starting answers when there is no line: first year No, no date, and cease operation Yes at
// Annual but No in other periods.
void frmATT_CS_BG_U::showEmptyAnswers()
{
    ctlAttCsBgu* first = gradeSpanPage();
    first->setOptionFirstYearNo(true);
    first->setDater(rows::EmptyDate);
    const bool annual = GParam.ReportPeriod == Annual;
    first->setOptionDayYes(annual);
    first->setOptionDayNo(!annual);
    core::gDaysOfOperationRequired = annual ? -1 : 0;
    core::gCeaseOperationYes = annual ? -1 : 0;
    if (annual)
        setPagesEnablingRule();
}

// Shows the line rsEntry stands on, or an empty days page without records. It does not touch the
// answers, which belong to the school.
void frmATT_CS_BG_U::ShowCurrentRecord()
{
    bDataChanged = false;
    bOpenedWithRows = false;
    // The line's own track is shown, whatever switch was refused before.
    core::gTrackChangeRefused = 0;
    ctlATT_CS_BG_U_3* days = daysPage();
    if (!hasRecords()) {
        core::gBlockGrantType = 0;
        ShowBlockGrantTitle();
        days->trackList()->setCurrentIndex(-1);
        days->setNumberOfSchDayST(0.0);
        for (const QString& quantity : TrackQuantity())
            days->setValue(quantity, 0.0);
        m_shownTrack.clear();
        core::gTrackChangeRefused = 0;
        return;
    }
    SetBlockGrantType();
    ShowBlockGrantTitle();
    showLineDays();
    // Cleared a second time, in case writing to the days page raised an event that marked a
    // change.
    bDataChanged = false;
    core::gTrackChangeRefused = 0;
}

// Chooses the view from the stored figures: track days open the multi-track view, a positive
// single-track figure the single-track view, and with no days at all neither option is set.
void frmATT_CS_BG_U::showLineDays()
{
    ctlATT_CS_BG_U_3* days = daysPage();
    Recordset& line = *rsEntry;
    if (rows::hasNoDays(line)) {
        days->setSingleTrack(false);
        days->setMultiTrack(false);
    }
    const Value waiver = line.value(QStringLiteral("ChkQ47"));
    // The box is ticked for a stored figure above 0; null and empty leave it off.
    days->setQ47(!waiver.isEmptyOrNull() && waiver.toDouble() > 0.0 ? 1 : 0);
    if (rows::hasTrackDays(line)) {
        days->setMultiTrack(true);
        days->setSingleTrack(false);
        // Shown by code, not switched to: its figures are written below.
        m_shownTrack = FirstTrack;
        // If this raises MultiTrackClicked, the handler finds the chosen track equal to
        // m_shownTrack and returns without treating it as a switch.
        days->setSelectedTrack(FirstTrack);
        // The letter must match FirstTrack; the other tracks are shown through multiTrackClicked
        // when they are chosen.
        rows::showTrack(*days, line, QStringLiteral("A"));
    } else {
        // The single-track view: its days, no track.
        m_shownTrack.clear();
        for (const QString& quantity : TrackQuantity())
            days->setValue(quantity, 0.0);
        const Value single = line.value(QStringLiteral("NumberOfSchDayST"));
        days->setNumberOfSchDayST(single.isEmptyOrNull() ? 0.0 : single.toDouble());
        if (days->NumberOfSchDayST() > 0.0) {
            days->setSingleTrack(true);
            days->setMultiTrack(false);
            // Called directly, so the track list is emptied whether or not setting the option
            // raised an event.
            singleTrackCheck();
        }
    }
}

void frmATT_CS_BG_U::showNewRecord()
{
    // The new line is not in rsEntry yet, so its kind comes from slot 2 of the key shown and
    // SetBlockGrantType would give that of another line.
    core::gBlockGrantType = qint16(idOf(shownKey(), 2));
    ctlATT_CS_BG_U_3* days = daysPage();
    days->trackList()->setCurrentIndex(-1);
    days->setNumberOfSchDayST(0.0);
    for (const QString& quantity : TrackQuantity())
        days->setValue(quantity, 0.0);
    m_shownTrack.clear();
    // The school's answers hold for the new line too; the first line keeps
    // the answers the screen shows.
    if (hasRecords())
        showSchoolAnswers();
    ShowBlockGrantTitle();
    setPagesEnablingRule();
}

// Reads the rows again, dropping changes held in memory, and returns to the same place. Positions
// count from 1: at position 3 with only 2 rows left, the place readRows gives is kept.
void frmATT_CS_BG_U::rereadLines()
{
    const int position = hasRecords() ? rsEntry->absolutePosition() : 0;
    rsEntry = readRows();
    if (position >= 1 && position <= rsEntry->recordCount())
        rsEntry->setAbsolutePosition(position);
}

// While edits are unsaved, moving, adding and deleting are switched off, so the line being edited
// stays the one shown.
void frmATT_CS_BG_U::markChanged()
{
    bDataChanged = true;
    EnableNavigation(false);
    cmdAddNew->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void frmATT_CS_BG_U::optionDayYes()
{
    if (gradeSpanPage()->optionDayYes()) {
        core::gDaysOfOperationRequired = -1;
        core::gCeaseOperationYes = -1;
        const bool annual = GParam.ReportPeriod == Annual;
        // The reminder never comes at Annual. In other periods it comes on the line the form
        // opened with, or when there are no lines, but not after another line was shown.
        const bool remind = bOpenedWithRows ? !annual : (!hasRecords() && !annual);
        // A No answered before cleared the lines in memory only: Yes brings
        // their stored days back.
        if (hasRecords() && rsEntry->isDirty()) {
            rereadLines();
            // A new line has no stored days to bring back, so what the page holds for it is kept.
            if (!isNewRecordPending()) {
                // Showing the days can run multiTrackClicked, which writes this flag. It is held
                // at 0 meanwhile and then restored, so an earlier refusal is not lost.
                const qint16 refused = std::exchange(core::gTrackChangeRefused, qint16(0));
                showLineDays();
                core::gTrackChangeRefused = refused;
            }
        }
        if (remind)
            tell(DaysReminder);
        daysPage()->SetLEAType(GParam);
    }
    markChanged();
}

void frmATT_CS_BG_U::optionDayNo()
{
    core::gDaysOfOperationRequired = 0;
    core::gCeaseOperationYes = 0;
    ctlAttCsBgu* first = gradeSpanPage();
    // When the event comes from a choice of No, that answer already stands and this write raises
    // nothing further.
    first->setOptionDayNo(true);
    first->setOptionDayYes(false);
    if (first->optionDayNo() && hasRecords()) {
        // Every line's days and tracks go to 0; nothing is written before the save.
        const int position = rsEntry->absolutePosition();
        ctlATT_CS_BG_U_3* days = daysPage();
        for (rsEntry->moveFirst(); !rsEntry->eof(); rsEntry->moveNext()) {
            days->clearDaysOfOperation();
            // Leaves the recordset dirty, which is how a later Yes, Cancel or Delete knows that
            // the rows must be read again.
            rows::clearDaysOfOperation(*rsEntry);
        }
        rsEntry->setAbsolutePosition(position);
    }
    daysPage()->SetLEAType(GParam);
    markChanged();
}

void frmATT_CS_BG_U::singleTrackCheck()
{
    ctlATT_CS_BG_U_3* days = daysPage();
    if (!days->SingleTrack())
        return;
    // Single-track and track figures exclude each other: taking one view zeroes the other's, here
    // for the tracks and in multiTrackCheck for the single figure.
    for (const QString& quantity : TrackQuantity())
        days->setValue(quantity, 0.0);
    if (days->trackList()->currentIndex() != -1)
        days->trackList()->setCurrentIndex(-1);
    // With no track noted as shown, the next one chosen is accepted even over unsaved edits.
    m_shownTrack.clear();
}

void frmATT_CS_BG_U::multiTrackCheck()
{
    if (daysPage()->MultiTrack())
        daysPage()->setNumberOfSchDayST(0.0);
}

// Answers a choice in the track list: it ignores a choice that changes nothing, refuses one over
// unsaved edits, and otherwise loads the track's stored figures.
void frmATT_CS_BG_U::multiTrackClicked()
{
    ctlATT_CS_BG_U_3* days = daysPage();
    const QString chosen = days->SelectedTrack();
    // The track shown put back after a refusal is no switch.
    if (!days->MultiTrack() || chosen == m_shownTrack)
        return;
    // Another track over unsaved edits would replace them: the page puts the
    // shown track back.
    if (bDataChanged && !m_shownTrack.isEmpty() && chosen != m_shownTrack) {
        // m_shownTrack stays as it was, so when the page puts that track back, the resulting event
        // ends at the test above and the refusal stands.
        core::gTrackChangeRefused = -1;
        return;
    }
    core::gTrackChangeRefused = 0;
    days->setNumberOfSchDayST(0.0);
    // Noted before the return for new lines, so that they too refuse a switch once figures are
    // typed.
    m_shownTrack = chosen;
    if (isNewRecordPending() || !hasRecords())
        return; // a new line has no stored track
    // "Track B" gives "B". An emptied list gives no letter, and then no figures are loaded.
    const QString letter = chosen.right(1);
    if (!letter.isEmpty())
        rows::showTrack(*days, *rsEntry, letter);
    const Value waiver = rsEntry->value(QStringLiteral("ChkQ47"));
    days->setQ47(!waiver.isEmptyOrNull() && waiver.toDouble() > 0.0 ? 1 : 0);
}

void frmATT_CS_BG_U::cmdRecalculate_Click()
{
    core::gTrackChangeRefused = 0;
    MultiRecordEntryForm::cmdRecalculate_Click();
    // A change still marked means that edits remain on the page, and the enabling is then left as
    // it is.
    if (!bDataChanged && hasRecords())
        setPagesEnablingRule();
}

void frmATT_CS_BG_U::cmdEditCheck_Click()
{
    MultiRecordEntryForm::cmdEditCheck_Click();
    if (bDataChanged || !hasRecords())
        return;
    // A single-track school without days shows its tracks cleared again.
    ctlATT_CS_BG_U_3* days = daysPage();
    // Switching the option off and on makes the second write a real change, so that
    // singleTrackCheck can run and empty the tracks.
    if (days->NumberOfSchDayST() == 0.0 && !days->MultiTrack() && days->SingleTrack()) {
        days->setSingleTrack(false);
        days->setSingleTrack(true);
    }
    core::gTrackChangeRefused = 0;
    setPagesEnablingRule();
}

void frmATT_CS_BG_U::cmdCancel_Click()
{
    platform::errors::trap(Module, QStringLiteral("cmdCancel_Click"), [this] {
        // The answers' clearing changed the lines in memory only: they are read
        // again, with the school's stored answers.
        if (rsEntry && rsEntry->isDirty())
            rereadLines();
        // Cancel shows the line as stored: its answers come back without a reminder.
        bOpenedWithRows = false;
        // The rows are read again first, so the answers and the line that the base shows
        // afterwards both come from what is stored.
        if (hasRecords()) {
            showSchoolAnswers();
            if (GParam.ReportPeriod == Annual)
                core::gDaysOfOperationRequired = -1;
        } else {
            showEmptyAnswers();
        }
    });
    // Called after the answers are back, so that the base finishes the cancel over the stored
    // lines.
    MultiRecordEntryForm::cmdCancel_Click();
    if (hasRecords())
        setPagesEnablingRule();
}

void frmATT_CS_BG_U::cmdDelete_Click()
{
    // Lines cleared in memory by a No answer are not written by a delete:
    // it removes the line and nothing else.
    platform::errors::trap(Module, QStringLiteral("cmdDelete_Click"), [this] {
        if (rsEntry && rsEntry->isDirty() && !isNewRecordPending())
            rereadLines();
    });
    // Kept beforehand, because deleteSchoolRow runs as a hook inside the base call, when the line
    // itself is gone. It is cleared afterwards so that no later call can use an old key.
    m_deletedKey = currentKey();
    MultiRecordEntryForm::cmdDelete_Click();
    m_deletedKey.clear();
}

void frmATT_CS_BG_U::deleteSchoolRow()
{
    // The last line takes the school's row of its residence with it.
    if (hasRecords() || m_deletedKey.size() != 4)
        return;
    // Slots 0, 1 and 3 give the residence and the form number; slot 2 is passed over because the
    // kind is fixed at 2. While other lines remain, the row stays.
    entry::sharedConnection().execute(
        QStringLiteral("DELETE FROM ATT_CS_BG_U WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND RES_COUNTY_ID = ? "
                       "AND RES_SCHOOL_DISTRICT_ID = ? AND FORM_NO = ? AND TYPE = 2"),
        {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, GParam.SchoolId,
            m_deletedKey[0], m_deletedKey[1], m_deletedKey[3]});
}

// Follows the base's own showing of the next line and sets the answers and flags to match that
// line.
void frmATT_CS_BG_U::showAfterDelete()
{
    MultiRecordEntryForm::showAfterDelete();
    platform::errors::trap(Module, QStringLiteral("cmdDelete_Click"), [this] {
        if (!hasRecords())
            return;
        // The line shown now brings its own cease-operation answer.
        ctlAttCsBgu* first = gradeSpanPage();
        ctlATT_CS_BG_U_3* days = daysPage();
        // Taken from the line itself, unlike showSchoolAnswers, which reads the school's row.
        const Value option = rsEntry->value(QStringLiteral("OptionDay"));
        if (!option.isEmptyOrNull() && option.toDouble() == 1.0) {
            core::gDaysOfOperationRequired = -1;
            first->setOptionDayYes(true);
            first->setOptionDayNo(false);
            // A Yes always selects one view: a single-track figure above 0 selects single track,
            // while null or 0 selects multi-track.
            const Value single = rsEntry->value(QStringLiteral("NumberOfSchDayST"));
            if (!single.isEmptyOrNull() && single.toDouble() > 0.0)
                days->setSingleTrack(true);
            else
                days->setMultiTrack(true);
        } else {
            core::gDaysOfOperationRequired = 0;
            first->setOptionDayYes(false);
            first->setOptionDayNo(true);
            // With No, both options are off and both day figures 0, so nothing of the deleted line
            // stays on the page.
            days->setSingleTrack(false);
            days->setNumberOfSchDayST(0.0);
            days->setMultiTrack(false);
            days->setNumberOfSchDayMT(0.0);
        }
        // Read back from the page after both writes, so the flag follows the answer that really
        // stands.
        core::gCeaseOperationYes = first->optionDayYes() ? -1 : 0;
    });
    // The writes above can mark the form as changed through their events, although the line shown
    // is as stored.
    bDataChanged = false;
    core::gTrackChangeRefused = 0;
    ShowRecordPosition();
    if (hasRecords())
        setPagesEnablingRule();
}

// If the base refuses to close, the flags stay for the form that remains open. gTrackChangeRefused
// is global and would outlive this screen, so it is cleared once closing is certain.
bool frmATT_CS_BG_U::Form_QueryUnload()
{
    if (!MultiRecordEntryForm::Form_QueryUnload())
        return false;
    core::gTrackChangeRefused = 0;
    bOpenedWithRows = false;
    return true;
}

} // namespace screens::charter
