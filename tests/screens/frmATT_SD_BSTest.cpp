#include "screens/district/ATT_SD_BS/frmATT_SD_BS.h"
#include "screens/district/ATT_SD_BS/rptATT_SD_BS.h"
#include "screens/district/ATT_SD_SUPP/rptATT_SD_SUPP.h"

#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::district::frmATT_SD_BS;
using tests::shownValue;
using tests::typeInto;

const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");

// Brightwater Elementary (kindergarten to grade 6), a basic aid district
// taking choice pupils from any district whose grades meet its own, reports
// at P-2. The county office's user highlights it in the main window's list
// of districts, from which the screen takes its district.
class frmATT_SD_BSTest : public tests::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        main().mnuLEA_SD_Click();
        activateLea(QStringLiteral("Brightwater Elementary School District"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("ATT_SD_BS"), {51, 61020, 0});
        execute(QStringLiteral("UPDATE KIV_LEAS SET is_basic_aid_CHOICE = 1 WHERE COUNTY_ID = 51 AND "
                               "SCHOOL_DISTRICT_ID = 61020"));
    }

    std::unique_ptr<frmATT_SD_BS> openEmpty()
    {
        prompter.expect(PromptKind::Message);
        auto screen = ProgramFixture::openScreen<frmATT_SD_BS>();
        EXPECT_EQ(tests::messagesOf(prompter).value(prompter.prompts().size() - 1), AddNewPrompt);
        return screen;
    }

    void addRecord(frmATT_SD_BS& screen, const QString& district)
    {
        tests::answerNewRecordDialog(QStringLiteral("Marrowmere"), district);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD_BS")).toLong(); }

    // A column of the basic aid district's record for a district of residence.
    Value stored(qint32 residence, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM ATT_SD_BS WHERE COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61020 "
                                     "AND RES_SCHOOL_DISTRICT_ID = ?")
                          .arg(column),
            {residence});
    }

    // Both court-order districts added, typed and saved; the second shown.
    std::unique_ptr<frmATT_SD_BS> openWithTwoRecords()
    {
        auto screen = openEmpty();
        if (!screen)
            return nullptr;
        addRecord(*screen, AlderCreek);
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("1.25"));
        typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("2.5"));
        typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("10"));
        screen->cmdRecalculate->click();
        addRecord(*screen, QuarryHill);
        for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"})
            typeInto(*screen, QStringLiteral("CommDaySchool_") + QLatin1String(span), QStringLiteral("1"));
        typeInto(*screen, QStringLiteral("ADA_TransK"), QStringLiteral("0.5"));
        screen->cmdRecalculate->click();
        return screen;
    }
};

} // namespace

TEST_F(frmATT_SD_BSTest, AddsDistrictsOfResidenceAndSavesTheirTotals)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ "
        u"Brightwater Elementary School District");
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    EXPECT_EQ(stored(61010, QStringLiteral("RES_SCHOOL_DISTRICT_NAME")).toString(), AlderCreek);
    EXPECT_EQ(stored(61010, QStringLiteral("RegularADA_Total")).toDouble(), 13.75);
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Grades9TO12")).toDouble(), 10.0);
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Total")).toDouble(), 13.75);
    EXPECT_EQ(stored(61040, QStringLiteral("CommDaySchool_Total")).toDouble(), 4.0);
    EXPECT_EQ(stored(61040, QStringLiteral("ADATotal_Total")).toDouble(), 4.0);
    EXPECT_EQ(stored(61040, QStringLiteral("ADA_TransK")).toDouble(), 0.5);
    // Whatever the span, the span boxes stay open and the totals closed.
    EXPECT_TRUE(tests::boxOf(*screen, QStringLiteral("RegularADA_Grades9TO12"))->isEnabled());
    EXPECT_FALSE(tests::boxOf(*screen, QStringLiteral("RegularADA_Total"))->isEnabled());

    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("LBLRESSCHOOLDISTID")), u"61010");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Total")), 13.75);
    EXPECT_TRUE(prompter.scriptDone());
    // The status row of the screen counts its records.
    EXPECT_EQ(statusValue(22, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_EQ(statusValue(22, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
}

TEST_F(frmATT_SD_BSTest, CheckSaveRecordsAFailingSectionBRuleAndPassesWhenMended)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    screen->cmdMoveFirst->click();
    // Continuation ADA above line A-1's 9-12 figure fails its rule.
    typeInto(*screen, QStringLiteral("ADA_Continuation"), QStringLiteral("25"));
    screen->cmdEditCheck->click();
    EXPECT_EQ(shownErrorReports.size(), 1u);
    EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 0);
    EXPECT_EQ(stored(61010, QStringLiteral("ADA_Continuation")).toDouble(), 25.0);
    EXPECT_EQ(statusValue(22, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_EQ(statusValue(22, QStringLiteral("NUM_ERROR")).toLong(), 1);

    typeInto(*screen, QStringLiteral("ADA_Continuation"), QStringLiteral("5"));
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
}

TEST_F(frmATT_SD_BSTest, DeletesTheRecordShownAndAsksBeforeClosingWithChanges)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("COUNT(*)")).toLong(), 1);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");

    typeInto(*screen, QStringLiteral("ADA_Opportunity"), QStringLiteral("2"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
    EXPECT_EQ(stored(61010, QStringLiteral("ADA_Opportunity")).toDouble(), 2.0);
}

TEST_F(frmATT_SD_BSTest, PrintsOneBlockPerDistrictOfResidenceWithItsOtherLines)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    const QString text = print(*screen);
    EXPECT_EQ(text.count(QStringLiteral("District of Residence")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Basic Aid School District Report of Choice and Court-Ordered Voluntary Pupil Transfer ADA"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"District: Brightwater Elementary School District")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"CDS CODE 51 61020")) << text.toStdString();
    EXPECT_TRUE(text.contains(AlderCreek)) << text.toStdString();
    EXPECT_TRUE(text.contains(QuarryHill)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"13.75")) << "Alder Creek's A-1 total";
    EXPECT_TRUE(text.contains(u"Transitional Kindergarten")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"B-3")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"0.50")) << "Quarry Hill's transitional kindergarten ADA";
}

TEST_F(frmATT_SD_BSTest, EveryFieldOfTheResidenceReportsIsAColumnOfItsTable)
{
    const struct {
        const platform::report::ReportLayout& layout;
        const char* table;
    } cases[] = {
        {screens::district::rptATT_SD_BSLayout(), "ATT_SD_BS"},
        {screens::district::rptATT_SD_SUPPLayout(), "ATT_SD_SUPP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        QStringList columns;
        auto info = core::gAdoUtils->Conn().query(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(c.table)));
        for (; !info->eof(); info->moveNext())
            columns << info->value(QStringLiteral("name")).toString().toUpper();
        int bound = 0;
        for (const auto& section : c.layout.sections) {
            for (const auto& control : section.controls) {
                if (control.kind != platform::report::ControlKind::Field)
                    continue;
                ++bound;
                EXPECT_TRUE(columns.contains(control.dataField.toUpper())) << control.dataField.toStdString();
            }
        }
        EXPECT_GT(bound, 0);
    }
}
