#include "tests/exchange/TextImportFixture.h"

#include "core/AmountBounds.h"
#include "core/WholeNumberColumns.h"
#include "exchange/text_import/TextDataFormat.h"
#include "exchange/text_import/TextImportRun.h"
#include "platform/value/QuotedValue.h"
#include "tests/tables/BuiltScreenPages.h"

#include <QElapsedTimer>

#include <random>

namespace {

using platform::ui::PromptKind;
using tests::TextImportFixture;

class TextImportCheck : public TextImportFixture {
protected:
    const QDateTime start{QDate(2017, 12, 1), QTime(10, 0, 0)};

    void SetUp() override
    {
        TextImportFixture::SetUp();
        // Marrowmere Joint Union (61030) takes open enrollment basic aid, so that program's screen opens there.
        execute("UPDATE KIV_LEAS SET is_basic_aid_OE = -1 WHERE SCHOOL_DISTRICT_ID = 61030 AND SCHOOL_ID = 0");
    }

    // The lines with the program named as `program` in every table field.
    static QStringList spelledAs(QStringList lines, const QString& program)
    {
        for (QString& line : lines)
            line = program + line.mid(line.indexOf(QLatin1Char(',')));
        return lines;
    }

    // A SELPA of the infant program and a member district of the allocation program.
    void infantProgram()
    {
        execute("UPDATE KIV_LEAS SET InfantProgram = 1 WHERE SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 5199001");
        execute("UPDATE KIV_LEAS SET AllocationProgram = 1 WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");
    }
    static QMap<QString, QString> selpaKey()
    {
        return {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_DISTRICT_ID", "61040"},
                {"SCHOOL_ID", "5199001"}};
    }
    static QString infantLine()
    {
        QMap<QString, QString> values = selpaKey();
        values.insert("InOpSDC1", "10");
        return lineOf("INFANTFUNDING", values);
    }
    static QString allocationLine(const QString& amount)
    {
        QMap<QString, QString> values = selpaKey();
        values.insert("SelpaAuDist", "61010");
        values.insert("SelpaAuDistSchoolId", "0");
        values.insert("P1AllocSDC1Se", amount);
        return lineOf("InfantFundingAllocation", values, "1");
    }
    static QString transferLine(const QString& type)
    {
        QMap<QString, QString> values = selpaKey();
        values.insert("SelpaAU", "61040");
        values.insert("SelpaAuSchoolId", "5199001");
        values.insert("SelpaDist", "61010");
        values.insert("SelpaDistSchoolId", "0");
        values.insert("SelpaAuName", "Marrowmere Regional SELPA");
        values.insert("SelpaDistrictName", "Alder Creek Elementary School District");
        values.insert("TrType", type);
        return lineOf("InfantFundingTransfer", values, "1");
    }

    // The line with the value of `column` (a column of the line's table) replaced by `value`.
    static QString withValue(const QString& line, const QString& column, const QString& value)
    {
        QStringList fields = line.split(QLatin1Char(','));
        const auto columns = platform::db::Catalog(core::gAdoUtils->Conn()).columns(fields.front());
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0) {
                fields[qsizetype(i) + 1] = value;
                return fields.join(QLatin1Char(','));
            }
        }
        ADD_FAILURE() << fields.front().toStdString() << " has no column " << column.toStdString();
        return line;
    }

    // Imports the file: it is refused, the message naming the line and the
    // problem, and none of the tables changes.
    void expectRefusedWritingNothing(const QStringList& file, qint32 line, const QString& problem, const QStringList& tables)
    {
        const auto stored = [&] {
            QStringList rows;
            for (const QString& table : tables + QStringList{QStringLiteral("LEA_FORMS_STATUS")})
                rows << table << dump(table);
            return rows.join(QLatin1Char('\n')).toStdString();
        };
        const std::string before = stored();
        prompter.expect(PromptKind::Message);
        EXPECT_FALSE(exchange::runTextImport(fileOf(file), start));
        ASSERT_FALSE(prompter.prompts().empty());
        EXPECT_EQ(prompter.prompts().back().text.toStdString(),
                  (exchange::importFailureMessage() + QStringLiteral("\r\nLine %1: ").arg(line) + problem + ".").toStdString());
        EXPECT_EQ(stored(), before);
    }

    // A file of each fault class: an honest file, the line and column given
    // another value, and the tables the file would write.
    struct ValueCase {
        const char* contact; // who imports it; nullptr: the district user of 61010
        QStringList file;
        qint32 line;
        const char* column; // as the schema spells it
        QStringList tables;
    };

    // Honest files of the programs the cases change: class size lines of
    // three grades, a supplement line, a county office's tax line and an
    // infant funding file with its allocation section.
    static QStringList classSizeFile()
    {
        return cspFile({cspLine("O", "1", "20", "2", "0.5"), cspLine("K", "1", "20", "3", "0.5"),
                        cspLine("F", "0", "250", "4", "12.5")});
    }
    static QString p2Line(const char* table, const QMap<QString, QString>& values)
    {
        QMap<QString, QString> all{{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_ID", "0"}};
        all.insert(values);
        return lineOf(QLatin1String(table), all);
    }
    QStringList supplementFile()
    {
        // Alder Creek takes the attendance supplement; Saltmarsh (61030) is on its list of districts of residence.
        execute("UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP = -1 WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");
        return {headOf("ATT_SD_SUPP"), p2Line("ATT_SD_SUPP", {{"SCHOOL_DISTRICT_ID", "61010"}, {"RES_COUNTY_ID", "51"},
                                                              {"RES_SCHOOL_DISTRICT_ID", "61030"}})};
    }
    static QStringList taxFile()
    {
        return {headOf("TAX"), p2Line("TAX", {{"SCHOOL_DISTRICT_ID", "10512"}, {"TaxType", "1"}, {"RES_COUNTY_ID", "51"},
                                              {"RES_SCHOOL_DISTRICT_ID", "61020"}})};
    }
    QStringList infantFile()
    {
        infantProgram();
        return {headOf("INFANTFUNDING"), infantLine(), "End", headOf("InfantFundingAllocation"), allocationLine("5")};
    }
};

struct ClassSizeCase {
    const char* grade;
    const char* full;
    const char* average;
    const char* classes;
    const char* fraction;
    const char* school;
    const char* period;
    bool passes;
    const char* problem; // the reason a refused line is given, with the limit it broke
};

TEST_F(TextImportCheck, ClassSizeRulesByGradeAndFraction)
{
    const char* const noProblem = "";
    const std::vector<ClassSizeCase> cases = {
        {"K", "1", "20", "3", "0.5", "0", "2", true, noProblem},
        {"K", "1", "250", "3", "0.5", "0", "2", false, // three characters, at most two below grade F
            "AVG_CLASS_ENROLL_SIZE \"250\" is longer than 2 characters, its sign and point counted"},
        {"K", "1", "2.5", "3", "0.5", "0", "2", false, "the value \"2.5\" of AVG_CLASS_ENROLL_SIZE is not a whole number"},
        {"K", "1", "-1", "3", "0.5", "0", "2", true, noProblem},
        {"K", "1", "-10", "3", "0.5", "0", "2", false,
            "AVG_CLASS_ENROLL_SIZE \"-10\" is longer than 2 characters, its sign and point counted"},
        {"F", "1", "250", "3", "0.5", "0", "2", true, noProblem},
        {"F", "1", "25.5", "3", "0.5", "0", "2", false, "the value \"25.5\" of AVG_CLASS_ENROLL_SIZE is not a whole number"},
        {"F", "1", "12345678", "3", "0.5", "0", "2", false,
            "AVG_CLASS_ENROLL_SIZE \"12345678\" is longer than 7 characters, its sign and point counted"},
        {"F", "1", "-123456", "3", "0.5", "0", "2", true, noProblem},
        {"F", "1", "-1234567", "3", "0.5", "0", "2", false, // seven digits and the sign
            "AVG_CLASS_ENROLL_SIZE \"-1234567\" is longer than 7 characters, its sign and point counted"},
        {"K", "1", "20", "12345", "0.5", "0", "2", false,
            "NO_CLASSES_SIZE \"12345\" is longer than 4 characters, its sign and point counted"},
        {"K", "1", "20", "1234", "0.5", "0", "2", true, noProblem},
        {"K", "1", "20", "12.5", "0.5", "0", "2", false, "the value \"12.5\" of NO_CLASSES_SIZE is not a whole number"},
        {"K", "1", "20", "3", "0.5", "5130041", "2", false, "only grade S lines belong to a school"},
        {"S", "1", "20", "3", "0.5", "5130041", "2", true, noProblem},
        {"K", "0", "20", "3", "0.5", "0", "2", false, "FRACTION_IN_SESSION \"0.5\" does not fit a full period"},
        {"K", "1", "20", "3", "1", "0", "2", true, noProblem},
        {"K", "0", "20", "3", "1", "0", "2", true, noProblem},
        {"K", "1", "20", "3", "2", "0", "2", true, noProblem},
        {"K", "0", "20", "3", "2", "0", "2", false, "FRACTION_IN_SESSION \"2\" does not fit a full period"},
        {"K", "1", "20", "3", "1.5", "0", "2", false, "FRACTION_IN_SESSION \"1.5\" is too large for a part period"},
        {"F", "0", "20", "3", "1234567.5", "0", "2", true, noProblem},
        {"F", "0", "20", "3", "12345678", "0", "2", false,
            "FRACTION_IN_SESSION \"12345678\" has more than 7 characters before its decimal point, its sign counted"},
        {"F", "0", "20", "3", "-123456.5", "0", "2", true, noProblem},
        {"", "0", "20", "3", "-1234567.5", "0", "2", false, // seven digits and the sign before the point
            "FRACTION_IN_SESSION \"-1234567.5\" has more than 7 characters before its decimal point, its sign counted"},
        {"X", "1", "20", "3", "0.5", "0", "2", false, "the grade \"X\" is none of O, K, F, S"},
        {"K", "2", "20", "3", "0.5", "0", "2", false, "FULL_PERIOD is neither 0 nor 1"},
        {"K", "", "20", "3", "0.5", "0", "2", true, noProblem}, // an empty value makes no rule fire
        {"", "1", "250", "3", "0.5", "0", "2", true, noProblem}, // an empty grade takes the limits of grade F
        {"K", "1", "20", "3", "0.5", "0", "3", false, "class size penalties are P-2 lines"},
    };
    for (const ClassSizeCase& c : cases) {
        // A line of grade O keeps the district from reporting only grade S lines.
        const QStringList file = cspFile({cspLine("O", "1", "20", "2", "0.5"),
                                          cspLine(c.grade, c.full, c.average, c.classes, c.fraction, c.school, c.period)});
        const exchange::TextCheckResult result = check(file);
        EXPECT_EQ(result.file.has_value(), c.passes)
            << c.grade << " " << c.full << " " << c.average << " " << c.classes << " " << c.fraction << " " << c.school
            << ": " << result.problem.toStdString();
        EXPECT_EQ(result.problem.toStdString(), c.problem)
            << c.grade << " " << c.full << " " << c.average << " " << c.classes << " " << c.fraction;
    }
}

TEST_F(TextImportCheck, ADistrictOfOnlyGradeSLinesMustBeASmallDistrict)
{
    logOnAs("Dana Whitfield"); // its files bring in every district of the county
    EXPECT_TRUE(check(cspFile({cspLine("S", "1", "20", "3", "0.5", "5130041")})).file); // Alder Creek is small
    const QStringList file = cspFile({cspLine("S", "1", "20", "3", "0.5", "0", "2", "61040")}); // Quarry Hill is not
    EXPECT_FALSE(check(file).file);
    EXPECT_TRUE(check(cspFile({cspLine("S", "1", "20", "3", "0.5", "0", "2", "61040"),
                               cspLine("K", "1", "20", "3", "0.5", "0", "2", "61040")})).file);
    execute("UPDATE KIV_LEAS SET SMALL_DISTRICT = -1 WHERE SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0");
    EXPECT_TRUE(check(file).file);
}

struct TaxCase {
    const char* type;
    const char* residence;
    bool passes;
};

TEST_F(TextImportCheck, TaxTypeRulesFireOnTheDecimalTaxTypeColumn)
{
    logOnAs("Dana Whitfield"); // the county office keeps its taxes
    for (const char* taxType : {"DECIMAL", "INTEGER"}) {
        execute("DROP TABLE IF EXISTS TAX");
        execute(QStringLiteral("CREATE TABLE TAX (FISCAL_YEAR INTEGER, PERIOD_ID INTEGER, COUNTY_ID INTEGER, "
                               "SCHOOL_DISTRICT_ID INTEGER, SCHOOL_ID INTEGER, TAXTYPE %1, RES_COUNTY_ID INTEGER, "
                               "RES_SCHOOL_DISTRICT_ID INTEGER, Amount DECIMAL, CERT_KEY INTEGER, PRIMARY KEY (FISCAL_YEAR, "
                               "PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TAXTYPE, RES_SCHOOL_DISTRICT_ID))")
                    .arg(QLatin1String(taxType)));
        const bool decimal = QLatin1String(taxType) == QLatin1String("DECIMAL");
        const std::vector<TaxCase> cases = {
            {"0", "10512", true}, {"0", "61020", false}, {"1", "61020", true}, {"1", "10512", false},
            {"2", "61020", !decimal}, {"", "61020", true},
        };
        for (const TaxCase& c : cases) {
            const QString line = lineOf("TAX", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                                                {"SCHOOL_DISTRICT_ID", "10512"}, {"SCHOOL_ID", "0"}, {"TAXTYPE", c.type},
                                                {"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", c.residence},
                                                {"Amount", "12.5"}});
            const auto result = check({headOf("TAX"), line});
            EXPECT_EQ(result.file.has_value(), c.passes)
                << taxType << " type " << c.type << " residence " << c.residence << ": " << result.problem.toStdString();
        }
    }
}

struct SectionCase {
    const char* name;
    QStringList sections;
    bool passes;
    bool allocation;
    bool transfer;
    bool skipped;
    qint32 failedLine = 0; // the line a refusal of the file names
    const char* skippedAs = nullptr; // the skipped section's line in the log, when given
    QStringList unread = {};         // the sections after the skipped one, not read
};

TEST_F(TextImportCheck, FurtherSectionsAreReadSkippedOrRefuseTheFile)
{
    logOnAs("Helen Stroud"); // the SELPA
    infantProgram();
    const QString end = QStringLiteral("End");
    const QString allocationHead = headOf("InfantFundingAllocation");
    const QString transferHead = headOf("InfantFundingTransfer");
    const std::vector<SectionCase> cases = {
        {"no further section", {}, true, false, false, false},
        {"allocation only", {end, allocationHead, allocationLine("1234567.25")}, true, true, false, false},
        {"both", {end, allocationHead, allocationLine("5"), end, transferHead, transferLine("1")}, true, true, true, false},
        {"transfer only", {end, transferHead, transferLine("2")}, true, false, true, false},
        {"eight digits before the point", {end, allocationHead, allocationLine("12345678")}, true, false, false, true},
        {"seven digits and a sign", {end, allocationHead, allocationLine("-1234567")}, true, false, false, true, 0,
            "InfantFundingAllocation (line 5: P1AllocSDC1Se -1234567 has more than 7 characters before its decimal point, "
            "its sign counted)"},
        {"thirty digits written short", {end, allocationHead, allocationLine("1e29")}, true, false, false, true},
        {"another period", {end, allocationHead, allocationLine("5").replace(",2017,2,", ",2017,1,")}, true, false, false, true},
        {"a table of another program", {end, headOf("NSS"), lineOf("NSS", selpaKey())}, true, false, false, true},
        {"a blank line", {end, allocationHead, "   "}, true, false, false, true},
        {"a skipped allocation before a transfer",
            {end, allocationHead, allocationLine("12345678"), end, transferHead, transferLine("1")}, true, false, false, true,
            0, nullptr, {"InfantFundingTransfer"}},
        {"a blank line in an allocation before a transfer",
            {end, allocationHead, "   ", allocationLine("5"), end, transferHead, transferLine("1"), end}, true, false, false,
            true, 0, nullptr, {"InfantFundingTransfer"}},
        {"a section of another program before a transfer",
            {end, headOf("NSS"), lineOf("NSS", selpaKey()), end, transferHead, transferLine("1")}, true, false, false, true,
            0, nullptr, {"InfantFundingTransfer"}},
        // The reading ends after the last section the program takes.
        {"a third section after both",
            {end, allocationHead, allocationLine("5"), end, transferHead, transferLine("1"), end, headOf("NSS"),
                lineOf("NSS", selpaKey()), end, allocationHead, allocationLine("6")},
            true, true, true, false, 0, nullptr, {"NSS", "InfantFundingAllocation"}},
        {"an allocation after the transfer", {end, transferHead, transferLine("1"), end, allocationHead, allocationLine("5")},
            true, false, true, false, 0, nullptr, {"InfantFundingAllocation"}},
        {"blank lines after the last section", {end, transferHead, transferLine("1"), end, " ", ""}, true, false, true, false},
        {"transfer type 3", {end, transferHead, transferLine("3")}, false, false, false, false, 5},
        {"an empty decimal value", {end, allocationHead, allocationLine("")}, false, false, false, false, 5},
        {"a value that does not convert", {end, allocationHead, allocationLine("many")}, false, false, false, false, 5},
        {"a value that does not convert after an empty one",
            {end, allocationHead, allocationLine(""), allocationLine("many")}, false, false, false, false, 5},
    };
    for (const SectionCase& c : cases) {
        const auto result = check(QStringList{headOf("INFANTFUNDING"), infantLine()} + c.sections);
        ASSERT_EQ(result.file.has_value(), c.passes) << c.name << ": " << result.problem.toStdString();
        if (!result.file) {
            EXPECT_EQ(result.failureLine, c.failedLine) << c.name;
            EXPECT_FALSE(result.problem.isEmpty()) << c.name;
            continue;
        }
        EXPECT_EQ(result.file->mblnAllocationSection, c.allocation) << c.name;
        EXPECT_EQ(result.file->mblnTransferSection, c.transfer) << c.name;
        EXPECT_EQ(!result.file->skippedSections.isEmpty(), c.skipped) << c.name << result.file->skippedSections.join(";").toStdString();
        if (c.skippedAs) {
            EXPECT_EQ(result.file->skippedSections, QStringList{QString::fromUtf8(c.skippedAs)}) << c.name;
        }
        EXPECT_EQ(result.file->unreadSections.join(u';').toStdString(), c.unread.join(u';').toStdString()) << c.name;
    }
}

TEST_F(TextImportCheck, KeysAreHeldAgainstTheDirectoryAndTheWorkingContext)
{
    logOnAs("Dana Whitfield"); // its files bring in every district of the county
    const struct {
        const char* name;
        QString line;
        bool passes;
    } cases[] = {
        {"a district of the working county", cspLine("K", "1", "20", "3", "0.5"), true},
        {"a closed district", cspLine("K", "1", "20", "3", "0.5", "0", "2", "61060"), false},
        {"a district of no county", cspLine("K", "1", "20", "3", "0.5", "0", "2", "99999"), false},
        {"another fiscal year", cspLine("K", "1", "20", "3", "0.5").replace(",2017,", ",2016,"), false},
        {"the table field names another table", cspLine("K", "1", "20", "3", "0.5").replace("BRL_SD_CSP_NEW,", "NSS,"), true},
        {"the file's certificate key is never looked at", cspLine("K", "1", "20", "3", "0.5") + "not-a-key", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check(cspFile({c.line})).file.has_value(), c.passes) << c.name;

    // A district whose charter schools' basic aid the district fills accepts only four programs.
    // Brightwater (61020) is such a district.
    EXPECT_TRUE(check(cspFile({cspLine("K", "1", "20", "3", "0.5", "0", "2", "61020")})).file);
    const auto baoeLine = [](const char* district) {
        return lineOf(QStringLiteral("ATT_SD_BAOE"),
            {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_DISTRICT_ID", district},
                {"SCHOOL_ID", "0"}, {"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61010"}, {"OptYes", "1"}});
    };
    EXPECT_FALSE(check({headOf("ATT_SD_BAOE"), baoeLine("61020")}).file);
    const auto other = check({headOf("ATT_SD_BAOE"), baoeLine("61030")});
    EXPECT_TRUE(other.file) << other.problem.toStdString();
}

// A column its table declares NOT NULL takes no empty value: a key of the
// LEA, of the residence, the tax type or a key of a further section left
// empty refuses the file, naming the line and the column, before anything is
// written. (The columns a class size grade line may leave empty are no such
// columns.)
TEST_F(TextImportCheck, AnEmptyValueInARequiredColumnRefusesTheFileBeforeAnythingIsWritten)
{
    const QStringList classSize = classSizeFile();
    const QStringList supplement = supplementFile();
    const QStringList tax = taxFile();
    const QStringList infant = infantFile();
    const ValueCase cases[] = {
        {nullptr, classSize, 3, "PERIOD_ID", {"BRL_SD_CSP_NEW"}},
        {nullptr, classSize, 2, "FISCAL_YEAR", {"BRL_SD_CSP_NEW"}},
        {nullptr, classSize, 4, "SCHOOL_DISTRICT_ID", {"BRL_SD_CSP_NEW"}},
        {nullptr, classSize, 3, "SCHOOL_ID", {"BRL_SD_CSP_NEW"}},
        {nullptr, supplement, 2, "RES_COUNTY_ID", {"ATT_SD_SUPP"}},
        {nullptr, supplement, 2, "RES_SCHOOL_DISTRICT_ID", {"ATT_SD_SUPP"}},
        {"Dana Whitfield", tax, 2, "TaxType", {"Tax"}},
        {"Dana Whitfield", tax, 2, "RES_SCHOOL_DISTRICT_ID", {"Tax"}},
        {"Helen Stroud", infant, 5, "SelpaAuDist", {"InfantFunding", "InfantFundingAllocation"}},
        // A key column is given even where the table has a default for it.
        {"Helen Stroud", infant, 5, "SelpaAuDistSchoolId", {"InfantFunding", "InfantFundingAllocation"}},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.file.front().section(',', 0, 0).toStdString() + " " + c.column);
        actAs(c.contact);
        const auto honest = check(c.file);
        ASSERT_TRUE(honest.file) << honest.problem.toStdString();
        QStringList file = c.file;
        file[c.line - 1] = withValue(file[c.line - 1], c.column, QString());
        expectRefusedWritingNothing(file, c.line, QStringLiteral("%1 is empty, and its table holds no row without it").arg(c.column),
                                    c.tables);
    }
}

// A mark comes in only as its screen writes it: a county office chosen for
// a transfer and an open enrollment record answered yes hold 1, a check box
// 1 or 0. Any other value, an empty one of the marks written 1 only among
// them, refuses the file, naming the line, the column and the value; a
// value taken is stored as written.
TEST_F(TextImportCheck, AMarkComesInOnlyAsItsScreenWritesIt)
{
    execute("UPDATE OZR_MULV_FORMS SET FY_2017 = 'Y' WHERE FORM_NAME = 'ATT_CS_BG_U'"); // the block grant in use
    const QMap<QString, QString> alderCreek{{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61010"}};
    QMap<QString, QString> blockGrant = alderCreek;
    blockGrant.insert({{"TYPE", "1"}, {"FORM_NO", "45"}});
    const struct {
        const char* contact; // null: the district user of 61010
        qint32 period;
        const char* table;
        QString line; // an honest line but for the mark
        const char* column;
        bool checkBox; // else written 1 only
    } cases[] = {
        {nullptr, 1, "ADATransfer",
            keyedLine("ADATransfer", 1, "61010", "0", {{"SelectedCountyID", "51"}, {"SelectedDistrictID", "10512"}}),
            "SelectedCOE", false},
        {"Dana Whitfield", 2, "ATT_SD_BAOE", keyedLine("ATT_SD_BAOE", 2, "61030", "0", alderCreek), "OptYes", false},
        {"Dana Whitfield", 2, "AICF", keyedLine("AICF", 2, "61030", "0"), "AICFParticipation", true},
        {nullptr, 3, "MigrantCert", keyedLine("MigrantCert", 3, "61010", "0"), "MigrantCertification", true},
        {"Dana Whitfield", 2, "AttCoeDistFundADA", keyedLine("AttCoeDistFundADA", 2, "10512", "0", alderCreek),
            "Tuition_Rate2", true},
        {"Dana Whitfield", 2, "AttCsFundADA", keyedLine("AttCsFundADA", 2, "10512", "5130021"), "Other_Opportunity", true},
        {"Dana Whitfield", 2, "ATT_CS_BG_U", keyedLine("ATT_CS_BG_U", 2, "61010", "5130041", blockGrant), "ChkQ47", true},
    };
    for (const auto& c : cases) {
        actAs(c.contact);
        core::gGlobalParam.ReportPeriod = c.period;
        for (const char* mark : {"1", "0", "", "-1", "2", "7", "1000", "1.0"}) {
            SCOPED_TRACE(std::string(c.table) + " " + c.column + " \"" + mark + "\"");
            const QString line = withValue(c.line, QLatin1String(c.column), QLatin1String(mark));
            const QString value = QString::fromLatin1(mark);
            const bool taken = value == u"1" || value == u"1.0" || (c.checkBox && (value == u"0" || value.isEmpty()));
            const auto result = check({headOf(QLatin1String(c.table)), line});
            ASSERT_EQ(result.file.has_value(), taken) << result.problem.toStdString();
            if (taken) {
                const platform::Value stored = result.file->main.value(0, QLatin1String(c.column));
                EXPECT_EQ(stored.isNull() ? QStringLiteral("") : stored.toString(), value.left(1));
                continue;
            }
            const QString written = c.checkBox ? QStringLiteral("its check box holds 1 or 0")
                                               : QStringLiteral("its screen writes 1 only");
            EXPECT_EQ(result.failureLine, 2);
            EXPECT_EQ(result.problem, value.isEmpty()
                    ? QStringLiteral("%1 is empty, but %2").arg(QLatin1String(c.column), written)
                    : QStringLiteral("%1 holds \"%2\", but %3").arg(QLatin1String(c.column), value, written));
        }
    }
    // A refused mark writes nothing.
    actAs(nullptr);
    core::gGlobalParam.ReportPeriod = 1;
    expectRefusedWritingNothing({headOf("ADATransfer"), withValue(cases[0].line, "SelectedCOE", "-1")}, 2,
        "SelectedCOE holds \"-1\", but its screen writes 1 only", {"ADATransfer"});
}

// Miscellaneous funds come in for the Annual period only, at whichever
// period the user works: a row of P-1 is refused saying so, naming its
// period, and nothing is written.
TEST_F(TextImportCheck, MiscellaneousFundsOfAnotherPeriodThanAnnualAreRefusedSayingSo)
{
    logOnAs("Dana Whitfield");
    core::gGlobalParam.ReportPeriod = 1;
    const QString line = keyedLine("TAXMISC", 1, "10512", "0", {{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61020"},
                                                                   {"RoyaltiesBonuses", "250"}});
    expectRefusedWritingNothing({headOf("TAXMISC"), line}, 2,
        "TAXMISC rows come in for period 3 (Annual) only; PERIOD_ID is 1", {"TAXMISC"});
}

// A whole-number (INTEGER) column takes no fraction, a key or not: the line
// is refused as written, naming the line, the column and the value, never
// rounded into another LEA or another figure; a whole number written with a
// point passes.
TEST_F(TextImportCheck, AFractionInAWholeNumberColumnRefusesItsLineNeverRounded)
{
    const QStringList aicf = {headOf("AICF"), p2Line("AICF", {{"SCHOOL_DISTRICT_ID", "61030"},
                                                              {"AdultsInCorrectionalFacilities", "12.5"},
                                                              {"AICFParticipation", "1"}})};
    const QStringList supplement = supplementFile();
    const QStringList infant = infantFile();
    const QStringList countyClassSize = cspFile({cspLine("K", "1", "20", "3", "0.5", "0", "2", "61040")});
    const struct {
        ValueCase file;
        const char* fraction;
        const char* whole; // the same number written with a point
    } cases[] = {
        {{"Dana Whitfield", countyClassSize, 2, "SCHOOL_DISTRICT_ID", {"BRL_SD_CSP_NEW"}}, "61040.4", "61040.0"},
        {{nullptr, classSizeFile(), 3, "FISCAL_YEAR", {"BRL_SD_CSP_NEW"}}, "2017.5", "2017.0"},
        {{"Dana Whitfield", aicf, 2, "SCHOOL_ID", {"AICF"}}, "5130111.5", "0.0"},
        {{"Dana Whitfield", aicf, 2, "AICFParticipation", {"AICF"}}, "0.6", "1.0"},
        {{nullptr, supplement, 2, "RES_COUNTY_ID", {"ATT_SD_SUPP"}}, "51.5", "51.0"},
        {{"Helen Stroud", infant, 5, "SelpaAuDist", {"InfantFunding", "InfantFundingAllocation"}}, "61010.5", "61010.0"},
    };
    for (const auto& [c, fraction, whole] : cases) {
        SCOPED_TRACE(c.file.front().section(',', 0, 0).toStdString() + " " + c.column + " " + fraction);
        actAs(c.contact);
        QStringList file = c.file;
        file[c.line - 1] = withValue(c.file[c.line - 1], c.column, QLatin1String(whole));
        const auto written = check(file);
        ASSERT_TRUE(written.file) << written.problem.toStdString();
        file[c.line - 1] = withValue(c.file[c.line - 1], c.column, QLatin1String(fraction));
        expectRefusedWritingNothing(
            file, c.line, QStringLiteral("the value \"%1\" of %2 is not a whole number").arg(fraction, c.column), c.tables);
    }
}

// Every box without decimal places of the programs a text data file brings
// in, read from the pages' box descriptions and the boxes of the screens
// that build their own, takes a whole number however it is written and
// refuses a fraction, naming the line, the column and the value: its screen
// would show the fraction rounded while the stored figure went out as the
// file wrote it.
TEST_F(TextImportCheck, AFractionInABoxOfWholeNumbersRefusesItsLine)
{
    logOnAs("Dana Whitfield"); // the county office: every program's rows of the county
    execute("UPDATE OZR_MULV_FORMS SET FY_2017 = 'Y' WHERE FORM_NAME = 'ATT_CS_BG_U'"); // the block grant in use
    const qint32 period = core::gGlobalParam.ReportPeriod;
    // A line of each such program that passes (its LEA as its screen opens
    // on it), by the table as the pages name it, or by table and column
    // where the box is on a line of its own kind.
    const QMap<QString, QMap<QString, QString>> passing = {
        {"ATT_CS_BG_U", {{"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "5130041"}, {"RES_COUNTY_ID", "51"},
                         {"RES_SCHOOL_DISTRICT_ID", "61010"}, {"TYPE", "1"}, {"FORM_NO", "45"}}},
        {"BRL_SD_CSP_NEW.AVG_CLASS_ENROLL_SIZE", // of grades 4-8: the pupils enrolled
            {{"SCHOOL_DISTRICT_ID", "61010"}, {"GRADE", "F"}, {"full_period", "0"}, {"NO_CLASSES_SIZE", "0"},
                {"FRACTION_IN_SESSION", "12.5"}}},
        {"BRL_SD_CSP_NEW.NO_CLASSES_SIZE", // of kindergarten
            {{"SCHOOL_DISTRICT_ID", "61010"}, {"GRADE", "K"}, {"full_period", "1"}, {"AVG_CLASS_ENROLL_SIZE", "20"},
                {"FRACTION_IN_SESSION", "0.5"}}},
        {"AttCoeCs", {{"SCHOOL_DISTRICT_ID", "10512"}, {"SCHOOL_ID", "5130021"}}},
        {"AttCs", {{"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "5130041"}}},
        {"AttCsACD", {{"SCHOOL_DISTRICT_ID", "61050"}, {"SCHOOL_ID", "5130061"}}},
        {"AttCsFundADA", {{"SCHOOL_DISTRICT_ID", "10512"}, {"SCHOOL_ID", "5130021"}}},
        {"CharterStatus", {{"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "5130041"}}},
        {"CharterTOLVERNDataAdj", {{"SCHOOL_DISTRICT_ID", "10512"}, {"SCHOOL_ID", "5130021"}}},
        {"CharterTOLVERNDataAuditAdj", {{"PERIOD_ID", "3"}, {"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "5130041"}}},
        {"CountyTOLVERNDataAdj", {{"SCHOOL_DISTRICT_ID", "10512"}, {"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61010"}}},
        {"CountyTOLVERNDataAuditAdj", {{"PERIOD_ID", "3"}, {"SCHOOL_DISTRICT_ID", "10512"}, {"RES_COUNTY_ID", "51"},
            {"RES_SCHOOL_DISTRICT_ID", "61010"}}},
        {"SDTOLVERNDataAuditAdj", {{"PERIOD_ID", "3"}, {"SCHOOL_DISTRICT_ID", "61010"}}},
        {"FosterYouthNSHS", {{"SCHOOL_DISTRICT_ID", "10512"}, {"SCHOOL_ID", "5130131"}}},
        {"NSS", {{"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "5130101"}}},
        {"Tax", {{"SCHOOL_DISTRICT_ID", "10512"}, {"TaxType", "1"}, {"RES_COUNTY_ID", "51"},
                 {"RES_SCHOOL_DISTRICT_ID", "61020"}}},
        {"TaxMisc", {{"PERIOD_ID", "3"}, {"SCHOOL_DISTRICT_ID", "10512"}, {"RES_COUNTY_ID", "51"},
                     {"RES_SCHOOL_DISTRICT_ID", "61020"}}},
    };
    const platform::db::Catalog catalog(core::gAdoUtils->Conn());
    QStringList checked;
    QStringList unknownPrograms;
    for (const auto& [table, column] : tests::wholeNumberBoxColumns()) {
        core::gGlobalParam.ReportPeriod = period;
        if (!catalog.hasTable(table, platform::db::TableKind::Table))
            continue;
        const auto empty = check({headOf(table)});
        if (!empty.file && empty.problem.endsWith(QLatin1String("is not a program of this installation")))
            continue; // a further table of its screen, which no file's head line names
        const QString storage = catalog.table(table)->name; // the pages name a program's table as its form
        const QString box = storage + QLatin1Char('.') + catalog.column(table, column)->name;
        const QString passingKey = passing.contains(box) ? box : storage;
        if (!passing.contains(passingKey)) {
            unknownPrograms << box;
            continue;
        }
        QMap<QString, QString> values{{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_ID", "0"}};
        values.insert(passing.value(passingKey)); // of a period whose list offers the program
        core::gGlobalParam.ReportPeriod = values.value(QStringLiteral("PERIOD_ID")).toInt();
        checked << box;
        for (const char* number : {"12", "12.0", "-3", "12.5", "-0.5"}) {
            SCOPED_TRACE(table.toStdString() + " " + column.toStdString() + " " + number);
            QMap<QString, QString> line = values;
            line.insert(column, QLatin1String(number));
            const auto result = check({headOf(table), lineOf(table, line)});
            const bool whole = !QByteArray(number).contains(".5");
            EXPECT_EQ(result.file.has_value(), whole) << result.problem.toStdString();
            if (!whole) {
                EXPECT_EQ(result.failureLine, 2);
                EXPECT_EQ(result.problem.toStdString(), QStringLiteral("the value \"%1\" of %2 is not a whole number")
                                                            .arg(QLatin1String(number), catalog.column(table, column)->name)
                                                            .toStdString());
            }
        }
    }
    core::gGlobalParam.ReportPeriod = period;
    EXPECT_TRUE(unknownPrograms.isEmpty()) << "no passing line for " << unknownPrograms.join(' ').toStdString();
    for (const char* box : {"CharterTOLVERNDataAdj.InformationDayEnrollment", "Tax.Secured", "TaxMisc.RoyaltiesBonuses",
             "BRL_SD_CSP_NEW.NO_CLASSES_SIZE", "BRL_SD_CSP_NEW.AVG_CLASS_ENROLL_SIZE", "ATT_CS_BG_U.NumberOfSchDayST",
             "ATT_CS_BG_U.ANumberOfSchDayMT", "ATT_CS_BG_U.ENumberOfSchDayMT"})
        EXPECT_TRUE(checked.contains(QLatin1String(box))) << box << " among " << checked.join(' ').toStdString();
    for (const char* program : {"FosterYouthNSHS.", "NSS."}) {
        EXPECT_TRUE(std::any_of(checked.begin(), checked.end(), [&](const QString& box) { return box.startsWith(program); }))
            << program;
    }
}

// The file's head line names its program in any letter case: the program's
// checks run all the same, so a line they refuse under one spelling is
// refused under every other for the same cause, and nothing is written.
TEST_F(TextImportCheck, AProgramSpelledInAnyCaseIsRefusedForTheSameCause)
{
    // Alder Creek takes the attendance supplement, whose list of districts of residence leaves Brightwater out.
    execute("UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP = -1 WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");
    const QMap<QString, QString> p2{{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}};
    const auto row = [&p2](const char* table, const QMap<QString, QString>& values) {
        QMap<QString, QString> all = p2;
        all.insert(values);
        return lineOf(QLatin1String(table), all);
    };
    const auto selpaTax = [&row](const char* selpaName) {
        return row("SpEdTaxAlloc", {{"SCHOOL_DISTRICT_ID", "10512"}, {"SCHOOL_ID", "5199001"},
                                    {"RES_SCHOOL_DISTRICT_ID", "61040"}, {"ResSchoolDistName", selpaName}});
    };
    const struct {
        const char* name;
        qint32 userGroup;
        const char* table;     // the program's table
        QStringList spellings; // the first as the checks have always named the program
        QString line;
        const char* problem;
    } cases[] = {
        {"a class size grade X", 3, "BRL_SD_CSP_NEW", {"BRL_SD_CSP_NEW", "brl_sd_csp_new", "Brl_Sd_Csp_New"},
            cspLine("X", "1", "20", "3", "0.5"), "the grade \"X\" is none of O, K, F, S"},
        {"a class size line of grade K for a school", 3, "BRL_SD_CSP_NEW", {"BRL_SD_CSP_NEW", "brl_sd_csp_new"},
            cspLine("K", "1", "20", "3", "0.5", "5"), "only grade S lines belong to a school"},
        {"a supplement residence off the list", 3, "ATT_SD_SUPP", {"ATT_SD_SUPP", "att_sd_supp", "Att_Sd_Supp"},
            row("ATT_SD_SUPP", {{"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "0"}, {"RES_COUNTY_ID", "51"},
                                {"RES_SCHOOL_DISTRICT_ID", "61020"}}),
            "district of residence \"61020\" (RES_SCHOOL_DISTRICT_ID) is in the LEA directory but not marked as a "
            "residence of the attendance supplement (EXCEPTION_ATT_SUPP_LIST)"},
        {"a necessary small school row of a school that is none", 3, "NSS", {"NSS", "nss", "Nss"},
            row("NSS", {{"SCHOOL_DISTRICT_ID", "61030"}, {"SCHOOL_ID", "5130111"}}),
            "school \"5130111\" is in the LEA directory but not marked as a necessary small school (IsNSS)"},
        {"a basic aid choice row of a district that is none", 3, "ATT_SD_BS", {"ATT_SD_BS", "att_sd_bs", "Att_Sd_Bs"},
            row("ATT_SD_BS", {{"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "0"}}),
            "district \"61010\" is in the LEA directory but not marked as a basic aid choice district (IS_BASIC_AID_CHOICE)"},
        {"an all-charter row of a school not in the directory", 3, "AttCsACD", {"AttCsACD", "ATTCSACD", "attcsacd"},
            row("AttCsACD", {{"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "5139999"}}),
            "school \"5139999\" is not in the LEA directory"},
        {"a SELPA tax line naming no SELPA", 2, "SpEdTaxAlloc", {"SPEDTAXALLOC", "SpEdTaxAlloc", "spedtaxalloc"},
            selpaTax("Nowhere SELPA"), "the SELPA is not in its directory"},
        {"a county auditor's SELPA tax line", 7, "SpEdTaxAlloc", {"SPEDTAXALLOC", "SpEdTaxAlloc", "spedtaxalloc"},
            selpaTax("Marrowmere Regional SELPA"), "a county auditor does not import this program"},
    };
    for (const auto& c : cases) {
        core::gGlobalParam.LogonUserGroup = c.userGroup;
        const auto stored = [&] { return (dump(QLatin1String(c.table)) + dump("LEA_FORMS_STATUS")).join('\n').toStdString(); };
        const std::string before = stored();
        for (const QString& spelling : c.spellings) {
            SCOPED_TRACE(std::string(c.name) + " as " + spelling.toStdString());
            prompter.expect(PromptKind::Message);
            EXPECT_FALSE(exchange::runTextImport(fileOf(spelledAs({headOf(QLatin1String(c.table)), c.line}, spelling)), start));
            ASSERT_FALSE(prompter.prompts().empty());
            EXPECT_EQ(prompter.prompts().back().text.toStdString(),
                      (exchange::importFailureMessage() + "\r\nLine 2: " + c.problem + ".").toStdString());
            EXPECT_EQ(stored(), before);
        }
    }
}

// A key check that asks a mark of the LEA directory (the supplement's
// district and districts of residence, the necessary small school) tells an
// LEA the directory does not hold from one it holds without the mark, and
// names the mark.
TEST_F(TextImportCheck, AKeyCheckOfAMarkNamesTheMarkTheDirectoryDoesNotGive)
{
    logOnAs("Dana Whitfield"); // its files bring in every district of the county
    const auto line = [](const char* table, const QMap<QString, QString>& values) {
        QMap<QString, QString> all{{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_ID", "0"}};
        all.insert(values);
        return lineOf(QLatin1String(table), all);
    };
    // Alder Creek (61010) takes the supplement here; the list of its
    // districts of residence holds Alder Creek, not Brightwater (61020), nor
    // any LEA of county 52.
    execute("UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP = -1 WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");
    const auto supplement = [&line](const char* district, const char* resCounty, const char* resDistrict) {
        return line("ATT_SD_SUPP", {{"SCHOOL_DISTRICT_ID", district}, {"RES_COUNTY_ID", resCounty},
                                    {"RES_SCHOOL_DISTRICT_ID", resDistrict}});
    };
    const auto smallSchool = [&line](const char* district, const char* school) {
        return line("NSS", {{"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school}});
    };
    const QString supplementList = QStringLiteral(
        " is in the LEA directory but not marked as a residence of the attendance supplement (EXCEPTION_ATT_SUPP_LIST)");
    const struct {
        const char* name;
        const char* table;
        QString line;
        QString problem; // empty: the line passes
    } cases[] = {
        {"a supplement district with the mark", "ATT_SD_SUPP", supplement("61010", "51", "61010"), {}},
        {"a supplement district without the mark", "ATT_SD_SUPP", supplement("61040", "51", "61010"),
            "district \"61040\" is in the LEA directory but not marked as taking the attendance supplement "
            "(EXCEPTION_ATT_SUPP)"},
        {"a supplement district the directory holds closed", "ATT_SD_SUPP", supplement("61060", "51", "61010"),
            "district \"61060\" is in the LEA directory but closed for the working year"},
        {"a supplement district the directory does not hold", "ATT_SD_SUPP", supplement("61099", "51", "61010"),
            "district \"61099\" is not in the LEA directory"},
        {"a county of residence off the list", "ATT_SD_SUPP", supplement("61010", "52", "62010"),
            "county of residence \"52\" (RES_COUNTY_ID)" + supplementList},
        {"a county of residence the directory does not hold", "ATT_SD_SUPP", supplement("61010", "59", "61010"),
            "county of residence \"59\" (RES_COUNTY_ID) is not in the LEA directory"},
        {"a district of residence off the list", "ATT_SD_SUPP", supplement("61010", "51", "61020"),
            "district of residence \"61020\" (RES_SCHOOL_DISTRICT_ID)" + supplementList},
        {"a district of residence the directory holds closed", "ATT_SD_SUPP", supplement("61010", "51", "61060"),
            "district of residence \"61060\" (RES_SCHOOL_DISTRICT_ID) is in the LEA directory but closed for the working "
            "year"},
        {"a district of residence the directory does not hold", "ATT_SD_SUPP", supplement("61010", "51", "61099"),
            "district of residence \"61099\" (RES_SCHOOL_DISTRICT_ID) is not in the LEA directory"},
        {"a necessary small school", "NSS", smallSchool("61010", "5130101"), {}},
        {"a school that is no necessary small school", "NSS", smallSchool("61030", "5130111"),
            "school \"5130111\" is in the LEA directory but not marked as a necessary small school (IsNSS)"},
        {"a school the directory does not hold", "NSS", smallSchool("61030", "5130199"),
            "school \"5130199\" is not in the LEA directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = check({headOf(QLatin1String(c.table)), c.line});
        EXPECT_EQ(result.file.has_value(), c.problem.isEmpty()) << result.problem.toStdString();
        EXPECT_EQ(result.problem.toStdString(), c.problem.toStdString());
        EXPECT_EQ(result.failureLine, c.problem.isEmpty() ? 0 : 2);
    }
}

// A county office keeps its SELPA allocations under its own district, each
// row's school the SELPA administrative unit's and its district of
// residence the unit's district: the unit is looked for under the row's own
// district of residence. A row kept under a district, the unit's own among
// them, is refused: no district's list offers the program.
TEST_F(TextImportCheck, ASelpaAllocationsUnitIsLookedForUnderTheRowsOwnDistrictOfResidence)
{
    logOnAs("Dana Whitfield");
    execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, "
            "SELPA_NAME, LEA_TYPE, STAT_TYPE) VALUES (2017, 51, 61010, 5199002, 'Marrowmere', 'Alder Creek Elementary "
            "School District', 'Marrowmere North SELPA', 5, 'OPEN')");
    const char* const regional = "Marrowmere Regional SELPA";
    const char* const north = "Marrowmere North SELPA";
    const auto unitNotFound = [](const char* school, const char* residence) {
        return QStringLiteral("school \"%1\" is not in the LEA directory as a SELPA administrative unit of district of "
                              "residence \"%2\"")
            .arg(QLatin1String(school), QLatin1String(residence));
    };
    struct Row {
        const char* district;
        const char* school;
        const char* residence;
        const char* selpa;
    };
    // The program as the file spells it takes the place of {program}.
    const auto notOffered = [](const char* district) {
        return QStringLiteral("{program} is not a program of LEA 51-%1 for the logged-on user").arg(QLatin1String(district));
    };
    const struct {
        const char* name;
        std::vector<Row> rows;
        qint32 line;     // the line refused (0: the file passes)
        QString problem;
    } cases[] = {
        {"keyed as the screen keeps it", {{"10512", "5199001", "61040", regional}}, 0, {}},
        {"keyed under the unit's district", {{"61040", "5199001", "61040", regional}}, 2, notOffered("61040")},
        {"two units, each under its own district",
            {{"10512", "5199001", "61040", regional}, {"10512", "5199002", "61010", north}}, 0, {}},
        {"a school that is no SELPA unit", {{"10512", "5199099", "61040", regional}}, 2, unitNotFound("5199099", "61040")},
        {"a unit under another unit's district",
            {{"10512", "5199001", "61040", regional}, {"10512", "5199001", "61010", north}}, 3,
            unitNotFound("5199001", "61010")},
        {"a unit under a district that holds none", {{"10512", "5199001", "61020", regional}}, 2,
            unitNotFound("5199001", "61020")},
        {"a row kept under a district that holds no unit", {{"61010", "5199001", "61040", regional}}, 2,
            notOffered("61010")},
        {"a row kept under another unit's district",
            {{"10512", "5199002", "61010", north}, {"61040", "5199002", "61010", north}}, 3, notOffered("61040")},
        {"an empty district of residence", {{"10512", "5199001", "", regional}}, 2,
            QStringLiteral("RES_SCHOOL_DISTRICT_ID is empty, and its table holds no row without it")},
    };
    for (const char* table : {"SpEdTaxAlloc", "SelpaADAAlloc"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(table) + ": " + c.name);
            QStringList lines{headOf(QLatin1String(table))};
            for (const Row& row : c.rows) {
                lines << lineOf(QLatin1String(table),
                    {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_DISTRICT_ID", row.district},
                        {"SCHOOL_ID", row.school}, {"RES_SCHOOL_DISTRICT_ID", row.residence},
                        {"ResSchoolDistName", row.selpa}},
                    "1");
            }
            const auto result = check(lines);
            EXPECT_EQ(result.file.has_value(), c.line == 0) << result.problem.toStdString();
            EXPECT_EQ(result.failureLine, c.line);
            EXPECT_EQ(result.problem.toStdString(),
                QString(c.problem).replace(QStringLiteral("{program}"), QLatin1String(table)).toStdString());
        }
    }
}

// Every program's residence is one the directory holds, as the screen's
// lists offer them: a county of residence the directory holds, and a
// district of residence it holds under that county for the working year (a
// district, or a county office where the list offers one; the ADA transfer
// chooses county offices). Any other refuses the file, naming the line, the
// column and the value, and nothing is written.
TEST_F(TextImportCheck, AResidenceTheDirectoryDoesNotHoldRefusesTheFile)
{
    const auto line = [](const char* table, qint32 period, const char* district, const char* school,
                          const QMap<QString, QString>& values) {
        return QStringList{headOf(QLatin1String(table)), keyedLine(table, period, district, school, values)};
    };
    const QMap<QString, QString> alderCreek{{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61010"}};
    QMap<QString, QString> openEnrollment = alderCreek;
    openEnrollment.insert("OptYes", "1");
    const struct Program {
        const char* table;
        const char* contact;
        qint32 period;
        QStringList file; // an honest file of one line, residing in Alder Creek (61010)
    } programs[] = {
        {"CountyTOLVERNDataAdj", "Dana Whitfield", 2, line("CountyTOLVERNDataAdj", 2, "10512", "0", alderCreek)},
        {"CountyTOLVERNDataAuditAdj", "Dana Whitfield", 3, line("CountyTOLVERNDataAuditAdj", 3, "10512", "0", alderCreek)},
        {"ATT_SD_BAOE", "Dana Whitfield", 2, line("ATT_SD_BAOE", 2, "61030", "0", openEnrollment)},
        {"CharterPhysicalLocation", "Priya Raman", 1, line("CharterPhysicalLocation", 1, "61040", "5130031", alderCreek)},
        {"ADATransfer", nullptr, 1,
            line("ADATransfer", 1, "61010", "0", {{"SelectedCountyID", "51"}, {"SelectedDistrictID", "10512"}, {"SelectedCOE", "1"}})},
    };
    const auto residence = [](const char* column, const char* value) {
        return QStringLiteral("%1 \"%2\" (%3) is not in the LEA directory")
            .arg(QLatin1String(column).startsWith(QLatin1String("RES_COUNTY")) ? "county of residence" : "district of residence",
                QLatin1String(value), QLatin1String(column));
    };
    const struct {
        const Program& program;
        const char* column;
        const char* value;
        QString problem; // empty: the file passes
    } cases[] = {
        {programs[0], "RES_SCHOOL_DISTRICT_ID", "-1", residence("RES_SCHOOL_DISTRICT_ID", "-1")},
        {programs[0], "RES_SCHOOL_DISTRICT_ID", "16", residence("RES_SCHOOL_DISTRICT_ID", "16")},
        {programs[0], "RES_SCHOOL_DISTRICT_ID", "&H10", "the value \"&H10\" of RES_SCHOOL_DISTRICT_ID is not a number"},
        {programs[0], "RES_SCHOOL_DISTRICT_ID", "99", residence("RES_SCHOOL_DISTRICT_ID", "99")},
        {programs[0], "RES_SCHOOL_DISTRICT_ID", "10512", residence("RES_SCHOOL_DISTRICT_ID", "10512")},
        {programs[0], "RES_SCHOOL_DISTRICT_ID", "61060",
            "district of residence \"61060\" (RES_SCHOOL_DISTRICT_ID) is in the LEA directory but closed for the working year"},
        {programs[0], "RES_COUNTY_ID", "-1", residence("RES_COUNTY_ID", "-1")},
        {programs[0], "RES_COUNTY_ID", "99", residence("RES_COUNTY_ID", "99")},
        {programs[0], "RES_COUNTY_ID", "52", residence("RES_SCHOOL_DISTRICT_ID", "61010")},
        // The audit adjustment's list offers the county office of its own county, and other counties' districts.
        {programs[1], "RES_SCHOOL_DISTRICT_ID", "10512", {}},
        {programs[1], "RES_SCHOOL_DISTRICT_ID", "-1", residence("RES_SCHOOL_DISTRICT_ID", "-1")},
        {programs[1], "RES_SCHOOL_DISTRICT_ID", "16", residence("RES_SCHOOL_DISTRICT_ID", "16")},
        {programs[1], "RES_COUNTY_ID", "99", residence("RES_COUNTY_ID", "99")},
        {programs[2], "RES_SCHOOL_DISTRICT_ID", "-1", residence("RES_SCHOOL_DISTRICT_ID", "-1")},
        {programs[2], "RES_SCHOOL_DISTRICT_ID", "16", residence("RES_SCHOOL_DISTRICT_ID", "16")},
        {programs[2], "RES_COUNTY_ID", "99", residence("RES_COUNTY_ID", "99")},
        {programs[3], "RES_SCHOOL_DISTRICT_ID", "-1", residence("RES_SCHOOL_DISTRICT_ID", "-1")},
        {programs[3], "RES_SCHOOL_DISTRICT_ID", "16", residence("RES_SCHOOL_DISTRICT_ID", "16")},
        {programs[3], "RES_COUNTY_ID", "99", residence("RES_COUNTY_ID", "99")},
        {programs[4], "SelectedDistrictID", "10520", "county office \"10520\" (SelectedDistrictID) is not in the LEA directory"},
        {programs[4], "SelectedDistrictID", "-1", "county office \"-1\" (SelectedDistrictID) is not in the LEA directory"},
        {programs[4], "SelectedDistrictID", "61010", "county office \"61010\" (SelectedDistrictID) is not in the LEA directory"},
        {programs[4], "SelectedCountyID", "99", "county \"99\" (SelectedCountyID) is not in the LEA directory"},
    };
    for (const Program& program : programs) {
        SCOPED_TRACE(program.table);
        actAs(program.contact);
        core::gGlobalParam.ReportPeriod = program.period;
        const auto honest = check(program.file);
        EXPECT_TRUE(honest.file) << honest.problem.toStdString();
    }
    // Another county's district, and its county office, for the audit adjustment and the transfer.
    actAs("Dana Whitfield");
    core::gGlobalParam.ReportPeriod = 3;
    const QString audit = programs[1].file[1];
    EXPECT_TRUE(check({programs[1].file[0], withValue(withValue(audit, "RES_COUNTY_ID", "52"), "RES_SCHOOL_DISTRICT_ID", "62010")}).file);
    EXPECT_EQ(check({programs[1].file[0], withValue(withValue(audit, "RES_COUNTY_ID", "52"), "RES_SCHOOL_DISTRICT_ID", "10520")})
                  .problem.toStdString(),
        residence("RES_SCHOOL_DISTRICT_ID", "10520").toStdString());
    actAs(nullptr);
    core::gGlobalParam.ReportPeriod = 1;
    const QString transfer = programs[4].file[1];
    EXPECT_TRUE(check({programs[4].file[0], withValue(withValue(transfer, "SelectedCountyID", "52"), "SelectedDistrictID", "10520")}).file);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program.table) + " " + c.column + " " + c.value);
        actAs(c.program.contact);
        core::gGlobalParam.ReportPeriod = c.program.period;
        QStringList file = c.program.file;
        file[1] = withValue(file[1], c.column, c.value);
        if (c.problem.isEmpty()) {
            const auto result = check(file);
            EXPECT_TRUE(result.file) << result.problem.toStdString();
            continue;
        }
        expectRefusedWritingNothing(file, 2, c.problem, {QLatin1String(c.program.table)});
    }
}

// A refusal names the line it is about and the LEA or value that broke the
// rule: the first line of a district of only grade S class size lines, a
// school the directory holds closed, a cost pool LEA of another SELPA
// location.
TEST_F(TextImportCheck, ARefusalNamesTheLineAndWhatItRefused)
{
    execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, "
            "SCHOOL_NAME, LEA_TYPE, CHARTER_ID, IsNSS, STAT_TYPE) VALUES (2017, 51, 61010, 5130991, 'Marrowmere', "
            "'Alder Creek Elementary School District', 'Old Quarry School', 4, 'N', -1, 'CLOSED')");
    const struct {
        const char* name;
        const char* contact; // null: the fixture's user of Alder Creek (61010)
        qint32 period;
        const char* table;
        QStringList lines;
        qint32 line;
        const char* problem;
    } cases[] = {
        {"a class size file with a district of only grade S lines", nullptr, 2, "BRL_SD_CSP_NEW",
            {cspLine("K", "1", "20", "3", "0.5"), cspLine("S", "1", "20", "3", "0.5", "0", "2", "61020"),
                cspLine("S", "1", "20", "3", "0.5", "0", "2", "61020")},
            3, "district 61020 reports only grade S lines and is no small school district"},
        {"a small school the directory holds closed", nullptr, 2, "NSS",
            {p2Line("NSS", {{"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "5130991"}})}, 2,
            "school \"5130991\" is in the LEA directory but closed for the working year"},
        {"a cost pool LEA of another SELPA location", "Helen Stroud", 3, "SeCostPool",
            {lineOf("SECOSTPOOL", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "3"}, {"COUNTY_ID", "51"},
                                   {"SCHOOL_DISTRICT_ID", "61010"}, {"SCHOOL_ID", "0"}, {"SelpaLocation", "52"},
                                   {"Name", "Bayleaf Learning Center"}, {"LicenseNumber", "NPS-1001"}, {"UserAdded", "0"},
                                   {"PELDRINStudentID", "S1"}})},
            2, "the LEA 51-61010 of SELPA location \"52\" (SelpaLocation) is not in the LEA directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        actAs(c.contact);
        core::gGlobalParam.ReportPeriod = c.period;
        expectRefusedWritingNothing(QStringList{headOf(QLatin1String(c.table))} + c.lines, c.line,
            QLatin1String(c.problem), {QLatin1String(c.table)});
    }
}

// An honest file whose program is spelled in another case imports what the
// same file spelled as the forms catalogue spells it imports: the same rows,
// status row and log. A county office's all-charter rows keep the district
// each row names for the check of its school.
TEST_F(TextImportCheck, AProgramSpelledInAnyCaseImportsTheSameRowsStatusAndLog)
{
    const auto charter = lineOf("AttCsACD", {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"},
                                             {"SCHOOL_DISTRICT_ID", "61050"}, {"SCHOOL_ID", "5130061"},
                                             {"RegularADA_GradesTKTO3_Res", "12.5"}});
    const struct {
        qint32 userGroup;
        const char* table;
        QStringList spellings; // the first as the forms catalogue spells the program
        QStringList lines;
    } cases[] = {
        {3, "BRL_SD_CSP_NEW", {"BRL_SD_CSP_NEW", "brl_sd_csp_new", "Brl_Sd_Csp_New"},
            {cspLine("O", "1", "20", "2", "0.5"), cspLine("S", "1", "20", "3", "0.5", "5130041")}},
        {2, "AttCsACD", {"ATTCSACD", "AttCsACD", "attcsacd"}, {charter}},
    };
    for (const auto& c : cases) {
        core::gGlobalParam.LogonUserGroup = c.userGroup;
        const QString table = QLatin1String(c.table);
        std::optional<QString> firstLog;
        std::string firstRows;
        for (const QString& spelling : c.spellings) {
            SCOPED_TRACE(spelling.toStdString());
            execute("DELETE FROM " + table);
            execute("DELETE FROM LEA_FORMS_STATUS");
            const std::optional<QString> log
                = exchange::runTextImport(fileOf(spelledAs(QStringList{headOf(table)} + c.lines, spelling)), start);
            ASSERT_TRUE(log);
            const std::string rows = (dump(table) + dump("LEA_FORMS_STATUS")).join('\n').toStdString();
            if (!firstLog) {
                ASSERT_EQ(dump(table).size(), c.lines.size());
                ASSERT_EQ(dump("LEA_FORMS_STATUS").size(), 1);
                firstLog = log;
                firstRows = rows;
                continue;
            }
            EXPECT_EQ(log->toStdString(), firstLog->toStdString());
            EXPECT_EQ(rows, firstRows);
        }
    }
}

// UserAdded of a cost pool line is a Yes/No column, read from the words the
// text export writes or from the numbers the column stores: a provider taken
// from the directory passes and is imported, one the user added is refused,
// the reason naming the column and the value read.
TEST_F(TextImportCheck, ACostPoolLineIsRefusedOnlyForAProviderTheUserAdded)
{
    logOnAs("Helen Stroud"); // the Marrowmere Regional SELPA's contact
    core::gGlobalParam.ReportPeriod = 3;
    const struct {
        const char* userAdded;
        const char* refusal; // none: the line is imported
    } cases[] = {
        {"0", nullptr},
        {"False", nullptr},
        {"True", "UserAdded is True: the provider was added by the user"},
        {"-1", "UserAdded is True: the provider was added by the user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userAdded);
        execute("DELETE FROM SeCostPool");
        execute("DELETE FROM LEA_FORMS_STATUS");
        const QString line = lineOf("SECOSTPOOL",
            {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "3"}, {"COUNTY_ID", "51"}, {"SCHOOL_DISTRICT_ID", "61040"},
                {"SCHOOL_ID", "5199001"}, {"SelpaLocation", "51"}, {"Name", "Bayleaf Learning Center"},
                {"LicenseNumber", "NPS-1001"}, {"UserAdded", c.userAdded}, {"StudentBirthDate", "03/14/2004"},
                {"PELDRINStudentID", "ab12"}, {"TotalNonPubSinglePlace", "1200"}});
        const QString file = fileOf({headOf("SeCostPool"), line});
        if (c.refusal) {
            prompter.expect(PromptKind::Message);
            EXPECT_FALSE(exchange::runTextImport(file, start));
            ASSERT_FALSE(prompter.prompts().empty());
            EXPECT_EQ(prompter.prompts().back().text.toStdString(),
                      (exchange::importFailureMessage() + "\r\nLine 2: " + c.refusal + ".").toStdString());
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM SeCostPool").toLong(), 0);
        } else {
            const std::optional<QString> log = exchange::runTextImport(file, start);
            ASSERT_TRUE(log);
            EXPECT_TRUE(log->contains("Number of Records Copied      = 1")) << log->toStdString();
            EXPECT_EQ(scalar("SELECT quote(UserAdded) FROM SeCostPool WHERE PELDRINStudentID = 'ab12'").toString(), "0");
            EXPECT_EQ(scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 100").toLong(), 1);
        }
    }
}

// A district user's charter-school rows are held against the district it
// logged on for, not the district of the row it highlighted last.
TEST_F(TextImportCheck, ADistrictUsersSchoolsAreThoseOfItsOwnDistrict)
{
    core::gGlobalParam.LogonDistrictID = 61050;
    core::gGlobalParam.DistrictID = 61010; // a row of the SELPA list was highlighted
    const auto line = [](const char* school) {
        return lineOf(QStringLiteral("AttCsACD"),
            {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_DISTRICT_ID", "61050"},
                {"SCHOOL_ID", school}});
    };
    const auto own = check({headOf("AttCsACD"), line("5130061")});
    EXPECT_TRUE(own.file) << own.problem.toStdString();
    const auto highlighted = check({headOf("AttCsACD"), line("5130041")});
    EXPECT_FALSE(highlighted.file);
    EXPECT_TRUE(highlighted.problem.contains("5130041") && highlighted.problem.contains("is not in the LEA directory"))
        << highlighted.problem.toStdString();
}

// An amount of a column of ten characters' bound takes at most ten
// characters before its point (its sign included), whatever it looks like.
TEST_F(TextImportCheck, AmountsLongerThanTheirColumnsBoundRefuseTheFile)
{
    logOnAs("Dana Whitfield"); // its files bring in every district of the county
    const struct {
        const char* amount;
        bool passes;
    } cases[] = {
        {"1234567890.25", true}, {"-123456789", true}, {"12345678901", false}, {"-1234567890", false},
        {"1e29", false}, {"123456789012345678901234567890", false},
    };
    for (const auto& c : cases) {
        const QString line = lineOf(QStringLiteral("ATT_SD_BAOE"),
            {{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_DISTRICT_ID", "61030"},
                {"SCHOOL_ID", "0"}, {"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61010"}, {"OptYes", "1"},
                {"RegularADA_Grades4TO6", c.amount}});
        const auto result = check({headOf("ATT_SD_BAOE"), line});
        EXPECT_EQ(result.file.has_value(), c.passes) << c.amount << ": " << result.problem.toStdString();
        if (!c.passes) {
            EXPECT_EQ(result.problem, QStringLiteral("the value \"%1\" of RegularADA_Grades4TO6 has more than 10 characters "
                                                     "before its decimal point, its sign counted").arg(c.amount));
            EXPECT_EQ(result.failureLine, 2);
        }
    }
}

// A refusal quotes what the file holds at a readable length, its first
// characters and then how many it has, every character that would break the
// message's lines or turn the text after it around escaped as \\xHH or
// \\uHHHH: wherever the check names a value of the file.
TEST_F(TextImportCheck, ARefusalQuotesTheFileShortAndEscaped)
{
    const QString megabyte(1 << 20, QLatin1Char('A'));
    const QString first = QString(platform::MostQuotedCharacters - 1, QLatin1Char('A')) + QChar(0x2026);
    const QString good = cspLine("K", "1", "20", "3", "0.5");
    const struct {
        const char* name;
        QStringList lines;
        qint32 line;
        QString problem;
    } cases[] = {
        {"a program name of 1 MB", {megabyte + QStringLiteral(",A"), megabyte + QStringLiteral(",1")}, 1,
            QLatin1Char('"') + first + QStringLiteral("\" (1048576 characters) is not a program of this installation")},
        {"a district id of 1 MB", cspFile({QString(good).replace("61010", megabyte)}), 2,
            QStringLiteral("the value \"") + first + QStringLiteral("\" (1048576 characters) of SCHOOL_DISTRICT_ID is not a number")},
        {"a grade of 1 MB", cspFile({cspLine(megabyte, "1", "20", "3", "0.5")}), 2,
            QStringLiteral("the grade \"") + first + QStringLiteral("\" (1048576 characters) is none of O, K, F, S")},
        {"a right-to-left override in a value", cspFile({cspLine("K", "1", QString::fromUtf8("\u202E02"), "3", "0.5")}), 2,
            QStringLiteral("the value \"\\u202E02\" does not fit the column AVG_CLASS_ENROLL_SIZE")},
        {"control characters in a value", cspFile({cspLine("K", "1", QStringLiteral("2\t\a\x1b\x7f\u0085" "0"), "3", "0.5")}), 2,
            QStringLiteral("the value \"2\\x09\\x07\\x1B\\x7F\\u00850\" does not fit the column AVG_CLASS_ENROLL_SIZE")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const exchange::TextCheckResult result = check(c.lines);
        EXPECT_FALSE(result.file);
        EXPECT_EQ(result.failureLine, c.line);
        EXPECT_EQ(result.problem.toStdString(), c.problem.toStdString());
        EXPECT_LE(exchange::refusalMessage(result).size(), exchange::importFailureMessage().size() + 300);
    }
}

// Each amount of the program's rows takes as many characters before its
// point as its column's bound (the widest its boxes and totals store), a
// negative one its sign among them, and refuses one character more: the
// district's basic aid lines (ten characters, the total eleven) and the
// county office's tax lines (thirteen, the totals fourteen).
TEST_F(TextImportCheck, EachAmountTakesItsColumnsBoundAndRefusesOneCharacterMore)
{
    logOnAs("Dana Whitfield"); // its files bring in every district of the county
    const QMap<QString, QString> lea{{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", "2"}, {"COUNTY_ID", "51"}, {"SCHOOL_ID", "0"}};
    const auto with = [&lea](const QMap<QString, QString>& values) {
        QMap<QString, QString> all = lea;
        all.insert(values);
        return all;
    };
    const struct {
        const char* table;
        QMap<QString, QString> values; // a line that passes
    } programs[] = {
        {"ATT_SD_BAOE", with({{"SCHOOL_DISTRICT_ID", "61030"}, {"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61010"},
                                {"OptYes", "1"}})},
        {"TAX", with({{"SCHOOL_DISTRICT_ID", "10512"}, {"TaxType", "1"}, {"RES_COUNTY_ID", "51"},
                     {"RES_SCHOOL_DISTRICT_ID", "61020"}})},
        {"TAXMISC", with({{"PERIOD_ID", "3"}, {"SCHOOL_DISTRICT_ID", "10512"}, {"RES_COUNTY_ID", "51"},
                         {"RES_SCHOOL_DISTRICT_ID", "61020"}})},
    };
    const qint32 period = core::gGlobalParam.ReportPeriod;
    for (const auto& program : programs) {
        const QString table = QLatin1String(program.table);
        core::gGlobalParam.ReportPeriod = program.values.value(QStringLiteral("PERIOD_ID")).toInt();
        const auto passing = check({headOf(table), lineOf(table, program.values)});
        ASSERT_TRUE(passing.file) << program.table << ": " << passing.problem.toStdString();
        int amounts = 0;
        for (const auto& column : platform::db::Catalog(core::gAdoUtils->Conn()).columns(table)) {
            if (!core::isAmountColumn(column) || program.values.contains(column.name))
                continue;
            ++amounts;
            const qsizetype bound = core::amountWholeCharacters(table, column.name);
            for (const bool negative : {false, true}) {
                const QString sign = negative ? QStringLiteral("-") : QString();
                // A fraction where the column's boxes take one.
                const QString point = core::isWholeNumberColumn(table, column.name) ? QString() : QStringLiteral(".25");
                const QString at = sign + QString(bound - sign.size(), QLatin1Char('9')) + point;
                const QString beyond = sign + QString(bound + 1 - sign.size(), QLatin1Char('9'));
                for (const QString& amount : {at, beyond}) {
                    QMap<QString, QString> values = program.values;
                    values.insert(column.name, amount);
                    const auto result = check({headOf(table), lineOf(table, values)});
                    SCOPED_TRACE(table.toStdString() + " " + column.name.toStdString() + " " + amount.toStdString());
                    EXPECT_EQ(result.file.has_value(), amount == at) << result.problem.toStdString();
                    if (amount == beyond) {
                        EXPECT_EQ(result.problem, QStringLiteral("the value \"%1\" of %2 has more than %3 characters "
                                                                 "before its decimal point, its sign counted")
                                                      .arg(beyond, column.name)
                                                      .arg(bound));
                    }
                }
            }
        }
        EXPECT_GT(amounts, 0) << program.table;
    }
    core::gGlobalParam.ReportPeriod = period;
}

// Valid files, mutated byte by byte: the check pass never fails other than
// by refusing, and a file it accepts holds only rows of its own lines.
TEST_F(TextImportCheck, MutatedFilesAreRefusedOrReadWithoutFault)
{
    infantProgram();
    const std::vector<QStringList> seeds = {
        cspFile({cspLine("K", "1", "20", "3", "0.5"), cspLine("F", "0", "255", "0", "1.5"), "End"}),
        {headOf("INFANTFUNDING"), infantLine(), "End", headOf("InfantFundingAllocation"), allocationLine("5"), "End",
         headOf("InfantFundingTransfer"), transferLine("1")},
    };
    const QByteArray alphabet(",\r\n 0123456789.-EndKXS_\xe9", 25);
    std::mt19937 random(20171201);
    QElapsedTimer clock;
    clock.start();
    int accepted = 0;
    for (int round = 0; round < 400 && clock.elapsed() < 4000; ++round) {
        QByteArray bytes = seeds[size_t(round) % seeds.size()].join("\r\n").toLatin1();
        const int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const int at = int(random() % quint32(bytes.size() + 1));
            const char c = alphabet[int(random() % quint32(alphabet.size()))];
            switch (random() % 3) {
            case 0:
                if (at < bytes.size())
                    bytes[at] = c;
                break;
            case 1:
                bytes.insert(at, c);
                break;
            default:
                bytes.remove(at, 1);
            }
        }
        QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
        for (QString& line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const auto fields = exchange::splitFields(line, exchange::TextDelimiter);
            if (!exchange::isBlankText(line)) {
                ASSERT_EQ(qint32(fields.size()), exchange::CountColumns(line, exchange::TextDelimiter)) << line.toStdString();
            }
        }
        exchange::TextCheckResult result;
        ASSERT_NO_THROW(result = check(lines)) << bytes.toStdString();
        if (result.file) {
            ++accepted;
            EXPECT_LE(result.file->main.rows.size(), size_t(lines.size())) << bytes.toStdString();
        } else {
            EXPECT_FALSE(result.problem.isEmpty()) << bytes.toStdString();
        }
    }
    EXPECT_GT(accepted, 0); // some mutations keep a file valid: the pass was reached beyond the head line
}

} // namespace
