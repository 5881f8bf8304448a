#include "screens/district/NSS/NssEditCheckGate.h"

#include "app/frmMain.h"
#include "core/Globals.h"
#include "entry/SmallSchoolSupport.h"
#include "platform/db/Recordset.h"
#include "platform/value/Decimal.h"

namespace screens::district {

namespace {

constexpr qint32 AttendanceFormNo = 21;
constexpr qint32 SchoolDistrict = 3;

const QString CannotCheck = QStringLiteral("\r\nCannot process edit check(s) now.");
const QString NoAttendanceRecords = QStringLiteral("No records in Attendance School District.") + CannotCheck;
const QString AttendanceNotPassed
    = QStringLiteral("Attendance School District has not passed the edit check process.") + CannotCheck;
const QString AdaOutOfBounds
    = QStringLiteral("Attendance School District ADA (Sum of Total ADA for Lines A-1 and A-5) must be greater than 0 "
                     "and less than 2501 to be eligible to complete this entry screen.")
    + CannotCheck;

// The attendance screen's verdict from its status row: nothing when it has
// passed its edit check (no errors, checked no earlier than last changed;
// a row never changed counts as checked since).
std::optional<QString> attendanceRefusal(const core::clsGlobalParam& GParam)
{
    const auto status = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT LAST_EDIT_CHECK_DATE, NUM_ERROR, NUM_RECORD, LAST_MODIFIED_DATE FROM LEA_FORMS_STATUS "
                       "WHERE FISCAL_YEAR = ? AND SCHOOL_ID = 0 AND PERIOD_ID = ? AND COUNTY_ID = ? AND FORM_NO = ? "
                       "AND SCHOOL_DISTRICT_ID = ?"),
        {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, AttendanceFormNo, GParam.DistrictID});
    if (status->eof())
        return NoAttendanceRecords;
    status->moveFirst();
    const platform::Value records = status->value(QStringLiteral("NUM_RECORD"));
    if (records.isEmptyOrNull() || records.toDouble() <= 0)
        return NoAttendanceRecords;
    const platform::Value checked = status->value(QStringLiteral("LAST_EDIT_CHECK_DATE"));
    const platform::Value errors = status->value(QStringLiteral("NUM_ERROR"));
    const platform::Value modified = status->value(QStringLiteral("LAST_MODIFIED_DATE"));
    if (checked.isEmptyOrNull() || errors.isEmptyOrNull() || errors.toDouble() > 0
        || (!modified.isEmptyOrNull() && checked.toDateTime() < modified.toDateTime()))
        return AttendanceNotPassed;
    return std::nullopt;
}

bool flaggedFor2501(const core::clsGlobalParam& GParam)
{
    const auto district = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT SCHOOL_DISTRICT_ID FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND SCHOOL_DISTRICT_ID = ? "
                       "AND COUNTY_ID = ? AND STAT_TYPE = 'OPEN' AND LEA_TYPE = ? AND EXCEPTION_SD_2501 = -1"),
        {GParam.ReportYear, GParam.DistrictID, GParam.CountyID, SchoolDistrict});
    return !district->eof();
}

} // namespace

std::optional<QString> smallSchoolEditCheckRefusal(const core::clsGlobalParam& GParam, bool annual)
{
    if (auto refusal = attendanceRefusal(GParam))
        return refusal;
    if (!flaggedFor2501(GParam))
        return std::nullopt;
    const platform::Decimal ada = entry::modCOE::GetDistrictTotalADA(GParam);
    const bool within = ada > platform::Decimal() && ada < platform::Decimal::fromString(QStringLiteral("2501"));
    if (!within && !annual)
        return AdaOutOfBounds;
    return std::nullopt;
}

bool annualPeriodChosen()
{
    if (const app::frmMain* main = app::frmMain::instance())
        return main->menus.mnuPeriod_Annual->isChecked() || main->menus.mnu_PY_Annual->isChecked();
    return core::gPeriodMode == u"3" || core::gPeriodMode == u"PY_ANNUAL";
}

} // namespace screens::district
