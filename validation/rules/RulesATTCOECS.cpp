/*
 * Checks a county office charter's attendance on two levels: the record itself and its rows in the
 * track table. Tables of column names are turned into rule lists on the first call and kept for
 * later ones. RulesATTCOECS then hands the lists to the CharterFrame in order: limits and warnings
 * on the record, track sums against the record, and limits within the track rows. A further check
 * of an existing kind needs only a table row, since the builders loop over whole tables.
 */
#include "validation/modAttendanceCharter.h"

#include "validation/rules/CharterFrame.h"
#include "validation/rules/CharterRuleFamilies.h"

#include "platform/db/Recordset.h"

namespace ruleforge::modAttendanceCharter {

using platform::KeyedCollection;
using platform::db::Recordset;

namespace {

const QString trackTable = QStringLiteral("AttCoeCsTrack");

// A column that may not exceed another. Names are read without regard to
// case; the field name is stored as written here.
struct LimitRow {
    // The tables below fill these members by position, and all are const char*, so reordering them
    // would still compile while swapping texts and columns.
    const char* letter;
    const char* number;
    // Serves both as the column compared and as the field name reported; limit is the column it
    // may equal but not pass.
    const char* tested;
    const char* limit;
    const char* caption;
    const char* message;
};

// The even A lines hold the classroom-based part of the odd line before them: with 40 on A-1, 40
// on A-2 passes and 41 fails. The B lines take their ceiling from another line or total, such as
// B-3 from line A-9.
const LimitRow recordLimits[] = {
    {"A", "2", "CountyGroupHomeInstitutionPupilsElementary_CB", "CountyGroupHomeInstitutionPupilsElementary",
        "Classroom-based ADA included in A-1",
        "Line A-2 (ELEMENTARY) must be less than or equal to line A-1 (ELEMENTARY)"},
    {"A", "2", "CountyGroupHomeInstitutionPupilsHIGH_CB", "CountyGroupHomeInstitutionPupilsHIGH",
        "Classroom-based ADA included in A-1", "Line A-2 (HIGH) must be less than or equal to line A-1 (HIGH)"},
    {"A", "4", "JuvenileHallsHomesCampsElementary_CB", "JuvenileHallsHomesCampsElementary",
        "Classroom-based ADA included in A-3",
        "Line A-4 (ELEMENTARY) must be less than or equal to line A-3 (ELEMENTARY)"},
    {"A", "4", "JuvenileHallsHomesCampsHIGH_CB", "JuvenileHallsHomesCampsHIGH", "Classroom-based ADA included in A-3",
        "Line A-4 (HIGH) must be less than or equal to line A-3 (HIGH)"},
    {"A", "6", "ProbationElementary_CB", "ProbationElementary", "Classroom-based ADA included in A-5",
        "Line A-6 (ELEMENTARY) must be less than or equal to line A-5 (ELEMENTARY)"},
    {"A", "6", "ProbationHIGH_CB", "ProbationHIGH", "Classroom-based ADA included in A-5",
        "Line A-6 (HIGH) must be less than or equal to line A-5 (HIGH)"},
    {"B", "1", "ADAForTransKElem", "TotalADAElementary", "ADA for Students in Transitional Kindergarten",
        "Line B-1 must be less than or equal to the sum of ADA reported in line A-1, A-3, and A-5 (ELEMENTARY)"},
    {"B", "3", "CourseBasedIndStudyElem", "TotalADAElementary_NCB", "Course Based Independent Study ADA",
        "Line B-3 (ELEMENTARY) must be less than or equal to line A-9 (ELEMENTARY)"},
    {"B", "3", "CourseBasedIndStudyHigh", "TotalADAHigh_NCB", "Course Based Independent Study ADA",
        "Line B-3 (HIGH) must be less than or equal to line A-9 (HIGH)"},
    {"B", "4", "CourseBasedIndStudyNotEligElem", "NCBAdaElem",
        "Course Based Independent Study ADA not eligible for funding",
        "Line B-4 (ELEMENTARY) must be less than or equal to line B-2 (ELEMENTARY)"},
    {"B", "4", "CourseBasedIndStudyNotEligHigh", "NCBAdaHigh",
        "Course Based Independent Study ADA not eligible for funding",
        "Line B-4 (HIGH) must be less than or equal to line B-2 (HIGH)"},
};

// The same part-of-whole limits inside a track row, where the line numbers run two higher: C-4
// against C-3 mirrors A-2 against A-1.
const LimitRow trackLimits[] = {
    {"C", "4", "ClassCtyGrpHomeE", "CtyGrpHomeE", "Classroom-based ADA included in C-3",
        "Line C-4 (ELEMENTARY) must be less than or equal to line C-3 (ELEMENTARY)"},
    {"C", "4", "ClassCtyGrpHomeH", "CtyGrpHomeH", "Classroom-based ADA included in C-3",
        "Line C-4 (HIGH) must be less than or equal to line C-3 (HIGH)"},
    {"C", "6", "ClassJuvHallsHomesE", "JuvHallsHomesE", "Classroom-based ADA included in C-5",
        "Line C-6 (ELEMENTARY) must be less than or equal to line C-5 (ELEMENTARY)"},
    {"C", "6", "ClassJuvHallsHomesH", "JuvHallsHomesH", "Classroom-based ADA included in C-5",
        "Line C-6 (HIGH) must be less than or equal to line C-5 (HIGH)"},
    {"C", "8", "ClassCommSchlProbationE", "CommSchlProbationE", "Classroom-based ADA included in C-7",
        "Line C-8 (ELEMENTARY) must be less than or equal to line C-7 (ELEMENTARY)"},
    {"C", "8", "ClassCommSchlProbationH", "CommSchlProbationH", "Classroom-based ADA included in C-7",
        "Line C-8 (HIGH) must be less than or equal to line C-7 (HIGH)"},
};

// A track line's sum over all tracks against the record's line.
struct TotalRow {
    // The C line only; makeTrackTotals derives the matching A line by subtracting 2, so the two
    // sections must keep that distance.
    int trackLine;
    const char* trackColumn;
    const char* recordColumn;
    const char* caption;
};

// The last letter of a track column carries meaning: a capital E marks an elementary row, and
// makeTrackTotals labels anything else HIGH. Keep that capital in a new elementary row, even
// though the column lookup ignores case.
const TotalRow trackTotalRows[] = {
    {3, "CtyGrpHomeE", "CountyGroupHomeInstitutionPupilsElementary", "County Group Home and Institution Pupil"},
    {3, "CtyGrpHomeh", "CountyGroupHomeInstitutionPupilsHigh", "County Group Home and Institution Pupil"},
    {4, "ClassCtyGrpHomeE", "CountyGroupHomeInstitutionPupilsElementary_CB", "Classroom-based ADA included in C-3"},
    {4, "ClassCtyGrpHomeh", "CountyGroupHomeInstitutionPupilshigh_CB", "Classroom-based ADA included in C-3"},
    {5, "JuvHallsHomesE", "JuvenileHallsHomesCampsElementary", "Juvenile Halls, Homes and Camp"},
    {5, "JuvHallsHomesh", "JuvenileHallsHomesCampshigh", "Juvenile Halls, Homes and Camp"},
    {6, "ClassJuvHallsHomesE", "JuvenileHallsHomesCampsElementary_CB", "Classroom-based ADA included in C-5"},
    {6, "ClassJuvHallsHomesh", "JuvenileHallsHomesCampshigh_CB", "Classroom-based ADA included in C-5"},
    {7, "CommSchlProbationE", "ProbationElementary", "Probation Referred, On Probation or Parole, Expelled"},
    {7, "CommSchlProbationh", "Probationhigh", "Probation Referred, On Probation or Parole, Expelled"},
    {8, "ClassCommSchlProbationE", "ProbationElementary_CB", "Classroom-based ADA included in C-7"},
    {8, "ClassCommSchlProbationh", "Probationhigh_CB", "Classroom-based ADA included in C-7"},
};

// Takes a pointer range so that tables of different lengths share one builder; end is one past the
// last row, and an empty range gives an empty list.
RecordRules limitRules(const LimitRow* begin, const LimitRow* end)
{
    RecordRules rules;
    for (const LimitRow* row = begin; row != end; ++row) {
        rules.push_back(
            notAbove(errorText(QLatin1String(row->letter), QLatin1String(row->number), QLatin1String(row->tested),
                         QLatin1String(row->caption), QLatin1String(row->message)),
                QLatin1String(row->tested), {QLatin1String(row->limit)}));
    }
    return rules;
}

RecordRules makeRecordRules()
{
    // The table limits come first, then the two site type warnings, which do not fit a table row
    // because each takes two lists of columns.
    RecordRules rules = limitRules(std::begin(recordLimits), std::end(recordLimits));
    const QStringList adaTotals{QStringLiteral("TotalADAElementary"), QStringLiteral("TotalADAHigh")};
    const QStringList classroomBasedTotals{QStringLiteral("TotalADAElementary_CB"), QStringLiteral("TotalADAHigh_CB")};
    // The flag is false here because it is the absence of classroom-based totals that draws the
    // warning for a site-based charter.
    rules.push_back(siteTypeWarning(QStringLiteral("Site-based"), false,
        QStringLiteral(
            "The charter is a site-based program and is not reporting Classroom-based ADA Totals (Line A-8). "),
        adaTotals, classroomBasedTotals));
    // With true the test is turned round: reported classroom-based totals draw the warning.
    rules.push_back(siteTypeWarning(QStringLiteral("Independent Study"), true,
        QStringLiteral(
            "The charter is an Independent Study program and is reporting Classroom-based ADA Totals (Line A-8). "),
        adaTotals, classroomBasedTotals));
    return rules;
}

TotalRules makeTrackTotals()
{
    TotalRules rules;
    for (const TotalRow& row : trackTotalRows) {
        // The comparison is case-sensitive: CtyGrpHomeE gives ELEMENTARY, CtyGrpHomeh gives HIGH.
        const bool elementary = QLatin1String(row.trackColumn).endsWith(u'E');
        const QString span = elementary ? QStringLiteral("ELEMENTARY") : QStringLiteral("HIGH");
        // The failure names the record's column, since a sum over all tracks belongs to no single
        // track row. For trackLine 3 and an elementary column the text sets line C-3 (ELEMENTARY)
        // against line A-1 (ELEMENTARY); the single arg call fills both places of %2.
        rules.push_back({errorText(QStringLiteral("C"), QString::number(row.trackLine), QLatin1String(row.recordColumn),
                             QLatin1String(row.caption),
                             QStringLiteral("The sum of ADA reported in line C-%1 (%2) for all Tracks must equal the "
                                            "ADA in line A-%3 (%2)")
                                 .arg(QString::number(row.trackLine), span, QString::number(row.trackLine - 2))),
            QLatin1String(row.trackColumn), QLatin1String(row.recordColumn)});
    }
    return rules;
}

} // namespace

std::shared_ptr<Recordset> RulesATTCOECS(Recordset& CurrentValues, KeyedCollection*)
{
    // Static, so the lists are built once and the lambda below can use them without a capture;
    // plain locals would have to be captured.
    static const RecordRules recordRules = makeRecordRules();
    static const TotalRules trackTotals = makeTrackTotals();
    static const RecordRules trackRules = limitRules(std::begin(trackLimits), std::end(trackLimits));
    return runCharterRules(QStringLiteral("ATTCOECS"), QStringLiteral("A"), CurrentValues, [](CharterFrame& frame) {
        frame.checkRecord(recordRules);
        const auto tracks = frame.rowsOf(trackTable);
        frame.checkTotals(*tracks, trackTotals);
        frame.checkTracks(*tracks, trackRules, CharterFrame::TrackKeys::TrackRow);
    });
}

} // namespace ruleforge::modAttendanceCharter
