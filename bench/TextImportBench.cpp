// The text import of a file of 100,000 class size penalty lines of one
// district (check pass and writing of rows together: every row held against
// the LEA directory and the value rules, looked up by key, written with a
// fresh certificate key, and the district's status row recomputed), as rows
// per second, beside sqlite3's own ".import" of the same rows into the same
// table (the floor: one bulk insert with no checks, no lookups and no keys;
// its time includes starting the sqlite3 program). The import's counters
// give its rate as a share of the floor's (x_floor) and the peak memory of
// the process so far (peak_MB, VmHWM), which a file ten times as long must
// leave about where it is. ScopeCheckOfARow times the check of one row's
// LEA against the user's lists, for a row taken and a row refused.
// CountyOfficeImportOfDistrictAttendance times the county office's import
// of a file of one district attendance row at each of the 499 districts of
// the county of 500 LEAs, where every row's LEA is looked for in the county
// office's lists.
#include "bench/support/BenchInstallation.h"
#include "bench/support/CountyOf500Leas.h"
#include "bench/support/DistrictUser.h"
#include "bench/support/ProcessMemory.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "exchange/text_import/TextImportRun.h"
#include "exchange/text_import/TextImportScope.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Prompter.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// 100,000 rows; TEXT_IMPORT_BENCH_ROWS sets another number.
const qint64 Rows = qEnvironmentVariableIsSet("TEXT_IMPORT_BENCH_ROWS") ? qEnvironmentVariableIntValue("TEXT_IMPORT_BENCH_ROWS") : 100000;

// Answers Ok to every prompt and keeps the text of the last one (a refused
// file's message, for the report of a bench that fails).
class ConfirmingPrompter final : public platform::ui::Prompter {
public:
    platform::ui::PromptResult show(const platform::ui::Prompt& prompt) override
    {
        lastText = prompt.text;
        return {platform::ui::Answer::Ok, {}};
    }
    QString lastText;
};

// Row r: grade F lines of Alder Creek (61010), P-2 2017, told apart by their average class size.
QByteArray rowFields(qint64 row)
{
    return "61010,51,2017,2,0,F," + QByteArray::number(row % 2) + ',' + QByteArray::number(row + 1) + ",4,"
        + QByteArray::number(row % 7) + ".5,";
}

class Installation {
public:
    Installation()
    {
        m_base = bench::makeInstallation(m_folder);
        platform::ui::setPrompter(&m_prompter);
        bench::workAsDistrictUser(m_base);

        QFile text(textFile());
        QFile csv(csvFile());
        if (!text.open(QIODevice::WriteOnly) || !csv.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the bench files");
        text.write("BRL_SD_CSP_NEW,SCHOOL_DISTRICT_ID,COUNTY_ID,FISCAL_YEAR,PERIOD_ID,SCHOOL_ID,GRADE,full_period,"
                   "AVG_CLASS_ENROLL_SIZE,NO_CLASSES_SIZE,FRACTION_IN_SESSION,CERT_KEY\r\n");
        for (qint64 row = 0; row < Rows; ++row) {
            const QByteArray fields = rowFields(row);
            text.write("BRL_SD_CSP_NEW," + fields + "\r\n");
            csv.write(fields + "\n");
        }
    }
    ~Installation()
    {
        core::gAdoUtils.reset();
        platform::ui::setPrompter(nullptr);
    }

    QString databasePath() const { return m_base + QStringLiteral("/Data/DIDEZI.db"); }
    QString textFile() const { return m_folder.filePath(QStringLiteral("import.txt")); }
    QString csvFile() const { return m_folder.filePath(QStringLiteral("import.csv")); }
    void clear() { core::gAdoUtils->Conn().execute(QStringLiteral("DELETE FROM BRL_SD_CSP_NEW")); }

private:
    QTemporaryDir m_folder;
    QString m_base;
    ConfirmingPrompter m_prompter;
};

double floorSeconds = 0; // of one .import, once the floor ran

Installation& installation()
{
    static Installation one;
    return one;
}

void FloorSqliteImport(benchmark::State& state)
{
    Installation& bench = installation();
    for (auto _ : state) {
        bench.clear();
        QElapsedTimer clock;
        clock.start();
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {bench.databasePath(), QStringLiteral(".mode csv"),
                                                 QStringLiteral(".import ") + bench.csvFile() + QStringLiteral(" BRL_SD_CSP_NEW")});
        if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0) {
            state.SkipWithError("sqlite3 .import failed (is the sqlite3 program installed?)");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        floorSeconds += double(clock.nsecsElapsed()) / 1e9 / double(state.max_iterations);
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(Rows) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void TextImportOfTheFile(benchmark::State& state)
{
    Installation& bench = installation();
    double seconds = 0;
    for (auto _ : state) {
        bench.clear();
        QElapsedTimer clock;
        clock.start();
        const std::optional<QString> log = exchange::runTextImport(bench.textFile());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        seconds += double(clock.nsecsElapsed()) / 1e9;
        if (!log || !log->contains(QStringLiteral("Copied      = %1").arg(Rows))) {
            state.SkipWithError("the import did not copy every row");
            return;
        }
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(Rows) * double(state.iterations()), benchmark::Counter::kIsRate);
    if (floorSeconds > 0 && seconds > 0)
        state.counters["x_floor"] = floorSeconds / (seconds / double(state.iterations()));
    state.counters["peak_MB"] = bench::peakMegabytes();
}

// The LEA check of one row of the file's program: Alder Creek's own (taken,
// range 1) or the regional occupational program's (refused, range 0).
void ScopeCheckOfARow(benchmark::State& state)
{
    installation();
    exchange::TextImportScope scope(core::gGlobalParam, QStringLiteral("BRL_SD_CSP_NEW"), core::gAdoUtils->Conn());
    const platform::Value county(51);
    const platform::Value district(state.range(0) ? 61010 : 69510);
    const platform::Value school(0);
    // Whether the screen opens at the row's LEA is asked once per file, before the rows are checked.
    if (const auto opening = scope.unaskedOpening(county, district, school))
        scope.askOpening(core::gAdoUtils->Conn(), *opening);
    if (scope.refusal(county, district, school).has_value() == bool(state.range(0))) {
        state.SkipWithError("the row is not taken or refused as the bench expects");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(scope.refusal(county, district, school));
}

// The county of 500 LEAs, worked on by its county office (51-10512, P-2 of
// 2017, as CountyOf500Leas logs on), and a text data file of one ATT_SD row
// at each of its 499 districts, at the working year and period, written as
// the program's text export writes the rows: the head line is the table and
// its columns, each data line the table and every column's value in column
// order (an empty field for no value). The grade spans of each line hold
// quarters, its Total their sum, as the screen saves them; the certificate
// key is the one a stored row would carry (the import gives a fresh one).
// Made after the district bench's installation, whose globals it replaces:
// its case runs last.
class CountyAttendance {
public:
    CountyAttendance()
    {
        platform::ui::setPrompter(&m_prompter);
        const core::clsGlobalParam& g = core::gGlobalParam;
        const auto columns = platform::db::Catalog(core::gAdoUtils->Conn()).columns(QStringLiteral("ATT_SD"));
        QFile text(textFile());
        if (columns.empty() || !text.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the county's attendance file");
        QStringList head{QStringLiteral("ATT_SD")};
        for (const auto& column : columns)
            head << column.name;
        text.write(head.join(QLatin1Char(',')).toLatin1() + "\r\n");
        // The fixture's districts are 60001 to 60499.
        for (int i = 1; i <= bench::Districts; ++i) {
            const int district = 60000 + i;
            QStringList fields{QStringLiteral("ATT_SD")};
            double sinceTotal = 0;
            for (const auto& column : columns) {
                const QString name = column.name.toUpper();
                platform::Value value;
                if (name == QLatin1String("FISCAL_YEAR"))
                    value = platform::Value(g.ReportYear);
                else if (name == QLatin1String("PERIOD_ID"))
                    value = platform::Value(g.ReportPeriod);
                else if (name == QLatin1String("COUNTY_ID"))
                    value = platform::Value(bench::CountyId);
                else if (name == QLatin1String("SCHOOL_DISTRICT_ID"))
                    value = platform::Value(district);
                else if (name == QLatin1String("SCHOOL_ID"))
                    value = platform::Value(0);
                else if (name == QLatin1String("CERT_KEY"))
                    value = platform::Value(100000 + i);
                else if (name.endsWith(QLatin1String("TOTAL"))) {
                    value = platform::Value(sinceTotal);
                    sinceTotal = 0;
                } else {
                    const double span = double((district * 13 + column.ordinal * 7) % 2000) / 4.0;
                    sinceTotal += span;
                    value = platform::Value(span);
                }
                fields << (value.isEmptyOrNull() ? QString() : value.toString());
            }
            text.write(fields.join(QLatin1Char(',')).toLatin1() + "\r\n");
        }
    }
    ~CountyAttendance() { platform::ui::setPrompter(nullptr); }

    QString textFile() const { return m_folder.filePath(QStringLiteral("county-attendance.txt")); }
    // The rows at the file's keys, so that no row asks whether to replace a stored one.
    void clear()
    {
        const core::clsGlobalParam& g = core::gGlobalParam;
        core::gAdoUtils->Conn().execute(QStringLiteral("DELETE FROM ATT_SD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND "
                                                       "COUNTY_ID = ? AND SCHOOL_DISTRICT_ID <> ? AND SCHOOL_ID = 0"),
                                        {g.ReportYear, g.ReportPeriod, bench::CountyId, bench::CountyOffice});
    }
    const QString& lastMessage() const { return m_prompter.lastText; }

private:
    QTemporaryDir m_folder;
    bench::CountyOf500Leas m_county;
    ConfirmingPrompter m_prompter;
};

void CountyOfficeImportOfDistrictAttendance(benchmark::State& state)
{
    static CountyAttendance attendance;
    for (auto _ : state) {
        attendance.clear();
        QElapsedTimer clock;
        clock.start();
        const std::optional<QString> log = exchange::runTextImport(attendance.textFile());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!log || !log->contains(QStringLiteral("Copied      = %1\r\n").arg(bench::Districts))) {
            const QString why = log ? *log : attendance.lastMessage();
            state.SkipWithError(("the import did not copy every row: " + why.toStdString()).c_str());
            return;
        }
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(bench::Districts) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(ScopeCheckOfARow)->ArgName("taken")->Arg(1)->Arg(0);
BENCHMARK(FloorSqliteImport)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(TextImportOfTheFile)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CountyOfficeImportOfDistrictAttendance)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();
