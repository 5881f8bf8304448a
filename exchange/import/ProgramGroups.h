#pragma once

#include "platform/value/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform::db {
class Connection;
} // namespace platform::db

namespace exchange {

// The groups of one program of a certified import, held in a temporary table
// of the local connection so that one statement can write the rows, status
// rows and notes of all of them: each group with its place in the file's
// order, its LEA, year and period, and the FORM_NO of its status row.
// Statements join the table first and read it in the groups' order, so that
// rows come in the order, and get the row ids, of writing one group after
// the other.
//
// A second table holds what each group's status row takes: its certificate
// number, number of records, and whether its edit check must run again.
class ProgramGroups {
public:
    // The tables' names in statements: the groups (`position`, `county`,
    // `district`, `school`, `fiscal_year`, `period`, `form_no`) and their
    // numbers (`position`, `certificate`, `records`, `rerun`).
    static const QString GroupsTable;
    static const QString NumbersTable;

    // Creates the tables when they are missing; inside the merge's
    // transaction they go with a rollback and come again at the next use.
    explicit ProgramGroups(platform::db::Connection& local);

    struct Group {
        int position = 0;
        qint32 county = 0, district = 0, school = 0, year = 0, period = 0;
        qint32 formNumber = 0;
    };
    // Holds these groups instead of the program before.
    void hold(const std::vector<Group>& groups);
    // Lets go of the groups without a row matched by `rowsCondition` (a
    // condition on the groups' table, named `g`).
    void keepOnly(const QString& rowsCondition);

    struct Numbers {
        int position = 0;
        qint32 certificate = 0;
        qint32 records = 0;
        bool rerun = false;
    };
    void holdNumbers(const std::vector<Numbers>& numbers);

    // "f.COUNTY_ID = g.county AND ...": the table `alias` matching the group
    // `g` by these of the LEA's columns (COUNTY_ID, SCHOOL_DISTRICT_ID,
    // SCHOOL_ID, FISCAL_YEAR, PERIOD_ID), the table's column on the left so
    // that its collation and affinity decide, as for a bound value.
    static QString matching(const QString& alias, const QStringList& leaColumns);

    // Drops the tables (after the merge's transaction).
    static void drop(platform::db::Connection& local);

private:
    // Adds rows of `width` values to the table, many rows to a statement.
    void insert(const QString& table, int width, const std::vector<qint32>& values);

    platform::db::Connection& m_local;
};

} // namespace exchange
