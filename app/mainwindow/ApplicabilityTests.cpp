/*
 * Answers yes-or-no questions about entry screens from the working context and a few queries on
 * KIV_LEAS, ATT_SD and CharterStatus. The context is held by reference, so a test sees the county,
 * district, school, year and period as they stand when it is asked. The tests' queries run inside
 * runStep, which chooses between reporting a failure and throwing it; readDirectory does the same
 * for reads handed in from outside, but passes over failures instead of reporting them. The
 * small-school test keeps state between calls in the two public flags.
 */
#include "app/mainwindow/ApplicabilityTests.h"

#include "app/mainwindow/PassOver.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"

#include <QStringList>

#include <initializer_list>

namespace app {

namespace {

const QString Module = QStringLiteral("frmMain");

bool isZero(const platform::Value& value)
{
    // Null, empty text and non-numeric text all answer false, so the caller can tell a stored zero
    // from a missing value.
    return !value.isEmptyOrNull() && value.isNumeric() && value.toDouble() == 0.0;
}

} // namespace

ApplicabilityTests::ApplicabilityTests(
    ConnectionSource connection, const core::clsGlobalParam& context, Failures failures)
    : m_connection(std::move(connection))
    , m_context(context)
    , m_failures(failures)
{
}

bool ApplicabilityTests::runStep(const QString& procedure, const std::function<void()>& step) const
{
    // When failures are thrown, the exception leaves the test at once and no later step runs.
    // Otherwise the test carries on with whatever its variables held when the step failed.
    if (m_failures == Failures::Thrown) {
        step();
        return true;
    }
    return platform::errors::trap(Module, procedure, step);
}

bool ApplicabilityTests::readDirectory(const std::function<void()>& read) const
{
    if (m_failures == Failures::Thrown) {
        read();
        return true;
    }
    return passOver(read);
}

bool ApplicabilityTests::IsDistrictAttendanceFormApplicable(const QString& FormName) const
{
    // AllCharterDistrict must already have been read into the context for the current district;
    // this test does no query of its own.
    if (!m_context.AllCharterDistrict)
        return true;
    static const QStringList open{
        QStringLiteral("ATT_SD_BS"), QStringLiteral("ATT_SD_SUPP"), QStringLiteral("BRL_SD_CSP_NEW")};
    return open.contains(FormName.toUpper());
}

bool ApplicabilityTests::IsSmallSchoolFormApplicable(const QString& FormName)
{
    bool result = true;
    if (m_context.ReportPeriod != 3)
        return result;
    const QString Procedure = QStringLiteral("IsSmallSchoolFormApplicable");
    // Two separate steps, so a reported failure in the first still lets the second run. A flag
    // whose query fails keeps the value it had before the call.
    runStep(Procedure, [this] {
        mblnMigrantPopulation
            = !m_connection()
                   .scalar(QStringLiteral("SELECT 1 FROM KIV_LEAS WHERE LEA_TYPE = 3 AND FISCAL_YEAR = ? "
                                          "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                          "AND STAT_TYPE = 'OPEN' AND MigrantPopulation = -1"),
                       {m_context.ReportYear, m_context.CountyID, m_context.DistrictID})
                   .isNull();
    });
    runStep(Procedure, [this, &FormName] {
        const auto attendance = m_connection().query(
            QStringLiteral("SELECT ExtYearSpEd_Grades9TO12, ExtYearSpEd_Total FROM ATT_SD WHERE FISCAL_YEAR = ? "
                           "AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?"),
            {m_context.ReportYear, m_context.ReportPeriod, m_context.CountyID, m_context.DistrictID});
        // The comparison is case-sensitive, and for another code the flag stays as it was.
        if (FormName != QLatin1String("NSS"))
            return;
        // A missing attendance row counts as no such ADA. With a row, 0 and 0 give false, while 0
        // and Null or 0 and 2.5 give true.
        if (attendance->eof()) {
            mblnExtYearSpEdADA = false;
            return;
        }
        // An empty value is not 0: only two zeros say there is none.
        mblnExtYearSpEdADA = !(isZero(attendance->value(0)) && isZero(attendance->value(1)));
    });
    if (!mblnMigrantPopulation && !mblnExtYearSpEdADA)
        result = false;
    return result;
}

bool ApplicabilityTests::IsCharterFormApplicable(const QString& FormName) const
{
    bool result = false;
    runStep(QStringLiteral("IsCharterFormApplicable"), [this, &FormName, &result] {
        const auto charter = m_connection().query(
            QStringLiteral(
                "SELECT school_id, CHARTER_TYPE, CS_BA_CHARTER_FILL_BY_DIST, CharterFundingType FROM KIV_LEAS "
                "WHERE LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND FISCAL_YEAR = ? AND COUNTY_ID = ? "
                "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND STAT_TYPE = 'OPEN'"),
            {m_context.ReportYear, m_context.CountyID, m_context.DistrictID, m_context.SchoolId});
        if (charter->eof())
            return;
        const platform::Value typeValue = charter->value(QStringLiteral("CHARTER_TYPE"));
        // An empty type equals no number.
        const bool typed = !typeValue.isEmptyOrNull() && typeValue.isNumeric();
        const qint32 type = typed ? qint32(typeValue.toLong()) : 0;
        const auto is = [typed, type](std::initializer_list<qint32> values) {
            if (!typed)
                return false;
            for (qint32 value : values) {
                if (value == type)
                    return true;
            }
            return false;
        };
        const QString code = FormName.toUpper();
        // Without a type, is() answers false for any list, so the negated tests pass: ATTCS opens
        // on an empty type while ATTCSACD does not. Type 6 gives the reverse, and type 1 refuses
        // both.
        if (code == QLatin1String("ATTCS"))
            result = !is({1, 6});
        else if (code == QLatin1String("ATTCSACD"))
            result = is({6});
        else if (code == QLatin1String("ATTCSFUNDADA") || code == QLatin1String("ATTCOECS")
            || code == QLatin1String("CHARTERTOLVERNDATAADJ"))
            result = is({1});
        else if (code == QLatin1String("CS_BA"))
            result = is({2, 3, 4, 9, 10});
        else if (code == QLatin1String("CHARTERTOLVERNDATAAUDITADJ")
            || code == QLatin1String("CHARTERPHYSICALLOCATION"))
            result = !is({6});
    });
    // Still false when no branch names the code or when the query failed.
    return result;
}

bool ApplicabilityTests::IsCharterStatusFilled(const QString& FormName) const
{
    bool result = false;
    runStep(QStringLiteral("IsCharterStatusFilled"), [this, &FormName, &result] {
        const bool filled
            = !m_connection()
                   .scalar(QStringLiteral("SELECT 1 FROM CharterStatus WHERE PERIOD_ID = ? AND FISCAL_YEAR = ? "
                                          "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
                       {m_context.ReportPeriod, m_context.ReportYear, m_context.CountyID, m_context.DistrictID,
                           m_context.SchoolId})
                   .isNull();
        // These codes must match CharterStatusScreens in EntryScreenOpening.cpp: one listed there
        // but not here could not get past the status test.
        static const QStringList screens{QStringLiteral("ATTCS"), QStringLiteral("ATTCSACD"),
            QStringLiteral("ATTCSFUNDADA"), QStringLiteral("ATTCOECS")};
        result = filled && screens.contains(FormName.toUpper());
    });
    return result;
}

} // namespace app
