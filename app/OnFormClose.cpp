#include "app/OnFormClose.h"

#include "app/FormCertKeys.h"
#include "app/FormTable.h"
#include "app/GetSortOrder.h"
#include "app/GetWhereClause.h"
#include "app/MainWindowServices.h"
#include "app/UpdateFormStatus.h"
#include "app/frmMain.h"
#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"

#include <limits>
#include <memory>

namespace app::modMain {

namespace {

const QString Module = QStringLiteral("modMain");
const QString Procedure = QStringLiteral("OnFormClose");

// The narrowing of a county-wide filter to the LEA on show, with "?" for the
// values appended to `params`. The kinds that are not listed (a SELPA or an
// auditor's row shown to a county user) are narrowed to the LEA in hand too:
// re-keying rows of other LEAs would change certificate keys nobody asked to
// change.
QString narrowingFor(const core::clsGlobalParam& GParam, std::vector<platform::Value>& params)
{
    const qint32 logon = GParam.LogonUserGroup;
    if ((logon != 2 && logon != 7) || GParam.UserGroup == 2)
        return QString();
    params.emplace_back(GParam.DistrictID);
    if (GParam.UserGroup == 3)
        return QStringLiteral(" and School_District_Id = ?");
    params.emplace_back(GParam.SchoolId);
    return QStringLiteral(" and School_District_Id = ? and School_Id = ?");
}

} // namespace

bool StoreFormCertKeys(core::clsGlobalParam& GParam)
{
    // The rows' keys and the status row go together or not at all.
    return platform::errors::trapTransaction(Module, Procedure, core::gAdoUtils->Conn(), [&GParam] {
        std::unique_ptr<platform::db::Recordset> rows;
        if (!platform::errors::trap(Module, Procedure, [&] {
                BoundWhereClause where = boundWhereClause(GParam);
                const QString sql = QStringLiteral("SELECT * FROM ") + checkedFormTable(GParam.formname) + where.sql
                    + narrowingFor(GParam, where.params) + GetSortOrder(GParam, QString());
                rows = core::gAdoUtils->getNewRecordSet(sql, where.params);
            }))
            return false;
        if (!genRecCertKey(GParam, *rows, QString()))
            return false;
        const bool counted = platform::errors::trap(Module, Procedure, [&] {
            GParam.CertKey = genFormCertKey(*rows);
            if (rows->recordCount() > std::numeric_limits<qint16>::max())
                throw platform::errors::AppError(6, QStringLiteral("Overflow"));
            GParam.NumRecord = qint16(rows->recordCount());
        });
        return counted && UpdateFormStatus(GParam);
    });
}

void RefreshFormLists(const core::clsGlobalParam& GParam)
{
    platform::errors::trap(Module, Procedure, [&GParam] {
        if (frmMain* main = frmMain::instance())
            main->setEnabled(true);
        const platform::Value category = core::gAdoUtils->Conn().scalar(
            QStringLiteral("SELECT CATEGORY FROM OZR_MULV_FORMS WHERE FORM_NO = ?"), {GParam.FormNo});
        MainWindowServices* lists = mainWindowServices();
        if (!lists)
            return;
        if (GParam.FormNo == 29 || GParam.FormNo == 30 || GParam.FormNo == 31)
            lists->refreshForms(GParam.FormNo, std::nullopt);
        else
            lists->refreshForms(std::nullopt, category.isNull() ? QStringLiteral("A") : category.toString());
    });
}

void OnFormClose(core::clsGlobalParam& GParam)
{
    StoreFormCertKeys(GParam);
    RefreshFormLists(GParam);
}

} // namespace app::modMain
