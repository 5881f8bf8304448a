#include "printing/PrintRun.h"

#include "app/frmQuestions.h"
#include "app/mainwindow/ExchangeCommands.h"
#include "core/StatusWindow.h"
#include "exchange/export_screen/TickTree.h"
#include "exchange/export_screen/frmExport.h"
#include "platform/errors/AppError.h"
#include "tests/printing/ReportRunFixture.h"
#include "tests/support/GlobalParamFields.h"
#include "tests/support/PdfText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <optional>

namespace printing_test {

namespace {

using exchange::TickTree;
using platform::errors::ErrorAction;

// What a report run borrows: both working contexts and the highlighted LEA row.
struct Context {
    core::clsGlobalParam global;
    core::clsGlobalParam own;
    int leaPosition = 0;
};

// File > Print > Reports over LEAs other than the user's own: each LEA is
// printed in its own context, and afterwards the program works on the
// user's own LEAs again.
class ReportRunContext : public ReportRunFixture {
protected:
    Context now() { return {core::gGlobalParam, main().GParam, main().rsDist()->absolutePosition()}; }

    // Every field of both contexts, and the highlighted row, are as they were.
    void expectAsBefore(const Context& before)
    {
        for (const tests::FieldCase& field : tests::globalParamFields()) {
            EXPECT_TRUE(field.equal(core::gGlobalParam, before.global))
                << "gGlobalParam." << field.name << " is " << field.text(core::gGlobalParam).toStdString()
                << ", was " << field.text(before.global).toStdString();
            EXPECT_TRUE(field.equal(main().GParam, before.own))
                << "frmMain.GParam." << field.name << " is " << field.text(main().GParam).toStdString() << ", was "
                << field.text(before.own).toStdString();
        }
        EXPECT_EQ(main().rsDist()->absolutePosition(), before.leaPosition);
    }

    // A status row of P-2 2017 that the certified export takes: records, no
    // errors, checked after the last change.
    void certifiedStatus(qint32 formNo, qint32 county, qint32 district, qint32 school)
    {
        execute("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                "FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE, "
                "LAST_EDIT_CHECK_DATE) VALUES (?, ?, ?, ?, 2, 2017, 3, 0, 0, 12345, '2017-12-01T10:00:00', "
                "'2017-12-01T10:05:00')",
            {formNo, county, district, school});
    }

    // File > Export > Certified Data from the main window: `choose` ticks in
    // the screen's trees, the certification questions are answered and the
    // export is started; the screen is closed after.
    void exportCertified(const std::function<void(exchange::frmExport&)>& choose)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* screen = qobject_cast<exchange::frmExport*>(QApplication::activeModalWidget());
            shown = screen != nullptr;
            if (!screen)
                return;
            choose(*screen);
            if (!::testing::Test::HasFailure()) {
                // The certification questions, once shown: nothing was modified, all verified.
                QTimer answer;
                answer.setInterval(10);
                QObject::connect(&answer, &QTimer::timeout, [&answer] {
                    auto* questions = qobject_cast<app::frmQuestions*>(QApplication::activeModalWidget());
                    if (!questions)
                        return;
                    answer.stop();
                    for (auto* verified : questions->findChildren<QRadioButton*>(QStringLiteral("Option4")))
                        verified->click();
                    questions->cmdOK->click();
                });
                answer.start();
                screen->cmdStart->click();
                EXPECT_EQ(screen->lastOutcome(), exchange::ExportOutcome::Written);
            }
            screen->close();
        });
        main().mnuNew_ExportCertified_Click();
        EXPECT_TRUE(shown);
    }

    // What a certified export of every LEA and program shows: the file's
    // name without its time, each LEA's line of the log. The file is removed
    // after, so that an export in the same second writes its own.
    struct ExportShown {
        QString fileName;
        QStringList leaLines;
    };
    ExportShown exportEverything()
    {
        exportCertified([](exchange::frmExport& screen) {
            screen.ChangeStatus(screen.tvwLEA->node(QStringLiteral("root")));
            screen.ChangeStatus(screen.tvwProgram->node(QStringLiteral("root")));
        });
        ExportShown shown;
        if (logs.isEmpty())
            return shown;
        static const QRegularExpression time(QStringLiteral("_[A-Z][a-z]{2}_\\d{2}_\\d{4}_\\d{2}_\\d{2}_\\d{2}$"));
        for (const QString& line : logs.back().split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QStringLiteral("Certified Data FileName: "))) {
                const QString path = line.section(QStringLiteral(": "), 1);
                shown.fileName = QFileInfo(path).fileName().remove(time);
                EXPECT_TRUE(QFile::remove(path)) << path.toStdString();
            } else if (line.startsWith(QStringLiteral("\t\tLEA: "))) {
                shown.leaLines.append(line);
            }
        }
        return shown;
    }

    // The keys of a tree's nodes in node order.
    static QStringList keys(TickTree* tree)
    {
        QStringList result;
        for (QTreeWidgetItem* item : tree->nodes())
            result << TickTree::key(item);
        return result;
    }

    // Rows for each report the runs below print: the attendance of three
    // districts, the infant funding justification of the SELPA's district of
    // the second county and the status of the district's charter.
    void printableRows()
    {
        for (qint32 district : {61010, 61020, 61040})
            attendanceRow(district, 1);
        execute("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "Justification) VALUES (2017, 2, 52, 62040, 0, 'Infants of two towns')");
        execute("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                "VALUES (2017, 2, 51, 61040, 5130031)");
    }

    // The text of the last report printed; empty when none was.
    static QString lastPrinted()
    {
        const QString file = platform::report::printerService().outputFile();
        return QFile::exists(file) ? tests::pdfText(file) : QString();
    }
};

// One run of the table: who runs it, over what, and how it ends.
struct RunCase {
    const char* name;
    const char* contact;
    // The LEA list shown, the user's own at logon when none.
    void (app::frmMain::*list)();
    QList<qint32> forms;
    QList<std::pair<qint32, qint32>> leas;
    // The LEA row highlighted before the run (0 the first).
    int highlightedRow;
    // What the last report printed shows of the last LEA printed: the run
    // prints each LEA in its own context.
    QStringList lastPrinted;
    // The log of the run cannot be shown the first time, once every LEA is
    // printed, and the central error handler answers.
    std::optional<ErrorAction> logFails;
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportRunContexts : public ReportRunContext, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ReportRunContexts, BothContextsAndTheHighlightedRowAreWhatTheRunFound)
{
    const RunCase& c = GetParam();
    app::frmMain& window = logOnAs(c.contact);
    if (c.list)
        (window.*c.list)();
    printableRows();
    tick(c.forms, c.leas);
    if (c.highlightedRow > 0)
        click(window.dgLEA, c.highlightedRow, -1);
    const Context before = now();
    if (c.logFails) {
        errors.expect(*c.logFails);
        core::setStatusWindowHandler([this, failures = 1](const QString& text) mutable {
            if (failures-- > 0)
                throw platform::errors::AppError(482, QStringLiteral("The status window cannot be shown"));
            logs.append(text);
        });
    }

    window.mnuNew_Reports_Click();

    if (c.logFails) {
        ASSERT_EQ(errors.reports().size(), 1u);
        EXPECT_EQ(errors.reports()[0].procedure, QStringLiteral("mnuNew_Reports_Click"));
    }
    EXPECT_EQ(logs.size(), c.logFails == ErrorAction::Ignore ? 0 : 1);
    const QString text = lastPrinted();
    EXPECT_EQ(tests::firstMissingInOrder(text, c.lastPrinted), "") << text.toStdString();
    expectAsBefore(before);
    expectRunEnded();
}

INSTANTIATE_TEST_SUITE_P(Runs, ReportRunContexts,
    ::testing::Values(
        // The SELPA's member district of the second county.
        RunCase{"SelpaProgramForAnLeaOfAnotherCounty", "Helen Stroud", nullptr, {102}, {{62040, 0}}, 0,
            {"Fenwick", "Lantern Valley Elementary School District"}},
        RunCase{"CharterProgramOfTheDistrictsCharter", "Marcus Ocampo", &app::frmMain::mnuLEA_Charter_Click, {51},
            {{61040, 5130031}}, 0, {"Discovery"}},
        RunCase{"RunStartedOnAnotherRowThanTheFirst", "Dana Whitfield", &app::frmMain::mnuLEA_SD_Click, {21},
            {{61010, 0}, {61040, 0}}, 2, {"Quarry Hill Unified School District"}},
        RunCase{"AnErrorAnsweredIgnore", "Dana Whitfield", &app::frmMain::mnuLEA_SD_Click, {21},
            {{61010, 0}, {61040, 0}}, 1, {"Quarry Hill Unified School District"}, ErrorAction::Ignore},
        // Retry runs the run again from its first step: both LEAs are printed again.
        RunCase{"AnErrorAnsweredRetry", "Dana Whitfield", &app::frmMain::mnuLEA_SD_Click, {21},
            {{61010, 0}, {61040, 0}}, 1, {"Quarry Hill Unified School District"}, ErrorAction::Retry}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST_F(ReportRunContext, ARunThatNothingTickedRefusesLeavesBothContextsAsTheyWere)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    tick({21}, {});
    click(window.dgLEA, 1, -1);
    const Context before = now();
    prompter.expect(platform::ui::PromptKind::Message);

    window.mnuNew_Reports_Click();

    EXPECT_EQ(lastPrompt(), "Select one or more LEA(s) and try again");
    expectAsBefore(before);
}

// After printing two districts, the county office's own LEA is exported with its programs.
TEST_F(ReportRunContext, ACountyOfficeExportsItsOwnProgramsAfterPrintingItsDistricts)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    printableRows();
    tick({21}, {{61010, 0}, {61020, 0}});
    window.mnuNew_Reports_Click();
    ASSERT_TRUE(lastPrinted().contains(QStringLiteral("Brightwater Elementary School District")));
    window.mnuLEA_COE_Click();
    certifiedStatus(26, 51, 10512, 0);

    const QString office = QStringLiteral("002:County Offices of Zerirovad:Marrowmere County Office of Zerirovad");
    exportCertified([&](exchange::frmExport& screen) {
        ASSERT_TRUE(keys(screen.tvwLEA).contains(office)) << keys(screen.tvwLEA).join('\n').toStdString();
        screen.ChangeStatus(screen.tvwLEA->node(office));
        screen.ChangeStatus(screen.tvwProgram->node(QStringLiteral("County Offices of Zerirovad")));
    });

    ASSERT_EQ(logs.size(), 2);
    EXPECT_TRUE(logs[1].contains(QStringLiteral("LEA: 10512\t\t-- Number of Records Exported = 3"))) << logs[1].toStdString();
}

// After printing an LEA of another county, a SELPA exports and imports as at its logon.
TEST_F(ReportRunContext, ASelpaExportsAndImportsAsAtLogonAfterPrintingAnLeaOfAnotherCounty)
{
    app::frmMain& window = logOnAs("Helen Stroud");
    certifiedStatus(102, 51, 61040, 5199001);
    certifiedStatus(102, 51, 61010, 0);
    certifiedStatus(102, 52, 62040, 0);
    const ExportShown atLogon = exportEverything();
    ASSERT_EQ(atLogon.fileName, QStringLiteral("QLDXSV17_00SELPA_2_51_61040"));
    ASSERT_EQ(atLogon.leaLines.filter(QStringLiteral("Number of Records Exported = 3")).size(), 3);

    printableRows();
    tick({102}, {{62040, 0}});
    window.mnuNew_Reports_Click();
    ASSERT_TRUE(lastPrinted().contains(QStringLiteral("Lantern Valley Elementary School District")));

    const ExportShown afterRun = exportEverything();
    EXPECT_EQ(afterRun.fileName, atLogon.fileName);
    EXPECT_EQ(afterRun.leaLines, atLogon.leaLines);
    // Both exports' certification notes are the SELPA's own.
    QStringList notesOf;
    for (const QString& row : dump(QStringLiteral("MulvLeaNotes")))
        notesOf.append(row.section(QLatin1Char('|'), 0, 2));
    EXPECT_EQ(notesOf, QStringList{QStringLiteral("51|61040|5199001")});

    int opened = 0;
    window.exchangeCommands().textImportScreen = screenThatClosesAtOnce(opened);
    window.mnuNew_ImportASCII_Click();
    EXPECT_EQ(opened, 1);
}

} // namespace

} // namespace printing_test
