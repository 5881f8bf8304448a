// The county office attendance screen of the Marrowmere county office at P-2:
// both pages typed and saved with the calculation's totals, the edit check,
// Cancel, Delete, closing, the withdrawn edit checks of the SELPA allocation
// and foster youth screens, and the print.
#include "screens/county/ATTCOE/frmAttCoe.h"

#include "screens/county/ATTCOE/rptAttCoe.h"

#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmAttCoe;
using tests::shownValue;
using tests::typeInto;

// The number of this screen's row in LEA_FORMS_STATUS. The SQL texts and triggers below spell out
// 26 themselves, so they have to change along with it.
constexpr qint32 AttCoeForm = 26;
const QString Passed = QStringLiteral("The data has passed the edit check process");

// The fixture selects the key but leaves opening the screen to each test, because the closing test
// opens it several times over the same database.
class frmAttCoeTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("ATTCOE"), {51, 10512, 0});
    }

    // Figures on both pages: A-4 comes to 6 elementary and 9 high school.
    void typeFigures(frmAttCoe& screen)
    {
        // The elementary figures 1, 2 and 3 make 6 and the high school figures 2, 3 and 4 make 9,
        // so TotalADA is 15. Many expected values below rest on these sums.
        typeInto(screen, QStringLiteral("CountyGroupHomeInstitutionPupilsElementary"), QStringLiteral("1"));
        typeInto(screen, QStringLiteral("CountyGroupHomeInstitutionPupilsHigh"), QStringLiteral("2"));
        typeInto(screen, QStringLiteral("JuvenileHallsHomesCampsElementary"), QStringLiteral("2"));
        typeInto(screen, QStringLiteral("JuvenileHallsHomesCampsHigh"), QStringLiteral("3"));
        typeInto(screen, QStringLiteral("ProbationElementary"), QStringLiteral("3"));
        typeInto(screen, QStringLiteral("ProbationHigh"), QStringLiteral("4"));
        // The figures from here on have totals of their own and leave TotalADA at 15. They also
        // stay within the 6 and the 9, so the edit check passes with them.
        typeInto(screen, QStringLiteral("ADAStudentsFulltimeIndependentStudyElem"), QStringLiteral("1.5"));
        typeInto(screen, QStringLiteral("ADAStudentsFulltimeIndependentStudyHigh"), QStringLiteral("2.5"));
        typeInto(screen, QStringLiteral("ADANotEligIndependentStudyElem"), QStringLiteral("0.5"));
        // The zeros are typed on purpose: a repeated call has to clear what a test entered here,
        // such as the 9.5 of the edit check test.
        typeInto(screen, QStringLiteral("CourseBasedIndStudyElem"), QStringLiteral("0"));
        typeInto(screen, QStringLiteral("CourseBasedIndStudyHigh"), QStringLiteral("0"));
        typeInto(screen, QStringLiteral("CourseBasedIndStudyNotEligHigh"), QStringLiteral("0.25"));
        typeInto(screen, QStringLiteral("ADAForTransKElem"), QStringLiteral("1"));
    }

    // The column is spliced in because SQL cannot bind a name. SCHOOL_ID is left out of the
    // condition, so the lookup relies on there being one row for this office and period.
    Value stored(const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM AttCoe WHERE COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 10512 "
                                     "AND PERIOD_ID = 2")
                          .arg(column));
    }
    // Counts the whole table without a key, so a row saved under a wrong key would show up as
    // well.
    qint64 rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM AttCoe")).toLong(); }
};

} // namespace

// The totals are never typed; they have to come from the calculation that runs with the save.
TEST_F(frmAttCoeTest, SaveStoresTheRowWithTheCalculationsThirteenTotals)
{
    auto screen = openScreen<frmAttCoe>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("TotalADA")), 0.0);
    typeFigures(*screen);
    EXPECT_TRUE(screen->isDirty());
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(prompter.prompts().empty()) << "Save asks nothing";
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(stored(QStringLiteral("SCHOOL_ID")).toLong(), 0);
    // Each total adds the elementary and high school boxes of its line, such as 1.5 + 2.5 = 4. A
    // box left empty counts as nothing, which gives 0.5 and 0.25. All the values are exact in
    // binary, so comparing doubles for equality works.
    const struct {
        const char* column;
        double value;
    } totals[] = {
        {"CountyGroupHomeInstitutionPupilsTotal", 3}, {"JuvenileHallsHomesCampsTotal", 5}, {"ProbationTotal", 7},
        {"TotalADAElementary", 6}, {"TotalADAHigh", 9}, {"TotalADA", 15}, {"AICFTotal", 0},
        {"HandicappedAdultsTotal", 0}, {"ADAStudentsFulltimeIndependentStudyTotal", 4},
        {"ADANotEligIndependentStudyTotal", 0.5}, {"CourseBasedIndStudyTotal", 0},
        {"CourseBasedIndStudyNotEligTotal", 0.25}, {"ADAForTransKTotal", 1},
    };
    // Checks the stored row and the screen separately, since the save has to bring both to the
    // same totals.
    for (const auto& total : totals) {
        SCOPED_TRACE(total.column);
        EXPECT_EQ(stored(QString::fromLatin1(total.column)).toDouble(), total.value);
        EXPECT_EQ(shownValue(*screen, QString::fromLatin1(total.column)), total.value);
    }
    // Every box is written: no data column stays Null.
    EXPECT_EQ(stored(QStringLiteral("AICFElementary")).toDouble(), 0.0);
    // AICFElementary was never typed. Zero and Null are different things in the table, so the null
    // check stands beside the comparison.
    EXPECT_FALSE(stored(QStringLiteral("AICFElementary")).isNull());
    EXPECT_FALSE(stored(QStringLiteral("CERT_KEY")).isNull());
    EXPECT_EQ(statusValue(AttCoeForm, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // The status row must carry the same key that the screen holds after the save.
    EXPECT_EQ(statusValue(AttCoeForm, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    // A plain save stamps no check date; only the edit check does.
    EXPECT_TRUE(statusValue(AttCoeForm, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

    // A second save rewrites the one row.
    typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("5"));
    // ProbationHigh goes from 4 to 5, so the total moves from 15 to 16.
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored(QStringLiteral("TotalADA")).toDouble(), 16.0);
}

// Each pass breaks one limit only, so one new report and NUM_ERROR 1 are expected each time.
TEST_F(frmAttCoeTest, CheckSaveReportsLinesAboveSectionAAndPassesOnceMended)
{
    auto screen = openScreen<frmAttCoe>();
    ASSERT_TRUE(screen);
    typeFigures(*screen);
    const struct {
        const char* field;
        const char* value;
    } failing[] = {
        {"ADAStudentsFulltimeIndependentStudyElem", "6.5"}, // B-3 above A-4's 6
        {"CourseBasedIndStudyHigh", "9.5"},                 // B-5 above A-4's 9
        {"ADAForTransKElem", "7"},                          // B-7 above A-4's 6
    };
    // Typing the base figures first puts back the field that the pass before had raised. Without
    // that, errors would add up from pass to pass.
    for (const auto& c : failing) {
        SCOPED_TRACE(c.field);
        typeFigures(*screen);
        typeInto(*screen, QString::fromLatin1(c.field), QString::fromLatin1(c.value));
        // Reports pile up over the passes, so the check is for one more than before and not for a
        // fixed number.
        const std::size_t reports = shownErrorReports.size();
        screen->cmdEditCheck->click();
        EXPECT_EQ(shownErrorReports.size(), reports + 1);
        EXPECT_EQ(statusValue(AttCoeForm, QStringLiteral("NUM_ERROR")).toLong(), 1);
    }
    typeFigures(*screen);
    typeInto(*screen, QStringLiteral("CourseBasedIndStudyHigh"), QStringLiteral("0"));
    // Only a passing check brings a message; the failing ones above brought an error report and no
    // prompt.
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, Passed);
    EXPECT_EQ(statusValue(AttCoeForm, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_FALSE(statusValue(AttCoeForm, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
}

// Takes the screen through three states in turn: nothing stored, a stored row with edits on top,
// and a deleted row. The order matters because each part builds on the rows left by the one
// before.
TEST_F(frmAttCoeTest, CancelRestoresTheSavedFiguresAndDeleteEmptiesRowStatusAndNote)
{
    auto screen = openScreen<frmAttCoe>();
    ASSERT_TRUE(screen);
    // With no row stored, Delete answers with a message and does not ask for confirmation.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");
    typeFigures(*screen);
    // Nothing has been saved yet, so Cancel goes back to the empty page with its zeros.
    screen->cmdCancel->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ProbationHigh")), 0.0);
    EXPECT_EQ(rows(), 0) << "Cancel writes nothing";

    typeFigures(*screen);
    screen->cmdRecalculate->click();
    // The unsaved 40 must give way to the stored 4, and the total must again read 15.
    typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("40"));
    screen->cmdCancel->click();
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ProbationHigh")), 4.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("TotalADA")), 15.0);

    // The note has the same county, district, school, year, period and screen name as the row, so
    // the delete has to take it along. The insert names no columns and therefore depends on their
    // order in the table.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 10512, 0, 2017, 2, 'ATTCOE', 'a note')"));
    // No comes first, while there is still a row that could be lost; the second click then deletes
    // it.
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 1) << "No keeps the row";
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"Do you really want to delete?");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    // The save had filled both status columns, so reading them as null shows that the delete
    // emptied them.
    EXPECT_TRUE(statusValue(AttCoeForm, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_TRUE(statusValue(AttCoeForm, QStringLiteral("NUM_RECORD")).isNull());
    EXPECT_EQ(shownValue(*screen, QStringLiteral("TotalADA")), 0.0);
    EXPECT_FALSE(screen->isDirty());
    // The screen takes a new entry.
    typeFigures(*screen);
    screen->cmdRecalculate->click();
    EXPECT_EQ(rows(), 1);
}

// No has to come before Yes: the count of 0 after No could not hold once a save had stored a row.
TEST_F(frmAttCoeTest, ClosingWithEditsSavesOnYesAndWritesNothingOnNo)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        auto screen = openScreen<frmAttCoe>();
        ASSERT_TRUE(screen);
        typeFigures(*screen);
        prompter.expect(PromptKind::YesNo, answer);
        screen->cmdClose->click();
        EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
        EXPECT_EQ(rows(), answer == Answer::Yes ? 1 : 0);
    }
    // Save was never clicked here, so the 15 shows that closing with Yes runs the calculation too.
    EXPECT_EQ(stored(QStringLiteral("TotalADA")).toDouble(), 15.0) << "saved and calculated";
    EXPECT_TRUE(statusValue(AttCoeForm, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull()) << "no edit check";
    // Without edits closing asks nothing.
    auto screen = openScreen<frmAttCoe>();
    ASSERT_TRUE(screen);
    // The prompter still holds the questions of the two closings above, so the number before and
    // after is compared.
    const std::size_t asked = prompter.prompts().size();
    screen->cmdClose->click();
    EXPECT_EQ(prompter.prompts().size(), asked);
}

namespace {

// A status row of a dependent screen and what a save or delete leaves in it.
struct DependentCase {
    const char* name;
    qint32 formNo;
    qint32 period;
    qint32 district;
    qint32 school;
    // Goes into NUM_RECORD and decides what a withdrawn row is left with: zeros for a positive
    // count, null for 0 or null.
    Value records;
    // True if the save must withdraw the row's edit check; false if the row must stay as written.
    bool withdrawn;
};

// Forms 88 and 91 are withdrawn only for period 2, district 10512 and school 0; each of the last
// four entries differs in one of these points. The test below picks entries 0, 1, 3 and 6 by
// index, so new cases belong at the end.
const DependentCase dependentCases[] = {
    {"88 with records", 88, 2, 10512, 0, Value(3), true},
    {"88 with no records", 88, 2, 10512, 0, Value(0), true},
    {"88 with a null count", 88, 2, 10512, 0, Value::null(), true},
    {"91 with records", 91, 2, 10512, 0, Value(1), true},
    {"91 with no records", 91, 2, 10512, 0, Value(0), true},
    {"91 with a null count", 91, 2, 10512, 0, Value::null(), true},
    {"91 of a school", 91, 2, 10512, 5130131, Value(1), false},
    {"88 of another period", 88, 1, 10512, 0, Value(3), false},
    {"91 of another LEA", 91, 2, 61010, 0, Value(1), false},
    {"another form", 23, 2, 10512, 0, Value(1), false},
};

} // namespace

// Runs each case through a save, one through a refused save and three through a delete, with a
// fresh row each time because a withdrawn row could not show a second withdrawal.
TEST_F(frmAttCoeTest, EverySaveAndDeleteWithdrawsTheDependentEditChecks)
{
    // Only the row of the case, written afresh before each command.
    auto writeRow = [this](const DependentCase& c) {
        // Form 26 is spared because that row belongs to the screen under test. With the others
        // gone, expectRow finds its single row by excluding 26.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO <> 26"));
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, "
                               "LAST_EDIT_CHECK_DATE) VALUES (?, 51, ?, ?, ?, 2017, ?, 2, 1, 77, "
                               "'2017-03-01 10:00:00')"),
            {Value(c.formNo), Value(c.district), Value(c.school), Value(c.period), c.records});
    };
    // Passing stale as false expects the row as written, whatever the case says; the refused save
    // needs that. With true, "88 with records" expects 0, 0 and no date, "88 with no records"
    // null, null and no date, and "91 of a school" still 2, 1 and its date.
    auto expectRow = [this](const DependentCase& c, const char* command, bool stale) {
        SCOPED_TRACE(std::string(c.name) + " after " + command);
        const QString row = QStringLiteral(" FROM LEA_FORMS_STATUS WHERE FORM_NO <> 26");
        const bool withdrawn = stale && c.withdrawn;
        const bool counted = !c.records.isNull() && c.records.toLong() > 0;
        const Value errors = withdrawn ? (counted ? Value(0) : Value::null()) : Value(2);
        const Value warnings = withdrawn ? (counted ? Value(0) : Value::null()) : Value(1);
        EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_ERROR") + row), errors);
        EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_WARNING") + row), warnings);
        EXPECT_EQ(scalar(QStringLiteral("SELECT LAST_EDIT_CHECK_DATE IS NULL") + row).toLong(), withdrawn ? 1 : 0);
        // A withdrawal touches the error counts and the date only; the certificate and the record
        // count stay.
        EXPECT_EQ(scalar(QStringLiteral("SELECT CERTIFICATE_NUMBER") + row).toLong(), 77);
        EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_RECORD") + row), c.records);
    };
    auto screen = openScreen<frmAttCoe>();
    ASSERT_TRUE(screen);
    double probation = 4;
    for (const DependentCase& c : dependentCases) {
        writeRow(c);
        typeFigures(*screen);
        // The increment comes first, so the ten cases save 5 up to 14 and every save has a changed
        // figure. After the loop probation holds the last stored value, which the refused save is
        // compared with.
        typeInto(*screen, QStringLiteral("ProbationHigh"), QString::number(++probation));
        screen->cmdRecalculate->click();
        expectRow(c, "Save", true);
    }

    // A save whose own status row is refused rolls the withdrawal back with it.
    writeRow(dependentCases[0]);
    // The save may insert or update its own status row, so both are refused. Limiting this to form
    // 26 keeps writes to the dependent row possible, and only a rollback can then explain that it
    // is unchanged.
    execute(QStringLiteral("CREATE TRIGGER refuse_status_insert BEFORE INSERT ON LEA_FORMS_STATUS"
                           " WHEN NEW.FORM_NO = 26 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    execute(QStringLiteral("CREATE TRIGGER refuse_status_update BEFORE UPDATE ON LEA_FORMS_STATUS"
                           " WHEN NEW.FORM_NO = 26 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("80"));
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    EXPECT_TRUE(screen->isDirty());
    expectRow(dependentCases[0], "a refused Save", false);
    // The row still holds 14 and not the 80 just typed, so the figures were rolled back along with
    // the withdrawal.
    EXPECT_EQ(stored(QStringLiteral("ProbationHigh")).toDouble(), probation);
    execute(QStringLiteral("DROP TRIGGER refuse_status_insert"));
    execute(QStringLiteral("DROP TRIGGER refuse_status_update"));
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());

    // The figures are typed and saved again at the end of each pass, because the next delete needs
    // a row. That save withdraws checks as well, so it has to come after expectRow.
    for (const DependentCase& c : {dependentCases[1], dependentCases[3], dependentCases[6]}) {
        writeRow(c);
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        screen->cmdDelete->click();
        EXPECT_EQ(rows(), 0);
        expectRow(c, "Delete", true);
        typeFigures(*screen);
        screen->cmdRecalculate->click();
    }
}

// Goes through the two refusals to print first, then prints to a PDF and checks its text, its page
// size and the layout behind it.
TEST_F(frmAttCoeTest, ThePrintIsOneLandscapePageWithEveryLineAndTheCoveredCells)
{
    auto screen = openScreen<frmAttCoe>();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");
    typeFigures(*screen);
    // With 1234.5 the probation line comes to 3 + 1234.5 = 1237.5 and the grand total to 6 + 2 + 3
    // + 1234.5 = 1245.5. The print must show both with a thousands separator and two decimals.
    typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("1234.5"));
    screen->cmdRecalculate->click();
    // A negative stored figure prints in parentheses.
    execute(QStringLiteral("UPDATE AttCoe SET ADANotEligIndependentStudyHigh = -2.5"));
    // An edit on the screen is enough to refuse the print, even with a stored row; Cancel below
    // drops the edit so that the print can go ahead.
    typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("1"));
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(prompter.prompts().back().text, u"Current record not saved and cannot be printed");
    screen->cmdCancel->click();

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    // The target has to be set before the print is started.
    printToPdf(pdf);
    const QString text = print(*screen);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // PDF sizes are in points of 1/72 inch, so 792 by 612 is 11 by 8.5 inches. Each page carries
    // its own box, so a second page would raise the count.
    EXPECT_EQ(file.readAll().count("/MediaBox [0 0 792 612]"), 1) << "one landscape page";
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1"))) << text.toStdString();
    for (const char* expected : {"ALTERNATIVE ZERIROVAD GRANT ADA (Use divisor 70/135/175)",
             // A caption that fits its column prints on one line.
             "Juvenile Halls, Homes and Camps [EC 14057(b) and 14058]", "Juvenile Court Schools ADA", "County Funded Non-Juvenile Court Schools ADA", "A-1", "A-2", "A-3", "A-4",
             "B-1", "B-2", "B-3", "B-4", "B-5", "B-6", "B-7", "1,234.50", "1,237.50", "1,245.50", "(2.50)", "First Year ADA Only)",
             "Norvania Davevododi of Zerirovad"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // The gap between the two numbers depends on how the text is laid out, so any run of white
    // space is accepted.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("51\\s+10512"))));

    // The three cells that do not apply lie under a shape of their size.
    const platform::report::SectionLayout& detail = screens::county::rptAttCoeLayout().sections.at(2);
    // Returns a pointer into the layout and not a copy, because the order check below compares
    // addresses. It is null for an unknown name, which the assertion in the loop catches before it
    // is used.
    auto controlNamed = [&](const char* name) -> const platform::report::ControlLayout* {
        for (const auto& control : detail.controls)
            if (control.name == QLatin1String(name))
                return &control;
        return nullptr;
    };
    for (const auto& [shape, box] : {std::pair{"Shape7", "txtAICFElementary"}, std::pair{"Shape3", "txtHandicappedAdultsElem"},
             std::pair{"Shape4", "Text4"}}) {
        SCOPED_TRACE(shape);
        const auto* cover = controlNamed(shape);
        const auto* cell = controlNamed(box);
        ASSERT_TRUE(cover && cell);
        EXPECT_EQ(cover->kind, platform::report::ControlKind::FilledRect);
        // The shape must enclose the whole box, or part of the cell would stay uncovered.
        EXPECT_TRUE(cover->rect.contains(cell->rect));
        // Controls later in the list are drawn later, so the shape has to stand behind its box in
        // the list to cover it.
        EXPECT_GT(std::find_if(detail.controls.begin(), detail.controls.end(), [&](const auto& c) { return &c == cover; }),
            std::find_if(detail.controls.begin(), detail.controls.end(), [&](const auto& c) { return &c == cell; }))
            << "drawn over the box";
    }
}
