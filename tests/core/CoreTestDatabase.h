#pragma once

#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"
#include "platform/value/Value.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace platform {
inline void PrintTo(const Value& value, std::ostream* out)
{
    static const char* const names[] = {"Empty", "Null", "Boolean", "Long", "Double", "Date", "String"};
    *out << names[int(value.type())] << '(' << value.keyText().toStdString() << ')';
}
} // namespace platform

namespace core_test {

// A database file of its own for one test, made from a script, and named as
// the database in use (the setting "Database") while the fixture lives, so
// that gGlobalParam.MDBFile() and everything built on it reach this file.
class CoreTestDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        platform::db::Connection connection;
        connection.open(path(), platform::db::OpenMode::CreateIfMissing);
        connection.executeScript(schema());
        ASSERT_TRUE(platform::saveSetting("OZR-KIV", "Setting", "Database", path()));
    }

    void TearDown() override { platform::deleteSetting("OZR-KIV", "Setting", "Database"); }

    // The tables of the test; override for another set.
    virtual QString schema() const
    {
        return QStringLiteral(
            "CREATE TABLE Sample ("
            "  A INTEGER NOT NULL, C TEXT(20) COLLATE NOCASE, B DOUBLE, Flag BOOLEAN, Stamp DATETIME,"
            "  PRIMARY KEY (A));"
            "INSERT INTO Sample VALUES (1, 'one', 1.5, -1, NULL);"
            "INSERT INTO Sample VALUES (2, 'two', 2.5, 0, NULL);"
            "INSERT INTO Sample VALUES (3, 'three', NULL, 0, NULL);"
            "CREATE VIEW SampleView AS SELECT A, C FROM Sample;");
    }

    QString path() const { return m_dir.filePath(QStringLiteral("test.db")); }

    // A value read past the classes under test, on a connection of its own.
    platform::Value scalar(const QString& sql) const
    {
        platform::db::Connection connection;
        connection.open(path());
        return connection.scalar(sql);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace core_test
