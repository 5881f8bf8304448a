/*
 * Builds the certification selection rules of necessary small schools, reported on lines B-1 and
 * B-2. Each rule asks either whether a part has no selection or whether it has one without a code.
 * SchoolPart carries the columns and message of the elementary or high school part, so the same
 * tests serve both, and selectionRule wraps each test so that it can fire only outside Annual.
 * One-part schools get a chain of three rules, K-12 schools get the same questions for both parts.
 */
#include "validation/rules/NssSchoolRules.h"

namespace ruleforge::nss {

namespace {

const QString elementaryMessage =
    QStringLiteral("A valid necessary small elementary school certification selection must be made for %1.");
const QString highSchoolMessage =
    QStringLiteral("A valid necessary small high school certification selection must be made for %1.");

// One part of a school (elementary or high school): its selection, code,
// staff and ADA columns and its message.
struct SchoolPart {
    QString selection;
    QString code;
    QString staff;
    QString totalAda;
    QString message;
};

// The messages must stay defined above the two parts: namespace-scope objects of a file are
// initialised from top to bottom, and these copy them.
const SchoolPart elementaryPart{QStringLiteral("CYOrPYFundingNSES"), QStringLiteral("EdCodeNSES"),
    QStringLiteral("NumberOfFTTeachers"), QStringLiteral("ADATotal_Total"), elementaryMessage};
const SchoolPart highSchoolPart{QStringLiteral("CYOrPYFundingNSHS"), QStringLiteral("EdCodeNSHS"),
    QStringLiteral("NumberOfFTEEmployees"), QStringLiteral("ADATotal_Grades9TO12"), highSchoolMessage};

SchoolRule selectionRule(const QString& type, const QString& lineNumber, const SchoolPart& part,
    std::function<Truth(const Record&, const SchoolContext&)> firesWhen)
{
    // The field is the code column in each rule, even where the selection itself is what is
    // lacking.
    return {type, Funding::Required,
        {.severity = ErrorSeverity,
            .lineLetter = QStringLiteral("B"),
            .lineNumber = lineNumber,
            .columnNo = QString(),
            .fieldName = part.code,
            .caption = QStringLiteral("Certification Selection"),
            .message = part.message},
        [firesWhen = std::move(firesWhen)](const Record& r, const SchoolContext& s) {
            // No certification selection is checked at Annual.
            return s.notAnnual() && firesWhen(r, s);
        }};
}

Truth noSelection(const Record& r, const SchoolPart& part)
{
    // Tests for Null and not for 0, because 0 is a valid selection (prior year).
    return r.isNull(part.selection);
}

// A selection made (current year 1, prior year 0) without an education code.
Truth selectedWithoutCode(const Record& r, const SchoolPart& part, int selection)
{
    return r.amount(part.selection) == selection && r.textIs(part.code, QString());
}

// The chain of a one-part school: no selection, or a selection without a code.
void addSinglePartChain(SchoolRules& rules, const QString& type, const SchoolPart& part)
{
    rules.push_back(selectionRule(type, QStringLiteral("1, B-2"), part,
        [part](const Record& r, const SchoolContext&) { return noSelection(r, part); }));
    rules.push_back(selectionRule(type, QStringLiteral("1"), part,
        [part](const Record& r, const SchoolContext&) { return selectedWithoutCode(r, part, 1); }));
    rules.push_back(selectionRule(type, QStringLiteral("2"), part,
        [part](const Record& r, const SchoolContext&) { return selectedWithoutCode(r, part, 0); }));
}

SchoolRules makeCertificationRules()
{
    SchoolRules rules;
    addSinglePartChain(rules, Elementary, elementaryPart);
    addSinglePartChain(rules, HighSchool, highSchoolPart);
    // A K-12 school needs a selection only for a part that has staff or ADA.
    for (const SchoolPart& part : {elementaryPart, highSchoolPart}) {
        // The lambda copies `part`: the loop runs over temporary copies that are gone once it
        // ends, and the rule is run later.
        rules.push_back(
            selectionRule(K12, QStringLiteral("1, B-2"), part, [part](const Record& r, const SchoolContext&) {
                // A part with no selection, staff 0 and ADA 12 fires; with staff and ADA both 0 it
                // does not.
                return noSelection(r, part) && (r.amount(part.staff) > 0 || r.amount(part.totalAda) > 0);
            }));
    }
    for (const int selection : {1, 0}) {
        for (const SchoolPart& part : {elementaryPart, highSchoolPart}) {
            rules.push_back(selectionRule(K12, selection == 1 ? QStringLiteral("1") : QStringLiteral("2"), part,
                [part, selection](
                    const Record& r, const SchoolContext&) { return selectedWithoutCode(r, part, selection); }));
        }
    }
    return rules;
}

} // namespace

const SchoolRules& certificationRules()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const SchoolRules rules = makeCertificationRules();
    return rules;
}

} // namespace ruleforge::nss
