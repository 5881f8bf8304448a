/*
 * Lets the user choose SELPA units and copies their tax allocation rows from the previous period
 * into the current one. FillLists reads the units from the database and stores the district and
 * school id of each on its list item; copy() reads those ids back from the right list and passes
 * the database work to copyInOneTransaction as a lambda. Both take the period, county and year
 * from GParam at the moment they run, so GParam must not change while the dialog is open.
 */
#include "screens/dialogs/frmSelpaCopy.h"

#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "platform/value/Format.h"
#include "screens/dialogs/TwoListMover.h"

#include <QListWidget>
#include <QPushButton>

namespace screens::dialogs {

namespace {

using platform::Value;

// The item text shows the district id but not the school id, and copy() needs the pair to find a
// unit, so both are kept as item data.
constexpr int DistrictRole = Qt::UserRole;
constexpr int SchoolRole = Qt::UserRole + 1;

ListCopyDialog::Layout selpaCopyLayout()
{
    ListCopyDialog::Layout layout;
    layout.name = QStringLiteral("frmSelpaCopy");
    layout.title = QStringLiteral("Copy Tax Allocation Percentages");
    layout.available = QStringLiteral("Tax Allocation Data Captured from Prior Period");
    layout.chosen = QStringLiteral("Tax Allocation Data to Copy to Current Period");
    layout.copyCaption = QStringLiteral("&Copy Tax Allocation Data");
    layout.listWidth = 330;
    layout.copyLeft = 200;
    layout.copyWidth = 200;
    layout.doubleClick = ListDoubleClick::DoesNothing;
    return layout;
}

} // namespace

frmSelpaCopy::frmSelpaCopy(QWidget* parent)
    : ListCopyDialog(selpaCopyLayout(), core::gSpEdTaxAllocCopyStatus, parent)
{
}

bool frmSelpaCopy::Form_Load()
{
    // The shared load goes first because the test below counts what it leaves in the lists. Its
    // result is returned unchanged, also when the buttons are disabled.
    const bool filled = ListCopyDialog::Form_Load();
    if (lstSchools->count() == 0 && lstSelected->count() == 0) {
        for (QPushButton* command : {cmdRightAll, cmdRight, cmdLeft, cmdLeftAll, cmdAddNew})
            command->setEnabled(false);
    }
    return filled;
}

void frmSelpaCopy::FillLists()
{
    lstSchools->clear();
    // The WHERE clause covers the whole county and does not filter on
    // SpEdTaxAlloc.SCHOOL_DISTRICT_ID, so a unit can be listed because of another LEA's row.
    // TaxPer is part of the DISTINCT, so a unit with two different percentages gets two items.
    // With ReportPeriod 2 the rows come from PERIOD_ID 1.
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT DISTINCT SpEdTaxAlloc.TaxPer, KIV_LEAS.SCHOOL_ID, KIV_LEAS.SCHOOL_DISTRICT_ID, "
                       "KIV_LEAS.SCHOOL_DISTRICT_NAME FROM KIV_LEAS INNER JOIN SpEdTaxAlloc ON "
                       "KIV_LEAS.SCHOOL_DISTRICT_ID = SpEdTaxAlloc.RES_SCHOOL_DISTRICT_ID AND KIV_LEAS.SCHOOL_ID = "
                       "SpEdTaxAlloc.SCHOOL_ID AND KIV_LEAS.FISCAL_YEAR = SpEdTaxAlloc.FISCAL_YEAR "
                       "WHERE KIV_LEAS.STAT_TYPE = 'OPEN' AND KIV_LEAS.LEA_TYPE = 5 AND SpEdTaxAlloc.PERIOD_ID = ? "
                       "AND SpEdTaxAlloc.COUNTY_ID = ? AND SpEdTaxAlloc.FISCAL_YEAR = ? "
                       "ORDER BY KIV_LEAS.SCHOOL_DISTRICT_NAME"),
        {Value(GParam.ReportPeriod - 1), Value(GParam.CountyID), Value(GParam.ReportYear)});
    for (; !rows->eof(); rows->moveNext()) {
        const qint32 district = rows->value(2).toLong();
        // District 1234 named Alpha with 12.5 reads "1234 Alpha     12.500000000%". Passing
        // lstSchools to the constructor adds the item to that list, which then owns it.
        auto* item = new QListWidgetItem(QString::number(district) + u' ' + rows->value(3).toString()
                + QStringLiteral("     ") + platform::format(rows->value(0), QStringLiteral("##0.000000000"))
                + u'%',
            lstSchools);
        item->setData(DistrictRole, district);
        item->setData(SchoolRole, rows->value(1).toLong());
    }
    lstSelected->clear();
}

bool frmSelpaCopy::copy()
{
    std::vector<std::pair<qint32, qint32>> units;
    for (int i = 0; i < lstSelected->count(); ++i)
        units.emplace_back(
            lstSelected->item(i)->data(DistrictRole).toInt(), lstSelected->item(i)->data(SchoolRole).toInt());
    const std::vector<Value> lea{Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.ReportYear)};
    const qint32 period = GParam.ReportPeriod;
    // The lambda captures units, lea and period by reference, so it has to run before copy()
    // returns.
    return copyInOneTransaction(
        QStringLiteral("The tax allocation data could not be copied. The current period is as it was."),
        [&](platform::db::Connection& connection) {
            for (const auto& [district, school] : units) {
                auto source = core::gAdoUtils->getNewRecordSet(
                    QStringLiteral("SELECT * FROM SpEdTaxAlloc WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                   "AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND RES_SCHOOL_DISTRICT_ID = ? "
                                   "AND SCHOOL_ID = ?"),
                    {lea[0], lea[1], lea[2], Value(period - 1), Value(district), Value(school)});
                // A unit without a previous row for this LEA is skipped before the DELETE, so its
                // current row survives.
                if (source->eof())
                    continue;
                // The unit's current row is replaced.
                connection.execute(
                    QStringLiteral("DELETE FROM SpEdTaxAlloc WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                   "AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND RES_SCHOOL_DISTRICT_ID = ? "
                                   "AND SCHOOL_ID = ?"),
                    {lea[0], lea[1], lea[2], Value(period), Value(district), Value(school)});
                // The insert must follow the delete: both address the same unit and period, so the
                // other order would remove the new row as well.
                connection.execute(
                    insertStatement(QStringLiteral("SpEdTaxAlloc"), *source), rowInPeriod(*source, period));
            }
            // The LEA's current rows; the status row keeps its edit-check date.
            return CurrentRows{QStringLiteral("SpEdTaxAlloc"), QStringLiteral("SPEDTAXALLOC"),
                QStringLiteral("SELECT * FROM SpEdTaxAlloc WHERE COUNTY_ID = ? AND "
                               "SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?"),
                {lea[0], lea[1], lea[2], Value(period)}, false};
        });
}

void frmSelpaCopy::cmdCancel_Click()
{
    // A changed choice is offered for copying, whatever the lists hold.
    if (mover->changed()
        && platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"),
               QStringLiteral("Do you want to save the data?"), platform::ui::PromptIcon::Question)
            == platform::ui::Answer::Yes) {
        cmdAddNew_Click();
        // Clears the mark once the copy has been requested, so the same choice does not count as
        // unsaved any more. The dialog then closes whichever answer was given.
        mover->setChanged(false);
    }
    QDialog::reject();
}

} // namespace screens::dialogs
