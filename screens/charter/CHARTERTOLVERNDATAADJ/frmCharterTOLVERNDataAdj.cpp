#include "screens/charter/CHARTERTOLVERNDATAADJ/frmCharterTOLVERNDataAdj.h"

#include "screens/charter/CHARTERTOLVERNDATAADJ/ctlCharterTOLVERNDataAdj_1.h"

namespace screens::charter {

entry::EntryFormDescription frmCharterTOLVERNDataAdj::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("CharterTOLVERNDataAdj");
    description.formNumber = 516;
    description.moduleName = QStringLiteral("frmCharterTOLVERNDataAdj");
    description.windowSize = QSize(750, 600);
    description.rowKey = entry::leaPeriodRowKey();
    description.pages = {
        {QStringLiteral("TOLVERN Data Adjustments"), QStringLiteral("ctlCharterTOLVERNDataAdj_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlCharterTOLVERNDataAdj_1(parent); }},
    };
    // A save records the adjustments with no errors and no warnings; Check/Save
    // then counts its own.
    description.hooks.afterRowWritten = [](entry::EntryForm& form) {
        form.GParam.NumError = 0;
        form.GParam.NumWarning = 0;
    };
    return description;
}

frmCharterTOLVERNDataAdj::frmCharterTOLVERNDataAdj(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmCharterTOLVERNDataAdj> frmCharterTOLVERNDataAdj::open(QWidget* parent)
{
    auto screen = std::make_unique<frmCharterTOLVERNDataAdj>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::charter
