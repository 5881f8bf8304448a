/*
 * Exercises the import of a text file into the reference tables, from splitting one line up to a
 * run killed midway. A file consists of sections, a heading with table name and comma followed by
 * rows, and closes with "End,". The import makes two passes: a check that can refuse the whole
 * file, then the writing, where a bad section fails by itself. Tests go through the window, with
 * scripted prompts and collected status reports, or drive ReferenceTableRefresh directly, where
 * checkFile must come first because importFile needs the encoding it found. Table dumps taken
 * before and after a run show what it changed.
 */
#include "app/ReferenceFileFields.h"
#include "app/ReferenceTableRefresh.h"
#include "app/ReferenceTables.h"
#include "app/RunProgress.h"
#include "app/frmUpdateCDS.h"
#include "core/StatusWindow.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseBackup.h"
#include "platform/db/Statement.h"
#include "platform/ui/Hourglass.h"
#include "platform/value/Windows1252.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/FailingWrites.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <optional>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using app::ReferenceFileFields::CountColumns;
using app::ReferenceFileFields::GetColValue;
using platform::ui::Answer;
using platform::ui::PromptKind;

// Fixes the splitting rules that the row checks rest on. The count and the fields can differ:
// "a,b," counts 3, yet field 3 gives no value, while the empty middle field of "a,,c" is an empty
// text. Spaces around a field are kept, but a line of nothing but spaces counts 0.
TEST(ReferenceFileFields, CountAndSplitFieldsWithoutQuoting)
{
    // The last entry of fields in a case is the answer expected one past the last readable field,
    // so reading beyond the end is covered as well.
    const struct {
        const char* line;
        int count;
        std::vector<std::optional<QString>> fields; // fields 1, 2, ...; then one past the last
    } cases[] = {
        {"a,b,c", 3, {"a", "b", "c", std::nullopt}},
        {"a,,c", 3, {"a", "", "c", std::nullopt}},
        {" a , b", 2, {" a ", " b", std::nullopt}},
        {"a,b,", 3, {"a", "b", std::nullopt}}, // a final comma leaves the last field out
        {",", 2, {"", std::nullopt}},
        {"single", 1, {"single", std::nullopt}},
        {"   ", 0, {std::nullopt}},
        {"", 0, {std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CountColumns(c.line, ","), c.count);
        // Fields are numbered from 1, hence n + 1 for the index n.
        for (std::size_t n = 0; n < c.fields.size(); ++n)
            EXPECT_EQ(GetColValue(c.line, ",", int(n + 1)), c.fields[n]) << "field " << n + 1;
    }
    // An empty delimiter counts no columns. A semicolon yields no field even though the line holds
    // one, whereas a space splits the line just as a comma does.
    EXPECT_EQ(CountColumns("a,b", ""), 0);
    EXPECT_EQ(GetColValue("a;b", ";", 1), std::nullopt);
    EXPECT_EQ(GetColValue("a b", " ", 2), QString("b"));
}

// A row of KIV_LEAS in the file: the key, the district name and LEA_TYPE, the
// other 49 columns empty (left as they are).
QString leaRow(const QString& key, const QString& districtName, const QString& leaType = QString())
{
    // The table name, the four parts of the key and the next four values make 9 fields; padding
    // brings the row to 57. The key must have four comma-separated parts, empty ones included
    // ("2017,51,,0"), or the district name slides into another column.
    QStringList fields{"KIV_LEAS"};
    fields += key.split(',');
    fields << "" << districtName << "" << leaType;
    while (fields.size() < 57)
        fields << "";
    // Nothing is quoted, so a comma inside a name would add a field. Tests make a row too long by
    // simply appending ",extra" to this text.
    return fields.join(',');
}

// Base of the window-driven tests: it starts the program up to the logon screen, writes import
// files into a folder of its own and collects the status reports a run would show.
class ReferenceRefresh : public tests::ProgramFixture {
protected:
    // The base set-up and the start come first, since the window needs the running program; from
    // the last line on, status reports land in the list instead of a status window.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
        m_previousStatus = core::setStatusWindowHandler([this](const QString& text) { reports.append(text); });
    }

    // The earlier handler is put back before the base tears down, because the test's handler holds
    // a pointer to this fixture and must not outlive it.
    void TearDown() override
    {
        core::setStatusWindowHandler(m_previousStatus);
        ProgramFixture::TearDown();
    }

    // Lines are joined with CR LF and the last one gets its own. The text is written as Latin-1,
    // so a test with characters beyond that, or one about encodings, has to build its bytes itself
    // and use writeBytes.
    QString writeFile(const QStringList& lines, const QString& name = "latest.txt")
    {
        return writeBytes(lines.join("\r\n").toLatin1() + "\r\n", name);
    }

    // Writing under the same name replaces the earlier file, which lets a loop reuse the default
    // name. The file is closed when the function returns, so the bytes are on disk before the
    // caller passes the path on.
    QString writeBytes(const QByteArray& bytes, const QString& name = "latest.txt")
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // For entries that writeFile cannot make, such as a symbolic link.
    QString folder() const { return m_files.path(); }

    // The tables a run could touch, as text.
    QStringList snapshot()
    {
        // CONTACTS and ReportPeriod are in the comparison because they exist in the database but
        // may not be written by an import; the other two are reference tables.
        return dump("KIV_LEAS") + dump("PY_CORRECTION_REASON") + dump("CONTACTS") + dump("ReportPeriod");
    }

    // One run: the messages shown (each answered OK) and the report, if any.
    QStringList run(const QString& path, int messages = 1)
    {
        // The answers must be scripted before the run starts, since the run shows its messages
        // before it returns and an unscripted prompt is not allowed.
        for (int i = 0; i < messages; ++i)
            prompter.expect(PromptKind::Message);
        // The prompter keeps the prompts of the whole test, so the texts returned start at the
        // number already there.
        const std::size_t before = prompter.prompts().size();
        // A new window for each run, so that no state of an earlier one carries over. It is not
        // shown; the run does not need that.
        app::frmUpdateCDS window;
        window.runRefresh(path);
        QStringList texts;
        for (std::size_t i = before; i < prompter.prompts().size(); ++i)
            texts.append(prompter.prompts()[i].text);
        return texts;
    }

    // School 0 selects the row of the district itself, not one of its schools; the year is the
    // 2017 used in the rows the tests write.
    QString districtName(qint32 county, qint32 district)
    {
        return scalar("SELECT SCHOOL_DISTRICT_NAME FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = ? "
                      "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0",
            {county, district})
            .toString();
    }

    // The texts handed to the status window, oldest first. They add up over the runs of a test, so
    // loops that expect exactly one clear the list before each run.
    QStringList reports;

private:
    // Holds the import files and goes away with the fixture, files included.
    QTemporaryDir m_files;
    // The handler found at set-up, kept to be put back in TearDown.
    core::StatusWindowHandler m_previousStatus;
};

// These faults are found by the check pass, before anything is written, so even the sound section
// at the top of the file has no effect. The message says "failed" and the report ends with "Import
// Aborted!", unlike a run in which single sections fail.
TEST_F(ReferenceRefresh, ABadFileIsRefusedWholeAndChangesNothing)
{
    // This row would rename a stored district, so the dump would differ if it were written.
    const QString good = leaRow("2017,51,61010,0", "Renamed District");
    // The closing line must be exactly "End,", with its comma and capital, and at least one row
    // must come before it. In the last case ReportPeriod exists in the database, though a file may
    // not write it: the check passes over it and names NOSUCH as the fault.
    const struct {
        const char* name;
        QStringList lines;
        const char* detail;
    } cases[] = {
        {"no End line", {"KIV_LEAS,", good, "", "KIV_LEAS,", good}, "Cannot process due to an Invalid File Format."},
        {"End without its comma", {"KIV_LEAS,", good, "", "End"}, "Cannot process due to an Invalid File Format."},
        {"end in small letters", {"KIV_LEAS,", good, "", "end,"}, "Cannot process due to an Invalid File Format."},
        {"nothing but the closing line", {"KIV_LEAS,", "End,"}, "Cannot process due to an Invalid File Format."},
        {"a heading without a comma", {"KIV_LEAS,", good, "", "Provider directory", good, "", "End,"},
            "Cannot process due to an Invalid File Format."},
        {"an unknown table", {"KIV_LEAS,", good, "", "NOSUCH,", "NOSUCH,1,2", "", "End,"},
            "NOSUCH  : TableName Not Available in the Database"},
        {"an unknown table after a foreign one", {"ReportPeriod,", "ReportPeriod,3", "", "NOSUCH,", "NOSUCH,1", "", "End,"},
            "NOSUCH  : TableName Not Available in the Database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        const QStringList before = snapshot();
        const QStringList messages = run(writeFile(c.lines));
        EXPECT_EQ(messages, QStringList{"Import process failed. Click OK to see the status report."});
        ASSERT_EQ(reports.size(), 1);
        // The report carries the date and time of the run in its middle, so its start and its end
        // are compared separately.
        EXPECT_TRUE(reports[0].startsWith("Get Latest Process....\nDate & Time: ")) << reports[0].toStdString();
        EXPECT_TRUE(reports[0].endsWith(QString("\n\n") + c.detail + "\n\nImport Aborted!")) << reports[0].toStdString();
        EXPECT_EQ(snapshot(), before);
    }
}

// Here the file itself is well formed and passes the check; the fault shows up when the section is
// imported. A section is written whole or not at all.
TEST_F(ReferenceRefresh, ASectionWithABadRowLeavesItsTableUnchanged)
{
    const QString good = leaRow("2017,51,61010,0", "Renamed District");
    // A wrong number of fields and an improper value have different report lines. A key of spaces
    // counts as missing just like an empty one, and "three" lands in LEA_TYPE, which takes a
    // number.
    const struct {
        const char* name;
        QString badRow;
        const char* line;
    } cases[] = {
        {"one field too many", leaRow("2017,51,61020,0", "Too Many") + ",extra",
            "Ascii File Do not match with the Columns in the table KIV_LEAS"},
        {"one field too few", leaRow("2017,51,61020,0", "Too Few").chopped(1).section(',', 0, -2),
            "Ascii File Do not match with the Columns in the table KIV_LEAS"},
        {"an empty key", leaRow("2017,51,,0", "No District"), "Improper Data Provided for Table KIV_LEAS. Import Failed"},
        {"a blank key", leaRow("2017,51,  ,0", "No District"), "Improper Data Provided for Table KIV_LEAS. Import Failed"},
        {"text in a number column", leaRow("2017,51,61020,0", "Wrong Type", "three"),
            "Improper Data Provided for Table KIV_LEAS. Import Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        const QStringList before = snapshot();
        // The good row comes first: it is not written either.
        const QStringList messages = run(writeFile({"KIV_LEAS,", good, c.badRow, good, "", "End,"}));
        // The run counts as completed, although its only section failed; "failed" is kept for
        // files refused as a whole.
        EXPECT_EQ(messages, QStringList{"Import process completed with errors. Click OK to see the Status Report."});
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].endsWith(QString("\n\n") + c.line + "\n\nOperation Completed with errors."))
            << reports[0].toStdString();
        EXPECT_EQ(snapshot(), before);
    }
}

// No column takes a NUL: a name holding one is improper data in either
// encoding of the file, its section is not written (the good row before it
// neither), and the other sections are.
TEST_F(ReferenceRefresh, ANulInANameRefusesItsSectionAndTheOthersAreWritten)
{
    // The n with tilde makes the two encodings differ: one byte, F1, in Windows-1252 and two
    // bytes, C3 B1, in UTF-8. The first is not valid UTF-8 before a plain "a", so each file is
    // read along its own path.
    const QString name = QStringLiteral("Pe\u00f1a") + QChar(0) + QStringLiteral(" School District");
    // The sound row stands before the one with the NUL, and a sound section follows, so both the
    // undoing within a section and the carrying on after it are seen.
    const QStringList lines = {"KIV_LEAS,", leaRow("2017,51,61010,0", "Renamed District"), leaRow("2017,51,61020,0", name), "",
        "PY_CORRECTION_REASON,", "PY_CORRECTION_REASON,6,Late attendance report", "", "End,"};
    const QString text = lines.join("\r\n") + "\r\n";
    const struct {
        const char* encoding;
        QByteArray bytes;
    } files[] = {{"Windows-1252", platform::toWindows1252(text)}, {"UTF-8", text.toUtf8()}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.encoding);
        reports.clear();
        // The first file stores this reason; without the delete, the second could pass on the row
        // left by the first.
        execute("DELETE FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 6");
        const QStringList directory = dump("KIV_LEAS");
        EXPECT_EQ(run(writeBytes(file.bytes)),
            QStringList{"Import process completed with errors. Click OK to see the Status Report."});
        EXPECT_EQ(dump("KIV_LEAS"), directory);
        EXPECT_EQ(scalar("SELECT PY_REASON_DESC FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 6").toString(),
            "Late attendance report");
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].endsWith("\n\nImproper Data Provided for Table KIV_LEAS. Import Failed\n"
                                        "PY_CORRECTION_REASON Imported Successfully\n\nOperation Completed with errors."))
            << reports[0].toStdString();
    }
}

// An amount of a reference table is held to the width the program's own
// files of it are checked against (ten characters before the point, the
// sign counted) and must be finite: a wider one is improper data and nothing
// of its section is written, the sound row before it neither; one at that
// width comes in as given.
TEST_F(ReferenceRefresh, AnAmountWiderThanItsColumnsBoundRefusesItsSection)
{
    // Region rows giving SDC 1 units, and the year's COLA for SDC, the other
    // columns left as they are.
    const auto units = [](qint32 district, const char* value) {
        // The key is county 51, the district, year 2017 and school 0. The amount must stay at its
        // place among the commas, because fields are matched to columns by position alone.
        return QStringLiteral("LeaSelpaParams,51,%1,2017,0,,,,,,,,,,,%2,,,").arg(district).arg(QLatin1String(value));
    };
    // Param has one row for the year, so its key is the year alone and the amount follows
    // directly.
    const auto cola = [](const char* value) { return QStringLiteral("Param,2017,%1,,,,").arg(QLatin1String(value)); };
    // Eleven digits are too wide, and so are ten with a minus sign, as the sign takes a place;
    // nine digits with a sign just fit. Digits after the point are not counted, so 9999999999.99
    // goes in. 1e300 is only five characters of text but is refused, which shows that the size of
    // the value is measured, not the length of its spelling.
    const struct {
        const char* table;
        const char* value;
        bool written;
    } cases[] = {
        {"LeaSelpaParams", "99999999999", false},
        {"LeaSelpaParams", "-9999999999", false},
        {"LeaSelpaParams", "1e300", false},
        {"LeaSelpaParams", "9999999999", true},
        {"LeaSelpaParams", "-999999999", true},
        {"LeaSelpaParams", "9999999999.99", true},
        {"Param", "1e300", false},
        {"Param", "99999999999", false},
        {"Param", "9999999999", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.value);
        reports.clear();
        const QString table = QLatin1String(c.table);
        const QString column = table == u"Param" ? QStringLiteral("COLASDC") : QStringLiteral("InAllocSDC1");
        // For LeaSelpaParams a sound row for district 61010 goes first, so a refusal must take
        // that row back too. Param gets just the row under test.
        const QStringList section = table == u"Param"
            ? QStringList{"Param,", cola(c.value)}
            : QStringList{"LeaSelpaParams,", units(61010, "7"), units(61020, c.value)};
        // Taken anew for each case, since accepted amounts of earlier cases stay in the table.
        const QStringList before = dump(table);
        const QStringList messages = run(writeFile(
            section + QStringList{"", "PY_CORRECTION_REASON,", "PY_CORRECTION_REASON,6,Late attendance report", "", "End,"}));
        ASSERT_EQ(reports.size(), 1);
        // The section after the amount is written in either outcome.
        EXPECT_EQ(scalar("SELECT PY_REASON_DESC FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 6").toString(),
            "Late attendance report");
        const QString row = table == u"Param" ? QStringLiteral(" WHERE Fiscal_Year = 2017")
                                              : QStringLiteral(" WHERE County_Id = 51 AND School_District_ID = 61020 "
                                                               "AND Fiscal_Year = 2017 AND School_ID = 0");
        if (c.written) {
            EXPECT_EQ(messages, QStringList{"Import process completed. Click OK to see the Status Report."});
            EXPECT_TRUE(reports[0].contains(table + " Imported Successfully\n")) << reports[0].toStdString();
            // Compared as numbers, because the stored value need not have the same spelling as the
            // text in the file.
            EXPECT_EQ(scalar("SELECT " + column + " FROM " + table + row).toDouble(),
                QString::fromLatin1(c.value).toDouble());
        } else {
            EXPECT_EQ(messages, QStringList{"Import process completed with errors. Click OK to see the Status Report."});
            EXPECT_TRUE(reports[0].contains("\n\nImproper Data Provided for Table " + table + ". Import Failed\n"
                                            "PY_CORRECTION_REASON Imported Successfully\n"))
                << reports[0].toStdString();
            EXPECT_EQ(dump(table), before);
        }
        // Removes the reason again, so that the next case has to write it itself.
        execute("DELETE FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 6");
    }
}

// Three files turned away before the check pass: one that is absent, one with another extension
// and no content, and one whose first line is blank. They bring up a message only, so no status
// report may appear.
TEST_F(ReferenceRefresh, AFileThatCannotBeReadIsRefusedBeforeAnyCheck)
{
    QTemporaryDir folder;
    const QString csv = folder.filePath("latest.csv");
    // Opening for writing creates the file, and the temporary object closes it at once. It
    // therefore exists, and the run cannot answer that it is not available.
    QFile(csv).open(QIODevice::WriteOnly);
    const QString blankFirstLine = writeFile({"  ", "KIV_LEAS,", leaRow("2017,51,61010,0", "X"), "", "End,"});
    EXPECT_EQ(run(folder.filePath("absent.txt")), QStringList{"Import file is not available"});
    EXPECT_EQ(run(csv), QStringList{"Import process cannot be completed. Invalid file selected."});
    EXPECT_EQ(run(blankFirstLine), QStringList{"Import process cannot be completed. Invalid file selected."});
    EXPECT_TRUE(reports.isEmpty());
}

// Rows are matched by key: stored rows take over the values the file gives and keep their own
// where a field is empty.
TEST_F(ReferenceRefresh, MergesByKeyKeepingWhatTheFileLeavesEmpty)
{
    // The macro is a string literal that the compiler joins with the rest of the path, so it must
    // stay a plain literal.
    const QString demoFile = QStringLiteral(VENTRASOL_SOURCE_DIR "/demo/reference-tables.txt");
    // Three columns that must come through the run unchanged are read as one text beforehand and
    // compared again afterwards.
    const QString basicAid = scalar("SELECT IS_BASIC_AID || '/' || DISTRICT_TYPE || '/' || LEA_TYPE FROM KIV_LEAS "
                                    "WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 61020 AND SCHOOL_ID = 0")
                                 .toString();
    const qint64 rows = scalar("SELECT COUNT(*) FROM KIV_LEAS").toLong();

    EXPECT_EQ(run(demoFile), QStringList{"Import process completed. Click OK to see the Status Report."});
    EXPECT_EQ(districtName(51, 61020), "Brightwater Union Elementary School District");
    EXPECT_EQ(districtName(52, 62010), "Fenwick Valley Elementary School District");
    EXPECT_EQ(scalar("SELECT IS_BASIC_AID || '/' || DISTRICT_TYPE || '/' || LEA_TYPE FROM KIV_LEAS "
                     "WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 61020 AND SCHOOL_ID = 0")
                  .toString(),
        basicAid);
    // The same number of rows as before means that the demo file only updated stored keys and
    // added none.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KIV_LEAS").toLong(), rows);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith("\n\nKIV_LEAS Imported Successfully\n\nOperation Completed.")) << reports[0].toStdString();

    // The same file again changes nothing.
    const QStringList afterFirstRun = snapshot();
    // Only the stored data matters in the second run; its one message is still scripted by run.
    run(demoFile);
    EXPECT_EQ(snapshot(), afterFirstRun);
}

// One file with three sections, two for the same table. The third fails on its field count without
// touching what the first wrote, since each section stands or falls alone.
TEST_F(ReferenceRefresh, AddsNewKeysAndImportsEverySoundSection)
{
    const QString newDistrict = leaRow("2017,51,61070,0", "Juniper Flats Elementary School District", "3");
    // The reason with code 1 has an empty description: being a stored key, it must keep "Data
    // entry error", while code 6 is new and is added.
    const QString path = writeFile({
        "KIV_LEAS,", newDistrict, "",
        "PY_CORRECTION_REASON,", "PY_CORRECTION_REASON,6,Late attendance report", "PY_CORRECTION_REASON,1,", "",
        "KIV_LEAS,", leaRow("2017,51,61010,0", "Never Written") + ",extra", "",
        "End,"});
    EXPECT_EQ(run(path), QStringList{"Import process completed with errors. Click OK to see the Status Report."});
    EXPECT_EQ(districtName(51, 61070), "Juniper Flats Elementary School District");
    // The file leaves this column empty. A stored row would keep its value; a new one has none to
    // keep and gets the column's default.
    EXPECT_EQ(scalar("SELECT SELECTED FROM KIV_LEAS WHERE SCHOOL_DISTRICT_ID = 61070").toString(), "No"); // a default
    EXPECT_EQ(scalar("SELECT PY_REASON_DESC FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 6").toString(),
        "Late attendance report");
    EXPECT_EQ(scalar("SELECT PY_REASON_DESC FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 1").toString(),
        "Data entry error");
    EXPECT_EQ(districtName(51, 61010), "Alder Creek Elementary School District");
    ASSERT_EQ(reports.size(), 1);
    // The report has one line per section in the order of the file, not one per table, so KIV_LEAS
    // appears twice.
    EXPECT_TRUE(reports[0].endsWith("\n\nKIV_LEAS Imported Successfully\nPY_CORRECTION_REASON Imported Successfully\n"
                                    "Ascii File Do not match with the Columns in the table KIV_LEAS\n\n"
                                    "Operation Completed with errors."))
        << reports[0].toStdString();
}

// No blank line is needed before "End," when it is the last line of the file.
TEST_F(ReferenceRefresh, TheClosingLineEndsTheLastSectionOnlyAsTheLastLine)
{
    const QString renamed = leaRow("2017,51,61010,0", "Alder Creek Union School District");
    EXPECT_EQ(run(writeFile({"KIV_LEAS,", renamed, "End,"})),
        QStringList{"Import process completed. Click OK to see the Status Report."});
    EXPECT_EQ(districtName(51, 61010), "Alder Creek Union School District");

    // With a line after it, "End," is a row of the section, which then fails its count.
    const QStringList before = snapshot();
    // The line of two spaces is now the last one, so "End," is taken as a row of KIV_LEAS. It
    // counts 2 fields against the 57 of a directory row, and the section is refused with the sound
    // row before it.
    run(writeFile({"KIV_LEAS,", leaRow("2017,51,61010,0", "Changed Again"), "End,", "  "}));
    EXPECT_EQ(snapshot(), before);
    // Both runs of this test have added a report; the last one belongs to this file.
    EXPECT_TRUE(reports.last().contains("Ascii File Do not match with the Columns in the table KIV_LEAS"));
}

// Goes through the button instead of calling runRefresh, so the file dialog and the path box are
// covered as well.
TEST_F(ReferenceRefresh, SelectFileRunsOnTheChosenFileAndCancelDoesNothing)
{
    app::frmUpdateCDS window;
    EXPECT_EQ(window.windowTitle(), "Importing data for Get Latest");
    // Only the file dialog is scripted here, so any message after a cancel would be an unexpected
    // prompt.
    prompter.expect(PromptKind::OpenFile, Answer::Cancel);
    window.cmdSelectFile->click();
    EXPECT_TRUE(reports.isEmpty());

    const QString path = writeFile({"KIV_LEAS,", leaRow("2017,52,62020,0", "Fenwick Joint Union High School District"), "",
        "End,"});
    // The prompter hands this path back as the user's choice; the second expectation is the
    // closing message of the run.
    prompter.expect(PromptKind::OpenFile, Answer::Ok, path).expect(PromptKind::Message);
    window.cmdSelectFile->click();
    EXPECT_EQ(window.txtFile->text(), path);
    EXPECT_EQ(districtName(52, 62020), "Fenwick Joint Union High School District");
    EXPECT_EQ(reports.size(), 1);
    // A run switches the mouse off while it works and must give it back at the end.
    EXPECT_TRUE(platform::ui::screenMouseEnabled());
}

// A section can be written only if its table is in this list. Names are compared without regard to
// case.
TEST_F(ReferenceRefresh, OnlyTheTablesTheSchemaListsAreReferenceTables)
{
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    const QStringList tables = app::referenceTables(connection);
    for (const char* table : {"KIV_LEAS", "OZR_MULV_FORMS", "PY_CORRECTION_REASON", "Param", "LeaSelpaParams", "KivNps",
             "KivNpa", "KivLci", "taxcoe", "taxcoe1", "taxsd2", "taxsd"})
        EXPECT_TRUE(tables.contains(table, Qt::CaseInsensitive)) << table;
    // Tables that hold the users' own data or the program's settings and state must stay out of
    // the list. REFERENCE_TABLES is among them: if it were listed, a file could add tables to the
    // list itself.
    for (const char* table :
        {"CONTACTS", "ComponentConfiguration", "ComponentType", "ReportPeriod", "LEA_FORMS_STATUS", "ATT_SD", "NSS",
            "EXPORT_FILE_INFO", "MULV_FORM_NOTES", "Error_Log", "REFERENCE_TABLES"})
        EXPECT_FALSE(tables.contains(table, Qt::CaseInsensitive)) << table;
}

TEST_F(ReferenceRefresh, ASectionOfAnotherTableIsRefusedAndTheOthersImported)
{
    // A code table that a later schema file adds to the list is refreshed like the others.
    execute("CREATE TABLE KivCodes (NPS_ID INTEGER NOT NULL PRIMARY KEY, NPS_NAME TEXT(60) COLLATE NOCASE)");
    // This row alone makes the new table open to imports; the code needs no change for it.
    execute("INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('KivCodes')");
    const QStringList contacts = dump("CONTACTS");
    const QStringList period = dump("ReportPeriod");
    const QString path = writeFile({
        "KIV_LEAS,", leaRow("2017,51,61010,0", "Alder Creek Union School District"), "",
        "CONTACTS,", "CONTACTS,1,Dana Whitfield,2,51,10512,0,1,2,x@example.org,2017", "",
        "ReportPeriod,", "ReportPeriod,3", "",
        "KivCodes,", "KivCodes,7,Harbor Light Academy", "",
        "End,"});
    // A refused section counts as an error in the closing message, even though the remaining
    // sections are stored.
    EXPECT_EQ(run(path), QStringList{"Import process completed with errors. Click OK to see the Status Report."});
    EXPECT_EQ(districtName(51, 61010), "Alder Creek Union School District");
    EXPECT_EQ(scalar("SELECT NPS_NAME FROM KivCodes WHERE NPS_ID = 7").toString(), "Harbor Light Academy");
    EXPECT_EQ(dump("CONTACTS"), contacts);
    EXPECT_EQ(dump("ReportPeriod"), period);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith("\n\nKIV_LEAS Imported Successfully\n"
                                    "CONTACTS  : TableName Not Available for Get Latest. Section refused\n"
                                    "ReportPeriod  : TableName Not Available for Get Latest. Section refused\n"
                                    "KivCodes Imported Successfully\n\nOperation Completed with errors."))
        << reports[0].toStdString();
}

// A file that is there but gives no data is told apart from an absent one: the message names the
// file, there is no status report, and the mouse is back on.
TEST_F(ReferenceRefresh, AFileThatCannotBeReadSaysSoWithItsName)
{
    // Opened but failing on the first read; and, where permissions bind, a file nobody may read.
    std::vector<QString> paths{folder() + "/failing-read.txt"};
    // Opening this system file succeeds, but reading from its start fails, as nothing is mapped at
    // address 0. The link's name ends in .txt, so the run does not turn it away for its extension.
    ASSERT_TRUE(QFile::link("/proc/self/mem", paths[0]));
    // The root user can read a file whatever its permissions say, so this case would not fail
    // there and is left out.
    if (::geteuid() != 0) {
        paths.push_back(writeFile({"KIV_LEAS,", leaRow("2017,51,61010,0", "X"), "", "End,"}, "closed.txt"));
        ASSERT_TRUE(QFile::setPermissions(paths.back(), {}));
    }
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QStringList before = snapshot();
        const QStringList messages = run(path);
        ASSERT_EQ(messages.size(), 1);
        // What follows the path is the cause, whose wording is left open here.
        EXPECT_TRUE(messages[0].startsWith("Import file cannot be read:\n" + path + "\n")) << messages[0].toStdString();
        EXPECT_TRUE(reports.isEmpty());
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(platform::ui::screenMouseEnabled());
    }
}

// The encoding is decided for the file as a whole: valid UTF-8 is read as such, with or without a
// byte-order mark, and everything else as Windows-1252.
TEST_F(ReferenceRefresh, ReadsUtf8FilesAsUtf8AndAnyOtherAsWindows1252)
{
    const QString name = QString::fromUtf8("Pe\u00f1a \u00d1and\u00fa School District");
    const auto file = [&](const QString& districtName) {
        return QStringList{"KIV_LEAS,", leaRow("2017,51,61010,0", districtName), "", "End,"}.join("\r\n") + "\r\n";
    };
    // A byte-order mark must be dropped, or the first heading would not match its table. The curly
    // quotes and the dash are bytes 93, 94 and 96 in Windows-1252, which Latin-1 reads as control
    // characters. In the mixed file the lone byte F6 is not UTF-8, so the pair C3 B1 elsewhere in
    // it comes out as two characters instead of one.
    const struct {
        const char* name;
        QByteArray bytes;
        QString stored;
    } cases[] = {
        {"UTF-8", file(name).toUtf8(), name},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + file(name).toUtf8(), name},
        {"ASCII with a byte-order mark", "\xEF\xBB\xBF" + file("Pena Nandu").toUtf8(), "Pena Nandu"},
        {"Windows-1252", platform::toWindows1252(file(name)), name},
        {"Windows-1252 quotes", platform::toWindows1252(file(QString::fromUtf8("\u201cNew\u201d \u2013 Annex"))),
            QString::fromUtf8("\u201cNew\u201d \u2013 Annex")},
        // One line that is not UTF-8 makes the whole file Windows-1252.
        {"mixed", file(name).toUtf8().replace("School", platform::toWindows1252(QString::fromUtf8("Sch\u00f6ol"))),
            QString::fromUtf8("Pe\u00c3\u00b1a \u00c3\u2018and\u00c3\u00ba Sch\u00f6ol District")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(writeBytes(c.bytes)), QStringList{"Import process completed. Click OK to see the Status Report."});
        EXPECT_EQ(districtName(51, 61010), c.stored);
    }
}

// A file of one directory row followed by `schools` new schools.
QStringList manySchools(int schools)
{
    // The first section has a single row so that it is finished early; a stop during the second
    // section can then show that a finished section is undone too. With 2500 schools the file has
    // 4 + 2500 + 2 = 2506 lines.
    QStringList lines{"KIV_LEAS,", leaRow("2017,51,61010,0", "Stopped Before The End"), "", "KIV_LEAS,"};
    // The numbers start at 7000001, so "SCHOOL_ID > 7000000" finds exactly these rows when tests
    // count or delete them.
    for (int school = 1; school <= schools; ++school)
        lines.append(leaRow(QString("2017,51,61010,%1").arg(7000000 + school), "School"));
    lines << "" << "End,";
    return lines;
}

// Progress shows from the first step on, not after a second.
class ReferenceRefreshProgress : public ReferenceRefresh {
protected:
    // The delay is a setting of the whole program, not of one window, so the old value is kept and
    // put back in TearDown.
    void SetUp() override
    {
        ReferenceRefresh::SetUp();
        m_delay = app::setRunProgressDelay(0);
    }
    void TearDown() override
    {
        app::setRunProgressDelay(m_delay);
        ReferenceRefresh::TearDown();
    }

private:
    qint64 m_delay = 0;
};

// The run works on the window's own thread and lets events through now and then. A timer that
// fires at those moments sees what a user would see.
TEST_F(ReferenceRefreshProgress, TheWindowShowsHowFarTheRunHasComeAndStaysResponsive)
{
    const QString path = writeFile(manySchools(2500));
    app::frmUpdateCDS window;
    window.show();
    QStringList shown;
    bool buttonsEnabled = false;
    QTimer ticker; // fires whenever the run lets the window's events through
    // The button check gathers over all ticks: a single tick with either button enabled during the
    // run makes the test fail.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        shown << window.lblProgress->text();
        buttonsEnabled = buttonsEnabled || window.cmdSelectFile->isEnabled() || window.cmdClose->isEnabled();
    });
    // With an interval of 0 the timer is due whenever events are processed, so it does not miss a
    // pause of the run.
    ticker.start(0);
    prompter.expect(PromptKind::Message);
    window.runRefresh(path);
    ticker.stop();

    EXPECT_TRUE(shown.contains("Lines checked: 1000 of 2506")) << shown.join(" / ").toStdString();
    // The number is left open, as it depends on how many rows are written in one go; only the
    // total is fixed.
    EXPECT_FALSE(shown.filter(QRegularExpression("^Lines imported: \\d+ of 2506$")).isEmpty())
        << shown.join(" / ").toStdString();
    EXPECT_FALSE(buttonsEnabled);
    // After the run the window is ready for another file, and the progress text is gone.
    EXPECT_TRUE(window.cmdSelectFile->isEnabled());
    EXPECT_TRUE(window.lblProgress->text().isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KIV_LEAS WHERE SCHOOL_ID > 7000000").toLong(), 2500);
}

// Closing the window during a run asks first. Yes ends the run, undoes everything and closes the
// window; No lets the run finish and leaves the window open.
TEST_F(ReferenceRefreshProgress, ClosingDuringARunAsksAndAYesStopsItWritingNothing)
{
    const QString path = writeFile(manySchools(2500));
    const struct {
        const char* name;
        const char* closeWhen; // the progress shown when the window is closed
        Answer answer;
    } cases[] = {
        {"while checking, stop", "Lines checked", Answer::Yes},
        {"while importing, after a section was written, stop", "Lines imported", Answer::Yes},
        {"while importing, go on", "Lines imported", Answer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the schools that a finished run leaves behind, so each case starts without them;
        // the dump on the next line must come after this.
        execute("DELETE FROM KIV_LEAS WHERE SCHOOL_ID > 7000000");
        const QStringList before = snapshot();
        app::frmUpdateCDS window;
        window.show();
        bool asked = false;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            // The flag is set before close is called, so the window is closed just once, even if
            // the timer fires again while the question is open.
            if (!asked && window.lblProgress->text().startsWith(c.closeWhen)) {
                asked = true;
                window.close();
            }
        });
        ticker.start(0);
        // The order matters: the question comes during the run, the message about its outcome at
        // the end.
        prompter.expect(PromptKind::YesNo, c.answer).expect(PromptKind::Message);
        const std::size_t prompts = prompter.prompts().size();
        window.runRefresh(path);
        ticker.stop();
        ASSERT_TRUE(asked);
        // Exactly two prompts were added, which makes it valid to read them by index below.
        ASSERT_EQ(prompter.prompts().size(), prompts + 2);
        EXPECT_EQ(prompter.prompts()[prompts].text,
            "An import is running. Stop it? Nothing of the file will be written.");
        if (c.answer == Answer::Yes) {
            EXPECT_EQ(prompter.prompts()[prompts + 1].text, "The import was stopped: nothing was written.");
            // In the second case the one-row section was already written when the stop came. It is
            // gone as well, because the whole file goes in as one transaction.
            EXPECT_EQ(snapshot(), before);
            EXPECT_FALSE(window.isVisible());
        } else {
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM KIV_LEAS WHERE SCHOOL_ID > 7000000").toLong(), 2500);
            EXPECT_EQ(districtName(51, 61010), "Stopped Before The End");
            EXPECT_TRUE(window.isVisible());
        }
        EXPECT_TRUE(window.cmdSelectFile->isEnabled());
        EXPECT_TRUE(platform::ui::screenMouseEnabled());
    }
}

// The engine on a connection that does not wait for locks.
class ReferenceRefreshEngine : public ReferenceRefresh {
protected:
    // The connection is opened after the base has prepared the installation. The final 0 is the
    // time to wait for a lock, so a locked database is reported at once and the test does not
    // stall.
    void SetUp() override
    {
        ReferenceRefresh::SetUp();
        connection.open(installation.databasePath(), platform::db::OpenMode::ExistingFile, 0);
    }

    // The engine works on this connection, while execute, scalar and dump use their own. They
    // therefore see only what the engine has committed.
    platform::db::Connection connection;
};

// A lock is the database's failure, not the file's: the lines must say so and must not call the
// data improper.
TEST_F(ReferenceRefreshEngine, ALockedDatabaseIsReportedAsTheDatabasesFailure)
{
    const QString path = writeFile({"KIV_LEAS,", leaRow("2017,51,61010,0", "Never Written"), "",
        "PY_CORRECTION_REASON,", "PY_CORRECTION_REASON,1,Never Written", "", "End,"});
    const QStringList before = snapshot();
    platform::db::Connection other;
    other.open(installation.databasePath());
    // Takes the write lock at once but leaves reading possible, so checkFile still gets through
    // and only the import meets the lock.
    other.execute("BEGIN IMMEDIATE");

    app::ReferenceTableRefresh refresh(connection);
    const app::ReferenceTableRefresh::CheckResult check = refresh.checkFile(path);
    ASSERT_FALSE(check.fault.has_value());
    const app::ReferenceTableRefresh::ImportResult result = refresh.importFile(path, check.encoding);
    other.execute("ROLLBACK");

    EXPECT_TRUE(result.anySectionFailed);
    // Both sections have a line: unlike a failing disk, a lock does not end the run at the first
    // section it hits.
    ASSERT_EQ(result.sectionLines.size(), 2);
    const QStringList tables{"KIV_LEAS", "PY_CORRECTION_REASON"};
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const QString& table = tables[i];
        const QString& line = result.sectionLines[i];
        EXPECT_TRUE(line.startsWith("Table " + table + " could not be written, the database failed: "))
            << line.toStdString();
        EXPECT_TRUE(line.contains("database is locked")) << line.toStdString();
    }
    EXPECT_EQ(snapshot(), before);
}

// The import opens the file again for its second pass, so the file can vanish in between. That
// comes back as readFailure with the path, not as a line about a section.
TEST_F(ReferenceRefreshEngine, AFileGoneBetweenTheTwoPassesStopsTheImportAsTheFilesFault)
{
    const QString path = writeFile({"KIV_LEAS,", leaRow("2017,51,61010,0", "Never Written"), "", "End,"});
    const QStringList before = snapshot();
    app::ReferenceTableRefresh refresh(connection);
    const app::ReferenceTableRefresh::CheckResult check = refresh.checkFile(path);
    ASSERT_FALSE(check.fault.has_value());
    ASSERT_TRUE(QFile::remove(path));
    const app::ReferenceTableRefresh::ImportResult result = refresh.importFile(path, check.encoding);
    ASSERT_TRUE(result.readFailure.has_value());
    EXPECT_EQ(result.readFailure->path(), path);
    EXPECT_TRUE(result.anySectionFailed);
    EXPECT_EQ(snapshot(), before);
}

// Fixes the points at which progress is told, on which the window's text and its chance to handle
// events depend.
TEST_F(ReferenceRefreshEngine, TellsHowFarEachPassHasCome)
{
    QStringList lines{"KIV_LEAS,"};
    for (int school = 1; school <= 2500; ++school)
        lines.append(leaRow(QString("2017,51,61010,%1").arg(7000000 + school), "School"));
    lines << "" << "End,";
    const QString path = writeFile(lines);

    app::ReferenceTableRefresh refresh(connection);
    std::vector<std::tuple<app::ReferenceTableRefresh::Phase, qint64, qint64>> told;
    // The callback must be set before checkFile, or the reports of the first pass would be missed.
    refresh.setProgress([&](app::ReferenceTableRefresh::Phase phase, qint64 done, qint64 total) {
        told.emplace_back(phase, done, total);
    });
    const app::ReferenceTableRefresh::CheckResult check = refresh.checkFile(path);
    const app::ReferenceTableRefresh::ImportResult result = refresh.importFile(path, check.encoding);
    EXPECT_EQ(result.sectionLines, QStringList{"KIV_LEAS Imported Successfully"});
    EXPECT_EQ(result.rowsWritten, 2500);

    using Phase = app::ReferenceTableRefresh::Phase;
    // The import hears of its lines a batch of rows (2,048) at a time.
    const std::vector<std::tuple<Phase, qint64, qint64>> expected{{Phase::Checking, 1000, 2503},
        {Phase::Checking, 2000, 2503}, {Phase::Checking, 2503, 2503}, {Phase::Importing, 2049, 2503},
        {Phase::Importing, 2503, 2503}};
    // The file has 2503 lines: the heading, 2500 rows, the blank line and "End,". The check tells
    // every 1000 lines and at the end. The import first tells 2049, the heading plus one batch of
    // 2048 rows, and then the total.
    EXPECT_EQ(told, expected);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KIV_LEAS WHERE SCHOOL_ID > 7000000").toLong(), 2500);
}

// What a run stored and said, as text: the report lines, the rows written and
// every row of the tables a reference file can write, with its rowid.
QStringList storedAndSaid(const QString& database, const QString& path, int threads)
{
    // Opens the database given, not the fixture's, so that each run can work on a copy of its own.
    platform::db::Connection connection;
    connection.open(database);
    app::ReferenceTableRefresh refresh(connection);
    refresh.setThreads(threads);
    const app::ReferenceTableRefresh::CheckResult check = refresh.checkFile(path);
    EXPECT_FALSE(check.fault.has_value());
    const app::ReferenceTableRefresh::ImportResult result = refresh.importFile(path, check.encoding);
    // The report lines come first, then the number of rows written, then the tables; the test that
    // compares two runs relies on this order.
    QStringList text = result.sectionLines;
    text << QString::number(result.rowsWritten);
    for (const char* table : {"KIV_LEAS", "PY_CORRECTION_REASON", "CONTACTS"}) {
        // The rowid is read along with the row, so two runs agree only if they also stored new
        // rows in the same order.
        platform::db::Statement rows(connection, QString("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table));
        while (rows.step()) {
            QStringList values{table};
            for (int column = 0; column < rows.columnCount(); ++column) {
                const platform::Value value = rows.value(column);
                // A null gets a mark of its own, or it would look the same as an empty text.
                values << (value.isNull() ? QString("<null>") : value.toString());
            }
            text << values.join('|');
        }
    }
    return text;
}

TEST_F(ReferenceRefreshEngine, EveryCoreStoresWhatOneThreadLookingUpEveryRowStores)
{
    // Sections of several counties and districts, long enough for several
    // batches of rows and every thread: new keys, stored keys overwritten,
    // keys repeated inside a section, fields left empty, and sections refused
    // by a field count, a value, an empty key or their table, each after rows
    // of the section were written (in a later batch than its first).
    const auto schools = [](int county, int district, int from, int count, const QString& name) {
        // Every seventh school has an empty name, so rows with a field to keep or to default are
        // mixed in among the others; LEA_TYPE goes round from 0 to 4.
        QStringList rows;
        for (int school = from; school < from + count; ++school)
            rows << leaRow(QString("2017,%1,%2,%3").arg(county).arg(district).arg(school),
                school % 7 == 0 ? QString() : name + QString::number(school), QString::number(school % 5));
        return rows;
    };
    // The first section fails after some of its rows were written.
    QStringList lines{"KIV_LEAS,"};
    // The faulty row is the 2501st. With batches of 2048 it falls into the second one, after the
    // first batch was ready to be written.
    lines << schools(56, 66010, 8000000, 2500, "Never ") << leaRow("2017,56,66010,1", "X", "three") << "";
    lines << "KIV_LEAS,";
    // The repeated rows use schools 8000100 to 8000149, which the first block of this section has
    // just added. The later row of the same key must win, even if several threads prepare the
    // rows.
    lines << schools(51, 61010, 8000000, 3000, "First ") << leaRow("2017,51,61010,0", "Overwritten Alder Creek")
          << schools(52, 62010, 8000000, 2500, "Second ") << schools(51, 61010, 8000100, 50, "Repeated ")
          << leaRow("2017,52,62010,0", "Overwritten Fenwick") << "";
    lines << "PY_CORRECTION_REASON," << "PY_CORRECTION_REASON,1,Overwritten reason"
          << "PY_CORRECTION_REASON,9,New reason" << "";
    // Sound rows also follow the faulty one; they must not be written either.
    lines << "KIV_LEAS," << schools(53, 63010, 8000000, 4500, "Never ") << leaRow("2017,53,63010,1", "X") + ",extra"
          << schools(53, 63010, 9000000, 100, "Never ") << "";
    lines << "KIV_LEAS," << schools(54, 64010, 8000000, 300, "Never ") << leaRow("2017,54,64010,1", "X", "three") << "";
    // The empty district stands in the 5001st row, in the third batch, so two full batches precede
    // the fault.
    lines << "KIV_LEAS," << schools(55, 65010, 8000000, 5000, "Never ") << leaRow("2017,55,,1", "X") << "";
    lines << "CONTACTS," << "CONTACTS,1,Dana Whitfield,2,51,10512,0,1,2,x@example.org,2017" << "";
    lines << "KIV_LEAS," << schools(51, 61020, 8000000, 10, "Last ") << "" << "End,";
    const QString path = writeFile(lines);

    // The first run looks every row up before it writes it, on one thread: a
    // trigger that runs before an insert (and does nothing) keeps it from
    // offering rows as new ones first.
    QTemporaryDir copies;
    QStringList runs[2];
    const int threads[2] = {1, 8};
    for (int run = 0; run < 2; ++run) {
        const QString database = copies.filePath(QString("run%1.db").arg(run));
        // Each run gets its own copy of the same starting data, because an import changes the
        // tables it would be compared on.
        platform::db::backupDatabase(installation.databasePath(), database);
        if (run == 0) {
            platform::db::Connection copy;
            copy.open(database);
            copy.execute("CREATE TRIGGER LookUpFirst BEFORE INSERT ON KIV_LEAS BEGIN SELECT 1; END");
        }
        runs[run] = storedAndSaid(database, path, threads[run]);
    }
    // 5564 counts the rows of the three sections that went in: 3000 + 1 + 2500 + 50 + 1 = 5552 for
    // the large one, 2 reasons and 10 last schools. Repeated keys count each time they are
    // written; rows of refused sections do not count.
    EXPECT_EQ(runs[0].mid(0, 9), (QStringList{"Improper Data Provided for Table KIV_LEAS. Import Failed",
                                     "KIV_LEAS Imported Successfully",
                                     "PY_CORRECTION_REASON Imported Successfully",
                                     "Ascii File Do not match with the Columns in the table KIV_LEAS",
                                     "Improper Data Provided for Table KIV_LEAS. Import Failed",
                                     "Improper Data Provided for Table KIV_LEAS. Import Failed",
                                     "CONTACTS  : TableName Not Available for Get Latest. Section refused",
                                     "KIV_LEAS Imported Successfully", "5564"}));
    EXPECT_EQ(runs[0].filter(QRegularExpression("^KIV_LEAS\\|.*\\|Overwritten Fenwick\\|")).size(), 1);
    // The key was first stored as "First 8000100"; one row with the later name shows that the
    // repeat replaced it.
    EXPECT_EQ(runs[0].filter(QRegularExpression("\\|Repeated 8000100\\|")).size(), 1);
    // Every section that is refused for its rows uses this name, so no trace of their batches may
    // be left.
    EXPECT_TRUE(runs[0].filter(QRegularExpression("\\|Never ")).isEmpty());
    // The sizes must agree before the lists are compared by index. The loop then stops at the
    // first difference, as one missing row would shift thousands of others.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (qsizetype i = 0; i < runs[0].size(); ++i)
        ASSERT_EQ(runs[0][i], runs[1][i]) << "line " << i;
}

// A file of many rows of the directory keeps its district index whole: the
// rows go in with it, and a section refused midway, or a run killed, leaves
// the directory as it was, index and all.
class ReferenceRefreshOfALargeFile : public ReferenceRefreshEngine {
protected:
    // New schools of Alder Creek, batch after batch, the row `badRow` (from
    // 0) with a field too many, and a row renaming Alder Creek itself.
    static QStringList largeSection(std::optional<qint64> badRow = std::nullopt)
    {
        // A row from leaRow already ends in a comma, so one more gives it a 58th field. Without a
        // badRow the comparison is false for every row and the section is sound.
        QStringList lines{"KIV_LEAS,"};
        for (qint64 row = 0; row < LargeRows; ++row) {
            const QString line = leaRow(QString("2017,51,61010,%1").arg(8000000 + row), QString("School %1").arg(row));
            lines << (row == badRow ? line + "," : line);
        }
        lines << leaRow("2017,51,61010,0", "Renamed Alder Creek") << "";
        return lines;
    }
    // Enough for nine full batches of 2048 rows (18432) and a tenth, so a fault near the end comes
    // after much has been written.
    static constexpr qint64 LargeRows = 20000;

    // The district index as its schema row gives it, the database's own
    // check, and the plan of a look-up of a district by year and id.
    QStringList indexState()
    {
        // Three answers in the order of the expected list: the index's definition, the integrity
        // check's "ok" and the query plan. The definition alone would not show that the index
        // matches the rows or is still used.
        QStringList state{scalar("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'KIV_LEAS_DISTRICT'").toString(),
            scalar("PRAGMA integrity_check").toString()};
        platform::db::Statement plan(connection,
            "EXPLAIN QUERY PLAN SELECT SCHOOL_DISTRICT_NAME FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND SCHOOL_DISTRICT_ID = ?");
        plan.bindAll({2017, 61010});
        // Column 3 of the plan's rows is its readable text.
        while (plan.step())
            state << plan.value(3).toString();
        return state;
    }

    // Both passes on the fixture's connection, with the number of threads the program chooses for
    // itself.
    app::ReferenceTableRefresh::ImportResult import(const QString& path)
    {
        app::ReferenceTableRefresh refresh(connection);
        const app::ReferenceTableRefresh::CheckResult check = refresh.checkFile(path);
        EXPECT_FALSE(check.fault.has_value());
        return refresh.importFile(path, check.encoding);
    }

    // The state expected before and after each large import. The texts are SQLite's own and must
    // match to the letter, so a change to the index in the schema has to be repeated here.
    const QStringList indexed{"CREATE INDEX KIV_LEAS_DISTRICT ON KIV_LEAS (FISCAL_YEAR, SCHOOL_DISTRICT_ID)", "ok",
        "SEARCH KIV_LEAS USING INDEX KIV_LEAS_DISTRICT (FISCAL_YEAR=? AND SCHOOL_DISTRICT_ID=?)"};
};

TEST_F(ReferenceRefreshOfALargeFile, ItsRowsGoInWithTheDistrictIndexWhole)
{
    // The index must be there at the start, or finding it afterwards would prove nothing about the
    // import.
    ASSERT_EQ(indexState(), indexed);
    const qint64 stored = scalar("SELECT COUNT(*) FROM KIV_LEAS").toLong();
    const auto result = import(writeFile(largeSection() + QStringList{"End,"}));
    EXPECT_EQ(result.sectionLines, QStringList{"KIV_LEAS Imported Successfully"});
    // The row renaming the district counts as written, giving 20001, but it updates a stored key,
    // so the table grows by only 20000.
    EXPECT_EQ(result.rowsWritten, LargeRows + 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KIV_LEAS").toLong(), stored + LargeRows);
    // Each new row must carry the name that belongs to its number, for example "School 5" for
    // school 8000005; this would show rows mixed up between batches.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 61010 "
                     "AND SCHOOL_DISTRICT_NAME = 'School ' || (SCHOOL_ID - 8000000)").toLong(),
        LargeRows);
    EXPECT_EQ(districtName(51, 61010), "Renamed Alder Creek");
    EXPECT_EQ(indexState(), indexed);
}

// Refused by its last batch's row, the section leaves the directory as it
// was, whether it is the file's first section or follows another one; the
// section beside it is written.
TEST_F(ReferenceRefreshOfALargeFile, ASectionRefusedMidwayLeavesTheDirectoryAndItsIndex)
{
    const QStringList reason{"PY_CORRECTION_REASON,", "PY_CORRECTION_REASON,9,New reason", ""};
    // The faulty row is number 19990 counted from 0, in the tenth batch, so nine batches come
    // before it.
    const QStringList refused = largeSection(LargeRows - 10);
    const struct {
        const char* name;
        QStringList lines;
        QStringList said;
    } cases[] = {
        {"the first section", refused + reason + QStringList{"End,"},
            {"Ascii File Do not match with the Columns in the table KIV_LEAS", "PY_CORRECTION_REASON Imported Successfully"}},
        {"after another section", reason + refused + QStringList{"End,"},
            {"PY_CORRECTION_REASON Imported Successfully", "Ascii File Do not match with the Columns in the table KIV_LEAS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case stores this reason; it is removed so that the second case has to write it
        // again.
        execute("DELETE FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 9");
        const QStringList before = dump("KIV_LEAS");
        const auto result = import(writeFile(c.lines));
        EXPECT_EQ(result.sectionLines, c.said);
        EXPECT_EQ(dump("KIV_LEAS"), before);
        EXPECT_EQ(scalar("SELECT PY_REASON_DESC FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 9"),
            platform::Value("New reason"));
        EXPECT_EQ(indexState(), indexed);
    }
}

// A disk that fails while the file goes in: the database ends the file's
// transaction, the run ends there, and the database is exactly as before,
// the sections written before the failure and those after it alike. The
// report has a line for each section up to the failing one, each naming the
// cause, and none for a later section, which is never written. Once the disk
// is sound the same file goes in whole.
TEST_F(ReferenceRefreshOfALargeFile, AFailingDiskEndsTheRunAndLeavesTheDatabaseAsBefore)
{
    using testsupport::FailingWrites;
    // One object for the whole process. A fault set on it stays until heal is called, so each case
    // has to heal it before the database is used again.
    FailingWrites& disk = FailingWrites::instance();
    connection.close(); // opened again through the failing layer
    connection.open(installation.databasePath(), platform::db::OpenMode::ExistingFile, 0);
    execute("PRAGMA cache_size = 64"); // the rows reach the WAL before the commit, as a large file's do
    // The small sections before and after the directory show that the failure reaches both ways:
    // what was written is undone, and what follows is not tried.
    const QStringList reason{"PY_CORRECTION_REASON,", "PY_CORRECTION_REASON,9,New reason", ""};
    const QStringList later{"PY_CORRECTION_REASON,", "PY_CORRECTION_REASON,10,After the directory", ""};
    const struct {
        const char* name;
        QStringList sections;
        QStringList failingInTheDirectory; // the report's tables when the directory's rows meet the fault
        QStringList failingAtTheEnd;       // ... when the last section or the file's commit meets it
        QStringList wholeSaid;             // the report once the disk is sound
    } layouts[] = {
        {"the failing section after another one", reason + largeSection() + later,
            {"PY_CORRECTION_REASON", "KIV_LEAS"}, {"PY_CORRECTION_REASON", "KIV_LEAS", "PY_CORRECTION_REASON"},
            {"PY_CORRECTION_REASON Imported Successfully", "KIV_LEAS Imported Successfully",
                "PY_CORRECTION_REASON Imported Successfully"}},
        {"the failing section the file's first", largeSection() + later, {"KIV_LEAS"},
            {"KIV_LEAS", "PY_CORRECTION_REASON"},
            {"KIV_LEAS Imported Successfully", "PY_CORRECTION_REASON Imported Successfully"}},
    };
    // The number is the write that fails, counted from when the fault is set. An early one falls
    // among the directory's rows, the late one at the last section or the commit. The I/O errors
    // happen once, while a full disk goes on failing from that write on.
    const struct {
        const char* name;
        int at;
        FailingWrites::Fault fault;
        FailingWrites::Times times;
        const char* cause;
        bool atTheEnd;
    } faults[] = {
        {"an I/O error early", 20, FailingWrites::Fault::IoError, FailingWrites::Times::Once, "a write to the disk failed", false},
        {"an I/O error late", 400, FailingWrites::Fault::IoError, FailingWrites::Times::Once, "a write to the disk failed", true},
        {"a full disk", 100, FailingWrites::Fault::DiskFull, FailingWrites::Times::FromThere, "the disk is full", false},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        // The previous layout ends with a successful import, so its two reasons, its new name for
        // the district and its schools are taken out again.
        execute("DELETE FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE IN (9, 10)");
        execute("UPDATE KIV_LEAS SET SCHOOL_DISTRICT_NAME = 'Alder Creek' WHERE COUNTY_ID = 51 "
                "AND SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");
        execute("DELETE FROM KIV_LEAS WHERE SCHOOL_ID >= 8000000");
        const QString path = writeFile(layout.sections + QStringList{"End,"});
        const QStringList before = dump("KIV_LEAS") + dump("PY_CORRECTION_REASON");
        for (const auto& c : faults) {
            SCOPED_TRACE(c.name);
            disk.failWrite(c.at, c.fault, c.times);
            const auto result = import(path);
            // Makes sure that the fault was really met; otherwise the case would test an ordinary
            // import.
            EXPECT_GE(disk.failures(), 1);
            // Must come before the checks below, which use the database themselves.
            disk.heal();
            EXPECT_TRUE(result.anySectionFailed);
            // Nothing counts as written, even where a section went in without trouble before the
            // fault, because the end of the transaction took it back.
            EXPECT_EQ(result.rowsWritten, 0);
            QStringList said;
            // Sections written before the fault are listed as failed too, with the same cause: a
            // line saying "Imported Successfully" would be untrue once they are undone.
            for (const QString& table : c.atTheEnd ? layout.failingAtTheEnd : layout.failingInTheDirectory) {
                said << "Table " + table + " could not be written, the database failed: " + QString(c.cause) + " ("
                        + QString(c.fault == FailingWrites::Fault::DiskFull ? "database or disk is full" : "disk I/O error")
                        + "). Import Failed";
            }
            EXPECT_EQ(result.sectionLines, said);
            EXPECT_EQ(dump("KIV_LEAS") + dump("PY_CORRECTION_REASON"), before);
            EXPECT_EQ(indexState(), indexed);
            // The write-ahead log is empty or gone, so no part of the failed run is left waiting
            // in it.
            EXPECT_EQ(QFileInfo(installation.databasePath() + "-wal").size(), 0);
        }
        // Uses the same connection and file, which shows that the failed transaction left neither
        // unusable.
        const auto again = import(path);
        EXPECT_EQ(again.sectionLines, layout.wholeSaid);
        EXPECT_EQ(districtName(51, 61010), "Renamed Alder Creek");
        EXPECT_EQ(scalar("SELECT PY_REASON_DESC FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE = 10"),
            platform::Value("After the directory"));
    }
}

// A run killed halfway through its rows: the next opening of the database
// finds the directory and its index as they were.
TEST_F(ReferenceRefreshOfALargeFile, ARunKilledMidwayLeavesTheDirectoryAndItsIndex)
{
    const QString path = writeFile(largeSection() + QStringList{"End,"});
    const QStringList before = dump("KIV_LEAS");
    // An SQLite connection must not be carried across a fork, so it is closed here; the child and,
    // later, the parent each open their own.
    connection.close();
    // Empties the output buffers first, so that text still held in them is not copied into the
    // child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        platform::db::Connection own;
        own.open(installation.databasePath());
        app::ReferenceTableRefresh refresh(own);
        // Only the thread that calls fork goes on in the child, so the import is kept to a single
        // thread there.
        refresh.setThreads(1);
        refresh.setProgress([](app::ReferenceTableRefresh::Phase phase, qint64 done, qint64 total) {
            // The file has 20004 lines, so the limit is 10002. Progress comes a batch at a time,
            // and the fifth report, 1 + 5 * 2048 = 10241, is the first to reach it. SIGKILL cannot
            // be caught, so no destructor runs and no rollback is made.
            if (phase == app::ReferenceTableRefresh::Phase::Importing && done >= total / 2)
                ::raise(SIGKILL);
        });
        const auto check = refresh.checkFile(path);
        refresh.importFile(path, check.encoding);
        ::_exit(3); // never killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exit status 3 would mean that the import ran to its end unharmed; the checks below say
    // something only if the signal ended it.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended with status " << status;
    // Opening the database again is what recovers it after the kill; indexState needs this
    // connection as well.
    connection.open(installation.databasePath());
    EXPECT_EQ(dump("KIV_LEAS"), before);
    EXPECT_EQ(indexState(), indexed);
}

} // namespace
