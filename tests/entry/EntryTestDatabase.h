#pragma once

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/value/Value.h"

#include "tests/support/FreshInstallation.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace platform {
inline void PrintTo(const Value& value, std::ostream* out)
{
    static const char* const names[] = {"Empty", "Null", "Boolean", "Long", "Double", "Date", "String"};
    *out << names[int(value.type())] << '(' << value.keyText().toStdString() << ')';
}
} // namespace platform

namespace entry_test {

// Eight upper-case hexadecimal digits, as keys and group numbers are shown.
inline QString shownAs(qint32 key) { return QString::number(quint32(key), 16).toUpper().rightJustified(8, u'0'); }

// A fresh installation (without demo data) of its own for one test, named as
// the database in use, with the program's shared connection (gAdoUtils) open
// on it and the global working context set to one district: fiscal year 2017,
// P-2, county 19, district 64733. Tests add their own tables with schema().
class EntryTestDatabase : public ::testing::Test {
protected:
    static constexpr qint32 Year = 2017;
    static constexpr qint32 Period = 2;
    static constexpr qint32 County = 19;
    static constexpr qint32 District = 64733;

    void SetUp() override
    {
        ASSERT_TRUE(m_installation.isValid()) << m_installation.errorString().toStdString();
        ASSERT_TRUE(platform::saveSetting("OZR-KIV", "Setting", "Database", databasePath()));
        if (const QString script = schema(); !script.isEmpty()) {
            platform::db::Connection connection;
            connection.open(databasePath());
            connection.executeScript(script);
        }
        core::gGlobalParam = core::clsGlobalParam();
        core::gGlobalParam.ReportYear = Year;
        core::gGlobalParam.ReportPeriod = Period;
        core::gGlobalParam.CountyID = County;
        core::gGlobalParam.DistrictID = District;
        core::gAdoUtils = std::make_unique<core::clsMyAdoUtils>();
        core::gAdoUtils->OpenConn();
    }

    void TearDown() override
    {
        core::gAdoUtils.reset();
        core::gConnectionString.clear();
        core::gGlobalParam = core::clsGlobalParam();
        platform::deleteSetting("OZR-KIV", "Setting", "Database");
    }

    // Tables and rows the test adds to the installation.
    virtual QString schema() const { return {}; }

    QString databasePath() const { return m_installation.databasePath(); }

    // A working context of the global district, as a screen holds it.
    static core::clsGlobalParam districtContext()
    {
        core::clsGlobalParam context;
        core::gGlobalParam.CopyTo(context);
        return context;
    }

    // Statements and reads past the code under test, on a connection of their own.
    void execute(const QString& sql, const std::vector<platform::Value>& params = {}) const
    {
        platform::db::Connection connection;
        connection.open(databasePath());
        connection.execute(sql, params);
    }
    platform::Value scalar(const QString& sql, const std::vector<platform::Value>& params = {}) const
    {
        platform::db::Connection connection;
        connection.open(databasePath());
        return connection.scalar(sql, params);
    }
    // A detached recordset of the query on the shared connection.
    std::unique_ptr<platform::db::Recordset> query(const QString& sql, const std::vector<platform::Value>& params = {}) const
    {
        return core::gAdoUtils->Conn().query(sql, params);
    }

private:
    tests::FreshInstallation m_installation{tests::DemoData::Excluded};
};

} // namespace entry_test
