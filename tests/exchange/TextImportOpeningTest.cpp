#include "tests/exchange/TextImportFixture.h"

#include "exchange/text_import/TextImportRun.h"

namespace {

using platform::ui::PromptKind;
using tests::TextImportFixture;

// A row of a program the logged-on user's main window lists for the row's
// LEA comes in only where the program's screen opens there, as the main
// window's opening tests decide from the directory; elsewhere the file is
// refused, naming the program and the LEA, and nothing is written.
class TextImportOpening : public TextImportFixture {
protected:
    // What a row's import comes to: Taken, or the problem the refusal names for its line.
    static constexpr const char* Taken = "(taken)";

    // Imports a file of the table's head line and one data line as the
    // contact at the period. Taken when the row came in (the table holds it
    // under the line's keys, with a status row); else the file was refused,
    // nothing written.
    std::string importOne(const char* contact, qint32 period, const QString& table, const QString& line)
    {
        actAs(contact);
        core::gGlobalParam.ReportPeriod = period;
        execute("DELETE FROM " + table);
        execute("DELETE FROM LEA_FORMS_STATUS");
        const QStringList lines{headOf(table), line};
        // The check pass tells whether the run is to show a refusal.
        const bool refused = !check(lines).file;
        const size_t shown = prompter.prompts().size();
        if (refused)
            prompter.expect(PromptKind::Message);
        if (exchange::runTextImport(fileOf(lines))) {
            EXPECT_EQ(dump(table).size(), 1);
            EXPECT_EQ(storedUnderKeysOf(table, line), 1);
            EXPECT_FALSE(dump("LEA_FORMS_STATUS").isEmpty());
            return Taken;
        }
        EXPECT_TRUE(dump(table).isEmpty());
        EXPECT_TRUE(dump("LEA_FORMS_STATUS").isEmpty());
        const QString text = prompter.prompts().size() > shown ? prompter.prompts().back().text : QString();
        const QString head = exchange::importFailureMessage() + QStringLiteral("\r\nLine 2: ");
        if (text.startsWith(head) && text.endsWith(u'.'))
            return text.mid(head.size()).chopped(1).toStdString();
        return "(the message) " + text.toStdString();
    }

    static std::string notApplicable(const QString& table, const QString& lea)
    {
        return QStringLiteral("%1 is not applicable for LEA %2").arg(table, lea).toStdString();
    }
    static std::string notAProgram(const QString& table, const QString& lea)
    {
        return QStringLiteral("%1 is not a program of LEA %2 for the logged-on user").arg(table, lea).toStdString();
    }

    void addContact(qint32 id, const char* name, qint32 group, qint32 county, qint32 district)
    {
        execute("INSERT INTO CONTACTS (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR) "
                "VALUES (?, ?, ?, ?, ?, 0, 2017)",
            {id, QString::fromLatin1(name), group, county, district});
    }

private:
    // The rows of the table under the line's year, period and LEA.
    qint64 storedUnderKeysOf(const QString& table, const QString& line)
    {
        const QStringList columns = headOf(table).split(QLatin1Char(',')).mid(1);
        const QStringList fields = line.split(QLatin1Char(',')).mid(1);
        QStringList conditions{QStringLiteral("1 = 1")};
        std::vector<platform::Value> params;
        for (const char* key : {"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"}) {
            for (qsizetype c = 0; c < columns.size(); ++c) {
                if (columns[c].compare(QLatin1String(key), Qt::CaseInsensitive) == 0) {
                    conditions << QLatin1String(key) + QStringLiteral(" = ?");
                    params.push_back(fields.value(c));
                }
            }
        }
        return scalar("SELECT COUNT(*) FROM " + table + " WHERE " + conditions.join(" AND "), params).toLong();
    }
};

// Quarry Hill Discovery Charter (51-61040-5130031) of each charter type in
// turn: each charter program's row comes in exactly at the types its screen
// opens at, for the charter school's user, its district's and the county
// office's, wherever the user's list shows the program; elsewhere it is
// refused as not applicable. No Charter Status of the school is filled in:
// the import does not ask for one.
TEST_F(TextImportOpening, ACharterProgramsRowComesInOnlyAtTheCharterTypesItsScreenOpensAt)
{
    const QString lea = QStringLiteral("51-61040-5130031");
    const QStringList types{"1", "2", "3", "4", "5", "6", "7", "9", "10", ""}; // "": no type (Null)
    const struct {
        const char* program;
        qint32 period; // one the program is reported in
        QStringList opensAt;
    } programs[] = {
        {"ATTCS", 2, {"2", "3", "4", "5", "7", "9", "10", ""}},
        {"ATTCSACD", 2, {"6"}},
        {"ATTCSFUNDADA", 2, {"1"}},
        {"ATTCOECS", 2, {"1"}},
        {"CS_BA", 2, {"2", "3", "4", "9", "10"}},
        {"CHARTERTOLVERNDATAAUDITADJ", 3, {"1", "2", "3", "4", "5", "7", "9", "10", ""}},
        {"CHARTERPHYSICALLOCATION", 1, {"1", "2", "3", "4", "5", "7", "9", "10", ""}},
        {"CHARTERTOLVERNDATAADJ", 2, {"1"}},
    };
    // The charter school's user, its district's (Quarry Hill Unified) and the county office's.
    const char* const users[] = {"Priya Raman", "Marcus Ocampo", "Dana Whitfield"};
    ASSERT_TRUE(scalar("SELECT 1 FROM CharterStatus WHERE SCHOOL_ID = 5130031").isNull());

    for (const auto& p : programs) {
        const QString program = QLatin1String(p.program);
        // The residence is Brightwater's where the program has one.
        const QString line = keyedLine(p.program, p.period, "61040", "5130031",
            {{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61020"}});
        qint32 listed = 0;
        for (const QString& type : types) {
            execute("UPDATE KIV_LEAS SET CHARTER_TYPE = ? WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 "
                    "AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 5130031",
                {type.isEmpty() ? platform::Value::null() : platform::Value(type.toInt())});
            for (const char* user : users) {
                SCOPED_TRACE(QStringLiteral("%1, charter type '%2', %3").arg(program, type, QLatin1String(user)).toStdString());
                const std::string outcome = importOne(user, p.period, program, line);
                if (outcome == notAProgram(program, lea))
                    continue; // the user's list does not show the program there
                ++listed;
                if (p.opensAt.contains(type))
                    EXPECT_EQ(outcome, Taken);
                else
                    EXPECT_EQ(outcome, notApplicable(program, lea));
            }
        }
        EXPECT_GT(listed, 0) << program.toStdString() << " is listed for no user at any charter type";
    }
}

// Each directory value the opening tests read, set and not set at one LEA:
// the row comes in where the value opens the screen and is refused as not
// applicable for the LEA where it does not. Every case's user lists the program there.
TEST_F(TextImportOpening, ARowComesInOnlyWhereTheDirectoryValuesOpenItsScreen)
{
    const char* const clerk = "Alder Creek Clerk"; // the district user of 51-61010
    const char* const office = "Dana Whitfield";   // the county office's user
    const char* const selpa = "Helen Stroud";      // the SELPA's user
    addContact(91, clerk, 3, 51, 61010);
    // A county office whose code does not begin with 10, with its own user.
    execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, "
            "LEA_TYPE, STAT_TYPE, DISTRICT_TYPE, LOWEST_GRADE, HIGHEST_GRADE) "
            "VALUES (2017, 54, 20540, 0, 'Kestrel', 'Kestrel County Office', 2, 'OPEN', 'UNIFIED', 0, 12)");
    addContact(92, "Kestrel Office", 2, 54, 20540);

    const QString aicf = keyedLine("AICF", 2, "61010", "0");
    const QString fosterYouth = keyedLine("FOSTERYOUTHNSHS", 2, "10512", "5130131");
    const QString openEnrollment
        = keyedLine("ATT_SD_BAOE", 2, "61010", "0", {{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61020"}, {"OptYes", "1"}});
    const QString attendance = keyedLine("ATT_SD", 2, "61010", "0");
    const QString smallSchool = keyedLine("NSS", 2, "61010", "5130101");
    const QMap<QString, QString> unit{{"RES_SCHOOL_DISTRICT_ID", "61040"}, {"ResSchoolDistName", "Marrowmere Regional SELPA"}};
    const QString selpaTax = keyedLine("SPEDTAXALLOC", 2, "10512", "5199001", unit);
    const QString selpaAda = keyedLine("SELPAADAALLOC", 2, "10512", "5199001", unit);
    const QString mentalHealth
        = keyedLine("SELPAMENTALHEALTH", 3, "61040", "5199001", {{"SelpaLocation", "51"}, {"PELDRINStudentID", "S1"}});
    const QString classSize = cspLine("K", "1", "20", "3", "0.5");
    const QMap<QString, QString> districtTax{{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61020"}, {"TaxType", "1"}};
    const QString infant = keyedLine("INFANTFUNDING", 2, "61040", "5199001");
    QMap<QString, QString> kestrel = districtTax;
    kestrel.insert({{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "54"}, {"SCHOOL_DISTRICT_ID", "20540"},
                    {"SCHOOL_ID", "0"}});
    const QString kestrelTax = lineOf("TAX", kestrel);

    const struct {
        const char* name;
        const char* column; // of the LEA's directory row, set to value for the case; null: none
        const char* value;  // as SQL writes it
        const char* lea;    // the LEA that opens the row's screen
        const char* contact;
        qint32 period;
        const char* table;
        QString line;
        bool opens;
        const char* refusal = nullptr; // where it does not open: what the refusal says, if not "not applicable"
    } cases[] = {
        {"an AICF participant", "AICFParticipant", "-1", "51-61010", clerk, 2, "AICF", aicf, true},
        {"no AICF participant", "AICFParticipant", "0", "51-61010", clerk, 2, "AICF", aicf, false},
        {"a foster youth participant", "FosterYouthParticipant", "-1", "51-10512", office, 2, "FOSTERYOUTHNSHS", fosterYouth,
            true},
        {"no foster youth participant", "FosterYouthParticipant", "0", "51-10512", office, 2, "FOSTERYOUTHNSHS", fosterYouth,
            false},
        {"open enrollment basic aid", "is_basic_aid_OE", "-1", "51-61010", clerk, 2, "ATT_SD_BAOE", openEnrollment, true},
        {"no open enrollment basic aid", "is_basic_aid_OE", "0", "51-61010", clerk, 2, "ATT_SD_BAOE", openEnrollment, false},
        {"attendance of a district not all charter", "AllCharterDistrict", "0", "51-61010", clerk, 2, "ATT_SD", attendance,
            true},
        {"attendance of an all-charter district", "AllCharterDistrict", "-1", "51-61010", clerk, 2, "ATT_SD", attendance,
            false},
        {"a small school of a district not all charter", "AllCharterDistrict", "0", "51-61010", clerk, 2, "NSS", smallSchool,
            true},
        {"a small school of an all-charter district", "AllCharterDistrict", "-1", "51-61010", clerk, 2, "NSS", smallSchool,
            false},
        {"a county office of the SELPA tax", "selpaTax", "-1", "51-10512", office, 2, "SPEDTAXALLOC", selpaTax, true},
        {"a county office not of the SELPA tax", "selpaTax", "0", "51-10512", office, 2, "SPEDTAXALLOC", selpaTax, false},
        {"a county office of the SELPA ADA", "selpaada", "-1", "51-10512", office, 2, "SELPAADAALLOC", selpaAda, true},
        {"a county office not of the SELPA ADA", "selpaada", "0", "51-10512", office, 2, "SELPAADAALLOC", selpaAda, false},
        {"a SELPA of the mental health program", "NSSelpa", "-1", "51-61040-5199001", selpa, 3, "SELPAMENTALHEALTH",
            mentalHealth, true},
        {"a SELPA not of the mental health program", "NSSelpa", "0", "51-61040-5199001", selpa, 3, "SELPAMENTALHEALTH",
            mentalHealth, false},
        {"a district from grade 8", "LOWEST_GRADE", "8", "51-61010", clerk, 2, "BRL_SD_CSP_NEW", classSize, true},
        {"a district from grade 9", "LOWEST_GRADE", "9", "51-61010", clerk, 2, "BRL_SD_CSP_NEW", classSize, false},
        {"a small school of an elementary district", "DISTRICT_TYPE", "'ELEMENTARY'", "51-61010", clerk, 2, "NSS", smallSchool,
            true},
        {"a small school of a high school district", "DISTRICT_TYPE", "'HIGH'", "51-61010", clerk, 2, "NSS", smallSchool, true},
        {"a small school of a unified district", "DISTRICT_TYPE", "'UNIFIED'", "51-61010", clerk, 2, "NSS", smallSchool, true},
        {"a small school of a unified district, by its county office", "DISTRICT_TYPE", "'UNIFIED'", "51-61010", office, 2,
            "NSS", smallSchool, true},
        {"a small school of a common administration district", "DISTRICT_TYPE", "'COMMON ADMINISTRATION'", "51-61010", clerk,
            2, "NSS", smallSchool, false},
        {"a small school of a common administration district, by its county office", "DISTRICT_TYPE",
            "'COMMON ADMINISTRATION'", "51-61010", office, 2, "NSS", smallSchool, false},
        {"a small school of a district of no type", "DISTRICT_TYPE", "NULL", "51-61010", clerk, 2, "NSS", smallSchool, false},
        {"the taxes of a county office whose code begins with 10", nullptr, nullptr, "51-10512", office, 2, "TAX",
            keyedLine("TAX", 2, "10512", "0", districtTax), true},
        {"the taxes of a county office whose code does not", nullptr, nullptr, "54-20540", "Kestrel Office", 2, "TAX",
            kestrelTax, false},
        {"infant funding of a SELPA of its own region", "SELPA_DISTRICTREGION", "'5101'", "51-61040-5199001", selpa, 2,
            "INFANTFUNDING", infant, true},
        {"infant funding of a SELPA of another region", "SELPA_DISTRICTREGION", "'5102'", "51-61040-5199001", selpa, 2,
            "INFANTFUNDING", infant, false},
        {"infant funding of a SELPA with no infant program", "InfantProgram", "0", "51-61040-5199001", selpa, 2,
            "INFANTFUNDING", infant, false, "the SELPA 51-61040-5199001 has no infant program in its directory"},
        {"infant funding of a SELPA whose infant program is not given", "InfantProgram", "NULL", "51-61040-5199001", selpa,
            2, "INFANTFUNDING", infant, false, "the SELPA 51-61040-5199001 has no infant program in its directory"},
        {"infant funding of an LEA that is no SELPA", nullptr, nullptr, "51-61040", selpa, 2, "INFANTFUNDING",
            keyedLine("INFANTFUNDING", 2, "61040", "0"), false, "the SELPA is not in its directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = QLatin1String(c.table);
        const QString lea = QLatin1String(c.lea);
        const QStringList code = lea.split(QLatin1Char('-'));
        const QString where = QStringLiteral(" WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = %1 AND SCHOOL_DISTRICT_ID = %2 "
                                             "AND SCHOOL_ID = %3")
                                  .arg(code[0], code[1], code.value(2, QStringLiteral("0")));
        // The value is the case's only while the case runs.
        platform::Value before;
        if (c.column) {
            before = scalar(QStringLiteral("SELECT %1 FROM KIV_LEAS").arg(QLatin1String(c.column)) + where);
            execute(QStringLiteral("UPDATE KIV_LEAS SET %1 = %2").arg(QLatin1String(c.column), QLatin1String(c.value)) + where);
        }
        const std::string outcome = importOne(c.contact, c.period, table, c.line);
        if (outcome == notAProgram(table, lea)) {
            ADD_FAILURE() << "the case's user does not list the program at the LEA";
        } else if (c.opens) {
            EXPECT_EQ(outcome, Taken);
        } else if (c.refusal) {
            EXPECT_EQ(outcome, c.refusal);
        } else {
            EXPECT_EQ(outcome, notApplicable(table, lea));
        }
        if (c.column)
            execute(QStringLiteral("UPDATE KIV_LEAS SET %1 = ?").arg(QLatin1String(c.column)) + where, {before});
    }
}

// A read of whether the screen opens that fails, not for a failure of the
// database itself (here a column the directory lacks), refuses the file,
// naming the program, the LEA and the failure, and writes nothing: no dialog
// is shown from the check's threads, and no row is taken or refused unasked.
TEST_F(TextImportOpening, AFailedReadOfTheOpeningRefusesTheFileNamingIt)
{
    addContact(91, "Alder Creek Clerk", 3, 51, 61010);
    execute("ALTER TABLE KIV_LEAS DROP COLUMN AICFParticipant");
    const std::string outcome = importOne("Alder Creek Clerk", 2, "AICF", keyedLine("AICF", 2, "61010", "0"));
    EXPECT_EQ(outcome.rfind("whether AICF opens at LEA 51-61010 could not be read (", 0), 0u) << outcome;
    EXPECT_NE(outcome.find("AICFParticipant"), std::string::npos) << outcome;
}

} // namespace
