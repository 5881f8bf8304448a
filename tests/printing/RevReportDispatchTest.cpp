/*
 * Tests how a run over chosen LEAs and reports is split into calls of two print routines, which
 * arguments each rule passes, what a print run logs and what a preview asks or reports. The
 * fixture swaps in a scripted prompter, a status handler and two recording routines, and puts the
 * former handler and routines back afterwards. run() builds a selection in which everything is
 * chosen and hands it to runRevReportDispatch. The fakes then fill calls and the handler fills
 * logs, which the tests compare with their expectations; no report is really printed.
 */
#include "printing/calculation/RevReportDispatch.h"

#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/Prompter.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace printing_test {

namespace {

using printing::calculation::RevReportRoutines;
using printing::calculation::RevReportSelection;

// One call a run made: routine, district argument, school argument, LEA type, preview or print.
struct Call {
    QString routine;
    qint32 district;
    qint32 school;
    qint16 leaType;
    bool print;
    // Compares the five fields, so that EXPECT_EQ can check a whole vector of calls, including
    // their number and order.
    bool operator==(const Call&) const = default;
};

class RevReportDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ui::setPrompter(&prompter);
        // Each setter returns what was installed before; TearDown needs those values to leave the
        // process-wide handlers as it found them.
        previousStatus = core::setStatusWindowHandler([this](const QString& text) { logs << text; });
        previous = printing::calculation::setRevReportRoutines(RevReportRoutines{
            [this](qint32, qint32, qint32, const QString&, qint32 district, const QString&, qint32 school,
                const QString&, const QString&, const QString&, bool preview, const QString&, qint16 leaType) {
                // This routine is told whether to preview, the other whether to print. Negating
                // the flag here gives Call::print one meaning for both.
                calls.push_back({"rev", district, school, leaType, !preview});
                // The fake can only set the flag and keeps an earlier true. The false expected
                // after the last preview must therefore come from the dispatch itself clearing the
                // flag before it calls the routine.
                core::gReportShown = core::gReportShown || (preview && showsSomething);
                return QStringLiteral("Report Printed");
            },
            [this](const QString&, qint32 district, qint32, qint32, qint32, const QString&, const QString&,
                const QString&, const QString&, qint32 school, qint16, bool print, bool, qint16) {
                // The arguments come in another order than in the first routine, with the school
                // far behind the district. No LEA type is recorded, so a fixed 0 stands in the
                // call.
                calls.push_back({"infant", district, school, 0, print});
                return QStringLiteral("No Records to Print");
            }});
        gp.ReportYear = 2017;
        gp.ReportPeriod = 2;
        // The county decides one of the rules: with 51 the High School For the Arts report calls
        // nothing. School 77 differs from the 5199001 of the list, so a call shows which of the
        // two a rule passed.
        gp.CountyID = 51;
        gp.SchoolId = 77;
        gp.FiscalYearText = "FY 2017-18";
    }
    void TearDown() override
    {
        printing::calculation::setRevReportRoutines(previous);
        core::setStatusWindowHandler(previousStatus);
        // The prompter is a member of this fixture, so the global pointer must not outlive it.
        platform::ui::setPrompter(nullptr);
    }

    // Runs the reports for the LEAs (code and name; school id 5199001 each), all of them chosen.
    void run(qint16 family, bool preview, const QStringList& reports, const QList<std::pair<QString, QString>>& leas)
    {
        RevReportSelection s;
        s.family = family;
        s.preview = preview;
        s.leaHeading = "SELPA AU(s)";
        for (int i = 0; i < leas.size(); ++i) {
            // The list text starts with the code, as in "61040     Quarry Hill". The heading, this
            // text and the school id of the same index are what the dispatch has to go by.
            s.leas << leas[i].first + "     " + leas[i].second;
            s.leaSchoolIds << "5199001";
            s.selectedLeas << i;
        }
        for (int i = 0; i < reports.size(); ++i) {
            s.programs << reports[i];
            s.programFields << "KEY" + QString::number(i) + "|Title";
            s.selectedPrograms << i;
        }
        printing::calculation::runRevReportDispatch(s, gp, [](const QString&) {});
    }

    platform::ui::ScriptedPrompter prompter;
    core::StatusWindowHandler previousStatus;
    RevReportRoutines previous;
    core::clsGlobalParam gp;
    std::vector<Call> calls;
    QStringList logs;
    bool showsSomething = true;
};

TEST_F(RevReportDispatch, EachRuleCallsItsRoutineWithItsArguments)
{
    struct Case {
        const char* report;
        std::vector<std::pair<const char*, const char*>> leas;
        std::vector<Call> calls;
    };
    // A rule may pick LEAs by name or by code. "AB 602" takes the regional SELPA and leaves out
    // the court schools, while "AB 602 WM Court" does the reverse. The track worksheet passes
    // district 0 and puts 61040 in the school argument, and "6104x" is passed over because it is
    // no number.
    const Case cases[] = {
        {"AB 602", {{"61040", "Marrowmere Regional SELPA"}, {"61050", "Wendmoor County Court Schools"}},
            {{"rev", 61040, 5199001, 0, true}}},
        {"AB 602 WM Court", {{"61040", "Marrowmere"}, {"61050", "Wendmoor County Court Schools"}},
            {{"rev", 61050, 5199001, 0, true}}},
        {"AB 602 Charter SELPA", {{"61040", "Pellisar COE: Charter"}}, {{"rev", 61040, 5199001, 0, true}}},
        {"Out of Home Care Funding", {{"61040", "M"}}, {{"rev", 61040, 5199001, 0, true}}},
        {"Infant Entitlement", {{"61040", "M"}}, {{"infant", 61040, 5199001, 0, true}}},
        {"Revenue Limit Adjustments - Federal Impact Aid Calculation - Corvenna Only", {{"66464", "C"}, {"61040", "M"}},
            {{"rev", 66464, 77, 0, true}}},
        {"School District PERS Ostvale", {{"68478", "O"}, {"61040", "M"}}, {{"rev", 68478, 77, 0, true}}},
        {"County Core Academic Program Funding - High School For the Arts", {{"61040", "M"}}, {}}, // county 51
        {"ADA Adjustment Worksheet - Track - Revenue Limit", {{"61040", "M"}}, {{"rev", 0, 61040, 0, true}}},
        // Only under a charter school list; here an ordinary report.
        {"Allotrix Summary", {{"61040", "M"}}, {{"rev", 61040, 77, 0, true}}},
        {"Anything Else", {{"6104x", "M"}, {"61040", "M"}}, {{"rev", 61040, 77, 0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        // The cases share one fixture, so calls of the case before would otherwise be counted
        // again.
        calls.clear();
        QList<std::pair<QString, QString>> leas;
        for (const auto& [code, name] : c.leas)
            leas.append({QLatin1String(code), QLatin1String(name)});
        run(1, false, {QLatin1String(c.report)}, leas);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(RevReportDispatch, APrintRunLogsEveryLeaOfEveryReport)
{
    // The first report's rule accepts only 68478. LEA 61040 still gets a line, "No Records to
    // Print", although no routine was called for it.
    run(1, false, {"School District PERS Ostvale", "Other"}, {{"68478", "Ostvale"}, {"61040", "Quarry Hill"}});
    ASSERT_EQ(logs.size(), 1);
    // The LEAs of each report in the order they were chosen.
    EXPECT_TRUE(logs[0].contains("School District PERS Ostvale\r\n\tLEA - 68478\t\tReport Printed\r\n"
                                 "\tLEA - 61040\t\tNo Records to Print\r\n\r\nOther\r\n"
                                 "\tLEA - 68478\t\tReport Printed\r\n\tLEA - 61040\t\tReport Printed\r\n"
                                 "\r\n\r\nOperation Completed.\r\n"))
        << logs[0].toStdString();
    EXPECT_TRUE(logs[0].startsWith("County Revenue Limits - Reports Printing.. Date & Time:  "));

    logs.clear();
    // Family 22 has no heading of its own: the log opens directly with the time stamp, where
    // family 1 puts a title first.
    run(22, false, {"Other"}, {{"61040", "Quarry Hill"}});
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]{2}-\\d{2}-\\d{4} ").match(logs[0]).hasMatch()) << logs[0].toStdString();
}

TEST_F(RevReportDispatch, PreviewsRefuseSeveralChoicesAndSayWhenNothingShowed)
{
    struct Case {
        bool preview;
        QStringList reports;
        QList<std::pair<QString, QString>> leas;
        const char* message;
    };
    const Case cases[] = {
        {true, {"A"}, {}, "Select an LEA and try again"},
        {false, {"A"}, {}, "Select one or more LEA(s) and try again"},
        {true, {"A"}, {{"1", "X"}, {"2", "Y"}}, "Only one LEA can be selected for print preview. Try again"},
        {true, {}, {{"1", "X"}}, "Select a program and try again"},
        {false, {}, {{"1", "X"}}, "Select one or more program(s) and try again"},
        {true, {"A", "B"}, {{"1", "X"}}, "Only one program can be selected for print preview. Try again"},
        {true, {"AB 602 WM Court"}, {{"1", "X"}}, "No records to print"}, // skipped by its rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        prompter.expect(platform::ui::PromptKind::Message);
        // The prompter keeps its prompts across the cases, so each case is measured by growth:
        // exactly one more than before, which also makes back() valid below.
        const size_t before = prompter.prompts().size();
        run(1, c.preview, c.reports, c.leas);
        ASSERT_EQ(prompter.prompts().size(), before + 1);
        EXPECT_EQ(prompter.prompts().back().text, QLatin1String(c.message));
    }
    // Neither the refused runs nor the preview without records may reach the status handler.
    EXPECT_TRUE(logs.isEmpty());

    run(1, true, {"A"}, {{"1", "X"}}); // shown
    EXPECT_TRUE(core::gReportShown);
    // From here the fake leaves gReportShown alone, as a report without records would, and the
    // dispatch has to tell the user so.
    showsSomething = false;
    prompter.expect(platform::ui::PromptKind::Message);
    run(1, true, {"A"}, {{"1", "X"}});
    EXPECT_EQ(prompter.prompts().back().text, "No records to print");
    EXPECT_FALSE(core::gReportShown);
}

} // namespace

} // namespace printing_test
