/*
 * Checks the demo content of a fresh installation: the LEA directory KIV_LEAS, the contacts, the
 * small school code lists and the refresh file under demo. The fixture makes an installation and
 * opens its database, and the tests query it with SQL that counts rows. Some counts have a
 * minimum, because a sample must exist; others must be zero, because they count rows that break a
 * rule. The last test also reads a text file from the source tree and compares its rows with the
 * stored directory.
 */
#include "SqliteFile.h"
#include "tests/support/FreshInstallation.h"

#include <gtest/gtest.h>

#include <QFile>

#include <map>

namespace {

// GoogleTest builds a new fixture for each test, so no test sees another's changes. A failed
// ASSERT in SetUp skips the test body, which is why the bodies use db without a null check.
class DemoData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
        db = std::make_unique<SqliteFile>(installation.databasePath());
    }

    tests::FreshInstallation installation;
    // Declared after installation so that it is destroyed first, before the installation whose
    // file it reads.
    std::unique_ptr<SqliteFile> db;
};

// Every kind of LEA that a screen or list of the program tells apart.
TEST_F(DemoData, CoversEveryKindOfLea)
{
    // Ends in AND because each condition below completes the WHERE clause; a sample counts only if
    // it is an open LEA of 2017.
    const std::string live = "SELECT COUNT(*) FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND STAT_TYPE = 'OPEN' AND ";
    const std::vector<std::pair<const char*, std::string>> kinds{
        {"county office", "LEA_TYPE = 2 AND SCHOOL_ID = 0 AND substr(SCHOOL_DISTRICT_ID, 1, 2) = '10'"},
        {"elementary district", "LEA_TYPE = 3 AND SCHOOL_ID = 0 AND DISTRICT_TYPE = 'ELEMENTARY'"},
        {"high school district", "LEA_TYPE = 3 AND SCHOOL_ID = 0 AND DISTRICT_TYPE = 'HIGH'"},
        {"unified district", "LEA_TYPE = 3 AND SCHOOL_ID = 0 AND DISTRICT_TYPE = 'UNIFIED'"},
        {"all-charter district", "LEA_TYPE = 3 AND AllCharterDistrict = -1"},
        {"basic aid district", "LEA_TYPE = 3 AND IS_BASIC_AID = -1 AND is_basic_aid_CHOICE <> 0"},
        {"charter type 1", "LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND CHARTER_TYPE = 1"},
        {"charter type 4", "LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND CHARTER_TYPE = 4"},
        {"charter type 5", "LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND CHARTER_TYPE = 5"},
        {"charter type 7", "LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND CHARTER_TYPE = 7"},
        {"charter of an all-charter district", "LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND CHARTER_TYPE = 6"},
        {"charter filled by its district", "LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND CS_BA_CHARTER_FILL_BY_DIST = -1"},
        {"necessary small school", "LEA_TYPE = 4 AND CHARTER_ID = 'N' AND IsNSS = -1"},
        {"continuation school", "LEA_TYPE = 4 AND CHARTER_ID = 'N' AND SCHL_TYPE = 'CONTINUATION'"},
        {"SELPA", "LEA_TYPE = 5 AND SELPA_AU_REGION IS NOT NULL AND length(SELPA_AU_REGION) = 4"},
        {"ROC/P", "LEA_TYPE = 6"},
        {"county office on the supplement list", "LEA_TYPE = 2 AND SCHOOL_ID = 0 AND EXCEPTION_ATT_SUPP_LIST = -1"},
        {"foster youth school of a county office",
         "LEA_TYPE = 4 AND CHARTER_ID = 'N' AND IsFosterYouthSchool = -1 AND substr(SCHOOL_DISTRICT_ID, 1, 2) = '10'"},
    };
    // EXPECT rather than ASSERT, so one run names all the missing kinds.
    for (const auto& [kind, condition] : kinds)
        EXPECT_GE(db->integer(live + condition), 1) << kind;

    EXPECT_GE(db->integer("SELECT COUNT(DISTINCT COUNTY_ID) FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND LEA_TYPE = 2"), 2);
    EXPECT_GE(db->integer("SELECT COUNT(*) FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND STAT_TYPE <> 'OPEN'"), 1);
}

// The small school page's code lists, and the SELPA report headers' names.
TEST_F(DemoData, FillsTheCodeListsAndNamesEachSelpasAdministrativeUnit)
{
    for (const char* table : {"NSESEdCodesCY", "NSESEdCodesPY", "NSHSEdCodesCY", "NSHSEdCodesPY"})
        EXPECT_GE(db->integer(std::string("SELECT COUNT(*) FROM ") + table), 2) << table;
    EXPECT_EQ(db->integer("SELECT COUNT(*) FROM KIV_LEAS WHERE SELPA_NAME IS NOT NULL AND SELPA_AU_NAME IS NULL"), 0);
    // No district's school is taken for the county office's foster youth school.
    EXPECT_EQ(db->integer("SELECT COUNT(*) FROM KIV_LEAS WHERE IsFosterYouthSchool = -1 "
                          "AND substr(SCHOOL_DISTRICT_ID, 1, 2) <> '10'"),
              0);
}

// Each contact must find its own LEA, or logon has nothing to fill the
// working context from.
TEST_F(DemoData, EveryUserGroupHasAContactWithItsLea)
{
    // Conditions that pick a contact's LEA, by user group. The alias c is the contact row of the
    // query below; groups 4 and 5 must also match its school.
    const std::map<long long, std::string> leaOfGroup{
        {2, "LEA_TYPE = 2 AND SCHOOL_ID = 0"},
        {3, "LEA_TYPE = 3 AND SCHOOL_ID = 0"},
        {4, "LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND SCHOOL_ID = c.SCHOOL_ID"},
        {5, "LEA_TYPE = 5 AND SCHOOL_ID = c.SCHOOL_ID"},
        {7, "LEA_TYPE = 2 AND SCHOOL_ID = 0"},
    };
    for (const auto& [group, condition] : leaOfGroup) {
        SCOPED_TRACE(group);
        // Without this, a group with no contacts would pass the next check, which counts only
        // contacts lacking an LEA.
        EXPECT_GE(db->integer("SELECT COUNT(*) FROM CONTACTS WHERE USER_GROUP = ?", {group}), 1);
        // Inside the subquery a bare column name means KIV_LEAS, so the contact's side needs the
        // prefix c; COUNTY_ID = COUNTY_ID would compare the column with itself.
        EXPECT_EQ(db->integer("SELECT COUNT(*) FROM CONTACTS c WHERE c.USER_GROUP = ? AND NOT EXISTS ("
                              "SELECT 1 FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND STAT_TYPE = 'OPEN' "
                              "AND COUNTY_ID = c.COUNTY_ID AND SCHOOL_DISTRICT_ID = c.SCHOOL_DISTRICT_ID AND " +
                                  condition + ")",
                              {group}),
                  0);
    }
    // Keep this list equal to the keys of leaOfGroup, or a contact of another group goes
    // unnoticed.
    EXPECT_EQ(db->integer("SELECT COUNT(*) FROM CONTACTS WHERE USER_GROUP NOT IN (2, 3, 4, 5, 7)"), 0);
}

// Splits at line feeds and drops one empty last part, so "a\n\n" gives "a" and an empty line.
// Carriage returns stay in the text. A file that cannot be opened gives an empty list, which the
// caller's size check rejects.
std::vector<std::string> linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<std::string> lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        lines.push_back(line.toStdString());
    if (!lines.empty() && lines.back().empty())
        lines.pop_back(); // the final line break
    return lines;
}

// A plain split that knows no quoting. Empty fields are kept, also at the end: "a,,b," gives four
// fields. An empty line gives one empty field, so front() is valid on any result.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The refresh file renames LEAs of the demo directory. Its rows carry one
// field per column of the table, so any change of KIV_LEAS must keep it in step.
TEST_F(DemoData, ReferenceTableFileRenamesDemoLeas)
{
    const std::vector<std::string> lines = linesOf(VENTRASOL_SOURCE_DIR "/demo/reference-tables.txt");
    // Four lines are the least: header, one row, blank line, End. Stopping here also protects the
    // indexing below.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "KIV_LEAS,");
    EXPECT_EQ(lines.back(), "End,");
    ASSERT_TRUE(lines[lines.size() - 2].empty()) << "the last section ends with a blank line";

    const std::vector<std::string> columns = db->columnNames("KIV_LEAS");
    int renamed = 0;
    // Visits the rows between the header and the closing blank line: with five lines, i takes 1
    // and 2.
    for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        ASSERT_NE(lines[i].find_first_not_of(" \t\r"), std::string::npos) << "a blank line inside the section";
        std::vector<std::string> fields = fieldsOf(lines[i]);
        ASSERT_EQ(fields.front(), "KIV_LEAS");
        // With the table name gone, fields[n] belongs to columns[n]. The next two checks hold that
        // alignment, so fields[5] is the district name.
        fields.erase(fields.begin());
        ASSERT_EQ(fields.size(), columns.size());
        ASSERT_EQ(columns[5], "SCHOOL_DISTRICT_NAME");

        // The first four fields serve as the key. std::stoll throws on text that is no number,
        // which fails the test.
        const std::vector<SqliteFile::Value> key{std::stoll(fields[0]), std::stoll(fields[1]), std::stoll(fields[2]),
                                                 std::stoll(fields[3])};
        const auto stored = db->rows("SELECT SCHOOL_DISTRICT_NAME FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND "
                                     "COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?",
                                     key);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_FALSE(fields[5].empty());
        // A row that repeats the stored name would rename nothing.
        EXPECT_NE(std::get<std::string>(stored[0][0]), fields[5]);
        ++renamed;
    }
    EXPECT_GE(renamed, 1);
}

} // namespace
