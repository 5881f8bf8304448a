/*
 * Decides whether the small school rows may be checked now, and which period counts as Annual. The
 * refusal runs from the attendance screen's own status to the district's flag and then to its
 * attendance total, stopping at the first answer.
 */
#include "screens/district/NSS/NssEditCheckGate.h"

#include "app/frmMain.h"
#include "core/Globals.h"
#include "entry/PrecedingScreenCheck.h"
#include "entry/SmallSchoolSupport.h"
#include "platform/db/Recordset.h"
#include "platform/value/Decimal.h"

namespace screens::district {

namespace {

constexpr qint32 AttendanceFormNo = 21;
constexpr qint32 SchoolDistrict = 3;

const QString AdaOutOfBounds
    = QStringLiteral("Attendance School District ADA (Sum of Total ADA for Lines A-1 and A-5) must be greater than 0 "
                     "and less than 2501 to be eligible to complete this entry screen.")
    + QStringLiteral("\r\nCannot process edit check(s) now.");

bool flaggedFor2501(const core::clsGlobalParam& GParam)
{
    // A row coming back is the whole answer. It must be the open district row, and -1 is how the
    // directory stores yes.
    const auto district = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT SCHOOL_DISTRICT_ID FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND SCHOOL_DISTRICT_ID = ? "
                       "AND COUNTY_ID = ? AND STAT_TYPE = 'OPEN' AND LEA_TYPE = ? AND EXCEPTION_SD_2501 = -1"),
        {GParam.ReportYear, GParam.DistrictID, GParam.CountyID, SchoolDistrict});
    return !district->eof();
}

} // namespace

std::optional<QString> smallSchoolEditCheckRefusal(const core::clsGlobalParam& GParam, bool annual)
{
    // This comes first because the total read further down is taken from that attendance screen.
    if (auto refusal
        = entry::modCOE::precedingScreenRefusal(GParam, AttendanceFormNo, QStringLiteral("Attendance School District")))
        return refusal;
    // An unflagged district has no limit to meet, so its total is not read.
    if (!flaggedFor2501(GParam))
        return std::nullopt;
    const platform::Decimal ada = entry::modCOE::GetDistrictTotalADA(GParam);
    // Both ends are excluded: 0.01 and 2500.99 pass, 0 and 2501 do not. Decimal keeps the
    // comparison exact at the limits.
    const bool within = ada > platform::Decimal() && ada < platform::Decimal::fromString(QStringLiteral("2501"));
    if (!within && !annual)
        return AdaOutOfBounds;
    return std::nullopt;
}

bool annualPeriodChosen()
{
    // Either menu entry is enough, the current or the corrected Annual. The period mode is
    // consulted only when no main window exists.
    if (const app::frmMain* main = app::frmMain::instance())
        return main->menus.mnuPeriod_Annual->isChecked() || main->menus.mnu_PY_Annual->isChecked();
    return core::gPeriodMode == u"3" || core::gPeriodMode == u"PY_ANNUAL";
}

} // namespace screens::district
