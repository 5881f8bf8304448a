// The SELPA ADA allocation screen, its refresh from the county office's
// attendance tables, its page and its report, as the county office's staff
// use them.
#include "screens/selpa_tax/SELPAADAALLOC/frmSelpaADAAlloc.h"

#include "app/reports/PrinterSetupMessage.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "core/AmountBounds.h"
#include "exchange/text_import/TextImportCheck.h"
#include "platform/db/Catalog.h"
#include "platform/report/PrinterService.h"
#include "screens/selpa_tax/SELPAADAALLOC/CountyOfficeADA.h"
#include "screens/selpa_tax/SELPAADAALLOC/ctlSelpaADAAlloc_1.h"
#include "screens/selpa_tax/SELPAADAALLOC/rptSelpaADAAlloc.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/screens/CertifiedExchangeFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/screens/SelpaUnitAnswer.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

using platform::Value;
using platform::ui::PromptKind;
using screens::selpa_tax::ctlSelpaADAAlloc_1;
using screens::selpa_tax::frmSelpaADAAlloc;
using tests::addUnit;
using tests::answerUnit;
using tests::shownValue;
using tests::typeInto;

// The tests compare this text character for character, so the \r\n pairs and the space before each
// of them count. The two adjacent literals join into one string without a break between "Funded
// County " and "Programs data".
const QString Notice = QStringLiteral("If you change the Attendance COE data or \r\nAttendance District Funded County "
                                      "Programs data, \r\nyou must revalidate SELPA ADA Allocation");
// Comes up after the notice when the screen opens without a row. A test that stores a row before
// opening expects the notice alone.
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
const QString RegionalSelpa = QStringLiteral("Marrowmere Regional SELPA");
// The SELPA of the directory row that SetUp inserts. The strings here and in that INSERT must stay
// the same, because addUnit picks the SELPA by this name.
const QString NorthSelpa = QStringLiteral("Marrowmere North SELPA");

// The Marrowmere county office allocates its ADA at P-2 among the county's
// SELPAs: the demo's, and a second one here.
class frmSelpaADAAllocTest : public tests::CertifiedExchangeFixture {
public:
    // Calls ProgramFixture::SetUp by its qualified name, then adds to the database what these
    // tests share: a second SELPA, the total column where it is lacking, the user, the period and
    // the selected county office.
    void SetUp() override
    {
        // Must come first, since the statements below run against the database and the program
        // state that the base prepares.
        ProgramFixture::SetUp();
        execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SELPA_NAME, LEA_TYPE, STAT_TYPE, SELPA_AU_REGION) "
                               "VALUES (2017, 51, 61010, 5199002, 'Marrowmere', 'Alder Creek Elementary School "
                               "District', 'Marrowmere North SELPA', 5, 'OPEN', '5102')"));
        // The county office attendance table carries its total (added here
        // while the attendance screen's table does not have it yet).
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('AttCoe') WHERE name = 'TotalADA'"))
                .toLong()
            == 0)
            execute(QStringLiteral("ALTER TABLE AttCoe ADD COLUMN TotalADA DOUBLE"));
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
        // County 51 and district 10512 are the keys that the helpers below write into their rows.
        // Another selection here would leave the screen without the rows a test stores.
        selectScreen(QStringLiteral("SELPAADAALLOC"), {51, 10512, 0});
    }

    // Stores the county office's attendance total for one period of 2017. The total is a Value
    // rather than a double so that a case can store a Null.
    void attendance(qint32 period, const Value& total)
    {
        execute(QStringLiteral("INSERT INTO AttCoe (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, TotalADA) "
                               "VALUES (2017, ?, 51, 10512, ?)"),
            {period, total});
    }
    // A district-funded row for one district of residence.
    void districtFunded(qint32 period, qint32 district, const char* assignments)
    {
        // Inserts the key columns alone, so that an amount the caller does not assign keeps the
        // column's default. One case relies on this to leave a term Null.
        execute(QStringLiteral("INSERT INTO AttCoeDistFundADA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID) VALUES (2017, ?, 51, 10512, 51, ?)"),
            {period, district});
        // The assignments go into the SQL as text, so callers pass complete "column = number"
        // lists. Period and district of residence are enough to find the row, because this helper
        // writes for one year and one county office, provided a test calls it once per pair.
        execute(QStringLiteral("UPDATE AttCoeDistFundADA SET %1 WHERE PERIOD_ID = ? AND RES_SCHOOL_DISTRICT_ID = ?")
                    .arg(QLatin1String(assignments)),
            {period, district});
    }
    // Stores a row as an earlier session could have left it. The two county figures start at 99,
    // which no test expects, so a refresh that skips them shows. The allocated parts 1 and 2 and
    // their total 3 stand for typed figures that a refresh must leave alone.
    void allocation(qint32 period, qint32 school, qint32 district, const char* name)
    {
        execute(QStringLiteral("INSERT INTO SelpaADAAlloc (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, RES_SCHOOL_DISTRICT_ID, ResSchoolDistName, AttCOE, AttCoeDistFundADA, "
                               "AttCOEAllocated, AttCoeDistFundADAAllocated, TotalAllocated) "
                               "VALUES (2017, ?, 51, 10512, ?, ?, ?, 99, 99, 1, 2, 3)"),
            {period, school, district, QString::fromLatin1(name)});
    }

    // Opens the screen on an empty allocation table and checks that the notice comes before the
    // Add New prompt. The caller still has to assert the returned pointer, as the expectation here
    // does not stop the test.
    std::unique_ptr<frmSelpaADAAlloc> openEmpty()
    {
        // Both messages are scripted before the screen is opened, since they come up during the
        // opening itself.
        prompter.expect(PromptKind::Message).expect(PromptKind::Message);
        auto screen = openScreen<frmSelpaADAAlloc>();
        EXPECT_EQ(tests::messagesOf(prompter), (QStringList{Notice, AddNewPrompt}));
        return screen;
    }
    // Finds the row by school id alone, without period or district, so a test may hold only one
    // allocation row per SELPA when it uses this. The column name is put into the SQL as text.
    Value stored(qint32 school, const char* column)
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM SelpaADAAlloc WHERE SCHOOL_ID = ?").arg(QLatin1String(column)), {school});
    }
    // 88 is the form number under which this screen's status row is kept; the refresh test seeds
    // and reads its rows under the same number.
    Value status(const char* column) { return statusValue(88, QString::fromLatin1(column)); }
};

// Runs the refresh function directly, without a screen, against a table of cases. Each case stores
// its own attendance rows, and the same two figures must then stand in both allocation rows. The
// end covers a county office that has nothing to refresh.
TEST_F(frmSelpaADAAllocTest, TheRefreshPutsTheCountyOfficesFiguresIntoEveryRow)
{
    // Each case gives the period to refresh, the rows to store first and the two figures expected
    // afterwards. The setUp function takes the fixture as an argument because the table is built
    // before a case runs.
    const struct Case {
        const char* name;
        qint32 period;
        std::function<void(frmSelpaADAAllocTest&)> setUp;
        double attendanceCoe;
        double districtFunded;
    } cases[] = {
        {"P-2 sum over every district of residence", 2,
            [](frmSelpaADAAllocTest& t) {
                // 10 + 20 + 30 gives the expected 60. The 500 stored for P-1 would make it 560 if
                // the sum did not keep to the period.
                t.attendance(2, 812.25);
                t.districtFunded(2, 61040, "ADATotal_Total = 10");
                t.districtFunded(2, 61010, "ADATotal_Total = 20");
                t.districtFunded(2, 10512, "ADATotal_Total = 30");
                t.districtFunded(1, 61040, "ADATotal_Total = 500"); // another period
            },
            812.25, 60},
        {"P-1 own period", 1,
            [](frmSelpaADAAllocTest& t) {
                // P-1 reads its total column from its own rows, just as P-2 does. Only Annual
                // combines two periods.
                t.attendance(1, 5);
                t.districtFunded(1, 61040, "ADATotal_Total = 7.5");
            },
            5, 7.5},
        {"Annual: Annual nonpublic lines plus P-2 program lines", 3,
            [](frmSelpaADAAllocTest& t) {
                // From the Annual row only the two 56366 lines count, 3 + 2 = 5. The 900s stand in
                // lines that Annual takes from P-2, so one of them in the result would show a line
                // read from the wrong period.
                t.districtFunded(3, 61040, "SpEd_56366_Total = 3, ExtYearSpEd_56366_Total = 2, "
                                           "CountyCommunitySchools_Total = 900, SpEd_SpecialDayClass_Total = 900, "
                                           "Other_Total = 900, Tuition_Total = 900");
                // Here the four program lines count, 4 x 10 = 40, and the 700s must stay out. The
                // second P-2 row has no Other_Total, so its sum of three 8s and a Null is Null and
                // adds nothing: 5 + 40 = 45, not 69.
                t.districtFunded(2, 61040, "CountyCommunitySchools_Total = 10, SpEd_SpecialDayClass_Total = 10, "
                                           "Other_Total = 10, Tuition_Total = 10, SpEd_56366_Total = 700, "
                                           "ExtYearSpEd_56366_Total = 700");
                // A Null term: the row adds nothing to its sum.
                t.districtFunded(2, 61010, "CountyCommunitySchools_Total = 8, SpEd_SpecialDayClass_Total = 8, "
                                           "Tuition_Total = 8");
            },
            0, 45},
        {"Annual: P-2 program lines only", 3,
            [](frmSelpaADAAllocTest& t) {
                // Without an Annual row that half of the sum has nothing to add up and has to
                // count as 0. Otherwise a Null would swallow the 40 from P-2.
                t.districtFunded(2, 61040, "CountyCommunitySchools_Total = 10, SpEd_SpecialDayClass_Total = 10, "
                                           "Other_Total = 10, Tuition_Total = 10");
            },
            0, 40},
        {"no attendance rows, a Null total", 2, [](frmSelpaADAAllocTest& t) { t.attendance(2, Value()); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so rows left by the case before would enter the next sum
        // or collide with its status row.
        for (const char* table : {"AttCoe", "AttCoeDistFundADA", "SelpaADAAlloc", "LEA_FORMS_STATUS"})
            execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // Runs before the allocation rows are stored and the refresh is called, so the figures are
        // in place when they are summed.
        c.setUp(*this);
        // Two SELPAs, to show that each row gets the county office's whole figure: it is neither
        // divided between them nor written to the first row only.
        allocation(c.period, 5199001, 61040, "Marrowmere Regional SELPA");
        allocation(c.period, 5199002, 61010, "Marrowmere North SELPA");
        // Seeds the status row with values that can be told apart later: certificate number 1,
        // which the refresh must replace, and a record count and check date, which it must keep.
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, FORM_NO, CERTIFICATE_NUMBER, NUM_RECORD, LAST_EDIT_CHECK_DATE) "
                               "VALUES (2017, ?, 51, 10512, 0, 88, 1, 2, '2018-01-02 03:04:05')"),
            {c.period});
        // The refresh writes the new certificate into the context it is given, so it gets a copy
        // and the program's own context is left out of the loop.
        core::clsGlobalParam context;
        core::gGlobalParam.CopyTo(context);
        context.FormNo = 88;
        // SetUp chose P-2 for the program, so the period has to be set on the copy for the P-1 and
        // Annual cases.
        context.ReportPeriod = c.period;
        ASSERT_TRUE(screens::selpa_tax::UpdateCOEADA(context));
        for (qint32 school : {5199001, 5199002}) {
            EXPECT_DOUBLE_EQ(stored(school, "AttCOE").toDouble(), c.attendanceCoe);
            EXPECT_DOUBLE_EQ(stored(school, "AttCoeDistFundADA").toDouble(), c.districtFunded);
            EXPECT_DOUBLE_EQ(stored(school, "TotalAllocated").toDouble(), 3.0); // typed figures stay
        }
        // Reads the status row by the case's own period, because the fixture's working period
        // stays at P-2 while the cases move through the others.
        const auto statusOf = [&](const char* column) {
            return scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 88 AND PERIOD_ID = ?")
                              .arg(QLatin1String(column)),
                {c.period});
        };
        // The context and the status row must carry the same new number. The next line shows it is
        // not the seeded 1, which would also match if the refresh had copied the old number into
        // the context.
        EXPECT_EQ(statusOf("CERTIFICATE_NUMBER").toLong(), context.CertKey);
        EXPECT_NE(context.CertKey, 1);
        // The seeded count and check date survive: a refresh changes the certificate but does not
        // take back an edit check that was made.
        EXPECT_EQ(statusOf("NUM_RECORD").toLong(), 2);
        EXPECT_FALSE(statusOf("LAST_EDIT_CHECK_DATE").isNull());
    }

    // A county office without rows: nothing is read into the context or written.
    execute(QStringLiteral("DELETE FROM SelpaADAAlloc"));
    execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS"));
    core::clsGlobalParam context;
    core::gGlobalParam.CopyTo(context);
    // An arbitrary mark. If it is still there afterwards, the refresh has not put a number of its
    // own into the context.
    context.CertKey = 77;
    // Having no rows counts as success, so the function still returns true.
    ASSERT_TRUE(screens::selpa_tax::UpdateCOEADA(context));
    EXPECT_EQ(context.CertKey, 77);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS")).toLong(), 0);
}

// Opens the screen on a stored row and checks that the refresh has run by the time the figures
// show. It then checks that saving unchanged data arrives at the certificate number the refresh
// wrote.
TEST_F(frmSelpaADAAllocTest, OpeningRefreshesTheRowsAndTheirNumberMatchesTheSaves)
{
    // The row starts with 99 in both county figures; the 21 and 4.5 shown later can only come from
    // the attendance rows stored next.
    allocation(2, 5199001, 61040, "Marrowmere Regional SELPA");
    attendance(2, 21);
    districtFunded(2, 61040, "ADATotal_Total = 4.5");
    // One message only, as the stored row keeps the Add New prompt away.
    prompter.expect(PromptKind::Message);
    auto screen = openScreen<frmSelpaADAAlloc>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(tests::messagesOf(prompter), QStringList{Notice});
    EXPECT_EQ(shownValue(*screen, QStringLiteral("AttCOE")), 21.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("AttCoeDistFundADA")), 4.5);
    // Taken before the save, so that the number written by the refresh can be compared with the
    // one written by Recalculate. If the two were worked out differently, opening a form and
    // saving it unchanged would alter its certificate.
    const qint64 refreshed = status("CERTIFICATE_NUMBER").toLong();
    screen->cmdRecalculate->click();
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toLong(), refreshed);
    // Activated again (after a dialog, say): the notice stays away.
    screen->activateWindow();
    // Lets the queued activation reach the screen before the messages are counted. Without it the
    // check could pass simply because nothing had happened yet.
    QApplication::processEvents();
    EXPECT_EQ(tests::messagesOf(prompter), QStringList{Notice});
}

// Follows a new row from Add New through the typing and the save to the check over all rows. The
// county figures are 21 and 4.5 throughout, and the amounts typed later are chosen to add up to
// them exactly.
TEST_F(frmSelpaADAAllocTest, AddNewFillsTheCountyFiguresAndSaveTotalsTheAllocatedParts)
{
    attendance(2, 21);
    districtFunded(2, 61040, "ADATotal_Total = 4.5");
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    addUnit(*screen, RegionalSelpa);
    auto* page = screen->recordPage();
    EXPECT_EQ(page->caption(QStringLiteral("lblCountyName")), RegionalSelpa);
    // The county figures stand in the new row before it is saved, while the total stays at 0 until
    // the save works it out.
    EXPECT_EQ(shownValue(*screen, QStringLiteral("AttCOE")), 21.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("AttCoeDistFundADA")), 4.5);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("TotalAllocated")), 0.0);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");

    // Tab and Enter reach only the two allocated parts.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(int(key));
        // Each key starts from the same box, so the second round does not depend on where the
        // first one ended.
        page->box(QStringLiteral("AttCOEAllocated"))->setFocus();
        QStringList boxes;
        // Six steps are more than the two boxes need, so the focus has room to pass through other
        // controls and come round again.
        for (int step = 0; step < 6; ++step) {
            QWidget* focused = QApplication::focusWidget();
            const QString name = focused ? focused->objectName() : QString();
            // Buttons and the txtDUMMY controls may take the focus on the way; only real entry
            // boxes are collected.
            if (name.startsWith(QLatin1String("txt")) && !name.startsWith(QLatin1String("txtDUMMY")))
                boxes << name;
            QTest::keyClick(focused, key);
        }
        // The focus may meet a box several times in six steps, and the order is not the point
        // here, so the list is reduced to a sorted set before it is compared.
        boxes.removeDuplicates();
        boxes.sort();
        EXPECT_EQ(boxes, (QStringList{QStringLiteral("txtAttCOEAllocated"), QStringLiteral("txtAttCoeDistFundADAAllocated")}));
    }
    // These three are filled by the program from the attendance tables or the sum, so the user
    // cannot type into them.
    for (const char* shown : {"AttCOE", "AttCoeDistFundADA", "TotalAllocated"})
        EXPECT_FALSE(page->box(QString::fromLatin1(shown))->isEnabled()) << shown;

    // 10.5 + 2.25 = 12.75 is the total the save has to store and show.
    typeInto(*screen, QStringLiteral("AttCOEAllocated"), QStringLiteral("10.5"));
    typeInto(*screen, QStringLiteral("AttCoeDistFundADAAllocated"), QStringLiteral("2.25"));
    // The count is taken just before the click, so that a message from the save itself would be
    // noticed.
    const auto shownPrompts = prompter.prompts().size();
    screen->cmdRecalculate->click();
    EXPECT_EQ(prompter.prompts().size(), shownPrompts); // no calculation, so no word about one
    EXPECT_DOUBLE_EQ(stored(5199001, "TotalAllocated").toDouble(), 12.75);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("TotalAllocated")), 12.75);
    EXPECT_DOUBLE_EQ(stored(5199001, "AttCOE").toDouble(), 21.0);
    // The row carries the district id and name of the chosen SELPA, not 10512, the id of the
    // county office that owns the form.
    EXPECT_EQ(stored(5199001, "RES_SCHOOL_DISTRICT_ID").toLong(), 61040);
    EXPECT_EQ(stored(5199001, "ResSchoolDistName").toString(), RegionalSelpa);
    EXPECT_FALSE(stored(5199001, "CERT_KEY").isNull());
    EXPECT_EQ(status("NUM_RECORD").toLong(), 1);

    // Check/Save over every row: one SELPA's parts fall short of the figures.
    addUnit(*screen, NorthSelpa);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    // The second SELPA gets 1 and no other part, so the rows add up to 10.5 + 1 = 11.5 against 21
    // and 2.25 against 4.5. Both sums fall short, which makes the 2 errors.
    typeInto(*screen, QStringLiteral("AttCOEAllocated"), QStringLiteral("1"));
    screen->cmdEditCheck->click();
    EXPECT_EQ(status("NUM_ERROR").toLong(), 2);
    // Now both sums meet the county figures: 10.5 + 10.5 = 21 and 2.25 + 2.25 = 4.5.
    typeInto(*screen, QStringLiteral("AttCOEAllocated"), QStringLiteral("10.5"));
    typeInto(*screen, QStringLiteral("AttCoeDistFundADAAllocated"), QStringLiteral("2.25"));
    // Scripted for the second check only, because the message that the data passed comes with a
    // check that finds no error.
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
    EXPECT_EQ(status("NUM_ERROR").toLong(), 0);
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
}

// The working period of the allocation: P-2, whose figure adds up the P-2
// totals, and Annual, whose figure adds up lines of the Annual and the P-2 rows.
class frmSelpaADAAllocExchange : public frmSelpaADAAllocTest, public ::testing::WithParamInterface<qint32> {};

// Takes the widest sum the import limits allow through entry, save, certified export and import,
// and expects the same row at the far end. A figure summed from several rows is wider than any one
// of them, so limits on single amounts do not cover it.
TEST_P(frmSelpaADAAllocExchange, AFigureSummedFromDistrictFundedRowsAtTheirWidestComesInAsStored)
{
    // Three districts of residence at P-2 and at Annual, every amount of
    // their rows at the widest the import takes in its column.
    const platform::db::Catalog catalog(core::gAdoUtils->Conn());
    // Collects "column = 999..." pairs for the UPDATE in districtFunded.
    QStringList widest;
    // The columns come from the catalog rather than a fixed list, so an amount column added to the
    // table later is filled as well.
    for (const platform::db::ColumnInfo& column : catalog.columns(QStringLiteral("AttCoeDistFundADA"))) {
        if (core::isAmountColumn(column)) {
            // The QString constructor repeats the 9 as often as the column allows whole
            // characters; no decimals are added.
            widest << column.name + QStringLiteral(" = ")
                    + QString(core::amountWholeCharacters(QStringLiteral("AttCoeDistFundADA"), column.name), u'9');
        }
    }
    // The bytes need a variable of their own: constData() points into them, and the loop below
    // uses that pointer six times.
    const QByteArray assignments = widest.join(QStringLiteral(", ")).toLatin1();
    // Both periods are filled for either parameter, since Annual takes two lines from each Annual
    // row and four from each P-2 row. For P-2 the Annual rows must make no difference.
    for (qint32 period : {2, 3}) {
        for (qint32 district : {61010, 61040, 10512})
            districtFunded(period, district, assignments.constData());
    }
    const qint32 period = GetParam();
    // SetUp has already chosen P-2, so the period is set again and the screen selected anew under
    // it before anything is opened.
    setPeriod(period, QString::number(period));
    selectScreen(QStringLiteral("SELPAADAALLOC"), {51, 10512, 0});
    attendance(period, 21);
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addUnit(*screen, RegionalSelpa);
    typeInto(*screen, QStringLiteral("AttCOEAllocated"), QStringLiteral("21"));
    typeInto(*screen, QStringLiteral("AttCoeDistFundADAAllocated"), QStringLiteral("2.25"));
    screen->cmdRecalculate->click();
    // A clean screen shows that the save went through; otherwise closing it could ask about
    // unsaved changes.
    EXPECT_FALSE(screen->isDirty());
    screen->close();
    // P-2: three totals of eleven nines; Annual: three rows of six lines of ten.
    EXPECT_EQ(scalar(QStringLiteral("SELECT printf('%.0f', AttCoeDistFundADA) FROM SelpaADAAlloc")).toString(),
        period == 2 ? QStringLiteral("299999999997") : QStringLiteral("179999999982"));
    // The rows are read before the export and serve as the expected result of the import.
    const QStringList stored = rowsOf(installation.databasePath(), QStringLiteral("SelpaADAAlloc"));
    // Without this, an empty table on both sides would compare as equal and the test would prove
    // nothing.
    ASSERT_EQ(stored.size(), 1);
    // No allocation of its box's seven digits can add up to so wide a figure:
    // the export is made as after a check that found no error.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 0, LAST_EDIT_CHECK_DATE = LAST_MODIFIED_DATE "
                           "WHERE FORM_NO = 88"));
    // Exports the form for county office 10512, then imports the result and compares the whole row
    // rather than the wide figure alone.
    const QString certified = exportCertified(88, {tests::leaListRow(installation.databasePath(), 10512)});
    EXPECT_EQ(rowsOf(importCertified(certified), QStringLiteral("SelpaADAAlloc")), stored);
}

// Names the instances after their periods. The hyphen of P-2 is left out because a test name may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Periods, frmSelpaADAAllocExchange, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<qint32>& info) { return info.param == 2 ? "P2" : "Annual"; });

// Sets the district id on a page that stands alone and reads back the two captions. A name appears
// only when district id and school id together match a SELPA in the directory, whatever the year
// of that entry.
TEST_F(frmSelpaADAAllocTest, ThePageNamesTheSelpaOfAnyYear)
{
    // A SELPA that the directory holds for 2015 only, while the fixture works in 2017.
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SELPA_NAME, LEA_TYPE, STAT_TYPE, SELPA_AU_REGION) "
                           "VALUES (2015, 51, 61020, 5199004, 'Marrowmere', 'Old', 'Marrowmere Old SELPA', 5, "
                           "'OPEN', '5104')"));
    ctlSelpaADAAlloc_1 page;
    // The school id and district id to set, then the captions expected. "7" comes out as "07",
    // padded to two digits, while an empty id stays empty; neither finds a name.
    const struct {
        qint32 school;
        const char* district;
        const char* shown;
        const char* name;
    } units[] = {
        {5199001, "", "", ""},
        {5199001, "7", "07", ""},
        {5199001, "61040", "61040", "Marrowmere Regional SELPA"},
        {5199002, "61040", "61040", ""}, // another school id
        {0, "61040", "61040", ""},       // the district's own row, type 3
        {5199004, "61020", "61020", "Marrowmere Old SELPA"}, // another year
    };
    for (const auto& u : units) {
        SCOPED_TRACE(u.district);
        // Set before the district id, because the setter looks the name up at once and takes the
        // school id from this global. In the other order it would search with the id of the
        // previous unit.
        core::gNewRecResSchoolID = u.school;
        page.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(u.district));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyID")), QString::fromLatin1(u.shown));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyName")), QString::fromLatin1(u.name));
    }
}

// Three rows are stored but only two SELPAs have a region, so the report must come to two pages.
TEST_F(frmSelpaADAAllocTest, PrintsAPagePerSelpaWithNegativesInParentheses)
{
    allocation(2, 5199001, 61040, "Marrowmere Regional SELPA");
    allocation(2, 5199002, 61010, "Marrowmere North SELPA");
    // A SELPA the directory holds without a region: not printed.
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SELPA_NAME, LEA_TYPE, STAT_TYPE) "
                           "VALUES (2017, 51, 61030, 5199003, 'Marrowmere', 'Coast', 'Marrowmere Coast SELPA', 5, "
                           "'OPEN')"));
    allocation(2, 5199003, 61030, "Marrowmere Coast SELPA");
    // Negative, to show the report's format: -1234.5 prints as (1,234.50). The refresh on opening
    // puts it into the rows in place of the 99.
    attendance(2, -1234.5);
    prompter.expect(PromptKind::Message);
    auto screen = openScreen<frmSelpaADAAlloc>();
    ASSERT_TRUE(screen);
    const QString text = print(*screen);
    // The pattern allows any white space between the parts, so the test holds when the spacing of
    // the layout changes.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("SELPA\\s+61040\\s+Marrowmere Regional SELPA"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Attendance COE\\s+A-1\\s+\\(1,234.50\\)"))))
        << text.toStdString();
    // 3.00 is the sum of the stored parts 1 and 2, which the refresh on opening has left alone.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("Total ADA Allocated to this SELPA \\(A-3 \\+ A-4\\)\\s+A-5\\s+3.00"))));
    EXPECT_TRUE(text.contains(NorthSelpa));
    EXPECT_FALSE(text.contains(QStringLiteral("Marrowmere Coast SELPA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("Page 3")));
}

// Prints the report without its screen and makes it fail twice: first for want of a printer, then
// because the output cannot be written. The two failures must take different ways to the user.
TEST_F(frmSelpaADAAllocTest, ThePrintedFormHandsPrinterErrorsToTheProgramInItsOwnOrientation)
{
    using platform::report::printerService;
    // The printer service is shared by the whole test program. A destructor puts it back even when
    // an ASSERT leaves the test early, so that later tests do not inherit the printer count or the
    // output file.
    struct PrinterBack {
        ~PrinterBack()
        {
            // An empty optional removes the override instead of setting a count of its own.
            printerService().overrideInstalledPrinterCount(std::nullopt);
            printerService().setOutputFile(QString());
        }
    } back;
    allocation(2, 5199001, 61040, "Marrowmere Regional SELPA");
    auto rows = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM SelpaADAAlloc"));
    const auto report = screens::selpa_tax::createRptSelpaADAAlloc();
    // No start-up of its own turns it.
    EXPECT_EQ(report->orientation(), platform::report::Report(screens::selpa_tax::rptSelpaADAAllocLayout()).orientation());
    report->setDataSource(*rows);
    // In place before the first print, so that the check for no reports below covers that failure
    // as well.
    platform::errors::ScriptedErrorHandler handler;

    // Without a printer: the program's printer setup message, and nothing more.
    printerService().overrideInstalledPrinterCount(0);
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(report->printReport());
    EXPECT_EQ(tests::messagesOf(prompter), QStringList{app::printerSetupMessage()});
    EXPECT_TRUE(handler.reports().empty());

    // With one, a printing problem goes to the central error handler under
    // the report's name; the report's own error display stays on.
    printerService().overrideInstalledPrinterCount(1);
    QTemporaryDir dir;
    // The temporary folder exists but "missing/folder" beneath it does not, so the file cannot be
    // created.
    printerService().setOutputFile(dir.filePath(QStringLiteral("missing/folder/out.pdf")));
    handler.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(report->printReport());
    // Stops the test when no report came, because the next lines read element 0.
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].module, u"rptSelpaADAAlloc");
    EXPECT_EQ(handler.reports()[0].procedure, u"DataReport_Error");
    // The user sees the same description that the error handler received.
    EXPECT_EQ(prompter.prompts().back().text, handler.reports()[0].description);
}

} // namespace
