#include "validation/modRulesAttendance.h"

#include "validation/engine/RecordPosition.h"
#include "validation/engine/RecordRule.h"
#include "validation/engine/RuleRunner.h"

namespace ruleforge::modRulesAttendance {

using platform::KeyedCollection;
using platform::db::Recordset;

namespace {

const QString transKCaption = QStringLiteral(
    "ADA for Students in Transitional Kindergarten Pursuant to EC 46300 included in Section A (Lines A-1 through A-5, "
    "TK/K-3 Column, First Year ADA Only)");
const QString continuationCaption =
    QStringLiteral("ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 Column)");
const QString opportunityCaption =
    QStringLiteral("ADA for Students in Opportunity Class included in Section A (Line A-1, Total Column)");

// The messages name the screen's own line (%1).
const QString transKMessage = QStringLiteral(
    "Line B-%1 Transitional Kindergarten ADA cannot exceed the sum of ADA reported on Lines A-1 through A-5, "
    "TK/K-3 Column (First Year ADA Only)");
const QString continuationMessage = QStringLiteral(
    "Line B-%1 ADA for Students in Continuation Zerirovad included in Section A (Line A-1, Grades 9-12 Column) "
    "cannot exceed the ADA reported on Line A-1, Grades 9-12 Column");
const QString opportunityMessage = QStringLiteral(
    "Line B-%1 ADA for Students in Opportunity Class included in Section A (Line A-1, Total Column) cannot exceed "
    "the ADA on Line A-1, Total Column");

// Section A amounts that contain the Section B lines.
const QStringList tkK3Base{QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("ExtYearSpEd_GradesTKTO3"),
    QStringLiteral("SpEd_56366_GradesTKTO3"), QStringLiteral("ExtYearSpEd_56366_GradesTKTO3"),
    QStringLiteral("CommDaySchool_GradesTKTO3")};
const QStringList regularGrades9To12{QStringLiteral("RegularADA_Grades9TO12")};
const QStringList regularTotal{QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("RegularADA_Grades4TO6"),
    QStringLiteral("RegularADA_Grades7TO8"), QStringLiteral("RegularADA_Grades9TO12")};

// What one screen calls its Section B lines and where they stand.
struct SectionB {
    QString transKColumn; // empty: the screen has no transitional kindergarten line
    QString continuationColumn;
    QString opportunityColumn;
    int firstLine; // line number of the first Section B line checked
};

RecordRule sectionBRule(
    const QString& column, int line, const QString& caption, const QString& message, const QStringList& limitTerms)
{
    const QString number = QString::number(line);
    return notAbove({.severity = ErrorSeverity,
                        .lineLetter = QStringLiteral("B"),
                        .lineNumber = number,
                        .columnNo = QString(),
                        .fieldName = column,
                        .caption = caption,
                        .message = message.arg(number)},
        column, limitTerms);
}

RecordRules sectionBRules(const SectionB& screen)
{
    RecordRules rules;
    int line = screen.firstLine;
    if (!screen.transKColumn.isEmpty())
        rules.push_back(sectionBRule(screen.transKColumn, line++, transKCaption, transKMessage, tkK3Base));
    rules.push_back(
        sectionBRule(screen.continuationColumn, line++, continuationCaption, continuationMessage, regularGrades9To12));
    rules.push_back(sectionBRule(screen.opportunityColumn, line, opportunityCaption, opportunityMessage, regularTotal));
    return rules;
}

const RecordRules& districtRules()
{
    static const RecordRules rules = sectionBRules({QStringLiteral("ADA_TransK_GradesTKTO3"),
        QStringLiteral("ADA_Continuation_Grades9TO12"), QStringLiteral("ADA_Opportunity_Total"), 5});
    return rules;
}

const RecordRules& basicAidRules()
{
    static const RecordRules rules = sectionBRules(
        {QStringLiteral("ADA_TransK"), QStringLiteral("ADA_Continuation"), QStringLiteral("ADA_Opportunity"), 1});
    return rules;
}

const RecordRules& supplementRules()
{
    static const RecordRules rules =
        sectionBRules({QString(), QStringLiteral("ADA_Continuation"), QStringLiteral("ADA_Opportunity"), 1});
    return rules;
}

ErrorPolicy policyOf(const QString& formCode)
{
    return ErrorPolicy::trapped(QStringLiteral("A"), QStringLiteral("1"), QString(), formCode);
}

// The per-residence screens: every record, each row with its district of residence.
std::shared_ptr<Recordset> checkEveryResidence(
    const QString& formCode, const RecordRules& rules, Recordset& CurrentValues)
{
    return runRuleSet(policyOf(formCode), CurrentValues, Residence::Carried, [&](FailureWriter& writer) {
        const Record record(CurrentValues);
        RecordPosition entry(CurrentValues);
        forEachRecord(CurrentValues, [&] { applyRules(rules, record, writer); });
        entry.restore();
    });
}

} // namespace

std::shared_ptr<Recordset> RulesATT_SD(Recordset& CurrentValues, KeyedCollection*)
{
    // The district's one record: the record the screen stands on.
    return runRuleSet(policyOf(QStringLiteral("ATT_SD")), CurrentValues, Residence::NotCarried,
        [&](FailureWriter& writer) { applyRules(districtRules(), Record(CurrentValues), writer); });
}

std::shared_ptr<Recordset> RulesATT_SD_BS(Recordset& CurrentValues, KeyedCollection*)
{
    return checkEveryResidence(QStringLiteral("ATT_SD_BS"), basicAidRules(), CurrentValues);
}

std::shared_ptr<Recordset> RulesATT_SD_BAOE(Recordset& CurrentValues, KeyedCollection*)
{
    return checkEveryResidence(QStringLiteral("ATT_SD_BAOE"), basicAidRules(), CurrentValues);
}

std::shared_ptr<Recordset> RulesATT_SD_SUPP(Recordset& CurrentValues, KeyedCollection*)
{
    return checkEveryResidence(QStringLiteral("ATT_SD_SUPP"), supplementRules(), CurrentValues);
}

} // namespace ruleforge::modRulesAttendance
