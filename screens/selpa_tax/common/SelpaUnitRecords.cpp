/*
 * Makes a multi-record entry screen keep one record for each pair of school id and district id, by
 * filling in the description's key and its callbacks for naming, choosing and showing a record.
 * The callbacks work through shared gNewRec values: the new-record dialog leaves its choice there,
 * and the header lookup takes the school id from there and not from its arguments. Whoever shows a
 * unit therefore has to set gNewRecResSchoolID first.
 */
#include "screens/selpa_tax/common/SelpaUnitRecords.h"

#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "entry/FieldGridControl.h"
#include "entry/MultiRecordEntryForm.h"
#include "platform/db/Recordset.h"
#include "platform/value/Format.h"
#include "screens/dialogs/frmNewRec.h"

namespace screens::selpa_tax {

namespace {

using entry::RecordKey;
using platform::Value;

// The record key: the unit's school id, then its district id.
qint32 idOf(const RecordKey& key, std::size_t index)
{
    // A key too short for `index` gives 0, so an empty key reads as school 0 and district 0.
    return index < key.size() ? key[index].toLong() : 0;
}

// Runs one step of the header write and goes on whatever happens in it.
template <typename Step>
void quietly(Step&& step)
{
    // Each step is caught by itself, so a failed name lookup leaves the id caption that was
    // already written.
    try {
        step();
    } catch (...) {
    }
}

} // namespace

void showSelpaUnit(entry::FieldGridControl& page, const QString& districtId, UnitYears years)
{
    quietly([&] {
        bool number = false;
        const qint32 value = districtId.trimmed().toInt(&number);
        // Text that is no number is shown trimmed as it stands; the next step then finds no number
        // and blanks the name.
        page.setCaption(QStringLiteral("lblCountyID"),
            number ? platform::format(platform::Value(value), QStringLiteral("00")) : districtId.trimmed());
    });
    quietly([&] {
        bool number = false;
        // Read back from the caption and not from `districtId`, so the name belongs to the id the
        // page really shows, even if the step above failed.
        const qint32 district = page.caption(QStringLiteral("lblCountyID")).trimmed().toInt(&number);
        if (!number) {
            page.setCaption(QStringLiteral("lblCountyName"), QString());
            return;
        }
        QString sql = QStringLiteral("SELECT DISTINCT SCHOOL_DISTRICT_ID, SELPA_NAME FROM KIV_LEAS WHERE LEA_TYPE = 5 "
                                     "AND SELPA_AU_REGION IS NOT NULL AND STAT_TYPE = 'OPEN' "
                                     "AND SCHOOL_ID = ? AND SCHOOL_DISTRICT_ID = ?");
        std::vector<Value> params{Value(core::gNewRecResSchoolID), Value(district)};
        // Parameters bind by position, so the condition and its value have to be appended together
        // and last.
        if (years == UnitYears::Working) {
            sql += QStringLiteral(" AND FISCAL_YEAR = ?");
            params.emplace_back(core::gGlobalParam.ReportYear);
        }
        auto rows = core::gAdoUtils->getNewRecordSet(sql, params);
        page.setCaption(QStringLiteral("lblCountyName"), rows->eof() ? QString() : rows->value(1).toString());
    });
}

void keepOneRecordPerSelpaUnit(entry::MultiRecordEntryFormDescription& description, const QString& table,
    UnitYears headerYears)
{
    // Rows are read and created by the keeping LEA, year and period alone;
    // the unit's school and district ids make the record key.
    description.form.rowKey = entry::leaPeriodRowKey();
    // Removes whichever column leaPeriodRowKey lists last, so a change of order there would change
    // which rows are read.
    description.form.rowKey.pop_back();
    description.recordKey = {QStringLiteral("SCHOOL_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_ID")};
    description.recordNames = [](const core::clsGlobalParam& GParam, const RecordKey& key) {
        std::vector<std::pair<QString, Value>> values;
        auto rows = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT SELPA_NAME FROM KIV_LEAS WHERE SCHOOL_ID = ? AND FISCAL_YEAR = ? "
                           "AND STAT_TYPE = 'OPEN' AND LEA_TYPE IN (5, 3, 2) AND SELPA_AU_REGION IS NOT NULL "
                           "AND SCHOOL_DISTRICT_ID = ?"),
            {Value(idOf(key, 0)), Value(GParam.ReportYear), Value(idOf(key, 1))});
        // Without a matching row the list stays empty and no ResSchoolDistName is supplied.
        if (!rows->eof())
            values.emplace_back(QStringLiteral("ResSchoolDistName"), rows->value(0));
        return values;
    };
    description.chooseNewRecord = [table](entry::MultiRecordEntryForm& screen) -> std::optional<RecordKey> {
        // Ids left from an earlier choice would pass the test below if the dialog sets none.
        core::gNewRecResSchoolID = 0;
        core::gNewRecResDistrictID = 0;
        core::gNewRecTableName = table;
        {
            dialogs::frmNewRec dialog(&screen);
            dialog.GParam = screen.GParam;
            dialog.exec();
        }
        core::gNewRecTableName.clear();
        // The district id alone decides; a choice with school id 0 still makes a key.
        if (core::gNewRecResDistrictID > 0)
            return RecordKey{Value(core::gNewRecResSchoolID), Value(core::gNewRecResDistrictID)};
        return std::nullopt;
    };
    description.forgetChoice = [] {
        core::gNewRecResSchoolID = 0;
        core::gNewRecResDistrictID = 0;
        core::gNewRecTableName.clear();
    };
    // The page names the unit from its school id, so that goes first.
    description.showRecordKey = [headerYears](entry::FieldGridControl& page, const RecordKey& key) {
        // An empty key blanks the header but leaves both shared ids as they were.
        if (key.empty()) {
            showSelpaUnit(page, QString(), headerYears);
            return;
        }
        core::gNewRecResSchoolID = idOf(key, 0);
        core::gNewRecResDistrictID = idOf(key, 1);
        showSelpaUnit(page, QString::number(idOf(key, 1)), headerYears);
    };
    description.recordToContext
        = [](core::clsGlobalParam& GParam, const RecordKey& key, const platform::db::Recordset* record) {
              // The id is set in either case, but without a record ResDistName keeps its earlier
              // value.
              GParam.ReschdistId = idOf(key, 1);
              if (record)
                  GParam.ResDistName = record->value(QStringLiteral("ResSchoolDistName")).toString();
          };
}

} // namespace screens::selpa_tax
