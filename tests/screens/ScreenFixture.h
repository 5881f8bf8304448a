#pragma once

#include "platform/value/Value.h"
// Also the printing of texts and values in failure messages.
#include "tests/entry/EntryTestDatabase.h"
#include "tests/support/FreshInstallation.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/ScriptedPrompter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tests {

// A demo installation in the state the main window leaves it in when it opens
// an entry screen: the program folder and the settings are folders of the
// test, the shared connection is open, the built components serve the
// period, and the working context names one demo school district (Quarry Hill
// Unified, county 51, district 61040, grades K-12) and the district
// attendance screen (form 21) for fiscal year 2017. Every prompt must be
// scripted and every trapped error expected.
class ScreenFixture : public ::testing::Test {
public:
    static constexpr qint32 County = 51;
    static constexpr qint32 District = 61040;
    static constexpr qint32 Year = 2017;

    // Statements on the installation's database, on a connection of their own.
    void execute(const QString& sql, const std::vector<platform::Value>& params = {});
    platform::Value scalar(const QString& sql, const std::vector<platform::Value>& params = {});

protected:
    ScreenFixture();
    ~ScreenFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Puts the working context in a period (1, 2 or 3) and period mode ("1",
    // "2", "3", "PY_P2", "PY_ANNUAL") and binds the components of that period.
    void setPeriod(qint32 period, const QString& mode = QString());

    // The district's ATT_SD column in the working period (Null without a row).
    platform::Value storedValue(const QString& column);
    // A column of the district's status row of a form in the working period.
    platform::Value statusValue(qint32 formNo, const QString& column);

    // The edit-check error reports shown, each as the texts of its pages.
    std::vector<QStringList> shownErrorReports;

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
