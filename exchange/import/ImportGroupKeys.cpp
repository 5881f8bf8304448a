/*
 * Computes a group's certificate number again from its stored rows. Each public function makes a
 * working context from the first main row, then either hands it to the entry screen's routine or
 * takes one group key per table and checksums their joined texts. groupKeyRoutineOf picks the
 * function for a form code. The main recordset must hold a row, because the context is read from
 * it.
 */
#include "exchange/import/ImportGroupKeys.h"

#include "app/GetSortOrder.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "entry/MultiTableGroupKeys.h"
#include "entry/SharedConnection.h"
#include "exchange/import/ImportEndingFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

#include <memory>
#include <vector>

namespace exchange {

namespace {

const QString Module = QStringLiteral("frmImport");

// A working context naming the LEA, year and period of the first main row.
core::clsGlobalParam contextOf(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain)
{
    core::clsGlobalParam context;
    // The routines get a copy they may change, so the caller's parameters keep their own LEA, year
    // and period.
    GParam.CopyTo(context);
    // This moves the caller's recordset, which is left on its first row.
    rsMain.moveFirst();
    context.CountyID = rsMain.value(QStringLiteral("COUNTY_ID")).toLong();
    context.DistrictID = rsMain.value(QStringLiteral("SCHOOL_DISTRICT_ID")).toLong();
    context.SchoolId = rsMain.value(QStringLiteral("SCHOOL_ID")).toLong();
    context.ReportYear = rsMain.value(QStringLiteral("FISCAL_YEAR")).toLong();
    context.ReportPeriod = rsMain.value(QStringLiteral("PERIOD_ID")).toLong();
    return context;
}

using EntryRoutine = qint32 (*)(core::clsGlobalParam&, platform::db::Recordset&);

// Runs an entry routine on a fresh context. The routine returns only the number, so the record
// count is taken from the context's NumRecord, which must be read after the call.
qint32 byEntryRoutine(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount,
                      EntryRoutine routine)
{
    core::clsGlobalParam context = contextOf(GParam, rsMain);
    const qint32 number = routine(context, rsMain);
    lRecCount = context.NumRecord;
    return number;
}

// Decides whether furtherKey adds the SCHOOL_ID condition or reads the rows of all schools in the
// district.
enum class Schools { OfTheLea, EveryOneOfTheDistrict };

// The group key of one further table's rows of the context's LEA (or of every
// school of its district), year and period.
qint32 furtherKey(const core::clsGlobalParam& context, const QString& table, qint32& rows,
                  Schools schools = Schools::OfTheLea)
{
    // Both results start at zero outside the step, so when the query fails and the trap returns,
    // the table adds no rows and its zero key is dropped by keyText.
    qint32 key = 0;
    rows = 0;
    trapImportStep(Module, table, [&] {
        // The text and values are built inside the step, so running the step again starts from a
        // fresh statement rather than adding the school condition twice. A table name cannot be
        // bound as a parameter, hence the quoting, while the LEA, year and period are bound.
        QString sql = QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(table)
            + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?");
        std::vector<platform::Value> params{
            context.CountyID, context.DistrictID, context.ReportYear, context.ReportPeriod};
        if (schools == Schools::OfTheLea) {
            sql += QStringLiteral(" AND SCHOOL_ID = ?");
            // Its question mark is the last in the text, so the school must also be the last
            // value.
            params.emplace_back(context.SchoolId);
        }
        auto read = entry::sharedConnection().query(sql, params);
        rows = read->recordCount();
        // With no rows the key stays zero and the table leaves no trace in the checksum. The sort
        // order is looked up by the further table's own upper-case name, not by the program's form
        // code.
        if (rows > 0)
            key = entry::modCOE::GetGroupCertKey(*read, app::modMain::GetSortOrder(context, table.toUpper()));
    });
    return key;
}

// The group key of the main rows; a table whose screen keeps no certificate
// keys yet contributes none.
qint32 mainKey(const core::clsGlobalParam& context, platform::db::Recordset& rsMain, const QString& formCode)
{
    // Zero means "no key" to keyText, so such a table simply drops out of the checksum text.
    if (!rsMain.hasField(QStringLiteral("CERT_KEY")))
        return 0;
    return entry::modCOE::GetGroupCertKey(rsMain, app::modMain::GetSortOrder(context, formCode));
}

// Joins the non-zero keys without a separator: 12, 0 and 345 give "12345", and -5 and 7 give
// "-57". The order of the arguments is therefore part of the certificate number, and swapping two
// tables changes it.
QString keyText(std::initializer_list<qint32> keys)
{
    QString text;
    for (const qint32 key : keys) {
        if (key != 0)
            text += QString::number(key);
    }
    return text;
}

} // namespace

qint32 getAttCsALLGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount)
{
    // The lambda fixes the routine's third argument. It captures nothing, which lets it convert to
    // the plain function pointer EntryRoutine.
    return byEntryRoutine(GParam, rsMain, lRecCount, [](core::clsGlobalParam& context, platform::db::Recordset& rs) {
        return entry::modCOE::getAttCsALLGroupCertKey(context, rs, true);
    });
}

qint32 getAttCsFundGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount)
{
    return byEntryRoutine(GParam, rsMain, lRecCount, [](core::clsGlobalParam& context, platform::db::Recordset& rs) {
        return entry::modCOE::getAttCsFUNDGroupCertKey(context, rs, true);
    });
}

qint32 getAttCsACDTrackGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain,
                                    qint32& lRecCount)
{
    // This routine already has the signature of EntryRoutine, so it is passed without a lambda.
    return byEntryRoutine(GParam, rsMain, lRecCount, entry::modCOE::getAttCsACDGroupCertKey);
}

qint32 getAttCoeCsGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount)
{
    return byEntryRoutine(GParam, rsMain, lRecCount, entry::modCOE::getAttCoeCsGroupCertKey);
}

// Checksums the main key followed by the ADA key. The count is the sum of both tables' rows: one
// main row and four ADA rows give 5.
qint32 getAttCsBgCoeGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount)
{
    const core::clsGlobalParam context = contextOf(GParam, rsMain);
    lRecCount = rsMain.recordCount();
    const qint32 main = mainKey(context, rsMain, QStringLiteral("ATTCSBGCOE"));
    qint32 rows = 0;
    const qint32 ada = furtherKey(context, QStringLiteral("AttCsBgCoeAda"), rows);
    // furtherKey sets its count anew instead of adding to it, so the rows go through a local
    // variable and the main count survives.
    lRecCount += rows;
    return core::clsMyCRC32().GetCRC32(keyText({main, ada}));
}

// Checksums the main, allocation and transfer keys in that order. Three allocation rows and two
// transfer rows give a count of 3 + 2 + 1 = 6, whatever the number of main rows.
qint32 getInfantFundingGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain,
                                    qint32& lRecCount)
{
    const core::clsGlobalParam context = contextOf(GParam, rsMain);
    const qint32 main = mainKey(context, rsMain, QStringLiteral("INFANTFUNDING"));
    qint32 allocationRows = 0;
    const qint32 allocation = furtherKey(context, QStringLiteral("InfantFundingAllocation"), allocationRows);
    qint32 transferRows = 0;
    const qint32 transfer = furtherKey(context, QStringLiteral("InfantFundingTransfer"), transferRows);
    lRecCount = allocationRows + transferRows + 1;
    return core::clsMyCRC32().GetCRC32(keyText({main, allocation, transfer}));
}

qint32 getAttCsGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount)
{
    return byEntryRoutine(GParam, rsMain, lRecCount, entry::modCOE::getAttCsGroupCertKey);
}

qint32 getAttCoeAeCoeGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain,
                                  qint32& lRecCount)
{
    return byEntryRoutine(GParam, rsMain, lRecCount, [](core::clsGlobalParam& context, platform::db::Recordset& rs) {
        return entry::modCOE::getAttCoeAeCoeGroupCertKey(context, rs, true);
    });
}

// The main key covers the rows passed in, while the ADA key covers the whole district. The row
// count is needed only to satisfy furtherKey and is dropped.
qint32 getRocpSmallGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain)
{
    const core::clsGlobalParam context = contextOf(GParam, rsMain);
    const qint32 main = mainKey(context, rsMain, QStringLiteral("ROCPSCHOOL"));
    qint32 rows = 0;
    const qint32 ada = furtherKey(context, QStringLiteral("ROCPSCHOOLADA"), rows, Schools::EveryOneOfTheDistrict);
    return core::clsMyCRC32().GetCRC32(keyText({main, ada}));
}

GroupKeyRoutine groupKeyRoutineOf(const QString& upperFormCode)
{
    struct Entry {
        const char* form;
        GroupKeyRoutine routine;
    };
    // The forms must be in upper case, since the comparison below is exact. A code in lower case
    // would find nothing and be taken for a program kept in one table.
    static const Entry Routines[] = {
        {"INFANTFUNDING", getInfantFundingGroupCertKey},
        {"ATTCSBGCOE", getAttCsBgCoeGroupCertKey},
        {"ATTCS", getAttCsALLGroupCertKey},
        {"ATTCSFUNDADA", getAttCsFundGroupCertKey},
        {"ATTCOECS", getAttCoeCsGroupCertKey},
        {"ATTCSACD", getAttCsACDTrackGroupCertKey},
    };
    for (const Entry& entry : Routines) {
        if (upperFormCode == QLatin1String(entry.form))
            return entry.routine;
    }
    return nullptr;
}

} // namespace exchange
