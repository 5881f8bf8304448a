#pragma once

#include "app/modMain.h"
#include "platform/value/Value.h"
#include "tests/support/FreshInstallation.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QStringList>
#include <QByteArray>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

// Shows texts as texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tests {

// A demo installation the program starts on, as its own user would: the
// program folder ($VENTRASOL_HOME), the settings ($XDG_CONFIG_HOME) and the
// single-instance mark ($XDG_RUNTIME_DIR) are folders of the test, and the
// components are the ones built. Every prompt must be scripted (prompter)
// and every trapped error expected (errors). The run is ended after the test.
class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture();
    ~ProgramFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Runs start-up with the built components.
    app::modMain::StartOutcome start();
    // Starts and fails the test unless the logon screen opened.
    void startToLogon();

    // Runs one statement on the installation's database (a connection of its own).
    void execute(const QString& sql, const std::vector<platform::Value>& params = {});
    // The first column of the first row of a query; Null when there is none.
    platform::Value scalar(const QString& sql, const std::vector<platform::Value>& params = {});
    // Every row of a table as text, in rowid order: to show that nothing changed.
    QStringList dump(const QString& table);

    // The visible top-level windows.
    static std::vector<QWidget*> visibleWindows();
    // The one visible top-level window of a type; null when there is none.
    template <typename Window>
    static Window* visibleWindow()
    {
        Window* found = nullptr;
        for (QWidget* widget : visibleWindows()) {
            if (auto* window = qobject_cast<Window*>(widget))
                found = window;
        }
        return found;
    }
    // Deletes the windows closed so far (as the event loop would).
    static void flushDeletedWindows();

    FreshInstallation installation;
    platform::ui::ScriptedPrompter prompter;
    platform::errors::ScriptedErrorHandler errors;

private:
    struct SavedVariable {
        const char* name;
        std::optional<QByteArray> value;
    };
    void setVariable(const char* name, const QString& value);

    QTemporaryDir m_folders;
    std::vector<SavedVariable> m_saved;
};

} // namespace tests
