#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/frmCountyTOLVERNDataAuditAdj.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/ctlCountyTOLVERNDataAuditAdj_1.h"
#include "screens/dialogs/ResidenceRecords.h"

namespace screens::county {

namespace {

using platform::Value;

// The names a new record takes: those of the open county office or school
// district row (SCHOOL_ID 0) of the working fiscal year, so that the county
// office's own row is named too. None when the directory has no such row.
std::vector<std::pair<QString, Value>> residenceNames(const core::clsGlobalParam& GParam, const entry::RecordKey& key)
{
    std::vector<std::pair<QString, Value>> values;
    if (key.size() < 2)
        return values;
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT COUNTY_NAME, SCHOOL_DISTRICT_NAME FROM KIV_LEAS WHERE FISCAL_YEAR = ?"
                       " AND STAT_TYPE = 'OPEN' AND LEA_TYPE IN (2, 3) AND COUNTY_ID = ?"
                       " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0"),
        {Value(GParam.ReportYear), Value(key[0].toLong()), Value(key[1].toLong())});
    if (!rows->eof()) {
        values.emplace_back(QStringLiteral("RES_COUNTY_NAME"), rows->value(QStringLiteral("COUNTY_NAME")));
        values.emplace_back(
            QStringLiteral("RES_SCHOOL_DISTRICT_NAME"), rows->value(QStringLiteral("SCHOOL_DISTRICT_NAME")));
    }
    return values;
}

} // namespace

entry::MultiRecordEntryFormDescription frmCountyTOLVERNDataAuditAdj::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("CountyTOLVERNDataAuditAdj");
    description.form.formNumber = 515;
    description.form.moduleName = QStringLiteral("CountyTOLVERNDataAuditAdj");
    description.form.windowSize = QSize(750, 600);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.hasEditCheck = false;
    description.form.pages = {
        {QStringLiteral("Audit Adjustments to TOLVERN Data"), QStringLiteral("ctlCountyTOLVERNDataAuditAdj_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlCountyTOLVERNDataAuditAdj_1(parent); }},
    };
    dialogs::describeResidenceRecords(description);
    description.recordNames = &residenceNames;
    description.storedRecordSaving = &dialogs::storedResidenceToNewRecord;
    // The page's row-kind rule decides its open lines; no grade span applies.
    description.gradeSpan = nullptr;
    // The bar: "<<", "<", the counter, ">", ">>" (captions, not pictures),
    // then Add New, Delete, Save, Check/Save, Cancel, Close.
    description.recordBar = entry::counterBetweenMovesRecordBar();
    description.moveCaptions = true;
    return description;
}

entry::EntryFormDescription frmCountyTOLVERNDataAuditAdj::entryFormDescription()
{
    return screenDescription().form;
}

frmCountyTOLVERNDataAuditAdj::frmCountyTOLVERNDataAuditAdj(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmCountyTOLVERNDataAuditAdj> frmCountyTOLVERNDataAuditAdj::open(QWidget* parent)
{
    auto screen = std::make_unique<frmCountyTOLVERNDataAuditAdj>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::county
