// EXPORT_FILE_INFO of the copy refilled from its remaining status rows, and
// the same rows kept for the working database.

#include "core/Globals.h"
#include "core/Utilities.h"
#include "exchange/ExportRunState.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

#include <algorithm>

namespace exchange {

using platform::Value;

namespace {

// Characters first..first+count-1 (1-based) of a text; past its end, empty.
QString piece(const QString& text, int first, int count)
{
    return text.mid(first - 1, count);
}

} // namespace

// Expects digits only, ten for the number and up to four for the extension: 12345678901234 gives
// (123)456-7890 * 1234. The punctuation is fixed, so an empty phone still gives the brackets, dash
// and star.
QString contactPhoneText(const QString& phone)
{
    return QLatin1Char('(') + piece(phone, 1, 3) + QLatin1Char(')') + piece(phone, 4, 3) + QLatin1Char('-')
        + piece(phone, 7, 4) + QStringLiteral(" * ") + piece(phone, 11, 4);
}

// Unlike the phone, a blank fax gives an empty text rather than bare punctuation; 1234567890 gives
// (123)456-7890.
QString contactFaxText(const QString& fax)
{
    if (fax.trimmed().isEmpty())
        return QString();
    return QLatin1Char('(') + piece(fax, 1, 3) + QLatin1Char(')') + piece(fax, 4, 3) + QLatin1Char('-') + piece(fax, 7, 4);
}

// Has to run after decideExports, since the status rows left in the copy decide what is listed,
// and before pruneDataTables, which walks the groups built here. The inner joins drop a status row
// without a form or LEA directory entry, so it gets neither a file information row nor a group.
void fillExportFileInfo(ExportRunState& run)
{
    const auto& g = core::gGlobalParam;
    // The copy brings along the working database's rows, which must not mix with those of this
    // run.
    run.cnExport.execute(QStringLiteral("DELETE FROM EXPORT_FILE_INFO"));
    run.contactPhone = contactPhoneText(g.UserPhone);
    run.contactFax = contactFaxText(g.UserFax);
    run.contactEmail = g.UserEMail.trimmed().isEmpty() ? QString() : g.UserEMail;

    auto groups = run.cnExport.query(QStringLiteral(
        "SELECT f.FORM_NAME AS form_group_name, s.FISCAL_YEAR, s.PERIOD_ID, s.COUNTY_ID, s.SCHOOL_DISTRICT_ID, "
        "s.SCHOOL_ID, k.SCHOOL_NAME, k.SCHOOL_DISTRICT_NAME, s.CERTIFICATE_NUMBER AS CERTIFICATE "
        "FROM LEA_FORMS_STATUS s "
        "JOIN OZR_MULV_FORMS f ON f.FORM_NO = s.FORM_NO "
        "JOIN KIV_LEAS k ON k.FISCAL_YEAR = s.FISCAL_YEAR AND k.COUNTY_ID = s.COUNTY_ID "
        "AND k.SCHOOL_DISTRICT_ID = s.SCHOOL_DISTRICT_ID AND k.SCHOOL_ID = s.SCHOOL_ID"));
    run.groups.clear();
    platform::db::Statement insert(run.cnExport,
        QStringLiteral("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                       "SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, SCHOOL_DISTRICT_NAME, CERTIFICATE, CERTIFIED_DATE, "
                       "CONTACT, PHONE, FAX, EMAIL, IMPORTED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (groups->recordCount() > 0 ? groups->moveFirst() : void(); groups->recordCount() > 0 && !groups->eof();
         groups->moveNext()) {
        const Value certificate = groups->value(QStringLiteral("CERTIFICATE"));
        // Fifteen values in the order of the INSERT's columns; the first eight are read by
        // position from the SELECT, so all three lists change together. An empty certificate is
        // stored as 0.
        std::vector<Value> row{
            groups->value(0), groups->value(1), groups->value(2), groups->value(3), groups->value(4), groups->value(5),
            groups->value(6), groups->value(7), certificate.isEmptyOrNull() ? Value(0) : certificate,
            run.exportDate(), Value(g.Username), Value(run.contactPhone), Value(run.contactFax),
            Value(run.contactEmail), Value(QString(""))};
        insert.run(row);
        run.fileInfoRows.push_back(row);
        run.groups.push_back({groups->value(0).toString(), groups->value(1).toLong(), groups->value(2).toLong(),
                              groups->value(3).toLong(), groups->value(4).toLong(), groups->value(5).toLong()});
        yieldToWindowSystem();
    }
    // The walk of the data-table pruning goes in FORM_GROUP_NAME order.
    std::stable_sort(run.groups.begin(), run.groups.end(), [](const ExportGroup& a, const ExportGroup& b) {
        // Ignores case and puts equal names side by side, which pruneDataTables needs to finish
        // each table once.
        return a.formGroupName.compare(b.formGroupName, Qt::CaseInsensitive) < 0;
    });
}

} // namespace exchange
