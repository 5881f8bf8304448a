#include "screens/county/COUNTYTOLVERNDATAADJ/frmCountyTOLVERNDataAdj.h"

#include "screens/county/COUNTYTOLVERNDATAADJ/SelpaAllocationCheckReset.h"
#include "screens/county/COUNTYTOLVERNDATAADJ/ctlCountyTOLVERNDataAdj_1.h"
#include "screens/dialogs/ResidenceRecords.h"

namespace screens::county {

entry::MultiRecordEntryFormDescription frmCountyTOLVERNDataAdj::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("CountyTOLVERNDataAdj");
    description.form.formNumber = 517;
    description.form.moduleName = QStringLiteral("CountyTOLVERNDataAdj");
    description.form.windowSize = QSize(750, 600);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.pages = {
        {QStringLiteral("TOLVERN Data Adjustments"), QStringLiteral("ctlCountyTOLVERNDataAdj_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlCountyTOLVERNDataAdj_1(parent); }},
    };
    dialogs::describeResidenceRecords(
        description, {QStringLiteral("ResCountyName"), QStringLiteral("ResSchoolDistName")});
    // The counts do not depend on a grade span, and the screen opens for the
    // LEA of the working context.
    description.gradeSpan = nullptr;
    description.listedDistrict = nullptr;
    const auto resetSelpaCheck = [](entry::EntryForm& screen) { resetSelpaAllocationCheck(screen.GParam); };
    description.form.hooks.afterRowWritten = resetSelpaCheck;
    description.form.hooks.afterDelete = resetSelpaCheck;
    // The bar: the counter between Move Previous and Move Next, then Add New,
    // Delete, Save, Check/Save, Cancel, Close.
    description.recordBar = entry::counterBetweenMovesRecordBar();
    return description;
}

entry::EntryFormDescription frmCountyTOLVERNDataAdj::entryFormDescription()
{
    return screenDescription().form;
}

frmCountyTOLVERNDataAdj::frmCountyTOLVERNDataAdj(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmCountyTOLVERNDataAdj> frmCountyTOLVERNDataAdj::open(QWidget* parent)
{
    auto screen = std::make_unique<frmCountyTOLVERNDataAdj>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::county
