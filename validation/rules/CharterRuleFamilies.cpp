#include "validation/rules/CharterRuleFamilies.h"

namespace ruleforge {

namespace {

const QString firstSpanWord = QStringLiteral("TK/K-3");
const QString gradesWord = QStringLiteral("Grades");

} // namespace

QString CharterProgram::column(const GradeSpan& span, const QString& ending) const
{
    return stem + (shortSpan ? span.suffix.mid(gradesWord.size()) : span.suffix) + ending;
}

QString notEligibleAdaColumn(const GradeSpan& span)
{
    const bool first = span.suffix == gradeSpans().front().suffix;
    return QStringLiteral("NCBAda") + (first ? span.suffix.mid(gradesWord.size()) : span.suffix);
}

RuleText errorText(const QString& letter, const QString& number, const QString& fieldName, const QString& caption,
    const QString& message)
{
    return {.severity = ErrorSeverity,
        .lineLetter = letter,
        .lineNumber = number,
        .columnNo = QString(),
        .fieldName = fieldName,
        .caption = caption,
        .message = message};
}

RecordRules lineAtMostLine(const QString& letter, int number, const QString& limitLine, const QString& caption,
    const SpanColumn& tested, const SpanColumn& limit)
{
    const QString message = QStringLiteral("Line %1-%2 (TK/K-3) must be less than or equal to line %3 (TK/K-3)")
                                .arg(letter)
                                .arg(number)
                                .arg(limitLine);
    return spanFamily([&](const GradeSpan& span) {
        return notAbove(
            errorText(letter, QString::number(number), tested(span), caption, message), tested(span), {limit(span)});
    });
}

TotalRules spanTotals(const RuleText& text, const SpanColumn& rowColumn, const SpanColumn& recordColumn)
{
    TotalRules rules;
    for (const GradeSpan& span : gradeSpans()) {
        TotalRule rule {text, rowColumn(span), recordColumn(span)};
        rule.text.fieldName = recordColumn(span);
        rule.text.message.replace(firstSpanWord, span.columnWord);
        rules.push_back(std::move(rule));
    }
    return rules;
}

RecordRule siteTypeWarning(const QString& siteType, bool classroomBasedReported, const QString& message,
    const SpanColumn& adaTotal, const SpanColumn& classroomBasedTotal)
{
    RuleText text {.severity = WarningSeverity,
        .lineLetter = QString(),
        .lineNumber = QString(),
        .columnNo = QString(),
        .fieldName = QStringLiteral("SiteType"),
        .caption = QStringLiteral("What is the site type of the charter school?"),
        .message = message};
    QStringList ada;
    QStringList classroomBased;
    for (const GradeSpan& span : gradeSpans()) {
        ada << adaTotal(span);
        classroomBased << classroomBasedTotal(span);
    }
    return {std::move(text), [=](const Record& r) {
                Truth someSpan = false;
                for (qsizetype i = 0; i < ada.size(); ++i) {
                    const Amount cb = r.amount(classroomBased[i]);
                    someSpan = someSpan || (r.amount(ada[i]) > 0 && (classroomBasedReported ? cb > 0 : cb == 0));
                }
                return r.textIs(QStringLiteral("SiteType"), siteType) && someSpan;
            }};
}

void append(RecordRules& rules, RecordRules more)
{
    for (RecordRule& rule : more)
        rules.push_back(std::move(rule));
}

void append(TotalRules& rules, TotalRules more)
{
    for (TotalRule& rule : more)
        rules.push_back(std::move(rule));
}

} // namespace ruleforge
