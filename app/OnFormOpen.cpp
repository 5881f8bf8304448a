/*
 * Loads the context's stored counts and dates, then adjusts the windows to the one that is
 * opening. The two steps run in separate traps, so a failed status query does not keep the window
 * step from running. The second step reads nothing the first one stored; it goes by the current
 * form name alone.
 */
#include "app/OnFormOpen.h"

#include "app/MainWindowServices.h"
#include "app/UserGroups.h"
#include "app/frmMain.h"
#include "app/frmNewUser.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"

#include <QComboBox>

namespace app::modMain {

namespace {

// A null column counts as zero, the same value the context gets when there is no status row.
qint16 countOf(const platform::Value& value)
{
    return value.isNull() ? qint16(0) : qint16(value.toLong());
}

QDateTime dateOf(const platform::Value& value)
{
    return value.isNull() ? QDateTime() : value.toDateTime();
}

} // namespace

void OnFormOpen(core::clsGlobalParam& GParam)
{
    const QString Module = QStringLiteral("modMain");
    const QString Procedure = QStringLiteral("OnFormOpen");
    platform::errors::trap(Module, Procedure, [&GParam] {
        const auto status = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                           "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
            {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, GParam.SchoolId,
                GParam.FormNo});
        // Without a row the context is reset, since it may still hold the figures of a screen
        // opened earlier. The return leaves this lambda only; the window step below still runs.
        if (status->eof()) {
            GParam.NumRecord = 0;
            GParam.NumError = 0;
            GParam.NumWarning = 0;
            GParam.LastModifiedDate = QDateTime();
            GParam.EditCheckDate = QDateTime();
            return;
        }
        GParam.NumRecord = countOf(status->value(QStringLiteral("NUM_RECORD")));
        GParam.NumError = countOf(status->value(QStringLiteral("NUM_ERROR")));
        GParam.NumWarning = countOf(status->value(QStringLiteral("NUM_WARNING")));
        GParam.LastModifiedDate = dateOf(status->value(QStringLiteral("LAST_MODIFIED_DATE")));
        GParam.EditCheckDate = dateOf(status->value(QStringLiteral("LAST_EDIT_CHECK_DATE")));
    });
    platform::errors::trap(Module, Procedure, [] {
        const QString& caller = core::gCurrentFormName;
        if (caller == QLatin1String("New User") || caller == QLatin1String("Update User")) {
            if (frmNewUser* dialog = frmNewUser::loadedSharedInstance())
                dialog->cboUserGroup->addItems(UserGroups::listCaptions());
        }
        // The main window and its services may each be absent, so both are tested before use.
        // "Update User" meets two conditions: it fills the list above and disables the main window
        // here, while "New User" leaves the main window as it is.
        frmMain* main = frmMain::instance();
        if (caller == QLatin1String("frmMain")) {
            if (MainWindowServices* lists = mainWindowServices())
                lists->disableListsUntilLeaChosen();
            if (main)
                main->showOpeningState();
        } else if (caller != QLatin1String("New User") && main) {
            main->setEnabled(false);
        }
    });
}

} // namespace app::modMain
