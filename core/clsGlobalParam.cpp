/*
 * Sets up a context for the current fiscal year, copies one context into another field by field,
 * and works out the paths of the database files and the export folder. MDBFile picks one of three
 * path methods by the two mode switches. The paths draw on different sources: BasePath belongs to
 * the instance, while the regular and forecast files depend on program-wide functions, settings or
 * gGlobalParam.
 */
#include "core/clsGlobalParam.h"

#include "core/FiscalYear.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/settings/Settings.h"

namespace core {

// The text joins the full first year and the last two digits of the end year: 2024 and 2025 would
// give "FY 2024-25". ForecastMDBFile cuts off the first three characters, so the "FY " prefix must
// keep that length.
clsGlobalParam::clsGlobalParam()
    : ReportYear(kFiscalYear)
    , FiscalYearText(QStringLiteral("FY %1-%2").arg(kFiscalYear).arg(QString::number(kFiscalYearEnd).right(2)))
{
}

// Each field is assigned by its own line, so a field added to the class reaches the copy only when
// a line is added here. The mode switches and BasePath are among the copied fields, so the copy's
// MDBFile makes the same choice.
void clsGlobalParam::CopyTo(clsGlobalParam& aGP) const
{
    aGP.CSPSequence = CSPSequence;
    aGP.ResCountyName = ResCountyName;
    aGP.ResDistName = ResDistName;
    aGP.CountyID = CountyID;
    aGP.CountyName = CountyName;
    aGP.DistrictID = DistrictID;
    aGP.DistrictName = DistrictName;
    aGP.SchoolName = SchoolName;
    aGP.DistrictType = DistrictType;
    aGP.ResDistrictType = ResDistrictType;
    aGP.FiscalYearText = FiscalYearText;
    aGP.formname = formname;
    aGP.FormDisplayName = FormDisplayName;
    aGP.FormGroupName = FormGroupName;
    aGP.LogonCountyID = LogonCountyID;
    aGP.LogonCountyName = LogonCountyName;
    aGP.LogonDistrictID = LogonDistrictID;
    aGP.LogonDistrictName = LogonDistrictName;
    aGP.LogonSchoolName = LogonSchoolName;
    aGP.PeriodText = PeriodText;
    aGP.ReportPeriod = ReportPeriod;
    aGP.ReportYear = ReportYear;
    aGP.UserCountyName = UserCountyName;
    aGP.UserGroup = UserGroup;
    aGP.LogonUserGroup = LogonUserGroup;
    aGP.Username = Username;
    aGP.UserPhone = UserPhone;
    aGP.UserFax = UserFax;
    aGP.UserEMail = UserEMail;
    aGP.SchoolId = SchoolId;
    aGP.ReschdistId = ReschdistId;
    aGP.RescountyId = RescountyId;
    aGP.UserDistrictName = UserDistrictName;
    aGP.FormNo = FormNo;
    aGP.NumRecord = NumRecord;
    aGP.NumError = NumError;
    aGP.NumWarning = NumWarning;
    aGP.EditCheckDate = EditCheckDate;
    aGP.LastModifiedDate = LastModifiedDate;
    aGP.FormTitle = FormTitle;
    aGP.FormDisplayTitle = FormDisplayTitle;
    aGP.BasePath = BasePath;
    aGP.LocCountyID = LocCountyID;
    aGP.EditCounty = EditCounty;
    aGP.EditDistrict = EditDistrict;
    aGP.EditSchool = EditSchool;
    aGP.EditContact = EditContact;
    aGP.logonUserid = logonUserid;
    aGP.EditSchoolName = EditSchoolName;
    aGP.EditDistrictName = EditDistrictName;
    aGP.GradeEditLow = GradeEditLow;
    aGP.GradeEditHigh = GradeEditHigh;
    aGP.SmallDistrict = SmallDistrict;
    aGP.SplRLAdj = SplRLAdj;
    aGP.LastExportDate = LastExportDate;
    aGP.LastImportDate = LastImportDate;
    aGP.PyReasonCode = PyReasonCode;
    aGP.PyCorrectionNote = PyCorrectionNote;
    aGP.PyFormsCorrected = PyFormsCorrected;
    aGP.AURegion = AURegion;
    aGP.ReconciliationMode = ReconciliationMode;
    aGP.ForecastingMode = ForecastingMode;
    aGP.AllCharterDistrict = AllCharterDistrict;
    aGP.RocpId = RocpId;
    aGP.RocpType = RocpType;
    aGP.SmallRocp = SmallRocp;
    aGP.AttSdBlockRocp = AttSdBlockRocp;
    aGP.AttCoeBlockRocp = AttCoeBlockRocp;
    aGP.AuName = AuName;
    aGP.lnglogonCounty = lnglogonCounty;
    aGP.lnglogonDistrict = lnglogonDistrict;
    aGP.lnglogonSchool = lnglogonSchool;
}

QString clsGlobalParam::MDBFile() const
{
    // Tested first, so reconciliation wins when both switches are on.
    if (ReconciliationMode)
        return ReconMDBFile();
    if (ForecastingMode)
        return ForecastMDBFile();
    return RegMDBFile();
}

QString clsGlobalParam::RegMDBFile() const
{
    return databaseFile();
}

QString clsGlobalParam::ForecastMDBFile() const
{
    // mid(3) drops "FY ", so "FY 2024-25" ends the name as "DIDEZI_Forecast2024-25.db". The year
    // is taken from gGlobalParam, not from this instance, so changing FiscalYearText in a window's
    // copy does not change the name.
    const QString forecastFile = programFolder() + QStringLiteral("/Data/DIDEZI_Forecast")
        + gGlobalParam.FiscalYearText.mid(3) + QStringLiteral(".db");
    // The computed path is only the default, for when the setting "Database" has no stored value.
    return platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("Database"),
        forecastFile);
}

QString clsGlobalParam::ReconMDBFile() const
{
    // Built from the instance's BasePath without consulting any setting; the constructor leaves
    // BasePath empty, so it must be filled before this path is used.
    return BasePath + QStringLiteral("/Data/DIDEZI_Recon.db");
}

QString clsGlobalParam::ExportPath() const
{
    return BasePath + QStringLiteral("/Export/");
}

} // namespace core
