/*
 * Stores one charter school's status row, prints it through the screen and compares the text with
 * the questions and answers expected on paper. The fixture logs on and selects the period and
 * school, and the stored rows repeat those same keys so that the screen finds them. A table of
 * cases drives the one test, each case replacing the row left by the one before and opening a
 * screen of its own.
 */
#include "screens/charter/CHARTERSTATUS/rptCharterStatus.h"

#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"
#include "tests/app/ProgramFixture.h"

#include <QPushButton>

namespace {

using platform::Value;
using screens::charter::frmCharterStatus;

// The charter school's status printed at P-2 from the stored row.
class rptCharterStatusTest : public tests::ProgramFixture {
protected:
    // The base fixture is set up first, since the logon, period and screen selection all act on
    // the program it prepares. The three numbers are the county, district and school ids written
    // again in the INSERT statements below.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Priya Raman"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("CHARTERSTATUS"), {51, 61040, 5130031});
    }

    // Stores the row and its status row, then prints it from the screen.
    QString printed(const Value& ceased, const Value& firstYear, const Value& multi, const Value& days,
        const QString& date)
    {
        // The test calls this once per case against the same database, so the earlier row has to
        // go before another with the same key is stored.
        execute(QStringLiteral("DELETE FROM CharterStatus"));
        execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, IsMulti, NumberOfSchDayST, "
                               "InstructionCommenceDate, SiteType) VALUES (2017, 2, 51, 61040, 5130031, ?, ?, ?, ?, ?, "
                               "'Combination')"),
            {ceased, firstYear, multi, days, date});
        // The first 51 is the form number and the second the county id; they only happen to be
        // equal. OR REPLACE lets the second case store this row again where its key already
        // exists.
        execute(QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE) "
                               "VALUES (51, 51, 61040, 5130031, 2, 2017, 1, '2017-10-01T10:00:00')"));
        // The prompt is announced before the screen opens, because the notice comes up during the
        // opening itself. If no screen results, the empty string returned below stops the test at
        // its ASSERT_FALSE.
        prompter.expect(platform::ui::PromptKind::Message); // the opening notice
        auto screen = openScreen<frmCharterStatus>();
        if (!screen)
            return {};
        const QString text = print(*screen);
        screen->cmdClose->click();
        return text;
    }
};

} // namespace

TEST_F(rptCharterStatusTest, PrintsTheAnswersTheDaysAndTheDateUnderTheQuestions)
{
    struct Case {
        Value ceased, firstYear, multi, days;
        const char* date;
        const char* answers; // cease, first year, multiple tracks, as printed
        const char* dateShown;
        const char* daysShown;
    };
    // The first case shows that both -1 and 1 print "Yes". In the second, 0 and null both print
    // "No", the unfilled date mask prints nothing, and -3 days print as "(3)".
    const Case cases[] = {
        {Value(-1), Value(1), Value(0), Value(180.0), "08/05/2017", "Yes Yes No", "8/5/2017", "180"},
        {Value(0), Value(), Value(), Value(-3.0), "__/__/____", "No No No", "", "(3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        const QString text = printed(c.ceased, c.firstYear, c.multi, c.days, QString::fromLatin1(c.date));
        ASSERT_FALSE(text.isEmpty());
        // Runs of spaces and line breaks become single spaces, so the comparison depends on the
        // order of the words and not on how the page is spaced.
        const QString flat = text.simplified();
        const QStringList answers = QString::fromLatin1(c.answers).split(u' ');
        // Each answer follows its question, in the order of the screen.
        const QString date = *c.dateShown ? QStringLiteral(" ") + QString::fromLatin1(c.dateShown) : QString();
        // The date brings its own leading space, so "commenced%3 Does" becomes "commenced 8/5/2017
        // Does" in the first case and "commenced Does" in the second, with no doubled space to
        // spoil the match.
        const QString expected = QStringLiteral("Did the charter school cease operation during the current fiscal "
                                                "year? %1 Is this charter school in its first year of operation? %2 "
                                                "Enter Date (month, day, year) that instruction commenced%3 Does this "
                                                "charter school operate multiple instructional tracks? %4 Single "
                                                "Track Days of Operation %5 What is the site type of the charter "
                                                "school? Combination")
                                     .arg(answers[0], answers[1], date, answers[2], QString::fromLatin1(c.daysShown));
        EXPECT_TRUE(flat.contains(expected)) << flat.toStdString();
        EXPECT_FALSE(flat.contains(u"__/__/____"));
        EXPECT_TRUE(flat.contains(u"Quarry Hill Unified School District : Quarry Hill Discovery Charter"));
        for (const char* footer : {"Norvania Davevododi of Zerirovad", "Gatherix", "Page 1 of 1", "CDS CODE"})
            EXPECT_TRUE(flat.contains(QString::fromLatin1(footer))) << footer;
        // The screen was closed inside printed(); its window is cleared away here before the next
        // case opens another.
        flushDeletedWindows();
    }
}
