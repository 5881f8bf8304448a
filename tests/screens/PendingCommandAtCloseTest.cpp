// A command still pending when its screen closes. An access key (Alt+S)
// presses its button and clicks it a moment later; Escape pressed at once
// has begun the close by then, so the click comes inside the close: while
// the save question shows, or in the wait after the answer, when the
// screen's rows are released. The command runs nothing, on a single-record
// and on a multi-record screen, and the program goes on.

#include "entry/EntryForm.h"
#include "entry/FieldGridControl.h"
#include "entry/MultiRecordEntryForm.h"
#include "core/Utilities.h"
#include "platform/ui/Prompter.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <ostream>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;

// One figure on one page, for both frames.
const entry::PageDescription& figurePage()
{
    static const entry::PageDescription page = [] {
        entry::PageDescription description;
        description.moduleName = QStringLiteral("ctlPendingFixture");
        description.fields.push_back({.name = QStringLiteral("Figure_A"), .tabIndex = 1, .rect = {3000, 600, 1380, 300}});
        description.enablingUnchanged = true;
        return description;
    }();
    return page;
}

entry::EntryFormDescription formDescription(std::shared_ptr<bool> refusingSaves = nullptr)
{
    entry::EntryFormDescription d;
    d.formCode = QStringLiteral("PENDING_FIXTURE");
    d.formNumber = 25;
    d.moduleName = QStringLiteral("frmPendingFixture");
    d.windowSize = QSize(900, 550);
    d.rowKey = entry::leaPeriodRowKey();
    d.pages = {{QStringLiteral("Figures"), QStringLiteral("ctlPendingFixture1"),
        [](QWidget* parent) { return new entry::FieldGridControl(figurePage(), parent); }}};
    if (refusingSaves)
        d.hooks.checkBeforeSave = [refusingSaves](entry::EntryForm&) { return !*refusingSaves; };
    return d;
}

entry::MultiRecordEntryFormDescription multiRecordDescription()
{
    entry::MultiRecordEntryFormDescription d;
    d.form = formDescription();
    d.recordKey = {QStringLiteral("PARTNER_NO")};
    d.chooseNewRecord = [](entry::MultiRecordEntryForm&) { return std::optional<entry::RecordKey>(); };
    d.showRecordKey = [](entry::FieldGridControl&, const entry::RecordKey&) {};
    d.recordToContext = [](core::clsGlobalParam&, const entry::RecordKey&, const platform::db::Recordset*) {};
    return d;
}

// Answers as the fixture's prompter scripts it, after the moment a user
// takes to read the prompt: the window system runs meanwhile, as it does
// under a message box on screen.
class ReadingPrompter final : public platform::ui::Prompter {
public:
    ReadingPrompter()
        : m_scripted(platform::ui::setPrompter(this))
    {
    }
    ~ReadingPrompter() override { platform::ui::setPrompter(m_scripted); }
    ReadingPrompter(const ReadingPrompter&) = delete;
    ReadingPrompter& operator=(const ReadingPrompter&) = delete;

    platform::ui::PromptResult show(const platform::ui::Prompt& prompt) override
    {
        QTest::qWait(300);
        return m_scripted->show(prompt);
    }

private:
    platform::ui::Prompter* m_scripted;
};

enum class Frame { SingleRecord, MultiRecord };
// When the user answers the save question: at once, so that the click comes
// in the close's wait, or after reading it, so that it comes while it shows.
enum class Answering { AtOnce, AfterReading };

struct PendingCommand {
    const char* name;
    Frame frame;
    QPushButton* entry::EntryForm::*button;
    // The button's access key; none: it has none, and is pressed as one would.
    Qt::Key accessKey;
    // A figure is typed first, so that the close asks whether to save it.
    bool typed;
    Answering answering;
};

void PrintTo(const PendingCommand& command, std::ostream* out) { *out << command.name; }

class CommandsAtClose : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("ATT_SD_SUPP"), {51, 61040, 0});
        execute(QStringLiteral("CREATE TABLE PENDING_FIXTURE (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT "
                               "NULL, COUNTY_ID INTEGER NOT NULL, SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID "
                               "INTEGER NOT NULL, PARTNER_NO INTEGER NOT NULL DEFAULT 1, Figure_A DOUBLE, CERT_KEY "
                               "INTEGER, PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, PARTNER_NO))"));
        execute(QStringLiteral("INSERT INTO PENDING_FIXTURE (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, PARTNER_NO, Figure_A) VALUES (2017, 2, 51, 61040, 0, 1, 5)"));
        // The close waits long enough for the pending click to come in its wait.
        m_pause = core::Utilities::setTimeProcessPause(300);
    }

    void TearDown() override
    {
        core::Utilities::setTimeProcessPause(m_pause);
        ProgramFixture::TearDown();
    }

    std::unique_ptr<entry::EntryForm> open(Frame frame)
    {
        std::unique_ptr<entry::EntryForm> screen;
        if (frame == Frame::SingleRecord)
            screen = std::make_unique<entry::EntryForm>(formDescription(refusingSaves));
        else
            screen = std::make_unique<entry::MultiRecordEntryForm>(multiRecordDescription());
        if (!screen->Form_Load())
            return nullptr;
        EXPECT_TRUE(showActive(*screen));
        return screen;
    }

    QStringList stored() { return dump(QStringLiteral("PENDING_FIXTURE")) + dump(QStringLiteral("LEA_FORMS_STATUS")); }
    double storedFigure() { return scalar(QStringLiteral("SELECT Figure_A FROM PENDING_FIXTURE")).toDouble(); }

    // The single-record screen's own check refuses every save while set.
    std::shared_ptr<bool> refusingSaves = std::make_shared<bool>(false);

private:
    int m_pause = 0;
};

class PendingCommandAtClose : public CommandsAtClose, public ::testing::WithParamInterface<PendingCommand> {};

} // namespace

TEST_P(PendingCommandAtClose, RunsNothingAndTheProgramGoesOn)
{
    const PendingCommand& command = GetParam();
    const QStringList before = stored();
    {
        auto screen = open(command.frame);
        ASSERT_TRUE(screen);
        if (command.typed) {
            tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("12"));
            prompter.expect(PromptKind::YesNo, Answer::No);
        }
        QPushButton* button = (*screen).*command.button;
        ASSERT_TRUE(button->isEnabled());
        std::optional<ReadingPrompter> reading;
        if (command.answering == Answering::AfterReading)
            reading.emplace();
        if (command.accessKey == Qt::Key_unknown)
            button->animateClick();
        else
            QTest::keyClick(screen.get(), command.accessKey, Qt::AltModifier);
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        EXPECT_FALSE(screen->isVisible()) << "Escape closed the screen";
        QTest::qWait(200); // whatever is still pending comes now
        EXPECT_EQ(stored(), before) << "nothing saved or deleted";
        EXPECT_TRUE(prompter.scriptDone());
        const auto& prompts = prompter.prompts();
        ASSERT_EQ(prompts.size(), command.typed ? 1U : 0U) << "no prompt besides the save question";
        if (command.typed) {
            EXPECT_EQ(prompts.front().text, "Do you want to save the data?");
        }
    }

    // The program goes on: the screen opens again on the stored row and saves.
    auto screen = open(command.frame);
    ASSERT_TRUE(screen);
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Figure_A")), 5.0);
    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("7"));
    save(*screen);
    EXPECT_EQ(storedFigure(), 7.0);
}

TEST_F(CommandsAtClose, ARefusedCloseLeavesTheCommandsWorking)
{
    auto screen = open(Frame::SingleRecord);
    ASSERT_TRUE(screen);
    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("12"));
    *refusingSaves = true;
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_FALSE(screen->close()) << "the check refused the closing save";
    ASSERT_TRUE(screen->isVisible());
    *refusingSaves = false;
    QTest::keyClick(screen.get(), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_EQ(storedFigure(), 12.0) << "Alt+S saves again";
    EXPECT_FALSE(screen->isDirty());
}

INSTANTIATE_TEST_SUITE_P(Commands, PendingCommandAtClose,
    ::testing::Values(
        PendingCommand{"SaveByAltS", Frame::SingleRecord, &entry::EntryForm::cmdRecalculate, Qt::Key_S, true,
            Answering::AtOnce},
        PendingCommand{"SaveByAltSWhileTheQuestionShows", Frame::SingleRecord, &entry::EntryForm::cmdRecalculate,
            Qt::Key_S, true, Answering::AfterReading},
        PendingCommand{"CheckSaveByAltK", Frame::SingleRecord, &entry::EntryForm::cmdEditCheck, Qt::Key_K, true,
            Answering::AtOnce},
        PendingCommand{"DeleteByAltD", Frame::SingleRecord, &entry::EntryForm::cmdDelete, Qt::Key_D, true,
            Answering::AtOnce},
        PendingCommand{"DeleteByAltDWhileTheQuestionShows", Frame::SingleRecord, &entry::EntryForm::cmdDelete,
            Qt::Key_D, true, Answering::AfterReading},
        PendingCommand{"MultiRecordSaveByAltSWhileTheQuestionShows", Frame::MultiRecord,
            &entry::EntryForm::cmdRecalculate, Qt::Key_S, true, Answering::AfterReading},
        PendingCommand{"MultiRecordCheckSaveByAltKWhileTheQuestionShows", Frame::MultiRecord,
            &entry::EntryForm::cmdEditCheck, Qt::Key_K, true, Answering::AfterReading},
        // Delete is open only while the record is unchanged, and has no access key there.
        PendingCommand{"MultiRecordDelete", Frame::MultiRecord, &entry::EntryForm::cmdDelete, Qt::Key_unknown, false,
            Answering::AtOnce}),
    [](const ::testing::TestParamInfo<PendingCommand>& info) { return std::string(info.param.name); });
