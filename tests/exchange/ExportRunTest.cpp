/*
 * Drives whole export runs and checks what they leave behind: the outcome, the log shown, the file
 * in the Export folder and the stamps in the working database. Tests set up status rows, screen
 * rows and the host's LEA and program lists, run the export and reopen the file with
 * openCertified(). Others stop, kill or break the run midway and check that no half-finished state
 * survives. For a failing copy, FailingCopyHost starts the fault as the run lets go of the
 * database, and EndingAtTheMessage ends it when the user is told.
 */
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/seal/PasswordSeal.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/support/FailingWrites.h"

#include "exchange/PendingExport.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using exchange::ExportOutcome;
using exchange::ExportStep;
using platform::ui::PromptKind;
using platform::Value;

class ExportRunTest : public tests::ExportFixture {
protected:
    // One district-level row, with school 0. District and total are the only values that vary, so
    // tests tell rows apart by them.
    void addAttendance(qint32 district, double total)
    {
        execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RegularADA_Total, CERT_KEY) VALUES (2017, 2, 51, ?, 0, ?, 77)"),
                {district, total});
    }
    // Adds only the key of a school row; the tests that use it look at whether the row travels,
    // not at its figures.
    void addSmallSchool(qint32 district, qint32 school)
    {
        execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                               "VALUES (2017, 2, 51, ?, ?)"),
                {district, school});
    }
    // Puts the district name into both tables and the contact into one, so text of a district that
    // is not exported can later be searched for in the file's bytes.
    void addNotesAndContact(qint32 district, const QString& districtName, const QString& contact)
    {
        execute(QStringLiteral("INSERT INTO MulvLeaNotes (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, "
                               "period_id, TYPE, Qn1, SCHOOL_DISTRICT_NAME) VALUES (51, ?, 0, 2017, 2, 'DISTRICT', 1, ?)"),
                {district, districtName});
        execute(QStringLiteral("INSERT INTO ImportContactInfo (county_id, school_district_id, school_id, FISCAL_YEAR, "
                               "PERIOD_ID, SCHOOL_DISTRICT_NAME, CONTACT) VALUES (51, ?, 0, 2017, 2, ?, ?)"),
                {district, districtName, contact});
    }
    // Returns the first column as text. Queries join columns with ||, which yields NULL in SQL as
    // soon as one part is NULL, so a joined value that matches also shows that no part of it was
    // NULL.
    static QStringList column(platform::db::Connection& db, const QString& sql)
    {
        QStringList values;
        auto rows = db.query(sql);
        // moveFirst() and eof() are not called on an empty result, which comes back as an empty
        // list.
        for (rows->recordCount() > 0 ? rows->moveFirst() : void(); rows->recordCount() > 0 && !rows->eof(); rows->moveNext())
            values << rows->value(0).toString();
        return values;
    }
    // Sorted so that an expected list does not depend on the order the catalog gives. Qt folds to
    // lower case here, so '_' comes before 'l' and MULV_FORM_NOTES before MulvLeaNotes.
    static QStringList tablesOf(platform::db::Connection& db)
    {
        QStringList names;
        for (const auto& table : platform::db::Catalog(db).tables())
            names << table.name;
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        return names;
    }
    // Must be called before runExport(), since the export works with the screen's copy of these
    // parameters, which the last line here renews.
    void logOnAsCountyOffice()
    {
        auto& g = core::gGlobalParam;
        g.LogonUserGroup = 2;
        g.UserGroup = 2;
        g.DistrictID = 10512;
        g.LogonDistrictID = 10512;
        g.DistrictName = QStringLiteral("Marrowmere County Office of Zerirovad");
        *screen = g;
    }
};

// Both districts have a status row, attendance, notes and a contact, but only 61010 is listed on
// the host. Whatever the file holds of 61020 is therefore a leak.
TEST_F(ExportRunTest, ADistrictFileOpensOnlyWithThePasswordAndHoldsOnlyTheExportedRows)
{
    addStatus({21, 61010});
    addStatus({21, 61020});
    addAttendance(61010, 120.5);
    addAttendance(61020, 999.25);
    // "Old Contact" must not reach the file: the contact row read back below carries the current
    // contact's name, phone and email instead.
    addNotesAndContact(61010, QStringLiteral("Alder Creek Elementary School District"), QStringLiteral("Old Contact"));
    addNotesAndContact(61020, QStringLiteral("Brightwater Elementary School District"), QStringLiteral("Zebulon Quartermaine"));
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 61010, 0, 2017, 2, 'ATT_SD', 'a note')"));
    host.leas = {leaRow(61010)};

    ASSERT_EQ(runExport(argumentsFor(QStringLiteral("(21)"))), ExportOutcome::Written);

    // One file under its final name, nothing else in the folder.
    const QStringList files = exportFolderFiles();
    // Asserted because first() is used from here on and needs at least one entry.
    ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    // The pattern is anchored at both ends, so a leftover temporary suffix or an extension would
    // fail it. After the district come a three-letter month, day, year and time, as in
    // _Mar_05_2017_14_07_09.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^QLDXSV17_00_2_51_61010_[A-Z][a-z]{2}_\\d\\d_\\d{4}_\\d\\d_\\d\\d_\\d\\d$"))
                    .match(files.first()).hasMatch())
        << files.first().toStdString();
    const QString path = installation.basePath() + QStringLiteral("/Export/") + files.first();

    ASSERT_EQ(shownLogs.size(), 1);
    EXPECT_TRUE(shownLogs.first().startsWith(QStringLiteral("Export Date & Time: ")));
    EXPECT_TRUE(shownLogs.first().contains(QStringLiteral("\r\n\r\nCertified Data FileName: ") + core::gGlobalParam.ExportPath()
                                           + files.first() + QStringLiteral("\r\n\r\nExport Group: Attendance School District\r\n"
                                                                            "\t\tLEA: 61010\t\t-- Number of Records Exported = 3\r\n")));

    // A wrong password has to give a null connection, not an open one whose content fails later.
    EXPECT_EQ(openCertified(path, QStringLiteral("XWZ")), nullptr);
    auto file = openCertified(path);
    ASSERT_NE(file, nullptr);
    // The full list is compared, so any further table left in the file fails the test, not only
    // the ones thought of here.
    EXPECT_EQ(tablesOf(*file), (QStringList{"ATT_SD", "EXPORT_FILE_INFO", "ImportContactInfo", "LEA_FORMS_STATUS",
                                            "MULV_FORM_NOTES", "MulvLeaNotes"}));
    EXPECT_EQ(column(*file, "SELECT SCHOOL_DISTRICT_ID || ':' || RegularADA_Total FROM ATT_SD"), QStringList{"61010:120.5"});
    EXPECT_EQ(column(*file, "SELECT FORM_NO || ':' || SCHOOL_DISTRICT_ID FROM LEA_FORMS_STATUS"), QStringList{"21:61010"});
    EXPECT_EQ(column(*file, "SELECT school_district_id FROM MulvLeaNotes"), QStringList{"61010"});
    // The contact's name contains an apostrophe, which would break a statement that put the name
    // between quotes without escaping it.
    EXPECT_EQ(column(*file, "SELECT school_district_id || ':' || CONTACT || ':' || PHONE || ':' || EMAIL FROM ImportContactInfo"),
              QStringList{"61010:Robin O'Hara:(530)555-0142 * :robin@aldercreek.example"});
    // The two colons at the end stand for an empty FAX and an empty IMPORTED. Both must be empty
    // strings: a NULL in either would turn the whole joined value into NULL.
    EXPECT_EQ(column(*file, "SELECT FORM_GROUP_NAME || ':' || SCHOOL_DISTRICT_ID || ':' || CERTIFICATE || ':' || CONTACT "
                            "|| ':' || PHONE || ':' || FAX || ':' || IMPORTED FROM EXPORT_FILE_INFO"),
              QStringList{"ATT_SD:61010:12345:Robin O'Hara:(530)555-0142 * ::"});
    EXPECT_EQ(column(*file, "SELECT form_note FROM MULV_FORM_NOTES"), QStringList{"a note"});
    // SQLite keeps the pages of deleted rows and dropped tables on a free list, where old content
    // can stay readable. Zero means the file was compacted after pruning.
    EXPECT_EQ(file->scalar(QStringLiteral("PRAGMA freelist_count")).toLong(), 0);

    // Nothing of the other district is left in the file's bytes.
    const QByteArray bytes = decryptedBytes(path);
    // Empty bytes would let the two searches below pass without having looked at anything.
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains("Zebulon Quartermaine"));
    EXPECT_FALSE(bytes.contains("Brightwater"));

    // The working database is stamped for the exported row only.
    EXPECT_FALSE(scalar("SELECT LAST_EXPORT_DATE FROM LEA_FORMS_STATUS WHERE SCHOOL_DISTRICT_ID = 61010").isEmptyOrNull());
    EXPECT_TRUE(scalar("SELECT LAST_EXPORT_DATE FROM LEA_FORMS_STATUS WHERE SCHOOL_DISTRICT_ID = 61020").isNull());
    EXPECT_EQ(dump("EXPORT_FILE_INFO").size(), 1);
    EXPECT_EQ(scalar("SELECT CONTACT FROM EXPORT_FILE_INFO").toString(), QStringLiteral("Robin O'Hara"));
}

// Opening with the right password must still fail when the content was altered or the end is
// missing. One copy has a single bit flipped in the middle, the other lacks its last 100 bytes.
TEST_F(ExportRunTest, TheFileIsRefusedWhenChangedOrCut)
{
    addStatus({21, 61010});
    addAttendance(61010, 1);
    host.leas = {leaRow(61010)};
    ASSERT_EQ(runExport(argumentsFor(QStringLiteral("(21)"))), ExportOutcome::Written);
    const QString path = installation.basePath() + QStringLiteral("/Export/") + exportFolderFiles().first();
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray sealed = original.readAll();

    QByteArray flipped = sealed;
    // XOR with 0x20 changes exactly one bit and leaves the length alone. The cast is there because
    // the operation promotes char to int.
    flipped[sealed.size() / 2] = char(flipped[sealed.size() / 2] ^ 0x20);
    for (const QByteArray& damaged : {flipped, sealed.left(sealed.size() - 100)}) {
        const QString copy = scratch.filePath(QStringLiteral("damaged"));
        QFile out(copy);
        // Each pass must start from an empty file. If the old bytes stayed, the shorter second
        // copy would end in the last 100 bytes of the first and would not be cut at all.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(damaged);
        // Closed first so that all bytes are on disk before the copy is opened.
        out.close();
        EXPECT_EQ(openCertified(copy), nullptr);
    }
}

// Each district stands for one decision on form 21, and only 61010 passes. The complete log is
// compared, so its wording, its order and the grouping by program are all fixed here.
TEST_F(ExportRunTest, EveryDecisionIsLoggedAndOnlyTheExportedPairTravels)
{
    logOnAsCountyOffice();
    addStatus({21, 61010});
    // After form and district the values are school, record count, error count, certificate
    // number, corrected mark and whether the row is unchanged since its edit check.
    addStatus({21, 61020, 0, 3, 2});                    // errors in the edit check
    // 61030: no status row
    addStatus({21, 61040, 0, Value::null()});            // an empty record count
    // Zero and an empty count lead to different decisions: 0 is logged as an edit check failure,
    // while the null of 61040 is logged as no records.
    addStatus({21, 61050, 0, 0});                        // no records counted
    addStatus({21, 61060, 0, 3, 0, 12345, "No", false}); // changed after its edit check
    addStatus({115, 61010, 0, 1, 0, 555, "Yes"});        // corrected outside a correction mode
    // The refused districts 61020 and 61040 get attendance too, so their absence from the file
    // comes from the decision and not from missing data.
    for (qint32 district : {61010, 61020, 61040})
        addAttendance(district, district);
    host.leas = {leaRow(61010), leaRow(61020), leaRow(61030), leaRow(61040), leaRow(61050), leaRow(61060)};
    host.programs = exchange::TextRows{
        {"Attendance School District", "21", "ATT_SD", "No", "3"},
        {"Necessary Small School", "115", "NSS", "No", "3"},
        {"Necessary Small School", "96", "FIXTURE96", "No", "3"},
    };
    ASSERT_EQ(runExport(argumentsFor(QStringLiteral("(21,115,96)"))), ExportOutcome::Written);

    ASSERT_EQ(shownLogs.size(), 1);
    const QString log = shownLogs.first();
    // Cuts off the header with its date, time and file name, which differ from run to run.
    const QString decisions = log.mid(log.indexOf(QStringLiteral("Export Group: ")));
    QString expected = QStringLiteral("Export Group: Attendance School District\r\n"
                                      "\t\tLEA: 61010\t\t-- Number of Records Exported = 3\r\n"
                                      "\t\tLEA: 61020\t\t-- Export Failed due to Error(s) in Edit Check.\r\n"
                                      "\t\tLEA: 61030\t\t-- No Records to Export.\r\n"
                                      "\t\tLEA: 61040\t\t-- No Records to Export.\r\n"
                                      "\t\tLEA: 61050\t\t-- Export Failed due to Error(s) in Edit Check.\r\n"
                                      "\t\tLEA: 61060\t\t-- Export Failed due to Error(s) in Edit Check.\r\n"
                                      "\r\n\r\nExport Group: Necessary Small School\r\n"
                                      "\t\tLEA: 61010\t\t-- Corrections Reported. Record Not Exported.\r\n");
    // Form 115 has a status row for 61010 only, so the other five districts have nothing to
    // export.
    for (qint32 district : {61020, 61030, 61040, 61050, 61060})
        expected += QStringLiteral("\t\tLEA: %1\t\t-- No Records to Export.\r\n").arg(district);
    // These lines belong to form 96. They follow without a new heading because both programs have
    // the same display name and share one group.
    for (qint32 district : {61010, 61020, 61030, 61040, 61050, 61060})
        expected += QStringLiteral("\t\tLEA: %1\t\t-- Not applicable for Export.\r\n").arg(district);
    EXPECT_EQ(decisions, expected);
    EXPECT_TRUE(log.startsWith(QStringLiteral("Export Date & Time: ")));
    // Would match a heading with no decision under it, as a second heading for the shared name
    // would be.
    EXPECT_FALSE(log.contains(QStringLiteral("Export Group: Necessary Small School\r\n\r\n")));

    // A county office file: no district part in the name; only the exported pair in it.
    const QStringList files = exportFolderFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("QLDXSV17_00_2_51_"))) << files.first().toStdString();
    // 10512 is the logged-on county office itself, which must not show up as the district part of
    // the name.
    EXPECT_FALSE(files.first().contains(QStringLiteral("10512")));
    auto file = openCertified(installation.basePath() + QStringLiteral("/Export/") + files.first());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(column(*file, "SELECT FORM_NO || ':' || SCHOOL_DISTRICT_ID FROM LEA_FORMS_STATUS"), QStringList{"21:61010"});
    EXPECT_EQ(column(*file, "SELECT SCHOOL_DISTRICT_ID FROM ATT_SD"), QStringList{"61010"});
}

// The rule is reversed here: form 21 is marked corrected and travels, form 115 is not and is left
// out. The period part of the name changes from "2" to "2C".
TEST_F(ExportRunTest, InACorrectionModeUncorrectedProgramsAreLeftOutAndTheNameCarriesTheMark)
{
    addStatus({21, 61010, 0, 3, 0, 12345, "Yes"});
    addStatus({115, 61010, 0, 2, 0, 777, "No"});
    addAttendance(61010, 5);
    addSmallSchool(61010, 5130101);
    host.leas = {leaRow(61010)};
    // The mode is set in two places, the host's menu state here and the run's arguments below.
    host.correctionChecked = true;
    exchange::ExportArguments arguments = argumentsFor(QStringLiteral("(21,115)"));
    arguments.bCorrectionMode = true;
    ASSERT_EQ(runExport(arguments), ExportOutcome::Written);

    EXPECT_TRUE(shownLogs.first().contains(QStringLiteral("Export Group: Necessary Small School\r\n"
                                                          "\t\tLEA: 61010\t\t-- No Corrections Reported.\r\n")));
    const QStringList files = exportFolderFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("QLDXSV17_00_2C_51_61010_"))) << files.first().toStdString();
    auto file = openCertified(installation.basePath() + QStringLiteral("/Export/") + files.first());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(column(*file, "SELECT FORM_NO FROM LEA_FORMS_STATUS"), QStringList{"21"});
    EXPECT_FALSE(platform::db::Catalog(*file).hasTable(QStringLiteral("NSS"))); // not an exported form
}

// Form 115 has records and no errors but a null certificate number. The log counts it as exported,
// yet its status row, its school rows and its file info row are all missing from the file.
TEST_F(ExportRunTest, AFormWhoseStatusRowHasNoCertificateNumberDoesNotTravel)
{
    addStatus({21, 61010});
    addStatus({115, 61010, 0, 2, 0, Value::null()});
    addAttendance(61010, 5);
    addSmallSchool(61010, 5130101);
    addSmallSchool(61020, 5130201);
    host.leas = {leaRow(61010)};
    ASSERT_EQ(runExport(argumentsFor(QStringLiteral("(21,115)"))), ExportOutcome::Written);

    // The 2 comes from the status row's record count; the NSS table holds just one row for this
    // district.
    EXPECT_TRUE(shownLogs.first().contains(QStringLiteral("Export Group: Necessary Small School\r\n"
                                                          "\t\tLEA: 61010\t\t-- Number of Records Exported = 2\r\n")));
    auto file = openCertified(installation.basePath() + QStringLiteral("/Export/") + exportFolderFiles().first());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(column(*file, "SELECT FORM_NO FROM LEA_FORMS_STATUS"), QStringList{"21"});
    // The table is there but empty, unlike in the correction mode test above, where NSS is gone
    // altogether because the program was not exported.
    EXPECT_EQ(column(*file, "SELECT COUNT(*) FROM NSS"), QStringList{"0"});
    EXPECT_EQ(column(*file, "SELECT SCHOOL_DISTRICT_ID FROM ATT_SD"), QStringList{"61010"});
    EXPECT_EQ(column(*file, "SELECT FORM_GROUP_NAME FROM EXPORT_FILE_INFO"), QStringList{"ATT_SD"});
}

// The counter intAttempt lives outside the run and decides on the repeat: an empty run starting at
// 0 is done once more, one starting at 1 is not. In both cases it ends at 0.
TEST_F(ExportRunTest, ARunThatExportsNothingIsRepeatedOnceAndLeavesNoFile)
{
    // Three records but four errors, so the only pair is refused and nothing is left to export.
    addStatus({21, 61010, 0, 3, 4});
    host.leas = {leaRow(61010)};
    EXPECT_EQ(runExport(argumentsFor(QStringLiteral("(21)"))), ExportOutcome::NothingExported);
    // The host notes "disabled" whenever a run locks the screen, so counting these entries counts
    // the runs.
    EXPECT_EQ(host.calls.count(QStringLiteral("disabled")), 2); // the run and its repeat
    EXPECT_EQ(intAttempt, 0);
    ASSERT_EQ(shownLogs.size(), 1); // the repeat's log only
    // Anchored at both ends: the log holds one header and one decision, with no text of the first
    // attempt in front.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Export Date & Time: [A-Z][a-z]{2}-\\d\\d-\\d{4}  \\d\\d:\\d\\d:\\d\\d\r\n\r\n"
                                                  "Export Group: Attendance School District\r\n"
                                                  "\t\tLEA: 61010\t\t-- Export Failed due to Error\\(s\\) in Edit Check.\r\n$"))
                    .match(shownLogs.first()).hasMatch())
        << shownLogs.first().toStdString();
    EXPECT_TRUE(exportFolderFiles().isEmpty());

    // After a run that exported something the counter stays at 1: the next empty run is not repeated.
    host.calls.clear();
    // Set by hand to the value described above, to stand in for an earlier run that exported
    // something.
    intAttempt = 1;
    EXPECT_EQ(runExport(argumentsFor(QStringLiteral("(21)"))), ExportOutcome::NothingExported);
    EXPECT_EQ(host.calls.count(QStringLiteral("disabled")), 1);
    EXPECT_EQ(intAttempt, 0);
    // Logs add up over the test: one from the repeated run and one from this single run.
    EXPECT_EQ(shownLogs.size(), 2);
}

// The run fails on its own after each step and has to clean up by itself, without a restart.
// ExportStep::Recorded and ExportStep::Named are not in the list, because from Recorded on the
// working database already holds the export.
TEST_F(ExportRunTest, ARunStoppedAfterAnyStepLeavesNoFileAndTheWorkingDatabaseUnchanged)
{
    addStatus({21, 61010});
    addAttendance(61010, 5);
    host.leas = {leaRow(61010)};
    // Whole tables are captured, so a change to any column of any row shows up in the comparison
    // after each step.
    const QStringList statusBefore = dump("LEA_FORMS_STATUS");
    const QStringList fileInfoBefore = dump("EXPORT_FILE_INFO");
    for (const ExportStep step : {ExportStep::Copied, ExportStep::Decided, ExportStep::Pruned, ExportStep::Compacted}) {
        SCOPED_TRACE(int(step));
        host.failAfter = step;
        // Every pass expects its own message, and the expectation has to be in place before the
        // run shows it.
        prompter.expect(PromptKind::Message);
        EXPECT_EQ(runExport(argumentsFor(QStringLiteral("(21)"))), ExportOutcome::Failed);
        EXPECT_TRUE(prompter.prompts().back().text.startsWith(QStringLiteral("The certified data file was not written: ")));
        EXPECT_TRUE(exportFolderFiles().isEmpty()) << exportFolderFiles().join(QLatin1Char(' ')).toStdString();
        // Checked apart from the finished files: a stopped run must also remove its working
        // copies, which are not counted as exports.
        EXPECT_TRUE(exportWorkFiles().isEmpty()) << exportWorkFiles().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(dump("LEA_FORMS_STATUS"), statusBefore);
        EXPECT_EQ(dump("EXPORT_FILE_INFO"), fileInfoBefore);
        EXPECT_TRUE(shownLogs.isEmpty());
    }
}

// A run killed after any step, then the next start: the file is under its
// name exactly when the working database records the export, and no working
// copy (the plaintext database among them) is left.
TEST_F(ExportRunTest, AKilledRunIsFinishedOrUndoneWholeAtTheNextStart)
{
    addStatus({21, 61010});
    addAttendance(61010, 5);
    host.leas = {leaRow(61010)};
    const QStringList statusBefore = dump("LEA_FORMS_STATUS");
    const QStringList fileInfoBefore = dump("EXPORT_FILE_INFO");
    const QString exportFolder = installation.basePath() + QStringLiteral("/Export");
    // The flag says which way the next start must go: false means the run is undone and no file
    // appears, true means it is completed. After Recorded the database already knows of the
    // export, so recovery has to see to it that the file gets its name.
    const struct {
        ExportStep step;
        bool recorded;
    } cases[] = {
        {ExportStep::Copied, false}, {ExportStep::Pruned, false}, {ExportStep::Compacted, false},
        {ExportStep::Recorded, true}, {ExportStep::Named, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.step));
        host.killAfter = c.step;
        // The run happens in a child process, so the kill ends that process and not the test. What
        // is checked afterwards is only what reached the disk.
        ASSERT_TRUE(killedInChild([this] { runExport(argumentsFor(QStringLiteral("(21)"))); }));
        host.killAfter.reset();
        EXPECT_FALSE(exportWorkFiles().isEmpty()); // what the kill left

        // Called directly in place of a program start, with the working connection and the folder
        // the export writes to.
        exchange::finishInterruptedExports(core::gAdoUtils->Conn(), exportFolder);
        EXPECT_TRUE(exportWorkFiles().isEmpty()) << exportWorkFiles().join(QLatin1Char(' ')).toStdString();
        // No row may remain in EXPORT_PENDING whether the run was finished or undone, otherwise a
        // later start would take it up again.
        EXPECT_TRUE(scalar(QStringLiteral("SELECT 1 FROM EXPORT_PENDING")).isNull());
        const QStringList files = exportFolderFiles();
        if (c.recorded) {
            ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(openCertified(exportFolder + QLatin1Char('/') + files.first()));
            EXPECT_FALSE(scalar(QStringLiteral("SELECT LAST_EXPORT_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = 21 "
                                               "AND SCHOOL_DISTRICT_ID = 61010")).isNull());
            EXPECT_NE(dump("EXPORT_FILE_INFO"), fileInfoBefore);
            // Puts the starting state back for the next case: the file is deleted, the stamp
            // cleared and the file info emptied. The two comparisons after the branches then hold
            // for finished and undone runs alike.
            QFile::remove(exportFolder + QLatin1Char('/') + files.first());
            execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EXPORT_DATE = NULL"));
            execute(QStringLiteral("DELETE FROM EXPORT_FILE_INFO"));
        } else {
            EXPECT_TRUE(files.isEmpty()) << files.join(QLatin1Char(' ')).toStdString();
        }
        EXPECT_EQ(dump("LEA_FORMS_STATUS"), statusBefore);
        EXPECT_EQ(dump("EXPORT_FILE_INFO"), fileInfoBefore);
    }
}

// Corrected marks are present, on a status row and on the listed LEA, while correction mode is
// off. The run is refused as a whole with a message, instead of skipping the marked program as the
// log test does.
TEST_F(ExportRunTest, CorrectedProgramsOutsideACorrectionModeRefuseTheRun)
{
    addStatus({21, 61010});
    addStatus({102, 61020, 0, 1, 0, 1, "YES"});
    QStringList lea = leaRow(61010);
    lea[exchange::LeaCorrected] = QStringLiteral("Yes");
    host.leas = {lea};
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(runExport(argumentsFor(QStringLiteral("(21)"))), ExportOutcome::Refused);
    EXPECT_EQ(prompter.prompts().back().text, QStringLiteral("LEA(s) have corrected programs. Cannot export in this mode"));
    EXPECT_TRUE(exportFolderFiles().isEmpty());
    // The screen is enabled again after the refusal, and a single "disabled" shows that a refused
    // run is not repeated the way an empty one is.
    EXPECT_EQ(host.calls, (QStringList{"disabled", "enabled"}));
}


// The message is only information: the run still ends as Written and shows its log. It depends on
// the SELPA flag being set and on everything being exported, which is why bExportSelected is
// false.
TEST_F(ExportRunTest, ASelpaOfAnotherCountysUnitIsNamedBeforeTheLogWhenEverythingWasTicked)
{
    core::gGlobalParam.bDifferentSelpaLocation = true;
    addStatus({21, 61010});
    host.leas = {leaRow(61010), leaRow(61010, 5130041)}; // the charter school is of another kind
    exchange::ExportArguments arguments = argumentsFor(QStringLiteral("(21)"));
    arguments.bExportSelected = false;
    prompter.expect(PromptKind::Message);
    ASSERT_EQ(runExport(arguments), ExportOutcome::Written);
    // Exactly one message, although two LEAs are listed.
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts().front().title, QStringLiteral("Export Certified"));
    EXPECT_EQ(prompter.prompts().front().text,
              QStringLiteral("Since this LEA's SELPA reporting AU belongs to a different County,\r\n"
                             "Please select EXPORT - SELECTED to export SELPA data. "));
    EXPECT_EQ(shownLogs.size(), 1);
}


// The test's host, with a failure of its own from the moment the run takes
// its copy of the working database (the grids disconnected, the working
// connection closed).
class FailingCopyHost final : public exchange::ExportHost {
public:
    // Keeps a reference to the wrapped host, which must outlive this object, and stores the
    // failure to start it later.
    FailingCopyHost(exchange::ExportHost& host, std::function<void()> fail)
        : m_host(host)
        , m_fail(std::move(fail))
    {
    }
    bool correctionMenuChecked() const override { return m_host.correctionMenuChecked(); }
    // The order matters. The locked case opens its own connection and issues BEGIN EXCLUSIVE,
    // which cannot succeed while another connection still holds a lock, so the working connection
    // is closed before the failure starts.
    void disconnectGrids() override
    {
        m_host.disconnectGrids();
        core::gAdoUtils->CloseConn();
        m_fail();
    }
    void connectGrids() override { m_host.connectGrids(); }
    void refreshGrids() override { m_host.refreshGrids(); }
    void setScreenEnabled(bool enabled) override { m_host.setScreenEnabled(enabled); }
    exchange::TextRows GetSelectedALL() override { return m_host.GetSelectedALL(); }
    exchange::TextRows GetSelectedProgramALL(const QString& forms) override { return m_host.GetSelectedProgramALL(forms); }
    bool InvalidLeaSharedProgram(qint16 form, qint16 type) override { return m_host.InvalidLeaSharedProgram(form, type); }
    // Passed on like the other calls, so the wrapped host still learns of each step.
    void stepDone(exchange::ExportStep step) override { m_host.stepDone(step); }

private:
    exchange::ExportHost& m_host;
    std::function<void()> m_fail;
};

// Ends the failure when a message is shown, then lets the test's prompter answer.
class EndingAtTheMessage final : public platform::ui::Prompter {
public:
    EndingAtTheMessage(platform::ui::Prompter& next, std::function<void()> end)
        : m_next(next)
        , m_end(std::move(end))
    {
    }
    // Ending the failure comes first, so everything the run does after the message already finds a
    // working disk and an unlocked database.
    platform::ui::PromptResult show(const platform::ui::Prompt& prompt) override
    {
        m_end();
        return m_next.show(prompt);
    }

private:
    platform::ui::Prompter& m_next;
    std::function<void()> m_end;
};

// A copy of the working database that fails says what failed; only a
// database another process holds locked is called so. Either way the run
// ends without a file and the working database unchanged.
TEST_F(ExportRunTest, ACopyThatFailsNamesItsFailureAndOnlyALockedDatabaseIsCalledLocked)
{
    using testsupport::FailingWrites;
    // A single shared instance: a fault left switched on would also hit the writes of the next
    // case and of later tests.
    FailingWrites& disk = FailingWrites::instance();
    addStatus({21, 61010});
    addAttendance(61010, 5);
    host.leas = {leaRow(61010)};
    const QString database = core::gGlobalParam.RegMDBFile();
    // Declared outside the cases because one lambda fills it and others empty it. Destroying the
    // connection drops its transaction and with it the lock.
    std::unique_ptr<platform::db::Connection> holder; // the other process's hold on the database
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString text; // how the message starts
    };
    // The lambdas capture by reference and run only when the export disconnects the grids, not
    // while this list is built. The disk texts stop at the opening bracket, since only the start
    // of the message is compared.
    const std::vector<Case> cases = {
        {"a write that fails", [&] { disk.failWrite(1, FailingWrites::Fault::IoError, FailingWrites::Times::FromThere); },
            QStringLiteral("The certified data file was not written: a write to the disk failed (")},
        {"a full disk", [&] { disk.failWrite(1, FailingWrites::Fault::DiskFull, FailingWrites::Times::FromThere); },
            QStringLiteral("The certified data file was not written: the disk is full (")},
        {"a database locked by another process",
            [&] {
                // A second connection plays the other process. Its UPDATE sets each total to
                // itself, so it writes inside the open transaction without changing any value.
                holder = std::make_unique<platform::db::Connection>();
                holder->open(database);
                holder->scalar(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
                holder->execute(QStringLiteral("BEGIN EXCLUSIVE"));
                holder->execute(QStringLiteral("UPDATE ATT_SD SET RegularADA_Total = RegularADA_Total"));
            },
            database + QStringLiteral(" is currently open and locked by another process.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the failure starts, while the database can still be read.
        const QStringList statusBefore = dump("LEA_FORMS_STATUS");
        FailingCopyHost failing(host, c.fail);
        EndingAtTheMessage ending(prompter, [&] {
            disk.heal();
            holder.reset();
        });
        prompter.expect(PromptKind::Message);
        platform::ui::setPrompter(&ending);
        // Built by hand rather than through runExport(), because the run needs the failing host. A
        // failed copy has its own outcome, CopyFailed, where a failure after a later step gives
        // Failed.
        exchange::CertifiedExport run(failing, *screen, intAttempt);
        EXPECT_EQ(run.ExportCertified(argumentsFor(QStringLiteral("(21)"))), ExportOutcome::CopyFailed);
        // Put back before `ending` goes out of scope, as the global prompter would otherwise point
        // to a destroyed object.
        platform::ui::setPrompter(&prompter);
        // Repeated in case no message was shown and nothing ended the failure. The checks below
        // read the database and would fail for the wrong reason.
        disk.heal();
        holder.reset();
        ASSERT_FALSE(prompter.prompts().empty());
        EXPECT_TRUE(prompter.prompts().back().text.startsWith(c.text)) << prompter.prompts().back().text.toStdString();
        EXPECT_TRUE(exportFolderFiles().isEmpty()) << exportFolderFiles().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(exportWorkFiles().isEmpty()) << exportWorkFiles().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(dump("LEA_FORMS_STATUS"), statusBefore);
    }
}

} // namespace
