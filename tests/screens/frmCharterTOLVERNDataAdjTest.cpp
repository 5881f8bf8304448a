/*
 * Takes the TOLVERN adjustment screen through save, edit check, print, cancel, delete and close,
 * and compares the boxes with the data row and with the status row of form 516. The fixture logs
 * on and selects the school at P-2; each test opens the screen and scripts its prompts before the
 * action that raises them. The tests for corrected periods lean on helpers of
 * CorrectedCloseFixture, which run the close for the screen type they are given. One last test
 * checks that the texts fit their places.
 */
#include "screens/charter/CHARTERTOLVERNDATAADJ/frmCharterTOLVERNDataAdj.h"

#include "tests/screens/CorrectedCloseFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QAction>
#include <QPushButton>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::frmCharterTOLVERNDataAdj;
using tests::typeInto;

constexpr qint32 FormNo = 516;
// Each name serves twice, as the name of the box that is typed into and as the column that is read
// back.
const QString InformationDay = QStringLiteral("InformationDayEnrollment");
const QString Unduplicated = QStringLiteral("UnduplicatedPupilEnrollment");

// Marrowmere Community Charter reports its TOLVERN enrollment adjustments at P-2.
class frmCharterTOLVERNDataAdjTest : public tests::CorrectedCloseFixture {
protected:
    // The base fixture comes first; the period is then the ordinary P-2, which the correction test
    // replaces with PY_P2.
    void SetUp() override
    {
        CorrectedCloseFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2);
        selectScreen(QStringLiteral("CHARTERTOLVERNDATAADJ"), {51, 10512, 5130021});
    }

    // Counts the whole table without a key, so 1 also means that no row was written for another
    // school, and 0 that the table is empty.
    qint64 rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM CharterTOLVERNDataAdj")).toLong(); }
};

} // namespace

TEST_F(frmCharterTOLVERNDataAdjTest, SavesChecksWithoutRulesCancelsAndDeletes)
{
    auto screen = openScreen<frmCharterTOLVERNDataAdj>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"Charter School Adjustments to TOLVERN Data \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ Marrowmere County Office of"
        u" Zerirovad \\ Marrowmere Community Charter");
    EXPECT_EQ(tests::boxOf(*screen, InformationDay)->text(), u"0");
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(screen->cmdEditCheck->isEnabled());
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");

    typeInto(*screen, InformationDay, QStringLiteral("1234"));
    // Negative numbers are allowed, as these are adjustments; the printed page shows this one as
    // (12).
    typeInto(*screen, Unduplicated, QStringLiteral("-12"));
    save(*screen);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(storedValue(InformationDay).toDouble(), 1234.0);
    EXPECT_EQ(storedValue(Unduplicated).toDouble(), -12.0);
    EXPECT_EQ(storedValue(QStringLiteral("SCHOOL_ID")).toLong(), 5130021);
    // Kept so that the second save can be compared with it: saving the same values must leave the
    // row's key as it is.
    const qint64 certKey = storedValue(QStringLiteral("CERT_KEY")).toLong();
    EXPECT_NE(certKey, 0);
    // The save shows the number again with its thousands separator, although it was typed as 1234.
    EXPECT_EQ(tests::boxOf(*screen, InformationDay)->text(), u"1,234");
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // A save alone does not count as a check here; the date stays empty until the edit check below
    // has run.
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    // The same values again: the same keys.
    save(*screen);
    EXPECT_EQ(storedValue(QStringLiteral("CERT_KEY")).toLong(), certKey);

    // No rule set for the form: the check passes.
    prompter.expect(PromptKind::Message);
    check(*screen);
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 0);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

    // Leaves an unsaved 5 in the box, for which the print is refused; the cancel then brings back
    // the stored 1234.
    typeInto(*screen, InformationDay, QStringLiteral("5"));
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"Current record not saved and cannot be printed");
    screen->cmdCancel->click();
    EXPECT_EQ(tests::shownValue(*screen, InformationDay), 1234.0);
    EXPECT_FALSE(screen->isDirty());

    const QString text = print(*screen);
    for (const char* expected : {"Charter School Adjustments to TOLVERN Data", "1,234", "(12)",
             "MEET the eligibility criteria of EC 2574(c)(4)(A).", "Page 1 of 1"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    }

    // A note on the same keys, which the delete has to remove along with the data row.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 10512, 5130021,"
                           " 'CHARTERTOLVERNDATAADJ', 2, 'a note')"));
    // "No" must leave the row in place; only the second question, answered "Yes", deletes it.
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 1);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // The emptied boxes must not count as a change, or the close below would ask about saving.
    EXPECT_EQ(tests::shownValue(*screen, InformationDay), 0.0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(screen->close()); // asks nothing
    EXPECT_TRUE(prompter.scriptDone());
}

// An edit check's counts stay in the status row until the next save, the
// one that closes the screen too.
TEST_F(frmCharterTOLVERNDataAdjTest, EverySaveWritesNoErrorsAndNoWarnings)
{
    // The first round saves from the screen, the second through the close. The second opens on the
    // 8 left by the first, so typing 7 is a real change there too.
    for (const bool closing : {false, true}) {
        auto screen = openScreen<frmCharterTOLVERNDataAdj>();
        ASSERT_TRUE(screen);
        typeInto(*screen, InformationDay, closing ? QStringLiteral("7") : QStringLiteral("6"));
        save(*screen);
        // The counts are written directly into the row, since a form without rules gives no errors
        // or warnings of its own.
        execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 3, NUM_WARNING = 2 WHERE FORM_NO = ?"),
            {FormNo});
        screen.reset();
        // The main window's context takes the status row's counts.
        selectScreen(QStringLiteral("CHARTERTOLVERNDATAADJ"), {51, 10512, 5130021});
        screen = openScreen<frmCharterTOLVERNDataAdj>();
        ASSERT_TRUE(screen);
        // Shows that the planted count has reached the screen. A save that merely wrote its own
        // context back would store 3 again, so the zeros below prove a reset.
        EXPECT_EQ(screen->GParam.NumError, 3);
        typeInto(*screen, InformationDay, QStringLiteral("8"));
        if (closing) {
            prompter.expect(PromptKind::YesNo, Answer::Yes); // "Do you want to save the data?"
            EXPECT_TRUE(screen->close());
        } else {
            save(*screen);
        }
        EXPECT_EQ(storedValue(InformationDay).toDouble(), 8.0) << closing;
        EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0) << closing;
        EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 0) << closing;
    }
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmCharterTOLVERNDataAdjTest, InCorrectedP2TheCloseAsksTheReasonPerPendingSave)
{
    setPeriod(2, QStringLiteral("PY_P2"));
    // The helper ends with 5 as the saved value, which the next line reads back.
    expectReasonPerPendingSave<frmCharterTOLVERNDataAdj>(InformationDay);
    EXPECT_EQ(storedValue(InformationDay).toDouble(), 5.0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // Comes after the checks on the stored row, because it leaves the screen emptied.
    expectEmptiedScreenClosesWithoutReason<frmCharterTOLVERNDataAdj>(InformationDay, FormNo);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmCharterTOLVERNDataAdjTest, EveryTextOfTheScreenShowsWhole)
{
    auto screen = openScreen<frmCharterTOLVERNDataAdj>();
    ASSERT_TRUE(screen);
    // A sign and seven digits make a long number, so the box is tested with more than its opening
    // 0.
    typeInto(*screen, InformationDay, QStringLiteral("-1234567"));
    // Lets pending layout work finish, so the texts are measured at their final sizes.
    QCoreApplication::processEvents();
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
}
