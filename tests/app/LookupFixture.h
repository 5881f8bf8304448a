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
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tests {

// A fresh demo installation with the program's shared connection (gAdoUtils)
// open on it and the working context set to fiscal year 2017, P-2, Alder
// Creek Elementary of Marrowmere (county 51, district 61010). The demo
// directory also holds a 2016 row of Alder Creek.
class LookupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_installation.isValid()) << m_installation.errorString().toStdString();
        ASSERT_TRUE(platform::saveSetting("OZR-KIV", "Setting", "Database", m_installation.databasePath()));
        core::gGlobalParam = core::clsGlobalParam();
        setLea(51, 61010, 0);
        core::gGlobalParam.ReportYear = 2017;
        core::gGlobalParam.ReportPeriod = 2;
        core::gGlobalParam.UserGroup = 3;
        core::gAdoUtils = std::make_unique<core::clsMyAdoUtils>();
        core::gAdoUtils->OpenConn();
    }

    void TearDown() override
    {
        core::gAdoUtils.reset();
        core::gConnectionString.clear();
        core::gGlobalParam = core::clsGlobalParam();
        core::gTaxType = 0;
        core::gInfantFundingTab = 0;
        core::gInfantTransferType = 0;
        core::gNewRecTableName.clear();
        platform::deleteSetting("OZR-KIV", "Setting", "Database");
    }

    static void setLea(qint32 county, qint32 district, qint32 school)
    {
        core::gGlobalParam.CountyID = county;
        core::gGlobalParam.DistrictID = district;
        core::gGlobalParam.SchoolId = school;
    }

    // Runs statements on a connection of its own.
    void execute(const QString& sql, const std::vector<platform::Value>& params = {}) const
    {
        platform::db::Connection connection;
        connection.open(m_installation.databasePath());
        if (params.empty())
            connection.executeScript(sql);
        else
            connection.execute(sql, params);
    }
    platform::Value scalar(const QString& sql, const std::vector<platform::Value>& params = {}) const
    {
        platform::db::Connection connection;
        connection.open(m_installation.databasePath());
        return connection.scalar(sql, params);
    }

    // Each row of a list as "<id> <name>" from two of its columns.
    static QStringList rowsOf(platform::db::Recordset& rows, const QString& idColumn, const QString& nameColumn)
    {
        QStringList found;
        for (int position = 1; position <= rows.recordCount(); ++position) {
            found << rows.valueAt(position, rows.fieldIndex(idColumn)).toString() + QLatin1Char(' ')
                    + rows.valueAt(position, rows.fieldIndex(nameColumn)).toString();
        }
        return found;
    }

private:
    FreshInstallation m_installation;
};

} // namespace tests
