/*
 * Picks one of three WHERE shapes for a group's rows by form code and, for GATE, by whether the
 * LEA is the one in the global parameters. Each shape pairs its text with values in the order of
 * the question marks, so a change to a column list needs the same change in the value list beside
 * it.
 */
#include "exchange/import/GroupSelection.h"

namespace exchange {

namespace {

bool isOneOf(const QString& upper, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (upper == QLatin1String(name))
            return true;
    }
    return false;
}

bool isDistrictWide(const QString& upper)
{
    return isOneOf(upper, {"BRL_SD_CSP_NEW", "FOSTERYOUTHNSHS", "NSS", "SELPAADAALLOC", "SPEDTAXALLOC"});
}

// A selection by these columns, its text built once.
struct ByColumns {
    QStringList columns;
    QString where;
    // The names A and B give "A = ? AND B = ?". The list needs at least one name, since the last "
    // = ?" is added regardless.
    explicit ByColumns(const QStringList& names)
        : columns(names)
        , where(names.join(QStringLiteral(" = ? AND ")) + QStringLiteral(" = ?"))
    {
    }
};

} // namespace

GroupSelection groupSelection(const QString& form, qint32 county, qint32 district, qint32 school, qint32 year,
    qint32 period, const core::clsGlobalParam& GParam)
{
    const QString upper = form.toUpper();
    // For the LEA of the global parameters, GATE takes the district's own rows plus the rows of
    // every non-zero school in the county. The parentheses keep the OR from escaping the county,
    // year and period conditions, and the columns stay empty because an OR is no plain list of
    // comparisons.
    if (upper == QLatin1String("GATE") && county == GParam.CountyID && district == GParam.DistrictID)
        return {QStringLiteral("COUNTY_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ? "
                               "AND (SCHOOL_DISTRICT_ID = ? OR SCHOOL_ID <> 0)"),
            {county, year, period, district},
            {}};
    static const ByColumns byDistrict({QStringLiteral("COUNTY_ID"), QStringLiteral("SCHOOL_DISTRICT_ID"),
        QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID")});
    static const ByColumns bySchool({QStringLiteral("COUNTY_ID"), QStringLiteral("SCHOOL_DISTRICT_ID"),
        QStringLiteral("SCHOOL_ID"), QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID")});
    // GATE of another LEA is selected by district, so the school passed in is ignored here.
    if (isDistrictWide(upper) || upper == QLatin1String("GATE"))
        return {byDistrict.where, {county, district, year, period}, byDistrict.columns};
    return {bySchool.where, {county, district, school, year, period}, bySchool.columns};
}

QStringList earlierRowsColumns(const QString& upperForm)
{
    QStringList columns = {QStringLiteral("COUNTY_ID"), QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("FISCAL_YEAR"),
        QStringLiteral("PERIOD_ID")};
    // A shorter list than isDistrictWide: BRL_SD_CSP_NEW and FOSTERYOUTHNSHS select by district
    // above but still compare the school here.
    if (!isOneOf(upperForm, {"NSS", "SELPAADAALLOC", "SPEDTAXALLOC"}))
        columns << QStringLiteral("SCHOOL_ID");
    return columns;
}

} // namespace exchange
