#include "platform/ui/QtPrompter.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using platform::ui::Answer;
using platform::ui::Prompt;
using platform::ui::PromptKind;
using platform::ui::PromptResult;

// Shows each prompt in the box the program makes for it. While the box is
// open it presses Escape and closes the box's window, runs `whileOpen` and
// notes whether the box is still open; when it is, it presses Yes.
class EscapeThenYes final : public platform::ui::Prompter {
public:
    explicit EscapeThenYes(std::function<void()> whileOpen)
        : m_whileOpen(std::move(whileOpen))
        , m_previous(platform::ui::setPrompter(this))
    {
    }
    ~EscapeThenYes() override { platform::ui::setPrompter(m_previous); }

    PromptResult show(const Prompt& prompt) override
    {
        shown.push_back(prompt);
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no question box is open";
                return;
            }
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            QCoreApplication::processEvents();
            m_whileOpen();
            const bool open = box->isVisible() && box->clickedButton() == nullptr;
            stayedOpen.push_back(open);
            if (open)
                box->button(QMessageBox::Yes)->click();
        });
        // A box that never closes must fail the test, not hang it.
        QTimer::singleShot(5000, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(-1);
        });
        return platform::ui::QtPrompter().show(prompt);
    }

    std::vector<Prompt> shown;
    std::vector<bool> stayedOpen;

private:
    std::function<void()> m_whileOpen;
    platform::ui::Prompter* m_previous;
};

class SaveQuestionEscape : public tests::ProgramFixture { };

// A screen closed with edits asks whether to save them. Escape and closing
// the question leave it, and the screen with its edits, as they are; Yes then
// stores the edits.
TEST_F(SaveQuestionEscape, LeavesTheScreenOpenWithItsEditsUntilAButtonAnswers)
{
    const struct {
        const char* contact;
        const char* formCode;
        tests::Lea lea;
        int openingMessages;
        const char* column;
    } cases[] = {
        {"Marcus Ocampo", "ATT_SD", {51, 61040, 0}, 0, "RegularADA_Grades4TO6"},
        // The infant funding screen asks its own question before the frame's.
        {"Helen Stroud", "INFANTFUNDING", {51, 61040, 5199001}, 1, "InOpRs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formCode);
        logOnAs(c.contact);
        setPeriod(2, QStringLiteral("2"));
        selectScreen(c.formCode, c.lea);
        for (int i = 0; i < c.openingMessages; ++i)
            prompter.expect(PromptKind::Message);
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        tests::typeInto(*screen, c.column, QStringLiteral("12"));

        bool screenKeptEdits = false;
        {
            EscapeThenYes questions([&] {
                screenKeptEdits = screen->isVisible() && screen->isDirty()
                    && tests::shownValue(*screen, c.column) == 12.0 && storedValue(c.column).isNull();
            });
            EXPECT_TRUE(screen->close());
            ASSERT_EQ(questions.shown.size(), 1u);
            EXPECT_EQ(questions.shown[0].kind, PromptKind::YesNo);
            EXPECT_EQ(questions.shown[0].text, u"Do you want to save the data?");
            EXPECT_EQ(questions.stayedOpen, std::vector<bool>{true});
        }
        EXPECT_TRUE(screenKeptEdits);
        EXPECT_EQ(storedValue(c.column).toDouble(), 12.0);
    }
}

} // namespace
