#include "tests/exchange/TextImportFixture.h"

#include "app/GetSortOrder.h"
#include "app/RunProgress.h"
#include "app/modMainDialogs.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "entry/FormStatus.h"
#include "exchange/text_export/AsciiDataExport.h"
#include "exchange/text_import/TextImportRun.h"
#include "exchange/text_import/TextImportWrite.h"
#include "exchange/text_import/WorkerChunks.h"
#include "exchange/text_import/frmImportAscii.h"
#include "platform/db/Recordset.h"
#include "tests/support/AnsweringPrompter.h"
#include "tests/support/FailingWrites.h"

#include <QPushButton>

#include <sqlite3.h>

#include <functional>
#include <limits>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using tests::TextImportFixture;

// Every connection of these tests writes through the failing file layer,
// which must be in place before the first one opens.
testsupport::FailingWrites& failingDisk = testsupport::FailingWrites::instance();

// The calls of the SQL function plainError(x): an error of the statement
// that is not a refusal of its values (SQLITE_ERROR, as a trigger's failing
// function gives) for the value 7, Null otherwise.
int plainErrorCalls = 0;

void plainError(sqlite3_context* context, int, sqlite3_value** arguments)
{
    ++plainErrorCalls;
    if (sqlite3_value_int(arguments[0]) == 7)
        sqlite3_result_error(context, "a plain error of the test", -1);
    else
        sqlite3_result_null(context);
}

int addPlainError(sqlite3* db, char**, const sqlite3_api_routines*)
{
    // Innocuous: the connections trust no function of their schema's triggers otherwise.
    return sqlite3_create_function(db, "plainError", 1, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr, plainError, nullptr, nullptr);
}

// Every connection opened from here on has the function (the import's opens
// before a test starts); after the file layer, which sets SQLite up first.
const int plainErrorAdded = sqlite3_auto_extension(reinterpret_cast<void (*)()>(addPlainError));

class TextImportWrite : public TextImportFixture {
protected:
    const QDateTime start{QDate(2017, 12, 1), QTime(10, 0, 0)};

    // Imports the lines as a file; the log, or nothing when the file was refused.
    std::optional<QString> import(const QStringList& lines) { return exchange::runTextImport(fileOf(lines), start); }

    void storeCsp(const QString& grade, double average, double fraction, qint32 cert = 777)
    {
        execute("INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, full_period, "
                "AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION, CERT_KEY) VALUES (61010, 51, 2017, 2, 0, ?, 1, ?, 9, ?, ?)",
                {grade, average, fraction, cert});
    }

    // The certificate key of every stored row, and the one its values give.
    std::vector<std::pair<qint32, qint32>> storedAndComputedKeys(const QString& table)
    {
        auto rows = platform::db::Recordset::openDetached(core::gAdoUtils->Conn(), "SELECT * FROM " + table);
        std::vector<std::pair<qint32, qint32>> keys;
        for (rows->recordCount() ? rows->moveFirst() : void(); rows->recordCount() && !rows->eof(); rows->moveNext()) {
            const qint32 stored = rows->value("CERT_KEY").toLong();
            entry::modCOE::SetCertKeysInRs(table, *rows, true);
            keys.emplace_back(stored, rows->value("CERT_KEY").toLong());
        }
        return keys;
    }

    // The group certificate number of a district's rows as the screens compute it.
    qint32 groupNumber(const QString& table, qint32 district)
    {
        auto rows = platform::db::Recordset::openDetached(
            core::gAdoUtils->Conn(),
            "SELECT * FROM " + table + " WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 2 AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = ?",
            {district});
        return entry::modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(core::clsGlobalParam(), table));
    }

    static QString summary(int skipped, int copied, int overwritten, const QString& group = "Class Size Penalties")
    {
        return QStringLiteral("Import Group: %1\r\n\tNumber of Records Skipped     = %2\r\n\tNumber of Records Copied      = %3\r\n"
                              "\tNumber of Records Overwritten = %4\r\n\r\n")
            .arg(group).arg(skipped).arg(copied).arg(overwritten);
    }
};

TEST_F(TextImportWrite, NewRowsAreCopiedWithFreshKeysAndTheStatusRowAndLogFollow)
{
    const QStringList file = cspFile({cspLine("K", "1", "20", "3", "0.5") + "999", cspLine("O", "1", "21", "3", "0.5") + "999",
                                      cspLine("F", "0", "250", "4", "12.5")});
    const QString path = fileOf(file);
    const std::optional<QString> log = exchange::runTextImport(path, start);
    ASSERT_TRUE(log);
    EXPECT_EQ(*log, "Import Date & Time: Dec-01-2017  10:00:00\r\n\r\nASCII Data FileName: " + path + "\r\n\r\n\r\n\r\n\r\n"
                        + summary(0, 3, 0) + "\r\nImport Operation Completed.");
    const auto keys = storedAndComputedKeys("BRL_SD_CSP_NEW");
    ASSERT_EQ(keys.size(), 3u);
    for (const auto& [stored, computed] : keys) {
        EXPECT_NE(stored, 999);
        EXPECT_EQ(stored, computed);
    }
    EXPECT_EQ(scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 24 AND SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0 "
                     "AND PERIOD_ID = 2 AND FISCAL_YEAR = 2017").toLong(), 3);
    EXPECT_EQ(scalar("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 24 AND SCHOOL_DISTRICT_ID = 61010").toLong(),
              groupNumber("BRL_SD_CSP_NEW", 61010));
    EXPECT_TRUE(scalar("SELECT LAST_EDIT_CHECK_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = 24").isNull());
    EXPECT_EQ(scalar("SELECT PY_FORMS_CORRECTED FROM LEA_FORMS_STATUS WHERE FORM_NO = 24").toString(), "No");
}

// Files of new rows in and out of the key's order, rows overwritten, rows
// added beside stored rows and a line repeating an earlier line's key: every
// row keyed and the group numbered as the screens key and number them.
TEST_F(TextImportWrite, MixedFilesKeyEveryRowAndNumberTheGroupAsTheScreensDo)
{
    const QString o24 = cspLine("O", "1", "24", "5", "0.5");
    const QString k20 = cspLine("K", "1", "20", "4", "0.5");  // stored where the case stores rows
    const QString k19 = cspLine("K", "0", "19", "2", "1");
    const QString f250 = cspLine("F", "1", "250", "5", "12.5"); // stored where the case stores rows
    const QString f250b = cspLine("F", "1", "250", "5", "7.5");
    struct MixedCase {
        const char* name;
        QStringList lines;
        bool stored; // K, F and O rows stored before the import (the O row is not in the file and keeps its key)
        QString summary;
        qint64 rows;
    };
    const std::vector<MixedCase> cases = {
        {"new rows out of the key's order", {o24, k20, f250, k19, f250b}, false, summary(0, 5, 0), 5},
        {"new rows in the key's order", {f250b, f250, k19, k20, o24}, false, summary(0, 5, 0), 5},
        {"a line repeating an earlier line's key", {o24, k20, k19, cspLine("O", "1", "24", "6", "0.5"), f250}, false,
         summary(0, 4, 1), 4},
        {"rows overwritten and added beside stored rows", {o24, k20, k19, f250}, true, summary(0, 2, 2), 5},
    };
    for (const MixedCase& c : cases) {
        execute("DELETE FROM BRL_SD_CSP_NEW");
        execute("DELETE FROM LEA_FORMS_STATUS");
        if (c.stored) {
            storeCsp("K", 20, 0.5);
            storeCsp("F", 250, 12.5);
            storeCsp("O", 22, 1);
            prompter.expect(PromptKind::YesNoAll, Answer::YesToAll);
        }
        if (c.lines.contains(cspLine("O", "1", "24", "6", "0.5")))
            prompter.expect(PromptKind::YesNoAll, Answer::YesToAll);
        const auto log = import(cspFile(c.lines));
        ASSERT_TRUE(log) << c.name;
        EXPECT_TRUE(log->contains(c.summary)) << c.name << log->toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW").toLong(), c.rows) << c.name;
        for (const auto& [stored, computed] : storedAndComputedKeys("BRL_SD_CSP_NEW")) {
            if (stored != 777) {
                EXPECT_EQ(stored, computed) << c.name;
            }
        }
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE CERT_KEY = 777").toLong(), c.stored ? 1 : 0) << c.name;
        EXPECT_EQ(scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 24").toLong(), c.rows) << c.name;
        EXPECT_EQ(scalar("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 24").toLong(),
                  groupNumber("BRL_SD_CSP_NEW", 61010))
            << c.name;
    }
}

struct QuestionCase {
    const char* name;
    std::vector<Answer> answers;
    int skipped, copied, overwritten;
    double firstClasses; // the stored class count of the first row's namesake after the import
};

TEST_F(TextImportWrite, StoredRowsAreReplacedOnlyWhenTheUserAgrees)
{
    const std::vector<QuestionCase> cases = {
        {"No twice", {Answer::No, Answer::No}, 2, 1, 0, 9},
        {"Yes twice", {Answer::Yes, Answer::Yes}, 0, 1, 2, 3},
        {"Yes to All", {Answer::YesToAll}, 0, 1, 2, 3},
        {"No to All", {Answer::NoToAll}, 3, 0, 0, 9},
        {"No, then Yes", {Answer::No, Answer::Yes}, 1, 1, 1, 9},
    };
    // Stored: K and F lines; the file: the K line, a new O line, the F line (with other class counts).
    const QStringList file = cspFile({cspLine("K", "1", "20", "3", "0.5"), cspLine("O", "1", "21", "3", "0.5"),
                                      cspLine("F", "1", "250", "3", "12.5")});
    for (const QuestionCase& c : cases) {
        execute("DELETE FROM BRL_SD_CSP_NEW");
        storeCsp("K", 20, 0.5);
        storeCsp("F", 250, 12.5);
        const size_t asked = prompter.prompts().size();
        for (Answer answer : c.answers)
            prompter.expect(PromptKind::YesNoAll, answer);
        const auto log = import(file);
        ASSERT_TRUE(log) << c.name;
        EXPECT_TRUE(log->contains(summary(c.skipped, c.copied, c.overwritten))) << c.name << log->toStdString();
        ASSERT_EQ(prompter.prompts().size() - asked, c.answers.size()) << c.name;
        const auto& question = prompter.prompts()[asked];
        EXPECT_EQ(question.title, "Importing ASCII File - Class Size Penalties");
        EXPECT_EQ(question.text, "Record for FISCAL_YEAR=2017 and PERIOD_ID=2 and COUNTY_ID=51 and SCHOOL_DISTRICT_ID=61010 "
                                 "and SCHOOL_ID=0 and GRADE='K' and FULL_PERIOD=1 and AVG_CLASS_ENROLL_SIZE=20 and "
                                 "FRACTION_IN_SESSION=0.5 already exists. Do you want to Overwrite?");
        EXPECT_EQ(scalar("SELECT NO_CLASSES_SIZE FROM BRL_SD_CSP_NEW WHERE GRADE = 'K'").toDouble(), c.firstClasses) << c.name;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE GRADE = 'O'").toLong(), c.copied) << c.name;
    }
}

struct RepeatCase {
    const char* name;
    QString line; // the third line of the file, after a K line and an O line
    bool asked;
};

// Into an empty table: a later line whose key the database finds equal to an
// earlier line's meets the row that line wrote.
TEST_F(TextImportWrite, ALineRepeatingTheKeyOfAnEarlierLineMeetsTheRowItWrote)
{
    const QString first = cspLine("K", "1", "20", "3", "0.5");
    const std::vector<RepeatCase> cases = {
        {"the same line", first, true},
        {"another class count", cspLine("K", "1", "20", "7", "0.5"), true},
        {"the numbers written otherwise", cspLine("K", "1", "20.0", "3", "0.50"), true},
        {"another average", cspLine("K", "1", "21", "3", "0.5"), false},
        {"another fraction", cspLine("K", "1", "20", "3", "0.25"), false},
        {"a full period line", cspLine("K", "0", "20", "3", "1"), false},
    };
    for (const RepeatCase& c : cases) {
        execute("DELETE FROM BRL_SD_CSP_NEW");
        const size_t asked = prompter.prompts().size();
        if (c.asked)
            prompter.expect(PromptKind::YesNoAll, Answer::Yes);
        const auto log = import(cspFile({first, cspLine("O", "1", "21", "3", "0.5"), c.line}));
        ASSERT_TRUE(log) << c.name;
        EXPECT_TRUE(log->contains(c.asked ? summary(0, 2, 1) : summary(0, 3, 0))) << c.name << log->toStdString();
        EXPECT_EQ(prompter.prompts().size() - asked, c.asked ? 1u : 0u) << c.name;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW").toLong(), c.asked ? 2 : 3) << c.name;
    }

    // A grade in another letter case names the same line (the column ignores case).
    execute("DELETE FROM BRL_SD_CSP_NEW");
    exchange::TextCheckResult checked = check(cspFile({first, first}));
    ASSERT_TRUE(checked.file);
    exchange::TextSection& main = checked.file->main;
    main.rows[1][size_t(main.columnIndex("GRADE"))] = Value("k");
    prompter.expect(PromptKind::YesNoAll, Answer::No);
    const exchange::TextImportOutcome outcome = exchange::ImportRows(*checked.file, core::gAdoUtils->Conn(), start);
    EXPECT_EQ(outcome.mintCopied, 1);
    EXPECT_EQ(outcome.mintSkipped, 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW").toLong(), 1);
}

// A row the database refuses while the file is written (here a trigger of
// the test) fails the whole file: none of its other rows, no status row and
// no reset of a dependent form's edit checks stay, stored rows keep their
// values, and the log names the line and the database's reason instead of
// saying the import completed. The first refused line is the one named.
TEST_F(TextImportWrite, ARowTheDatabaseRefusesFailsTheWholeFile)
{
    const auto attSd = [](const char* district) {
        return lineOf("ATT_SD", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                                 {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", "0"}});
    };
    QStringList longRun; // new rows of one district, inserted together in runs
    for (int average = 10; average <= 99; ++average) {
        const bool refused = average == 45 || average == 80;
        longRun << cspLine("O", "1", QString::number(average), refused ? "7" : QString::number(average % 5 + 1), "0.5");
    }
    const struct {
        const char* name;
        const char* contact; // null: the fixture's district user of 61010
        QString table;
        QStringList lines; // with their head line
        const char* refuses; // the trigger's condition on the new row
        int questions;       // overwrite questions answered Yes before the refusal
        int refusedLine;
    } cases[] = {
        {"a new row after new rows", nullptr, "BRL_SD_CSP_NEW",
            cspFile({cspLine("K", "1", "22", "3", "0.5"), cspLine("O", "1", "21", "7", "0.5"), cspLine("F", "1", "250", "3", "12.5")}),
            "NEW.NO_CLASSES_SIZE = 7", 0, 3},
        {"an overwrite the user agreed to", nullptr, "BRL_SD_CSP_NEW",
            cspFile({cspLine("O", "1", "21", "3", "0.5"), cspLine("K", "1", "20", "7", "0.5")}), "NEW.NO_CLASSES_SIZE = 7", 1, 3},
        {"rows in a long run of new rows", nullptr, "BRL_SD_CSP_NEW", cspFile(longRun), "NEW.NO_CLASSES_SIZE = 7", 0, 37},
        {"a district's row after a district whose dependent form's edit checks it would clear", "Dana Whitfield", "ATT_SD",
            {headOf("ATT_SD"), attSd("61010"), attSd("61020")}, "NEW.SCHOOL_DISTRICT_ID = 61020", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        actAs(c.contact);
        execute("DELETE FROM BRL_SD_CSP_NEW");
        execute("DELETE FROM LEA_FORMS_STATUS");
        storeCsp("K", 20, 0.5);
        addStatus({24, 61010});
        addStatus({115, 61010}); // its edit checks are cleared by an ATT_SD row of 61010 written
        execute("DROP TRIGGER IF EXISTS refuse");
        execute("CREATE TRIGGER refuse BEFORE INSERT ON " + c.table + " WHEN " + QLatin1String(c.refuses)
                + " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
        const QStringList rows = dump(c.table);
        const QStringList status = dump("LEA_FORMS_STATUS");
        for (int q = 0; q < c.questions; ++q)
            prompter.expect(PromptKind::YesNoAll, Answer::Yes);
        const auto log = import(c.lines);
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->contains(QStringLiteral("\r\nThe import failed: the database refused the row of Line %1: refused by the test\r\n")
                                      .arg(c.refusedLine)))
            << log->toStdString();
        EXPECT_EQ(log->count("the database refused"), 1) << log->toStdString();
        EXPECT_FALSE(log->contains("Completed")) << log->toStdString();
        EXPECT_TRUE(log->endsWith("\r\nImport Operation Stopped: nothing was written.")) << log->toStdString();
        EXPECT_EQ(dump(c.table), rows);
        EXPECT_EQ(dump("LEA_FORMS_STATUS"), status);
    }
}

// A failure of the database itself while the file is written ends the
// import whole: a write or a sync that fails, a full disk, or a transaction
// the database ends (here a trigger's ROLLBACK inside rows inserted
// together). Nothing of the file stays, the log names the cause once, and
// once the fault is gone the same file goes in whole.
TEST_F(TextImportWrite, AFailingDatabaseEndsTheImportAndNothingOfTheFileStays)
{
    using testsupport::FailingWrites;
    FailingWrites& disk = failingDisk;
    QStringList lines;
    for (int average = 10; average <= 99; ++average)
        lines << cspLine("O", "1", QString::number(average), QString::number(average % 5 + 1), "0.5");
    const QStringList file = cspFile(lines);
    storeCsp("K", 20, 0.5);
    addStatus({24, 61010});
    const struct {
        const char* name;
        std::function<void()> fault;
        const char* cause;
    } cases[] = {
        {"a write of the commit failing", [&] { disk.failWrite(3); }, "a write to the disk failed"},
        {"a disk full from the commit's first write",
            [&] { disk.failWrite(1, FailingWrites::Fault::DiskFull, FailingWrites::Times::FromThere); }, "the disk is full"},
        {"the commit's sync failing", [&] { disk.failSync(1); }, "a write to the disk failed"},
        {"a rollback inside rows inserted together",
            [&] {
                execute("CREATE TRIGGER refuse BEFORE INSERT ON BRL_SD_CSP_NEW WHEN NEW.AVG_CLASS_ENROLL_SIZE = 45 "
                        "BEGIN SELECT RAISE(ROLLBACK, 'rolled back by the test'); END");
            },
            "rolled back by the test"},
    };
    const QStringList rows = dump("BRL_SD_CSP_NEW");
    const QStringList status = dump("LEA_FORMS_STATUS");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fault();
        const auto log = import(file);
        disk.heal();
        execute("DROP TRIGGER IF EXISTS refuse");
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->contains("\r\nThe import failed: the database could not write the file: " + QString(c.cause)))
            << log->toStdString();
        EXPECT_EQ(log->count("The import failed"), 1) << log->toStdString();
        EXPECT_TRUE(log->endsWith("\r\nImport Operation Stopped: nothing was written.")) << log->toStdString();
        EXPECT_EQ(dump("BRL_SD_CSP_NEW"), rows);
        EXPECT_EQ(dump("LEA_FORMS_STATUS"), status);
    }
    const auto log = import(file);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains(summary(0, int(lines.size()), 0))) << log->toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW").toLong(), qint32(lines.size()) + 1);
}

// A write that fails once while the rows go in beside the checks of a
// long file ends the run there: the file is not written again another way
// (which would hold it whole in memory and say nothing of the failure).
TEST_F(TextImportWrite, AWriteFailingBesideTheChecksEndsTheRun)
{
    const int threads = exchange::setTextImportThreads(4); // the rows go in while the checks go on
    // Little memory for the page cache: its pages reach the disk while the rows go in.
    execute("PRAGMA soft_heap_limit = 300000");
    QStringList lines;
    for (int r = 0; r < 12000; ++r)
        lines << cspLine("F", QString::number(r % 2), QString::number(r + 1), "4", QString::number(r % 7) + ".5");
    const QStringList rows = dump("BRL_SD_CSP_NEW");
    failingDisk.failWrite(3);
    const auto failed = import(cspFile(lines));
    const int failures = failingDisk.failures();
    failingDisk.heal();
    const bool unchanged = dump("BRL_SD_CSP_NEW") == rows;
    const auto again = import(cspFile(lines));
    execute("PRAGMA soft_heap_limit = 0");
    exchange::setTextImportThreads(threads);

    EXPECT_EQ(failures, 1);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->contains("\r\nThe import failed: the database could not write the file: a write to the disk failed"))
        << failed->toStdString();
    EXPECT_TRUE(failed->endsWith("\r\nImport Operation Stopped: nothing was written.")) << failed->toStdString();
    EXPECT_TRUE(unchanged);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->contains(summary(0, int(lines.size()), 0))) << again->toStdString();
}

// A database error that is not a refusal (here a trigger's function failing)
// ends the import as a failure of the database naming it, on one thread or
// beside the checks: never called a refusal, and never met again by rows
// written one by one or by the file written again another way. Nothing of
// the file stays.
TEST_F(TextImportWrite, ADatabaseErrorThatIsNoRefusalEndsTheImportWithoutARetry)
{
    ASSERT_EQ(plainErrorAdded, SQLITE_OK);
    QStringList longRun; // new rows of one district, inserted together in runs of 32 after the first
    for (int average = 10; average <= 99; ++average)
        longRun << cspLine("O", "1", QString::number(average), average == 45 ? "7" : QString::number(average % 5 + 1), "0.5");
    const struct {
        const char* name;
        QStringList lines;
        const char* trigger;
        int calls; // of the function, up to the error
    } cases[] = {
        {"rows inserted together", cspFile(longRun),
            "BEFORE INSERT ON BRL_SD_CSP_NEW BEGIN SELECT plainError(NEW.NO_CLASSES_SIZE); END", 1 + 32 + 3},
        {"a row written alone", cspFile({cspLine("K", "1", "22", "7", "0.5"), cspLine("O", "1", "21", "3", "0.5")}),
            "BEFORE INSERT ON BRL_SD_CSP_NEW BEGIN SELECT plainError(NEW.NO_CLASSES_SIZE); END", 1},
        {"a status row", cspFile({cspLine("K", "1", "22", "3", "0.5")}),
            "BEFORE INSERT ON LEA_FORMS_STATUS BEGIN SELECT plainError(7); END", 1},
    };
    const int threads = exchange::setTextImportThreads(1);
    const QStringList rows = dump("BRL_SD_CSP_NEW");
    const QStringList status = dump("LEA_FORMS_STATUS");
    for (const auto& c : cases) {
        for (const int threadCount : {1, 4}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(threadCount) + " threads");
            exchange::setTextImportThreads(threadCount);
            execute(QStringLiteral("CREATE TRIGGER plain ") + QLatin1String(c.trigger));
            plainErrorCalls = 0;
            const auto log = import(c.lines);
            execute("DROP TRIGGER plain");
            ASSERT_TRUE(log);
            EXPECT_TRUE(log->contains("\r\nThe import failed: the database could not write the file: a plain error of the test\r\n"))
                << log->toStdString();
            EXPECT_FALSE(log->contains("refused")) << log->toStdString();
            EXPECT_TRUE(log->endsWith("\r\nImport Operation Stopped: nothing was written.")) << log->toStdString();
            EXPECT_EQ(plainErrorCalls, c.calls);
            EXPECT_EQ(dump("BRL_SD_CSP_NEW"), rows);
            EXPECT_EQ(dump("LEA_FORMS_STATUS"), status);
        }
    }
    exchange::setTextImportThreads(threads);
}

// A fault of the program that stops the writing (rows inserted together that
// do not fit their statement) is no refusal of the database: beside the
// checks as on one thread, the run ends naming it, and the file is not
// written again another way, which would take it whole after all. Nothing of
// the file stays.
TEST_F(TextImportWrite, AFaultOfTheProgramInTheWritingEndsTheRunWithoutWritingTheFileAgain)
{
    ASSERT_EQ(plainErrorAdded, SQLITE_OK);
    QStringList lines; // new rows of one district: the first written alone, the next 32 together
    for (int average = 10; average < 50; ++average)
        lines << cspLine("O", "1", QString::number(average), QString::number(average % 5 + 1), "0.5");
    const QStringList file = cspFile(lines);
    // Counts the rows inserted; the function fails none (no row of 7 classes).
    execute("CREATE TRIGGER counted BEFORE INSERT ON BRL_SD_CSP_NEW BEGIN SELECT plainError(NEW.NO_CLASSES_SIZE); END");
    const int threads = exchange::setTextImportThreads(1);
    const QStringList rows = dump("BRL_SD_CSP_NEW");
    const QStringList status = dump("LEA_FORMS_STATUS");
    for (const int threadCount : {1, 4}) {
        SCOPED_TRACE(std::to_string(threadCount) + " threads");
        exchange::setTextImportThreads(threadCount);
        plainErrorCalls = 0;
        exchange::failRowsTogetherAt(1); // once: rows written again would go in
        const auto log = import(file);
        const int left = exchange::failRowsTogetherAt(0);
        EXPECT_EQ(left, 0) << "no rows were inserted together";
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->contains("\r\nThe import failed: the rows do not fit the statement\r\n")) << log->toStdString();
        EXPECT_FALSE(log->contains("refused")) << log->toStdString();
        EXPECT_TRUE(log->endsWith("\r\nImport Operation Stopped: nothing was written.")) << log->toStdString();
        EXPECT_EQ(plainErrorCalls, 1) << "the row before the rows inserted together, once";
        EXPECT_EQ(dump("BRL_SD_CSP_NEW"), rows);
        EXPECT_EQ(dump("LEA_FORMS_STATUS"), status);
    }
    execute("DROP TRIGGER counted");
    exchange::setTextImportThreads(threads);
}

// A read of the disk that fails once, whichever statement meets it (the
// head line's look-ups, a check's look-up or a line's opening question, a
// look-up of the writing, a row's insert, the import's start), on one thread
// and beside the checks: the run ends there as the database's failure under
// the writing ends it, the cause named in the log and no refusal of the file
// shown, and nothing of the file stays; the file is not written again another
// way. The page cache is kept small so that the statements read the file.
TEST_F(TextImportWrite, AReadFailingInTheChecksOrTheWritingEndsTheRunNamingIt)
{
    const int threads = exchange::setTextImportThreads(1);
    logOnAs("Dana Whitfield"); // the file brings in three districts: each district's rows are looked up apart
    QStringList lines;
    for (int r = 0; r < 600; ++r) {
        lines << cspLine("F", QString::number(r % 2), QString::number(r + 1), "4", QString::number(r % 7) + ".5", "0", "2",
                         QStringList{"61010", "61020", "61040"}[r / 200]);
    }
    const QStringList file = cspFile(lines);
    // The database before each import: a stored row of the first district.
    const auto storedBefore = [&] {
        execute("DELETE FROM BRL_SD_CSP_NEW");
        execute("DELETE FROM LEA_FORMS_STATUS");
        storeCsp("K", 20, 0.5);
        return dump("BRL_SD_CSP_NEW") + dump("LEA_FORMS_STATUS");
    };
    const QStringList before = storedBefore();
    const auto unchanged = [&] { return dump("BRL_SD_CSP_NEW") + dump("LEA_FORMS_STATUS") == before; };
    execute("PRAGMA soft_heap_limit = 300000");

    testsupport::AnsweringPrompter boxes; // what the run shows: nothing, for a run that ends in its log
    for (const int threadCount : {1, 4}) {
        SCOPED_TRACE(std::to_string(threadCount) + " threads");
        exchange::setTextImportThreads(threadCount);
        // The reads of the whole run, once.
        storedBefore();
        failingDisk.failRead(std::numeric_limits<int>::max());
        const auto whole = import(file);
        const int reads = failingDisk.reads();
        failingDisk.heal();
        ASSERT_TRUE(whole);
        ASSERT_TRUE(whole->contains(summary(0, int(lines.size()), 0))) << whole->toStdString();
        ASSERT_GT(reads, 20);

        int failed = 0;
        for (int n = 1; n <= reads; ++n) {
            SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads));
            storedBefore();
            boxes.texts.clear();
            failingDisk.failRead(n);
            const auto log = import(file);
            const int failures = failingDisk.failures();
            failingDisk.heal();
            if (!log) {
                ADD_FAILURE() << "a box in place of the log: " << boxes.texts.join("\n---\n").toStdString();
                continue;
            }
            EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n---\n").toStdString();
            if (failures == 0) { // a run of fewer reads (the cache kept other pages)
                EXPECT_TRUE(log->contains(summary(0, int(lines.size()), 0))) << log->toStdString();
                continue;
            }
            ++failed;
            EXPECT_EQ(failures, 1);
            EXPECT_TRUE(unchanged());
            EXPECT_TRUE(log->contains("\r\nThe import failed: the database could not write the file: a read from the disk failed "
                                      "(disk I/O error)\r\n"))
                << log->toStdString();
            EXPECT_TRUE(log->endsWith("\r\nImport Operation Stopped: nothing was written.")) << log->toStdString();
        }
        EXPECT_GT(failed, 20);
    }
    execute("PRAGMA soft_heap_limit = 0");
    exchange::setTextImportThreads(threads);
}

// Neighbouring lines that share some values and differ in others (a grade
// that changes and changes back, a whole number beside a fraction, a value
// the line before held): each stored row holds its own line's values.
TEST_F(TextImportWrite, EachRowHoldsItsOwnValuesWhereItsNeighboursShareSome)
{
    logOnAs("Dana Whitfield"); // its files bring in every district of the county
    const auto log = import(cspFile({cspLine("K", "1", "20", "3", "0.5"), cspLine("K", "1", "21", "3", "0.5"),
                                     cspLine("O", "1", "21", "3", "0.5"), cspLine("K", "0", "21", "4", "1"),
                                     cspLine("K", "0", "22", "7", "1"), cspLine("K", "", "22", "5", "1"),
                                     cspLine("F", "0", "225", "0", "12.5", "0", "2", "61020")}));
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains(summary(0, 7, 0))) << log->toStdString();
    auto rows = platform::db::Recordset::openDetached(
        core::gAdoUtils->Conn(), "SELECT SCHOOL_DISTRICT_ID || ' ' || GRADE || ' ' || quote(full_period) || ' ' || AVG_CLASS_ENROLL_SIZE "
                                 "|| ' ' || NO_CLASSES_SIZE || ' ' || FRACTION_IN_SESSION FROM BRL_SD_CSP_NEW ORDER BY rowid");
    QStringList stored;
    for (rows->recordCount() ? rows->moveFirst() : void(); rows->recordCount() && !rows->eof(); rows->moveNext())
        stored << rows->value(0).toString();
    EXPECT_EQ(stored, QStringList({"61010 K 1 20.0 3.0 0.5", "61010 K 1 21.0 3.0 0.5", "61010 O 1 21.0 3.0 0.5",
                                   "61010 K 0 21.0 4.0 1.0", "61010 K 0 22.0 7.0 1.0", "61010 K NULL 22.0 5.0 1.0",
                                   "61020 F 0 225.0 0.0 12.5"}));
}

// A long run of new rows of one district, inserted together in runs: every
// row is stored, in file order, keyed and numbered as the screens do.
TEST_F(TextImportWrite, ALongRunOfNewRowsIsStoredInFileOrder)
{
    QStringList lines;
    QStringList expected;
    for (int average = 10; average <= 99; ++average) {
        lines << cspLine("K", "1", QString::number(average), QString::number(average % 5 + 1), "0.5");
        expected << QStringLiteral("%1 %2.0").arg(average).arg(average % 5 + 1);
    }
    const auto log = import(cspFile(lines));
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains(summary(0, int(expected.size()), 0))) << log->toStdString();
    auto rows = platform::db::Recordset::openDetached(
        core::gAdoUtils->Conn(), "SELECT CAST(AVG_CLASS_ENROLL_SIZE AS INTEGER) || ' ' || NO_CLASSES_SIZE FROM BRL_SD_CSP_NEW ORDER BY rowid");
    QStringList stored;
    for (rows->recordCount() ? rows->moveFirst() : void(); rows->recordCount() && !rows->eof(); rows->moveNext())
        stored << rows->value(0).toString();
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(scalar("SELECT MAX(rowid) FROM BRL_SD_CSP_NEW").toLong(), qint32(expected.size()));
    for (const auto& [stored, computed] : storedAndComputedKeys("BRL_SD_CSP_NEW"))
        EXPECT_EQ(stored, computed);
    EXPECT_EQ(scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 24").toLong(), qint32(expected.size()));
    EXPECT_EQ(scalar("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 24").toLong(),
              groupNumber("BRL_SD_CSP_NEW", 61010));
}

// A status row the database refuses fails the file as a refused row does:
// the log names the LEA the status row is kept under and the database's
// reason, without the statement.
TEST_F(TextImportWrite, AnImportThatStopsWritesNothingAndSaysSo)
{
    storeCsp("K", 20, 0.5);
    execute("CREATE TRIGGER refuse BEFORE INSERT ON LEA_FORMS_STATUS BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    const QStringList before = dump("BRL_SD_CSP_NEW");
    prompter.expect(PromptKind::YesNoAll, Answer::Yes);
    const auto log = import(cspFile({cspLine("K", "1", "20", "3", "0.5"), cspLine("O", "1", "21", "3", "0.5")}));
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains(
        "\r\nThe import failed: the database refused the status row of LEA 51-61010-0: refused by the test\r\n"))
        << log->toStdString();
    EXPECT_FALSE(log->contains("LEA_FORMS_STATUS")) << log->toStdString();
    EXPECT_TRUE(log->endsWith("\r\n\r\nImport Operation Stopped: nothing was written.")) << log->toStdString();
    EXPECT_EQ(dump("BRL_SD_CSP_NEW"), before);
}

// Every refused file changes nothing; after the one failure message it names
// the line and the reason, a row of another year, period or county (the
// message's first criterion) as well.
TEST_F(TextImportWrite, RefusedFilesChangeNothingAndSayWhy)
{
    storeCsp("K", 20, 0.5);
    const QString good = cspLine("K", "1", "20", "3", "0.5");
    const QString head = headOf("BRL_SD_CSP_NEW");
    const auto withValues = [](const QMap<QString, QString>& values) {
        QMap<QString, QString> all = {{"SCHOOL_DISTRICT_ID", "61010"}, {"COUNTY_ID", "51"}, {"FISCAL_YEAR", "2017"},
            {"PERIOD_ID", "2"}, {"SCHOOL_ID", "0"}, {"GRADE", "K"}, {"full_period", "1"}, {"AVG_CLASS_ENROLL_SIZE", "20"},
            {"NO_CLASSES_SIZE", "3"}, {"FRACTION_IN_SESSION", "0.5"}};
        all.insert(values);
        return lineOf("BRL_SD_CSP_NEW", all);
    };
    const struct {
        const char* name;
        QStringList lines;
        qint32 line;        // the line the message names (0: the file as a whole)
        const char* reason; // a part of the reason it gives
    } cases[] = {
        {"an empty file", {}, 0, "the file is empty"},
        {"a head line without a comma", {"BRL_SD_CSP_NEW", good}, 1, "no comma"},
        {"a section that only follows its program", {headOf("InfantFundingAllocation")}, 1, "only follows its program"},
        {"an unknown form code", {"NOSUCH,A", "NOSUCH,1"}, 1, "\"NOSUCH\" is not a program"},
        {"the LEA directory as form code", {"KIV_LEAS,FISCAL_YEAR", "KIV_LEAS,2017"}, 1, "\"KIV_LEAS\" is not a program"},
        {"the forms catalogue as form code", {"OZR_MULV_FORMS,FORM_NO", "OZR_MULV_FORMS,21"}, 1, "\"OZR_MULV_FORMS\" is not a program"},
        {"the export groups as form code", {"EXPORT_FILE_INFO,A", "EXPORT_FILE_INFO,NSS"}, 1, "\"EXPORT_FILE_INFO\" is not a program"},
        {"a table name with statement text", {"BRL_SD_CSP_NEW; DROP TABLE KIV_LEAS,A", good}, 1, "is not a program"},
        {"a UTF-8 byte-order mark", {QStringLiteral("\u00EF\u00BB\u00BF") + head, good}, 1, "byte-order mark"},
        {"a NUL byte in the head line", {head + QChar(0), good}, 1, "NUL byte"},
        {"a NUL byte in a value", cspFile({good, QString(good).replace(",K,", QStringLiteral(",K") + QChar(0) + ",")}), 3, "NUL byte"},
        // Nothing is quoted in a text data file: a quote is a character of its
        // value, the line is split at every comma, and the value refused is
        // the one with the quote, for its column.
        {"an unbalanced quote", cspFile({QString(good).replace(",20,", ",\"20,")}), 2,
            "the value \"\\\"20\" does not fit the column AVG_CLASS_ENROLL_SIZE"},
        {"a grade with a quote", cspFile({QString(good).replace(",K,", ",\"K,")}), 2, "the grade \"\\\"K\""},
        {"a line with one value more", cspFile({good + ",1"}), 2, "more than the"},
        {"a line with one value fewer", cspFile({good.left(good.lastIndexOf(','))}), 2, "fewer than the"},
        {"a blank line", cspFile({good, " "}), 3, "the line is empty"},
        {"a line of only the table name", cspFile({"BRL_SD_CSP_NEW,"}), 2, "the line is empty"},
        {"a district id that is no number", cspFile({QString(good).replace("61010", "61O10")}), 2, "61O10"},
        {"a value that does not convert", cspFile({cspLine("F", "1", "many", "3", "0.5")}), 2, "\"many\" does not fit"},
        {"a district of another county", cspFile({cspLine("K", "1", "20", "3", "0.5", "0", "2", "62010")}), 2,
            "district \"62010\" is not in the LEA directory"},
        {"an 8-digit average", cspFile({cspLine("F", "1", "12345678", "3", "0.5")}), 2,
            "AVG_CLASS_ENROLL_SIZE \"12345678\" is longer than 7 characters"},
        {"an 8-digit fraction", cspFile({cspLine("F", "1", "20", "3", "12345678.5")}), 2,
            "FRACTION_IN_SESSION \"12345678.5\" has more than 7 characters before"},
        {"a 9-digit class count", cspFile({cspLine("K", "1", "20", "123456789", "0.5")}), 2,
            "NO_CLASSES_SIZE \"123456789\" is longer than 4 characters"},
        {"a failing row after a good one", cspFile({good, cspLine("X", "1", "20", "3", "0.5")}), 3, "the grade \"X\""},
        {"a grade of 1 MB", cspFile({cspLine(QString(1 << 20, QLatin1Char('X')), "1", "20", "3", "0.5")}), 2,
            "XXXXXXXXXX\u2026\" (1048576 characters) is none of"},
        {"control characters in a value", cspFile({cspLine("K", "1", "2\a\x1b\x7f" "0", "3", "0.5")}), 2,
            "the value \"2\\x07\\x1B\\x7F0\" does not fit the column AVG_CLASS_ENROLL_SIZE"},
        {"a row of another period", cspFile({good, cspLine("K", "1", "22", "3", "0.5", "0", "1")}), 3,
            "class size penalties are P-2 lines"},
        {"a row of another year", cspFile({good, withValues({{"FISCAL_YEAR", "2016"}})}), 3,
            "the row is not of the working fiscal year and period"},
        {"a row of another county", cspFile({withValues({{"COUNTY_ID", "52"}})}), 2, "the row is not of the working county"},
    };
    const QStringList before = dump("BRL_SD_CSP_NEW") + dump("LEA_FORMS_STATUS");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t shown = prompter.prompts().size();
        prompter.expect(PromptKind::Message);
        EXPECT_FALSE(import(c.lines));
        ASSERT_EQ(prompter.prompts().size(), shown + 1);
        const QString message = prompter.prompts().back().text;
        ASSERT_TRUE(message.startsWith(exchange::importFailureMessage())) << message.toStdString();
        const QString why = message.mid(exchange::importFailureMessage().size());
        const QString where = c.line > 0 ? QStringLiteral("\r\nLine %1: ").arg(c.line) : QStringLiteral("\r\n");
        EXPECT_TRUE(why.startsWith(where)) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.reason))) << why.toStdString();
        EXPECT_TRUE(why.endsWith(QLatin1Char('.'))) << why.toStdString();
        EXPECT_LE(why.size(), 300);
        EXPECT_EQ(dump("BRL_SD_CSP_NEW") + dump("LEA_FORMS_STATUS"), before);
    }
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(exchange::runTextImport(scratch.filePath("none.txt"), start));
    EXPECT_EQ(prompter.prompts().back().text, "Import file is not available");
}

// A program that takes no further section reads none: the sections after
// its End line are not read, and the log names each.
TEST_F(TextImportWrite, SectionsAfterAProgramThatTakesNoneAreNamedInTheLogAsNotRead)
{
    // Alder Creek takes part in the correctional facilities program, so that screen opens there.
    execute("UPDATE KIV_LEAS SET AICFParticipant = -1 WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");
    const QMap<QString, QString> key{{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
        {"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "0"}};
    QMap<QString, QString> aicf = key;
    aicf.insert({{"AdultsInCorrectionalFacilities", "5"}, {"AICFParticipation", "1"}});
    QMap<QString, QString> nss = key;
    nss.insert("SCHOOL_ID", "5130101");
    const auto log = import({headOf("AICF"), lineOf("AICF", aicf), "End", headOf("NSS"), lineOf("NSS", nss), "End",
        headOf("ATT_SD"), lineOf("ATT_SD", key), "End"});
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains("\r\nSection after the last section its program takes, not read: NSS\r\n"
                              "Section after the last section its program takes, not read: ATT_SD\r\n"))
        << log->toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AICF").toLong(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NSS").toLong(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ATT_SD").toLong(), 0);
}

// Rows written as a screen writes them, put into a text data file, removed
// and imported again: the same rows, keys and certificate numbers.
TEST_F(TextImportWrite, ATextExportImportsBackToTheSameRowsAndNumbers)
{
    struct Program {
        const char* table;
        qint32 formNo;
    };
    for (const Program program : {Program{"ATT_SD", 21}, Program{"BRL_SD_CSP_NEW", 24}}) {
        const QString t = QLatin1String(program.table);
        if (t == "ATT_SD") {
            execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RegularADA_GradesTKTO3, "
                    "RegularADA_Total) VALUES (2017, 2, 51, 61010, 0, 120.25, 300.5)");
        } else {
            storeCsp("K", 20, 0.5);
            storeCsp("F", 250, 12.5);
        }
        // Keys and the status row as the screen leaves them.
        auto rows = platform::db::Recordset::openDetached(core::gAdoUtils->Conn(), "SELECT * FROM " + t);
        entry::modCOE::SetCertKeysInRs(t, *rows, false);
        rows->updateBatch(core::gAdoUtils->Conn());
        const qint32 number = groupNumber(t, 61010);
        // The same rows, whatever order the file lists them in.
        QStringList stored = dump(t);
        stored.sort();

        // The file the main window's text export writes for the district.
        exchange::AsciiExportRequest request;
        request.displayName = t;
        request.formCode = t;
        request.formNo = program.formNo;
        request.leas = {leaRow(61010)};
        request.year = 2017;
        request.period = 2;
        request.userGroup = 2;
        request.path = scratch.filePath(t + QStringLiteral(".txt"));
        ASSERT_TRUE(exchange::ExportAsciiFile(core::gAdoUtils->Conn(), request).rowsExported) << program.table;

        execute("DELETE FROM " + t);
        ASSERT_TRUE(exchange::runTextImport(request.path, start)) << program.table;
        QStringList imported = dump(t);
        imported.sort();
        EXPECT_EQ(imported, stored) << program.table;
        EXPECT_EQ(scalar("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND SCHOOL_DISTRICT_ID = 61010",
                         {program.formNo}).toLong(), number) << program.table;
    }
}

TEST_F(TextImportWrite, AnImportClearsTheEditChecksOfDependentForms)
{
    addStatus({115, 61010});
    addStatus({115, 61020});
    ASSERT_TRUE(import({headOf("ATT_SD"), lineOf("ATT_SD", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                                                          {"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "0"}})}));
    EXPECT_TRUE(scalar("SELECT LAST_EDIT_CHECK_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = 115 AND SCHOOL_DISTRICT_ID = 61010").isNull());
    EXPECT_FALSE(scalar("SELECT LAST_EDIT_CHECK_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = 115 AND SCHOOL_DISTRICT_ID = 61020").isNull());
}

// Closing the import dialog while a file is written asks whether to stop;
// stopped, the run writes nothing, says so, and the dialog then closes.
TEST_F(TextImportWrite, ClosingTheDialogDuringARunAsksAndStopsItWritingNothing)
{
    storeCsp("K", 20, 0.5);
    const QStringList before = dump("BRL_SD_CSP_NEW");
    const QString path = fileOf(cspFile({cspLine("K", "1", "20", "3", "0.5"), cspLine("O", "1", "21", "3", "0.5")}));
    exchange::frmImportAscii dialog;
    dialog.show();
    // The overwrite question comes while the run writes: the user closes the dialog then.
    class ClosingPrompter final : public platform::ui::Prompter {
    public:
        explicit ClosingPrompter(exchange::frmImportAscii& dialog, const QString& path) : m_dialog(dialog), m_path(path) {}
        platform::ui::PromptResult show(const platform::ui::Prompt& prompt) override
        {
            asked.push_back(prompt.kind);
            if (prompt.kind == PromptKind::OpenFile)
                return {Answer::Ok, m_path};
            if (prompt.kind == PromptKind::YesNoAll)
                m_dialog.close();
            return {Answer::Yes, {}};
        }
        std::vector<PromptKind> asked;

    private:
        exchange::frmImportAscii& m_dialog;
        QString m_path;
    } closing(dialog, path);
    platform::ui::setPrompter(&closing);
    dialog.cmdAction->click();
    platform::ui::setPrompter(&prompter);
    EXPECT_EQ(closing.asked, (std::vector<PromptKind>{PromptKind::OpenFile, PromptKind::YesNoAll, PromptKind::YesNo}));
    ASSERT_FALSE(shownLogs.isEmpty());
    EXPECT_TRUE(shownLogs.last().contains("The import stopped: the user stopped the import")) << shownLogs.last().toStdString();
    EXPECT_TRUE(shownLogs.last().endsWith("Import Operation Stopped: nothing was written.")) << shownLogs.last().toStdString();
    EXPECT_EQ(dump("BRL_SD_CSP_NEW"), before);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(app::runGoingOn());
}

// Charter basic aid rows of a district whose charter school the district
// fills in are keyed under the county office, row by row as the screens key
// them, whatever district the working context is on; another charter
// school's rows under its own district. Each district's user brings in its
// own charter school's rows: the filled-in charter school is on no county
// office's list.
TEST_F(TextImportWrite, CharterBasicAidRowsAreKeyedAndNumberedAsTheScreensDo)
{
    execute("INSERT INTO CONTACTS (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR) "
            "VALUES (91, 'Brightwater Clerk', 3, 51, 61020, 0, 2017)");
    // Brightwater (61020) fills in its charter school's supplement; Quarry Hill (61040) does not.
    const auto csBa = [&](const char* district, const char* school, const char* resDistrict) {
        return lineOf("CS_BA", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_DISTRICT_ID", district},
                                {"SCHOOL_ID", school}, {"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", resDistrict}});
    };
    const struct {
        const char* contact;
        QStringList file;
    } files[] = {
        {"Brightwater Clerk", {headOf("CS_BA"), csBa("61020", "5130071", "61010"), csBa("61020", "5130071", "61030")}},
        {"Marcus Ocampo", {headOf("CS_BA"), csBa("61040", "5130031", "61020"), csBa("61040", "5130031", "61010")}},
    };
    for (const qint32 working : {61020, 61010}) {
        execute("DELETE FROM CS_BA");
        execute("DELETE FROM LEA_FORMS_STATUS");
        for (const auto& [contact, file] : files) {
            actAs(contact);
            core::gGlobalParam.DistrictID = working;
            ASSERT_TRUE(import(file)) << working;
        }
        const auto keys = storedAndComputedKeys("CS_BA");
        ASSERT_EQ(keys.size(), 4u) << working;
        for (const auto& [stored, computed] : keys)
            EXPECT_EQ(stored, computed) << working;
        for (const auto& [district, school] : {std::pair{61020, 5130071}, std::pair{61040, 5130031}}) {
            auto rows = platform::db::Recordset::openDetached(
                core::gAdoUtils->Conn(), "SELECT * FROM CS_BA WHERE SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?", {district, school});
            const qint32 screens = entry::modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(core::clsGlobalParam(), "CS_BA"));
            EXPECT_EQ(scalar("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 50 AND SCHOOL_DISTRICT_ID = ? "
                             "AND SCHOOL_ID = ?", {district, school}).toLong(), screens)
                << working << " " << district;
        }
    }
    // The filled-in charter's rows are keyed under the county office, the other charter's under its own district.
    const core::clsMyCRC32 crc;
    EXPECT_EQ(scalar("SELECT CERT_KEY FROM CS_BA WHERE SCHOOL_DISTRICT_ID = 61020 AND RES_SCHOOL_DISTRICT_ID = 61010").toLong(),
              crc.GetCRC32("201725110512513007151" "61010"));
    EXPECT_EQ(scalar("SELECT CERT_KEY FROM CS_BA WHERE SCHOOL_DISTRICT_ID = 61040 AND RES_SCHOOL_DISTRICT_ID = 61020").toLong(),
              crc.GetCRC32("2017251610405130031" "51" "61020"));
}

// The LEA a program's screen opens on (a charter school's programs on the
// school, a SELPA's on the SELPA, the others on the district or county
// office), and the school its rows carry there.
struct ProgramLea {
    const char* form;
    qint32 district;
    qint32 school;
    qint32 rowSchool;
};

constexpr ProgramLea ProgramLeas[] = {
    {"ATT_SD", 61010, 0, 0}, {"ATT_SD_BS", 61010, 0, 0}, {"ATT_SD_SUPP", 61010, 0, 0}, {"ATT_SD_BAOE", 61010, 0, 0},
    {"BRL_SD_CSP_NEW", 61010, 0, 0}, {"ADATRANSFER", 61010, 0, 0}, {"NSS", 61010, 0, 6101002}, {"AICF", 61010, 0, 0},
    {"MIGRANTCERT", 61010, 0, 0}, {"SDTOLVERNDATAAUDITADJ", 61010, 0, 0},
    {"ATTCOE", 10512, 0, 0}, {"ATTCOEDISTFUNDADA", 10512, 0, 0}, {"SELPAADAALLOC", 10512, 0, 0},
    {"FOSTERYOUTHNSHS", 10512, 0, 0}, {"COUNTYTOLVERNDATAADJ", 10512, 0, 0}, {"COUNTYTOLVERNDATAAUDITADJ", 10512, 0, 0},
    {"TAX", 10512, 0, 0}, {"TAXMISC", 10512, 0, 0}, {"SPEDTAXALLOC", 10512, 0, 0},
    {"CHARTERSTATUS", 61010, 5130041, 5130041}, {"ATTCS", 61010, 5130041, 5130041},
    {"ATTCSACD", 61050, 5130061, 5130061}, {"ATTCSFUNDADA", 10512, 5130021, 5130021},
    {"ATTCOECS", 10512, 5130021, 5130021}, {"CS_BA", 61040, 5130031, 5130031},
    {"CHARTERTOLVERNDATAADJ", 10512, 5130021, 5130021}, {"CHARTERTOLVERNDATAAUDITADJ", 61010, 5130041, 5130041},
    {"CHARTERPHYSICALLOCATION", 61010, 5130041, 5130041}, {"ATT_CS_BG_U", 61010, 5130041, 5130041},
    {"SECOSTPOOL", 61040, 5199001, 5199001}, {"INFANTFUNDING", 61040, 5199001, 5199001},
    {"SELPAMENTALHEALTH", 61040, 5199001, 5199001},
};

// A checked file of one row of the program for the LEA: its key columns
// set, every other column 0.
exchange::CheckedTextFile oneRowFile(const QString& form, qint32 district, qint32 school)
{
    exchange::CheckedTextFile file;
    file.formName = form;
    file.main.table = form;
    file.main.storageTable = form;
    file.main.columns = platform::db::Catalog(core::gAdoUtils->Conn()).columns(form);
    std::vector<Value> row;
    for (const auto& column : file.main.columns) {
        const QString name = column.name.toUpper();
        row.push_back(name == "FISCAL_YEAR" ? Value(2017)
                      : name == "PERIOD_ID" ? Value(2)
                      : name == "COUNTY_ID" ? Value(51)
                      : name == "SCHOOL_DISTRICT_ID" ? Value(district)
                      : name == "SCHOOL_ID" ? Value(school)
                      : name == "CERT_KEY" ? Value::null()
                                           : Value(0));
    }
    file.main.rows.push_back(row);
    file.main.lines.push_back(2);
    return file;
}

// Every program a text data file may hold keeps its status row where its
// screen's save keeps it: under the LEA the screen opens on.
TEST_F(TextImportWrite, EachProgramsStatusRowIsWhereItsScreenWritesIt)
{
    QStringList listed;
    for (const ProgramLea& p : ProgramLeas)
        listed << QLatin1String(p.form);
    QStringList programs; // the forms whose table may head a text data file
    const platform::db::Catalog catalog(core::gAdoUtils->Conn());
    auto forms = platform::db::Recordset::openDetached(core::gAdoUtils->Conn(), "SELECT FORM_NAME FROM OZR_MULV_FORMS");
    for (forms->moveFirst(); !forms->eof(); forms->moveNext()) {
        const QString form = forms->value(0).toString();
        if (catalog.hasColumn(form, "SCHOOL_ID") && catalog.hasColumn(form, "CERT_KEY"))
            programs << form;
    }
    listed.sort();
    programs.sort();
    ASSERT_EQ(listed, programs);

    for (const ProgramLea& p : ProgramLeas) {
        SCOPED_TRACE(p.form);
        const qint32 formNo = scalar("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE FORM_NAME = ?", {p.form}).toLong();
        execute("DELETE FROM LEA_FORMS_STATUS");
        core::clsGlobalParam screen = core::gGlobalParam;
        screen.FormNo = formNo;
        screen.DistrictID = p.district;
        screen.SchoolId = p.school;
        screen.CertKey = 1;
        screen.NumRecord = 1;
        screen.LastModifiedDate = start;
        ASSERT_TRUE(entry::modCOE::UpdateCOEFormsStatus(screen, false));
        const Value screens = scalar("SELECT SCHOOL_ID FROM LEA_FORMS_STATUS WHERE FORM_NO = ?", {formNo});
        ASSERT_FALSE(screens.isNull());

        execute("DELETE FROM LEA_FORMS_STATUS");
        const exchange::TextImportOutcome outcome
            = exchange::ImportRows(oneRowFile(p.form, p.district, p.rowSchool), core::gAdoUtils->Conn(), start);
        ASSERT_EQ(outcome.mintCopied, 1);
        EXPECT_EQ(dump("LEA_FORMS_STATUS").size(), 1);
        EXPECT_EQ(scalar("SELECT SCHOOL_ID FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND SCHOOL_DISTRICT_ID = ?",
                         {formNo, p.district}).toLong(), screens.toLong());
    }
}

// A charter's adjustments imported once their status row is kept under the
// school: the row an earlier import left under the district is taken over,
// a row the district's own rows stand behind (or a placeholder) is left.
TEST_F(TextImportWrite, TheSchoolsStatusRowTakesOverTheOneAnEarlierImportLeftUnderTheDistrict)
{
    const QString form = "CHARTERTOLVERNDATAADJ";
    struct Case {
        const char* name;
        std::function<void()> before;
        std::vector<qint32> schools; // of the program's status rows afterwards
    };
    const std::vector<Case> cases = {
        {"a row left under the district", [&] { addStatus({516, 10512, 0}); }, {5130021}},
        {"that row beside the school's own", [&] { addStatus({516, 10512, 0}); addStatus({516, 10512, 5130021}); },
         {5130021}},
        {"a row of the district's own rows",
         [&] { exchange::ImportRows(oneRowFile(form, 10512, 0), core::gAdoUtils->Conn(), start); }, {0, 5130021}},
        {"a placeholder under the district", [&] { addStatus({516, 10512, 0, Value::null(), 0, Value::null()}); },
         {0, 5130021}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM LEA_FORMS_STATUS");
        execute("DELETE FROM " + form);
        c.before();
        const exchange::TextImportOutcome outcome
            = exchange::ImportRows(oneRowFile(form, 10512, 5130021), core::gAdoUtils->Conn(), start);
        ASSERT_EQ(outcome.mintCopied, 1);
        std::vector<qint32> schools;
        auto rows = platform::db::Recordset::openDetached(
            core::gAdoUtils->Conn(), "SELECT SCHOOL_ID FROM LEA_FORMS_STATUS WHERE FORM_NO = 516 ORDER BY SCHOOL_ID");
        for (rows->recordCount() ? rows->moveFirst() : void(); rows->recordCount() && !rows->eof(); rows->moveNext())
            schools.push_back(rows->value(0).toLong());
        EXPECT_EQ(schools, c.schools);
        EXPECT_EQ(scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 516 AND SCHOOL_ID = 5130021").toLong(), 1);
    }
}

// The wait window counts the rows gone through: a row skipped at the
// user's No is not called written.
TEST_F(TextImportWrite, TheWaitWindowDoesNotCallASkippedRowWritten)
{
    storeCsp("K", 20, 0.5);
    storeCsp("F", 250, 12.5);
    class ShowingPrompter final : public platform::ui::Prompter {
    public:
        platform::ui::PromptResult show(const platform::ui::Prompt&) override
        {
            shown << app::modMain::waitMessage();
            return {Answer::No, {}};
        }
        QStringList shown; // the wait window's text at each question
    } showing;
    const qint64 delay = app::setRunProgressDelay(0);
    platform::ui::setPrompter(&showing);
    const auto log = import(cspFile({cspLine("K", "1", "20", "3", "0.5"), cspLine("F", "1", "250", "3", "12.5")}));
    platform::ui::setPrompter(&prompter);
    app::setRunProgressDelay(delay);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains(summary(2, 0, 0))) << log->toStdString();
    ASSERT_EQ(showing.shown.size(), 2);
    EXPECT_EQ(showing.shown[1].toStdString(), "Rows gone through: 1 of 2");
}

class InfantFundingImport : public TextImportWrite {
protected:
    void SetUp() override
    {
        TextImportWrite::SetUp();
        logOnAs("Helen Stroud"); // the SELPA
        execute("UPDATE KIV_LEAS SET AllocationProgram = -1 WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");
    }
    static QMap<QString, QString> key(QMap<QString, QString> more = {})
    {
        more.insert("FISCAL_YEAR", "2017");
        more.insert("PERIOD_ID", "2");
        more.insert("COUNTY_ID", "51");
        more.insert("SCHOOL_DISTRICT_ID", "61040");
        more.insert("SCHOOL_ID", "5199001");
        return more;
    }
    QStringList file()
    {
        return {headOf("INFANTFUNDING"), lineOf("INFANTFUNDING", key({{"InOpSDC1", "10"}})), "End",
                headOf("InfantFundingAllocation"),
                lineOf("InfantFundingAllocation", key({{"SelpaAuDist", "61010"}, {"SelpaAuDistSchoolId", "0"}}), "2"),
                lineOf("InfantFundingAllocation", key({{"SelpaAuDist", "61030"}, {"SelpaAuDistSchoolId", "0"}}), "3"), "End",
                headOf("InfantFundingTransfer"),
                lineOf("InfantFundingTransfer", key({{"SelpaAU", "61040"}, {"SelpaAuSchoolId", "5199001"}, {"SelpaDist", "61010"},
                                                     {"SelpaDistSchoolId", "0"}, {"TrType", "1"},
                                                     {"SelpaAuName", "Marrowmere Regional SELPA"},
                                                     {"SelpaDistrictName", "Alder Creek Elementary School District"}}),
                    "4")};
    }
    qint32 groupOf(const char* table)
    {
        auto rows = platform::db::Recordset::openDetached(core::gAdoUtils->Conn(), QStringLiteral("SELECT * FROM ") + table);
        return entry::modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(core::clsGlobalParam(), table));
    }
};

TEST_F(InfantFundingImport, TheSectionsFollowTheProgramAndTheStatusCarriesTheCombinedKey)
{
    const auto log = import(file());
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains(summary(0, 4, 0, "Infant Funding"))) << log->toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM InfantFundingAllocation").toLong(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM InfantFundingTransfer").toLong(), 1);
    const QString text = QString::number(groupOf("InfantFunding")) + QString::number(groupOf("InfantFundingAllocation"))
        + QString::number(groupOf("InfantFundingTransfer"));
    EXPECT_EQ(scalar("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND SCHOOL_ID = 5199001").toLong(),
              core::clsMyCRC32().GetCRC32(text));
    EXPECT_EQ(scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND SCHOOL_ID = 5199001").toLong(), 4);
    for (const auto& [stored, computed] : storedAndComputedKeys("InfantFundingAllocation"))
        EXPECT_EQ(stored, computed);

    // Again: the sections replace their rows without a question once the main row is overwritten.
    prompter.expect(PromptKind::YesNoAll, Answer::Yes);
    const auto again = import(file());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->contains(summary(0, 0, 4, "Infant Funding"))) << again->toStdString();
}

// The transfer section is the last the program takes: a section after it is
// not read, and the log names it.
TEST_F(InfantFundingImport, ASectionAfterTheTransferSectionIsNamedInTheLogAsNotRead)
{
    const QStringList lines = file() + QStringList{"End", file()[3], file()[4]};
    const auto log = import(lines);
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains("\r\nSection after the last section its program takes, not read: InfantFundingAllocation\r\n"))
        << log->toStdString();
    EXPECT_TRUE(log->contains(summary(0, 4, 0, "Infant Funding"))) << log->toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM InfantFundingAllocation").toLong(), 2);
}

TEST_F(InfantFundingImport, DecliningEveryMainRowSkipsTheSections)
{
    ASSERT_TRUE(import({file()[0], file()[1]}));
    const QStringList statusBefore = dump("LEA_FORMS_STATUS");
    prompter.expect(PromptKind::YesNoAll, Answer::No);
    const auto log = import(file());
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains(summary(4, 0, 0, "Infant Funding"))) << log->toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM InfantFundingAllocation").toLong(), 0);
    EXPECT_EQ(dump("LEA_FORMS_STATUS"), statusBefore);
}

TEST_F(InfantFundingImport, ASectionThatFailsItsChecksIsNamedInTheLog)
{
    QStringList lines = file();
    lines[5].replace(",61030,0,", ",61060,0,"); // a member district that is closed
    const auto log = import(lines);
    ASSERT_TRUE(log);
    // The reading ends at the skipped section: the transfer section after it is named, not read.
    EXPECT_TRUE(log->contains("\r\nSection skipped, it failed its checks: InfantFundingAllocation (line 6: the row's LEA "
                              "is not in the LEA directory)\r\nSection after the skipped section, not read: "
                              "InfantFundingTransfer\r\n"))
        << log->toStdString();
    EXPECT_TRUE(log->contains(summary(0, 1, 0, "Infant Funding"))) << log->toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM InfantFunding").toLong(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM InfantFundingAllocation").toLong(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM InfantFundingTransfer").toLong(), 0);
}

// A row of a section that follows the program, refused by the database,
// fails the file as a row of the program does: the program's row, the
// sections' rows and the status row are not written.
TEST_F(InfantFundingImport, ARefusedRowOfAFollowingSectionFailsTheWholeFile)
{
    execute("CREATE TRIGGER refuse BEFORE INSERT ON InfantFundingAllocation WHEN NEW.SelpaAuDist = 61030 "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    const QStringList status = dump("LEA_FORMS_STATUS");
    const auto log = import(file());
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains("\r\nThe import failed: the database refused the row of Line 6: refused by the test\r\n"))
        << log->toStdString();
    EXPECT_TRUE(log->endsWith("\r\nImport Operation Stopped: nothing was written.")) << log->toStdString();
    for (const char* table : {"InfantFunding", "InfantFundingAllocation", "InfantFundingTransfer"})
        EXPECT_TRUE(dump(table).isEmpty()) << table;
    EXPECT_EQ(dump("LEA_FORMS_STATUS"), status);
}

} // namespace
