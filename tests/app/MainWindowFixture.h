#pragma once

#include "app/frmLogon.h"
#include "app/frmMain.h"
#include "app/mainwindow/ExchangeCommands.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"
#include "tests/app/ProgramFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace tests {

// A demo installation started to its logon screen, with helpers to work the
// main window's two grids with the mouse.
class MainWindowFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
    }

    app::frmMain& main() { return *app::frmMain::instance(); }

    // A press and release on a cell of a grid (visible row, column; -1 is the
    // row selector), as the user makes it.
    static void click(platform::ui::RecordsetGrid* grid, int row, int column)
    {
        grid->scrollToTop();
        QTest::mouseClick(grid->pressTargetOf(row, column), Qt::LeftButton, {}, grid->pointOf(row, column));
    }

    // The texts a grid shows in one column, row by row.
    static QStringList column(platform::ui::RecordsetGrid* grid, const QString& name)
    {
        const platform::ui::RecordsetModel* model = grid->recordsetModel();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->displayText(row, model->columnOf(name)));
        return texts;
    }

    // The row of the LEA grid whose column shows the text; -1 when none does.
    static int rowOf(platform::ui::RecordsetGrid* grid, const QString& name, const QString& text)
    {
        return int(column(grid, name).indexOf(text));
    }

    // Highlights an LEA of the list by its row selector, which also opens its
    // entry screens to the mouse.
    void activateLea(const QString& districtName)
    {
        const int row = rowOf(main().dgLEA, QStringLiteral("DISTRICT_NAME"), districtName);
        ASSERT_GE(row, 0) << districtName.toStdString();
        click(main().dgLEA, row, -1);
    }

    // Clicks the entry screen's row outside every column: it opens.
    void openScreen(const QString& formCode)
    {
        const int row = rowOf(main().dgForms, QStringLiteral("FORM_NAME"), formCode);
        ASSERT_GE(row, 0) << formCode.toStdString();
        click(main().dgForms, row, -1);
    }

    // How long a screen opened from the list may take to show, become the
    // active window and finish its opening: generous, for slow (sanitizer) builds.
    static constexpr int ScreenWaitMilliseconds = 30000;

    // Opens the entry screen of `formCode` from the list and runs `work` in
    // its window once that window is shown, is the active window and its
    // opening is over: every prompt scripted before the call (the opening's
    // notices) has been shown. The notices come with the activation, after
    // events that the screen lets run, so a shown and active window is not
    // yet an opened one; the work runs outside the opening's own event
    // processing. The work closes the screen; whatever it leaves open (a
    // failed step) is closed afterwards, so that a failure never leaves the
    // test waiting on a window. A screen not ready within
    // ScreenWaitMilliseconds gets no work: the test fails naming the screen
    // and what it lacked, and the modal windows left are closed so that the
    // opening returns.
    template <typename Screen>
    void inScreen(const QString& formCode, const std::function<void(Screen&)>& work)
    {
        const std::string name = std::string(Screen::staticMetaObject.className()) + " ("
            + formCode.toStdString() + ")";
        whenScreenReady(
            name, formCode, [] { return static_cast<QWidget*>(visibleWindow<Screen>()); },
            [&work](QWidget& screen) { work(static_cast<Screen&>(screen)); });
        EXPECT_EQ(visibleWindow<Screen>(), nullptr) << name << " is still shown after its work";
    }

    // Ends every modal window still open, innermost first, without its questions.
    static void closeModalWindows()
    {
        QWidget* refused = nullptr;
        while (QWidget* window = QApplication::activeModalWidget()) {
            if (window == refused)
                return; // it stays open: give up rather than spin
            refused = window;
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(QDialog::Rejected);
            else
                window->close();
        }
    }

    // A stand-in for an exchange screen of the main window: each screen it
    // makes is counted in `opened` and closes as soon as it is shown.
    static app::ExchangeCommands::ScreenFactory screenThatClosesAtOnce(int& opened)
    {
        return [&opened] {
            ++opened;
            auto screen = std::make_unique<QDialog>();
            QTimer::singleShot(0, screen.get(), &QDialog::accept);
            return screen;
        };
    }

    // The text of the last prompt shown; empty when there was none.
    QString lastPrompt() const { return prompter.prompts().empty() ? QString() : prompter.prompts().back().text; }

private:
    // The wait of inScreen for any window type: polls every 10 ms, with the
    // opening's event loop running, until `find` gives a shown window that is
    // active and every prompt scripted so far has been shown, then runs
    // `work` in it.
    void whenScreenReady(const std::string& name, const QString& formCode, const std::function<QWidget*()>& find,
        const std::function<void(QWidget&)>& work)
    {
        enum class State { Waiting, Worked, GaveUp } state = State::Waiting;
        const char* missing = "not shown";
        const QDeadlineTimer deadline(ScreenWaitMilliseconds);
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (state == State::GaveUp) {
                closeModalWindows(); // a screen that shows after the wait ended is closed too
                return;
            }
            QWidget* screen = find();
            missing = !screen                ? "not shown"
                : !screen->isActiveWindow() ? "shown but not the active window"
                : !prompter.scriptDone()    ? "shown and active but its opening notices were not all shown"
                                            : nullptr;
            if (missing) {
                if (deadline.hasExpired()) {
                    state = State::GaveUp;
                    ADD_FAILURE() << name << " was " << missing << " after " << ScreenWaitMilliseconds / 1000
                                  << " s: its work was not run";
                    closeModalWindows();
                }
                return;
            }
            poll.stop();
            state = State::Worked;
            const auto closeLeftOpen = qScopeGuard([&name] {
                if (QWidget* left = QApplication::activeModalWidget()) {
                    ADD_FAILURE() << "the work in " << name << " left a window open: "
                                  << left->metaObject()->className();
                    closeModalWindows();
                }
            });
            work(*screen);
        });
        poll.start();
        openScreen(formCode);
        if (state == State::Waiting)
            ADD_FAILURE() << "the opening of " << name << " ended while it was " << missing
                          << ": its work was not run";
    }
};

} // namespace tests
