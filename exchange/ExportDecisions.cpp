// The decision for every selected program and LEA: logged, recorded for the
// pruning when exported, its status row removed from the copy when not.

#include "core/Globals.h"
#include "core/Utilities.h"
#include "exchange/ExportRunState.h"
#include "platform/db/Recordset.h"

#include <QDateTime>

namespace exchange {

using platform::Value;

namespace {

const QString NotApplicable = QStringLiteral("-- Not applicable for Export.");
const QString NoRecords = QStringLiteral("-- No Records to Export.");
const QString CorrectionsReported = QStringLiteral("-- Corrections Reported. Record Not Exported.");
const QString EditCheckFailed = QStringLiteral("-- Export Failed due to Error(s) in Edit Check.");
const QString NoCorrections = QStringLiteral("-- No Corrections Reported.");
const QString Exported = QStringLiteral("-- Number of Records Exported = ");

// County-office programs that a county office exports under the district kind.
bool isCountyOfficeSharedProgram(qint32 formNo)
{
    for (const qint32 shared : {27, 28, 94, 95, 96, 212, 506, 510}) {
        if (formNo == shared)
            return true;
    }
    return false;
}

// The export test of a status row: records, no errors, checked since the
// last change. An empty count or date fails it.
bool passesExportTest(const platform::db::Recordset& status)
{
    const Value records = status.value(QStringLiteral("NUM_RECORD"));
    const Value errors = status.value(QStringLiteral("NUM_ERROR"));
    const Value checked = status.value(QStringLiteral("LAST_EDIT_CHECK_DATE"));
    const Value modified = status.value(QStringLiteral("LAST_MODIFIED_DATE"));
    if (records.isEmptyOrNull() || errors.isEmptyOrNull() || checked.isEmptyOrNull() || modified.isEmptyOrNull())
        return false;
    if (records.toDouble() <= 0 || errors.toDouble() != 0)
        return false;
    return checked.toDateTime() >= modified.toDateTime();
}

} // namespace

void decideExports(ExportRunState& run, ExportHost& host)
{
    const auto& g = core::gGlobalParam;
    platform::db::Connection& work = core::gAdoUtils->Conn();
    run.log.emplace(run.programs.isEmpty() ? QString() : run.programs.first().value(ProgramDisplayName));
    QString lastDisplayName = run.programs.isEmpty() ? QString() : run.programs.first().value(ProgramDisplayName);

    for (const QStringList& program : std::as_const(run.programs)) {
        const QString displayName = program.value(ProgramDisplayName);
        if (displayName != lastDisplayName)
            run.log->addGroupHeader(displayName);
        const qint32 formNo = program.value(ProgramFormNo).toInt();
        const QString programType = program.value(ProgramType).trimmed();

        for (const QStringList& lea : std::as_const(run.leas)) {
            const QString districtText = lea.value(LeaDistrictId);
            const QString school7 = lea.value(LeaSchoolId);
            const QString region = lea.value(LeaSelpaRegion);
            const qint32 leaDistrict = districtText.toInt();
            const qint32 leaSchool = school7.toInt();
            const qint32 leaCounty = lea.value(LeaCountyId).toInt();
            const QString leaType = lea.value(LeaType).trimmed();
            const bool selpaMark = programType == QLatin1String("5") && region.size() == 4;
            const auto logSchoolForm = [&](const QString& message) {
                run.log->addLeaLine(districtText, school7, region, false, message);
            };
            const auto logOutcome = [&](const QString& message) {
                run.log->addLeaLine(districtText, school7, region, selpaMark, message);
            };

            // 1. Corrections reported in the working database.
            if (!run.args.bCorrectionMode) {
                auto status = work.query(QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? "
                                                        "AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                                        "AND SCHOOL_ID = ? AND FORM_NO = ?"),
                                         {run.GParam.ReportYear, run.GParam.ReportPeriod, run.GParam.CountyID,
                                          leaDistrict, leaSchool, formNo});
                if (status->recordCount() > 0) {
                    status->moveFirst();
                    if (status->value(QStringLiteral("PY_FORMS_CORRECTED")).toString().toUpper() == QLatin1String("YES")) {
                        logSchoolForm(CorrectionsReported);
                        continue;
                    }
                }
            }

            // 2. Outside the LEA's kind.
            if (programType != leaType) {
                const bool selpaOfThisCounty = programType == QLatin1String("5") && region.size() == 4
                    && lea.value(LeaSelpaLocation) == QString::number(run.GParam.CountyID);
                const bool differentSelpaSelected = g.bDifferentSelpaLocation && run.args.bExportSelected;
                const bool sharedProgram = isCountyOfficeSharedProgram(formNo) && programType == QLatin1String("3")
                    && leaType == QLatin1String("2");
                if (!selpaOfThisCounty && !differentSelpaSelected && !sharedProgram) {
                    if (g.bDifferentSelpaLocation && !run.args.bExportSelected)
                        run.bSelpaElsewhere = true;
                    continue;
                }
            }
            // 3. Another county.
            if ((programType == QLatin1String("2") || programType == QLatin1String("3") || programType == QLatin1String("4"))
                && leaCounty != run.GParam.CountyID)
                continue;
            // 4. Another district, for a district user.
            if (g.LogonUserGroup == 3 && (programType == QLatin1String("3") || programType == QLatin1String("4"))
                && leaDistrict != run.GParam.DistrictID)
                continue;
            // 5. A shared program not chosen for this kind of LEA.
            if (host.InvalidLeaSharedProgram(qint16(formNo), qint16(leaType.toInt())))
                continue;
            // 6. Form 96.
            if (formNo == 96) {
                logSchoolForm(NotApplicable);
                continue;
            }

            // 7. The status row in the copy.
            auto status = run.cnExport.query(QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE PERIOD_ID = ? "
                                                            "AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                                            "AND SCHOOL_ID = ? AND FORM_NO = ? ORDER BY SCHOOL_DISTRICT_ID"),
                                             {g.ReportPeriod, g.ReportYear, leaCounty, leaDistrict, leaSchool, formNo});
            yieldToWindowSystem();
            if (status->recordCount() < 1) {
                logOutcome(NoRecords);
                continue;
            }
            status->moveFirst();
            const auto deleteStatusRow = [&] {
                status->deleteRecord();
                status->updateBatch(run.cnExport);
                yieldToWindowSystem();
            };
            const bool passes = passesExportTest(*status);
            if (passes && host.correctionMenuChecked()
                && status->value(QStringLiteral("PY_FORMS_CORRECTED")).toString() == QLatin1String("No")) {
                logOutcome(NoCorrections);
                deleteStatusRow();
                continue;
            }
            if (!passes) {
                logOutcome(status->value(QStringLiteral("NUM_RECORD")).isEmptyOrNull() ? NoRecords : EditCheckFailed);
                deleteStatusRow();
                continue;
            }

            // 8. Exported.
            const Value records = status->value(QStringLiteral("NUM_RECORD"));
            ExportedEntry entry{formNo, leaDistrict, leaSchool, leaCounty};
            if (g.LogonUserGroup != 3 && g.LogonUserGroup != 4 && (formNo == 508 || formNo == 509)) {
                entry.formNo = 49;
                (formNo == 508 ? run.bForm508Exported : run.bForm509Exported) = true;
            }
            run.arrExported.push_back(entry);
            run.stamps.push_back({formNo, leaCounty, leaDistrict, leaSchool});
            yieldToWindowSystem();
            logOutcome(Exported + records.toString());
        }
        lastDisplayName = displayName;
    }
    yieldToWindowSystem();
}

} // namespace exchange
