/*
 * Describes the county office attendance entry screen to the generic entry form and opens it.
 * screenDescription supplies the row key, the two pages and the hooks; the base class works from
 * that description, and open loads the data after construction. The same hook function follows a
 * written row and a delete, so both withdraw the edit checks of the dependent forms.
 */
#include "screens/county/ATTCOE/frmAttCoe.h"

#include "entry/EditCheckWithdrawal.h"
#include "screens/county/ATTCOE/ctlAttCoe_1.h"
#include "screens/county/ATTCOE/ctlAttCoe_2.h"

namespace screens::county {

namespace {

// The screens whose edit checks read the county office's attendance.
constexpr qint32 SelpaAllocationFormNo = 88;
constexpr qint32 FosterYouthFormNo = 91;

void withdrawDependentChecks(entry::EntryForm& screen)
{
    for (const qint32 formNo : {SelpaAllocationFormNo, FosterYouthFormNo})
        entry::withdrawEditCheck(screen.GParam, formNo, entry::WithdrawnCounts::ZeroWhileRecords);
}

} // namespace

entry::EntryFormDescription frmAttCoe::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("ATTCOE");
    description.formNumber = 26;
    description.moduleName = QStringLiteral("frmAttCoe");
    description.windowSize = QSize(925, 620);
    description.rowKey = entry::leaPeriodRowKey();
    // A county office's row always has school 0.
    for (entry::RowKeyColumn& column : description.rowKey) {
        // Only the value for a new row's SCHOOL_ID is replaced; the other key columns keep what
        // leaPeriodRowKey gave them.
        if (column.column == u"SCHOOL_ID")
            column.create = [](const core::clsGlobalParam&) { return 0; };
    }
    // Each page is given as a function that makes it, so describing the screen creates no widgets.
    description.pages = {
        {QStringLiteral("Elementary and High School"), QStringLiteral("ctlAttCoe_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCoe_1(parent); }},
        {QStringLiteral("Adults and Other"), QStringLiteral("ctlAttCoe_22"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCoe_2(parent); }},
    };
    description.hooks.afterRowWritten = &withdrawDependentChecks;
    description.hooks.afterDelete = &withdrawDependentChecks;
    return description;
}

frmAttCoe::frmAttCoe(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmAttCoe> frmAttCoe::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCoe>(parent);
    // Construction alone does not load the row. On failure the unique_ptr destroys the half-made
    // screen, and the caller gets null.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::county
