#include "tests/exchange/TextImportFixture.h"

#include "exchange/text_import/TextImportRun.h"

namespace {

using platform::ui::PromptKind;
using tests::TextImportFixture;

class TextImportUserScope : public TextImportFixture {
protected:
    void SetUp() override
    {
        TextImportFixture::SetUp();
        // Alder Creek (61010) takes part in the correctional facilities program, so that screen opens there.
        execute("UPDATE KIV_LEAS SET AICFParticipant = -1 WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");
    }
    static QString cspOf(const char* district) { return cspLine("K", "1", "20", "3", "0.5", "0", "2", district); }
    static QString mentalHealthOf(const char* district, const char* school)
    {
        return lineOf("SelpaMentalHealth", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "3"}, {"COUNTY_ID", "51"},
                                            {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school},
                                            {"SelpaLocation", "51"}, {"PELDRINStudentID", "S1"}});
    }
    static QString charterOf(const char* district, const char* school)
    {
        return lineOf("AttCs", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                                {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school}});
    }
    // Infant funding of the SELPA (61040, 5199001) and an allocation row keyed to an LEA.
    static QStringList infantFundingWithAllocationOf(const char* district)
    {
        const QMap<QString, QString> selpa{{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                                           {"SCHOOL_DISTRICT_ID", "61040"}, {"SCHOOL_ID", "5199001"}};
        QMap<QString, QString> allocation{{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                                          {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", "0"}, {"SelpaAuDist", "61010"},
                                          {"SelpaAuDistSchoolId", "0"}};
        return {lineOf("INFANTFUNDING", selpa), "End", headOf("InfantFundingAllocation"),
                lineOf("InfantFundingAllocation", allocation, "1")};
    }
    static QString aicfOf(const char* school)
    {
        return lineOf("AICF", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                               {"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", school}});
    }
    static QString auditAdjustmentOf(const char* district, const char* school, qint32 period = 2)
    {
        return lineOf("CHARTERTOLVERNDATAAUDITADJ", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", QString::number(period)},
                                                     {"COUNTY_ID", "51"}, {"SCHOOL_DISTRICT_ID", district},
                                                     {"SCHOOL_ID", school}});
    }
    static QString taxOf(const char* district, const char* residence)
    {
        return lineOf("TaxMisc", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "3"}, {"COUNTY_ID", "51"},
                                  {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", "0"}, {"RES_COUNTY_ID", "51"},
                                  {"RES_SCHOOL_DISTRICT_ID", residence}});
    }
    // A district tax row (tax type 1) of the LEA, at P-2.
    static QString districtTaxOf(const char* district, const char* school, const char* residence = "61020")
    {
        return lineOf("Tax", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                              {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school}, {"RES_COUNTY_ID", "51"},
                              {"RES_SCHOOL_DISTRICT_ID", residence}, {"TaxType", "1"}});
    }
    // A cost pool claim of the LEA, with a provider of the directory.
    static QString costPoolOf(const char* county, const char* district, const char* school, const char* location = "51")
    {
        return lineOf("SECOSTPOOL", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "3"}, {"COUNTY_ID", county},
                                     {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school}, {"SelpaLocation", location},
                                     {"Name", "Bayleaf Learning Center"}, {"LicenseNumber", "NPS-1001"}, {"UserAdded", "0"},
                                     {"PELDRINStudentID", QStringLiteral("S%1").arg(QLatin1String(district))}});
    }
    // A value as the comparison of rows shows it: a number by its value, a
    // Yes/No value as the number a file writes it (True -1, False 0), an
    // empty value as Null.
    static QString comparable(const QString& text)
    {
        if (text.isEmpty())
            return QStringLiteral("<null>");
        if (text == QLatin1String("True") || text == QLatin1String("False"))
            return text == QLatin1String("True") ? QStringLiteral("-1") : QStringLiteral("0");
        bool number = false;
        const double value = text.toDouble(&number);
        return number ? QString::number(value, 'g', 17) : text;
    }
    // Rows of the table's values in its columns' order as the comparison
    // shows them, each but the certificate key (the import gives its own), sorted.
    static QStringList comparableRows(const QString& table, const QList<QStringList>& rows)
    {
        const QStringList columns = headOf(table).split(QLatin1Char(',')).mid(1);
        QStringList shownRows;
        for (const QStringList& values : rows) {
            QStringList shown;
            for (int c = 0; c < columns.size(); ++c) {
                if (columns[c].compare(QLatin1String("CERT_KEY"), Qt::CaseInsensitive) != 0)
                    shown << comparable(values.value(c));
            }
            shownRows << shown.join(QLatin1Char('|'));
        }
        shownRows.sort();
        return shownRows;
    }
    // The rows the table holds.
    QStringList storedRows(const QString& table)
    {
        QList<QStringList> rows;
        for (const QString& row : dump(table))
            rows << row.split(QLatin1Char('|')).replaceInStrings(QStringLiteral("<null>"), QString());
        return comparableRows(table, rows);
    }
    // The file's lines of the table.
    static QStringList rowsOfFile(const QString& table, const QStringList& lines)
    {
        QList<QStringList> rows;
        for (const QString& line : lines)
            rows << line.split(QLatin1Char(',')).mid(1);
        return comparableRows(table, rows);
    }

    // Imports the lines of the table as the contact (the fixture's user
    // for none) in the period: with refusedLine 0 every line comes in with
    // a status row; else the file is refused, the message naming the line
    // and the problem (when given), and nothing is written.
    void expectImport(const char* contact, qint32 period, const char* tableName, const QStringList& lines,
        qint32 refusedLine, const QString& problem)
    {
        actAs(contact);
        core::gGlobalParam.ReportPeriod = period;
        const QString table = QLatin1String(tableName);
        execute("DELETE FROM " + table);
        execute("DELETE FROM LEA_FORMS_STATUS");
        const size_t shown = prompter.prompts().size();
        if (refusedLine)
            prompter.expect(PromptKind::Message);
        const auto log = exchange::runTextImport(fileOf(QStringList{headOf(table)} + lines));
        if (!refusedLine) {
            ASSERT_TRUE(log) << (prompter.prompts().size() > shown ? prompter.prompts().back().text.toStdString() : "");
            EXPECT_EQ(storedRows(table).join(QLatin1Char('\n')).toStdString(),
                rowsOfFile(table, lines).join(QLatin1Char('\n')).toStdString());
            EXPECT_FALSE(dump("LEA_FORMS_STATUS").isEmpty());
            return;
        }
        EXPECT_FALSE(log);
        const QString shownText = prompter.prompts().size() > shown ? prompter.prompts().back().text : QString();
        if (!problem.isEmpty()) {
            EXPECT_EQ(shownText, exchange::importFailureMessage() + QStringLiteral("\r\nLine %1: ").arg(refusedLine) + problem + u'.');
        } else {
            EXPECT_TRUE(shownText.contains(QStringLiteral("Line %1: ").arg(refusedLine))) << shownText.toStdString();
        }
        EXPECT_TRUE(dump(table).isEmpty());
        EXPECT_TRUE(dump("LEA_FORMS_STATUS").isEmpty());
    }

    // The Greywater county office (53-10530), whose county's SELPA is
    // administered from county 51, as a contact of its own.
    void addGreywaterContact()
    {
        execute("INSERT INTO CONTACTS (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR) "
                "VALUES (90, 'Greywater Office', 2, 53, 10530, 0, 2017)");
    }
};

// A row comes in where the user's main window, at the working period,
// holds the LEA that opens the row's screen (the row's own, or the district
// or county office above a school of a program kept there) in one of the
// user's LEA lists and lists the program for it there: the programs each
// list offers are taken, by every user group. The same program under an
// LEA of the user's lists whose list does not offer it refuses the whole
// file, naming the line, the program and the LEA; a row of an LEA in none
// of the user's lists, naming the line and the LEA; a SELPA mental health
// row of an LEA that is no SELPA, naming the LEA; nothing is written. The
// rows taken are the file's, column by column.
TEST_F(TextImportUserScope, ARowComesInOnlyWhereTheUsersListsOfferItsProgramForTheLeaThatOpensIt)
{
    const QMap<QString, QString> alderCreek{{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61010"}};
    const QMap<QString, QString> charterResidence{{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61020"}};
    const QMap<QString, QString> countyTax{{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "10512"}, {"TaxType", "0"}};
    const QMap<QString, QString> districtTax{{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61020"}, {"TaxType", "1"}};
    const QMap<QString, QString> miscellaneous{{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61020"}};
    const char* const AtSelpaOnly61010 = "SELPAMENTALHEALTH rows come in at a SELPA only; the row is of LEA 51-61010";
    const struct {
        const char* name;
        const char* contact; // of the demo installation, or Alder Creek Clerk, added here
        qint32 period;
        const char* table;
        QStringList lines;
        qint32 refusedLine;  // 0: the file is imported
        const char* lea;     // the LEA the refusal names; null: only its line is asserted
        bool listed = false; // the LEA is in one of the user's lists, whose list does not offer the program
        const char* problem = nullptr; // a refusal of the content check instead
    } cases[] = {
        // A district that administers no SELPA: its district, its charter school, its own SELPA list.
        {"a district's attendance", "Alder Creek Clerk", 2, "ATT_SD", {keyedLine("ATT_SD", 2, "61010", "0")}, 0, nullptr},
        {"a district's adults in correctional facilities at its school", "Alder Creek Clerk", 2, "AICF",
            {keyedLine("AICF", 2, "61010", "0"), keyedLine("AICF", 2, "61010", "5130101")}, 0, nullptr},
        {"a district's charter school's attendance", "Alder Creek Clerk", 2, "AttCs", {charterOf("61010", "5130041")}, 0,
            nullptr},
        // A charter school of charter type 5: its list tests COE, but a district user's status rows are CHARTER's.
        {"a district's county charter program at its charter school of the county office's type", "Alder Creek Clerk", 2,
            "ATTCOECS", {keyedLine("ATTCOECS", 2, "61010", "5130041")}, 2, "51-61010-5130041", true},
        {"a district's charter adjustments at its charter school of the county office's type", "Alder Creek Clerk", 2,
            "CHARTERTOLVERNDATAADJ", {keyedLine("CHARTERTOLVERNDATAADJ", 2, "61010", "5130041")}, 2, "51-61010-5130041",
            true},
        {"a district's cost pool of its own SELPA list", "Alder Creek Clerk", 3, "SECOSTPOOL",
            {costPoolOf("51", "61010", "0")}, 0, nullptr},
        {"a district's county office attendance", "Alder Creek Clerk", 2, "ATTCOE", {keyedLine("ATTCOE", 2, "61010", "0")}, 2,
            "51-61010", true},
        {"a district's taxes", "Alder Creek Clerk", 2, "TAX", {keyedLine("TAX", 2, "61010", "0", districtTax)}, 2, "51-61010",
            true},
        {"a district's cost pool at its school", "Alder Creek Clerk", 3, "SECOSTPOOL",
            {costPoolOf("51", "61010", "0"), costPoolOf("51", "61010", "5130101")}, 3, "51-61010-5130101"},
        {"a district's file of another district's SELPA program", "Alder Creek Clerk", 3, "SelpaMentalHealth",
            {mentalHealthOf("61040", "5199001")}, 2, "51-61040-5199001"},
        {"a district's file with a row of another district", "Alder Creek Clerk", 2, "BRL_SD_CSP_NEW",
            {cspOf("61010"), cspOf("61020")}, 3, "51-61020"},
        {"a district's rows of its schools", "Alder Creek Clerk", 2, "AICF",
            {aicfOf("0"), aicfOf("5130041"), aicfOf("5130101")}, 0, nullptr},
        {"a district's row of a school no directory row lists", "Alder Creek Clerk", 2, "AICF",
            {aicfOf("0"), aicfOf("99999999")}, 3, "51-61010-99999999"},
        {"a district's row of a negative school", "Alder Creek Clerk", 2, "AICF", {aicfOf("-5130041")}, 2, "51-61010--5130041"},
        {"a district's row of a school number with a fraction", "Alder Creek Clerk", 2, "AICF", {aicfOf("5130041.5")}, 2,
            nullptr},
        {"a district's row of a school of the county office", "Alder Creek Clerk", 2, "AICF", {aicfOf("5130131")}, 2,
            "51-61010-5130131"},
        {"a district's row of a school of another district", "Alder Creek Clerk", 2, "AICF", {aicfOf("5130031")}, 2,
            "51-61010-5130031"},
        // A district that administers a SELPA: also the SELPA programs of its region's LEAs.
        {"a SELPA-administering district's own rows", "Marcus Ocampo", 2, "BRL_SD_CSP_NEW", {cspOf("61040")}, 0, nullptr},
        {"a SELPA-administering district's SELPA program of its SELPA", "Marcus Ocampo", 3, "SelpaMentalHealth",
            {mentalHealthOf("61040", "5199001")}, 0, nullptr},
        {"a SELPA-administering district's SELPA program of a district of its region", "Marcus Ocampo", 3,
            "SelpaMentalHealth", {mentalHealthOf("61040", "5199001"), mentalHealthOf("61010", "0")}, 3, nullptr, false,
            AtSelpaOnly61010},
        {"a SELPA-administering district's charter school's attendance", "Marcus Ocampo", 2, "AttCs",
            {charterOf("61040", "5130031")}, 0, nullptr},
        {"a SELPA-administering district's SELPA program of an LEA outside its region", "Marcus Ocampo", 3,
            "SelpaMentalHealth", {mentalHealthOf("61040", "5199001"), mentalHealthOf("69510", "0")}, 3, "51-69510"},
        {"a SELPA-administering district's other program of a district of its region", "Marcus Ocampo", 2,
            "BRL_SD_CSP_NEW", {cspOf("61010")}, 2, "51-61010", true},
        {"a SELPA-administering district's infant funding with an allocation row of an LEA outside its region",
            "Marcus Ocampo", 2, "INFANTFUNDING", infantFundingWithAllocationOf("69510"), 5, "51-69510"},
        {"a SELPA-administering district's county office attendance", "Marcus Ocampo", 2, "ATTCOE",
            {keyedLine("ATTCOE", 2, "61040", "0")}, 2, "51-61040", true},
        {"a SELPA-administering district's taxes", "Marcus Ocampo", 2, "TAX",
            {keyedLine("TAX", 2, "61040", "0", districtTax)}, 2, "51-61040", true},
        {"a SELPA-administering district's county charter program at its charter school", "Marcus Ocampo", 2, "ATTCOECS",
            {keyedLine("ATTCOECS", 2, "61040", "5130031")}, 2, "51-61040-5130031", true},
        {"a SELPA-administering district's cost pool at a school that is no SELPA", "Marcus Ocampo", 3, "SECOSTPOOL",
            {costPoolOf("51", "61040", "5130121")}, 2, "51-61040-5130121"},
        {"a SELPA-administering district's mental health at a school that is no SELPA", "Marcus Ocampo", 3,
            "SELPAMENTALHEALTH", {mentalHealthOf("61040", "5130121")}, 2, "51-61040-5130121"},
        {"a SELPA-administering district's charter basic aid at a school that is no charter school", "Marcus Ocampo", 2,
            "CS_BA", {keyedLine("CS_BA", 2, "61040", "5130121", charterResidence)}, 2, "51-61040-5130121"},
        {"a SELPA-administering district's charter audit adjustments at a school that is no charter school",
            "Marcus Ocampo", 3, "CHARTERTOLVERNDATAAUDITADJ", {auditAdjustmentOf("61040", "5130121", 3)}, 2,
            "51-61040-5130121"},
        {"a SELPA-administering district's charter location at a school that is no charter school", "Marcus Ocampo", 1,
            "CHARTERPHYSICALLOCATION", {keyedLine("CHARTERPHYSICALLOCATION", 1, "61040", "5130121", alderCreek)}, 2,
            "51-61040-5130121"},
        // A charter school chartered by its district, and one of the county office.
        {"a charter school's own rows", "Priya Raman", 2, "AttCs", {charterOf("61040", "5130031")}, 0, nullptr},
        {"a charter school's own audit adjustment", "Priya Raman", 3, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("61040", "5130031", 3)}, 0, nullptr},
        {"a charter school's county charter program", "Priya Raman", 2, "ATTCSFUNDADA",
            {keyedLine("ATTCSFUNDADA", 2, "61040", "5130031")}, 2, "51-61040-5130031", true},
        {"a charter school's audit adjustment out of its period", "Priya Raman", 2, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("61040", "5130031", 2)}, 2, "51-61040-5130031", true},
        {"a charter school's file with a row of another charter school", "Priya Raman", 2, "AttCs",
            {charterOf("61040", "5130031"), charterOf("61010", "5130041")}, 3, "51-61010-5130041"},
        {"a charter school's file with a row of its district", "Priya Raman", 2, "AttCs", {charterOf("61040", "0")}, 2,
            "51-61040"},
        {"a charter school's row under the county office", "Priya Raman", 3, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("10512", "5130031", 3)}, 2, "51-10512-5130031"},
        {"a charter school's row under another district", "Priya Raman", 3, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("61040", "5130031", 3), auditAdjustmentOf("61010", "5130031", 3)}, 3, "51-61010-5130031"},
        {"a charter school's row of its negative school", "Priya Raman", 3, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("61040", "-5130031", 3)}, 2, "51-61040--5130031"},
        {"a county office's charter school's county charter program", "Rafael Okonkwo", 2, "ATTCOECS",
            {keyedLine("ATTCOECS", 2, "10512", "5130021")}, 0, nullptr},
        {"a county office's charter school's cost pool", "Rafael Okonkwo", 3, "SECOSTPOOL",
            {costPoolOf("51", "10512", "5130021")}, 2, "51-10512-5130021", true},
        // The county office: its own, its districts', its charter schools', its SELPA list's and its taxes.
        {"a county office's attendance", "Dana Whitfield", 2, "ATTCOE", {keyedLine("ATTCOE", 2, "10512", "0")}, 0, nullptr},
        {"a county office's taxes", "Dana Whitfield", 2, "TAX", {keyedLine("TAX", 2, "10512", "0", countyTax)}, 0, nullptr},
        {"a county office's file of the county's districts", "Dana Whitfield", 2, "BRL_SD_CSP_NEW",
            {cspOf("61010"), cspOf("61020"), cspOf("61040")}, 0, nullptr},
        {"a county office's charter schools", "Dana Whitfield", 3, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("61040", "5130031", 3), auditAdjustmentOf("10512", "5130021", 3)}, 0, nullptr},
        {"a county office's SELPA program", "Dana Whitfield", 3, "SelpaMentalHealth", {mentalHealthOf("61040", "5199001")},
            0, nullptr},
        {"a county office's attendance under a district", "Dana Whitfield", 2, "ATTCOE",
            {keyedLine("ATTCOE", 2, "10512", "0"), keyedLine("ATTCOE", 2, "61010", "0")}, 3, "51-61010", true},
        {"a county office's district funded programs under a district", "Dana Whitfield", 2, "ATTCOEDISTFUNDADA",
            {keyedLine("ATTCOEDISTFUNDADA", 2, "61010", "0", alderCreek)}, 2, "51-61010", true},
        {"a county office's adjustments under a district", "Dana Whitfield", 2, "COUNTYTOLVERNDATAADJ",
            {keyedLine("COUNTYTOLVERNDATAADJ", 2, "61010", "0", alderCreek)}, 2, "51-61010", true},
        {"a county office's taxes under a district", "Dana Whitfield", 2, "TAX",
            {keyedLine("TAX", 2, "61010", "0", districtTax)}, 2, "51-61010", true},
        {"a county office's miscellaneous funds under a district", "Dana Whitfield", 3, "TAXMISC",
            {keyedLine("TAXMISC", 3, "61010", "0", miscellaneous)}, 2, "51-61010", true},
        {"a county office's attendance under the regional occupational program", "Dana Whitfield", 2, "ATTCOE",
            {keyedLine("ATTCOE", 2, "69510", "0")}, 2, "51-69510"},
        {"a district's attendance under the regional occupational program", "Dana Whitfield", 2, "ATT_SD",
            {keyedLine("ATT_SD", 2, "69510", "0")}, 2, "51-69510"},
        {"a district's attendance under the county office", "Dana Whitfield", 2, "ATT_SD",
            {keyedLine("ATT_SD", 2, "10512", "0")}, 2, "51-10512", true},
        {"a district's migrant certification under the county office", "Dana Whitfield", 3, "MIGRANTCERT",
            {keyedLine("MIGRANTCERT", 3, "10512", "0")}, 2, "51-10512", true},
        {"a county office's charter basic aid at a school that is no charter school", "Dana Whitfield", 2, "CS_BA",
            {keyedLine("CS_BA", 2, "61010", "5130101", charterResidence)}, 2, "51-61010-5130101"},
        {"a county office's charter location at a school that is no charter school", "Dana Whitfield", 1,
            "CHARTERPHYSICALLOCATION", {keyedLine("CHARTERPHYSICALLOCATION", 1, "61010", "5130101", alderCreek)}, 2,
            "51-61010-5130101"},
        {"a county office's row of a school no directory row lists", "Dana Whitfield", 2, "AICF",
            {aicfOf("0"), aicfOf("99999999")}, 3, "51-61010-99999999"},
        {"a county office's row of a negative school", "Dana Whitfield", 2, "AICF", {aicfOf("(5)")}, 2, "51-61010--5"},
        {"a county office's cost pool of the LEAs its SELPA list holds in other counties", "Dana Whitfield", 3,
            "SECOSTPOOL", {costPoolOf("52", "62040", "0"), costPoolOf("53", "10530", "0")}, 0, nullptr},
        {"a county office's cost pool of another region's unit", "Dana Whitfield", 3, "SECOSTPOOL",
            {costPoolOf("52", "62030", "5299001", "52")}, 2, "52-62030-5299001"},
        {"a county office's cost pool of another county's district outside its SELPA list", "Dana Whitfield", 3,
            "SECOSTPOOL", {costPoolOf("51", "61040", "5199001"), costPoolOf("52", "62010", "0", "52")}, 3, "52-62010"},
        {"a county office whose SELPA is administered from another county, its own cost pool", "Greywater Office", 3,
            "SECOSTPOOL", {costPoolOf("53", "10530", "0")}, 0, nullptr},
        {"a county office whose SELPA is administered from another county, a cost pool of that county", "Greywater Office",
            3, "SECOSTPOOL", {costPoolOf("52", "62040", "0")}, 2, "52-62040"},
        // The SELPA: the SELPA programs of its region's LEAs.
        {"a SELPA's own SELPA program", "Helen Stroud", 3, "SelpaMentalHealth", {mentalHealthOf("61040", "5199001")}, 0,
            nullptr},
        {"a SELPA's file of itself and a district of its region", "Helen Stroud", 3, "SelpaMentalHealth",
            {mentalHealthOf("61040", "5199001"), mentalHealthOf("61010", "0")}, 3, nullptr, false, AtSelpaOnly61010},
        {"a SELPA's SELPA program at its administering district", "Helen Stroud", 3, "SELPAMENTALHEALTH",
            {mentalHealthOf("61040", "0")}, 2, nullptr, false,
            "SELPAMENTALHEALTH rows come in at a SELPA only; the row is of LEA 51-61040"},
        {"a SELPA's SELPA program at the county office", "Helen Stroud", 3, "SelpaMentalHealth",
            {mentalHealthOf("10512", "0")}, 2, nullptr, false,
            "SELPAMENTALHEALTH rows come in at a SELPA only; the row is of LEA 51-10512"},
        {"a SELPA's cost pool of the LEAs of its region in other counties", "Helen Stroud", 3, "SECOSTPOOL",
            {costPoolOf("52", "62040", "0"), costPoolOf("53", "10530", "0")}, 0, nullptr},
        {"a SELPA's cost pool of another region's unit", "Helen Stroud", 3, "SECOSTPOOL",
            {costPoolOf("52", "62030", "5299001", "52")}, 2, "52-62030-5299001"},
        {"a SELPA's row of a school no directory row lists", "Helen Stroud", 3, "SECOSTPOOL",
            {costPoolOf("51", "61010", "99999999")}, 2, "51-61010-99999999"},
        {"a SELPA's district attendance of its administering district", "Helen Stroud", 2, "ATT_SD",
            {keyedLine("ATT_SD", 2, "61040", "0")}, 2, "51-61040", true},
        {"a SELPA's district attendance of another district", "Helen Stroud", 2, "ATT_SD",
            {keyedLine("ATT_SD", 2, "61010", "0")}, 2, "51-61010", true},
        {"a SELPA's adults in correctional facilities of a district", "Helen Stroud", 2, "AICF",
            {keyedLine("AICF", 2, "61040", "0")}, 2, "51-61040", true},
        {"a SELPA's migrant certification of a district", "Helen Stroud", 3, "MIGRANTCERT",
            {keyedLine("MIGRANTCERT", 3, "61040", "0")}, 2, "51-61040", true},
        {"a SELPA's county office attendance", "Helen Stroud", 2, "ATTCOE", {keyedLine("ATTCOE", 2, "10512", "0")}, 2,
            "51-10512", true},
        // The county auditor: the county office's taxes, its forms 89 and 30 left out.
        {"a county auditor's taxes under the county office", "Tomas Lindqvist", 2, "Tax",
            {districtTaxOf("10512", "0", "61020"), districtTaxOf("10512", "0", "61030")}, 0, nullptr},
        {"a county auditor's miscellaneous funds under the county office", "Tomas Lindqvist", 3, "TaxMisc",
            {taxOf("10512", "61020")}, 2, "51-10512", true},
        {"a county auditor's county office attendance", "Tomas Lindqvist", 2, "ATTCOE", {keyedLine("ATTCOE", 2, "10512", "0")},
            2, "51-10512", true},
        {"a county auditor's adults in correctional facilities", "Tomas Lindqvist", 2, "AICF",
            {keyedLine("AICF", 2, "10512", "0")}, 2, "51-10512", true},
        {"a county auditor's tax row under a district", "Tomas Lindqvist", 2, "Tax",
            {districtTaxOf("10512", "0"), districtTaxOf("61010", "0")}, 3, "51-61010"},
        {"a county auditor's miscellaneous funds under a district", "Tomas Lindqvist", 3, "TaxMisc", {taxOf("61030", "61010")},
            2, "51-61030"},
    };
    addGreywaterContact();
    execute("INSERT INTO CONTACTS (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR) "
            "VALUES (91, 'Alder Creek Clerk', 3, 51, 61010, 0, 2017)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString refusal = QLatin1String(c.problem);
        if (c.lea && c.listed) {
            refusal = QStringLiteral("%1 is not a program of LEA %2 for the logged-on user")
                          .arg(QLatin1String(c.table), QLatin1String(c.lea));
        } else if (c.lea) {
            refusal = QStringLiteral("the row is of LEA %1, which is outside the LEAs of the logged-on user")
                          .arg(QLatin1String(c.lea));
        }
        expectImport(c.contact, c.period, c.table, c.lines, c.refusedLine, refusal);
    }
}

// A program whose screen opens only on a district's or a county office's
// row keeps every row under it, at school 0: a row at a school, one of the
// user's own included, is refused for every user group that reports the
// program, naming the LEA, and writes nothing; the row at school 0 comes in
// as the screen's one record. The programs that keep rows of the schools
// under their LEA (and the charter and SELPA programs) take those schools.
TEST_F(TextImportUserScope, AProgramKeptUnderItsDistrictOrCountyOfficeTakesRowsOfSchoolZeroOnly)
{
    const QMap<QString, QString> countyTax{{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "10512"}, {"TaxType", "0"}};
    const QMap<QString, QString> allocation{{"RES_SCHOOL_DISTRICT_ID", "61040"}, {"ResSchoolDistName", "Marrowmere Regional SELPA"}};
    const struct {
        const char* name;
        const char* contact; // null: the fixture's user of Alder Creek (61010)
        qint32 period;
        const char* table;
        QString line;
        const char* lea; // the school row's LEA as the refusal names it; null: the line is imported
    } cases[] = {
        {"a district's attendance", "Marcus Ocampo", 2, "ATT_SD", keyedLine("ATT_SD", 2, "61040", "0"), nullptr},
        {"a district's attendance at one of its schools", "Marcus Ocampo", 2, "ATT_SD", keyedLine("ATT_SD", 2, "61040", "5130121"),
            "51-61040-5130121"},
        {"a district's attendance by its county office", "Dana Whitfield", 2, "ATT_SD", keyedLine("ATT_SD", 2, "61010", "0"),
            nullptr},
        {"a district's attendance at a school by its county office", "Dana Whitfield", 2, "ATT_SD",
            keyedLine("ATT_SD", 2, "61010", "5130101"), "51-61010-5130101"},
        {"a district's migrant certification at a school", nullptr, 3, "MIGRANTCERT",
            keyedLine("MIGRANTCERT", 3, "61010", "5130101"), "51-61010-5130101"},
        {"a county office's attendance", "Dana Whitfield", 2, "ATTCOE", keyedLine("ATTCOE", 2, "10512", "0"), nullptr},
        {"a county office's attendance at its school", "Dana Whitfield", 2, "ATTCOE", keyedLine("ATTCOE", 2, "10512", "5130131"),
            "51-10512-5130131"},
        {"a county office's taxes", "Dana Whitfield", 2, "TAX", keyedLine("TAX", 2, "10512", "0", countyTax), nullptr},
        {"a county office's taxes at a school no directory row lists", "Dana Whitfield", 2, "TAX",
            keyedLine("TAX", 2, "10512", "99999999", countyTax), "51-10512-99999999"},
        {"a county office's taxes at a negative school", "Dana Whitfield", 2, "TAX", keyedLine("TAX", 2, "10512", "(5)", countyTax),
            "51-10512--5"},
        {"a county auditor's taxes", "Tomas Lindqvist", 2, "TAX", keyedLine("TAX", 2, "10512", "0", countyTax), nullptr},
        {"a county auditor's taxes at a school", "Tomas Lindqvist", 2, "TAX", keyedLine("TAX", 2, "10512", "5130131", countyTax),
            "51-10512-5130131"},
        // The programs that keep rows of schools.
        {"a district's small school", nullptr, 2, "NSS", keyedLine("NSS", 2, "61010", "5130101"), nullptr},
        {"a district's class size line of grade S", nullptr, 2, "BRL_SD_CSP_NEW", cspLine("S", "1", "20", "3", "0.5", "5130041"),
            nullptr},
        {"a district's adults in correctional facilities at a school", nullptr, 2, "AICF", keyedLine("AICF", 2, "61010", "5130101"),
            nullptr},
        {"a county office's foster youth school", "Dana Whitfield", 2, "FOSTERYOUTHNSHS",
            keyedLine("FOSTERYOUTHNSHS", 2, "10512", "5130131"), nullptr},
        {"a county office's SELPA tax allocation", "Dana Whitfield", 2, "SPEDTAXALLOC",
            keyedLine("SPEDTAXALLOC", 2, "10512", "5199001", allocation), nullptr},
        {"a charter school's attendance", "Priya Raman", 2, "AttCs", charterOf("61040", "5130031"), nullptr},
        {"a SELPA's cost pool", "Helen Stroud", 3, "SECOSTPOOL", costPoolOf("51", "61040", "5199001"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString refusal = QStringLiteral("the row is of LEA %1, but %2 keeps every row under the district or county "
                                               "office itself, at school 0");
        expectImport(c.contact, c.period, c.table, {c.line}, c.lea ? 2 : 0,
            c.lea ? refusal.arg(QLatin1String(c.lea), QLatin1String(c.table)) : QString());
        if (!c.lea) {
            EXPECT_EQ(scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS").toLong(), 1);
        }
    }
}

} // namespace
