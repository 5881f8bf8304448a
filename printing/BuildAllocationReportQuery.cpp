/*
 * Builds one SQL SELECT for a report form, with its bound values in the order of the question
 * marks. BuildAllocationReportQuery compares the upper-cased form code with the known codes and
 * hands the work to a helper for that shape of statement. The helpers collect text and values in a
 * Statement, mostly ending with the shared LEA filter, and move the finished ReportQuery out.
 * Forms with a fixed table are handled first; the charter forms may exchange the caller's table
 * name before it is quoted; the others share one quoted name. A form code that matches nothing
 * gets the plain selection of all columns.
 */
#include "printing/BuildAllocationReportQuery.h"

#include "platform/db/Identifier.h"

#include <QStringList>

namespace printing::modMain {

namespace {

using platform::Value;

// The statement being built: text and parameters side by side.
class Statement {
public:
    Statement& text(const QString& piece)
    {
        m_query.sql += piece;
        return *this;
    }
    // Adds the piece, one question mark and the value in a single call, which keeps the nth mark
    // and the nth parameter together. A piece must therefore hold no question mark of its own. For
    // example value(" AND x = ", 7) appends " AND x = ?" and the parameter 7.
    Statement& value(const QString& piece, qint32 v)
    {
        m_query.sql += piece + QStringLiteral("?");
        m_query.params.emplace_back(v);
        return *this;
    }
    // Moves the query out, so the Statement is finished with after this call.
    ReportQuery done() { return std::move(m_query); }

private:
    ReportQuery m_query;
};

// Filled by position as year, county, period, district, school. All five have the same type, so
// the compiler would not notice two of them exchanged.
struct Lea {
    qint32 year;
    qint32 county;
    qint32 period;
    qint32 district;
    qint32 school;
};

// The LEA directory's ids under their qualified names, after the table's own columns.
const QString QualifiedIds = QStringLiteral(", kiv_leas.county_id AS \"kiv_leas.county_id\", "
                                            "kiv_leas.school_district_id AS \"kiv_leas.school_district_id\", "
                                            "kiv_leas.school_id AS \"kiv_leas.school_id\"");

// A Yes/No column as the text 'Yes' or 'No' (stored 1/0: any non-zero is Yes).
QString yesNo(const QString& column, const QString& as)
{
    // A Null column makes the condition unknown, which gives 'No'.
    return QStringLiteral("iif(%1 <> 0, 'Yes', 'No') AS %2").arg(column, as);
}

// The table joined with the directory row of its LEA and year; the table's
// own key columns come from the same LEA, year and period.
void fromTableAndDirectory(Statement& s, const QString& table, const Lea& lea)
{
    // Binds seven values: district, county and year for the directory and year, county, period and
    // district for the table. The school is left to the caller, because some forms want one school
    // and others every school of the district. The name period_id carries no table name, so only
    // one of the two joined tables may have such a column.
    s.text(QStringLiteral(" FROM ") + table + QStringLiteral(", kiv_leas WHERE"))
        .value(QStringLiteral(" kiv_leas.school_district_id = "), lea.district)
        .value(QStringLiteral(" AND kiv_leas.county_id = "), lea.county)
        .value(QStringLiteral(" AND kiv_leas.fiscal_year = "), lea.year)
        .value(QStringLiteral(" AND ") + table + QStringLiteral(".fiscal_year = "), lea.year)
        .value(QStringLiteral(" AND ") + table + QStringLiteral(".county_id = "), lea.county)
        .value(QStringLiteral(" AND period_id = "), lea.period)
        .value(QStringLiteral(" AND ") + table + QStringLiteral(".school_district_id = "), lea.district);
}

// The whole LEA filter: the school of the table's rows and of the directory row too.
void leaFilter(Statement& s, const QString& table, const Lea& lea)
{
    // The seven values come first, then the school twice, so a statement with this filter has nine
    // parameters.
    fromTableAndDirectory(s, table, lea);
    s.value(QStringLiteral(" AND ") + table + QStringLiteral(".school_id = "), lea.school)
        .value(QStringLiteral(" AND kiv_leas.school_id = "), lea.school);
}

// The derived text is either empty or ends with a comma and a space, since the star follows
// directly. The star covers both joined tables, so names such as county_id occur twice in the
// result; the qualified ids tell the directory's copy apart. A derived column may also repeat the
// name of a stored one, and then stands before it.
ReportQuery selectAll(const QString& derived, const QString& table, const Lea& lea)
{
    Statement s;
    s.text(QStringLiteral("SELECT ") + derived + QStringLiteral("*") + QualifiedIds);
    leaFilter(s, table, lea);
    return s.done();
}

// The text has to begin with "SELECT " because the CHARTERSTATUS form later replaces exactly those
// seven characters. Only the table's columns are taken whole; from the directory come the named
// ones.
ReportQuery charterMain(const QString& table, const Lea& lea, bool fundedAda)
{
    QString columns = yesNo(QStringLiteral("CeaseOperationYN"), QStringLiteral("CeaseYN")) + QStringLiteral(", ")
        + yesNo(QStringLiteral("FirstYearOfOperationYN"), QStringLiteral("FirstYearYN")) + QStringLiteral(", ")
        + yesNo(QStringLiteral("IsMulti"), QStringLiteral("IsMultiYN")) + QStringLiteral(", ");
    // These two columns are asked for only with ATTCSFUNDADA. Naming them for a table that lacks
    // them would make the whole statement fail.
    if (fundedAda)
        columns += yesNo(QStringLiteral("Other_Opportunity"), QStringLiteral("Other_OpportunityYN"))
            + QStringLiteral(", ")
            + yesNo(QStringLiteral("Other_SpecializedSecondarySchools"), QStringLiteral("Other_SpecializedYN"))
            + QStringLiteral(", ");
    Statement s;
    s.text(QStringLiteral("SELECT ") + columns + table
        + QStringLiteral(".*, kiv_leas.CharterFundingType, kiv_leas.school_district_name, kiv_leas.charter_no, "
                         "kiv_leas.county_name, kiv_leas.school_name")
        + QualifiedIds);
    leaFilter(s, table, lea);
    return s.done();
}

ReportQuery trackStatement(const QString& table, const Lea& lea)
{
    // The CASE has no ELSE, so a track number outside 1 to 5 gives Null as Track.
    return selectAll(QStringLiteral("CASE TrackNumber WHEN 1 THEN 'Track A' WHEN 2 THEN 'Track B' "
                                    "WHEN 3 THEN 'Track C' WHEN 4 THEN 'Track D' WHEN 5 THEN 'Track E' END AS Track, "),
        table, lea);
}

ReportQuery districtFundedPrograms(const QString& table, const Lea& lea)
{
    QStringList columns{yesNo(QStringLiteral("Other_Opportunity"), QStringLiteral("Other_OpportunityYN")),
        yesNo(QStringLiteral("Other_SpecializedSecondarySchools"), QStringLiteral("Other_SpecializedYN"))};
    // Six names with two rates each give twelve columns, fourteen with the two above. Tuition and
    // 2, for instance, become Tuition_Rate2, shown as Tuition_Rate2_YN.
    for (const char* rate : {"CountyCommunitySchools", "SpEd_SpecialDayClass", "SpEd_56366", "ExtYearSpEd_56366",
             "Other", "Tuition"}) {
        for (int n = 1; n <= 2; ++n) {
            const QString column = QStringLiteral("%1_Rate%2").arg(QLatin1String(rate)).arg(n);
            columns << yesNo(column, column + QStringLiteral("_YN"));
        }
    }
    Statement s;
    s.text(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(", ") + table
        + QStringLiteral(".*, kiv_leas.CharterFundingType, kiv_leas.county_name, kiv_leas.school_district_name, "
                         "kiv_leas.school_name, kiv_leas.charter_no")
        + QualifiedIds);
    leaFilter(s, table, lea);
    return s.done();
}

// The allocation rows of the county, year and period whose district of
// residence is of the given kinds; the directory is joined on that district.
ReportQuery allocation(const QString& table, const QString& columns, const QString& condition, const Lea& lea)
{
    Statement s;
    // The final arg belongs to the ON text alone, so a percent sign in the column list is left
    // untouched. Of the LEA only county, period and year are bound; its district and school do not
    // narrow the rows. The condition follows AND without brackets, so one with an OR at its top
    // level would let rows past the three filters.
    s.text(QStringLiteral("SELECT ") + columns
        + QStringLiteral(", KIV_LEAS.COUNTY_NAME, KIV_LEAS.SCHOOL_DISTRICT_NAME, KIV_LEAS.charter_no, ")
        + table + QStringLiteral(".*") + QualifiedIds + QStringLiteral(" FROM KIV_LEAS INNER JOIN ") + table
        + QStringLiteral(" ON KIV_LEAS.SCHOOL_ID = %1.SCHOOL_ID AND KIV_LEAS.SCHOOL_DISTRICT_ID = "
                         "%1.RES_SCHOOL_DISTRICT_ID AND KIV_LEAS.COUNTY_ID = %1.COUNTY_ID AND KIV_LEAS.FISCAL_YEAR = "
                         "%1.FISCAL_YEAR")
              .arg(table))
        .value(QStringLiteral(" WHERE ") + table + QStringLiteral(".COUNTY_ID = "), lea.county)
        .value(QStringLiteral(" AND ") + table + QStringLiteral(".PERIOD_ID = "), lea.period)
        .value(QStringLiteral(" AND ") + table + QStringLiteral(".FISCAL_YEAR = "), lea.year)
        .text(QStringLiteral(" AND ") + condition);
    return s.done();
}

// A charter attendance form: kind 1 its main statement, 2 its track table,
// 3 its ADA allocation table where it has one.
ReportQuery charterForm(const QString& form, QString& strTableName, qint16 kind, const Lea& lea)
{
    // A null allocation marks a form that has no kind 3.
    struct Variant {
        const char* form;
        const char* track;
        const char* allocation;
    };
    static const Variant variants[] = {
        {"ATTCSACD", "ATTCSACDTRACK", nullptr},
        {"ATTCS", "ATTCSTRACK", "ATTCSADAALLOCATION"},
        {"ATTCSFUNDADA", "ATTCSFUNDADATRACK", "ATTCSFUNDADAALLOCATION"},
        {"ATTCOECS", "ATTCOECSTRACK", nullptr},
    };
    for (const Variant& v : variants) {
        if (form != QLatin1String(v.form))
            continue;
        // Kind 1 reads the table the caller named and leaves that name unchanged.
        if (kind == 1)
            return charterMain(platform::db::quoteIdentifier(strTableName), lea, form == u"ATTCSFUNDADA");
        // The caller's name is replaced before quoting, so the statement and the table the caller
        // goes on with agree. ATTCS with kind 2 gives ATTCSTRACK both in the text and in
        // strTableName.
        if (kind == 2) {
            strTableName = QString::fromLatin1(v.track);
            return trackStatement(platform::db::quoteIdentifier(strTableName), lea);
        }
        if (kind == 3 && v.allocation) {
            strTableName = QString::fromLatin1(v.allocation);
            return selectAll(QString(), platform::db::quoteIdentifier(strTableName), lea);
        }
        // Form codes are unique in the list, so after a match the search ends here, for example
        // for ATTCOECS with kind 3.
        return {};
    }
    return {};
}

} // namespace

ReportQuery BuildAllocationReportQuery(const QString& strFormName, QString& strTableName, qint32 lngYear,
    qint32 lngCountyID, qint32 lngPeriod, qint32 lngDistrictID, qint32 lngSchoolID, qint16 intPrintKind,
    qint16 intTaxType)
{
    // The comparisons below are exact and in upper case, so a form code is found whatever its
    // case.
    const QString form = strFormName.toUpper();
    const Lea lea{lngYear, lngCountyID, lngPeriod, lngDistrictID, lngSchoolID};

    // Reads its own fixed table without the directory, so the result has no qualified ids.
    // DISTINCT folds the rows of one LEA, year and period into a single row.
    if (form == u"BRL_SD_CSP_NEW") {
        Statement s;
        s.text(QStringLiteral("SELECT DISTINCT SCHOOL_DISTRICT_ID, PERIOD_ID, FISCAL_YEAR, COUNTY_ID, SCHOOL_ID "
                              "FROM BRL_SD_CSP_NEW WHERE"))
            .value(QStringLiteral(" fiscal_year = "), lngYear)
            .value(QStringLiteral(" AND county_id = "), lngCountyID)
            .value(QStringLiteral(" AND period_id = "), lngPeriod)
            .value(QStringLiteral(" AND school_district_id = "), lngDistrictID)
            .value(QStringLiteral(" AND school_id = "), lngSchoolID);
        return s.done();
    }
    // This form and the next ignore strTableName and name their table themselves. Their rows are
    // chosen by the kind of the district of residence, not by the district passed in.
    if (form == u"SELPAADAALLOC")
        return allocation(QStringLiteral("SelpaADAAlloc"),
            QStringLiteral("SelpaADAAlloc.COUNTY_ID, SelpaADAAlloc.SCHOOL_DISTRICT_ID, SelpaADAAlloc.SCHOOL_ID, "
                           "SelpaADAAlloc.PERIOD_ID, SelpaADAAlloc.FISCAL_YEAR, SelpaADAAlloc.RES_SCHOOL_DISTRICT_ID, "
                           "SelpaADAAlloc.ResSchoolDistName, SelpaADAAlloc.AttCOE, SelpaADAAlloc.AttCoeDistFundADA, "
                           "SelpaADAAlloc.AttCOEAllocated, SelpaADAAlloc.AttCoeDistFundADAAllocated, "
                           "SelpaADAAlloc.TotalAllocated"),
            QStringLiteral("kiv_leas.selpa_au_region IS NOT NULL AND KIV_LEAS.LEA_TYPE IN (5, 3, 2)"), lea);
    if (form == u"SPEDTAXALLOC")
        return allocation(QStringLiteral("SPEDTAXALLOC"),
            QStringLiteral("SPEDTAXALLOC.COUNTY_ID, SPEDTAXALLOC.SCHOOL_DISTRICT_ID, SPEDTAXALLOC.SCHOOL_ID, "
                           "SPEDTAXALLOC.PERIOD_ID, SPEDTAXALLOC.FISCAL_YEAR, SPEDTAXALLOC.RES_SCHOOL_DISTRICT_ID, "
                           "SPEDTAXALLOC.ResSchoolDistName, SPEDTAXALLOC.TaxPer"),
            QStringLiteral("KIV_LEAS.LEA_TYPE = 5"), lea);
    if (form == u"ATTCSACD" || form == u"ATTCS" || form == u"ATTCSFUNDADA" || form == u"ATTCOECS")
        return charterForm(form, strTableName, intPrintKind, lea);

    // Quoted only here because the charter forms above need the bare name, which they may exchange
    // first.
    const QString table = platform::db::quoteIdentifier(strTableName);
    // The result's TaxType is a text while the filter needs the stored number, hence the table
    // name before taxtype. The tax type is the eighth parameter, ahead of the two schools.
    if (form == u"TAX") {
        Statement s;
        s.text(QStringLiteral("SELECT iif(TaxType = 0, 'County', 'School District') AS TaxType, *") + QualifiedIds);
        fromTableAndDirectory(s, table, lea);
        s.value(QStringLiteral(" AND ") + table + QStringLiteral(".taxtype = "), intTaxType)
            .value(QStringLiteral(" AND ") + table + QStringLiteral(".school_id = "), lngSchoolID)
            .value(QStringLiteral(" AND kiv_leas.school_id = "), lngSchoolID)
            .text(QStringLiteral(" ORDER BY TaxType, rescountyname, resschooldistname ASC"));
        return s.done();
    }
    // Type 0 shows as NPS and any other value as NPA. The suffix is added only where the flag is
    // non-zero; a Null flag leaves the name plain.
    if (form == u"SENPSLCI")
        return selectAll(QStringLiteral("iif(NpsNpaTypeID = 0, 'NPS', 'NPA') AS NpsNpaTypeID, "
                                        "iif(UserAddedNpsNpa <> 0, Name || ' (User Added)', Name) AS Name, "
                                        "iif(UserAddedLCI <> 0, LCIName || ' (User Added)', LCIName) AS LCIName, "),
            table, lea);
    if (form == u"SECOSTPOOL")
        return selectAll(QStringLiteral("iif(UserAdded <> 0, Name || ' (User Added)', Name) AS Name, "), table, lea);
    // Only the value 1 counts as Yes here, unlike in yesNo, where -1 would be Yes as well.
    if (form == u"AICF")
        return selectAll(QStringLiteral("iif(AICFParticipation = 1, 'Yes', 'No') AS AICFParticipation, "), table, lea);
    if (form == u"ATTCOEDISTFUNDADA")
        return districtFundedPrograms(table, lea);
    if (form == u"CHARTERSTATUS") {
        // The date box's text as the date to print: the empty mask is no date.
        ReportQuery query = charterMain(table, lea, false);
        // Seven is the length of "SELECT " with its space. The new text ends in a comma, so the
        // old column list carries on behind it, and it holds no question mark, so the parameters
        // still fit.
        query.sql.replace(0, 7,
            QStringLiteral("SELECT iif(InstructionCommenceDate = '__/__/____', NULL, InstructionCommenceDate) "
                           "AS InstructionCommenceDateShown, "));
        return query;
    }
    if (form == u"NSS" || form == u"FOSTERYOUTHNSHS") {
        // Every school of the district, each with its own directory row.
        Statement s;
        // One code column becomes two, filled according to the year flag: with CYOrPYFundingNSES
        // at 1 the code appears in EdCodeNSESCY and EdCodeNSESPY is empty, with 0 the reverse. A
        // Null flag leaves both empty.
        if (form == u"NSS")
            s.text(QStringLiteral("SELECT ") + yesNo(QStringLiteral("FundAsNSSYN"), QStringLiteral("FundAsNSSYN"))
                + QStringLiteral(", iif(CYOrPYFundingNSES = 1, EdCodeNSES, '') AS EdCodeNSESCY, "
                                 "iif(CYOrPYFundingNSES = 0, EdCodeNSES, '') AS EdCodeNSESPY, "
                                 "iif(CYOrPYFundingNSHS = 1, EdCodeNSHS, '') AS EdCodeNSHSCY, "
                                 "iif(CYOrPYFundingNSHS = 0, EdCodeNSHS, '') AS EdCodeNSHSPY, *")
                + QualifiedIds);
        else
            s.text(QStringLiteral("SELECT *") + QualifiedIds);
        fromTableAndDirectory(s, table, lea);
        // The school ids are compared column with column and lngSchoolID is not used. Without this
        // line every table row would pair with each directory row of the district.
        s.text(QStringLiteral(" AND kiv_leas.school_id = ") + table + QStringLiteral(".school_id"));
        // Here the names have to agree too, so a row whose school name differs from the
        // directory's is dropped.
        if (form == u"FOSTERYOUTHNSHS")
            s.text(QStringLiteral(" AND kiv_leas.school_Name = ") + table + QStringLiteral(".schoolName"));
        return s.done();
    }
    return selectAll(QString(), table, lea);
}

} // namespace printing::modMain
