#include "screens/county/AECOE/frmAeCoe.h"

#include "core/modWinHelp.h"
#include "entry/EditCheckWithdrawal.h"
#include "entry/MultiTableGroupKeys.h"
#include "platform/db/Recordset.h"
#include "screens/county/AECOE/ctlAeCoe_1.h"
#include "screens/dialogs/ResidenceRecords.h"

namespace screens::county {

namespace {

// The county office attendance screen's number: its status row is certified
// over its own rows only.
constexpr qint32 CountyOfficeAttendanceFormNo = 26;
// The form whose edit check reads the adult education figures.
constexpr qint32 DependentFormNo = 95;

void withdrawDependentCheck(entry::EntryForm& screen)
{
    entry::withdrawEditCheck(screen.GParam, DependentFormNo, entry::WithdrawnCounts::None);
}

} // namespace

entry::MultiRecordEntryFormDescription frmAeCoe::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("AeCoe");
    // No number of its own: the working context's.
    description.form.formNumber = 0;
    description.form.moduleName = QStringLiteral("frmAeCoe");
    description.form.windowSize = QSize(750, 500);
    description.form.fixedTitle = QStringLiteral("Adult Zerirovad COE");
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.runsCalculation = false;
    description.form.hasCommands = false;
    description.form.pages = {
        {QStringLiteral("Adult Zerirovad COE"), QStringLiteral("ctlAeCoe_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAeCoe_1(parent); }},
    };
    description.form.ownsStatusRow
        = [](const core::clsGlobalParam& GParam) { return GParam.FormNo != CountyOfficeAttendanceFormNo; };
    description.form.hooks.groupCertKey = [](entry::EntryForm& screen) {
        return entry::modCOE::getAttCoeAeCoeGroupCertKey(screen.GParam, *screen.recordset(), false);
    };
    description.form.hooks.afterRowWritten = &withdrawDependentCheck;
    description.form.hooks.afterDelete = &withdrawDependentCheck;
    description.form.hooks.help = [](entry::EntryForm&) { core::modWinHelp::ShowHelpTopic(1, 157); };
    dialogs::describeResidenceRecords(
        description, {.county = QStringLiteral("ResCountyName"), .district = QStringLiteral("ResSchoolDistName")});
    // The ADA depends on no grade span, and the screen keeps the working
    // context's LEA.
    description.gradeSpan = nullptr;
    description.listedDistrict = nullptr;
    // Every delete, the last record's too, writes the combined number, count
    // and date, and the screen's note stays.
    description.multiTableGroup = true;
    return description;
}

entry::EntryFormDescription frmAeCoe::entryFormDescription()
{
    return screenDescription().form;
}

frmAeCoe::frmAeCoe(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmAeCoe> frmAeCoe::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAeCoe>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::county
