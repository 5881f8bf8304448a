/*
 * Tests the small-school page beyond its gate: the match between boxes and table columns, the
 * school code with its name, the way figures travel between row and page, keyboard movement and
 * the look of the filled page. The fixture supplies the page, its host and the database. Tests
 * that type or move the focus first run the gate, since it decides which boxes are open, and then
 * show the host. Values reach the database in two steps: SetValuesInRs fills the recordset and
 * SubmitRecordset stores it.
 */
#include "core/clsDataAccess.h"
#include "entry/FieldBinding.h"

#include "tests/screens/SmallSchoolPageFixture.h"
#include "tests/support/TextFits.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using entry::modCOE::SetValuesFromRs;
using entry::modCOE::SetValuesInRs;
using platform::Value;
using screens_test::focusedName;
using screens_test::SmallSchoolPage;

TEST_F(SmallSchoolPage, EveryNumberBoxIsAColumnOfTheTableSpelledAlike)
{
    // Reads the columns from the live table, so a figure added to the table without a box fails
    // here. Figure columns are told from the keys by their underscore; the two added by hand after
    // the loop have none.
    const auto columns = query("SELECT name FROM pragma_table_info('NSS')");
    QStringList figures;
    for (columns->moveFirst(); !columns->eof(); columns->moveNext()) {
        const QString name = columns->value(0).toString();
        if (name.contains(u'_') && !name.startsWith(QLatin1String("SCHOOL")) && name != "FISCAL_YEAR"
            && name != "PERIOD_ID" && name != "COUNTY_ID" && name != "CERT_KEY")
            figures << name;
    }
    figures << "NumberOfFTTeachers" << "NumberOfFTEEmployees";
    QStringList boxes;
    for (const entry::FieldDescription& field : page()->description().fields)
        if (page()->box(field.name))
            boxes << field.name;
    // Column order and page order differ, so both lists are sorted before comparing. The
    // comparison respects case, which SQLite ignores in column names, so a spelling like
    // PY_NumberofFTTeachers has to agree to the letter.
    std::sort(figures.begin(), figures.end());
    std::sort(boxes.begin(), boxes.end());
    EXPECT_EQ(boxes, figures);
}

// --- school code ---------------------------------------------------------------------------

struct SchoolCase {
    const char* name;
    Value written;
    const char* code;
    const char* schoolName;
};

void PrintTo(const SchoolCase& c, std::ostream* out) { *out << c.name; }

class SchoolCode : public SmallSchoolPage, public ::testing::WithParamInterface<SchoolCase> {};

TEST_P(SchoolCode, ShowsTheCodeWithTheSchoolsName)
{
    // The same school a year later under another name, and a charter school.
    execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, CHARTER_ID)"
            " VALUES (2018, 19, 64733, 1901001, 'Renamed Elementary', 'N'), (2017, 19, 64733, 12345, 'A Charter', 'Y'),"
            " (2017, 19, 64733, 123456789, 'Long Code School', 'N')");
    // Another school goes in first, so the empty and null cases have to clear what it left rather
    // than find the page blank.
    page()->setSCHOOL_ID(Value(1901002));
    const SchoolCase& c = GetParam();
    page()->setSCHOOL_ID(c.written);
    EXPECT_EQ(page()->SCHOOL_ID(), QString::fromLatin1(c.code));
    EXPECT_EQ(page()->caption("lblSchoolName"), QString::fromLatin1(c.schoolName));
}

// Codes are padded to seven digits, so 12345 reads 0012345, while the nine digits of 123456789
// stay whole. The number case must show Pinecrest Elementary although the 2018 row renames that
// school, and the row with CHARTER_ID 'Y' gives its code but no name.
INSTANTIATE_TEST_SUITE_P(Writes, SchoolCode,
    ::testing::Values(SchoolCase{"number", Value(1901001), "1901001", "Pinecrest Elementary"},
        SchoolCase{"text", Value("1901003"), "1901003", "Cedar Flat K-12"},
        SchoolCase{"short_code_padded_no_charter_name", Value(12345), "0012345", ""},
        SchoolCase{"long_code_whole", Value(123456789), "123456789", "Long Code School"},
        SchoolCase{"empty_text", Value(""), "", ""}, SchoolCase{"null", Value::null(), "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallSchoolPage, TheSchoolCodeReadsItsDesignTextBeforeTheFirstWrite)
{
    EXPECT_EQ(page()->SCHOOL_ID(), "School Code");
    EXPECT_EQ(page()->caption("lblSchoolName"), "School Name");
}

// --- values through the binding -----------------------------------------------------------------

class Binding : public SmallSchoolPage {
protected:
    // Adds one row behind the fixture's own script, which has to create the table first. As it is
    // the table's only row, the queries below can do without a WHERE clause.
    QString schema() const override
    {
        return SmallSchoolPage::schema()
            + QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                             " FundAsNSSYN, EdCodeNSES) VALUES (2017, 2, 19, 64733, 1901003, 1, '42283');");
    }

    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM NSS WHERE SCHOOL_ID = 1901003", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    QStringList numberFields() const
    {
        QStringList names;
        for (const entry::FieldDescription& field : page()->description().fields)
            if (page()->box(field.name))
                names << field.name;
        return names;
    }
};

TEST_F(Binding, EveryFieldMakesTheRoundTripFromTheRowAndBack)
{
    const QStringList fields = numberFields();
    // The figures differ from field to field, so a box bound to the wrong column shows up. The
    // seventh field gets 700.25, and since a quarter is exact in binary, the doubles can be
    // compared for equality. The next update replaces four of them with whole and negative figures
    // to test the formats.
    for (qsizetype i = 0; i < fields.size(); ++i)
        execute(QStringLiteral("UPDATE NSS SET %1 = ?").arg(fields[i]), {Value(double(i + 1) * 100 + 0.25)});
    execute("UPDATE NSS SET NumberOfFTTeachers = 1234, PY_NumberOfFTEEmployees = 3, RegularADA_GradesTKTO3 = -2.5,"
            " RegularADA_Grades9TO12 = -2.5");
    auto rs = row();
    SetValuesFromRs(*rs, page()->Controls(), false);

    for (qsizetype i = 0; i < fields.size(); ++i) {
        const double stored = scalar(QStringLiteral("SELECT %1 FROM NSS").arg(fields[i])).toDouble();
        EXPECT_EQ(page()->value(fields[i]), stored) << fields[i].toStdString();
    }
    // The two boxes holding -2.5 show it differently, one in brackets and one with a minus sign,
    // so the format belongs to the box and not to the value.
    const std::vector<std::pair<const char*, const char*>> shown{{"NumberOfFTTeachers", "1,234"},
        {"RegularADA_GradesTKTO3", "(2.50)"}, {"RegularADA_Grades9TO12", "-2.50"}, {"PY_NumberOfFTEEmployees", "3"},
        {"ExtYearSpEd_Grades4TO6", "700.25"}, {"PY_ADATotal_Total", "2,600.25"}};
    for (const auto& [field, text] : shown)
        EXPECT_EQ(page()->box(QString::fromLatin1(field))->text(), QString::fromLatin1(text)) << field;

    // Figures shown with separators are stored as their values.
    for (qsizetype i = 0; i < fields.size(); ++i)
        page()->setValue(fields[i], double(i + 1) * 1000 + 7);
    EXPECT_EQ(page()->box("RegularADA_Grades4TO6")->text(), "3,007.00");
    page()->setFundAsNSSYN("NO");
    // Until SubmitRecordset runs, the new figures exist only in the recordset; the queries that
    // follow read the database itself.
    SetValuesInRs(*rs, page()->Controls());
    core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    for (qsizetype i = 0; i < fields.size(); ++i)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM NSS").arg(fields[i])), Value(double(i + 1) * 1000 + 7))
            << fields[i].toStdString();
    EXPECT_TRUE(scalar("SELECT FundAsNSSYN FROM NSS").toBool()) << "the host moves the funding answer";
    EXPECT_EQ(scalar("SELECT EdCodeNSES FROM NSS"), Value("42283"));
}

TEST_F(Binding, ATypedFigureReachesTheRowAsItsValue)
{
    gate(K12, "YES", 2);
    ASSERT_TRUE(host->show());
    platform::ui::GTMaskNum* box = page()->box("RegularADA_Grades4TO6");
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "1234.5");
    // Leaving the box is what turns the typed 1234.5 into 1,234.50, so the focus moves before the
    // text is read.
    page()->box("NumberOfFTTeachers")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), "1,234.50");
    auto rs = row();
    SetValuesInRs(*rs, page()->Controls());
    core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    EXPECT_EQ(scalar("SELECT RegularADA_Grades4TO6 FROM NSS"), Value(1234.5));
}

// --- keyboard and scrolling ----------------------------------------------------------------------

// The focused box's top left corner lies in the viewport's visible window.
void expectInView(const screens::district::ctlNSS_1& page)
{
    // A fatal assertion returns only from this helper, not from the calling test. mapTo() needs
    // the viewport to be an ancestor of the focused widget.
    const QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    const QPoint corner = focused->mapTo(page.viewport(), QPoint(0, 0));
    EXPECT_TRUE(page.viewport()->rect().contains(corner)) << focused->objectName().toStdString();
}

TEST_F(SmallSchoolPage, TabRunsOverTheOpenBoxesAndScrollsEachIntoView)
{
    gate(K12, "YES", 2);
    ASSERT_TRUE(host->show());
    const QStringList expected{"txtNumberOfFTTeachers", "txtRegularADA_GradesTKTO3", "txtRegularADA_Grades4TO6",
        "txtRegularADA_Grades7TO8", "txtExtYearSpEd_GradesTKTO3", "txtExtYearSpEd_Grades4TO6",
        "txtExtYearSpEd_Grades7TO8", "txtPY_NumberofFTTeachers", "txtPY_RegularADA_GradesTKTO3",
        "txtPY_RegularADA_Grades4TO6", "txtPY_RegularADA_Grades7TO8", "txtPY_ExtYearSpEd_GradesTKTO3",
        "txtPY_ExtYearSpEd_Grades4TO6", "txtPY_ExtYearSpEd_Grades7TO8", "txtNumberOfFTEEmployees",
        "txtRegularADA_Grades9TO12", "txtExtYearSpEd_Grades9TO12", "txtPY_NumberOfFTEEmployees",
        "txtPY_RegularADA_Grades9TO12", "txtPY_ExtYearSpEd_Grades9TO12"};
    QStringList order{focusedName()};
    expectInView(*page());
    // Showing the host has already focused the first box, so nineteen Tabs cover the twenty names,
    // and the walk stops on the last box without running past the end.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << focusedName();
        expectInView(*page());
    }
    EXPECT_EQ(order, expected);
    // Scrolling right or down moves the canvas the other way, hence the negative positions.
    EXPECT_LT(page()->canvasPosition().x(), 0) << "scrolled to the high-school block";
    EXPECT_LT(page()->canvasPosition().y(), 0) << "and down to the prior year";

    for (qsizetype i = expected.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(focusedName(), expected[i]);
        expectInView(*page());
    }
    // The way back ended on the first box, so two Tabs must land on the third: going backwards has
    // not upset the forward order.
    QTest::keyClick(page()->box("NumberOfFTTeachers"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtRegularADA_Grades4TO6");
    EXPECT_EQ(host->reachEndCount, 0);
}

struct EnterCase {
    const char* name;
    qint32 school;
    bool flagged;
    // A field name as box() takes it, without the txt prefix; the target below is a widget's
    // object name and carries it.
    const char* from;
    const char* to;
};

void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }

class EnterKey : public SmallSchoolPage, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, MovesOnAsTabPastTheShutBoxes)
{
    const EnterCase& c = GetParam();
    if (c.flagged)
        flagPriorYear(c.school);
    gate(c.school, "YES", 2);
    ASSERT_TRUE(host->show());
    platform::ui::GTMaskNum* from = page()->box(QString::fromLatin1(c.from));
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(focusedName(), QString::fromLatin1(c.to));
}

// The flag shuts the PY boxes, so Enter in the last elementary box of a flagged K12 school skips
// all seven of them and lands on txtNumberOfFTEEmployees. A flagged elementary school has no open
// box left after it, and the focus goes to txtDUMMYOnReachEnd.
INSTANTIATE_TEST_SUITE_P(Schools, EnterKey,
    ::testing::Values(EnterCase{"past_the_total", SmallSchoolPage::K12, false, "RegularADA_Grades7TO8",
                          "txtExtYearSpEd_GradesTKTO3"},
        EnterCase{"prior_year_lines", SmallSchoolPage::Elementary, false, "PY_RegularADA_Grades7TO8",
            "txtPY_ExtYearSpEd_GradesTKTO3"},
        EnterCase{"elementary_to_high_school", SmallSchoolPage::K12, true, "ExtYearSpEd_Grades7TO8",
            "txtNumberOfFTEEmployees"},
        EnterCase{"last_open_box_to_the_end", SmallSchoolPage::Elementary, true, "ExtYearSpEd_Grades7TO8",
            "txtDUMMYOnReachEnd"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- looks -------------------------------------------------------------------------------------------

// A page as a user sees it: a K-12 school with the widest figures a user can
// type and the longest code of each list chosen.
class Looks : public SmallSchoolPage {
protected:
    void SetUp() override
    {
        SmallSchoolPage::SetUp();
        prepare();
    }

    void prepare()
    {
        screens::district::ctlNSS_1& p = *page();
        p.setSCHOOL_ID(Value(K12));
        gate(K12, "YES", 2);
        p.setFundAsNSSYN("YES");
        p.ClearNSESEdCodeComboCY(p.GParam);
        p.ClearNSHSEdCodeComboPY(p.GParam);
        p.CYClickNSES(p.GParam);
        p.PYClickNSHS(p.GParam);
        p.setEdCodeNSES("42283");
        p.setEdCodeNSHS("42285(b)");
        for (const entry::FieldDescription& field : p.description().fields) {
            platform::ui::GTMaskNum* box = p.box(field.name);
            if (!box)
                continue;
            // Builds the widest figure the box is filled with, capped at seven whole digits: seven
            // digits and two decimals give 9999999.99, four digits without decimals give 9999.
            const QString nines = QString(std::min(box->digits(), 7), u'9')
                + (box->decimals() > 0 ? u'.' + QString(box->decimals(), u'9') : QString());
            // A negative figure needs extra room for its sign or brackets, so it is used wherever
            // the box accepts one.
            box->setValue((box->negativeAllowed() ? -1 : 1) * nines.toDouble());
        }
    }
};

TEST_F(Looks, NothingIsCut)
{
    ASSERT_TRUE(host->show());
    EXPECT_THAT(tests::cutTexts(*page()->canvas()), ::testing::IsEmpty());
}

TEST_F(Looks, Screenshot)
{
    host->window.resize(1200, 720);
    host->page->setGeometry(0, 0, 1200, 720);
    ASSERT_TRUE(host->show());
    // What the pictures show must be whole at this size: no caption or
    // figure of the window, its canvas included, is cut.
    EXPECT_THAT(tests::cutTexts(host->window), ::testing::IsEmpty());
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    // QPixmap::save() doesn't create folders, so the folder has to exist first; mkpath() also
    // succeeds when it already does.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(host->window.grab().save(folder + QStringLiteral("/ctlNSS_1.png")));
    // The first picture holds only what fits the window; grabbing the canvas also takes in the
    // parts scrolled out of sight.
    EXPECT_TRUE(page()->canvas()->grab().save(folder + QStringLiteral("/ctlNSS_1-canvas.png")));
}

} // namespace
