#include "exchange/import/DependentFormResets.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/TransactionGuard.h"
#include "platform/value/Value.h"

#include <charconv>
#include <map>
#include <string>
#include <tuple>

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
    // The all-charter-district attendance of P-2: its school's form of P-3.
    {"ATTCSACD", 41, true, 2, 3},
};

// One statement for the resets of one dependent form, county, year and
// period (the districts, or the districts and schools, as a JSON array
// `?5`), each row found as its own look-up finds it: the table's key
// (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ...) read in order, so
// that the first row with records is the lowest school id's.
const QString OfAnySchool = QStringLiteral(
    "UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE rowid IN ("
    "SELECT (SELECT s.rowid FROM LEA_FORMS_STATUS s WHERE s.FORM_NO = ?1 AND s.COUNTY_ID = ?2 "
    "AND s.SCHOOL_DISTRICT_ID = d.value AND s.FISCAL_YEAR = ?3 AND s.PERIOD_ID = ?4 AND s.NUM_RECORD > 0 "
    "ORDER BY s.SCHOOL_ID LIMIT 1) FROM json_each(?5) d)");
const QString OfTheSchool = QStringLiteral(
    "UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE rowid IN ("
    "SELECT (SELECT s.rowid FROM LEA_FORMS_STATUS s WHERE s.FORM_NO = ?1 AND s.COUNTY_ID = ?2 "
    "AND s.SCHOOL_DISTRICT_ID = json_extract(d.value, '$[0]') AND s.SCHOOL_ID = json_extract(d.value, '$[1]') "
    "AND s.FISCAL_YEAR = ?3 AND s.PERIOD_ID = ?4 AND s.NUM_RECORD > 0) FROM json_each(?5) d)");

// The resets one statement makes.
struct Lookup {
    bool withSchool;
    qint32 formNo;
    qint32 county;
    qint32 year;
    qint32 period;
    bool operator<(const Lookup& other) const
    {
        return std::tie(withSchool, formNo, county, year, period)
            < std::tie(other.withSchool, other.formNo, other.county, other.year, other.period);
    }
};

void appendNumber(std::string& text, qint32 number)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
}

} // namespace

void DependentFormResets::add(const QString& form, qint32 county, qint32 district, qint32 school, qint32 year,
    qint32 period)
{
    // The groups come program by program: the program's code is upper-cased once.
    if (form != m_form) {
        m_form = form;
        m_formUpper = form.toUpper();
    }
    for (const Dependent& d : Dependents) {
        if (m_formUpper == QLatin1String(d.form) && (d.ofPeriod == 0 || period == d.ofPeriod))
            m_resets.push_back({d.formNo, county, district, school, year, d.inPeriod == 0 ? period : d.inPeriod, d.withSchool});
    }
}

void DependentFormResets::run(platform::db::Connection& local, const std::function<void()>& step) const
{
    // The LEAs of each look-up, as JSON arrays.
    std::map<Lookup, std::string> leas;
    for (const Reset& r : m_resets) {
        std::string& text = leas[{r.withSchool, r.formNo, r.county, r.year, r.period}];
        text += text.empty() ? '[' : ',';
        if (r.withSchool) {
            text += '[';
            appendNumber(text, r.district);
            text += ',';
            appendNumber(text, r.school);
            text += ']';
        } else {
            appendNumber(text, r.district);
        }
    }
    try {
        platform::db::TransactionGuard sets(local);
        for (auto& [lookup, text] : leas) {
            text += ']';
            local.execute(lookup.withSchool ? OfTheSchool : OfAnySchool,
                {lookup.formNo, lookup.county, lookup.year, lookup.period, QString::fromLatin1(text)});
            step();
        }
        sets.commit();
        return;
    } catch (const platform::db::DbError& failure) {
        // A row the database refuses (a trigger): the rows go one by one
        // and the refusal comes where it comes. A database that failed
        // ends the import.
        if (!failure.isRefusal())
            throw;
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
