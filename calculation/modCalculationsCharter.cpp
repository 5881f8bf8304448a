/*
 * Calculates the charter forms in the same way as the attendance module: a builder lists the
 * steps, a static keeps the finished table, and the procedure passes it to walkRecords with the
 * recordset. Whole amounts and classroom-based amounts run through parallel steps and meet only
 * where the county form subtracts one from the other. Totals that feed other totals are listed
 * first. One form has no table, and its procedure answers false without reading anything.
 */
#include "calculation/modCalculationsCharter.h"

#include "calculation/FormulaBuilders.h"
#include "calculation/RecordWalk.h"

namespace sumforge::modCalculationsCharter {
namespace {

using namespace formulas;

// Each line has a classroom-based twin (suffix "_CB"); the two are never mixed.
FormulaTable buildCharterBasicAid()
{
    // The suffix is passed as a separate argument to the builders, not joined to the line name,
    // because the span name comes between the line and the end of the column name.
    const QString classroomBased = QStringLiteral("_CB");
    const QString adaTotal = QStringLiteral("ADATotal");
    const QStringList lines{QStringLiteral("RegularADA"), QStringLiteral("ExtYearSpEd"), QStringLiteral("SpEd_56366"),
                            QStringLiteral("ExtYearSpEd_56366")};
    FormulaTable table;
    // All line totals, eight in number, are listed before the first ADATotal step, because the
    // overall totals further down read them.
    for (const QString& line : lines) {
        table.push_back(lineTotal(line, gradeSpans()));
        table.push_back(lineTotal(line, gradeSpans(), classroomBased));
    }
    // One pass for the whole amounts and one for the classroom-based ones, five steps each: four
    // spans and the overall total. Passing the same suffix for target and sources keeps the two
    // sets apart.
    for (const QString& suffix : {QString(), classroomBased}) {
        for (const QString& span : gradeSpans())
            table.push_back(spanTotal(adaTotal, span, lines, suffix));
        // Here "Total" is used like a span: the step adds the Total columns of the four lines, so
        // line totals 50, 5, 3 and 2 give 60.
        table.push_back(spanTotal(adaTotal, QStringLiteral("Total"), lines, suffix));
    }
    return table;
}

// The non-classroom-based parts are whole minus classroom-based, written as
// they come out (negative included); TotalADA_NCB adds the two level parts.
FormulaTable buildCountyCharter()
{
    // The order matters from the level totals on: they feed TotalADA and TotalADA_CB, the
    // differences read them again, and TotalADA_NCB reads the differences. With an elementary
    // whole of 10 and classroom-based 12, and a high whole of 30 and classroom-based 5, the
    // differences are -2 and 25 and TotalADA_NCB is 23, the same as 40 minus 17. NCBAdaTotal is
    // independent of these: it adds two columns of its own that no step here writes.
    return {
        sum(QStringLiteral("CountyGroupHomeInstitutionPupilsTotal"),
            {QStringLiteral("CountyGroupHomeInstitutionPupilsElementary"), QStringLiteral("CountyGroupHomeInstitutionPupilsHigh")}),
        sum(QStringLiteral("CountyGroupHomeInstitutionPupilsTotal_CB"),
            {QStringLiteral("CountyGroupHomeInstitutionPupilsElementary_CB"),
             QStringLiteral("CountyGroupHomeInstitutionPupilsHigh_CB")}),
        sum(QStringLiteral("JuvenileHallsHomesCampsTotal"),
            {QStringLiteral("JuvenileHallsHomesCampsElementary"), QStringLiteral("JuvenileHallsHomesCampsHigh")}),
        sum(QStringLiteral("JuvenileHallsHomesCampsTotal_CB"),
            {QStringLiteral("JuvenileHallsHomesCampsElementary_CB"), QStringLiteral("JuvenileHallsHomesCampsHigh_CB")}),
        sum(QStringLiteral("ProbationTotal"), {QStringLiteral("ProbationHigh"), QStringLiteral("ProbationElementary")}),
        sum(QStringLiteral("ProbationTotal_CB"), {QStringLiteral("ProbationHigh_CB"), QStringLiteral("ProbationElementary_CB")}),
        sum(QStringLiteral("TotalADAElementary"),
            {QStringLiteral("CountyGroupHomeInstitutionPupilsElementary"), QStringLiteral("JuvenileHallsHomesCampsElementary"),
             QStringLiteral("ProbationElementary")}),
        sum(QStringLiteral("TotalADAHigh"),
            {QStringLiteral("CountyGroupHomeInstitutionPupilsHigh"), QStringLiteral("JuvenileHallsHomesCampsHigh"),
             QStringLiteral("ProbationHigh")}),
        sum(QStringLiteral("TotalADAElementary_CB"),
            {QStringLiteral("CountyGroupHomeInstitutionPupilsElementary_CB"), QStringLiteral("JuvenileHallsHomesCampsElementary_CB"),
             QStringLiteral("ProbationElementary_CB")}),
        sum(QStringLiteral("TotalADAHigh_CB"),
            {QStringLiteral("CountyGroupHomeInstitutionPupilsHigh_CB"), QStringLiteral("JuvenileHallsHomesCampsHigh_CB"),
             QStringLiteral("ProbationHigh_CB")}),
        sum(QStringLiteral("TotalADA"), {QStringLiteral("TotalADAHigh"), QStringLiteral("TotalADAElementary")}),
        sum(QStringLiteral("TotalADA_CB"), {QStringLiteral("TotalADAHigh_CB"), QStringLiteral("TotalADAElementary_CB")}),
        difference(QStringLiteral("TotalADAElementary_NCB"), QStringLiteral("TotalADAElementary"),
                   QStringLiteral("TotalADAElementary_CB")),
        difference(QStringLiteral("TotalADAHigh_NCB"), QStringLiteral("TotalADAHigh"), QStringLiteral("TotalADAHigh_CB")),
        sum(QStringLiteral("TotalADA_NCB"), {QStringLiteral("TotalADAElementary_NCB"), QStringLiteral("TotalADAHigh_NCB")}),
        // Transitional kindergarten is reported in the elementary column only.
        copy(QStringLiteral("ADAForTransKTotal"), QStringLiteral("ADAForTransKElem")),
        sum(QStringLiteral("NCBAdaTotal"), {QStringLiteral("NCBAdaElem"), QStringLiteral("NCBAdaHigh")}),
        sum(QStringLiteral("CourseBasedIndStudyTotal"),
            {QStringLiteral("CourseBasedIndStudyElem"), QStringLiteral("CourseBasedIndStudyHigh")}),
        sum(QStringLiteral("CourseBasedIndStudyNotEligTotal"),
            {QStringLiteral("CourseBasedIndStudyNotEligElem"), QStringLiteral("CourseBasedIndStudyNotEligHigh")}),
    };
}

// Track columns are the line, "E"/"H"/"T", no separator; "Class" in front
// names the classroom-based part.
FormulaTable buildCountyCharterTrack()
{
    // Four names, each plain and with "Class" in front, make eight steps. CtyGrpHomeT becomes
    // CtyGrpHomeE plus CtyGrpHomeH, and ClassCtyGrpHomeT is formed likewise from its own two
    // columns. No step reads another's result, so their order is free.
    FormulaTable table;
    for (const char* lineName : {"CtySchlTutFund", "CtyGrpHome", "JuvHallsHomes", "CommSchlProbation"}) {
        for (const QString& line : {QString::fromLatin1(lineName), QStringLiteral("Class") + QString::fromLatin1(lineName)})
            table.push_back(sum(line + u'T', {line + u'E', line + u'H'}));
    }
    return table;
}

} // namespace

const FormulaTable& charterBasicAidFormulas()
{
    static const FormulaTable table = buildCharterBasicAid();
    return table;
}

const FormulaTable& countyCharterFormulas()
{
    static const FormulaTable table = buildCountyCharter();
    return table;
}

const FormulaTable& countyCharterTrackFormulas()
{
    static const FormulaTable table = buildCountyCharterTrack();
    return table;
}

bool Calculate_CS_BA(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, charterBasicAidFormulas());
}

bool Calculate_ATTCOECS(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, countyCharterFormulas());
}

bool Calculate_ATTCOECSTRACK(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, countyCharterTrackFormulas());
}

bool Calculate_ATTCSACD(platform::db::Recordset& /*CurrentValues*/, platform::KeyedCollection* /*Params*/)
{
    // The dispatcher passes this false on to its caller, so the form answers differently from an
    // unknown form code, which gets true.
    return false;
}

} // namespace sumforge::modCalculationsCharter
