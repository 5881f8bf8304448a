#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/frmCharterTOLVERNDataAuditAdj.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/ctlCharterTOLVERNDataAuditAdj_1.h"

namespace screens::charter {

using platform::Value;

bool frmCharterTOLVERNDataAuditAdj::IsCharterFieldApplicable(const QString& FormName)
{
    const core::clsGlobalParam& global = core::gGlobalParam;
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT SCHOOL_ID, CHARTER_TYPE, CS_BA_CHARTER_FILL_BY_DIST, CharterFundingType FROM KIV_LEAS"
                       " WHERE LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ?"
                       " AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {Value(global.ReportYear), Value(global.CountyID), Value(global.DistrictID), Value(global.SchoolId)});
    if (rows->eof() || FormName.toUpper() != QLatin1String("CHARTERTOLVERNDATAAUDITADJ"))
        return false;
    const Value type = rows->value(QStringLiteral("CHARTER_TYPE"));
    return type.isNull() || type.toString().trimmed().isEmpty() || type.toLong() != 1;
}

entry::EntryFormDescription frmCharterTOLVERNDataAuditAdj::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("CharterTOLVERNDataAuditAdj");
    description.formNumber = 513;
    description.moduleName = QStringLiteral("frmCharterTOLVERNDataAuditAdj");
    description.windowSize = QSize(740, 620);
    description.rowKey = entry::leaPeriodRowKey();
    description.runsCalculation = false;
    description.hasEditCheck = false;
    description.pages = {
        {QStringLiteral("Audit Adjustments to TOLVERN Data"), QStringLiteral("ctlCharterTOLVERNDataAuditAdj_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlCharterTOLVERNDataAuditAdj_1(parent); }},
    };
    // Once the loaded values are in the boxes: the county funded counts close
    // for the rest of the opening when they do not apply to the school.
    description.hooks.afterLoad = [](entry::EntryForm& screen) {
        if (!IsCharterFieldApplicable(QStringLiteral("CharterTOLVERNDataAuditAdj")))
            return;
        if (auto* page = qobject_cast<ctlCharterTOLVERNDataAuditAdj_1*>(screen.pages().front()))
            page->DisableControls();
    };
    return description;
}

frmCharterTOLVERNDataAuditAdj::frmCharterTOLVERNDataAuditAdj(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmCharterTOLVERNDataAuditAdj> frmCharterTOLVERNDataAuditAdj::open(QWidget* parent)
{
    auto screen = std::make_unique<frmCharterTOLVERNDataAuditAdj>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::charter
