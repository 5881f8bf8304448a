// The decision for every selected program and LEA: logged, recorded for the
// pruning when exported, its status row removed from the copy when not.

#include "core/Globals.h"
#include "core/Utilities.h"
#include "exchange/ExportRunState.h"
#include "platform/db/Recordset.h"

#include <QDateTime>

#include <map>
#include <optional>
#include <tuple>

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

// A status row as the decisions read it.
struct StatusRow {
    Value numRecord;
    Value numError;
    Value lastEditCheck;
    Value lastModified;
    QString corrected;
};

// The export test of a status row: records, no errors, checked since the
// last change. An empty count or date fails it.
bool passesExportTest(const StatusRow& status)
{
    // Tested before any conversion, so a missing error count cannot pass as no errors.
    if (status.numRecord.isEmptyOrNull() || status.numError.isEmptyOrNull() || status.lastEditCheck.isEmptyOrNull()
        || status.lastModified.isEmptyOrNull())
        return false;
    if (status.numRecord.toDouble() <= 0 || status.numError.toDouble() != 0)
        return false;
    // Equal times pass: a check at 10:00 covers a change at 10:00 but not one at 10:01.
    return status.lastEditCheck.toDateTime() >= status.lastModified.toDateTime();
}

using LeaKey = std::tuple<qint32, qint32, qint32>; // county, district, school

// The status rows of one form and period in a database, by LEA (one read
// per program instead of one per program and LEA).
std::map<LeaKey, StatusRow> statusRowsOf(platform::db::Connection& db, qint32 formNo, qint32 year, qint32 period,
                                         std::optional<qint32> county)
{
    // The row loop reads these columns by position, 0 to 7, so their order must match it.
    QString sql = QStringLiteral("SELECT COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, NUM_RECORD, NUM_ERROR, "
                                 "LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_FORMS_CORRECTED FROM LEA_FORMS_STATUS "
                                 "WHERE FORM_NO = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?");
    std::vector<Value> params{formNo, year, period};
    // Step 1 passes the screen's county; the copy is read for all counties because a selected LEA
    // may lie in another one.
    if (county) {
        sql += QStringLiteral(" AND COUNTY_ID = ?");
        params.emplace_back(*county);
    }
    std::map<LeaKey, StatusRow> rows;
    auto read = db.query(sql + QStringLiteral(" ORDER BY SCHOOL_DISTRICT_ID"), params);
    for (read->recordCount() > 0 ? read->moveFirst() : void(); read->recordCount() > 0 && !read->eof(); read->moveNext()) {
        const LeaKey key{read->value(0).toLong(), read->value(1).toLong(), read->value(2).toLong()};
        // emplace keeps the first row of a key, so a second row for the same LEA is ignored.
        rows.emplace(key, StatusRow{read->value(3), read->value(4), read->value(5), read->value(6), read->value(7).toString()});
    }
    return rows;
}

} // namespace

// Takes every program against every LEA through the numbered tests; the first that rules the pair
// out ends it. Steps 2 to 5 skip it without a log line, and the steps before 7 leave its status
// row in the copy. Pairs that get through are added to run.arrExported and run.stamps.
void decideExports(ExportRunState& run, ExportHost& host)
{
    const auto& g = core::gGlobalParam;
    platform::db::Connection& work = core::gAdoUtils->Conn();
    // The log opens with the first display name and lastDisplayName starts equal to it, so the
    // loop does not write that heading twice.
    run.log.emplace(run.programs.isEmpty() ? QString() : run.programs.first().value(ProgramDisplayName));
    QString lastDisplayName = run.programs.isEmpty() ? QString() : run.programs.first().value(ProgramDisplayName);

    for (const QStringList& program : std::as_const(run.programs)) {
        const QString displayName = program.value(ProgramDisplayName);
        if (displayName != lastDisplayName)
            run.log->addGroupHeader(displayName);
        const qint32 formNo = program.value(ProgramFormNo).toInt();
        const QString programType = program.value(ProgramType).trimmed();
        // Filled on first need, so a program reads each database at most once however many LEAs
        // are selected, and not at all when its LEAs drop out earlier.
        std::optional<std::map<LeaKey, StatusRow>> localRows;
        std::optional<std::map<LeaKey, StatusRow>> copyRows;

        for (const QStringList& lea : std::as_const(run.leas)) {
            const QString districtText = lea.value(LeaDistrictId);
            const QString school7 = lea.value(LeaSchoolId);
            const QString region = lea.value(LeaSelpaRegion);
            const qint32 leaDistrict = districtText.toInt();
            // The seven-digit text becomes a number to match the status rows: 0000000 gives 0 and
            // 0123456 gives 123456.
            const qint32 leaSchool = school7.toInt();
            const qint32 leaCounty = lea.value(LeaCountyId).toInt();
            const QString leaType = lea.value(LeaType).trimmed();
            const bool selpaMark = programType == QLatin1String("5") && region.size() == 4;
            // Messages sent through here never carry the SELPA mark; those of logOutcome do when
            // the program type is 5 and the region has four characters.
            const auto logSchoolForm = [&](const QString& message) {
                run.log->addLeaLine(districtText, school7, region, false, message);
            };
            const auto logOutcome = [&](const QString& message) {
                run.log->addLeaLine(districtText, school7, region, selpaMark, message);
            };

            // 1. Corrections reported in the working database (under the screen's county).
            if (!run.args.bCorrectionMode) {
                if (!localRows)
                    localRows = statusRowsOf(work, formNo, run.GParam.ReportYear, run.GParam.ReportPeriod, run.GParam.CountyID);
                // The lookup pairs the screen's county with the LEA's own district and school,
                // whereas step 7 uses the LEA's own county.
                const auto found = localRows->find({run.GParam.CountyID, leaDistrict, leaSchool});
                if (found != localRows->end() && found->second.corrected.toUpper() == QLatin1String("YES")) {
                    logSchoolForm(CorrectionsReported);
                    continue;
                }
            }

            // 2. Outside the LEA's kind.
            if (programType != leaType) {
                const bool selpaOfThisCounty = programType == QLatin1String("5") && region.size() == 4
                    && lea.value(LeaSelpaLocation) == QString::number(run.GParam.CountyID);
                const bool differentSelpaSelected = g.bDifferentSelpaLocation && run.args.bExportSelected;
                const bool sharedProgram = isCountyOfficeSharedProgram(formNo) && programType == QLatin1String("3")
                    && leaType == QLatin1String("2");
                // Any one of the three exceptions lets a mismatched pair go on. Form 27 of program
                // type 3 passes for a LEA of type 2 as a shared program; form 30 of that type
                // passes only under differentSelpaSelected.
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
                // Form 96 is in the shared list, so a county office pair can get this far and be
                // logged instead of being dropped silently in step 2.
                logSchoolForm(NotApplicable);
                continue;
            }

            // 7. The status row in the copy.
            if (!copyRows)
                copyRows = statusRowsOf(run.cnExport, formNo, g.ReportYear, g.ReportPeriod, std::nullopt);
            const auto found = copyRows->find({leaCounty, leaDistrict, leaSchool});
            if (found == copyRows->end()) {
                logOutcome(NoRecords);
                continue;
            }
            const StatusRow status = found->second;
            const auto deleteStatusRow = [&] {
                run.cnExport.execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND COUNTY_ID = ? "
                                                    "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND PERIOD_ID = ? "
                                                    "AND FISCAL_YEAR = ?"),
                                     {formNo, leaCounty, leaDistrict, leaSchool, g.ReportPeriod, g.ReportYear});
                // The map must follow the database: a second entry for the same LEA in the
                // selection then finds no row. The iterator found is invalid afterwards, so each
                // caller leaves the pair at once.
                copyRows->erase(found);
                yieldToWindowSystem();
            };
            const bool passes = passesExportTest(status);
            // With a corrected-period menu item checked, a row that passes but is marked No is
            // dropped; the comparison is exact, unlike the YES test of step 1, which ignores case.
            if (passes && host.correctionMenuChecked() && status.corrected == QLatin1String("No")) {
                logOutcome(NoCorrections);
                deleteStatusRow();
                continue;
            }
            if (!passes) {
                // Only an empty record count is reported as no records; a count of 0, an error or
                // an outdated check gives the edit-check message.
                logOutcome(status.numRecord.isEmptyOrNull() ? NoRecords : EditCheckFailed);
                deleteStatusRow();
                continue;
            }

            // 8. Exported.
            const Value records = status.numRecord;
            ExportedEntry entry{formNo, leaDistrict, leaSchool, leaCounty};
            // For logon groups other than 3 and 4, forms 508 and 509 are recorded as form 49, and
            // the two flags remember which of them it was.
            if (g.LogonUserGroup != 3 && g.LogonUserGroup != 4 && (formNo == 508 || formNo == 509)) {
                entry.formNo = 49;
                (formNo == 508 ? run.bForm508Exported : run.bForm509Exported) = true;
            }
            run.arrExported.push_back(entry);
            // The stamp keeps the program's real form number: an export of 508 under logon group 2
            // adds 49 to arrExported but 508 here.
            run.stamps.push_back({formNo, leaCounty, leaDistrict, leaSchool});
            yieldToWindowSystem();
            logOutcome(Exported + records.toString());
        }
        lastDisplayName = displayName;
    }
    yieldToWindowSystem();
}

} // namespace exchange
