#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "exchange/MainWindowScreens.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/FailingWrites.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using exchange::ExportOutcome;
using exchange::ExportStep;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using testsupport::FailingFileCalls;
using testsupport::FailingWrites;

class ExportLastStepsTest : public tests::ExportFixture {
protected:
    QString exportFolder() const { return installation.basePath() + QStringLiteral("/Export"); }
    int pendingRecords() { return scalar(QStringLiteral("SELECT COUNT(*) FROM EXPORT_PENDING")).toLong(); }
    // The attendance of district 61010, ready to be exported, and the district selected.
    void selectTheDistrictsAttendance()
    {
        addStatus({21, 61010});
        execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RegularADA_Total, CERT_KEY) VALUES (2017, 2, 51, 61010, 0, 5, 77)"));
        host.leas = {leaRow(61010)};
    }
    // The start of the program: what it finishes of earlier runs.
    void start() { exchange::mainWindowScreens().finishInterruptedRuns(); }
};

// A step after the export is recorded (the rename, the Export folder's sync,
// the removal of the record) that fails: the run is told as written, naming
// the file and what failed, and ends as a written one; the next start finishes
// it; a next start whose step fails too keeps the record and the file and says
// so, and the start after that finishes it.
TEST_F(ExportLastStepsTest, AStepAfterTheRecordThatFailsIsToldAsWrittenAndFinishedAtTheNextStart)
{
    FailingWrites& disk = FailingWrites::instance();
    testsupport::HealFileCallsOnExit healFileCalls;
    selectTheDistrictsAttendance();
    const std::string exportFiles = QFileInfo(exportFolder()).canonicalFilePath().toStdString();
    const QString ioError = QString::fromLocal8Bit(std::strerror(EIO));
    struct Case {
        const char* name;
        ExportStep armedAfter;
        std::function<void()> fail;
        QString failure;  // what the message says failed, after "was written, but "
        bool renamed;     // the file has its name when the step fails
    };
    const std::vector<Case> cases = {
        {"the rename", ExportStep::Recorded,
            [&] { FailingFileCalls::fail(FailingFileCalls::Call::Rename, 1, exportFiles); },
            QStringLiteral("it could not be given its name (%1); until then it is ").arg(ioError) + exportFolder()
                + QStringLiteral("/.export-work/."),
            false},
        {"the Export folder's sync", ExportStep::Recorded,
            [&] { FailingFileCalls::fail(FailingFileCalls::Call::Sync, 1, exportFiles); },
            QStringLiteral("the folder %1 could not be written to the disk (%2)").arg(exportFolder(), ioError), true},
        {"the removal of the record", ExportStep::Named, [&] { disk.failWrite(1, FailingWrites::Fault::IoError); },
            QStringLiteral("its record in the working database could not be removed: a write to the disk failed ("), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shownLogs.clear();
        host.atStep = [&](ExportStep step) {
            if (step == c.armedAfter)
                c.fail();
        };
        prompter.expect(PromptKind::Message);
        exchange::CertifiedExport run(host, *screen, intAttempt);
        EXPECT_EQ(run.ExportCertified(argumentsFor(QStringLiteral("(21)"))), ExportOutcome::Written);
        host.atStep = nullptr;
        FailingFileCalls::heal();
        disk.heal();

        const QString finalName = scalar(QStringLiteral("SELECT FINAL_FILE FROM EXPORT_PENDING")).toString();
        ASSERT_FALSE(finalName.isEmpty());
        const QString finalPath = exportFolder() + QLatin1Char('/') + finalName;
        const QString told = QStringLiteral("The certified data file %1 was written, but ").arg(finalPath);
        ASSERT_FALSE(prompter.prompts().empty());
        EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Warning);
        EXPECT_TRUE(prompter.prompts().back().text.startsWith(told + c.failure)) << prompter.prompts().back().text.toStdString();
        EXPECT_TRUE(prompter.prompts().back().text.endsWith(
            QStringLiteral(". The program finishes it at its next start or export.")));
        EXPECT_FALSE(prompter.prompts().back().text.contains(QStringLiteral("not written")));
        EXPECT_EQ(run.certifiedFilePath(), finalPath);
        ASSERT_EQ(shownLogs.size(), 1);
        EXPECT_TRUE(shownLogs.first().contains(QStringLiteral("Certified Data FileName: ") + core::gGlobalParam.ExportPath()
                                               + finalName));
        EXPECT_EQ(run.exportLog(), shownLogs.first());
        EXPECT_FALSE(scalar(QStringLiteral("SELECT LAST_EXPORT_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = 21 "
                                           "AND SCHOOL_DISTRICT_ID = 61010")).isNull());
        EXPECT_EQ(pendingRecords(), 1);
        EXPECT_EQ(exportFolderFiles(), c.renamed ? QStringList{finalName} : QStringList{});
        EXPECT_EQ(exportWorkFiles().size(), c.renamed ? 0 : 1) << exportWorkFiles().join(QLatin1Char(' ')).toStdString();

        // The next start meets the same failure: the record and the file stay, and the user is told.
        const QStringList workFilesBefore = exportWorkFiles();
        const size_t promptsOfTheRun = prompter.prompts().size();
        c.fail();
        prompter.expect(PromptKind::Message);
        start();
        FailingFileCalls::heal();
        disk.heal();
        EXPECT_EQ(pendingRecords(), 1);
        EXPECT_EQ(exportWorkFiles(), workFilesBefore);
        EXPECT_EQ(exportFolderFiles(), c.renamed ? QStringList{finalName} : QStringList{});
        ASSERT_EQ(prompter.prompts().size(), promptsOfTheRun + 1);
        EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Warning);
        EXPECT_TRUE(prompter.prompts().back().text.startsWith(told + c.failure)) << prompter.prompts().back().text.toStdString();

        // The start after it finishes the export, with nothing to tell.
        const size_t promptsBefore = prompter.prompts().size();
        start();
        EXPECT_EQ(prompter.prompts().size(), promptsBefore);
        EXPECT_EQ(pendingRecords(), 0);
        EXPECT_TRUE(exportWorkFiles().isEmpty()) << exportWorkFiles().join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(exportFolderFiles(), QStringList{finalName});
        EXPECT_NE(openCertified(finalPath), nullptr);
        QFile::remove(finalPath);
    }
}

// A record whose sealed file is there while another file holds its final
// name: that file is never replaced and the record is never dropped; the
// user is told at the start and at the next export, and once the name is free
// the next start finishes the export.
// A record whose files are both gone is told once and removed.
TEST_F(ExportLastStepsTest, ARecordThatCannotBeFinishedIsToldAndNeverDroppedSilently)
{
    selectTheDistrictsAttendance();
    host.killAfter = ExportStep::Recorded;
    ASSERT_TRUE(killedInChild([this] { runExport(argumentsFor(QStringLiteral("(21)"))); }));
    host.killAfter.reset();
    const QString finalName = scalar(QStringLiteral("SELECT FINAL_FILE FROM EXPORT_PENDING")).toString();
    const QString sealedName = scalar(QStringLiteral("SELECT SEALED_FILE FROM EXPORT_PENDING")).toString();
    ASSERT_FALSE(finalName.isEmpty());
    const QString finalPath = exportFolder() + QLatin1Char('/') + finalName;
    const QString sealedPath = exportFolder() + QStringLiteral("/.export-work/") + sealedName;

    QFile other(finalPath);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("another file");
    other.close();
    prompter.expect(PromptKind::Message);
    start();
    EXPECT_EQ(pendingRecords(), 1);
    EXPECT_EQ(exportWorkFiles(), QStringList{sealedName});
    QFile kept(finalPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("another file"));
    kept.close();
    const QString nameHeld = QStringLiteral("The certified data file %1 was written, but a file of that name is already "
                                            "in the Export folder; until that name is free the written file is %2. The "
                                            "program finishes it at its next start or export.").arg(finalPath, sealedPath);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts().back().text, nameHeld);

    // The next export tells it too before its own run (here stopped after its copy).
    host.failAfter = ExportStep::Copied;
    prompter.expect(PromptKind::Message).expect(PromptKind::Message);
    EXPECT_EQ(runExport(argumentsFor(QStringLiteral("(21)"))), ExportOutcome::Failed);
    host.failAfter.reset();
    ASSERT_EQ(prompter.prompts().size(), 3u);
    EXPECT_EQ(prompter.prompts()[1].text, nameHeld);
    EXPECT_EQ(prompter.prompts()[2].text, QStringLiteral("The certified data file was not written: stopped by the test"));
    EXPECT_EQ(pendingRecords(), 1);
    EXPECT_EQ(exportWorkFiles(), QStringList{sealedName});

    ASSERT_TRUE(QFile::remove(finalPath));
    start();
    EXPECT_EQ(pendingRecords(), 0);
    ASSERT_EQ(exportFolderFiles(), QStringList{finalName});
    EXPECT_NE(openCertified(finalPath), nullptr);

    // Both files gone.
    ASSERT_TRUE(QFile::remove(finalPath));
    execute(QStringLiteral("INSERT INTO EXPORT_PENDING (SEALED_FILE, FINAL_FILE) VALUES (?, ?)"), {sealedName, finalName});
    prompter.expect(PromptKind::Message);
    start();
    ASSERT_EQ(prompter.prompts().size(), 4u);
    EXPECT_EQ(prompter.prompts().back().text,
              QStringLiteral("The certified data file %1 of an earlier export is not in the Export folder and its "
                             "sealed file %2 is gone: export the data again.").arg(finalPath, sealedPath));
    EXPECT_EQ(pendingRecords(), 0);
}

} // namespace
