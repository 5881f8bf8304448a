#include "tests/exchange/TextImportFixture.h"

#include "app/RunProgress.h"
#include "exchange/text_import/TextImportRun.h"
#include "exchange/text_import/TextImportWrite.h"
#include "exchange/text_import/WorkerChunks.h"

#include <QTimer>

#include <random>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using tests::TextImportFixture;

// The import parses and keys a file's lines on several threads: whatever
// their number, it stores, asks, logs and refuses exactly what a run on one
// thread does.
class TextImportWorkers : public TextImportFixture {
protected:
    void SetUp() override
    {
        TextImportFixture::SetUp();
        logOnAs("Dana Whitfield"); // the files hold lines of three districts of its county
    }
    void TearDown() override
    {
        exchange::setTextImportThreads(m_threads);
        TextImportFixture::TearDown();
    }

    // Class size lines of three districts, seeded: key values from small sets
    // so that lines repeat earlier lines' keys and stored rows' keys.
    QStringList mixedLines(int count) const
    {
        std::mt19937 random(4100);
        const QStringList districts{"61010", "61020", "61040"};
        QStringList lines;
        for (int i = 0; i < count; ++i) {
            const QString district = districts[int(random() % 3)];
            const QString classes = QString::number(1 + random() % 9);
            switch (random() % 3) {
            case 0:
                lines << cspLine("F", "1", QString::number(200 + random() % 40), classes, "12.5", "0", "2", district);
                break;
            case 1:
                lines << cspLine("K", "1", QString::number(15 + random() % 15), classes, "0.5", "0", "2", district);
                break;
            default:
                lines << cspLine("O", "0", QString::number(15 + random() % 15), classes, "1", "0", "2", district);
                break;
            }
        }
        return lines;
    }

    // Empties the class size rows and status rows, then stores one row whose
    // key a file can overwrite; returns the rows as stored.
    QStringList oneStoredRow()
    {
        execute("DELETE FROM BRL_SD_CSP_NEW");
        execute("DELETE FROM LEA_FORMS_STATUS");
        execute("INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, full_period, "
                "AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION, CERT_KEY) "
                "VALUES (61010, 51, 2017, 2, 0, 'K', 1, 20, 3, 0.5, 777)");
        return dump("BRL_SD_CSP_NEW");
    }

    struct Outcome {
        std::optional<QString> log;
        QStringList rows;
        QStringList status;
        size_t questions = 0;
        bool operator==(const Outcome&) const = default;
    };

    // One import of the file on a database holding the same stored rows,
    // the first `answers` questions answered Yes, No, then Yes to All; with
    // `refusing`, a trigger refuses rows of 7 classes.
    Outcome importOn(int threads, const QString& path, bool refusing = false, size_t answers = 3)
    {
        exchange::setTextImportThreads(threads);
        execute("DROP TRIGGER IF EXISTS refuse");
        execute("DELETE FROM BRL_SD_CSP_NEW");
        execute("DELETE FROM LEA_FORMS_STATUS");
        for (const char* district : {"61010", "61020"}) {
            execute("INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, full_period, "
                    "AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION, CERT_KEY) "
                    "VALUES (?, 51, 2017, 2, 0, 'K', 1, 20, 3, 0.5, 777), (?, 51, 2017, 2, 0, 'F', 1, 210, 3, 12.5, 777)",
                    {QString(district), QString(district)});
        }
        if (refusing) {
            execute("CREATE TRIGGER refuse BEFORE INSERT ON BRL_SD_CSP_NEW WHEN NEW.NO_CLASSES_SIZE = 7 "
                    "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
        }
        const size_t asked = prompter.prompts().size();
        const Answer script[] = {Answer::Yes, Answer::No, Answer::YesToAll};
        for (size_t q = 0; q < answers; ++q)
            prompter.expect(PromptKind::YesNoAll, script[q]);
        Outcome outcome;
        outcome.log = exchange::runTextImport(path, QDateTime(QDate(2017, 12, 1), QTime(10, 0, 0)));
        outcome.rows = dump("BRL_SD_CSP_NEW");
        outcome.status = dump("LEA_FORMS_STATUS");
        outcome.questions = prompter.prompts().size() - asked;
        return outcome;
    }

    // Grade F lines whose keys no stored row and no other line has, spread
    // over three districts: `count` of them from number `first` on.
    static QStringList distinctLines(int count, int first = 0)
    {
        const QStringList districts{"61010", "61020", "61040"};
        QStringList lines;
        for (int i = first; i < first + count; ++i) {
            lines << cspLine("F", QString::number(i % 2), QString::number(1000 + i), "4", QString::number(i % 7) + ".5", "0", "2",
                             districts[(i / 500) % 3]);
        }
        return lines;
    }

    int m_threads = exchange::setTextImportThreads(0);
};

// Rows the writing takes while the file is still checked are written before
// a row whose key is stored: the rows from there on wait for the end of the
// checks (several blocks later), are read again and asked in order, as one
// thread asks and writes them.
TEST_F(TextImportWorkers, RowsAfterAStoredKeyLateInTheFileAreAskedAndWrittenAsOneThreadDoes)
{
    QStringList lines = distinctLines(20000);
    lines[12000] = cspLine("K", "1", "20", "3", "0.5");
    lines[15000] = cspLine("K", "1", "20", "3", "0.5", "0", "2", "61020");
    lines[16000] = cspLine("F", "1", "210", "3", "12.5");
    const QString path = fileOf(cspFile(lines));
    const Outcome single = importOn(1, path);
    ASSERT_TRUE(single.log);
    EXPECT_EQ(single.questions, 3u);
    EXPECT_TRUE(single.log->contains("Overwritten = 2\r\n")) << single.log->toStdString();
    EXPECT_EQ(importOn(0, path), single);

    // Refused at its last line, the file asks none of its questions and writes nothing.
    lines.back() = cspLine("F", "1", "2x", "4", "0.5");
    const QString refused = fileOf(cspFile(lines), QStringLiteral("refused.txt"));
    for (int threads : {1, 0}) {
        exchange::setTextImportThreads(threads);
        const QStringList before = oneStoredRow();
        const size_t shown = prompter.prompts().size();
        prompter.expect(PromptKind::Message);
        EXPECT_FALSE(exchange::runTextImport(refused)) << threads;
        ASSERT_EQ(prompter.prompts().size(), shown + 1) << threads;
        EXPECT_EQ(prompter.prompts().back().kind, PromptKind::Message) << threads;
        EXPECT_EQ(dump("BRL_SD_CSP_NEW"), before) << threads;
        EXPECT_TRUE(dump("LEA_FORMS_STATUS").isEmpty()) << threads;
    }
}

// A refusal told by a line in a later block (a value that does not fit)
// comes before the failure of a later rule in an earlier block, as a check
// of the whole file tells it: the message names that line.
TEST_F(TextImportWorkers, ARefusalInALaterBlockIsTheOneOneThreadTells)
{
    QStringList lines = distinctLines(20000);
    lines[100] = cspLine("F", "1", "900", "4", "0.5", "0", "2", "61010").replace(",2017,", ",2016,");
    lines[18000] = cspLine("F", "1", "2x", "4", "0.5");
    const QString path = fileOf(cspFile(lines));
    std::optional<QString> message;
    for (int threads : {1, 0}) {
        exchange::setTextImportThreads(threads);
        execute("DELETE FROM BRL_SD_CSP_NEW");
        prompter.expect(PromptKind::Message);
        EXPECT_FALSE(exchange::runTextImport(path)) << threads;
        if (!message)
            message = prompter.prompts().back().text;
        EXPECT_EQ(prompter.prompts().back().text, *message) << threads;
        EXPECT_TRUE(dump("BRL_SD_CSP_NEW").isEmpty()) << threads;
    }
    EXPECT_TRUE(message->contains("Line 18002: ")) << message->toStdString();
}

// The rows of a group kept for its certificate number go to a temporary
// file in sorted runs once more are held than the writing keeps in memory:
// the numbers and status rows are those of rows held in memory.
TEST_F(TextImportWorkers, GroupNumbersOfRowsSpilledToAFileAreThoseOfRowsHeld)
{
    const QString path = fileOf(cspFile(distinctLines(3000)));
    const auto importOnce = [&] {
        execute("DELETE FROM BRL_SD_CSP_NEW");
        execute("DELETE FROM LEA_FORMS_STATUS");
        const std::optional<QString> log = exchange::runTextImport(path, QDateTime(QDate(2017, 12, 1), QTime(10, 0, 0)));
        return std::pair{log, dump("LEA_FORMS_STATUS")};
    };
    const auto held = importOnce();
    ASSERT_TRUE(held.first);
    ASSERT_EQ(held.second.size(), 3);
    for (const size_t inMemory : {size_t(50), size_t(1)}) {
        const size_t before = exchange::setHeldGroupRowsInMemory(inMemory);
        for (int threads : {1, 0}) {
            exchange::setTextImportThreads(threads);
            EXPECT_EQ(importOnce(), held) << inMemory << " rows in memory, " << threads << " threads";
        }
        exchange::setHeldGroupRowsInMemory(before);
    }
}

// A run stopped while the checks have filled the queue of rows and wait for
// the writing (each row slowed by a trigger) ends at once and writes nothing.
TEST_F(TextImportWorkers, ARunStoppedWhileRowsAreQueuedWritesNothing)
{
    const QString path = fileOf(cspFile(distinctLines(40000)));
    execute("CREATE TRIGGER slow AFTER INSERT ON BRL_SD_CSP_NEW BEGIN SELECT count(*) FROM "
            "(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 2000) SELECT x FROM c); END");
    exchange::setTextImportThreads(0);
    QTimer::singleShot(200, [] { app::requestRunStop(); });
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(exchange::runTextImport(path));
    EXPECT_EQ(prompter.prompts().back().text, app::RunStoppedMessage);
    EXPECT_TRUE(dump("BRL_SD_CSP_NEW").isEmpty());
    EXPECT_TRUE(dump("LEA_FORMS_STATUS").isEmpty());
    EXPECT_FALSE(app::runGoingOn());
}

TEST_F(TextImportWorkers, AMixedFileIsStoredAsOneThreadStoresIt)
{
    const QString path = fileOf(cspFile(mixedLines(600)));
    const Outcome single = importOn(1, path);
    ASSERT_TRUE(single.log);
    // The file holds what the comparison is about: rows copied, overwritten
    // and skipped, in several districts.
    for (const char* part : {"Skipped     = ", "Copied      = ", "Overwritten = "})
        EXPECT_FALSE(single.log->contains(QLatin1String(part) + QLatin1String("0\r\n"))) << part << single.log->toStdString();
    EXPECT_EQ(single.questions, 3u);
    EXPECT_EQ(single.status.size(), 3);
    for (int threads : {2, 3, 8, 0}) {
        const Outcome several = importOn(threads, path);
        EXPECT_EQ(several, single) << threads << " threads";
    }
}

// A file of many lines is read and written block by block: still what one
// thread stores, and a refusal on its last line still undoes every block.
TEST_F(TextImportWorkers, AFileOfManyBlocksIsStoredAsOneThreadStoresIt)
{
    QStringList lines = mixedLines(20000);
    const QString path = fileOf(cspFile(lines));
    const Outcome single = importOn(1, path);
    ASSERT_TRUE(single.log);
    for (int threads : {3, 0})
        EXPECT_EQ(importOn(threads, path), single) << threads << " threads";

    lines.back() = cspLine("K", "1", "2x", "3", "0.5");
    const QString refused = fileOf(cspFile(lines), QStringLiteral("refused.txt"));
    std::optional<QString> message;
    for (int threads : {1, 3, 0}) {
        exchange::setTextImportThreads(threads);
        execute("DELETE FROM BRL_SD_CSP_NEW");
        prompter.expect(PromptKind::Message);
        EXPECT_FALSE(exchange::runTextImport(refused)) << threads;
        if (!message)
            message = prompter.prompts().back().text;
        EXPECT_EQ(prompter.prompts().back().text, *message) << threads;
        EXPECT_TRUE(dump("BRL_SD_CSP_NEW").isEmpty()) << threads;
    }
}

TEST_F(TextImportWorkers, ARefusedFileNamesTheSameLineAndProblem)
{
    QStringList lines = mixedLines(300);
    const struct {
        const char* name;
        std::vector<std::pair<int, QString>> replaced; // data line (from 0), its new text
    } cases[] = {
        {"a value that does not fit late in the file", {{280, cspLine("K", "1", "2x", "3", "0.5")}}},
        {"an empty line before a value that does not fit", {{120, "BRL_SD_CSP_NEW,  "}, {200, cspLine("K", "1", "2x", "3", "0.5")}}},
        {"a district not in the directory before a short line", {{90, cspLine("K", "1", "20", "3", "0.5", "0", "2", "69999")},
                                                                 {40 + 150, "BRL_SD_CSP_NEW,61010,51"}}},
        {"a value that does not fit after a district not in the directory on its line",
         {{150, lineOf("BRL_SD_CSP_NEW", {{"SCHOOL_DISTRICT_ID", "69999"}, {"COUNTY_ID", "51"}, {"FISCAL_YEAR", "2017"},
                                          {"PERIOD_ID", "2x"}})}}},
    };
    for (const auto& c : cases) {
        QStringList file = lines;
        for (const auto& [line, text] : c.replaced)
            file[line] = text;
        exchange::setTextImportThreads(1);
        const exchange::TextCheckResult single = check(cspFile(file));
        ASSERT_FALSE(single.file) << c.name;
        for (int threads : {2, 5, 0}) {
            exchange::setTextImportThreads(threads);
            const exchange::TextCheckResult several = check(cspFile(file));
            EXPECT_FALSE(several.file) << c.name;
            EXPECT_EQ(several.failureLine, single.failureLine) << c.name << " " << threads;
            EXPECT_EQ(several.problem, single.problem) << c.name << " " << threads;
        }
    }
}

// With several threads the rows are written while the file is still
// checked: a file the checks refuse at its end leaves the database as it
// was, asks nothing and shows the message a run on one thread shows, also
// when its rows would have replaced stored rows.
TEST_F(TextImportWorkers, ARefusedRunWritesAndAsksNothing)
{
    const QStringList lines = mixedLines(400);
    const struct {
        const char* name;
        int line; // data line (from 0) replaced
        QString text;
    } cases[] = {
        {"a value that does not fit on the last line", 399, cspLine("K", "1", "2x", "3", "0.5")},
        {"a line of another period late in the file", 390, cspLine("K", "1", "22", "3", "0.5", "0", "1")},
        {"a district not in the directory late in the file", 380, cspLine("K", "1", "20", "3", "0.5", "0", "2", "69999")},
        {"a short line late in the file", 395, "BRL_SD_CSP_NEW,61010,51"},
    };
    for (const auto& c : cases) {
        QStringList file = lines;
        file[c.line] = c.text;
        const QString path = fileOf(cspFile(file));
        std::optional<QString> message;
        for (int threads : {1, 2, 8, 0}) {
            exchange::setTextImportThreads(threads);
            const QStringList before = oneStoredRow();
            const size_t shown = prompter.prompts().size();
            prompter.expect(PromptKind::Message);
            EXPECT_FALSE(exchange::runTextImport(path)) << c.name << " " << threads;
            ASSERT_EQ(prompter.prompts().size(), shown + 1) << c.name << " " << threads;
            EXPECT_EQ(prompter.prompts().back().kind, PromptKind::Message) << c.name << " " << threads;
            if (!message)
                message = prompter.prompts().back().text;
            EXPECT_EQ(prompter.prompts().back().text, *message) << c.name << " " << threads;
            EXPECT_EQ(dump("BRL_SD_CSP_NEW"), before) << c.name << " " << threads;
            EXPECT_TRUE(dump("LEA_FORMS_STATUS").isEmpty()) << c.name << " " << threads;
        }
    }
}

// A row the database refuses fails the file on any number of threads as on
// one: refused among the rows written while the file is still checked, or
// after the questions of stored keys once the checks ended, it asks what one
// thread asks, leaves the stored rows as they were and writes no status row,
// and the log names the same line.
TEST_F(TextImportWorkers, ARowTheDatabaseRefusesFailsTheFileAsOnOneThread)
{
    const struct {
        const char* name;
        int refused; // data line (from 0) of 7 classes
        size_t questions;
    } cases[] = {
        {"before the first stored key", 3000, 0},
        {"after the questions of stored keys", 17000, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = distinctLines(20000);
        lines[12000] = cspLine("K", "1", "20", "3", "0.5");
        lines[15000] = cspLine("K", "1", "20", "3", "0.5", "0", "2", "61020");
        lines[16000] = cspLine("F", "1", "210", "3", "12.5");
        lines[c.refused] = cspLine("F", "1", "5000", "7", "0.5");
        const QString path = fileOf(cspFile(lines));
        const Outcome single = importOn(1, path, true, c.questions);
        ASSERT_TRUE(single.log);
        EXPECT_TRUE(single.log->contains(
            QStringLiteral("The import failed: the database refused the row of Line %1: refused by the test").arg(c.refused + 2)))
            << single.log->toStdString();
        EXPECT_EQ(single.questions, c.questions);
        EXPECT_EQ(single.rows.size(), 4);
        EXPECT_TRUE(single.status.isEmpty());
        EXPECT_EQ(importOn(0, path, true, c.questions), single);
    }
}

} // namespace
