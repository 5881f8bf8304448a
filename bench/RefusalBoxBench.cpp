// How long the refusal box of an import takes to show a file made to be hard
// to show: the box opened with its text and details, Show Details clicked,
// every event processed. The certified check's reason quotes a stored value
// through shown_value (a text of 1 MB ending in a byte that is not UTF-8,
// 1 MB of line ends, 1 MB of right-to-left overrides, a blob of 1 MB); the
// text import refuses a file whose grade field is 1 MB long and puts the
// reason into the box's own text. The goal: each box shown in well under a
// second (box_s), whatever the value's size, with a reason of a few hundred
// characters (reason_chars). For comparison, a reason quoting 64 KB of the
// value raw, as the box met it before values were cut.
#include "bench/support/BenchInstallation.h"
#include "bench/support/DistrictUser.h"
#include "core/Globals.h"
#include "exchange/text_import/TextImportRun.h"
#include "platform/db/Connection.h"
#include "platform/db/RowTestFunctions.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/QtPrompter.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using platform::ui::Prompt;

// Opens the box of the prompt, shows its details, and returns the seconds taken.
double showBox(const Prompt& prompt)
{
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<QMessageBox> box = platform::ui::QtPrompter::createMessageBox(prompt);
    box->show();
    QApplication::processEvents();
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::ActionRole)
            button->click(); // Show Details...
    }
    QApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e9;
}

Prompt refusalPrompt(const QString& text, const QString& details)
{
    Prompt prompt;
    prompt.kind = platform::ui::PromptKind::Message;
    prompt.icon = platform::ui::PromptIcon::Information;
    prompt.title = QStringLiteral("Refusal");
    prompt.text = text;
    prompt.details = details;
    return prompt;
}

const char* const CertifiedValues[] = {
    "CAST(printf('%.*c', 1048576, 'A') || X'FF' AS TEXT)",
    "replace(printf('%.*c', 524288, '!'), '!', char(13, 10))",
    "replace(printf('%.*c', 1048576, '!'), '!', char(0x202E))",
    "zeroblob(1048576)",
};

void CertifiedRefusal(benchmark::State& state)
{
    platform::db::Connection db;
    db.open(QStringLiteral(":memory:"));
    platform::db::addRowTestFunctions(db);
    const QString value = QString::fromLatin1(CertifiedValues[state.range(0)]);
    double box = 0;
    qsizetype length = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const QString reason = QStringLiteral("Table MulvLeaNotes, column Qn1Comments, row of LEA 51-61010-0: the value %1 "
                                              "does not fit the column")
                                   .arg(db.scalar(QStringLiteral("SELECT shown_value(%1)").arg(value)).toString());
        const double seconds = double(clock.nsecsElapsed()) / 1e9 + showBox(refusalPrompt(QStringLiteral("Refused"), reason));
        state.SetIterationTime(seconds);
        box = std::max(box, seconds);
        length = reason.size();
    }
    state.counters["box_s"] = box;
    state.counters["reason_chars"] = double(length);
}
BENCHMARK(CertifiedRefusal)->DenseRange(0, 3)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The box of a reason that quotes 64 KB of a value raw.
void RawReasonOf64KB(benchmark::State& state)
{
    const QString reason = QStringLiteral("Table MulvLeaNotes, column Qn1Comments, row of LEA 51-61010-0: the value \"%1\" "
                                          "does not fit the column")
                               .arg(QString(1 << 16, QLatin1Char('A')));
    for (auto _ : state)
        state.SetIterationTime(showBox(refusalPrompt(QStringLiteral("Refused"), reason)));
}
BENCHMARK(RawReasonOf64KB)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Keeps the message the text import shows.
class KeepingPrompter final : public platform::ui::Prompter {
public:
    platform::ui::PromptResult show(const Prompt& prompt) override
    {
        shown = prompt;
        return {platform::ui::Answer::Ok, {}};
    }
    Prompt shown;
};

void TextImportRefusal(benchmark::State& state)
{
    QTemporaryDir folder;
    KeepingPrompter prompter;
    platform::ui::setPrompter(&prompter);
    bench::workAsDistrictUser(bench::makeInstallation(folder));
    const QString path = folder.filePath(QStringLiteral("import.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the bench file");
    file.write("BRL_SD_CSP_NEW,SCHOOL_DISTRICT_ID,COUNTY_ID,FISCAL_YEAR,PERIOD_ID,SCHOOL_ID,GRADE,full_period,"
               "AVG_CLASS_ENROLL_SIZE,NO_CLASSES_SIZE,FRACTION_IN_SESSION,CERT_KEY\r\n"
               "BRL_SD_CSP_NEW,61010,51,2017,2,0," + QByteArray(1 << 20, 'X') + ",1,20,3,0.5,\r\n");
    file.close();
    double box = 0;
    qsizetype length = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (exchange::runTextImport(path)) {
            state.SkipWithError("the file was taken");
            break;
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9 + showBox(prompter.shown);
        state.SetIterationTime(seconds);
        box = std::max(box, seconds);
        length = prompter.shown.text.size();
    }
    state.counters["box_s"] = box;
    state.counters["message_chars"] = double(length);
    core::gAdoUtils.reset();
    platform::ui::setPrompter(nullptr);
}
BENCHMARK(TextImportRefusal)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
