/*
 * Runs the ASCII import dialog's action four times, for a cancelled file choice, a first import,
 * the same file again and a refused file, and checks the prompts, the logs and that the dialog is
 * enabled again.
 */
#include "tests/exchange/TextImportFixture.h"

#include "exchange/text_import/frmImportAscii.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;

class frmImportAsciiTest : public tests::TextImportFixture {};

TEST_F(frmImportAsciiTest, EachClickIsOneRunWithItsOwnLog)
{
    exchange::frmImportAscii dialog;
    EXPECT_EQ(dialog.windowTitle(), "Importing ASCII Data");
    EXPECT_EQ(dialog.mstrDelimiter, ",");
    EXPECT_EQ(dialog.Label1->text(), "Import File");
    EXPECT_EQ(dialog.cmdAction->text(), "&Select File");
    EXPECT_EQ(dialog.cmdClose->text(), "Clos&e");

    prompter.expect(PromptKind::OpenFile, Answer::Cancel);
    dialog.cmdAction_Click();
    EXPECT_TRUE(shownLogs.isEmpty());
    EXPECT_TRUE(dialog.isEnabled());
    const auto& open = prompter.prompts().back();
    EXPECT_EQ(open.title, "Import Data File");
    EXPECT_EQ(open.filter, "Text (*.txt);;All files (*)");
    EXPECT_EQ(open.folder, installation.basePath() + "/Import");

    // Both runs read this one-record file. The first copies the record; the second meets it again,
    // and the queued No makes it count as skipped.
    const QString path = fileOf(cspFile({cspLine("K", "1", "20", "3", "0.5")}));
    prompter.expect(PromptKind::OpenFile, Answer::Ok, path);
    dialog.cmdAction_Click();
    prompter.expect(PromptKind::OpenFile, Answer::Ok, path);
    prompter.expect(PromptKind::YesNoAll, Answer::No);
    dialog.cmdAction_Click();
    EXPECT_EQ(dialog.txtFile->text(), path);
    ASSERT_EQ(shownLogs.size(), 2);
    EXPECT_TRUE(shownLogs[0].contains("Number of Records Copied      = 1")) << shownLogs[0].toStdString();
    EXPECT_TRUE(shownLogs[1].contains("Number of Records Skipped     = 1")) << shownLogs[1].toStdString();
    // One heading in the second log shows that it starts afresh and does not carry the first run's
    // text.
    EXPECT_EQ(shownLogs[1].count("Import Date & Time: "), 1);

    // A refused file shows its message and no log.
    prompter.expect(PromptKind::OpenFile, Answer::Ok, fileOf({"BRL_SD_CSP_NEW"}, "bad.txt"));
    prompter.expect(PromptKind::Message);
    dialog.cmdAction_Click();
    // Still the two logs of the imports above.
    EXPECT_EQ(shownLogs.size(), 2);
    EXPECT_TRUE(dialog.isEnabled());
}

} // namespace
