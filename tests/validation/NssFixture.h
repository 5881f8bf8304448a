#pragma once

#include "RuleTestSupport.h"

#include "validation/modRulesAttendance.h"

namespace ruleforge::testing {

// A district's small schools: each has an open directory row (type, name) and
// a stored NSS row (its funding choice), and the screen's record of it.
class NssFixture : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        setCallState("NSS", 115, "where");
    }

    // Adds the school's directory and stored rows and returns its screen record.
    Row addSchool(int schoolId, const QString& type, bool funded, const Row& figures = {}, int period = 2)
    {
        insert("KIV_LEAS",
            {{"FISCAL_YEAR", 2017}, {"COUNTY_ID", County}, {"SCHOOL_DISTRICT_ID", District}, {"SCHOOL_ID", schoolId},
                {"SCHOOL_NAME", schoolName(schoolId)}, {"LEA_TYPE", 4}, {"STAT_TYPE", "OPEN"},
                {"NssSchoolType", type}});
        const Row record = with(with(storedKey(schoolId, period), soundFigures()), figures);
        insert("NSS", with(record, {{"FundAsNSSYN", funded}}));
        return record;
    }

    void addDistrict(const Row& changes = {}, int period = 2)
    {
        Row row = storedKey(0, period);
        for (const char* column : {"RegularADA_GradesTKTO3", "RegularADA_Grades4TO6", "RegularADA_Grades7TO8",
                 "RegularADA_Grades9TO12", "ExtYearSpEd_GradesTKTO3", "ExtYearSpEd_Grades4TO6",
                 "ExtYearSpEd_Grades7TO8", "ExtYearSpEd_Grades9TO12"})
            row.emplace_back(column, 1000.0);
        row.emplace_back("ADA_Continuation_Grades9TO12", 0.0);
        insert("ATT_SD", with(row, changes));
    }

    void addMigrantFlag(const Value& flag, int period = 3)
    {
        insert("MigrantCert", with(storedKey(0, period), {{"MigrantCertification", flag}}));
    }

    std::vector<Failure> check(const std::vector<Row>& schools)
    {
        const auto records = recordsOf(schools);
        return failuresOf(modRulesAttendance::RulesNSS(*records, nullptr));
    }

    static QString schoolName(int schoolId) { return QString("School %1").arg(schoolId); }

    static Row storedKey(int schoolId, int period)
    {
        return {{"FISCAL_YEAR", 2017}, {"PERIOD_ID", period}, {"COUNTY_ID", County}, {"SCHOOL_DISTRICT_ID", District},
            {"SCHOOL_ID", schoolId}};
    }

    // Figures with which a funded school of any type passes every school rule:
    // current-year selections with codes, staff and ADA in range.
    static Row soundFigures()
    {
        return {{"CYOrPYFundingNSES", 1}, {"CYOrPYFundingNSHS", 1}, {"EdCodeNSES", "42283"}, {"EdCodeNSHS", "42284"},
            {"NumberOfFTTeachers", 2.0}, {"NumberOfFTEEmployees", 3.0}, {"RegularADA_GradesTKTO3", 5.0},
            {"RegularADA_Grades4TO6", 5.0}, {"RegularADA_Grades7TO8", 5.0}, {"RegularADA_Grades9TO12", 20.0},
            {"ExtYearSpEd_GradesTKTO3", 0.0}, {"ExtYearSpEd_Grades4TO6", 0.0}, {"ExtYearSpEd_Grades7TO8", 0.0},
            {"ExtYearSpEd_Grades9TO12", 0.0}, {"ADATotal_Total", 15.0}, {"ADATotal_Grades9TO12", 20.0}};
    }
};

// A failure row of a school rule: its message names the school.
inline Failure schoolRow(const QString& severity, const QString& lineName, const QString& lineName2,
    const QString& fieldName, const QString& caption, const QString& messageWithName, int schoolId, int period = 2)
{
    return {severity, lineName, lineName2, fieldName, caption, messageWithName.arg(QString("School %1").arg(schoolId)),
        keyText(schoolId, period)};
}

} // namespace ruleforge::testing
