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
#include "entry/PriorYearCorrection.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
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

bool EntryForm::beginSave(const QString& procedure, RefusedCheck refused,
    std::optional<platform::db::TransactionGuard>& transaction, bool editCheck)
{
    if (!platform::errors::trap(
            m_description.moduleName, procedure, [&] { transaction.emplace(sharedConnection()); })) {
        transaction.reset();
        reportNotSaved();
        return false;
    }
    // The screen's own check writes inside the save's transaction (the small
    // school refresh of the district screen): what it writes is committed
    // with the save or not at all.
    const auto& hooks = m_description.hooks;
    m_checkRefused = false;
    if (!hooks.checkBeforeSave && !(editCheck && hooks.checkBeforeEditCheck))
        return true;
    bool goOn = false;
    const bool ran = platform::errors::trap(m_description.moduleName, procedure, [&] {
        goOn = (!hooks.checkBeforeSave || hooks.checkBeforeSave(*this))
            && (!editCheck || !hooks.checkBeforeEditCheck || hooks.checkBeforeEditCheck(*this));
    });
    if (ran && goOn)
        return true;
    transaction.reset();
    m_checkRefused = ran;
    // A check that could not run lets nothing be saved either.
    if (ran && refused == RefusedCheck::Revert && m_description.revertWhenCheckRefused)
        cmdCancel_Click(); // the screen returns to what it last loaded or saved
    return false;
}

void EntryForm::cmdRecalculate_Click()
{
    const QString procedure = QStringLiteral("cmdRecalculate_Click");
    std::optional<platform::db::TransactionGuard> transaction;
    if (!beginSave(procedure, RefusedCheck::Revert, transaction))
        return;
    BusyScreen busy(*this);
    saveData(procedure, transaction);
}

void EntryForm::cmdEditCheck_Click()
{
    const QString procedure = QStringLiteral("cmdEditCheck_Click");
    if (!offersEditCheck())
        return;
    std::optional<platform::db::TransactionGuard> transaction;
    if (!beginSave(procedure, RefusedCheck::Revert, transaction, true))
        return;
    {
        BusyScreen busy(*this);
        if (!saveData(procedure, transaction))
            return;
    }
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
    platform::errors::trap(m_description.moduleName, procedure, [&] {
        app::modValidationCalculation::Validate(m_description.formCode, *rsEntry, GParam, false,
            m_description.hooks.editCheckParameters ? &parameters : nullptr);
    });
    modCOE::UpdateCOEFormsStatus(GParam, true);
}

bool EntryForm::saveData(const QString& procedure, std::optional<platform::db::TransactionGuard>& transaction)
{
    const QString module = m_description.moduleName;
    // What the save changes, to put back when it fails.
    // (A copy starts on the first row: each is put back on the row on screen.)
    const int shownPosition = rsEntry->absolutePosition();
    const std::unique_ptr<platform::db::Recordset> before = rsEntry->clone();
    const auto rowsAsBefore = [&] {
        rsEntry = before->clone();
        restorePosition(*rsEntry, shownPosition);
    };
    const core::clsGlobalParam contextBefore = GParam;
    const auto failed = [&] {
        transaction.reset();
        rowsAsBefore();
        GParam = contextBefore;
        saveRolledBack();
        reportNotSaved();
        return false;
    };

    if (!platform::errors::trap(module, QStringLiteral("bSaveRecord"), [&] {
            rowsAsBefore(); // a retried step starts from the rows as they were
            bSaveRecord();
        }))
        return failed();
    // A calculation that answers false, or whose component cannot be created
    // (the bridge tells the user), still leaves the typed rows to be stored:
    // only a failing write stops the save.
    if (!platform::errors::trap(module, procedure, [&] { RunCalculation(); }))
        return failed();
    if (!m_description.hasEditCheck)
        modCOE::RecordAsChecked(GParam);
    if (ownsStatusRow() && !modCOE::UpdateCOEFormsStatus(GParam, !m_description.hasEditCheck))
        return failed();
    if (!platform::errors::trap(module, procedure, [&] { transaction->commit(); }))
        return failed();
    transaction.reset();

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
    platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle),
        QStringLiteral("The data could not be saved. The screen keeps what you entered."),
        platform::ui::PromptIcon::Warning);
}

} // namespace entry
