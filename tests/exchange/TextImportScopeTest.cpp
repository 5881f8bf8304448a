#include "tests/exchange/TextImportFixture.h"

#include "exchange/text_import/TextImportRun.h"

namespace {

using platform::ui::PromptKind;
using tests::TextImportFixture;

class TextImportUserScope : public TextImportFixture {
protected:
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
    static QString auditAdjustmentOf(const char* district, const char* school)
    {
        return lineOf("CHARTERTOLVERNDATAAUDITADJ", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                                                     {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school}});
    }
    static QString taxOf(const char* district, const char* residence)
    {
        return lineOf("TaxMisc", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "3"}, {"COUNTY_ID", "51"},
                                  {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", "0"}, {"RES_COUNTY_ID", "51"},
                                  {"RES_SCHOOL_DISTRICT_ID", residence}});
    }
};

// A text data file brings in the rows of the LEAs its user reports for: a
// district user its own district's and those of the schools the directory
// lists under it (a district administering a SELPA also the SELPA programs
// of its region's LEAs), a charter school user its own school's, under the
// district the directory lists it with. A row of any other LEA refuses the
// whole file, naming the LEA as the line writes it, and nothing is written.
// The county office, the county auditor and the SELPA bring in their files
// as the directory checks let them.
TEST_F(TextImportUserScope, AFileBringsInOnlyTheLeasItsUserReportsFor)
{
    const struct {
        const char* name;
        const char* contact; // of the demo installation; null: the fixture's user of Alder Creek (61010)
        qint32 period;
        const char* table;
        QStringList lines;
        qint32 refusedLine; // 0: the file is imported
        const char* lea;    // the LEA the refusal names; null: only its line is asserted
    } cases[] = {
        {"a district's own rows", nullptr, 2, "BRL_SD_CSP_NEW", {cspOf("61010")}, 0, nullptr},
        {"a district's file with a row of another district", nullptr, 2, "BRL_SD_CSP_NEW", {cspOf("61010"), cspOf("61020")},
            3, "51-61020"},
        {"a district's rows of its schools", nullptr, 2, "AICF", {aicfOf("0"), aicfOf("5130041"), aicfOf("5130101")}, 0, nullptr},
        {"a district's row of a school no directory row lists", nullptr, 2, "AICF", {aicfOf("0"), aicfOf("99999999")}, 3,
            "51-61010-99999999"},
        {"a district's row of a negative school", nullptr, 2, "AICF", {aicfOf("-5130041")}, 2, "51-61010--5130041"},
        {"a district's row of a school number with a fraction", nullptr, 2, "AICF", {aicfOf("5130041.5")}, 2, nullptr},
        {"a district's row of a school of the county office", nullptr, 2, "AICF", {aicfOf("5130131")}, 2, "51-61010-5130131"},
        {"a district's row of a school of another district", nullptr, 2, "AICF", {aicfOf("5130031")}, 2, "51-61010-5130031"},
        {"a district's file of another district's SELPA program", nullptr, 3, "SelpaMentalHealth",
            {mentalHealthOf("61040", "5199001")}, 2, "51-61040-5199001"},
        {"a SELPA-administering district's own rows", "Marcus Ocampo", 2, "BRL_SD_CSP_NEW", {cspOf("61040")}, 0, nullptr},
        {"a SELPA-administering district's SELPA program of its SELPA and its region's districts", "Marcus Ocampo", 3,
            "SelpaMentalHealth", {mentalHealthOf("61040", "5199001"), mentalHealthOf("61010", "0")}, 0, nullptr},
        {"a SELPA-administering district's SELPA program of an LEA outside its region", "Marcus Ocampo", 3,
            "SelpaMentalHealth", {mentalHealthOf("61010", "0"), mentalHealthOf("69510", "0")}, 3, "51-69510"},
        {"a SELPA-administering district's other program of a district of its region", "Marcus Ocampo", 2,
            "BRL_SD_CSP_NEW", {cspOf("61010")}, 2, "51-61010"},
        {"a SELPA-administering district's infant funding with an allocation row of an LEA outside its region",
            "Marcus Ocampo", 2, "INFANTFUNDING", infantFundingWithAllocationOf("69510"), 5, "51-69510"},
        {"a charter school's own rows", "Priya Raman", 2, "AttCs", {charterOf("61040", "5130031")}, 0, nullptr},
        {"a charter school's file with a row of another charter school", "Priya Raman", 2, "AttCs",
            {charterOf("61040", "5130031"), charterOf("61010", "5130041")}, 3, "51-61010-5130041"},
        {"a charter school's file with a row of its district", "Priya Raman", 2, "AttCs", {charterOf("61040", "0")}, 2,
            "51-61040"},
        {"a charter school's own audit adjustment", "Priya Raman", 2, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("61040", "5130031")}, 0, nullptr},
        {"a charter school's row under the county office", "Priya Raman", 2, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("10512", "5130031")}, 2, "51-10512-5130031"},
        {"a charter school's row under another district", "Priya Raman", 2, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("61040", "5130031"), auditAdjustmentOf("61010", "5130031")}, 3, "51-61010-5130031"},
        {"a charter school's row of its negative school", "Priya Raman", 2, "CharterTOLVERNDataAuditAdj",
            {auditAdjustmentOf("61040", "-5130031")}, 2, "51-61040--5130031"},
        {"a county office's file of the county's districts", "Dana Whitfield", 2, "BRL_SD_CSP_NEW",
            {cspOf("61010"), cspOf("61020"), cspOf("61040")}, 0, nullptr},
        {"a county office's SELPA program", "Dana Whitfield", 3, "SelpaMentalHealth", {mentalHealthOf("61040", "5199001")},
            0, nullptr},
        {"a county auditor's tax file of the county's districts", "Tomas Lindqvist", 3, "TaxMisc",
            {taxOf("61010", "61020"), taxOf("61030", "61010")}, 0, nullptr},
        {"a SELPA's file of itself and a district of its region", "Helen Stroud", 3, "SelpaMentalHealth",
            {mentalHealthOf("61040", "5199001"), mentalHealthOf("61010", "0")}, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        actAs(c.contact);
        core::gGlobalParam.ReportPeriod = c.period;
        const QString table = QLatin1String(c.table);
        execute("DELETE FROM " + table);
        execute("DELETE FROM LEA_FORMS_STATUS");
        const size_t shown = prompter.prompts().size();
        if (c.refusedLine)
            prompter.expect(PromptKind::Message);
        const auto log = exchange::runTextImport(fileOf(QStringList{headOf(table)} + c.lines));
        if (!c.refusedLine) {
            ASSERT_TRUE(log);
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + table).toLong(), c.lines.size());
            EXPECT_FALSE(dump("LEA_FORMS_STATUS").isEmpty());
            continue;
        }
        EXPECT_FALSE(log);
        const QString shownText = prompter.prompts().size() > shown ? prompter.prompts().back().text : QString();
        if (c.lea) {
            const QString refusal = exchange::importFailureMessage()
                + QStringLiteral("\r\nLine %1: the row is of LEA %2, which is outside the LEAs of the logged-on user.")
                      .arg(c.refusedLine)
                      .arg(QLatin1String(c.lea));
            EXPECT_EQ(shownText, refusal);
        } else {
            EXPECT_TRUE(shownText.contains(QStringLiteral("Line %1: ").arg(c.refusedLine))) << shownText.toStdString();
        }
        EXPECT_TRUE(dump(table).isEmpty());
        EXPECT_TRUE(dump("LEA_FORMS_STATUS").isEmpty());
    }
}

} // namespace
