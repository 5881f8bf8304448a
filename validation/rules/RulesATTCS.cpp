/*
 * Checks a charter's attendance on three levels: the record, its tracks and, for charter types 7
 * and 5, the allocations by district of residence. One program list drives all three, with the
 * section letter, first line number and column ending telling the builders which lines and columns
 * to address. The rule lists are built on the first call, and the frame then runs them from the
 * record down to the allocations.
 */
#include "validation/modAttendanceCharter.h"

#include "validation/rules/CharterFrame.h"
#include "validation/rules/CharterRuleFamilies.h"

#include "platform/db/Recordset.h"

namespace ruleforge::modAttendanceCharter {

using platform::KeyedCollection;
using platform::db::Recordset;

namespace {

const QString trackTable = QStringLiteral("AttCsTrack");
const QString allocationTable = QStringLiteral("AttCsADAAllocation");
// Passed to the builders for the track columns; the record and allocation lists pass an empty
// ending instead.
const QString trackEnding = QStringLiteral("_Track");

// The program lines in line order: ... of the record, C-3/C-4
// ... C-9/C-10 of a track, D-1/D-2 ... D-7/D-8 of a district of residence.
const std::vector<CharterProgram>& programs() { return charterAttendancePrograms(); }

RecordRules makeRecordRules()
{
    RecordRules rules = classroomBasedLines(programs(), QStringLiteral("A"), 1, QString());
    // Gathers the first-span columns of lines A-1, A-3, A-5 and A-7. With 10, 5, 0 and 2 in them
    // the ceiling is 17, so B-1 may be 17 but not 18.
    QStringList reported;
    for (const CharterProgram& program : programs())
        reported << program.column(gradeSpans().front());
    rules.push_back(notAbove(
        errorText(QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("ADA_TransK_GradesTKTO3"),
            QStringLiteral("ADA for Students in Transitional Kindergarten"),
            QStringLiteral("Line B-1 must be less than or equal to the sum of ADA reported in line A-1, A-3, A-5, "
                           "and A-7 (TK/K-3)")),
        QStringLiteral("ADA_TransK_GradesTKTO3"), reported));
    appendCourseBasedAndSiteTypeRules(rules, QStringLiteral("A-11"),
        QStringLiteral("Course Based Independent Study ADA"),
        QStringLiteral("A-10"));
    return rules;
}

AllocationRules makeAllocationRules()
{
    AllocationRules rules;
    // The rules can be moved from because the list is a temporary made for this loop.
    for (RecordRule& rule : classroomBasedLines(programs(), QStringLiteral("D"), 1, QString()))
        rules.push_back({std::move(rule), LabelAt::Message, {}});
    return rules;
}

const ResidenceNameColumns residenceNames{
    QStringLiteral("Res_County_Name"), QStringLiteral("Res_School_District_Name")};

} // namespace

std::shared_ptr<Recordset> RulesATTCS(Recordset& CurrentValues, KeyedCollection*)
{
    static const RecordRules recordRules = makeRecordRules();
    // Track lines are numbered from 3, so C-3 belongs to the program of A-1, whereas the
    // allocation lines start at 1 and D-1 belongs to A-1.
    static const TotalRules trackTotals = sectionTotals(programs(), QStringLiteral("C"), 3, trackEnding,
        QStringLiteral("The sum of ADA reported in line %1 (TK/K-3) for all Tracks must equal the ADA in line %2 "
                       "(TK/K-3)"));
    static const RecordRules trackRules = classroomBasedLines(programs(), QStringLiteral("C"), 3, trackEnding);
    static const TotalRules allocationTotals = sectionTotals(programs(), QStringLiteral("D"), 1, QString(),
        QStringLiteral("The sum of ADA allocated on line %1 (TK/K-3) must equal the ADA in line %2 (TK/K-3)"));
    static const AllocationRules allocationRules = makeAllocationRules();
    return runCharterRules(QStringLiteral("ATTCS"), QStringLiteral("C"), CurrentValues, [](CharterFrame& frame) {
        frame.checkRecord(recordRules);
        const auto tracks = frame.rowsOf(trackTable);
        frame.checkTotals(*tracks, trackTotals);
        frame.checkTracks(*tracks, trackRules);
        // Only charters of types 7 and 5 allocate their ADA by district of residence.
        if (!isCharterType(frame.charterType(), {7, 5}))
            return;
        // Stands below the type test, so other charters return before these rows are fetched; a
        // check meant for all types belongs above that test.
        const auto allocations = frame.rowsOf(allocationTable);
        frame.checkTotals(*allocations, allocationTotals);
        frame.checkAllocations(*allocations, allocationRules, residenceNames);
    });
}

} // namespace ruleforge::modAttendanceCharter
