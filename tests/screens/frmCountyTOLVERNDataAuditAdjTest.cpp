/*
 * Drives the county office's audit adjustment screen, where the residence of the record on show
 * decides which count boxes are open. The county office's own row opens the county lines, and a
 * district's row opens the district line. The tests add records through the dialog, save, move and
 * delete, and then compare the boxes with the stored rows and the shared status row. A save also
 * records the form as checked, so the separate check command stays disabled, and a delete that
 * leaves records keeps the earlier error counts.
 */
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/frmCountyTOLVERNDataAuditAdj.h"

#include "core/Globals.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QAction>
#include <QDir>
#include <QPushButton>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmCountyTOLVERNDataAuditAdj;
using tests::typeInto;

const QString Marrowmere = QStringLiteral("Marrowmere");
const QString CountyOffice = QStringLiteral("Marrowmere County Office of Zerirovad");
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
constexpr qint32 FormNo = 515;
// The two lists are opposites: for a given record one is open and the other closed. The first name
// in each is also the box the residence test types into, so it has to stay a box of its own group.
const QStringList CountyLines{QStringLiteral("CountforJuvCourtStEC"), QStringLiteral("CountforJuvCourtStUPC"),
    QStringLiteral("CountforCountyFundedNJuvCourtStEC"), QStringLiteral("CountforCountyFundedNJuvCourtStUPC")};
const QStringList DistrictLine{
    QStringLiteral("CountforDistFundCtyServeStudentEC"), QStringLiteral("CountforDistFundCtyServeStudentUPC")};

// The Marrowmere county office reports its audit adjustments at Annual.
class frmCountyTOLVERNDataAuditAdjTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(3);
        selectScreen(QStringLiteral("COUNTYTOLVERNDATAAUDITADJ"), {51, 10512, 0});
    }

    // Works with an empty table, where the opening raises exactly the message scripted here.
    std::unique_ptr<frmCountyTOLVERNDataAuditAdj> openEmpty()
    {
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmCountyTOLVERNDataAuditAdj>();
        EXPECT_EQ(prompter.prompts().back().text, u"Click Add New to add a new record");
        return screen;
    }

    // The chosen name may be a district or the county office itself, and it decides which lines
    // the new record opens. The record is not stored until the caller saves.
    void addRecord(frmCountyTOLVERNDataAuditAdj& screen, const QString& lea)
    {
        tests::answerNewRecordDialog(Marrowmere, lea);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // The field's name goes into the failure text, since the loop gives every box the same source
    // line.
    static void expectOpen(const frmCountyTOLVERNDataAuditAdj& screen, const QStringList& fields, bool open)
    {
        for (const QString& field : fields)
            EXPECT_EQ(tests::boxOf(screen, field)->isEnabled(), open) << field.toStdString();
    }

    Value stored(qint32 residence, const QString& column)
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM CountyTOLVERNDataAuditAdj WHERE RES_SCHOOL_DISTRICT_ID = ?").arg(column),
            {residence});
    }

    // The status a save leaves behind: the given number of records, no errors or warnings, and a
    // check date equal to the modified date, because the save counts as the check.
    void expectCheckedStatus(qint64 records)
    {
        EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), records);
        EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
        EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 0);
        EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
        EXPECT_EQ(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")),
            statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")));
    }
};

} // namespace

// Goes through both kinds of record, first as new ones and then by moving between them, so the
// open lines are shown to follow the record on display.
TEST_F(frmCountyTOLVERNDataAuditAdjTest, TheCountyOfficesOwnRowOpensItsLinesADistrictRowLineB1)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"COE Audit Adjustments to TOLVERN Data \\ FY 2017-18 \\ Annual \\ Marrowmere \\ Marrowmere County Office "
        u"of Zerirovad");
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());

    addRecord(*screen, CountyOffice);
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblRES_COUNTY_ID")), u"51");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblRES_SCHOOL_DISTRICT_NAME")), CountyOffice);
    expectOpen(*screen, CountyLines, true);
    expectOpen(*screen, DistrictLine, false);
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    typeInto(*screen, QStringLiteral("CountforJuvCourtStEC"), QStringLiteral("-1234"));
    typeInto(*screen, QStringLiteral("CountforCountyFundedNJuvCourtStUPC"), QStringLiteral("7"));
    save(*screen);
    // The names are stored in the row next to the ids. The county office's own record has its own
    // district id, 10512, as residence.
    EXPECT_EQ(stored(10512, QStringLiteral("RES_COUNTY_NAME")).toString(), Marrowmere);
    EXPECT_EQ(stored(10512, QStringLiteral("RES_SCHOOL_DISTRICT_NAME")).toString(), CountyOffice);
    EXPECT_EQ(stored(10512, QStringLiteral("CountforJuvCourtStEC")).toDouble(), -1234.0);
    EXPECT_EQ(stored(10512, QStringLiteral("CountforCountyFundedNJuvCourtStUPC")).toDouble(), 7.0);
    expectCheckedStatus(1);
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());

    addRecord(*screen, AlderCreek);
    expectOpen(*screen, CountyLines, false);
    expectOpen(*screen, DistrictLine, true);
    typeInto(*screen, QStringLiteral("CountforDistFundCtyServeStudentUPC"), QStringLiteral("30"));
    save(*screen);
    EXPECT_EQ(stored(61010, QStringLiteral("RES_SCHOOL_DISTRICT_NAME")).toString(), AlderCreek);
    EXPECT_EQ(stored(61010, QStringLiteral("CountforDistFundCtyServeStudentUPC")).toDouble(), 30.0);
    // The status row is shared, so after the second save it counts both records.
    expectCheckedStatus(2);

    // Each record shown brings its own lines.
    screen->cmdMoveFirst->click();
    expectOpen(*screen, CountyLines, true);
    expectOpen(*screen, DistrictLine, false);
    // On this screen a negative count keeps its minus sign.
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("CountforJuvCourtStEC"))->text(), u"-1,234");
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    screen->cmdMoveNext->click();
    expectOpen(*screen, DistrictLine, true);
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmCountyTOLVERNDataAuditAdjTest, ADeleteLeavingRecordsKeepsTheErrorCountsAndTheLastResetsTheStatus)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, CountyOffice);
    // Nothing was typed: a record that has just been added can be saved with its counts untouched.
    save(*screen);
    addRecord(*screen, AlderCreek);
    typeInto(*screen, QStringLiteral("CountforDistFundCtyServeStudentEC"), QStringLiteral("2"));
    save(*screen);
    // A save would leave the counts at 0, so 5 and 6 are written directly to show that the delete
    // keeps them. The old date shows in the same way that the delete sets a new one.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 5, NUM_WARNING = 6,"
                           " LAST_MODIFIED_DATE = '2017-01-01T00:00:00' WHERE FORM_NO = ?"),
        {FormNo});

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click(); // Alder Creek, on screen
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    // The remaining record is the county office's own, so the lines have to switch back from the
    // district's.
    expectOpen(*screen, CountyLines, true);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 5);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 6);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_NE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).toString(), u"2017-01-01T00:00:00");
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")),
        statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")));

    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // With no records left, printing gives a message and an empty text instead of a blank form.
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");
    EXPECT_TRUE(prompter.scriptDone());
}

// Saving a stored record leaves its residence as the last chosen.
TEST_F(frmCountyTOLVERNDataAuditAdjTest, SavingAStoredRecordLeavesItsResidenceInTheNewRecordGlobals)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, CountyOffice);
    save(*screen);
    addRecord(*screen, AlderCreek);
    save(*screen);
    // The two moves show the county office's record first and then Alder Creek's, so both kinds of
    // residence go through the save.
    for (QPushButton* move : {screen->cmdMoveFirst, screen->cmdMoveLast}) {
        move->click();
        const qint32 residence = screen->recordPage()->caption(QStringLiteral("lblRES_SCHOOL_DISTRICT_ID")).toInt();
        // The county office's own record opens its county lines, a district's line B-1.
        const QString line = residence == 10512 ? CountyLines.front() : DistrictLine.front();
        typeInto(*screen, line, QStringLiteral("4"));
        // Adding the records has already set these globals. They are zeroed after the move and the
        // typing, so the values found below can only have been set by the save.
        core::gNewRecResCountyID = 0;
        core::gNewRecResDistrictID = 0;
        save(*screen);
        EXPECT_EQ(core::gNewRecResCountyID, 51);
        EXPECT_EQ(core::gNewRecResDistrictID, residence);
        EXPECT_EQ(stored(residence, line).toDouble(), 4.0);
    }
}

TEST_F(frmCountyTOLVERNDataAuditAdjTest, EveryTextOfTheScreenShowsWhole)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, CountyOffice);
    // A wide negative value, so that the box is measured with a long text and not just with a
    // zero.
    typeInto(*screen, QStringLiteral("CountforJuvCourtStEC"), QStringLiteral("-1234567"));
    save(*screen);
    QCoreApplication::processEvents();
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    // mkpath also creates missing parent folders and succeeds if the folder exists, so repeated
    // runs work. Without the folder the picture could not be written, hence the fatal check.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(screen->grab().save(folder + QStringLiteral("/frmCountyTOLVERNDataAuditAdj.png")));
}
