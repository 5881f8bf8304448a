/*
 * Copies property tax rows from period 1 to period 2 for the districts of residence the user
 * picks. FillLists puts the district id on each list item, and copy() turns the ids in the right
 * list into one parameterised query, then replaces the matching period 2 rows one source row at a
 * time inside copyInOneTransaction. Closing the dialog offers the same copy if a choice is still
 * pending.
 */
#include "screens/dialogs/frmTaxCopy.h"

#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "screens/dialogs/TwoListMover.h"

#include <QListWidget>

namespace screens::dialogs {

namespace {

using platform::Value;

ListCopyDialog::Layout taxCopyLayout()
{
    ListCopyDialog::Layout layout;
    layout.name = QStringLiteral("frmTaxCopy");
    layout.title = QStringLiteral("District List");
    layout.available = QStringLiteral("P-1 Tax Data Captured");
    layout.chosen = QStringLiteral("P-1 Tax Data to Copy to P-2");
    layout.copyCaption = QStringLiteral("&Copy Tax Data");
    layout.listWidth = 270;
    layout.copyLeft = 190;
    layout.copyWidth = 130;
    return layout;
}

} // namespace

frmTaxCopy::frmTaxCopy(QWidget* parent)
    : ListCopyDialog(taxCopyLayout(), core::gTaxCopyStatus, parent)
{
}

void frmTaxCopy::FillLists()
{
    lstSchools->clear();
    // The county's rows are listed whichever LEA reported them, while copy() also filters on the
    // LEA and on SCHOOL_ID 0. A listed district may therefore have nothing to copy.
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT DISTINCT KIV_LEAS.SCHOOL_DISTRICT_ID, KIV_LEAS.SCHOOL_DISTRICT_NAME FROM KIV_LEAS "
                       "INNER JOIN Tax ON KIV_LEAS.SCHOOL_DISTRICT_ID = Tax.RES_SCHOOL_DISTRICT_ID "
                       "WHERE KIV_LEAS.STAT_TYPE = 'OPEN' AND KIV_LEAS.LEA_TYPE IN (2, 3) AND Tax.PERIOD_ID = 1 "
                       "AND Tax.COUNTY_ID = ? AND Tax.FISCAL_YEAR = ? ORDER BY KIV_LEAS.SCHOOL_DISTRICT_NAME"),
        {Value(GParam.CountyID), Value(GParam.ReportYear)});
    for (; !rows->eof(); rows->moveNext()) {
        const qint32 id = rows->value(0).toLong();
        auto* item = new QListWidgetItem(
            QString::number(id) + QStringLiteral("     ") + rows->value(1).toString(), lstSchools);
        item->setData(Qt::UserRole, id);
    }
    lstSelected->clear();
}

bool frmTaxCopy::copy()
{
    // One placeholder is collected per district, so three districts give "?, ?, ?". At least one
    // must be chosen, as the IN list would otherwise have nothing between its brackets.
    std::vector<Value> districts;
    QStringList marks;
    for (int i = 0; i < lstSelected->count(); ++i) {
        districts.emplace_back(lstSelected->item(i)->data(Qt::UserRole).toInt());
        marks << QStringLiteral("?");
    }
    const std::vector<Value> lea{Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.ReportYear)};
    // The copy itself uses the fixed periods 1 and 2, but the closing CurrentRows query takes
    // period and school from GParam. It finds the rows just written only while GParam holds period
    // 2 and school 0.
    return copyInOneTransaction(QStringLiteral("The tax data could not be copied. P-2 is as it was."),
        [&](platform::db::Connection& connection) {
            // The order follows the placeholders: county, LEA district and year first, then the
            // residence districts. Three chosen districts make six parameters.
            std::vector<Value> params = lea;
            params.insert(params.end(), districts.begin(), districts.end());
            auto source = core::gAdoUtils->getNewRecordSet(
                QStringLiteral("SELECT * FROM Tax WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                               "AND PERIOD_ID = 1 AND SCHOOL_ID = 0 AND RES_SCHOOL_DISTRICT_ID IN (")
                    + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                params);
            const QString insert = insertStatement(QStringLiteral("Tax"), *source);
            // A district can have several rows, one for each tax type for instance, and the delete
            // below takes its keys from the current row. Period 2 rows with no period 1
            // counterpart stay untouched.
            for (; !source->eof(); source->moveNext()) {
                // A P-2 row of the same residence and tax type is replaced.
                connection.execute(
                    QStringLiteral("DELETE FROM Tax WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                   "AND FISCAL_YEAR = ? AND PERIOD_ID = 2 AND SCHOOL_ID = 0 "
                                   "AND RES_COUNTY_ID = ? AND RES_SCHOOL_DISTRICT_ID = ? AND TaxType = ?"),
                    {lea[0], lea[1], lea[2], source->value(QStringLiteral("RES_COUNTY_ID")),
                        source->value(QStringLiteral("RES_SCHOOL_DISTRICT_ID")),
                        source->value(QStringLiteral("TaxType"))});
                // Comes after the delete, which would otherwise match the new row too, and before
                // moveNext, because the values are read from the current source row.
                connection.execute(insert, rowInPeriod(*source, 2));
            }
            // The LEA's P-2 rows, recorded as checked.
            return CurrentRows{QStringLiteral("Tax"), QStringLiteral("TAX"),
                QStringLiteral("SELECT * FROM Tax WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                               "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
                {lea[0], lea[1], lea[2], Value(GParam.ReportPeriod), Value(GParam.SchoolId)}, true};
        });
}

void frmTaxCopy::cmdCancel_Click()
{
    // The conditions are tested from left to right, so the question appears only when the right
    // list holds something and the choice has changed. An emptied right list closes without
    // asking.
    if (lstSelected->count() > 0 && mover->changed()
        && platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"),
               QStringLiteral("Do you want to copy the data?"), platform::ui::PromptIcon::Question)
            == platform::ui::Answer::Yes)
        cmdAddNew_Click();
    QDialog::reject();
}

} // namespace screens::dialogs
