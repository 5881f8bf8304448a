/*
 * Drives the certification runs of the main window from their menu items or click handlers and
 * checks what they leave behind: the text of the printed PDFs, the log, the prompts and the error
 * reports. A test logs on first, then writes certification texts, export rows and status rows into
 * the database, ticks programs and LEAs, and starts the run. The rows take the reporting period
 * current at that moment, so a change of period has to come before them. Most tests read the pages
 * from the fixture's print job. The ones about a missing printer take that job away and answer the
 * file prompt instead.
 */
#include "printing/CertificationRuns.h"

#include "platform/files/CheckedSave.h"
#include "printing/CertificationLayouts.h"
#include "printing/summary/SummaryReports.h"
#include "tests/printing/CertificationRunFixture.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/FileContents.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <functional>

namespace printing_test {

namespace {

using testsupport::bytesOf;
using testsupport::putFile;
using platform::errors::ErrorAction;
using platform::ui::Answer;
using platform::ui::PromptKind;

// A piece of pattern, not literal text, so it must go into the expression unescaped. It fits a
// stamp such as Mar-07-2026 08:04:05.
const QString Stamp = QStringLiteral("[A-Z][a-z]{2}-\\d{2}-\\d{4} \\d{2}:\\d{2}:\\d{2}");

// The log with its time stamp matched by pattern.
void expectLog(const QString& log, const QString& before, const QString& after)
{
    // The fixed parts contain dots and other characters with a meaning in patterns, so they are
    // escaped and match only themselves. Since the text on both sides of the stamp is literal, an
    // extra or missing LEA line in the log fails the match.
    const QRegularExpression pattern(
        QLatin1Char('^') + QRegularExpression::escape(before) + Stamp + QRegularExpression::escape(after) + QLatin1Char('$'));
    EXPECT_TRUE(pattern.match(log).hasMatch()) << log.toStdString();
}

// Adds the starting situations and the row writers that the tests share. The rows are all for
// county 51 and fiscal year 2017, and googletest builds a new instance for each test.
class CertificationRuns : public CertificationRunFixture {
protected:
    // A county office user with the district list, Quarry Hill highlighted.
    app::frmMain& countyOffice()
    {
        // The order matters: the log on yields the window, the menu click switches to the district
        // list, and the LEA is then looked up by its name.
        app::frmMain& window = logOnAs("Dana Whitfield");
        window.mnuLEA_SD_Click();
        activateLea("Quarry Hill Unified School District");
        return window;
    }

    // The county office with Quarry Hill's attendance exported and ticked,
    // both certification texts, and no printer installed: every run prints
    // on the program's own PDF printer, not through the fixture's job.
    app::frmMain& certifiedDistrictWithoutAPrinter()
    {
        // The export has certificate 255 and the status has no errors, so the one ticked LEA
        // counts as certified. That lets the same setup serve the letter, the blank form and the
        // county office's own certification.
        app::frmMain& window = countyOffice();
        exported("ATT_SD", 61040, 0, 255, "Quarry Hill Unified School District");
        status(21, 61040, 0, 0);
        certificationText("ATT_SD", 1, "District Form", "To be certified by the district.");
        certificationText("ATT_SD", 2, "County Office Form", "To be certified by the county office.");
        tick({21}, {{61040, 0}});
        // Both steps are needed. The empty job replaces the one that collects pages in pdfs, and a
        // printer count of zero makes the run turn to a PDF file.
        printing::PrintRun::setPrintJob({});
        platform::report::printerService().overrideInstalledPrinterCount(0);
        return window;
    }

    void status(qint32 form, qint32 district, qint32 school, int errors, const char* imported = nullptr)
    {
        // With errors 0 and no import date the row counts as certified: 4 records, changed on 1
        // November, checked on the 2nd, exported on the 3rd. A test breaks that by passing an
        // error count or a later import date. A null pointer for the import is stored as a
        // database null, meaning never imported. An existing row with the same key is replaced.
        execute("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                "FISCAL_YEAR, NUM_RECORD, NUM_ERROR, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE, LAST_EXPORT_DATE, "
                "LAST_IMPORT_DATE) VALUES (?, 51, ?, ?, ?, 2017, 4, ?, '2017-11-01T09:00:00', "
                "'2017-11-02T09:00:00', '2017-11-03T09:00:00', ?)",
            {form, district, school, core::gGlobalParam.ReportPeriod, errors,
                imported ? platform::Value(QString::fromLatin1(imported)) : platform::Value::null()});
    }

    void exported(const char* group, qint32 district, qint32 school, qint32 certificate, const QString& districtName,
        const QString& schoolName = QString())
    {
        // The contact stored here, Ada Export, differs from the logged-on user, Dana Whitfield, so
        // a page shows which of the two it took its contact from. The certificate is a signed
        // 32-bit number that the pages print as eight hexadecimal digits.
        execute("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                "SCHOOL_ID, SCHOOL_NAME, SCHOOL_DISTRICT_NAME, CERTIFICATE, CERTIFIED_DATE, CONTACT, PHONE, FAX, EMAIL) "
                "VALUES (?, 2017, ?, 51, ?, ?, ?, ?, ?, '2017-11-03T09:00:00', 'Ada Export', '(555)014-0202 * ', "
                "'5550140299', 'ada@quarryhill.example')",
            {QString::fromLatin1(group), core::gGlobalParam.ReportPeriod, district, school, schoolName, districtName,
                certificate});
    }
};

// Four exports go in and two LEAs come out. 61010-5130041 and 61040 are listed, 61050 drops out
// because it was imported a day after its export, and 61030 drops out for its one error, which
// leaves its program without a certified LEA. The run still yields a single PDF.
TEST_F(CertificationRuns, TheCountyOfficeCertificationListsTheCertifiedLeasOfEachProgram)
{
    app::frmMain& window = countyOffice();
    window.mnu_PY_P2_Click(); // a corrected period
    certificationText("ATT_SD", 2, "Attendance Certification", "The county superintendent certifies attendance.");
    // Variant 1 is the district's wording and acts as a decoy: the county office's form must take
    // variant 2.
    certificationText("ATT_SD", 1, "District text", "Never on the county office's form.");
    certificationText("NSS", 2, "Small School Certification", "The small schools are certified.");
    const QString longSchool
        = "Alder Creek Arts Charter Academy for the Performing and Visual Arts of the Northern Zeppelinfield";
    // Certificate -1 has all 32 bits set and must print as FFFFFFFF, not as a negative number.
    exported("ATT_SD", 61010, 5130041, -1, "Alder Creek Elementary School District", longSchool);
    status(21, 61010, 5130041, 0);
    exported("ATT_SD", 61040, 0, 255, "Quarry Hill Unified School District");
    status(21, 61040, 0, 0, "2017-11-03T09:00:00"); // imported at the moment of its export
    exported("ATT_SD", 61050, 0, 4660, "Saltmarsh Unified School District");
    status(21, 61050, 0, 0, "2017-11-04T09:00:00"); // imported after its export
    exported("NSS", 61030, 0, 77, "Marrowmere Joint Union High School District");
    status(115, 61030, 0, 1); // an error
    // No LEA is ticked. The list on the page comes from the certified exports of the ticked
    // programs.
    tick({21, 115}, {});
    // Kept so that the end of the test can show that the run left the district list on the row
    // where the user had it.
    const int leaPosition = window.rsDist()->absolutePosition();

    window.menus.mnu_Coe_Certification->trigger();

    ASSERT_EQ(pdfs.size(), 1);
    const QString page = printedTexts()[0];
    // An empty result means that each text was found after the one before it, so this checks the
    // order on the page as well as the presence. Looking for the last word of the long school name
    // before 51-61040 proves that the wrapped name is complete and not overlapped by the next row.
    EXPECT_EQ(tests::firstMissingInOrder(page,
                  {"Certification", "County: Marrowmere", "Fiscal Year: 2017-18", "District: Marrowmere County Office",
                      "CDS CODE 51 10512", "Attendance Certification", "The county superintendent certifies",
                      "CONTACT NAME", "Dana Whitfield", "PHONE", "(555)014-0101 *", "FAX", "5550140199", "E-mail",
                      "dwhitfield@marrowmere-coe.example", "CERTIFIED LEA LIST", "CDS CODE", "LEA NAME",
                      "CERTIFICATE NO",
                      // The long name wraps; the next LEA's row starts below its last line.
                      "51-61010-5130041", "Alder Creek Elementary School District : Alder Creek", "FFFFFFFF",
                      "Zeppelinfield", "51-61040", "Quarry Hill Unified School District", "000000FF",
                      "Allotrix Gatherix - Corrections", "2017-"}),
        "");
    EXPECT_FALSE(page.contains("61050"));
    EXPECT_FALSE(page.contains("Never on the county office's form"));
    EXPECT_EQ(orientations, std::vector<int>{1});

    ASSERT_EQ(logs.size(), 1);
    // The LEA logged for the attendance program is the county office itself, 51-10512, not the
    // districts on its list. The small school program keeps its heading and says that no certified
    // LEA was found.
    expectLog(logs[0], "Reports Printing.. Date & Time: ",
        "\r\n\r\nAttendance School District\r\n\tLEA: 51-10512\r\n\r\nNecessary Small School\r\n"
        "\tNo Certified LEA Found.\r\n\r\n\r\n Print Operation Completed.");
    EXPECT_EQ(window.rsDist()->absolutePosition(), leaPosition);
    expectRunEnded();
}

// The LEA is certified here, so the missing variant 2 is the one reason for printing nothing. The
// log then names neither the program nor an LEA and goes straight to its closing line.
TEST_F(CertificationRuns, AProgramWithoutCountyOfficeTextIsPassedOver)
{
    countyOffice();
    certificationText("ATT_SD", 1, "District text", "Only the district variant.");
    exported("ATT_SD", 61040, 0, 255, "Quarry Hill Unified School District");
    status(21, 61040, 0, 0);
    tick({21}, {});
    main().mnu_Coe_Certification_Click();
    EXPECT_TRUE(pdfs.isEmpty());
    ASSERT_EQ(logs.size(), 1);
    expectLog(logs[0], "Reports Printing.. Date & Time: ", "\r\n\r\n\r\n Print Operation Completed.");
}

// Each of the four ticked LEAs is a different case. 61040 has both a certified status and a
// certified export and gets its letter. 61010 lacks the export and 61050 has two errors, so both
// are logged as failed. 61020 is given no status row here and does not appear in the log.
TEST_F(CertificationRuns, CertificationLettersFollowTheStatusAndTheCertifiedExport)
{
    countyOffice();
    certificationText("ATT_SD", 2, "County Office Letter", "Certified by the county office.");
    certificationText("ATT_SD", 1, "District Letter", "Certified by the district.");
    // Seen as an unsigned number this is 4294967296 - 1412567296 = 2882400000, which is ABCDEF00
    // in hexadecimal, the text expected on the letter.
    exported("ATT_SD", 61040, 0, -1412567296, "Quarry Hill Unified School District");
    status(21, 61040, 0, 0);
    status(21, 61010, 0, 0); // certified status, but no certified export
    status(21, 61050, 0, 2);
    tick({21}, {{61010, 0}, {61020, 0}, {61040, 0}, {61050, 0}});

    main().menus.mnuNew_Certification->trigger();

    ASSERT_EQ(pdfs.size(), 1);
    // The letter names the contact saved with the export, while the county office's certification
    // names the logged-on user. The wording is again variant 2, because the county office is
    // printing.
    EXPECT_EQ(tests::firstMissingInOrder(printedTexts()[0],
                  {"Certification", "County: Marrowmere", "Fiscal Year: 2017-18", "District:",
                      "Quarry Hill Unified School", "P-2", "CDS CODE 51 61040", "ABCDEF00",
                      "County Office Letter", "Certified by the county office.", "CONTACT NAME", "Ada Export", "PHONE",
                      "(555)014-0202", "FAX", "5550140299", "E-Mail", "ada@quarryhill.example",
                      "Norvania Davevododi of Zerirovad", "Allotrix Gatherix", "Page 1 of 1"}),
        "");
    EXPECT_FALSE(printedTexts()[0].contains("District Letter"));
    ASSERT_EQ(logs.size(), 1);
    // A failed LEA does not stop the run: 61040 still gets its letter after 61010 has failed, and
    // the closing line follows as usual.
    expectLog(logs[0], "Certification Printing.. Date and Time ",
        "\r\n\r\nCertification Group: Attendance School District\r\n\r\n"
        "\tLEA: 61010 - Print Failed due to Error(s) in Certification Process\r\n"
        "\tLEA: 61040 - Certification Letter Generated\r\n"
        "\tLEA: 61050 - Print Failed due to Error(s) in Certification Process\r\n"
        "\r\n\r\nPrint Operation Completed.");
    expectRunEnded();
}

// A charter school is identified by district and school together. The code must therefore carry
// the school number on the page, as 51 61040 5130031, and in the log, as 61040-5130031, where a
// district shows 61040 alone.
TEST_F(CertificationRuns, ACharterSchoolsLetterShowsAndLogsItsSchoolCode)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_Charter_Click();
    // Stops the test if the school is not in the grid, as the click below needs a real row.
    ASSERT_GE(rowOf(window.dgLEA, "SCHOOL_ID", "5130031"), 0);
    click(window.dgLEA, rowOf(window.dgLEA, "SCHOOL_ID", "5130031"), -1);
    ASSERT_GT(window.rsForm()->recordCount(), 0);
    // Form number and group name are read from the program list that the click has filled, so the
    // rows written below fit whichever program comes first for this school. The count is asserted
    // beforehand because an empty list has no values to read.
    const qint32 form = window.rsForm()->value("FORM_NO").toLong();
    const QString group = window.rsForm()->value("FORM_NAME").toString();
    certificationText(group, 2, "County Office Letter", "Certified.");
    // The temporary byte array behind constData lives until the end of this statement, which is
    // long enough for the call.
    exported(group.toLatin1().constData(), 61040, 5130031, 255, "Quarry Hill Unified School District",
        "Quarry Hill Discovery Charter");
    status(form, 61040, 5130031, 0);
    tick({form}, {{61040, 5130031}});

    window.mnuNew_Certification_Click();

    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(tests::firstMissingInOrder(printedTexts()[0], {"CDS CODE 51 61040 5130031", "000000FF"}), "");
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(logs[0].contains("\tLEA: 61040-5130031 - Certification Letter Generated\r\n")) << logs[0].toStdString();
    expectRunEnded();
}

// The LEA passes the certification checks, so the failure comes from the page itself. With the
// error ignored the run must go on to write its log, count the letter as failed and print nothing.
TEST_F(CertificationRuns, ALetterThatFailsIsLoggedAsFailedAfterIgnore)
{
    countyOffice();
    exported("ATT_SD", 61040, 0, 255, "Quarry Hill Unified School District");
    status(21, 61040, 0, 0);
    tick({21}, {{61040, 0}});
    // The table is dropped after the rows are in place and just before the run. The answer to the
    // error has to be queued before the run starts too.
    execute("DROP TABLE MULV_FORM_GROUP_CERT"); // the page's query fails
    errors.expect(ErrorAction::Ignore);

    main().mnuNew_Certification_Click();

    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].procedure, "mnuNew_Certification_Click");
    EXPECT_TRUE(pdfs.isEmpty());
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(logs[0].contains("\tLEA: 61040 - Print Failed due to Error(s) in Certification Process\r\n"));
    expectRunEnded();
}

// One program and two ticked LEAs make two forms, without a status or export row being written for
// either. The second half repeats the run with no LEA ticked.
TEST_F(CertificationRuns, BlankCertificationPerProgramAndLeaAndWithoutAnLea)
{
    app::frmMain& window = countyOffice();
    certificationText("ATT_SD", 1, "District Form", "To be certified by the district.");
    certificationText("ATT_SD", 2, "County Office Form", "To be certified by the county office.");
    tick({21}, {{61010, 0}, {61040, 0}});

    window.menus.mnunew_BlankCert->trigger();

    ASSERT_EQ(pdfs.size(), 2);
    const QStringList pages = printedTexts();
    // The second page belongs to the second ticked LEA, 61040. A ticked district gets the district
    // wording, variant 1, even though a county office user prints it.
    EXPECT_EQ(tests::firstMissingInOrder(pages[1],
                  {"Certification", "County: Marrowmere", "Fiscal Year: 2017-18",
                      "District: Quarry Hill Unified School District", "P-2", "CDS CODE 51 61040", "District Form",
                      "To be certified by the district.", "CONTACT NAME", "PHONE", "FAX", "E-mail"}),
        "");
    EXPECT_FALSE(pages[1].contains("County Office Form"));
    EXPECT_FALSE(pages[1].contains("CERTIFIED LEA LIST"));
    ASSERT_EQ(logs.size(), 1);
    // The log has one entry for the program, with both LEAs on the same line separated by tabs.
    expectLog(logs[0], "Reports Printing.. Date & Time: ",
        "\r\n\r\nAttendance School District\r\n\tLEA: 61010\tLEA: 61040\r\n\r\n\r\n Print Operation Completed.");
    expectRunEnded();

    // No LEA ticked: one form per program for the working context's own LEA, the county office here.
    window.mnuLEA_COE_Click();
    // Making the county office the current LEA changes the working context, and with it the
    // wording: the form below uses variant 2.
    activateLea("Marrowmere County Office of Zerirovad");
    ASSERT_GT(window.rsForm()->recordCount(), 0);
    const qint32 form = window.rsForm()->value("FORM_NO").toLong();
    const QString group = window.rsForm()->value("FORM_NAME").toString();
    const QString display = window.rsForm()->value("FORM_DISPLAY_NAME").toString();
    certificationText(group, 1, "District Form", "To be certified by the district.");
    certificationText(group, 2, "County Office Form", "To be certified by the county office.");
    tick({form}, {});
    // Both lists grow from run to run, so they are emptied to make the counts and the first
    // entries below belong to the second run.
    pdfs.clear();
    logs.clear();
    window.mnunew_BlankCert_Click();
    ASSERT_EQ(pdfs.size(), 1);
    const QString blank = printedTexts()[0];
    // The labels are printed but no LEA is filled in: neither the county office's name nor its
    // code 10512 may appear.
    EXPECT_EQ(tests::firstMissingInOrder(blank, {"Certification", "County:", "Fiscal Year: 2017-18", "District:",
                                                    "CDS CODE", "County Office Form"}),
        "");
    EXPECT_FALSE(blank.contains("Marrowmere County Office"));
    EXPECT_FALSE(blank.contains("10512"));
    EXPECT_FALSE(blank.contains("District Form"));
    ASSERT_EQ(logs.size(), 1);
    // Without a ticked LEA the program's display name stands alone in the log, with no LEA line
    // under it.
    expectLog(logs[0], "Reports Printing.. Date & Time: ",
        "\r\n\r\n" + display + "\r\n\r\n\r\n Print Operation Completed.");
    expectRunEnded();
}

// Goes through three printing runs, then a report that is only shown, then a cancelled file
// prompt. The first three must each ask for a file and write it, the shown report must not ask,
// and the cancelled run must add no page.
TEST_F(CertificationRuns, WithoutAPrinterEachRunWritesItsPagesIntoThePdfTheUserNames)
{
    app::frmMain& window = certifiedDistrictWithoutAPrinter();
    const struct {
        QAction* item;
        const char* run;
        const char* printed;
    } runs[] = {
        {window.menus.mnuNew_Certification, "Certification", "CDS CODE 51 61040"},
        {window.menus.mnunew_BlankCert, "Blank Certification", "To be certified by the district."},
        {window.menus.mnu_Coe_Certification, "COE Certification", "CERTIFIED LEA LIST"},
    };
    for (const auto& c : runs) {
        SCOPED_TRACE(c.run);
        // The name comes from the menu item, so each run writes a file of its own and cannot pass
        // on the pages of the run before.
        const QString path = installation.basePath() + "/Export/" + c.item->objectName() + ".pdf";
        prompter.expect(PromptKind::SaveFile, Answer::Ok, path);
        c.item->trigger();
        // Searches from the end, so it finds the prompt of this run and not one left by an earlier
        // round of the loop.
        const auto shown = std::find_if(prompter.prompts().rbegin(), prompter.prompts().rend(),
            [](const auto& prompt) { return prompt.kind == PromptKind::SaveFile; });
        ASSERT_NE(shown, prompter.prompts().rend());
        EXPECT_TRUE(shown->folder.endsWith("/Export/")) << shown->folder.toStdString();
        // The suggested name has the run, the period and the time, for example "Blank
        // Certification P-2 2017-11-03 09-00-00.pdf". The time is written with hyphens where the
        // log has colons.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1 P-2 \\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}\\.pdf$")
                                           .arg(QString::fromLatin1(c.run)))
                        .match(shown->value)
                        .hasMatch())
            << shown->value.toStdString();
        EXPECT_TRUE(tests::pdfText(path).contains(QString::fromLatin1(c.printed))) << tests::pdfText(path).toStdString();
        // The PDF document must be closed by the end of each run, since the next round starts
        // another one on the same printer service.
        EXPECT_FALSE(platform::report::printerService().pdfDocumentStarted());
    }
    // The fixture's job was taken out during setup, so the pages went to the named files and not
    // into this list.
    EXPECT_TRUE(pdfs.isEmpty());
    // A run that only shows its report needs no file: its window saves it.
    const std::size_t asked = prompter.prompts().size();
    window.menus.mnuAttendanceStatus->trigger();
    EXPECT_EQ(prompter.prompts().size(), asked);
    EXPECT_EQ(pdfs.size(), 1);

    // Naming no file prints nothing.
    const QString cancelled = installation.basePath() + "/Export/none.pdf";
    // The answer is queued without a path. The count of PDFs below stays at the one that the shown
    // report added.
    prompter.expect(PromptKind::SaveFile, Answer::Cancel);
    window.menus.mnuNew_Certification->trigger();
    EXPECT_FALSE(QFile::exists(cancelled));
    EXPECT_EQ(pdfs.size(), 1);
    expectRunEnded();
}

// A write that fails for lack of space has to leave three things in order: the log ends with the
// failure instead of the completion line, no message box repeats it, and the file that was there
// before keeps its bytes.
TEST_F(CertificationRuns, WithoutAPrinterAPdfThatCannotBeWrittenIsToldOnceInPlaceOfTheRunsCompletion)
{
    using testsupport::FailingFileCalls;
    app::frmMain& window = certifiedDistrictWithoutAPrinter();
    // A failed ASSERT returns from the test at once and would skip the heal call in the loop. This
    // guard covers that way out.
    testsupport::HealFileCallsOnExit heal;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.pdf"));
    const QByteArray yesterdays = "%PDF-1.4 yesterday's run\n%%EOF\n";
    const struct {
        QAction* item;
        const char* run;
    } runs[] = {
        {window.menus.mnuNew_Certification, "Certification"},
        {window.menus.mnunew_BlankCert, "Blank Certification"},
        {window.menus.mnu_Coe_Certification, "COE Certification"},
    };
    for (const auto& c : runs) {
        SCOPED_TRACE(c.run);
        // Puts the old file back for each round, so the comparison at the end of the round stands
        // on its own.
        putFile(path, yesterdays);
        logs.clear();
        const std::size_t before = prompter.prompts().size();
        prompter.expect(PromptKind::SaveFile, Answer::Ok, path);
        // Armed after putFile, which writes into the same folder and must still succeed. ENOSPC is
        // the error whose text, "No space left on device", is expected in the log.
        FailingFileCalls::fail(FailingFileCalls::Call::Write, 1, folder.path().toStdString(), ENOSPC);

        c.item->trigger();

        EXPECT_EQ(FailingFileCalls::failures(), 1);
        // Healed within the round, because the next one begins by writing the old file again.
        FailingFileCalls::heal();
        // The file asked for, and nothing told in a box besides the log.
        EXPECT_EQ(prompter.prompts().size(), before + 1);
        ASSERT_EQ(logs.size(), 1);
        EXPECT_FALSE(logs[0].contains(QLatin1String("Print Operation Completed."))) << logs[0].toStdString();
        // The failure has to be the very last text of the log, and the count below makes sure that
        // the path is told once.
        EXPECT_TRUE(logs[0].endsWith("The PDF file was not written: " + path + " (No space left on device)"))
            << logs[0].toStdString();
        EXPECT_EQ(logs[0].count(path), 1);
        // The old content is compared byte for byte, so a file that was emptied or half written
        // before the error would show here.
        EXPECT_EQ(bytesOf(path), yesterdays);
        EXPECT_FALSE(platform::report::printerService().pdfDocumentStarted());
        expectRunEnded();
    }
}

// Uses PrintRun directly, without a menu handler and so without a log. An unwritten file then has
// no log to appear in, and the user must be told by a message box.
TEST_F(CertificationRuns, WithoutAPrinterARunEndingWithoutItsLogTellsAnUnwrittenPdfInAMessage)
{
    countyOffice();
    printing::PrintRun::setPrintJob({});
    platform::report::printerService().overrideInstalledPrinterCount(0);
    // The parent folders do not exist, so the file cannot be created and the system reports "No
    // such file or directory".
    const QString path = dir.filePath(QStringLiteral("no/such/folder/run.pdf"));
    const std::size_t before = prompter.prompts().size();
    // The two answers are queued in the order in which they are needed: first the file name, then
    // the message about the failure.
    prompter.expect(PromptKind::SaveFile, Answer::Ok, path);
    prompter.expect(PromptKind::Message);
    {
        // The inner block ends the run before the prompts are counted. A printer counts as
        // installed here although the number of printers is zero, and print still returns true, so
        // the caller does not learn of the unwritten file from either call.
        printing::PrintRun run(main(), QStringLiteral("Certification"));
        ASSERT_TRUE(run.printerInstalled());
        const auto page = printing::createRptCertPage();
        EXPECT_TRUE(run.print(*page));
    }
    ASSERT_EQ(prompter.prompts().size(), before + 2);
    EXPECT_EQ(prompter.prompts().back().text.toStdString(),
        platform::files::cannotWriteMessage(path, QStringLiteral("No such file or directory")).toStdString());
    EXPECT_TRUE(logs.isEmpty());
    expectRunEnded();
}

// Starting a run with an incomplete selection must bring up one message and no file prompt, so the
// user does not name a file that would never be written.
TEST_F(CertificationRuns, WithoutAPrinterARefusedSelectionIsToldBeforeAnyPdfFileIsAsked)
{
    app::frmMain& window = countyOffice();
    platform::report::printerService().overrideInstalledPrinterCount(0);
    // No row ticks an LEA. The first three runs ask for an LEA, the blank certification even when
    // no program is ticked either. The last three ask for a program. The lambdas hold the window
    // by reference, which outlives the loop.
    const struct {
        const char* run;
        std::function<void()> start;
        QList<qint32> programs;
        const char* told;
    } runs[] = {
        {"Reports", [&window] { window.menus.mnuNew_Reports->trigger(); }, {21},
            "Select one or more LEA(s) and try again"},
        {"Certification", [&window] { window.menus.mnuNew_Certification->trigger(); }, {21},
            "Select one or more LEA(s) and try again"},
        {"Blank Certification", [&window] { window.menus.mnunew_BlankCert->trigger(); }, {},
            "Select one or more LEA(s) and try again"},
        {"Blank Reports", [&window] { window.menus.mnuNew_BlankReports->trigger(); }, {},
            "Select one or more program(s) and try again"},
        {"COE Certification", [&window] { window.menus.mnu_Coe_Certification->trigger(); }, {},
            "Select one or more program(s) and try again"},
        {"Summary", [&window] { printing::mnuNew_SummaryPrint_Click(window); }, {},
            "Select one or more program(s) and try again"},
    };
    for (const auto& c : runs) {
        SCOPED_TRACE(c.run);
        tick(c.programs, {});
        const std::size_t before = prompter.prompts().size();
        // A single message is queued and the count must rise by exactly one, so a file prompt
        // before or after it would fail the round.
        prompter.expect(PromptKind::Message);
        c.start();
        ASSERT_EQ(prompter.prompts().size(), before + 1);
        EXPECT_EQ(prompter.prompts().back().kind, PromptKind::Message);
        EXPECT_EQ(prompter.prompts().back().text, c.told);
        EXPECT_TRUE(pdfs.isEmpty());
        expectRunEnded();
    }
}

// The error strikes while the run is reading the county office's codes. Once it is ignored, both
// lists must stand on their former rows and nothing may have been printed.
TEST_F(CertificationRuns, AFailedStepIgnoredLeavesTheWindowUsableAndTheListsWhereTheyWere)
{
    app::frmMain& window = countyOffice();
    certificationText("ATT_SD", 2, "Attendance Certification", "Certified.");
    tick({21, 115}, {});
    // The program list is moved to a known row before the run, so a list that the broken run left
    // elsewhere is noticed.
    window.rsForm()->setAbsolutePosition(2);
    const int leaPosition = window.rsDist()->absolutePosition();
    // The county office has no directory row: the run cannot read its codes.
    execute("DELETE FROM KIV_LEAS WHERE LEA_TYPE = 2 AND COUNTY_ID = 51");
    errors.expect(ErrorAction::Ignore);

    window.mnu_Coe_Certification_Click();

    ASSERT_EQ(errors.reports().size(), 1u);
    // The report must name the window's module and the handler the user started, not a routine
    // further down.
    EXPECT_EQ(errors.reports()[0].module, "frmMain");
    EXPECT_EQ(errors.reports()[0].procedure, "mnu_Coe_Certification_Click");
    EXPECT_TRUE(pdfs.isEmpty());
    EXPECT_EQ(window.rsForm()->absolutePosition(), 2);
    EXPECT_EQ(window.rsDist()->absolutePosition(), leaPosition);
    expectRunEnded();
}

} // namespace

} // namespace printing_test
