/*
 * Adds up school columns one record at a time and then holds each sum against the district's own
 * figure. Call add for each school first and check afterwards; check leaves the sums as they are,
 * so a new walk needs a new object.
 */
#include "validation/rules/DistrictTotals.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace ruleforge {

// Keeps a pointer to `rules`, not a copy, and sizes the sums once. The vector must outlive this
// object and keep its length, as m_sums is indexed by rule position.
DistrictTotals::DistrictTotals(const std::vector<DistrictTotalRule>& rules)
    : m_rules(&rules)
    , m_sums(rules.size(), Amount(0.0))
{
}

void DistrictTotals::add(const Record& school)
{
    for (std::size_t i = 0; i < m_rules->size(); ++i)
        m_sums[i] += school.amount((*m_rules)[i].column);
}

void DistrictTotals::check(const Record& district, FailureWriter& writer) const
{
    for (std::size_t i = 0; i < m_rules->size(); ++i) {
        const DistrictTotalRule& rule = (*m_rules)[i];
        Amount figure = district.amount(rule.column);
        if (!rule.lessDistrictColumn.isEmpty())
            figure = figure - district.amount(rule.lessDistrictColumn);
        // Only a definite excess is written. With a sum of 120 and a district figure of 130 less
        // 15, 120 > 115 writes a row; a sum of exactly 115 does not.
        if ((m_sums[i] > figure).isTrue())
            writer.write(rule.text);
    }
}

std::unique_ptr<platform::db::Recordset> readDistrictAttendance(
    platform::db::Connection& connection, const Record& school)
{
    // The values are bound by position, so their order must follow the question marks. The row
    // holds just the columns listed, so a rule that is checked against it and needs another column
    // needs that column added here.
    return connection.query(
        QStringLiteral(
            "SELECT RegularADA_GradesTKTO3, RegularADA_Grades4TO6, RegularADA_Grades7TO8, "
            "ExtYearSpEd_GradesTKTO3, ExtYearSpEd_Grades4TO6, ExtYearSpEd_Grades7TO8, "
            "RegularADA_Grades9TO12, ExtYearSpEd_Grades9TO12, ADA_Continuation_Grades9TO12 "
            "FROM ATT_SD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?"),
        {school.value(QStringLiteral("Fiscal_Year")), school.value(QStringLiteral("Period_ID")),
            school.value(QStringLiteral("County_ID")), school.value(QStringLiteral("School_District_ID"))});
}

} // namespace ruleforge
