// The adults in correctional facilities screen opened as the main window opens
// it: a district certifies its own row, a county office's user on the county
// office certifies and deletes the county's school rows with its own.
#include "screens/county/AICF/frmAICF.h"

#include "core/Globals.h"
#include "screens/county/AICF/ctlAICF_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmAICF;

const QString Participation = QStringLiteral("AICFParticipation");
// The same name finds the box on the screen and the column in the table, so one constant serves
// typing, reading what is shown and reading what is stored.
const QString Amount = QStringLiteral("AdultsInCorrectionalFacilities");

// Rows are put in with plain SQL before the screen opens, the screen is worked through its
// controls, and the outcome is read back from the table and the status values.
class frmAICFTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        skipPauses();
    }

    // A school id of 0 makes the row the district's own; any other id makes it a school's row
    // under that district. Participation is a Value so that a test can store Null as well as a
    // number.
    void addRow(qint32 county, qint32 district, qint32 school, double amount, const Value& participation = 1)
    {
        // The six placeholders take the bound values in this order: period, county, district,
        // school, amount, participation. The period is read from the global at the moment of the
        // call, while the fiscal year and the certificate key 17 are fixed.
        execute(QStringLiteral("INSERT INTO AICF (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "AdultsInCorrectionalFacilities, AICFParticipation, CERT_KEY) "
                               "VALUES (2017, ?, ?, ?, ?, ?, ?, 17)"),
            {core::gGlobalParam.ReportPeriod, county, district, school, amount, participation});
    }

    qint64 rows(const QString& where = QStringLiteral("1 = 1"))
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM AICF WHERE ") + where).toLong();
    }

    // The user is logged on and the LEA selected before the screen is created. Callers assert the
    // returned pointer before they use it.
    std::unique_ptr<frmAICF> openAs(const QString& contact, const tests::Lea& lea)
    {
        logOnAs(contact);
        selectScreen(QStringLiteral("AICF"), lea);
        return openScreen<frmAICF>();
    }

    // The box is looked up by its object name, which has a txt prefix that the column name lacks.
    static QCheckBox* participationBox(const frmAICF& screen)
    {
        return screen.page()->findChild<QCheckBox*>(QStringLiteral("txtAICFParticipation"));
    }

    void expectCheckedStatus(qint64 records)
    {
        EXPECT_EQ(statusValue(510, QStringLiteral("NUM_RECORD")).toLong(), records);
        EXPECT_EQ(statusValue(510, QStringLiteral("NUM_ERROR")).toLong(), 0);
        EXPECT_EQ(statusValue(510, QStringLiteral("NUM_WARNING")).toLong(), 0);
        // Two Nulls would compare equal below, so a missing check date has to fail here first.
        // Equal dates then show that the save itself counted as the check.
        ASSERT_FALSE(statusValue(510, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
        EXPECT_EQ(statusValue(510, QStringLiteral("LAST_EDIT_CHECK_DATE")).toDateTime(),
            statusValue(510, QStringLiteral("LAST_MODIFIED_DATE")).toDateTime());
    }
};

} // namespace

TEST_F(frmAICFTest, ADistrictSavesItsOwnRowAsCheckedAndLeavesItsSchoolsRowsApart)
{
    // A school sharing the district's id keeps its own row.
    addRow(52, 62030, 5230011, 9.0);
    auto screen = openAs(QStringLiteral("Grace Ndiaye"), {52, 62030, 0});
    ASSERT_TRUE(screen);
    EXPECT_EQ(tests::shownValue(*screen, Amount), 0.0) << "the school's row is not shown";
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());

    tests::typeInto(*screen, Amount, QStringLiteral("12.5"));
    // The district has no stored row yet, so the box starts unticked and one click turns it on;
    // the stored 1 below depends on that.
    participationBox(*screen)->click();
    screen->cmdRecalculate->click();
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(storedValue(Amount).toDouble(), 12.5);
    EXPECT_EQ(storedValue(Participation).toLong(), 1);
    EXPECT_FALSE(storedValue(QStringLiteral("CERT_KEY")).isNull());
    // Two rows now carry district 62030, but only the one with school id 0 is counted.
    expectCheckedStatus(1);
    EXPECT_EQ(statusValue(510, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_EQ(scalar(QStringLiteral("SELECT AdultsInCorrectionalFacilities FROM AICF WHERE SCHOOL_ID = 5230011"))
                  .toDouble(),
        9.0);

    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(QStringLiteral("SCHOOL_ID = 0")), 0);
    EXPECT_EQ(rows(QStringLiteral("SCHOOL_ID = 5230011")), 1) << "a district's delete leaves the school's row";
}

TEST_F(frmAICFTest, TheBoxIsTickedOnlyForAStoredOneAndSavesOneOrZero)
{
    // Only a stored 1 ticks the box. A -1 and a Null both show as unticked, the same as 0.
    const struct {
        Value stored;
        bool ticked;
    } cases[] = {{1, true}, {0, false}, {-1, false}, {Value(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.isNull() ? std::string("Null") : std::to_string(c.stored.toLong()));
        execute(QStringLiteral("DELETE FROM AICF"));
        logOnAs(QStringLiteral("Grace Ndiaye"));
        addRow(52, 62030, 0, 3.0, c.stored);
        auto screen = openAs(QStringLiteral("Grace Ndiaye"), {52, 62030, 0});
        ASSERT_TRUE(screen);
        EXPECT_EQ(participationBox(*screen)->isChecked(), c.ticked);
        EXPECT_FALSE(screen->isDirty());
        // Only the amount is edited, so the participation written by the save comes from the box
        // as it was loaded: a stored -1 ends up as 0.
        tests::typeInto(*screen, Amount, QStringLiteral("4"));
        screen->cmdRecalculate->click();
        EXPECT_EQ(storedValue(Participation).toLong(), c.ticked ? 1 : 0);
        const QString text = print(*screen);
        // The word boundaries keep Yes and No from matching inside longer words of the printed
        // text.
        const bool yes = text.contains(QRegularExpression(QStringLiteral("\\bYes\\b")));
        const bool no = text.contains(QRegularExpression(QStringLiteral("\\bNo\\b")));
        EXPECT_EQ(yes, c.ticked) << text.toStdString();
        EXPECT_EQ(no, !c.ticked) << text.toStdString();
        screen->cmdClose->click();
    }
}

TEST_F(frmAICFTest, TheCountyOfficeCertifiesAndDeletesTheCountysSchoolRowsWithItsOwn)
{
    logOnAs(QStringLiteral("Dana Whitfield"));
    addRow(51, 61040, 5130031, 2.0); // a school of another district
    addRow(51, 10512, 5130021, 3.0); // a school of the county office
    addRow(51, 61040, 0, 5.0); // a district's own row
    addRow(52, 62030, 5230011, 7.0); // a school of another county
    auto screen = openAs(QStringLiteral("Dana Whitfield"), {51, 10512, 0});
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->windowTitle().startsWith(u"Adults in Correctional Facilities \\ FY 2017-18"))
        << screen->windowTitle().toStdString();

    tests::typeInto(*screen, Amount, QStringLiteral("1.25"));
    screen->cmdRecalculate->click();
    EXPECT_TRUE(errors.reports().empty());
    // The three records are the two school rows of county 51 and the office's own row, which this
    // save creates. The own row of district 61040 and the row of county 52 are left out.
    expectCheckedStatus(3);
    const qint64 certificate = statusValue(510, QStringLiteral("CERTIFICATE_NUMBER")).toLong();
    EXPECT_EQ(certificate, screen->GParam.CertKey);

    // The number covers the school rows: a school's change changes it.
    execute(QStringLiteral("UPDATE AICF SET CERT_KEY = 99 WHERE SCHOOL_ID = 5130031"));
    // The amount is retyped unchanged, so a different certificate number cannot come from the
    // office's own figure.
    tests::typeInto(*screen, Amount, QStringLiteral("1.25"));
    screen->cmdRecalculate->click();
    EXPECT_NE(statusValue(510, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), certificate);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_TRUE(errors.reports().empty());
    // Both school rows of the county go, including the one that belongs to district 61040, while
    // that district's own row stays, as checked below.
    EXPECT_EQ(rows(QStringLiteral("COUNTY_ID = 51 AND SCHOOL_ID <> 0")), 0);
    EXPECT_EQ(rows(QStringLiteral("COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 10512")), 0);
    EXPECT_EQ(rows(QStringLiteral("COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0")), 1);
    EXPECT_EQ(rows(QStringLiteral("COUNTY_ID = 52")), 1);
    // The delete leaves the modified date empty instead of stamping it with the time of the
    // delete.
    EXPECT_TRUE(statusValue(510, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
}
