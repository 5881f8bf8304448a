#pragma once

#include "platform/db/Connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for Qt texts and values.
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

namespace platform::db::test {

// A fresh database file in its own temporary folder, open on `connection`.
// The LEA table is the common fixture of the recordset tests: a two-column
// key, a unique NOCASE name and one column of every logical type.
class TempDatabase {
    QTemporaryDir m_dir; // first, so that it outlives the connection

public:
    TempDatabase()
    {
        EXPECT_TRUE(m_dir.isValid());
        connection.open(path(), OpenMode::CreateIfMissing);
    }

    QString path() const { return m_dir.filePath(QStringLiteral("test.db")); }

    void createLeaTable()
    {
        connection.executeScript(QStringLiteral(
            "CREATE TABLE Lea ("
            "  County_ID INTEGER NOT NULL,"
            "  District_ID INTEGER NOT NULL,"
            "  Name TEXT(30) COLLATE NOCASE NOT NULL UNIQUE,"
            "  Amount DOUBLE,"
            "  Active BOOLEAN,"
            "  Checked DATETIME,"
            "  Note TEXT COLLATE NOCASE,"
            "  PRIMARY KEY (County_ID, District_ID));"
            "INSERT INTO Lea VALUES (1, 10, 'Alder', 1.5, -1, '2024-01-31T08:15:00', 'first');"
            "INSERT INTO Lea VALUES (1, 20, 'birch', 2.5, 0, NULL, 'second');"
            "INSERT INTO Lea VALUES (2, 10, 'Cedar', NULL, -1, NULL, NULL);"
            "INSERT INTO Lea VALUES (2, 20, 'dogwood', 4.5, 0, NULL, 'fourth');"));
    }

    Connection connection;
};

} // namespace platform::db::test
