// The saving half of the entry form frame: Save, Check/Save and the save a
// close runs.

#include "entry/EntryForm.h"

#include "app/GetSortOrder.h"
#include "app/modValidationCalculation.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/BusyScreen.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "entry/FieldGridControl.h"
#include "entry/FormStatus.h"
#include "entry/NotSavedNotice.h"
#include "entry/PriorYearCorrection.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/value/KeyedCollection.h"

#include <QDateTime>

#include <optional>

namespace entry {

namespace {

// Puts the recordset back on a remembered row after a routine that walks it.
void restorePosition(platform::db::Recordset& rs, int position)
{
    if (position >= 1 && position <= rs.recordCount())
        rs.setAbsolutePosition(position);
    else if (rs.recordCount() > 0)
        rs.moveFirst();
}

} // namespace

bool EntryForm::runCheckBeforeSave(const QString& procedure, bool editCheck)
{
    // The screen's own check writes inside the save's transaction (the small
    // school refresh of the district screen): what it writes is committed
    // with the save or not at all.
    const auto& hooks = m_description.hooks;
    if (!hooks.checkBeforeSave && !(editCheck && hooks.checkBeforeEditCheck))
        return true;
    bool goOn = false;
    const bool ran = platform::errors::trap(m_description.moduleName, procedure, [&] {
        goOn = (!hooks.checkBeforeSave || hooks.checkBeforeSave(*this))
            && (!editCheck || !hooks.checkBeforeEditCheck || hooks.checkBeforeEditCheck(*this));
    });
    // A check that could not run lets nothing be saved either.
    m_checkRefused = ran && !goOn;
    m_checkStopped = !(ran && goOn);
    return ran && goOn;
}

void EntryForm::cmdRecalculate_Click()
{
    save(QStringLiteral("cmdRecalculate_Click"), RefusedCheck::Revert);
}

void EntryForm::cmdEditCheck_Click()
{
    const QString procedure = QStringLiteral("cmdEditCheck_Click");
    if (!offersEditCheck())
        return;
    if (!save(procedure, RefusedCheck::Revert, true))
        return;
    const auto& mayCheck = m_description.hooks.checkAfterSave;
    if (mayCheck) {
        bool goOn = false;
        platform::errors::trap(m_description.moduleName, procedure, [&] { goOn = mayCheck(*this); });
        if (!goOn)
            return;
    }
    BusyScreen busy(*this);
    platform::KeyedCollection parameters;
    if (m_description.hooks.editCheckParameters
        && !platform::errors::trap(m_description.moduleName, procedure,
            [&] { m_description.hooks.editCheckParameters(*this, parameters); }))
        return;
    auto outcome = app::modValidationCalculation::EditCheckOutcome::NotCompleted;
    platform::errors::trap(m_description.moduleName, procedure, [&] {
        outcome = app::modValidationCalculation::RunEditCheck(m_description.formCode, *rsEntry, GParam, false,
            m_description.hooks.editCheckParameters ? &parameters : nullptr);
    });
    // A check that did not complete leaves the status row as the save wrote it.
    if (outcome != app::modValidationCalculation::EditCheckOutcome::NotCompleted)
        modCOE::UpdateCOEFormsStatus(GParam, true);
}

bool EntryForm::save(const QString& procedure, RefusedCheck refused, bool editCheck)
{
    const QString module = m_description.moduleName;
    // What the save changes, to put back when it fails and before each
    // attempt. (A copy starts on the first row: each is put back on the row
    // on screen.)
    const int shownPosition = rsEntry->absolutePosition();
    const std::unique_ptr<platform::db::Recordset> before = rsEntry->clone();
    const auto rowsAsBefore = [&] {
        rsEntry = before->clone();
        restorePosition(*rsEntry, shownPosition);
    };
    const core::clsGlobalParam contextBefore = GParam;
    const auto asBefore = [&] {
        rowsAsBefore();
        GParam = contextBefore;
    };

    // The screen's check, its rows, their computed values and keys and the
    // status row: one transaction, run again from its start on Retry where
    // the database ended it.
    m_checkRefused = false;
    m_checkStopped = false;
    std::optional<BusyScreen> busy;
    const bool saved = platform::errors::trapTransaction(module, procedure, sharedConnection(), [&] {
        busy.reset();
        asBefore();
        if (!runCheckBeforeSave(procedure, editCheck))
            return false;
        busy.emplace(*this);
        if (!platform::errors::trap(module, QStringLiteral("bSaveRecord"), [&] {
                rowsAsBefore(); // a retried step starts from the rows as they were
                bSaveRecord();
            }))
            return false;
        // A calculation that answers false, or whose component cannot be
        // created (the bridge tells the user), still leaves the typed rows
        // to be stored: only a failing write stops the save.
        if (!platform::errors::trap(module, procedure, [&] { RunCalculation(); }))
            return false;
        if (!m_description.hasEditCheck)
            modCOE::RecordAsChecked(GParam);
        return !ownsStatusRow() || modCOE::UpdateCOEFormsStatus(GParam, !m_description.hasEditCheck);
    });

    if (!saved) {
        asBefore();
        if (m_checkStopped) {
            busy.reset();
            if (m_checkRefused && refused == RefusedCheck::Revert && m_description.revertWhenCheckRefused)
                cmdCancel_Click(); // the screen returns to what it last loaded or saved
            return false;
        }
        saveRolledBack();
        reportNotSaved();
        return false;
    }

    // The pages show the computed values; the screen is clean.
    platform::errors::trap(module, procedure, [this] { fillPages(false); });
    bDataChanged = false;
    recordSaved();
    modCOE::SetPYCorrectionMode();
    if (core::gPYCorrectionMode)
        m_correctionPending = true;
    return true;
}

void EntryForm::noteSavedInCorrectionMode()
{
    modCOE::SetPYCorrectionMode();
    if (core::gPYCorrectionMode)
        m_correctionPending = true;
}

void EntryForm::bSaveRecord()
{
    if (rsEntry->eof() || rsEntry->recordCount() < 1) {
        rsEntry->addNew();
        for (const auto& [column, value] : createKey())
            rsEntry->setValue(column, value);
    }
    copyPagesIntoRow();
}

void EntryForm::copyPagesIntoRow()
{
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_description.pages[i].boundToRow)
            modCOE::SetValuesInRs(*rsEntry, m_pages[i]->Controls());
    }
    if (rsEntry->editMode() != platform::db::EditMode::None)
        rsEntry->update();
    if (m_description.wideRow)
        SplitAndUpdateTable();
    if (m_description.hooks.afterRowWritten)
        m_description.hooks.afterRowWritten(*this);
}

void EntryForm::RunCalculation()
{
    // The answer is not used: the rows are keyed and written as they are.
    if (m_description.runsCalculation)
        app::modValidationCalculation::CalculateForm(m_description.formCode, *rsEntry);
    if (m_description.hooks.afterCalculation)
        m_description.hooks.afterCalculation(*this);
    int position = rsEntry->absolutePosition();
    // Every row gets its key again: the calculation may have changed any of them.
    modCOE::SetCertKeysInRs(m_description.formCode, *rsEntry, false);
    restorePosition(*rsEntry, position);
    if (rsEntry->editMode() != platform::db::EditMode::None)
        rsEntry->update();
    if (m_description.wideRow) {
        // Every row got its key again, so every row is written.
        for (rsEntry->moveFirst(); !rsEntry->eof(); rsEntry->moveNext())
            SplitAndUpdateTable();
        // The slices hold the whole rows now; the rows read back are clean, so
        // no later batch write adds the row a second time.
        rsEntry = readRows();
        restorePosition(*rsEntry, position);
    } else {
        core::clsDataAccess().SubmitRecordset(*rsEntry, core::gConnectionString, &sharedConnection());
    }
    position = rsEntry->absolutePosition();
    if (m_description.hooks.groupCertKey) {
        GParam.CertKey = m_description.hooks.groupCertKey(*this);
    } else {
        GParam.CertKey
            = modCOE::GetGroupCertKey(*rsEntry, app::modMain::GetSortOrder(GParam, m_description.formCode));
        GParam.NumRecord = qint16(rsEntry->recordCount());
    }
    restorePosition(*rsEntry, position);
    GParam.LastModifiedDate = QDateTime::currentDateTime();
}

QStringList EntryForm::sliceKeyColumns() const
{
    QStringList columns;
    for (const RowKeyColumn& column : m_description.rowKey)
        columns << column.column;
    return columns;
}

void EntryForm::SplitAndUpdateTable()
{
    // The slices find the row by the key it holds (a new row: the key it was created with).
    RowKeyValues key;
    for (const QString& column : sliceKeyColumns())
        key.emplace_back(column, rsEntry->value(column));
    writeWideRow(sharedConnection(), m_description.formCode, *rsEntry, key);
}

void EntryForm::reportNotSaved()
{
    tellNotSaved();
}

} // namespace entry
