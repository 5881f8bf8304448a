#include "exchange/import/DependentFormResets.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/TransactionGuard.h"
#include "platform/value/Value.h"

namespace exchange {

namespace {

using platform::Value;

// The programs whose imported groups make a dependent form stale.
struct Dependent {
    const char* form;   // the imported program (upper case)
    qint32 formNo;      // the dependent form
    bool withSchool;    // the dependent form is looked up at the group's school
    qint32 ofPeriod;    // only groups of this period; 0: every period
    qint32 inPeriod;    // the dependent form's period; 0: the group's
};
constexpr Dependent Dependents[] = {
    {"ATT_SD", 115, false, 0, 0},
    {"ATTCOE", 91, false, 0, 0},
    {"ATTCOE", 88, false, 0, 0},
    {"ATTCOECCSE", 88, false, 0, 0},
    {"ATTCOEDISTFUNDADA", 88, false, 0, 0},
    // The charter's P-2 figures stand for its P-3 as well.
    {"ATTCSACD", 41, true, 2, 3},
};

// One statement for every reset of a kind of look-up (`%1`: the school's
// condition), each group's row found as its own look-up finds it: the
// table's key (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ...) read
// in order, so that the first row with records is the lowest school id's.
const QString SetStatement = QStringLiteral(
    "UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE rowid IN ("
    "SELECT (SELECT s.rowid FROM LEA_FORMS_STATUS s WHERE s.FORM_NO = json_extract(r.value, '$[0]') "
    "AND s.COUNTY_ID = json_extract(r.value, '$[1]') AND s.SCHOOL_DISTRICT_ID = json_extract(r.value, '$[2]') "
    "AND s.FISCAL_YEAR = json_extract(r.value, '$[4]') AND s.PERIOD_ID = json_extract(r.value, '$[5]')%1 "
    "AND s.NUM_RECORD > 0 ORDER BY s.SCHOOL_ID LIMIT 1) FROM json_each(?) r)");

} // namespace

void DependentFormResets::add(const QString& form, qint32 county, qint32 district, qint32 school, qint32 year,
    qint32 period)
{
    const QString upper = form.toUpper();
    for (const Dependent& d : Dependents) {
        if (upper == QLatin1String(d.form) && (d.ofPeriod == 0 || period == d.ofPeriod))
            m_resets.push_back({d.formNo, county, district, school, year, d.inPeriod == 0 ? period : d.inPeriod, d.withSchool});
    }
}

QString DependentFormResets::keysOf(bool withSchool) const
{
    QString keys;
    for (const Reset& r : m_resets) {
        if (r.withSchool != withSchool)
            continue;
        keys += keys.isEmpty() ? QLatin1Char('[') : QLatin1Char(',');
        keys += QStringLiteral("[%1,%2,%3,%4,%5,%6]")
                    .arg(r.formNo)
                    .arg(r.county)
                    .arg(r.district)
                    .arg(r.school)
                    .arg(r.year)
                    .arg(r.period);
    }
    if (!keys.isEmpty())
        keys += QLatin1Char(']');
    return keys;
}

void DependentFormResets::run(platform::db::Connection& local, const std::function<void()>& step) const
{
    static const QString ofAnySchool = SetStatement.arg(QString());
    static const QString ofTheSchool = SetStatement.arg(QStringLiteral(" AND s.SCHOOL_ID = json_extract(r.value, '$[3]')"));
    try {
        platform::db::TransactionGuard sets(local);
        for (const bool withSchool : {false, true}) {
            const QString keys = keysOf(withSchool);
            if (keys.isEmpty())
                continue;
            local.execute(withSchool ? ofTheSchool : ofAnySchool, {keys});
            step();
        }
        sets.commit();
        return;
    } catch (const platform::db::DbError&) {
        // A row the database refuses (a trigger): the rows go one by one
        // and the refusal comes where it comes.
    }
    runOneByOne(local, step);
}

void DependentFormResets::runOneByOne(platform::db::Connection& local, const std::function<void()>& step) const
{
    static const QString where = QStringLiteral("SELECT rowid FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND COUNTY_ID = ? "
                                                "AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?");
    static const QString ofAnySchool = where + QStringLiteral(" AND NUM_RECORD > 0 ORDER BY SCHOOL_ID LIMIT 1");
    static const QString ofTheSchool = where + QStringLiteral(" AND SCHOOL_ID = ? AND NUM_RECORD > 0 LIMIT 1");
    for (const Reset& r : m_resets) {
        std::vector<Value> params = {r.formNo, r.county, r.district, r.year, r.period};
        if (r.withSchool)
            params.push_back(r.school);
        const Value rowid = local.scalar(r.withSchool ? ofTheSchool : ofAnySchool, params);
        if (!rowid.isNull())
            local.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE rowid = ?"), {rowid});
        step();
    }
}

} // namespace exchange
