/*
 * Drives the charter audit adjustment screen from opening to printing and compares what its boxes
 * show with what the data table and the status row hold. SetUp logs on, sets the period and
 * selects one school; openScreen then builds the screen from that state. Prompts are scripted on
 * prompter before the action that raises them, so the order of expect and click matters. The
 * corrected period test hands its flow to templates of the shared fixture and adds its own check
 * of the status dates.
 */
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/frmCharterTOLVERNDataAuditAdj.h"

#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/ctlCharterTOLVERNDataAuditAdj_1.h"
#include "tests/screens/CorrectedCloseFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::ctlCharterTOLVERNDataAuditAdj_1;
using screens::charter::frmCharterTOLVERNDataAuditAdj;
using tests::typeInto;

// statusValue looks up the status row by this number, so it has to agree with the number the
// screen saves under.
constexpr qint32 FormNo = 513;
const QString CharterFunded = QStringLiteral("CharterFundedStudentsEnrollCount");

// Marrowmere Community Charter (charter type 1) reports its audit adjustments at Annual.
class frmCharterTOLVERNDataAuditAdjTest : public tests::CorrectedCloseFixture {
protected:
    void SetUp() override
    {
        CorrectedCloseFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(3);
        // The ids are county, district and school. The SQL in the tests repeats them as literals,
        // so a change here has to be made there as well.
        selectScreen(QStringLiteral("CHARTERTOLVERNDATAAUDITADJ"), {51, 10512, 5130021});
    }

    // Counts the whole table without a key, which works because the tests here store rows for one
    // school.
    qint64 rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM CharterTOLVERNDataAuditAdj")).toLong(); }
};

} // namespace

TEST_F(frmCharterTOLVERNDataAuditAdjTest, TheCountyFundedCountsCloseForAnyCharterTypeButOne)
{
    // The list comes from the control itself. It serves both as the set of boxes to check and,
    // further down, as their expected Tab order.
    const QStringList& countyFunded = ctlCharterTOLVERNDataAuditAdj_1::countyFundedFields();
    // The cases share one database and run in this order, so each update is still in force for the
    // next. The last case therefore closes a row whose type is already NULL: the boxes are open
    // there because no open charter row is left, while a NULL type on an open row closes them.
    const struct {
        const char* school;
        const char* setUp;
        bool open;
    } cases[] = {
        {"type 1", "UPDATE KIV_LEAS SET CHARTER_TYPE = 1 WHERE SCHOOL_ID = 5130021", true},
        {"type 4", "UPDATE KIV_LEAS SET CHARTER_TYPE = 4 WHERE SCHOOL_ID = 5130021", false},
        {"no type", "UPDATE KIV_LEAS SET CHARTER_TYPE = NULL WHERE SCHOOL_ID = 5130021", false},
        {"no open charter row", "UPDATE KIV_LEAS SET STAT_TYPE = 'CLOSED' WHERE SCHOOL_ID = 5130021", true},
    };
    // The insert names no columns, so it depends on their order in the table. The counts are 1, 2,
    // 3, 4, -5 and 6, and the -5 is the one followed below through display and save.
    execute(QStringLiteral("INSERT INTO CharterTOLVERNDataAuditAdj VALUES (2017, 3, 51, 10512, 5130021,"
                           " 1, 2, 3, 4, -5, 6, 0)"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.school);
        execute(QString::fromLatin1(c.setUp));
        // A new screen is opened after the update, so that it meets the changed charter type while
        // loading.
        auto screen = openScreen<frmCharterTOLVERNDataAuditAdj>();
        ASSERT_TRUE(screen);
        // Loading the counts and closing boxes must not count as an edit.
        EXPECT_FALSE(screen->isDirty());
        for (const QString& field : countyFunded) {
            EXPECT_EQ(tests::boxOf(*screen, field)->isEnabled(), c.open) << field.toStdString();
        }
        // A negative count shows in parentheses, in a closed box too.
        EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("CountforNonJuvCourtStudentsEnrollCount"))->text(), u"(5)");
        // Tab walks the open boxes in line order, and from the last back round to the first.
        tests::boxOf(*screen, CharterFunded)->setFocus();
        QStringList walked;
        // The name is recorded before the Tab is sent. With the county funded boxes closed, two
        // names are recorded and the second Tab is back at the first box, which ends the loop
        // early. Six steps cover the six counts and keep a wrong Tab order from looping without
        // end.
        for (int step = 0; step < 6; ++step) {
            walked.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString next = QApplication::focusWidget()->objectName();
            // Focus on anything but a count box also ends the walk, and the check after the loop
            // then reports where it went.
            if (!next.startsWith(u"txtC") || next == walked.first())
                break;
        }
        EXPECT_EQ(QApplication::focusWidget()->objectName(), walked.first());
        QStringList expected{QStringLiteral("txt") + CharterFunded,
            QStringLiteral("txtCharterFundedStudentsUnduplicatedCount")};
        if (c.open) {
            for (const QString& field : countyFunded)
                expected.append(QStringLiteral("txt") + field);
        }
        EXPECT_EQ(walked, expected);
        // The closed counts are saved back as they were.
        typeInto(*screen, CharterFunded, QStringLiteral("9"));
        save(*screen);
        EXPECT_EQ(storedValue(QStringLiteral("CountforNonJuvCourtStudentsEnrollCount")).toDouble(), -5.0);
        // No prompt is scripted, so a saved screen has to close without a question.
        EXPECT_TRUE(screen->close());
    }
    EXPECT_TRUE(prompter.scriptDone());
}

// Follows one record from the empty screen through save, cancelled edit and delete. A save here
// also stands for the edit check: it writes zero errors and warnings and a check date, while the
// check command stays disabled.
TEST_F(frmCharterTOLVERNDataAuditAdjTest, EverySaveRecordsTheRowAsCheckedAndDeleteResetsIt)
{
    auto screen = openScreen<frmCharterTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"Charter School Audit Adjustments to TOLVERN Data \\ FY 2017-18 \\ Annual \\ Marrowmere \\ Marrowmere County"
        u" Office of Zerirovad \\ Marrowmere Community Charter");
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());
    EXPECT_EQ(tests::boxOf(*screen, CharterFunded)->text(), u"0");
    // Without a stored row the delete answers with a message instead of the yes/no question.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");

    typeInto(*screen, CharterFunded, QStringLiteral("-1234"));
    typeInto(*screen, QStringLiteral("CountforJuvCourtStudentsUnduplicatedCount"), QStringLiteral("7"));
    QTest::keyClick(tests::boxOf(*screen, CharterFunded), Qt::Key_K, Qt::ControlModifier); // does nothing
    // Still no row, so neither the typing nor the key stroke has saved anything.
    EXPECT_EQ(rows(), 0);
    save(*screen);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(storedValue(CharterFunded).toDouble(), -1234.0);
    EXPECT_EQ(storedValue(QStringLiteral("CountforJuvCourtStudentsUnduplicatedCount")).toDouble(), 7.0);
    EXPECT_EQ(storedValue(QStringLiteral("SCHOOL_ID")).toLong(), 5130021);
    EXPECT_NE(storedValue(QStringLiteral("CERT_KEY")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 0);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    // The two dates are compared with each other, because the time of the save is not known in
    // advance.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")),
        statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")));
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());

    typeInto(*screen, CharterFunded, QStringLiteral("3"));
    screen->cmdCancel->click();
    // Cancel brings back the stored count: shownValue reads it as a number, the text shows its
    // format.
    EXPECT_EQ(tests::shownValue(*screen, CharterFunded), -1234.0);
    EXPECT_EQ(tests::boxOf(*screen, CharterFunded)->text(), u"(1,234)");
    EXPECT_FALSE(screen->isDirty());

    // The note carries the screen's name, period and school, so the delete has to take it along
    // with the row.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 10512, 5130021,"
                           " 'CHARTERTOLVERNDATAAUDITADJ', 3, 'a note')"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_EQ(tests::shownValue(*screen, CharterFunded), 0.0);
    EXPECT_TRUE(prompter.scriptDone());
}

// The correction reason is asked at the close once per save in a corrected
// period; a delete that empties the screen leaves its reset status row.
TEST_F(frmCharterTOLVERNDataAuditAdjTest, InCorrectedAnnualTheCloseAsksTheReasonPerPendingSave)
{
    // The period number stays 3; the name PY_ANNUAL is what makes it the corrected period.
    setPeriod(3, QStringLiteral("PY_ANNUAL"));
    expectReasonPerPendingSave<frmCharterTOLVERNDataAuditAdj>(CharterFunded, [this] {
        EXPECT_EQ(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")),
            statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")));
    });
    expectEmptiedScreenClosesWithoutReason<frmCharterTOLVERNDataAuditAdj>(CharterFunded, FormNo);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmCharterTOLVERNDataAuditAdjTest, ThePrintedFormShowsTheCountsAndEveryTextShowsWhole)
{
    auto screen = openScreen<frmCharterTOLVERNDataAuditAdj>();
    ASSERT_TRUE(screen);
    // A seven digit negative is a wide text, with two commas and parentheses, so it tests the
    // width of the box as well as the printed format.
    typeInto(*screen, CharterFunded, QStringLiteral("-1234567"));
    typeInto(*screen, QStringLiteral("CountforNonJuvCourtStudentsUnduplicatedCount"), QStringLiteral("4321"));
    // Pending layout events are handled first, so that the texts are measured at their final
    // sizes.
    QCoreApplication::processEvents();
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    save(*screen);
    const QString text = print(*screen);
    for (const char* expected : {"Charter School Audit Adjustments to TOLVERN Data", "(1,234,567)", "4,321",
             "Net Change", "Pupil Count", "County Funded Charter Served Students", "Page 1 of 1"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    }
}
