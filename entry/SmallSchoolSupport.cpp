/*
 * Adds up a district's attendance figures and, when small school data no longer applies, zeroes
 * NSS fields and renews the keys that depend on them. RefreshNSSRows runs in strict order: look
 * for a certificate number, ask the user, change the rows in memory, key each row, derive the
 * group number from the keyed rows, then write both tables together. GetDistrictTotalADA only
 * reads and stands apart from that path. Both reach the database through the shared connection.
 */
#include "entry/SmallSchoolSupport.h"

#include "app/GetSortOrder.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"

#include <QDateTime>
#include <QStringList>

namespace entry::modCOE {

namespace {

constexpr qint32 SmallSchoolFormNo = 115;
const QString SmallSchoolTable = QStringLiteral("NSS");

// Base names only: zeroedFields derives the prior-year twins, so a name added here also needs a
// PY_ column in NSS.
const QStringList ElementaryFields = {
    QStringLiteral("NumberOfFTTeachers"),
    QStringLiteral("RegularADA_GradesTKTO3"),
    QStringLiteral("RegularADA_Grades4TO6"),
    QStringLiteral("RegularADA_Grades7TO8"),
    QStringLiteral("RegularADA_Total"),
    QStringLiteral("ExtYearSpEd_GradesTKTO3"),
    QStringLiteral("ExtYearSpEd_Grades4TO6"),
    QStringLiteral("ExtYearSpEd_Grades7TO8"),
    QStringLiteral("ExtYearSpEd_Total"),
    QStringLiteral("ADATotal_GradesTKTO3"),
    QStringLiteral("ADATotal_Grades4TO6"),
    QStringLiteral("ADATotal_Grades7TO8"),
    QStringLiteral("ADATotal_Total"),
};

const QStringList HighSchoolFields = {
    QStringLiteral("NumberOfFTEEmployees"),
    QStringLiteral("RegularADA_Grades9TO12"),
    QStringLiteral("ExtYearSpEd_Grades9TO12"),
    QStringLiteral("ADATotal_Grades9TO12"),
};

// The fields of a mode, current year then prior year; empty for an unknown mode.
QStringList zeroedFields(qint32 mode)
{
    QStringList fields;
    if (mode == NSSZeroElementary || mode == NSSZeroBoth)
        fields << ElementaryFields;
    if (mode == NSSZeroHighSchool || mode == NSSZeroBoth)
        fields << HighSchoolFields;
    // The loop appends to fields, so it walks this copy; growing the list being walked would
    // invalidate its iterators. Mode 0 gives 13 names and 13 twins, 26 in all; mode 2 gives 17 and
    // 17, 34 in all.
    const QStringList currentYear = fields;
    for (const QString& field : currentYear)
        fields << QStringLiteral("PY_") + field;
    return fields;
}

// Starts with a space because it is appended directly to a table name. Values must be bound as
// year, period, county, district; conditions added behind it take their values after these four.
const QString DistrictRows = QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                            "AND SCHOOL_DISTRICT_ID = ?");

} // namespace

platform::Decimal GetDistrictTotalADA(const core::clsGlobalParam& GParam)
{
    // County comes before period here, unlike in DistrictRows, so the two parameter lists are not
    // interchangeable.
    const auto rows = sharedConnection().query(
        QStringLiteral("SELECT RegularADA_GradesTKTO3, RegularADA_Grades4TO6, RegularADA_Grades7TO8, "
                       "RegularADA_Grades9TO12, CommDaySchool_GradesTKTO3, CommDaySchool_Grades4TO6, "
                       "CommDaySchool_Grades7TO8, CommDaySchool_Grades9TO12 FROM ATT_SD "
                       "WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? AND PERIOD_ID = ? AND SCHOOL_DISTRICT_ID = ?"),
        {GParam.ReportYear, GParam.CountyID, GParam.ReportPeriod, GParam.DistrictID});
    platform::Decimal total;
    if (rows->eof())
        return total;
    rows->moveFirst();
    for (int column = 0; column < rows->fieldCount(); ++column) {
        const platform::Value span = rows->value(column);
        // One empty column discards the sum so far: 10.5 followed by a null gives 0, not 10.5.
        if (span.isNull())
            return platform::Decimal();
        total += platform::Decimal::fromValue(span);
    }
    return total;
}

bool RefreshNSSRows(const core::clsGlobalParam& GParam, const QString& Question, qint32 Mode)
{
    const QString module = QStringLiteral("modCOE");
    const QString procedure = QStringLiteral("RefreshNSSRows");
    const std::vector<platform::Value> district = {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID,
        GParam.DistrictID};
    // The same four values plus the form number as fifth, matching the FORM_NO placeholder that
    // follows DistrictRows in both status queries.
    std::vector<platform::Value> statusKey = district;
    statusKey.push_back(SmallSchoolFormNo);

    // Set inside the trapped lambda, so a failed query is told apart from a count of zero: the
    // first returns false, the second true.
    bool certified = false;
    if (!platform::errors::trap(module, procedure, [&] {
            certified = sharedConnection()
                            .scalar(QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS") + DistrictRows
                                    + QStringLiteral(" AND FORM_NO = ? AND CERTIFICATE_NUMBER IS NOT NULL"),
                                statusKey)
                            .toLong()
                > 0;
        }))
        return false;
    if (!certified)
        return true;

    if (platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, QString::fromLatin1(core::kAppTitle), Question,
            platform::ui::PromptIcon::Warning)
        != platform::ui::Answer::Yes)
        return false;

    // The mode is looked at only after the answer, so an unknown mode still puts the question
    // before it returns true.
    const QStringList fields = zeroedFields(Mode);
    if (fields.isEmpty())
        return true;

    return platform::errors::trap(module, procedure, [&] {
        platform::db::Connection& connection = sharedConnection();
        core::clsDataAccess access;
        auto schools = access.GetRecordset(QStringLiteral("SELECT * FROM NSS") + DistrictRows, district,
            core::gConnectionString, &connection);
        // Leaves only the lambda; the trap then counts as successful and the function gives true.
        if (schools->recordCount() < 1)
            return;
        // Only the first of these rows, the one with the lowest SCHOOL_ID, is changed below.
        auto status = access.GetRecordset(QStringLiteral("SELECT * FROM LEA_FORMS_STATUS") + DistrictRows
                + QStringLiteral(" AND FORM_NO = ? ORDER BY SCHOOL_ID"),
            statusKey, core::gConnectionString, &connection);

        const core::clsMyCRC32 crc;
        for (schools->moveFirst(); !schools->eof(); schools->moveNext()) {
            for (const QString& field : fields)
                schools->setValue(field, 0.0);
            // Must follow the zeroing, since the key string is taken from the row as it now
            // stands.
            schools->setValue(QStringLiteral("CERT_KEY"), crc.GetCRC32(fcnGetStringForCertKey(SmallSchoolTable, *schools)));
        }
        // Needs the finished loop: the group number has to rest on the new CERT_KEY values, not
        // the old ones.
        const qint32 certificateNumber = GetGroupCertKey(*schools, app::modMain::GetSortOrder(GParam, SmallSchoolTable));

        status->moveFirst();
        const QDateTime now = QDateTime::currentDateTime();
        status->setValue(QStringLiteral("CERTIFICATE_NUMBER"), certificateNumber);
        status->setValue(QStringLiteral("LAST_MODIFIED_DATE"), now);
        status->setValue(QStringLiteral("LAST_EDIT_CHECK_DATE"), now);

        // Opened only once all values are worked out, which keeps the transaction short. Both
        // submits use this same connection, so an exception in the second also undoes the first.
        platform::db::TransactionGuard transaction(connection);
        access.SubmitRecordset(*schools, core::gConnectionString, &connection);
        access.SubmitRecordset(*status, core::gConnectionString, &connection);
        transaction.commit();
    });
}

} // namespace entry::modCOE
