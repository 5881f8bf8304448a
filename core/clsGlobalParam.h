#pragma once

#include <QDateTime>
#include <QString>

#include <QtGlobal>

namespace core {

// The working context: who is logged on, which LEA, entry screen, fiscal year
// and period are in hand, the status counters of the screen being worked on,
// and where the database and the export folder are. Plain public fields
// without side effects. The one global instance is gGlobalParam (Globals.h);
// windows keep their own copy, filled from it with CopyTo.
//
// Dates: the zero date of a new context is the invalid QDateTime, which
// stores as Null. Paths use "/" separators.
class clsGlobalParam {
public:
    clsGlobalParam();

    qint32 logonUserid = 0;
    qint32 UserGroup = 0; // 2 county office, 3 school district, 4 charter school, 5 SELPA, 7 county auditor
    qint32 LogonUserGroup = 0;
    QString Username;
    QString CountyName;
    QString UserCountyName;
    QString DistrictName;
    QString DistrictType;
    QString ResDistrictType;
    QString formname;
    QString FormDisplayName;
    QString FormGroupName;
    qint32 ReportYear = 0;
    qint32 ReportPeriod = 0; // 1 P-1, 2 P-2, 3 Annual
    QString PeriodText;
    qint32 CountyID = 0;
    qint32 DistrictID = 0;
    QString FiscalYearText;
    qint32 LogonCountyID = 0;
    qint32 LogonDistrictID = 0;
    QString LogonCountyName;
    QString LogonDistrictName;
    QString LogonSchoolName;
    qint32 SchoolId = 0;
    qint32 RescountyId = 0;
    QString ResCountyName;
    qint32 ReschdistId = 0;
    QString ResDistName;
    QString UserDistrictName;
    qint32 FormNo = 0;
    qint16 NumRecord = 0;
    qint16 NumError = 0;
    qint16 NumWarning = 0;
    QDateTime EditCheckDate;
    QDateTime LastModifiedDate;
    qint32 CertKey = 0;
    QString UserPhone;
    QString UserFax;
    QString UserEMail;
    QString FormTitle;
    QString FormDisplayTitle;
    qint32 LocCountyID = 0;
    qint32 EditCounty = 0;
    qint32 EditDistrict = 0;
    qint32 EditSchool = 0;
    QString EditSchoolName;
    QString EditDistrictName;
    QString SchoolName;
    QString EditContact;
    qint16 GradeEditLow = 0;
    qint16 GradeEditHigh = 0;
    QString BasePath;
    qint16 SplRLAdj = 0;
    bool SmallDistrict = false;
    QDateTime LastExportDate;
    QDateTime LastImportDate;
    QString PyReasonCode;
    QString PyCorrectionNote;
    QString PyFormsCorrected;
    bool AllCharterDistrict = false;
    qint32 RocpId = 0;
    qint32 RocpType = 0;
    bool SmallRocp = false;
    bool IsNSSPYFieldsOpen = false;
    bool AttSdBlockRocp = false;
    bool AttCoeBlockRocp = false;
    qint32 CSPSequence = 0;
    QString AURegion;
    bool ReconciliationMode = false;
    bool ForecastingMode = false;
    bool bSelpaAu = false;
    bool bDifferentSelpaLocation = false;
    qint32 AuCountyId = 0;
    QString AuName;
    qint32 lnglogonCounty = 0;
    qint32 lnglogonDistrict = 0;
    qint32 lnglogonSchool = 0;

    // Copies 72 of the 77 fields into aGP. CertKey, IsNSSPYFieldsOpen,
    // bSelpaAu, bDifferentSelpaLocation and AuCountyId are not copied: they
    // keep aGP's own values (a screen computes its own certificate number, and
    // the SELPA administrative-unit fields are read from gGlobalParam).
    void CopyTo(clsGlobalParam& aGP) const;

    // Paths, computed on every read. MDBFile is the database in use: the
    // reconciliation or forecast file while its switch is on (no operation
    // sets either), else RegMDBFile, the setting "Database" or
    // <program folder>/Data/DIDEZI.db.
    QString MDBFile() const;
    QString RegMDBFile() const;
    QString ForecastMDBFile() const;
    QString ReconMDBFile() const;
    // BasePath followed by "/Export/" (no check for a trailing "/").
    QString ExportPath() const;
};

} // namespace core
