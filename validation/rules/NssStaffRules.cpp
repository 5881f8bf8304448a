/*
 * Builds the Line C-1 staff count rules by school type and hands them out as one shared list.
 * Elementary schools are tested on teachers, high schools on certificated employees, and K-12
 * schools on the sum and then on each part alone. The conditions only answer a Truth;
 * applySchoolRules filters by type and funding and writes the message.
 */
#include "validation/rules/NssSchoolRules.h"

namespace ruleforge::nss {

namespace {

const QString teachers = QStringLiteral("NumberOfFTTeachers");
const QString employees = QStringLiteral("NumberOfFTEEmployees");

// Fixes what the C-1 rules share, funding required among it, so an unfunded school meets none of
// them. The K-12 rules pass an empty field name, as no single field stands for them.
SchoolRule staffRule(const QString& type, const QString& fieldName, const QString& message,
    std::function<Truth(const Record&, const SchoolContext&)> firesWhen)
{
    return {type, Funding::Required,
        {.severity = ErrorSeverity,
            .lineLetter = QStringLiteral("C"),
            .lineNumber = QStringLiteral("1"),
            .columnNo = QString(),
            .fieldName = fieldName,
            .caption = QStringLiteral("Number of Full-time Teachers/FTE Certificated Employees"),
            .message = message},
        std::move(firesWhen)};
}

// A K-12 part without staff that is expected to have some: at P-1 and P-2 when
// the part has a selection or ADA, at Annual with migrants when it has ADA.
Truth partLacksStaff(
    const Record& r, const SchoolContext& s, const QString& staff, const QString& selection, const QString& totalAda)
{
    const Truth noStaff = r.amount(staff) <= 0;
    const Truth hasAda = r.amount(totalAda) > 0;
    // 0 and 1 both count, so this asks whether a choice was recorded, not which one.
    const Truth selected = r.amount(selection) == 1 || r.amount(selection) == 0;
    // With no staff and no ADA, a stored selection of 0 fires at P-1 but not at Annual, where only
    // ADA above 0 counts, and only with migrant flag 1.
    return (s.notAnnual() && noStaff && (selected || hasAda))
        || (s.annual() && s.migrantFlag == 1 && noStaff && hasAda);
}

} // namespace

const SchoolRules& staffRules()
{
    static const SchoolRules rules{
        staffRule(Elementary, teachers, QStringLiteral("Number of Full-time Teachers for %1 must be greater than 0."),
            [](const Record& r, const SchoolContext& s) { return r.amount(teachers) <= 0 && s.fullCheck(); }),
        staffRule(HighSchool, employees,
            QStringLiteral("Number of FTE Certificated Employees for %1 must be greater than 0."),
            [](const Record& r, const SchoolContext& s) { return r.amount(employees) <= 0 && s.fullCheck(); }),
        staffRule(K12, QString(), QStringLiteral("Total sum of Line C-1 for %1 must be greater than 0."),
            [](const Record& r, const SchoolContext& s) {
                // Teachers 0 and employees 2 give 2 and pass here; the elementary part can still
                // fail in the next rule.
                return r.sum({teachers, employees}) <= 0 && s.fullCheck();
            }),
        staffRule(K12, QString(),
            QStringLiteral("Line C-1 in the Necessary Small Elementary School Column for %1 must be greater than 0."),
            [](const Record& r, const SchoolContext& s) {
                return partLacksStaff(
                    r, s, teachers, QStringLiteral("CYOrPYFundingNSES"), QStringLiteral("ADATotal_Total"));
            }),
        staffRule(K12, QString(),
            QStringLiteral("Line C-1 in the Necessary Small High School Column for %1 must be greater than 0."),
            [](const Record& r, const SchoolContext& s) {
                return partLacksStaff(
                    r, s, employees, QStringLiteral("CYOrPYFundingNSHS"), QStringLiteral("ADATotal_Grades9TO12"));
            }),
    };
    return rules;
}

} // namespace ruleforge::nss
