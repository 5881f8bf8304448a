/*
 * Checks the foster youth attendance screen in two passes and writes a row through the
 * FailureWriter for each broken rule. The first pass runs the fixed range rules on every record.
 * The second compares three ADA columns of the entry record with the high school figures in the
 * AttCoe row for the same year, period, county and district. Those limits are fetched before the
 * walk, and the entry position is restored between the passes, because both the AttCoe key and the
 * compared columns come from the record the cursor stands on.
 */
#include "validation/modRulesAttendance.h"

#include "validation/engine/CurrentDatabase.h"
#include "validation/engine/RecordPosition.h"
#include "validation/engine/RecordRule.h"
#include "validation/engine/RuleRunner.h"

#include "platform/db/Connection.h"

namespace ruleforge::modRulesAttendance {

using platform::KeyedCollection;
using platform::db::Connection;
using platform::db::Recordset;

namespace {

// The bound is inclusive. The message of rule 5 repeats the figure as text, so both must change
// together.
constexpr double HighSchoolAdaLimit = 286.49;

// Fills in what all rules of this screen share: error severity, line letter A and no column
// number.
RuleText fosterRule(const QString& lineNumber, const QString& fieldName, const QString& caption, const QString& message)
{
    return {.severity = ErrorSeverity,
        .lineLetter = QStringLiteral("A"),
        .lineNumber = lineNumber,
        .columnNo = QString(),
        .fieldName = fieldName,
        .caption = caption,
        .message = message};
}

// Checked on every record.
const RecordRules& everyRecordRules()
{
    // Built on the first call and reused afterwards. Each lambda describes the failing case, so
    // returning true means the record breaks the rule; an FTE count of 0 fails, 0.5 passes.
    static const RecordRules rules{
        {fosterRule(QStringLiteral("1"), QStringLiteral("NumberOfFTEEmployees"),
             QStringLiteral("Number of FTE Certificated Employees"),
             QStringLiteral("Number of FTE Certificated Employees must be greater than 0")),
            [](const Record& r) { return r.amount(QStringLiteral("NumberOfFTEEmployees")) <= 0; }},
        {fosterRule(QStringLiteral("5"), QStringLiteral("ADATotal"), QStringLiteral("Total High School ADA"),
             QStringLiteral("Total High School ADA must be greater than 0 and less than or equal to 286.49")),
            [](const Record& r) {
                const Amount total = r.amount(QStringLiteral("ADATotal"));
                // A total of 0 fails, 286.49 passes and 286.5 fails.
                return total <= 0 || total > HighSchoolAdaLimit;
            }},
    };
    return rules;
}

// A line of this screen limited by the high school column of a line of the
// county office's attendance screen.
struct CountyOfficeLimit {
    // The row to write when the limit is exceeded.
    RuleText text;
    // Column read from the screen's own record.
    QString column;
    // Column of AttCoe holding the limit; it must also appear in the SELECT list of
    // readCountyOfficeLimits.
    QString attCoeColumn;
};

// The order matters: readCountyOfficeLimits returns its amounts in this order, and
// RulesFOSTERYOUTHNSHS pairs the two lists by index.
const std::vector<CountyOfficeLimit>& countyOfficeLimits()
{
    static const std::vector<CountyOfficeLimit> limits{
        {fosterRule(QStringLiteral("2"), QStringLiteral("CountyGroupHomeInstitutionPupils"),
             QStringLiteral("County Group Home and Institution Pupils"),
             QStringLiteral("ADA must be less than or equal to line A-1 in the High School Column of the Attendance "
                            "COE entry screen")),
            QStringLiteral("CountyGroupHomeInstitutionPupils"), QStringLiteral("CountyGroupHomeInstitutionPupilsHigh")},
        {fosterRule(QStringLiteral("3"), QStringLiteral("JuvenileHallsHomesCamps"),
             QStringLiteral("Juvenile Halls, Homes and Camps"),
             QStringLiteral("ADA must be less than or equal to line A-2 in the High School Column of the Attendance "
                            "COE entry screen")),
            QStringLiteral("JuvenileHallsHomesCamps"), QStringLiteral("JuvenileHallsHomesCampsHigh")},
        {fosterRule(QStringLiteral("4"), QStringLiteral("Probation"),
             QStringLiteral("Probation Referred, On Probation or Parole, Expelled Pursuant to EC 48915(a) or (c)"),
             QStringLiteral("ADA must be less than or equal to line A-3 in the High School Column of the Attendance "
                            "COE entry screen")),
            QStringLiteral("Probation"), QStringLiteral("ProbationHigh")},
    };
    return limits;
}

// The limits from the county office's attendance row; all 0 without a row.
std::vector<Amount> readCountyOfficeLimits(Connection& connection, const Record& record)
{
    // The parameters follow the order of the question marks and are taken from the record the
    // cursor stands on at the time of the call.
    const auto rows = connection.query(
        QStringLiteral(
            "SELECT CountyGroupHomeInstitutionPupilsHigh, JuvenileHallsHomesCampsHigh, ProbationHigh "
            "FROM AttCoe WHERE Fiscal_Year = ? AND Period_ID = ? AND County_ID = ? AND School_District_ID = ?"),
        {record.value(QStringLiteral("FISCAL_YEAR")), record.value(QStringLiteral("Period_ID")),
            record.value(QStringLiteral("County_ID")), record.value(QStringLiteral("School_District_ID"))});
    std::vector<Amount> limits;
    const Record row(*rows);
    // One amount is pushed per limit even without a row, which keeps the indexes aligned. With a
    // limit of 0, an ADA of 0 still passes and any positive ADA fails.
    for (const CountyOfficeLimit& limit : countyOfficeLimits())
        limits.push_back(hasNoRecords(*rows) ? Amount(0.0) : row.amount(limit.attCoeColumn));
    return limits;
}

} // namespace

std::shared_ptr<Recordset> RulesFOSTERYOUTHNSHS(Recordset& CurrentValues, KeyedCollection*)
{
    const auto policy =
        ErrorPolicy::trapped(QStringLiteral("A"), QStringLiteral("1"), QString(), QStringLiteral("FOSTERYOUTHNSHS"));
    return runRuleSet(policy, CurrentValues, Residence::NotCarried, [&](FailureWriter& writer) {
        const Record record(CurrentValues);
        // Fallback for when the validation has no current connection. It is declared here so that
        // it outlives the reference taken from it.
        Connection own;
        Connection& connection = ValidationDatabase::currentOr(own);
        const std::vector<Amount> limits = readCountyOfficeLimits(connection, record);

        // Remembers the entry record, since the walk below moves the cursor that record reads
        // through.
        RecordPosition entry(CurrentValues);
        forEachRecord(CurrentValues, [&] { applyRules(everyRecordRules(), record, writer); });
        entry.restore();
        // The lines limited by the county office: on the record the screen stood on.
        const std::vector<CountyOfficeLimit>& lines = countyOfficeLimits();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Reaching the limit is allowed: 12.5 against 12.5 writes nothing, 12.6 against 12.5
            // writes the row.
            if ((record.amount(lines[i].column) > limits[i]).isTrue())
                writer.write(lines[i].text);
        }
    });
}

} // namespace ruleforge::modRulesAttendance
