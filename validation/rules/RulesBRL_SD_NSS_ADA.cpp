#include "validation/modRulesAttendance.h"

#include "validation/engine/CurrentDatabase.h"
#include "validation/engine/RecordPosition.h"
#include "validation/engine/RecordRule.h"
#include "validation/engine/RuleRunner.h"
#include "validation/rules/DistrictTotals.h"

#include "platform/db/Connection.h"

namespace ruleforge::modRulesAttendance {

using platform::KeyedCollection;
using platform::db::Connection;
using platform::db::Recordset;

namespace {

constexpr double AnnualPeriod = 3;

// The school warnings; %1 in a message stands for the school's code.
RecordRule schoolWarning(const QString& lineNumber, const QString& fieldName, const QString& caption,
    const QString& message, std::function<Truth(const Record&)> firesWhen)
{
    return {{.severity = WarningSeverity,
                .lineLetter = QStringLiteral("A"),
                .lineNumber = lineNumber,
                .columnNo = QString(),
                .fieldName = fieldName,
                .caption = caption,
                .message = message},
        std::move(firesWhen)};
}

DistrictTotalRule districtLimit(const QString& lineNumber, const QString& column, const QString& caption,
    const QString& message, const QString& lessDistrictColumn = QString())
{
    return {{.severity = ErrorSeverity,
                .lineLetter = QStringLiteral("A"),
                .lineNumber = lineNumber,
                .columnNo = QString(),
                .fieldName = column,
                .caption = caption,
                .message = message},
        column, lessDistrictColumn};
}

Truth notAnnual(const Record& r)
{
    return r.amount(QStringLiteral("Period_ID")) != AnnualPeriod;
}

const RecordRules elementaryWarnings{
    schoolWarning(QStringLiteral("1"), QStringLiteral("NumberOfFTTeachers"),
        QStringLiteral("Number of Full-time Teachers"),
        QStringLiteral("Number of Full-time Teachers for School Code %1 should be greater than 0"),
        [](const Record& r) { return r.amount(QStringLiteral("NumberOfFTTeachers")) <= 0 && notAnnual(r); }),
    schoolWarning(QStringLiteral("4"), QStringLiteral("ADATotal_Total"), QStringLiteral("Total Elementary ADA"),
        QStringLiteral(
            "Total Elementary ADA for School Code %1 should be greater than 0 and less than or equal to 96.49"),
        [](const Record& r) {
            const Amount total = r.amount(QStringLiteral("ADATotal_Total"));
            return total <= 0 || total > 96.49;
        }),
    schoolWarning(QStringLiteral("4"), QStringLiteral("ADATotal_Total"), QStringLiteral("Total Elementary ADA"),
        QStringLiteral("Verify that the enrollment for School Code %1 is 5 or greater to meet Zerirovad Code Section "
                       "42283 requirements for necessary small school funding."),
        [](const Record& r) { return r.amount(QStringLiteral("ADATotal_Total")) < 5 && notAnnual(r); }),
};

const RecordRules highSchoolWarnings{
    schoolWarning(QStringLiteral("1"), QStringLiteral("NumberOfFTEEmployees"),
        QStringLiteral("Number of FTE Certificated Employees"),
        QStringLiteral("Number of FTE Certificated Employees for School Code %1 should be greater than 0"),
        [](const Record& r) { return r.amount(QStringLiteral("NumberOfFTEEmployees")) <= 0 && notAnnual(r); }),
    schoolWarning(QStringLiteral("4"), QStringLiteral("ADATotal_Grades9TO12"), QStringLiteral("Total High School ADA"),
        QStringLiteral(
            "Total High School ADA for School Code %1 should be greater than 0 and less than or equal to 286.49"),
        [](const Record& r) {
            const Amount total = r.amount(QStringLiteral("ADATotal_Grades9TO12"));
            return total <= 0 || total > 286.49;
        }),
};

QString elementaryLimitMessage(const QString& schoolLine, const QString& districtLine, const QString& span)
{
    return QStringLiteral("Sum of Line %1 in %3 Column for all records must be less than or equal to Line %2 in %3 "
                          "Column of the Attendance School District entry screen")
        .arg(schoolLine, districtLine, span);
}

const std::vector<DistrictTotalRule> elementaryLimits{
    districtLimit(QStringLiteral("2"), QStringLiteral("RegularADA_GradesTKTO3"),
        QStringLiteral("Necessary Small Elementary School Regular ADA (TK/K-3)"),
        elementaryLimitMessage(QStringLiteral("A-2"), QStringLiteral("A-1"), QStringLiteral("TK/K-3"))),
    districtLimit(QStringLiteral("2"), QStringLiteral("RegularADA_Grades4TO6"),
        QStringLiteral("Necessary Small Elementary School Regular ADA (Grades 4-6)"),
        elementaryLimitMessage(QStringLiteral("A-2"), QStringLiteral("A-1"), QStringLiteral("Grades 4-6"))),
    districtLimit(QStringLiteral("2"), QStringLiteral("RegularADA_Grades7TO8"),
        QStringLiteral("Necessary Small Elementary School Regular ADA (Grades 7-8)"),
        elementaryLimitMessage(QStringLiteral("A-2"), QStringLiteral("A-1"), QStringLiteral("Grades 7-8"))),
    districtLimit(QStringLiteral("3"), QStringLiteral("ExtYearSpEd_GradesTKTO3"),
        QStringLiteral("Extended Year Special Zerirovad (TK/K-3)"),
        elementaryLimitMessage(QStringLiteral("A-3"), QStringLiteral("A-2"), QStringLiteral("TK/K-3"))),
    districtLimit(QStringLiteral("3"), QStringLiteral("ExtYearSpEd_Grades4TO6"),
        QStringLiteral("Extended Year Special Zerirovad (Grades 4-6)"),
        elementaryLimitMessage(QStringLiteral("A-3"), QStringLiteral("A-2"), QStringLiteral("Grades 4-6"))),
    districtLimit(QStringLiteral("3"), QStringLiteral("ExtYearSpEd_Grades7TO8"),
        QStringLiteral("Extended Year Special Zerirovad (Grades 7-8)"),
        elementaryLimitMessage(QStringLiteral("A-3"), QStringLiteral("A-2"), QStringLiteral("Grades 7-8"))),
};

const std::vector<DistrictTotalRule> highSchoolLimits{
    districtLimit(QStringLiteral("2"), QStringLiteral("RegularADA_Grades9TO12"),
        QStringLiteral("Necessary Small High School Regular ADA"),
        QStringLiteral("Sum of Line A-2 for all records must be less than or equal to Line A-1 minus Line B-6 in "
                       "Grades 9-12 Column of the Attendance School District entry screen"),
        QStringLiteral("ADA_Continuation_Grades9TO12")),
    districtLimit(QStringLiteral("3"), QStringLiteral("ExtYearSpEd_Grades9TO12"),
        QStringLiteral("Extended Year Special Zerirovad"),
        QStringLiteral("Sum of Line A-3 for all records must be less than or equal to Line A-2 in Grades 9-12 "
                       "Column of the Attendance School District entry screen")),
};

// Warnings per school, then the schools' sums against the district's attendance.
std::shared_ptr<Recordset> checkSmallSchools(const QString& tableWord, const RecordRules& warnings,
    const std::vector<DistrictTotalRule>& limits, Recordset& CurrentValues)
{
    const auto policy = ErrorPolicy::trapped(QStringLiteral("A"), QStringLiteral("1"), QString(), tableWord);
    return runRuleSet(policy, CurrentValues, Residence::NotCarried, [&](FailureWriter& writer) {
        const Record school(CurrentValues);
        DistrictTotals totals(limits);
        Connection own;
        Connection& connection = ValidationDatabase::currentOr(own);
        const auto district = readDistrictAttendance(connection, school);

        RecordPosition entry(CurrentValues);
        forEachRecord(CurrentValues, [&] {
            totals.add(school);
            const QString schoolCode = school.text(QStringLiteral("School_ID"));
            for (const RecordRule& rule : warnings) {
                if (rule.firesWhen(school).isTrue())
                    writer.write(rule.text.withMessageArgument(schoolCode));
            }
        });
        entry.restore();
        // A district without its attendance row fails here, after the warnings.
        totals.check(Record(*district), writer);
    });
}

} // namespace

std::shared_ptr<Recordset> RulesBRL_SD_NSES_ADA(Recordset& CurrentValues, KeyedCollection*)
{
    return checkSmallSchools(QStringLiteral("BRL_SD_NSES"), elementaryWarnings, elementaryLimits, CurrentValues);
}

std::shared_ptr<Recordset> RulesBRL_SD_NSHS_ADA(Recordset& CurrentValues, KeyedCollection*)
{
    return checkSmallSchools(QStringLiteral("BRL_SD_NSHS"), highSchoolWarnings, highSchoolLimits, CurrentValues);
}

} // namespace ruleforge::modRulesAttendance
