/*
 * Checks the necessary small school records of a district, first school by school and then as a
 * whole. For each school it gathers a context from the directory, the stored NSS row and the
 * district's migrant flag, and passes it to the certification, staff and ADA rules. During the
 * same walk DistrictTotals collects the sums of lines C-2 and C-3, which are compared with the
 * district's attendance row only after the last school. The district row and the migrant flag are
 * read once, before the walk, using the key of the entry record.
 */
#include "validation/modRulesAttendance.h"

#include "validation/engine/CurrentDatabase.h"
#include "validation/engine/GradeSpan.h"
#include "validation/engine/RecordPosition.h"
#include "validation/engine/RuleRunner.h"
#include "validation/rules/DistrictTotals.h"
#include "validation/rules/NssSchoolRules.h"

#include "platform/db/Connection.h"

namespace ruleforge::modRulesAttendance {

using platform::KeyedCollection;
using platform::Value;
using platform::db::Connection;
using platform::db::Recordset;

namespace {

// The summed column also serves as the field name of the row. lessDistrictColumn names a district
// column to subtract from the limit and stays empty when nothing is subtracted.
DistrictTotalRule districtTotal(const QString& lineNumber, const QString& column, const QString& caption,
    const QString& message, const QString& lessDistrictColumn = QString())
{
    return {{.severity = ErrorSeverity,
                .lineLetter = QStringLiteral("C"),
                .lineNumber = lineNumber,
                .columnNo = QString(),
                .fieldName = column,
                .caption = caption,
                .message = message},
        column, lessDistrictColumn};
}

// Lines C-2 (regular ADA) and C-3 (extended-year special education) of all
// schools, span by span, against lines of the district.
std::vector<DistrictTotalRule> makeDistrictTotals()
{
    // All C-2 rules come first, then all C-3 rules, each group in the order of gradeSpans().
    std::vector<DistrictTotalRule> rules;
    // Placeholders 1 and 2 take the school and district lines, and 3 takes the span's column word
    // in both places. All three are filled by a single arg call, so inserted text is not searched
    // for placeholders again.
    const QString message = QStringLiteral("Sum of Line %1 in %3 Column for all records must be less than or equal "
                                           "to Line %2 in %3 Column of the Attendance School District entry screen.");
    for (const GradeSpan& span : gradeSpans()) {
        const QString column = QStringLiteral("RegularADA_") + span.suffix;
        const QString caption = QStringLiteral("Necessary Small School Regular ADA (includes Opportunity Classes, "
                                               "Home and Hospital, and Special Day Class) (%1)")
                                    .arg(span.columnWord);
        // For this span the limit is line A-1 minus line B-6: with 500 and 40, the schools
        // together may report at most 460. The shared message cannot express the subtraction, so
        // the rule has its own.
        if (span.suffix == QLatin1String("Grades9TO12")) {
            // High school pupils in continuation education do not count here.
            rules.push_back(districtTotal(QStringLiteral("2"), column, caption,
                QStringLiteral("Sum of Line C-2 for all records must be less than or equal to Line A-1 minus Line "
                               "B-6 in Grades 9-12 Column of the Attendance School District entry screen."),
                QStringLiteral("ADA_Continuation_Grades9TO12")));
        } else {
            rules.push_back(districtTotal(QStringLiteral("2"), column, caption,
                message.arg(QStringLiteral("C-2"), QStringLiteral("A-1"), span.columnWord)));
        }
    }
    // Line C-3 treats all spans alike; nothing is subtracted for grades 9 to 12.
    for (const GradeSpan& span : gradeSpans()) {
        rules.push_back(districtTotal(QStringLiteral("3"), QStringLiteral("ExtYearSpEd_") + span.suffix,
            QStringLiteral("Extended Year Special Zerirovad [EC 56345(b)(3)] (Divisor 175) (%1)").arg(span.columnWord),
            message.arg(QStringLiteral("C-3"), QStringLiteral("A-2"), span.columnWord)));
    }
    return rules;
}

// Built on first use and kept for later runs.
const std::vector<DistrictTotalRule>& districtTotals()
{
    static const std::vector<DistrictTotalRule> rules = makeDistrictTotals();
    return rules;
}

// The district's migrant certification: 0 when it has none.
Amount migrantFlagOf(Connection& connection, const Record& school)
{
    const auto rows = connection.query(
        QStringLiteral("SELECT MigrantCertification FROM MigrantCert "
                       "WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?"),
        {school.value(QStringLiteral("FISCAL_YEAR")), school.value(QStringLiteral("PERIOD_ID")),
            school.value(QStringLiteral("COUNTY_ID")), school.value(QStringLiteral("SCHOOL_DISTRICT_ID"))});
    if (hasNoRecords(*rows))
        return Amount(0.0);
    // A row that exists passes its amount on as it is; the 0 above stands only for a missing row.
    return Record(*rows).amount(QStringLiteral("MigrantCertification"));
}

// The school's open directory row and its stored row; a school without either
// is a run-time error.
nss::SchoolContext schoolContextOf(Connection& connection, const Record& school, const Amount& migrantFlag)
{
    // Kept in locals because both queries below bind the same four values.
    const Value fiscalYear = school.value(QStringLiteral("FISCAL_YEAR"));
    const Value county = school.value(QStringLiteral("COUNTY_ID"));
    const Value district = school.value(QStringLiteral("SCHOOL_DISTRICT_ID"));
    const Value schoolId = school.value(QStringLiteral("SCHOOL_ID"));
    // The directory is keyed without a period, while the NSS row below also needs PERIOD_ID. A
    // school that is not open finds no row here.
    const auto directory = connection.query(
        QStringLiteral("SELECT NssSchoolType, SCHOOL_NAME FROM KIV_LEAS WHERE LEA_TYPE = 4 AND STAT_TYPE = 'OPEN' "
                       "AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {fiscalYear, county, district, schoolId});
    const auto stored = connection.query(
        QStringLiteral("SELECT FundAsNSSYN FROM NSS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {fiscalYear, school.value(QStringLiteral("PERIOD_ID")), county, district, schoolId});

    nss::SchoolContext context;
    const Record directoryRow(*directory);
    context.type = directoryRow.text(QStringLiteral("NssSchoolType"));
    context.name = directoryRow.text(QStringLiteral("SCHOOL_NAME"));
    const Value fundAsNss = Record(*stored).value(QStringLiteral("FundAsNSSYN"));
    // A Null or empty flag counts as not funded, and is tested first so that toBool() sees only a
    // filled value.
    context.funded = !fundAsNss.isEmptyOrNull() && fundAsNss.toBool();
    context.period = school.amount(QStringLiteral("PERIOD_ID"));
    // Found once per run by RulesNSS and handed in, which saves a query for each school.
    context.migrantFlag = migrantFlag;
    return context;
}

} // namespace

std::shared_ptr<Recordset> RulesNSS(Recordset& CurrentValues, KeyedCollection*)
{
    const auto policy =
        ErrorPolicy::trapped(QStringLiteral("A"), QStringLiteral("1"), QString(), QStringLiteral("NSS"));
    return runRuleSet(policy, CurrentValues, Residence::NotCarried, [&](FailureWriter& writer) {
        const Record school(CurrentValues);
        Connection own;
        Connection& connection = ValidationDatabase::currentOr(own);
        // Read while the cursor still stands on the entry record, but not checked until the sums
        // are complete.
        const auto district = readDistrictAttendance(connection, school);
        const Amount migrantFlag = migrantFlagOf(connection, school);
        // Lives outside the walk because it gathers the sums across all schools.
        DistrictTotals totals(districtTotals());

        // Marks the entry record before the walk moves the cursor.
        RecordPosition entry(CurrentValues);
        forEachRecord(CurrentValues, [&] {
            // Every school adds to the district sums, funded or not.
            totals.add(school);
            // Must be built anew for each record, as type, name and funding belong to the school
            // the cursor is on. A failure here stops the walk, so the district totals are never
            // checked.
            const nss::SchoolContext context = schoolContextOf(connection, school, migrantFlag);
            // The three calls fix the order in which a school's rows are written: certification,
            // staff, ADA.
            nss::applySchoolRules(nss::certificationRules(), school, context, writer);
            nss::applySchoolRules(nss::staffRules(), school, context, writer);
            nss::applySchoolRules(nss::adaRules(), school, context, writer);
        });
        // Done before the totals are checked, so the district rows are written with the cursor on
        // the entry record, not where the walk ended.
        entry.restore();
        // A district without its attendance row fails here, after the school rules.
        totals.check(Record(*district), writer);
    });
}

} // namespace ruleforge::modRulesAttendance
