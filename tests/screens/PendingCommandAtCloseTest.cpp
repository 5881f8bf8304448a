// A command still pending when its window closes. An access key (Alt+S)
// presses its button and clicks it a moment later; Escape pressed at once
// has begun the close by then, so the click comes inside the close: while
// the save question shows, or in the wait after the answer, when the
// screen's rows are released. The command runs nothing, on a single-record
// and on a multi-record screen, on the windows that close in their own way
// (the class size penalty screen, the submission window, a window of long
// runs, the main window), and the program goes on.

#include "app/RunDialog.h"
#include "app/RunProgress.h"
#include "entry/EntryForm.h"
#include "entry/FieldGridControl.h"
#include "entry/MultiRecordEntryForm.h"
#include "core/Utilities.h"
#include "exchange/transfer/frmTransfer.h"
#include "platform/errors/ErrorHandler.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Prompter.h"
#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>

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

// --- windows that close in their own way -----------------------------------------------------

namespace {

class WindowsAtClose;

// A window outside the entry frame whose close asks a question first.
struct OwnCloseWindow {
    const char* name;
    // Opens the window, shown and active, with a change that its pending command would store.
    std::function<std::unique_ptr<QWidget>(WindowsAtClose&)> openChanged;
    // The access key of the command that stores the change.
    Qt::Key accessKey;
    // The answer to the close's question that closes the window, the change not stored.
    Answer discards;
    // Makes the next close refused, with the prompts it shows scripted.
    std::function<void(WindowsAtClose&, QWidget&)> refuseClose;
    // Puts back what refuseClose changed, so that the command stores the change.
    std::function<void(QWidget&)> afterRefusal;
    // Everything the command would store.
    std::function<QStringList(WindowsAtClose&)> stored;
};

void PrintTo(const OwnCloseWindow& window, std::ostream* out) { *out << window.name; }

class WindowsAtClose : public CommandsAtClose {
public:
    using CommandsAtClose::dump;
    using CommandsAtClose::prompter;

    void selectScreen(const QString& formCode, const tests::Lea& lea) { CommandsAtClose::selectScreen(formCode, lea); }
    static bool showActive(QWidget& window) { return CommandsAtClose::showActive(window); }
};

using screens::district::frmBRL_SD_CSP_NEW;

frmBRL_SD_CSP_NEW& classSizePenalty(QWidget& window) { return static_cast<frmBRL_SD_CSP_NEW&>(window); }

QStringList uploadSettings()
{
    QStringList values;
    for (const char* key : {"FTPServer", "FTPDirectory", "FTPUsername", "FTPPassword", "FTPPort"})
        values << platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QLatin1String(key));
    return values;
}

const OwnCloseWindow OwnCloseWindows[] = {
    // The grades 4-8 row typed and Save pressed by Alt+S; No to "Do you want to save the data?".
    {"ClassSizePenaltySaveByAltS",
        [](WindowsAtClose& fixture) -> std::unique_ptr<QWidget> {
            fixture.selectScreen(QStringLiteral("BRL_SD_CSP_NEW"), {51, 61040, 0});
            std::unique_ptr<frmBRL_SD_CSP_NEW> screen = frmBRL_SD_CSP_NEW::open();
            EXPECT_TRUE(WindowsAtClose::showActive(*screen));
            screen->SSTabGrade->setCurrentIndex(1);
            tests::typeIntoBox(screen->txt_NO_PUPILS_ENROLL, QStringLiteral("pupils"), QStringLiteral("310"));
            tests::typeIntoBox(screen->txt_NO_FULLTIME_TEACHERS, QStringLiteral("teachers"), QStringLiteral("12.5"));
            return screen;
        },
        Qt::Key_S, Answer::No,
        // Yes with no teachers: the save is refused with its message.
        [](WindowsAtClose& fixture, QWidget& window) {
            tests::typeIntoBox(
                classSizePenalty(window).txt_NO_FULLTIME_TEACHERS, QStringLiteral("teachers"), QStringLiteral("0"));
            fixture.prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
        },
        [](QWidget& window) {
            tests::typeIntoBox(
                classSizePenalty(window).txt_NO_FULLTIME_TEACHERS, QStringLiteral("teachers"), QStringLiteral("12.5"));
        },
        // The close of a screen without rows drops its status row, as it should.
        [](WindowsAtClose& fixture) { return fixture.dump(QStringLiteral("BRL_SD_CSP_NEW")); }},
    // An upload setting changed and OK pressed by Alt+O; Yes to "... Close this form and lose changes?".
    {"SubmissionSettingsOkByAltO",
        [](WindowsAtClose&) -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<exchange::frmTransfer>();
            EXPECT_TRUE(WindowsAtClose::showActive(*window));
            window->cmdConfigure->click();
            for (QLineEdit* box : {window->txtServer, window->txtDirectory}) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("incoming"));
            }
            EXPECT_TRUE(window->cmdOkFTP->isEnabled());
            return window;
        },
        Qt::Key_O, Answer::Yes,
        [](WindowsAtClose& fixture, QWidget&) { fixture.prompter.expect(PromptKind::YesNo, Answer::No); },
        [](QWidget&) {}, [](WindowsAtClose&) { return uploadSettings(); }},
};

class PendingCommandAtOwnClose : public WindowsAtClose,
                                 public ::testing::WithParamInterface<std::tuple<OwnCloseWindow, Answering>> {};
class RefusedOwnClose : public WindowsAtClose, public ::testing::WithParamInterface<OwnCloseWindow> {};

} // namespace

TEST_P(PendingCommandAtOwnClose, StoresNothing)
{
    const auto& [window, answering] = GetParam();
    std::unique_ptr<QWidget> shown = window.openChanged(*this);
    ASSERT_TRUE(shown && shown->isVisible());
    const QStringList before = window.stored(*this);
    prompter.expect(PromptKind::YesNo, window.discards);
    std::optional<ReadingPrompter> reading;
    if (answering == Answering::AfterReading)
        reading.emplace();
    QTest::keyClick(shown.get(), window.accessKey, Qt::AltModifier);
    QTest::keyClick(shown.get(), Qt::Key_Escape);
    EXPECT_FALSE(shown->isVisible()) << "Escape closed the window";
    QTest::qWait(200); // whatever is still pending comes now
    EXPECT_EQ(window.stored(*this), before) << "nothing stored";
    EXPECT_TRUE(prompter.scriptDone()) << "the close asked its question";
    EXPECT_EQ(prompter.prompts().size(), 1U) << "no prompt besides the close's question";
}

TEST_P(RefusedOwnClose, GivesTheCommandsBack)
{
    const OwnCloseWindow& window = GetParam();
    std::unique_ptr<QWidget> shown = window.openChanged(*this);
    ASSERT_TRUE(shown && shown->isVisible());
    const QStringList before = window.stored(*this);
    window.refuseClose(*this, *shown);
    EXPECT_FALSE(shown->close());
    ASSERT_TRUE(shown->isVisible());
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_EQ(window.stored(*this), before);
    window.afterRefusal(*shown);
    QTest::keyClick(shown.get(), window.accessKey, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_NE(window.stored(*this), before) << "the command stores again";
}

INSTANTIATE_TEST_SUITE_P(Windows, PendingCommandAtOwnClose,
    ::testing::Combine(::testing::ValuesIn(OwnCloseWindows), ::testing::Values(Answering::AtOnce, Answering::AfterReading)),
    [](const ::testing::TestParamInfo<std::tuple<OwnCloseWindow, Answering>>& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == Answering::AtOnce ? "AnsweredAtOnce" : "WhileTheQuestionShows");
    });

INSTANTIATE_TEST_SUITE_P(Windows, RefusedOwnClose, ::testing::ValuesIn(OwnCloseWindows),
    [](const ::testing::TestParamInfo<OwnCloseWindow>& info) { return std::string(info.param.name); });

namespace {

// A window of long runs whose command stays open while a run goes on.
class RunWindow final : public app::RunDialog {
public:
    RunWindow()
    {
        command = new QPushButton(QStringLiteral("&Go"), this);
        connect(command, &QPushButton::clicked, this, [this] { ++commandsRun; });
    }

    // Half a second of steps, unless a stop ends it; a close asked meanwhile closes the window after it.
    void run()
    {
        try {
            const app::RunScope scope;
            QElapsedTimer running;
            running.start();
            while (running.elapsed() < 500)
                app::runStep(QStringLiteral("Step"), running.elapsed(), 500, [](const QString&) {});
        } catch (const app::RunStopped&) {
        }
        if (closeAskedDuringRun())
            close();
    }

    QPushButton* command = nullptr;
    int commandsRun = 0;
};

class StopQuestion : public WindowsAtClose, public ::testing::WithParamInterface<Answer> {};

} // namespace

// Closing during a run asks whether to stop it; a click pending then never runs, and No gives the command back.
TEST_P(StopQuestion, RunsNoPendingCommand)
{
    const Answer answer = GetParam();
    RunWindow window;
    ASSERT_TRUE(showActive(window));
    prompter.expect(PromptKind::YesNo, answer);
    const ReadingPrompter reading;
    QTimer::singleShot(50, &window, [&window] {
        QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
        window.close();
    });
    window.run();
    QTest::qWait(200);
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_EQ(window.commandsRun, 0);
    EXPECT_EQ(window.isVisible(), answer == Answer::No);
    if (answer == Answer::No) {
        QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
        QTest::qWait(200);
        EXPECT_EQ(window.commandsRun, 1) << "the command runs again";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, StopQuestion, ::testing::Values(Answer::Yes, Answer::No),
    [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param == Answer::Yes ? "Stop" : "GoOn"); });

namespace {

// Shows each error as the fixture's handler scripts it, after the moment a
// user takes to read the error box: the window system runs meanwhile.
class ReadingErrorHandler final : public platform::errors::ErrorHandler {
public:
    ReadingErrorHandler()
        : m_scripted(platform::errors::setErrorHandler(this))
    {
    }
    ~ReadingErrorHandler() override { platform::errors::setErrorHandler(m_scripted); }
    ReadingErrorHandler(const ReadingErrorHandler&) = delete;
    ReadingErrorHandler& operator=(const ReadingErrorHandler&) = delete;

    platform::errors::ErrorAction handle(const platform::errors::ErrorReport& report) override
    {
        QTest::qWait(300);
        return m_scripted->handle(report);
    }

private:
    platform::errors::ErrorHandler* m_scripted;
};

} // namespace

// The main window's close asks nothing of its own, but the error box of a
// step that fails shows while it unloads; a click on one of its buttons
// pending then never runs.
TEST_F(CommandsAtClose, TheMainWindowsCloseRunsNoPendingCommand)
{
    QPointer<app::frmMain> main = app::frmMain::instance();
    ASSERT_TRUE(main);
    ASSERT_TRUE(showActive(*main));
    QPushButton* selectAllLeas = main->cmdSelection[2];
    ASSERT_TRUE(selectAllLeas->isEnabled());
    // The database refuses the close's second write, after the LEA ticks were cleared.
    execute(QStringLiteral(
        "CREATE TRIGGER refused BEFORE UPDATE ON OZR_MULV_FORMS BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    errors.expect(platform::errors::ErrorAction::Ignore);
    {
        const ReadingErrorHandler reading;
        selectAllLeas->animateClick();
        main->close();
        QTest::qWait(200);
    }
    EXPECT_EQ(errors.reports().size(), 1U);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KIV_LEAS WHERE SELECTED <> 'No'")).toLong(), 0)
        << "no LEA ticked by the pending click";
}
