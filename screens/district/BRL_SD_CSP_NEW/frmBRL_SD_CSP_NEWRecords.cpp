// The class size penalty screen's record handling: the two lists, adding,
// saving, cancelling and deleting lines and the grades 4-8 row, moving
// between lines, and the status update after every save and delete.

#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"

#include "app/OnFormClose.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "entry/FormStatus.h"
#include "entry/NotSavedNotice.h"
#include "entry/PriorYearCorrection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Prompter.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace screens::district {

namespace {

// Edits the class size lines through one recordset, rsGrade, which holds the rows for the grade
// and period kind chosen in the two lists. Each save or delete handler checks or asks first, then
// passes its write to storeRows, which runs it together with storeStatus in one transaction and
// puts rsGrade and GParam back if either fails. After a successful write the handler calls
// LoadGradeRows, so the controls show stored values. bAddMode, set by cmdAddNew_Click, tells
// cmdSave_Click whether to append a row or change the current one. rsGrade must be loaded before a
// write or a move is started.
const QString Module = QStringLiteral("frmBRL_SD_CSP_NEW");

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

void tell(const QString& text) { platform::ui::prompter().message(appTitle(), text); }

bool askDelete(const QString& text)
{
    // Only an explicit Yes counts as consent; whatever else the prompt returns leaves the rows
    // alone.
    return platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Delete?"), text,
               platform::ui::PromptIcon::Question)
        == platform::ui::Answer::Yes;
}

// The row's key: the year, period and LEA the screen is open for.
void setLeaKey(platform::db::Recordset& row, const core::clsGlobalParam& context)
{
    row.setValue(QStringLiteral("FISCAL_YEAR"), context.ReportYear);
    row.setValue(QStringLiteral("PERIOD_ID"), context.ReportPeriod);
    row.setValue(QStringLiteral("COUNTY_ID"), context.CountyID);
    row.setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), context.DistrictID);
    row.setValue(QStringLiteral("SCHOOL_ID"), context.SchoolId);
}

} // namespace

// --- the two lists ------------------------------------------------------------

void frmBRL_SD_CSP_NEW::cboGrade_Click()
{
    if (EnableGradeFields())
        LoadGradeRows(false, 0);
}

void frmBRL_SD_CSP_NEW::cboFullPeriod_Click()
{
    // A period can be picked while no grade is selected (index -1). There are no rows to choose
    // then, so loading waits for the grade.
    if (EnableGradeFields() && cboGrade->currentIndex() >= 0)
        LoadGradeRows(false, 0);
}

void frmBRL_SD_CSP_NEW::setFractionBoxForPeriod()
{
    // A text that matches neither period kind leaves the box in whatever state it had.
    if (cboFullPeriod->currentText() == LessThanFull)
        core::Utilities::EnableControl(txt_FRACTION);
    else if (cboFullPeriod->currentText() == FullPeriod)
        core::Utilities::DisableControl(txt_FRACTION);
}

// --- grades K-3 -----------------------------------------------------------------

void frmBRL_SD_CSP_NEW::cmdAddNew_Click()
{
    bAddMode = true;
    // Remembers the 1-based row to return to if the new line is cancelled. With no rows, or no
    // current row, it is 0, which cmdCancel_Click treats as no saved position.
    core::gSavedRecordPosition
        = rsGrade && rsGrade->recordCount() > 0 ? qint16(std::max(0, rsGrade->absolutePosition())) : qint16(0);
    Text2->setText(QStringLiteral("New"));
    txtAVG_CLASS_ENROLL_SIZE->setEnabled(true);
    txt_NO_CLASSES_SIZE->setEnabled(true);
    setFractionBoxForPeriod();
    ClearKto3Fields();
    SetEditMode();
    txtAVG_CLASS_ENROLL_SIZE->setFocus();
}

// Looks for a row with the same size and fraction, reading by position so that the current row
// need not move. The number of classes is not part of the comparison. Positions start at 1, so
// passing -1 for `except` skips no row. Both values are compared as exact doubles.
bool frmBRL_SD_CSP_NEW::lineExists(double size, double fraction, int except) const
{
    if (!rsGrade)
        return false;
    const int sizeField = rsGrade->fieldIndex(QStringLiteral("AVG_CLASS_ENROLL_SIZE"));
    const int fractionField = rsGrade->fieldIndex(QStringLiteral("FRACTION_IN_SESSION"));
    for (int position = 1; position <= rsGrade->recordCount(); ++position) {
        if (position == except)
            continue;
        if (rsGrade->valueAt(position, sizeField).toDouble() == size
            && rsGrade->valueAt(position, fractionField).toDouble() == fraction)
            return true;
    }
    return false;
}

void frmBRL_SD_CSP_NEW::cmdSave_Click()
{
    if (!ValidateGradesKto3()) {
        bKto3Saved = false;
        return;
    }
    const double size = txtAVG_CLASS_ENROLL_SIZE->value();
    const double classes = txt_NO_CLASSES_SIZE->value();
    const double fraction = txt_FRACTION->value();
    // The duplicate test sees only the rows on show: this LEA, grade and period kind.
    if (!bAddMode) {
        // No row is excluded here, so the line being edited can be the match itself; the next test
        // sorts that case out.
        if (lineExists(size, fraction, -1)) {
            // An edit that keeps the current row's size and fraction passes only if the number of
            // classes differs. With a current row of size 34, fraction 1 and 2 classes, changing 2
            // to 3 is accepted. Saving it unchanged is refused, and so is changing the size to 35
            // when another row already holds 35 and 1.
            const bool keepsPair = rsGrade->value(QStringLiteral("AVG_CLASS_ENROLL_SIZE")).toDouble() == size
                && rsGrade->value(QStringLiteral("FRACTION_IN_SESSION")).toDouble() == fraction
                && rsGrade->value(QStringLiteral("NO_CLASSES_SIZE")).toDouble() != classes;
            if (!keepsPair) {
                tell(QStringLiteral("Record already exists. Cannot update"));
                bKto3Saved = false;
                return;
            }
        }
    } else if (lineExists(size, fraction, -1)) {
        tell(QStringLiteral("Record already exists. Cannot save"));
        bKto3Saved = false;
        return;
    }

    // Taken before the write because storeRows replaces rsGrade with a clone and the reload needs
    // the row to return to. A new line has no position yet, so it passes 0.
    const int position = bAddMode ? 0 : rsGrade->absolutePosition();
    const bool added = bAddMode;
    // The body can run once per attempt, so it works only from the values read above and from
    // rsGrade as storeRows has just restored it.
    const bool written = storeRows(QStringLiteral("cmdSave_Click"), [&] {
        if (added)
            rsGrade->addNew();
        setLeaKey(*rsGrade, GParam);
        // The stored flag runs opposite to its column name: 1 means less than the full period and
        // 0 the full period.
        rsGrade->setValue(QStringLiteral("FULL_PERIOD"), cboFullPeriod->currentText() == LessThanFull ? 1 : 0);
        // Kindergarten is stored as K; any other choice in the grade list is stored as O.
        rsGrade->setValue(QStringLiteral("GRADE"), cboGrade->currentText() == Kindergarten ? "K" : "O");
        rsGrade->setValue(QStringLiteral("AVG_CLASS_ENROLL_SIZE"), size);
        rsGrade->setValue(QStringLiteral("NO_CLASSES_SIZE"), classes);
        rsGrade->setValue(QStringLiteral("FRACTION_IN_SESSION"), fraction);
        rsGrade->update();
    });
    if (!written) {
        // Nothing was stored: the screen keeps the typing and its edit state.
        bKto3Saved = false;
        entry::tellNotSaved();
        return;
    }

    // Reloading comes before the controls are released, so what becomes editable again is the
    // stored line and not the typed one.
    LoadGradeRows(added, qint16(added ? 0 : position));
    cmdCancel->setEnabled(false);
    cmdSave->setEnabled(false);
    mnuFile_Save->setEnabled(false);
    EnableTabs();
    setTabSwitchEnabled(true);
    cboFullPeriod->setEnabled(true);
    cboGrade->setEnabled(true);
    setEditMenusEnabled(true);
    app::modMain::RefreshFormLists(GParam);
    bKto3Saved = true;
    bFindStarted = false;
    cmdAddNew->setFocus();
    entry::modCOE::SetPYCorrectionMode();
}

void frmBRL_SD_CSP_NEW::cmdCancel_Click()
{
    ClearKto3Fields();
    if (rsGrade && rsGrade->recordCount() > 0) {
        // The remembered row is used only when no data change is flagged and the position still
        // lies within the rows. Otherwise the recordset stays where it is, and the next test moves
        // it to the first row if it has no current one.
        if (!bDataChanged && core::gSavedRecordPosition >= 1 && core::gSavedRecordPosition <= rsGrade->recordCount())
            rsGrade->setAbsolutePosition(core::gSavedRecordPosition);
        if (rsGrade->absolutePosition() < 1)
            rsGrade->moveFirst();
        txtAVG_CLASS_ENROLL_SIZE->setValue(rsGrade->value(QStringLiteral("AVG_CLASS_ENROLL_SIZE")).toDouble());
        txt_NO_CLASSES_SIZE->setValue(rsGrade->value(QStringLiteral("NO_CLASSES_SIZE")).toDouble());
        txt_FRACTION->setValue(
            core::Utilities::RoundValue(rsGrade->value(QStringLiteral("FRACTION_IN_SESSION")).toDouble(), 2));
        txtAVG_CLASS_ENROLL_SIZE->setEnabled(true);
        txt_NO_CLASSES_SIZE->setEnabled(true);
        setFractionBoxForPeriod();
        ShowRecordPosition();
        cmdSave->setEnabled(false);
        mnuFile_Save->setEnabled(false);
        cmdDelete->setEnabled(true);
        EnableSearch(true);
        bAddMode = false;
        bDataChanged = false;
    } else {
        // With no row to fall back on there is nothing to edit, so the boxes are locked until a
        // new line is started.
        txtAVG_CLASS_ENROLL_SIZE->setEnabled(false);
        txt_NO_CLASSES_SIZE->setEnabled(false);
        core::Utilities::DisableControl(txt_FRACTION);
        cmdSave->setEnabled(false);
        mnuFile_Save->setEnabled(false);
        EnableSearch(false);
        Text2->setText(QStringLiteral("0 of 0"));
        tell(QStringLiteral("Click Add New to add a new record"));
        bAddMode = false;
        bDataChanged = false;
    }
    EnableTabs();
    setTabSwitchEnabled(true);
    cmdAddNew->setEnabled(true);
    cmdCancel->setEnabled(false);
    cboFullPeriod->setEnabled(true);
    cboGrade->setEnabled(true);
    setEditMenusEnabled(true);
    bFindStarted = false;
    cmdAddNew->setFocus();
}

void frmBRL_SD_CSP_NEW::cmdDelete_Click()
{
    deleteRowOnShow(QStringLiteral("cmdDelete_Click"));
    cmdAddNew->setFocus();
}

void frmBRL_SD_CSP_NEW::cmdDelete2_Click() { deleteRowOnShow(QStringLiteral("cmdDelete2_Click")); }

// Shared by both delete buttons; `procedure` only names the caller for the error traps. Without a
// current row it returns before asking anything.
void frmBRL_SD_CSP_NEW::deleteRowOnShow(const QString& procedure)
{
    if (!rsGrade || rsGrade->recordCount() < 1 || rsGrade->absolutePosition() < 1)
        return;
    // The answer is kept because it decides twice: which question is asked, and whether the S rows
    // are removed too.
    const bool lastMainRow = GiveLastMainRecordMessage();
    if (lastMainRow) {
        if (!askDelete(QStringLiteral("This will delete the excluded necessary schools.") + QStringLiteral("\r")
                + QStringLiteral("Do you really want to delete?")))
            return;
    } else if (!askDelete(QStringLiteral("Do you really want to delete?"))) {
        return;
    }
    // The excluded schools' rows, the line, the keys of the lines left and
    // the status row go together or not at all.
    const bool deleted = storeRows(procedure, [&] {
        if (lastMainRow) {
            // Removes the S rows of the whole district for this year and period, as the condition
            // names no school. It runs on the connection whose transaction storeRows opened, so a
            // later failure undoes it as well.
            core::gAdoUtils->Conn().execute(
                QStringLiteral("DELETE FROM BRL_SD_CSP_NEW WHERE GRADE = 'S' AND COUNTY_ID = ? AND "
                               "SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?"),
                {core::gGlobalParam.CountyID, core::gGlobalParam.DistrictID, core::gGlobalParam.ReportYear,
                    core::gGlobalParam.ReportPeriod});
        }
        // Deletes the current row, which storeRows has put back to the position it had when the
        // user confirmed.
        rsGrade->deleteRecord();
    });
    // Reloaded either way, so that the page shows what is stored.
    LoadGradeRows(false, 0);
    if (deleted)
        app::modMain::RefreshFormLists(GParam);
}

void frmBRL_SD_CSP_NEW::cmdMoveFirst_Click()
{
    rsGrade->moveFirst();
    afterMove();
}

void frmBRL_SD_CSP_NEW::cmdMovePrevious_Click()
{
    // Stepping back from row 1 lands before the first row, where there are no values to show, so
    // the position is brought back to row 1. cmdMoveNext_Click does the same at the other end.
    rsGrade->movePrevious();
    if (rsGrade->bof())
        rsGrade->moveFirst();
    afterMove();
}

void frmBRL_SD_CSP_NEW::cmdMoveNext_Click()
{
    rsGrade->moveNext();
    if (rsGrade->eof())
        rsGrade->moveLast();
    afterMove();
}

void frmBRL_SD_CSP_NEW::cmdMoveLast_Click()
{
    rsGrade->moveLast();
    afterMove();
}

// The move buttons follow the position as the counter does.
void frmBRL_SD_CSP_NEW::afterMove()
{
    ShowRecordPosition();
    ShowCurrentRow();
    bFindStarted = false;
    bFindMatched = false;
}

// --- grades 4-8 -------------------------------------------------------------------

void frmBRL_SD_CSP_NEW::cmdSave2_Click()
{
    const double pupils = txt_NO_PUPILS_ENROLL->value();
    const double teachers = txt_NO_FULLTIME_TEACHERS->value();
    // Both figures are required: a zero in either box refuses the save before any row is touched,
    // and bSaveRefused records the refusal.
    if (pupils == 0 || teachers == 0) {
        tell(QStringLiteral("Invalid data. Cannot save"));
        bSaveRefused = true;
        return;
    }
    const bool written = storeRows(QStringLiteral("cmdSave2_Click"), [&] {
        // Grades 4-8 keep a single row, added on the first save and overwritten afterwards. The
        // count is tested inside the body so that a repeated attempt decides from the restored
        // rows.
        if (rsGrade->recordCount() < 1) {
            rsGrade->addNew();
            setLeaKey(*rsGrade, GParam);
            rsGrade->setValue(QStringLiteral("GRADE"), "F");
            rsGrade->setValue(QStringLiteral("FULL_PERIOD"), 0);
        } else {
            rsGrade->moveFirst();
        }
        // This row reuses the K-3 columns: pupils go in the class size column, teachers in the
        // fraction column, and the number of classes is fixed at 0. cmdCancel2_Click reads them
        // back the same way.
        rsGrade->setValue(QStringLiteral("AVG_CLASS_ENROLL_SIZE"), pupils);
        rsGrade->setValue(QStringLiteral("NO_CLASSES_SIZE"), 0);
        rsGrade->setValue(QStringLiteral("FRACTION_IN_SESSION"), teachers);
        rsGrade->update();
    });
    if (!written) {
        bSaveRefused = true;
        entry::tellNotSaved();
        return;
    }
    LoadGradeRows(false, 0);
    EnableTabs();
    setTabSwitchEnabled(true);
    cmdCancel2->setEnabled(false);
    setEditMenusEnabled(true);
    bDataChanged = false;
    app::modMain::RefreshFormLists(GParam);
    bSaveRefused = false;
    entry::modCOE::SetPYCorrectionMode();
}

void frmBRL_SD_CSP_NEW::cmdCancel2_Click()
{
    // Drops the typing without touching the database: the boxes are refilled from the stored row,
    // or set to 0 when there is none.
    bDataChanged = false;
    EnableTabs();
    setTabSwitchEnabled(true);
    cmdCancel2->setEnabled(false);
    if (rsGrade && rsGrade->recordCount() > 0) {
        rsGrade->moveFirst();
        txt_NO_PUPILS_ENROLL->setValue(rsGrade->value(QStringLiteral("AVG_CLASS_ENROLL_SIZE")).toDouble());
        txt_NO_FULLTIME_TEACHERS->setValue(rsGrade->value(QStringLiteral("FRACTION_IN_SESSION")).toDouble());
        cmdDelete2->setEnabled(true);
    } else {
        txt_NO_PUPILS_ENROLL->setValue(0);
        txt_NO_FULLTIME_TEACHERS->setValue(0);
    }
    setEditMenusEnabled(true);
}

void frmBRL_SD_CSP_NEW::cmdSave3_Click()
{
    // Writes no rows; it only clears the error and warning counts in GParam and sets the
    // correction mode.
    GParam.NumError = 0;
    GParam.NumWarning = 0;
    entry::modCOE::SetPYCorrectionMode();
}

// --- storing ----------------------------------------------------------------------

bool frmBRL_SD_CSP_NEW::storeRows(const QString& procedure, const std::function<void()>& writeRows)
{
    // What an attempt changes, put back before each attempt and when the
    // save fails: the rows on show (a live recordset) and the context.
    const int position = rsGrade->absolutePosition();
    // A separate copy is needed because writeRows changes rsGrade itself, and undoing the
    // transaction does not bring its rows in memory back.
    const std::unique_ptr<platform::db::Recordset> before = rsGrade->clone();
    const core::clsGlobalParam contextBefore = GParam;
    const auto asBefore = [&] {
        // Clones the copy again instead of handing it over, so `before` stays untouched for the
        // next attempt. The clone's position is then set, since edits and deletes act on the
        // current row.
        rsGrade = before->clone();
        if (position >= 1 && position <= rsGrade->recordCount())
            rsGrade->setAbsolutePosition(position);
        GParam = contextBefore;
    };
    const bool stored = platform::errors::trapTransaction(Module, procedure, core::gAdoUtils->Conn(), [&] {
        asBefore();
        // The inner trap turns an exception from the write into false, which ends the attempt
        // before storeStatus can record a status for rows that were not written.
        if (!platform::errors::trap(Module, procedure, [&] {
                try {
                    writeRows();
                } catch (...) {
                    // Nothing half-written stays in the rows on show.
                    if (rsGrade->editMode() != platform::db::EditMode::None)
                        rsGrade->cancelUpdate();
                    throw;
                }
            }))
            return false;
        // Runs inside the same transaction and after the rows, so the count includes the change
        // and a failed status undoes the rows too.
        return storeStatus();
    });
    if (!stored)
        asBefore();
    return stored;
}

bool frmBRL_SD_CSP_NEW::storeStatus()
{
    const bool counted = platform::errors::trap(Module, QStringLiteral("updateStatus"), [this] {
        BuildSchoolSQL();
        GParam.LastModifiedDate = QDateTime::currentDateTime();
        const auto rows = core::gAdoUtils->getNewRecordSet(strSQL, sqlParams);
        // NumRecord is 16 bits wide, so the count is capped before the cast: 40000 rows give
        // 32767, where a bare cast would give -25536.
        GParam.NumRecord = qint16(std::min(rows->recordCount(), 32767));
    });
    if (!counted)
        return false;
    // The screen has no edit check: what it stores counts as checked, so
    // that the export takes it.
    entry::modCOE::RecordAsChecked(GParam);
    // A false result here makes storeRows fail as a whole, so the lines are not kept without their
    // status row.
    return app::modMain::StoreFormCertKeys(GParam);
}

} // namespace screens::district
