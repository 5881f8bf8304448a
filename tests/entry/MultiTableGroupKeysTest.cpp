#include "entry/MultiTableGroupKeys.h"
#include "platform/db/Recordset.h"

#include "tests/entry/EntryTestDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace entry::modCOE;
using entry_test::shownAs;

namespace {

// Keys whose group numbers are those of the worked example: the main row's
// key gives the partial number -1973960407, the two other rows (written
// against key order) give -435243281 in key order.
constexpr qint32 MainKey = -47962251;
constexpr qint32 FirstInKeyOrder = 1013685605;
constexpr qint32 SecondInKeyOrder = -1739358353;

const QStringList Tables = {"AttCs", "AttCsTrack", "AttCsADAAllocation", "AttCsFundADA", "AttCsFundADATrack",
    "AttCsFundADAAllocation", "AttCoe", "AeCoe", "AttCoeCs", "AttCoeCsTrack", "AttCsACD", "AttCsACDTrack"};

// Every member table of the multi-table screens, reduced to the row key, a
// line number in the primary key and the certificate key.
class MultiTableGroupKeys : public entry_test::EntryTestDatabase {
protected:
    QString schema() const override
    {
        QString script = QStringLiteral("DROP TABLE AttCoe;");
        for (const QString& table : Tables)
            script += QStringLiteral("DROP TABLE IF EXISTS %1; CREATE TABLE %1 (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT NULL,"
                                     " COUNTY_ID INTEGER NOT NULL, SCHOOL_DISTRICT_ID INTEGER NOT NULL,"
                                     " SCHOOL_ID INTEGER NOT NULL, Line INTEGER NOT NULL, CERT_KEY INTEGER,"
                                     " PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                                     " SCHOOL_ID, Line));")
                          .arg(table);
        return script;
    }

    static constexpr qint32 School = 1996016;

    void addRow(const QString& table, int line, qint32 key, qint32 period = Period) const
    {
        execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?)").arg(table),
            {Year, period, County, District, School, line, key});
    }
    // The main row in the first member, two rows in the other one.
    void fillExample(const QString& first, const QString& other) const
    {
        addRow(first, 0, MainKey);
        addRow(other, 2, SecondInKeyOrder);
        addRow(other, 1, FirstInKeyOrder);
        addRow(other, 3, 12345, 1); // another period: not part of the group
    }

    static core::clsGlobalParam schoolContext()
    {
        core::clsGlobalParam context = districtContext();
        context.SchoolId = School;
        context.formname = QStringLiteral("ATTCS");
        return context;
    }

    std::unique_ptr<platform::db::Recordset> rowsOf(const QString& table) const
    {
        return query(QStringLiteral("SELECT * FROM %1 WHERE PERIOD_ID = ? AND SCHOOL_ID = ?").arg(table),
            {Period, School});
    }
};

using GroupRoutine = std::function<qint32(core::clsGlobalParam&, platform::db::Recordset&)>;

struct Case {
    const char* routine;
    GroupRoutine run;
    const char* filledFirst;  // gets the main row
    const char* filledOther;  // gets the two other rows
    const char* handed;       // whose rows the caller passes
};

const Case Cases[] = {
    {"getAttCsALLGroupCertKey, main rows", [](auto& p, auto& rs) { return getAttCsALLGroupCertKey(p, rs, true); },
        "AttCs", "AttCsADAAllocation", "AttCs"},
    {"getAttCsALLGroupCertKey, allocation rows", [](auto& p, auto& rs) { return getAttCsALLGroupCertKey(p, rs, false); },
        "AttCs", "AttCsADAAllocation", "AttCsADAAllocation"},
    {"getAttCsFUNDGroupCertKey, main rows", [](auto& p, auto& rs) { return getAttCsFUNDGroupCertKey(p, rs, true); },
        "AttCsFundADA", "AttCsFundADAAllocation", "AttCsFundADA"},
    {"getAttCsFUNDGroupCertKey, allocation rows",
        [](auto& p, auto& rs) { return getAttCsFUNDGroupCertKey(p, rs, false); }, "AttCsFundADA",
        "AttCsFundADAAllocation", "AttCsFundADAAllocation"},
    {"getAttCoeAeCoeGroupCertKey, AttCoe rows", [](auto& p, auto& rs) { return getAttCoeAeCoeGroupCertKey(p, rs, true); },
        "AttCoe", "AeCoe", "AttCoe"},
    {"getAttCoeAeCoeGroupCertKey, AeCoe rows", [](auto& p, auto& rs) { return getAttCoeAeCoeGroupCertKey(p, rs, false); },
        "AttCoe", "AeCoe", "AeCoe"},
    {"getAttCoeCsGroupCertKey", [](auto& p, auto& rs) { return getAttCoeCsGroupCertKey(p, rs); }, "AttCoeCs",
        "AttCoeCsTrack", "AttCoeCs"},
    {"getAttCsGroupCertKey", [](auto& p, auto& rs) { return getAttCsGroupCertKey(p, rs); }, "AttCs", "AttCsTrack",
        "AttCs"},
    {"getAttCsACDGroupCertKey", [](auto& p, auto& rs) { return getAttCsACDGroupCertKey(p, rs); }, "AttCsACD",
        "AttCsACDTrack", "AttCsACD"},
};

// The worked example: partial numbers -1973960407 and -435243281 give
// -1631935068 (9EBAA5A4) over three rows, whichever member's rows are handed in.
TEST_F(MultiTableGroupKeys, WorkedExampleForEveryRoutineAndEitherMemberHandedIn)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.routine);
        for (const QString& table : Tables)
            execute(QStringLiteral("DELETE FROM %1").arg(table));
        fillExample(c.filledFirst, c.filledOther);
        core::clsGlobalParam context = schoolContext();
        auto handed = rowsOf(c.handed);
        const qint32 number = c.run(context, *handed);
        EXPECT_EQ(number, -1631935068);
        EXPECT_EQ(shownAs(number), "9EBAA5A4");
        EXPECT_EQ(context.NumRecord, 3);
        EXPECT_EQ(context.formname, "ATTCS");
    }
}

// Only the main row: the checksum of its partial number's text, not the
// partial number itself; an empty member leaves no trace.
TEST_F(MultiTableGroupKeys, OnlyMainRowsGiveTheChecksumOfTheirPartialNumber)
{
    const Case* mainRowCases[] = {&Cases[0], &Cases[2], &Cases[4], &Cases[6], &Cases[7], &Cases[8]};
    for (const Case* c : mainRowCases) {
        SCOPED_TRACE(c->routine);
        for (const QString& table : Tables)
            execute(QStringLiteral("DELETE FROM %1").arg(table));
        addRow(c->filledFirst, 0, MainKey);
        core::clsGlobalParam context = schoolContext();
        auto handed = rowsOf(c->handed);
        EXPECT_EQ(c->run(context, *handed), 1225535232);
        EXPECT_EQ(context.NumRecord, 1);
    }
}

TEST_F(MultiTableGroupKeys, NoRowsInAnyMemberGiveZero)
{
    core::clsGlobalParam context = schoolContext();
    context.NumRecord = 9;
    auto handed = rowsOf("AttCs");
    EXPECT_EQ(getAttCsALLGroupCertKey(context, *handed, true), 0);
    EXPECT_EQ(context.NumRecord, 0);
}

} // namespace
