/*
 * Computes one certificate number and one row count for a screen whose records are spread over
 * several tables. Each public function names its group's tables and which of them the caller's
 * recordset stands for, then hands over to one shared routine. That routine takes a partial number
 * from each table that has rows, joins the partials as text and returns the checksum of that text.
 * The row total goes back through the context's NumRecord, so a call changes GParam as well as
 * returning a number.
 */
#include "entry/MultiTableGroupKeys.h"

#include "app/GetSortOrder.h"
#include "core/clsDataAccess.h"
#include "core/clsMyCRC32.h"
#include "core/Globals.h"
#include "entry/CertificateKeys.h"
#include "entry/SharedConnection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"

#include <limits>
#include <vector>

namespace entry::modCOE {

namespace {

// One screen's member tables, in the order their partial numbers are joined;
// `handed` is the member whose rows the caller passes.
struct GroupOfTables {
    QString procedure;
    std::vector<QString> members;
    int handed;
};

// The member's rows for the context's LEA, fiscal year and period.
std::unique_ptr<platform::db::Recordset> memberRows(const core::clsGlobalParam& GParam, const QString& member)
{
    // A table name cannot be a bound parameter, so it is quoted into the text; the five key values
    // are bound and must stay in the order of the placeholders.
    return core::clsDataAccess().GetRecordset(
        QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(member)
            + QStringLiteral(" WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                             "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
        {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId},
        core::gConnectionString, &sharedConnection());
}

qint32 groupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs, const GroupOfTables& group)
{
    const QString module = QStringLiteral("modCOE");
    // A member without rows keeps 0 here, which leaves it out of the joined text below.
    std::vector<qint32> partial(group.members.size(), 0);
    qint64 rowCount = 0;

    for (int i = 0; i < int(group.members.size()); ++i) {
        const QString& member = group.members[i];
        platform::errors::trap(module, group.procedure, [&] {
            std::unique_ptr<platform::db::Recordset> read;
            platform::db::Recordset* rows = &rs;
            // The handed member is taken from the caller's recordset and not queried again; the
            // other members are read here, and `read` owns those rows until the lambda ends.
            if (i != group.handed) {
                read = memberRows(GParam, member);
                rows = read.get();
            }
            const int count = rows->recordCount();
            if (count > 0)
                partial[i] = GetGroupCertKey(*rows, app::modMain::GetSortOrder(GParam, member));
            rowCount += count;
        });
    }

    // Partials are joined as decimal digits in member order, so 12, 0 and 34 give "1234";
    // reordering a group's members changes its number.
    QString combined;
    for (const qint32 number : partial)
        if (number != 0)
            combined += QString::number(number);

    // The sum is kept in 64 bits and checked before narrowing: a total of 32767 is stored, while
    // 32768 raises error 6 and leaves NumRecord as it was.
    platform::errors::trap(module, group.procedure, [&] {
        if (rowCount > std::numeric_limits<qint16>::max())
            throw platform::errors::AppError(6, QStringLiteral("Overflow"));
        GParam.NumRecord = qint16(rowCount);
    });
    return core::clsMyCRC32().GetCRC32(combined);
}

// The caller's rows belong to the first member or the last: of three members, true gives 0 and
// false gives 2, so the middle table is read from the database either way.
int handedMember(bool mainTable, int members) { return mainTable ? 0 : members - 1; }

} // namespace

qint32 getAttCsALLGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs, bool MainTable)
{
    return groupCertKey(GParam, rs,
        {QStringLiteral("getAttCsALLGroupCertKey"),
            {QStringLiteral("AttCs"), QStringLiteral("AttCsTrack"), QStringLiteral("AttCsADAAllocation")},
            handedMember(MainTable, 3)});
}

qint32 getAttCsFUNDGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs, bool MainTable)
{
    return groupCertKey(GParam, rs,
        {QStringLiteral("getAttCsFUNDGroupCertKey"),
            {QStringLiteral("AttCsFundADA"), QStringLiteral("AttCsFundADATrack"), QStringLiteral("AttCsFundADAAllocation")},
            handedMember(MainTable, 3)});
}

qint32 getAttCoeAeCoeGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs, bool MainTable)
{
    return groupCertKey(GParam, rs,
        {QStringLiteral("getAttCoeAeCoeGroupCertKey"), {QStringLiteral("AttCoe"), QStringLiteral("AeCoe")},
            handedMember(MainTable, 2)});
}

// Without a MainTable flag, the rows passed must be those of the first table, here AttCoeCs.
qint32 getAttCoeCsGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs)
{
    return groupCertKey(GParam, rs,
        {QStringLiteral("getAttCoeCsGroupCertKey"), {QStringLiteral("AttCoeCs"), QStringLiteral("AttCoeCsTrack")}, 0});
}

qint32 getAttCsGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs)
{
    return groupCertKey(GParam, rs,
        {QStringLiteral("getAttCsGroupCertKey"), {QStringLiteral("AttCs"), QStringLiteral("AttCsTrack")}, 0});
}

qint32 getAttCsACDGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs)
{
    return groupCertKey(GParam, rs,
        {QStringLiteral("getAttCsACDGroupCertKey"), {QStringLiteral("AttCsACD"), QStringLiteral("AttCsACDTrack")}, 0});
}

} // namespace entry::modCOE
