#include "validation/modAttendanceCharter.h"

#include "validation/rules/CharterFrame.h"
#include "validation/rules/CharterRuleFamilies.h"

#include "platform/db/Recordset.h"

namespace ruleforge::modAttendanceCharter {

using platform::KeyedCollection;
using platform::db::Recordset;

namespace {

const QString trackTable = QStringLiteral("AttCsACDTrack");

// The program lines of sections A and B, in line order (A-1/A-2 ... ),
// and of section D (D-3/D-4 ... D-11/D-12 resident, D-13 ... D-22 non-resident).
const std::vector<CharterProgram>& programs()
{
    static const std::vector<CharterProgram> list = [] {
        std::vector<CharterProgram> lines = charterAttendancePrograms();
        lines.push_back({QStringLiteral("Cds"), QStringLiteral("Community Day School [EC 48664]"), true});
        return lines;
    }();
    return list;
}

// Section A holds resident pupils, section B non-resident ones; their tracks
// are lines D-3 to D-12 and D-13 to D-22.
struct Section {
    QString letter;
    QString residence;
    int firstTrackLine;
};

const Section sections[] = {
    {QStringLiteral("A"), QStringLiteral("_Res"), 3},
    {QStringLiteral("B"), QStringLiteral("_NRes"), 13},
};

RecordRules makeRecordRules()
{
    RecordRules rules;
    for (const Section& section : sections) {
        for (std::size_t i = 0; i < programs().size(); ++i) {
            const CharterProgram& program = programs()[i];
            const int line = int(2 * i + 1);
            append(rules,
                lineAtMostLine(
                    section.letter, line + 1, lineName(section.letter, line),
                    classroomBasedCaption(lineName(section.letter, line)),
                    [&](const GradeSpan& s) { return program.column(s, "_CB" + section.residence); },
                    [&](const GradeSpan& s) { return program.column(s, section.residence); }));
        }
    }

    QStringList reported;
    for (const Section& section : sections) {
        for (const CharterProgram& program : programs())
            reported << program.column(gradeSpans().front(), section.residence);
    }
    rules.push_back(notAbove(
        errorText(QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("ADA_TransK_GradesTKTO3"),
            QStringLiteral("ADA for Students in Transitional Kindergarten"),
            QStringLiteral("Line C-1 must be less than or equal to the sum of ADA reported in line A-1, A-3, A-5, "
                           "A-7, A-9, B-1, B-3, B-5, B-7 and B-9 (TK/K-3)")),
        QStringLiteral("ADA_TransK_GradesTKTO3"), reported));

    append(rules, spanFamily([](const GradeSpan& span) {
        const QString column = QStringLiteral("CourseBasedIndStudy_") + span.suffix;
        return notAbove(errorText(QStringLiteral("C"), QStringLiteral("3"), column,
                            QStringLiteral("Course Based Independent Study ADA"),
                            QStringLiteral("Line C-3 (TK/K-3) must be less than or equal to the sum of lines A-13 "
                                           "and B-13 (TK/K-3)")),
            column,
            {QStringLiteral("ADATotal_") + span.suffix + QStringLiteral("_NCB_Res"),
                QStringLiteral("ADATotal_") + span.suffix + QStringLiteral("_NCB_NRes")});
    }));
    append(rules,
        lineAtMostLine(
            QStringLiteral("C"), 4, QStringLiteral("C-2"),
            QStringLiteral("Course Based Independent Study ADA not eligible for funding"),
            [](const GradeSpan& s) { return QStringLiteral("CourseBasedIndStudyNotElig_") + s.suffix; },
            notEligibleAdaColumn));

    struct SiteTypeCase {
        const char* siteType;
        bool classroomBasedReported;
        const char* message;
    };
    static const SiteTypeCase siteTypeCases[] = {
        {"Site-based", false,
            "The charter is a site-based program and is not reporting Classroom-based ADA Totals (Line %1-12). "},
        {"Independent Study", true,
            "The charter is an Independent Study program and is reporting Classroom-based ADA Totals (Line %1-12). "},
    };
    for (const SiteTypeCase& c : siteTypeCases) {
        for (const Section& section : sections) {
            rules.push_back(siteTypeWarning(QLatin1String(c.siteType), c.classroomBasedReported,
                QLatin1String(c.message).arg(section.letter),
                columnsOf([&](const GradeSpan& s) { return "ADATotal_" + s.suffix + section.residence; }),
                columnsOf([&](const GradeSpan& s) { return "ADATotal_" + s.suffix + "_CB" + section.residence; })));
        }
    }
    return rules;
}

TotalRules makeTrackTotals()
{
    TotalRules rules;
    for (const Section& section : sections) {
        for (std::size_t i = 0; i < programs().size(); ++i) {
            const CharterProgram& program = programs()[i];
            for (const bool classroomBased : {false, true}) {
                const int recordLine = int(2 * i + 1) + classroomBased;
                const int trackLine = section.firstTrackLine - 1 + recordLine;
                const QString ending = (classroomBased ? QStringLiteral("_CB") : QString()) + section.residence;
                const SpanColumn column = [&](const GradeSpan& s) { return program.column(s, ending); };
                append(rules,
                    spanTotals(
                        errorText(QStringLiteral("D"), QString::number(trackLine), QString(),
                            classroomBased ? classroomBasedCaption(lineName("D", trackLine - 1)) : program.caption,
                            QStringLiteral("The sum of ADA reported in line D-%1 (TK/K-3) for all Tracks must "
                                           "equal the ADA in line %2 (TK/K-3)")
                                .arg(trackLine)
                                .arg(lineName(section.letter, recordLine))),
                        column, column));
            }
        }
    }
    // The Grades 9-12 member of line D-3 names its record line without parentheses.
    rules[3].text.message = QStringLiteral(
        "The sum of ADA reported in line D-3 (Grades 9-12) for all Tracks must equal the ADA in line A-1 Grades 9-12");
    return rules;
}

RecordRules makeTrackRules()
{
    RecordRules rules;
    for (const Section& section : sections) {
        for (std::size_t i = 0; i < programs().size(); ++i) {
            const CharterProgram& program = programs()[i];
            const int line = section.firstTrackLine + int(2 * i);
            append(rules,
                lineAtMostLine(
                    QStringLiteral("D"), line + 1, lineName("D", line), classroomBasedCaption(lineName("D", line)),
                    [&](const GradeSpan& s) { return program.column(s, "_CB" + section.residence); },
                    [&](const GradeSpan& s) { return program.column(s, section.residence); }));
        }
    }
    return rules;
}

} // namespace

std::shared_ptr<Recordset> RulesATTCSACD(Recordset& CurrentValues, KeyedCollection*)
{
    static const RecordRules recordRules = makeRecordRules();
    static const TotalRules trackTotals = makeTrackTotals();
    static const RecordRules trackRules = makeTrackRules();
    return runCharterRules(QStringLiteral("ATTCSACD"), QStringLiteral("A"), CurrentValues, [](CharterFrame& frame) {
        frame.checkRecord(recordRules);
        const auto tracks = frame.rowsOf(trackTable);
        frame.checkTotals(*tracks, trackTotals);
        frame.checkTracks(*tracks, trackRules);
    });
}

} // namespace ruleforge::modAttendanceCharter
