// The migrant certification screen opened from the main window by Quarry
// Hill Unified at Annual: the box, the district's directory flag and the
// small school data an unticked box zeroes.
#include "screens/district/MIGRANTCERT/frmMigrantCert.h"

#include "app/GetSortOrder.h"
#include "app/mainwindow/ApplicabilityTests.h"
#include "core/Globals.h"
#include "entry/CertificateKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "screens/district/MIGRANTCERT/ctlMigrantCert_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::district::frmMigrantCert;

constexpr qint32 MigrantForm = 500;
constexpr qint32 SmallSchoolForm = 115;
const QString Certification = QStringLiteral("MigrantCertification");

class frmMigrantCertTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(3);
        // Summit Ridge High's small school row at Annual, certified.
        execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "FundAsNSSYN, RegularADA_GradesTKTO3, PY_RegularADA_GradesTKTO3, NumberOfFTEEmployees, CERT_KEY) "
                               "VALUES (2017, 3, 51, 61040, 5130121, -1, 12.5, 11, 3, 11)"));
        // The key is county, district and school, in that order. School 0 stands for the district
        // itself, and the certification and status rows are keyed the same way.
        selectScreen(QStringLiteral("MIGRANTCERT"), {51, 61040, 0});
    }

    // The delete comes first so that a repeated call, as in the loop over the unticked cases,
    // leaves one status row for the form. The number is bound as a parameter, so Value::null()
    // gives a row that exists but has no certificate number.
    void certifySmallSchools(const Value& number)
    {
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 115"));
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE) "
                               "VALUES (115, 51, 61040, 0, 3, 2017, 1, ?, '2017-09-01 08:00:00')"),
            {number});
    }

    // Reads the district's own row, under school 0 and LEA_TYPE 3. The tests expect -1 for a
    // raised flag and 0 for a cleared one, while MigrantCertification itself is stored as 1 or 0.
    Value flag()
    {
        return scalar(QStringLiteral("SELECT MigrantPopulation FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 "
                                     "AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0 AND LEA_TYPE = 3"));
    }
    // A column name cannot be a bound parameter, so it is placed in the SQL text; the callers pass
    // literals.
    Value smallSchool(const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM NSS WHERE SCHOOL_ID = 5130121").arg(column));
    }
    // Whether the main window offers the small school screen at Annual (the
    // district has no extended-year ADA, so the flag decides).
    static bool smallSchoolOffered()
    {
        return app::ApplicabilityTests([]() -> platform::db::Connection& { return core::gAdoUtils->Conn(); },
            core::gGlobalParam)
            .IsSmallSchoolFormApplicable(QStringLiteral("NSS"));
    }
    static QCheckBox* box(const frmMigrantCert& screen)
    {
        return screen.page()->findChild<QCheckBox*>(QStringLiteral("txtMigrantCertification"));
    }

    // Saving counts as checking on this screen, so one save must leave a record count, no errors
    // or warnings, the screen's certificate key, and a check date equal to the modified date.
    void expectCheckedStatus(const frmMigrantCert& screen)
    {
        EXPECT_EQ(statusValue(MigrantForm, QStringLiteral("NUM_RECORD")).toLong(), 1);
        EXPECT_EQ(statusValue(MigrantForm, QStringLiteral("NUM_ERROR")).toLong(), 0);
        EXPECT_EQ(statusValue(MigrantForm, QStringLiteral("NUM_WARNING")).toLong(), 0);
        EXPECT_EQ(statusValue(MigrantForm, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen.GParam.CertKey);
        // Two null dates could compare as equal below, so the check date must first be shown to
        // exist. The ASSERT leaves this helper only; the calling test goes on.
        ASSERT_FALSE(statusValue(MigrantForm, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
        EXPECT_EQ(statusValue(MigrantForm, QStringLiteral("LAST_EDIT_CHECK_DATE")).toDateTime(),
            statusValue(MigrantForm, QStringLiteral("LAST_MODIFIED_DATE")).toDateTime());
    }
};

} // namespace

TEST_F(frmMigrantCertTest, ATickedBoxIsSavedAsCheckedAndRaisesTheDistrictsMigrantFlag)
{
    // 77 gives the small school form a certificate number, the condition under which an unticked
    // box raises the zeroing question. Without it, the absence of a question for a ticked box
    // would prove little.
    certifySmallSchools(77);
    auto screen = openScreen<frmMigrantCert>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->page()->MigrantCertification(), u"0");
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");

    box(*screen)->click();
    EXPECT_TRUE(screen->isDirty());
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(prompter.prompts().size(), 1u) << "no question for a ticked box";
    EXPECT_EQ(storedValue(Certification).toLong(), 1);
    EXPECT_EQ(flag().toLong(), -1);
    EXPECT_EQ(smallSchool(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 12.5);
    expectCheckedStatus(*screen);

    EXPECT_TRUE(smallSchoolOffered()) << "the small school screen is offered at Annual";

    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(prompter.prompts().back().text, u"No report available");
}

namespace {

// An unticked box saved while the small school screen has, or has not, a
// certificate number, and the user's answer when asked.
struct UntickedCase {
    const char* name;
    Value smallSchoolNumber;
    // Whether the zeroing question is expected. When false, the answer beside it is not queued and
    // has no effect.
    bool asked;
    Answer answer;
    bool saved;
};

// The order matters: the NSS row comes from SetUp and is not restored between passes. The first
// two cases expect 12.5 still in it, so the case answered Yes, which zeroes it, has to stay last.
const UntickedCase untickedCases[] = {
    {"no certificate number", Value::null(), false, Answer::No, true},
    {"a number, answered No", Value(77), true, Answer::No, false},
    {"a number, answered Yes", Value(77), true, Answer::Yes, true},
};

} // namespace

TEST_F(frmMigrantCertTest, AnUntickedBoxZeroesTheSmallSchoolDataOnlyWhenTheUserAgrees)
{
    for (const UntickedCase& c : untickedCases) {
        SCOPED_TRACE(c.name);
        certifySmallSchools(c.smallSchoolNumber);
        // Each pass starts from a ticked stored row, whatever the pass before left: the first
        // case, for one, saves 0 and clears the flag.
        execute(QStringLiteral("DELETE FROM MigrantCert"));
        execute(QStringLiteral("INSERT INTO MigrantCert (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, MigrantCertification) VALUES (2017, 3, 51, 61040, 0, 1)"));
        execute(QStringLiteral("UPDATE KIV_LEAS SET MigrantPopulation = 1 WHERE SCHOOL_DISTRICT_ID = 61040"));
        auto screen = openScreen<frmMigrantCert>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->page()->MigrantCertification(), u"1");
        box(*screen)->click();
        // The prompter keeps its prompts across the passes, so only the growth counts: the third
        // case starts with the second's question already listed.
        const std::size_t before = prompter.prompts().size();
        if (c.asked)
            prompter.expect(PromptKind::YesNo, c.answer);
        screen->cmdRecalculate->click();
        ASSERT_EQ(prompter.prompts().size(), before + (c.asked ? 1 : 0));
        if (c.asked) {
            EXPECT_EQ(prompter.prompts().back().text, frmMigrantCert::zeroSmallSchoolQuestion());
            EXPECT_EQ(prompter.prompts().back().icon, platform::ui::PromptIcon::Warning);
        }
        // The page is unchanged after No as well: the click is discarded and the box goes back to
        // the stored 1, so nothing is left pending.
        EXPECT_FALSE(screen->isDirty());
        EXPECT_EQ(screen->page()->MigrantCertification(), c.saved ? u"0" : u"1") << "No shows the stored row";
        EXPECT_EQ(storedValue(Certification).toLong(), c.saved ? 0 : 1);
        // The flag was written as 1 above, yet a raised flag that the save did not touch is
        // expected to read as -1.
        EXPECT_EQ(flag().toLong(), c.saved ? 0 : -1);
        // The data is zeroed only by way of the question. With no certificate number the unticked
        // box is saved at once, and 12.5 and 3 stay as they are.
        const bool zeroed = c.asked && c.answer == Answer::Yes;
        EXPECT_EQ(smallSchool(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), zeroed ? 0.0 : 12.5);
        EXPECT_EQ(smallSchool(QStringLiteral("NumberOfFTEEmployees")).toDouble(), zeroed ? 0.0 : 3.0);
        if (zeroed) {
            // The number the small school screen gives its rows.
            core::clsGlobalParam smallSchools = screen->GParam;
            smallSchools.FormNo = SmallSchoolForm;
            auto rows = core::gAdoUtils->getNewRecordSet(
                QStringLiteral("SELECT * FROM NSS WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 3 AND COUNTY_ID = 51 "
                               "AND SCHOOL_DISTRICT_ID = 61040"));
            // Zeroing changes the figures, so the status row must carry a new number in place of
            // 77. The expected one is worked out from the rows as read after the save, in the
            // small school form's sort order.
            EXPECT_EQ(statusValue(SmallSchoolForm, QStringLiteral("CERTIFICATE_NUMBER")).toLong(),
                entry::modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(smallSchools, QStringLiteral("NSS"))));
        } else if (c.asked) {
            EXPECT_EQ(statusValue(SmallSchoolForm, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77);
        }
        if (c.saved)
            expectCheckedStatus(*screen);
    }
}

TEST_F(frmMigrantCertTest, AFailedSaveLeavesTheRowTheFlagAndTheSmallSchoolDataAsTheyWere)
{
    certifySmallSchools(77);
    execute(QStringLiteral("INSERT INTO MigrantCert (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, MigrantCertification) VALUES (2017, 3, 51, 61040, 0, 1)"));
    execute(QStringLiteral("UPDATE KIV_LEAS SET MigrantPopulation = 1 WHERE SCHOOL_DISTRICT_ID = 61040"));
    // Both triggers are needed because a save may update a status row or insert one. They refuse
    // form 500 only, so a write to the small school row, form 115, is not blocked by them and must
    // not survive the failed save.
    execute(QStringLiteral("CREATE TRIGGER refuse_status BEFORE UPDATE ON LEA_FORMS_STATUS WHEN NEW.FORM_NO = 500 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    execute(QStringLiteral("CREATE TRIGGER refuse_new_status BEFORE INSERT ON LEA_FORMS_STATUS "
                           "WHEN NEW.FORM_NO = 500 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto screen = openScreen<frmMigrantCert>();
    ASSERT_TRUE(screen);
    box(*screen)->click();
    // Yes to the zeroing question matters here, as it sends the save down the path that also
    // touches the small school data. The raised error is then ignored and a message follows.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(storedValue(Certification).toLong(), 1);
    EXPECT_EQ(flag().toLong(), -1);
    EXPECT_EQ(smallSchool(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 12.5);
    EXPECT_EQ(statusValue(SmallSchoolForm, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77);
}

TEST_F(frmMigrantCertTest, DeleteClearsTheFlagResetsTheStatusRowAndLeavesTheSmallSchoolData)
{
    auto screen = openScreen<frmMigrantCert>();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");

    box(*screen)->click();
    screen->cmdRecalculate->click();
    ASSERT_EQ(flag().toLong(), -1);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_TRUE(storedValue(Certification).isNull());
    EXPECT_EQ(flag().toLong(), 0);
    EXPECT_FALSE(smallSchoolOffered()) << "the small school screen is no longer offered at Annual";
    EXPECT_TRUE(statusValue(MigrantForm, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // Deleting clears the flag but, unlike an unticked box confirmed with Yes, zeroes nothing.
    EXPECT_EQ(smallSchool(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 12.5);
    EXPECT_EQ(screen->page()->MigrantCertification(), u"0");
    EXPECT_FALSE(screen->isDirty());
}

TEST_F(frmMigrantCertTest, ClosingWithChangesSavesOnYesAndClosesUnsavedWhenTheZeroingIsDeclined)
{
    certifySmallSchools(77);
    {
        auto screen = openScreen<frmMigrantCert>();
        ASSERT_TRUE(screen);
        box(*screen)->click();
        // One answer is enough: Yes saves the change, and a ticked box raises no zeroing question.
        // The inner scope destroys this screen, so the next one opens on the saved row.
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        EXPECT_TRUE(screen->close());
        EXPECT_EQ(storedValue(Certification).toLong(), 1);
        EXPECT_EQ(flag().toLong(), -1);
    }
    auto screen = openScreen<frmMigrantCert>();
    ASSERT_TRUE(screen);
    box(*screen)->click();
    // The first answer is for the question about saving changes, the second for the zeroing.
    // Declining the second drops the save but not the close, so close() still returns true and the
    // stored 1 stays.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::YesNo, Answer::No);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(storedValue(Certification).toLong(), 1);
    EXPECT_EQ(flag().toLong(), -1);
    EXPECT_EQ(smallSchool(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 12.5);
}

TEST_F(frmMigrantCertTest, TheKeyboardTicksSavesAndTicksAgain)
{
    auto screen = openScreen<frmMigrantCert>();
    ASSERT_TRUE(screen);
    QCheckBox* certification = box(*screen);
    certification->setFocus();
    QTest::keyClick(certification, Qt::Key_Space);
    EXPECT_EQ(screen->page()->MigrantCertification(), u"1");
    QTest::keyClick(certification, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(storedValue(Certification).toLong(), 1);
    EXPECT_EQ(QApplication::focusWidget(), certification);
    // The key goes to whatever holds the focus, as a user's would, so this works only if saving
    // left the focus on the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(screen->page()->MigrantCertification(), u"0");
    EXPECT_TRUE(screen->isDirty());
}
