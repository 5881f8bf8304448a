#pragma once

#include "exchange/CertifiedExport.h"
#include "platform/value/Value.h"
#include "tests/support/FreshInstallation.h"
#include "tests/support/ScriptedPrompter.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

namespace tests {

// What the export run asks of the screen and the main window, answered by the test.
class TestExportHost final : public exchange::ExportHost {
public:
    bool correctionMenuChecked() const override { return correctionChecked; }
    void disconnectGrids() override { calls << QStringLiteral("disconnectGrids"); }
    void connectGrids() override { calls << QStringLiteral("connectGrids"); }
    void refreshGrids() override { calls << QStringLiteral("refreshGrids"); }
    void setScreenEnabled(bool enabled) override { calls << (enabled ? "enabled" : "disabled"); }
    exchange::TextRows GetSelectedALL() override { return leas; }
    exchange::TextRows GetSelectedProgramALL(const QString& strFormNumbers) override;
    bool InvalidLeaSharedProgram(qint16, qint16) override { return false; }
    void stepDone(exchange::ExportStep step) override;

    exchange::TextRows leas;
    std::optional<exchange::TextRows> programs; // otherwise read from the forms catalogue
    bool correctionChecked = false;
    std::optional<exchange::ExportStep> failAfter;
    // Called after each step, before failAfter and killAfter are looked at.
    std::function<void(exchange::ExportStep)> atStep;
    // The process ends at once (SIGKILL) after this step: for runs in a child process.
    std::optional<exchange::ExportStep> killAfter;
    QStringList calls;
};

// The row of the main window's LEA list for an LEA of county 51, as the
// export reads it, from the LEA directory of 2017 in the database.
QStringList leaListRow(const QString& database, qint32 district, qint32 school = 0);

// A demo installation, logged on as a district user of county 51 (district
// 61010, Alder Creek), P-2 of 2017, with the shared connection open; the
// status window's texts are recorded instead of shown.
class ExportFixture : public ::testing::Test {
protected:
    ExportFixture();
    ~ExportFixture() override;
    void SetUp() override;
    void TearDown() override;

    // The working database (a connection of its own).
    void execute(const QString& sql, const std::vector<platform::Value>& params = {});
    platform::Value scalar(const QString& sql, const std::vector<platform::Value>& params = {});
    QStringList dump(const QString& table);

    // A status row of P-2 2017 in county 51.
    struct Status {
        qint32 formNo;
        qint32 district;
        qint32 school = 0;
        platform::Value numRecord = 3;
        platform::Value numError = 0;
        platform::Value certificate = 12345;
        QString corrected = QStringLiteral("No");
        bool checkedAfterChange = true;
    };
    void addStatus(const Status& status);
    // An LEA row of the export screen's table, from the LEA directory.
    QStringList leaRow(qint32 district, qint32 school = 0);

    exchange::ExportArguments argumentsFor(const QString& formNumbers) const;
    exchange::ExportOutcome runExport(const exchange::ExportArguments& arguments);

    // The files of the Export folder, and of its private working folder.
    QStringList exportFolderFiles() const;
    QStringList exportWorkFiles() const;
    // Runs `work` in a child process and waits for it; true when the child was
    // killed (SIGKILL). The working database is closed around the fork, so
    // the child opens its own connection.
    bool killedInChild(const std::function<void()>& work);
    // Opens a certified data file with a password into a private copy.
    std::unique_ptr<platform::db::Connection> openCertified(const QString& path, const QString& password = "XWQ");
    QByteArray decryptedBytes(const QString& path);

    FreshInstallation installation;
    platform::ui::ScriptedPrompter prompter;
    TestExportHost host;
    core::clsGlobalParam* screen = nullptr; // the export screen's working context
    int intAttempt = 0;
    QStringList shownLogs;
    QTemporaryDir scratch;

private:
    struct SavedVariable {
        const char* name;
        std::optional<QByteArray> value;
    };
    QTemporaryDir m_config;
    std::vector<SavedVariable> m_saved;
    std::unique_ptr<core::clsGlobalParam> m_screen;
    QString m_savedInstallationFolder;
};

} // namespace tests
