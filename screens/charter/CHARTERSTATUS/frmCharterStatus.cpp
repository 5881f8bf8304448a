/*
 * Loads, saves, cancels and deletes a charter school's row of status answers, and wipes the
 * school's charter attendance when that row is saved or deleted. The screen is filled from
 * rsEntry, the recordset that the page routines and the database calls share. Save and close both
 * pass through askSave, checksPass and saveAndClear, which copies the page to the row, submits it
 * and resets the dependent data in one transaction on the shared connection. GParam supplies the
 * school, year and period for the SQL and takes the new status values. A failed save puts rsEntry,
 * GParam and the multiple-track global back from copies.
 */
#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"

#include "app/GetSortOrder.h"
#include "app/modValidationCalculation.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/BusyScreen.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/FormStatus.h"
#include "entry/PriorYearCorrection.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "screens/charter/CHARTERSTATUS/ctlCharterStatus_1.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPushButton>
#include <QStringList>

#include <optional>

namespace screens::charter {

namespace {

using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using platform::ui::prompter;

const QString Module = QStringLiteral("frmCharterStatus");
const QString Table = QStringLiteral("CharterStatus");
const QString Yes = QStringLiteral("YES");
const QString No = QStringLiteral("NO");
const QStringList SiteTypes{
    QStringLiteral("Site-based"), QStringLiteral("Independent Study"), QStringLiteral("Combination")};

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

// A null pointer counts as empty, so callers can pass rsEntry.get() before a recordset exists.
bool isEmpty(const platform::db::Recordset* rs) { return !rs || rs->eof() || rs->recordCount() < 1; }

// A stored Yes/No answer: any non-zero value is Yes; none when Null or empty.
std::optional<bool> storedAnswer(const platform::Value& value)
{
    if (value.isEmptyOrNull())
        return std::nullopt;
    // Both 1, which yesNoColumn writes, and -1 read as Yes; 0 reads as No.
    return value.toDouble() != 0.0;
}

// Whatever is not "YES", an empty answer included, becomes 0, which storedAnswer later reads as No
// rather than as unanswered.
platform::Value yesNoColumn(const QString& answer) { return platform::Value(qint32(answer == Yes ? 1 : 0)); }

// Puts the recordset back on a remembered row after a routine that walks it.
void restorePosition(platform::db::Recordset& rs, int position)
{
    // Positions count from 1. With 3 rows, position 2 is restored as it was, while 0 or 4 falls
    // back to the first row; an empty recordset is not moved at all.
    if (position >= 1 && position <= rs.recordCount())
        rs.setAbsolutePosition(position);
    else if (rs.recordCount() > 0)
        rs.moveFirst();
}

} // namespace

// The five form numbers here (41, 50, 507, 511, 512) are the same five that resetDependentStatus
// names in its SQL. A table of a further form added here needs its number there too, or its status
// row would outlive its data.
const std::array<frmCharterStatus::ClearedTable, 11> frmCharterStatus::clearingList{{
    {"AttCsACD", 41},
    {"AttCsACDTrack", 41},
    {"AttCs", 507},
    {"AttCsTrack", 507},
    {"AttCsADAAllocation", 507},
    {"AttCoeCs", 511},
    {"AttCoeCsTrack", 511},
    {"AttCsFundADA", 512},
    {"AttCsFundADAAllocation", 512},
    {"AttCsFundADATrack", 512},
    {"CS_BA", 50},
}};

const QString frmCharterStatus::OpeningNotice = QStringLiteral(
    "Selecting Save on this screen at any time will clear any previously entered data in the charter attendance "
    "screens.");

const QString frmCharterStatus::SaveQuestion = QStringLiteral(
    "Saving data on this screen will clear any previously entered data in the charter attendance screens. Are you "
    "sure you want to save the data?");

// The page name given here is the key by which ctlCharterStatus_11 finds the page again, so the
// two strings must change together.
entry::EntryFormDescription frmCharterStatus::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = Table;
    description.formNumber = 51;
    description.moduleName = Module;
    description.windowSize = QSize(920, 660);
    description.rowKey = entry::leaPeriodRowKey();
    description.pages = {
        {QStringLiteral("Charter Status"), QStringLiteral("ctlCharterStatus_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlCharterStatus_1(parent); }},
    };
    description.hooks.openingNotice = &frmCharterStatus::showOpeningNotice;
    return description;
}

frmCharterStatus::frmCharterStatus(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
    // The screen offers no edit check.
    cmdEditCheck->setEnabled(false);
    mnuFile_SaveAndCheck->setEnabled(false);
}

std::unique_ptr<frmCharterStatus> frmCharterStatus::open(QWidget* parent)
{
    auto screen = std::make_unique<frmCharterStatus>(parent);
    // The order matters: completeLoad works on the rows and pages that Form_Load sets up, and is
    // skipped when Form_Load fails. Returning null destroys the half-loaded screen.
    if (!screen->Form_Load() || !screen->completeLoad())
        return nullptr;
    return screen;
}

ctlCharterStatus_1* frmCharterStatus::ctlCharterStatus_11() const
{
    // The cast is unchecked. It holds because the factory in screenDescription makes a
    // ctlCharterStatus_1 under this name.
    return static_cast<ctlCharterStatus_1*>(page(QStringLiteral("ctlCharterStatus_11")));
}

bool frmCharterStatus::completeLoad()
{
    const bool loaded = platform::errors::trap(Module, QStringLiteral("Form_Load"), [this] {
        if (isEmpty(rsEntry.get()))
            return; // the frame has blanked the boxes; no answer is chosen
        // The answers' reactions may close and clear the boxes; the second
        // copy shows the stored days and date again.
        answersToPage();
        QCoreApplication::processEvents();
        fillPages(false);
    });
    // Cleared after the filling, so that nothing done while loading counts as a change by the user
    // and closing at once asks no question.
    bDataChanged = false;
    return loaded;
}

void frmCharterStatus::showOpeningNotice(entry::EntryForm& screen)
{
    // A school without a stored row gets no notice.
    if (!isEmpty(screen.recordset()))
        prompter().message(appTitle(), OpeningNotice);
}

// Copies the stored answers to the page through its properties, so each list's reaction runs as if
// the user had chosen. A Null cease or first-year answer leaves that list alone, but a Null
// IsMulti is shown as NO.
void frmCharterStatus::answersToPage()
{
    ctlCharterStatus_1& page = *ctlCharterStatus_11();
    platform::db::Recordset& rs = *rsEntry;
    if (const auto ceased = storedAnswer(rs.value(QStringLiteral("CeaseOperationYN"))))
        page.setCeaseYN(*ceased ? Yes : No);
    if (const auto firstYear = storedAnswer(rs.value(QStringLiteral("FirstYearOfOperationYN"))))
        page.setFirstYearYN(*firstYear ? Yes : No);
    page.setSingle_Multi(storedAnswer(rs.value(QStringLiteral("IsMulti"))).value_or(false) ? Yes : No);
    // The days come after the cease and track answers, because a reaction can close the days box
    // at 0. With CeaseOperationYN 1, IsMulti 0 and 120 days, the lists first open the box and then
    // 120 is put in.
    const platform::Value days = rs.value(QStringLiteral("NumberOfSchDayST"));
    if (!days.isEmptyOrNull() && days.toDouble() > 0)
        page.setNumberOfSchDayST(days.toDouble());
    const QString site = rs.value(QStringLiteral("SiteType")).toString();
    if (SiteTypes.contains(site))
        page.setSite_IS_Combo(site);
}

// Copies the lists and the days to the current row, which must exist already: bSaveRecord adds one
// first when there is none. A days value of 0 or an unknown site type is not written here, so this
// step leaves those columns as they were.
void frmCharterStatus::answersToRow()
{
    const ctlCharterStatus_1& page = *ctlCharterStatus_11();
    platform::db::Recordset& rs = *rsEntry;
    rs.setValue(QStringLiteral("CeaseOperationYN"), yesNoColumn(page.CeaseYN()));
    rs.setValue(QStringLiteral("FirstYearOfOperationYN"), yesNoColumn(page.FirstYearYN()));
    rs.setValue(QStringLiteral("IsMulti"), yesNoColumn(page.Single_Multi()));
    if (page.NumberOfSchDayST() > 0)
        rs.setValue(QStringLiteral("NumberOfSchDayST"), page.NumberOfSchDayST());
    if (SiteTypes.contains(page.Site_IS_Combo()))
        rs.setValue(QStringLiteral("SiteType"), page.Site_IS_Combo());
}

CharterStatusAnswers frmCharterStatus::answers() const
{
    const ctlCharterStatus_1& page = *ctlCharterStatus_11();
    // The values are matched by position, so their order must follow the members of
    // CharterStatusAnswers.
    return {page.CeaseYN(), page.FirstYearYN(), page.Single_Multi(), page.Site_IS_Combo(), page.NumberOfSchDayST(),
        page.InstructionCommenceDate()};
}

bool frmCharterStatus::askSave()
{
    return prompter().ask(PromptKind::YesNo, QStringLiteral("Save Data?"), SaveQuestion, PromptIcon::Question)
        == Answer::Yes;
}

bool frmCharterStatus::checksPass()
{
    const CharterStatusAnswers shown = answers();
    if (daysExceeded(shown.NumberOfSchDayST)) {
        prompter().message(appTitle(), DaysExceededMessage);
        return false;
    }
    // Both checks are worked out before the loop starts, but the second one's message appears only
    // if the first passed. A verdict can carry a message and still pass; the user then sees it and
    // the save goes on.
    for (const CheckVerdict& verdict :
        {bCheckCommenceDate(shown, GParam.ReportYear), bCheckAnswers(shown, GParam.ReportPeriod)}) {
        if (!verdict.message.isEmpty())
            prompter().message(appTitle(), verdict.message);
        if (!verdict.passes)
            return false;
    }
    return true;
}

void frmCharterStatus::cmdRecalculate_Click()
{
    if (!askSave()) {
        // Nothing is written; the page keeps what it shows.
        bDataChanged = false;
        return;
    }
    if (!checksPass())
        return;
    saveAndClear(QStringLiteral("cmdRecalculate_Click"), false);
}

// Runs the whole save for both the Save button and closing. With closing set, the calculation runs
// as well and the status update gets false instead of true. Returns false with everything put back
// when a step failed; bDataChanged is then not touched, so the screen still counts as changed.
bool frmCharterStatus::saveAndClear(const QString& procedure, bool closing)
{
    entry::BusyScreen busy(*this);
    // What the save changes, to put back when it fails.
    const std::unique_ptr<platform::db::Recordset> before = rsEntry->clone();
    const core::clsGlobalParam contextBefore = GParam;
    const qint16 multiTrackBefore = core::gMultiTrackInUse;
    // Clones the copy again at each use, so that the original stays unchanged for a further
    // attempt.
    const auto asBefore = [&] {
        rsEntry = before->clone();
        GParam = contextBefore;
        core::gMultiTrackInUse = multiTrackBefore;
    };
    // The row, the cleared attendance and the status rows: one transaction,
    // run again from its start on Retry where the database ended it.
    const bool saved = platform::errors::trapTransaction(Module, procedure, entry::sharedConnection(), [&] {
        // A rolled-back attempt has already altered the recordset, GParam and the track global in
        // memory, which the database cannot undo, so each attempt starts by restoring them.
        asBefore();
        if (!platform::errors::trap(Module, QStringLiteral("bSaveRecord"), [&] {
                rsEntry = before->clone(); // a retried step starts from the rows as they were
                bSaveRecord();
            }))
            return false;
        if (closing) {
            return platform::errors::trap(Module, procedure,
                       [this] {
                           RunCalculation();
                           clearCharterAttendance();
                           resetDependentStatus();
                       })
                && entry::modCOE::UpdateCOEFormsStatus(GParam, false);
        }
        // Also removes the dependent status rows just reset.
        return platform::errors::trap(Module, procedure, [this] { resetDependentStatus(); })
            && entry::modCOE::UpdateCOEFormsStatus(GParam, true)
            && platform::errors::trap(Module, procedure, [this] { clearCharterAttendance(); });
    });
    if (!saved) {
        asBefore();
        reportNotSaved();
        return false;
    }

    // The save is already complete here, so the result of this reading is ignored: a failure to
    // read the rows again does not turn the save into a failed one.
    platform::errors::trap(Module, procedure, [this] { rsEntry = readRows(); });
    bDataChanged = false;
    entry::modCOE::SetPYCorrectionMode();
    return true;
}

// Writes the page to the row and submits it, adding the row with its key columns if none is
// stored. It is meant to run inside the transaction of saveAndClear, which also restores the
// globals and GParam values changed here.
void frmCharterStatus::bSaveRecord()
{
    platform::db::Recordset& rs = *rsEntry;
    if (isEmpty(&rs)) {
        rs.addNew();
        for (const auto& [column, value] : createKey())
            rs.setValue(column, value);
    }
    // The global takes -1 for multiple tracks and 0 for a single track; with no answer chosen it
    // keeps its value.
    const QString multi = ctlCharterStatus_11()->Single_Multi();
    if (multi == Yes)
        core::gMultiTrackInUse = -1;
    else if (multi == No)
        core::gMultiTrackInUse = 0;
    answersToRow();
    entry::modCOE::SetValuesInRs(rs, ctlCharterStatus_11()->Controls());
    const platform::Value days = rs.value(QStringLiteral("NumberOfSchDayST"));
    // Shows the row's day count on the page again once both copying steps are done; an empty or
    // zero count leaves the box alone.
    if (!days.isEmptyOrNull() && days.toDouble() > 0)
        ctlCharterStatus_11()->setNumberOfSchDayST(days.toDouble());
    entry::modCOE::SetCertKeysInRs(Table, rs, true);
    // A pending edit has to be completed in the recordset before the rows are submitted.
    if (rs.editMode() != platform::db::EditMode::None)
        rs.update();
    // Passing the shared connection keeps this write in the same transaction as the status updates
    // and the deletions.
    core::clsDataAccess().SubmitRecordset(rs, core::gConnectionString, &entry::sharedConnection());

    // Working out the group key walks the rows, so the current row is remembered and restored.
    const int position = rs.absolutePosition();
    GParam.CertKey = entry::modCOE::GetGroupCertKey(rs, app::modMain::GetSortOrder(GParam, Table));
    restorePosition(rs, position);
    // A save of this screen stands for a passed edit check.
    GParam.LastModifiedDate = QDateTime::currentDateTime();
    GParam.EditCheckDate = GParam.LastModifiedDate;
    GParam.NumRecord = qint16(rs.recordCount());
    GParam.NumError = 0;
    GParam.NumWarning = 0;
}

// Calculates the row just saved, submits it a second time and shows the result. It runs only when
// closing, after bSaveRecord, and leaves the edit-check date, error count and warning count alone.
void frmCharterStatus::RunCalculation()
{
    platform::db::Recordset& rs = *rsEntry;
    app::modValidationCalculation::CalculateForm(Table, rs);
    int position = rs.absolutePosition();
    entry::modCOE::SetCertKeysInRs(Table, rs, false);
    restorePosition(rs, position);
    if (rs.editMode() != platform::db::EditMode::None)
        rs.update();
    core::clsDataAccess().SubmitRecordset(rs, core::gConnectionString, &entry::sharedConnection());
    position = rs.absolutePosition();
    GParam.CertKey = entry::modCOE::GetGroupCertKey(rs, app::modMain::GetSortOrder(GParam, Table));
    restorePosition(rs, position);
    GParam.LastModifiedDate = QDateTime::currentDateTime();
    GParam.NumRecord = qint16(rs.recordCount());
    fillPages(false);
}

// Blanks the status rows of the dependent forms for this school, year and period without removing
// them.
void frmCharterStatus::resetDependentStatus()
{
    entry::sharedConnection().execute(
        QStringLiteral("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = NULL, NUM_RECORD = NULL, NUM_ERROR = NULL, "
                       "NUM_WARNING = NULL, LAST_EDIT_CHECK_DATE = NULL, LAST_EXPORT_DATE = NULL, "
                       "LAST_MODIFIED_DATE = NULL, LAST_IMPORT_DATE = NULL, PY_REASON_CODE = 0, "
                       "PY_CORRECTION_NOTE = NULL, PY_FORMS_CORRECTED = 'No' WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                       "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? "
                       "AND FORM_NO IN (41, 50, 507, 511, 512)"),
        {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, GParam.SchoolId});
}

void frmCharterStatus::clearCharterAttendance()
{
    for (const ClearedTable& cleared : clearingList) {
        // A table name cannot be a bound parameter, so it is quoted into the text, while the
        // values are bound. The marks are filled by position, and the order here (county,
        // district, year, period, school) differs from the one in resetDependentStatus.
        entry::sharedConnection().execute(QStringLiteral("DELETE FROM ")
                + platform::db::quoteIdentifier(QString::fromLatin1(cleared.table))
                + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                                 "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
            {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId});
    }
}

void frmCharterStatus::cmdCancel_Click()
{
    entry::BusyScreen busy(*this);
    platform::errors::trap(Module, QStringLiteral("cmdCancel_Click"), [this] {
        if (isEmpty(rsEntry.get())) {
            fillPages(true); // the answers keep their choices
            // Leaves only the trapped step; the two resets after it still run.
            return;
        }
        fillPages(false);
        answersToPage();
        ctlCharterStatus_11()->SetLEAType(GParam);
    });
    bDataChanged = false;
    core::gTrackChangeRefused = 0;
}

void frmCharterStatus::cmdDelete_Click()
{
    const QString procedure = QStringLiteral("cmdDelete_Click");
    // The row as the database holds it, whatever the page shows.
    if (!platform::errors::trap(Module, procedure, [this] { rsEntry = readRows(); }))
        return;
    if (isEmpty(rsEntry.get())) {
        prompter().message(appTitle(), QStringLiteral("No record(s) to delete"));
        return;
    }
    if (prompter().ask(PromptKind::YesNo, QStringLiteral("Delete?"), QStringLiteral("Do you really want to delete?"),
            PromptIcon::Question)
        != Answer::Yes)
        return;

    entry::BusyScreen busy(*this);
    // Taken after the fresh read, so a failed delete brings back the row as the database holds it,
    // not the user's edits.
    const std::unique_ptr<platform::db::Recordset> before = rsEntry->clone();
    // The row, the status rows, the cleared attendance and the note: one
    // transaction, run again from its start on Retry where the database ended it.
    const bool deleted = platform::errors::trapTransaction(Module, procedure, entry::sharedConnection(), [&] {
        return platform::errors::trap(Module, procedure,
                   [&] {
                       rsEntry = before->clone(); // a retried step starts from the rows as they were
                       resetDependentStatus();
                       rsEntry->moveFirst();
                       rsEntry->deleteRecord();
                       core::clsDataAccess().SubmitRecordset(
                           *rsEntry, core::gConnectionString, &entry::sharedConnection());
                       // Read again so that rsEntry reflects the deletion; the later
                       // fillPages(true) then blanks the boxes.
                       rsEntry = readRows();
                   })
            && entry::modCOE::UpdateSetCOEFormsStatus(GParam, true)
            && platform::errors::trap(Module, procedure, [this] { clearCharterAttendance(); })
            && entry::modCOE::MulvNotesDeletion(GParam.ReportYear, GParam.DistrictID, GParam.CountyID,
                GParam.SchoolId, Table, qint16(GParam.ReportPeriod));
    });
    if (!deleted) {
        rsEntry = before->clone();
        prompter().message(appTitle(), QStringLiteral("The data could not be deleted."), PromptIcon::Warning);
        return;
    }

    platform::errors::trap(Module, procedure, [this] {
        ctlCharterStatus_11()->ClearCombo(GParam);
        ctlCharterStatus_11()->SetLEAType(GParam);
        fillPages(true);
    });
    core::gMultiTrackInUse = 0;
    // A correction recorded by an earlier save has no row left to stand for.
    core::gPYCorrectionMode = false;
    bDataChanged = false;
}

void frmCharterStatus::recordCorrection()
{
    entry::modCOE::RecordPYCorrection(qint16(rsEntry ? rsEntry->recordCount() : 0), GParam.ReportYear,
        GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, GParam.SchoolId, qint16(GParam.FormNo), true, true);
}

bool frmCharterStatus::Form_QueryUnload()
{
    const QString procedure = QStringLiteral("Form_QueryUnload");
    if (!isLoaded())
        return true;
    // A correction left by an earlier save is recorded before anything else, and the flag is then
    // cleared, so that after the save below it can only stand for that save.
    if (core::gPYCorrectionMode) {
        platform::errors::trap(Module, procedure, [this] { recordCorrection(); });
        entry::modCOE::UpdateCOEFormsStatus(GParam, false);
    }
    core::gPYCorrectionMode = false;

    // An unchanged screen closes without a question, and answering No closes it without saving.
    if (bDataChanged && askSave()) {
        // A refused check or a failed save keeps the screen open with the user's answers.
        if (!checksPass() || !saveAndClear(procedure, true))
            return false;
        if (core::gPYCorrectionMode) {
            platform::errors::trap(Module, procedure, [this] { recordCorrection(); });
            core::gPYCorrectionMode = false;
            entry::modCOE::UpdateCOEFormsStatus(GParam, false);
        }
    }
    core::gTrackChangeRefused = 0;
    finishClosing();
    return true;
}

} // namespace screens::charter
