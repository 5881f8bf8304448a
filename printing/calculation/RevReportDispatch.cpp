/*
 * Turns the chooser's selection into at most one routine call per report and LEA and gathers the
 * results into a text log. runRevReportDispatch cuts the list entries into ChosenLea and
 * ChosenReport records, then hands each pair to printFor, which picks the routine and its
 * arguments from the report's upper-cased text. The calls go through callRevReport and
 * callInfantAllocation, which read one process-wide RevReportRoutines, so a replacement must be
 * installed before the run it is meant for. The global gReportShown is cleared at the start and
 * read again at the end of a preview.
 */
#include "printing/calculation/RevReportDispatch.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/Prompter.h"
#include "printing/CertificationTexts.h"
#include "printing/InfantFundingReports.h"
#include "printing/calculation/RevReportFamilies.h"
#include "printing/calculation/modCOE.h"

#include <QCoreApplication>
#include <QDateTime>

#include <optional>

namespace printing::calculation {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Holds the one set of replacements shared by both call helpers and setRevReportRoutines. It is
// created empty on first use, and an empty function means that the real routine is called.
RevReportRoutines& installedRoutines()
{
    static RevReportRoutines routines;
    return routines;
}

// The two routines are looked up separately and at each call, so a test can replace this one and
// leave the infant allocation real, or the other way round.
QString callRevReport(qint32 year, qint32 period, qint32 county, const QString& countyName, qint32 district,
    const QString& districtName, qint32 school, const QString& program, const QString& title, const QString& key,
    bool preview, const QString& fiscalYearText, qint16 leaType)
{
    if (installedRoutines().printRevReport)
        return installedRoutines().printRevReport(year, period, county, countyName, district, districtName, school,
            program, title, key, preview, fiscalYearText, leaType);
    bool bPreview = preview;
    return modCOE::mPrintRevReport(year, period, county, countyName, district, districtName, school, program, title,
        key, bPreview, fiscalYearText, leaType);
}

// The order of the whole-number arguments differs from callRevReport: here the key comes first,
// and district stands before county. The compiler would not notice a swap, since they are all
// qint32.
QString callInfantAllocation(const QString& key, qint32 district, qint32 county, qint32 year, qint32 period,
    const QString& fiscalYearText, const QString& periodText, const QString& countyName, const QString& districtName,
    qint32 school, qint16 formNo, bool print, bool blank, qint16 leaHeader)
{
    if (installedRoutines().printInfantAllocation)
        return installedRoutines().printInfantAllocation(key, district, county, year, period, fiscalYearText,
            periodText, countyName, districtName, school, formNo, print, blank, leaHeader);
    return printing::modMain::PrintInfantFundingAllocation(key, district, county, year, period, fiscalYearText,
        periodText, countyName, districtName, school, formNo, print, blank, leaHeader);
}

void tell(const QString& text)
{
    platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle), text, platform::ui::PromptIcon::Information);
}

// A whole number of the text; none for anything else.
std::optional<qint32> wholeNumber(const QString& text)
{
    bool ok = false;
    // Blanks around the number are allowed, so " 12 " gives 12. An empty text, "12A" or a number
    // too large for 32 bits gives none.
    const qint32 number = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

// One selected LEA, cut out of its list entry. The code stays text because the log prints it even
// when it is not a number.
struct ChosenLea {
    QString code;
    QString name;
    // Filled just when the program list begins with one of SchoolIdReports; empty otherwise.
    QString schoolId;
};

// One selected report. The text, as the user sees it, decides which routine runs and heads the log
// section; key and title are passed on to the routine.
struct ChosenReport {
    QString text;
    QString key;
    QString title;
};

// The first reports of the list whose LEAs keep their school ids.
const QStringList SchoolIdReports{QStringLiteral("AB 602 WM COURT"), QStringLiteral("AB 602 CHARTER SELPA"),
    QStringLiteral("AB 602"), QStringLiteral("INFANT ENTITLEMENT"), QStringLiteral("EXTRAORDINARY COST POOL CLAIM"),
    QStringLiteral("OUT OF HOME CARE FUNDING"), QStringLiteral("MENTAL HEALTH ESTIMATE")};

// The charter reports that name the charter school by its code as the school id.
const QStringList CharterTitles{
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING  UNIFIED"),
    QStringLiteral("CHARTER SCHOOL CATEGORICAL BLOCK GRANT FUNDING EHS/SBC"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING COE"),
    QStringLiteral("CHARTER SCHOOL CATEGORICAL BLOCK GRANT FUNDING COE"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - REVENUE LIMIT - RESIDENT"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - REVENUE LIMIT - NON-RESIDENT"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING EHS/SBC"),
    QStringLiteral("CHARTER SCHOOL CATEGORICAL BLOCK GRANT FUNDING UNIFIED"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - CHARTER COE REVENUE LIMIT ADA (NOT INCLUDED IN COE REVENUE LIMIT)"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING COE REVENUE LIMIT"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - BLOCK GRANT COE"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - BLOCK GRANT - EHS/SBC"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - BLOCK GRANT UNIFIED - RESIDENT"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - BLOCK GRANT UNIFIED - NON-RESIDENT"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - BLOCK GRANT COE - ALLOCATION"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - COUNTY OPERATED CHARTER SCHOOLS PROGRAM"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - CHARTER COE REVENUE LIMIT"),
    QStringLiteral("CHARTER SCHOOL DAYS OF OPERATION ADJUSTMENT FACTOR - BLOCK GRANT EHS/SBC"),
    QStringLiteral("CHARTER SCHOOL DAYS OF OPERATION ADJUSTMENT FACTOR - BLOCK GRANT UNIFIED"),
    QStringLiteral("CHARTER SCHOOL DAYS OF OPERATION ADJUSTMENT FACTOR - REVENUE LIMIT"),
    QStringLiteral("CHARTER SCHOOL DAYS OF OPERATION ADJUSTMENT FACTOR - BLOCK GRANT COE"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - TRACK - BLOCK GRANT - EHS/SBC"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - TRACK - BLOCK GRANT UNIFED"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - TRACK - REVENUE LIMIT"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - TRACK - BLOCK GRANT COE"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - BASIC AID SUPPLEMENTAL"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING EHS/SBC - TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING UNIFIED - TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING COE - TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL FUNDING - REVENUE LIMIT - TRACK"),
    QStringLiteral("CHARTER SCHOOL CATEGORICAL BLOCK GRANT FUNDING COE - TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL CATEGORICAL FUNDING - REVENUE LIMIT - TRACK"),
    QStringLiteral("CHARTER SCHOOL CATEGORICAL BLOCK GRANT FUNDING UNIFIED - TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL CATEGORICAL BLOCK GRANT FUNDING EHS/SBC - TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING EHS/SBC - SINGLE TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING COE - SINGLE TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING UNIFIED - SINGLE TRACK ADJUSTMENT"),
};

// The direct-funded charter reports printed as charter runs under a charter school list.
const QStringList DirectFundedTitles{
    QStringLiteral("(DIRECT-FUNDED) CHARTER SCHOOL CORE ACADEMIC PROGRAM FUNDING"),
    QStringLiteral("(DIRECT-FUNDED) CHARTER SCHOOL INTENSIVE ALGEBRA INSTRUCTION ACADEMIES PROGRAM FUNDING"),
    QStringLiteral("(DIRECT-FUNDED) CHARTER SCHOOL PUPIL PROMOTION AND RETENTION PROGRAM"),
    QStringLiteral("(DIRECT-FUNDED) CHARTER SCHOOL REMEDIAL PROGRAM FUNDING"),
    QStringLiteral("ALLOTRIX SUMMARY"),
};

// Reports that apply to one LEA or county only, with the test it must pass.
struct OneLeaRule {
    // Compared with the upper-cased report text, so it must be written in capitals. A rule must
    // set the code or the county: printFor reads the county without a check when there is no code.
    const char* report;
    std::optional<qint32> code;   // the LEA code it prints for
    std::optional<qint32> county; // the working county it prints for
};
constexpr OneLeaRule OneLeaRules[] = {
    {"REVENUE LIMIT ADJUSTMENTS - FEDERAL IMPACT AID CALCULATION - CORVENNA ONLY", 66464, std::nullopt},
    {"SCHOOL DISTRICT PERS OSTVALE", 68478, std::nullopt},
    {"COUNTY CORE ACADEMIC PROGRAM FUNDING - HIGH SCHOOL FOR THE ARTS", std::nullopt, 19},
};

// The result of one report for one LEA; the line it logs is the caller's.
struct LeaOutcome {
    // What the routine returned, or empty when no routine was called.
    QString result;
    bool ownLine = false; // the one-LEA reports: "No Records to Print" when the LEA is not theirs
};

// The tests run from the narrowest to the most general: one-LEA rules, the check of the LEA code,
// the reports with conditions of their own, the charter lists, and last the plain district call. A
// report that needs special arguments must be caught before that last line. The title lists are
// searched with case, so their entries must be in capitals to match.
LeaOutcome printFor(const RevReportSelection& s, const core::clsGlobalParam& gp, const ChosenReport& report,
    const ChosenLea& lea)
{
    const QString upper = report.text.toUpper();
    const std::optional<qint32> code = wholeNumber(lea.code);
    // Fixes everything that is the same for a report and LEA, so the branches below differ just in
    // district, school and LEA type.
    const auto rev = [&](qint32 district, qint32 school, qint16 leaType) {
        return callRevReport(gp.ReportYear, gp.ReportPeriod, gp.CountyID, gp.CountyName, district, lea.name, school,
            report.text, report.title, report.key, s.preview, gp.FiscalYearText, leaType);
    };
    // The LEA's own school id; an empty one (not a school-id report) counts as 0.
    const auto schoolId = [&]() -> std::optional<qint32> {
        // An empty id and an unreadable one part ways here: the empty one gives 0 and the report
        // still runs, the unreadable one gives none and the callers skip the routine.
        if (lea.schoolId.isEmpty())
            return 0;
        return wholeNumber(lea.schoolId);
    };

    for (const OneLeaRule& rule : OneLeaRules) {
        if (upper != QLatin1String(rule.report))
            continue;
        // For the rule with code 66464, an LEA with code 66464 passes, while another code or one
        // that is not a number fails. A county rule looks at the working county alone, so with
        // county 19 it passes for every selected LEA.
        const bool applies = rule.code ? code && *code == *rule.code : gp.CountyID == *rule.county;
        if (!applies)
            return {QStringLiteral("No Records to Print"), true};
        // A county rule can pass with an unreadable LEA code; the result is then empty and nothing
        // is called.
        return {code ? rev(*code, gp.SchoolId, 0) : QString(), true};
    }
    // This stands after the one-LEA rules, so that those can still answer "No Records to Print"
    // for a code that is not a number. Everything below may read the code freely.
    if (!code)
        return {};
    if (upper == u"AB 602 WM COURT" || upper == u"AB 602 CHARTER SELPA" || upper == u"AB 602") {
        const bool wmCourt = upper == u"AB 602 WM COURT";
        const bool charterSelpa = upper == u"AB 602 CHARTER SELPA";
        // Report and LEA must both be the court kind or both not. "AB 602" for "Wendmoor County
        // Court Schools" compares false with true and is skipped, as is "AB 602 WM COURT" for any
        // other LEA. The next test does the same for the charter SELPA, which leaves plain "AB
        // 602" to the remaining LEAs. The names are compared exactly, so the list must spell them
        // this way.
        if (wmCourt != (lea.name == u"Wendmoor County Court Schools"))
            return {};
        if (charterSelpa != (lea.name == u"Pellisar COE: Charter"))
            return {};
        const std::optional<qint32> school = schoolId();
        return {school ? rev(*code, *school, 0) : QString()};
    }
    if (upper == u"EXTRAORDINARY COST POOL CLAIM" || upper == u"OUT OF HOME CARE FUNDING") {
        const std::optional<qint32> school = schoolId();
        return {school ? rev(*code, *school, 0) : QString()};
    }
    if (upper == u"INFANT ENTITLEMENT") {
        const std::optional<qint32> school = schoolId();
        if (!school)
            return {};
        // This routine takes a print flag where the other takes a preview flag, hence the
        // negation.
        return {callInfantAllocation(report.key, *code, gp.CountyID, gp.ReportYear, gp.ReportPeriod,
            gp.FiscalYearText, gp.PeriodText, gp.CountyName, lea.name, *school, 102, !s.preview, false, 1)};
    }
    // The charter school's code goes in as the school, with district 0. Code 1234567 thus becomes
    // district 0, school 1234567.
    if (CharterTitles.contains(upper))
        return {rev(0, *code, 0)};
    // Under any other list heading these titles fall through to the district call below. The LEA
    // type 4 is the value that fillRevReportHeader tests for a charter run.
    if (DirectFundedTitles.contains(upper) && s.leaHeading == u"Charter School(s)")
        return {rev(0, *code, 4)};
    // The LEA code is the district here, and the school comes from the global parameters, not from
    // the list.
    return {rev(*code, gp.SchoolId, 0)};
}

} // namespace

// Hands back the former set, so a test can restore it by passing it in again. Both functions are
// replaced together; one left empty goes back to the real routine.
RevReportRoutines setRevReportRoutines(RevReportRoutines routines)
{
    RevReportRoutines before = installedRoutines();
    installedRoutines() = std::move(routines);
    return before;
}

// Both lists are checked before the first call, so a refused selection prints nothing and writes
// no log. Events are processed during the run while selection and parameters are held by
// reference, so both must stay alive and unchanged until it returns.
void runRevReportDispatch(
    const RevReportSelection& s, const core::clsGlobalParam& gp, const std::function<void(const QString&)>& status)
{
    // Left true by an earlier report, this would suppress the "No records to print" message of a
    // preview.
    core::gReportShown = false;
    status(QString());
    const bool charterCodes = s.family == 21;
    // The width counts one blank after the code: five digits and a blank, or seven and a blank for
    // family 21.
    const int codeLength = charterCodes ? 8 : 6;

    // The first program of the whole list decides, not the first selected one.
    const bool keepSchoolIds = !s.programs.isEmpty() && SchoolIdReports.contains(s.programs.first().toUpper());
    std::vector<ChosenLea> leas;
    for (int position : s.selectedLeas) {
        const QString& entry = s.leas.value(position);
        // The name is cut from one position before the end of the code part, and trimming removes
        // the blanks. "66464", five blanks and "Corvenna" give left(6) = "66464 " and mid(5) = the
        // blanks and the name, so code "66464" and name "Corvenna".
        leas.push_back({entry.left(codeLength).trimmed(), entry.mid(codeLength - 1).trimmed(),
            keepSchoolIds ? s.leaSchoolIds.value(position) : QString()});
    }
    if (leas.empty()) {
        tell(s.preview ? QStringLiteral("Select an LEA and try again")
                       : QStringLiteral("Select one or more LEA(s) and try again"));
        return;
    }
    if (s.preview && leas.size() > 1) {
        tell(QStringLiteral("Only one LEA can be selected for print preview. Try again"));
        return;
    }
    std::vector<ChosenReport> reports;
    for (int position : s.selectedPrograms) {
        const QString fields = s.programFields.value(position);
        // Just the first bar separates, so "K|A|B" gives key "K" and title "A|B". Without a bar
        // the whole text is the key and the title is empty.
        const qsizetype bar = fields.indexOf(QLatin1Char('|'));
        reports.push_back({s.programs.value(position), bar < 0 ? fields : fields.left(bar),
            bar < 0 ? QString() : fields.mid(bar + 1)});
    }
    if (reports.empty()) {
        tell(s.preview ? QStringLiteral("Select a program and try again")
                       : QStringLiteral("Select one or more program(s) and try again"));
        return;
    }
    if (s.preview && reports.size() > 1) {
        tell(QStringLiteral("Only one program can be selected for print preview. Try again"));
        return;
    }

    QString lines;
    for (const ChosenReport& report : reports) {
        // The report is the outer loop, so its heading appears once, followed by one line per LEA.
        // Two reports and three LEAs make two headings and six lines.
        lines += CrLf + report.text + CrLf;
        for (const ChosenLea& lea : leas) {
            QCoreApplication::processEvents();
            status(QStringLiteral("Printing [") + report.text + QLatin1Char(']'));
            const LeaOutcome outcome = printFor(s, gp, report, lea);
            QCoreApplication::processEvents();
            // Written whatever the outcome, so an LEA that was skipped shows up with an empty
            // result.
            lines += QStringLiteral("\tLEA - ") + lea.code + QStringLiteral("\t\t") + outcome.result + CrLf;
        }
    }
    // An unknown family gives null, and families 22 and 41 have an empty header; in these cases
    // the log starts with the time stamp.
    const RevReportFamily* family = revReportFamily(s.family);
    const QString log = QLatin1String(family ? family->logHeader : "")
        + certification::runTimeStamp(QDateTime::currentDateTime()) + CrLf + CrLf + lines + CrLf + CrLf
        + QStringLiteral("Operation Completed.");
    core::Utilities::ScreenMouseEnabled(true);
    if (!s.preview) {
        // The log goes out in a print run only; a preview builds it too but drops it.
        core::Utilities::TransferStatus(log + CrLf);
    } else if (!core::gReportShown) {
        tell(QStringLiteral("No records to print"));
        core::gReportShown = false;
    }
    status(QString());
}

} // namespace printing::calculation
