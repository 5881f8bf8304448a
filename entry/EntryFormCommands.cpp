// The second half of the entry form frame: closing, printing, deleting,
// cancelling, notes and help.

#include "entry/EntryForm.h"

#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/ctlTabCombo.h"
#include "entry/BusyScreen.h"
#include "entry/FieldGridControl.h"
#include "entry/FormStatus.h"
#include "entry/PriorYearCorrection.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QUrl>


namespace entry {

namespace {

using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using platform::ui::prompter;

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

} // namespace

void EntryForm::cmdClose_Click() { close(); }

void EntryForm::reject() { close(); }

void EntryForm::closeEvent(QCloseEvent* event)
{
    // A command that has not started when the close begins never starts:
    // it would run inside the close's question or wait, on rows the close
    // releases, or save what the user answered not to save.
    event->setAccepted(m_heldCommands.throughClose(*this, [this] {
        bool mayClose = true;
        platform::errors::guardSlot(
            m_description.moduleName, QStringLiteral("Form_QueryUnload"), [&] { mayClose = Form_QueryUnload(); });
        return mayClose;
    }));
}

void EntryForm::recordCorrection()
{
    modCOE::RecordPYCorrection(qint16(rsEntry ? rsEntry->recordCount() : 0), GParam.ReportYear, GParam.ReportPeriod,
        GParam.CountyID, GParam.DistrictID, GParam.SchoolId, qint16(GParam.FormNo), true, true);
}

void EntryForm::recordPendingCorrection()
{
    // A screen whose caller records its correction keeps it pending until it closes.
    if (!m_correctionPending || !m_description.recordsOwnCorrection)
        return;
    m_correctionPending = false;
    if (!ownsStatusRow())
        return;
    platform::errors::trap(m_description.moduleName, QStringLiteral("Form_QueryUnload"), [this] { recordCorrection(); });
    modCOE::UpdateCOEFormsStatus(GParam, false);
}

bool EntryForm::Form_QueryUnload()
{
    const QString procedure = QStringLiteral("Form_QueryUnload");
    if (!m_loaded)
        return true;
    // Only a correction this screen saved is recorded: a flag left by the
    // screen it was opened from is that screen's.
    recordPendingCorrection();
    core::gPYCorrectionMode = false;

    if (bDataChanged
        && prompter().ask(PromptKind::YesNo, QStringLiteral("Save Data?"),
               QStringLiteral("Do you want to save the data?"), PromptIcon::Question)
            == Answer::Yes) {
        // A refused check or a failed save keeps the screen open with the
        // user's edits, unless the screen closes unsaved when its check refuses.
        const bool discards = m_description.closingDiscardsWhenCheckRefused;
        if (save(procedure, discards ? RefusedCheck::Revert : RefusedCheck::KeepEdits))
            recordPendingCorrection();
        else if (!(discards && m_checkRefused))
            return false;
    }

    finishClosing();
    return true;
}

void EntryForm::finishClosing()
{
    setEnabled(false);
    if (m_description.closingClearsActivation)
        core::gEntryFormActivated = false;
    rsEntry.reset();
    m_loaded = false;
    const bool handedToCaller = m_correctionPending && !m_description.recordsOwnCorrection && ownsStatusRow();
    m_correctionPending = false;
    core::gPYCorrectionMode = m_callerCorrection || handedToCaller;
    core::Utilities::Time_Process();
    QCoreApplication::processEvents();
}

void EntryForm::mnuFile_Print_Click()
{
    platform::errors::trap(m_description.moduleName, QStringLiteral("mnuFile_Print_Click"), [this] {
        if (bDataChanged) {
            prompter().message(appTitle(), QStringLiteral("Current record not saved and cannot be printed"));
            return;
        }
        QString key = reportKey();
        if (m_description.hooks.choosePrint) {
            key = m_description.hooks.choosePrint(*this);
            if (key.isEmpty())
                return;
        }
        auto status = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT LAST_MODIFIED_DATE FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                           "AND SCHOOL_DISTRICT_ID = ? AND PERIOD_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
            {GParam.ReportYear, GParam.CountyID, GParam.DistrictID, GParam.ReportPeriod, GParam.SchoolId,
                GParam.FormNo});
        if (status->eof() || status->value(0).isNull()) {
            prompter().message(appTitle(), QStringLiteral("No records to print"));
            return;
        }
        bool alternateLayout = false;
        const bool choiceMade = bool(m_description.hooks.choosePrint);
        printing::modMain::mPrintForm(GParam, key, alternateLayout, choiceMade);
    });
}

void EntryForm::mnuPrinterSetup_Click()
{
    platform::errors::trap(
        m_description.moduleName, QStringLiteral("mnuPrinterSetup_Click"), [] { app::modMain::ShowPrinterSetup(); });
}

void EntryForm::cmdDelete_Click()
{
    const QString module = m_description.moduleName;
    const QString procedure = QStringLiteral("cmdDelete_Click");
    if (!rsEntry || rsEntry->eof() || rsEntry->recordCount() < 1) {
        prompter().message(appTitle(), QStringLiteral("No record(s) to delete"));
        return;
    }
    const QString question = m_description.deleteQuestion.isEmpty() ? QStringLiteral("Do you really want to delete?")
                                                                     : m_description.deleteQuestion;
    if (prompter().ask(PromptKind::YesNo, QStringLiteral("Delete?"), question, PromptIcon::Question) != Answer::Yes)
        return;

    BusyScreen busy(*this);
    // What the delete changes, to put back when it fails and before each attempt.
    const std::unique_ptr<platform::db::Recordset> before = rsEntry->clone();
    const int position = rsEntry->absolutePosition();
    const core::clsGlobalParam contextBefore = GParam;
    const auto asBefore = [&] {
        rsEntry = before->clone();
        GParam = contextBefore;
        if (position >= 1)
            rsEntry->setAbsolutePosition(position);
    };

    // The row, the status row and the notes: one transaction, run again from
    // its start on Retry where the database ended it.
    const bool deleted = platform::errors::trapTransaction(module, procedure, sharedConnection(), [&] {
        asBefore();
        if (!platform::errors::trap(module, procedure, [&] {
                asBefore(); // a retried step starts from the rows as they were
                rsEntry->deleteRecord();
                core::clsDataAccess().SubmitRecordset(*rsEntry, core::gConnectionString, &sharedConnection());
                rsEntry = readRows();
            }))
            return false;
        return afterRowDeleted(procedure);
    });
    if (!deleted) {
        asBefore();
        prompter().message(appTitle(), QStringLiteral("The data could not be deleted."), PromptIcon::Warning);
        return;
    }
    // A correction saved earlier has no row left to stand for once the
    // screen is empty: its status row stays reset.
    if (!rsEntry || rsEntry->recordCount() < 1)
        m_correctionPending = false;

    showAfterDelete();
    bDataChanged = false;
}

bool EntryForm::afterRowDeleted(const QString& procedure)
{
    if (!modCOE::UpdateSetCOEFormsStatus(GParam, true))
        return false;
    if (m_description.hooks.afterDelete
        && !platform::errors::trap(
            m_description.moduleName, procedure, [this] { m_description.hooks.afterDelete(*this); }))
        return false;
    return modCOE::MulvNotesDeletion(GParam.ReportYear, GParam.DistrictID, GParam.CountyID, noteSchoolId(),
        m_description.formCode, qint16(GParam.ReportPeriod));
}

void EntryForm::showAfterDelete()
{
    platform::errors::trap(m_description.moduleName, QStringLiteral("cmdDelete_Click"), [this] { fillPages(true); });
}

qint32 EntryForm::noteSchoolId() const
{
    for (const auto& [column, value] : createKey()) {
        if (column.compare(QLatin1String("SCHOOL_ID"), Qt::CaseInsensitive) == 0)
            return value.toLong();
    }
    return GParam.SchoolId;
}

void EntryForm::cmdCancel_Click()
{
    BusyScreen busy(*this);
    platform::errors::trap(m_description.moduleName, QStringLiteral("cmdCancel_Click"),
        [this] { fillPages(rsEntry->eof() || rsEntry->recordCount() < 1); });
    bDataChanged = false;
}

void EntryForm::mnuNote_Add_Click()
{
    platform::errors::trap(
        m_description.moduleName, QStringLiteral("mnuNote_Add_Click"), [this] { app::modMain::ShowFormNote(GParam); });
}

void EntryForm::mnuHelp_Help_Click()
{
    platform::errors::trap(m_description.moduleName, QStringLiteral("mnuHelp_Help_Click"), [this] {
        if (m_description.hooks.help) {
            m_description.hooks.help(*this);
            return;
        }
        const qint16 index = ctlTabCombo1->CurrentIndex();
        if (index >= 1 && index <= qint16(m_pages.size()))
            OpenHelpWebPage(1);
    });
}

bool EntryForm::OpenHelpWebPage(qint16)
{
    const QString address
        = platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FundingWebPage"));
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return platform::Shell().openAddress(url.toString());
}

} // namespace entry
