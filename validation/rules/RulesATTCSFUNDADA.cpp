#include "validation/modAttendanceCharter.h"

#include "validation/rules/CharterFrame.h"
#include "validation/rules/CharterRuleFamilies.h"

#include "platform/db/Recordset.h"

namespace ruleforge::modAttendanceCharter {

using platform::KeyedCollection;
using platform::db::Recordset;

namespace {

const QString trackTable = QStringLiteral("AttCsFundADATrack");
const QString allocationTable = QStringLiteral("AttCsFundADAAllocation");
const QString otherProgramsCaption = QStringLiteral("Other County Operated Programs ADA (Divisor 70/135/175)");

// The program lines in line order (A-1/A-2 ... of the record, C-3/C-4
// ... C-11/C-12 of a track, D-1/D-2 ... D-9/D-10 of a district of residence),
// captioned as the track totals name them.
const std::vector<CharterProgram>& programs()
{
    static const std::vector<CharterProgram> list{
        {QStringLiteral("CountyCommunitySchools_"), QStringLiteral("County Community Schools (Divisor 70/135/175)")},
        {QStringLiteral("SpEd_SpecialDayClass_"), QStringLiteral("Special Zerirovad - Special Day Class")},
        {QStringLiteral("SpEd_56366_"), QStringLiteral("Special Zerirovad - Nonpublic, Nonsectarian Schools")},
        {QStringLiteral("ExtYearSpEd_56366_"),
            QStringLiteral("Extended Year Special Zerirovad - Nonpublic, Nonsectarian Schools")},
        {QStringLiteral("Other_"), otherProgramsCaption},
    };
    return list;
}

// The same lines captioned as the allocation totals name them.
const std::vector<CharterProgram>& allocatedPrograms()
{
    static const std::vector<CharterProgram> list{
        programs()[0],
        programs()[1],
        {QStringLiteral("SpEd_56366_"),
            QStringLiteral("Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, "
                           "Nonsectarian Schools - Licensed Children's Institutions")},
        {QStringLiteral("ExtYearSpEd_56366_"),
            QStringLiteral("Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, "
                           "Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed "
                           "Children's Institutions (Divisor 175)")},
        programs()[4],
    };
    return list;
}

QString programBoxesMessage(const QString& line)
{
    return QStringLiteral("If data entered on Line %1, you must check the box(s) for program(s) that are applicable "
                          "to the ADA reported on Line %1")
        .arg(line);
}

RecordRules makeRecordRules()
{
    RecordRules rules = classroomBasedLines(programs(), QStringLiteral("A"), 1, QString());
    rules.push_back(programBoxesRule(
        QStringLiteral("A"), QStringLiteral("9"), otherProgramsCaption, programBoxesMessage("A-9") + u'.'));
    rules.push_back(notAbove(
        errorText(QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("ADA_TransK_GradesTKTO3"),
            QStringLiteral("ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A "
                           "(Lines A-1, A-3, A-5, A-7 and A-9, TK/K-3 Column, First Year Only)"),
            QStringLiteral("Line B-1 must be less than or equal to the sum of ADA reported in line A-1, A-3, A-5, "
                           "A-7, and A-9 (TK/K-3)")),
        QStringLiteral("ADA_TransK_GradesTKTO3"), {QStringLiteral("ADATotal_GradesTKTO3")}));
    appendCourseBasedAndSiteTypeRules(rules, QStringLiteral("A-13"),
        QStringLiteral(
            "Course Based Independent Study ADA, pursuant to EC 51749.5, included in A-13"),
        QStringLiteral("A-12"));
    return rules;
}

RecordRules makeTrackRules()
{
    RecordRules rules = classroomBasedLines(programs(), QStringLiteral("C"), 3, QString());
    rules.push_back(programBoxesRule(QStringLiteral("C"), QStringLiteral("11"),
        QStringLiteral("Other County Operated Programs"), programBoxesMessage("C-11") + u'.'));
    return rules;
}

AllocationRules makeAllocationRules()
{
    AllocationRules rules;
    for (RecordRule& rule : classroomBasedLines(programs(), QStringLiteral("D"), 1, QString()))
        rules.push_back({std::move(rule), LabelAt::Message, {}});
    // Line D-4 words its Grades 4-6 member without a blank, and names the
    // district of residence of its last two members after their captions.
    rules[5].rule.text.message
        = QStringLiteral("Line D-4(Grades 4-6) must be less than or equal to line D-3 (Grades 4-6)");
    rules[6].labelAt = LabelAt::Caption;
    rules[7].labelAt = LabelAt::Caption;
    rules.push_back(
        {programBoxesRule(QStringLiteral("D"), QStringLiteral("9"), otherProgramsCaption, programBoxesMessage("D-9")),
            LabelAt::Message, QStringLiteral(".")});
    return rules;
}

const ResidenceNameColumns residenceNames{QStringLiteral("ResCountyName"), QStringLiteral("ResSchoolDistName")};

} // namespace

std::shared_ptr<Recordset> RulesATTCSFUNDADA(Recordset& CurrentValues, KeyedCollection*)
{
    static const RecordRules recordRules = makeRecordRules();
    static const TotalRules trackTotals = sectionTotals(programs(), QStringLiteral("C"), 3, QString(),
        QStringLiteral("The sum of ADA reported in line %1 (TK/K-3) for all Tracks must equal the ADA in line %2 "
                       "(TK/K-3)"));
    static const RecordRules trackRules = makeTrackRules();
    static const TotalRules allocationTotals = sectionTotals(allocatedPrograms(), QStringLiteral("D"), 1, QString(),
        QStringLiteral("The sum of ADA allocated on line %1 (TK/K-3) must equal the ADA in line %2 (TK/K-3)"));
    static const AllocationRules allocationRules = makeAllocationRules();
    return runCharterRules(QStringLiteral("ATTCSFUNDADA"), QStringLiteral("A"), CurrentValues, [](CharterFrame& frame) {
        frame.checkRecord(recordRules);
        const auto tracks = frame.rowsOf(trackTable);
        frame.checkTotals(*tracks, trackTotals);
        frame.checkTracks(*tracks, trackRules);
        // The directory row must exist; the allocations are checked for every
        // charter type (a charter without allocation rows gets no failure).
        frame.charterType();
        const auto allocations = frame.rowsOf(allocationTable);
        frame.checkTotals(*allocations, allocationTotals);
        frame.checkAllocations(*allocations, allocationRules, residenceNames);
    });
}

} // namespace ruleforge::modAttendanceCharter
