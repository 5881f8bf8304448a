/*
 * Opens frmNewUser in one of two modes, set in the global gContactDialogMode. The logged-on user's
 * record uses the shared dialog, while an imported contact is queried from ImportContactInfo and
 * filled into a dialog made for that one showing. Both paths have to pass inLogonCounty, which
 * compares the highlighted county in gGlobalParam with the logon county in the window's GParam.
 */
#include "app/mainwindow/ContactTools.h"

#include "app/frmMain.h"
#include "app/frmNewUser.h"
#include "app/Windows.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"

namespace app {

ContactTools::ContactTools(frmMain& window)
    : m_window(window)
{
}

bool ContactTools::inLogonCounty()
{
    if (core::gGlobalParam.CountyID == m_window.GParam.CountyID)
        return true;
    platform::ui::prompter().message(QLatin1String(core::kAppTitle),
        QStringLiteral("Keep your Highlighted County to Logon County and try again."), platform::ui::PromptIcon::Critical);
    return false;
}

void ContactTools::userInformation()
{
    if (!inLogonCounty())
        return;
    // The mode is a global, so it is set before the dialog is obtained and run.
    core::gContactDialogMode = QStringLiteral("Edit");
    frmNewUser::sharedInstance().exec();
}

void ContactTools::contactInformation()
{
    const platform::ui::RecordsetModel* model = m_window.dgLEA->recordsetModel();
    const int row = model->currentRow();
    // Without a current grid row there is nothing to look up, and the command ends without a
    // message.
    if (row < 0)
        return;
    if (!inLogonCounty())
        return;
    core::gContactDialogMode = QStringLiteral("ImportContact");
    const auto shown = [model, row](const char* column) {
        return model->displayText(row, model->columnOf(QLatin1String(column)));
    };
    // The ids are compared as numbers: the grid shows them with their formats.
    const platform::db::Recordset& leas = *m_window.rsDist();
    // The keys come from rsDist's current row and the county name further down from the grid's, so
    // the two must stand on the same LEA. The parameters follow the order of the question marks.
    const auto contacts = core::gAdoUtils->Conn().query(
        QStringLiteral("SELECT CONTACT, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, PHONE, FAX, EMAIL FROM ImportContactInfo "
                       "WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FISCAL_YEAR = ? "
                       "AND PERIOD_ID = ?"),
        {leas.value(QStringLiteral("COUNTY_ID")), leas.value(QStringLiteral("DISTRICT_ID")),
            leas.value(QStringLiteral("SCHOOL_ID")), core::gGlobalParam.ReportYear, core::gGlobalParam.ReportPeriod});
    // Tested before the dialog is made, since the values below need a current row.
    if (contacts->eof()) {
        platform::ui::prompter().message(QLatin1String(core::kAppTitle),
            QStringLiteral("Contact Information is not available for the selected LEA."),
            platform::ui::PromptIcon::Information);
        return;
    }
    frmNewUser dialog;
    dialog.setContactName(contacts->value(QStringLiteral("CONTACT")));
    dialog.setUserGroup(core::gGlobalParam.UserGroup);
    dialog.setCounty(shown("COUNTY_NAME"));
    dialog.setSDist(contacts->value(QStringLiteral("SCHOOL_DISTRICT_NAME")));
    dialog.setSchool(contacts->value(QStringLiteral("SCHOOL_NAME")));
    dialog.setPhone(contacts->value(QStringLiteral("PHONE")));
    dialog.setFax(contacts->value(QStringLiteral("FAX")));
    dialog.setEmail(contacts->value(QStringLiteral("EMAIL")));
    dialog.exec();
}

} // namespace app
