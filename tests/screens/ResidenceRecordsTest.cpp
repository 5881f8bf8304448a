/*
 * Drives a multi-record entry screen over a table made for these tests, whose rows are keyed by
 * charter school and by district of residence. The fixture sets the working context to one school
 * while the form description lists another, and stores rows for both, so a read or write that
 * takes the wrong school shows up in the figures. One test walks through load, move, add, save and
 * delete on a single screen, each step building on the rows the last one left. The other checks
 * the geometry of the heading labels.
 */
#include "screens/dialogs/ResidenceRecords.h"

#include "core/Globals.h"
#include "entry/MultiRecordEntryForm.h"
#include "entry/ResidencePage.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

using entry::RecordKey;
using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;

constexpr qint32 County = 51;
// The charter school the main window's LEA list shows, and another one the
// working context still names.
constexpr qint32 ListedDistrict = 61010;
constexpr qint32 ListedSchool = 5130041;
// Must differ from the listed pair: the tests tell the two sources of the LEA apart by these
// numbers.
constexpr qint32 OtherDistrict = 61040;
constexpr qint32 OtherSchool = 5130031;

// A page keyed by residence with its own label names, the county row at 360
// and the district row below it, and one figure.
const entry::ResidenceLabelNames Labels{QStringLiteral("lblCountyCode"), QStringLiteral("lblCountyName"),
    QStringLiteral("lblDistrictCode"), QStringLiteral("lblDistrictName")};

// Built once, on the first call, and handed out by reference, so every page made in this program
// shares one description.
const entry::PageDescription& residencePage()
{
    static const entry::PageDescription page = [] {
        entry::PageDescription description;
        description.moduleName = QStringLiteral("ctlSchoolResidenceFixture");
        description.labels = entry::ResidencePage::headingLabels(360, 1, 2, 720, Labels);
        description.fields.push_back({.name = QStringLiteral("Figure_A"), .tabIndex = 1, .rect = {3000, 1300, 1380, 300}});
        description.enablingUnchanged = true;
        return description;
    }();
    return page;
}

// Supplies the table, its rows and the form description; each test opens its own screen from them.
class ResidenceRecords : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2);
        // The context names the other school on purpose, so that a screen taking its LEA from here
        // instead of from the list fails the test.
        selectScreen(QStringLiteral("ATTCS"), {County, OtherDistrict, OtherSchool});
        // The school is part of the primary key, so two schools may each hold a row for the same
        // residence. The name columns and CERT_KEY may be null, which lets store() leave them out.
        // rowsOf() reads cells by position, so the column order matters too.
        execute(QStringLiteral("CREATE TABLE SCHOOL_RESIDENCE_FIXTURE (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER "
                               "NOT NULL, COUNTY_ID INTEGER NOT NULL, SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID "
                               "INTEGER NOT NULL, RES_COUNTY_ID INTEGER NOT NULL, RES_SCHOOL_DISTRICT_ID INTEGER NOT "
                               "NULL, ResCountyName TEXT, ResSchoolDistName TEXT, Figure_A DOUBLE, CERT_KEY INTEGER, "
                               "PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID))"));
        store(ListedDistrict, ListedSchool, 52, 62010, 1);
        store(ListedDistrict, ListedSchool, 52, 62030, 2);
        // Same residence, 52 and 62010, as the listed school's first row; the figure 9 tells them
        // apart.
        store(OtherDistrict, OtherSchool, 52, 62010, 9);
    }

    // Year 2017 and period 2 are fixed in the statement; the period has to agree with setPeriod(2)
    // in SetUp.
    void store(qint32 district, qint32 school, qint32 resCounty, qint32 resDistrict, double figure)
    {
        execute(QStringLiteral("INSERT INTO SCHOOL_RESIDENCE_FIXTURE (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, Figure_A) "
                               "VALUES (2017, 2, ?, ?, ?, ?, ?, ?)"),
            {County, district, school, resCounty, resDistrict, figure});
    }

    entry::MultiRecordEntryFormDescription description()
    {
        entry::MultiRecordEntryFormDescription d;
        d.form.formCode = QStringLiteral("SCHOOL_RESIDENCE_FIXTURE");
        d.form.formNumber = 25;
        d.form.moduleName = QStringLiteral("frmSchoolResidenceFixture");
        d.form.windowSize = QSize(900, 550);
        d.form.rowKey = entry::leaPeriodRowKey();
        d.form.pages = {{QStringLiteral("Residence"), QStringLiteral("ctlSchoolResidenceFixture1"),
            [](QWidget* parent) { return new entry::ResidencePage(residencePage(), parent, Labels); }}};
        screens::dialogs::describeResidenceRecords(d, {QStringLiteral("ResCountyName"), QStringLiteral("ResSchoolDistName")});
        // Takes the place of the main window's list, giving the LEA's codes as text.
        d.listedDistrict = [] {
            return entry::MultiRecordEntryFormDescription::ListedLea{
                QString::number(ListedDistrict), QString::number(ListedSchool)};
        };
        // Answers Add New with a fixed key and no dialog. 62040 is not among the stored
        // residences, so the new row cannot collide with an existing key.
        d.chooseNewRecord = [](entry::MultiRecordEntryForm&) -> std::optional<RecordKey> {
            return RecordKey{Value(52), Value(62040)};
        };
        return d;
    }

    // The rows of a school as "residence district:figure", in the order stored.
    QStringList rowsOf(qint32 school)
    {
        QStringList rows;
        for (const QString& row : dump(QStringLiteral("SCHOOL_RESIDENCE_FIXTURE"))) {
            // Counting from 0, cell 4 is SCHOOL_ID, 6 is RES_SCHOOL_DISTRICT_ID and 9 is Figure_A,
            // so the first stored row gives "62010:1".
            const QStringList cells = row.split(u'|');
            if (cells.value(4) == QString::number(school))
                rows << cells.value(6) + u':' + cells.value(9);
        }
        return rows;
    }
};

} // namespace

TEST_F(ResidenceRecords, ASchoolKeyedScreenReadsAndWritesOnlyTheListedSchoolsRows)
{
    // Taken before the screen opens, to compare with after the delete.
    const QStringList otherBefore = rowsOf(OtherSchool);
    auto screen = std::make_unique<entry::MultiRecordEntryForm>(description());
    ASSERT_TRUE(screen->Form_Load());
    ASSERT_TRUE(showActive(*screen));
    EXPECT_EQ(screen->GParam.DistrictID, ListedDistrict);
    EXPECT_EQ(screen->GParam.SchoolId, ListedSchool);
    EXPECT_EQ(core::gGlobalParam.DistrictID, OtherDistrict) << "the global working context keeps its LEA";
    EXPECT_EQ(core::gGlobalParam.SchoolId, OtherSchool);
    EXPECT_TRUE(screen->windowTitle().endsWith(QStringLiteral(" \\ ") + screen->GParam.SchoolName));

    // Moves: the listed school's two records.
    entry::FieldGridControl* page = screen->recordPage();
    // Three rows are in the table; a count of 3 here would mean the other school's row was read as
    // well.
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(page->caption(Labels.districtId), u"62010");
    // store() left the name columns null, so this name cannot have come from the stored row.
    EXPECT_EQ(page->caption(Labels.districtName), u"Fenwick Elementary School District");
    EXPECT_EQ(page->caption(Labels.countyId), u"52");
    EXPECT_EQ(page->caption(Labels.countyName), u"Fenwick");
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Figure_A")), 1.0);
    screen->cmdMoveNext->click();
    EXPECT_EQ(page->caption(Labels.districtName), u"Oxbow Unified School District");
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("Figure_A")), 2.0);

    // Add New: the school's row, with the names in the table's own columns.
    screen->cmdAddNew->click();
    EXPECT_EQ(page->caption(Labels.districtName), u"Lantern Valley Elementary School District");
    tests::typeInto(*screen, QStringLiteral("Figure_A"), QStringLiteral("3"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(rowsOf(ListedSchool), (QStringList{"62010:1", "62030:2", "62040:3"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ResCountyName || ' / ' || ResSchoolDistName FROM SCHOOL_RESIDENCE_FIXTURE "
                                    "WHERE RES_SCHOOL_DISTRICT_ID = 62040"))
                  .toString(),
        u"Fenwick / Lantern Valley Elementary School District");
    // Two stored rows and the added one make 3; counting the other school's row would give 4. Form
    // 25 is the number set in description().
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 25 AND SCHOOL_ID = ?"),
                  {ListedSchool})
                  .toLong(),
        3);

    // Delete: the record shown, of the listed school only.
    screen->cmdMoveFirst->click();
    // Queued before the click, because the question is asked while the click is being handled.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(rowsOf(ListedSchool), (QStringList{"62030:2", "62040:3"}));
    // The deleted residence, 62010, is one the other school holds too, so a delete that left the
    // school out of its condition would change these rows.
    EXPECT_EQ(rowsOf(OtherSchool), otherBefore);
    EXPECT_TRUE(screen->close());
}

TEST_F(ResidenceRecords, TheHeadingStandsWhereThePageDescriptionPutsItAndShowsWhole)
{
    auto screen = std::make_unique<entry::MultiRecordEntryForm>(description());
    ASSERT_TRUE(screen->Form_Load());
    ASSERT_TRUE(showActive(*screen));
    entry::FieldGridControl* page = screen->recordPage();
    const auto rectOf = [page](const QString& name) {
        const QLabel* label = page->findChild<QLabel*>(name);
        // A missing label gives a null rectangle, which is not valid, so the assertion below stops
        // the test before positions are compared.
        return label ? label->geometry() : QRect();
    };
    const QRect county = rectOf(Labels.countyName);
    const QRect district = rectOf(Labels.districtName);
    ASSERT_TRUE(county.isValid() && district.isValid());
    EXPECT_GT(district.top(), county.top());
    // A lower top edge alone would still allow the two rows to overlap.
    EXPECT_FALSE(county.intersects(district)) << "the district row stands below the county row";
    EXPECT_FALSE(rectOf(Labels.countyId).intersects(rectOf(Labels.districtId)));
    EXPECT_EQ(tests::cutTexts(*page), QStringList());
}
