/*
 * Holds the ADA rules of necessary small schools, all reported on line C-4. Each rule pairs a
 * school type and a funding condition with a text and a test on the record and its SchoolContext.
 * One-part schools are tested on their single ADA column, while a K-12 school is tested on the
 * combined total and then on each part, where partInUse keeps an unused part from raising a range
 * error. The list is built on the first call to adaRules and shared from then on.
 */
#include "validation/rules/NssSchoolRules.h"

namespace ruleforge::nss {

namespace {

const QString elementaryAda = QStringLiteral("ADATotal_Total");
const QString highSchoolAda = QStringLiteral("ADATotal_Grades9TO12");
// The limits are also written out in the message texts below, so a changed limit must be changed
// in those as well.
constexpr double ElementaryAdaLimit = 96.49;
constexpr double HighSchoolAdaLimit = 286.49;

SchoolRule adaRule(const QString& type, Funding funding, const QString& severity, const QString& fieldName,
    const QString& message, std::function<Truth(const Record&, const SchoolContext&)> firesWhen)
{
    // The line and caption are fixed here, so the rules differ only in type, funding, severity,
    // field, message and test.
    return {type, funding,
        {.severity = severity,
            .lineLetter = QStringLiteral("C"),
            .lineNumber = QStringLiteral("4"),
            .columnNo = QString(),
            .fieldName = fieldName,
            .caption = QStringLiteral("Total ADA"),
            .message = message},
        std::move(firesWhen)};
}

Truth outsideRange(const Amount& ada, double limit)
{
    // Zero is outside and the limit itself is inside: with 96.49, an ADA of 0 or 96.50 fires and
    // 96.49 does not.
    return ada <= 0 || ada > limit;
}

// A K-12 part outside its range counts when the part is in use: at P-1 and
// P-2 with a selection or staff, at Annual with migrants with staff.
Truth partInUse(const Record& r, const SchoolContext& s, const QString& selection, const QString& staff)
{
    const Truth hasStaff = r.amount(staff) > 0;
    // A selection of 0 is a choice just as 1 is, so both are tested and only a part with neither
    // depends on staff. At Annual the selection is not looked at: staff count there only when
    // migrantFlag is 1.
    return (s.notAnnual() && (r.amount(selection) == 1 || r.amount(selection) == 0 || hasStaff))
        || (s.annual() && s.migrantFlag == 1 && hasStaff);
}

} // namespace

const SchoolRules& adaRules()
{
    // The order of the entries is the order of the rules. %1 stays in the texts, since nothing
    // here fills it in.
    static const SchoolRules rules{
        adaRule(Elementary, Funding::Required, ErrorSeverity, elementaryAda,
            QStringLiteral("Total Elementary ADA for %1 must be greater than 0 and less than or equal to 96.49."),
            [](const Record& r, const SchoolContext&) {
                return outsideRange(r.amount(elementaryAda), ElementaryAdaLimit);
            }),
        adaRule(Elementary, Funding::Required, WarningSeverity, elementaryAda,
            QStringLiteral("Verify that the enrollment for %1 is 5 or greater to meet Zerirovad Code Section 42283 "
                           "requirements for necessary small school funding."),
            [](const Record& r, const SchoolContext& s) { return r.amount(elementaryAda) < 5 && s.fullCheck(); }),
        adaRule(HighSchool, Funding::Required, ErrorSeverity, highSchoolAda,
            QStringLiteral("Total High School ADA for %1 must be greater than 0 and less than or equal to 286.49."),
            [](const Record& r, const SchoolContext&) {
                return outsideRange(r.amount(highSchoolAda), HighSchoolAdaLimit);
            }),
        adaRule(K12, Funding::Required, ErrorSeverity, QString(),
            QStringLiteral("Combined total of Elementary and High School ADA for %1 must be greater than 0."),
            [](const Record& r, const SchoolContext&) {
                // The rule covers two columns, so it names no field. ADA of 0 and 20 passes here,
                // though the TK-8 rule that follows can still fire for the 0 if that part is in
                // use.
                return r.sum({elementaryAda, highSchoolAda}) <= 0;
            }),
        adaRule(K12, Funding::Required, ErrorSeverity, elementaryAda,
            QStringLiteral("Total ADA for grades TK-8 for %1 must be greater than 0 and less than or equal to 96.49."),
            [](const Record& r, const SchoolContext& s) {
                // Both conditions must hold: a TK-8 ADA of 0 in a K-12 school with no selection
                // and no staff is no error, because the school may run on its high school part
                // alone.
                return outsideRange(r.amount(elementaryAda), ElementaryAdaLimit)
                    && partInUse(r, s, QStringLiteral("CYOrPYFundingNSES"), QStringLiteral("NumberOfFTTeachers"));
            }),
        adaRule(K12, Funding::NotTested, ErrorSeverity, elementaryAda,
            QStringLiteral("Total ADA for grades TK-8 for %1 must not exceed 96.49."),
            [](const Record& r, const SchoolContext& s) {
                // Tests the upper limit only, so an ADA of 0 passes. partInUse does not hold at
                // Annual without the migrant flag, which leaves that case to this rule.
                return r.amount(elementaryAda) > ElementaryAdaLimit && s.annualWithoutMigrants();
            }),
        adaRule(K12, Funding::Required, WarningSeverity, elementaryAda,
            QStringLiteral("Verify that the TK-8 enrollment for %1 is 5 or greater to meet Zerirovad Code Section "
                           "42283 requirements for necessary small school funding."),
            [](const Record& r, const SchoolContext& s) {
                // Unlike the warning for elementary schools, this one leaves out 0, as a K-12
                // school may have no TK-8 pupils: 3 warns, while 0 and 5 do not.
                const Amount ada = r.amount(elementaryAda);
                return ada > 0 && ada < 5 && s.fullCheck();
            }),
        adaRule(K12, Funding::Required, ErrorSeverity, highSchoolAda,
            QStringLiteral("Total ADA for grades 9-12 for %1 must be greater than 0 and less than or equal to 286.49."),
            [](const Record& r, const SchoolContext& s) {
                // The high school part has its own selection and staff columns; passing the
                // elementary ones would tie this error to the wrong part.
                return outsideRange(r.amount(highSchoolAda), HighSchoolAdaLimit)
                    && partInUse(r, s, QStringLiteral("CYOrPYFundingNSHS"), QStringLiteral("NumberOfFTEEmployees"));
            }),
        adaRule(K12, Funding::NotTested, ErrorSeverity, highSchoolAda,
            QStringLiteral("Total ADA for grades 9-12 for %1 must not exceed 286.49."),
            [](const Record& r, const SchoolContext& s) {
                return r.amount(highSchoolAda) > HighSchoolAdaLimit && s.annualWithoutMigrants();
            }),
    };
    return rules;
}

} // namespace ruleforge::nss
