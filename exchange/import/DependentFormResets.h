#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace platform::db {
class Connection;
}

namespace exchange {

// The status rows an import sends to the edit check again: the imported
// groups of some programs make forms that depend on them stale. For each such
// group the first status row of the dependent form of its LEA that holds
// records (NUM_RECORD > 0) loses its LAST_EDIT_CHECK_DATE. Where the
// dependent form is looked up without a school, the first row is the one of
// the lowest school id of the district, the row the table's key finds first.
class DependentFormResets {
public:
    // Notes the resets an imported group of program `form` asks for.
    void add(const QString& form, qint32 county, qint32 district, qint32 school, qint32 year, qint32 period);

    // Resets the rows noted: one statement per dependent form, county, year
    // and period (and whether the school is looked up), `step` after each.
    // Where the database refuses one of them, nothing of them stays and the
    // rows go one by one in the order noted, `step` after each, up to the row
    // the database refuses (the DbError goes to the caller).
    void run(platform::db::Connection& local, const std::function<void()>& step) const;

private:
    struct Reset {
        qint32 formNo;
        qint32 county;
        qint32 district;
        qint32 school;
        qint32 year;
        qint32 period;
        bool withSchool;
    };
    void runOneByOne(platform::db::Connection& local, const std::function<void()>& step) const;

    std::vector<Reset> m_resets; // in the order noted
    QString m_form;              // the program of the last group noted
    QString m_formUpper;
};

} // namespace exchange
