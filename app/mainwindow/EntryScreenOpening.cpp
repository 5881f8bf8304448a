/*
 * Decides whether an entry screen may open for an LEA and prepares the context values the decision
 * rests on. copyScreenRowToContext and readDistrictDirectoryValues fill the context first;
 * testEntryScreen then picks tests by form code, drawing on ApplicabilityTests, on one-row queries
 * of KIV_LEAS and on texts of the list row, and gathers the answers in an OpeningVerdict.
 * contextAtListRow instead builds a separate context for a list row and leaves the logon's context
 * unchanged.
 */
#include "app/mainwindow/EntryScreenOpening.h"

#include "app/mainwindow/ApplicabilityTests.h"
#include "core/LeaDirectory.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/StatementCache.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace app {

namespace {

using platform::Value;

qint16 countOf(const Value& value)
{
    // Empty counts as 0. Numbers outside the qint16 range are held at its limits: 40000 becomes
    // 32767, where a plain cast would wrap to -25536.
    if (value.isEmptyOrNull())
        return 0;
    const qint32 number = value.toLong();
    return qint16(std::clamp<qint32>(number, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

QDateTime dateOf(const Value& value)
{
    return value.isEmptyOrNull() ? QDateTime() : value.toDateTime();
}

// Steps the kept statement of a query once: the statement on its first row,
// or null when there is none. The lease resets the statement when it goes.
std::optional<platform::db::StatementCache::Lease> firstRow(
    platform::db::Connection& connection, const QString& sql, const std::vector<Value>& params)
{
    // Callers read the columns through the returned lease, so they must hold it until they have
    // finished.
    platform::db::StatementCache::Lease statement = connection.keptStatement(sql);
    statement->bindAll(params);
    if (!statement->step())
        return std::nullopt;
    return statement;
}

// At least one open KIV_LEAS row of the year that meets the conditions; the
// read's failure is met as the tests meet theirs.
bool directoryRowExists(platform::db::Connection& connection, const core::clsGlobalParam& context,
    const ApplicabilityTests& tests, const QString& conditions, std::vector<Value> params)
{
    // Stays false when readDirectory passes over a failure, so a read that could not run counts as
    // no such row.
    bool exists = false;
    // The year goes in front because its question mark comes first in the text; the other values
    // must match the marks in conditions from left to right.
    params.insert(params.begin(), context.ReportYear);
    tests.readDirectory([&] {
        exists = !connection
                      .scalar(QStringLiteral("SELECT 1 FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND STAT_TYPE = 'OPEN' AND ")
                              + conditions,
                          params)
                      .isNull();
    });
    return exists;
}

// Reads the grade span (and, for the class size penalties, the small-district
// flag) of the district's directory row meeting the conditions into the context.
void readGradeSpan(platform::db::Connection& connection, core::clsGlobalParam& context,
    const ApplicabilityTests& tests, const QString& conditions, bool smallDistrict)
{
    // conditions must hold exactly one question mark, for the district. When no row is found, the
    // context keeps the span and the flag it had.
    tests.readDirectory([&] {
        const auto row = firstRow(connection,
            QStringLiteral("SELECT LOWEST_GRADE, HIGHEST_GRADE, SMALL_DISTRICT FROM KIV_LEAS WHERE FISCAL_YEAR = ? "
                           "AND STAT_TYPE = 'OPEN' AND ")
                + conditions,
            {context.ReportYear, context.DistrictID});
        if (!row)
            return;
        // A span the directory leaves open is the full range.
        context.GradeEditLow = core::LeaDirectory::lowestGrade((*row)->value(0));
        context.GradeEditHigh = core::LeaDirectory::highestGrade((*row)->value(1));
        if (smallDistrict)
            context.SmallDistrict = !(*row)->value(2).isEmptyOrNull() && (*row)->value(2).toBool();
    });
}

bool startsWithTen(const QString& text)
{
    // The first two characters decide: "1024" gives 10 and passes, while "0110" gives 1 and fails.
    return platform::val(text.left(2)) == 10.0;
}

// The screens that open on a charter school's row: those whose test is the
// charter test, with the charter status test or without it.
const QStringList CharterStatusScreens{
    QStringLiteral("ATTCS"), QStringLiteral("ATTCSACD"), QStringLiteral("ATTCSFUNDADA"), QStringLiteral("ATTCOECS")};
// The two lists must not overlap: testEntryScreen looks in CharterStatusScreens first, so a code
// in both would still need the charter status. Entries are upper-case, and each needs a branch in
// IsCharterFormApplicable, which answers false for codes it does not name.
const QStringList CharterScreensWithoutStatus{QStringLiteral("CS_BA"), QStringLiteral("CHARTERTOLVERNDATAAUDITADJ"),
    QStringLiteral("CHARTERPHYSICALLOCATION"), QStringLiteral("CHARTERTOLVERNDATAADJ")};

} // namespace

bool opensOnCharterSchool(const QString& formCode)
{
    const QString code = formCode.toUpper();
    return CharterStatusScreens.contains(code) || CharterScreensWithoutStatus.contains(code);
}

qint32 certificateKeyFromText(const QString& text)
{
    // Reads the text as hexadecimal from the right: "1F" gives 15 + 1 * 16 = 31, and empty text
    // gives 0. A character that is no hex digit adds nothing but still takes a place, so "1-F"
    // gives 15 + 0 + 256 = 271.
    const QString digits = text.trimmed().toUpper();
    std::uint32_t key = 0;
    // Unsigned, so that overflow wraps in a defined way. After eight digits the weight has wrapped
    // to 0, and digits further left add nothing.
    std::uint32_t weight = 1;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        std::uint32_t digit = 0;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = std::uint32_t(c.unicode() - '0');
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = std::uint32_t(c.unicode() - 'A' + 10);
        key += digit * weight;
        weight *= 16;
    }
    // "FFFFFFFF" adds up to 4294967295, which as a signed key is -1.
    return qint32(key);
}

void copyScreenRowToContext(const platform::db::Recordset& rsForm, core::clsGlobalParam& context)
{
    context.formname = rsForm.value(QStringLiteral("FORM_NAME")).toString();
    context.FormDisplayTitle = rsForm.value(QStringLiteral("FORM_TITLE1")).toString();
    context.FormDisplayName = rsForm.value(QStringLiteral("FORM_DISPLAY_NAME")).toString();
    context.FormNo = rsForm.value(QStringLiteral("FORM_NO")).toLong();
    context.LastModifiedDate = dateOf(rsForm.value(QStringLiteral("LAST_MODIFIED_DATE")));
    context.EditCheckDate = dateOf(rsForm.value(QStringLiteral("LAST_EDIT_CHECK_DATE")));
    context.NumError = countOf(rsForm.value(QStringLiteral("NUM_ERROR")));
    context.NumRecord = countOf(rsForm.value(QStringLiteral("NUM_RECORD")));
    context.NumWarning = countOf(rsForm.value(QStringLiteral("NUM_WARNING")));
    context.CertKey = certificateKeyFromText(rsForm.value(QStringLiteral("CERTIFICATE_NUMBER")).toString());
}

void readDistrictDirectoryValues(platform::db::Connection& connection, core::clsGlobalParam& context)
{
    const auto row = firstRow(connection,
        QStringLiteral("SELECT AllCharterDistrict, Rocp, Rocp_Type, Rocp_Small, ExceptionAttCoe FROM KIV_LEAS "
                       "WHERE FISCAL_YEAR = ? AND LEA_TYPE IN (2, 3) AND STAT_TYPE = 'OPEN' "
                       "AND SCHOOL_DISTRICT_ID = ?"),
        {context.ReportYear, context.DistrictID});
    // Without a matching row the context keeps the values it had, among them AllCharterDistrict,
    // which the district attendance test reads later.
    if (!row)
        return;
    const auto number
        = [&row](int field) { return (*row)->value(field).isEmptyOrNull() ? 0 : (*row)->value(field).toLong(); };
    // Field numbers follow the SELECT list, and an empty value counts as 0. The flags are read
    // differently: -1 makes AllCharterDistrict true, but SmallRocp is true for 1 alone.
    context.AllCharterDistrict = number(0) != 0;
    context.RocpId = number(1);
    context.RocpType = number(2);
    context.SmallRocp = number(3) == 1;
    context.AttCoeBlockRocp = !(*row)->value(4).isEmptyOrNull() && (*row)->value(4).toBool();
}

QString listedDistrictType(qint32 kind, const QString& type)
{
    // For kind 3, "ELEMENTARY" becomes "ELEM" and "UNIFIED" becomes "UNIF"; the NSS test accepts
    // the long and the short forms.
    return kind == 3 ? type.left(4) : type;
}

core::clsGlobalParam contextAtListRow(const core::clsGlobalParam& logon, const LeaListRow& row)
{
    core::clsGlobalParam context = logon;
    // What the opening of a screen reads into the context starts as the logon leaves it.
    const core::clsGlobalParam fresh;
    // Without this reset, values the logon context holds from another LEA would stay in force if
    // the directory read for this row finds nothing.
    context.AllCharterDistrict = fresh.AllCharterDistrict;
    context.RocpId = fresh.RocpId;
    context.RocpType = fresh.RocpType;
    context.SmallRocp = fresh.SmallRocp;
    context.AttCoeBlockRocp = fresh.AttCoeBlockRocp;
    context.GradeEditLow = fresh.GradeEditLow;
    context.GradeEditHigh = fresh.GradeEditHigh;
    context.SmallDistrict = fresh.SmallDistrict;
    // What a click on the row copies.
    context.UserGroup = row.kind;
    context.CountyID = row.county;
    context.DistrictID = row.district;
    context.SchoolId = row.school;
    context.DistrictType = listedDistrictType(row.kind, row.districtType);
    return context;
}

// formCode must be upper-case, as it is compared exactly. context must be the object that tests
// was built on, because the tests read their own reference while the branches here read and fill
// context. Besides giving the verdict, the BRL_SD_CSP_NEW and ATT_SD branches read the grade span
// into context.
OpeningVerdict testEntryScreen(platform::db::Connection& connection, core::clsGlobalParam& context,
    ApplicabilityTests& tests, const QString& formCode, const LeaRowTexts& leaRow)
{
    OpeningVerdict verdict;
    verdict.known = true;
    const QString& code = formCode;
    const qint32 district = context.DistrictID;
    const qint32 county = context.CountyID;
    const auto row = [&](const QString& conditions, std::vector<Value> params) {
        return directoryRowExists(connection, context, tests, conditions, std::move(params));
    };
    auto& ok = verdict.applicable;

    if (code == QLatin1String("BRL_SD_CSP_NEW")) {
        ok = tests.IsDistrictAttendanceFormApplicable(code);
        if (ok) {
            readGradeSpan(connection, context, tests, QStringLiteral("LEA_TYPE = 3 AND SCHOOL_DISTRICT_ID = ?"), true);
            // Uses the span just read: a lowest grade of 8 passes, 9 is refused.
            ok = context.GradeEditLow <= 8;
        }
    } else if (code == QLatin1String("NSS")) {
        static const QStringList spans{QStringLiteral("ELEM"), QStringLiteral("ELEMENTARY"), QStringLiteral("HIGH"),
            QStringLiteral("UNIFIED"), QStringLiteral("UNIF")};
        ok = tests.IsDistrictAttendanceFormApplicable(code) && spans.contains(context.DistrictType);
        if (ok) {
            ok = tests.IsSmallSchoolFormApplicable(code);
            // Set in this branch alone, so open can tell a refusal by the small-school test from
            // one by the district type or the all-charter rule.
            verdict.smallSchoolRefused = !ok;
        }
    } else if (code == QLatin1String("ATT_SD")) {
        ok = tests.IsDistrictAttendanceFormApplicable(code);
        if (ok) {
            readGradeSpan(connection, context, tests,
                QStringLiteral("LEA_TYPE = 3 AND AllCharterDistrict = 0 AND SCHOOL_DISTRICT_ID = ?"), false);
        }
    } else if (code == QLatin1String("ATT_SD_BS")) {
        // Here and in the similar branches below, && skips the directory query once the first test
        // has refused.
        ok = tests.IsDistrictAttendanceFormApplicable(code)
            && row(QStringLiteral("LEA_TYPE = 3 AND is_basic_aid_CHOICE <> 0 AND SCHOOL_DISTRICT_ID = ?"), {district});
    } else if (code == QLatin1String("ATT_SD_BAOE")) {
        ok = tests.IsDistrictAttendanceFormApplicable(code)
            && row(QStringLiteral("LEA_TYPE = 3 AND is_basic_aid_OE <> 0 AND SCHOOL_DISTRICT_ID = ?"), {district});
    } else if (code == QLatin1String("ATT_SD_SUPP")) {
        ok = tests.IsDistrictAttendanceFormApplicable(code)
            && row(QStringLiteral("LEA_TYPE = 3 AND SCHOOL_DISTRICT_ID = ? AND EXCEPTION_ATT_SUPP <> 0"), {district});
    } else if (code == QLatin1String("AICF")) {
        ok = tests.IsDistrictAttendanceFormApplicable(code)
            && row(
                QStringLiteral("LEA_TYPE IN (2, 3) AND AICFParticipant <> 0 AND SCHOOL_DISTRICT_ID = ?"), {district});
    } else if (CharterStatusScreens.contains(code)) {
        ok = tests.IsCharterFormApplicable(code);
        verdict.statusComplete = tests.IsCharterStatusFilled(code);
    } else if (CharterScreensWithoutStatus.contains(code)) {
        ok = tests.IsCharterFormApplicable(code);
    } else if (code == QLatin1String("FOSTERYOUTHNSHS")) {
        ok = row(QStringLiteral("LEA_TYPE = 2 AND FosterYouthParticipant <> 0 AND SCHOOL_DISTRICT_ID = ?"), {district});
    } else if (code == QLatin1String("TAX")) {
        ok = startsWithTen(leaRow.districtId);
    } else if (code == QLatin1String("SPEDTAXALLOC")) {
        ok = row(QStringLiteral("LEA_TYPE = 2 AND selpaTax <> 0 AND COUNTY_ID = ?"), {county});
    } else if (code == QLatin1String("SELPAADAALLOC")) {
        // Asks for the group the user logged on with, not UserGroup, which contextAtListRow sets
        // from the list row.
        ok = context.LogonUserGroup == 2
            && row(QStringLiteral("LEA_TYPE = 2 AND selpaada <> 0 AND COUNTY_ID = ?"), {county});
    } else if (code == QLatin1String("SELPAMENTALHEALTH")) {
        ok = row(QStringLiteral("LEA_TYPE = 5 AND NSSelpa <> 0 AND SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ? "
                                "AND SCHOOL_ID = ?"),
            {district, county, context.SchoolId});
    } else if (code == QLatin1String("INFANTFUNDING")) {
        // The texts are compared as given, so two blank ones are equal and leave the decision to
        // the query.
        ok = leaRow.selpaAuRegion == leaRow.selpaId
            && row(QStringLiteral("LEA_TYPE = 5 AND InfantProgram <> 0 AND SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ? "
                                  "AND SCHOOL_ID = ?"),
                {district, county, context.SchoolId});
    } else {
        static const QStringList withoutTests{QStringLiteral("SDTOLVERNDATAAUDITADJ"), QStringLiteral("MIGRANTCERT"),
            QStringLiteral("ADATRANSFER"), QStringLiteral("CHARTERSTATUS"), QStringLiteral("ATTCOE"),
            QStringLiteral("ATTCOEDISTFUNDADA"), QStringLiteral("COUNTYTOLVERNDATAADJ"),
            QStringLiteral("COUNTYTOLVERNDATAAUDITADJ"), QStringLiteral("TAXMISC"), QStringLiteral("SECOSTPOOL")};
        // The listed codes need no test, so applicable keeps its initial value. Any other code
        // ends as not known, and open reports it as under process. A new code therefore needs a
        // branch or an entry here, and a factory in the registry as well.
        verdict.known = withoutTests.contains(code);
    }
    return verdict;
}

} // namespace app
