/*
 * Drives the status window through its public widgets and click handlers and checks its caption,
 * its size, the bytes it saves and the pages it prints. Dialogs are answered by a scripted
 * prompter: a test queues the answers with expect() before the click that needs them, then reads
 * the recorded prompts back. That record grows for the whole test, so the prompt counts include
 * earlier clicks. The window takes its names from core::gGlobalParam, which the fixture fills
 * before a window is constructed. Save tests compare raw bytes, because line ends and encoding are
 * part of what is promised.
 */
#include "app/frmStatus.h"
#include "app/reports/PrinterSetupMessage.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/report/PrinterService.h"
#include "platform/ui/Twips.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/FileContents.h"
#include "tests/support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::bytesOf;
using testsupport::putFile;
using app::frmStatus;
using platform::report::printerService;
using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using testsupport::FailingFileCalls;

class StatusWindow : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        // The base set-up and the logon come first, so the values assigned below are the ones in
        // force when a test constructs its window.
        ProgramFixture::SetUp();
        startToLogon();
        core::gGlobalParam.FiscalYearText = QStringLiteral("FY 2017-18");
        core::gGlobalParam.PeriodText = QStringLiteral("P-2");
        core::gGlobalParam.LogonCountyName = QStringLiteral("Marrowmere");
        core::gGlobalParam.LogonDistrictName = QStringLiteral("Alder Creek Elementary School District");
        core::gGlobalParam.SchoolName = QStringLiteral("Alder Creek Arts Charter");
        // Group 3 gives a caption that ends with the district; the school name set above shows up
        // for group 4.
        core::gGlobalParam.LogonUserGroup = 3;
    }

    void TearDown() override
    {
        // The printer service is reached through a function and is not owned by the fixture, so
        // its overrides have to be undone here. nullopt removes the override, whereas 0 would
        // itself be one, meaning that no printer is installed.
        printerService().overrideInstalledPrinterCount(std::nullopt);
        printerService().setOutputFile(QString());
        ProgramFixture::TearDown();
    }

    // Returns the saved file as space-separated hex, so "x" comes back as "78 0d 0a" and a
    // mismatch in line ends is readable. A file that cannot be opened gives an empty string, which
    // matches none of the expected values.
    QString save(frmStatus& window, const QString& path)
    {
        prompter.expect(PromptKind::SaveFile, Answer::Ok, path);
        window.cmdSave_Click();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex(' ')) : QString();
    }

    // A log of numbered lines of at least that many bytes, and the bytes its Save stores.
    static std::pair<QString, QByteArray> logOf(qsizetype bytes)
    {
        QStringList lines;
        QByteArray stored;
        // The limit is tested on the stored bytes, CR LF included, so the result may run past it
        // by part of a line. For 10000 the loop makes 207 lines: 10 of 47 bytes, 90 of 48 and 107
        // of 49, which is 10033 bytes.
        while (stored.size() < bytes) {
            lines << QStringLiteral("\tLEA: 61010 -- Number of Records Exported = %1").arg(lines.size());
            stored += lines.back().toLatin1() + "\r\n";
        }
        // The text has line ends between its lines but none after the last, while the stored bytes
        // end the last line too: the save is expected to add that one.
        return {lines.join(QLatin1Char('\n')), stored};
    }

    QTemporaryDir folder;
};

TEST_F(StatusWindow, TheCaptionNamesTheLoggedOnUsersLea)
{
    // Group 3 stops at the district, 4 goes on to the school, and 2, 5 and 7 stop at the county.
    const struct {
        qint32 group;
        const char* caption;
    } cases[] = {
        {3, "Status  \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ Alder Creek Elementary School District"},
        {4, "Status  \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ Alder Creek Elementary School District \\ "
            "Alder Creek Arts Charter"},
        {2, "Status  \\ FY 2017-18 \\ P-2 \\ Marrowmere"},
        {5, "Status  \\ FY 2017-18 \\ P-2 \\ Marrowmere"},
        {7, "Status  \\ FY 2017-18 \\ P-2 \\ Marrowmere"},
    };
    for (const auto& c : cases) {
        // Set before the window is constructed, since the title is checked straight after
        // construction.
        core::gGlobalParam.LogonUserGroup = c.group;
        frmStatus window;
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption)) << c.group;
        // Compares addresses: the window must refer to the global parameters themselves, not to a
        // copy.
        EXPECT_EQ(window.GParam, &core::gGlobalParam);
    }
}

TEST_F(StatusWindow, TheWindowIsAsWideAsItsLongestLineAndItsHeadingNamesTheLea)
{
    frmStatus window;
    EXPECT_EQ(window.Label1->text(), "Marrowmere \\ Alder Creek Elementary School District");
    const QString longest = QStringLiteral("\tLEA: 61040 -- Export Failed due to Error(s) in Edit Check of "
                                           "Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer");
    window.txtStatus->setPlainText(QStringLiteral("Export Date & Time: Nov-02-2017 10:20:30\n") + longest);
    window.show();
    // A twip is 1/1440 inch, so 8445 twips are about 5.9 inches; the long line must push the
    // window beyond that.
    EXPECT_GT(window.width(), platform::ui::twipsToPixels(8445));
    // The whole line is in view, unless the screen is narrower than the line.
    const int screenWidth = window.screen()->availableGeometry().width();
    if (window.width() < screenWidth) {
        EXPECT_EQ(window.txtStatus->horizontalScrollBar()->maximum(), 0);
    }
    const QString shortLog = QStringLiteral("Export Date & Time: Nov-02-2017 10:20:30\n\tLEA: 61040 -- Export Failed due "
                                            "to Error(s) in Edit Check");
    // A second window, so that the width taken for the long line cannot help the short one.
    frmStatus narrow;
    narrow.txtStatus->setPlainText(shortLog);
    narrow.show();
    EXPECT_EQ(narrow.txtStatus->horizontalScrollBar()->maximum(), 0);
    // The buttons stay inside the window, under the text.
    EXPECT_LE(window.cmdClose->geometry().right(), window.width());
    EXPECT_GE(window.cmdClose->y(), window.txtStatus->geometry().bottom());
}

TEST_F(StatusWindow, EveryDemoContactsTitleNamesItsLea)
{
    for (const char* contact : {"Dana Whitfield", "Marcus Ocampo", "Priya Raman", "Helen Stroud"}) {
        logOnAs(QString::fromLatin1(contact));
        frmStatus window;
        // The shortest caption, Status with year, period and county, splits into four parts. Part
        // 0 is the fixed word, so the loop below starts at 1.
        const QStringList names = window.windowTitle().split(" \\ ");
        EXPECT_GE(names.size(), 4) << contact;
        for (qsizetype i = 1; i < names.size(); ++i)
            EXPECT_FALSE(names[i].trimmed().isEmpty()) << contact << ": " << window.windowTitle().toStdString();
        EXPECT_FALSE(window.Label1->text().trimmed().isEmpty()) << contact;
    }
}

TEST_F(StatusWindow, TransferStatusShowsTheLogInThisWindowUntilItIsClosed)
{
    QString shown;
    // Queued before the call because TransferStatus does not return until the window is closed;
    // the timer fires inside the modal event loop. If another kind of window is active, the cast
    // gives null and the text stays empty.
    QTimer::singleShot(0, [&shown] {
        if (auto* window = qobject_cast<frmStatus*>(QApplication::activeModalWidget())) {
            shown = window->txtStatus->toPlainText();
            window->cmdClose_Click();
        }
    });
    core::Utilities::TransferStatus(QStringLiteral("Export of 3 LEAs\r\nAll files written"));
    // The text edit keeps line breaks as a single LF, so the CR of the input is gone here.
    EXPECT_EQ(shown, "Export of 3 LEAs\nAll files written");
}

TEST_F(StatusWindow, SaveWritesTheLogWithCrLfInTheEightBitCodePage)
{
    frmStatus window;
    // The first log mixes CR LF and LF, and both must come out as 0d 0a. In Windows-1252 the e
    // with acute is e9 and the euro sign is 80. The last line gets a line end as well, so an empty
    // log still stores 0d 0a.
    const struct {
        const char* name;
        QString log;
        const char* bytes;
    } cases[] = {
        {"lines", QStringLiteral("Export\r\nCaf\u00e9 \u20ac5\nDone"),
            "45 78 70 6f 72 74 0d 0a 43 61 66 e9 20 80 35 0d 0a 44 6f 6e 65 0d 0a"},
        {"an empty log", QString(), "0d 0a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.txtStatus->setPlainText(c.log);
        EXPECT_EQ(save(window, folder.filePath(QStringLiteral("status.txt"))), c.bytes); // replaced each time
    }
    EXPECT_EQ(prompter.prompts()[0].filter, "Text (*.txt)");
    EXPECT_TRUE(prompter.prompts()[0].folder.isEmpty());
    EXPECT_TRUE(prompter.prompts()[0].value.isEmpty());

    // A name without the extension is used as typed; cancelling writes nothing.
    window.txtStatus->setPlainText(QStringLiteral("x"));
    EXPECT_EQ(save(window, folder.filePath(QStringLiteral("log"))), "78 0d 0a");
    prompter.expect(PromptKind::SaveFile, Answer::Cancel);
    window.cmdSave_Click();
    // Two table cases, the name without extension and the cancelled dialog make four prompts.
    EXPECT_EQ(prompter.prompts().size(), 4u);
}

TEST_F(StatusWindow, AFileThatCannotBeWrittenIsRetriedUntilTheUserGivesUp)
{
    frmStatus window;
    window.txtStatus->setPlainText(QStringLiteral("Log"));
    // The subfolder does not exist, so each attempt to write fails.
    const QString target = folder.filePath(QStringLiteral("missing/status.txt"));
    // The file dialog is queued once: OK on the question tries the same path again without asking
    // for a name.
    prompter.expect(PromptKind::SaveFile, Answer::Ok, target)
        .expect(PromptKind::OkCancel, Answer::Ok)
        .expect(PromptKind::OkCancel, Answer::Ok)
        .expect(PromptKind::OkCancel, Answer::Cancel);
    window.cmdSave_Click();
    ASSERT_EQ(prompter.prompts().size(), 4u);
    EXPECT_EQ(prompter.prompts()[1].text, "Unable to write to file. It may be in use or write protected. Try again");
    EXPECT_EQ(prompter.prompts()[1].icon, PromptIcon::Question);
    EXPECT_FALSE(QFile::exists(target));
}

// A save whose write or whose sync to the disk fails asks whether to try
// again. Cancel leaves the earlier file as it was, with nothing beside it,
// and nothing more is shown; OK saves again from the start and stores the
// whole log. Logs over and under QFile's 16 KiB buffer.
TEST_F(StatusWindow, AFailedSaveKeepsTheEarlierFileUntilATryAgainStoresTheWholeLog)
{
    frmStatus window;
    const QString path = folder.filePath(QStringLiteral("status.txt"));
    // 300 lines of 42 bytes make 12600, a size that neither generated log has, so the byte count
    // printed on a failure tells which content was found.
    const QByteArray earlier = QByteArray("Export Date & Time: Nov-01-2017 09:00:00\r\n").repeated(300);
    using Call = FailingFileCalls::Call;
    const struct {
        const char* name;
        qsizetype logBytes;
        Call call;
        int error;
    } faults[] = {
        {"a 40 KB log, its write failing", 40000, Call::Write, EIO},
        {"a 40 KB log on a full disk", 40000, Call::Write, ENOSPC},
        {"a 40 KB log, its sync failing", 40000, Call::Sync, EIO},
        {"a 10 KB log, its write failing", 10000, Call::Write, EIO},
        {"a 10 KB log, its sync failing", 10000, Call::Sync, EIO},
    };
    for (const auto& f : faults) {
        const auto [log, stored] = logOf(f.logBytes);
        window.txtStatus->setPlainText(log);
        for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
            SCOPED_TRACE(std::string(f.name) + (answer == Answer::Ok ? ", then OK" : ", then Cancel"));
            // Put back for each answer, because a run that ends in OK has replaced it.
            putFile(path, earlier);
            // Prompts pile up over the ten runs, so each run counts from here.
            const size_t shown = prompter.prompts().size();
            prompter.expect(PromptKind::SaveFile, Answer::Ok, path).expect(PromptKind::OkCancel, answer);
            {
                // The inner block ends the fault before the folder and file are examined.
                testsupport::HealFileCallsOnExit healed;
                // The first such call fails; the try again finds the disk mended.
                FailingFileCalls::fail(f.call, 1, QFile::encodeName(folder.path() + QLatin1Char('/')).toStdString(), f.error);
                window.cmdSave_Click();
                // Exactly one failure shows both that the fault was reached and that the second
                // attempt met none.
                EXPECT_EQ(FailingFileCalls::failures(), 1);
            }
            ASSERT_EQ(prompter.prompts().size(), shown + 2);
            EXPECT_EQ(prompter.prompts().back().text,
                "Unable to write to file. It may be in use or write protected. Try again");
            EXPECT_TRUE(bytesOf(path) == (answer == Answer::Ok ? stored : earlier)) << bytesOf(path).size() << " bytes";
            // Hidden files are listed too, so a leftover with a leading dot would be noticed.
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"status.txt"});
        }
    }
}

// A folder that takes no new file, holding a file the user may write: the
// log is saved there at once, with no question.
TEST_F(StatusWindow, AWritableFileInAFolderThatTakesNoNewFileIsSaved)
{
    // Root bypasses the folder's permission bits, so the condition under test could not be set up.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may create files in any folder";
    frmStatus window;
    const QString path = folder.filePath(QStringLiteral("status.txt"));
    putFile(path, "Yesterday's log\r\n");
    // Mode 0555 forbids creating or renaming entries in the folder, but writing to an existing
    // file depends on that file's own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
    window.txtStatus->setPlainText(QStringLiteral("Export Operation Completed."));
    // The result is kept and checked after the permissions are restored, so a failed check cannot
    // leave a folder that the temporary directory is unable to empty.
    const QString stored = save(window, path);
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    EXPECT_EQ(stored, QString::fromLatin1(QByteArray("Export Operation Completed.\r\n").toHex(' ')));
    EXPECT_EQ(prompter.prompts().size(), 1u);
}

TEST_F(StatusWindow, PrintingNeedsAPrinterAndPrintsEveryLineInOrder)
{
    frmStatus window;
    QStringList lines;
    // Numbered lines make a lost or swapped line detectable, and a hundred of them run onto a
    // second page, so the page break is covered.
    for (int i = 1; i <= 100; ++i)
        lines << QStringLiteral("Line %1 of the export log").arg(i);
    window.txtStatus->setPlainText(lines.join(QLatin1Char('\n')));

    printerService().overrideInstalledPrinterCount(0);
    prompter.expect(PromptKind::Message);
    window.cmdPrint_Click();
    EXPECT_EQ(prompter.prompts().back().text, app::printerSetupMessage());
    EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);

    printerService().overrideInstalledPrinterCount(1);
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/frmStatus.pdf");
    printerService().setOutputFile(pdf);
    window.cmdPrint_Click();
    EXPECT_EQ(tests::pdfPageCount(pdf), 2);
    EXPECT_EQ(tests::firstMissingInOrder(tests::pdfText(pdf), lines), QString());
    // Still the one message from the attempt without a printer: the second click printed without
    // asking anything.
    EXPECT_EQ(prompter.prompts().size(), 1u);
}

} // namespace
