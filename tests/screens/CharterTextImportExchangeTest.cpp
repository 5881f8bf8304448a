// A charter school's programs imported from a text data file by the school's
// own user, passed by the screen's Check/Save, exported certified and
// imported into a fresh installation of the county office, or exported as a
// text data file and imported into a fresh installation of the school.
#include "core/Globals.h"
#include "exchange/text_export/AsciiDataExport.h"
#include "exchange/text_import/TextImportRun.h"
#include "platform/db/Catalog.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/screens/CertifiedExchangeFixture.h"
#include "tests/screens/CharterStatusAnswers.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace {

using platform::ui::PromptKind;

const QString PassedCheck = QStringLiteral("The data has passed the edit check process");

// A charter program as the school's own user keeps it, at P-2.
struct CharterProgram {
    const char* form;
    qint32 formNo;
    const char* contact; // the school's own user
    qint32 district;
    qint32 school;
    QMap<QString, QString> values; // a site-based school's: its ADA all classroom-based
    QString further = {};          // a row of a further table the screen's checks ask for
};

// The school's status row of the program: its count, errors and certificate number.
QString statusOf(const CharterProgram& c)
{
    return QStringLiteral("(SELECT FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, NUM_RECORD, "
                          "NUM_ERROR, CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = %1 AND SCHOOL_ID = %2)")
        .arg(c.formNo)
        .arg(c.school);
}

// The block grant is not in use in 2017 but where a test puts it in use.
constexpr qint32 BlockGrantFormNo = 45;
const QString BlockGrantInUse = QStringLiteral("UPDATE OZR_MULV_FORMS SET FY_2017 = 'Y' WHERE FORM_NAME = 'ATT_CS_BG_U'");

// The screen's save adds the school's own row (type 2) beside the line.
const CharterProgram BlockGrant = {"ATT_CS_BG_U", 45, "Priya Raman", 61040, 5130031,
    {{"RES_COUNTY_ID", "51"}, {"RES_SCHOOL_DISTRICT_ID", "61010"}, {"TYPE", "1"}, {"FORM_NO", "45"}, {"Kinder1", "2"}}};

const CharterProgram CharterPrograms[] = {
    {"CHARTERTOLVERNDATAADJ", 516, "Rafael Okonkwo", 10512, 5130021, {{"InformationDayEnrollment", "125"}}},
    {"ATTCS", 507, "Priya Raman", 61040, 5130031,
        {{"RegularADA_GradesTKTO3", "12.25"}, {"RegularADA_GradesTKTO3_CB", "12.25"}, {"SiteType", "Site-based"}}},
    {"ATTCSFUNDADA", 512, "Rafael Okonkwo", 10512, 5130021,
        {{"CountyCommunitySchools_GradesTKTO3", "3.5"}, {"CountyCommunitySchools_GradesTKTO3_CB", "3.5"}},
        QStringLiteral("INSERT INTO AttCsFundADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                       "SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName, "
                       "CountyCommunitySchools_GradesTKTO3, CountyCommunitySchools_GradesTKTO3_CB) VALUES (2017, 2, 51, "
                       "10512, 5130021, 51, 61010, 'Marrowmere', 'Alder Creek', 3.5, 3.5)")},
    {"ATTCOECS", 511, "Rafael Okonkwo", 10512, 5130021, {{"ProbationElementary", "4.5"}, {"ProbationElementary_CB", "4.5"}}},
    {"ATTCSACD", 41, "Ines Halvorsen", 61050, 5130061,
        {{"RegularADA_GradesTKTO3_Res", "7.5"}, {"RegularADA_GradesTKTO3_CB_Res", "7.5"}}},
    BlockGrant,
};

class CharterSchoolExchange : public tests::CertifiedExchangeFixture {
protected:
    // The program's line brought in from a text data file by the school's
    // own user, then the user's Check/Save on the screen, as before every
    // export: the rows and the status row are the screen's.
    void importAndCheck(const CharterProgram& c)
    {
        const QString form = QLatin1String(c.form);
        if (c.formNo == BlockGrantFormNo)
            execute(BlockGrantInUse); // the main window lists it, so its file comes in
        logOnAs(QLatin1String(c.contact));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(form, {51, c.district, c.school});
        // The school's charter status, which the attendance screens read.
        tests::storeCharterStatus(*this, 2017, 2, 51, c.district, c.school, {});
        QMap<QString, QString> values = c.values;
        values.insert("FISCAL_YEAR", "2017");
        values.insert("PERIOD_ID", "2");
        values.insert("COUNTY_ID", "51");
        values.insert("SCHOOL_DISTRICT_ID", QString::number(c.district));
        values.insert("SCHOOL_ID", QString::number(c.school));
        const std::optional<QString> log = exchange::runTextImport(fileOf(form, values));
        ASSERT_TRUE(log);
        ASSERT_TRUE(log->contains("Number of Records Copied      = 1")) << log->toStdString();
        if (!c.further.isEmpty())
            execute(c.further);

        auto screen = openScreen<entry::EntryForm>();
        ASSERT_TRUE(screen);
        const size_t shown = prompter.prompts().size();
        prompter.expect(PromptKind::Message);
        check(*screen);
        ASSERT_TRUE(shownErrorReports.empty()) << shownErrorReports.back().join(u'\n').toStdString();
        ASSERT_EQ(prompter.prompts().size(), shown + 1);
        ASSERT_EQ(prompter.prompts().back().text, PassedCheck);
        screen->close();
        ASSERT_EQ(rowsOf(installation.databasePath(), statusOf(c)).size(), 1);
    }

    // A text data file of one line of the program: the values given by
    // column, every other column empty.
    QString fileOf(const QString& form, const QMap<QString, QString>& values)
    {
        QStringList head{form};
        QStringList line{form};
        for (const platform::db::ColumnInfo& column : platform::db::Catalog(core::gAdoUtils->Conn()).columns(form)) {
            head << column.name;
            QString value;
            for (auto it = values.begin(); it != values.end(); ++it) {
                if (it.key().compare(column.name, Qt::CaseInsensitive) == 0)
                    value = it.value();
            }
            line << value;
        }
        const QString path = files.filePath(form + QStringLiteral(".txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((head.join(u',') + QStringLiteral("\r\n") + line.join(u',') + QStringLiteral("\r\n")).toLatin1());
        return path;
    }

    QTemporaryDir files;
};

class CharterTextImportExchange : public CharterSchoolExchange, public ::testing::WithParamInterface<CharterProgram> {};

// The school's rows, their keys and the status row (its count, errors and
// certificate number) come in at the county office as the school keeps them.
TEST_P(CharterTextImportExchange, ACharterSchoolsImportedProgramGoesThroughTheCertifiedExportToItsCountyOffice)
{
    const CharterProgram& c = GetParam();
    const QString form = QLatin1String(c.form);
    const QString status = statusOf(c);
    ASSERT_NO_FATAL_FAILURE(importAndCheck(c));

    const QString certified
        = exportCertified(c.formNo, {tests::leaListRow(installation.databasePath(), c.district, c.school)});
    ASSERT_FALSE(certified.isEmpty());
    logOnAs(QStringLiteral("Dana Whitfield"));
    setPeriod(2, QStringLiteral("2"));
    const QString countyOffice = importCertified(certified);
    const QString table = QStringLiteral("(SELECT * FROM %1 WHERE SCHOOL_ID = %2)").arg(form).arg(c.school);
    EXPECT_EQ(rowsOf(countyOffice, table), rowsOf(installation.databasePath(), table));
    const QString keys = QStringLiteral("(SELECT CERT_KEY AS KEPT FROM %1 WHERE SCHOOL_ID = %2)").arg(form).arg(c.school);
    EXPECT_EQ(rowsOf(countyOffice, keys), rowsOf(installation.databasePath(), keys));
    EXPECT_EQ(rowsOf(countyOffice, status), rowsOf(installation.databasePath(), status));
}

INSTANTIATE_TEST_SUITE_P(Programs, CharterTextImportExchange, ::testing::ValuesIn(CharterPrograms),
    [](const ::testing::TestParamInfo<CharterProgram>& info) { return std::string(info.param.form); });

// The block grant's own text export, its line and the school's row of type 2
// as the screen's Check/Save leaves them, comes into a fresh installation of
// the school with the screen's status row: the line counted and numbered,
// the school's row none of them.
TEST_F(CharterSchoolExchange, TheBlockGrantsOwnTextExportComesInWithItsScreensStatusRow)
{
    ASSERT_NO_FATAL_FAILURE(importAndCheck(BlockGrant));
    const QString rows = QStringLiteral("ATT_CS_BG_U");
    const QStringList stored = rowsOf(installation.databasePath(), rows);
    ASSERT_EQ(stored.size(), 2);
    // The line's key, which its number is made of (the import keys the school's row afresh).
    const QString lineKeys = QStringLiteral("(SELECT CERT_KEY AS KEPT FROM ATT_CS_BG_U WHERE TYPE <> 2)");
    const QStringList keys = rowsOf(installation.databasePath(), lineKeys);
    const QStringList status = rowsOf(installation.databasePath(), statusOf(BlockGrant));
    ASSERT_EQ(scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 45").toLong(), 1);

    exchange::AsciiExportRequest request;
    request.displayName = QStringLiteral("Attendance Charter School Block Grant");
    request.formCode = QLatin1String(BlockGrant.form);
    request.formNo = BlockGrant.formNo;
    request.leas = {tests::leaListRow(installation.databasePath(), BlockGrant.district, BlockGrant.school)};
    request.year = 2017;
    request.period = 2;
    request.userGroup = core::gGlobalParam.LogonUserGroup;
    request.path = files.filePath(QStringLiteral("exported.txt"));
    ASSERT_TRUE(exchange::ExportAsciiFile(core::gAdoUtils->Conn(), request).rowsExported);
    const QString imported = intoAnotherInstallation([&] {
        core::gAdoUtils->Conn().execute(BlockGrantInUse);
        const std::optional<QString> log = exchange::runTextImport(request.path);
        ASSERT_TRUE(log);
        EXPECT_TRUE(log->contains("Number of Records Copied      = 2")) << log->toStdString();
    });
    EXPECT_EQ(rowsOf(imported, rows), stored);
    EXPECT_EQ(rowsOf(imported, lineKeys), keys);
    EXPECT_EQ(rowsOf(imported, statusOf(BlockGrant)), status);
}

} // namespace
