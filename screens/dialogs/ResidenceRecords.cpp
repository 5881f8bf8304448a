#include "screens/dialogs/ResidenceRecords.h"

#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "entry/MultiRecordEntryForm.h"
#include "entry/ResidencePage.h"
#include "platform/db/Recordset.h"
#include "screens/dialogs/CurrentLeaRow.h"
#include "screens/dialogs/frmNewRec.h"

namespace screens::dialogs {

namespace {

using entry::RecordKey;
using platform::Value;

// The open school district row of the directory in a fiscal year; null when there is none.
std::unique_ptr<platform::db::Recordset> districtRow(qint32 year, qint32 county, qint32 district)
{
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND LEA_TYPE = 3 AND FISCAL_YEAR = ?"
                       " AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0"),
        {Value(year), Value(county), Value(district)});
    if (rows->eof())
        return nullptr;
    return rows;
}

qint32 idOf(const RecordKey& key, std::size_t index)
{
    return index < key.size() ? key[index].toLong() : 0;
}

std::optional<RecordKey> chooseResidence(entry::MultiRecordEntryForm& screen)
{
    core::gNewRecResCountyID = 0;
    core::gNewRecResDistrictID = 0;
    core::gNewRecTableName = screen.description().formCode;
    {
        frmNewRec dialog(&screen);
        dialog.GParam = screen.GParam;
        dialog.exec();
    }
    core::gNewRecTableName.clear();
    if (core::gNewRecResCountyID > 0 && core::gNewRecResDistrictID > 0)
        return RecordKey{Value(core::gNewRecResCountyID), Value(core::gNewRecResDistrictID)};
    return std::nullopt;
}

} // namespace

void describeResidenceRecords(entry::MultiRecordEntryFormDescription& description, const ResidenceNameColumns& names)
{
    description.recordKey = {QStringLiteral("RES_COUNTY_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_ID")};
    description.recordNames = [names](const core::clsGlobalParam& GParam, const RecordKey& key) {
        std::vector<std::pair<QString, Value>> values;
        if (auto row = districtRow(GParam.ReportYear, idOf(key, 0), idOf(key, 1))) {
            values.emplace_back(names.county, row->value(QStringLiteral("COUNTY_NAME")));
            values.emplace_back(names.district, row->value(QStringLiteral("SCHOOL_DISTRICT_NAME")));
        }
        return values;
    };
    description.chooseNewRecord = &chooseResidence;
    description.forgetChoice = [] {
        core::gNewRecResCountyID = 0;
        core::gNewRecResDistrictID = 0;
        core::gNewRecTableName.clear();
    };
    description.showRecordKey = [](entry::FieldGridControl& page, const RecordKey& key) {
        auto* residence = qobject_cast<entry::ResidencePage*>(&page);
        if (!residence)
            return;
        residence->setRES_COUNTY_ID(key.empty() ? QString() : QString::number(idOf(key, 0)));
        residence->setRES_SCHOOL_DISTRICT_ID(key.empty() ? QString() : QString::number(idOf(key, 1)));
    };
    description.recordToContext
        = [names](core::clsGlobalParam& GParam, const RecordKey& key, const platform::db::Recordset* record) {
              GParam.RescountyId = idOf(key, 0);
              GParam.ReschdistId = idOf(key, 1);
              if (record) {
                  GParam.ResDistName = record->value(names.district).toString();
                  GParam.ResCountyName = record->value(names.county).toString();
              }
          };
    description.gradeSpan = [](core::clsGlobalParam& GParam, const RecordKey& key) {
        const bool unified
            = GParam.DistrictType == QLatin1String("UNIFIED") || GParam.DistrictType == QLatin1String("UNIF");
        const qint32 county = unified ? idOf(key, 0) : GParam.CountyID;
        const qint32 district = unified ? idOf(key, 1) : GParam.DistrictID;
        auto row = districtRow(GParam.ReportYear, county, district);
        if (!row)
            return; // the span stays as it was
        const Value low = row->value(QStringLiteral("LOWEST_GRADE"));
        const Value high = row->value(QStringLiteral("HIGHEST_GRADE"));
        GParam.GradeEditLow = qint16(low.isNull() || low.toString().trimmed().isEmpty() ? 0 : low.toLong());
        GParam.GradeEditHigh = qint16(high.isNull() || high.toString().trimmed().isEmpty() ? 12 : high.toLong());
    };
    description.listedDistrict = [] {
        return entry::MultiRecordEntryFormDescription::ListedLea{
            currentLeaText(QStringLiteral("district_id")), currentLeaText(QStringLiteral("School_id"))};
    };
}

void storedResidenceToNewRecord(const platform::db::Recordset& record)
{
    core::gNewRecResCountyID = record.value(QStringLiteral("RES_COUNTY_ID")).toLong();
    core::gNewRecResDistrictID = record.value(QStringLiteral("RES_SCHOOL_DISTRICT_ID")).toLong();
}

} // namespace screens::dialogs
