/*
 * Builds the charter screens' rules as data: column names, texts and conditions are put together
 * here, and record values are read only when a rule's condition runs. The families work by grade
 * span: a SpanColumn turns a span into a column name, and lineAtMostLine and spanTotals make their
 * rules from such names. classroomBasedLines and sectionTotals repeat that for each program,
 * taking line numbers from the program's position in the list. The append overloads join the
 * resulting lists and keep their order, so the order of calls is the order of the rules.
 */
#include "validation/rules/CharterRuleFamilies.h"

namespace ruleforge {

namespace {

// spanTotals looks for exactly this spelling in a message and swaps it for the span's own word; a
// message that spells it differently would read the same for each span.
const QString firstSpanWord = QStringLiteral("TK/K-3");
// Only the length of this word is used: mid(6) cuts "GradesTKTO3" to "TKTO3" without testing that
// the suffix begins with it.
const QString gradesWord = QStringLiteral("Grades");

} // namespace

const std::vector<CharterProgram>& charterAttendancePrograms()
{
    static const std::vector<CharterProgram> list{
        {QStringLiteral("RegularADA_"), QStringLiteral("Regular ADA")},
        {QStringLiteral("ExtYearSpEd_"), QStringLiteral("Extended Year Special Zerirovad")},
        {QStringLiteral("SpEd_56366_"), QStringLiteral("Special Zerirovad - Nonpublic, Nonsectarian Schools")},
        {QStringLiteral("ExtYearSpEd_56366_"),
            QStringLiteral("Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools")},
    };
    return list;
}

QString CharterProgram::column(const GradeSpan& span, const QString& ending) const
{
    return stem + (shortSpan ? span.suffix.mid(gradesWord.size()) : span.suffix) + ending;
}

QString notEligibleAdaColumn(const GradeSpan& span)
{
    // Only the first span loses the "Grades" word here, whereas shortSpan in CharterProgram drops
    // it for whichever span is asked for.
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
        // The failure is placed on the tested column, not on the limit, so each span's rule
        // carries its own field name.
        return notAbove(
            errorText(letter, QString::number(number), tested(span), caption, message), tested(span), {limit(span)});
    });
}

TotalRules spanTotals(const RuleText& text, const SpanColumn& rowColumn, const SpanColumn& recordColumn)
{
    TotalRules rules;
    for (const GradeSpan& span : gradeSpans()) {
        // Each span starts from a fresh copy of `text`. Editing one shared copy would use up the
        // "TK/K-3" on the first span and leave nothing to replace for the next.
        TotalRule rule{text, rowColumn(span), recordColumn(span)};
        // Overwrites whatever field name came in with `text`, which is why sectionTotals can pass
        // an empty one.
        rule.text.fieldName = recordColumn(span);
        rule.text.message.replace(firstSpanWord, span.columnWord);
        rules.push_back(std::move(rule));
    }
    return rules;
}

QString lineName(const QString& letter, int number)
{
    return letter + u'-' + QString::number(number);
}

QString classroomBasedCaption(const QString& line)
{
    return QStringLiteral("Classroom-based ADA included in ") + line;
}

RecordRules classroomBasedLines(
    const std::vector<CharterProgram>& programs, const QString& letter, int firstLine, const QString& ending)
{
    RecordRules rules;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const CharterProgram& program = programs[i];
        const QString line = lineName(letter, firstLine + int(2 * i));
        // "_CB" goes before the section's ending: with "_NRes", `RegularADA_GradesTKTO3_CB_NRes`
        // is tested against `RegularADA_GradesTKTO3_NRes`. The lambdas hold references to locals
        // of this loop pass, so the SpanColumns may be used only during the call.
        append(rules,
            lineAtMostLine(
                letter, firstLine + int(2 * i) + 1, line, classroomBasedCaption(line),
                [&](const GradeSpan& s) { return program.column(s, "_CB" + ending); },
                [&](const GradeSpan& s) { return program.column(s, ending); }));
    }
    return rules;
}

TotalRules sectionTotals(const std::vector<CharterProgram>& programs, const QString& letter, int firstLine,
    const QString& rowEnding, const QString& message)
{
    TotalRules rules;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const CharterProgram& program = programs[i];
        for (const bool classroomBased : {false, true}) {
            const int recordLine = int(2 * i + 1) + classroomBased;
            const int line = firstLine - 1 + recordLine;
            const QString ending = classroomBased ? QStringLiteral("_CB") : QString();
            // Only the row column takes rowEnding: the sum of `RegularADA_GradesTKTO3_CB_NRes`
            // over the rows is held against the record's `RegularADA_GradesTKTO3_CB`.
            append(rules,
                spanTotals(
                    errorText(letter, QString::number(line), QString(),
                        classroomBased ? classroomBasedCaption(lineName(letter, line - 1)) : program.caption,
                        message.arg(lineName(letter, line), lineName("A", recordLine))),
                    [&](const GradeSpan& s) { return program.column(s, ending + rowEnding); },
                    [&](const GradeSpan& s) { return program.column(s, ending); }));
        }
    }
    return rules;
}

QStringList columnsOf(const SpanColumn& column)
{
    QStringList columns;
    // Lists built here share the order of gradeSpans(), so the same index means the same span in
    // each of them; siteTypeWarning pairs its two lists on that basis.
    for (const GradeSpan& span : gradeSpans())
        columns << column(span);
    return columns;
}

RecordRule siteTypeWarning(const QString& siteType, bool classroomBasedReported, const QString& message,
    const QStringList& adaTotals, const QStringList& classroomBasedTotals)
{
    RuleText text{.severity = WarningSeverity,
        .lineLetter = QString(),
        .lineNumber = QString(),
        .columnNo = QString(),
        .fieldName = QStringLiteral("SiteType"),
        .caption = QStringLiteral("What is the site type of the charter school?"),
        .message = message};
    // Captures by value because the rule is run after this function has returned and its
    // parameters are gone.
    return {std::move(text), [=](const Record& r) {
                Truth someSpan = false;
                // The lists are paired by index and only the first one's size is tested, so
                // classroomBasedTotals must be at least as long. One matching span is enough: an
                // ADA total of 12 with a classroom-based total of 0 matches when
                // classroomBasedReported is false, and 12 with 3 matches when it is true.
                for (qsizetype i = 0; i < adaTotals.size(); ++i) {
                    const Amount cb = r.amount(classroomBasedTotals[i]);
                    someSpan = someSpan || (r.amount(adaTotals[i]) > 0 && (classroomBasedReported ? cb > 0 : cb == 0));
                }
                return r.textIs(QStringLiteral("SiteType"), siteType) && someSpan;
            }};
}

RecordRule programBoxesRule(
    const QString& letter, const QString& number, const QString& caption, const QString& message)
{
    // An `Other_Total` of 5 with both boxes at 0 fails; a 1 in either box is enough to pass, and
    // so is a total of 0.
    return {errorText(letter, number, QStringLiteral("Other_Total"), caption, message), [](const Record& r) {
                return r.amount(QStringLiteral("Other_Total")) > 0 && r.amount(QStringLiteral("Other_Opportunity")) == 0
                    && r.amount(QStringLiteral("Other_SpecializedSecondarySchools")) == 0;
            }};
}

void append(RecordRules& rules, RecordRules more)
{
    // `more` is the callee's own copy, so moving its elements out leaves a list that the caller
    // passed by name intact.
    for (RecordRule& rule : more)
        rules.push_back(std::move(rule));
}

void append(TotalRules& rules, TotalRules more)
{
    for (TotalRule& rule : more)
        rules.push_back(std::move(rule));
}

void appendCourseBasedAndSiteTypeRules(RecordRules& rules, const QString& nonClassroomLine,
    const QString& courseBasedCaption, const QString& classroomTotalLine)
{
    append(rules,
        lineAtMostLine(
            QStringLiteral("B"), 3, nonClassroomLine, courseBasedCaption,
            [](const GradeSpan& s) { return QStringLiteral("CourseBasedIndStudy_") + s.suffix; },
            [](const GradeSpan& s) { return "ADATotal_" + s.suffix + "_NCB"; }));
    // notEligibleAdaColumn is passed as it stands because the B-2 columns name their first span
    // differently from the B-4 columns, which use the full suffix throughout.
    append(rules,
        lineAtMostLine(
            QStringLiteral("B"), 4, QStringLiteral("B-2"),
            QStringLiteral("Course Based Independent Study ADA not eligible for funding"),
            [](const GradeSpan& s) { return QStringLiteral("CourseBasedIndStudyNotElig_") + s.suffix; },
            notEligibleAdaColumn));
    const QStringList adaTotal = columnsOf([](const GradeSpan& s) { return "ADATotal_" + s.suffix; });
    const QStringList classroomBasedTotal
        = columnsOf([](const GradeSpan& s) { return "ADATotal_" + s.suffix + "_CB"; });
    // False looks for spans with ADA but a classroom-based total of 0. The rule below passes true
    // to look for the opposite, and since each requires its own `SiteType` text, one record can
    // raise at most one of the two.
    rules.push_back(siteTypeWarning(QStringLiteral("Site-based"), false,
        QStringLiteral("The charter is a site-based program and is not reporting Classroom-based ADA Totals (Line ")
            + classroomTotalLine + QStringLiteral("). "),
        adaTotal, classroomBasedTotal));
    rules.push_back(siteTypeWarning(QStringLiteral("Independent Study"), true,
        QStringLiteral("The charter is an Independent Study program and is reporting Classroom-based ADA Totals (Line ")
            + classroomTotalLine + QStringLiteral("). "),
        adaTotal, classroomBasedTotal));
}

} // namespace ruleforge
