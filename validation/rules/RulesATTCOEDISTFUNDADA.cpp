/*
 * Checks district funded county program records: ADA lines against their totals, and the Rate 1
 * and Rate 2 check boxes against the rate values. makeRules assembles the list from small
 * builders, the rate builders being called once for each rate and spanFamily spreading a rule over
 * the grade spans. The box and rate conditions share rateSum, noRateBox and someRateBox, which
 * read the columns given by programLines and gradeSpans. RulesATTCOEDISTFUNDADA applies the list
 * to the records of the recordset in turn, then returns it to the record it stood on.
 */
#include "validation/modRulesAttendance.h"

#include "validation/engine/GradeSpan.h"
#include "validation/engine/RecordPosition.h"
#include "validation/engine/RecordRule.h"
#include "validation/engine/RuleRunner.h"

namespace ruleforge::modRulesAttendance {

using platform::KeyedCollection;
using platform::db::Recordset;

namespace {

// An exclusive limit: 15000 passes and 15000.01 warns. The amount is also written out in the
// warning's message, so change both together.
constexpr double RateWarningLimit = 15000;

// A program line with its Rate 1 and Rate 2 check boxes.
struct ProgramLine {
    QString lineNumber;
    QString rate1Box;
    QString rate2Box;
    QString caption;
    QString bothBoxesMessage;
};

const std::vector<ProgramLine>& programLines()
{
    // The one list of the rate boxes: noRateBox, someRateBox and the both-boxes rules loop over
    // it, so a line added here enters all of them. Fields are filled by position, and a swapped
    // pair of boxes would make the rate checks read the wrong rate.
    static const std::vector<ProgramLine> lines{
        {QStringLiteral("1"), QStringLiteral("CountyCommunitySchools_Rate1"),
            QStringLiteral("CountyCommunitySchools_Rate2"),
            QStringLiteral("County Community Schools (Divisor 70/135/175)"),
            QStringLiteral("Both the Rate 1 and Rate 2 boxes have been selected for Line A-1 (County Community "
                           "Schools).  Only one of the boxes may be checked.")},
        {QStringLiteral("2"), QStringLiteral("SpEd_SpecialDayClass_Rate1"),
            QStringLiteral("SpEd_SpecialDayClass_Rate2"), QStringLiteral("Special Zerirovad - Special Day Class"),
            QStringLiteral("Both the Rate 1 and Rate 2 boxes have been selected for Line A-2 (Special Zerirovad - "
                           "Special Day Class).  Only one of the boxes may be checked.")},
        {QStringLiteral("3"), QStringLiteral("SpEd_56366_Rate1"), QStringLiteral("SpEd_56366_Rate2"),
            QStringLiteral("Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, "
                           "Nonsectarian Schools - Licensed Children's Institutions"),
            QStringLiteral("Both the Rate 1 and Rate 2 boxes have been selected for Line A-3 (Special Zerirovad - "
                           "Nonpublic, Nonsectarian Schools and/or Nonpublic, Nonsectarian Schools - Licensed "
                           "Children's Institutions).  Only one of the boxes may be checked.")},
        {QStringLiteral("4"), QStringLiteral("ExtYearSpEd_56366_Rate1"), QStringLiteral("ExtYearSpEd_56366_Rate2"),
            QStringLiteral("Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, "
                           "Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed "
                           "Children's Institutions (Divisor 175)"),
            QStringLiteral("Both the Rate 1 and Rate 2 boxes have been selected for Line A-4 (Extended Year Special "
                           "Zerirovad - Special Ed, Nonpublic, Nonsectarian Schools and/or Nonpublic, Nonsectarian "
                           "Schools - LCI). Only one of the boxes may be checked.")},
        {QStringLiteral("5"), QStringLiteral("Other_Rate1"), QStringLiteral("Other_Rate2"),
            QStringLiteral("Other County Operated Programs"),
            QStringLiteral("Both the Rate 1 and Rate 2 boxes have been selected for Line A-5 (Other County Operated "
                           "Programs).  Only one of the boxes may be checked.")},
        {QStringLiteral("6"), QStringLiteral("Tuition_Rate1"), QStringLiteral("Tuition_Rate2"),
            QStringLiteral("County School Tuition Fund (Out of State Tuition) [EC 2000 and 46380]"),
            QStringLiteral("Both the Rate 1 and Rate 2 boxes have been selected for Line A-6 (Out of State Tuition).  "
                           "Only one of the boxes may be checked.")},
    };
    return lines;
}

// Rate 1 with the suffix GradesTKTO3 gives DFCPPerADATrans_Rate1_GradesTKTO3.
QString rateColumn(int rate, const GradeSpan& span)
{
    return QStringLiteral("DFCPPerADATrans_Rate%1_").arg(rate) + span.suffix;
}

// The sum of one rate over the four spans.
Amount rateSum(const Record& r, int rate)
{
    QStringList columns;
    for (const GradeSpan& span : gradeSpans())
        columns << rateColumn(rate, span);
    return r.sum(columns);
}

// Every Rate box of the six program lines is 0 (unknown while one is empty).
Truth noRateBox(const Record& r, int rate)
{
    // True is the neutral start of an and-chain, so the boxes alone decide.
    Truth none = true;
    for (const ProgramLine& line : programLines())
        none = none && r.amount(rate == 1 ? line.rate1Box : line.rate2Box) == 0;
    return none;
}

// At least one Rate box of the six program lines is 1.
Truth someRateBox(const Record& r, int rate)
{
    // Not simply the opposite of noRateBox: with eleven boxes settled the pair may still both fail
    // to be true, as when the boxes of this rate are 0 except for one left empty.
    Truth some = false;
    for (const ProgramLine& line : programLines())
        some = some || r.amount(rate == 1 ? line.rate1Box : line.rate2Box) == 1;
    return some;
}

// All six arguments are QString, so a swapped pair compiles and shows only in the reported
// failure.
RuleText ruleText(const QString& severity, const QString& lineLetter, const QString& lineNumber,
    const QString& fieldName, const QString& caption, const QString& message)
{
    return {.severity = severity,
        .lineLetter = lineLetter,
        .lineNumber = lineNumber,
        .columnNo = QString(),
        .fieldName = fieldName,
        .caption = caption,
        .message = message};
}

const QString perAdaTransferCaption = QStringLiteral("District Funded County Program Per-ADA Transfer");
const QString adaTotalsCaption = QStringLiteral("ADA Totals (Sum of A-1 through A-6)");

// Takes its list by value, so the rules are moved out of this function's own copy and the caller's
// list is never emptied by surprise. Order is kept.
void append(RecordRules& rules, RecordRules more)
{
    for (RecordRule& rule : more)
        rules.push_back(std::move(rule));
}

// A Rate value above the warning limit, one rule per span.
RecordRules rateLimitWarnings(int rate)
{
    // The column name is worked out per span and captured by value, since the rule is kept long
    // after this call has ended.
    return spanFamily([rate](const GradeSpan& span) {
        const QString column = rateColumn(rate, span);
        return RecordRule{
            ruleText(WarningSeverity, QStringLiteral("Rate"), QString::number(rate), column, perAdaTransferCaption,
                QStringLiteral("The value entered for Rate %1 (TK/K-3 Column) exceeds $15,000, please "
                               "verify if it is correct.")
                    .arg(rate)),
            [column](const Record& r) { return r.amount(column) > RateWarningLimit; }};
    });
}

// ADA in a span with a Rate box checked but no Rate value for the span.
RecordRules missingRateWarnings(int rate)
{
    // Three things must meet in one record: ADA above 0 in the span, some box of this rate
    // checked, and the span's rate at 0. With 12.5 ADA, the Rate 1 box of line A-1 at 1 and a Rate
    // 1 value of 0, it warns. The box is looked for on all six lines, so it need not belong to the
    // line the ADA came from.
    return spanFamily([rate](const GradeSpan& span) {
        const QString ada = QStringLiteral("ADATotal_") + span.suffix;
        const QString column = rateColumn(rate, span);
        return RecordRule{
            ruleText(WarningSeverity, QStringLiteral("A"), QStringLiteral("7"), QString(), adaTotalsCaption,
                QStringLiteral("ADA has been entered in the TK/K-3 column, and at least one Rate %1 box "
                               "has been checked, but a value has not been entered in the Rate %1 TK/K-3 "
                               "column. Please verify this is correct.")
                    .arg(rate)),
            [ada, column, rate](
                const Record& r) { return r.amount(ada) > 0 && someRateBox(r, rate) && r.amount(column) == 0; }};
    });
}

// Fires when the spans add up to, say, 500 while the boxes of this rate all hold 0. One checked
// box on whichever program line satisfies it.
RecordRule rateWithoutBox(int rate)
{
    return {ruleText(ErrorSeverity, QStringLiteral("Rate"), QString::number(rate), QString(),
                QStringLiteral("Rate %1 Check Box").arg(rate),
                QStringLiteral("If a value has been entered for Rate %1, at least one Rate %1 check box needs to be "
                               "selected.")
                    .arg(rate)),
        [rate](const Record& r) { return rateSum(r, rate) > 0 && noRateBox(r, rate); }};
}

// The mirror case: a box at 1 while the spans add up to 0. One filled span satisfies it; a span
// with ADA but no value is left to missingRateWarnings.
RecordRule boxWithoutRate(int rate)
{
    return {ruleText(ErrorSeverity, QStringLiteral("Rate"), QString::number(rate), QString(), perAdaTransferCaption,
                QStringLiteral("A Rate %1 check box cannot be selected unless at least one Rate %1 value has been "
                               "entered.")
                    .arg(rate)),
        [rate](const Record& r) { return rateSum(r, rate) == 0 && someRateBox(r, rate); }};
}

RecordRules makeRules()
{
    RecordRules rules;
    rules.push_back({ruleText(ErrorSeverity, QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("Other_Total"),
                         QStringLiteral("Other County Operated Programs"),
                         QStringLiteral("If data is entered on line A-5, you must check the box(s) for program(s) that "
                                        "are applicable to the ADA reported on line A-5.")),
        [](const Record& r) {
            // A total of 3.5 with both boxes at 0 fires; either box at 1 silences it.
            return r.amount(QStringLiteral("Other_Total")) > 0 && r.amount(QStringLiteral("Other_Opportunity")) == 0
                && r.amount(QStringLiteral("Other_SpecializedSecondarySchools")) == 0;
        }});
    // Each span is held against its own ADA total, so room in one span does not offset a surplus
    // in another.
    append(rules, spanFamily([](const GradeSpan& span) {
        const QString column = QStringLiteral("ADA_IndStudy_") + span.suffix;
        return notAbove(
            ruleText(ErrorSeverity, QStringLiteral("B"), QStringLiteral("1"), column,
                QStringLiteral("Full-Time Traditional Independent Study ADA, pursuant to EC 51747, included "
                               "in Section A"),
                QStringLiteral("Line B-1 (TK/K-3 Column) Full-Time Traditional Independent Study ADA "
                               "cannot exceed the sum of ADA reported on lines A-1 to A-6 (TK/K-3 Column).")),
            column, {QStringLiteral("ADATotal_") + span.suffix});
    }));
    // B-3 is limited separately from B-1, not together with it: 10 on each against a total of 10
    // passes both.
    append(rules, spanFamily([](const GradeSpan& span) {
        const QString column = QStringLiteral("CourseBasedIndStudy_") + span.suffix;
        return notAbove(ruleText(ErrorSeverity, QStringLiteral("B"), QStringLiteral("3"), column,
                            QStringLiteral("Course Based Independent Study ADA, pursuant to EC 51749.5, included in "
                                           "Section A"),
                            QStringLiteral("Line B-3 (TK/K-3 Column) Course Based Independent Study ADA cannot exceed "
                                           "the sum of ADA reported on lines A-1 to A-6 (TK/K-3 Column).")),
            column, {QStringLiteral("ADATotal_") + span.suffix});
    }));
    // Only the GradesTKTO3 column is tested, so this is a single rule and not a span family.
    rules.push_back(notAbove(
        ruleText(ErrorSeverity, QStringLiteral("B"), QStringLiteral("5"), QStringLiteral("ADA_TransK_GradesTKTO3"),
            QStringLiteral("ADA for Students in Transitional Kindergarten Pursuant to EC 46300 "
                           "included in Section A (Lines A-1 through A-6, TK/K-3 Column, First "
                           "Year ADA Only)"),
            QStringLiteral("Line B-5 Transitional Kindergarten ADA cannot exceed the sum of ADA "
                           "reported on Lines A-1 through A-6, TK/K-3 Column.")),
        QStringLiteral("ADA_TransK_GradesTKTO3"), {QStringLiteral("ADATotal_GradesTKTO3")}));
    append(rules, rateLimitWarnings(1));
    rules.push_back(rateWithoutBox(1));
    append(rules, rateLimitWarnings(2));
    rules.push_back(rateWithoutBox(2));
    rules.push_back(boxWithoutRate(1));
    rules.push_back(boxWithoutRate(2));
    rules.push_back({ruleText(ErrorSeverity, QStringLiteral("A"), QStringLiteral("7"), QString(), adaTotalsCaption,
                         QStringLiteral("A value has been entered in Rate 1 or Rate 2 but no ADA has been reported in "
                                        "Line A-1 through A-6. ADA must be reported to enter a value in Rate 1 or "
                                        "Rate 2.")),
        [](const Record& r) {
            // The rates are added before the comparison, so a value under one rate is enough: 0
            // plus 400 with ADATotal_Total at 0 fires. That total is read as stored, not summed
            // from the spans.
            return rateSum(r, 1) + rateSum(r, 2) > 0 && r.amount(QStringLiteral("ADATotal_Total")) == 0;
        }});
    for (const ProgramLine& line : programLines()) {
        // The check is per line: Rate 1 on line A-1 and Rate 2 on line A-2 may stand together,
        // while both on the same line fail.
        rules.push_back({ruleText(ErrorSeverity, QStringLiteral("A"), line.lineNumber, QString(), line.caption,
                             line.bothBoxesMessage),
            [line](const Record& r) { return r.amount(line.rate1Box) == 1 && r.amount(line.rate2Box) == 1; }});
    }
    append(rules, missingRateWarnings(1));
    append(rules, missingRateWarnings(2));
    return rules;
}

const RecordRules& districtFundedRules()
{
    // Built on first use and then shared, so the rules must hold no state of a particular record;
    // they get it as an argument.
    static const RecordRules rules = makeRules();
    return rules;
}

} // namespace

std::shared_ptr<Recordset> RulesATTCOEDISTFUNDADA(Recordset& CurrentValues, KeyedCollection*)
{
    return runRuleSet(ErrorPolicy::passedOn(), CurrentValues, Residence::Carried, [&](FailureWriter& writer) {
        // One Record serves the whole loop, which relies on it reading the row the recordset
        // stands on at the time, not a copy made here.
        const Record record(CurrentValues);
        // Must be taken before the loop, which moves the recordset.
        RecordPosition entry(CurrentValues);
        forEachRecord(CurrentValues, [&] { applyRules(districtFundedRules(), record, writer); });
        // Without this the caller would find its recordset away from the record it was on.
        entry.restore();
    });
}

} // namespace ruleforge::modRulesAttendance
