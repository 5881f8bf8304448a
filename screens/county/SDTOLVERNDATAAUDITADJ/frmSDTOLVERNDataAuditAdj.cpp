#include "screens/county/SDTOLVERNDATAAUDITADJ/frmSDTOLVERNDataAuditAdj.h"

#include "screens/county/SDTOLVERNDATAAUDITADJ/ctlSDTOLVERNDataAuditAdj_1.h"

namespace screens::county {

entry::EntryFormDescription frmSDTOLVERNDataAuditAdj::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("SDTOLVERNDataAuditAdj");
    description.formNumber = 92;
    description.moduleName = QStringLiteral("frmSDTOLVERNDataAuditAdj");
    description.windowSize = QSize(850, 570);
    description.rowKey = entry::leaPeriodRowKey();
    description.runsCalculation = false;
    description.hasEditCheck = false;
    description.pages = {
        {QStringLiteral("Audit Adjustments to TOLVERN Data"), QStringLiteral("ctlSDTOLVERNDataAuditAdj_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlSDTOLVERNDataAuditAdj_1(parent); }},
    };
    return description;
}

frmSDTOLVERNDataAuditAdj::frmSDTOLVERNDataAuditAdj(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmSDTOLVERNDataAuditAdj> frmSDTOLVERNDataAuditAdj::open(QWidget* parent)
{
    auto screen = std::make_unique<frmSDTOLVERNDataAuditAdj>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::county
